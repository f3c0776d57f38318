// nelvo-cli render, run as a user runs it: without a display, on a filled 8 x 7 layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_run.h"

namespace {

// Width and height from a PNG's header chunk.
std::pair<int, int> PngSize(const std::string& png) {
  auto be32 = [&](size_t at) {
    return (uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) |
           uint8_t(png[at + 3]);
  };
  return png.size() < 24 ? std::pair{0, 0} : std::pair{int(be32(16)), int(be32(20))};
}

const std::string kLayout =
    (std::filesystem::path(NELVO_TEST_DATA) / "render" / "filled_8x7.plo").string();

class CliRender : public CliTest {
 protected:
  // Runs with no display and no platform chosen: the command must find its own way.
  CliRun Render(std::vector<std::string> args) const {
    args.insert(args.begin(), "render");
    return RunCli(args, {.Unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, .Set = {}});
  }
};

}  // namespace

TEST_F(CliRender, WritesPngSvgAndPdf) {
  CliRun r = Render({kLayout, Path("grid.png")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  const std::string png = Read("grid.png");
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(PngSize(png), (std::pair{1600, 1200}));

  r = Render({kLayout, Path("small.PNG"), "--size", "400x300"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(PngSize(Read("small.PNG")), (std::pair{400, 300}));

  r = Render({kLayout, Path("grid.svg")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const std::string svg = Read("grid.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 1600 1200\""), std::string::npos);
  EXPECT_NE(svg.find("Avoirdupois"), std::string::npos);  // a clue text, broken into lines

  r = Render({kLayout, Path("grid.pdf")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const std::string pdf = Read("grid.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/MediaBox [0 0 842"), std::string::npos);  // one landscape A4 page
}

// The command line needs no display: whatever platform the surroundings name, it draws
// offscreen.
TEST_F(CliRender, DrawsOffscreenWhateverPlatformIsNamed) {
  for (const char* platform : {"QT_QPA_PLATFORM=nonesuch", "QT_QPA_PLATFORM=xcb:wayland"}) {
    SCOPED_TRACE(platform);
    std::filesystem::remove(FDir / "grid.png");
    const CliRun r = RunCli({"render", kLayout, Path("grid.png")},
                            {.Unset = {"DISPLAY", "WAYLAND_DISPLAY"}, .Set = {platform}});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(PngSize(Read("grid.png")), (std::pair{1600, 1200}));
  }
}

TEST_F(CliRender, ReportsErrorsAndWritesNothing) {
  const struct {
    const char* Name;
    std::vector<std::string> Args;
    const char* Message;
  } cases[] = {
      {"missing_file", {Path("none.plo"), Path("out.png")}, "error: File does not exist"},
      {"unknown_format", {kLayout, Path("out.gif")}, "error: OUT must end in"},
      {"bad_size", {kLayout, Path("out.png"), "--size", "0x300"}, "error: --size"},
      {"size_without_value", {kLayout, Path("out.png"), "--size"}, "error: --size"},
      {"one_file", {kLayout}, "error: render wants FILE and OUT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const CliRun r = Render(c.Args);
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_TRUE(r.Err.starts_with(c.Message)) << r.Err;
    EXPECT_FALSE(Exists("out.png"));
    EXPECT_FALSE(Exists("out.gif"));
  }
}
