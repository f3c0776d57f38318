// A parsed XML text: the "XML document service" behind the XMLData of the library's objects.
#pragma once

#include <memory>
#include <string>

#include "vek_xml_node.h"

namespace pugi {
class xml_document;
}

class TVekXmlDocument {
 public:
  TVekXmlDocument();
  ~TVekXmlDocument();
  TVekXmlDocument(const TVekXmlDocument&) = delete;
  TVekXmlDocument& operator=(const TVekXmlDocument&) = delete;

  // Parses `xml`; raises EXmlError for a text that is not well-formed XML with one root element.
  void LoadXML(const std::u16string& xml);
  TVekXmlNode DocumentElement() const;

 private:
  std::unique_ptr<pugi::xml_document> FDocument;
};
