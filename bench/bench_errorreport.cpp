// Answer time of the real main window to one furnace message holding a long
// error report ("error==" with 300 or 1,000 codes), against the time the
// furnace waits for an answer (1000 ms).
//
//   bench_errorreport [runs]          (default 7 runs per size)
//
// Figures per report size, each over fresh windows (empty lists) and over a
// window whose lists and failure history are already full from earlier reports:
// * answer: from the framed message to the answer bytes (the error list, the
//   severity symbols, the list texts and the failure history are brought up to
//   date before the answer goes out);
// * screen: the event-loop pass after it, in which the main menu repaints.
// Median, fastest and slowest run, and the ratio of the median 1,000-code answer
// to the median 300-code answer (3.3 for a cost that grows with the codes).
// Runs headless (QT_QPA_PLATFORM=offscreen) on a temporary device tree.
#include "benchcommon.h"
#include "devicesettings.h"
#include "mainwindow.h"
#include "message_handler.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace fenra;
using P = GlobalElements::Pageinterface;

namespace {
QString report(int codes, int offset)
{
    QStringList list;
    for (int i = 0; i < codes; ++i) {
        // The three severities and a code without one, as a furnace mixes them.
        switch ((i + offset) % 4) {
        case 0: list << QStringLiteral("E%1").arg((i + offset) % 100, 2, 10, QLatin1Char('0')); break;
        case 1: list << QStringLiteral("W%1").arg((i + offset) % 1000, 3, 10, QLatin1Char('0')); break;
        case 2: list << QStringLiteral("I%1").arg((i + offset) % 10000, 4, 10, QLatin1Char('0')); break;
        default: list << QStringLiteral("X%1").arg(i + offset, 6, 10, QLatin1Char('0')); break;
        }
    }
    return QStringLiteral("error==") + list.join(QLatin1Char(','));
}

struct Figures
{
    QList<double> answerMs;
    QList<double> screenMs;
};

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

void print(const char* what, const QList<double>& v)
{
    QList<double> s = v;
    std::sort(s.begin(), s.end());
    std::printf("    %-8s median %8.1f ms   fastest %8.1f ms   slowest %8.1f ms   (%5.1f %% of 1000 ms)\n", what,
                median(v), s.first(), s.last(), median(v) / 10.0);
}

// One report into a window; `before` reports of the same size go in first.
void measure(int codes, int before, Figures* f)
{
    Mainwindow::MainWindow w;
    w.resize(800, 480);
    w.show();
    w.Statemachine(P::page_MainMenu);
    QApplication::processEvents();
    for (int i = 0; i < before; ++i) {
        w.GetMessageHandler()->HandleMessage(bench::message({report(codes, i * codes)}));
        QApplication::processEvents();
    }
    const QString message = bench::message({report(codes, before * codes)});
    QElapsedTimer t;
    t.start();
    const QByteArray answer = w.GetMessageHandler()->HandleMessage(message);
    f->answerMs << t.nsecsElapsed() / 1e6;
    t.restart();
    QApplication::processEvents();
    f->screenMs << t.nsecsElapsed() / 1e6;
    if (!answer.contains("ack"))
        std::fprintf(stderr, "bench_errorreport: the report was not acknowledged\n");
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    QTemporaryDir root;
    for (const char* dir : {"/home/pi/Downloads/build", "/home/pi/Downloads/translations", "/home/pi/DispOn"})
        QDir().mkpath(root.path() + dir);
    GlobalElements::DeviceSettings::setRootDir(root.path());
    GlobalElements::DeviceSettings::setSerialPort(root.path() + "/no-serial-device");
    GlobalElements::DeviceSettings::setButtonPort(0);

    std::printf("error report answer time, %d runs per figure\n", runs);
    double medians[2] = {0, 0};
    const int sizes[2] = {300, 1000};
    for (int k = 0; k < 2; ++k) {
        const int codes = sizes[k];
        for (int before : {0, 3}) {
            Figures f;
            for (int r = 0; r < runs; ++r)
                measure(codes, before, &f);
            std::printf("  %4d codes, %s:\n", codes,
                        before == 0 ? "empty lists" : "after three reports of the same size (full history)");
            print("answer", f.answerMs);
            print("screen", f.screenMs);
            if (before == 0)
                medians[k] = median(f.answerMs);
        }
    }
    std::printf("  ratio 1000 / 300 codes (median answer, empty lists): %.2f (3.33 when linear)\n",
                medians[0] > 0 ? medians[1] / medians[0] : 0.0);
    return 0;
}
