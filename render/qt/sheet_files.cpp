/*
 * Edits PDF and SVG text as Qt writes them. Each PDF edit (an /Author entry, the page width, the
 * creation date) finds its place by searching the bytes. It then goes through Replaced, which
 * splices in the new text and moves the cross-reference offsets behind it by the change in length.
 * When the table cannot be read, the PDF is returned unchanged. The SVG helpers add a generic
 * family to each font and prepare the title text.
 */
#include "sheet_files.h"

#include <QDateTime>
#include <QRegularExpression>

#include "text_fit.h"

namespace {

QByteArray Utf16Hex(const QString& text) {
  // A PDF text string in UTF-16 hex: a byte order mark, then four uppercase hex digits per UTF-16
  // unit, so "Ab" becomes FEFF00410062.
  QByteArray hex("FEFF");
  for (const QChar c : text) {
    hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
  }
  return hex;
}

// The offset of the information dictionary's /Creator entry, where /Author goes; -1 when the
// trailer names none.
qsizetype AuthorPlace(const QByteArray& pdf) {
  static const QRegularExpression infoRef(QStringLiteral("/Info (\\d+) 0 R"));
  // The trailer is looked for only in the last 512 bytes of the file.
  const QRegularExpressionMatch ref = infoRef.match(QString::fromLatin1(pdf.right(512)));
  if (!ref.hasMatch()) {
    return -1;
  }
  const QByteArray object = "\n" + ref.captured(1).toLatin1() + " 0 obj\n";
  const qsizetype start = pdf.indexOf(object);
  const qsizetype end = pdf.indexOf("endobj", start);
  const qsizetype creator = pdf.indexOf("/Creator ", start);
  // The result is also -1 when /Creator lies beyond the object's endobj, that is, in another
  // object.
  return start < 0 || creator < 0 || creator > end ? -1 : creator;
}

// Moves every object that starts after `at` by `shift` in the cross-reference table, and the
// table's own offset; false when the table is not as expected.
bool ShiftOffsets(QByteArray& pdf, qsizetype at, qsizetype shift) {
  const qsizetype startxref = pdf.lastIndexOf("startxref\n");
  const qsizetype xref = pdf.lastIndexOf("\nxref\n");
  if (startxref < 0 || xref < 0) {
    return false;
  }
  // The subsection header after "xref" is "first count"; only the first subsection's count is
  // read.
  const qsizetype countStart = pdf.indexOf(' ', xref + 6) + 1;
  const qsizetype countEnd = pdf.indexOf('\n', countStart);
  bool ok = false;
  const int count = pdf.mid(countStart, countEnd - countStart).trimmed().toInt(&ok);
  if (!ok) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    // Each entry is 20 bytes: a 10-digit offset, a space, a 5-digit generation, a space, the type
    // letter at byte 17 and a two-byte line end; only in-use entries ("n") are moved.
    const qsizetype entry = countEnd + 1 + qsizetype(i) * 20;
    if (pdf.mid(entry + 17, 1) != "n") {
      continue;
    }
    const qlonglong offset = pdf.mid(entry, 10).toLongLong(&ok);
    if (!ok) {
      return false;
    }
    if (offset > at) {
      // The new offset is padded to 10 digits, so the entry keeps its width.
      pdf.replace(entry, 10, QByteArray::number(offset + shift).rightJustified(10, '0'));
    }
  }
  const qsizetype valueStart = startxref + 10;
  const qsizetype valueEnd = pdf.indexOf('\n', valueStart);
  const qlonglong value = pdf.mid(valueStart, valueEnd - valueStart).trimmed().toLongLong(&ok);
  if (!ok) {
    return false;
  }
  // The startxref value is moved in every case and written with a trailing space.
  pdf.replace(valueStart, valueEnd - valueStart, QByteArray::number(value + shift) + ' ');
  return true;
}

// The PDF with its `length` bytes at `at` replaced by `text` and the cross-reference table
// moved to match; the PDF as it is when the table is not as Qt writes it.
QByteArray Replaced(const QByteArray& pdf, qsizetype at, qsizetype length, const QByteArray& text) {
  QByteArray out = pdf;
  out.replace(at, length, text);
  // The shift is the change in length: inserting 30 bytes gives +30.
  return ShiftOffsets(out, at, text.size() - length) ? out : pdf;
}

}  // namespace

QByteArray PdfWithAuthor(const QByteArray& pdf, const QString& author) {
  const qsizetype at = AuthorPlace(pdf);
  if (author.isEmpty() || at < 0) {
    return pdf;
  }
  // Inserted in front of /Creator, removing nothing.
  return Replaced(pdf, at, 0, "/Author <" + Utf16Hex(author) + ">\n");
}

QByteArray PdfWithPageWidth(const QByteArray& pdf, double points) {
  static const QByteArray key("/MediaBox [0 0 ");
  const qsizetype start = pdf.indexOf(key);
  const qsizetype end = pdf.indexOf(' ', start + key.size());
  // The width is edited only when the file has exactly one MediaBox; otherwise the PDF is returned
  // unchanged.
  if (start < 0 || end < 0 || pdf.indexOf(key, end) >= 0) {
    return pdf;
  }
  const qsizetype at = start + key.size();
  // Only the width, the third number, is replaced, with six decimals: 283.464567 for 2000 pixels
  // at 508 per inch.
  return Replaced(pdf, at, end - at, QByteArray::number(points, 'f', 6));
}

QByteArray PdfWithCreationDate(const QByteArray& pdf, const QDateTime& date) {
  static const QByteArray key("/CreationDate (");
  const qsizetype start = pdf.indexOf(key);
  const qsizetype end = pdf.indexOf(')', start);
  if (!date.isValid() || start < 0 || end < 0) {
    return pdf;
  }
  const qsizetype at = start + key.size();
  // The date in UTC as D:yyyyMMddHHmmssZ.
  const QByteArray stamp = date.toUTC().toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'")).toLatin1();
  return Replaced(pdf, at, end - at, stamp);
}

QByteArray SvgWithGenericFonts(const QByteArray& svg) {
  static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
  QString text = QString::fromUtf8(svg);
  QString out;
  qsizetype last = 0;
  for (auto it = family.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString name = m.captured(1);
    out += QStringView(text).mid(last, m.capturedStart() - last);
    // The family Sans Serif and an empty one become plain sans-serif; any other name X becomes
    // 'X', sans-serif.
    if (name.isEmpty() || name == QStringLiteral("Sans Serif")) {
      out += QStringLiteral("font-family=\"sans-serif\"");
    } else {
      out += QStringLiteral("font-family=\"'%1', sans-serif\"").arg(name);
    }
    last = m.capturedEnd();
  }
  out += QStringView(text).mid(last);
  return out.toUtf8();
}

QString SvgTitleText(const QString& title) {
  // The title is passed through DrawableText and then escaped for XML, since it goes into the
  // title element.
  return QString::fromStdU16String(DrawableText(title.toStdU16String())).toHtmlEscaped();
}
