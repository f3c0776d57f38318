/*
 * Each accessor wraps the stored raw node pointer back into a pugixml node, queries it, and
 * converts names and texts between UTF-16 and UTF-8. A null handle gives empty results, because
 * pugixml answers empty nodes with empty values.
 */
#include "vek_xml_node.h"

#include <pugixml.hpp>

#include "vek_utils.h"

namespace {

pugi::xml_node Wrap(pugi::xml_node_struct* node) {
  return pugi::xml_node(node);
}

}  // namespace

std::u16string TVekXmlNode::NodeName() const {
  return Utf8ToUtf16(Wrap(FNode).name());
}

std::u16string TVekXmlNode::Attribute(const std::u16string& name) const {
  return Utf8ToUtf16(Wrap(FNode).attribute(Utf16ToUtf8(name).c_str()).value());
}

std::u16string TVekXmlNode::Text() const {
  return Utf8ToUtf16(Wrap(FNode).text().get());
}

bool TVekXmlNode::HasChildNodes() const {
  return !Wrap(FNode).first_child().empty();
}

TVekXmlNode TVekXmlNode::ChildNode(const std::u16string& name) const {
  return TVekXmlNode(Wrap(FNode).child(Utf16ToUtf8(name).c_str()).internal_object());
}

std::vector<TVekXmlNode> TVekXmlNode::ChildElements() const {
  std::vector<TVekXmlNode> children;
  for (pugi::xml_node child : Wrap(FNode).children()) {
    // children() also yields text, comment and other nodes, so only elements are kept.
    if (child.type() == pugi::node_element) {
      children.emplace_back(child.internal_object());
    }
  }
  return children;
}
