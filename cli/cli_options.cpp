/*
 * Parses the options the commands share, each parser returning false rather than raising on bad
 * text, and builds the quoted names and error lines the commands print. The number parsers limit
 * the digits they accept before converting, so the conversion cannot overflow; ParseSeed instead
 * checks the overflow strtoull reports.
 */
#include "cli_options.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <regex>

#include "vek_files.h"
#include "vek_utils.h"

std::string QuotedName(const std::string& path) {
  return PathToNative(QuotedPath(PathFromNative(path)));
}

std::string QuotedArgument(const std::string& arg) {
  return PathToNative(QuotedInput(PathFromNative(arg)));
}

bool ParseImageSize(const std::string& text, int& width, int& height) {
  static const std::regex pattern("([0-9]{1,6})x([0-9]{1,6})");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) {
    return false;
  }
  // At most six digits each, so stoi fits; "0x5" matches the pattern but fails the range check.
  // Width and height are set even when false is returned.
  width = std::stoi(m[1]);
  height = std::stoi(m[2]);
  return width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide;
}

std::string FileExtension(const std::string& path) {
  // Only '/' counts as a separator; a dot before the last slash belongs to a folder, so "a.b/c"
  // gives "" while "out/Grid.PLO" gives ".plo".
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return "";
  }
  return Utf16ToUtf8(LowerCaseAscii(Utf8ToUtf16(path.substr(dot))));
}

bool ParseNumber(const std::string& text, long long& value) {
  // At most 18 digits, so stoll cannot overflow; there is no sign or space, and "0" passes.
  if (text.empty() || text.size() > 18 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  value = std::stoll(text);
  return true;
}

bool ParseCount(const std::string& text, long long& value) {
  return ParseNumber(text, value) && value >= 1;
}

bool ParseSeed(const std::string& text, uint64_t& value) {
  // Twenty digits can exceed 18446744073709551615. strtoull then sets ERANGE, so errno is cleared
  // first to keep a stale value from rejecting a good seed.
  if (text.empty() || text.size() > 20 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  errno = 0;
  const unsigned long long parsed = std::strtoull(text.c_str(), nullptr, 10);
  value = parsed;
  return errno != ERANGE && parsed <= std::numeric_limits<uint64_t>::max();
}

bool ParseSeconds(const std::string& text, double& value) {
  const size_t point = text.find('.');
  // ".5" becomes whole "0" and fraction "5", giving 0.5; "2" becomes "2.0". "2." leaves an empty
  // fraction and "1.2.3" leaves a dot in the fraction, so both fail.
  const std::string whole = point == 0 ? "0" : text.substr(0, point);
  const std::string fraction = point == std::string::npos ? "0" : text.substr(point + 1);
  if (whole.empty() || whole.size() > 9 || fraction.empty() ||
      (whole + fraction).find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  value = std::stod(whole + "." + fraction);
  return value > 0;
}

std::string WhyNotDrawn(long long cells, const std::string& extension, int width, int height) {
  // The cell limit holds for every format; substr(1) drops the dot, so `extension` must not be
  // empty.
  if (cells > kMaxDrawnCells) {
    return "a grid of " + std::to_string(cells) + " cells is too large to draw; " +
           extension.substr(1) + " files are made of grids of at most " +
           std::to_string(kMaxDrawnCells) + " cells";
  }
  // The product is taken in long long; 20000x20000 gives 400000000 pixels, which is over the PNG
  // limit.
  const long long pixels = static_cast<long long>(width) * height;
  if (extension == ".png" && pixels > kMaxImagePixels) {
    return "an image of " + std::to_string(width) + "x" + std::to_string(height) +
           " is too large; images have at most " + std::to_string(kMaxImagePixels) +
           " pixels (e.g. 10000x10000)";
  }
  return "";
}

bool ParseLength(const std::string& text, double& millimetres) {
  static const std::regex pattern("([0-9]{1,5}(\\.[0-9]{1,6})?)(mm|cm|in|pt)");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) {
    return false;
  }
  const std::string unit = m[3];
  // A point is 1/72 inch, so "510pt" gives 510 × 25.4 / 72 ≈ 179.92 mm; "0mm" matches the pattern
  // but fails the check above 0.
  const double perUnit = unit == "mm" ? 1 : unit == "cm" ? 10 : unit == "in" ? 25.4 : 25.4 / 72;
  millimetres = std::stod(m[1]) * perUnit;
  return millimetres > 0 && millimetres <= kMaxLengthMm;
}
