#include "devicesettings.h"
#include "framelimiter.h"
#include "healthmark.h"
#include "logutils.h"
#include "mainwindow.h"
#include "message_handler.h"
#include "runningfiring.h"
#include "servicenotifier.h"

#include <QApplication>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char* argv[])
{
#if defined(__GLIBC__)
    // Pictures (a page's background, a shadow, a widget rendered for its
    // shadow) are large blocks that come and go. The C library would raise
    // its threshold for giving such blocks back to the system after the
    // first one is freed and keep the later ones in its heap, where the
    // panel's memory grows over a day of pages coming and going.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // Qt's own event loop rather than GLib's: every furnace message wakes the
    // loop, and GLib's wakes it again (an extra poll, write and read) whenever
    // the serial port's write watch is switched on or off, which doubled the
    // processor time the panel spends on a message. Nothing in the panel uses
    // GLib sources. A value set from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);

    QString error;
    if (!fenra::GlobalElements::DeviceSettings::parseArguments(app.arguments(), &error)) {
        const QString text = QStringLiteral("furnacepanel: %1\n%2")
                                 .arg(error, fenra::GlobalElements::DeviceSettings::usage(QStringLiteral("furnacepanel")));
        std::fputs(text.toLocal8Bit().constData(), stderr);
        return 2;
    }

    // A log file removed from outside is noticed through a watch on its folder
    // rather than by looking at the file for every line.
    if (fenra::GlobalElements::initLogging())
        fenra::GlobalElements::WatchLogFolder();

    fenra::Mainwindow::MainWindow window;
    // Thirty pictures a second are more than the eye takes from a furnace's
    // readings; a furnace that sends faster than that no longer costs a paint
    // for every message.
    new fenra::GlobalElements::FrameLimiter(&window, 30);
    // On trial after an update: report the program proven once it has served
    // the furnace a while or seen a firing completed (queued: after the answer
    // has gone out).
    if (auto* health = fenra::GlobalElements::HealthMark::FromEnvironment(&window)) {
        QObject::connect(window.GetMessageHandler(), &fenra::Communication::MessageHandler::SignalMessageUnderstood,
                         health, &fenra::GlobalElements::HealthMark::SlotMessageUnderstood, Qt::QueuedConnection);
        QObject::connect(window.GetFiring(), &fenra::Mainwindow::RunningFiring::SignalEnded, health,
                         [health](fenra::Mainwindow::RunningFiring::Result result) {
                             if (result == fenra::Mainwindow::RunningFiring::Result::Success)
                                 health->SlotFiringCompleted();
                         });
    }
    // Under a service manager that asks for it: the panel is up once painted,
    // and its event loop pings the watchdog.
    new fenra::GlobalElements::ServiceNotifier(&window);
    window.show();
    return app.exec();
}
