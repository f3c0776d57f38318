// The object root and the owning object lists of the library.
//
// Ownership is explicit: a TVekList never frees its elements on its own. Only FreeItem,
// ClearAll and FreeAll do, and they release nested lists recursively. A list's destructor,
// Clear, Delete, Remove, Extract and shrinking Count only drop references. Candidate lists
// and other views rely on that: they are destroyed with `delete` and leave the elements alive.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "vek_error.h"

// Common root of everything a TVekList may hold (the untyped element of a list).
class TObject {
 public:
  virtual ~TObject() = default;
  // The name under which the stream form records an element of a list.
  virtual std::u16string ClassName() const { return u"TObject"; }
  // How a list frees this object when it frees its elements: a plain object is deleted, a
  // list or list object frees its own elements first. A virtual call, so freeing a list of a
  // hundred thousand words asks no type question per word.
  virtual void ReleaseAsElement() { delete this; }
};

class TVekObj;
class TVekStream;
class TVekTextFile;
class TVekXmlNode;

// A class reference: what the class registry knows about a class. `Create` runs the class's
// own constructor; `CreateBare` makes the object with the base construction only (an element
// made by TVekListObj::CopyItemsTo and then filled by Assign).
struct TVekClass {
  std::u16string ClassName;
  std::function<TVekObj*()> Create;
  std::function<TVekObj*()> CreateBare;
};
using TVekClassRef = const TVekClass*;

// The class reference of the TVekObj descendant `T`, made by its default constructor both ways:
// what a descendant's ClassType returns, so that ClassName, duplicate and the XML form give its
// own class. The program registers no such class: only TVekObj and TVekListObj are registered.
template <class T>
TVekClassRef VekClassOf(const char16_t* className) {
  static const TVekClass cls{className, [] { return new T; }, [] { return new T; }};
  return &cls;
}

// Registers a class under its name; a second registration of the same name changes nothing.
void RegisterVekClass(TVekClassRef cls);
// The registered class of that name, or null.
TVekClassRef FindVekClass(const std::u16string& className);
// The registered class of that name; raises EClassNotFound when there is none.
TVekClassRef GetVekClass(const std::u16string& className);
// Registers TVekObj and TVekListObj; runs once however often it is called.
void RegisterVekUtilsClasses();

class TVekObj : public TObject {
 public:
  TVekObj() = default;
  ~TVekObj() override = default;

  // The dynamic class. Every class that may be made from a class reference overrides it.
  virtual TVekClassRef ClassType() const;
  static TVekClassRef StaticClass();

  // Copies `source` into this object by `source->AssignTo(this)`; a null source changes nothing.
  void Assign(const TVekObj* source);
  // Copies this object's own fields into `dest`; does nothing in TVekObj.
  virtual void AssignTo(TVekObj* dest) const;
  // A new object of the same dynamic class (made by its Create), filled by Assign.
  virtual TVekObj* duplicate() const;
  // The duplicate of `obj`, or null for a null reference. The caller owns the result.
  static TVekObj* Duplicate(const TVekObj* obj);

  std::u16string ClassName() const override;

  // ---- persistence: text file, stream and XML forms ----
  // The inner text of the XML form; empty in TVekObj.
  virtual std::u16string GenXMLData() const;
  // Reads the object's fields from its XML element; does nothing in TVekObj.
  virtual void ProcessXMLData(const TVekXmlNode& node);
  // TVekObj has no stream form: both raise "Not implemented".
  virtual void SaveToStream(TVekStream& stream) const;
  virtual void LoadFromStream(TVekStream& stream);
  // Hooks of the text-file form; TVekObj reads and writes nothing and returns true.
  virtual bool LoadFromF(TVekTextFile& f);
  virtual bool SaveToF(TVekTextFile& f) const;
  // Reads the text file through LoadFromF / replaces it with the output of SaveToF.
  virtual void LoadFromFile(const std::u16string& fnm);
  virtual void SaveToFile(const std::u16string& fnm);
  // The XML form: "<ClassName>" CR LF, GenXMLData, "</ClassName>" CR LF.
  std::u16string XMLData() const;
  // Parses `xml` and hands its document element to ProcessXMLData.
  void SetXMLData(const std::u16string& xml);
};

// A list of object references (the platform's untyped list) that can free what it holds.
class TVekList : public TObject {
 public:
  TVekList() = default;
  ~TVekList() override = default;  // drops the references only
  TVekList(const TVekList&) = delete;
  TVekList& operator=(const TVekList&) = delete;

  // A new, empty list of the same dynamic class (the virtual constructor).
  virtual TVekList* CreateNew() const;

  int Count() const { return static_cast<int>(FItems.size()); }
  void SetCount(int n);  // growing appends null slots, shrinking frees nothing
  int Capacity() const { return static_cast<int>(FItems.capacity()); }
  void SetCapacity(int n);

  int Add(TObject* item);
  void Insert(int index, TObject* item);  // 0..Count
  void Delete(int index);
  void Exchange(int index1, int index2);
  int IndexOf(const TObject* item) const;
  TObject* Extract(TObject* item);
  int Remove(TObject* item);
  TObject* Get(int index) const;
  void Put(int index, TObject* item);  // overwriting frees nothing
  virtual void Clear();                // empties the list, frees nothing
  // Sorts with a comparison of two elements (negative, zero, positive); ties keep their order.
  void Sort(const std::function<int(TObject*, TObject*)>& compare);

  // Frees element `ix` (recursively for lists) and removes its slot; ignores a bad index.
  void FreeItem(int ix);
  // Frees every element and leaves the list empty.
  void ClearAll();
  // Frees every element and then this list itself: the caller's reference dangles afterwards.
  void FreeAll();
  void ReleaseAsElement() override { FreeAll(); }

  virtual void CopyPropsTo(TVekList* dest) const;
  virtual void CopyItemsTo(TVekList* dest) const;
  // A new list of the same class with copies of the TVekObj and TVekList elements.
  virtual TVekList* duplicate() const;

  // Null-safe forms, for a list reference that may be null.
  static void ClearAll(TVekList* list);
  static void FreeAll(TVekList* list);
  static void FreeItem(TVekList* list, int ix);

  // Releases one element by the recursive rule (TVekList, then TVekListObj, then plain free).
  static void ReleaseElement(TObject* element);

  std::u16string ClassName() const override;

  // ---- persistence: text file, stream and XML forms ----
  // Hooks for a descendant's own settings, stored before the elements; nothing in TVekList.
  virtual bool LoadBodyFromF(TVekTextFile& f);
  virtual bool SaveBodyToF(TVekTextFile& f) const;
  virtual void LoadBodyFromStream(TVekStream& stream);
  virtual void SaveBodyToStream(TVekStream& stream) const;
  // Text form: the body, a count line, each element's SaveToF. Reading frees the old elements
  // and makes each new one with `cl`.
  virtual bool LoadFromF(TVekTextFile& f, TVekClassRef cl);
  virtual bool SaveToF(TVekTextFile& f) const;
  virtual bool LoadFromFile(const std::u16string& fnm, TVekClassRef cl);
  virtual bool SaveToFile(const std::u16string& fnm) const;
  // Stream form: the body, a 32-bit count, then per element its class name and its own form.
  // Reading makes each element with `cl`, or with the registered class of its name when `cl`
  // is null; an element named like this list class is read as a nested list.
  virtual void LoadFromStream(TVekStream& stream, TVekClassRef cl);
  virtual void SaveToStream(TVekStream& stream) const;
  // XML form: a "listitems" element with the count and each element's XML form.
  virtual std::u16string GenXMLData() const;
  virtual void ProcessXMLData(const TVekXmlNode& node);
  std::u16string XMLData() const;
  void SetXMLData(const std::u16string& xml);

 protected:
  std::vector<TObject*> FItems;

 private:
  void CheckIndex(int index) const;
};

// A TVekObj wrapping one TVekList and the class of its elements. Every list operation passes
// through to FList and is harmless when FList is null.
class TVekListObj : public TVekObj {
 public:
  TVekListObj();
  ~TVekListObj() override;  // frees the list object, not its elements

  TVekClassRef ClassType() const override;
  static TVekClassRef StaticClass();

  TVekList* List() const { return FList; }
  void SetList(TVekList* list) { FList = list; }  // frees nothing
  TVekClassRef ElmClass() const { return FElmClass; }
  void SetElmClass(TVekClassRef cls) { FElmClass = cls; }

  int Add(TObject* item);
  void Insert(int index, TObject* item);
  void Delete(int index);
  void Exchange(int index1, int index2);
  TObject* Extract(TObject* item);
  int Remove(TObject* item);
  int IndexOf(const TObject* item) const;
  TObject* GetItems(int index) const;
  void SetItems(int index, TObject* item);
  int Count() const;
  void SetCount(int n);
  int Capacity() const;
  void SetCapacity(int n);
  void Sort(const std::function<int(TObject*, TObject*)>& compare);
  virtual void Clear();
  void ClearAll();
  void FreeItem(int ix);
  // Frees the elements, then this object: the caller's reference dangles afterwards.
  void FreeAll();
  static void FreeAll(TVekListObj* obj);
  void ReleaseAsElement() override { FreeAll(); }

  virtual void CopyPropsTo(TVekListObj* dest) const;
  virtual void CopyItemsTo(TVekListObj* dest) const;
  void AssignTo(TVekObj* dest) const override;

  // ---- persistence ----
  // Text form: a line with the element class name, then the wrapped list's form.
  bool LoadFromF(TVekTextFile& f) override;
  bool SaveToF(TVekTextFile& f) const override;
  // Stream form: a self-delimiting record (64-bit size, element class, count, elements).
  void SaveToStream(TVekStream& stream) const override;
  void LoadFromStream(TVekStream& stream) override;
  // "<cl>", the element class name, "</cl>", then the wrapped list's XML form.
  std::u16string GenXMLData() const override;
  void ProcessXMLData(const TVekXmlNode& node) override;
  // The element class name as a stream string / read back and looked up in the registry.
  virtual void SaveBodyToStream(TVekStream& stream) const;
  virtual void LoadBodyFromStream(TVekStream& stream);

 protected:
  TVekList* FList = nullptr;
  TVekClassRef FElmClass = nullptr;
};

// Owns an element under construction (while it loads, say) and, should that fail, releases it
// by the lists' rule, so that a half-read nested list frees what it had read.
struct TVekElementRelease {
  void operator()(TObject* element) const { TVekList::ReleaseElement(element); }
};
template <class T>
using TVekOwned = std::unique_ptr<T, TVekElementRelease>;
