/*
 * Tests the word-list file, from raw bytes to the puzzle's sorted list and back. Decoding picks
 * UTF-8, UTF-16 or Windows-1252 from a byte order mark or from the content, and encoding picks
 * Windows-1252 or UTF-8 with a mark. Loading, replacing and saving go through a TestPuzzle, whose
 * recorded messages name the zero-based numbers of rejected lines. The helpers flatten the list
 * and the messages into vectors so that whole results compare in one assertion.
 */
#include <gtest/gtest.h>

#include "model_test_util.h"
#include "vek_files.h"

namespace {

// A flat copy of one entry; the defaulted equality compares all three fields, and the stream
// operator prints in UTF-8 so failing vectors read clearly.
struct Word {
  std::u16string Description;
  std::u16string Solution;
  int NumCells;
  friend bool operator==(const Word&, const Word&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Word& w) {
    return os << "{" << ToUtf8(w.Description) << " / " << ToUtf8(w.Solution) << " / " << w.NumCells
              << "}";
  }
};

// Copies entries in list order and also checks that every loaded entry is unused and runs right,
// so each test using it checks that too.
std::vector<Word> Words(const TPuzzle& puzzle) {
  std::vector<Word> words;
  for (int i = 0; i < puzzle.CWList()->Count(); ++i) {
    const TCrossWord* cw = puzzle.CWList()->GetCrossWord(i);
    EXPECT_EQ(cw->usedcount, 0);
    EXPECT_EQ(cw->Direction, dt_right);
    words.push_back({cw->Description, cw->Solution, cw->NumCells});
  }
  return words;
}

// Keeps only the texts and requires every caption to be "Error".
std::vector<std::u16string> MessageTexts(const TestPuzzle& t) {
  std::vector<std::u16string> texts;
  for (const auto& [text, caption] : t.Messages) {
    EXPECT_EQ(caption, u"Error");
    texts.push_back(text);
  }
  return texts;
}

// Writes the mark, then each code unit as two bytes; for example the euro sign U+20AC becomes 20
// AC big-endian and AC 20 little-endian. The test text has no surrogate pairs, so each character
// is one unit.
std::string Utf16Bytes(const std::u16string& text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : text) {
    char hi = static_cast<char>(c >> 8);
    char lo = static_cast<char>(c & 0xFF);
    bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return bytes;
}

}  // namespace

// All five encodings must give the same two lines. Only the Windows-1252 bytes carry no mark and
// are not valid UTF-8; there 0xE9 is é and 0x80 is the euro sign.
TEST(CwlFile, DecodesByByteOrderMarkOrContent) {
  const std::u16string text = u"Caf\u00e9,th\u00e9\r\n\u20ac,euro";
  const TStringList expected{u"Caf\u00e9,th\u00e9", u"\u20ac,euro"};
  const struct {
    const char* Name;
    std::string Bytes;
  } cases[] = {
      {"UTF-8 with mark", "\xEF\xBB\xBF" + Utf16ToUtf8(text)},
      {"UTF-8 without mark", Utf16ToUtf8(text)},
      {"UTF-16LE", Utf16Bytes(text, false)},
      {"UTF-16BE", Utf16Bytes(text, true)},
      {"Windows-1252", "Caf\xE9,th\xE9\r\n\x80,euro"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeCwlLines(c.Bytes), expected) << c.Name;
  }
}

// A lone CR, a lone LF and CR LF each end one line, and a final line end adds no empty line. So
// "a\n\r\n" is "a" then one empty line. Empty input and a lone UTF-8 mark both give no lines.
TEST(CwlFile, DecodesEveryLineEnd) {
  EXPECT_EQ(DecodeCwlLines("a\r\nb\nc\rd"), (TStringList{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(DecodeCwlLines("a\r\n\r\nb\r\n"), (TStringList{u"a", u"", u"b"}));
  EXPECT_EQ(DecodeCwlLines("a\n\r\n"), (TStringList{u"a", u""}));
  EXPECT_EQ(DecodeCwlLines("a\r\r\n"), (TStringList{u"a", u""}));
  EXPECT_TRUE(DecodeCwlLines("").empty());
  EXPECT_TRUE(DecodeCwlLines("\xEF\xBB\xBF").empty());
}

// Windows-1252 is used with no mark only when every line fits it; one line outside it, here with
// Ł, turns the whole file into UTF-8 with a mark, the ASCII line included. Each line, the last
// too, ends in CR LF.
TEST(CwlFile, EncodesWindows1252WhenEverythingFitsElseUtf8WithMark) {
  EXPECT_EQ(EncodeCwlLines({u"Caf\u00e9,th\u00e9", u",\u20ac"}), "Caf\xE9,th\xE9\r\n,\x80\r\n");
  EXPECT_EQ(EncodeCwlLines({u"a,b", u"\u0141\u00f3d\u017a,x"}),
            "\xEF\xBB\xBF"
            "a,b\r\n" +
                Utf16ToUtf8(u"\u0141\u00f3d\u017a,x") + "\r\n");
  EXPECT_EQ(EncodeCwlLines({}), "");
}

// Text whose Windows-1252 bytes would be read as something else is written as UTF-8.
TEST(CwlFile, WrittenLinesReadBackUnchanged) {
  // In Windows-1252, ÿþ, þÿ and ï»¿ are the bytes of the UTF-16 and UTF-8 marks, and Ã© is the
  // UTF-8 form of é, so these lines must not be written in that encoding.
  for (const TStringList& lines :
       {TStringList{u"Caf\u00c3\u00a9,X"}, TStringList{u"\u00ff\u00feA,B"},
        TStringList{u"\u00fe\u00ffA,B"}, TStringList{u"\u00ef\u00bb\u00bfA,B"},
        TStringList{u"Caf\u00e9,X"}, TStringList{u"plain,ASCII"}}) {
    EXPECT_EQ(DecodeCwlLines(EncodeCwlLines(lines)), lines) << ToUtf8(lines[0]);
  }
}

// The extension is replaced (.exe to .cwl) or added when missing, and a bare name gets "./".
TEST(CwlFile, DefaultWordListFileLiesBesideTheExecutable) {
  EXPECT_EQ(DefaultWordListFileFor(u"/opt/nelvo/bin/nelvo"), u"/opt/nelvo/bin/nelvo.cwl");
  EXPECT_EQ(DefaultWordListFileFor(u"/opt/x/Orlenta.exe"), u"/opt/x/Orlenta.cwl");
  EXPECT_EQ(DefaultWordListFileFor(u"nelvo"), u"./nelvo.cwl");
}

TEST(CwlFile, LoadReadsWordsAndReportsFaultyLines) {
  const struct {
    const char* Name;
    std::string Content;
    std::vector<Word> Expected;
    std::vector<std::u16string> Messages;
  } cases[] = {
      {"continuation line",
       "Planet,mars\r\n,venus\r\n",
       {{u"Planet", u"MARS", 4}, {u"Planet", u"VENUS", 5}},
       {}},
      {"first line without comma still sets the description",
       "Planet\r\n,venus\r\n",
       {{u"Planet", u"VENUS", 5}},
       {u"0"}},
      {"pieces after a second comma are ignored, blanks kept",
       "Capital, old,x\r\n",
       {{u"Capital", u" OLD", 4}},
       {}},
      {"the letter IJ",
       "Number,vijf\r\nLetter,ij\r\nLetter,Ij\r\n",
       {{u"Letter", u"IJ", 1}, {u"Letter", u"IJ", 1}, {u"Number", u"VIJF", 3}},
       {}},
      {"empty lines count in the line numbers",
       "Planet,mars\r\n\r\n,venus\r\nbroken\r\nalso broken,\r\n",
       {{u"Planet", u"MARS", 4}, {u"Planet", u"VENUS", 5}},
       {u"3", u"4"}},
      {"continuation before any description", ",sea\n", {{u"", u"SEA", 3}}, {}},
      {"empty solution between two commas",
       "Nothing,,x\r\nPlanet,mars\r\n",
       {{u"Nothing", u"", 0}, {u"Planet", u"MARS", 4}},
       {}},
      {"sorted by length, then description, ties in file order",
       "b,abc\r\na,xyz\r\nb,def\r\na,ab\r\n",
       {{u"a", u"AB", 2}, {u"a", u"XYZ", 3}, {u"b", u"ABC", 3}, {u"b", u"DEF", 3}},
       {}},
  };
  // One directory serves every case; the file is rewritten per case and a fresh TestPuzzle keeps
  // messages from carrying over.
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::u16string file = dir.File("words.cwl");
    WriteFileAtomic(file, c.Content);
    TestPuzzle t;
    t.Puzzle.LoadCrossWordList(file);
    // From the cases: " old" keeps its blank and counts 4 cells, and "vijf" counts 3 because IJ is
    // one letter. Sorting is by cell count, then description, then file order, so Letter/IJ (1)
    // comes before Number/VIJF (3).
    EXPECT_EQ(Words(t.Puzzle), c.Expected);
    EXPECT_EQ(MessageTexts(t), c.Messages);
  }
}

TEST(CwlFile, LoadReplacesTheListAndReportsAMissingFile) {
  TempDir dir;
  TestPuzzle t;
  t.Puzzle.AddCrossWord(NewWord(u"old", u"WORD"));
  // Loading empties the list before it looks for the file, so the old word is gone even though
  // nothing is read.
  t.Puzzle.LoadCrossWordList(dir.File("missing.cwl"));
  EXPECT_EQ(t.Puzzle.CWList()->Count(), 0);
  EXPECT_EQ(MessageTexts(t), std::vector<std::u16string>{u"CrossWordList file not found"});
}

TEST(CwlFile, ReplaceKeepsTheListWhenTheFileGivesNoWord) {
  TempDir dir;
  TestPuzzle t;
  t.Puzzle.AddCrossWord(NewWord(u"old", u"WORD"));
  const std::u16string bad = dir.File("bad.cwl");
  WriteFileAtomic(bad, "no comma\r\nnor here\r\n");
  // Neither call changes the list: the two lines without a comma yield messages "0" and "1", and
  // the missing file adds its own message.
  EXPECT_FALSE(t.Puzzle.ReplaceCrossWordList(bad));
  EXPECT_FALSE(t.Puzzle.ReplaceCrossWordList(dir.File("missing.cwl")));
  EXPECT_EQ(Words(t.Puzzle), (std::vector<Word>{{u"old", u"WORD", 4}}));
  // The same messages as loading gives.
  EXPECT_EQ(MessageTexts(t),
            (std::vector<std::u16string>{u"0", u"1", u"CrossWordList file not found"}));

  const std::u16string good = dir.File("good.cwl");
  WriteFileAtomic(good, "Fine,ok\r\n");
  // A file with at least one word replaces the list wholesale.
  EXPECT_TRUE(t.Puzzle.ReplaceCrossWordList(good));
  EXPECT_EQ(Words(t.Puzzle), (std::vector<Word>{{u"Fine", u"OK", 2}}));
}

// A file that exists but fails on reading: the first page of a process's memory is never mapped,
// so reading it fails with an I/O error, also for root.
TEST(CwlFile, AnUnreadableFileRaisesAndLeavesTheListEmpty) {
  const std::u16string file = u"/proc/self/mem";
  ASSERT_TRUE(FileExists(file));
  TestPuzzle t;
  t.Puzzle.AddCrossWord(NewWord(u"old", u"WORD"));
  // A read failure is raised as EFileError rather than shown as a message, after the list has
  // already been emptied.
  EXPECT_THROW(t.Puzzle.LoadCrossWordList(file), EFileError);
  EXPECT_EQ(t.Puzzle.CWList()->Count(), 0);
  EXPECT_TRUE(t.Messages.empty());
}

// Each added word is inserted at its sorted place; "A" sorts before "a" here.
TEST(CwlFile, AddCrossWordKeepsTheListSorted) {
  TestPuzzle t;
  t.Puzzle.AddCrossWord(NewWord(u"b", u"LONGER"));
  t.Puzzle.AddCrossWord(NewWord(u"a", u"SHORT"));
  t.Puzzle.AddCrossWord(NewWord(u"A", u"SHORT"));
  EXPECT_EQ(Words(t.Puzzle),
            (std::vector<Word>{{u"A", u"SHORT", 5}, {u"a", u"SHORT", 5}, {u"b", u"LONGER", 6}}));
}

// Solutions are written in lower case, and a description is written only when it differs from the
// one above, ignoring case. So "planet" after "Planet" and an empty description after "Planet"
// both reload as "Planet". The reloaded list is sorted, which moves Café/THÉ (3 cells) before Stad
// (4).
TEST(CwlFile, SaveWritesDescriptionsOnlyWhenTheyChange) {
  const struct {
    const char* Name;
    std::vector<std::pair<std::u16string, std::u16string>> Words;
    std::string Expected;
    std::vector<Word> Reloaded;
  } cases[] = {
      {"the example list",
       {{u"Body of water", u"SEA"}, {u"Body of water", u"LAKE"}, {u"Planet", u"MARS"}},
       "Body of water,sea\r\n,lake\r\nPlanet,mars\r\n",
       {{u"Body of water", u"SEA", 3}, {u"Body of water", u"LAKE", 4}, {u"Planet", u"MARS", 4}}},
      {"descriptions that differ only in case",
       {{u"Planet", u"MARS"}, {u"planet", u"MARS"}},
       "Planet,mars\r\n,mars\r\n",
       {{u"Planet", u"MARS", 4}, {u"Planet", u"MARS", 4}}},
      {"an empty description after another",
       {{u"Planet", u"MARS"}, {u"", u"VENUS"}},
       "Planet,mars\r\n,venus\r\n",
       {{u"Planet", u"MARS", 4}, {u"Planet", u"VENUS", 5}}},
      {"answers without clues only",
       {{u"", u"BIJL"}, {u"", u"VIJF"}},
       ",bijl\r\n,vijf\r\n",
       {{u"", u"BIJL", 3}, {u"", u"VIJF", 3}}},
      {"characters outside Windows-1252",
       {{u"Stad", u"\u0141\u00d3D\u0179"}, {u"Caf\u00e9", u"TH\u00c9"}},
       "\xEF\xBB\xBF" + Utf16ToUtf8(u"Stad,\u0141\u00d3d\u0179\r\nCaf\u00e9,th\u00c9\r\n"),
       {{u"Caf\u00e9", u"TH\u00c9", 3}, {u"Stad", u"\u0141\u00d3D\u0179", 4}}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TestPuzzle t;
    for (const auto& [description, solution] : c.Words) {
      t.Puzzle.CWList()->Add(NewWord(description, solution));  // list order as given
    }
    const std::u16string file = dir.File("saved.cwl");
    t.Puzzle.SaveCrossWordList(file);
    EXPECT_EQ(ReadFileBytes(file), c.Expected);
    t.Puzzle.LoadCrossWordList(file);
    EXPECT_EQ(Words(t.Puzzle), c.Reloaded);
    EXPECT_TRUE(t.Messages.empty());
  }
}

// A word with an empty solution saves as "Nothing," but that line is rejected on load, so the list
// ends empty with message "0".
TEST(CwlFile, AnEmptySolutionIsSavedAsALoneCommaAndReportedOnReload) {
  TempDir dir;
  const std::u16string file = dir.File("empty.cwl");
  TestPuzzle t;
  t.Puzzle.CWList()->Add(NewWord(u"Nothing", u""));
  t.Puzzle.SaveCrossWordList(file);
  EXPECT_EQ(ReadFileBytes(file), "Nothing,\r\n");
  t.Puzzle.LoadCrossWordList(file);
  EXPECT_EQ(t.Puzzle.CWList()->Count(), 0);
  EXPECT_EQ(MessageTexts(t), std::vector<std::u16string>{u"0"});
}

TEST(CwlFile, AnEmptyNameReadsTheDefaultWordList) {
  TempDir dir;
  const std::u16string file = dir.File("nelvo.cwl");
  WriteFileAtomic(file, "Planet,mars\r\n");
  // The constructor reads the list from the setup's file; clearing it and then loading an empty
  // name shows that the same file is read again.
  TPuzzle puzzle(TPuzzleSetup{file, nullptr});
  EXPECT_EQ(Words(puzzle), (std::vector<Word>{{u"Planet", u"MARS", 4}}));
  puzzle.CWList()->ClearAll();
  puzzle.LoadCrossWordList(u"");
  EXPECT_EQ(puzzle.CWList()->Count(), 1);
}

TEST(CwlFile, AnUnreadableDefaultListFailsTheConstructionWithoutLeaks) {
  // The read error propagates out of the constructor as EFileError.
  EXPECT_THROW(TPuzzle(TPuzzleSetup{u"/proc/self/mem", nullptr}), EFileError);
}
