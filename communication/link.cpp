#include "link.h"

#include "logutils.h"
#include "message_handler.h"

namespace fenra {
namespace Communication {

namespace {
// The two lines of every message, handed to the log as a debug message would
// be (the same text, the same level) without building a debug stream for them.
void LogLine(const QString& text)
{
    qt_message_output(QtDebugMsg, QMessageLogContext(), text);
}
} // namespace

Link::Link(MessageHandler* handler, QObject* parent) : QObject(parent), handler(handler) {}

void Link::HandleChunk(const QByteArray& chunk)
{
    const QList<QByteArray> frames = collector.feed(chunk);
    for (const QByteArray& frame : frames)
        Answer(frame);
}

void Link::Answer(const QByteArray& frame)
{
    // The lines of one message go to the log together, after the answer.
    GlobalElements::LogBatch logLines;
    LogLine(QString::fromLatin1("received data: " + MessageHandler::MaskForLog(frame)));
    // Latin-1 text, ending at the first zero byte.
    const int zero = frame.indexOf('\0');
    const QString text = QString::fromLatin1(zero < 0 ? frame : frame.left(zero));
    if (!handler)
        return;
    const QByteArray reply = handler->HandleMessage(text);
    if (!reply.isEmpty()) {
        if (Send(reply))
            LogLine(QString::fromUtf8("Pis Answer: " + reply));
    }
}

} // namespace Communication
} // namespace fenra
