#include "nelvo_slot_choice.h"

#include <algorithm>

TSlotChoiceIndex::TSlotChoiceIndex(const std::vector<int>& lengths)
    : FSlotCount(static_cast<int>(lengths.size())) {
  std::vector<int> distinct = lengths;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  FLengthCount = std::max(static_cast<int>(distinct.size()), 1);
  FRank.reserve(lengths.size());
  for (const int length : lengths) {
    FRank.push_back(static_cast<int>(
        std::lower_bound(distinct.begin(), distinct.end(), length) - distinct.begin()));
  }
  while (FLeaves < FSlotCount) {
    FLeaves *= 2;
  }
  FMin.assign(static_cast<size_t>(2) * FLeaves * FLengthCount, kClosed);
}

// A node changes only when a node below it did, so the walk up stops at the first node that
// stays as it was.
void TSlotChoiceIndex::Set(int slot, int freeCells, bool open) {
  const TFree value =
      open ? static_cast<TFree>(std::clamp(freeCells, 0, kClosed - 1)) : kClosed;
  int node = FLeaves + slot;
  TFree* leaf = Node(node);
  if (leaf[FRank[slot]] == value) {
    return;
  }
  std::fill(leaf, leaf + FRank[slot] + 1, value);
  for (node /= 2; node >= 1; node /= 2) {
    TFree* here = Node(node);
    const TFree* left = Node(2 * node);
    const TFree* right = Node(2 * node + 1);
    bool changed = false;
    for (int r = 0; r < FLengthCount; ++r) {
      const TFree least = std::min(left[r], right[r]);
      changed = changed || least != here[r];
      here[r] = least;
    }
    if (!changed) {
      return;
    }
  }
}

int TSlotChoiceIndex::Choose() const {
  int best = -1;
  int maxFree = kMaxFreeForChoice;
  int rank = 0;  // every length is longer than the -1 the rule starts with
  int from = 0;
  while (rank < FLengthCount) {
    const int next = FirstFrom(from, rank, maxFree);
    if (next < 0) {
      break;
    }
    best = next;
    maxFree = Node(FLeaves + next)[FRank[next]];
    rank = FRank[next] + 1;
    from = next + 1;
  }
  return best;
}

int TSlotChoiceIndex::FirstFrom(int from, int rank, int maxFree) const {
  if (from >= FSlotCount) {
    return -1;
  }
  // Climb from the leaf `from` to the first node to its right (or itself) that holds a match,
  // then go down to that match's leftmost leaf.
  int node = FLeaves + from;
  if (Node(node)[rank] > maxFree) {
    for (;;) {
      while (node % 2 == 1) {  // a right child: its parent's range begins before `from`
        node /= 2;
        if (node == 0) {
          return -1;
        }
      }
      ++node;  // the sibling to the right
      if (Node(node)[rank] <= maxFree) {
        break;
      }
    }
  }
  while (node < FLeaves) {
    node = Node(2 * node)[rank] <= maxFree ? 2 * node : 2 * node + 1;
  }
  return node - FLeaves;
}
