// The binary stream form of TVekObj, TVekList and TVekListObj.
#include <cstdint>
#include <memory>

#include "vek_nesting_guard.h"
#include "vek_obj.h"
#include "vek_stream.h"

namespace {

// Lists and TVekObjs have a stream form of their own; anything else (and a null slot) has
// none, so it is left out rather than recorded as a name that reads back as garbage.
bool HasStreamForm(const TObject* element) {
  return dynamic_cast<const TVekObj*>(element) != nullptr ||
         dynamic_cast<const TVekList*>(element) != nullptr;
}

int CountStored(const TVekList* list, bool (*stored)(const TObject*)) {
  int count = 0;
  for (int i = 0; list != nullptr && i < list->Count(); ++i) {
    count += stored(list->Get(i)) ? 1 : 0;
  }
  return count;
}

// The elements of a TVekListObj are read back as instances of its element class.
bool IsVekObj(const TObject* element) {
  return dynamic_cast<const TVekObj*>(element) != nullptr;
}

}  // namespace

// ---- TVekObj ----

void TVekObj::SaveToStream(TVekStream& /*stream*/) const {
  throw EVekError(u"Not implemented");
}

void TVekObj::LoadFromStream(TVekStream& /*stream*/) {
  throw EVekError(u"Not implemented");
}

// ---- TVekList ----

void TVekList::LoadBodyFromStream(TVekStream& /*stream*/) {}

void TVekList::SaveBodyToStream(TVekStream& /*stream*/) const {}

void TVekList::SaveToStream(TVekStream& stream) const {
  SaveBodyToStream(stream);
  stream.WriteInt32(CountStored(this, HasStreamForm));
  for (TObject* element : FItems) {
    if (auto* obj = dynamic_cast<TVekObj*>(element)) {
      stream.WriteString(obj->ClassName());
      obj->SaveToStream(stream);
    } else if (auto* list = dynamic_cast<TVekList*>(element)) {
      stream.WriteString(list->ClassName());
      list->SaveToStream(stream);
    }
  }
}

void TVekList::LoadFromStream(TVekStream& stream, TVekClassRef cl) {
  TVekNestingGuard guard;
  ClearAll();
  LoadBodyFromStream(stream);
  int count = stream.ReadInt32();
  for (int i = 0; i < count; ++i) {
    std::u16string className = stream.ReadString();
    if (className == ClassName()) {
      TVekOwned<TVekList> nested(new TVekList);
      nested->LoadFromStream(stream, cl);
      Add(nested.release());
      continue;
    }
    TVekClassRef named = GetVekClass(className);
    TVekOwned<TVekObj> element((cl != nullptr ? cl : named)->Create());
    element->LoadFromStream(stream);
    Add(element.release());
  }
}

// ---- TVekListObj ----

void TVekListObj::SaveBodyToStream(TVekStream& stream) const {
  stream.WriteString(FElmClass != nullptr ? FElmClass->ClassName : std::u16string());
}

void TVekListObj::LoadBodyFromStream(TVekStream& stream) {
  SetElmClass(GetVekClass(stream.ReadString()));
}

void TVekListObj::SaveToStream(TVekStream& stream) const {
  int64_t start = stream.Position();
  stream.WriteInt64(0);
  SaveBodyToStream(stream);
  stream.WriteInt32(CountStored(FList, IsVekObj));
  for (int i = 0; i < Count(); ++i) {
    if (auto* obj = dynamic_cast<TVekObj*>(GetItems(i))) {
      obj->SaveToStream(stream);
    }
  }
  int64_t end = stream.Position();
  stream.SetPosition(start);
  stream.WriteInt64(end - start);
  stream.SetPosition(stream.Size());
}

void TVekListObj::LoadFromStream(TVekStream& stream) {
  TVekNestingGuard guard;
  const int64_t start = stream.Position();
  const int64_t size = stream.ReadInt64();
  // A size shorter than its own field would send the stream back into this record.
  if (size < 8 || size > INT64_MAX - start) {
    throw EReadError(u"Invalid record size");
  }
  // The record ends where its size says, whatever its elements read.
  struct TMoveToEnd {
    TVekStream& stream;
    int64_t end;
    ~TMoveToEnd() { stream.SetPosition(end); }
  } moveToEnd{stream, start + size};

  LoadBodyFromStream(stream);
  if (FList != nullptr) {
    FList->ClearAll();
  } else {
    FList = new TVekList;
  }
  int count = stream.ReadInt32();
  for (int i = 0; i < count; ++i) {
    TVekOwned<TVekObj> element(FElmClass->CreateBare());
    element->LoadFromStream(stream);
    Add(element.release());
  }
}
