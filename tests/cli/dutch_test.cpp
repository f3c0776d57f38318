// Dutch puzzles on the command line: --language, answers without clues, and messages in the
// locale's language.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/cli_run.h"

namespace {

// A 4 x 4 square of three-letter answers, and answers without clues that fill it.
const std::string kSquare = R"({
	"FieldWidth" : 4,
	"FieldHeight" : 4,
	"LineColor" : 0,
	"Rect" : {"Left" : 0, "Right" : 0, "Top" : 0, "Bottom" : 0},
	"Field" : [
		[{"CellChar" : "", "CellType" : 1}, {"CellChar" : "", "CellType" : 1},
		 {"CellChar" : "", "CellType" : 1}, {"CellChar" : "", "CellType" : 1}],
		[{"CellChar" : "", "CellType" : 1}, {"CellChar" : "", "CellType" : 0},
		 {"CellChar" : "", "CellType" : 0}, {"CellChar" : "", "CellType" : 0}],
		[{"CellChar" : "", "CellType" : 1}, {"CellChar" : "", "CellType" : 0},
		 {"CellChar" : "", "CellType" : 0}, {"CellChar" : "", "CellType" : 0}],
		[{"CellChar" : "", "CellType" : 1}, {"CellChar" : "", "CellType" : 0},
		 {"CellChar" : "", "CellType" : 0}, {"CellChar" : "", "CellType" : 0}]
	]
}
)";
// Each answer twice: across and down.
const std::string kClueLess = ",cat\r\n,cat\r\n,are\r\n,are\r\n,ten\r\n,ten\r\n";

class CliDutch : public CliTest {
 protected:
  // The square filled from answers without clues, as a Dutch puzzle.
  std::string FilledSquare() {
    const CliRun r = RunCli({"fill", Write("square.plo", kSquare), Write("words.cwl", kClueLess),
                             Path("filled.plo"), "--language", "nl"});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(r.Out.substr(0, 15), "result: filled\n");
    return Path("filled.plo");
  }
};

TEST_F(CliDutch, FillKeepsTheLanguageAndExportRefusesMissingClues) {
  const std::string filled = FilledSquare();
  EXPECT_NE(Read("filled.plo").find("\t\"Language\" : \"nl\"\r\n}"), std::string::npos);

  const CliRun refused = RunCli({"export", filled, Path("out.ipuz")});
  EXPECT_EQ(refused.ExitCode, 2);
  EXPECT_EQ(refused.Err,
            "error: 6 answers have no clue yet; write the clues, or export with "
            "--allow-missing-clues\n");
  EXPECT_FALSE(Exists("out.ipuz"));

  const CliRun allowed = RunCli({"export", filled, Path("out.ipuz"), "--allow-missing-clues"});
  EXPECT_EQ(allowed.ExitCode, 0) << allowed.Err;
  EXPECT_NE(Read("out.ipuz").find("  \"language\": \"nl\",\n"), std::string::npos);

  // --language en makes it English again: the member is gone.
  ASSERT_EQ(RunCli({"puzzle", filled, Path("en.pzl"), "--language", "en"}).ExitCode, 0);
  EXPECT_EQ(Read("en.pzl").find("Language"), std::string::npos);
}

TEST_F(CliDutch, LanguageWantsNlOrEn) {
  const CliRun r =
      RunCli({"puzzle", Write("square.plo", kSquare), Path("o.pzl"), "--language", "fr"});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_EQ(r.Err, "error: --language wants nl or en\n");
}

}  // namespace
