// The model's messages matched to their patterns for a translation: a composed message gives its
// reason (and the kind inside a reason) in the other language too, while a file name or a clue
// put into a message stays as it is, whatever it spells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nelvo_message_texts.h"

namespace {

// Marks every text it is asked for, so the result shows which parts were translated.
std::string Marked(const char* pattern) { return "<" + std::string(pattern) + ">"; }

TEST(ModelMessageTexts, TranslateWhatTheModelSaid) {
  const std::vector<const char*> frontEnd{"unknown option '%1'"};
  const struct {
    const char* Name;
    std::string Text;
    std::string Translated;
  } cases[] = {
      {"reason translated, file name kept though it spells a kind",
       "Cannot open file \"missing\". No such file or directory",
       "<Cannot open file \"missing\". <No such file or directory>>"},
      {"a kind inside a reason", "The ipuz clue 1 cannot be placed: its \"clue\" is a number, not a text",
       "<The ipuz clue 1 cannot be placed: <its \"clue\" is <a number>, not a text>>"},
      {"a clue text kept", "The ipuz clue \"a list\" cannot be placed: it has no \"cells\"",
       "<The ipuz clue \"a list\" cannot be placed: <it has no \"cells\">>"},
      {"the front end's own pattern", "unknown option 'a text'", "<unknown option 'a text'>"},
      {"a plain message keeps its parts", "File does not exist: 'a text'",
       "<File does not exist: 'a text'>"},
      {"a broken JSON text", "Trailing , at position 23", "<Trailing , at position 23>"},
      {"a reason it does not know", "Cannot read file \"f\". Stale file handle",
       "<Cannot read file \"f\". Stale file handle>"},
      {"no pattern", "something else entirely", "something else entirely"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TranslatedModelMessage(c.Text, frontEnd, Marked), c.Translated) << c.Name;
  }
}

}  // namespace
