#include "nelvo_export_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kMaxImageSide = 20000;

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
  return ext == "ipuz" ? ef_ipuz : ef_none;
}

TExportDialog::TExportDialog(TFormat format, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Export"));
  const TSheetOptions defaults;
  auto* form = new QFormLayout;
  if (format != ef_ipuz) {
    eSheet = Named(new QComboBox(this), "eSheet");
    eSheet->addItems({QStringLiteral("Puzzle sheet"), QStringLiteral("Answer sheet")});
    form->addRow(QStringLiteral("Sheet"), eSheet);
  }
  if (format == ef_pdf) {
    ePage = Named(new QComboBox(this), "ePage");
    ePage->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
    eOrientation = Named(new QComboBox(this), "eOrientation");
    eOrientation->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    form->addRow(QStringLiteral("Page"), ePage);
    form->addRow(QStringLiteral("Orientation"), eOrientation);
  }
  if (format == ef_png || format == ef_svg) {
    eWidth = SideBox(this, "eWidth", defaults.ImageSize.width());
    eHeight = SideBox(this, "eHeight", defaults.ImageSize.height());
    form->addRow(QStringLiteral("Width"), eWidth);
    form->addRow(QStringLiteral("Height"), eHeight);
  }
  eTitle = Named(new QLineEdit(this), "eTitle");
  eAuthor = Named(new QLineEdit(this), "eAuthor");
  eTitle->setMinimumWidth(260);
  form->addRow(QStringLiteral("Title"), eTitle);
  form->addRow(QStringLiteral("Author"), eAuthor);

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
  if (eSheet != nullptr && eSheet->currentIndex() == 1) {
    options.Kind = TSheetKind::Answer;
  }
  if (eWidth != nullptr) {
    options.ImageSize = QSize(eWidth->value(), eHeight->value());
  }
  if (ePage != nullptr) {
    options.PageSize = ePage->currentIndex() == 1 ? QPageSize::Letter : QPageSize::A4;
    options.Orientation =
        eOrientation->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
  }
  options.Title = eTitle->text().trimmed();
  options.Author = eAuthor->text().trimmed();
  return options;
}
