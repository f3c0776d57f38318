// What every command that reads a word list shares: its options (--scores FILE) and the
// reading itself, so each such command takes the same options and reports them alike.
#pragma once

#include <string>
#include <vector>

#include "nelvo_puzzle.h"
#include "vek_message_patterns.h"

struct CliWordListOptions {
  std::string Scores;  // a scores file to apply after the list's own scores; empty: none
};

// The lines of a command's --help that describe the word-list options, one part of its help text
// (translated on its own).
inline constexpr char kWordListOptionsHelp[] = VEK_MESSAGE(
    "CliHelp",
    "  --scores FILE     give the answers of the word list the scores of FILE (lines\n"
    "                    'ANSWER;SCORE', 0 to 100), after the scores file beside the\n"
    "                    word list; says on stderr how many answers it scored and how\n"
    "                    many of its words the list lacks\n");

// When args[i] is a word-list option, takes it and its value (moving `i` to the value) and
// returns true. Raises an error when the value is missing.
bool TakeWordListOption(const std::vector<std::string>& args, size_t& i,
                        CliWordListOptions& options);

// Raises an error when a file the options name is missing or is not a file.
void RequireWordListOptionFiles(const CliWordListOptions& options);

// The files of a command that writes `out` from the word list `words`, checked before anything
// is read or written: the word list and the files the options name are there, `out` is not the
// word list, nor the scores file beside it or one the options name, nor any of the other
// `inputs`, and may be written (CheckOutputFile).
void CheckWordListCommandFiles(const std::string& words, const CliWordListOptions& options,
                               const std::string& out, const std::vector<std::string>& inputs);

// The puzzle of a command that reads a word list: no default list, and what the list's reader
// has to say as warnings on stderr.
TPuzzleSetup CliPuzzleSetup();

// Reads the word-list file `words` into the puzzle (with the scores file beside it, when there
// is one), then applies the options: a --scores file scores the list and says on stderr how
// many answers it scored and how many of its words the list lacks.
void LoadCliWordList(TPuzzle& puzzle, const std::string& words, const CliWordListOptions& options);
