// Feeds arbitrary bytes to the solving progress reader. A file it takes must write and read back
// to the same progress; one it refuses raises the library's error and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "nelvo_progress.h"
#include "vek_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TSolvingProgress progress;
  try {
    progress = ReadProgressFile(bytes, u"fuzz.pzl.progress");
  } catch (const EVekError&) {
    return 0;
  }
  const TSolvingProgress again =
      ReadProgressFile(ProgressFileBytes(progress), u"again.progress");  // raises: a fault
  if (again.Fingerprint != progress.Fingerprint || again.Letters != progress.Letters ||
      again.Seconds != progress.Seconds) {
    std::abort();
  }
  return 0;
}
