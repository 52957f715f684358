#pragma once

#include "link.h"

#include <QList>

namespace fenra {
namespace Communication {

// A link without a line, for tests: the furnace's bytes are handed in as the
// serial link would read them, and the panel's answers are kept to be taken.
class InProcessLink : public Link
{
    Q_OBJECT
public:
    // Answers kept at most; older ones are dropped.
    static constexpr int kMaxKeptAnswers = 1000;

    explicit InProcessLink(MessageHandler* handler, QObject* parent = nullptr);

    // The furnace's items ("key==value$$key") framed with their checksum, as the
    // furnace sends them.
    static QByteArray Frame(const QByteArray& items);
    // The furnace sends these bytes (any part of a frame, or several frames).
    void Receive(const QByteArray& bytes) { HandleChunk(bytes); }
    // The furnace sends one message of items; the panel's answer to it ("" for none).
    QByteArray Exchange(const QByteArray& items);
    // The answers written since they were last taken.
    QList<QByteArray> TakeAnswers();
    // The line stays silent for the watchdog's time.
    void FallSilent() { Q_EMIT SignalLinkLost(); }

protected:
    bool Send(const QByteArray& bytes) override;

private:
    QList<QByteArray> answers;
};

} // namespace Communication
} // namespace fenra
