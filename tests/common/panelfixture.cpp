/*
 * Points DeviceSettings at a temporary root, a serial path that does not exist and a free loopback
 * port, and collects every Qt log message into one shared list while the fixture lives. The
 * destructor removes the handler and resets the settings again.
 */
#include "panelfixture.h"

#include "devicesettings.h"

#include <QDir>
#include <QTcpServer>

namespace testenv {

namespace {
void capture(QtMsgType, const QMessageLogContext&, const QString& text)
{
    PanelFixture::log() << text;
}
} // namespace

QStringList& PanelFixture::log()
{
    static QStringList lines;
    return lines;
}

// Port 0 makes the system pick a free port. The number is read before the probe closes on return.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

PanelFixture::PanelFixture(bool createFolders)
{
    using fenra::GlobalElements::DeviceSettings;
    DeviceSettings::reset();
    DeviceSettings::setRootDir(m_dir.path());
    DeviceSettings::setSerialPort(m_dir.path() + "/no-serial-device");
    DeviceSettings::setButtonPort(freeLoopbackPort());
    if (createFolders) {
        QDir().mkpath(devicePath("/home/pi/Downloads/build"));
        QDir().mkpath(devicePath("/home/pi/Downloads/translations"));
        QDir().mkpath(devicePath("/home/pi/DispOn"));
    }
    // The list is cleared before the handler goes in, so lines from an earlier fixture never show.
    log().clear();
    qInstallMessageHandler(capture);
}

PanelFixture::~PanelFixture()
{
    qInstallMessageHandler(nullptr);
    fenra::GlobalElements::DeviceSettings::reset();
}

} // namespace testenv
