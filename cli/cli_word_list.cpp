/*
 * Reads the --scores option and checks a word-list command's files before anything is written. It
 * also makes the puzzle setup these commands use and loads the list with its scores.
 * CheckWordListCommandFiles reports a missing or wrong input before it judges OUT.
 */
#include "cli_word_list.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "cli_files.h"
#include "cli_options.h"
#include "cli_warnings.h"
#include "nelvo_scores_file.h"
#include "vek_files.h"

bool TakeWordListOption(const std::vector<std::string>& args, size_t& i,
                        CliWordListOptions& options) {
  if (args[i] != "--scores") {
    return false;
  }
  // An empty value counts as missing.
  if (i + 1 >= args.size() || args[i + 1].empty()) {
    throw std::runtime_error("--scores wants a scores file");
  }
  options.Scores = args[++i];
  return true;
}

void RequireWordListOptionFiles(const CliWordListOptions& options) {
  if (options.Scores.empty()) {
    return;
  }
  std::error_code error;
  // The error_code overload does not raise; a path that cannot be examined has no existing status,
  // so it is reported as not found.
  const std::filesystem::file_status status = std::filesystem::status(options.Scores, error);
  if (!std::filesystem::exists(status)) {
    throw std::runtime_error("scores file not found: '" + QuotedName(options.Scores) + "'");
  }
  if (!std::filesystem::is_regular_file(status)) {
    throw std::runtime_error("scores file is not a regular file: '" + QuotedName(options.Scores) +
                             "'");
  }
}

void CheckWordListCommandFiles(const std::string& words, const CliWordListOptions& options,
                               const std::string& out, const std::vector<std::string>& inputs) {
  RequireWordListFile(words);
  RequireWordListOptionFiles(options);
  RefuseWritingOverWordList(out, words);
  std::vector<std::string> read = inputs;
  // The scores file ScoresFileFor pairs with the word list is counted as an input too, so
  // CheckOutputFile refuses an OUT naming it even when --scores names another file.
  read.push_back(PathToNative(ScoresFileFor(PathFromNative(words))));
  if (!options.Scores.empty()) {
    read.push_back(options.Scores);
  }
  CheckOutputFile(out, read);
}

TPuzzleSetup CliPuzzleSetup() {
  TPuzzleSetup setup;
  // The command names its own list, and the list's messages go to stderr as warnings.
  setup.ReadDefaultList = false;
  setup.OnMessage = CliWarningPrinter();
  return setup;
}

void LoadCliWordList(TPuzzle& puzzle, const std::string& words,
                     const CliWordListOptions& options) {
  puzzle.LoadCrossWordList(PathFromNative(words));
  if (options.Scores.empty()) {
    return;
  }
  const TScoresApplied applied = puzzle.LoadScores(PathFromNative(options.Scores));
  // Singular or plural follows each count, e.g. "scores: 1 answer scored, 3 words not in the
  // list".
  std::fprintf(stderr, "scores: %d %s scored, %d %s not in the list\n", applied.Scored,
               applied.Scored == 1 ? "answer" : "answers", applied.Missing,
               applied.Missing == 1 ? "word" : "words");
}
