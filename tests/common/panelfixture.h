#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testenv {

// A device tree below a temporary root, a serial device that does not exist and a
// free loopback port for the display button, so that a MainWindow can be built in
// a test without touching the machine.
class PanelFixture
{
public:
    explicit PanelFixture(bool createFolders = true);
    ~PanelFixture();

    QString root() const { return m_dir.path(); }
    QString devicePath(const QString& piPath) const { return m_dir.path() + piPath; }

    // Log lines written while the fixture lives.
    static QStringList& log();
    static void clearLog() { log().clear(); }

private:
    QTemporaryDir m_dir;
};

// A free TCP port on 127.0.0.1.
quint16 freeLoopbackPort();

} // namespace testenv
