#pragma once

#include <QByteArray>
#include <QObject>

class QTimer;

namespace fenra {
namespace GlobalElements {

// Tells the service manager, by its notify protocol (one datagram per message
// on the socket named in NOTIFY_SOCKET), that the panel is up ("READY=1", once
// its window has been painted) and that its event loop is alive
// ("WATCHDOG=1", from a timer of the event loop at half the watchdog's time in
// WATCHDOG_USEC, so a hang stops the pings and the service manager ends the
// panel). The watchdog is the panel's when WATCHDOG_PID is unset or names this
// process. Without NOTIFY_SOCKET nothing is sent and no timer runs.
class ServiceNotifier : public QObject
{
    Q_OBJECT
public:
    explicit ServiceNotifier(QObject* parent);
    ~ServiceNotifier() override;

    bool IsActive() const { return fd >= 0; }
    // 0 when there is no watchdog to ping.
    int PingIntervalMs() const { return pingMs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Send(const QByteArray& message);

    QByteArray address; // the socket's path; a leading NUL for an abstract name
    int fd = -1;
    int pingMs = 0;
    QTimer* pings = nullptr;
};

} // namespace GlobalElements
} // namespace fenra
