// What the fuzz targets share: a puzzle that reads no word list, and the check that a reader
// which refuses its input leaves the grid as it was.
#pragma once

#include <cstdlib>

#include "nelvo_puzzle.h"
#include "vek_error.h"

inline TPuzzleSetup NoWordList() {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  return setup;
}

// Runs `read` on `puzzle`; whether it read. Reading is all or nothing: a reader that raises
// EVekError must leave the same cells in place, or the run aborts.
template <typename Read>
bool ReadAllOrNothing(TPuzzle& puzzle, Read read) {
  const TField before = puzzle.Field();
  try {
    read();
  } catch (const EVekError&) {
    if (puzzle.Field() != before) {
      std::abort();
    }
    return false;
  }
  return true;
}
