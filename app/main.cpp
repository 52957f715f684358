#include "devicesettings.h"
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
    window.show();
    return app.exec();
}
