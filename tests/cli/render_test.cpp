// nelvo-cli render, run as a user runs it: without a display, on a filled 8 x 7 layout.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads in binary mode so PNG and PDF bytes come back unchanged. A file that fails to open gives
// an empty string, which PngSize turns into {0, 0}.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Width and height from a PNG's header chunk.
std::pair<int, int> PngSize(const std::string& png) {
  // Builds a big-endian 32-bit number. The uint8_t casts keep bytes of 0x80 and above from
  // sign-extending: 00 00 06 40 gives 1600.
  auto be32 = [&](size_t at) {
    return (uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) |
           uint8_t(png[at + 3]);
  };
  // The 8-byte PNG signature is followed by the IHDR length and type (4 bytes each), so width sits
  // at 16 and height at 20. Shorter data yields {0, 0} rather than reading past the end.
  return png.size() < 24 ? std::pair{0, 0} : std::pair{int(be32(16)), int(be32(20))};
}

// Each test gets its own temporary folder, named after the test and removed in TearDown, so the
// output files of one test never meet another's.
class CliRender : public testing::Test {
 protected:
  void SetUp() override {
    FDir = std::filesystem::path(testing::TempDir()) /
           ("cli_render_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(FDir);
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }

  // Runs with no display and no platform chosen: the command must find its own way.
  int Run(const std::string& args) {
    const std::filesystem::path errFile = FDir / "stderr.txt";
    // env -u removes the display variables for this one command. stdout is dropped and stderr goes
    // to a file that Run reads into FErr, so tests can compare messages exactly. args must already
    // be quoted for the shell, which Q does for paths.
    const std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") + NELVO_CLI +
        "' render " + args + " 2>'" + errFile.string() + "' >/dev/null";
    const int raw = std::system(command.c_str());
    FErr = ReadBytes(errFile);
    // A run that ends by a signal returns -1, so it matches neither the 0 nor the 2 the tests
    // expect.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  std::string Q(const std::filesystem::path& p) const { return "'" + p.string() + "'"; }

  std::filesystem::path FDir;
  std::string FErr;
  const std::filesystem::path FLayout =
      std::filesystem::path(NELVO_TEST_DATA) / "render" / "filled_8x7.plo";
};

}  // namespace

TEST_F(CliRender, WritesPngSvgAndPdf) {
  ASSERT_EQ(Run(Q(FLayout) + " " + Q(FDir / "grid.png")), 0) << FErr;
  EXPECT_EQ(FErr, "");
  const std::string png = ReadBytes(FDir / "grid.png");
  // Bytes 1 to 3 of the PNG signature are the letters "PNG"; byte 0 is not ASCII.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(PngSize(png), (std::pair{1600, 1200}));

  // The extension is matched regardless of case: ".PNG" is written as PNG.
  ASSERT_EQ(Run(Q(FLayout) + " " + Q(FDir / "small.PNG") + " --size 400x300"), 0) << FErr;
  EXPECT_EQ(PngSize(ReadBytes(FDir / "small.PNG")), (std::pair{400, 300}));

  ASSERT_EQ(Run(Q(FLayout) + " " + Q(FDir / "grid.svg")), 0) << FErr;
  const std::string svg = ReadBytes(FDir / "grid.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 1600 1200\""), std::string::npos);
  EXPECT_NE(svg.find("Avoirdupois"), std::string::npos);  // a clue text, broken into lines

  ASSERT_EQ(Run(Q(FLayout) + " " + Q(FDir / "grid.pdf")), 0) << FErr;
  const std::string pdf = ReadBytes(FDir / "grid.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/MediaBox [0 0 842"), std::string::npos);  // one landscape A4 page
}

TEST_F(CliRender, ReportsErrorsAndWritesNothing) {
  struct Case {
    const char* name;
    std::string args;
    const char* message;
  };
  const Case cases[] = {
      {"missing_file", Q(FDir / "none.plo") + " " + Q(FDir / "out.png"),
       "error: File does not exist"},
      {"unknown_format", Q(FLayout) + " " + Q(FDir / "out.gif"), "error: OUT must end in"},
      {"bad_size", Q(FLayout) + " " + Q(FDir / "out.png") + " --size 0x300", "error: --size"},
      {"size_without_value", Q(FLayout) + " " + Q(FDir / "out.png") + " --size", "error: --size"},
      {"one_file", Q(FLayout), "error: render wants FILE and OUT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.args), 2);
    // rfind with position 0 only matches at the start, so this is a prefix test. FErr may go on
    // with details after the message.
    EXPECT_EQ(FErr.rfind(c.message, 0), 0u) << FErr;
    // Both possible outputs are checked in every case, whichever name the arguments gave.
    EXPECT_FALSE(std::filesystem::exists(FDir / "out.png"));
    EXPECT_FALSE(std::filesystem::exists(FDir / "out.gif"));
  }
}
