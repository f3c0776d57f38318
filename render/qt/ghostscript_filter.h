// What Qt's PDF writer cannot write, made from its PDF by Ghostscript (`gs`, run as a program of
// its own): a PDF whose every colour is DeviceGray — Qt 6.4 writes every colour as DeviceRGB,
// and a press prints RGB black as four inks — and Encapsulated PostScript, which Qt does not
// write at all. Ghostscript keeps the text as text and dates its file SOURCE_DATE_EPOCH, which
// it is given, so the same input gives the same bytes.
#pragma once

#include <QByteArray>
#include <QDateTime>

enum class TGhostscriptOutput { Pdf, Eps };

struct TGhostscriptJob {
  TGhostscriptOutput Output = TGhostscriptOutput::Pdf;
  bool Grey = false;  // every colour converted to DeviceGray
  QDateTime Date;     // the date written into the file
};

// `pdf` (one page for EPS) converted as `job` asks; raises EVekError when gs is missing or
// fails.
QByteArray ConvertPdf(const QByteArray& pdf, const TGhostscriptJob& job);
