/*
 * Lets the user step through competition, sort and group choices, then runs the matching report to
 * a display window, a printer, a preview or a file. The spin arrows write the choices straight
 * into the shared state, while the radio buttons alone hold the output mode; CurrentSelection
 * joins the two into one value. Continue, preview and save all pass that value through HasReport
 * before going on. Preview and save work through the callbacks made by Savable, which run the
 * report again when called, whereas Continue runs it at once through RunReportNow. One display
 * window is kept and reused between runs until it is closed or deleted.
 */
#include "gui/competitions/selection_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/competitions/report_dispatch.h"
#include "core/competitions/report_keys.h"
#include "core/competitions/report_runner.h"
#include "core/data/competition_file.h"
#include "gui/common/beep.h"
#include "gui/common/busy_pointer.h"
#include "gui/common/centre_window.h"
#include "gui/common/command_button.h"
#include "gui/common/display_panel.h"
#include "gui/common/message_box.h"
#include "gui/common/spin_button.h"
#include "gui/common/text.h"
#include "gui/common/tip_line.h"
#include "gui/common/tip_line_layout.h"
#include "gui/common/twips.h"
#include "gui/reports/display_window.h"
#include "gui/reports/qt_printer.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

// A string_view need not end in a null character, so the length is passed along with the data.
QString Caption(std::string_view caption)
{
    return QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size()));
}

}  // namespace

SelectionWindow::SelectionWindow(const DataFolder& folder, SharedState& state, const CalendarDate& today,
                                 QWidget* parent)
    : QDialog(parent), folder_(folder), state_(state), today_(today)
{
    setObjectName(u"selectionWindow"_s);
    setWindowTitle(u"Select Tournament Sort "_s);

    // The tip line comes first because BuildChoiceRows and BuildOutputChoice register their tips
    // with it.
    tipLine_ = new TipLine(this);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(TwipsMargins(this, 240, 180));
    body->setSpacing(Twips(this, 180));
    body->addLayout(BuildChoiceRows());
    body->addWidget(BuildOutputChoice());
    body->addLayout(BuildButtons());
    LayOutAboveTipLine(this, body, tipLine_);
    // Must follow the Build methods: it checks a radio button and writes into the caption boxes
    // they create.
    StartFromTheFirstChoice();

    FixSizeAndCentre(this);
    // The keyboard starts on the competition arrows: Up and Down step the first choice.
    competitionSpin_->setFocus();
    tipLine_->Start(state_.settingsRec.TipsShown());
}

// The competition, sort and group rows: a label, the caption box and its spin arrows.
QGridLayout* SelectionWindow::BuildChoiceRows()
{
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(Twips(this, 120));
    rows->setVerticalSpacing(Twips(this, 180));
    // Each entry holds the addresses of the members to fill and the method its arrows call, so one
    // loop can build all three rows. A further row needs only a further entry here, with its own
    // members and step method.
    const struct {
        QString label;
        QString name;
        QLabel** box;
        SpinButton** spin;
        void (SelectionWindow::*step)(int by);
        QString tip;
    } kRows[] = {
        {u"C&ompetition"_s, u"competition"_s, &competition_, &competitionSpin_,
         &SelectionWindow::StepCompetition, u" Select type of competition."_s},
        {u"&Sort Method"_s, u"sort"_s, &sort_, &sortSpin_, &SelectionWindow::StepSort,
         u" Select gross or net sorting"_s},
        {u"&Group Method"_s, u"group"_s, &group_, &groupSpin_, &SelectionWindow::StepGroup,
         u" Select individual, team totals or sort within groups"_s},
    };
    int row = 0;
    for (const auto& line : kRows) {
        auto* label = new QLabel(line.label, this);
        QLabel* box = DisplayPanel(this, line.name + u"Box"_s);
        box->setAlignment(Qt::AlignCenter);
        // Wide enough for the longest caption, "Multiple Rounds".
        box->setMinimumSize(Twips(this, 1815, 375)
                                .expandedTo({box->fontMetrics().horizontalAdvance(u"Multiple Rounds"_s) + 16,
                                             box->fontMetrics().height() + 8}));
        auto* spin = new SpinButton(this);
        spin->setObjectName(line.name + u"Spin"_s);
        // The box and its arrows stand the same height, enough for both arrows.
        const int height = std::max(box->minimumHeight(), spin->minimumSizeHint().height());
        box->setMinimumHeight(height);
        spin->setFixedHeight(height);
        label->setBuddy(spin);  // Alt and the label's letter takes the keyboard to its arrows
        *line.box = box;
        *line.spin = spin;
        rows->addWidget(label, row, 0);
        rows->addWidget(box, row, 1);
        rows->addWidget(spin, row, 2);
        ++row;
        // The method pointer is copied into the lambda because `line` refers to an element of
        // kRows, which is gone once this function returns, long before an arrow is pressed.
        connect(spin, &SpinButton::advanced, this, [this, step = line.step] { (this->*step)(1); });
        connect(spin, &SpinButton::steppedBack, this, [this, step = line.step] { (this->*step)(-1); });
        tipLine_->AddTip(box, line.tip);
        tipLine_->AddTip(spin, line.tip);
    }

    return rows;
}

// "&Display" or "&Print".
QGroupBox* SelectionWindow::BuildOutputChoice()
{
    auto* output = new QGroupBox(this);
    output->setObjectName(u"outputFrame"_s);
    // Both radio buttons have the group box as parent, which makes them exclude each other without
    // a QButtonGroup.
    display_ = new QRadioButton(u"&Display"_s, output);
    display_->setObjectName(u"displayOption"_s);
    print_ = new QRadioButton(u"&Print"_s, output);
    print_->setObjectName(u"printOption"_s);
    auto* outputLayout = new QHBoxLayout(output);
    outputLayout->addStretch();
    outputLayout->addWidget(display_);
    outputLayout->addSpacing(Twips(this, 360));
    outputLayout->addWidget(print_);
    outputLayout->addStretch();
    tipLine_->AddTip(display_, u" Display or print scores as selected"_s);
    tipLine_->AddTip(print_, u" Display or print scores as selected"_s);
    return output;
}

QHBoxLayout* SelectionWindow::BuildButtons()
{
    continue_ = CommandButton(this, u"&Continue"_s, u"continueButton"_s, 1095, 375);
    exit_ = CommandButton(this, u"&Exit"_s, u"exitButton"_s, 1095, 375);
    connect(continue_, &QPushButton::clicked, this, &SelectionWindow::Continue);
    connect(exit_, &QPushButton::clicked, this, &SelectionWindow::reject);
    // The printed pages before they go to the printer, and the report saved as a file.
    preview_ = CommandButton(this, u"Pre&view"_s, u"previewButton"_s, 1095, 375);
    save_ = CommandButton(this, u"Save &As..."_s, u"saveButton"_s, 1095, 375);
    connect(preview_, &QPushButton::clicked, this, [this] {
        const ReportSelection selection = CurrentSelection();
        if (HasReport(selection)) {
            PreviewReport(this, Savable(selection));
        }
    });
    // An empty path from SaveReportAs leaves the tip line as it was; otherwise it tells where the
    // report went.
    connect(save_, &QPushButton::clicked, this, [this] {
        const ReportSelection selection = CurrentSelection();
        if (!HasReport(selection)) {
            return;
        }
        if (const QString path = SaveReportAs(this, Savable(selection)); !path.isEmpty()) {
            tipLine_->setText(SavedReportTip(path));
        }
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(continue_);
    buttons->addStretch();
    buttons->addWidget(preview_);
    buttons->addWidget(save_);
    buttons->addStretch();
    buttons->addWidget(exit_);
    return buttons;
}

// Every opening starts from the same choice.
void SelectionWindow::StartFromTheFirstChoice()
{
    // Checking Display also unchecks Print. The shared choices are overwritten as well, so
    // whatever an earlier opening left in them is lost here.
    display_->setChecked(true);
    state_.compType = CompType::Standard;
    state_.sortBasis = SortBasis::Gross;
    state_.groupMethod = GroupMethod::Individual;
    ShowCompetitionCaption(state_.compType);
    ShowSortCaption(state_.sortBasis);
    ShowGroupCaption(state_.groupMethod);
}

SelectionWindow::~SelectionWindow()
{
    // The display window is deleted while this object is still whole. It has been handed a report
    // whose callbacks use this window's members, and those would already be gone by the time the
    // QWidget destructor deleted its children. The QPointer is null if the window has gone
    // already.
    if (displayWindow_ != nullptr) {
        delete displayWindow_.data();
    }
}

DisplayWindow* SelectionWindow::displayWindow() const
{
    return displayWindow_.data();
}

void SelectionWindow::ShowCompetitionCaption(CompType type)
{
    // An empty caption marks a code outside the table; returning here also keeps the group box
    // untouched.
    const std::string_view caption = CompTypeCaption(type);
    if (caption.empty()) {
        return;
    }
    competition_->setText(Caption(caption));
    if (type == CompType::BestBall) {
        // Best Ball always reports group totals; the shared group method is left as it is.
        ShowGroupCaption(GroupMethod::GroupTotals);
    }
}

void SelectionWindow::ShowSortCaption(SortBasis basis)
{
    if (const std::string_view caption = SortBasisCaption(basis); !caption.empty()) {
        sort_->setText(Caption(caption));
    }
}

void SelectionWindow::ShowGroupCaption(GroupMethod method)
{
    if (const std::string_view caption = GroupMethodCaption(method); !caption.empty()) {
        group_->setText(Caption(caption));
    }
}

namespace {

// The next choice `by` steps on (1 or -1), wrapping around at both ends: 1 .. count.
template <class Choice>
Choice Stepped(Choice choice, int count, int by)
{
    // Codes start at 1, so the sum is done from 0 and shifted back. With count 3, stepping back
    // from 1 gives (1 - 1 - 1 + 3) % 3 + 1 = 3, and stepping on from 3 gives (3 - 1 + 1 + 3) % 3 +
    // 1 = 1. Without adding count, the first case would be -1 % 3 + 1 = 0, which is no valid code.
    return static_cast<Choice>((static_cast<int>(choice) - 1 + by + count) % count + 1);
}

}  // namespace

void SelectionWindow::StepCompetition(int by)
{
    // The shared value changes first and the caption is then drawn from it. For Best Ball that
    // call rewrites the group box too.
    state_.compType = Stepped(state_.compType, kCompTypeCount, by);
    ShowCompetitionCaption(state_.compType);
}

void SelectionWindow::StepSort(int by)
{
    state_.sortBasis = Stepped(state_.sortBasis, kSortBasisCount, by);
    ShowSortCaption(state_.sortBasis);
}

void SelectionWindow::StepGroup(int by)
{
    state_.groupMethod = Stepped(state_.groupMethod, kGroupMethodCount, by);
    ShowGroupCaption(state_.groupMethod);
}

// Takes a snapshot by value, so a run keeps the choice it started with even if the arrows are used
// afterwards.
ReportSelection SelectionWindow::CurrentSelection() const
{
    ReportSelection selection;
    selection.compType = state_.compType;
    selection.groupMethod = state_.groupMethod;
    selection.sortBasis = state_.sortBasis;
    selection.output = display_->isChecked() ? OutputMode::Display : OutputMode::Print;
    return selection;
}

// Packs the selection into a report that can be produced later, as printed pages or as a grid. The
// callbacks own copies of the file name and selection, so later changes to the shared state do not
// reach them. They also capture `this` for the folder, the date and error messages, so they must
// not be called after this window is destroyed.
SavableReport SelectionWindow::Savable(const ReportSelection& selection)
{
    // The last two members are the print and grid callbacks, left empty here and filled in below.
    SavableReport report{state_.compFileName,
                         ReportFileWhat(selection),
                         today_,
                         ReportDocumentTitle(state_.compFileName, selection),
                         {},
                         {}};
    const std::string competition = state_.compFileName;
    // The output mode is forced for each callback, whichever radio button is checked: pages need
    // Print and the grid needs Display.
    ReportSelection printed = selection;
    printed.output = OutputMode::Print;
    // The error is shown here, so the caller learns only from the false result that no complete
    // printout was made.
    report.print = [this, competition, printed](Printer& printer) {
        auto run = RunReport(folder_, competition, printed, today_, {.printer = &printer});
        if (!run) {
            ShowRunError(run.error());
        }
        return run.ok();
    };
    ReportSelection displayed = selection;
    displayed.output = OutputMode::Display;
    // No output target is passed in this run; the grid comes back in the result and is moved out.
    // After a failure the message has been shown and the caller gets nullopt.
    report.grid = [this, competition, displayed]() -> std::optional<DisplayGrid> {
        auto run = RunReport(folder_, competition, displayed, today_, {});
        if (!run) {
            ShowRunError(run.error());
            return std::nullopt;
        }
        return std::move(run->grid);
    };
    return report;
}

// Match Play has no group totals and no season report: the tip line says so and nothing runs.
bool SelectionWindow::HasReport(const ReportSelection& selection)
{
    // Continue, preview and save all ask here first, so a choice without a report ends as a
    // message in the tip line instead of a failed run.
    if (FindReport(selection) != nullptr) {
        return true;
    }
    tipLine_->Say(u" "_s + FromRecordText(NoReportText(selection)));
    return false;
}

void SelectionWindow::ShowRunError(const Error& error)
{
    ShowMessage(this, FromRecordText(error.message), kAttention, MessageIcon::Exclamation);
}

// Checks that the choice has a report, runs it, and then decides which window ends up in front.
void SelectionWindow::Continue()
{
    const ReportSelection selection = CurrentSelection();
    if (!HasReport(selection)) {
        return;
    }
    if (selection.output == OutputMode::Print) {
        // Out of sight while printing; QDialog's own hide would also end the window's modal loop and
        // so close it.
        QWidget::setVisible(false);
    }
    RunReportNow(selection);
    // Whatever happened to the report, the window never stays hidden after a run.
    show();
    raise();
    // A displayed report brings its window to the front. That window is null if it was created for
    // this run and the run failed or had no players; then, as after printing, this window becomes
    // active instead.
    if (displayWindow_ != nullptr && selection.output == OutputMode::Display) {
        displayWindow_->raise();
        displayWindow_->activateWindow();
    } else {
        activateWindow();
    }
}

// Sends one report to the screen or the printer. The target must exist before RunReport is called,
// so the display window or printer is made first, and a display window made for nothing is deleted
// again afterwards.
void SelectionWindow::RunReportNow(const ReportSelection& selection)
{
    BusyPointer busy;
    ReportOutput output;
    // Declared at function level because `output` keeps a pointer to it: the printer has to live
    // until RunReport has returned. It is constructed only when printing.
    std::optional<QtPrinter> printer;
    bool opened = false;
    if (selection.output == OutputMode::Display) {
        // An open display window is used again. `opened` records that this run created the window,
        // so that only such a window is removed below.
        if (displayWindow_ == nullptr) {
            opened = true;
            // The window needs the number of players when it is constructed, before the report has
            // run, so the count is read from the competition file.
            const int playerCount = OpenCompetitionFile(folder_, state_.compFileName).Count();
            displayWindow_ = new DisplayWindow(playerCount, this);
        }
        output.grid = &displayWindow_->grid();
    } else {
        printer.emplace(this);
        output.printer = &*printer;
    }
    auto run = RunReport(folder_, state_.compFileName, selection, today_, output);
    // The failure test comes first because playerCount can be read only from a successful run.
    // Deleting the window also clears the QPointer, so the later null checks skip it. A window
    // from an earlier run stays open even if this one fails.
    if (opened && (!run || run->playerCount == 0)) {
        // A report of no players ends at once: no empty window is left behind.
        delete displayWindow_.data();
    }
    if (!run) {
        ShowRunError(run.error());
        return;
    }
    // Reached only after success, so a failed run leaves the shared player count alone.
    state_.playerCount = run->playerCount;
    if (run->beeped) {
        Beep();
    }
    if (displayWindow_ != nullptr && selection.output == OutputMode::Display) {
        // The report attached for saving must match the grid just filled, so it is replaced on
        // each run before the window is shown.
        displayWindow_->SetSavable(Savable(selection));
        displayWindow_->ShowReport();
        displayWindow_->show();
    }
}

// QDialog sends Esc and the title bar's close button through here as well as the Exit button, so
// the clean-up below covers each way out.
void SelectionWindow::reject()
{
    tipLine_->Stop();
    if (displayWindow_ != nullptr) {
        displayWindow_->close();
    }
    // The parent is brought forward before the dialog ends; without a parent there is nothing to
    // raise.
    if (QWidget* main = parentWidget(); main != nullptr) {
        main->raise();
        main->activateWindow();
    }
    QDialog::reject();
}

}  // namespace quorvel::gui
