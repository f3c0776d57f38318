/*
 * Lays out a value tree as text without recursion: TJsonWriter keeps a stack of open objects and
 * arrays, each with the index of its next entry and the prefix for its closing line. Value writes
 * a scalar at once or opens a container, and Run then writes the top frame's next entry, pushing
 * any container it meets and closing a frame once all its entries are written. Each entry sits on
 * its own line, one tab deeper than its container, and lines end with CR LF.
 */
#include "vek_json_writer.h"

#include <vector>

#include "vek_json_array.h"
#include "vek_json_object.h"
#include "vek_json_text.h"
#include "vek_json_value.h"

namespace {

const std::u16string kLineBreak = u"\r\n";
const char16_t kIndent = u'\t';

struct TWriteFrame {
  const TJsonObject* Obj;
  const TJSonArray* Arr;
  int Next;  // the next member or element to write
  std::u16string Prefix;
};

std::u16string ScalarText(const TJsonValue& v) {
  switch (v.JSonType()) {
    case js_none:
      return u"<Undefined>";
    case js_string:
      return JsonEncode(v.Str());
    case js_number:
      return TrimText(v.Str());
    case js_true:
      return u"true";
    case js_false:
      return u"false";
    case js_null:
      return u"null";
    // A js_object or js_array value with no object or array behind it writes nothing.
    default:
      return u"";  // an object or array without content
  }
}

class TJsonWriter {
 public:
  explicit TJsonWriter(std::u16string& out) : FOut(out) {}

  void Open(const TJsonObject* o, const TJSonArray* a, const std::u16string& prefix) {
    FOut += o != nullptr ? u'{' : u'[';
    FOut += kLineBreak;
    FStack.push_back(TWriteFrame{o, a, 0, prefix});
  }

  void Value(const TJsonValue& v, const std::u16string& prefix) {
    if (v.JsonObject() != nullptr || v.JsonArray() != nullptr) {
      Open(v.JsonObject(), v.JsonArray(), prefix);
    } else {
      FOut += ScalarText(v);
    }
  }

  void Run() {
    while (!FStack.empty()) {
      TWriteFrame& f = FStack.back();
      const int count = f.Obj != nullptr ? f.Obj->Count() : f.Arr->Count();
      // An empty container still gets a line break before its closing bracket: an empty object at
      // prefix "" gives {, CR LF, CR LF, }.
      if (f.Next >= count) {
        FOut += kLineBreak;
        FOut += f.Prefix;
        FOut += f.Obj != nullptr ? u'}' : u']';
        FStack.pop_back();
        continue;
      }
      if (f.Next > 0) {
        FOut += u',';
        FOut += kLineBreak;
      }
      const int index = f.Next++;
      const std::u16string inner = f.Prefix + kIndent;
      FOut += inner;
      if (f.Obj != nullptr) {
        FOut += u'"' + JsonEscape(f.Obj->GetFields(index)) + u"\" : ";
      }
      // `f` may be invalidated here: Value can push a frame.
      const TJsonValue* child =
          f.Obj != nullptr ? f.Obj->GetJsonValues(index) : f.Arr->GetJsonValues(index);
      // A missing child leaves only the indent, plus the member name for an object, on its line.
      if (child != nullptr) {
        Value(*child, inner);
      }
    }
  }

 private:
  std::u16string& FOut;
  std::vector<TWriteFrame> FStack;
};

}  // namespace

std::u16string JsonInlineText(const TJsonValue* v, const TJsonObject* o, const TJSonArray* a,
                              const std::u16string& prefix) {
  std::u16string out;
  TJsonWriter writer(out);
  // With no value the object or array is opened directly; with none of the three the result is
  // empty.
  if (v != nullptr) {
    writer.Value(*v, prefix);
  } else if (o != nullptr || a != nullptr) {
    writer.Open(o, a, prefix);
  }
  writer.Run();
  return out;
}
