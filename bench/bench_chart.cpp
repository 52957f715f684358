// Time per call of building the firing curve of a ten-segment program and of
// one progress update on it. Runs headless:
//   QT_QPA_PLATFORM=offscreen bench_chart [iterations]

#include "chart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

using fenra::GlobalElements::Chart;
using fenra::GlobalElements::SegmentMatrix;

namespace {

SegmentMatrix TenRows()
{
    return {{50, 300, 5},  {40, 500, 10}, {30, 700, 5},   {25, 900, 15},  {20, 1100, 10},
            {15, 1300, 20}, {10, 1450, 30}, {10, 1600, 60}, {30, 1200, 10}, {50, 700, 0}};
}

// Qt Charts hands the graphics items of removed axes and series to deleteLater,
// so the event loop runs after every call as it does on the panel. The first
// figure is the call alone, the second the call with the event processing that
// follows it (deferred deletes, layout and repaint of the visible chart).
template <typename F>
QPair<double, double> MicrosecondsPerCall(int iterations, F call)
{
    QElapsedTimer timer;
    qint64 callNs = 0;
    qint64 totalNs = 0;
    for (int i = 0; i < iterations; ++i) {
        timer.start();
        call(i);
        callNs += timer.nsecsElapsed();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        totalNs += timer.nsecsElapsed();
    }
    return qMakePair(callNs / 1000.0 / iterations, totalNs / 1000.0 / iterations);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int iterations = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 2000;

    const SegmentMatrix matrix = TenRows();
    Chart chart;
    chart.show();
    QApplication::processEvents();

    // Warm up once: the first build creates the chart's items.
    chart.CreateChart(&matrix, false, false);
    chart.UpdateChart(1, Chart::phaseHeat, 100);

    const auto create = MicrosecondsPerCall(iterations, [&](int i) { chart.CreateChart(&matrix, false, i % 2); });
    const auto createOutline = MicrosecondsPerCall(iterations, [&](int) { chart.CreateChart(&matrix, true, false); });

    chart.CreateChart(&matrix, false, false);
    const QString phases[] = {Chart::phaseHeat, Chart::phaseHold};
    const auto update = MicrosecondsPerCall(iterations, [&](int i) {
        const quint32 segment = 1 + quint32(i / 2 % 10);
        chart.UpdateChart(segment, phases[i % 2], 100 + quint32(i % 1500));
    });

    out << "bench_chart: " << iterations << " iterations, ten-segment program, time per call\n";
    auto line = [&](const char* what, QPair<double, double> t) {
        out << QStringLiteral("  %1 %2 us   (with event processing: %3 us)\n")
                   .arg(QLatin1String(what), -34)
                   .arg(t.first, 8, 'f', 1)
                   .arg(t.second, 8, 'f', 1);
    };
    line("CreateChart (segment by segment):", create);
    line("CreateChart (outline):", createOutline);
    line("UpdateChart:", update);
    return 0;
}
