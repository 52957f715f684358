#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

class QDataStream;
class QFile;
class QProcess;
class QTimer;

namespace fenra {
namespace Communication {

// Receives a panel update over the serial line: the blocks the message handler
// passes on while the update mode lasts, the update file they go into, and the
// unpack script run once the file is complete. What it asks of the furnace
// ("resend==", "endupdate", "ovcupdate") leaves through SignalRequest, which the
// message handler queues with its next answer.
//
// Block messages: 6 digits block number, 3 digits data length, the data in
// Base64, "&", the MD5 of the data in lowercase hex.
class UpdateReceiver : public QObject
{
    Q_OBJECT
public:
    explicit UpdateReceiver(QObject* parent = nullptr);
    ~UpdateReceiver() override;

    static constexpr int unpackDelay = 2000;           // ms from the last block to the unpack script
    static constexpr int unpackTimeout = 5000000;      // ms the unpack script may run
    static constexpr int updateIdleTimeout = 30000;    // ms without a valid block before a transfer is given up
    static constexpr int maxBlockDataSize = 999;       // bytes: the data length field has three digits
    // Blocks held back ahead of a gap, and blocks asked for again at a time.
    static constexpr int kMaxHeldBackBlocks = 256;

    bool IsUpdateMode() const { return updateMode; }
    int HeldBackBlockCount() const { return heldBackBlocks.size(); }
    void InitializeUpdater(const QString& count);
    void HandleUpdate(const QString& message);
    bool DecodeDataBlocks(const QString& message, QByteArray& data, int& blockNumber);
    bool ApplyFileData(const QString& message, const QByteArray& data, int blockNumber, int dataLength, bool valid);
    bool IsBlockExpected(int blockNumber);
    void ResendUpdateBlock(int blockNumber);
    void BulkApplyStoredBlocks();
    void CloseUpdater();
    // Ends a transfer without a word to the furnace or the operator (the furnace
    // has announced a new one); an unfinished update file is removed.
    void ResetUpdateState();

Q_SIGNALS:
    // A request for the furnace, to go out with the next answer.
    void SignalRequest(const QString& request);
    void SignalUpdateProgress(const QString& progress);
    // "done" or "failed".
    void SignalUSB(const QString& value);

private Q_SLOTS:
    void Slot_UpdateProcess_Output();
    void Slot_UpdateProcess_Error();
    void SlotStartUpdate();
    void SlotUpdateIdle();

private:
    void HoldBackBlock(int blockNumber, const QString& message, bool valid);
    void AskForMissing(int upTo);
    bool WriteBlock(const QByteArray& data);
    void AbortUpdate(const QString& reason);
    void ReportUnpackResult(bool finished);

    bool updateMode = false;
    bool resendMode = false;
    int blockNumberWidth = 6;
    int dataLengthWidth = 3;
    int expectedBlockCount = 0;
    int blocksWritten = 0; // also the number of the next block to write
    int highestBlockSeen = -1;
    QString lastProgressText;
    // Blocks received ahead of the next one to write, by block number (one copy
    // each, at most kMaxHeldBackBlocks: those nearest the gap).
    QMap<int, QString> heldBackBlocks;
    QSet<int> awaitedBlocks;
    QFile* updateFile = nullptr;
    QDataStream* updateStream = nullptr;
    QProcess* unpackProcess = nullptr;
    QTimer* unpackDelayTimer = nullptr;
    QTimer* updateIdleTimer = nullptr;
    QByteArray unpackOutput;
};

} // namespace Communication
} // namespace fenra
