// Feeds arbitrary bytes to the word-list reader. The lines it reads must come back through the
// writer unchanged, but for a lone surrogate (from UTF-16 input or an encoded surrogate), which
// no file gets: it is written as U+FFFD. A puzzle loads the lines as its word list, counts them
// and saves them again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "nelvo_cwl_file.h"
#include "nelvo_puzzle.h"
#include "vek_utils.h"

namespace {

const std::string& ScratchFile() {
  static const std::string name = "/tmp/fuzz_word_list_" + std::to_string(getpid()) + ".cwl";
  return name;
}

// `lines` as any writer gives them back: every lone surrogate turned into U+FFFD.
TStringList AsWritten(const TStringList& lines) {
  TStringList written;
  written.reserve(lines.size());
  for (const std::u16string& line : lines) {
    written.push_back(Utf8ToUtf16(Utf16ToUtf8(line)));
  }
  return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const TStringList lines = DecodeCwlLines(bytes);
  if (DecodeCwlLines(EncodeCwlLines(lines)) != AsWritten(lines)) {
    std::abort();  // the writer lost or changed a character
  }

  const std::u16string file = Utf8ToUtf16(ScratchFile());
  std::ofstream(ScratchFile(), std::ios::binary | std::ios::trunc) << bytes;
  TPuzzle puzzle(TPuzzleSetup{u"", {}, false});
  puzzle.LoadCrossWordList(file);
  puzzle.CWList()->Histogram();
  puzzle.SaveCrossWordList(file);
  puzzle.LoadCrossWordList(file);
  unlink(ScratchFile().c_str());
  return 0;
}
