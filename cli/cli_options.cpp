#include "cli_options.h"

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
  width = std::stoi(m[1]);
  height = std::stoi(m[2]);
  return width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide;
}

std::string FileExtension(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return "";
  }
  return Utf16ToUtf8(LowerCaseAscii(Utf8ToUtf16(path.substr(dot))));
}

bool ParseNumber(const std::string& text, long long& value) {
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

bool ParseSeconds(const std::string& text, double& value) {
  const size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction = point == std::string::npos ? "0" : text.substr(point + 1);
  if (whole.empty() || whole.size() > 9 || fraction.empty() ||
      (whole + fraction).find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  value = std::stod(whole + "." + fraction);
  return value > 0;
}

bool ParseLength(const std::string& text, double& millimetres) {
  static const std::regex pattern("([0-9]{1,5}(\\.[0-9]{1,6})?)(mm|cm|in|pt)");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) {
    return false;
  }
  const std::string unit = m[3];
  const double perUnit = unit == "mm" ? 1 : unit == "cm" ? 10 : unit == "in" ? 25.4 : 25.4 / 72;
  millimetres = std::stod(m[1]) * perUnit;
  return millimetres > 0 && millimetres <= kMaxLengthMm;
}
