// How nelvo-cli shows the word list's reading messages: one stderr line "warning: <text>".
#pragma once

#include "nelvo_puzzle.h"

// The message callback for a puzzle made by a command. A line without a solution, which the
// word list reports by its number alone, reads "line N has no solution"; a message of several
// lines gives a warning line for each.
TMessageEvent CliWarningPrinter();
