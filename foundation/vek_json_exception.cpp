/*
 * Keeps the reader's message, the whole text being read and the 1-based position of the fault.
 */
#include "vek_json_exception.h"

#include <utility>

EJsonException::EJsonException(std::u16string emsg, std::u16string jsontext, int pos)
    : EVekError(std::move(emsg)), Ftext(std::move(jsontext)), Ferrpos(pos) {}
