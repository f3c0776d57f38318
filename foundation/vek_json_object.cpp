/*
 * Keeps the members as (name, owned value pointer) pairs in a vector. Lookups are by index, or by
 * the first member with an exactly equal name. A path is a list of dot-separated elements, each a
 * name with optional indices taken apart by SplitIndexedName. GetJsonValuesByName walks a path
 * without changing anything and returns null at the first gap. SetJsonValuesByName parses the
 * whole path first, then walks it, adding missing members and replacing values of the wrong kind
 * with new objects or arrays. SetValues and the Decoded forms build their value from JSON text
 * before storing it.
 */
#include "vek_json_object.h"

#include <memory>

#include "vek_error.h"
#include "vek_json_array.h"
#include "vek_json_path.h"
#include "vek_json_reader.h"
#include "vek_json_text.h"
#include "vek_json_value.h"
#include "vek_json_writer.h"
#include "vek_utils.h"

TVekClassRef TJsonObject::ClassType() const {
  return VekClassOf<TJsonObject>(u"TJsonObject");
}

namespace {

struct TPathElement {
  std::u16string Name;
  TLongintList Indices;
};

// The elements of a store path. The elements after the first are those of the rest of the
// path rejoined (so "a..b" is "a.b"); a path that leaves nothing to store into is refused
// before the tree changes.
std::vector<TPathElement> ParseStorePath(const std::u16string& fnm) {
  std::vector<TPathElement> result;
  TStringList elements = SplitString(fnm, u".");
  for (;;) {
    if (elements.empty()) {
      throw EListError(u"List index out of bounds (0)");
    }
    TPathElement element;
    // SplitIndexedName may raise on a malformed index. Because the whole path is parsed here
    // before anything is stored, such an error leaves the tree untouched.
    SplitIndexedName(elements[0], element.Name, element.Indices);
    result.push_back(std::move(element));
    if (elements.size() == 1) {
      return result;
    }
    elements =
        SplitString(JoinStrings(TStringList(elements.begin() + 1, elements.end()), u"."), u".");
  }
}

// The value of member `member`, replaced first by a new empty value of kind `t` unless it
// already has content of that kind.
TJsonValue* EnsureContainer(TJsonObject& owner, int member, TJsonType t) {
  TJsonValue* current = owner.GetJsonValues(member);
  const bool fits =
      t == js_object ? current->JsonObject() != nullptr : current->JsonArray() != nullptr;
  if (fits) {
    return current;
  }
  auto* fresh = new TJsonValue(t);
  owner.SetJsonValues(member, fresh);
  return fresh;
}

}  // namespace

TJsonObject::TJsonObject(const std::u16string& v, int& i) {
  ParseText(v, i);
}

TJsonObject::~TJsonObject() {
  Clear();
}

void TJsonObject::Clear() {
  // The members are moved out first, so the object is already empty while their values are being
  // deleted.
  auto members = std::move(FStringList);
  FStringList.clear();
  for (auto& member : members) {
    delete member.second;
  }
}

std::u16string TJsonObject::GetFields(int index) const {
  return index >= 0 && index < Count()
             ? std::u16string(FStringList[static_cast<size_t>(index)].first.View())
             : std::u16string();
}

int TJsonObject::GetMembers(const std::u16string& mnm) const {
  for (int i = 0; i < Count(); ++i) {
    if (FStringList[static_cast<size_t>(i)].first.View() == mnm) {
      return i;
    }
  }
  return -1;
}

TJsonValue* TJsonObject::GetJsonValues(int index) const {
  return index >= 0 && index < Count() ? FStringList[static_cast<size_t>(index)].second : nullptr;
}

bool TJsonObject::SetJsonValues(int index, TJsonValue* v) {
  if (index < 0 || index >= Count()) {
    return false;
  }
  TJsonValue*& slot = FStringList[static_cast<size_t>(index)].second;
  // The old value is freed only when a different pointer comes in, so storing the same value again
  // keeps it alive.
  if (slot != v) {
    delete slot;
    slot = v;
  }
  return true;
}

void TJsonObject::AddMember(const std::u16string& name, TJsonValue* v) {
  FStringList.emplace_back(TJsonName(name), v);
}

TJsonValue* TJsonObject::GetJsonValuesByName(const std::u16string& fnm) const {
  const TJsonObject* obj = this;
  TStringList elements = SplitString(fnm, u".");
  for (;;) {
    if (elements.empty()) {
      return nullptr;
    }
    std::u16string name;
    TLongintList indices;
    SplitIndexedName(elements[0], name, indices);
    // An unknown name gives -1, and GetJsonValues turns that into null, which ends the walk.
    TJsonValue* current = obj->GetJsonValues(obj->GetMembers(name));
    if (current == nullptr) {
      return nullptr;
    }
    for (int32_t index : indices) {
      // Negative indices are skipped when reading, so "a[-1]" yields the value of "a" itself.
      if (index < 0) {
        continue;
      }
      const TJSonArray* a = current->JsonArray();
      current = a != nullptr ? a->GetJsonValues(index) : nullptr;
      if (current == nullptr) {
        return nullptr;
      }
    }
    if (elements.size() == 1) {
      return current;
    }
    obj = current->JsonObject();
    if (obj == nullptr) {
      return nullptr;
    }
    elements =
        SplitString(JoinStrings(TStringList(elements.begin() + 1, elements.end()), u"."), u".");
  }
}

bool TJsonObject::SetJsonValuesByName(const std::u16string& fnm, TJsonValue* v) {
  const std::vector<TPathElement> path = ParseStorePath(fnm);
  TJsonObject* obj = this;
  for (size_t k = 0; k < path.size(); ++k) {
    const TPathElement& element = path[k];
    const bool last = k + 1 == path.size();
    int member = obj->GetMembers(element.Name);
    if (member < 0) {
      // A missing member is appended as js_none. EnsureContainer then replaces it, or the final
      // store overwrites it.
      obj->AddMember(element.Name, new TJsonValue(js_none));
      member = obj->Count() - 1;
    }
    if (element.Indices.empty()) {
      if (last) {
        obj->SetJsonValues(member, v);
        return true;
      }
      obj = EnsureContainer(*obj, member, js_object)->JsonObject();
      continue;
    }
    TJSonArray* a = EnsureContainer(*obj, member, js_array)->JsonArray();
    // Every index but the last names an inner array. A missing or non-array element there becomes
    // a new array, placed through CheckIndex. For example, "a[5,0]" on an empty array appends the
    // inner array at index 0, not at 5.
    for (size_t j = 0; j + 1 < element.Indices.size(); ++j) {
      const int index = element.Indices[j];
      TJsonValue* inner = a->GetJsonValues(index);
      if (inner == nullptr || inner->JsonArray() == nullptr) {
        inner = new TJsonValue(js_array);
        a->SetJsonValues(a->CheckIndex(index), inner);
      }
      a = inner->JsonArray();
    }
    const int lastIndex = element.Indices.back();
    if (last) {
      // The last index follows SetJsonValues: an index in range replaces, a negative one inserts
      // in front, and one past the end appends.
      a->SetJsonValues(lastIndex, v);
      return true;
    }
    TJsonValue* target = a->GetJsonValues(lastIndex);
    // For "a[2].b", the element at 2 must be an object. Otherwise a new object is stored there,
    // and "b" is then added to it.
    if (target == nullptr || target->JsonObject() == nullptr) {
      target = new TJsonValue(js_object);
      a->SetJsonValues(lastIndex, target);
    }
    obj = target->JsonObject();
  }
  return false;  // not reached: the last element always stores
}

std::u16string TJsonObject::GetValues(const std::u16string& fnm) const {
  const TJsonValue* v = GetJsonValuesByName(fnm);
  return v != nullptr ? v->AsString() : std::u16string();
}

void TJsonObject::SetValues(const std::u16string& fnm, const std::u16string& v) {
  int p = 1;
  // The text is read from position 1 before the tree is touched. If the read or the path raises,
  // the unique_ptr frees the value.
  auto value = std::make_unique<TJsonValue>(v, p);
  if (SetJsonValuesByName(fnm, value.get())) {
    value.release();
  }
}

std::u16string TJsonObject::GetValuesDecoded(const std::u16string& fnm) const {
  return JsonDecode(GetValues(fnm));
}

void TJsonObject::SetValuesDecoded(const std::u16string& fnm, const std::u16string& v) {
  SetValues(fnm, JsonEncode(v));
}

std::u16string TJsonObject::AsString() const {
  return BuildText(u"");
}

void TJsonObject::ParseText(const std::u16string& text, int& p) {
  TJsonReader::ReadObject(*this, text, p);
}

std::u16string TJsonObject::BuildText(const std::u16string& P) const {
  // An object's text always opens on a new line, indented by P.
  return u"\r\n" + P + JsonInlineText(nullptr, this, nullptr, P);
}
