// Time to handle one typical furnace message, from the framed bytes to the answer
// bytes, against the time the message takes on the line at 115200 baud.
#include "benchcommon.h"
#include "framecollector.h"
#include "message_handler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace fenra::Communication;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    // About ten items, about 100 bytes: the furnace's usual poll during a firing.
    const QStringList items{"temp==1273", "time==0930", "date==20230517", "esttime==01:12",
                            "hpinfo==Zirkon Speed;72;3;hold", "stage==3", "ack", "guistate==18",
                            "country==DE", "name==F100"};
    const QByteArray frame = bench::message(items).toLatin1() + "\x03";

    MessageHandler handler;
    FrameCollector collector;
    const int rounds = 200000;
    qint64 answerBytes = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        handler.SetRequest(QStringLiteral("guistate==18"));
        const QList<QByteArray> frames = collector.feed(frame);
        for (const QByteArray& f : frames) {
            const QByteArray answer = handler.HandleMessage(QString::fromLatin1(f));
            answerBytes += answer.size();
        }
    }
    const double perMessageUs = timer.nsecsElapsed() / 1000.0 / rounds;
    const double lineUs = frame.size() * 10.0 / 115200.0 * 1e6; // 8N1: 10 bits per byte
    std::printf("message handling: %d bytes, %d items\n", int(frame.size()), int(items.size()));
    std::printf("  handling per message : %10.2f us\n", perMessageUs);
    std::printf("  line time at 115200  : %10.2f us\n", lineUs);
    std::printf("  ratio                : %10.3f %% of the line time (target < 0.5 %%)\n",
                100.0 * perMessageUs / lineUs);
    return answerBytes > 0 ? 0 : 1;
}
