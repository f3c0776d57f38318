// The text-file form of TVekObj, TVekList and TVekListObj: class-name and count lines around
// the lines each element writes for itself.
#include <memory>

#include "vek_nesting_guard.h"
#include "vek_obj.h"
#include "vek_textfile.h"

// ---- TVekObj ----

bool TVekObj::LoadFromF(TVekTextFile& /*f*/) {
  return true;
}

bool TVekObj::SaveToF(TVekTextFile& /*f*/) const {
  return true;
}

void TVekObj::LoadFromFile(const std::u16string& fnm) {
  TVekTextFile f;
  f.Reset(fnm);
  LoadFromF(f);
}

void TVekObj::SaveToFile(const std::u16string& fnm) {
  TVekTextFile f;
  f.Rewrite(fnm);
  SaveToF(f);
  f.Close();
}

// ---- TVekList ----

bool TVekList::LoadBodyFromF(TVekTextFile& /*f*/) {
  return true;
}

bool TVekList::SaveBodyToF(TVekTextFile& /*f*/) const {
  return true;
}

bool TVekList::LoadFromF(TVekTextFile& f, TVekClassRef cl) {
  TVekNestingGuard guard;
  if (cl == nullptr) {
    throw EClassNotFound(u"No element class");
  }
  ClearAll();
  LoadBodyFromF(f);
  int count = f.ReadInteger();
  for (int i = 0; i < count; ++i) {
    TVekOwned<TVekObj> element(cl->Create());
    element->LoadFromF(f);
    Add(element.release());
  }
  return true;
}

// Only TVekObj elements have a text form; the count line counts exactly those, so that the
// file reads back whole.
bool TVekList::SaveToF(TVekTextFile& f) const {
  SaveBodyToF(f);
  int count = 0;
  for (TObject* element : FItems) {
    count += dynamic_cast<TVekObj*>(element) != nullptr ? 1 : 0;
  }
  f.WriteLn(count);
  for (TObject* element : FItems) {
    if (auto* obj = dynamic_cast<TVekObj*>(element)) {
      obj->SaveToF(f);
    }
  }
  return true;
}

bool TVekList::LoadFromFile(const std::u16string& fnm, TVekClassRef cl) {
  TVekTextFile f;
  f.Reset(fnm);
  return LoadFromF(f, cl);
}

bool TVekList::SaveToFile(const std::u16string& fnm) const {
  TVekTextFile f;
  f.Rewrite(fnm);
  bool result = SaveToF(f);
  f.Close();
  return result;
}

// ---- TVekListObj ----

bool TVekListObj::LoadFromF(TVekTextFile& f) {
  if (FList == nullptr) {
    return false;
  }
  SetElmClass(GetVekClass(f.ReadLn()));
  return FList->LoadFromF(f, FElmClass);
}

bool TVekListObj::SaveToF(TVekTextFile& f) const {
  if (FList == nullptr) {
    return false;
  }
  f.WriteLn(FElmClass != nullptr ? FElmClass->ClassName : std::u16string());
  return FList->SaveToF(f);
}
