// Companion scripts: written out from the resources at every start and replaced
// when their content differs from the built-in copy.
#include "mainwindow.h"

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

void MainWindow::RewriteExternalScripts()
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const QString& target : qAsConst(scriptPaths)) {
        const QString fileName = QFileInfo(target).fileName();
        const QString source = QStringLiteral(":/Scripts/") + fileName;
        const QString targetHash = GetFileMD5Hash(target);
        const QString sourceHash = GetFileMD5Hash(source);

        if (!QFile::exists(target)) {
            if (!QFile::copy(source, target)) {
                qDebug().noquote() << QStringLiteral("Error trying to copy file:") + target;
                continue;
            }
            QFile::setPermissions(target, ownerOnly);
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
        QFile::remove(target);
        if (!QFile::copy(source, target)) {
            qDebug().noquote() << QStringLiteral("Error trying to copy file:") + target;
            continue;
        }
        QFile::setPermissions(target, ownerOnly);
        qDebug().noquote() << QStringLiteral("Successfully copied file:") + target;
        if (fileName == QLatin1String("autostartUserinterface.sh")) {
            // Argument list, no shell: the path cannot change what runs.
            scriptProcess->start(QStringLiteral("python"),
                                 QStringList{GlobalElements::DeviceSettings::makeExecutableScript()});
            scriptProcess->waitForFinished(5000000);
            qDebug().noquote() << QString::fromLocal8Bit(scriptProcess->readAllStandardOutput());
            qDebug().noquote() << scriptProcess->errorString();
        }
    }
}

} // namespace Mainwindow
} // namespace fenra
