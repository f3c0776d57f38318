/*
 * Checks that arrowword grids go out to ipuz and back without change, and that files which do not
 * map onto a grid are refused. MakeSmallGrid builds a five by five grid with every clue kind and
 * IpuzText writes it. ReadIpuz or LoadIpuzFile then read it into a fresh puzzle, which
 * ExpectSameGrid compares cell by cell and entry by entry. Refusal cases edit the exported text
 * with Replaced, so they depend on the exact form IpuzText writes. ExpectRefused also demands that
 * a refused read leave the puzzle's JSON document as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model_test_util.h"
#include "nelvo_ipuz.h"
#include "nelvo_sheets.h"
#include "vek_error.h"
#include "vek_files.h"
#include "vek_json.h"
#include "vek_utils.h"

namespace {

// Every clue kind in five by five cells: (0, 0) runs down-then-right along row 1, (3, 0) holds
// a right-then-down entry down column 4 and a down entry, (2, 2) holds two straight entries;
// (2, 3) holds the letter IJ.
void MakeSmallGrid(TPuzzle& puzzle) {
  DrawGrid(puzzle, {u"####S", u"PARIT", u"#O#EA", u"#X.NE", u"##OSX"});
  puzzle.Cells(2, 3)->SetCellChar(u"IJ");
  // The texts are handed out in scan order: row by row, left to right, and within a cell by entry
  // index. `next` counts them, so the eight texts must follow the order the entries are met in.
  const std::u16string texts[] = {
      u"Par\u00e9 \"one\"", u"Ox", u"Stats", u"Rent", u"Ea", u"Ijo", u"Xijne/", u"Osx"};
  int next = 0;
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      TCell* cell = puzzle.Cells(x, y);
      for (int k = 0; k < cell->CrossWords->Count(); ++k) {
        TCrossWord* entry = cell->GetCrossWord(k);
        TLongStringArray mask;
        // The solution is the entry's letters as MakeWordMask gives them, joined, so the cell
        // letters and the solution agree.
        puzzle.MakeWordMask({x, y}, entry, mask);
        entry->Solution = JoinStrings(mask, u"");
        entry->Description = texts[next++];
        // A read gives usedcount 1 to entries with a clue and leaves 0 on the others, as the tests
        // below check.
        entry->usedcount = 1;
      }
    }
  }
}

// Cell types, letters and the entries' texts, solutions, directions and lengths.
void ExpectSameGrid(const TPuzzle& a, const TPuzzle& b) {
  // Sizes and entry counts are ASSERTed so the loops cannot index past the smaller grid.
  ASSERT_EQ(a.FieldWidth(), b.FieldWidth());
  ASSERT_EQ(a.FieldHeight(), b.FieldHeight());
  for (int y = 0; y < a.FieldHeight(); ++y) {
    for (int x = 0; x < a.FieldWidth(); ++x) {
      const TCell* ca = a.Cells(x, y);
      const TCell* cb = b.Cells(x, y);
      SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
      EXPECT_EQ(ca->CellType(), cb->CellType());
      EXPECT_EQ(ToUtf8(ca->CellChar()), ToUtf8(cb->CellChar()));
      ASSERT_EQ(ca->CrossWords->Count(), cb->CrossWords->Count());
      for (int k = 0; k < ca->CrossWords->Count(); ++k) {
        const TCrossWord* ea = ca->GetCrossWord(k);
        const TCrossWord* eb = cb->GetCrossWord(k);
        EXPECT_EQ(ToUtf8(ea->Description), ToUtf8(eb->Description));
        EXPECT_EQ(ToUtf8(ea->Solution), ToUtf8(eb->Solution));
        EXPECT_EQ(ea->Direction, eb->Direction);
        EXPECT_EQ(ea->NumCells, eb->NumCells);
      }
    }
  }
}

// The puzzle's whole layout document, used as a before-and-after snapshot.
std::string Document(const TPuzzle& puzzle) {
  std::unique_ptr<TJsonValue> v(puzzle.AsJson());
  return ToUtf8(v->AsString());
}

// Test data paths are relative to NELVO_TEST_DATA, a macro set outside this file.
std::u16string DataFile(const std::string& name) {
  return Utf8ToUtf16(std::string(NELVO_TEST_DATA) + "/" + name);
}

// The small grid, exported, imported into a fresh puzzle.
std::string SmallGridText() {
  TestPuzzle t;
  MakeSmallGrid(t.Puzzle);
  return IpuzText(t.Puzzle);
}

// Reading `text` into a puzzle that holds the small grid must fail with a message holding
// `named`, and leave the grid as it was.
void ExpectRefused(const std::string& text, const std::string& named) {
  TestPuzzle t;
  MakeSmallGrid(t.Puzzle);
  // The snapshot is taken before the read and compared at the end, whether or not the read threw.
  const std::string before = Document(t.Puzzle);
  try {
    ReadIpuz(t.Puzzle, text);
    ADD_FAILURE() << "not refused; wanted a message naming " << named;
  } catch (const EVekError& e) {
    EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
  }
  EXPECT_EQ(Document(t.Puzzle), before);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(Ipuz, SmallGridIsWrittenAsTheReferenceFile) {
  TestPuzzle t;
  MakeSmallGrid(t.Puzzle);
  // The export must match the reference file byte for byte; info fields not named here are left at
  // their defaults.
  EXPECT_EQ(IpuzText(t.Puzzle, {.Title = u"Small", .Author = u"A. Maker"}),
            ReadFileBytes(DataFile("files/small_grid.ipuz")));
}

TEST(Ipuz, ReadingPlacesEveryClueOnItsDerivedEntry) {
  TestPuzzle original;
  MakeSmallGrid(original.Puzzle);
  TestPuzzle t;
  // Settings that ipuz does not carry are set first, so the checks below can show that loading
  // keeps them.
  t.Puzzle.SetLineColor(0x123456);
  t.Puzzle.SetFieldRect({1, 2, 3, 4});
  LoadIpuzFile(t.Puzzle, DataFile("files/small_grid.ipuz"));
  ExpectSameGrid(original.Puzzle, t.Puzzle);
  EXPECT_EQ(t.Puzzle.Cells(0, 0)->GetCrossWord(0)->usedcount, 1);
  EXPECT_TRUE(t.Puzzle.Filled());
  // Not part of ipuz: the window's own settings stay.
  EXPECT_EQ(t.Puzzle.LineColor(), 0x123456u);
  EXPECT_EQ(t.Puzzle.FieldRect(), (TRect{1, 2, 3, 4}));
}

// The layouts of the examples (clue texts empty) and a filled grid with its clues.
TEST(Ipuz, LayoutsSurviveTheRoundTrip) {
  const char* files[] = {"render/filled_8x7.plo", "../../examples/arrow-08x07.plo",
                         "../../examples/arrow-12x10.plo", "../../examples/arrow-17x12.plo",
                         "../../examples/arrow-20x15.plo"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    TestPuzzle original;
    original.Puzzle.LoadFromFile(DataFile(file));
    TestPuzzle copy;
    // Each layout goes through IpuzText and ReadIpuz into an empty puzzle.
    ReadIpuz(copy.Puzzle, IpuzText(original.Puzzle));
    ExpectSameGrid(original.Puzzle, copy.Puzzle);
  }
}

// A puzzle file's cells are empty: the letters come from the entries' solutions, and reading
// back brings the letters into the cells.
TEST(Ipuz, PuzzleFileExportsTheAnswers) {
  TestPuzzle t;
  MakeSmallGrid(t.Puzzle);
  const std::string filled = IpuzText(t.Puzzle);
  // After ClearContent the export must be byte-identical to the one written with letters.
  t.Puzzle.ClearContent();
  EXPECT_EQ(IpuzText(t.Puzzle), filled);
}

TEST(Ipuz, ReadingIgnoresWhatItDoesNotNeed) {
  // A hand-written file. "block" and "empty" rename the marks to X and -, and a cell can be an
  // object with "cell" or "value". Unknown keys, "saved", "number" and "enumeration" are passed
  // over.
  const std::string text = R"({
    "version": "http://ipuz.org/v2", "kind": "http://ipuz.org/crossword/arrowword#1",
    "org.example:extra": {"a": [1, 2]}, "title": "T", "block": "X", "empty": "-",
    "dimensions": {"width": 3, "height": 1},
    "puzzle": [["X", {"cell": "-", "style": {"shapebg": "circle"}}, "-"]],
    "solution": [["X", {"value": "O"}, "K"]],
    "saved": [["X", "Q", "Q"]],
    "clues": {"Clues": [{"location": [0, 0], "cells": [[1, 0], [2, 0]], "clue": "Fine",
                         "number": 7, "enumeration": "2"}]}
  })";
  TestPuzzle t;
  ReadIpuz(t.Puzzle, text);
  ASSERT_EQ(t.Puzzle.FieldWidth(), 3);
  // X is the block mark here, so cell (0, 0) becomes ct_cross.
  EXPECT_EQ(t.Puzzle.Cells(0, 0)->CellType(), ct_cross);
  EXPECT_EQ(ToUtf8(t.Puzzle.Cells(1, 0)->CellChar()), "O");
  const TCrossWord* entry = t.Puzzle.Cells(0, 0)->GetCrossWord(0);
  EXPECT_EQ(ToUtf8(entry->Description), "Fine");
  EXPECT_EQ(ToUtf8(entry->Solution), "OK");  // no "answer": the solution letters
  EXPECT_EQ(entry->usedcount, 1);
}

TEST(Ipuz, EntriesWithoutAClueStayEmpty) {
  // Removes the Ox clue object together with its trailing comma, so the clue list stays valid JSON
  // and the entry at (1, 0) is left with no clue.
  const std::string text = Replaced(
      SmallGridText(),
      R"({"clue": "Ox", "location": [1, 0], "cells": [[1, 1], [1, 2], [1, 3]], "answer": "AOX", "enumeration": "3"},)",
      "");
  TestPuzzle t;
  ReadIpuz(t.Puzzle, text);
  const TCrossWord* entry = t.Puzzle.Cells(1, 0)->GetCrossWord(0);
  EXPECT_EQ(entry->Description, u"");
  EXPECT_EQ(entry->Solution, u"");
  EXPECT_EQ(entry->usedcount, 0);
}

TEST(Ipuz, FilesThatDoNotMapAreRefused) {
  const std::string small = SmallGridText();
  // Cases that move, bend or shorten the Ox entry replace these two members of its clue object.
  const std::string oxClue = R"("location": [1, 0], "cells": [[1, 1], [1, 2], [1, 3]])";
  // Each `named` is a phrase the message must hold: the cell for faults in a cell, and the clue
  // text for clues that cannot be placed.
  struct Case {
    const char* why;
    std::string text;
    const char* named;
  } cases[] = {
      {"another kind", Replaced(small, "crossword/arrowword#1", "crossword#1"), "crossword#1"},
      {"not JSON", "{\"kind\": ", "position"},
      {"no dimensions", Replaced(small, "\"width\": 5", "\"wide\": 5"), "width"},
      {"an omitted cell", Replaced(small, "[0, 0, 0, 0, 0]", "[0, 0, null, 0, 0]"), "cell [2, 1]"},
      {"a short row", Replaced(small, "[0, 0, 0, 0, 0]", "[0, 0, 0, 0]"), "cell [4, 1]"},
      {"a rebus", Replaced(small, R"("P", "A")", R"("PA", "A")"), "cell [0, 1]"},
      {"a location that is no block",
       Replaced(small, oxClue, R"("location": [1, 1], "cells": [[1, 2], [1, 3]])"), "clue \"Ox\""},
      {"cells away from the clue cell",
       Replaced(small, oxClue, R"("location": [1, 0], "cells": [[1, 2], [1, 3]])"), "\"Ox\""},
      {"a bent run",
       Replaced(small, oxClue, R"("location": [1, 0], "cells": [[1, 1], [1, 2], [1, 3], [2, 3]])"),
       "\"Ox\""},
      {"a single cell", Replaced(small, oxClue, R"("location": [1, 0], "cells": [[1, 1]])"),
       "\"Ox\""},
      {"an entry the grid does not derive",
       Replaced(small, oxClue, R"("location": [1, 0], "cells": [[1, 1], [1, 2]])"), "\"Ox\""},
      {"the wrong answer length", Replaced(small, R"("answer": "AOX")", R"("answer": "AO")"),
       "\"Ox\""},
      {"two clues on one entry",
       Replaced(small, R"("location": [2, 2], "cells": [[3, 2], [4, 2]], "answer": "EA")",
                R"("location": [2, 2], "cells": [[2, 3], [2, 4]], "answer": "IJO")"),
       "\"Ijo\""},
      {"a clue without location",
       Replaced(small, R"("clue": "Ox", "location")", R"("clue": "Ox", "place")"), "\"Ox\""},
      {"a clue in the plain crossword form",
       Replaced(small, R"({"clue": "Osx")", R"([3, "Osx"], {"clue": "Osx")"), "clue 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ExpectRefused(c.text, c.named);
  }
}

}  // namespace
