// The filler's run: its progress report, and the stop it can ask for.
#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <string>
#include <vector>

#include "filler_fixtures.h"
#include "nelvo_filler.h"

using namespace filler_test;

namespace {

// Column 1 down is chosen first and takes each of the 20 words in turn; each leaves row 1 with
// a first letter only the placed word has, so every attempt fails at once by the look-ahead,
// and the level visits its loop head once per candidate and once more at the end.
std::unique_ptr<TPuzzle> EveryAttemptFails() {
  auto puzzle = MakePuzzle({"###", "#..", "#.."});
  std::vector<std::pair<std::string, std::string>> words;
  for (char c = 'A'; c < 'A' + 20; ++c) {
    words.push_back({std::string(1, static_cast<char>(c - 'A' + 'a')), std::string(1, c) + "Z"});
  }
  AddWords(*puzzle, words);
  return puzzle;
}

}  // namespace

TEST(FillerProgress, ReportsWithoutChangingTheSearch) {
  auto puzzle = EveryAttemptFails();
  TFiller filler(*puzzle);
  filler.ProgressInterval = {};  // every clock read reports
  std::vector<long long> reported;
  filler.OnProgress = [&reported](const TFillProgress& progress) {
    reported.push_back(progress.Failures);
    EXPECT_GE(progress.Elapsed.count(), 0);
    return true;
  };
  EXPECT_FALSE(filler.Run(true));
  EXPECT_TRUE(filler.DoContinue());
  EXPECT_EQ(filler.Failures(), 20);
  // The 16th loop head comes after the 15th failure.
  EXPECT_EQ(reported, (std::vector<long long>{TFiller::kStepsPerClockRead - 1}));
}

TEST(FillerProgress, StopEndsTheRunAsTheFailureHandlersStopDoes) {
  const long long stopAt = TFiller::kStepsPerClockRead - 1;
  auto byFailure = EveryAttemptFails();
  TFiller failureStop(*byFailure);
  failureStop.OnFailure = [&failureStop, stopAt](TPuzzle*, bool& docontinue) {
    docontinue = failureStop.Failures() < stopAt;
  };
  auto byProgress = EveryAttemptFails();
  TFiller progressStop(*byProgress);
  progressStop.ProgressInterval = {};
  progressStop.OnProgress = [](const TFillProgress&) { return false; };

  for (TFiller* filler : {&failureStop, &progressStop}) {
    EXPECT_FALSE(filler->Run(true));
    EXPECT_FALSE(filler->DoContinue());
    EXPECT_EQ(filler->Failures(), stopAt);
  }
  EXPECT_EQ(Letters(*byProgress), Letters(*byFailure));
  for (const char* d : {"a", "o", "p", "q"}) {
    EXPECT_EQ(UseCount(*byProgress, d), UseCount(*byFailure, d)) << d;
  }
}

namespace {

// Runs `body` on a thread of its own with a stack of `bytes`, as a program with a small stack
// (or a very large grid) would give the filler; waits for it.
void RunOnSmallStack(size_t bytes, const std::function<void()>& body) {
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
  pthread_t thread;
  auto run = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&body)), 0);
  pthread_attr_destroy(&attr);
  ASSERT_EQ(pthread_join(thread, nullptr), 0);
}

}  // namespace

// One level per slot: 10 rows of 300 clue cells, each with a two-letter slot to its right, are
// 3,000 levels deep.
TEST(FillerDepth, FillsThousandsOfLevelsOnASmallStack) {
  constexpr int kRows = 10;
  constexpr int kSlotsPerRow = 300;
  constexpr int kSlots = kRows * kSlotsPerRow;
  std::string row;
  for (int i = 0; i < kSlotsPerRow; ++i) {
    row += "#..";
  }
  auto puzzle = MakePuzzle(std::vector<std::string>(kRows, row));
  std::vector<std::pair<std::string, std::string>> words;
  for (int i = 0; i < kSlots; ++i) {
    words.push_back({"w" + std::to_string(100000 + i), i % 2 == 0 ? "AB" : "CD"});
  }
  AddWords(*puzzle, words);
  bool filled = false;
  RunOnSmallStack(256 * 1024, [&] { filled = puzzle->Fill(true); });
  EXPECT_TRUE(filled);
  EXPECT_TRUE(puzzle->Filled());
  EXPECT_TRUE(Letters(*puzzle).back().ends_with("#AB#CD"));
}
