// Handing a grid on: ipuz files through Load Layout and Load puzzle, printing a sheet, and
// File > Export….
#include <QComboBox>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <memory>

#include "main_menu.h"
#include "main_window_fixture.h"
#include "nelvo_ipuz.h"
#include "nelvo_qt_text.h"
#include "vek_files.h"
#include "vek_json.h"

namespace {

class MainWindowPublishTest : public MainWindowTest {
 protected:
  // The filled word square written as an ipuz file; the window then shows a new 8 x 7 grid.
  QString FilledSquareIpuz() {
    WordSquare();
    Fill();
    const QString name = PathOf("square.ipuz");
    SaveIpuzFile(Puzzle(), QtToU16(name));
    FSquare = Document();
    Puzzle().SetSize(8, 7);
    Window().FormResize();
    return name;
  }

  // The cells of the grid as a layout document holds them.
  std::u16string Document() {
    std::unique_ptr<TJsonValue> v(Puzzle().AsJson());
    return v->GetJsonValuesByName(u"Field")->AsString();
  }

  // The cells of the square as it was filled.
  std::u16string FSquare;
};

TEST_F(MainWindowPublishTest, LoadLayoutImportsAnIpuzFileWithItsClues) {
  Open();
  FDialogs.FileNames = {FilledSquareIpuz()};
  FDialogs.ConfirmAnswers = {mr_no};  // the fill is not to be saved
  Button("bLoadLayout")->click();
  EXPECT_TRUE(FDialogs.Errors().empty());
  EXPECT_EQ(Document(), FSquare);
  EXPECT_EQ(Edit("eFieldWidth")->text(), "4");
  EXPECT_EQ(Window().State(), TNelvoMain::kEditState);
}

TEST_F(MainWindowPublishTest, LoadPuzzleImportsAnIpuzFileForPlay) {
  Open();
  FDialogs.FileNames = {FilledSquareIpuz()};
  FDialogs.ConfirmAnswers = {mr_no};  // the fill is not to be saved
  Child<QToolButton>("bPlay")->click();  // offers Load puzzle: no grid is ready
  EXPECT_TRUE(FDialogs.Errors().empty());
  EXPECT_EQ(Window().State(), TNelvoMain::kPlayState);
  EXPECT_TRUE(PanelShown("pPlay"));
  EXPECT_EQ(Letters(1), "");
  EXPECT_EQ(Puzzle().Cells(0, 1)->GetCrossWord(0)->Solution, u"CAT");
}

// An ipuz file with a solver's progress opens for solving with those letters.
TEST_F(MainWindowPublishTest, AnIpuzFilesSavedLettersAreTheSolversStart) {
  Open();
  const QString name = FilledSquareIpuz();
  std::string text = ReadFileBytes(QtToU16(name));
  text.insert(text.find("  \"solution\""), R"(  "saved": [["#", "#", "#", "#"], ["#", "c", "", ""],
    ["#", "", "R", ""], ["#", "", "", "x"]],
)");
  WriteFile("square.ipuz", text.c_str());
  FDialogs.FileNames = {name};
  FDialogs.ConfirmAnswers = {mr_no};  // the fill is not to be saved
  Child<QToolButton>("bPlay")->click();  // offers Load puzzle: no grid is ready
  EXPECT_TRUE(FDialogs.Errors().empty());
  EXPECT_EQ(Window().State(), TNelvoMain::kPlayState);
  EXPECT_EQ(Letters(1), "C");
  EXPECT_EQ(Letters(2), "R");
  EXPECT_EQ(Letters(3), "X");
}

// The texts of an ipuz file stay with the grid: the export dialog offers them, and an ipuz
// export writes them back.
TEST_F(MainWindowPublishTest, AnIpuzFilesTextsAreOfferedOnExport) {
  Open();
  WordSquare();
  Fill();
  SaveIpuzFile(Puzzle(), QtToU16(PathOf("titled.ipuz")),
               {.Title = u"Square", .Author = u"A. Maker", .Copyright = u"(c) A", .Notes = u"N"});
  FDialogs.FileNames = {PathOf("titled.ipuz"), PathOf("again.ipuz")};
  FDialogs.ConfirmAnswers = {mr_no};  // the fill is not to be saved
  Button("bLoadLayout")->click();
  FDialogs.ModalScript = [](QDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QLineEdit*>("eTitle")->text(), "Square");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("eAuthor")->text(), "A. Maker");
    return int(QDialog::Accepted);
  };
  Window().Menu().Action("aExport")->trigger();
  EXPECT_TRUE(FDialogs.Errors().empty());
  EXPECT_EQ(ReadFileBytes(QtToU16(PathOf("again.ipuz"))),
            ReadFileBytes(QtToU16(PathOf("titled.ipuz"))));
}

TEST_F(MainWindowPublishTest, RefusedIpuzFileChangesNothing) {
  Open();
  WordSquare();
  Fill();
  const std::u16string before = Document();
  WriteFile("other.ipuz", R"({"kind": ["http://ipuz.org/sudoku#1"]})");
  FDialogs.FileNames = {PathOf("other.ipuz")};
  FDialogs.ConfirmAnswers = {mr_no};  // the fill is not to be saved
  Button("bLoadLayout")->click();
  ASSERT_EQ(FDialogs.Errors().size(), 1u);
  EXPECT_TRUE(FDialogs.Errors()[0].contains("no arrow-word puzzle"))
      << FDialogs.Errors()[0].toStdString();
  EXPECT_EQ(Document(), before);
}

// A sheet keeps the orientation set up in the print dialog (as shown turns it to landscape).
TEST_F(MainWindowPublishTest, PrintsASheetOnThePageAsSetUp) {
  Open();
  WordSquare();
  Fill();
  const QString pdf = PathOf("sheet.pdf");
  FDialogs.PrinterSetup = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageOrientation(QPageLayout::Portrait);
    return true;
  };
  auto* choice = Child<QComboBox>("ePrintSheet");
  ASSERT_EQ(choice->count(), 3);
  EXPECT_EQ(choice->currentText(), "As shown");
  choice->setCurrentIndex(2);
  EXPECT_EQ(choice->currentText(), "Answer sheet");
  Button("bPrint")->click();
  EXPECT_TRUE(FDialogs.Errors().empty());
  const QByteArray bytes = QByteArray::fromStdString(ReadFileBytes(QtToU16(pdf)));
  const auto match = QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")
                         .match(QString::fromLatin1(bytes));
  ASSERT_TRUE(match.hasMatch());
  EXPECT_LT(match.captured(1).toDouble(), match.captured(2).toDouble());
}

TEST_F(MainWindowPublishTest, ExportWritesTheSheetWithTheDialogsOptions) {
  Open();
  WordSquare();
  Fill();
  FDialogs.FileNames = {PathOf("sheet.pdf")};
  FDialogs.ModalScript = [](QDialog& dialog) {
    dialog.findChild<QComboBox*>("eSheet")->setCurrentIndex(1);  // Answer sheet
    dialog.findChild<QComboBox*>("ePage")->setCurrentText("Letter");
    dialog.findChild<QComboBox*>("eOrientation")->setCurrentText("Landscape");
    dialog.findChild<QLineEdit*>("eTitle")->setText("Square");
    EXPECT_EQ(dialog.findChild<QSpinBox*>("eWidth"), nullptr);  // not for a PDF
    return int(QDialog::Accepted);
  };
  Window().Menu().Action("aExport")->trigger();
  const auto saved = FDialogs.CallsOf(TScriptedDialogs::dk_save);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].File.Filter,
            "PDF documents|*.pdf|PNG images|*.png|SVG images|*.svg|ipuz puzzles|*.ipuz|"
            "Web pages|*.html");
  EXPECT_TRUE(saved[0].File.PromptOverwrite);
  EXPECT_TRUE(FDialogs.Errors().empty());
  const QString pdf = QString::fromLatin1(ReadFileBytes(QtToU16(PathOf("sheet.pdf"))));
  const auto match = QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(pdf);
  ASSERT_TRUE(match.hasMatch());
  EXPECT_EQ(qRound(match.captured(1).toDouble()), 792);  // Letter, landscape
  EXPECT_EQ(qRound(match.captured(2).toDouble()), 612);
}

TEST_F(MainWindowPublishTest, ExportWritesIpuzWithoutASheetChoice) {
  Open();
  WordSquare();
  Fill();
  FDialogs.FileNames = {PathOf("square.ipuz")};
  FDialogs.ModalScript = [](QDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QComboBox*>("eSheet"), nullptr);
    dialog.findChild<QLineEdit*>("eAuthor")->setText("A. Maker");
    return int(QDialog::Accepted);
  };
  Window().Menu().Action("aExport")->trigger();
  EXPECT_EQ(ReadFileBytes(QtToU16(PathOf("square.ipuz"))), IpuzText(Puzzle(), {.Author = u"A. Maker"}));
}

// The web page asks only for what it shows; a grid without answers gives no page.
TEST_F(MainWindowPublishTest, ExportWritesAWebPageOfAFilledGrid) {
  Open();
  FDialogs.FileNames = {PathOf("empty.html"), PathOf("square.html")};
  FDialogs.ModalScript = [](QDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QComboBox*>("eSheet"), nullptr);
    EXPECT_EQ(dialog.findChild<QSpinBox*>("eWidth"), nullptr);
    dialog.findChild<QLineEdit*>("eTitle")->setText("Square & Co");
    return int(QDialog::Accepted);
  };
  Window().Menu().Action("aExport")->trigger();
  ASSERT_EQ(FDialogs.Errors().size(), 1u);
  EXPECT_TRUE(FDialogs.Errors()[0].contains("a web page plays a filled grid"))
      << FDialogs.Errors()[0].toStdString();
  EXPECT_FALSE(QFile::exists(PathOf("empty.html")));

  WordSquare();
  Fill();
  Window().Menu().Action("aExport")->trigger();
  EXPECT_EQ(FDialogs.Errors().size(), 1u);
  const std::string page = ReadFileBytes(QtToU16(PathOf("square.html")));
  EXPECT_NE(page.find("<title>Square &amp; Co</title>"), std::string::npos);
  EXPECT_NE(page.find("id=\"puzzle-data\""), std::string::npos);
}

TEST_F(MainWindowPublishTest, ExportWritesNothingWhenCancelledOrOfAnotherKind) {
  Open();
  FDialogs.FileNames = {PathOf("sheet.png"), PathOf("sheet.txt")};
  Window().Menu().Action("aExport")->trigger();  // the options dialog is cancelled
  Window().Menu().Action("aExport")->trigger();
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_modal).size(), 1u);
  ASSERT_EQ(FDialogs.Errors().size(), 1u);
  EXPECT_EQ(FDialogs.Errors()[0], "Export writes .pdf, .png, .svg, .ipuz and .html files");
  EXPECT_FALSE(QFile::exists(PathOf("sheet.png")));
  EXPECT_FALSE(QFile::exists(PathOf("sheet.txt")));
}

}  // namespace
