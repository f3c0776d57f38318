/*
 * Tests TVekList, TVekListObj and TVekObj. The cases show which operations free elements and which
 * only drop references, how indexes are checked, that sorting is stable, and how duplicate and
 * Assign copy. They also cover null receivers and the class registry. TCounted and TCountedList
 * report through their static Live counters what a call freed. TNamed gives a registered, copyable
 * class whose content AssignTo copies.
 */
#include "vek_obj.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts its live instances, so a test sees which elements a list freed.
class TCounted : public TVekObj {
 public:
  TCounted() { ++Live; }
  ~TCounted() override { --Live; }
  // Shared by every test in the process and checked as an absolute count, so each test must free
  // every TCounted it makes before it ends.
  static inline int Live = 0;
};

// A list that counts its live instances.
class TCountedList : public TVekList {
 public:
  TCountedList() { ++Live; }
  ~TCountedList() override { --Live; }
  static inline int Live = 0;
};

// A copyable object: AssignTo copies the name.
class TNamed : public TVekObj {
 public:
  explicit TNamed(std::u16string name = u"") : Name(std::move(name)) {}
  static TVekClassRef StaticClass() {
    // The object from Create carries its own name, so a duplicate named "x" shows that AssignTo
    // ran on it afterwards.
    static const TVekClass cls{u"TNamed", [] { return new TNamed(u"made by Create"); },
                               [] { return new TNamed; }};
    return &cls;
  }
  TVekClassRef ClassType() const override { return StaticClass(); }
  // Copies only into a TNamed; any other destination is left as it was.
  void AssignTo(TVekObj* dest) const override {
    if (auto* named = dynamic_cast<TNamed*>(dest)) {
      named->Name = Name;
    }
  }
  std::u16string Name;
};

// An element that is not a TVekObj.
class TForeign : public TObject {};

// Element i must be a TNamed.
std::u16string NameAt(const TVekListObj& obj, int i) {
  return dynamic_cast<TNamed*>(obj.GetItems(i))->Name;
}

}  // namespace

// FreeAll frees the nested list with its element and skips the null slot; outer itself is freed
// too, which is why TCountedList::Live reaches 0.
TEST(VekList, FreeAllReleasesNestedLists) {
  auto* inner = new TCountedList;
  inner->Add(new TCounted);
  auto* outer = new TCountedList;
  outer->Add(inner);
  outer->Add(nullptr);
  ASSERT_EQ(TCountedList::Live, 2);
  ASSERT_EQ(TCounted::Live, 1);
  outer->FreeAll();
  EXPECT_EQ(TCountedList::Live, 0);
  EXPECT_EQ(TCounted::Live, 0);
}

// FreeItem does nothing for -1 or Count, where Delete would throw.
TEST(VekList, FreeItemIgnoresAnIndexOutOfRange) {
  TVekList list;
  list.Add(new TCounted);
  for (int ix : {-1, 1}) {
    list.FreeItem(ix);
    EXPECT_EQ(list.Count(), 1) << ix;
    EXPECT_EQ(TCounted::Live, 1) << ix;
  }
  list.FreeItem(0);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(TCounted::Live, 0);
}

// ClearAll frees elements down through a nested TVekList and a TVekListObj, drops null slots, and
// leaves the list itself usable and empty.
TEST(VekList, ClearAllFreesElementsAndNullSlotsKeepingTheList) {
  TVekList list;
  list.Add(new TCounted);
  list.Add(nullptr);
  auto* nested = new TVekList;
  nested->Add(new TCounted);
  list.Add(nested);
  auto* wrapped = new TVekListObj;
  wrapped->Add(new TCounted);
  list.Add(wrapped);
  list.ClearAll();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(TCounted::Live, 0);
}

TEST(VekList, NullReceiversAreHarmless) {
  TVekList::ClearAll(nullptr);
  TVekList::FreeAll(nullptr);
  TVekList::FreeItem(nullptr, 0);
  TVekListObj::FreeAll(nullptr);
  EXPECT_EQ(TVekObj::Duplicate(nullptr), nullptr);
}

// Extract gives the element or nullptr once it is gone, Remove gives its former index (1 after b
// left) or -1, and SetCount grows with null slots; no call frees anything, so all three stay
// alive.
TEST(VekList, RemovingOperationsDropReferencesOnly) {
  TCounted a, b, c;
  TVekList list;
  list.Add(&a);
  list.Add(&b);
  list.Add(&c);
  EXPECT_EQ(list.Extract(&b), &b);
  EXPECT_EQ(list.Extract(&b), nullptr);
  EXPECT_EQ(list.Remove(&c), 1);
  EXPECT_EQ(list.Remove(&c), -1);
  list.SetCount(3);
  EXPECT_EQ(list.Get(2), nullptr);
  list.Delete(0);
  list.Clear();
  EXPECT_EQ(TCounted::Live, 3);
}

// Get, Put, Delete and Exchange need 0..Count-1, Insert allows 0..Count, and a capacity below the
// count (1 with Count 2) throws.
TEST(VekList, IndexErrors) {
  TVekList list;
  list.Add(nullptr);
  EXPECT_THROW(list.Delete(1), EListError);
  EXPECT_THROW(list.Get(-1), EListError);
  EXPECT_THROW(list.Put(1, nullptr), EListError);
  EXPECT_THROW(list.Exchange(0, 1), EListError);
  EXPECT_THROW(list.Insert(2, nullptr), EListError);
  list.Insert(1, nullptr);  // Count itself is a valid insertion point
  EXPECT_EQ(list.Count(), 2);
  EXPECT_THROW(list.SetCount(-1), EListError);
  EXPECT_THROW(list.SetCapacity(1), EListError);
}

// The comparator looks only at first letters, so "b1" and "b2" tie and must keep their order: b,
// a, c.
TEST(VekList, SortKeepsTheOrderOfTies) {
  TNamed a(u"b1"), b(u"a"), c(u"b2");
  TVekList list;
  for (TNamed* n : {&a, &b, &c}) {
    list.Add(n);
  }
  list.Sort([](TObject* x, TObject* y) {
    return static_cast<int>(static_cast<TNamed*>(x)->Name[0]) -
           static_cast<int>(static_cast<TNamed*>(y)->Name[0]);
  });
  EXPECT_EQ(list.Get(0), &b);
  EXPECT_EQ(list.Get(1), &a);
  EXPECT_EQ(list.Get(2), &c);
}

// TVekObj elements and nested lists are copied as new objects, while TForeign and the null slot
// are dropped, leaving 2 of 4.
TEST(VekList, DuplicateCopiesObjectsAndListsAndSkipsTheRest) {
  TVekList list;
  list.Add(new TNamed(u"x"));
  list.Add(new TForeign);
  list.Add(nullptr);
  auto* nested = new TVekList;
  nested->Add(new TNamed(u"y"));
  list.Add(nested);
  TVekList* copy = list.duplicate();
  ASSERT_EQ(copy->Count(), 2);
  EXPECT_EQ(dynamic_cast<TNamed*>(copy->Get(0))->Name, u"x");
  auto* nestedCopy = dynamic_cast<TVekList*>(copy->Get(1));
  ASSERT_NE(nestedCopy, nullptr);
  EXPECT_NE(nestedCopy, nested);
  EXPECT_EQ(dynamic_cast<TNamed*>(nestedCopy->Get(0))->Name, u"y");
  copy->FreeAll();
  list.ClearAll();
}

// Only the two elements present at the start are copied, so the count becomes 4 rather than
// growing further.
TEST(VekList, CopyItemsIntoItselfAppendsOneCopyOfEach) {
  TVekList list;
  list.Add(new TNamed(u"x"));
  list.Add(new TNamed(u"y"));
  list.CopyItemsTo(&list);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(dynamic_cast<TNamed*>(list.Get(3))->Name, u"y");
  list.ClearAll();
}

// A plain TVekObj source has no AssignTo for TNamed, and a null source changes nothing either.
TEST(VekObj, AssignWithoutAssignToChangesNothing) {
  TNamed target(u"kept");
  TVekObj plain;
  target.Assign(&plain);
  target.Assign(nullptr);
  EXPECT_EQ(target.Name, u"kept");
}

TEST(VekObj, DuplicateMakesTheDynamicClassThroughCreateThenAssigns) {
  TNamed original(u"x");
  std::unique_ptr<TVekObj> copy(original.duplicate());
  auto* named = dynamic_cast<TNamed*>(copy.get());
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->Name, u"x");
}

// The wrapper's destructor leaves the three elements alive; FreeAll on a second wrapper frees them
// and that wrapper.
TEST(VekListObj, DestructorLeavesElementsAliveAndFreeAllFreesThem) {
  TCounted* elements[3] = {new TCounted, new TCounted, new TCounted};
  {
    TVekListObj obj;
    for (TCounted* e : elements) {
      obj.Add(e);
    }
  }
  EXPECT_EQ(TCounted::Live, 3);
  auto* obj = new TVekListObj;
  for (TCounted* e : elements) {
    obj->Add(e);
  }
  obj->FreeAll();
  EXPECT_EQ(TCounted::Live, 0);
}

// After SetList(nullptr) every call does nothing or gives -1, 0 or nullptr; the test keeps the
// detached list and deletes it itself.
TEST(VekListObj, EveryOperationToleratesANullList) {
  TVekListObj obj;
  TVekList* list = obj.List();
  obj.SetList(nullptr);
  TVekObj element;
  EXPECT_EQ(obj.Add(&element), -1);
  EXPECT_EQ(obj.Count(), 0);
  EXPECT_EQ(obj.Capacity(), 0);
  EXPECT_EQ(obj.IndexOf(&element), -1);
  EXPECT_EQ(obj.Extract(&element), nullptr);
  EXPECT_EQ(obj.Remove(&element), -1);
  EXPECT_EQ(obj.GetItems(0), nullptr);
  obj.Insert(0, &element);
  obj.Delete(0);
  obj.Exchange(0, 1);
  obj.SetItems(0, &element);
  obj.SetCount(5);
  obj.SetCapacity(5);
  obj.Sort([](TObject*, TObject*) { return 0; });
  obj.Clear();
  obj.ClearAll();
  obj.FreeItem(0);
  delete list;
}

// The default element class is TVekObj; Insert at 0 gives [b, a], and Exchange turns it into [a,
// b].
TEST(VekListObj, PassesListOperationsThrough) {
  TVekListObj obj;
  EXPECT_EQ(obj.ElmClass(), TVekObj::StaticClass());
  obj.SetCapacity(16);
  EXPECT_EQ(obj.Capacity(), 16);
  TVekObj a, b;
  EXPECT_EQ(obj.Add(&a), 0);
  obj.Insert(0, &b);
  obj.Exchange(0, 1);
  EXPECT_EQ(obj.GetItems(0), &a);
  EXPECT_EQ(obj.IndexOf(&b), 1);
  obj.SetCount(1);
  EXPECT_EQ(obj.Count(), 1);
  obj.Clear();
  EXPECT_EQ(obj.Count(), 0);
}

// The copy has the same element class and new elements carrying the source's names.
TEST(VekListObj, DuplicateIsADeepCopyOfBareElementsFilledByAssign) {
  TVekListObj obj;
  obj.SetElmClass(TNamed::StaticClass());
  obj.Add(new TNamed(u"a"));
  obj.Add(new TNamed(u"b"));
  auto* copy = dynamic_cast<TVekListObj*>(obj.duplicate());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ElmClass(), TNamed::StaticClass());
  ASSERT_EQ(copy->Count(), 2);
  EXPECT_NE(copy->GetItems(0), obj.GetItems(0));
  EXPECT_EQ(NameAt(*copy, 0), u"a");
  EXPECT_EQ(NameAt(*copy, 1), u"b");
  copy->FreeAll();
  obj.ClearAll();
}

// Assign frees the target's old TCounted before copying, and gives a list to a target that had
// none.
TEST(VekListObj, AssignReplacesTheElementsAndGivesAListWhereThereWasNone) {
  TVekListObj source;
  source.SetElmClass(TNamed::StaticClass());
  source.Add(new TNamed(u"new"));
  TVekListObj target;
  target.Add(new TCounted);
  target.Assign(&source);
  EXPECT_EQ(TCounted::Live, 0);
  ASSERT_EQ(target.Count(), 1);
  EXPECT_EQ(NameAt(target, 0), u"new");

  TVekListObj listless;
  delete listless.List();
  listless.SetList(nullptr);
  listless.Assign(&source);
  ASSERT_EQ(listless.Count(), 1);
  EXPECT_EQ(NameAt(listless, 0), u"new");
  for (TVekListObj* o : {&source, &target, &listless}) {
    o->ClearAll();
  }
}

// Assigning an object to itself must keep its single element instead of freeing it.
TEST(VekListObj, AssignToItselfKeepsItsElements) {
  TVekListObj obj;
  obj.SetElmClass(TNamed::StaticClass());
  obj.Add(new TNamed(u"a"));
  obj.Assign(&obj);
  ASSERT_EQ(obj.Count(), 1);
  EXPECT_EQ(NameAt(obj, 0), u"a");
  obj.ClearAll();
}

// Registering twice is harmless. Only TVekObj and TVekListObj are found, so FindVekClass gives
// nullptr for TVekList, and GetVekClass throws EClassNotFound for an unknown name.
TEST(VekClassRegistry, HoldsExactlyTheTwoLibraryClasses) {
  RegisterVekUtilsClasses();
  RegisterVekUtilsClasses();
  EXPECT_EQ(FindVekClass(u"TVekObj"), TVekObj::StaticClass());
  EXPECT_EQ(FindVekClass(u"TVekListObj"), TVekListObj::StaticClass());
  EXPECT_EQ(FindVekClass(u"TVekList"), nullptr);
  EXPECT_THROW(GetVekClass(u"TNoSuchClass"), EClassNotFound);
  std::unique_ptr<TVekObj> made(FindVekClass(u"TVekListObj")->Create());
  EXPECT_NE(dynamic_cast<TVekListObj*>(made.get()), nullptr);
}
