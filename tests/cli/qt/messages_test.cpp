// nelvo-cli speaks the locale's language where it has a translation; the "error:" a program
// reads stays as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"

namespace {

class CliMessages : public CliTest {};

CliEnvironment Locale(const std::string& lang) {
  return {.Unset = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}, .Set = {"LANG=" + lang}};
}

// The options a text names ("--scores"), each once.
std::set<std::string> Options(const std::string& text) {
  static const std::regex option("--[a-z-]+");
  std::set<std::string> options;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  return options;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

TEST_F(CliMessages, FollowTheLocale) {
  const CliEnvironment dutch = Locale("nl_NL.UTF-8");
  const CliRun missing = RunCli({"puzzle", Path("missing.plo"), Path("o.pzl")}, dutch);
  EXPECT_EQ(missing.ExitCode, 2);
  EXPECT_EQ(missing.Err, "error: Bestand bestaat niet: '" + Path("missing.plo") + "'\n");
  const CliRun option = RunCli({"fill", "a", "b", "c", "--bad"}, dutch);
  EXPECT_EQ(option.Err, "error: onbekende optie '--bad'\n");

  EXPECT_EQ(RunCli({"fill", "a", "b", "c", "--bad"}, Locale("C.UTF-8")).Err,
            "error: unknown option '--bad'\n");
}

// Every --help is Dutch in a Dutch locale, part for part; the lines a program reads
// ("result: ...", "quality: ..."), the commands' synopses and the options named stay as they
// are in English.
TEST_F(CliMessages, HelpFollowsTheLocale) {
  const struct {
    std::vector<std::string> Args;
    const char* Dutch;  // a phrase only the Dutch text has
  } cases[] = {
      {{"--help"}, "opdrachten:\n"},
      {{"export", "--help"}, "afsluitstatus: 0 geschreven"},
      {{"fill", "--help"}, "\nopties:\n  --no-clear        houd de letters"},
      {{"generate", "--help"}, "Maakt een hele pijlwoordpuzzel"},
      {{"histogram", "--help"}, "histogram van de antwoordlengten"},
      {{"import", "--help"}, "voortgangsbestand OUT.progress"},
      {{"puzzle", "--help"}, "  --language nl|en  de taal van de geschreven puzzel"},
      {{"render", "--help"}, "Tekent het rooster van FILE"},
  };
  for (const auto& c : cases) {
    const CliRun dutch = RunCli(c.Args, Locale("nl_NL.UTF-8"));
    const CliRun english = RunCli(c.Args, Locale("C.UTF-8"));
    EXPECT_EQ(dutch.ExitCode, 0) << c.Args[0];
    EXPECT_NE(dutch.Out.find(c.Dutch), std::string::npos) << c.Args[0];
    EXPECT_EQ(english.Out.find(c.Dutch), std::string::npos) << c.Args[0];
    // The manual page is checked against the options --help names, in any language.
    EXPECT_EQ(Options(dutch.Out), Options(english.Out)) << c.Args[0];
    for (const std::string& line : Lines(english.Out)) {
      if (line.starts_with("  result:") || line.starts_with("  quality:") ||
          (c.Args[0] == "--help" && line.starts_with("  "))) {
        EXPECT_NE(dutch.Out.find(line + "\n"), std::string::npos) << c.Args[0] << ": " << line;
      }
    }
  }
}

// The model's errors reach a Dutch user in Dutch, reason and all; in any other locale they stay
// byte for byte as they were.
TEST_F(CliMessages, ModelErrorsFollowTheLocale) {
  const std::string broken = Write("broken.plo", "{ \"FieldWidth\" : 3, ");
  const std::string empty = Write("empty.plo", "");
  const std::string ipuz = Write(
      "clue.ipuz",
      R"({"version":"http://ipuz.org/v2","kind":["http://ipuz.org/crossword/arrowword#1"],)"
      R"("dimensions":{"width":3,"height":1},"puzzle":[["#",0,0]],"solution":[["#","O","K"]],)"
      R"("clues":{"Clues":[{"clue":5,"location":[0,0],"cells":[[1,0],[2,0]],"answer":"OK"}]}})");
  const std::string words = Write("words.cwl", "Hond,hond\r\n");
  const std::string layout =
      (std::filesystem::path(NELVO_TEST_DATA) / "files" / "three_cells.plo").string();
  const std::string unwritable = Path("no/such/folder/o.pzl");
  const struct {
    std::vector<std::string> Args;
    std::string English;
    std::string Dutch;
  } cases[] = {
      {{"puzzle", broken, Path("o.pzl")},
       "Trailing , at position 23",
       "Overbodige , op positie 23"},
      {{"puzzle", empty, Path("o.pzl")},
       "the layout file is empty: '" + empty + "'",
       "het lay-outbestand is leeg: '" + empty + "'"},
      {{"import", ipuz, Path("o.plo")},
       "The ipuz clue 1 cannot be placed: its \"clue\" is a number, not a text",
       "Ipuz-omschrijving 1 kan niet geplaatst worden: de \"clue\" is een getal, geen tekst"},
      {{"generate", "2x2", words, Path("o.plo")},
       "the size must be 4 to 100 cells each way",
       "de maat moet in beide richtingen 4 tot 100 vakken zijn"},
      {{"puzzle", layout, unwritable},
       "Cannot write file \"" + unwritable + "\". No such file or directory",
       "Kan bestand \"" + unwritable + "\" niet schrijven. Bestand of map bestaat niet"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunCli(c.Args, Locale("C.UTF-8")).Err, "error: " + c.English + "\n") << c.Args[0];
    EXPECT_EQ(RunCli(c.Args, Locale("nl_NL.UTF-8")).Err, "error: " + c.Dutch + "\n") << c.Args[0];
  }
}

}  // namespace
