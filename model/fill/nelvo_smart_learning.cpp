// The smart search's learning: nogoods from exhausted levels, what they take away, and the
// restarts that keep them.
#include <algorithm>

#include "nelvo_smart_search.h"

long long TSmartSearch::LubyTerm(int i) {
  // The i-th (0-based) term of 1, 1, 2, 1, 1, 2, 4, 1, ...
  long long size = 1;
  int seq = 0;
  while (size < i + 1) {
    ++seq;
    size = 2 * size + 1;
  }
  while (size - 1 != i) {
    size = (size - 1) >> 1;
    --seq;
    i = i % static_cast<int>(size);
  }
  return 1LL << seq;
}

// A nogood whose pairs all hold but one takes that one's candidate away; all holding is a dead
// end. A pair holds when its slot is down to that candidate; it is out when the candidate went.
bool TSmartSearch::CheckNogood(const TNogood& nogood) {
  int open = -1;
  for (int i = 0; i < static_cast<int>(nogood.Pairs.size()); ++i) {
    const auto [t, k] = nogood.Pairs[i];
    if (!FSlots[t].Live[k]) {
      return true;
    }
    if (FSlots[t].LiveCount > 1) {
      if (open >= 0) {
        return true;
      }
      open = i;
    }
  }
  std::copy(FNogoodBases.begin() + static_cast<std::ptrdiff_t>(nogood.Basis),
            FNogoodBases.begin() + static_cast<std::ptrdiff_t>(nogood.Basis + FWords),
            FScratch.begin());
  for (int i = 0; i < static_cast<int>(nogood.Pairs.size()); ++i) {
    if (i != open) {
      const int t = nogood.Pairs[i].first;
      OrInto(FScratch.data(), SlotReasons(t), FWords);
      SetBit(FScratch.data(), t);
    }
  }
  if (open < 0) {
    FConflict = FScratch;
    return false;
  }
  const auto [t, k] = nogood.Pairs[open];
  return RemoveCandidate(t, k, NewReason(FScratch.data()));
}

bool TSmartSearch::CheckNogoods(int s) {
  if (FSlots[s].LiveCount != 1) {
    return true;
  }
  for (int g : FNogoodsOf[s]) {
    if (!CheckNogood(FNogoods[g])) {
      return false;
    }
  }
  return true;
}

// A level ran out of values (FConflict says why): the decisions below it that the conflict names,
// with their values, cannot hold together. Kept with the slots the proof used.
void TSmartSearch::Learn(const std::vector<TLevel>& levels) {
  TNogood nogood;
  for (size_t i = 0; i + 1 < levels.size(); ++i) {
    const TLevel& level = levels[i];
    if (Has(FConflict, level.Slot) && level.Next > 0) {
      nogood.Pairs.emplace_back(level.Slot, level.Order[level.Next - 1]);
    }
  }
  if (nogood.Pairs.empty()) {
    return;  // the proof itself; the backjump ends the search
  }
  nogood.Basis = FNogoodBases.size();
  FNogoodBases.insert(FNogoodBases.end(), FConflict.begin(), FConflict.end());
  for (const auto& [t, k] : nogood.Pairs) {
    FNogoodsOf[t].push_back(static_cast<int>(FNogoods.size()));
  }
  FNogoods.push_back(std::move(nogood));
}

void TSmartSearch::PruneNogoods() {
  if (FNogoods.size() <= kMaxNogoods) {
    return;
  }
  std::vector<int> order(FNogoods.size());
  for (size_t i = 0; i < order.size(); ++i) {
    order[i] = static_cast<int>(i);
  }
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return FNogoods[a].Pairs.size() < FNogoods[b].Pairs.size();
  });
  order.resize(kMaxNogoods / 2);
  std::sort(order.begin(), order.end());
  std::vector<TNogood> kept;
  std::vector<uint64_t> bases;
  for (auto& list : FNogoodsOf) {
    list.clear();
  }
  for (int g : order) {
    TNogood nogood = std::move(FNogoods[g]);
    const size_t from = nogood.Basis;
    nogood.Basis = bases.size();
    bases.insert(bases.end(), FNogoodBases.begin() + static_cast<std::ptrdiff_t>(from),
                 FNogoodBases.begin() + static_cast<std::ptrdiff_t>(from + FWords));
    for (const auto& [t, k] : nogood.Pairs) {
      FNogoodsOf[t].push_back(static_cast<int>(kept.size()));
    }
    kept.push_back(std::move(nogood));
  }
  FNogoods = std::move(kept);
  FNogoodBases = std::move(bases);
}

// Back to the root, keeping the nogoods (and what they settle there). False when that is a dead
// end: the proof is complete, FConflict its slots.
bool TSmartSearch::Restart(std::vector<TLevel>& levels) {
  UndoTo(FRootMark);
  levels.clear();
  FFailures = 0;
  ++FRestarts;
  PruneNogoods();
  for (const TNogood& nogood : FNogoods) {
    if (!CheckNogood(nogood) || !Propagate()) {
      return false;
    }
  }
  FRootMark = FTrail.size();
  return true;
}

