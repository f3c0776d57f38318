// nelvo-cli export of sheets, run as a user runs it: without a display, on a filled 8 x 7 layout.
#include <gtest/gtest.h>

#include <filesystem>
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

class CliExport : public CliTest {
 protected:
  CliRun Export(std::vector<std::string> args) const {
    args.insert(args.begin(), "export");
    return RunCli(args, {.Unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, .Set = {}});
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

}  // namespace
