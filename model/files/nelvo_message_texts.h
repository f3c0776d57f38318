// The messages of the model and the files that a person reads, as patterns with their parts
// (%1, %2 ...) left open: the window and the command line give them in the user's language by
// matching a message against these (vek_message_patterns.h). A message no pattern matches is
// shown as it was made.
#pragma once

#include <string>
#include <vector>

#include "vek_message_patterns.h"

const std::vector<const char*>& ModelMessagePatterns();
// The messages made of a name and a reason or a kind ("Cannot open file \"%1\". %2"): their
// parts after the first are given in the user's language too, where they are one of
// ModelMessageParts.
const std::vector<const char*>& ModelComposedMessagePatterns();
// The texts that stand as a part of a composed message: why an ipuz clue cannot be placed, why a
// file is no solving progress file, what kind of value a member holds, why the system could not
// open a file. Only those parts are matched against them, so that a file name or a clue put into
// a message stays as it is.
const std::vector<const char*>& ModelMessageParts();

// `text` in the user's language: the first of the model's composed patterns, `frontEndPatterns`
// (the front end's own messages) or the model's patterns it matches, given by `translate`.
// `text` itself when no pattern matches.
std::string TranslatedModelMessage(const std::string& text,
                                   const std::vector<const char*>& frontEndPatterns,
                                   const std::function<std::string(const char*)>& translate);
