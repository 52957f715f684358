// Reception of a panel update: blocks decoded, checked and written per second,
// against the rate at which the serial line at 115200 baud can deliver them.
#include "benchcommon.h"
#include "devicesettings.h"
#include "message_handler.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

using fenra::Communication::MessageHandler;
using fenra::GlobalElements::DeviceSettings;

namespace {
// Builds a block as the update reception takes it: STX, a six-digit block number, a three-digit
// data length, the data in Base64, '&' and the hex MD5 of the raw data. For block 7 of 128 bytes
// the header reads "000007128". The length field is three digits wide, so 999 is the largest size
// that keeps its width.
QString blockMessage(int n, const QByteArray& data)
{
    return QChar(0x02) + QString::asprintf("%06d%03d", n, int(data.size())) + QString::fromLatin1(data.toBase64())
           + QLatin1Char('&') + QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

// The measured blocks per second, the blocks per second a 115200-baud line can carry, and whether
// every round ended with a complete update file.
struct Result {
    double blocksPerSecond = 0;
    double lineBlocksPerSecond = 0;
    bool complete = false;
};

// One full transfer per round; "swapped" delivers every pair of blocks the wrong
// way round, so that every other block is held back and one resend is asked for.
Result run(int blockSize, int blocks, int rounds, bool swapped)
{
    QVector<QString> messages;
    qint64 wireBytes = 0;
    for (int n = 0; n < blocks; ++n) {
        // Each block gets its own byte pattern from its number and offset, so no two neighbouring
        // blocks are identical.
        QByteArray data(blockSize, Qt::Uninitialized);
        for (int i = 0; i < blockSize; ++i)
            data[i] = char((n * 131 + i * 17) & 0xff);
        messages << blockMessage(n, data);
        // The messages are Latin-1, so one character is one byte on the line.
        wireBytes += messages.last().size() + 1; // and ETX
    }
    if (swapped) {
        // With an odd block count the last block keeps its place.
        for (int n = 0; n + 1 < blocks; n += 2)
            std::swap(messages[n], messages[n + 1]);
    }

    MessageHandler handler;
    Result result;
    QElapsedTimer timer;
    qint64 elapsed = 0;
    for (int r = 0; r < rounds; ++r) {
        // Each round opens with "update==N", outside the timed part.
        handler.HandleMessage(bench::message({QStringLiteral("update==%1").arg(blocks)}));
        timer.start();
        for (const QString& m : qAsConst(messages))
            handler.HandleMessage(m);
        elapsed += timer.nsecsElapsed();
        // For 512-byte blocks the file must hold 512 × 2000 = 1,024,000 bytes, and the handler
        // must have left update mode.
        result.complete = !handler.IsUpdateMode()
                          && QFileInfo(DeviceSettings::updateFile()).size() == qint64(blockSize) * blocks;
        if (!result.complete)
            break;
    }
    const double seconds = elapsed / 1e9;
    result.blocksPerSecond = double(blocks) * rounds / seconds;
    const double lineBytesPerSecond = 115200.0 / 10.0; // 8N1: 10 bits per byte
    // For 128 bytes a block is 1 + 9 + 172 + 1 + 32 + 1 = 216 bytes on the line, so 11520 / 216 ≈
    // 53.3 blocks/s.
    result.lineBlocksPerSecond = lineBytesPerSecond / (double(wireBytes) / blocks);
    return result;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Every Qt log message is discarded, so the handler's output neither reaches the console nor
    // mixes with the table.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTemporaryDir root;
    // DeviceSettings now points at the temporary directory, whose downloads folder is created
    // before any block arrives.
    DeviceSettings::setRootDir(root.path());
    QDir().mkpath(DeviceSettings::downloadsDir());

    std::printf("update reception (block = 6 digits number, 3 digits length, Base64 data, '&', MD5)\n");
    std::printf("%-10s %-10s %14s %14s %10s\n", "data", "order", "blocks/s", "line blocks/s", "ratio");
    bool ok = true;
    double worst = 1e300;
    for (int size : {128, 512, 999}) {
        for (bool swapped : {false, true}) {
            const Result r = run(size, 2000, 10, swapped);
            const double ratio = r.blocksPerSecond / r.lineBlocksPerSecond;
            worst = qMin(worst, ratio);
            ok = ok && r.complete;
            std::printf("%4d bytes %-10s %14.0f %14.1f %9.0fx%s\n", size, swapped ? "swapped" : "in order",
                        r.blocksPerSecond, r.lineBlocksPerSecond, ratio, r.complete ? "" : "  INCOMPLETE");
        }
    }
    std::printf("lowest ratio to the line rate: %.0fx (target: at least 100x)\n", worst);
    // DeviceSettings is reset while the temporary directory still exists.
    DeviceSettings::reset();
    return ok ? 0 : 1;
}
