// The messages of the model and the files that a person reads, as patterns with their parts
// (%1, %2 ...) left open: the window and the command line give them in the user's language by
// matching a message against these (vek_message_patterns.h). A message no pattern matches is
// shown as it was made.
#pragma once

#include <vector>

const std::vector<const char*>& ModelMessagePatterns();
