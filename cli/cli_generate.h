// What `nelvo-cli generate` makes of its arguments, and the parts its one-grid and its batch
// runs share.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli_language.h"
#include "cli_word_list.h"
#include "nelvo_avoid_list.h"
#include "nelvo_generator.h"

class TPuzzle;

struct GenerateArgs {
  TGenerateOptions Options;
  double Seconds = 60;
  std::string Words;
  std::string Out;   // a file, or with --count the folder of the files
  std::string Keep;  // a layout whose placed cells are kept; empty: none
  std::vector<std::string> Avoid;  // files whose answers the grids leave out
  long long Count = 0;             // 0: one grid to Out; else that many into the folder Out
  std::string Format = ".plo";     // the extension of the batch's files
  CliWordListOptions WordList;
  std::optional<TLanguage> Language;
};

// The answers of the --avoid files; raises EVekError for a file that cannot be read.
std::shared_ptr<TAvoidList> ReadAvoidFiles(const std::vector<std::string>& files);

// The lines after "result:" and "seconds:" for a run that gives out a grid.
void PrintGeneratedFigures(const TGenerateResult& result);

// The batch: Count grids into the folder Out, on every core; the exit status.
int RunGenerateBatch(const GenerateArgs& args);
