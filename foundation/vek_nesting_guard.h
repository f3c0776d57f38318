// Bounds how deeply the stored forms may nest lists inside lists while they are read. Reading
// recurses once per level, so a damaged or hostile file with thousands of levels would
// otherwise exhaust the stack instead of raising an error.
#pragma once

class TVekNestingGuard {
 public:
  static constexpr int kMaxDepth = 256;
  // Enters one level; raises EReadError beyond kMaxDepth.
  TVekNestingGuard();
  ~TVekNestingGuard();
  TVekNestingGuard(const TVekNestingGuard&) = delete;
  TVekNestingGuard& operator=(const TVekNestingGuard&) = delete;
};
