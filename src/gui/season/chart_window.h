#pragma once

#include <QDialog>

#include "core/data/player_record.h"
#include "core/season/chart_series.h"

class QChart;
class QChartView;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineSeries;
class QPushButton;
class QToolButton;
class QValueAxis;

namespace quorvel::gui {

// "Statistics chart": one of five statistics over the player's last 20 games, newest game at the
// left, with its mean and its best-fit line. The spin arrows step through the five charts.
class ChartWindow : public QDialog {
    Q_OBJECT

public:
    // Charts a copy of `player`, as it is now.
    explicit ChartWindow(const PlayerRecord& player, QWidget* parent = nullptr);

    // Draws chart 1..5.
    void ShowChart(int chart);

    int selector() const { return selector_; }
    const ChartSeries& shown() const { return shown_; }
    QLabel* titlePanel() const { return title_; }
    QChartView* chartView() const { return view_; }
    QLineSeries* dataSeries() const { return data_; }
    QLineSeries* meanSeries() const { return mean_; }
    QLineSeries* fitSeries() const { return fit_; }
    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }
    QPushButton* exitButton() const { return exit_; }

    void done(int result) override;

private:
    QFrame* BuildChart();
    QHBoxLayout* BuildControls();
    void SpinUp();
    void SpinDown();

    PlayerRecord player_;
    int selector_ = 0;  // 0 until the arrows are first used, then the chart shown
    ChartSeries shown_;

    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLineSeries* data_ = nullptr;
    QLineSeries* mean_ = nullptr;
    QLineSeries* fit_ = nullptr;
    QValueAxis* xAxis_ = nullptr;
    QValueAxis* yAxis_ = nullptr;
    QLabel* title_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QPushButton* exit_ = nullptr;
};

}  // namespace quorvel::gui
