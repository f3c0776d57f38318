// File > Export…: the puzzle or answer sheet as a PDF, PNG or SVG file, the grid as an ipuz
// file, or a web page that plays it, with the options of the export dialog.
#include <QDialog>
#include <QLineEdit>
#include <utility>

#include "nelvo_dialogs.h"
#include "nelvo_export_dialog.h"
#include "nelvo_ipuz.h"
#include "nelvo_main.h"
#include "nelvo_missing_clues.h"
#include "nelvo_puzzle.h"
#include "nelvo_qt_text.h"
#include "nelvo_solution_word.h"
#include "puzzle_export.h"
#include "vek_confirm.h"
#include "vek_files.h"
#include "web_page.h"

namespace {

// Each pair is a description and a pattern, split at the bars; the first entry, PDF, goes with the
// "pdf" default extension that ExportCommand passes.
const char* const kExportFilter =
    QT_TRANSLATE_NOOP("TNelvoMain",
                      "PDF documents|*.pdf|PNG images|*.png|SVG images|*.svg|ipuz puzzles|*.ipuz|"
                      "Web pages|*.html");

// The texts the puzzle has (from an ipuz file it came from) replace the dialog's last choices.
void PrefillExportTexts(TExportDialog& dialog, const TPuzzleInfo& info) {
  // Each pair joins one of the dialog's line edits to a pointer into the puzzle's info; a null
  // edit or an empty text leaves that field showing the dialog's own last choice.
  for (auto [edit, text] : {std::pair{dialog.eTitle, &info.Title},
                            std::pair{dialog.eAuthor, &info.Author},
                            std::pair{dialog.eCopyright, &info.Copyright}}) {
    if (edit != nullptr && !text->empty()) {
      edit->setText(U16ToQt(*text));
    }
  }
}

}  // namespace

void TNelvoMain::ExportCommand() {
  const QString name =
      FDialogs.SaveFileName(this, {tr(kExportFilter), "pdf", FExportFileName, false, true});
  if (name.isEmpty()) {
    return;
  }
  // The format comes from the name's extension alone; a name such as "grid.txt" gives ef_none and
  // ends the command before any question is asked.
  const TExportDialog::TFormat format = TExportDialog::FormatOf(name);
  if (format == TExportDialog::ef_none) {
    FDialogs.ShowError(this, tr("Export writes .pdf, .png, .svg, .ipuz and .html files"), tr("Error"));
    return;
  }
  FExportFileName = name;
  // Entries without a clue can still be exported once the user says Yes; a count of 1 takes the
  // singular text, 3 gives "3 answers have no clue yet."
  if (const int missing = CountMissingClues(Puzzle()); missing > 0) {
    const QString question = (missing == 1 ? tr("1 answer has no clue yet.")
                                           : tr("%1 answers have no clue yet.").arg(missing)) +
                             "\r\n\r\n" + tr("Export all the same?");
    if (FDialogs.Confirm(this, question, tr("Export"), cb_yes + cb_no) != mr_yes) {
      return;
    }
  }
  // The second argument tells the dialog whether the puzzle has any solution-word cells.
  TExportDialog dialog(format, !SolutionWordCells(Puzzle()).empty(), this);
  PrefillExportTexts(dialog, Puzzle().Info());
  if (FDialogs.ExecModal(dialog) != QDialog::Accepted) {
    return;
  }
  const TSheetOptions options = dialog.Options();
  // Any exception from the writers is caught here and shown as an error box, so a failed export
  // leaves the window running.
  RunAndReport([&] {
    if (format == TExportDialog::ef_ipuz) {
      // The dialog's title and author replace those in the puzzle's info for the written ipuz
      // file.
      TIpuzInfo info = Puzzle().Info();
      info.Title = QtToU16(options.Title);
      info.Author = QtToU16(options.Author);
      SaveIpuzFile(Puzzle(), QtToU16(name), info);
      return;
    }
    if (format == TExportDialog::ef_html) {
      WriteFileAtomic(QtToU16(name), WebPage(Puzzle(), options).toStdString());
      return;
    }
    // Pdf is the starting value, which SheetFormatOf may replace according to the name's
    // extension.
    TSheetFormat sheetFormat = TSheetFormat::Pdf;
    SheetFormatOf(name, sheetFormat);
    WriteFileAtomic(QtToU16(name), SheetFile(Puzzle(), options, sheetFormat).toStdString());
  });
}
