/*
 * Matches a message against a pattern whose %1 to %9 placeholders stand for parts, by
 * backtracking, and fills a pattern with parts; TranslatedMessage chains the two, matching the
 * untranslated pattern and filling the translated one.
 */
#include "vek_message_patterns.h"

namespace {

// A placeholder %1 to %9 at `at`: its number, else 0.
int PlaceholderAt(std::string_view pattern, size_t at) {
  // A digit must follow the '%', so a trailing '%' or "%0" is plain text.
  if (at + 1 < pattern.size() && pattern[at] == '%' && pattern[at + 1] >= '1' &&
      pattern[at + 1] <= '9') {
    return pattern[at + 1] - '0';
  }
  return 0;
}

// Matches text[t..] against pattern[p..], filling parts[number - 1].
bool Match(std::string_view text, size_t t, std::string_view pattern, size_t p,
           std::vector<std::string>& parts) {
  while (p < pattern.size()) {
    if (const int number = PlaceholderAt(pattern, p); number > 0) {
      if (parts.size() < static_cast<size_t>(number)) {
        parts.resize(static_cast<size_t>(number));
      }
      // Tries the shortest part first: matching "ab-cd" against "%1-%2" gives "ab" and "cd", and
      // each try recurses for the rest of the pattern.
      for (size_t end = t; end <= text.size(); ++end) {
        if (Match(text, end, pattern, p + 2, parts)) {
          // A part is stored only once the whole rest has matched, so a failed try leaves nothing
          // behind; a number the pattern never uses keeps an empty part.
          parts[static_cast<size_t>(number - 1)] = std::string(text.substr(t, end - t));
          return true;
        }
      }
      return false;
    }
    if (t >= text.size() || text[t] != pattern[p]) {
      return false;
    }
    ++t;
    ++p;
  }
  return t == text.size();
}

}  // namespace

std::optional<std::vector<std::string>> MessageParts(std::string_view text,
                                                     std::string_view pattern) {
  std::vector<std::string> parts;
  if (!Match(text, 0, pattern, 0, parts)) {
    return std::nullopt;
  }
  return parts;
}

std::string FillMessage(std::string_view pattern, const std::vector<std::string>& parts) {
  std::string text;
  for (size_t p = 0; p < pattern.size(); ++p) {
    const int number = PlaceholderAt(pattern, p);
    // A number beyond the parts is copied as text: the '%' now, its digit on the next pass.
    if (number > 0 && static_cast<size_t>(number) <= parts.size()) {
      text += parts[static_cast<size_t>(number - 1)];
      ++p;
    } else {
      text += pattern[p];
    }
  }
  return text;
}

std::string TranslatedMessage(const std::string& text, const std::vector<const char*>& patterns,
                              const std::function<std::string(const char*)>& translate) {
  for (const char* pattern : patterns) {
    if (const auto parts = MessageParts(text, pattern)) {
      return FillMessage(translate(pattern), *parts);
    }
  }
  return text;
}
