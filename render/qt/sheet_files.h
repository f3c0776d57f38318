// Finishing touches to the files Qt writes for a sheet: what its PDF and SVG writers leave out.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The PDF with /Author in its document information, the cross-reference table moved to match;
// the PDF as it is when `author` is empty or the file is not laid out as Qt writes it.
QByteArray PdfWithAuthor(const QByteArray& pdf, const QString& author);

// The PDF dated `date` (its /CreationDate, in UTC) instead of the moment Qt wrote it, the
// cross-reference table moved to match; the PDF as it is for an invalid date.
QByteArray PdfWithCreationDate(const QByteArray& pdf, const QDateTime& date);

// The one page of the PDF `points` wide: Qt rounds a page's size to whole points, and the
// grid alone is placed by its exact width. The PDF as it is when it has more than one page.
QByteArray PdfWithPageWidth(const QByteArray& pdf, double points);

// The SVG with each font family followed by the generic family sans-serif (a face the viewer
// lacks falls back to a sans-serif one, not to its default serif), Qt's own name for its
// default face ("Sans Serif") replaced by the generic one.
QByteArray SvgWithGenericFonts(const QByteArray& svg);

// A title for the SVG writer, which puts it into the file as it is: escaped for XML, without
// control characters.
QString SvgTitleText(const QString& title);
