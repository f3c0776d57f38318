/*
 * Tests reading scores files of ANSWER;SCORE lines, naming them after a word list, applying them
 * to a puzzle's list, and saving and loading them with that list. ParseScoresFile gives a
 * TScoresFile: ForEach walks its Scores, its Warnings keep at most kWarningsKept messages, and its
 * WarningCount counts all of them. ApplyScores sets the list's scores and counts the answers found
 * and not found. LoadCrossWordList reads the .scores file beside the .cwl and reports that file's
 * warnings as one message.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model_test_util.h"
#include "nelvo_scores_file.h"
#include "vek_files.h"

namespace {

using TScores = std::vector<std::pair<std::u16string, int>>;

// The answers and scores read, by answer.
TScores ScoresOf(const TScoresFile& file) {
  TScores scores;
  // Sorting by answer gives a fixed order to compare with each case, whatever order ForEach visits
  // answers in.
  file.Scores.ForEach([&](std::u16string_view answer, int score) { scores.emplace_back(answer, score); });
  std::sort(scores.begin(), scores.end());
  return scores;
}

// A puzzle whose list holds `answers`, each once with a clue of its own.
void FillList(TPuzzle& puzzle, const std::vector<std::u16string>& answers) {
  for (const std::u16string& answer : answers) {
    // Each clue text is made from its answer, so no two of these entries share a clue.
    puzzle.AddCrossWord(NewWord(u"Clue of " + answer, answer));
  }
}

}  // namespace

TEST(ScoresFile, ReadsLinesAsAnswersAndScores) {
  const struct {
    const char* Name;
    std::string Bytes;
    TScores Scores;
    std::vector<std::u16string> Warnings;
  } cases[] = {
      {"LF", "AGENT;80\nantacid;20\n", {{u"AGENT", 80}, {u"ANTACID", 20}}, {}},
      {"CR LF, byte-order mark, spaces", "\xEF\xBB\xBF" "AGENT ; 80\r\n\r\n  OX;7", {{u"AGENT", 80}, {u"OX", 7}}, {}},
      {"CR alone ends a line", "AGENT;80\rOX;7\r\rbad\rTAO;9\r", {{u"AGENT", 80}, {u"OX", 7}, {u"TAO", 9}},
       {u"scores line 4: not ANSWER;SCORE: bad"}},
      {"a later line wins", "AGENT;80\nAGENT;30\n", {{u"AGENT", 30}}, {}},
      {"IJ and non-ASCII", "ijzer;60\nCAF\xC3\x89;55\n", {{u"CAF\u00c9", 55}, {u"IJZER", 60}}, {}},
      {"Windows-1252 when not UTF-8", "caf\xE9;40\n", {{u"CAF\u00e9", 40}}, {}},
      {"malformed lines",
       "AGENT\n;50\nOX;high\nPOOL;5;6\nTAO;\nAT;+70\n",
       {{u"AT", 70}},
       {u"scores line 1: not ANSWER;SCORE: AGENT", u"scores line 2: not ANSWER;SCORE: ;50",
        u"scores line 3: not ANSWER;SCORE: OX;high", u"scores line 4: not ANSWER;SCORE: POOL;5;6",
        u"scores line 5: not ANSWER;SCORE: TAO;"}},
      {"out of range clamped",
       "HIGH;101\nLOW;-3\nHUGE;99999999999999999999\n",
       {{u"HIGH", 100}, {u"HUGE", 100}, {u"LOW", 0}},
       {u"scores line 1: score out of range 0 to 100, taken as 100",
        u"scores line 2: score out of range 0 to 100, taken as 0",
        u"scores line 3: score out of range 0 to 100, taken as 100"}},
      {"empty", "", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TScoresFile file = ParseScoresFile(c.Bytes);
    EXPECT_EQ(ScoresOf(file), c.Scores);
    EXPECT_EQ(file.Warnings, c.Warnings);
    // No case has more warnings than are kept, so the count equals the kept warnings.
    EXPECT_EQ(file.WarningCount, c.Warnings.size());
  }
}

// What a line holds is quoted in its warning as at most 80 characters with every control
// character written out, so a hostile file cannot write to the terminal.
TEST(ScoresFile, WarningsQuoteLittleAndEscapeControlCharacters) {
  const std::string longLine = std::string(100, 'x') + "\n";
  const TScoresFile file = ParseScoresFile("\x1B[31mred\x07;x\n\x7F\xC2\x9B\t;\n" + longLine);
  ASSERT_EQ(file.Warnings.size(), 3u);
  EXPECT_EQ(file.Warnings[0], u"scores line 1: not ANSWER;SCORE: \\x1B[31mred\\x07;x");
  EXPECT_EQ(file.Warnings[1], u"scores line 2: not ANSWER;SCORE: \\x7F\\u009B\\t;");
  EXPECT_EQ(file.Warnings[2], u"scores line 3: not ANSWER;SCORE: " + std::u16string(80, u'x') + u"...");
}

// Millions of bad lines keep twenty warnings and a count, not a warning each.
TEST(ScoresFile, KeepsTheFirstWarningsAndCountsTheRest) {
  std::string bytes;
  for (int i = 0; i < 100000; ++i) {
    bytes += "bad\n";
  }
  bytes += "OX;7\n";
  const TScoresFile file = ParseScoresFile(bytes);
  EXPECT_EQ(file.Warnings.size(), TScoresFile::kWarningsKept);
  EXPECT_EQ(file.Warnings.back(), u"scores line 20: not ANSWER;SCORE: bad");
  EXPECT_EQ(file.WarningCount, 100000u);
  EXPECT_EQ(ScoresOf(file), (TScores{{u"OX", 7}}));
}

TEST(ScoresFile, NameFollowsTheWordListFile) {
  // The .cwl extension is replaced by .scores, and any other name gets .scores appended; only a
  // dot in the file name counts, and of those only the last.
  EXPECT_EQ(ScoresFileFor(u"/data/nelvo.cwl"), u"/data/nelvo.scores");
  EXPECT_EQ(ScoresFileFor(u"/data.d/words"), u"/data.d/words.scores");
  EXPECT_EQ(ScoresFileFor(u"my.list.cwl"), u"my.list.scores");
}

TEST(ScoresFile, ApplyingCountsScoredAnswersAndMissingWords) {
  TestPuzzle t;
  FillList(t.Puzzle, {u"AGENT", u"IJZER", u"OX"});
  t.Puzzle.AddCrossWord(NewWord(u"Another clue", u"AGENT"));
  // agent and AGENT are one answer, and the later 85 wins. NOPE and nope are one unknown answer
  // and GONE another, so Missing is 2. Scored counts the distinct answers found, AGENT and IJZER,
  // although AGENT is in the list twice.
  const TScoresApplied applied = ApplyScores(
      ParseScoresFile("agent;90\nAGENT;85\nijzer;70\nNOPE;10\nnope;20\nGONE;1\n"), *t.Puzzle.CWList());
  EXPECT_EQ(applied.Scored, 2);
  EXPECT_EQ(applied.Missing, 2);
  const TWordScores& scores = t.Puzzle.CWList()->Scores();
  EXPECT_EQ(scores.Of(u"AGENT"), 85);  // the last line wins
  EXPECT_EQ(scores.Of(u"IJZER"), 70);
  // OX had no line, so like the unknown NOPE it reports the default score.
  EXPECT_EQ(scores.Of(u"OX"), TWordScores::kDefaultScore);
  EXPECT_EQ(scores.Of(u"NOPE"), TWordScores::kDefaultScore);
}

TEST(ScoresFile, SavedWithTheListAndReadBackWithIt) {
  TempDir dir;
  TestPuzzle t;
  FillList(t.Puzzle, {u"AGENT", u"IJZER", u"OX", u"CAF\u00e9"});
  t.Puzzle.AddCrossWord(NewWord(u"Another clue", u"AGENT"));
  t.Puzzle.CWList()->Scores().Set(u"AGENT", 90);
  t.Puzzle.CWList()->Scores().Set(u"IJZER", 12);
  const std::u16string file = dir.File("mine.cwl");
  t.Puzzle.SaveCrossWordList(file);

  EXPECT_EQ(ReadFileBytes(dir.File("mine.scores")),
            "OX;50\nCAF\xC3\xA9;50\nIJZER;12\nAGENT;90\n");  // by cells, then answer
  TestPuzzle back;
  back.Puzzle.LoadCrossWordList(file);
  // Five list entries, because AGENT is in the list twice.
  EXPECT_EQ(back.Puzzle.CWList()->Count(), 5);
  EXPECT_EQ(back.Puzzle.CWList()->Scores().Of(u"AGENT"), 90);
  EXPECT_EQ(back.Puzzle.CWList()->Scores().Of(u"IJZER"), 12);
  EXPECT_EQ(back.Puzzle.CWList()->Scores().Of(u"CAF\u00e9"), 50);
  EXPECT_TRUE(back.Messages.empty());
}

TEST(ScoresFile, ListWithoutScoresFileScoresEveryAnswerAlike) {
  TempDir dir;
  WriteFileAtomic(dir.File("plain.cwl"), "Clue,agent\r\nOther,ox\r\n");
  TestPuzzle t;
  t.Puzzle.LoadCrossWordList(dir.File("plain.cwl"));
  EXPECT_EQ(t.Puzzle.CWList()->Count(), 2);
  // Without a .scores file no score is set and no message is raised.
  EXPECT_EQ(t.Puzzle.CWList()->Scores().Count(), 0u);
  EXPECT_TRUE(t.Messages.empty());
}

TEST(ScoresFile, MalformedLinesAreOneWarningAndTheRestIsRead) {
  TempDir dir;
  WriteFileAtomic(dir.File("list.cwl"), "Clue,agent\r\nOther,ox\r\n");
  std::string bytes = "OX;7\n";
  for (int i = 0; i < 25; ++i) {
    bytes += "bad line\n";
  }
  // 200 is above 100, so it is read as 100 and adds one more warning after the 25 bad lines.
  bytes += "AGENT;200\n";
  WriteFileAtomic(dir.File("list.scores"), bytes);
  TestPuzzle t;
  t.Puzzle.LoadCrossWordList(dir.File("list.cwl"));
  EXPECT_EQ(t.Puzzle.CWList()->Scores().Of(u"OX"), 7);
  EXPECT_EQ(t.Puzzle.CWList()->Scores().Of(u"AGENT"), 100);
  ASSERT_EQ(t.Messages.size(), 1u);
  const std::u16string& text = t.Messages[0].first;
  // The message starts with the scores file's name alone, without its directory, and then has one
  // warning per line.
  EXPECT_TRUE(text.starts_with(u"list.scores:\nscores line 2: not ANSWER;SCORE: bad line\n"));
  EXPECT_TRUE(text.ends_with(u"\n... and 6 more")) << ToUtf8(text);  // 26 warnings, 20 shown
}
