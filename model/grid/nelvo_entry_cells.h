// The cells an answer runs over: from the first cell next to its clue cell, one step at a time
// in the entry's direction. Every walk along an entry takes its cells from here, so they all stop
// at the same place: at the grid's edge, whatever length the entry claims (a hand-edited file
// may claim more cells than the grid has).
#pragma once

#include <cstddef>
#include <iterator>

#include "nelvo_crossword.h"
#include "nelvo_types.h"

class TPuzzle;

// A straight run of cells inside the grid; iterates its positions first to last without
// allocating (the filler walks runs at every step).
class TCellRun {
 public:
  class TIterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TPoint;
    using difference_type = std::ptrdiff_t;
    using pointer = const TPoint*;
    using reference = TPoint;

    TIterator() = default;
    TIterator(TPoint p, TPoint step) : FPos(p), FStep(step) {}
    TPoint operator*() const { return FPos; }
    TIterator& operator++() {
      FPos = {FPos.X + FStep.X, FPos.Y + FStep.Y};
      return *this;
    }
    TIterator operator++(int) {
      TIterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const TIterator&, const TIterator&) = default;

   private:
    TPoint FPos;
    TPoint FStep;
  };

  TCellRun() = default;
  TCellRun(TPoint first, TPoint step, int length) : FFirst(first), FStep(step), FLength(length) {}

  int size() const { return FLength; }
  bool empty() const { return FLength == 0; }
  TPoint operator[](int i) const { return {FFirst.X + i * FStep.X, FFirst.Y + i * FStep.Y}; }
  TPoint Step() const { return FStep; }
  TIterator begin() const { return {FFirst, FStep}; }
  TIterator end() const { return {(*this)[FLength], FStep}; }

 private:
  TPoint FFirst;
  TPoint FStep;
  int FLength = 0;
};

// The first `count` cells of the run of direction `direction` from the clue cell at `clue`, cut
// off at the grid's edge; empty for a count below 1.
TCellRun RunCells(const TPuzzle& puzzle, TPoint clue, TDirectionType direction, int count);
// The cells of `entry` of the clue cell at `clue`: its NumCells cells, cut off at the edge.
TCellRun EntryCells(const TPuzzle& puzzle, TPoint clue, const TCrossWord& entry);
