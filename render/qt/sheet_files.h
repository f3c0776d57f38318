// Finishing touches to the files Qt writes for a sheet: what its PDF and SVG writers leave out.
#pragma once

#include <QByteArray>
#include <QString>

// The PDF with /Author in its document information, the cross-reference table moved to match;
// the PDF as it is when `author` is empty or the file is not laid out as Qt writes it.
QByteArray PdfWithAuthor(const QByteArray& pdf, const QString& author);

// The SVG with each font family followed by the generic family sans-serif (a face the viewer
// lacks falls back to a sans-serif one, not to its default serif), Qt's own name for its
// default face ("Sans Serif") replaced by the generic one.
QByteArray SvgWithGenericFonts(const QByteArray& svg);

// A title for the SVG writer, which puts it into the file as it is: escaped for XML, without
// control characters.
QString SvgTitleText(const QString& title);
