// The statistics chart: the values, lines and titles charted for a player's last 20 games, and the
// spin arrows stepping through the five charts.

#include "gui/season/chart_window.h"

#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QValueAxis>
#include <cmath>

#include "gui/app/main_window.h"
#include "gui/common/message_box.h"
#include "gui_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace {

// The spaces around each title are part of the expected text: the tests compare the whole string,
// so a trimmed title fails.
const QString kDifferentials = u" Differentials "_s;
const QString kFairways = u" Fairways Hit "_s;
const QString kSandSaves = u" Sand Saves "_s;
const QString kGreens = u" Greens In Regulation "_s;
const QString kPutts = u" Number of Putts "_s;

// Three games with their differentials and statistics; putts falling by one a slot from 40 are stored
// in all 20 slots, but only the three games count.
PlayerRecord ShortSeasonPlayer()
{
    PlayerRecord player;
    ClearPlayerRecord(player);
    player.name = "ANN PAR";
    // These non-zero scores are what make slots 0 to 2 count as games. Setting one back to 0 takes
    // its game off the chart, whatever the other arrays hold.
    player.histScore[0] = 85;
    player.histScore[1] = 86;
    player.histScore[2] = 87;
    // Chosen to tell the rounding rules apart: 12.4 gives 12, 12.6 gives 13 and 12.5, which a
    // float holds exactly, gives 12. Rounding halves up would chart 13 in the last place.
    player.histDiff[0] = 12.4F;
    player.histDiff[1] = 12.6F;
    player.histDiff[2] = 12.5F;  // a half goes to the even neighbour
    player.histFairways[0] = 9;
    player.histFairways[1] = 7;
    player.histFairways[2] = 11;
    // Slots 1 and 2 here, and slot 1 of the greens, are left unset on purpose: a game without a
    // figure is still plotted, as 0, and not skipped.
    player.histSandSaves[0] = 2;
    player.histGreens[0] = 6;
    player.histGreens[2] = 10;
    for (std::size_t i = 0; i < kHistoryGames; ++i) {
        // Runs from 40 in slot 0 to 21 in slot 19. The index is made an int before the subtraction
        // to keep the sum signed.
        player.histPutts[i] = static_cast<std::int16_t>(40 - static_cast<int>(i));
    }
    return player;
}

// Returns the heights alone, in point order, so comparing the list also checks how many points
// there are. Positions along the chart have to be checked separately.
QList<double> Values(const QLineSeries* series)
{
    QList<double> values;
    for (const QPointF& point : series->points()) {
        values.append(point.y());
    }
    return values;
}

}  // namespace

// Tests the window through its own controls. Each test opens it on a record built in memory, steps
// or jumps to a chart, then reads the series, axis and title back from the window. The menu test
// differs: it goes through the main window and a league on disk, and never uses window_.
class ChartWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ChartWindow> window_;

    // The returned pointer does not own the window: it is valid until the next OpenWindow or
    // cleanup. A second call builds the new window before the old one is destroyed.
    ChartWindow* OpenWindow(const PlayerRecord& player = ShortSeasonPlayer())
    {
        window_ = std::make_unique<ChartWindow>(player);
        ShowActive(window_.get());
        return window_.get();
    }

    QString Title() const { return window_->titlePanel()->text(); }
    void Up() { Click(window_->upArrow()); }
    void Down() { Click(window_->downArrow()); }

private slots:
    // Qt Test runs this after each test and each data row, also when a failed comparison has left
    // the test early, so no window reaches the next one.
    void cleanup() { window_.reset(); }

    void opensOnTheRoundedDifferentials()
    {
        OpenWindow();
        QCOMPARE(Title(), kDifferentials);
        // 0 means that no step has been taken yet. The differentials are showing, but their own
        // number, 1, comes with the first step up.
        QCOMPARE(window_->selector(), 0);
        const QLineSeries* data = window_->dataSeries();
        QCOMPARE(data->count(), 3);      // only the games
        QCOMPARE(data->at(0).x(), 1.0);  // the newest game at the left
        QCOMPARE(Values(data), (QList<double>{12, 13, 12}));
        // The mean is taken from the rounded values, (12 + 13 + 12) / 3; the stored differentials
        // would give 12.5. Two equal heights make it a level line.
        QCOMPARE(Values(window_->meanSeries()), (QList<double>{37.0 / 3, 37.0 / 3}));
    }

    void eachChartPlotsItsHistory_data()
    {
        QTest::addColumn<int>("chart");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("fairways") << 2 << kFairways << QList<double>{9, 7, 11};
        QTest::newRow("sand saves") << 3 << kSandSaves << QList<double>{2, 0, 0};
        QTest::newRow("greens") << 4 << kGreens << QList<double>{6, 0, 10};
        QTest::newRow("putts") << 5 << kPutts << QList<double>{40, 39, 38};
    }

    void eachChartPlotsItsHistory()
    {
        QFETCH(int, chart);
        QFETCH(QString, title);
        QFETCH(QList<double>, values);
        OpenWindow();
        // Goes straight to the chart by its number, so a fault in the arrows cannot fail these
        // rows.
        window_->ShowChart(chart);
        QCOMPARE(Title(), title);
        QCOMPARE(Values(window_->dataSeries()), values);
    }

    void theBestFitLineFollowsTheTrend()
    {
        OpenWindow();
        window_->ShowChart(5);
        // Putts fall by one a game from 40: the line runs through every game's point.
        const QLineSeries* fit = window_->fitSeries();
        QCOMPARE(fit->count(), 2);
        QCOMPARE(fit->at(0), QPointF(1, 40));
        // The line is carried on past the three games to position 20: 40 - 19 = 21.
        QCOMPARE(fit->at(1), QPointF(20, 21));
        // (40 + 39 + 38) / 3 = 39. Had all 20 stored slots counted, the mean would be 30.5.
        QCOMPARE(Values(window_->meanSeries()), (QList<double>{39, 39}));
        // Every point is inside the chart's range.
        const auto* axis =
            qobject_cast<QValueAxis*>(window_->chartView()->chart()->axes(Qt::Vertical).first());
        // The games lie between 38 and 40, so a range fitted to them alone would cut off the low
        // end of the best fit line at 21.
        QVERIFY(axis->min() <= 21 && axis->max() >= 40);
    }

    // The value labels are whole numbers, so every tick must fall on one, whichever chart was shown
    // before: a new player's chart, or no fairways hit after a wide spread of differentials, once
    // showed the labels 1, 0, 0, 0, -1.
    void theValueTicksFallOnWholeNumbers_data()
    {
        QTest::addColumn<bool>("played");
        QTest::addColumn<QList<int>>("fairways");
        QTest::addColumn<int>("ups");
        // No steps are taken here, so this row checks the axis as the window opens with no games.
        // The other rows need two steps up: the first lands on the differentials, the second on
        // the fairways.
        QTest::newRow("a new player") << false << QList<int>{} << 0;
        QTest::newRow("no fairways hit") << true << QList<int>{0, 0, 0} << 2;
        QTest::newRow("fairways one apart") << true << QList<int>{5, 6, 5} << 2;
    }

    void theValueTicksFallOnWholeNumbers()
    {
        QFETCH(bool, played);
        QFETCH(QList<int>, fairways);
        QFETCH(int, ups);
        PlayerRecord player = ShortSeasonPlayer();
        if (played) {
            // Charted as 12, 30, 12, so the axis is wide before the fairways are shown. A range
            // left over from that chart would show up in the checks below.
            player.histDiff[1] = 30.0F;  // the differentials span tens
        } else {
            ClearPlayerRecord(player);
        }
        for (qsizetype game = 0; game < fairways.size(); ++game) {
            player.histFairways[static_cast<std::size_t>(game)] = static_cast<std::int16_t>(fairways[game]);
        }
        OpenWindow(player);
        for (int up = 0; up < ups; ++up) {
            Up();
        }
        QCOMPARE(Title(), played ? kFairways : kDifferentials);
        const auto* axis =
            qobject_cast<QValueAxis*>(window_->chartView()->chart()->axes(Qt::Vertical).first());
        // Ticks stand on both ends of the range, so there is one gap fewer than there are ticks: 5
        // ticks from 4 to 8 are 1 apart.
        const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
        QCOMPARE(axis->min(), std::round(axis->min()));
        // With a whole minimum and a whole step, all the ticks are whole. The lower bound also
        // rejects a step of 0, from a range that has collapsed.
        QVERIFY2(step >= 1 && step == std::round(step), qPrintable(QString::number(step)));
        for (const int value : fairways) {
            QVERIFY(axis->min() <= value && value <= axis->max());
        }
    }

    void oneGameOrAGameCorrectedToZeroDrawsNoLine()
    {
        PlayerRecord player = ShortSeasonPlayer();
        player.histScore[1] = 0;  // corrected to 0: a hidden game with a differential of -62.5
        player.histDiff[1] = -62.5F;
        player.histScore[2] = 0;
        OpenWindow(player);
        // The score decides whether a game counts, so the -62.5 neither gets a point nor pulls
        // down the mean. One game is left: too few for a best fit line, though the mean is still
        // drawn.
        QCOMPARE(Values(window_->dataSeries()), (QList<double>{12}));
        QCOMPARE(window_->fitSeries()->count(), 0);
        QCOMPARE(Values(window_->meanSeries()), (QList<double>{12, 12}));
    }

    void theUpAndDownKeysStepTheChartsToo()
    {
        OpenWindow();
        PressKey(window_.get(), Qt::Key_Up);
        QCOMPARE(window_->selector(), 1);
        PressKey(window_.get(), Qt::Key_Up);
        QCOMPARE(Title(), kFairways);
        // From chart 2 the first press goes back to 1 and the second wraps round to 5.
        PressKey(window_.get(), Qt::Key_Down);
        PressKey(window_.get(), Qt::Key_Down);
        QCOMPARE(Title(), kPutts);
    }

    void theArrowsStepRoundTheFiveCharts_data()
    {
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("selector");
        QTest::newRow("up after opening") << u"u"_s << kDifferentials << 1;
        QTest::newRow("down after opening") << u"d"_s << kPutts << 5;
        QTest::newRow("up twice") << u"uu"_s << kFairways << 2;
        // Six presses in all: 1, 2, 3, 4, 5 and round to 1 again.
        QTest::newRow("five more ups") << u"uuuuuu"_s << kDifferentials << 1;
        QTest::newRow("down from the first") << u"ud"_s << kPutts << 5;
        QTest::newRow("down from the last") << u"dd"_s << kGreens << 4;
        QTest::newRow("up from the last") << u"du"_s << kDifferentials << 1;
    }

    void theArrowsStepRoundTheFiveCharts()
    {
        QFETCH(QString, presses);
        QFETCH(QString, title);
        QFETCH(int, selector);
        OpenWindow();
        for (const QChar press : presses) {
            press == u'u' ? Up() : Down();
        }
        QCOMPARE(Title(), title);
        QCOMPARE(window_->selector(), selector);
        // The selector and the chart on display are separate values, and after a step they must
        // agree.
        QCOMPARE(window_->shown().chart, selector);
    }

    void exitAndEscapeCloseAndResetTheSelector_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("exit") << false;
        QTest::newRow("escape") << true;
    }

    void exitAndEscapeCloseAndResetTheSelector()
    {
        QFETCH(bool, escape);
        OpenWindow();
        // Two steps take the selector to 2, so the 0 expected after closing can come only from a
        // reset.
        Up();
        Up();
        EscapeOrExit(window_.get(), window_->exitButton(), escape);
        QVERIFY(!window_->isVisible());
        QCOMPARE(window_->selector(), 0);
    }

    void theMenuChartsTheSelectedPlayerAsStored()
    {
        LeagueFolder league;
        league.AddCourse("OAK HILLS");
        league.AddPlayer("LEAGUE.REC", "ANN PAR", 1, 5);
        league.AddPlayer("LEAGUE.REC", "BOB BOGEY", 1, 20);
        auto file = OpenCompetitionFile(league.folder(), "LEAGUE.REC");
        // Records in the file are numbered from 1, while rows in the player list count from 0: BOB
        // BOGEY is record 2 here and item 1 below.
        PlayerRecord bob = file.Read(2).value();
        bob.histDiff[0] = 18.6F;
        bob.histScore[0] = 92;
        (void)file.Write(2, bob);

        ScriptedMessages messages;
        QPointer<MainWindow> main = new MainWindow(league.folder(), league.Lock(), league.Opened());
        main->state().compFileName = "LEAGUE.REC";
        main->state().compCourseNo = 1;
        main->state().competitionLoaded = true;
        main->Open();
        QListWidget* players = main->playerList();
        // The item's rectangle is in viewport coordinates, so the click has to go to the viewport
        // and not to the list itself.
        QTest::mouseClick(players->viewport(), Qt::LeftButton, {},
                          players->visualItemRect(players->item(1)).center());
        QString title;
        QList<double> values;
        // Must be set up before the action is triggered, as the trigger does not return until the
        // chart closes. The title and values are copied out here because the chart is not used
        // after that.
        WhenModalOpens<ChartWindow>(this, [&](ChartWindow* chart) {
            title = chart->windowTitle();
            values = Values(chart->dataSeries());
            Click(chart->exitButton());
        });
        main->findChild<QAction*>(u"statisticsChartAction"_s)->trigger();
        QCOMPARE(title, u"Statistics Chart: BOB BOGEY"_s);
        QCOMPARE(values, QList<double>{19});
        QVERIFY(messages.asked().isEmpty());
        delete main;
    }

    void looksFinished()
    {
        PlayerRecord player = ShortSeasonPlayer();
        const float diffs[] = {12.4F, 14.0F, 9.8F,  16.2F, 11.0F, 13.5F, 15.1F, 10.2F, 12.9F, 17.3F,
                               14.4F, 13.0F, 11.6F, 16.0F, 15.5F, 12.1F, 18.0F, 14.9F, 16.6F, 17.7F};
        std::copy(std::begin(diffs), std::end(diffs), player.histDiff.begin());
        // A non-zero score in each slot makes all 20 differentials count, which fills the chart
        // for the screenshot.
        player.histScore.fill(88);
        {
            // The larger font lasts for this block, so the second window, and both screenshots,
            // use the normal size.
            LargerFont larger(1.6);
            OpenWindow(player);
            QCOMPARE(ClippedControls(window_.get()), QStringList());
        }
        OpenWindow(player);
        QCOMPARE(ClippedControls(window_.get()), QStringList());
        SaveScreenshot(window_.get(), u"chart_window"_s);
        // One step down from a fresh window wraps to the putts, which fall from 40 to 21 over the
        // 20 games.
        Down();
        SaveScreenshot(window_.get(), u"chart_window_putts"_s);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
