#include "nelvo_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include "design_checks.h"
#include "field_view.h"
#include "field_widget.h"
#include "grid_history.h"
#include "grid_layout.h"
#include "job_runner.h"
#include "main_menu.h"
#include "model_message_text.h"
#include "nelvo_data_files.h"
#include "nelvo_dialogs.h"
#include "nelvo_puzzle.h"
#include "nelvo_qt_text.h"
#include "nelvo_solution_word.h"
#include "nelvo_utils.h"
#include "nelvo_wordlist.h"
#include "smart_fill_options.h"
#include "solution_word_command.h"
#include "solution_word_row.h"
#include "solve_panel.h"
#include "word_list_location.h"

namespace {

// The control column keeps its proportions from a small laptop screen to a large one: buttons
// big enough to hit, the column narrow enough to leave the grid most of the window.
constexpr int kButtonHeight = 34;
constexpr int kConfWidth = 330;

QFrame* MakePanel(const QString& name, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameShape(QFrame::Box);
  panel->setFrameShadow(QFrame::Plain);
  return panel;
}

// A size field takes whole numbers from `least` to the largest grid only.
QLineEdit* MakeSizeField(const QString& name, int least, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setValidator(new QIntValidator(least, kMaxFieldSize, field));
  field->setMinimumHeight(kButtonHeight);
  field->setMaximumWidth(80);
  return field;
}

// A button of the control column: the command `action`, caption and enabled state included.
QToolButton* MakeCommandButton(const QString& name, QAction* action, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setDefaultAction(action);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  button->setMinimumHeight(kButtonHeight);
  return button;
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
  FJob.reset();  // stops a job still running and waits for it
  // The picker's candidate list refers to words of the puzzle's list: release it first.
  ReleasePicker();
  // The document and its stack signal as they go, which must not reach a window being taken
  // apart.
  History().Stack().disconnect(this);
  FDoc->disconnect(this);
  delete FDoc;
}

void TNelvoMain::FormCreate() {
  FOpenDialog.StartFolder = FindExamplesFolder(FExePath);
  StartDialogsInLastFolder();
  RegisterVekUtilsClasses();
  const QString wordList = WordListFileToRead(FExePath);
  TPuzzleSetup setup;
  setup.DefaultWordListFile = QtToU16(wordList);
  setup.OnMessage = [this](const std::u16string& text, const std::u16string& caption) {
    FDialogs.ShowError(this, ModelMessageText(U16ToQt(text)), ModelMessageText(U16ToQt(caption)));
  };
  FDoc = new TNelvoDocument(setup, this);
  FDoc->SetWordListFile(wordList);
  CreateActions();
  CreateControls();
  FDesignChecks = new TDesignChecks(Puzzle(), *pField, *statusBar());
  ConnectDocument();
  ShowHistogram();
  ShowSizeFields();
  FWordList = new TWordList(FDialogs, this);
  FWordList->hide();
  FWordList->OnAddCrossWord = [this](QObject*, std::unique_ptr<TCrossWord> cw) {
    WordListAddCrossWord(std::move(cw));
  };
  FWordList->OnSelectCrossWord = [this](QObject*) { WordListSelectCrossWord(); };
  RestoreWindowGeometry();
  UpdateTitle();
  UpdateActions();
  qApp->installEventFilter(this);
  OpenCommandLineFile();
}

void TNelvoMain::CreateControls() {
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  pFieldView = new TFieldView(Puzzle(), central);
  pFieldView->setObjectName("pFieldView");
  pField = pFieldView->Field();
  pField->setObjectName("pField");
  row->addWidget(pFieldView, 1);
  row->addWidget(CreateSolvePanel());
  row->addWidget(CreateConfColumn());
  setCentralWidget(central);
  connect(pField, &TFieldWidget::MouseDown, this, &TNelvoMain::pFieldMouseDown);
  connect(pField, &TFieldWidget::DoubleClick, this, &TNelvoMain::pFieldDoubleClick);
  connect(pFieldView, &TFieldView::AreaChanged, this, &TNelvoMain::FormResize);
  connect(pFieldView, &TFieldView::ZoomChanged, this, &TNelvoMain::ZoomChanged);
  pField->setFocus();
}

QWidget* TNelvoMain::CreateConfColumn() {
  auto* conf = new QWidget(this);
  conf->setObjectName("pConf");
  conf->setFixedWidth(kConfWidth);
  auto* column = new QVBoxLayout(conf);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(10);

  // The modes, one button each; they never take the focus from the grid.
  auto* buttons = new QHBoxLayout;
  for (auto [name, action] : {std::pair{"bEdit", "aDesignMode"},
                              std::pair{"bManual", "aHandFillMode"},
                              std::pair{"bPlay", "aSolveMode"}}) {
    QToolButton* button = MakeCommandButton(name, FMenu->Action(action), conf);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumHeight(kButtonHeight + 8);
    buttons->addWidget(button);
  }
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
  auto* label = new QLabel(tr("B x H"), panel);
  label->setObjectName("Label1");
  // The smallest grid with a clue entry in it.
  eFieldWidth = MakeSizeField("eFieldWidth", 4, panel);
  eFieldHeight = MakeSizeField("eFieldHeight", 2, panel);
  sizeRow->addWidget(label);
  sizeRow->addStretch(1);
  sizeRow->addWidget(eFieldWidth);
  sizeRow->addSpacing(10);
  sizeRow->addWidget(eFieldHeight);
  grid->addLayout(sizeRow, 0, 0, 1, 2);

  const std::pair<const char*, const char*> buttons[] = {
      {"bSaveLayout", "aSaveLayoutAs"}, {"bLoadLayout", "aLoadLayout"},
      {"bSavePuzzle", "aSavePuzzle"},   {"bClear", "aClearUsed"},
      {"bLoadCWL", "aLoadCWL"},         {"bClearPuzzle", "aClearPuzzle"},
      {"eStopOnFail", "aStopOnFail"},   {"bEditCWL", "aEditCWL"},
      {"bFill", "aFill"},               {"bStop", "aStop"},
      {"bSmartFill", "aSmartFill"},     {"bGenerate", "aGenerate"},
  };
  int i = 2;  // the cells after the size row
  for (const auto& [name, action] : buttons) {
    grid->addWidget(MakeCommandButton(name, FMenu->Action(action), panel), i / 2, i % 2);
    ++i;
  }
  lSmartFill = new QLabel(panel);
  lSmartFill->setObjectName("lSmartFill");
  lSmartFill->setWordWrap(true);  // the panel is narrower than a long outcome
  grid->addWidget(lSmartFill, i / 2 + 1, 0, 1, 2);
  pSmartOptions = new TSmartFillOptionsPanel(panel);
  grid->addWidget(pSmartOptions, i / 2 + 2, 0, 1, 2);
  connect(pSmartOptions, &TSmartFillOptionsPanel::AnotherFill, this,
          [this] { FillCommand(true); });
  return panel;
}

QFrame* TNelvoMain::CreatePlayPanel() {
  QFrame* panel = MakePanel("pPlay", this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(8);
  grid->addWidget(MakeCommandButton("bLoadPuzzle", FMenu->Action("aLoadPuzzle"), panel), 0, 0);
  grid->addWidget(MakeCommandButton("bCheck", FMenu->Action("aCheck"), panel), 0, 1);
  grid->addWidget(MakeCommandButton("bPrint", FMenu->Action("aPrint"), panel), 1, 0);
  ePrintSheet = new QComboBox(panel);
  ePrintSheet->setObjectName("ePrintSheet");
  ePrintSheet->addItems({tr("As shown"), tr("Puzzle sheet"), tr("Answer sheet")});
  ePrintSheet->setMinimumHeight(kButtonHeight);
  grid->addWidget(ePrintSheet, 1, 1);
  return panel;
}

void TNelvoMain::ConnectDocument() {
  connect(FDoc, &TNelvoDocument::StateChanged, this, [this] {
    UpdateTitle();
    UpdateActions();
  });
  connect(FDoc, &TNelvoDocument::ModeChanged, this, [this] {
    ShowMode();
    pEdit->setVisible(FDoc->Mode() != TNelvoDocument::md_solve);
    Puzzle().SetCurCell({-1, -1});
    pField->SetKeyCursor(FDoc->Mode() == TNelvoDocument::md_design ? FKeyCursor : TPoint{-1, -1});
    UpdateActions();
    Repaint();
  });
  connect(FDoc, &TNelvoDocument::GridRestored, this, &TNelvoMain::GridRestored);
  // A step done or undone: whatever the last fill reported is about another grid now.
  connect(&History().Stack(), &QUndoStack::indexChanged, this, &TNelvoMain::ForgetFillOutcome);
  connect(&History().Stack(), &QUndoStack::indexChanged, this, &TNelvoMain::UpdateActions);
}

// ---- state ----

int TNelvoMain::State() const {
  switch (FDoc->Mode()) {
    case TNelvoDocument::md_solve:
      return kPlayState;
    case TNelvoDocument::md_hand_fill:
      return kManualState;
    default:
      return kEditState;
  }
}

void TNelvoMain::SetState(int v) {
  FDoc->SetMode(v == kPlayState     ? TNelvoDocument::md_solve
                : v == kManualState ? TNelvoDocument::md_hand_fill
                                    : TNelvoDocument::md_design);
  Puzzle().SetCurCell({-1, -1});
}

// ---- layout, painting, histogram ----

void TNelvoMain::FormResize() {
  const QRect area = pFieldView->LayoutArea();
  const TRect r = WindowFieldRect({0, 0, area.width(), area.height()});
  // A solution word gets its row of boxes under the grid, as on the sheets.
  FLaidOutWordLetters = static_cast<int>(SolutionWordCells(Puzzle()).size());
  int boxSide = 0;
  pField->WithMeasureCanvas([&](TCanvas& cv) { boxSide = DoResizeWithWord(Puzzle(), cv, r); });
  pField->SetWordRowWidth(r.Width());
  const int wordHeight = boxSide > 0 ? WordRowHeight(boxSide) : 0;
  // The widget reaches as far as the grid with the same margin, so it scrolls no further.
  const TRect grid = GridRect(Puzzle());
  pFieldView->SetGridExtent(QSize(grid.Right + area.width() - r.Right,
                                  grid.Bottom + wordHeight + area.height() - r.Bottom));
  Repaint();
}

std::u16string TNelvoMain::WordEmptyMark() const {
  // While designing the row spells the word so far; a solver fills the boxes in.
  return State() == kPlayState ? std::u16string() : std::u16string(u"?");
}

void TNelvoMain::Repaint() {
  if (static_cast<int>(SolutionWordCells(Puzzle()).size()) != FLaidOutWordLetters) {
    FormResize();  // which repaints
    return;
  }
  pField->SetWordEmptyMark(WordEmptyMark());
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
  for (const std::u16string& line : Puzzle().CWList()->Histogram()) {
    eHistogram->addItem(U16ToQt(line));
  }
}

// ---- the size fields ----

void TNelvoMain::ShowSizeFields() {
  eFieldWidth->setText(QString::number(Puzzle().FieldWidth()));
  eFieldHeight->setText(QString::number(Puzzle().FieldHeight()));
}

void TNelvoMain::ApplySizeFields() {
  if (!eFieldWidth->hasAcceptableInput() || !eFieldHeight->hasAcceptableInput()) {
    statusBar()->showMessage(
        tr("The grid is 4 to %1 cells wide and 2 to %1 cells high").arg(kMaxFieldSize), 5000);
    ShowSizeFields();
    return;
  }
  const int w = eFieldWidth->text().toInt();
  const int h = eFieldHeight->text().toInt();
  if (w == Puzzle().FieldWidth() && h == Puzzle().FieldHeight()) {
    return;  // the layout stays
  }
  if (!MayDiscardChanges()) {
    ShowSizeFields();
    return;
  }
  History().Record(tr("Change Size"), [&] { Puzzle().SetSize(w, h); });
  FDoc->Renewed();
  ForgetFillOutcome();
  FormResize();
}

void TNelvoMain::GridRestored() {
  // The picker's slot may be gone.
  ReleasePicker();
  ShowSizeFields();
  FormResize();
  ForgetFillOutcome();
}

void TNelvoMain::UpdateTitle() {
  const QString name = QFileInfo(FDoc->Name()).fileName();
  setWindowTitle(name.isEmpty() ? QString("Nelvo[*]") : QString("%1[*] - Nelvo").arg(name));
  setWindowModified(FDoc->Modified());
}

// ---- events the window sees first ----

bool TNelvoMain::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int qtKey = static_cast<QKeyEvent*>(event)->key();
      // Return in a size field applies both sizes, also a size the fields do not hold (which
      // the field's own Return would pass over in silence).
      if ((watched == eFieldWidth || watched == eFieldHeight) &&
          (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)) {
        ApplySizeFields();
        return true;
      }
      // Key preview: the window sees every key of its own controls before they do, but for
      // the keys typed into a text field, which are the field's.
      if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this ||
          qobject_cast<QLineEdit*>(watched) != nullptr) {
        break;
      }
      if (SolveKeyDown(qtKey)) {
        return true;
      }
      int key = VirtualKeyOf(qtKey);
      FormKeyDown(key);
      if (key == 0) {
        return true;
      }
      break;
    }
    case QEvent::FocusOut: {
      // Leaving the size fields. Moving from one to the other is not leaving them (both
      // numbers go with one question); focus lost to another window or a popup, or while the
      // window closes, is not leaving them either.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      const QWidget* partner = watched == eFieldWidth ? eFieldHeight : eFieldWidth;
      if ((watched == eFieldWidth || watched == eFieldHeight) && isVisible() &&
          QApplication::focusWidget() != partner && reason != Qt::ActiveWindowFocusReason &&
          reason != Qt::PopupFocusReason) {
        ApplySizeFields();
      }
      break;
    }
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TNelvoMain::closeEvent(QCloseEvent* event) {
  if (FJob) {
    // The job is stopped as Stop stops it, and the window closes when it has returned.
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
