#include "nelvo_layout_designer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

bool InsideFrame(const TLayoutShape& shape, TPoint p) {
  return p.X >= 1 && p.Y >= 1 && p.X < shape.Width() && p.Y < shape.Height();
}

bool TooShort(int piece, int minRun) { return piece >= 1 && piece < std::max(minRun, 2); }

// The parts a clue cell at `p` would leave of the runs through it: none may be a single cell or
// shorter than `minRun`.
bool LeavesNoShortPiece(const TLayoutShape& shape, TPoint p, int minRun) {
  for (bool across : {true, false}) {
    const TLetterRun run = shape.RunThrough(p, across);
    const int at = across ? p.X : p.Y;
    if (TooShort(at - run.First, minRun) || TooShort(run.Last - at, minRun)) {
      return false;
    }
  }
  return true;
}

// What short answers a piece of `length` letters brings: 2 and 3 letters are what editors count.
double ShortCost(int length) {
  return length == 2 ? 1.5 : length == 3 ? 0.75 : 0.0;
}

// What a piece of `length` letters, on a line that allows `maxRun`, brings: a long answer (8
// letters or more) is what an editor looks for first, and the fill allows few of them.
double LongWorth(int length, int maxRun) {
  return length >= kLongAnswer && length <= maxRun ? 1.5 : 0.0;
}

// The clue cells whose entries a change at `p` can take away: itself and its left and upper
// neighbours.
bool NeighboursStartEntries(const TLayoutShape& shape, TPoint p) {
  for (TPoint q : {p, TPoint{p.X - 1, p.Y}, TPoint{p.X, p.Y - 1}}) {
    if (q.X >= 0 && q.Y >= 0 && shape.IsClue(q) && !shape.StartsEntry(q)) {
      return false;
    }
  }
  return true;
}

// Whether `p` is a corner of a 2 x 2 block of clue cells.
bool InClueBlock(const TLayoutShape& shape, TPoint p) {
  for (int dx : {-1, 1}) {
    for (int dy : {-1, 1}) {
      if (shape.IsClue({p.X + dx, p.Y}) && shape.IsClue({p.X, p.Y + dy}) &&
          shape.IsClue({p.X + dx, p.Y + dy}) && InsideFrame(shape, {p.X + dx, p.Y + dy})) {
        return true;
      }
    }
  }
  return false;
}

// How good a clue cell at `p` (placed already) is for cutting `run`: cutting a long crossing run
// at the same time saves a clue cell, one cut that settles the run saves another, short pieces
// make short answers, and lumps of clue cells look wrong. The random part chooses among equals.
double PlaceValue(const TLayoutShape& shape, const TLetterRun& run, TPoint p,
                  const TRunLimits& limits, TSeededRandom& random) {
  const int maxRun = limits.MaxOf(run);
  double value = random.Unit();
  const int at = run.Across ? p.X : p.Y;
  const int before = at - run.First;
  const int after = run.Last - at;
  if (before <= maxRun && after <= maxRun) {
    value += 1;
  }
  value -= ShortCost(before) + ShortCost(after);
  value += LongWorth(before, maxRun) + LongWorth(after, maxRun);
  const int dx = run.Across ? 0 : 1;  // across the run
  const int dy = run.Across ? 1 : 0;
  const int crossBefore = shape.RunFrom(p.X - dx, p.Y - dy, -dx, -dy);
  const int crossAfter = shape.RunFrom(p.X + dx, p.Y + dy, dx, dy);
  if (crossBefore + 1 + crossAfter > limits.MaxOf(!run.Across, run.Across ? p.X : p.Y)) {
    value += 2;
  }
  value -= ShortCost(crossBefore) + ShortCost(crossAfter);
  if (InClueBlock(shape, p)) {
    value -= 2;
  }
  return value;
}

}  // namespace

std::vector<TPoint> PlaceWithPartner(TLayoutShape& shape, TPoint p, int minRun) {
  if (TryPlaceClue(shape, p, minRun)) {
    return {p};
  }
  if (!InsideFrame(shape, p) || shape.IsClue(p) || shape.IsFixed(p)) {
    return {};
  }
  const int shortest = std::max(minRun, 2);
  for (bool across : {true, false}) {
    const TLetterRun run = shape.RunThrough(p, across);
    const int at = across ? p.X : p.Y;
    for (int end : {run.First, run.Last}) {
      const int gap = std::abs(end - at);
      if (gap == 0 || gap >= shortest) {
        continue;
      }
      // The cells from `end` up to `p`, the far one first: each leaves the next a piece of none.
      const int step = end < at ? 1 : -1;
      std::vector<TPoint> placed;
      for (int i = end; i != at; i += step) {
        const TPoint q = across ? TPoint{i, p.Y} : TPoint{p.X, i};
        if (!TryPlaceClue(shape, q, minRun)) {
          break;
        }
        placed.push_back(q);
      }
      if (static_cast<int>(placed.size()) == gap && TryPlaceClue(shape, p, minRun)) {
        placed.push_back(p);
        return placed;
      }
      for (TPoint q : placed) {
        shape.SetClue(q, false);
      }
    }
  }
  return {};
}

bool TryPlaceClue(TLayoutShape& shape, TPoint p, int minRun) {
  if (!InsideFrame(shape, p) || shape.IsClue(p) || shape.IsFixed(p) ||
      !LeavesNoShortPiece(shape, p, minRun)) {
    return false;
  }
  shape.SetClue(p, true);
  if (!NeighboursStartEntries(shape, p)) {
    shape.SetClue(p, false);
    return false;
  }
  return true;
}

bool CutRun(TLayoutShape& shape, const TLetterRun& run, const TRunLimits& limits,
            TSeededRandom& random) {
  std::vector<TPoint> best;
  double bestValue = 0;
  for (int i = 0; i < run.Length(); ++i) {
    const std::vector<TPoint> placed = PlaceWithPartner(shape, run.Cell(i), limits.Min);
    if (placed.empty()) {
      continue;
    }
    // A partner costs a clue cell more.
    const double value = PlaceValue(shape, run, run.Cell(i), limits, random) -
                         static_cast<double>(placed.size() - 1);
    for (TPoint p : placed) {
      shape.SetClue(p, false);
    }
    if (best.empty() || value > bestValue) {
      best = placed;
      bestValue = value;
    }
  }
  for (TPoint p : best) {
    shape.SetClue(p, true);
  }
  return !best.empty();
}

bool CapRuns(TLayoutShape& shape, const TRunLimits& limits, TSeededRandom& random) {
  for (int guard = 0; guard < shape.CellCount(); ++guard) {
    std::vector<TLetterRun> longest;
    for (const TLetterRun& run : shape.Runs()) {
      if (run.Length() <= limits.MaxOf(run)) {
        continue;
      }
      if (!longest.empty() && run.Length() > longest.front().Length()) {
        longest.clear();
      }
      if (longest.empty() || run.Length() == longest.front().Length()) {
        longest.push_back(run);
      }
    }
    if (longest.empty()) {
      return true;
    }
    if (!CutRun(shape, longest[random.Below(static_cast<int>(longest.size()))], limits, random)) {
      return false;
    }
  }
  return false;
}

void PruneClues(TLayoutShape& shape, const TRunLimits& limits, TSeededRandom& random) {
  const int shortest = std::max(limits.Min, 2);
  std::vector<TPoint> inside;
  for (int y = 1; y < shape.Height(); ++y) {
    for (int x = 1; x < shape.Width(); ++x) {
      if (shape.IsClue({x, y}) && !shape.IsFixed({x, y})) {
        inside.push_back({x, y});
      }
    }
  }
  for (size_t i = inside.size(); i > 1; --i) {  // Fisher-Yates with our own numbers
    std::swap(inside[i - 1], inside[random.Below(static_cast<int>(i))]);
  }
  for (TPoint p : inside) {
    shape.SetClue(p, false);
    const TLetterRun across = shape.RunThrough(p, true);
    const TLetterRun down = shape.RunThrough(p, false);
    const bool keep = across.Length() < shortest || down.Length() < shortest ||
                      across.Length() > limits.MaxOf(across) ||
                      down.Length() > limits.MaxOf(down) ||
                      !NeighboursStartEntries(shape, p);
    if (keep) {
      shape.SetClue(p, true);
    }
  }
}
