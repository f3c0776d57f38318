#include "nelvo_message_texts.h"

#include "vek_message_patterns.h"

const std::vector<const char*>& ModelMessagePatterns() {
  static const std::vector<const char*> patterns{
      VEK_MESSAGE("ModelMessages", "CrossWordList file not found"),
      VEK_MESSAGE("ModelMessages", "Error"),
      VEK_MESSAGE("ModelMessages", "Warning"),
      VEK_MESSAGE("ModelMessages", "File does not exist: '%1'"),
      VEK_MESSAGE("ModelMessages", "Cannot open file \"%1\". %2"),
      VEK_MESSAGE("ModelMessages", "Cannot read file \"%1\". %2"),
      VEK_MESSAGE("ModelMessages", "'%1' is not a valid integer value"),
      VEK_MESSAGE("ModelMessages", "'%1' is not a valid floating point value"),
      VEK_MESSAGE("ModelMessages", "Invalid \"%1\" value %2: it must lie between %3 and %4"),
      VEK_MESSAGE("ModelMessages", "The member \"Language\" is not \"en\" or \"nl\""),
      VEK_MESSAGE("ModelMessages", "The member \"%1\" is not a text"),
      VEK_MESSAGE("ModelMessages", "The ipuz file is not valid JSON at position %1"),
      VEK_MESSAGE("ModelMessages", "The ipuz file has no \"puzzle\""),
      VEK_MESSAGE("ModelMessages", "An ipuz file holds one JSON object"),
      VEK_MESSAGE("ModelMessages", "This ipuz file holds no arrow-word puzzle (kind: %1)"),
      VEK_MESSAGE("ModelMessages", "The ipuz file is UTF-16 or UTF-32 text; ipuz files are UTF-8"),
      VEK_MESSAGE("ModelMessages", "The ipuz \"%1\" is not a text"),
      VEK_MESSAGE("ModelMessages", "The ipuz %1 cannot be placed: %2"),
      VEK_MESSAGE("ModelMessages", "A grid must be a rectangle of at least one cell"),
  };
  return patterns;
}
