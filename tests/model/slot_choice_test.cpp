#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "nelvo_slot_choice.h"

namespace {

struct TSlotState {
  int Length;
  int Free;
  bool Open;
};

int ChooseByOffering(const std::vector<TSlotState>& slots) {
  TSlotChoice choice;
  int best = -1;
  for (size_t s = 0; s < slots.size(); ++s) {
    if (slots[s].Open && choice.Offer(slots[s].Free, slots[s].Length)) {
      best = static_cast<int>(s);
    }
  }
  return best;
}

}  // namespace

// The index must give the slot a pass in reading order gives, through every kind of change:
// slots opening and closing, free counts around the limit of 100 and above what a byte holds,
// few and many distinct lengths, slot counts that are and are not powers of two.
TEST(SlotChoiceIndex, ChoosesAsOfferingEverySlotInOrder) {
  std::mt19937 random(7);
  for (const int count : {0, 1, 2, 3, 8, 13, 64, 100, 257}) {
    for (const int maxLength : {1, 3, 12, 300}) {
      std::vector<TSlotState> slots;
      std::vector<int> lengths;
      for (int s = 0; s < count; ++s) {
        const int length = std::uniform_int_distribution<int>(0, maxLength)(random);
        slots.push_back({length, 0, false});
        lengths.push_back(length);
      }
      TSlotChoiceIndex index(lengths);
      EXPECT_EQ(index.Choose(), -1);
      for (int step = 0; step < 400 && count > 0; ++step) {
        const int s = std::uniform_int_distribution<int>(0, count - 1)(random);
        TSlotState& slot = slots[s];
        slot.Open = random() % 4 != 0;
        slot.Free = random() % 8 == 0 ? 95 + static_cast<int>(random() % 300)
                                      : static_cast<int>(random() % (slot.Length + 1));
        index.Set(s, slot.Free, slot.Open);
        ASSERT_EQ(index.Choose(), ChooseByOffering(slots))
            << count << " slots, lengths up to " << maxLength << ", step " << step;
      }
    }
  }
}
