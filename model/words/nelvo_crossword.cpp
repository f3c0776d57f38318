/*
 * Ties TCrossWord to its class reference, registered under the name TCrossWord, which ClassType
 * returns for every instance.
 */
#include "nelvo_crossword.h"

TVekClassRef TCrossWord::StaticClass() {
  return VekClassOf<TCrossWord>(u"TCrossWord");
}
TVekClassRef TCrossWord::ClassType() const {
  return StaticClass();
}
