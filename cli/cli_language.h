// The option --language of the commands that write a grid: the language the written puzzle is
// in, which its file keeps and its sheets break clue words by.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nelvo_puzzle.h"
#include "vek_message_patterns.h"

// The lines of a command's --help that describe --language, one part of its help text
// (translated on its own).
inline constexpr char kLanguageOptionHelp[] = VEK_MESSAGE(
    "CliHelp",
    "  --language nl|en  the language of the puzzle written (Dutch or English): OUT keeps\n"
    "                    it, and clue words break by its hyphenation; without it, that of\n"
    "                    the file read, English for a file that names none\n");

// When args[i] is --language, takes it and its value (moving `i` to the value) and returns
// true. Raises an error when the value is not nl or en.
bool TakeLanguageOption(const std::vector<std::string>& args, size_t& i,
                        std::optional<TLanguage>& language);
// Takes --language and its value out of `args`, for a command whose other arguments are
// counted by place.
std::optional<TLanguage> TakeLanguageOptionOutOf(std::vector<std::string>& args);
// Gives the puzzle the language the option named, if it named one.
void ApplyLanguageOption(TPuzzle& puzzle, const std::optional<TLanguage>& language);
