// One clue entry of a clue cell, and also one word of a word list: the same object serves both,
// so a word can be copied into a slot field by field.
#pragma once

#include <cstdint>
#include <string>

#include "vek_obj.h"

class TJsonValue;

// Where an answer starts relative to its clue cell (x, y) and which way it runs.
enum TDirectionType : uint8_t {
  dt_right = 0,      // starts at (x+1, y), runs right
  dt_down = 1,       // starts at (x, y+1), runs down
  dt_rightdown = 2,  // starts at (x+1, y), runs down
  dt_downright = 3,  // starts at (x, y+1), runs right
};

class TCrossWord : public TVekObj {
 public:
  TCrossWord() = default;

  TVekClassRef ClassType() const override;
  static TVekClassRef StaticClass();

  // A new object value with the entry's members; the caller owns it.
  TJsonValue* AsJson() const;
  // Sets the fields from `v`; `v` stays with the caller.
  void SetAsJson(const TJsonValue* v);

  std::u16string Description;  // the clue; empty while a slot is not filled
  TDirectionType Direction = dt_right;
  int NumCells = 0;  // answer length in cells (letters)
  // A clue entry: 0 while unfilled. A word: how many times it is placed in the grid.
  int usedcount = 0;
  std::u16string Solution;  // the answer; empty while a slot is not filled
};
