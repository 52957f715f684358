#pragma once

// What the screenshot tools share: running headless, the output folder, writing
// PNG files with one line per file, and a device tree of its own for the real
// main window.

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace shotkit {

// The offscreen platform unless QT_QPA_PLATFORM names one; call before the
// QApplication is made.
void useOffscreenByDefault();

// argv[1] as the output folder, made when missing. Returns 0, or the exit status
// after printing the usage (2) or the problem (1) on stderr.
int outputFolder(int argc, char** argv, const char* usage, QDir* dir);

// Writes pictures into one folder: prints the path of each file written on
// stdout and each failure on stderr, and counts the failures.
class PngWriter
{
public:
    explicit PngWriter(const QDir& dir)
        : m_dir(dir)
    {
    }
    bool save(const QPixmap& picture, const QString& fileName);
    int failures() const { return m_failures; }

private:
    QDir m_dir;
    int m_failures = 0;
};

// A device tree below a temporary folder for the real main window: the folders
// the panel writes to, a serial device that does not exist, a free loopback port
// for the display button. The panel's diagnostics are silenced.
class PanelRoot
{
public:
    PanelRoot();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// One framed message of the furnace: STX, the items, the checksum field.
QString frame(const QStringList& items);

} // namespace shotkit
