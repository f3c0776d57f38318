/*
 * Gathers the answers of every --avoid file into one shared list and prints a grid's figures, the
 * parts that generate's one-grid and batch runs both use.
 */
#include <cstdio>

#include "cli_generate.h"
#include "nelvo_ipuz.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "cli_options.h"

std::shared_ptr<TAvoidList> ReadAvoidFiles(const std::vector<std::string>& files) {
  auto avoid = std::make_shared<TAvoidList>();
  for (const std::string& file : files) {
    // Each file adds to the same list, so answers from all files are kept together.
    avoid->AddFile(PathFromNative(file));
  }
  return avoid;
}

void PrintGeneratedFigures(const TGenerateResult& result) {
  const TArrowWordFigures& f = result.Figures;
  // The share of letter cells checked twice is printed as a percentage: 30 of 120 prints 25.0%.
  std::printf("score: %.1f %d\nclue cells: %d of %d\nchecked twice: %.1f%%\nquality: %s\n",
              f.MeanScore, f.MinScore, f.ClueCells, f.Cells,
              100.0 * f.CheckedTwice / f.LetterCells, QualityText(result.Quality).c_str());
}
