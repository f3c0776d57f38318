// The date written into files that carry one (a PDF's creation date): the same input gives the
// same bytes, as reproducible builds expect.
#pragma once

#include <string>

// SOURCE_DATE_EPOCH when it is set (raises an error when it is not a whole number of seconds),
// else the time `file` was last changed (0 when it cannot be read); seconds since 1970, UTC.
long long ReproducibleDate(const std::string& file);
