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
      {{}, {595, 842}},
      {{"--landscape"}, {842, 595}},
      {{"--page", "Letter"}, {612, 792}},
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

}  // namespace
