/*
 * Implements the helpers the screenshot tools share: choosing the offscreen platform before the
 * QApplication exists, taking argv[1] as the output folder, writing PNG files while counting
 * failures, preparing a temporary device tree, and framing furnace messages. PanelRoot's
 * constructor sets the root folder, the serial device and the button port in DeviceSettings, so
 * the tools create it before the main window.
 */
#include "shotkit.h"

#include "devicesettings.h"
#include "message_handler.h"

#include <QTcpServer>
#include <QTextStream>

namespace shotkit {

void useOffscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int outputFolder(int argc, char** argv, const char* usage, QDir* dir)
{
    QTextStream err(stderr);
    // Only argv[1] is used; any further arguments are ignored.
    if (argc < 2) {
        err << "usage: " << usage << "\n";
        return 2;
    }
    *dir = QDir(QString::fromLocal8Bit(argv[1]));
    if (!dir->exists() && !QDir().mkpath(dir->absolutePath())) {
        err << "cannot create " << dir->absolutePath() << "\n";
        return 1;
    }
    return 0;
}

bool PngWriter::save(const QPixmap& picture, const QString& fileName)
{
    const QString path = m_dir.absoluteFilePath(fileName);
    if (!picture.save(path)) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        ++m_failures;
        return false;
    }
    QTextStream(stdout) << path << "\n";
    return true;
}

PanelRoot::PanelRoot()
{
    // Without a temporary folder nothing is set, and isValid reports the failure.
    if (!m_dir.isValid())
        return;
    using fenra::GlobalElements::DeviceSettings;
    DeviceSettings::setRootDir(m_dir.path());
    DeviceSettings::setSerialPort(m_dir.path() + QStringLiteral("/no-serial-device"));
    {
        QTcpServer probe;
        // Port 0 lets the system pick a free loopback port. The probe closes at the end of the
        // block, and only the port number is kept.
        probe.listen(QHostAddress::LocalHost, 0);
        DeviceSettings::setButtonPort(probe.serverPort());
    }
    for (const char* sub : {"/home/pi/Downloads/build", "/home/pi/Downloads/translations", "/home/pi/DispOn"})
        QDir().mkpath(m_dir.path() + QString::fromLatin1(sub));
    // Discards every Qt message for the rest of the process.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

QString frame(const QStringList& items)
{
    const QString body = items.join(QStringLiteral("$$"));
    // STX comes first, then the items joined by "$$", then the checksum text that the panel's own
    // CalcCRC computes over the Latin-1 bytes.
    return QChar(0x02) + body + QString::fromLatin1(fenra::Communication::MessageHandler::CalcCRC(body.toLatin1()));
}

} // namespace shotkit
