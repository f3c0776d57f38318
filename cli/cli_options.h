// Reading the options the commands share: counts, seconds, image sizes and output extensions.
#pragma once

#include <string>

constexpr int kMaxImageSide = 20000;

// A file name or another argument quoted in an error line: at most 80 characters of it (see
// QuotedPath and QuotedInput), its bytes as they were typed.
std::string QuotedName(const std::string& path);
std::string QuotedArgument(const std::string& arg);

// "WIDTHxHEIGHT", each 1 to kMaxImageSide; false for anything else.
bool ParseImageSize(const std::string& text, int& width, int& height);
// The extension of the file name of `path`, dot included, lower-cased; empty when it has none.
std::string FileExtension(const std::string& path);
// A whole number of at least 1 (at most 18 digits); false for anything else.
bool ParseCount(const std::string& text, long long& value);
// A whole number of at least 0 (at most 18 digits); false for anything else.
bool ParseNumber(const std::string& text, long long& value);
// A number of seconds above 0, decimals allowed ("2", "0.5"); false for anything else.
bool ParseSeconds(const std::string& text, double& value);
// A length on paper with its unit, "180mm", "18cm", "7.5in" or "510pt", in millimetres; false
// for anything else, for 0 and for more than kMaxLengthMm.
constexpr double kMaxLengthMm = 1000;
bool ParseLength(const std::string& text, double& millimetres);
