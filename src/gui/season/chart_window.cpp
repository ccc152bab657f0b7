#include "gui/season/chart_window.h"

#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "gui/common/centre_window.h"
#include "gui/common/command_button.h"
#include "gui/common/display_panel.h"
#include "gui/common/text.h"
#include "gui/common/twips.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

// The ticks of the value axis before nice numbers are applied (Qt's own default).
constexpr int kValueTicks = 5;

QLineSeries* AddLine(QChart* chart, const QString& name, const QColor& colour, Qt::PenStyle style, int width)
{
    auto* series = new QLineSeries(chart);
    series->setName(name);
    QPen pen(colour);
    pen.setStyle(style);
    pen.setWidth(width);
    series->setPen(pen);
    chart->addSeries(series);
    return series;
}

}  // namespace

ChartWindow::ChartWindow(const PlayerRecord& player, QWidget* parent) : QDialog(parent), player_(player)
{
    setObjectName(u"chartWindow"_s);
    setWindowTitle(u"Statistics Chart: "_s + FromRecordText(player_.name).trimmed());

    QFrame* frame = BuildChart();
    QHBoxLayout* controls = BuildControls();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(TwipsMargins(this, 120, 120));
    outer->addWidget(frame, 1);
    outer->addLayout(controls);

    // Up and Down step through the charts as the arrows do, wherever the keyboard is in the window.
    connect(new QShortcut(QKeySequence(Qt::Key_Up), this), &QShortcut::activated, this, &ChartWindow::SpinUp);
    connect(new QShortcut(QKeySequence(Qt::Key_Down), this), &QShortcut::activated, this,
            &ChartWindow::SpinDown);

    ShowChart(1);
    FixSizeAndCentre(this);
    exit_->setFocus();  // Up and Down step the charts from here; Space or Esc leaves
}

// The chart of the last 20 games with its mean and best-fit lines, in a raised frame.
QFrame* ChartWindow::BuildChart()
{
    chart_ = new QChart;
    chart_->setObjectName(u"statisticsChart"_s);
    data_ = AddLine(chart_, u"Last 20 games"_s, QColor(0, 0, 160), Qt::SolidLine, 2);
    data_->setPointsVisible(true);
    mean_ = AddLine(chart_, u"Mean"_s, QColor(0, 128, 0), Qt::DashLine, 1);
    fit_ = AddLine(chart_, u"Best fit"_s, QColor(192, 0, 0), Qt::DotLine, 2);

    xAxis_ = new QValueAxis(chart_);
    xAxis_->setTitleText(u"Game (1 = most recent)"_s);
    xAxis_->setRange(1, kChartPoints);
    xAxis_->setTickCount(kChartPoints);
    xAxis_->setLabelFormat(u"%d"_s);
    yAxis_ = new QValueAxis(chart_);
    yAxis_->setLabelFormat(u"%d"_s);
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    for (auto* series : {data_, mean_, fit_}) {
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
    }
    chart_->legend()->setAlignment(Qt::AlignBottom);

    view_ = new QChartView(chart_, this);
    view_->setObjectName(u"chartView"_s);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(Twips(this, 9600, 5100));

    auto* frame = new QFrame(this);
    frame->setObjectName(u"chartFrame"_s);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(view_);
    return frame;
}

// The chart's title with its spin arrows, and "&Exit".
QHBoxLayout* ChartWindow::BuildControls()
{
    title_ = DisplayPanel(this, u"chartTitle"_s);
    title_->setAlignment(Qt::AlignCenter);
    title_->setMinimumWidth(title_->fontMetrics().horizontalAdvance(u"  Greens In Regulation  "_s) + 12);
    title_->setMinimumHeight(Twips(this, 495));

    up_ = new QToolButton(this);
    up_->setObjectName(u"spinUp"_s);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setObjectName(u"spinDown"_s);
    down_->setArrowType(Qt::DownArrow);
    for (auto* arrow : {up_, down_}) {
        arrow->setFixedSize(Twips(this, 375, 240).expandedTo(arrow->minimumSizeHint()));
    }
    connect(up_, &QToolButton::clicked, this, &ChartWindow::SpinUp);
    connect(down_, &QToolButton::clicked, this, &ChartWindow::SpinDown);
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(up_);
    spin->addWidget(down_);

    exit_ = CommandButton(this, u"&Exit"_s, u"exitButton"_s, 1095, 495);
    connect(exit_, &QPushButton::clicked, this, &ChartWindow::reject);

    auto* controls = new QHBoxLayout;
    controls->addStretch();
    controls->addWidget(title_);
    controls->addLayout(spin);
    controls->addStretch();
    controls->addWidget(exit_);
    return controls;
}

void ChartWindow::ShowChart(int chart)
{
    shown_ = BuildChartSeries(player_, chart);
    data_->clear();
    mean_->clear();
    fit_->clear();
    title_->setText(QString::fromStdString(shown_.title));

    // Only the games are points; the mean and the fitted line are drawn when there are games for them.
    QList<QPointF> points;
    double low = 0;
    double high = 0;
    bool first = true;
    const auto include = [&low, &high, &first](double y) {
        low = first ? y : std::min(low, y);
        high = first ? y : std::max(high, y);
        first = false;
    };
    for (int i = 0; i < kChartPoints; ++i) {
        if (shown_.played[static_cast<std::size_t>(i)]) {
            const int value = shown_.values[static_cast<std::size_t>(i)];
            points.append(QPointF(i + 1, value));
            include(value);
        }
    }
    data_->replace(points);
    if (shown_.games > 0) {
        mean_->replace({QPointF(1, shown_.mean), QPointF(kChartPoints, shown_.mean)});
    }
    if (shown_.hasLine) {
        fit_->replace({QPointF(1, shown_.LineAt(1)), QPointF(kChartPoints, shown_.LineAt(kChartPoints))});
        include(shown_.LineAt(1));
        include(shown_.LineAt(kChartPoints));
    }

    // Room for every point and both lines, in whole numbers, never a flat range. The labels are whole
    // numbers too: where the nice step would be a fraction (a range of a few units), a tick at every
    // unit instead. Each chart starts again from five ticks, whatever the one before it needed.
    low = std::floor(low) - 1;
    high = std::ceil(high) + 1;
    yAxis_->setTickCount(kValueTicks);
    yAxis_->setRange(low, high);
    yAxis_->applyNiceNumbers();
    if (const double span = yAxis_->max() - yAxis_->min(); span < yAxis_->tickCount() - 1) {
        yAxis_->setTickCount(static_cast<int>(std::lround(span)) + 1);
    }
    chart_->update();
}

void ChartWindow::SpinUp()
{
    selector_ = NextChart(selector_);
    ShowChart(selector_);
}

void ChartWindow::SpinDown()
{
    selector_ = PreviousChart(selector_);
    ShowChart(selector_);
}

void ChartWindow::done(int result)
{
    selector_ = 0;
    QDialog::done(result);
}

}  // namespace quorvel::gui
