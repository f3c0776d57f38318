// Counts this program's heap memory: every operator new and delete of a benchmark that links
// counted_new.cpp goes through it, so the benchmark can read the bytes in use and their peak.
#pragma once

#include <atomic>

extern std::atomic<long long> gBytesInUse;
extern std::atomic<long long> gPeakBytes;

// Starts a new peak at the bytes in use now and returns them.
long long StartPeak();
