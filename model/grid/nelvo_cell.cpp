/*
 * Keeps the cell's owned entry list in step with its type: the constructor creates the list, the
 * destructor frees it with its entries, and turning a cell into a letter cell empties it.
 */
#include "nelvo_cell.h"

TVekClassRef TCell::StaticClass() {
  return VekClassOf<TCell>(u"TCell");
}
TVekClassRef TCell::ClassType() const {
  return StaticClass();
}

TCell::TCell() {
  SetCellType(ct_text);
  CrossWords = new TVekList;
}

TCell::~TCell() {
  TVekList::FreeAll(CrossWords);
}

void TCell::SetCellType(TCellType t) {
  FCellType = t;
  if (t == ct_text) {
    TVekList::ClearAll(CrossWords);  // null-safe: the constructor writes the type first
  }
}

TCrossWord* TCell::GetCrossWord(int index) const {
  if (index < 0 || index >= CrossWords->Count()) {
    return nullptr;
  }
  return static_cast<TCrossWord*>(CrossWords->Get(index));
}

void TCell::SetCrossWord(int index, TCrossWord* v) {
  if (index < 0 || index >= CrossWords->Count()) {
    return;
  }
  if (CrossWords->Get(index) == v) {
    return;  // freeing it first would leave a dangling entry
  }
  TVekList::ReleaseElement(CrossWords->Get(index));
  CrossWords->Put(index, v);
}
