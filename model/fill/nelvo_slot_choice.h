// The filler's rule for choosing the next slot, and an index that applies it to a grid of any
// size in time that does not grow with the number of slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The filler never chooses a slot with more free cells than this.
constexpr int kMaxFreeForChoice = 100;

// The filler's slot-choice rule. Slots are offered in reading order; a slot replaces the one
// chosen so far only when it has no more free cells and is strictly longer, so the choice is
// not always the slot with the fewest free cells, and of equal slots the first one stays.
class TSlotChoice {
 public:
  // Whether the slot becomes the choice.
  bool Offer(int freeCells, int length) {
    if (freeCells > FBestFree || length <= FBestLength) {
      return false;
    }
    FBestFree = freeCells;
    FBestLength = length;
    return true;
  }

 private:
  int FBestFree = kMaxFreeForChoice;
  int FBestLength = -1;
};

// The slot TSlotChoice ends with when it is offered every open slot in reading order, kept for
// slots whose free cells and open state change one at a time.
//
// Offering the slots in order is a chain of jumps: from the slot chosen so far, the next one
// taken is the first later slot that is longer and has no more free cells. A tree over the
// slots in reading order keeps, per node and per length (counted among the lengths there are),
// the fewest free cells of an open slot at least that long below it; each jump is one walk
// down that tree, and there are at most as many jumps as lengths.
class TSlotChoiceIndex {
 public:
  TSlotChoiceIndex() = default;
  // `lengths`: every slot's length (>= 0), in reading order. Every slot starts closed.
  explicit TSlotChoiceIndex(const std::vector<int>& lengths);

  // Slot `slot` has `freeCells` free cells and may be chosen when `open`.
  void Set(int slot, int freeCells, bool open);
  // The slot the rule chooses, or -1 when no open slot qualifies.
  int Choose() const;

 private:
  using TFree = uint8_t;
  static constexpr TFree kClosed = 255;  // above any limit of the rule

  TFree* Node(int node) { return FMin.data() + static_cast<std::size_t>(node) * FLengthCount; }
  const TFree* Node(int node) const {
    return FMin.data() + static_cast<std::size_t>(node) * FLengthCount;
  }
  // The first slot at or after `from` that is open, of length rank `rank` or more and with no
  // more than `maxFree` free cells; -1 when there is none.
  int FirstFrom(int from, int rank, int maxFree) const;

  int FSlotCount = 0;
  int FLeaves = 1;       // a power of two, at least the slot count
  int FLengthCount = 1;  // distinct lengths
  std::vector<int> FRank;  // per slot: its length's place among the distinct lengths
  // Per tree node (1 is the root, leaves from FLeaves) and length rank r: the fewest free cells
  // of an open slot below the node with a length rank of r or more.
  std::vector<TFree> FMin;
};
