// Small TVekObj descendants that store a name in every persistence form, for the tests of
// the text-file, stream and XML forms.
#pragma once

#include <stdexcept>
#include <string>

#include "vek_obj.h"
#include "vek_stream.h"
#include "vek_textfile.h"
#include "vek_xml_node.h"

class TTestItem : public TVekObj {
 public:
  explicit TTestItem(std::u16string name = u"") : Name(std::move(name)) {}
  static TVekClassRef StaticClass() {
    static const TVekClass cls{u"TTestItem", [] { return new TTestItem; },
                               [] { return new TTestItem; }};
    return &cls;
  }
  TVekClassRef ClassType() const override { return StaticClass(); }
  void AssignTo(TVekObj* dest) const override {
    if (auto* item = dynamic_cast<TTestItem*>(dest)) {
      item->Name = Name;
    }
  }
  bool SaveToF(TVekTextFile& f) const override {
    f.WriteLn(Name);
    return true;
  }
  bool LoadFromF(TVekTextFile& f) override {
    Name = f.ReadLn();
    return true;
  }
  void SaveToStream(TVekStream& s) const override { s.WriteString(Name); }
  void LoadFromStream(TVekStream& s) override { Name = s.ReadString(); }
  std::u16string GenXMLData() const override { return u"<name>" + Name + u"</name>\r\n"; }
  void ProcessXMLData(const TVekXmlNode& node) override { Name = node.ChildNode(u"name").Text(); }

  std::u16string Name;
};

// Writes its name twice to a stream but reads only one: a reader that falls short of what
// the record holds.
class TShortReader : public TTestItem {
 public:
  using TTestItem::TTestItem;
  static TVekClassRef StaticClass() {
    static const TVekClass cls{u"TShortReader", [] { return new TShortReader; },
                               [] { return new TShortReader; }};
    return &cls;
  }
  TVekClassRef ClassType() const override { return StaticClass(); }
  void SaveToStream(TVekStream& s) const override {
    s.WriteString(Name);
    s.WriteString(Name);
  }
};

// Fails in the middle of writing its text form.
class TFailingItem : public TTestItem {
 public:
  bool SaveToF(TVekTextFile& f) const override {
    f.WriteLn(u"half");
    throw std::runtime_error("disk full");
  }
};

inline void RegisterTestItems() {
  RegisterVekUtilsClasses();
  RegisterVekClass(TTestItem::StaticClass());
  RegisterVekClass(TShortReader::StaticClass());
}

inline std::u16string ItemName(const TVekListObj& obj, int i) {
  auto* item = dynamic_cast<TTestItem*>(obj.GetItems(i));
  return item != nullptr ? item->Name : u"<not an item>";
}

inline std::u16string ItemName(const TVekList& list, int i) {
  auto* item = dynamic_cast<TTestItem*>(list.Get(i));
  return item != nullptr ? item->Name : u"<not an item>";
}
