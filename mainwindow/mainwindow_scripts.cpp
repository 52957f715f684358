// Companion scripts: written out from the resources at every start and replaced
// when their content differs from the built-in copy.
#include "mainwindow.h"

#include "atomicfile.h"
#include "devicesettings.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

namespace fenra {
namespace Mainwindow {

QString MainWindow::GetFileMD5Hash(const QString& path) const
{
    if (!QFile::exists(path))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString text = stream.readAll();
    file.close();
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

namespace {
// Writes the built-in copy of a script to its place on the disk, atomically.
bool installScript(const QString& source, const QString& target, QFileDevice::Permissions permissions)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = in.readAll();
    QString error;
    if (!GlobalElements::AtomicFile::write(target, content, permissions, &error)) {
        qDebug().noquote() << target + QStringLiteral(": ") + error;
        return false;
    }
    return true;
}
} // namespace

void MainWindow::RewriteExternalScripts()
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const QString& target : qAsConst(scriptPaths)) {
        const QString fileName = QFileInfo(target).fileName();
        const QString source = QStringLiteral(":/Scripts/") + fileName;
        const QString targetHash = GetFileMD5Hash(target);
        const QString sourceHash = GetFileMD5Hash(source);

        if (!QFile::exists(target)) {
            if (!installScript(source, target, ownerOnly)) {
                qDebug().noquote() << QStringLiteral("Error trying to copy file:") + target;
                continue;
            }
            qDebug().noquote() << QStringLiteral("Successfully copied new file:") + target;
            continue;
        }
        if (targetHash.isEmpty()) {
            qDebug().noquote() << QStringLiteral("Could not open file:") + target;
            continue;
        }
        if (sourceHash.isEmpty()) {
            qDebug().noquote() << QStringLiteral("Could not open file:") + source;
            continue;
        }
        if (targetHash == sourceHash) {
            qDebug().noquote() << QStringLiteral("File is up to date:") + target;
            continue;
        }
        // Replaced in one step: a power cut never leaves the machine without this
        // script. The start script is already executable when it takes the old one's place.
        const bool isStartScript = fileName == QLatin1String("autostartUserinterface.sh");
        if (!installScript(source, target, isStartScript ? ownerOnly | QFileDevice::ExeOwner : ownerOnly)) {
            qDebug().noquote() << QStringLiteral("Error trying to copy file:") + target;
            continue;
        }
        qDebug().noquote() << QStringLiteral("Successfully copied file:") + target;
        if (isStartScript) {
            // Argument list, no shell: the path cannot change what runs.
            scriptProcess->start(QStringLiteral("python"),
                                 QStringList{GlobalElements::DeviceSettings::makeExecutableScript()});
            scriptProcess->waitForFinished(5000000);
            qDebug().noquote() << QString::fromLocal8Bit(scriptProcess->readAllStandardOutput());
            // An error text only when there is one (a run without fault has none).
            QString errorText = QString::fromLocal8Bit(scriptProcess->readAllStandardError()).trimmed();
            if (scriptProcess->error() != QProcess::UnknownError)
                errorText = scriptProcess->errorString() + (errorText.isEmpty() ? QString() : QStringLiteral(": ") + errorText);
            if (!errorText.isEmpty())
                qDebug().noquote() << errorText;
        }
    }
}

} // namespace Mainwindow
} // namespace fenra
