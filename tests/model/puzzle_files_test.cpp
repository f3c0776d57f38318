/*
 * Writes layout (.plo) and puzzle (.pzl) files and compares them byte for byte with reference
 * files in the test data folder. Also loads those files back, round-trips every field, and accepts
 * members in any order. Each malformed document or missing file must raise EVekError with an exact
 * message and leave the grid in memory as it was; this is checked by comparing the JSON document
 * of the whole puzzle before and after the load. Each test works in its own temporary folder,
 * named after the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_json.h"
#include "vek_utils.h"

namespace {

// The folder comes from the NELVO_TEST_DATA macro, with the reference files in its "files"
// subfolder.
std::u16string DataFile(const char* name) {
  return Utf8ToUtf16(std::string(NELVO_TEST_DATA) + "/files/" + name);
}

// Builds an entry on the heap. The tests add it to a cell's CrossWords list and never delete it
// themselves.
TCrossWord* Entry(const std::u16string& description, TDirectionType direction, int numCells,
                  int used, const std::u16string& solution) {
  auto* cw = new TCrossWord;
  cw->Description = description;
  cw->Direction = direction;
  cw->NumCells = numCells;
  cw->usedcount = used;
  cw->Solution = solution;
  return cw;
}

class PuzzleFiles : public testing::Test {
 protected:
  PuzzleFiles() : Puzzle(TPuzzleSetup{u"", nullptr, false}) {}

  // The folder name includes the test name, so each test writes its own files; TearDown removes
  // the folder with everything in it.
  void SetUp() override {
    FDir = std::filesystem::path(testing::TempDir()) /
           ("puzzle_files_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(FDir);
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }

  std::u16string Path(const char* name) const { return Utf8ToUtf16((FDir / name).string()); }

  // The one-row grid "Fine" -> "OK" of the reference documents.
  static void MakeThreeCells(TPuzzle& p) {
    p.SetSize(3, 1);
    p.Cells(0, 0)->SetCellType(ct_cross);
    p.Cells(0, 0)->CrossWords->Add(Entry(u"Fine", dt_right, 2, 1, u"OK"));
    p.Cells(1, 0)->SetCellChar(u"O");
    p.Cells(2, 0)->SetCellChar(u"K");
    // The line colour and the field rectangle are part of the reference layout, so they must match
    // for the byte comparison.
    p.SetLineColor(0);
    p.SetFieldRect(TRect{10, 10, 310, 110});
  }

  // Serializes the whole puzzle to JSON text so two grids can be compared in a single check; the
  // unique_ptr deletes the value that AsJson returns.
  static std::u16string Document(const TPuzzle& p) {
    std::unique_ptr<TJsonValue> v(p.AsJson());
    return v->AsString();
  }

  TPuzzle Puzzle;
  std::filesystem::path FDir;
};

TEST_F(PuzzleFiles, WritesTheReferenceLayoutAndPuzzleByteForByte) {
  MakeThreeCells(Puzzle);
  Puzzle.SaveToFile(Path("a.plo"));
  EXPECT_EQ(ReadFileBytes(Path("a.plo")), ReadFileBytes(DataFile("three_cells.plo")));

  // Saving the puzzle file after the layout leaves the grid without letters. The entries keep
  // their solutions, as the checks below show.
  Puzzle.SavePuzzleToFile(Path("a.pzl"));
  EXPECT_EQ(ReadFileBytes(Path("a.pzl")), ReadFileBytes(DataFile("three_cells.pzl")));
  EXPECT_EQ(Puzzle.Cells(1, 0)->CellChar(), u"");  // the grid in memory has no letters now
  EXPECT_EQ(Puzzle.Cells(2, 0)->CellChar(), u"");
  EXPECT_EQ(Puzzle.Cells(0, 0)->GetCrossWord(0)->Solution, u"OK");
}

TEST_F(PuzzleFiles, LoadsTheReferenceLayout) {
  Puzzle.LoadFromFile(DataFile("three_cells.plo"));
  EXPECT_EQ(Puzzle.FieldWidth(), 3);
  EXPECT_EQ(Puzzle.FieldHeight(), 1);
  EXPECT_EQ(Puzzle.FieldRect(), (TRect{10, 10, 310, 110}));
  const TCell* clue = Puzzle.Cells(0, 0);
  EXPECT_EQ(clue->CellType(), ct_cross);
  ASSERT_EQ(clue->CrossWords->Count(), 1);
  const TCrossWord* cw = clue->GetCrossWord(0);
  EXPECT_EQ(cw->Description, u"Fine");
  EXPECT_EQ(cw->Direction, dt_right);
  EXPECT_EQ(cw->NumCells, 2);
  EXPECT_EQ(cw->usedcount, 1);
  EXPECT_EQ(cw->Solution, u"OK");
  EXPECT_EQ(Puzzle.Cells(1, 0)->CellChar(), u"O");
  EXPECT_EQ(Puzzle.Cells(2, 0)->CellType(), ct_text);
}

// Every field of every cell and entry survives: the second save writes the same bytes, and the
// document of the loaded grid is the document of the original.
TEST_F(PuzzleFiles, RoundTripKeepsEveryField) {
  Puzzle.SetSize(4, 3);
  TCell* clue = Puzzle.Cells(0, 0);
  clue->SetCellType(ct_cross);
  // The quote, slash, backslash and tab exercise escaping in the written JSON; "IJS" is a
  // three-cell solution because IJ counts as one letter.
  clue->CrossWords->Add(Entry(u"Quote \" slash / back \\ tab\t", dt_rightdown, 3, 2, u"IJS"));
  // Non-ASCII letters, an empty solution and a zero use count must also come back unchanged.
  clue->CrossWords->Add(Entry(u"\u00e9t\u00e9", dt_downright, 2, 0, u""));
  TCell* empty = Puzzle.Cells(3, 2);
  empty->SetCellType(ct_cross);  // a clue cell without entries
  Puzzle.Cells(2, 1)->SetCellType(ct_cross);
  Puzzle.Cells(2, 1)->CrossWords->Add(Entry(u"Down", dt_down, 1, 7, u"A"));
  Puzzle.Cells(1, 0)->SetCellChar(u"IJ");
  Puzzle.Cells(2, 0)->SetCellChar(u"S");
  Puzzle.SetLineColor(0x80000005u);  // a system colour: negative as a signed value
  // A negative Left value must survive the round trip.
  Puzzle.SetFieldRect(TRect{-1, 2, 300, 400});
  Puzzle.SaveToFile(Path("r.plo"));
  std::unique_ptr<TJsonValue> emptyCell(empty->AsJson());
  EXPECT_EQ(emptyCell->JsonObject()->Count(), 2);  // no "Crosswords" without entries

  TPuzzle loaded(TPuzzleSetup{u"", nullptr, false});
  loaded.LoadFromFile(Path("r.plo"));
  EXPECT_EQ(Document(loaded), Document(Puzzle));
  EXPECT_EQ(loaded.LineColor(), 0x80000005u);
  EXPECT_EQ(loaded.Cells(1, 0)->CellChar(), u"IJ");
  EXPECT_EQ(loaded.Cells(0, 0)->GetCrossWord(0)->Description, u"Quote \" slash / back \\ tab\t");
  EXPECT_EQ(loaded.Cells(0, 0)->GetCrossWord(1)->Direction, dt_downright);
  EXPECT_EQ(loaded.Cells(2, 1)->GetCrossWord(0)->usedcount, 7);
  EXPECT_EQ(loaded.Cells(3, 2)->CellType(), ct_cross);
  EXPECT_EQ(loaded.Cells(3, 2)->CrossWords->Count(), 0);
  loaded.SaveToFile(Path("r2.plo"));
  // Saving the loaded grid again must give the same bytes, so loading loses nothing that saving
  // writes.
  EXPECT_EQ(ReadFileBytes(Path("r2.plo")), ReadFileBytes(Path("r.plo")));
}

// Unknown members ("Extra", "Comment") are ignored, and members are found by name in any order.
// The Rect members are read into TRect{Left, Top, Right, Bottom}, giving {1, 3, 2, 4}. A LineColor
// of -1 reads back as 0xFFFFFFFF.
TEST_F(PuzzleFiles, MembersInAnyOrderAndUnknownMembers) {
  WriteFileAtomic(Path("o.plo"),
                  "{\"Field\":[[{\"Extra\":1,\"CellType\":0,\"CellChar\":\"X\"}]],\"Rect\":"
                  "{\"Bottom\":4,\"Top\":3,\"Right\":2,\"Left\":1},\"LineColor\":-1,"
                  "\"FieldHeight\":1,\"FieldWidth\":1,\"Comment\":\"ignored\"}");
  Puzzle.LoadFromFile(Path("o.plo"));
  EXPECT_EQ(Puzzle.FieldWidth(), 1);
  EXPECT_EQ(Puzzle.FieldRect(), (TRect{1, 3, 2, 4}));
  EXPECT_EQ(Puzzle.LineColor(), 0xFFFFFFFFu);
  EXPECT_EQ(Puzzle.Cells(0, 0)->CellChar(), u"X");
}

// Describes one bad document: the first occurrence of from in the reference layout is replaced by
// to, and loading must fail with exactly this message.
struct BadDocument {
  const char* name;
  std::string from;  // replaced in the reference layout
  std::string to;
  std::u16string message;
};

class PuzzleFilesError : public PuzzleFiles, public testing::WithParamInterface<BadDocument> {};

// Before the load, the grid is 5 x 4 with a clue entry and a letter, all unlike the file. After
// the failed load, both the document and the cell object at (1, 1) are unchanged, so a failed load
// neither rebuilds nor frees the cells.
TEST_P(PuzzleFilesError, LeavesTheGridUnchanged) {
  const BadDocument& bad = GetParam();
  std::string text = ReadFileBytes(DataFile("three_cells.plo"));
  const size_t at = text.find(bad.from);
  // If the reference file no longer holds the text, the test stops here instead of loading an
  // unmodified document and passing.
  ASSERT_NE(at, std::string::npos) << bad.from;
  text.replace(at, bad.from.size(), bad.to);
  WriteFileAtomic(Path("bad.plo"), text);

  Puzzle.SetSize(5, 4);
  Puzzle.Cells(1, 1)->SetCellType(ct_cross);
  Puzzle.Cells(1, 1)->CrossWords->Add(Entry(u"Kept", dt_down, 2, 1, u"AB"));
  Puzzle.Cells(0, 0)->SetCellChar(u"Z");
  const std::u16string before = Document(Puzzle);
  const TCell* cell = Puzzle.Cells(1, 1);
  try {
    Puzzle.LoadFromFile(Path("bad.plo"));
    FAIL() << "no error";
  } catch (const EVekError& e) {
    EXPECT_EQ(Utf16ToUtf8(e.Message()), Utf16ToUtf8(bad.message));
  }
  EXPECT_EQ(Document(Puzzle), before);
  EXPECT_EQ(Puzzle.Cells(1, 1), cell);
}

// The positions in the messages count characters of the modified reference text. A renamed or
// absent member gives "'' is not a valid integer value". This also covers a height of 2 with one
// row and a width of 4 with three cells per row. Sizes must lie in 1..1000, CellType in 0..1 and
// Direction in 0..3; 2147483648 is one past the largest 32-bit int.
const BadDocument kBadDocuments[] = {
    {"Syntax", "\"FieldHeight\" : 1,", "\"FieldHeight\" : 1,,", u"Trailing , at position 43"},
    {"WidthAsString", "\"FieldWidth\" : 3", "\"FieldWidth\" : \"8\"",
     u"'\"8\"' is not a valid integer value"},
    {"WidthWithFraction", "\"FieldWidth\" : 3", "\"FieldWidth\" : 8.0",
     u"'8.0' is not a valid integer value"},
    {"WidthTooLarge", "\"FieldWidth\" : 3", "\"FieldWidth\" : 2147483648",
     u"'2147483648' is not a valid integer value"},
    {"WidthZero", "\"FieldWidth\" : 3", "\"FieldWidth\" : 0",
     u"Invalid \"FieldWidth\" value 0: it must lie between 1 and 1000"},
    {"HeightAboveLimit", "\"FieldHeight\" : 1", "\"FieldHeight\" : 1001",
     u"Invalid \"FieldHeight\" value 1001: it must lie between 1 and 1000"},
    {"NoLineColor", "\"LineColor\"", "\"Colour\"", u"'' is not a valid integer value"},
    {"NoRectBottom", "\"Bottom\"", "\"bottom\"", u"'' is not a valid integer value"},
    {"MissingRow", "\"FieldHeight\" : 1", "\"FieldHeight\" : 2",
     u"'' is not a valid integer value"},
    {"ShortRow", "\"FieldWidth\" : 3", "\"FieldWidth\" : 4", u"'' is not a valid integer value"},
    {"CellType", "\"CellType\" : 0", "\"CellType\" : 2",
     u"Invalid \"CellType\" value 2: it must lie between 0 and 1"},
    {"Direction", "\"Direction\" : 0", "\"Direction\" : 4",
     u"Invalid \"Direction\" value 4: it must lie between 0 and 3"},
    {"NumCells", "\"NumCells\" : 2", "\"NumCells\" : true", u"'true' is not a valid integer value"},
    {"UsedCount", "\"UsedCount\" : 1", "\"UsedCount\" : -",
     u"Missing integer part in number at position 345"},
};

// Each instance is named after its case, so a failure names the broken document.
INSTANTIATE_TEST_SUITE_P(Documents, PuzzleFilesError, testing::ValuesIn(kBadDocuments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuzzleFiles, MissingFileLeavesTheGridUnchanged) {
  MakeThreeCells(Puzzle);
  const std::u16string before = Document(Puzzle);
  const std::u16string name = Path("none.plo");
  try {
    Puzzle.LoadFromFile(name);
    FAIL();
  } catch (const EVekError& e) {
    // The message quotes the full path that was asked for.
    EXPECT_EQ(e.Message(), u"File does not exist: '" + name + u"'");
  }
  EXPECT_EQ(Document(Puzzle), before);
}

}  // namespace
