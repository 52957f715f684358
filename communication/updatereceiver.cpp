// Reception of a panel update over the serial line.
//
// After the item update==N the furnace streams N blocks, one per message:
//   block number (6 digits), data length (3 digits), data in Base64, "&", MD5 of the data.
// The panel writes every block exactly once and in block order into the update
// file, asks for damaged or missing blocks with "resend==N", holds back blocks that
// arrive ahead of a gap, and after the last block asks the furnace to finish with
// "endupdate" and "ovcupdate". Two seconds later the unpack script installs the
// received archive; its result code becomes "done" or "failed" for the USB menu.
#include "updatereceiver.h"

#include "atomicfile.h"
#include "devicesettings.h"
#include "requests.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTimer>

#include <iterator>

namespace fenra {
namespace Communication {

using GlobalElements::DeviceSettings;

UpdateReceiver::UpdateReceiver(QObject* parent) : QObject(parent)
{
    unpackProcess = new QProcess(this);
    connect(unpackProcess, &QProcess::readyReadStandardOutput, this, &UpdateReceiver::Slot_UpdateProcess_Output);
    connect(unpackProcess, &QProcess::readyReadStandardError, this, &UpdateReceiver::Slot_UpdateProcess_Error);
    unpackDelayTimer = new QTimer(this);
    unpackDelayTimer->setSingleShot(true);
    connect(unpackDelayTimer, &QTimer::timeout, this, &UpdateReceiver::SlotStartUpdate);
    updateIdleTimer = new QTimer(this);
    updateIdleTimer->setSingleShot(true);
    updateIdleTimer->setInterval(updateIdleTimeout);
    connect(updateIdleTimer, &QTimer::timeout, this, &UpdateReceiver::SlotUpdateIdle);
}

UpdateReceiver::~UpdateReceiver()
{
    delete updateStream;
    delete updateFile;
}

void UpdateReceiver::ResetUpdateState()
{
    updateMode = false;
    resendMode = false;
    expectedBlockCount = 0;
    blocksWritten = 0;
    highestBlockSeen = -1;
    lastProgressText.clear();
    heldBackBlocks.clear();
    awaitedBlocks.clear();
    // An unpack still pending from an earlier transfer must not run on the new file.
    unpackDelayTimer->stop();
    updateIdleTimer->stop();
    delete updateStream;
    updateStream = nullptr;
    if (updateFile && updateFile->isOpen()) {
        // An unfinished transfer never reaches the update file itself.
        updateFile->close();
        QFile::remove(updateFile->fileName());
    }
}

void UpdateReceiver::InitializeUpdater(const QString& count)
{
    // Every transfer starts from scratch, whatever an earlier one left behind.
    ResetUpdateState();

    bool ok = false;
    const int blocks = count.toInt(&ok, 10);
    if (!ok || blocks <= 0) {
        // Without a block count the transfer could never end; stay in normal operation.
        qDebug().noquote() << QStringLiteral("update: no valid block count: ") + count;
        Q_EMIT SignalUSB(QStringLiteral("failed"));
        return;
    }

    // The blocks may add up to this size; a file that could never fit is refused
    // like an invalid count (a garbled count would otherwise fill the disk).
    const qint64 mostBytes = static_cast<qint64>(blocks) * maxBlockDataSize;
    const QStorageInfo disk(DeviceSettings::downloadsDir());
    if (disk.isValid() && mostBytes > disk.bytesAvailable()) {
        qDebug().noquote() << QStringLiteral("update: %1 blocks cannot fit, %2 bytes free")
                                  .arg(blocks)
                                  .arg(disk.bytesAvailable());
        Q_EMIT SignalUSB(QStringLiteral("failed"));
        return;
    }

    // The blocks go into a file beside the update file; only the complete
    // transfer is renamed to the update file (see CloseUpdater).
    if (!updateFile)
        updateFile = new QFile;
    updateFile->setFileName(DeviceSettings::updateFile() + QStringLiteral(".part"));
    if (!updateFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Nothing could be written: tell the operator and keep answering the furnace.
        qDebug().noquote() << QStringLiteral("update file could not be opened: ") + updateFile->fileName()
                                  + QStringLiteral(": ") + updateFile->errorString();
        updateFile->close();
        Q_EMIT SignalUSB(QStringLiteral("failed"));
        return;
    }
    updateStream = new QDataStream(updateFile);
    expectedBlockCount = blocks;
    updateMode = true;
    updateIdleTimer->start();
}

void UpdateReceiver::HandleUpdate(const QString& message)
{
    static const QRegularExpression leadingDigits(QStringLiteral("^\\d+"));
    if (!leadingDigits.match(message).hasMatch())
        return;

    QByteArray data;
    int blockNumber = 0;
    const bool valid = DecodeDataBlocks(message, data, blockNumber);
    const int dataLength = message.mid(blockNumberWidth, dataLengthWidth).toInt();
    if (valid && blockNumber < expectedBlockCount)
        updateIdleTimer->start(); // the furnace is still sending

    if (blockNumber < blocksWritten) {
        // Already in the file: a second copy is not written again.
        qDebug().noquote() << QStringLiteral("update block already written: ") + QString::number(blockNumber);
        return;
    }
    if (blockNumber >= expectedBlockCount) {
        // Beyond the announced count (a garbled number): asking for the blocks in
        // between would only ask for blocks that do not exist.
        qDebug().noquote() << QStringLiteral("update block out of range: ") + QString::number(blockNumber);
        return;
    }

    if (resendMode) {
        if (IsBlockExpected(blockNumber)) {
            ApplyFileData(message, data, blockNumber, dataLength, valid);
            if (updateMode && awaitedBlocks.isEmpty())
                BulkApplyStoredBlocks();
        } else {
            HoldBackBlock(blockNumber, message, valid);
        }
    } else {
        ApplyFileData(message, data, blockNumber, dataLength, valid);
    }
    highestBlockSeen = qMax(highestBlockSeen, blockNumber);
}

bool UpdateReceiver::DecodeDataBlocks(const QString& message, QByteArray& data, int& blockNumber)
{
    data.clear();
    blockNumber = 0;
    if (message.size() < blockNumberWidth)
        return false;

    const QStringRef numberField = message.leftRef(blockNumberWidth);
    for (const QChar c : numberField) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    blockNumber = numberField.toInt();

    const int dataStart = blockNumberWidth + dataLengthWidth;
    const int separator = message.indexOf(QLatin1Char('&'));
    if (separator < dataStart)
        return false;

    data = QByteArray::fromBase64(message.midRef(dataStart, separator - dataStart).toLatin1());
    const QStringRef digest = message.midRef(separator + 1);
    if (digest != QLatin1String(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex())) {
        data.clear();
        return false;
    }
    return true;
}

bool UpdateReceiver::ApplyFileData(const QString& message, const QByteArray& data, int blockNumber, int dataLength,
                                   bool valid)
{
    Q_UNUSED(dataLength) // the decoded data carries its own length
    if (!updateMode || blockNumber < blocksWritten)
        return false;

    if (blockNumber > blocksWritten) {
        // Blocks are missing before this one: ask for those not already on their
        // way or held back, and keep this one until the gap is closed.
        AskForMissing(blockNumber);
        HoldBackBlock(blockNumber, message, valid);
        return false;
    }

    if (!valid) {
        ResendUpdateBlock(blockNumber);
        return false;
    }

    if (!WriteBlock(data)) {
        AbortUpdate(QStringLiteral("update file could not be written: ") + updateFile->fileName()
                    + QStringLiteral(": ") + updateFile->errorString());
        return false;
    }
    ++blocksWritten;
    awaitedBlocks.remove(blockNumber);
    heldBackBlocks.remove(blockNumber);

    if (expectedBlockCount > 0) {
        const int percent = static_cast<int>((100LL * blocksWritten) / expectedBlockCount);
        const QString text = QString::asprintf("%d%%", percent);
        if (text != lastProgressText) {
            lastProgressText = text;
            qDebug().noquote() << QStringLiteral("Sending update progress: ") + text;
            Q_EMIT SignalUpdateProgress(text);
        }
    }
    if (blocksWritten == expectedBlockCount)
        CloseUpdater();
    return true;
}

bool UpdateReceiver::IsBlockExpected(int blockNumber) { return awaitedBlocks.remove(blockNumber); }

void UpdateReceiver::ResendUpdateBlock(int blockNumber)
{
    resendMode = true;
    awaitedBlocks.insert(blockNumber);
    Q_EMIT SignalRequest(Request::ResendBlock(blockNumber));
}

void UpdateReceiver::BulkApplyStoredBlocks()
{
    // Write the held-back blocks that are next in line, in block order. A gap is
    // asked for and a damaged copy is asked for again; the blocks behind it wait.
    while (updateMode && !heldBackBlocks.isEmpty()) {
        const auto first = heldBackBlocks.begin();
        const int blockNumber = first.key();
        if (blockNumber < blocksWritten) {
            heldBackBlocks.erase(first);
            continue;
        }
        if (blockNumber > blocksWritten) {
            AskForMissing(blockNumber);
            break;
        }
        const QString message = first.value();
        heldBackBlocks.erase(first);
        QByteArray data;
        int decodedNumber = 0;
        const bool valid = DecodeDataBlocks(message, data, decodedNumber);
        if (!ApplyFileData(message, data, blockNumber, message.mid(blockNumberWidth, dataLengthWidth).toInt(), valid))
            break;
    }
    // Blocks that came while the gap was open but were not held back (too many)
    // are asked for again.
    if (updateMode && heldBackBlocks.isEmpty() && awaitedBlocks.isEmpty() && blocksWritten <= highestBlockSeen)
        AskForMissing(highestBlockSeen + 1);
    if (heldBackBlocks.isEmpty() && awaitedBlocks.isEmpty())
        resendMode = false;
}

void UpdateReceiver::AskForMissing(int upTo)
{
    // A window at a time: a far block number must not queue thousands of requests.
    const int end = qMin(upTo, blocksWritten + kMaxHeldBackBlocks);
    for (int missing = blocksWritten; missing < end; ++missing) {
        if (!awaitedBlocks.contains(missing) && !heldBackBlocks.contains(missing))
            ResendUpdateBlock(missing);
    }
}

void UpdateReceiver::CloseUpdater()
{
    updateIdleTimer->stop();
    delete updateStream;
    updateStream = nullptr;
    // The complete file takes the update file's place in one step: the unpack
    // script never sees a partial one.
    bool stored = false;
    QString error = QStringLiteral("update file not open");
    if (updateFile && updateFile->isOpen()) {
        stored = GlobalElements::AtomicFile::commit(
            *updateFile, DeviceSettings::updateFile(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther,
            &error);
    }
    Q_EMIT SignalRequest(Request::EndUpdate());
    Q_EMIT SignalRequest(Request::OvcUpdate());
    updateMode = false;
    resendMode = false;
    heldBackBlocks.clear();
    awaitedBlocks.clear();
    if (stored) {
        unpackDelayTimer->start(unpackDelay);
    } else {
        qDebug().noquote() << QStringLiteral("update file could not be stored: ") + DeviceSettings::updateFile()
                                  + QStringLiteral(": ") + error;
        Q_EMIT SignalUSB(QStringLiteral("failed"));
    }
}

void UpdateReceiver::SlotUpdateIdle()
{
    if (!updateMode)
        return;
    // The furnace has stopped sending (stick pulled, transfer given up): without
    // this the panel would stay deaf to it for the rest of its run.
    AbortUpdate(QStringLiteral("update abandoned: no valid block for %1 s").arg(updateIdleTimeout / 1000));
}

void UpdateReceiver::HoldBackBlock(int blockNumber, const QString& message, bool valid)
{
    // One copy per block: a damaged copy never replaces a sound one.
    if (!valid && heldBackBlocks.contains(blockNumber))
        return;
    if (!heldBackBlocks.contains(blockNumber) && heldBackBlocks.size() >= kMaxHeldBackBlocks) {
        // Bounded: the blocks nearest the gap stay, the farthest one is dropped
        // and asked for again once the gap has closed.
        const auto farthest = std::prev(heldBackBlocks.end());
        if (farthest.key() < blockNumber)
            return;
        heldBackBlocks.erase(farthest);
    }
    heldBackBlocks.insert(blockNumber, message);
}

bool UpdateReceiver::WriteBlock(const QByteArray& data)
{
    if (!updateStream || !updateFile || !updateFile->isOpen())
        return false;
    if (updateStream->writeRawData(data.constData(), data.size()) != data.size())
        return false;
    return updateFile->flush();
}

void UpdateReceiver::AbortUpdate(const QString& reason)
{
    // The file can no longer be complete: leave update mode without asking the
    // furnace to finish, and tell the operator.
    qDebug().noquote() << reason;
    ResetUpdateState();
    Q_EMIT SignalUSB(QStringLiteral("failed"));
}

void UpdateReceiver::SlotStartUpdate()
{
    unpackOutput.clear();
    // The key file is named even when it is absent: the script decides whether
    // the archive must be signed.
    unpackProcess->start(QStringLiteral("python"),
                         QStringList{DeviceSettings::unpackScript(), DeviceSettings::updateKeyFile()});
    bool finished = unpackProcess->waitForFinished(unpackTimeout);
    if (!finished && unpackProcess->state() != QProcess::NotRunning) {
        unpackProcess->kill();
        unpackProcess->waitForFinished(1000);
    }
    ReportUnpackResult(finished);
}

void UpdateReceiver::ReportUnpackResult(bool finished)
{
    unpackOutput += unpackProcess->readAllStandardOutput();
    QString text = QString::fromLocal8Bit(unpackOutput);
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    bool isNumber = false;
    const int code = text.toInt(&isNumber, 10);

    QString failure;
    if (!finished)
        failure = unpackProcess->errorString();
    else if (unpackProcess->exitStatus() != QProcess::NormalExit)
        failure = QStringLiteral("the script crashed");
    else if (!isNumber)
        failure = QStringLiteral("no result code");
    else if (code != 0)
        failure = QStringLiteral("result code ") + QString::number(code);

    qDebug().noquote() << QStringLiteral("unpack script output: ") + text;
    if (failure.isEmpty()) {
        Q_EMIT SignalUSB(QStringLiteral("done"));
    } else {
        const QString errorText = QString::fromLocal8Bit(unpackProcess->readAllStandardError()).trimmed();
        qDebug().noquote() << QStringLiteral("unpack script failed: ") + failure
                                  + (errorText.isEmpty() ? QString() : QStringLiteral(": ") + errorText);
        Q_EMIT SignalUSB(QStringLiteral("failed"));
    }
}

void UpdateReceiver::Slot_UpdateProcess_Output()
{
    // The result code is judged once the script has ended (it may arrive in pieces).
    unpackOutput += unpackProcess->readAllStandardOutput();
    unpackDelayTimer->stop();
}

void UpdateReceiver::Slot_UpdateProcess_Error() {}

} // namespace Communication
} // namespace fenra
