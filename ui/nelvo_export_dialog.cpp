/*
 * Builds the options dialog of an export, creating only the widgets the given format uses and
 * leaving the other member pointers null, so every later step checks for null. Options() turns the
 * widgets that exist into a TSheetOptions and leaves the rest at the struct's defaults. The
 * choices are kept in the user settings group "Export", each under its widget's object name.
 * LoadChoices runs once all widgets exist, and SaveChoices runs only when the dialog is accepted,
 * so Cancel leaves the stored choices as they were.
 */
#include "nelvo_export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "user_settings.h"

namespace {

// The largest width or height in pixels the size boxes allow; the smallest is 1.
constexpr int kMaxImageSide = 20000;

// The object name given here is also the widget's settings key, so renaming a widget loses what
// was stored under the old name.
template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QSpinBox* SideBox(QWidget* parent, const char* name, int value) {
  auto* box = Named(new QSpinBox(parent), name);
  box->setRange(1, kMaxImageSide);
  box->setValue(value);
  box->setSuffix(QStringLiteral(" px"));
  return box;
}

}  // namespace

TExportDialog::TFormat TExportDialog::FormatOf(const QString& fileName) {
  // suffix() is the text after the last dot, so "Grid.PDF" gives ef_pdf, while a name without a
  // dot gives an empty suffix and so ef_none.
  const QString ext = QFileInfo(fileName).suffix().toLower();
  if (ext == "pdf") {
    return ef_pdf;
  }
  if (ext == "png") {
    return ef_png;
  }
  if (ext == "svg") {
    return ef_svg;
  }
  if (ext == "html") {
    return ef_html;
  }
  return ext == "ipuz" ? ef_ipuz : ef_none;
}

TExportDialog::TExportDialog(TFormat format, bool hasSolutionWord, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Export"));
  const TSheetOptions defaults;
  auto* form = new QFormLayout;
  // Every format except ipuz and html gets the sheet choice, ef_none included.
  if (format != ef_ipuz && format != ef_html) {
    eSheet = Named(new QComboBox(this), "eSheet");
    eSheet->addItems({tr("Puzzle sheet"), tr("Answer sheet")});
    if (format == ef_pdf) {
      eSheet->addItem(tr("Puzzle and solution"));
    }
    form->addRow(tr("Sheet"), eSheet);
  }
  if (format == ef_pdf) {
    ePage = Named(new QComboBox(this), "ePage");
    ePage->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
    eOrientation = Named(new QComboBox(this), "eOrientation");
    eOrientation->addItems({tr("Portrait"), tr("Landscape"), tr("To fit the grid")});
    // "To fit the grid" is the default, and a stored index set by LoadChoices overrides it.
    eOrientation->setCurrentIndex(2);
    form->addRow(tr("Page"), ePage);
    form->addRow(tr("Orientation"), eOrientation);
  }
  if (format == ef_png || format == ef_svg) {
    eWidth = SideBox(this, "eWidth", defaults.ImageSize.width());
    eHeight = SideBox(this, "eHeight", defaults.ImageSize.height());
    form->addRow(tr("Width"), eWidth);
    form->addRow(tr("Height"), eHeight);
  }
  if (format != ef_ipuz) {
    eGrey = Named(new QCheckBox(tr("Clue cells in grey"), this), "eGrey");
    form->addRow(QString(), eGrey);
    eSolutionWord = Named(new QCheckBox(tr("Solution word"), this), "eSolutionWord");
    eSolutionWord->setChecked(hasSolutionWord);
    // Without a solution word the box is unchecked and disabled, and LoadChoices and SaveChoices
    // both pass over a disabled box, so it stays off.
    eSolutionWord->setEnabled(hasSolutionWord);
    if (!hasSolutionWord) {
      eSolutionWord->setToolTip(tr("Mark solution cells to give the grid one"));
    }
    form->addRow(QString(), eSolutionWord);
  }
  eTitle = Named(new QLineEdit(this), "eTitle");
  eAuthor = Named(new QLineEdit(this), "eAuthor");
  eTitle->setMinimumWidth(260);
  form->addRow(tr("Title"), eTitle);
  form->addRow(tr("Author"), eAuthor);
  if (format != ef_ipuz) {
    eLine = Named(new QLineEdit(this), "eLine");
    eLine->setPlaceholderText(tr("date or issue number"));
    eCopyright = Named(new QLineEdit(this), "eCopyright");
    form->addRow(tr("Line"), eLine);
    form->addRow(tr("Copyright"), eCopyright);
  }
  // Runs after every widget has been created, because it walks the member pointers and would find
  // any later widget still null.
  LoadChoices();
  connect(this, &QDialog::accepted, this, &TExportDialog::SaveChoices);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  bOk = Named(buttons->button(QDialogButtonBox::Ok), "bOk");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

// The choices the format does not ask for keep their defaults.
TSheetOptions TExportDialog::Options() const {
  TSheetOptions options;
  // Index 0 keeps the default kind, index 1 is the answer sheet, and index 2, which only the PDF
  // list has, sets Both.
  if (eSheet != nullptr && eSheet->currentIndex() == 1) {
    options.Kind = TSheetKind::Answer;
  }
  options.Both = eSheet != nullptr && eSheet->currentIndex() == 2;
  if (eWidth != nullptr) {
    // eHeight is created together with eWidth, so it exists here too.
    options.ImageSize = QSize(eWidth->value(), eHeight->value());
  }
  if (ePage != nullptr) {
    options.PageSize = ePage->currentIndex() == 1 ? QPageSize::Letter : QPageSize::A4;
    // Index 2 sets ChooseOrientation, and Orientation is then Portrait.
    options.ChooseOrientation = eOrientation->currentIndex() == 2;
    options.Orientation =
        eOrientation->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
  }
  options.GreyClueCells = eGrey != nullptr && eGrey->isChecked();
  // Without the box, as for ipuz, SolutionWord is true.
  options.SolutionWord = eSolutionWord == nullptr || eSolutionWord->isChecked();
  options.Title = eTitle->text().trimmed();
  options.Author = eAuthor->text().trimmed();
  if (eLine != nullptr) {
    options.Line = eLine->text().trimmed();
    options.Copyright = eCopyright->text().trimmed();
  }
  return options;
}

namespace {

// Each choice under its object name in the group "Export"; a choice the format does not ask
// for keeps what was stored for it.
template <class Widget, class Get>
void Store(QSettings& settings, const Widget* widget, Get get) {
  // A null widget writes nothing, so a value stored while exporting another format survives.
  if (widget != nullptr) {
    settings.setValue(widget->objectName(), get(widget));
  }
}

template <class Widget, class Set>
void Restore(const QSettings& settings, Widget* widget, Set set) {
  // A key that was never stored keeps the constructor's value, as on the first run.
  if (widget != nullptr && settings.contains(widget->objectName())) {
    set(widget, settings.value(widget->objectName()));
  }
}

void RestoreIndex(const QSettings& settings, QComboBox* box) {
  Restore(settings, box, [](QComboBox* b, const QVariant& v) {
    // A stored index outside the list is ignored: if a PDF export stored 2 under "eSheet", a PNG
    // export's two-item list keeps index 0.
    if (v.toInt() >= 0 && v.toInt() < b->count()) {
      b->setCurrentIndex(v.toInt());
    }
  });
}

}  // namespace

void TExportDialog::LoadChoices() {
  const auto settings = OpenUserSettings();
  settings->beginGroup(QStringLiteral("Export"));
  for (QComboBox* box : {eSheet, ePage, eOrientation}) {
    RestoreIndex(*settings, box);
  }
  for (QSpinBox* box : {eWidth, eHeight}) {
    // setValue clamps a stored number into 1 to kMaxImageSide.
    Restore(*settings, box, [](QSpinBox* b, const QVariant& v) { b->setValue(v.toInt()); });
  }
  for (QCheckBox* box : {eGrey, eSolutionWord}) {
    // A switch without a choice (no solution word) stays off.
    if (box != nullptr && box->isEnabled()) {
      Restore(*settings, box, [](QCheckBox* b, const QVariant& v) { b->setChecked(v.toBool()); });
    }
  }
  for (QLineEdit* edit : {eTitle, eAuthor, eLine, eCopyright}) {
    Restore(*settings, edit, [](QLineEdit* e, const QVariant& v) { e->setText(v.toString()); });
  }
}

void TExportDialog::SaveChoices() const {
  const auto settings = OpenUserSettings();
  settings->beginGroup(QStringLiteral("Export"));
  for (const QComboBox* box : {eSheet, ePage, eOrientation}) {
    Store(*settings, box, [](const QComboBox* b) { return b->currentIndex(); });
  }
  for (const QSpinBox* box : {eWidth, eHeight}) {
    Store(*settings, box, [](const QSpinBox* b) { return b->value(); });
  }
  for (const QCheckBox* box : {eGrey, eSolutionWord}) {
    // A disabled box is not stored, so exporting a grid without a solution word keeps the choice
    // made for grids that have one.
    if (box != nullptr && box->isEnabled()) {
      Store(*settings, box, [](const QCheckBox* b) { return b->isChecked(); });
    }
  }
  for (const QLineEdit* edit : {eTitle, eAuthor, eLine, eCopyright}) {
    Store(*settings, edit, [](const QLineEdit* e) { return e->text(); });
  }
}
