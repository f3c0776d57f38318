/*
 * Replaces the global operator new and delete so each heap block adds or subtracts its usable size
 * (malloc_usable_size, which can exceed the request) to gBytesInUse and raises gPeakBytes;
 * StartPeak resets the peak before a measured call.
 */
#include "counted_new.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

std::atomic<long long> gBytesInUse{0};
std::atomic<long long> gPeakBytes{0};

namespace {

void CountAllocation(void* p) {
  const long long now = gBytesInUse += static_cast<long long>(malloc_usable_size(p));
  long long peak = gPeakBytes.load();
  // A failed exchange reloads peak, so the loop ends once the stored peak is at least now, even
  // when threads race.
  while (now > peak && !gPeakBytes.compare_exchange_weak(peak, now)) {
  }
}

}  // namespace

long long StartPeak() {
  const long long now = gBytesInUse.load();
  gPeakBytes = now;
  return now;
}

void* operator new(size_t size) {
  // A zero-byte request gets one byte, so each call returns its own pointer.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) {
    throw std::bad_alloc();
  }
  CountAllocation(p);
  return p;
}

void operator delete(void* p) noexcept {
  if (p != nullptr) {
    gBytesInUse -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
  }
}

void operator delete(void* p, size_t) noexcept { operator delete(p); }
