// ipuz allows a little HTML in its clues: entities such as "&amp;", line breaks "<br>" and tags
// such as "<i>". A Nelvo clue is plain text, so HTML is decoded on reading and the text escaped
// on writing.
#pragma once

#include <string>

// Entities decoded (every named one of HTML, nelvo_html_entities.inc, and numeric ones),
// "<br>" a space, other tags dropped. A "<" or "&" that starts no tag or entity stays as it is.
std::u16string IpuzHtmlToText(const std::u16string& html);
// "&", "<" and ">" as entities, so that a reader of HTML shows the text as it is.
std::u16string TextToIpuzHtml(const std::u16string& text);
