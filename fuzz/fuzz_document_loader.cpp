// Feeds arbitrary bytes to the layout/puzzle loader (the file form of a document, as
// TPuzzle::LoadFromFile reads it). A document that loads must save and load again to the same
// document; one that fails must leave the grid as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "vek_json.h"

namespace {

std::u16string Document(const TPuzzle& puzzle) {
  std::unique_ptr<TJsonValue> v(puzzle.AsJson());
  return v->AsString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TPuzzle puzzle(NoWordList());
  const bool read = ReadAllOrNothing(puzzle, [&] {
    TJsonValue document;
    document.LoadFromBytes(bytes);
    puzzle.SetAsJson(&document);
  });
  if (!read) {
    return 0;
  }
  const std::u16string loaded = Document(puzzle);
  TJsonValue saved;
  saved.SetAsString(loaded);
  TPuzzle again(NoWordList());
  again.SetAsJson(&saved);
  if (Document(again) != loaded) {
    std::abort();
  }
  return 0;
}
