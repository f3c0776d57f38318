// Indexes beside a word list that let the filler ask "which words fit this mask and are not in
// use" with a few AND operations instead of a scan with string comparisons.
//
// Per answer length (a group: exactly the words the list's MatchWords walks for a mask of that
// length, in list order) it keeps one bitset per (position, letter), the bitset of the words
// not in use, the order of the words by description (ties in list order, as the list's stable
// sort leaves them) and a number per distinct solution.
//
// The index never trusts that its callers reported a change: Sync compares it with the list
// (words, their order, lengths, texts and use counts) before every use from outside a fill and
// rebuilds or patches what differs. Inside a fill, where nothing else may touch the list, the
// search keeps the free bits current itself through SetFree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nelvo_crosswordlist.h"
#include "vek_text_map.h"

class TWordIndex {
 public:
  // A letter as the index sees it: a cell's text or a word's letter at one position.
  using TLetterId = int32_t;
  static constexpr TLetterId kFree = 0;     // an empty cell: any letter fits
  static constexpr TLetterId kNoMatch = 1;  // a text no word has there (or no letter at all)

  struct TGroup {
    int Length = 0;
    std::vector<TCrossWord*> Words;  // list order
    int Blocks = 0;                  // 64-bit blocks per bitset
    std::vector<uint64_t> Free;      // bit i: Words[i] has use count 0
    // Bitset offset (into Bits) per position and letter id, or -1 when no word has that letter.
    std::vector<std::vector<int32_t>> Offsets;
    std::vector<uint64_t> Bits;
    std::vector<TLetterId> Letters;   // Letters[i * Length + p]: word i's letter at position p
    std::vector<int32_t> Rank;        // word i's place in description order
    std::vector<int32_t> Order;       // the word at each place of description order
    bool InDescriptionOrder = true;   // list order and description order agree (Rank[i] == i)
    std::vector<int32_t> SolutionId;  // equal solutions share a number
    int SolutionCount = 0;
    uint64_t Freed = 0;  // counts words that became free (for caches of "no word fits")

    bool IsFree(int i) const { return (Free[i >> 6] >> (i & 63)) & 1; }
    // The bitset of the words whose letter at `position` is `letter`, or null when none has it.
    const uint64_t* LetterBits(int position, TLetterId letter) const;
  };

  TWordIndex() = default;
  TWordIndex(const TWordIndex&) = delete;
  TWordIndex& operator=(const TWordIndex&) = delete;

  // Brings the index in line with `list`: a free bit that disagrees with its word's use count
  // is flipped, any other difference (a word added, removed, moved or edited) rebuilds the
  // whole index.
  void Sync(const TCrossWordList& list);

  // The group MatchWords would walk for a mask of `length` elements; null when it is empty.
  TGroup* GroupFor(int length);
  // The id of a cell's text: kFree for the empty text, kNoMatch for a text no word has.
  TLetterId IdOf(const std::u16string& text) const;

  // Marks word `i` of `group` free or in use (the search calls it after every change of a use
  // count it makes).
  static void SetFree(TGroup& group, int i, bool free);

  // Whether some free word of `group` fits `mask` (letter ids, one per position); its index in
  // `witness` (or -1). The witness is the last such word in list order: the filler takes words
  // from the front of the description order, so a witness from the back stays good longest.
  static bool FindFitting(const TGroup& group, const std::vector<TLetterId>& mask, int& witness);
  // The first place at or after `from` in description order whose word is free and fits
  // `mask`, or -1. The candidates of a slot, one at a time, without a list of them.
  static int NextFitting(const TGroup& group, const std::vector<TLetterId>& mask, int from);
  // The free words of `group` that fit `mask`, in list order.
  static std::vector<int> Fitting(const TGroup& group, const std::vector<TLetterId>& mask);
  // Whether word `i` of `group` fits `mask` (free or not).
  static bool Fits(const TGroup& group, int i, const std::vector<TLetterId>& mask);

 private:
  // What the index was built from. The texts are kept in one buffer (FTexts), so taking and
  // comparing a snapshot of a large list costs no allocation per word.
  struct TSnapshot {
    TCrossWord* Word;
    int NumCells;
    // The use count when the index was built: reading it here, beside the texts, spares the
    // group a second walk over the scattered words.
    int UsedCount;
    uint32_t Description;  // offset into FTexts; the text is DescriptionLength units long
    uint32_t DescriptionLength;
    uint32_t Solution;
    uint32_t SolutionLength;
  };

  void Rebuild(const TCrossWordList& list);
  bool SameWords(const TCrossWordList& list) const;
  TLetterId LetterIdFor(std::u16string_view solution, size_t at, size_t len);
  std::unique_ptr<TGroup> BuildGroup(int first, int last);

  std::u16string_view Text(uint32_t offset, uint32_t length) const {
    return std::u16string_view(FTexts).substr(offset, length);
  }

  std::vector<TSnapshot> FSnapshot;
  std::u16string FTexts;
  // Per snapshot word: its group and its index in the group (-1 when MatchWords never meets it).
  std::vector<int32_t> FWordGroup;
  std::vector<int32_t> FWordIndex;
  std::vector<std::unique_ptr<TGroup>> FGroups;
  // Runs of equal NumCells in list order: MatchWords for a length n walks the first run whose
  // length is at least n, and only when that length is n.
  struct TRun {
    int Length;
    int First;
    int Last;   // one past the end
    int Group;  // index into FGroups, or -1 until built
  };
  std::vector<TRun> FRuns;
  std::vector<TLetterId> FCharIds;  // per 16-bit character, 0 while unseen
  // Each solution's number in the group being built; emptied for each group, its room kept.
  TVekTextMap FSolutionIds;
  TLetterId FIJId = 0;
  TLetterId FNextId = 2;
};
