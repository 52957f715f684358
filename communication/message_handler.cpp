/*
 * Checks each framed message from the furnace, splits it into key==value items and dispatches each
 * item through the kIncoming table to a signal or a handler call. HandleMessage builds one answer
 * per message: "ack" when every item was understood, and "nack" otherwise or on a bad checksum.
 * Any queued requests follow, then the answer's own checksum, all framed in STX/ETX. While the
 * update receiver is in update mode, messages skip item parsing and go to it, except a new update
 * announcement, which resets it first. SetRequest fills the request queue, also on the update
 * receiver's behalf, and it is emptied after each answer that carries it.
 */
#include "message_handler.h"

#include "updatereceiver.h"

#include <QDebug>

namespace fenra {
namespace Communication {

namespace {
const QString kSeparator = QStringLiteral("$$");
const QChar kStx(0x02);
const QChar kEtx(0x03);

// Removes every STX and ETX anywhere in the text, not only at its ends.
QString stripFraming(QString text)
{
    text.remove(kStx);
    text.remove(kEtx);
    return text;
}

// Characters above 255 add nothing, so this matches the furnace's byte sum only for Latin-1 text,
// which is how Link turns frames into text.
quint32 sumLatin1(const QString& text)
{
    quint32 sum = 0;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code <= 255)
            sum += code;
    }
    return sum;
}

// What the furnace sends, one row per key: whether the key comes with a value
// ("key==value") or stands alone, and what the panel does with it. A handler
// returns false for a value it refuses (the message is then answered "nack").
using H = MessageHandler;
struct Incoming
{
    const char* key;
    bool takesValue;
    bool (*handle)(H& h, const QString& key, const QString& value);
};

// Hands the value on as it came.
template <auto signal>
bool pass(H& h, const QString&, const QString& value)
{
    // signal is a pointer to a signal taking one QString; the key is ignored.
    Q_EMIT (h.*signal)(value);
    return true;
}

// Reports the key alone.
template <auto signal>
bool note(H& h, const QString&, const QString&)
{
    Q_EMIT (h.*signal)();
    return true;
}

const Incoming kIncoming[] = {
    {"date", true, [](H& h, const QString&, const QString& v) {
         // An eight-character value laid out as year (4), month (2), day (2) is re-emitted as
         // day.month.year; any other length is refused.
         if (v.size() != 8)
             return false;
         Q_EMIT h.SignalDate(v.mid(6, 2) + QLatin1Char('.') + v.mid(4, 2) + QLatin1Char('.') + v.left(4));
         return true;
     }},
    {"time", true, [](H& h, const QString&, const QString& v) {
         // Four characters hhmm become hh:mm, for example "0930" gives "09:30"; any other length
         // is refused.
         if (v.size() != 4)
             return false;
         Q_EMIT h.SignalTime(v.left(2) + QLatin1Char(':') + v.mid(2, 2));
         return true;
     }},
    {"temp", true, [](H& h, const QString&, const QString& v) {
         bool ok = false;
         // Whole kelvin are shown as degrees Celsius by subtracting 273, so "1073" gives "800".
         const qlonglong kelvin = v.toLongLong(&ok);
         if (!ok || kelvin < 0) {
             // A garbled temperature is refused rather than shown.
             qDebug().noquote() << QStringLiteral("temp: not a temperature: ") + v;
             return false;
         }
         // Below 273 K the sensor reading is meaningless; show 0 °C, never a wrapped value.
         Q_EMIT h.SignalTemperature(QString::number(kelvin < 273 ? 0 : kelvin - 273));
         return true;
     }},
    {"name", true, pass<&H::SignalTypeModelSeries>},
    {"serialno", true, pass<&H::SignalSerialNumber>},
    {"hwver", true, pass<&H::SignalHWVersion>},
    {"swver", true, [](H& h, const QString&, const QString& v) {
         // The shown version is the furnace's value, then " / ", the panel's version info, a space
         // and its build version.
         Q_EMIT h.SignalSWVersion(v + QStringLiteral(" / ") + GlobalElements::Pageinterface::versionInfo +
                                  QLatin1Char(' ') + GlobalElements::Pageinterface::buildVersion);
         return true;
     }},
    {"ophours", true, [](H& h, const QString&, const QString& v) {
         Q_EMIT h.SignalOperatingHours(v);
         // Operating hours also report the furnace as connected, naming the device data page.
         Q_EMIT h.SignalOvenConnected(GlobalElements::Pageinterface::page_DeviceData);
         return true;
     }},
    {"country", true, pass<&H::SignalCountry>},
    {"stdoor", true, pass<&H::SignalSelftestDoor>},
    {"stheater", true, pass<&H::SignalSelftestHeater>},
    {"stcooling", true, pass<&H::SignalSelftestCooling>},
    {"stargon", true, pass<&H::SignalSelftestArgon>},
    {"st", true, pass<&H::SignalSelftestResult>},
    {"error", true, pass<&H::SignalFailure>},
    {"reseterror", true, pass<&H::SignalResetFailure>},
    {"heatfile", true, [](H& h, const QString&, const QString& v) {
         h.HandleRecvHeatfile(v);
         return true;
     }},
    {"esttime", true, pass<&H::SignalRemainingTime>},
    {"stage", true, pass<&H::SignalActualStage>},
    {"guistate", true, pass<&H::SignalGuiState>},
    {"hpinfo", true, pass<&H::SignalHeatfileInfo>},
    {"argon", true, pass<&H::SignalArgon>},
    {"maxrate", true, [](H& h, const QString&, const QString& v) {
         // toUInt yields 0 for text that is no number, and that 0 is emitted rather than refused.
         Q_EMIT h.SignalMaxRate(v.toUInt());
         return true;
     }},
    {"code", true, [](H& h, const QString&, const QString& v) {
         Q_EMIT h.SignalServicePin(v.toUInt());
         return true;
     }},
    {"usb", true, pass<&H::SignalUSB>},
    {"hpsuccess", false, [](H& h, const QString& key, const QString&) {
         // The key itself is emitted, so the listener tells success from failure by it.
         Q_EMIT h.SignalHeatfileProcess(key);
         return true;
     }},
    {"hpfailed", false, [](H& h, const QString& key, const QString&) {
         Q_EMIT h.SignalHeatfileProcess(key);
         return true;
     }},
    {"matchanged", true, pass<&H::SignalMaterialChanged>},
    {"insulationmissing", false, note<&H::SignalInsulationMissing>},
    {"doorclose", false, [](H& h, const QString&, const QString&) {
         Q_EMIT h.SignalDoor(QStringLiteral("closing"));
         return true;
     }},
    {"doorclosed", false, [](H& h, const QString&, const QString&) {
         Q_EMIT h.SignalDoor(QStringLiteral("closed"));
         return true;
     }},
    {"dooropen", false, [](H& h, const QString&, const QString&) {
         Q_EMIT h.SignalDoor(QStringLiteral("opening"));
         return true;
     }},
    {"update", true, [](H& h, const QString&, const QString& v) {
         // If the count is accepted, the receiver is now in update mode and the following messages
         // go to it instead of being parsed.
         h.InitializeUpdater(v);
         if (h.IsUpdateMode()) // a refused count has been reported as "failed" already
             Q_EMIT h.SignalUpdateProgress(QStringLiteral("0%"));
         return true;
     }},
    {"waitforuserinteraction", false, note<&H::SignalUserInteractionRequest>},
    {"lang", true, pass<&H::SignalSetLanguage>},
    {"unit", true, pass<&H::SignalSetUnit>},
    {"initialstart", false, note<&H::SignalSetInitalStartup>},
    {"hfcount", true, [](H& h, const QString&, const QString& v) {
         Q_EMIT h.SignalHeatfileCount(v.toInt());
         return true;
     }},
    {"ack", false, note<&H::SignalAcknowledge>},
};

// Exact, case-sensitive match against each row in order; nullptr for a key not in the table.
const Incoming* incoming(const QString& key)
{
    for (const Incoming& row : kIncoming) {
        if (key == QLatin1String(row.key))
            return &row;
    }
    return nullptr;
}
} // namespace

MessageHandler::MessageHandler(QObject* parent) : QObject(parent), updateReceiver(new UpdateReceiver(this))
{
    // What the update receiver asks of the furnace goes out with the next answer;
    // its reports reach the USB menu as the handler's own.
    connect(updateReceiver, &UpdateReceiver::SignalRequest, this, &MessageHandler::SetRequest);
    connect(updateReceiver, &UpdateReceiver::SignalUpdateProgress, this, &MessageHandler::SignalUpdateProgress);
    connect(updateReceiver, &UpdateReceiver::SignalUSB, this, &MessageHandler::SignalUSB);
}

MessageHandler::~MessageHandler() = default;

QByteArray MessageHandler::HandleMessage(QString message)
{
    QByteArray answer;
    // A new announcement in the middle of a transfer: the furnace has started
    // over, so the old transfer ends and the message is read as usual.
    if (IsUpdateMode() && IsUpdateAnnouncement(message))
        updateReceiver->ResetUpdateState();
    // The answer starts as "nack", so a message that fails its checksum is still answered.
    if (!IsUpdateMode()) {
        answer = "nack";
        if (CheckCRC(message)) {
            message = stripFraming(message);
            // KeepEmptyParts keeps field positions, so the last part is always the checksum field,
            // and an empty item such as the middle of "a$$$$b" fails parsing and makes the answer
            // "nack".
            QStringList items = message.split(kSeparator, Qt::KeepEmptyParts);
            items.removeLast(); // the checksum field
            bool understood = true;
            // Every item is parsed even after one fails, so the valid items' signals still go out
            // when the answer is "nack".
            for (const QString& item : qAsConst(items)) {
                if (!ParseMessage(item))
                    understood = false;
            }
            answer = understood ? QByteArray("ack") : QByteArray("nack");
            if (understood)
                Q_EMIT SignalMessageUnderstood();
        }
    } else {
        // In update mode the block text goes to the receiver without STX/ETX, and the answer stays
        // empty unless requests are queued.
        updateReceiver->HandleUpdate(stripFraming(message));
    }

    // Queued requests ride on whatever answer there is, each preceded by "$$".
    if (!requestQueue.isEmpty()) {
        answer += GetActualRequests().toUtf8();
        ResetRequest();
    }
    // Empty only in update mode with no request queued: nothing is sent.
    if (answer.isEmpty())
        return QByteArray();
    // Without "ack" or "nack" in front, the leading separator is dropped so the answer starts with
    // its first request.
    if (answer.startsWith("$$"))
        answer.remove(0, 2);
    // The checksum ignores the separators, so "ack" (97+99+107=303, 303 mod 256=47) goes out as
    // STX "ack$$-47" ETX.
    answer += CalcCRC(answer);
    answer.prepend('\x02');
    answer.append('\x03');
    return answer;
}

bool MessageHandler::CheckCRC(QString message)
{
    // The last "$$" field is the checksum; all other fields' Latin-1 sum mod 256 plus it must be
    // zero, as in "ack$$-47": 47 + (-47) = 0. A non-numeric field counts as 0.
    message = stripFraming(message);
    const QStringList parts = message.split(kSeparator, Qt::KeepEmptyParts);
    bool ok = false;
    long long field = parts.last().toLongLong(&ok);
    if (!ok)
        field = 0;
    quint32 sum = 0;
    for (int i = 0; i + 1 < parts.size(); ++i)
        sum += sumLatin1(parts.at(i));
    return field + static_cast<long long>(sum % 256) == 0;
}

QByteArray MessageHandler::CalcCRC(const QByteArray& body)
{
    QByteArray bytes = body;
    bytes.replace("$$", "");
    quint32 sum = 0;
    for (const char c : qAsConst(bytes))
        sum += static_cast<unsigned char>(c);
    // The result lies between "$$0" and "$$-255".
    const int crc = -static_cast<int>(sum % 256);
    return "$$" + QByteArray::number(crc);
}

void MessageHandler::SetRequest(const QString& request) { requestQueue.append(request); }

QString MessageHandler::GetActualRequests() const
{
    QString result;
    for (const QString& request : requestQueue)
        result += kSeparator + request;
    return result;
}

void MessageHandler::ResetRequest() { requestQueue.clear(); }

QByteArray MessageHandler::MaskForLog(const QByteArray& frame)
{
    // The service PIN must not end up in the log files: mask the value of every
    // "code" item (an item starts after STX or after "$$").
    QByteArray result = frame;
    int pos = 0;
    bool masked = false;
    while ((pos = result.indexOf("code==", pos)) >= 0) {
        // A match counts only at an item start: the frame start, after STX, or after the '$'
        // ending "$$", so a key such as "xcode==" is left alone.
        const bool itemStart = pos == 0 || result.at(pos - 1) == '$' || result.at(pos - 1) == '\x02';
        const int valueStart = pos + 6;
        // The value runs to the next "$$" or to the frame's end.
        int valueEnd = result.indexOf("$$", valueStart);
        if (valueEnd < 0)
            valueEnd = result.size();
        if (itemStart && valueEnd > valueStart) {
            result.replace(valueStart, valueEnd - valueStart, "****");
            // Scanning resumes after the inserted "****", so the mask is not searched again.
            pos = valueStart + 4;
            masked = true;
        } else {
            // An empty value or a match inside an item is skipped past, never masked.
            pos = valueStart;
        }
    }
    // The checksum is the negated byte sum of the items: with everything else in
    // the line known, it would give away the PIN's digit sum.
    const int checksumStart = result.lastIndexOf("$$");
    // The checksum after the last "$$" is masked too, unless that last field is itself a code
    // item, so "code==1234$$-223" is logged as "code==****$$****".
    if (masked && checksumStart >= 0 && result.size() > checksumStart + 2
        && !result.mid(checksumStart + 2).startsWith("code=="))
        result.replace(checksumStart + 2, result.size() - checksumStart - 2, "****");
    return result;
}

bool MessageHandler::ParseMessage(const QString& item)
{
    // Items made only of spaces, carriage returns or the two characters backslash and r count as
    // empty and are refused.
    QString blank = item;
    blank.remove(QLatin1Char(' '));
    blank.remove(QStringLiteral("\\r"));
    blank.remove(QLatin1Char('\r'));
    if (item.isEmpty() || blank.isEmpty())
        return false;

    // Only the first two parts are used, so "a==b==c" hands on "b"; a key with no "==" is the
    // whole item.
    const QStringList parts = item.split(QStringLiteral("=="), Qt::KeepEmptyParts);
    const QString key = parts.first();
    const Incoming* row = incoming(key);
    QString value;
    // An unknown key is expected with a value, like most.
    if (!row || row->takesValue) {
        if (parts.size() < 2) {
            qDebug().noquote() << key + QStringLiteral(" wrong parameter list");
            return false;
        }
        value = parts.at(1);
    }
    // Checked after the value is read so that the log line can show it.
    if (!row) {
        qDebug().noquote() << QStringLiteral("received command could not be evaluated ") + key + QStringLiteral(": ") + value;
        return false;
    }
    return row->handle(*this, key, value);
}

bool MessageHandler::IsUpdateAnnouncement(const QString& message)
{
    // Only a framed item message counts; block messages carry no "$$".
    const QString text = stripFraming(message);
    if (!text.contains(kSeparator) || !CheckCRC(message))
        return false;
    QStringList items = text.split(kSeparator);
    items.removeLast(); // the checksum field
    for (const QString& item : qAsConst(items)) {
        // Any item starting with "update==" counts, whatever its value.
        if (item.startsWith(QLatin1String("update==")))
            return true;
    }
    return false;
}

// These forward to the update receiver, which holds all transfer state.
bool MessageHandler::IsUpdateMode() const { return updateReceiver->IsUpdateMode(); }
int MessageHandler::HeldBackBlockCount() const { return updateReceiver->HeldBackBlockCount(); }
void MessageHandler::InitializeUpdater(const QString& count) { updateReceiver->InitializeUpdater(count); }
void MessageHandler::HandleUpdate(const QString& message) { updateReceiver->HandleUpdate(message); }
bool MessageHandler::DecodeDataBlocks(const QString& message, QByteArray& data, int& blockNumber)
{
    return updateReceiver->DecodeDataBlocks(message, data, blockNumber);
}
bool MessageHandler::ApplyFileData(const QString& message, const QByteArray& data, int blockNumber, int dataLength,
                                   bool valid)
{
    return updateReceiver->ApplyFileData(message, data, blockNumber, dataLength, valid);
}
bool MessageHandler::IsBlockExpected(int blockNumber) { return updateReceiver->IsBlockExpected(blockNumber); }
void MessageHandler::ResendUpdateBlock(int blockNumber) { updateReceiver->ResendUpdateBlock(blockNumber); }
void MessageHandler::BulkApplyStoredBlocks() { updateReceiver->BulkApplyStoredBlocks(); }
void MessageHandler::CloseUpdater() { updateReceiver->CloseUpdater(); }

} // namespace Communication
} // namespace fenra
