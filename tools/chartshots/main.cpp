// Renders a few firing-curve charts to PNG files, on the dark background of the
// panel's pages, so the curves, the progress fill and the axis labels can be
// checked by eye.
//
//   QT_QPA_PLATFORM=offscreen chartshots <folder>

#include "chart.h"
#include "program.h"
#include "shotkit.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QVBoxLayout>

using fenra::GlobalElements::Chart;
using fenra::GlobalElements::SegmentMatrix;

namespace {

// A chart whose hold stopwatch reads a set time, so a hold can be shown half done.
class StillChart : public Chart
{
public:
    using Chart::Chart;
    qint64 nowMs = 0;

protected:
    qint64 StopwatchNowMs() const override { return nowMs; }
};

const QString pageBackground = QStringLiteral("rgb(42, 37, 42)");

struct Shot
{
    QWidget page;
    StillChart* chart;

    Shot()
    {
        page.setObjectName(QStringLiteral("page"));
        page.setStyleSheet(QStringLiteral("QWidget#page { background-color: %1; }").arg(pageBackground));
        page.setAttribute(Qt::WA_StyledBackground, true);
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(18, 18, 18, 18);
        chart = new StillChart(&page);
        layout->addWidget(chart);
        page.resize(444 + 36, 359 + 36);
    }

    QPixmap Render()
    {
        page.show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return page.grab();
    }
};

SegmentMatrix UserProgram()
{
    // rate °C/min, target °C, hold min
    return {{30, 600, 10}, {20, 1100, 20}, {10, 1530, 120}, {40, 800, 0}};
}

SegmentMatrix TenRows()
{
    return {{50, 300, 5},  {40, 500, 10}, {30, 700, 5},   {25, 900, 15},  {20, 1100, 10},
            {15, 1300, 20}, {10, 1450, 30}, {10, 1600, 60}, {30, 1200, 10}, {50, 700, 0}};
}

SegmentMatrix FixedProgram()
{
    return {{25, 900, 0}, {10, 1500, 120}, {5, 1500, 10}, {30, 800, 0}};
}

} // namespace

int main(int argc, char** argv)
{
    shotkit::useOffscreenByDefault();
    QApplication app(argc, argv);
    QDir dir;
    if (const int status = shotkit::outputFolder(argc, argv, "chartshots <folder>", &dir))
        return status;
    shotkit::PngWriter writer(dir);
    auto save = [&](Shot& shot, const QString& name) { writer.save(shot.Render(), name); };

    const SegmentMatrix user = UserProgram();
    {
        // Half way up the ramp of segment 2 (600 -> 1100 °C at 850 °C).
        Shot shot;
        shot.chart->CreateChart(&user, false, false);
        shot.chart->UpdateChart(2, Chart::phaseHeat, 850);
        save(shot, QStringLiteral("celsius_progress.png"));
    }
    {
        // The same in °F: 850 °C is 1562 °F.
        Shot shot;
        shot.chart->CreateChart(&user, false, true);
        shot.chart->UpdateChart(2, Chart::phaseHeat, shot.chart->ToFahrenheit(850));
        save(shot, QStringLiteral("fahrenheit_progress.png"));
    }
    {
        // Half of the 120 minute hold of segment 3.
        Shot shot;
        shot.chart->CreateChart(&user, false, false);
        shot.chart->nowMs = 1000;
        shot.chart->UpdateChart(3, Chart::phaseHold, 1530);
        shot.chart->nowMs += 60 * 60 * 1000;
        shot.chart->UpdateChart(3, Chart::phaseHold, 1530);
        save(shot, QStringLiteral("celsius_hold.png"));
    }
    const SegmentMatrix ten = TenRows();
    {
        Shot shot;
        shot.chart->CreateChart(&ten, false, false);
        save(shot, QStringLiteral("ten_segments.png"));
    }
    {
        Shot shot;
        shot.chart->CreateChart(&ten, false, false);
        shot.chart->UpdateChart(99, Chart::phaseDone, 700);
        save(shot, QStringLiteral("ten_segments_done.png"));
    }
    const SegmentMatrix fixed = FixedProgram();
    {
        Shot shot;
        shot.chart->CreateChart(&fixed, true, false);
        save(shot, QStringLiteral("outline.png"));
    }
    {
        // Cooling after the peak, at 1100 °C on the way down from 1500 °C.
        Shot shot;
        shot.chart->CreateChart(&fixed, true, true);
        shot.chart->UpdateChart(4, Chart::phaseHeat, shot.chart->ToFahrenheit(1100));
        save(shot, QStringLiteral("outline_fahrenheit_cooling.png"));
    }
    return writer.failures() == 0 ? 0 : 1;
}
