#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>

#include "core/common/date.h"
#include "core/competitions/report_context.h"
#include "core/data/data_folder.h"
#include "gui/common/shared_state.h"
#include "gui/reports/report_saving.h"

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quorvel::gui {

class DisplayWindow;
class SpinButton;
class TipLine;

// "Select Tournament Sort ": the organiser chooses competition, gross or net and grouping, and whether
// the ranking is shown on screen or printed; "&Continue" runs the one report that serves the choice.
// The choice is kept in the shared compType, sortBasis and groupMethod; every opening starts again
// from Standard, Gross, Individual and "&Display".
class SelectionWindow : public QDialog {
    Q_OBJECT

public:
    SelectionWindow(const DataFolder& folder, SharedState& state, const CalendarDate& today,
                    QWidget* parent = nullptr);
    ~SelectionWindow() override;

    // Put the caption of a code into the competition, sort and group box; a code outside the table
    // leaves the box as it was. Only the text changes, never the shared values.
    void ShowCompetitionCaption(CompType type);
    void ShowSortCaption(SortBasis basis);
    void ShowGroupCaption(GroupMethod method);

    QLabel* competitionBox() const { return competition_; }
    QLabel* sortBox() const { return sort_; }
    QLabel* groupBox() const { return group_; }
    SpinButton* competitionSpin() const { return competitionSpin_; }
    SpinButton* sortSpin() const { return sortSpin_; }
    SpinButton* groupSpin() const { return groupSpin_; }
    QRadioButton* displayOption() const { return display_; }
    QRadioButton* printOption() const { return print_; }
    QPushButton* continueButton() const { return continue_; }
    QPushButton* exitButton() const { return exit_; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* saveButton() const { return save_; }
    TipLine* tipLine() const { return tipLine_; }
    // The open display window, if any.
    DisplayWindow* displayWindow() const;

    // "&Exit" and Esc.
    void reject() override;

private:
    QGridLayout* BuildChoiceRows();
    QGroupBox* BuildOutputChoice();
    QHBoxLayout* BuildButtons();
    void StartFromTheFirstChoice();
    // One spin arrow on a row: `by` is 1 forward, -1 back.
    void StepCompetition(int by);
    void StepSort(int by);
    void StepGroup(int by);
    void Continue();
    void RunReportNow(const ReportSelection& selection);
    // The current choice as a report to preview or save, printed or displayed as each asks.
    ReportSelection CurrentSelection() const;
    SavableReport Savable(const ReportSelection& selection);
    void ShowRunError(const Error& error);
    bool HasReport(const ReportSelection& selection);

    const DataFolder& folder_;
    SharedState& state_;
    CalendarDate today_;

    QLabel* competition_ = nullptr;
    QLabel* sort_ = nullptr;
    QLabel* group_ = nullptr;
    SpinButton* competitionSpin_ = nullptr;
    SpinButton* sortSpin_ = nullptr;
    SpinButton* groupSpin_ = nullptr;
    QRadioButton* display_ = nullptr;
    QRadioButton* print_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* save_ = nullptr;
    TipLine* tipLine_ = nullptr;
    QPointer<DisplayWindow> displayWindow_;
};

}  // namespace quorvel::gui
