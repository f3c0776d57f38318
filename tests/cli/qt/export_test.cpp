// nelvo-cli export of sheets, run as a user runs it: without a display, on a filled 8 x 7 layout.
#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <set>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_run.h"

namespace {

const std::string kLayout =
    (std::filesystem::path(NELVO_TEST_DATA) / "render" / "filled_8x7.plo").string();

// The width and height of the one page's media box, in points.
std::pair<int, int> MediaBox(const std::string& pdf) {
  static const std::regex box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
  std::smatch m;
  if (!std::regex_search(pdf, m, box)) {
    return {0, 0};
  }
  return {int(std::stod(m[1]) + 0.5), int(std::stod(m[2]) + 0.5)};
}

// The page's drawing: every compressed stream of the PDF inflated, one after the other.
std::string PdfDrawing(const std::string& pdf) {
  std::string drawing;
  for (size_t at = pdf.find("stream\n"); at != std::string::npos;
       at = pdf.find("stream\n", at + 1)) {
    const size_t start = at + 7;
    const size_t end = pdf.find("endstream", start);
    std::string out(1 << 22, '\0');
    uLongf size = out.size();
    if (end != std::string::npos &&
        uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                   reinterpret_cast<const Bytef*>(pdf.data() + start), end - start) == Z_OK) {
      drawing += out.substr(0, size) + "\n";
    }
  }
  return drawing;
}

// The colour operators of a PDF's drawing ("rg", "g", "scn", ...), each once.
std::set<std::string> ColourOperators(const std::string& pdf) {
  static const std::regex op(R"((^|\s)(rg|RG|g|G|k|K|sc|SC|scn|SCN|cs|CS)(?=\s))");
  const std::string drawing = PdfDrawing(pdf);
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(drawing.begin(), drawing.end(), op);
       it != std::sregex_iterator(); ++it) {
    found.insert((*it)[2]);
  }
  return found;
}

class CliExport : public CliTest {
 protected:
  CliRun Export(std::vector<std::string> args,
                std::vector<std::string> environment = {}) const {
    args.insert(args.begin(), "export");
    return RunCli(args, {.Unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                   "SOURCE_DATE_EPOCH"},
                         .Set = std::move(environment)});
  }
};

TEST_F(CliExport, PdfPagesAsAsked) {
  const struct {
    std::vector<std::string> Options;
    std::pair<int, int> Points;
  } cases[] = {
      {{}, {842, 595}},  // turned the way the grid is larger
      {{"--portrait"}, {595, 842}},
      {{"--landscape"}, {842, 595}},
      {{"--page", "Letter", "--portrait"}, {612, 792}},
      {{"--page", "Letter", "--landscape", "--sheet", "answer", "--title", "T"}, {792, 612}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Points.first);
    std::vector<std::string> args{kLayout, Path("sheet.pdf")};
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    const CliRun r = Export(args);
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(MediaBox(Read("sheet.pdf")), c.Points);
  }
}

TEST_F(CliExport, ImagesOfBothSheets) {
  CliRun r = Export({kLayout, Path("puzzle.png"), "--size", "400x300"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  r = Export({kLayout, Path("answer.png"), "--size", "400x300", "--sheet", "answer"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(Read("puzzle.png").substr(1, 3), "PNG");
  EXPECT_NE(Read("puzzle.png"), Read("answer.png"));

  r = Export({kLayout, Path("puzzle.svg")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const std::string svg = Read("puzzle.svg");
  EXPECT_NE(svg.find("viewBox=\"0 0 1600 1200\""), std::string::npos);
  EXPECT_NE(svg.find("Avoirdupois"), std::string::npos);  // a clue text
}

// A clue that does not fit its cell even hyphenated and at 6 points is named on a warning line;
// the file is written all the same.
TEST_F(CliExport, WarnsOfEveryClueThatDoesNotFit) {
  const std::string big =
      (std::filesystem::path(NELVO_TEST_DATA) / "render" / "filled_20x15.plo").string();
  const CliRun r = Export({big, Path("sheet.pdf"), "--portrait"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(
      r.Err.find("warning: clue \"Sturmabteilung\" (column 20, row 7) does not fit its cell\n"),
      std::string::npos)
      << r.Err;
  EXPECT_EQ(Read("sheet.pdf").substr(0, 5), "%PDF-");
}

// --both writes the puzzle page and the solution page into one PDF, whose information names the
// title, the author and Nelvo as its creator; an answer sheet of a grid without answers is
// written with a warning.
TEST_F(CliExport, BothPagesWithTheirInformation) {
  CliRun r = Export({kLayout, Path("both.pdf"), "--both", "--title", "Weekend", "--author",
                     "A. Maker", "--line", "No. 12", "--copyright", "(c) Nelvo"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const std::string pdf = Read("both.pdf");
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
  EXPECT_NE(pdf.find("/Creator (\xfe\xff\x00N\x00e\x00l\x00v\x00o)"), std::string::npos);
  EXPECT_NE(pdf.find("/Author <FEFF0041002E0020004D0061006B00650072>"), std::string::npos);

  const std::string empty =
      (std::filesystem::path(NELVO_SOURCE_DIR) / "examples" / "arrow-08x07.plo").string();
  r = Export({empty, Path("answer.pdf"), "--sheet", "answer"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Err, "warning: the answer sheet shows no letters: the grid has no answers yet\n");
}

// Text goes into an SVG escaped, and its fonts end in a generic family.
TEST_F(CliExport, SvgTextEscapedWithGenericFonts) {
  const CliRun r = Export({kLayout, Path("sheet.svg"), "--title", "Tom & Jerry <\x01>"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const std::string svg = Read("sheet.svg");
  EXPECT_NE(svg.find("<title>Tom &amp; Jerry &lt;&gt;</title>"), std::string::npos);
  EXPECT_EQ(svg.find("Tom & Jerry"), std::string::npos);
  EXPECT_EQ(svg.find("\x01"), std::string::npos);
  EXPECT_EQ(svg.find("\"Sans Serif\""), std::string::npos);
  EXPECT_NE(svg.find("font-family=\"'Liberation Sans Narrow', sans-serif\""), std::string::npos);
}

// A layout that kept the texts of the ipuz file it came from heads its sheet with them, unless
// an option names another.
TEST_F(CliExport, WebPageOfAFilledGridOnly) {
  CliRun r = Export({kLayout, Path("page.html"), "--title", "Tom & Jerry"});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  const std::string page = Read("page.html");
  EXPECT_NE(page.find("<title>Tom &amp; Jerry</title>"), std::string::npos);
  EXPECT_EQ(page.find("<text"), std::string::npos);  // clue texts drawn as outlines

  const std::string empty =
      (std::filesystem::path(NELVO_SOURCE_DIR) / "examples" / "arrow-08x07.plo").string();
  r = Export({empty, Path("empty.html")});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_EQ(r.Err,
            "error: the clue entry in column 1, row 1 has no answer: a web page plays a filled "
            "grid\n");
  EXPECT_FALSE(Exists("empty.html"));
}

TEST_F(CliExport, SheetsTakeTheLayoutsOwnTitleAndAuthor) {
  CliRun r = Export({kLayout, Path("a.ipuz"), "--title", "Kept title", "--author", "Kept author"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  r = RunCli({"import", Path("a.ipuz"), Path("a.plo")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  r = Export({Path("a.plo"), Path("kept.svg")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(Read("kept.svg").find("<title>Kept title</title>"), std::string::npos);
  EXPECT_NE(Read("kept.svg").find("Kept author"), std::string::npos);
  r = Export({Path("a.plo"), Path("other.svg"), "--title", "Other"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(Read("other.svg").find("<title>Other</title>"), std::string::npos);
  EXPECT_NE(Read("other.svg").find("Kept author"), std::string::npos);
}

// Drawings that would take gigabytes are refused before anything is drawn: grids of more than
// 100000 cells (their SVG or PDF holds every cell), images of more than 100000000 pixels.
TEST_F(CliExport, HugeDrawingsAreRefused) {
  std::string layout = "{\"FieldWidth\" : 400, \"FieldHeight\" : 251, \"LineColor\" : 0, "
                       "\"Rect\" : {\"Left\" : 0, \"Right\" : 0, \"Top\" : 0, \"Bottom\" : 0}, "
                       "\"Field\" : [";
  const std::string cell = "{\"CellChar\" : \"\", \"CellType\" : 0}";
  for (int y = 0; y < 251; ++y) {
    layout += y ? ", [" : "[";
    for (int x = 0; x < 400; ++x) {
      layout += (x ? ", " : "") + cell;
    }
    layout += "]";
  }
  const std::string huge = Write("huge.plo", layout + "]}");
  const std::string cells = "a grid of 100400 cells is too large to draw; ";
  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } cases[] = {
      {{"export", huge, Path("o.svg")}, cells + "svg files are made of grids of at most 100000 cells"},
      {{"export", huge, Path("o.pdf")}, cells + "pdf files are made of grids of at most 100000 cells"},
      {{"render", huge, Path("o.png")}, cells + "png files are made of grids of at most 100000 cells"},
      {{"export", kLayout, Path("o.png"), "--size", "20000x5001"},
       "an image of 20000x5001 is too large; images have at most 100000000 pixels (e.g. "
       "10000x10000)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Err);
    const CliRun r = RunCli(c.Args, {.Unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, .Set = {}});
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Err, "error: " + c.Err + "\n");
  }
  EXPECT_FALSE(Exists("o.svg"));
  EXPECT_FALSE(Exists("o.png"));
  EXPECT_FALSE(Exists("o.pdf"));
}

// Grey and black only: the grey PDF draws with DeviceGray operators alone, where the colour
// one has RGB colour spaces; the EPS too.
TEST_F(CliExport, GreyHasNoRgbColour) {
  CliRun r = Export({kLayout, Path("colour.pdf"), "--both"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(ColourOperators(Read("colour.pdf")).count("scn"));
  EXPECT_NE(Read("colour.pdf").find("/DeviceRGB"), std::string::npos);

  r = Export({kLayout, Path("grey.pdf"), "--both", "--colour", "grey", "--title", "Grey"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const std::string grey = Read("grey.pdf");
  EXPECT_EQ(ColourOperators(grey), (std::set<std::string>{"G", "g"}));
  EXPECT_EQ(grey.find("/DeviceRGB"), std::string::npos);
  EXPECT_NE(grey.find("/Count 2"), std::string::npos);

  r = Export({kLayout, Path("grey.eps"), "--grid-only", "--colour", "grey"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const std::string eps = Read("grey.eps");
  EXPECT_EQ(eps.substr(0, 23), "%!PS-Adobe-3.0 EPSF-3.0");
  EXPECT_TRUE(std::regex_search(eps, std::regex("%%BoundingBox: 0 0 51[01] ")));
}

// The grid alone is a page as wide as asked, in any unit; the height follows the grid (7 rows
// of 8 columns: 7/8 of the width, less the frame's).
TEST_F(CliExport, GridOnlyPageAsWideAsAsked) {
  const struct {
    std::string Width;
    std::string MediaBoxWidth;
  } cases[] = {{"180mm", "510.236220"}, {"5cm", "141.732283"}, {"3in", "216.000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Width);
    const CliRun r = Export({kLayout, Path("grid.pdf"), "--grid-only", "--width", c.Width});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    static const std::regex box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    std::smatch m;
    const std::string pdf = Read("grid.pdf");
    ASSERT_TRUE(std::regex_search(pdf, m, box));
    EXPECT_EQ(m[1], c.MediaBoxWidth);
    const double width = std::stod(m[1]);
    EXPECT_NEAR(std::stod(m[2]), width * 7 / 8, 2.0);
  }
  CliRun r = Export({kLayout, Path("grid.svg"), "--grid-only", "--width", "180mm"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(Read("grid.svg").find("width=\"180mm\""), std::string::npos);

  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"--width", "180mm"}, {"--grid-only", "--width", "180"},
        {"--grid-only", "--width", "0mm"}, {"--grid-only", "--width", "2m"}}) {
    std::vector<std::string> args{kLayout, Path("wrong.pdf")};
    args.insert(args.end(), wrong.begin(), wrong.end());
    r = Export(args);
    EXPECT_EQ(r.ExitCode, 2) << wrong.back();
    EXPECT_EQ(r.Err.substr(0, 7), "error: ") << r.Err;
  }
  EXPECT_FALSE(std::filesystem::exists(Path("wrong.pdf")));
}

// The same FILE gives the same bytes: dated SOURCE_DATE_EPOCH when it is set, else with the
// time the file was changed.
TEST_F(CliExport, SameInputSameBytes) {
  const std::vector<std::string> epoch{"SOURCE_DATE_EPOCH=1700000000"};
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--both"}, {"--colour", "grey"}, {"--grid-only"}}) {
    std::vector<std::string> args{kLayout, Path("first.pdf")};
    args.insert(args.end(), options.begin(), options.end());
    ASSERT_EQ(Export(args, epoch).ExitCode, 0);
    args[1] = Path("second.pdf");
    ASSERT_EQ(Export(args, epoch).ExitCode, 0);
    EXPECT_EQ(Read("first.pdf"), Read("second.pdf")) << options.back();
    EXPECT_NE(Read("first.pdf").find("D:20231114221320Z"), std::string::npos) << options.back();
  }
  std::filesystem::copy_file(kLayout, Path("dated.plo"));
  std::filesystem::last_write_time(
      Path("dated.plo"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
  ASSERT_EQ(Export({Path("dated.plo"), Path("first.pdf")}).ExitCode, 0);
  ASSERT_EQ(Export({Path("dated.plo"), Path("second.pdf")}).ExitCode, 0);
  EXPECT_EQ(Read("first.pdf"), Read("second.pdf"));

  const CliRun r = Export({kLayout, Path("bad.pdf")}, {"SOURCE_DATE_EPOCH=yesterday"});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_EQ(r.Err, "error: SOURCE_DATE_EPOCH must be a whole number of seconds: 'yesterday'\n");
}

// --strict turns a clue that does not fit into an error: the warnings name the clues, and OUT
// is not written.
TEST_F(CliExport, StrictRefusesAClueThatDoesNotFit) {
  const std::string big =
      (std::filesystem::path(NELVO_TEST_DATA) / "render" / "filled_20x15.plo").string();
  CliRun r = Export({big, Path("sheet.pdf"), "--portrait", "--strict"});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_NE(r.Err.find("warning: clue \"Sturmabteilung\""), std::string::npos) << r.Err;
  EXPECT_NE(r.Err.find("error: a clue does not fit its cell (--strict)"), std::string::npos)
      << r.Err;
  EXPECT_FALSE(std::filesystem::exists(Path("sheet.pdf")));

  r = Export({kLayout, Path("fits.pdf"), "--strict"});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(std::filesystem::exists(Path("fits.pdf")));
}

// The clue list: each clue in reading order with its cell, arrow and answer, or its length.
TEST_F(CliExport, ClueListAsText) {
  CliRun r = Export({kLayout, Path("list.txt"), "--title", "Weekend"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const std::string list = Read("list.txt");
  EXPECT_EQ(list.substr(0, 9), "Weekend\n\n");
  EXPECT_NE(list.find("A1 \u21B4  Abandon              CONSIGN\n"), std::string::npos) << list;
  EXPECT_NE(list.find("E7 \u2192  Beer                 ALE\n"), std::string::npos) << list;
  r = Export({kLayout, Path("puzzle.txt"), "--no-answers"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(Read("puzzle.txt").find("A1 \u21B4  Abandon  (7)\n"), std::string::npos);
  EXPECT_EQ(Read("puzzle.txt").find("CONSIGN"), std::string::npos);
}

// Outlined text: the SVG holds the letters as paths, no text elements.
TEST_F(CliExport, SvgWithOutlinedText) {
  const CliRun r = Export({kLayout, Path("outlined.svg"), "--outline-text", "--sheet", "answer"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const std::string svg = Read("outlined.svg");
  EXPECT_EQ(svg.find("<text"), std::string::npos);
  EXPECT_NE(svg.find("<path"), std::string::npos);
}

// The small solution: the answer letters only, smaller than the answer sheet's grid.
TEST_F(CliExport, SmallSolutionHasLettersOnly) {
  CliRun r = Export({kLayout, Path("small.svg"), "--sheet", "small-solution"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const std::string svg = Read("small.svg");
  EXPECT_EQ(svg.find("Avoirdupois"), std::string::npos);
  EXPECT_NE(svg.find(">S<"), std::string::npos);
}

}  // namespace
