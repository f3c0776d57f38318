// The batch of `nelvo-cli generate --count N`: one grid per worker thread, as many workers as
// processor cores, each on a word list of its own. A grid leaves out the answers of every grid
// written before it started; when another grid was written meanwhile and shares an answer with
// it, it is made again leaving those out too, so no two grids of the batch share an answer of 4
// letters or more, or a (clue, answer) pair.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "cli_command.h"
#include "cli_files.h"
#include "cli_generate.h"
#include "cli_options.h"
#include "nelvo_clue_entries.h"
#include "nelvo_letters.h"
#include "nelvo_puzzle.h"
#include "vek_error.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

class TBatch {
 public:
  explicit TBatch(const GenerateArgs& args) : FArgs(args) {
    if (!args.Avoid.empty()) {
      FWritten = *ReadAvoidFiles(args.Avoid);
    }
  }

  std::string FileOf(long long index) const {
    const int digits = std::max(2, static_cast<int>(std::to_string(FArgs.Count).size()));
    std::string number = std::to_string(index + 1);
    number.insert(0, static_cast<size_t>(std::max(0, digits - static_cast<int>(number.size()))),
                  '0');
    return (std::filesystem::path(FArgs.Out) / ("puzzle-" + number + FArgs.Format)).string();
  }

  void Work() {
    TPuzzleSetup setup;
    setup.ReadDefaultList = false;  // the list's warnings were said once, before the workers
    TPuzzle puzzle(setup);
    ApplyLanguageOption(puzzle, FArgs.Language);
    puzzle.LoadCrossWordList(PathFromNative(FArgs.Words));
    if (!FArgs.WordList.Scores.empty()) {
      puzzle.LoadScores(PathFromNative(FArgs.WordList.Scores));
    }
    for (;;) {
      long long index = 0;
      TAvoidList avoid;
      {
        std::lock_guard lock(FMutex);
        if (FNext >= FArgs.Count || FFailed) {
          return;
        }
        index = FNext++;
        avoid = FWritten;
      }
      try {
        MakeOne(puzzle, index, avoid);
      } catch (const std::exception& e) {
        std::lock_guard lock(FMutex);
        FFailed = true;
        FError = e.what();
      }
    }
  }

  int Summary() {
    if (FFailed) {
      return CliError(FError);
    }
    int shared = 0;
    for (const auto& [answer, grids] : FGridsOfAnswer) {
      shared += grids > 1 ? 1 : 0;
    }
    std::printf("summary: %d of %lld generated, %d shared\n", FGenerated, FArgs.Count, shared);
    return FGenerated == FArgs.Count ? 0 : 1;
  }

 private:
  // Makes grid `index`, again while a grid written meanwhile shares an answer with it.
  void MakeOne(TPuzzle& puzzle, long long index, TAvoidList avoid) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
      TGenerateOptions options = FArgs.Options;
      options.Seed = FArgs.Options.Seed + static_cast<uint64_t>(index);
      options.Refuse = [&avoid](const TCrossWord& word) { return avoid.Avoids(word); };
      for (int i = 0; i < puzzle.CWList()->Count(); ++i) {
        puzzle.CWList()->GetCrossWord(i)->usedcount = 0;
      }
      TGenerateControl control;
      control.Seconds = FArgs.Seconds;
      const TGenerateResult result = GenerateArrowWord(puzzle, options, control);
      std::lock_guard lock(FMutex);
      if (result.HasGrid && SharesWithWritten(puzzle)) {
        avoid = FWritten;
        continue;
      }
      Report(puzzle, index, result, start);
      return;
    }
  }

  bool SharesWithWritten(const TPuzzle& puzzle) const {
    return !ForEachClueEntry(puzzle, TScanOrder::RowsFirst,
                             [&](TPoint, int, const TCrossWord* entry) {
                               return !FWritten.Avoids(entry->Description, entry->Solution);
                             });
  }

  // Under the lock: writes the grid and says how it went.
  void Report(TPuzzle& puzzle, long long index, const TGenerateResult& result,
              std::chrono::steady_clock::time_point start) {
    const std::string file = FileOf(index);
    const bool generated = result.Outcome == TGenerateOutcome::Generated;
    if (result.HasGrid) {
      WriteGridFile(puzzle, file);
      FWritten.AddGrid(puzzle);
      ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint, int, const TCrossWord* entry) {
        if (LetterCount(entry->Solution) >= TAvoidList::kLeastAvoidedLength) {
          ++FGridsOfAnswer[UpperCaseAscii(entry->Solution)];
        }
      });
    }
    FGenerated += generated ? 1 : 0;
    ++FDone;
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("puzzle %lld: %s\nresult: %s\nseconds: %.3f\n", index + 1, file.c_str(),
                generated ? "generated" : "stopped", seconds.count());
    if (result.HasGrid) {
      PrintGeneratedFigures(result);
    }
    std::fflush(stdout);
    std::fprintf(stderr, "progress: %d of %lld\n", FDone, FArgs.Count);
  }

  const GenerateArgs& FArgs;
  std::mutex FMutex;
  long long FNext = 0;
  TAvoidList FWritten;  // the answers of the grids written, and of the --avoid files
  std::map<std::u16string, int> FGridsOfAnswer;
  int FGenerated = 0;
  int FDone = 0;
  bool FFailed = false;
  std::string FError;
};

}  // namespace

int RunGenerateBatch(const GenerateArgs& args) {
  std::error_code error;
  std::filesystem::create_directories(args.Out, error);
  if (!std::filesystem::is_directory(args.Out)) {
    return CliError("DIR is no folder and cannot be made: '" + QuotedName(args.Out) + "'");
  }
  TBatch batch(args);
  std::vector<std::string> inputs = {args.Words};
  inputs.insert(inputs.end(), args.Avoid.begin(), args.Avoid.end());
  for (long long i = 0; i < args.Count; ++i) {
    CheckWordListCommandFiles(args.Words, args.WordList, batch.FileOf(i), inputs);
  }
  {
    TPuzzle puzzle(CliPuzzleSetup());
    LoadCliWordList(puzzle, args.Words, args.WordList);
    const std::string why = WhyNoArrowWord(*puzzle.CWList(), args.Options);
    if (!why.empty()) {
      return CliError(why);
    }
  }
  const int workers = static_cast<int>(std::clamp<long long>(
      std::max(1u, std::thread::hardware_concurrency()), 1, args.Count));
  std::vector<std::thread> threads;
  for (int i = 0; i < workers; ++i) {
    threads.emplace_back([&batch] { batch.Work(); });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  return batch.Summary();
}
