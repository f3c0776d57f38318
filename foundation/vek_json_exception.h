// The error of the JSON reader: a message that names a position, the whole text that was being
// read and that 1-based position, so that a caller can point at the fault.
#pragma once

#include <string>

#include "vek_error.h"

class EJsonException : public EVekError {
 public:
  EJsonException(std::u16string emsg, std::u16string jsontext, int pos);

  const std::u16string& text() const { return Ftext; }
  int errpos() const { return Ferrpos; }

 private:
  std::u16string Ftext;
  int Ferrpos;
};
