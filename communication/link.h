#pragma once

#include "framecollector.h"

#include <QByteArray>
#include <QObject>

namespace fenra {
namespace Communication {

class MessageHandler;

// The panel's end of the line to the furnace, whatever carries it: the bytes the
// furnace sends come in as they arrive (in chunks of any size), every complete
// frame goes to the message handler, and its answer goes back on the line. The
// serial link (Communicator) carries it on the device; an in-process link
// (InProcessLink) carries it in tests.
class Link : public QObject
{
    Q_OBJECT
public:
    explicit Link(MessageHandler* handler, QObject* parent = nullptr);

    // Handles one chunk of received bytes: every frame it completes is answered.
    void HandleChunk(const QByteArray& chunk);

Q_SIGNALS:
    // The line has brought nothing for the link's watchdog time (told again
    // each time that time runs out while it stays silent).
    void SignalLinkLost();

protected:
    // Writes an answer to the line; false when it was dropped.
    virtual bool Send(const QByteArray& bytes) = 0;

    MessageHandler* handler = nullptr;

private:
    void Answer(const QByteArray& frame);

    FrameCollector collector;
};

} // namespace Communication
} // namespace fenra
