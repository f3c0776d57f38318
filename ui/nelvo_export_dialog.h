// The small options dialog of File > Export…: it asks what the chosen format can use — the
// sheet (puzzle or answer, for PDF also both on two pages; not for ipuz, which holds both, nor
// for the web page, which plays the puzzle), for
// PDF the page size and orientation, for PNG and SVG the size in pixels, grey clue cells, the
// solution word's boxes — and
// the heading (title, author, a line for the date or issue) and a copyright footer. Its
// choices are kept in the user's settings when it is accepted and offered again next time.
#pragma once

#include <QDialog>

#include "puzzle_export.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TExportDialog : public QDialog {
  Q_OBJECT

 public:
  // The formats of an export.
  enum TFormat { ef_pdf, ef_png, ef_svg, ef_ipuz, ef_html, ef_none };
  // The format of `fileName` by its extension (in any case); ef_none for any other.
  static TFormat FormatOf(const QString& fileName);

  // `hasSolutionWord`: the grid has a solution word, which the sheet may show or leave out.
  explicit TExportDialog(TFormat format, bool hasSolutionWord = false, QWidget* parent = nullptr);

  TSheetOptions Options() const;

  // The choices the format asks for (the others are null), named as their object names.
  QComboBox* eSheet = nullptr;  // "Puzzle sheet", "Answer sheet", for PDF "Puzzle and solution"
  QComboBox* ePage = nullptr;   // "A4", "Letter"
  QComboBox* eOrientation = nullptr;  // "Portrait", "Landscape", "To fit the grid"
  QSpinBox* eWidth = nullptr;
  QSpinBox* eHeight = nullptr;
  QCheckBox* eGrey = nullptr;  // clue cells in grey
  // The solution word's row of boxes: on by default, off and disabled without a word.
  QCheckBox* eSolutionWord = nullptr;
  QLineEdit* eTitle = nullptr;
  QLineEdit* eAuthor = nullptr;
  QLineEdit* eLine = nullptr;  // date or issue number
  QLineEdit* eCopyright = nullptr;
  QPushButton* bOk = nullptr;

 private:
  void LoadChoices();
  void SaveChoices() const;
};
