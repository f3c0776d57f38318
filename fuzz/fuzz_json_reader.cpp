// Feeds arbitrary bytes to the JSON reader. Whatever it accepts must come back unchanged through
// the writer: the text written reads back into a tree that writes the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "vek_error.h"
#include "vek_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TJsonValue v;
  try {
    v.LoadFromBytes(bytes);
  } catch (const EJsonException& e) {
    if (v.JsonObject() != nullptr || v.JsonArray() != nullptr || e.errpos() < 0) {
      std::abort();  // a failed read leaves no content
    }
    return 0;
  }
  const std::u16string text = v.AsString();
  TJsonValue again;
  again.SetAsString(text);
  if (again.AsString() != text) {
    std::abort();
  }
  // Paths taken from the input: lookups find something or nothing, or reject a bad index.
  const std::u16string path = text.substr(0, 24);
  try {
    v.GetValuesDecoded(path);
    if (TJsonObject* o = v.JsonObject()) {
      o->SetValues(path, u"[1]");
    }
  } catch (const EVekError&) {
  }
  return 0;
}
