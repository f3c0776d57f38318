// One node of a parsed XML document, as the XML form of the library's objects reads it: a
// name, attributes (a missing one reads as the empty text), text and child nodes. A node is a
// light handle; it stays valid while its TVekXmlDocument lives. The parser stays hidden so that
// classes overriding ProcessXMLData need nothing beyond this header.
#pragma once

#include <string>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

class TVekXmlNode {
 public:
  TVekXmlNode() = default;
  explicit TVekXmlNode(pugi::xml_node_struct* node) : FNode(node) {}

  bool IsNull() const { return FNode == nullptr; }
  std::u16string NodeName() const;
  // The attribute's value, or the empty text when the node has no such attribute.
  std::u16string Attribute(const std::u16string& name) const;
  // The text directly inside the element.
  std::u16string Text() const;
  bool HasChildNodes() const;
  // The first child element of that name, or a null node.
  TVekXmlNode ChildNode(const std::u16string& name) const;
  // The child elements in document order (text between them is left out).
  std::vector<TVekXmlNode> ChildElements() const;

 private:
  pugi::xml_node_struct* FNode = nullptr;
};
