// Feeds arbitrary bytes to the ipuz reader. A file that is read must write as valid UTF-8 and
// read back to the same file (title and the other texts included); one that is refused must
// leave the grid as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "nelvo_ipuz.h"
#include "vek_utils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TPuzzle puzzle(NoWordList());
  TIpuzContent content;
  if (!ReadAllOrNothing(puzzle, [&] { content = ReadIpuz(puzzle, bytes); })) {
    return 0;
  }
  const std::string written = IpuzText(puzzle, content.Info);
  if (!IsValidUtf8(written)) {
    std::abort();
  }
  TPuzzle again(NoWordList());
  const TIpuzContent contentAgain = ReadIpuz(again, written);  // raises: a fault
  if (IpuzText(again, contentAgain.Info) != written) {
    std::abort();
  }
  return 0;
}
