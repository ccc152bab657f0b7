#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "core/entry/score_grid.h"
#include "gui/common/shared_state.h"

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace quorvel::gui {

class TipLine;

// The hole-by-hole score grid of the main window: 18 hole boxes, the total ("TOT"), the net display
// ("NET") and the four statistics boxes (in their own frame, which the window places). The rules of
// each box live in the core grid; this widget feeds it what is typed and shows what it says.
class ScoreGridWidget : public QWidget {
    Q_OBJECT

public:
    ScoreGridWidget(SharedState& state, QWidget* parent = nullptr);

    QFrame* statsFrame() const { return statsFrame_; }
    QLineEdit* holeBox(int index) const { return holes_[static_cast<std::size_t>(index)]; }
    QLineEdit* totalBox() const { return total_; }
    QLineEdit* statBox(int index) const { return stats_[static_cast<std::size_t>(index)]; }
    QLabel* netDisplay() const { return net_; }
    QWidget* lastEntryBox() const;

    // The box that takes the focus after hole 18 and after a total-only entry.
    void SetSaveButton(QWidget* button) { saveButton_ = button; }
    void AddTips(TipLine& tips) const;
    void SetStatsVisible(bool visible);

    // Shows the round of `state.playerRec` on the course `state.courseRec`, the cursor in hole 1.
    void ShowRound();
    // Every box empty, every hole's net 0, nothing typed.
    void ClearRound();
    void FocusHole(int hole);

    const EntryValues& values() const { return model_.values(); }
    bool dirty() const { return dirty_; }
    void SetDirty(bool dirty) { dirty_ = dirty; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPanels(QGridLayout* layout);
    void BuildHoleBoxes(QGridLayout* layout);
    void SetGaps(QGridLayout* layout);
    void BuildStatistics();
    void SetTypingOrder();
    QLineEdit* MakeBox(QWidget* parent, const QString& name);
    void Refresh();
    void HoleEdited(int hole, const QString& text);
    void Left(QObject* box);

    SharedState& state_;
    quorvel::ScoreGrid model_;
    bool dirty_ = false;

    QFrame* headerPanel_ = nullptr;
    QFrame* holePanel_ = nullptr;
    std::array<QLineEdit*, kHoles> holes_{};
    QLineEdit* total_ = nullptr;
    QLabel* net_ = nullptr;
    QFrame* statsFrame_ = nullptr;
    std::array<QLineEdit*, kStatisticBoxes> stats_{};
    QPointer<QWidget> saveButton_;
};

}  // namespace quorvel::gui
