// The error of a layout or puzzle document whose member does not hold a whole number. Its
// message is the integer conversion's own ("'<text>' is not a valid integer value"); the member
// it was read from rides along, so a caller that shows the message can say where it is.
#pragma once

#include <string>
#include <utility>

#include "vek_error.h"

class ELayoutValueError : public EVekError {
 public:
  ELayoutValueError(std::u16string message, std::u16string member)
      : EVekError(std::move(message)), FMember(std::move(member)) {}
  // The member's path inside its object: "FieldWidth", "Rect.Left", "CellType", ...
  const std::u16string& Member() const { return FMember; }

 private:
  std::u16string FMember;
};
