// The whole panel behind the message handler: any message from the furnace,
// with every screen reaction it sets off (pages, program lists, the process
// page and its curve, errors, door and material events, the USB menu), neither
// crashes the panel nor leaves an answer out. The window lives across inputs,
// as it does on the device, and is built anew now and then.
//
// Input: one flag byte, then messages separated by '\n'.
//   flag bit 1: give every message the correct checksum field (most inputs
//   should, or nothing but the checksum test is reached)

#include "fuzzcommon.h"
#include "mainwindow.h"
#include "message_handler.h"

#include <QApplication>
#include <QDir>
#include <QList>

using fenra::Communication::MessageHandler;
using fenra::GlobalElements::DeviceSettings;

namespace {
QApplication* app = nullptr;
fenra::Mainwindow::MainWindow* window = nullptr;
int inputsOnWindow = 0;

void setUpPanel()
{
    if (!app) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_panel";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        static QTemporaryDir root;
        for (const char* dir : {"/home/pi/Downloads/build", "/home/pi/Downloads/translations", "/home/pi/DispOn"})
            QDir().mkpath(root.path() + QLatin1String(dir));
        DeviceSettings::setRootDir(root.path());
        DeviceSettings::setSerialPort(root.path() + QStringLiteral("/no-serial-device"));
        DeviceSettings::setButtonPort(0); // any free loopback port
        if (!qEnvironmentVariableIsSet("FUZZ_VERBOSE"))
            qInstallMessageHandler(fuzzcommon::quietLog);
    }
    // A window stuck in update mode would only ever see block messages.
    if (window && (inputsOnWindow >= 500 || window->GetMessageHandler()->IsUpdateMode())) {
        delete window;
        window = nullptr;
    }
    if (!window) {
        window = new fenra::Mainwindow::MainWindow;
        window->show();
        inputsOnWindow = 0;
    }
    ++inputsOnWindow;
}

QString message(QString body, bool fixChecksum)
{
    body.remove(QChar(0x02));
    body.remove(QChar(0x03));
    if (fixChecksum)
        body += QStringLiteral("$$") + fuzzcommon::checksumField(body);
    return QChar(0x02) + body;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    setUpPanel();
    const bool fixChecksum = data[0] & 2;
    MessageHandler* handler = window->GetMessageHandler();
    int count = 0;
    for (QByteArray raw : fuzzcommon::bytes(data + 1, size - 1).split('\n')) {
        if (++count > 50)
            break;
        const int zero = raw.indexOf('\0');
        if (zero >= 0)
            raw.truncate(zero);
        const bool updateMode = handler->IsUpdateMode();
        const QByteArray answer = handler->HandleMessage(message(QString::fromLatin1(raw), fixChecksum && !updateMode));
        FUZZ_CHECK(!answer.isEmpty() || updateMode, "no answer outside update mode");
        FUZZ_CHECK(answer.isEmpty() || (answer.startsWith('\x02') && answer.endsWith('\x03')), QString::fromLatin1(answer));
    }
    // Repaints and other posted work, as the event loop would do between messages.
    QCoreApplication::processEvents();
    return 0;
}
