#include <gtest/gtest.h>

#include "vek_obj.h"

TEST(VekList, FreeAllReleasesNestedLists) {
  auto* inner = new TVekList;
  inner->Add(new TVekObj);
  auto* outer = new TVekList;
  outer->Add(inner);
  outer->Add(nullptr);
  outer->FreeAll();  // LeakSanitizer checks that all three objects are gone
}
