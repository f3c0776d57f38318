/*
 * Registers TCrossWord under its name with two factories that each create an empty TCrossWord.
 */
#include "nelvo_crossword.h"

namespace {

const TVekClass kCrossWordClass{u"TCrossWord", [] { return new TCrossWord; },
                                [] { return new TCrossWord; }};

}  // namespace

TVekClassRef TCrossWord::StaticClass() {
  return &kCrossWordClass;
}
TVekClassRef TCrossWord::ClassType() const {
  return StaticClass();
}
