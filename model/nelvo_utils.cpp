/*
 * Registers the vek utility classes, TCrossWord and TCell once, however often it is called.
 */
#include "nelvo_utils.h"

#include <mutex>

void RegisterNelvoClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterVekUtilsClasses();
    RegisterVekClass(TCrossWord::StaticClass());
    RegisterVekClass(TCell::StaticClass());
  });
}
