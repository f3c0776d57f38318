// The JSON writer's fixed layout: every member or element on its own line, indented one TAB
// deeper than its container's opening line; " : " between name and value; lines joined by
// CR LF; no line break after the last closing bracket. Deep trees are walked with an explicit
// stack.
#pragma once

#include <string>

class TJsonValue;
class TJsonObject;
class TJSonArray;

// The text of the value, the object or the array (at most one non-null) as it stands after an
// opening line prefixed with `prefix`: nested lines are prefixed with `prefix` and TABs, the
// first line is not. A value without content gives the empty text.
std::u16string JsonInlineText(const TJsonValue* v, const TJsonObject* o, const TJSonArray* a,
                              const std::u16string& prefix);
