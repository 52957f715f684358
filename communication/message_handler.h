#pragma once

#include "pageinterface.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace fenra {
namespace GlobalElements {
class Program;
}

namespace Communication {

class UpdateReceiver;

using SegmentMatrix = QList<QList<quint32>>; // same as GlobalElements::SegmentMatrix

// Speaks the text protocol with the furnace controller: checks each framed
// message, turns every key==value item into a signal and builds the one answer
// ("ack"/"nack", the queued requests, the checksum) that goes back for it.
class MessageHandler : public QObject
{
    Q_OBJECT
public:
    explicit MessageHandler(QObject* parent = nullptr);
    ~MessageHandler() override;

    // One complete message (leading STX included, ETX not) -> answer bytes, possibly empty.
    QByteArray HandleMessage(QString message);
    bool ParseMessage(const QString& item);
    static bool CheckCRC(QString message);
    static QByteArray CalcCRC(const QByteArray& body);

    void SetRequest(const QString& request);
    QString GetActualRequests() const;
    void ResetRequest();
    const QStringList& Requests() const { return requestQueue; }

    // The received-data log line with the value of a "code" item (the service PIN) masked.
    static QByteArray MaskForLog(const QByteArray& frame);

    // Program transfer from the furnace; the text itself is read by
    // GlobalElements::ProgramText.
    void HandleRecvHeatfile(const QString& text);
    void HeatfileLineParser(const QString& line, int section, GlobalElements::Program* program);
    static void CleanMatrix(SegmentMatrix& matrix);

    // Update transfer: the update receiver does the work (updatereceiver.h);
    // these forward to it.
    bool IsUpdateMode() const;
    int HeldBackBlockCount() const;
    UpdateReceiver* GetUpdateReceiver() const { return updateReceiver; }
    void InitializeUpdater(const QString& count);
    void HandleUpdate(const QString& message);
    bool DecodeDataBlocks(const QString& message, QByteArray& data, int& blockNumber);
    bool ApplyFileData(const QString& message, const QByteArray& data, int blockNumber, int dataLength, bool valid);
    bool IsBlockExpected(int blockNumber);
    void ResendUpdateBlock(int blockNumber);
    void BulkApplyStoredBlocks();
    void CloseUpdater();

Q_SIGNALS:
    void SignalOvenConnected(fenra::GlobalElements::Pageinterface::en_pages page);
    void SignalTypeModelSeries(const QString& value);
    void SignalSerialNumber(const QString& value);
    void SignalHWVersion(const QString& value);
    void SignalSWVersion(const QString& value);
    void SignalOperatingHours(const QString& value);
    void SignalGuiState(const QString& value);
    void SignalTime(const QString& value);
    void SignalTemperature(const QString& value);
    void SignalDate(const QString& value);
    void SignalCountry(const QString& value);
    void SignalSelftestDoor(const QString& value);
    void SignalSelftestHeater(const QString& value);
    void SignalSelftestCooling(const QString& value);
    void SignalSelftestArgon(const QString& value);
    void SignalFailure(const QString& value);
    void SignalResetFailure(const QString& value);
    void SignalRemainingTime(const QString& value);
    void SignalActualStage(const QString& value);
    void SignalAcknowledge();
    void SignalHeatfileReceived(fenra::GlobalElements::Program* program);
    void SignalHeatfileInfo(const QString& value);
    void SignalArgon(const QString& value);
    void SignalSelftestResult(const QString& value);
    void SignalMaxRate(unsigned int rate);
    void SignalServicePin(unsigned int pin);
    void SignalUSB(const QString& value);
    void SignalSetProgToFav(bool favourite, fenra::GlobalElements::Program* program);
    void SignalHeatfileProcess(const QString& key);
    void SignalMaterialChanged(const QString& value);
    void SignalInsulationMissing();
    void SignalDoor(const QString& state);
    void SignalUserInteractionRequest();
    void SignalSetLanguage(const QString& value);
    void SignalSetUnit(const QString& value);
    void SignalSetInitalStartup();
    void SignalHeatfileCount(int count);
    void SignalUpdateProgress(const QString& progress);
    // A message of the furnace passed its checksum and was understood.
    void SignalMessageUnderstood();

private:
    static bool IsUpdateAnnouncement(const QString& message);

    UpdateReceiver* updateReceiver = nullptr;
    QStringList requestQueue;
};

} // namespace Communication
} // namespace fenra
