/*
 * Indexes a crossword word list for matching words against letter masks. Rebuild snapshots each
 * word's pointer, cell count, use count and texts, splits the list into runs of consecutive words
 * with equal cell count, and builds one group per run. A group holds each word's letter ids, a
 * bitset of free words (use count zero) and a bitset per position and letter. Sync either rebuilds
 * or only refreshes the free bits. A mask gives each position of a group's length a letter id,
 * kFree or kNoMatch, and the finders AND the free bitset with the bitsets of its fixed positions.
 */
#include "nelvo_word_index.h"

#include <algorithm>
#include <bit>

#include "nelvo_letters.h"

namespace {

// One letter id slot per UTF-16 code unit, so a solution character indexes FCharIds directly.
constexpr size_t kCharCount = 0x10000;

}  // namespace

const uint64_t* TWordIndex::TGroup::LetterBits(int position, TLetterId letter) const {
  const std::vector<int32_t>& offsets = Offsets[position];
  // Offsets are sized by the ids known when the group was built, so an id made later for another
  // group is out of range here and matches no word.
  if (letter < 0 || letter >= static_cast<TLetterId>(offsets.size()) || offsets[letter] < 0) {
    return nullptr;
  }
  return Bits.data() + offsets[letter];
}

// The free bits are compared with the use counts themselves, not with a copy of them: a fill
// changes both behind Sync's back, and whoever changes a count next need not say so.
void TWordIndex::Sync(const TCrossWordList& list) {
  if (!SameWords(list)) {
    Rebuild(list);
    return;
  }
  for (size_t i = 0; i < FSnapshot.size(); ++i) {
    if (FWordGroup[i] < 0) {
      continue;
    }
    TGroup& group = *FGroups[FWordGroup[i]];
    const bool free = FSnapshot[i].Word->usedcount == 0;
    if (group.IsFree(FWordIndex[i]) != free) {
      SetFree(group, FWordIndex[i], free);
    }
  }
}

// Only words of the list are dereferenced; a snapshot pointer is compared, never followed, until
// it has been found in the list again.
bool TWordIndex::SameWords(const TCrossWordList& list) const {
  if (static_cast<size_t>(list.Count()) != FSnapshot.size()) {
    return false;
  }
  for (size_t i = 0; i < FSnapshot.size(); ++i) {
    const TCrossWord* w = list.GetCrossWord(static_cast<int>(i));
    const TSnapshot& snap = FSnapshot[i];
    if (w != snap.Word || w->NumCells != snap.NumCells ||
        std::u16string_view(w->Solution) != Text(snap.Solution, snap.SolutionLength) ||
        std::u16string_view(w->Description) != Text(snap.Description, snap.DescriptionLength)) {
      return false;
    }
  }
  return true;
}

void TWordIndex::Rebuild(const TCrossWordList& list) {
  const int count = list.Count();
  FSnapshot.clear();
  FSnapshot.reserve(count);
  FTexts.clear();
  for (int i = 0; i < count; ++i) {
    TCrossWord* w = list.GetCrossWord(i);
    const auto description = static_cast<uint32_t>(FTexts.size());
    FTexts += w->Description;
    const auto solution = static_cast<uint32_t>(FTexts.size());
    FTexts += w->Solution;
    FSnapshot.push_back({w, w->NumCells, w->usedcount, description,
                         static_cast<uint32_t>(w->Description.size()), solution,
                         static_cast<uint32_t>(w->Solution.size())});
  }
  // Ids restart with every rebuild, so letter ids from an earlier index must not be mixed with
  // this one.
  FCharIds.assign(kCharCount, 0);
  FIJId = 0;
  FNextId = 2;
  FGroups.clear();
  FRuns.clear();
  FWordGroup.assign(count, -1);
  FWordIndex.assign(count, -1);

  for (int first = 0; first < count;) {
    const int length = FSnapshot[first].NumCells;
    int last = first + 1;
    // Runs split only where the cell count changes, so equal lengths far apart in the list give
    // separate runs.
    while (last < count && FSnapshot[last].NumCells == length) {
      ++last;
    }
    TRun run{length, first, last, -1};
    // A run with a negative length is kept in FRuns but gets no group, and its words keep group
    // -1, which Sync then skips.
    if (length >= 0) {
      run.Group = static_cast<int>(FGroups.size());
      FGroups.push_back(BuildGroup(first, last));
      for (int i = first; i < last; ++i) {
        FWordGroup[i] = run.Group;
        FWordIndex[i] = i - first;
      }
    }
    FRuns.push_back(run);
    first = last;
  }
}

TWordIndex::TLetterId TWordIndex::LetterIdFor(std::u16string_view solution, size_t at, size_t len) {
  // A two-character letter (the IJ case) always gets the one shared FIJId, and any other letter
  // gets the id of its single code unit.
  TLetterId& id = len == 2 ? FIJId : FCharIds[solution[at]];
  if (id == 0) {
    id = FNextId++;
  }
  return id;
}

std::unique_ptr<TWordIndex::TGroup> TWordIndex::BuildGroup(int first, int last) {
  auto group = std::make_unique<TGroup>();
  const int n = FSnapshot[first].NumCells;
  const int size = last - first;
  group->Length = n;
  // Bitsets take one 64-bit block per 64 words, rounded up; for example 130 words need 3 blocks.
  group->Blocks = (size + 63) / 64;
  group->Words.reserve(size);
  group->Letters.assign(static_cast<size_t>(size) * n, kNoMatch);
  group->Free.assign(group->Blocks, 0);

  // The letters by the same walk as the mask matching: a position past the end has no letter.
  for (int i = 0; i < size; ++i) {
    const TSnapshot& snap = FSnapshot[first + i];
    group->Words.push_back(snap.Word);
    const std::u16string_view s = Text(snap.Solution, snap.SolutionLength);
    size_t at = 0;
    // A solution shorter than the cell count leaves its last positions at kNoMatch; a longer one
    // is cut off after n letters.
    for (int p = 0; p < n && at < s.size(); ++p) {
      const size_t len = IsIJAt(s, at) ? 2 : 1;
      group->Letters[static_cast<size_t>(i) * n + p] = LetterIdFor(s, at, len);
      at += len;
    }
    if (snap.UsedCount == 0) {
      group->Free[i >> 6] |= uint64_t{1} << (i & 63);
    }
  }

  // Sized after this group's letters have their ids, so every letter of the group indexes within
  // range.
  group->Offsets.assign(n, std::vector<int32_t>(FNextId, -1));
  for (int i = 0; i < size; ++i) {
    for (int p = 0; p < n; ++p) {
      const TLetterId letter = group->Letters[static_cast<size_t>(i) * n + p];
      if (letter == kNoMatch) {
        continue;
      }
      int32_t& offset = group->Offsets[p][letter];
      if (offset < 0) {
        // A (position, letter) pair gets its bitset only at its first word, and unused pairs keep
        // offset -1 and take no space.
        offset = static_cast<int32_t>(group->Bits.size());
        group->Bits.resize(group->Bits.size() + group->Blocks, 0);
      }
      group->Bits[offset + (i >> 6)] |= uint64_t{1} << (i & 63);
    }
  }

  std::vector<int32_t> order(size);
  for (int i = 0; i < size; ++i) {
    order[i] = i;
  }
  // A list just loaded or sorted is in description order already within a length.
  auto byDescription = [&](int32_t a, int32_t b) {
    const TSnapshot& x = FSnapshot[first + a];
    const TSnapshot& y = FSnapshot[first + b];
    return Text(x.Description, x.DescriptionLength) < Text(y.Description, y.DescriptionLength);
  };
  if (!std::is_sorted(order.begin(), order.end(), byDescription)) {
    std::stable_sort(order.begin(), order.end(), byDescription);
    group->InDescriptionOrder = false;
  }
  group->Rank.assign(size, 0);
  // Rank inverts Order: Order lists word indexes in description order, and Rank gives each word
  // index its place there.
  for (int r = 0; r < size; ++r) {
    group->Rank[order[r]] = r;
  }
  group->Order = std::move(order);

  group->SolutionId.reserve(size);
  // FSolutionIds is cleared for each group, so solution ids are shared only between words of the
  // same length.
  FSolutionIds.Clear();
  FSolutionIds.Reserve(size);
  for (int i = 0; i < size; ++i) {
    const TSnapshot& snap = FSnapshot[first + i];
    bool added = false;
    group->SolutionId.push_back(FSolutionIds.Insert(Text(snap.Solution, snap.SolutionLength),
                                                    group->SolutionCount, &added));
    // A new text is given the current SolutionCount and then raises it, so equal solutions within
    // the group share one id.
    group->SolutionCount += added;
  }
  return group;
}

TWordIndex::TGroup* TWordIndex::GroupFor(int length) {
  for (const TRun& run : FRuns) {
    // Stops at the first run at least as long, so a group is found only when runs come in
    // ascending length.
    if (run.Length >= length) {
      return run.Length == length && run.Group >= 0 ? FGroups[run.Group].get() : nullptr;
    }
  }
  return nullptr;
}

TWordIndex::TLetterId TWordIndex::IdOf(const std::u16string& text) const {
  if (text.empty()) {
    return kFree;
  }
  TLetterId id = 0;
  if (text.size() == 1) {
    id = FCharIds.empty() ? 0 : FCharIds[text[0]];
  } else if (text == u"IJ") {
    id = FIJId;
  }
  // A character never seen in the list has id 0 and so becomes kNoMatch, which Fits rejects at
  // every word.
  return id == 0 ? kNoMatch : id;
}

void TWordIndex::SetFree(TGroup& group, int i, bool free) {
  uint64_t& block = group.Free[i >> 6];
  const uint64_t bit = uint64_t{1} << (i & 63);
  // Freed counts only the changes from taken to free; setting a free word free again leaves it as
  // it is.
  if (free && (block & bit) == 0) {
    block |= bit;
    ++group.Freed;
  } else if (!free) {
    block &= ~bit;
  }
}

namespace {

// The bitsets of the fixed positions of `mask`; false when one of them has no word at all.
bool FixedBits(const TWordIndex::TGroup& group, const std::vector<TWordIndex::TLetterId>& mask,
               std::vector<const uint64_t*>& bits) {
  bits.clear();
  for (int p = 0; p < group.Length; ++p) {
    if (mask[p] == TWordIndex::kFree) {
      continue;
    }
    const uint64_t* b = group.LetterBits(p, mask[p]);
    if (b == nullptr) {
      return false;
    }
    bits.push_back(b);
  }
  return true;
}

// Block `b` of the bitset of the free words that have every fixed letter of the mask.
uint64_t FittingBits(const TWordIndex::TGroup& group, const std::vector<const uint64_t*>& bits,
                     int b) {
  uint64_t v = group.Free[b];
  // Stops as soon as the block is empty, so later bitsets are not read.
  for (size_t k = 0; k < bits.size() && v != 0; ++k) {
    v &= bits[k][b];
  }
  return v;
}

}  // namespace

bool TWordIndex::FindFitting(const TGroup& group, const std::vector<TLetterId>& mask,
                             int& witness) {
  witness = -1;
  // Kept per thread and reused across calls, so the pointer list is not allocated again on each
  // search.
  thread_local std::vector<const uint64_t*> bits;
  if (!FixedBits(group, mask, bits)) {
    return false;
  }
  for (int b = group.Blocks - 1; b >= 0; --b) {
    const uint64_t v = FittingBits(group, bits, b);
    if (v != 0) {
      // Blocks are scanned from the last, and 63 minus the leading zeros is the highest set bit,
      // so the witness is the last fitting free word in list order; for example v = 0b1010 in
      // block 1 gives 64 + 3 = 67.
      witness = b * 64 + 63 - std::countl_zero(v);
      return true;
    }
  }
  return false;
}

int TWordIndex::NextFitting(const TGroup& group, const std::vector<TLetterId>& mask, int from) {
  const int size = static_cast<int>(group.Words.size());
  // When description order differs from list order, places are not bit indexes, so the words are
  // tested one by one in Order and a place is returned.
  if (!group.InDescriptionOrder) {
    for (int place = from; place < size; ++place) {
      const int i = group.Order[place];
      if (group.IsFree(i) && Fits(group, i, mask)) {
        return place;
      }
    }
    return -1;
  }
  thread_local std::vector<const uint64_t*> bits;
  if (from >= size || !FixedBits(group, mask, bits)) {
    return -1;
  }
  for (int b = from >> 6; b < group.Blocks; ++b) {
    uint64_t v = FittingBits(group, bits, b);
    if (b == from >> 6) {
      // Drops the bits below `from` in its own block; for example from = 70 starts at block 1 and
      // clears bits 0 to 5.
      v &= ~uint64_t{0} << (from & 63);
    }
    if (v != 0) {
      return b * 64 + std::countr_zero(v);
    }
  }
  return -1;
}

std::vector<int> TWordIndex::Fitting(const TGroup& group, const std::vector<TLetterId>& mask) {
  std::vector<int> result;
  thread_local std::vector<const uint64_t*> bits;
  if (!FixedBits(group, mask, bits)) {
    return result;
  }
  for (int b = 0; b < group.Blocks; ++b) {
    uint64_t v = FittingBits(group, bits, b);
    while (v != 0) {
      result.push_back(b * 64 + std::countr_zero(v));
      // Clears the lowest set bit, so the indexes come out in ascending list order.
      v &= v - 1;
    }
  }
  return result;
}

bool TWordIndex::Fits(const TGroup& group, int i, const std::vector<TLetterId>& mask) {
  const TLetterId* letters = group.Letters.data() + static_cast<size_t>(i) * group.Length;
  for (int p = 0; p < group.Length; ++p) {
    // kNoMatch at a position fails every word, even one whose letter there is also missing.
    if (mask[p] != kFree && (mask[p] == kNoMatch || letters[p] != mask[p])) {
      return false;
    }
  }
  return true;
}
