/*
 * Parses UTF-16 XML by converting it to UTF-8 for a pugixml document, and hands out the root
 * element as a node handle.
 */
#include "vek_xml_document.h"

#include <pugixml.hpp>

#include "vek_error.h"
#include "vek_utils.h"

TVekXmlDocument::TVekXmlDocument() : FDocument(std::make_unique<pugi::xml_document>()) {}

TVekXmlDocument::~TVekXmlDocument() = default;

void TVekXmlDocument::LoadXML(const std::u16string& xml) {
  std::string text = Utf16ToUtf8(xml);
  pugi::xml_parse_result result =
      FDocument->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  // The offset counts bytes of the UTF-8 text, not UTF-16 characters.
  if (!result) {
    throw EXmlError(u"Invalid XML at offset " + IntToStr(result.offset) + u": " +
                    Utf8ToUtf16(result.description()));
  }
}

TVekXmlNode TVekXmlDocument::DocumentElement() const {
  return TVekXmlNode(FDocument->document_element().internal_object());
}
