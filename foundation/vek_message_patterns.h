// Messages made of a fixed text with parts put in ("File does not exist: '%1'"). A front end that
// shows them in another language matches a message against the patterns it knows and fills the
// translated pattern with the same parts: the code that makes a message keeps making it in one
// language, and the lines that other programs read stay as they are.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Marks a pattern for the translation tools (scripts/update_translations.sh gathers it under
// `context`); the program sees the text itself.
#define VEK_MESSAGE(context, text) text

// The parts of `text` that stand where `pattern` has %1, %2, ... (each once), the part for %1
// first; a part is as short as the rest of the pattern allows. nullopt when `text` is not of
// the pattern.
std::optional<std::vector<std::string>> MessageParts(std::string_view text,
                                                     std::string_view pattern);
// `pattern` with %1, %2, ... replaced by `parts`.
std::string FillMessage(std::string_view pattern, const std::vector<std::string>& parts);
// The first of `patterns` that `text` matches, given by `translate` and filled with the parts of
// `text`; `text` itself when none matches.
std::string TranslatedMessage(const std::string& text, const std::vector<const char*>& patterns,
                              const std::function<std::string(const char*)>& translate);
