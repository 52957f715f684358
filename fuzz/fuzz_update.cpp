// Update block handling: whatever the line does to the blocks (damages, drops,
// duplicates, reorders them, mixes in other messages), the update file only
// ever holds the right blocks in block order, and a furnace that answers every
// "resend==" request and offers the last block again when the panel falls
// silent always brings the transfer to its end with the complete file.
//
// Input: block count, block size, then operations of two bytes (kind, block):
//   0-2 the block, sound      3 the block with a damaged digest
//   4   the block with a checksum field behind it
//   5   raw bytes from the input as one message (the block byte gives the length)
//   6   an item message that is no block       7 answer the oldest resend request

#include "fuzzcommon.h"
#include "message_handler.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

using fenra::Communication::MessageHandler;
using fenra::GlobalElements::DeviceSettings;

namespace {
int blockSize = 1;

QByteArray blockData(int n)
{
    QByteArray data;
    for (int i = 0; i < blockSize + n % 3; ++i)
        data.append(char((n * 131 + i * 17 + 5) & 0xff));
    return data;
}

QString blockMessage(int n, bool damaged = false)
{
    const QByteArray data = blockData(n);
    QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
    if (damaged)
        digest[0] = digest[0] == '0' ? '1' : '0';
    return QChar(0x02) + QString::asprintf("%06d%03d", n, int(data.size())) + QString::fromLatin1(data.toBase64())
           + QLatin1Char('&') + QString::fromLatin1(digest);
}

QString itemMessage(const QString& body) { return QChar(0x02) + body + QStringLiteral("$$") + fuzzcommon::checksumField(body); }

struct Furnace {
    MessageHandler handler;
    QStringList resendQueue; // block numbers asked for, oldest first
    int endRequests = 0;
    int ovcupdateRequests = 0;

    void send(const QString& message)
    {
        const QByteArray answer = handler.HandleMessage(message);
        if (answer.isEmpty())
            return;
        FUZZ_CHECK(answer.startsWith('\x02') && answer.endsWith('\x03'), QString::fromLatin1(answer));
        QStringList parts = QString::fromUtf8(answer.mid(1, answer.size() - 2)).split(QStringLiteral("$$"));
        parts.removeLast();
        for (const QString& part : qAsConst(parts)) {
            if (part.startsWith(QLatin1String("resend==")))
                resendQueue << part.mid(8);
            else if (part == QLatin1String("endupdate"))
                ++endRequests;
            else if (part == QLatin1String("ovcupdate"))
                ++ovcupdateRequests;
        }
    }

    bool answerResend()
    {
        if (resendQueue.isEmpty())
            return false;
        send(blockMessage(resendQueue.takeFirst().toInt()));
        return true;
    }
};

QByteArray fileContent()
{
    QFile f(DeviceSettings::updateFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzcommon::setUp();
    if (size < 2)
        return 0;
    const int blocks = data[0] % 24 + 1;
    blockSize = data[1] % 48 + 1;

    QByteArray expected;
    for (int n = 0; n < blocks; ++n)
        expected += blockData(n);

    Furnace furnace;
    furnace.send(itemMessage(QStringLiteral("update==%1").arg(blocks)));
    FUZZ_CHECK(furnace.handler.IsUpdateMode(), "update mode");

    size_t pos = 2;
    while (pos + 1 < size && furnace.handler.IsUpdateMode()) {
        const int kind = data[pos] % 8;
        const int arg = data[pos + 1];
        pos += 2;
        const int block = arg % (blocks + 2); // now and then beyond the last block
        switch (kind) {
        case 0: case 1: case 2: furnace.send(blockMessage(block)); break;
        case 3: furnace.send(blockMessage(block, true)); break;
        case 4: furnace.send(blockMessage(block) + QStringLiteral("$$-12")); break;
        case 5: {
            const size_t len = qMin<size_t>(size_t(arg % 40), size - pos);
            furnace.send(QChar(0x02) + QString::fromLatin1(reinterpret_cast<const char*>(data + pos), int(len)));
            pos += len;
            break;
        }
        case 6: furnace.send(itemMessage(QStringLiteral("temp==1273"))); break;
        default: furnace.answerResend(); break;
        }
        // Only sound blocks, in block order, ever reach the file.
        FUZZ_CHECK(expected.startsWith(fileContent()), "the update file is not a prefix of the update");
    }

    // The rest of the transfer: every request answered, the last block offered
    // again whenever the panel asks for nothing.
    // Every damaged copy of an awaited block asks for it once more, so the
    // furnace may have many requests to answer first.
    const int rounds = int(furnace.resendQueue.size()) + 20 * blocks + 40;
    for (int round = 0; round < rounds && furnace.handler.IsUpdateMode(); ++round) {
        if (!furnace.answerResend())
            furnace.send(blockMessage(blocks - 1));
    }
    FUZZ_CHECK(!furnace.handler.IsUpdateMode(), "the transfer never ends");
    FUZZ_CHECK(fileContent() == expected, "the update file is not the update");
    FUZZ_CHECK(furnace.endRequests == 1 && furnace.ovcupdateRequests == 1,
               QStringLiteral("endupdate %1 times, ovcupdate %2 times").arg(furnace.endRequests).arg(furnace.ovcupdateRequests));
    return 0;
}
