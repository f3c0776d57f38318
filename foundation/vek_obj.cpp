/*
 * Keeps a class registry by name and implements the object root and the two list classes. A
 * TVekObj is copied through Assign, which calls the source's virtual AssignTo, and duplicate makes
 * the copy from the dynamic class's Create. TVekList holds raw pointers and frees them only
 * through ReleaseElement, which calls each element's ReleaseAsElement, so nested lists are freed
 * recursively. TVekListObj passes every list operation to its FList, tolerating a null one, and
 * copies elements by making each from its element class and assigning into it.
 */
#include "vek_obj.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "vek_utils.h"

namespace {

// Built on first use, so that static objects of other files may use the classes and the
// registry whatever the order in which the program's statics are constructed.
const TVekClass& VekObjClass() {
  static const TVekClass cls{u"TVekObj", [] { return new TVekObj; }, [] { return new TVekObj; }};
  return cls;
}

const TVekClass& VekListObjClass() {
  static const TVekClass cls{u"TVekListObj", [] { return new TVekListObj; },
                             [] { return new TVekListObj; }};
  return cls;
}

std::map<std::u16string, TVekClassRef>& Registry() {
  static std::map<std::u16string, TVekClassRef> registry;
  return registry;
}

}  // namespace

void RegisterVekClass(TVekClassRef cls) {
  if (cls != nullptr) {
    // The map keeps only the pointer, so a registered class must stay alive as long as it may be
    // looked up.
    Registry().emplace(cls->ClassName, cls);
  }
}

TVekClassRef FindVekClass(const std::u16string& className) {
  auto it = Registry().find(className);
  return it == Registry().end() ? nullptr : it->second;
}

TVekClassRef GetVekClass(const std::u16string& className) {
  TVekClassRef cls = FindVekClass(className);
  if (cls == nullptr) {
    throw EClassNotFound(u"Class " + className + u" not found");
  }
  return cls;
}

void RegisterVekUtilsClasses() {
  static std::once_flag once;
  // call_once makes concurrent first calls register the two classes only once.
  std::call_once(once, [] {
    RegisterVekClass(&VekObjClass());
    RegisterVekClass(&VekListObjClass());
  });
}

// ---- TVekObj ----

TVekClassRef TVekObj::StaticClass() {
  return &VekObjClass();
}
TVekClassRef TVekObj::ClassType() const {
  return StaticClass();
}

void TVekObj::Assign(const TVekObj* source) {
  // The source's dynamic AssignTo decides which fields are copied into this object.
  if (source != nullptr) {
    source->AssignTo(this);
  }
}

void TVekObj::AssignTo(TVekObj* /*dest*/) const {}

TVekObj* TVekObj::duplicate() const {
  // Made by the dynamic class's Create, so a descendant that does not override ClassType is copied
  // as a plain TVekObj.
  TVekObj* copy = ClassType()->Create();
  copy->Assign(this);
  return copy;
}

TVekObj* TVekObj::Duplicate(const TVekObj* obj) {
  return obj == nullptr ? nullptr : obj->duplicate();
}

std::u16string TVekObj::ClassName() const {
  return ClassType()->ClassName;
}

// ---- TVekList ----

TVekList* TVekList::CreateNew() const {
  return new TVekList;
}

std::u16string TVekList::ClassName() const {
  return u"TVekList";
}

void TVekList::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) {
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
  }
}

void TVekList::SetCount(int n) {
  if (n < 0) {
    throw EListError(u"List count out of bounds (" + IntToStr(n) + u")");
  }
  FItems.resize(static_cast<size_t>(n), nullptr);
}

void TVekList::SetCapacity(int n) {
  // Capacity may never drop below Count; a value equal to the current capacity changes nothing.
  if (n < Count()) {
    throw EListError(u"List capacity out of bounds (" + IntToStr(n) + u")");
  }
  if (n > Capacity()) {
    FItems.reserve(static_cast<size_t>(n));
  } else if (n < Capacity()) {
    // reserve never shrinks a vector, so the elements are copied into one reserved to n and
    // swapped in.
    std::vector<TObject*> shrunk;
    shrunk.reserve(static_cast<size_t>(n));
    shrunk.assign(FItems.begin(), FItems.end());
    FItems.swap(shrunk);
  }
}

int TVekList::Add(TObject* item) {
  FItems.push_back(item);
  return Count() - 1;
}

void TVekList::Insert(int index, TObject* item) {
  // Index Count() is accepted and appends.
  if (index < 0 || index > Count()) {
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
  }
  FItems.insert(FItems.begin() + index, item);
}

void TVekList::Delete(int index) {
  CheckIndex(index);
  FItems.erase(FItems.begin() + index);
}

void TVekList::Exchange(int index1, int index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  std::swap(FItems[static_cast<size_t>(index1)], FItems[static_cast<size_t>(index2)]);
}

int TVekList::IndexOf(const TObject* item) const {
  // The first occurrence, by pointer identity.
  auto it = std::find(FItems.begin(), FItems.end(), item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

TObject* TVekList::Extract(TObject* item) {
  int ix = IndexOf(item);
  if (ix < 0) {
    return nullptr;
  }
  // Only the first occurrence goes; the element is not freed and is handed back to the caller.
  Delete(ix);
  return item;
}

int TVekList::Remove(TObject* item) {
  int ix = IndexOf(item);
  if (ix >= 0) {
    Delete(ix);
  }
  // The former index, or -1 when the item was not in the list.
  return ix;
}

TObject* TVekList::Get(int index) const {
  CheckIndex(index);
  return FItems[static_cast<size_t>(index)];
}

void TVekList::Put(int index, TObject* item) {
  CheckIndex(index);
  FItems[static_cast<size_t>(index)] = item;
}

void TVekList::Clear() {
  FItems.clear();
}

void TVekList::Sort(const std::function<int(TObject*, TObject*)>& compare) {
  // The three-way result becomes a less-than test: only a negative result puts a before b.
  std::stable_sort(FItems.begin(), FItems.end(),
                   [&](TObject* a, TObject* b) { return compare(a, b) < 0; });
}

void TVekList::ReleaseElement(TObject* element) {
  if (element != nullptr) {
    // A null slot, as SetCount leaves it, is skipped.
    element->ReleaseAsElement();
  }
}

void TVekList::FreeItem(int ix) {
  if (ix < 0 || ix >= Count()) {
    return;
  }
  ReleaseElement(FItems[static_cast<size_t>(ix)]);
  FItems.erase(FItems.begin() + ix);
}

void TVekList::ClearAll() {
  // Frees from the first element on, as FreeItem(0) would again and again, but drops the slots
  // at once at the end: removing them one by one from the front is quadratic on long lists.
  for (TObject* element : FItems) {
    ReleaseElement(element);
  }
  FItems.clear();
}

void TVekList::FreeAll() {
  for (TObject* element : FItems) {
    ReleaseElement(element);
  }
  // The slots are emptied before delete this; nothing may touch this list after the call.
  FItems.clear();
  delete this;
}

void TVekList::ClearAll(TVekList* list) {
  if (list != nullptr) {
    list->ClearAll();
  }
}

void TVekList::FreeAll(TVekList* list) {
  if (list != nullptr) {
    list->FreeAll();
  }
}

void TVekList::FreeItem(TVekList* list, int ix) {
  if (list != nullptr) {
    list->FreeItem(ix);
  }
}

void TVekList::CopyPropsTo(TVekList* /*dest*/) const {}

void TVekList::CopyItemsTo(TVekList* dest) const {
  // By index over the count at the start: `dest` may be this very list.
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    TObject* element = FItems[static_cast<size_t>(i)];
    // Only TVekObj and TVekList elements are copied; any other TObject is skipped, so the copy can
    // be shorter than the source.
    if (auto* obj = dynamic_cast<TVekObj*>(element)) {
      dest->Add(obj->duplicate());
    } else if (auto* list = dynamic_cast<TVekList*>(element)) {
      dest->Add(list->duplicate());
    }
  }
}

TVekList* TVekList::duplicate() const {
  // Properties first, then items, both through virtual hooks a descendant may extend.
  TVekList* copy = CreateNew();
  CopyPropsTo(copy);
  CopyItemsTo(copy);
  return copy;
}

// ---- TVekListObj ----

TVekListObj::TVekListObj() : FList(new TVekList), FElmClass(TVekObj::StaticClass()) {}

TVekListObj::~TVekListObj() {
  delete FList;
}

TVekClassRef TVekListObj::StaticClass() {
  return &VekListObjClass();
}
TVekClassRef TVekListObj::ClassType() const {
  return StaticClass();
}

int TVekListObj::Add(TObject* item) {
  // -1 and null results stand for a missing FList.
  return FList ? FList->Add(item) : -1;
}
void TVekListObj::Insert(int index, TObject* item) {
  if (FList) {
    FList->Insert(index, item);
  }
}
void TVekListObj::Delete(int index) {
  if (FList) {
    FList->Delete(index);
  }
}
void TVekListObj::Exchange(int index1, int index2) {
  if (FList) {
    FList->Exchange(index1, index2);
  }
}
TObject* TVekListObj::Extract(TObject* item) {
  return FList ? FList->Extract(item) : nullptr;
}
int TVekListObj::Remove(TObject* item) {
  return FList ? FList->Remove(item) : -1;
}
int TVekListObj::IndexOf(const TObject* item) const {
  return FList ? FList->IndexOf(item) : -1;
}
TObject* TVekListObj::GetItems(int index) const {
  return FList ? FList->Get(index) : nullptr;
}
void TVekListObj::SetItems(int index, TObject* item) {
  if (FList) {
    FList->Put(index, item);
  }
}
int TVekListObj::Count() const {
  return FList ? FList->Count() : 0;
}
void TVekListObj::SetCount(int n) {
  if (FList) {
    FList->SetCount(n);
  }
}
int TVekListObj::Capacity() const {
  return FList ? FList->Capacity() : 0;
}
void TVekListObj::SetCapacity(int n) {
  if (FList) {
    FList->SetCapacity(n);
  }
}
void TVekListObj::Sort(const std::function<int(TObject*, TObject*)>& compare) {
  if (FList) {
    FList->Sort(compare);
  }
}
void TVekListObj::Clear() {
  if (FList) {
    FList->Clear();
  }
}
void TVekListObj::ClearAll() {
  if (FList) {
    FList->ClearAll();
  }
}
void TVekListObj::FreeItem(int ix) {
  if (FList) {
    FList->FreeItem(ix);
  }
}

void TVekListObj::FreeAll() {
  if (FList) {
    // Frees the elements but not FList itself: the destructor that delete this runs deletes it.
    FList->ClearAll();
  }
  delete this;
}

void TVekListObj::FreeAll(TVekListObj* obj) {
  if (obj != nullptr) {
    obj->FreeAll();
  }
}

void TVekListObj::CopyPropsTo(TVekListObj* dest) const {
  // The only property copied is the element class.
  dest->SetElmClass(FElmClass);
}

void TVekListObj::CopyItemsTo(TVekListObj* dest) const {
  // The old elements of dest are freed, not just dropped; a missing list is made.
  if (dest->List() != nullptr) {
    dest->List()->ClearAll();
  } else {
    dest->SetList(new TVekList);
  }
  for (int i = 0; i < Count(); ++i) {
    // Each copy is made by CreateBare of FElmClass, not of the source element's class; TVekOwned
    // releases it if Assign throws.
    TVekOwned<TVekObj> copy(FElmClass->CreateBare());
    // An element that is not a TVekObj casts to null, and Assign of null leaves the bare copy as
    // made.
    copy->Assign(dynamic_cast<TVekObj*>(GetItems(i)));
    dest->Add(copy.release());
  }
}

void TVekListObj::AssignTo(TVekObj* dest) const {
  TVekObj::AssignTo(dest);
  // Copying into itself would free the very elements it is about to copy.
  auto* target = dynamic_cast<TVekListObj*>(dest);
  // A dest that is not a TVekListObj gets only the base copy, which copies nothing.
  if (target != nullptr && target != this) {
    CopyPropsTo(target);
    CopyItemsTo(target);
  }
}
