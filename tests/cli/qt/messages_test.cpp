// nelvo-cli speaks the locale's language where it has a translation; the "error:" a program
// reads stays as it is.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_run.h"

namespace {

class CliMessages : public CliTest {};

TEST_F(CliMessages, FollowTheLocale) {
  const CliEnvironment dutch{.Unset = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"},
                             .Set = {"LANG=nl_NL.UTF-8"}};
  const CliRun missing = RunCli({"puzzle", Path("missing.plo"), Path("o.pzl")}, dutch);
  EXPECT_EQ(missing.ExitCode, 2);
  EXPECT_EQ(missing.Err, "error: Bestand bestaat niet: '" + Path("missing.plo") + "'\n");
  const CliRun option = RunCli({"fill", "a", "b", "c", "--bad"}, dutch);
  EXPECT_EQ(option.Err, "error: onbekende optie '--bad'\n");

  const CliEnvironment english{.Unset = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"},
                               .Set = {"LANG=C.UTF-8"}};
  EXPECT_EQ(RunCli({"fill", "a", "b", "c", "--bad"}, english).Err,
            "error: unknown option '--bad'\n");
}

}  // namespace
