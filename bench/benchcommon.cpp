#include "benchcommon.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>

#ifndef FURNACE_BINARY_DIR
#define FURNACE_BINARY_DIR "."
#endif

namespace bench {

QString findProgram(const QString& name)
{
    const QString dir = qEnvironmentVariable("FURNACE_BINARY_DIR", QStringLiteral(FURNACE_BINARY_DIR));
    const QString direct = dir + QLatin1Char('/') + name;
    if (QFileInfo(direct).isExecutable())
        return direct;
    QDirIterator it(dir, QStringList{name}, QDir::Files | QDir::Executable, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

qint64 residentKb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

void startPanel(QProcess& panel, const QString& serialPort, const QString& root)
{
    QDir().mkpath(root + QStringLiteral("/home/pi/Downloads/build"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    panel.setProcessEnvironment(env);
    panel.setWorkingDirectory(root + QStringLiteral("/home/pi/Downloads/build"));
    panel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    panel.setStandardOutputFile(QProcess::nullDevice());
    panel.start(findProgram(QStringLiteral("furnacepanel")),
                {QStringLiteral("--serial-port"), serialPort, QStringLiteral("--root"), root,
                 QStringLiteral("--button-port"), QString::number(freePort())});
}

QByteArray frame(const QList<QByteArray>& items)
{
    quint32 sum = 0;
    for (const QByteArray& item : items)
        for (const char c : item)
            sum += static_cast<unsigned char>(c);
    const int crc = -int(sum % 256);
    QByteArray f = "\x02";
    for (const QByteArray& item : items)
        f += item + "$$";
    f += QByteArray::number(crc) + "\x03";
    return f;
}

QString message(const QStringList& items)
{
    QList<QByteArray> bytes;
    for (const QString& item : items)
        bytes << item.toLatin1();
    return QString::fromLatin1(frame(bytes).chopped(1));
}

bool Sim::start(const QStringList& args)
{
    m_proc.setReadChannel(QProcess::StandardOutput);
    m_proc.start(findProgram(QStringLiteral("ovcsim")), args);
    if (!m_proc.waitForStarted(5000))
        return false;
    const int i = waitFor(QStringLiteral("^PTY "), 5000);
    if (i < 0)
        return false;
    m_pty = m_lines.at(i).mid(4).trimmed();
    return true;
}

Sim::~Sim()
{
    if (m_proc.state() != QProcess::NotRunning) {
        m_proc.write("quit\n");
        if (!m_proc.waitForFinished(3000))
            m_proc.kill();
        m_proc.waitForFinished(1000);
    }
}

int Sim::waitFor(const QString& regex, int timeoutMs, int from)
{
    const QRegularExpression re(regex);
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        read();
        for (int i = from; i < m_lines.size(); ++i)
            if (re.match(m_lines.at(i)).hasMatch())
                return i;
        if (deadline.hasExpired() || m_proc.state() == QProcess::NotRunning)
            return -1;
        m_proc.waitForReadyRead(5);
    }
}

int Sim::mark()
{
    read();
    return m_lines.size();
}

QMap<QString, qint64> Sim::stats()
{
    const int from = mark();
    command("stats");
    const int i = waitFor(QStringLiteral("^STATS "), 5000, from);
    QMap<QString, qint64> out;
    if (i < 0)
        return out;
    for (const QString& p : m_lines.at(i).mid(6).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int eq = p.indexOf(QLatin1Char('='));
        if (eq > 0)
            out.insert(p.left(eq), p.mid(eq + 1).toLongLong());
    }
    return out;
}

void Sim::read()
{
    m_partial += m_proc.readAllStandardOutput();
    int nl;
    while ((nl = m_partial.indexOf('\n')) >= 0) {
        m_lines << QString::fromUtf8(m_partial.left(nl));
        m_stamps << (clock.isValid() ? clock.nsecsElapsed() : 0);
        m_partial.remove(0, nl + 1);
    }
    if (m_lineLimit > 0 && m_lines.size() > m_lineLimit) {
        const int drop = m_lineLimit / 2;
        m_lines.erase(m_lines.begin(), m_lines.begin() + drop);
        m_stamps.erase(m_stamps.begin(), m_stamps.begin() + drop);
    }
}

double loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').first().toDouble();
}

} // namespace bench
