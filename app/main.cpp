#include "devicesettings.h"
#include "framelimiter.h"
#include "logutils.h"
#include "mainwindow.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QString error;
    if (!fenra::GlobalElements::DeviceSettings::parseArguments(app.arguments(), &error)) {
        const QString text = QStringLiteral("furnacepanel: %1\n%2")
                                 .arg(error, fenra::GlobalElements::DeviceSettings::usage(QStringLiteral("furnacepanel")));
        std::fputs(text.toLocal8Bit().constData(), stderr);
        return 2;
    }

    fenra::GlobalElements::initLogging();

    fenra::Mainwindow::MainWindow window;
    // Thirty pictures a second are more than the eye takes from a furnace's
    // readings; a furnace that sends faster than that no longer costs a paint
    // for every message.
    new fenra::GlobalElements::FrameLimiter(&window, 30);
    window.show();
    return app.exec();
}
