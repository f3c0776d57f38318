// What may not stand twice in one grid, as an editor reads it: the same clue text, two answers of
// one root (an inflection or a derived form of the other, as NEAR and NEARLY, one irregular form
// of a verb or pronoun beside another, or a shared stem of 5 letters or more), and near-twin
// clues (clues the list gives both answers, or clues alike but for one word, as "You and me" and
// "You and I").
//
// Each rule is a key: two answers sharing a key may not both stand in a grid. Keys make the
// check one lookup per answer instead of one comparison per pair, which the search needs: it
// takes every answer sharing a key with one it places away from the other slots.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "vek_text_map.h"

class TCrossWordList;

// The keys of an answer whose clues are `clues` (texts only, no ids).
std::vector<std::u16string> VarietyKeys(const std::u16string& solution,
                                        const std::vector<std::u16string>& clues);

// The keys of every answer of a word list, from the answer and every clue the list gives it,
// as small numbers. The list's answers and clues are copied at construction; an answer's keys
// are worked out when first asked for, since a fill asks for a small part of a large list.
// Not to be shared between threads (asking changes the object).
class TAnswerVariety {
 public:
  explicit TAnswerVariety(const TCrossWordList& list);

  // The key ids of an answer of the list; none for an answer the list does not have.
  const std::vector<int>& KeysOf(const std::u16string& solution) const;
  // The key ids of an answer as it stands in a grid: those of the list and those of `clue`.
  std::vector<int> KeysOf(const std::u16string& solution, const std::u16string& clue);

 private:
  struct TClue {
    uint32_t Start = 0;  // in FClueTexts
    uint32_t Length = 0;
    int32_t Next = -1;  // the answer's next clue, or -1
  };

  int IdOf(const std::u16string& key) const;
  std::vector<int> WorkOutKeys(int answer, const std::u16string& solution) const;

  TVekTextMap FAnswers;            // by upper-case solution: the answer's number
  std::vector<int32_t> FFirstClue;  // by answer number
  std::vector<TClue> FClues;
  std::u16string FClueTexts;
  mutable std::vector<std::vector<int>> FKeys;  // by answer number, once worked out
  mutable std::vector<bool> FKnown;              // by answer number: whether FKeys holds it
  mutable TVekTextMap FIds;  // by key text: the key's number
};

// The answers (clue, solution) that repeat an earlier one of the list: the same answer or a key
// in common.
int CountRepeats(const std::vector<std::pair<std::u16string, std::u16string>>& answers,
                 TAnswerVariety& variety);
