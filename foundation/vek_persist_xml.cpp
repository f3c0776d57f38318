// The XML form of TVekObj, TVekList and TVekListObj, read back through the class registry.
#include <algorithm>
#include <memory>

#include "vek_error.h"
#include "vek_nesting_guard.h"
#include "vek_numbers.h"
#include "vek_obj.h"
#include "vek_utils.h"
#include "vek_xml_document.h"
#include "vek_xml_node.h"

namespace {

std::u16string Wrapped(const std::u16string& className, const std::u16string& inner) {
  return u"<" + className + u">\r\n" + inner + u"</" + className + u">\r\n";
}

// Lists and TVekObjs have an XML form; anything else (and a null slot) is left out.
std::u16string ElementXML(const TObject* element) {
  if (auto* obj = dynamic_cast<const TVekObj*>(element)) {
    return obj->XMLData();
  }
  if (auto* list = dynamic_cast<const TVekList*>(element)) {
    return list->XMLData();
  }
  return {};
}

}  // namespace

// ---- TVekObj ----

std::u16string TVekObj::GenXMLData() const {
  return {};
}

void TVekObj::ProcessXMLData(const TVekXmlNode& /*node*/) {}

std::u16string TVekObj::XMLData() const {
  return Wrapped(ClassName(), GenXMLData());
}

void TVekObj::SetXMLData(const std::u16string& xml) {
  TVekXmlDocument document;
  document.LoadXML(xml);
  ProcessXMLData(document.DocumentElement());
}

// ---- TVekList ----

std::u16string TVekList::GenXMLData() const {
  std::u16string items;
  int count = 0;
  for (TObject* element : FItems) {
    std::u16string xml = ElementXML(element);
    count += xml.empty() ? 0 : 1;
    items += xml;
  }
  return u"<listitems count=\"" + IntToStr(count) + u"\">\r\n" + items + u"</listitems>\r\n";
}

void TVekList::ProcessXMLData(const TVekXmlNode& node) {
  TVekNestingGuard guard;
  if (!node.HasChildNodes()) {
    return;
  }
  ClearAll();
  TVekXmlNode items = node.ChildNode(u"listitems");
  if (items.IsNull()) {
    throw EReadError(u"Element listitems not found");
  }
  std::vector<TVekXmlNode> children = items.ChildElements();
  // The count only sizes the list; it must not reserve more than the elements present.
  int count = StrToInt(items.Attribute(u"count"));
  SetCapacity(std::min(count, static_cast<int>(children.size())));
  for (const TVekXmlNode& child : children) {
    std::u16string className = child.Attribute(u"class");
    if (className.empty()) {
      className = child.NodeName();
    }
    if (className == ClassName()) {
      TVekOwned<TVekList> nested(new TVekList);
      nested->ProcessXMLData(child);
      Add(nested.release());
      continue;
    }
    TVekOwned<TVekObj> element(GetVekClass(className)->Create());
    element->ProcessXMLData(child);
    Add(element.release());
  }
}

std::u16string TVekList::XMLData() const {
  return Wrapped(ClassName(), GenXMLData());
}

void TVekList::SetXMLData(const std::u16string& xml) {
  TVekXmlDocument document;
  document.LoadXML(xml);
  ProcessXMLData(document.DocumentElement());
}

// ---- TVekListObj ----

std::u16string TVekListObj::GenXMLData() const {
  std::u16string className = FElmClass != nullptr ? FElmClass->ClassName : std::u16string();
  return u"<cl>" + className + u"</cl>" + (FList != nullptr ? FList->XMLData() : u"");
}

// The element class comes from "<cl>"; the elements from the wrapped list's element that
// follows it.
void TVekListObj::ProcessXMLData(const TVekXmlNode& node) {
  TVekXmlNode cl = node.ChildNode(u"cl");
  if (!cl.IsNull()) {
    SetElmClass(GetVekClass(cl.Text()));
  }
  for (const TVekXmlNode& child : node.ChildElements()) {
    if (child.NodeName() != u"cl") {
      if (FList == nullptr) {
        FList = new TVekList;
      }
      FList->ProcessXMLData(child);
      break;
    }
  }
}
