// Message handler, normal and update mode: any sequence of messages from the
// furnace gets a well-formed answer (STX, body, "$$" and the right checksum,
// ETX) or, in update mode without requests, none; nothing crashes.
//
// Input: one flag byte, one count byte, then messages separated by '\n'.
//   flag bit 0: announce an update of (count % 8 + 1) blocks first
//   flag bit 1: give every message the correct checksum field
// Each message is read as Latin-1, cut at the first zero byte and handed over
// with its STX, as the serial link does.

#include "fuzzcommon.h"
#include "message_handler.h"
#include "program_handler.h"

#include <QList>

using fenra::Communication::MessageHandler;
using fenra::GlobalElements::Program;
using fenra::ProgramHandler::ProgramHandler;

namespace {
const QChar kStx(0x02);
const QChar kEtx(0x03);

QString message(QString body, bool fixChecksum)
{
    body.remove(kStx);
    body.remove(kEtx);
    if (fixChecksum)
        body += QStringLiteral("$$") + fuzzcommon::checksumField(body);
    return kStx + body;
}

// Checks one answer: framing and checksum; outside update mode the status leads.
void checkAnswer(const QByteArray& answer, bool wasUpdateMode)
{
    if (answer.isEmpty()) {
        FUZZ_CHECK(wasUpdateMode, "an answer is missing outside update mode");
        return;
    }
    FUZZ_CHECK(answer.startsWith('\x02') && answer.endsWith('\x03') && answer.size() >= 2, QString::fromLatin1(answer));
    const QByteArray body = answer.mid(1, answer.size() - 2);
    FUZZ_CHECK(!body.contains('\x02') && !body.contains('\x03'), QString::fromLatin1(answer));
    const int sep = body.lastIndexOf("$$");
    FUZZ_CHECK(sep >= 0, QString::fromLatin1(answer));
    QByteArray head = body.left(sep);
    if (!wasUpdateMode)
        FUZZ_CHECK(head == "ack" || head == "nack" || head.startsWith("ack$$") || head.startsWith("nack$$"),
                   QString::fromLatin1(answer));
    FUZZ_CHECK(!head.startsWith("$$"), QString::fromLatin1(answer));
    head.replace("$$", "");
    quint32 sum = 0;
    for (const char c : qAsConst(head))
        sum += static_cast<unsigned char>(c);
    FUZZ_CHECK(body.mid(sep + 2) == QByteArray::number(-static_cast<int>(sum % 256)), QString::fromLatin1(answer));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzcommon::setUp();
    if (size < 2)
        return 0;
    const bool announceUpdate = data[0] & 1;
    const bool fixChecksum = data[0] & 2;
    const int blocks = data[1] % 8 + 1;

    MessageHandler handler;
    ProgramHandler store;
    QObject::connect(&handler, &MessageHandler::SignalHeatfileReceived, &store,
                     &ProgramHandler::Slot_AddReceivedProgram);
    QObject::connect(&handler, &MessageHandler::SignalSetProgToFav, &store, [&store](bool favourite, Program* p) {
        if (favourite)
            store.Slot_SetProgramToFav(p);
        else
            store.Slot_DeleteProgramFromFavoriteList(p);
    });

    if (announceUpdate) {
        const bool wasUpdate = handler.IsUpdateMode();
        checkAnswer(handler.HandleMessage(message(QStringLiteral("update==%1").arg(blocks), true)), wasUpdate);
        FUZZ_CHECK(handler.IsUpdateMode(), "update mode after update==N");
    }

    const QList<QByteArray> messages = fuzzcommon::bytes(data + 2, size - 2).split('\n');
    int count = 0;
    for (QByteArray raw : messages) {
        if (++count > 200)
            break;
        const int zero = raw.indexOf('\0');
        if (zero >= 0)
            raw.truncate(zero);
        const bool wasUpdate = handler.IsUpdateMode();
        checkAnswer(handler.HandleMessage(message(QString::fromLatin1(raw), fixChecksum && !wasUpdate)), wasUpdate);
        FUZZ_CHECK(handler.Requests().isEmpty(), "requests left in the queue after an answer");
    }

    // Every program the store holds was received; the store keeps the live ones.
    const QList<Program*> live = *store.GetProgramList();
    for (Program* p : live)
        FUZZ_CHECK(!p->GetMatrix()->isEmpty(), p->GetName());
    qDeleteAll(live);
    store.GetProgramList()->clear();
    return 0;
}
