// Text crosses between the model (std::u16string) and Qt (QString) here; both are 16-bit, so
// nothing is converted but the container.
#pragma once

#include <QString>
#include <string>

inline QString U16ToQt(const std::u16string& s) {
  return QString::fromStdU16String(s);
}
inline std::u16string QtToU16(const QString& s) {
  return s.toStdU16String();
}
