/*
 * Keeps a word list grouped by ascending NumCells, a grouping that FirstOfLength, MatchWord,
 * MatchWords and Histogram all rely on, so SortCrossWords must run after words are added or their
 * lengths change. Matching walks only the block of words whose length equals the mask's, testing
 * each Solution cell by cell, with IJ taking one cell. MatchWord raises the usedcount of the word
 * it picks, which hides that word from MatchWords and moves it on the next sort. Lookups by
 * description or solution scan the whole list.
 */
#include "nelvo_crosswordlist.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "nelvo_letters.h"

namespace {

// Histogram lengths are padded with blanks to this width (a longer number is not cut).
constexpr size_t kHistogramColumn = 8;

// What CompareCrossWords looks at, copied out of the word so that sorting a large list compares
// neighbouring entries of one array instead of following a pointer per comparison.
struct TSortKey {
  int NumCells;
  int usedcount;
  // A view into the word's Description; it stays valid only while the words are not changed during
  // the sort.
  std::u16string_view Description;
  TObject* Item;
};

// The same order as CompareCrossWords below 0, so sorting with it gives the same result as sorting
// with CompareCrossWords.
bool SortsBefore(const TSortKey& a, const TSortKey& b) {
  if (a.NumCells != b.NumCells) {
    return a.NumCells < b.NumCells;
  }
  if (a.usedcount != b.usedcount) {
    return a.usedcount < b.usedcount;
  }
  return a.Description < b.Description;  // ordinal on 16-bit units
}

std::vector<TSortKey> SortKeys(const std::vector<TObject*>& items) {
  std::vector<TSortKey> keys;
  keys.reserve(items.size());
  for (TObject* item : items) {
    const auto* cw = static_cast<const TCrossWord*>(item);
    keys.push_back({cw->NumCells, cw->usedcount, cw->Description, item});
  }
  return keys;
}

}  // namespace

int CompareCrossWords(const TCrossWord* a, const TCrossWord* b) {
  if (a->NumCells != b->NumCells) {
    return a->NumCells - b->NumCells;
  }
  if (a->usedcount != b->usedcount) {
    return a->usedcount - b->usedcount;
  }
  int c = a->Description.compare(b->Description);  // ordinal on 16-bit units
  // Collapses the result of compare to −1, 0 or 1.
  return (c > 0) - (c < 0);
}

TCrossWord* TCrossWordList::GetCrossWord(int index) const {
  if (index < 0 || index >= Count()) {
    return nullptr;
  }
  return static_cast<TCrossWord*>(Get(index));
}

void TCrossWordList::SetCrossWord(int index, TCrossWord* cw) {
  if (index < 0) {
    Insert(0, cw);
  } else if (index >= Count()) {
    Add(cw);
  } else if (Get(index) != cw) {
    // The old word is released only after its slot holds the new one; putting back the same
    // pointer skips this, so a word still in the list is never released.
    TObject* old = Get(index);
    Put(index, cw);
    ReleaseElement(old);
  }
}

// The same order as a stable sort with CompareCrossWords.
void TCrossWordList::SortCrossWords() {
  std::vector<TSortKey> keys = SortKeys(FItems);
  // A list already in order is left as is, and FItems is not rewritten.
  if (std::is_sorted(keys.begin(), keys.end(), SortsBefore)) {
    return;
  }
  // Stable, so words with equal keys keep their order.
  std::stable_sort(keys.begin(), keys.end(), SortsBefore);
  for (size_t i = 0; i < keys.size(); ++i) {
    // Only the pointers are reordered; the words themselves are neither moved nor copied.
    FItems[i] = keys[i].Item;
  }
}

void TCrossWordList::ClearUsedCount() {
  for (int i = 0; i < Count(); ++i) {
    GetCrossWord(i)->usedcount = 0;
  }
}

bool TCrossWordList::DoesMatch(const TLongStringArray& wordmask, const std::u16string& s) {
  size_t i = 0;
  for (const std::u16string& element : wordmask) {
    // i advances by the answer's cell width even at free positions. Mask ["", "J"] against "IJS":
    // IJ takes units 0–1, then "J" is compared with "S" and fails.
    size_t len = IsIJAt(s, i) ? 2 : 1;
    if (!element.empty()) {
      // A fixed position past the answer's end fails, while a free one passes; units after the
      // mask's last element are never looked at, because callers keep to words of the mask's
      // length.
      if (i >= s.size() || s.compare(i, len, element) != 0) {
        return false;
      }
    }
    i += len;
  }
  return true;
}

int TCrossWordList::FirstOfLength(int n) const {
  int i = 0;
  // A linear scan; it gives Count when every word is shorter than n.
  while (i < Count() && GetCrossWord(i)->NumCells < n) {
    ++i;
  }
  return i;
}

TCrossWord* TCrossWordList::MatchWord(const TLongStringArray& wordmask) {
  const int n = static_cast<int>(wordmask.size());
  // The loop stops at the first word of another length, which holds only while the list is
  // grouped.
  for (int i = FirstOfLength(n); i < Count() && GetCrossWord(i)->NumCells == n; ++i) {
    TCrossWord* cw = GetCrossWord(i);
    if (DoesMatch(wordmask, cw->Solution)) {
      // The list is not re-sorted here, so the raised count takes effect in the order only at the
      // next SortCrossWords.
      ++cw->usedcount;
      return cw;
    }
  }
  return nullptr;
}

TCrossWordList* TCrossWordList::MatchWords(const TLongStringArray& wordmask) const {
  auto* result = new TCrossWordList;
  const int n = static_cast<int>(wordmask.size());
  for (int i = FirstOfLength(n); i < Count() && GetCrossWord(i)->NumCells == n; ++i) {
    TCrossWord* cw = GetCrossWord(i);
    // Words already in use are skipped.
    if (cw->usedcount == 0 && DoesMatch(wordmask, cw->Solution)) {
      result->Add(cw);
    }
  }
  // All words in the view share NumCells and a usedcount of 0, so this orders them by Description,
  // and ties keep the list's order.
  result->SortCrossWords();
  return result;
}

// Case is ignored by comparing the ASCII upper-case forms ordinally, the same casing rule the
// word lists use everywhere; the first spelling met of a solution is kept.
TStringList TCrossWordList::FindDescription(const std::u16string& dsc) const {
  TStringList result;
  std::vector<std::u16string> keys;
  for (int i = 0; i < Count(); ++i) {
    const TCrossWord* cw = GetCrossWord(i);
    if (cw->Description != dsc) {
      continue;
    }
    std::u16string key = UpperCaseAscii(cw->Solution);
    // keys is kept sorted, and result sits at the same index as its key, so both stay in step.
    // "Abc" met before "ABC" gives one entry, spelled "Abc".
    auto pos = std::lower_bound(keys.begin(), keys.end(), key);
    if (pos != keys.end() && *pos == key) {
      continue;
    }
    result.insert(result.begin() + (pos - keys.begin()), cw->Solution);
    keys.insert(pos, key);
  }
  return result;
}

TCrossWord* TCrossWordList::GetCrossWordOnSolution(const std::u16string& sol) const {
  const std::u16string u = UpperCaseAscii(sol);
  TCrossWord* found = nullptr;
  for (int i = 0; i < Count(); ++i) {
    // The stored Solution must equal the upper-cased text exactly, so a stored solution with
    // lower-case letters never matches. The scan runs to the end, so the last match wins.
    if (GetCrossWord(i)->Solution == u) {
      found = GetCrossWord(i);
    }
  }
  return found;
}

bool TCrossWordList::InList(const TCrossWord* cw) const {
  for (int i = 0; i < Count(); ++i) {
    const TCrossWord* w = GetCrossWord(i);
    if (w->Description == cw->Description && w->Solution == cw->Solution) {
      return true;
    }
  }
  return false;
}

void TCrossWordList::RemoveSolution(const std::u16string& s) {
  std::erase_if(FItems,
                [&s](TObject* item) { return static_cast<TCrossWord*>(item)->Solution == s; });
}

TStringList TCrossWordList::Histogram() const {
  TStringList lines;
  auto addLine = [&lines](int len, int count) {
    std::u16string line = IntToStr(len);
    // Length 12 becomes "12" followed by six blanks, then the count.
    if (line.size() < kHistogramColumn) {
      line.append(kHistogramColumn - line.size(), u' ');
    }
    lines.push_back(line + IntToStr(count));
  };
  int len = 0;
  int count = 0;
  for (int i = 0; i < Count(); ++i) {
    const int n = GetCrossWord(i)->NumCells;
    // Counts runs of equal NumCells, so an unsorted list would report one length on several lines.
    if (n == len) {
      ++count;
    } else {
      // len starts at 0, so leading words of NumCells 0 are counted but never reported.
      if (len > 0) {
        addLine(len, count);
      }
      len = n;
      count = 1;
    }
  }
  if (len > 0) {
    addLine(len, count);
  }
  return lines;
}
