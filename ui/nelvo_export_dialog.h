// The small options dialog of File > Export…: it asks what the chosen format can use — the
// sheet (puzzle or answer; not for ipuz, which holds both), for PDF the page size and
// orientation, for PNG and SVG the size in pixels — and the title and author.
#pragma once

#include <QDialog>

#include "puzzle_export.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TExportDialog : public QDialog {
  Q_OBJECT

 public:
  // The formats of an export.
  enum TFormat { ef_pdf, ef_png, ef_svg, ef_ipuz, ef_none };
  // The format of `fileName` by its extension (in any case); ef_none for any other.
  static TFormat FormatOf(const QString& fileName);

  explicit TExportDialog(TFormat format, QWidget* parent = nullptr);

  TSheetOptions Options() const;

  // The choices the format asks for (the others are null), named as their object names.
  QComboBox* eSheet = nullptr;        // "Puzzle sheet", "Answer sheet"
  QComboBox* ePage = nullptr;         // "A4", "Letter"
  QComboBox* eOrientation = nullptr;  // "Portrait", "Landscape"
  QSpinBox* eWidth = nullptr;
  QSpinBox* eHeight = nullptr;
  QLineEdit* eTitle = nullptr;
  QLineEdit* eAuthor = nullptr;
  QPushButton* bOk = nullptr;
};
