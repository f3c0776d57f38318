/*
 * Keeps each error message twice: as given, and in UTF-8 for what().
 */
#include "vek_error.h"

#include "vek_utils.h"

EVekError::EVekError(std::u16string message)
    : FMessage(std::move(message)), FWhat(Utf16ToUtf8(FMessage)) {}
