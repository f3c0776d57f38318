/*
 * Counts nesting per thread; each guard's destructor gives its level back, even when reading
 * throws.
 */
#include "vek_nesting_guard.h"

#include "vek_error.h"

namespace {

thread_local int gDepth = 0;

}  // namespace

TVekNestingGuard::TVekNestingGuard() {
  if (gDepth >= kMaxDepth) {
    throw EReadError(u"Lists nested too deeply");
  }
  ++gDepth;
}

TVekNestingGuard::~TVekNestingGuard() {
  --gDepth;
}
