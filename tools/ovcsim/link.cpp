/*
 * Owns the furnace's end of the serial line and moves bytes both ways without blocking the Qt
 * event loop. openPty or openDevice must succeed first: each sets m_fd, applies raw mode and speed
 * through configure, and creates the read notifier. Outgoing data goes through send, which cuts it
 * into Chunk entries on m_queue. pump writes those entries in order and uses the single-shot
 * m_pumpTimer both for the pause before a chunk and for retrying after a short or refused write.
 * onReadable drains everything readable and emits it through received; in pty mode the panel's end
 * stays open in m_peerFd, which discardUnread and releasePanelEnd act on.
 */
#include "link.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace ovcsim {

Link::Link(QObject* parent) : QObject(parent)
{
    m_pumpTimer = new QTimer(this);
    // Single-shot so that pump decides each wait itself; the same timer serves chunk delays,
    // retries after EAGAIN and retries after partial writes.
    m_pumpTimer->setSingleShot(true);
    connect(m_pumpTimer, &QTimer::timeout, this, &Link::pump);
}

Link::~Link()
{
    // Both descriptors are owned here; -1 marks one that was never opened.
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_peerFd >= 0)
        ::close(m_peerFd);
}

bool Link::configure(int fd, QString* error)
{
    termios tio;
    if (::tcgetattr(fd, &tio) != 0) {
        if (error)
            *error = QStringLiteral("tcgetattr: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    ::cfmakeraw(&tio);
    // Raw mode turns off echo, line editing and character translation so protocol bytes pass
    // unchanged; CLOCAL ignores modem control lines and CREAD enables the receiver.
    tio.c_cflag |= CLOCAL | CREAD;
    // VMIN 1 with VTIME 0 lets a blocking read return as soon as one byte is there; this matters
    // for a reader that opens the line without O_NONBLOCK.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, B115200);
    ::cfsetospeed(&tio, B115200);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        if (error)
            *error = QStringLiteral("tcsetattr: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

void Link::setupNotifier()
{
    // Created only after a successful open, so m_notifier is set whenever onReadable runs.
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &Link::onReadable);
}

bool Link::openPty(QString* error)
{
    // Reports the errno of the step that failed and returns false, so each step below needs one
    // line.
    auto fail = [error](const char* what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    };
    // posix_openpt, grantpt, unlockpt and ptsname must run in this order before the panel's end
    // can be opened by path.
    m_fd = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_fd < 0)
        return fail("posix_openpt");
    if (::grantpt(m_fd) != 0)
        return fail("grantpt");
    if (::unlockpt(m_fd) != 0)
        return fail("unlockpt");
    const char* name = ::ptsname(m_fd);
    if (!name)
        return fail("ptsname");
    m_peerPath = QString::fromLocal8Bit(name);
    // Holding the panel's end open ourselves keeps the master readable (no
    // hang-up) while the panel closes and reopens the port.
    m_peerFd = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_peerFd < 0)
        return fail("open pty peer");
    // Terminal settings belong to the device, so a panel that later opens m_peerPath finds raw
    // mode at 115200 already set.
    if (!configure(m_peerFd, error))
        return false;
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    setupNotifier();
    return true;
}

bool Link::openDevice(const QString& path, QString* error)
{
    // O_NONBLOCK makes reads and writes return EAGAIN instead of waiting, which pump and
    // onReadable rely on.
    m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0) {
        if (error)
            *error = QStringLiteral("open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (!configure(m_fd, error))
        return false;
    // For a real device the path printed for the panel is the device itself; m_peerFd stays -1, so
    // isPty is false.
    m_peerPath = path;
    setupNotifier();
    return true;
}

void Link::discardUnread()
{
    // Only in pty mode: tcflush on the panel's end drops bytes that pump wrote but the panel has
    // not read.
    if (m_peerFd >= 0) {
        ::tcflush(m_peerFd, TCIFLUSH);
        // What could not be written yet goes too, or a new panel would get
        // messages nobody waits for any more.
        m_queue.clear();
        m_pumpTimer->stop();
    }
}

void Link::releasePanelEnd()
{
    if (m_peerFd >= 0)
        ::ioctl(m_peerFd, TIOCNXCL);
}

void Link::send(const QByteArray& bytes, int chunkSize, int chunkDelayMs, const QList<Mark>& marks)
{
    // Nothing is written, so the marks fire at once instead of waiting for a write that never
    // comes.
    if (bytes.isEmpty()) {
        for (const Mark& m : marks)
            m.done();
        return;
    }
    // A chunkSize of zero, a negative one or one at least as large as the data gives a single
    // chunk.
    if (chunkSize <= 0 || chunkSize >= bytes.size())
        chunkSize = bytes.size();
    for (int pos = 0; pos < bytes.size(); pos += chunkSize) {
        // Only the first chunk starts without pause. Example: 10 bytes, chunkSize 4, delay 1 gives
        // chunks at pos 0, 4 and 8 of 4, 4 and 2 bytes with delays 0, 1 and 1.
        Chunk c{bytes.mid(pos, chunkSize), pos == 0 ? 0 : chunkDelayMs, {}};
        // A mark goes with the chunk holding byte offset-1: with chunkSize 4, offset 4 fires after
        // the first chunk and offset 5 after the second.
        for (const Mark& m : marks)
            if (m.offset > pos && m.offset <= pos + chunkSize)
                c.done.append(m.done);
        m_queue.append(c);
    }
    // A running timer means pump is already waiting and will reach the new chunks; calling it now
    // would skip that wait.
    if (!m_pumpTimer->isActive())
        pump();
}

void Link::pump()
{
    while (!m_queue.isEmpty()) {
        Chunk& c = m_queue.first();
        // The delay is cleared before the timer starts, so the next pump writes this chunk instead
        // of waiting again.
        if (c.delayMs > 0) {
            const int d = c.delayMs;
            c.delayMs = 0;
            m_pumpTimer->start(d);
            return;
        }
        const ssize_t n = ::write(m_fd, c.bytes.constData(), size_t(c.bytes.size()));
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                // Line full or call interrupted: the same chunk is tried again after 5 ms.
                m_pumpTimer->start(5);
                return;
            }
            // The line is gone; drop what is queued.
            m_queue.clear();
            return;
        }
        m_written += n;
        // Partial write: the unwritten tail stays at the head of the queue and is retried after 2
        // ms.
        if (n < c.bytes.size()) {
            c.bytes.remove(0, int(n));
            m_pumpTimer->start(2);
            return;
        }
        // The callbacks are copied and the chunk removed before they run, since a callback may
        // call send or discardUnread and change m_queue, which would leave c dangling.
        const auto done = c.done;
        m_queue.removeFirst();
        for (const auto& d : done)
            d();
        // A chunk of a split message must reach the panel as a read of its own:
        // the next chunk waits for its own delay, set above.
    }
}

void Link::onReadable()
{
    char buf[4096];
    for (;;) {
        // Reads until the descriptor reports EAGAIN, so one notification drains all bytes waiting.
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n > 0) {
            Q_EMIT received(QByteArray(buf, int(n)));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n < 0 && errno == EINTR)
            continue;
        // EIO (no peer) or end of file: wait a little before looking again.
        m_notifier->setEnabled(false);
        QTimer::singleShot(100, this, [this] { m_notifier->setEnabled(true); });
        return;
    }
}

} // namespace ovcsim
