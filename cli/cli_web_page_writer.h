// The web page of nelvo-cli export (.html) is drawn with Qt like the sheets: the drawing part
// registers its writer here. It takes the same request as the sheets (the heading texts, grey
// clue cells, the solution word's boxes) and always writes.
#pragma once

#include "cli_sheet_writer.h"

bool RegisterCliWebPageWriter(CliSheetWriter writer);
