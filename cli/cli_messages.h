// The messages nelvo-cli writes for a person (the text after "error: " and "warning: ", and the
// --help texts) in the language of the user's locale, where the program has a translation: the
// desktop build gives nelvo-cli one (cli/qt/cli_translation.cpp); without it every message stays
// as it was made.
// Machine-read output ("result: ...", the "error:" and "warning:" prefixes) is never translated.
#pragma once

#include <functional>
#include <string>

// Gives a message pattern ("unknown option '%1'") or a fixed text in the user's language, or
// the text itself where there is no translation.
using TCliTranslate = std::function<std::string(const char* pattern)>;

bool RegisterCliTranslate(TCliTranslate translate);

// `message` in the user's language when it matches a known pattern; else as it is.
std::string CliMessage(const std::string& message);
// A fixed text of nelvo-cli's own, marked VEK_MESSAGE("CliHelp", ...) (a part of a --help text),
// in the user's language; else as it is.
std::string CliText(const char* text);
