/*
 * Checks Draw's calls on a recording canvas: where grid lines, cell backgrounds, arrows and clue
 * texts land for set layouts, and the order of backgrounds, lines and contents. It also checks how
 * clue words break or are clipped and reported, the fonts and colours that texts take, and how
 * tint and fault lists recolour backgrounds. Most tests build a puzzle with MakePuzzle and
 * MakeClueCell, fix sizes with SetLayout or DoResize, then compare cv.Strs or cv.Of against
 * expected strings.
 */
#include "grid_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cell_colors.h"
#include "render/recording_canvas.h"
#include "render/render_fixture.h"

using Strings = std::vector<std::string>;

namespace {

// Builds a TCanvasCall with only the op and integer arguments set, so its Str() has the same form
// as the strings cv.Strs gives for the recorded calls.
std::string Call(const std::string& op, std::vector<int> args) {
  return TCanvasCall{op, std::move(args), {}, {}, {}, {}}.Str();
}

}  // namespace

TEST(Draw, EightBySevenInARectangle) {
  auto puzzle = MakePuzzle(8, 7);
  TRecordingCanvas cv;
  DoResize(*puzzle, cv, {10, 10, 410, 310});
  // Only the calls Draw makes are compared, not those made while resizing.
  cv.Calls.clear();
  Draw(*puzzle, cv);

  // The cell size is 300 / 7 = 42.857, limited by the height, and each edge is rounded on its own:
  // 10 + 42.857 = 52.857 gives 53, 181.43 gives 181, and 8 cells end at 352.86, so at 353.
  const int edges[] = {10, 53, 96, 139, 181, 224, 267, 310, 353};
  Strings lines;
  for (int x : edges) {
    lines.push_back(Call("MoveTo", {x, 10}));
    lines.push_back(Call("LineTo", {x, 310}));
  }
  for (int i = 0; i <= 7; ++i) {
    const int y = edges[i];  // rows start at the same offsets as columns
    lines.push_back(Call("MoveTo", {10, y}));
    lines.push_back(Call("LineTo", {353, y}));
  }
  // The nine vertical lines come first, then the eight horizontal ones, each as a MoveTo and
  // LineTo pair.
  EXPECT_EQ(cv.Strs({"MoveTo", "LineTo"}), lines);

  // Backgrounds first, row by row, each cs = 43 square from its own rounded edge.
  const std::vector<TCanvasCall> rects = cv.Of("Rectangle");
  // There is one rectangle for each of the 8 * 7 cells, in row order: index 4 is column 4 of row 0
  // (181 to 224) and index 8 is the first cell of row 1.
  ASSERT_EQ(rects.size(), 56u);
  EXPECT_EQ(rects[0].Str(), Call("Rectangle", {10, 10, 53, 53}));
  EXPECT_EQ(rects[4].Str(), Call("Rectangle", {181, 10, 224, 53}));
  EXPECT_EQ(rects[8].Str(), Call("Rectangle", {10, 53, 53, 96}));
  // In a fresh puzzle every cell is a plain letter, so each background is white with a clear pen,
  // which leaves no border for the grid lines to cover.
  for (const TCanvasCall& r : rects) {
    EXPECT_EQ(r.Pen.Style, psClear);
    EXPECT_EQ(r.Brush.Style, bsSolid);
    EXPECT_EQ(r.Brush.Color, clWhite);
  }
}

TEST(Draw, PassesRunBackgroundsThenLinesThenContents) {
  auto puzzle = MakePuzzle(4, 2);
  puzzle->SetLineColor(0x112233);
  puzzle->Cells(0, 0)->SetCellChar(u"A");
  MakeClueCell(*puzzle, 1, 0, {{dt_right, u"x"}, {dt_down, u"y"}});
  TRecordingCanvas cv;
  SetLayout(*puzzle, {0, 0, 400, 200}, 80);
  Draw(*puzzle, cv);

  std::vector<std::string> kinds;
  for (const TCanvasCall& c : cv.Calls) {
    const std::string kind = c.Op == "Rectangle"                      ? "background"
                             : c.Op == "MoveTo" || c.Op == "LineTo"   ? "line"
                             : c.Op == "Polygon" || c.Op == "TextOut" ? "content"
                                                                      : "";
    // A kind is added only when it differs from the last one, so each run of calls counts once,
    // and calls of other ops, with an empty kind, are skipped.
    if (!kind.empty() && (kinds.empty() || kinds.back() != kind)) {
      kinds.push_back(kind);
    }
  }
  // The separator of the clue cell is a line drawn among the contents.
  EXPECT_EQ(kinds, (Strings{"background", "line", "content", "line", "content"}));
  // The clue cell (1, 0) is the second rectangle in row order and takes sky blue, while the letter
  // cell before it stays white.
  EXPECT_EQ(cv.Of("Rectangle")[0].Brush.Color, clWhite);
  EXPECT_EQ(cv.Of("Rectangle")[1].Brush.Color, clSkyBlue);
  // Arrows are filled polygons in the puzzle's line colour, and texts are written with a clear
  // brush over the backgrounds already drawn.
  for (const TCanvasCall& c : cv.Of("Polygon")) {
    EXPECT_EQ(c.Pen.Color, 0x112233u);
    EXPECT_EQ(c.Brush.Color, 0x112233u);
    EXPECT_EQ(c.Brush.Style, bsSolid);
  }
  for (const TCanvasCall& c : cv.Of("TextOut")) {
    EXPECT_EQ(c.Brush.Style, bsClear);
  }
}

namespace {

struct ArrowCase {
  const char* name;
  TDirectionType dir;
  Strings calls;  // relative to the clue cell's corner (100, 200)
};

// Cell (1, 1) of an 80-pixel layout at (20, 120) has its corner at (100, 200), its right edge at x
// 180 and its bottom at y 280: the right arrow runs from 180 to 195 at y 220, the down arrow from
// 280 to 295 at x 140, and bent arrows first step 10 pixels out of the cell with two lines.
const ArrowCase kArrowCases[] = {
    {"right", dt_right, {"Polygon(180,225,195,220,180,215)"}},
    {"down", dt_down, {"Polygon(135,280,140,295,145,280)"}},
    {"right_down",
     dt_rightdown,
     {"MoveTo(180,220)", "LineTo(190,220)", "LineTo(190,230)", "Polygon(185,230,190,245,195,230)"}},
    {"down_right",
     dt_downright,
     {"MoveTo(120,280)", "LineTo(120,290)", "LineTo(130,290)", "Polygon(130,295,145,290,130,285)"}},
};

}  // namespace

TEST(Draw, ArrowsOfACellOfEighty) {
  for (const ArrowCase& c : kArrowCases) {
    SCOPED_TRACE(c.name);
    auto puzzle = MakePuzzle(4, 3);
    MakeClueCell(*puzzle, 1, 1, {{c.dir, u""}});
    SetLayout(*puzzle, {20, 120, 500, 500}, 80);
    TRecordingCanvas cv;
    Draw(*puzzle, cv);
    Strings shapes = cv.Strs({"MoveTo", "LineTo", "Polygon"});
    // The 4 x 3 grid draws 5 vertical and 4 horizontal lines, each a MoveTo and a LineTo, so the
    // first 18 calls are dropped.
    shapes.erase(shapes.begin(), shapes.begin() + 2 * (5 + 4));  // the grid lines
    EXPECT_EQ(shapes, c.calls);
    EXPECT_TRUE(cv.Of("TextOut").empty());  // an empty description draws only its arrow
  }
}

TEST(Draw, TwoEntriesShareTheCellInBands) {
  auto puzzle = MakePuzzle(4, 3);
  MakeClueCell(*puzzle, 1, 1, {{dt_right, u"A"}, {dt_down, u"B"}});
  SetLayout(*puzzle, {20, 120, 500, 500}, 80, 7);  // clue font 9 px high, 4 px per character
  TRecordingCanvas cv;
  Draw(*puzzle, cv);
  Strings contents = cv.Strs({"MoveTo", "LineTo", "Polygon", "TextOut"});
  contents.erase(contents.begin(), contents.begin() + 2 * (5 + 4));
  // Each text is centred in its 40-pixel band: one character 4 pixels wide gives x 140 - 2 = 138,
  // and the band centres at 220 and 260, less about half the 9-pixel height, give tops 215 and
  // 255.
  EXPECT_EQ(contents, (Strings{
                          "MoveTo(100,240)", "LineTo(180,240)",  // separator at half
                          "Polygon(180,225,195,220,180,215)",    // arrow of entry 0
                          "TextOut(138,215,A)",                  // band (100,200,180,240)
                          "Polygon(135,280,140,295,145,280)",    // arrow of entry 1
                          "TextOut(138,255,B)",                  // band (100,240,180,280)
                      }));
}

TEST(Draw, ALoneAcrossEntryIsCentredInTheWholeCell) {
  auto puzzle = MakePuzzle(4, 3);
  MakeClueCell(*puzzle, 1, 1, {{dt_right, u"A"}});
  SetLayout(*puzzle, {20, 120, 500, 500}, 80, 7);
  TRecordingCanvas cv;
  Draw(*puzzle, cv);
  // With no second entry the text is centred on the whole cell, whose centre is y 240, so it is
  // drawn at 235, 20 pixels lower than in the upper band.
  EXPECT_EQ(cv.Strs({"Polygon", "TextOut"}),
            (Strings{"Polygon(180,225,195,220,180,215)", "TextOut(138,235,A)"}));
  const TCanvasCall text = cv.Of("TextOut")[0];
  EXPECT_EQ(text.Font.Height, -9);
  EXPECT_TRUE(text.Font.Bold);
  EXPECT_EQ(text.Font.Color, clBlack);
}

// A clue too long for its band stays in it, so the neighbouring cells keep their own texts
// clear, and the caller learns which clue it was.
TEST(Draw, AClueTooLongForItsBandIsClippedToItAndReported) {
  auto puzzle = MakePuzzle(4, 3);
  MakeClueCell(*puzzle, 1, 1, {{dt_right, u"Pneumonoultramicroscopic"}, {dt_down, u"B"}});
  SetLayout(*puzzle, {20, 120, 500, 500}, 80, 7);  // 6 points: 8 px high, 4 px per character
  TRecordingCanvas cv;
  const TNoHyphenation noBreaks;
  std::vector<TUnfittedClue> unfitted;
  TDrawOptions options;
  options.Hyphenator = &noBreaks;
  options.Unfitted = &unfitted;
  Draw(*puzzle, cv, options);
  // With no hyphenation the long word cannot be split, so it goes out as one TextRect clipped to
  // the upper band (100, 200, 180, 240), in a smaller 8-pixel font, starting at y 216.
  EXPECT_EQ(cv.Strs({"TextOut", "TextRect"}),
            (Strings{"TextRect(100,200,180,240,100,216,Pneumonoultramicroscopic)",
                     "TextOut(138,255,B)"}));
  EXPECT_EQ(cv.Of("TextRect")[0].Font.Height, -8);
  EXPECT_EQ(cv.Of("TextOut")[0].Font.Height, -9);  // the next text has the clue font again
  // Each unfitted clue is reported with its cell, the index of its entry in that cell and its
  // text.
  EXPECT_EQ(unfitted, (std::vector<TUnfittedClue>{{{1, 1}, 0, u"Pneumonoultramicroscopic"}}));
}

// By default the clue words break where the English patterns break them, in the condensed face.
TEST(Draw, ClueWordsBreakWithTheirLanguagesPatterns) {
  auto puzzle = MakePuzzle(4, 3);
  MakeClueCell(*puzzle, 1, 1, {{dt_right, u"Pneumonoultramicroscopic"}, {dt_down, u"B"}});
  SetLayout(*puzzle, {20, 120, 500, 500}, 80, 7);
  TRecordingCanvas cv;
  std::vector<TUnfittedClue> unfitted;
  TDrawOptions options;
  options.Unfitted = &unfitted;
  Draw(*puzzle, cv, options);
  // The broken word takes two lines in the band, each centred on its own width, and since it fits
  // nothing is reported as unfitted.
  EXPECT_EQ(cv.Strs({"TextOut", "TextRect"}),
            (Strings{"TextOut(102,211,Pneumonoultramicro-)", "TextOut(128,220,scopic)",
                     "TextOut(138,255,B)"}));
  EXPECT_TRUE(cv.Of("TextOut")[0].Font.Condensed);
  EXPECT_TRUE(unfitted.empty());
}

// The puzzle's language chooses the patterns, whatever the clue says: a one-word Dutch clue
// breaks where Dutch breaks it.
TEST(Draw, ClueWordsBreakByThePuzzlesLanguage) {
  // The same word in a 40-pixel cell breaks at different places under the Dutch and the English
  // patterns, and the lines are read back in TextOut order.
  const struct {
    TLanguage Language;
    Strings Lines;
  } cases[] = {{TLanguage::Dutch, {"Kruis-", "woordpuz-", "zel"}},  // kruis-woord-puz-zel
               {TLanguage::English, {"Kruiswo-", "ordpuzzel"}}};
  for (const auto& c : cases) {
    auto puzzle = MakePuzzle(3, 3);
    MakeClueCell(*puzzle, 1, 1, {{dt_right, u"Kruiswoordpuzzel"}});
    puzzle->SetLanguage(c.Language);
    SetLayout(*puzzle, {0, 0, 120, 120}, 40, 7);
    TRecordingCanvas cv;
    Draw(*puzzle, cv);
    Strings lines;
    for (const TCanvasCall& call : cv.Of("TextOut")) {
      lines.push_back(Utf16ToUtf8(call.Text));
    }
    EXPECT_EQ(lines, c.Lines) << Utf16ToUtf8(LanguageCode(c.Language));
  }
}

// In the window an answer placed without a clue shows a question mark; sheets show nothing.
TEST(Draw, AnAnswerWithoutAClueIsMarkedWhenAsked) {
  auto puzzle = MakePuzzle(3, 2);
  MakeClueCell(*puzzle, 0, 0, {{dt_right, u""}, {dt_down, u""}});
  // Only the first entry of the clue cell gets a solution and a use count; with marking on, a
  // single question mark is the one text expected, and with it off no text at all.
  TCrossWord* placed = puzzle->Cells(0, 0)->GetCrossWord(0);
  placed->Solution = u"IJS";
  placed->usedcount = 1;
  SetLayout(*puzzle, {0, 0, 300, 200}, 100, 7);
  for (const bool mark : {true, false}) {
    TRecordingCanvas cv;
    TDrawOptions options;
    options.MarkMissingClues = mark;
    Draw(*puzzle, cv, options);
    Strings texts;
    for (const TCanvasCall& call : cv.Of("TextOut")) {
      texts.push_back(Utf16ToUtf8(call.Text));
    }
    EXPECT_EQ(texts, mark ? Strings{"?"} : Strings{}) << mark;
  }
}

TEST(Draw, LettersTurnBoldAfterTheFirstClueTextAndStayBold) {
  auto puzzle = MakePuzzle(4, 2);
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 2; ++y) {
      puzzle->Cells(x, y)->SetCellChar(u"E");
    }
  }
  MakeClueCell(*puzzle, 2, 0, {{dt_down, u"clue"}});
  puzzle->Cells(0, 1)->SetCellState(cs_error);
  // SetLayout takes the cell size 50, the clue font 7 and the letter font 30, and the canvas
  // starts with a font that is not bold.
  SetLayout(*puzzle, {0, 0, 400, 200}, 50, 7, 30);
  TRecordingCanvas cv;
  ASSERT_FALSE(cv.Font().Bold);

  Draw(*puzzle, cv);
  std::vector<bool> bold;
  std::vector<TColor> colors;
  for (const TCanvasCall& c : cv.Of("TextOut")) {
    bold.push_back(c.Font.Bold);
    colors.push_back(c.Font.Color);
  }
  // Row order: E E clue E / E E E E.
  EXPECT_EQ(bold, (std::vector<bool>{false, false, true, true, true, true, true, true}));
  EXPECT_EQ(colors,
            (std::vector<TColor>{clGray, clGray, clBlack, clGray, clRed, clGray, clGray, clGray}));

  cv.Calls.clear();
  // Drawn again on the same canvas, which the first pass left bold, every text is expected bold.
  Draw(*puzzle, cv);
  for (const TCanvasCall& c : cv.Of("TextOut")) {
    EXPECT_TRUE(c.Font.Bold);
  }
}

TEST(Draw, LeavesTheCanvasAsItsLastStepSetIt) {
  auto puzzle = MakePuzzle(4, 2);
  SetLayout(*puzzle, {0, 0, 400, 200}, 50, 7, 30);
  puzzle->SetLineColor(0x0000AA);
  TRecordingCanvas cv;
  Draw(*puzzle, cv);
  // After Draw the brush and pen hold the line colour, solid and one pixel wide, and the font has
  // the letter size 30 given to SetLayout.
  EXPECT_EQ(cv.Brush(), (TBrush{0x0000AA, bsSolid}));
  EXPECT_EQ(cv.Pen(), (TPen{0x0000AA, 1, psSolid, pmCopy}));
  EXPECT_EQ(cv.FontSize(), 30);
}

TEST(Draw, AFieldWithoutRowsDrawsNothing) {
  auto puzzle = MakePuzzle(4, 2);
  RemoveField(*puzzle);
  SetLayout(*puzzle, {0, 0, 400, 200}, 50);
  TRecordingCanvas cv;
  Draw(*puzzle, cv);
  // With the field's rows removed, Draw makes no call on the canvas at all.
  EXPECT_TRUE(cv.Calls.empty());
}

TEST(Draw, TintedCellsTakeTheirOwnBackgroundOnly) {
  auto puzzle = MakePuzzle(4, 2);
  MakeClueCell(*puzzle, 1, 0, {{dt_down, u"x"}});
  TRecordingCanvas cv;
  SetLayout(*puzzle, {0, 0, 400, 200}, 80);
  // The third argument lists the cells to tint: the clue cell (1, 0) and the letter cell (1, 1)
  // under it.
  Draw(*puzzle, cv, {{1, 0}, {1, 1}});

  const std::vector<TCanvasCall> rects = cv.Of("Rectangle");
  ASSERT_EQ(rects.size(), 8u);
  const TColor clueTint = CellTintColor(*puzzle->Cells(1, 0));
  const TColor letterTint = CellTintColor(*puzzle->Cells(1, 1));
  EXPECT_NE(clueTint, letterTint);
  for (size_t i = 0; i < rects.size(); ++i) {
    // Rectangles come in row order over 4 columns, so index i is cell (i % 4, i / 4): index 1 is
    // (1, 0), index 5 is (1, 1), and every other cell keeps its usual background.
    const TColor expected = i == 1   ? clueTint
                            : i == 5 ? letterTint
                                     : CellBgColors(*puzzle->Cells(static_cast<int>(i % 4),
                                                                   static_cast<int>(i / 4)));
    EXPECT_EQ(rects[i].Brush.Color, expected) << i;
  }
  for (TColor c : {clueTint, letterTint}) {
    EXPECT_NE(c, clWhite);
    EXPECT_NE(c, clSkyBlue);
    EXPECT_NE(c, clMoneyGreen);
  }
}

// A design mistake shows over the smart fill's tint, in colours of its own.
TEST(Draw, FaultyCellsTakeTheirOwnBackgroundOverTheTint) {
  auto puzzle = MakePuzzle(4, 2);
  MakeClueCell(*puzzle, 1, 0, {{dt_down, u"x"}});
  TRecordingCanvas cv;
  SetLayout(*puzzle, {0, 0, 400, 200}, 80);
  TDrawOptions options;
  options.Tint = {{1, 0}, {2, 0}};
  options.Faults = {{1, 0}, {3, 1}};
  Draw(*puzzle, cv, options);

  const std::vector<TCanvasCall> rects = cv.Of("Rectangle");
  ASSERT_EQ(rects.size(), 8u);
  const TColor clueFault = CellFaultColor(*puzzle->Cells(1, 0));
  const TColor letterFault = CellFaultColor(*puzzle->Cells(3, 1));
  // Cell (1, 0) is both tinted and faulty and takes its fault colour; (2, 0), only tinted, keeps
  // its tint; (3, 1) is the last rectangle, index 7; and (0, 0), in neither list, keeps its usual
  // background.
  EXPECT_EQ(rects[1].Brush.Color, clueFault);
  EXPECT_EQ(rects[2].Brush.Color, CellTintColor(*puzzle->Cells(2, 0)));
  EXPECT_EQ(rects[7].Brush.Color, letterFault);
  EXPECT_EQ(rects[0].Brush.Color, CellBgColors(*puzzle->Cells(0, 0)));
  for (TColor c : {clueFault, letterFault}) {
    EXPECT_NE(c, CellTintColor(*puzzle->Cells(1, 0)));
    EXPECT_NE(c, CellTintColor(*puzzle->Cells(2, 0)));
    EXPECT_NE(c, clWhite);
    EXPECT_NE(c, clSkyBlue);
  }
}
