#include "servicenotifier.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QTimer>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace fenra {
namespace GlobalElements {

ServiceNotifier::ServiceNotifier(QObject* parent) : QObject(parent)
{
    address = qgetenv("NOTIFY_SOCKET");
    sockaddr_un probe{};
    // A path, or an abstract name written with a leading "@".
    if (address.isEmpty() || (address.at(0) != '/' && address.at(0) != '@')
        || size_t(address.size()) > sizeof(probe.sun_path))
        return;
    if (address.at(0) == '@')
        address[0] = '\0';
    fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        qDebug().noquote() << "service manager: no socket for its messages:" << std::strerror(errno);
        return;
    }

    bool ok = false;
    const qint64 usec = qEnvironmentVariable("WATCHDOG_USEC").toLongLong(&ok);
    const QString pid = qEnvironmentVariable("WATCHDOG_PID");
    const bool ours = pid.isEmpty() || pid == QString::number(qint64(::getpid()));
    if (ok && usec > 0 && ours) {
        // Half the watchdog's time, as the protocol asks; at least every 100 ms
        // would be needless, at most every hour.
        pingMs = int(qBound<qint64>(100, usec / 2000, 3600 * 1000));
        pings = new QTimer(this);
        connect(pings, &QTimer::timeout, this, [this] { Send(QByteArrayLiteral("WATCHDOG=1")); });
        pings->start(pingMs);
        qDebug().noquote() << "service manager: watchdog pinged every" << pingMs << "ms";
    }
    QCoreApplication::instance()->installEventFilter(this);
}

ServiceNotifier::~ServiceNotifier()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    if (fd >= 0)
        ::close(fd);
}

bool ServiceNotifier::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        // The window is on the screen: the panel is up.
        QCoreApplication::instance()->removeEventFilter(this);
        if (Send(QByteArrayLiteral("READY=1")))
            qDebug().noquote() << "service manager: told the panel is up";
    }
    return false;
}

bool ServiceNotifier::Send(const QByteArray& message)
{
    sockaddr_un to{};
    to.sun_family = AF_UNIX;
    std::memcpy(to.sun_path, address.constData(), size_t(address.size()));
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(address.size()));
    // Never waits: a service manager that does not read does not stop the panel.
    const ssize_t sent = ::sendto(fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL | MSG_DONTWAIT,
                                  reinterpret_cast<const sockaddr*>(&to), length);
    if (sent == message.size())
        return true;
    static int complaints = 0;
    if (complaints < 3) {
        ++complaints;
        qDebug().noquote() << "service manager: message not delivered:" << message << std::strerror(errno);
    }
    return false;
}

} // namespace GlobalElements
} // namespace fenra
