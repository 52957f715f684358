/*
 * Sends test bytes through the base link's frame collector and message handler. Answers that Send
 * would write are kept in a bounded list, which Exchange and TakeAnswers read.
 */
#include "inprocesslink.h"

#include "message_handler.h"

namespace fenra {
namespace Communication {

InProcessLink::InProcessLink(MessageHandler* handler, QObject* parent) : Link(handler, parent) {}

QByteArray InProcessLink::Frame(const QByteArray& items)
{
    return '\x02' + items + MessageHandler::CalcCRC(items) + '\x03';
}

QByteArray InProcessLink::Exchange(const QByteArray& items)
{
    // Cleared first so that the answer returned comes from this frame, not from an earlier untaken
    // one.
    answers.clear();
    Receive(Frame(items));
    return answers.isEmpty() ? QByteArray() : answers.takeLast();
}

QList<QByteArray> InProcessLink::TakeAnswers()
{
    QList<QByteArray> taken;
    taken.swap(answers);
    return taken;
}

bool InProcessLink::Send(const QByteArray& bytes)
{
    if (answers.size() >= kMaxKeptAnswers)
        answers.removeFirst();
    answers.append(bytes);
    return true;
}

} // namespace Communication
} // namespace fenra
