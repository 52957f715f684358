#pragma once

// The furnace's end of the serial line: one end of a pseudo-terminal pair (the
// panel opens the other) or a real device. Writes go through a queue so that a
// message can be cut into chunks with pauses between them.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;
class QTimer;

namespace ovcsim {

class Link : public QObject
{
    Q_OBJECT
public:
    explicit Link(QObject* parent = nullptr);
    ~Link() override;

    // Creates a pty pair in raw mode at 115200 baud; peerPath() is the device for the panel.
    bool openPty(QString* error);
    // Uses an existing serial device (raw, 115200).
    bool openDevice(const QString& path, QString* error);
    QString peerPath() const { return m_peerPath; }
    bool isPty() const { return m_peerFd >= 0; }

    // A callback that runs once the byte before `offset` has been written.
    struct Mark
    {
        int offset;
        std::function<void()> done;
    };
    // Queues bytes. chunkSize > 0 cuts them into chunks of that size with
    // chunkDelayMs between the chunks.
    void send(const QByteArray& bytes, int chunkSize = 0, int chunkDelayMs = 1, const QList<Mark>& marks = {});
    bool busy() const { return !m_queue.isEmpty(); }
    // Drops what the panel has not read yet from the line (pty only).
    void discardUnread();
    // Lifts the exclusive use a panel may have claimed on its end (pty only).
    // On a real line that ends with the panel's last close; here we hold the
    // panel's end open ourselves, so a panel that ended without giving it up
    // would keep every later panel (without administrator rights) out.
    void releasePanelEnd();

Q_SIGNALS:
    void received(const QByteArray& bytes);

private:
    struct Chunk
    {
        QByteArray bytes;
        int delayMs; // pause before this chunk
        QList<std::function<void()>> done;
    };
    void onReadable();
    void pump();
    bool configure(int fd, QString* error);
    void setupNotifier();

    int m_fd = -1;
    int m_peerFd = -1; // kept open so the line stays up while the panel reopens its end
    QString m_peerPath;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_pumpTimer = nullptr;
    QList<Chunk> m_queue;
    qint64 m_written = 0;
};

} // namespace ovcsim
