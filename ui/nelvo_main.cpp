#include "nelvo_main.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "design_checks.h"
#include "field_view.h"
#include "field_widget.h"
#include "grid_history.h"
#include "grid_layout.h"
#include "nelvo_data_files.h"
#include "nelvo_dialogs.h"
#include "nelvo_puzzle.h"
#include "nelvo_qt_text.h"
#include "nelvo_utils.h"
#include "nelvo_wordlist.h"
#include "smart_fill_options.h"
#include "smart_fill_run.h"
#include "solution_word_command.h"
#include "solve_panel.h"
#include "vek_numbers.h"
#include "word_list_location.h"

namespace {

// The control column keeps its proportions from a small laptop screen to a large one: buttons
// big enough to hit, the column narrow enough to leave the grid most of the window.
constexpr int kButtonHeight = 34;
constexpr int kConfWidth = 330;

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setMinimumHeight(kButtonHeight);
  return button;
}

QFrame* MakePanel(const QString& name, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameShape(QFrame::Box);
  panel->setFrameShadow(QFrame::Plain);
  return panel;
}

QLineEdit* MakeSizeField(const QString& name, QWidget* parent) {
  auto* field = new QLineEdit("0", parent);
  field->setObjectName(name);
  field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
  field->setMinimumHeight(kButtonHeight);
  field->setMaximumWidth(80);
  return field;
}

}  // namespace

TNelvoMain::TNelvoMain(TNelvoDialogs& dialogs, const QString& exePath, const QStringList& args,
                       QWidget* parent)
    : QMainWindow(parent), FDialogs(dialogs), FExePath(exePath), FArgs(args) {
  resize(1200, 780);
  FormCreate();
}

TNelvoMain::~TNelvoMain() {
  qApp->removeEventFilter(this);
  FSmartRun.reset();  // stops a smart fill still running and waits for it
  // Its stack signals as it goes, which must not reach a window being taken apart.
  delete FHistory;
  // The picker's candidate list refers to words of the puzzle's list: release it first.
  ReleasePicker();
}

void TNelvoMain::FormCreate() {
  FCWLFileName = WordListFileToRead(FExePath);
  FOpenDialog.StartFolder = FindExamplesFolder(FExePath);
  StartDialogsInLastFolder();
  RegisterVekUtilsClasses();
  TPuzzleSetup setup;
  setup.DefaultWordListFile = QtToU16(FCWLFileName);
  setup.OnMessage = [this](const std::u16string& text, const std::u16string& caption) {
    FDialogs.ShowError(this, U16ToQt(text), U16ToQt(caption));
  };
  FPuzzle = std::make_unique<TPuzzle>(setup);
  FPuzzle->OnFailure = [this](TPuzzle*, bool& docontinue) { PuzzleFailure(docontinue); };
  FHistory = new TGridHistory(*FPuzzle, [this] { GridRestored(); }, this);
  connect(FHistory, &TGridHistory::ModifiedChanged, this, &TNelvoMain::UpdateTitle);
  UpdateTitle();
  CreateControls();
  FDesignChecks = new TDesignChecks(*FPuzzle, *pField, *statusBar());
  ConnectControls();
  CreateMenus();
  AddSolveCommands();
  AddZoomCommands();
  AddSolutionWordCommand(*this);
  AddRecentMenu();
  ShowHistogram();
  FWordList = new TWordList(FDialogs, this);
  FWordList->hide();
  FWordList->OnAddCrossWord = [this](QObject*, std::unique_ptr<TCrossWord> cw) {
    WordListAddCrossWord(std::move(cw));
  };
  FWordList->OnSelectCrossWord = [this](QObject*) { WordListSelectCrossWord(); };
  RestoreWindowGeometry();
  qApp->installEventFilter(this);
  OpenCommandLineFile();
}

void TNelvoMain::CreateControls() {
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  pFieldView = new TFieldView(*FPuzzle, central);
  pFieldView->setObjectName("pFieldView");
  pField = pFieldView->Field();
  pField->setObjectName("pField");
  row->addWidget(pFieldView, 1);
  row->addWidget(CreateSolvePanel());
  pConf = CreateConfColumn();
  row->addWidget(pConf);
  setCentralWidget(central);

  showtimer = new QTimer(this);
  showtimer->setObjectName("showtimer");
  showtimer->setInterval(10000);
  smarttimer = new QTimer(this);
  smarttimer->setObjectName("smarttimer");
  smarttimer->setInterval(100);
  pField->setFocus();
}

QWidget* TNelvoMain::CreateConfColumn() {
  auto* conf = new QWidget(this);
  conf->setObjectName("pConf");
  conf->setFixedWidth(kConfWidth);
  auto* column = new QVBoxLayout(conf);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(10);

  // Speed buttons: exactly one of the pair is down, and they never take the focus.
  auto* buttons = new QHBoxLayout;
  auto* group = new QButtonGroup(conf);
  group->setExclusive(true);
  bEdit = new QToolButton(conf);
  bPlay = new QToolButton(conf);
  for (auto [button, name, caption] :
       {std::tuple{bEdit, "bEdit", "Edit"}, std::tuple{bPlay, "bPlay", "Play"}}) {
    button->setObjectName(name);
    button->setText(caption);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(kButtonHeight + 8);
    group->addButton(button);
    buttons->addWidget(button);
  }
  bEdit->setChecked(true);
  column->addLayout(buttons);

  pEdit = CreateEditPanel();
  column->addWidget(pEdit);
  pPlay = CreatePlayPanel();
  column->addWidget(pPlay);
  eHistogram = new QListWidget(conf);
  eHistogram->setObjectName("eHistogram");
  eHistogram->setMinimumHeight(60);
  eHistogram->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  column->addWidget(eHistogram, 1);
  return conf;
}

QFrame* TNelvoMain::CreateEditPanel() {
  QFrame* panel = MakePanel("pEdit", this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(8);

  auto* sizeRow = new QHBoxLayout;
  Label1 = new QLabel("B x H", panel);
  Label1->setObjectName("Label1");
  eFieldWidth = MakeSizeField("eFieldWidth", panel);
  eFieldHeight = MakeSizeField("eFieldHeight", panel);
  sizeRow->addWidget(Label1);
  sizeRow->addStretch(1);
  sizeRow->addWidget(eFieldWidth);
  sizeRow->addSpacing(10);
  sizeRow->addWidget(eFieldHeight);
  grid->addLayout(sizeRow, 0, 0, 1, 2);

  bSaveLayout = MakeButton("bSaveLayout", "Save Layout", panel);
  bLoadLayout = MakeButton("bLoadLayout", "Load Layout", panel);
  bSavePuzzle = MakeButton("bSavePuzzle", "Save puzzle", panel);
  bClear = MakeButton("bClear", "Clear used", panel);
  bLoadCWL = MakeButton("bLoadCWL", "Load CWL", panel);
  bClearPuzzle = MakeButton("bClearPuzzle", "Clear puzzle", panel);
  eManual = new QCheckBox("Manual", panel);
  eManual->setObjectName("eManual");
  eStopOnFail = new QCheckBox("Stop on fail", panel);
  eStopOnFail->setObjectName("eStopOnFail");
  bEditCWL = MakeButton("bEditCWL", "Edit CWL", panel);
  bFill = MakeButton("bFill", "Fill", panel);
  bSmartFill = MakeButton("bSmartFill", "Smart fill", panel);
  bStop = MakeButton("bStop", "Stop", panel);
  bStop->setEnabled(false);
  lSmartFill = new QLabel(panel);
  lSmartFill->setObjectName("lSmartFill");
  lSmartFill->setWordWrap(true);  // the panel is narrower than a long outcome

  grid->addWidget(bSaveLayout, 1, 0);
  grid->addWidget(bLoadLayout, 1, 1);
  grid->addWidget(bSavePuzzle, 2, 0);
  grid->addWidget(bClear, 2, 1);
  grid->addWidget(bLoadCWL, 3, 0);
  grid->addWidget(bClearPuzzle, 3, 1);
  grid->addWidget(eManual, 4, 0);
  grid->addWidget(eStopOnFail, 4, 1);
  grid->addWidget(bEditCWL, 5, 0);
  grid->addWidget(bFill, 5, 1);
  grid->addWidget(bStop, 6, 0);
  grid->addWidget(bSmartFill, 6, 1);
  grid->addWidget(lSmartFill, 7, 0, 1, 2);
  pSmartOptions = new TSmartFillOptionsPanel(panel);
  grid->addWidget(pSmartOptions, 8, 0, 1, 2);
  connect(pSmartOptions, &TSmartFillOptionsPanel::AnotherFill, this, &TNelvoMain::bSmartFillClick);
  return panel;
}

QFrame* TNelvoMain::CreatePlayPanel() {
  QFrame* panel = MakePanel("pPlay", this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(8);
  bLoadPuzzle = MakeButton("bLoadPuzzle", "Load puzzle", panel);
  bCheck = MakeButton("bCheck", "Check", panel);
  bPrint = MakeButton("bPrint", "Print puzzle", panel);
  ePrintSheet = new QComboBox(panel);
  ePrintSheet->setObjectName("ePrintSheet");
  ePrintSheet->addItems({"As shown", "Puzzle sheet", "Answer sheet"});
  ePrintSheet->setMinimumHeight(kButtonHeight);
  grid->addWidget(bLoadPuzzle, 0, 0);
  grid->addWidget(bCheck, 0, 1);
  grid->addWidget(bPrint, 1, 0);
  grid->addWidget(ePrintSheet, 1, 1);
  return panel;
}

void TNelvoMain::ConnectControls() {
  connect(bEdit, &QToolButton::clicked, this, &TNelvoMain::bEditClick);
  connect(bPlay, &QToolButton::clicked, this, &TNelvoMain::bPlayClick);
  connect(eStopOnFail, &QCheckBox::clicked, this, &TNelvoMain::eStopOnFailClick);
  connect(bSaveLayout, &QPushButton::clicked, this, &TNelvoMain::bSaveLayoutClick);
  connect(bLoadLayout, &QPushButton::clicked, this, &TNelvoMain::bLoadLayoutClick);
  connect(bSavePuzzle, &QPushButton::clicked, this, &TNelvoMain::bSavePuzzleClick);
  connect(bClear, &QPushButton::clicked, this, &TNelvoMain::bClearClick);
  connect(bLoadCWL, &QPushButton::clicked, this, &TNelvoMain::bLoadCWLClick);
  connect(bClearPuzzle, &QPushButton::clicked, this, &TNelvoMain::bClearPuzzleClick);
  connect(bEditCWL, &QPushButton::clicked, this, &TNelvoMain::bEditCWLClick);
  connect(bFill, &QPushButton::clicked, this, &TNelvoMain::bFillClick);
  connect(bSmartFill, &QPushButton::clicked, this, &TNelvoMain::bSmartFillClick);
  connect(bStop, &QPushButton::clicked, this, &TNelvoMain::StopFill);
  connect(smarttimer, &QTimer::timeout, this, &TNelvoMain::ShowSmartProgress);
  connect(bLoadPuzzle, &QPushButton::clicked, this, &TNelvoMain::bLoadPuzzleClick);
  connect(bCheck, &QPushButton::clicked, this, &TNelvoMain::bCheckClick);
  connect(bPrint, &QPushButton::clicked, this, &TNelvoMain::bPrintClick);
  connect(showtimer, &QTimer::timeout, this, &TNelvoMain::showtimerTimer);
  for (QLineEdit* field : {eFieldWidth, eFieldHeight}) {
    connect(field, &QLineEdit::returnPressed, this, [this, field] { eFieldWidthExit(field); });
  }
  connect(pField, &TFieldWidget::MouseDown, this, &TNelvoMain::pFieldMouseDown);
  connect(pFieldView, &TFieldView::AreaChanged, this, &TNelvoMain::FormResize);
  connect(pFieldView, &TFieldView::ZoomChanged, this, &TNelvoMain::ZoomChanged);
}

// ---- state ----

int TNelvoMain::State() const {
  if (!bEdit->isChecked()) {
    return kPlayState;
  }
  return eManual->isChecked() ? kManualState : kEditState;
}

void TNelvoMain::SetState(int v) {
  if (v % 2 != 0) {
    bPlay->setChecked(true);
  } else {
    bEdit->setChecked(true);
    if (v == kManualState) {
      eManual->setChecked(true);
    }
  }
  FPuzzle->SetCurCell({-1, -1});
}

// ---- layout, painting, histogram ----

void TNelvoMain::FormResize() {
  const QRect area = pFieldView->LayoutArea();
  const TRect r = WindowFieldRect({0, 0, area.width(), area.height()});
  pField->WithMeasureCanvas([&](TCanvas& cv) { DoResize(*FPuzzle, cv, r); });
  // The widget reaches as far as the grid with the same margin, so it scrolls no further.
  const TRect grid = GridRect(*FPuzzle);
  pFieldView->SetGridExtent(
      QSize(grid.Right + area.width() - r.Right, grid.Bottom + area.height() - r.Bottom));
  Repaint();
}

void TNelvoMain::Repaint() {
  pField->update();
  if (FDesignChecks != nullptr) {
    FDesignChecks->Update(State() != kPlayState);
  }
  ShowCurrentCell();
  if (!pSolve->isHidden()) {
    pSolve->FollowSelection();
  }
}

void TNelvoMain::ShowHistogram() {
  eHistogram->clear();
  for (const std::u16string& line : FPuzzle->CWList()->Histogram()) {
    eHistogram->addItem(U16ToQt(line));
  }
}

// ---- the size fields ----

void TNelvoMain::ShowSizeFields() {
  eFieldWidth->setText(QString::number(FPuzzle->FieldWidth()));
  eFieldHeight->setText(QString::number(FPuzzle->FieldHeight()));
}

void TNelvoMain::RefuseSize(QLineEdit* sender, const QString& text) {
  FDialogs.ShowError(this, text, "Confirm");
  sender->setFocus();
}

void TNelvoMain::eFieldWidthExit(QLineEdit* sender) {
  int w = 0;
  int h = 0;
  // A field without an integer is an error like any other: the default report shows it.
  if (!RunAndReport([&] {
        w = StrToInt(QtToU16(eFieldWidth->text()));
        h = StrToInt(QtToU16(eFieldHeight->text()));
      })) {
    return;
  }
  if (h <= 1 || w <= 3) {
    RefuseSize(sender, "Size must be > (1,3)");
    return;
  }
  if (h > kMaxFieldSize || w > kMaxFieldSize) {
    RefuseSize(sender, QString("Size must be at most %1 x %1").arg(kMaxFieldSize));
    return;
  }
  if (w == FPuzzle->FieldWidth() && h == FPuzzle->FieldHeight()) {
    return;  // the layout stays
  }
  if (!MayDiscardChanges()) {
    ShowSizeFields();
    return;
  }
  FHistory->Record(tr("Change Size"), [&] { FPuzzle->SetSize(w, h); });
  FormResize();
}

void TNelvoMain::GridRestored() {
  // The picker's slot may be gone.
  ReleasePicker();
  ShowSizeFields();
  FormResize();
  ForgetFillOutcome();
}

// ---- events the window sees first ----

bool TNelvoMain::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      // Key preview: the window sees every key of its own controls before they do, but for
      // the keys typed into a text field, which are the field's.
      if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this ||
          qobject_cast<QLineEdit*>(watched) != nullptr) {
        break;
      }
      if (SolveKeyDown(static_cast<QKeyEvent*>(event)->key())) {
        return true;
      }
      int key = VirtualKeyOf(static_cast<QKeyEvent*>(event)->key());
      FormKeyDown(key);
      if (key == 0) {
        return true;
      }
      break;
    }
    case QEvent::FocusOut: {
      // Leaving a size field. Focus lost to another window or a popup, or while the window
      // closes, is not leaving it.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if ((watched == eFieldWidth || watched == eFieldHeight) && isVisible() &&
          reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        eFieldWidthExit(static_cast<QLineEdit*>(watched));
      }
      break;
    }
    case QEvent::MouseButtonRelease:
      if (watched == pEdit) {  // a click on the background of the edit panel
        FPuzzle->SetStopOnFail(eStopOnFail->isChecked());
      }
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TNelvoMain::closeEvent(QCloseEvent* event) {
  if (FFilling) {
    // The search is running below this event (or, for the smart fill, on its worker): it is
    // stopped as Stop stops it, and the window closes when the fill has returned.
    FCloseRequested = true;
    StopFill();
    event->ignore();
    return;
  }
  if (!MayDiscardChanges()) {
    event->ignore();
    return;
  }
  FWordList->hide();
  SaveWindowGeometry();
  QMainWindow::closeEvent(event);
}
