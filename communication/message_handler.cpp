#include "message_handler.h"

#include <QDebug>
#include <QFile>
#include <QDataStream>
#include <QProcess>
#include <QTimer>

namespace fenra {
namespace Communication {

namespace {
const QString kSeparator = QStringLiteral("$$");
const QChar kStx(0x02);
const QChar kEtx(0x03);

QString stripFraming(QString text)
{
    text.remove(kStx);
    text.remove(kEtx);
    return text;
}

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
} // namespace

MessageHandler::MessageHandler(QObject* parent) : QObject(parent)
{
    keywords = QStringList{
        QStringLiteral("date"), QStringLiteral("time"), QStringLiteral("temp"), QStringLiteral("name"),
        QStringLiteral("serialno"), QStringLiteral("hwver"), QStringLiteral("swver"), QStringLiteral("ophours"),
        QStringLiteral("country"), QStringLiteral("stdoor"), QStringLiteral("stheater"), QStringLiteral("stcooling"),
        QStringLiteral("stargon"), QStringLiteral("st"), QStringLiteral("error"), QStringLiteral("reseterror"),
        QStringLiteral("heatfile"), QStringLiteral("esttime"), QStringLiteral("stage"), QStringLiteral("guistate"),
        QStringLiteral("hpinfo"), QStringLiteral("argon"), QStringLiteral("maxrate"), QStringLiteral("code"),
        QStringLiteral("usb"), QStringLiteral("hpsuccess"), QStringLiteral("hpfailed"), QStringLiteral("matchanged"),
        QStringLiteral("insulationmissing"), QStringLiteral("doorclose"), QStringLiteral("doorclosed"),
        QStringLiteral("dooropen"), QStringLiteral("update"), QStringLiteral("waitforuserinteraction"),
        QStringLiteral("lang"), QStringLiteral("unit"), QStringLiteral("initialstart"), QStringLiteral("hfcount"),
        QStringLiteral("ack"),
        // field names of the program transfer text
        QStringLiteral("favorite"), QStringLiteral("material"), QStringLiteral("manufacturer"),
        QStringLiteral("rate"), QStringLiteral("hold")};
    noValueKeys = QStringList{QStringLiteral("ack"), QStringLiteral("dooropen"), QStringLiteral("doorclose"),
                              QStringLiteral("doorclosed"), QStringLiteral("hpsuccess"), QStringLiteral("hpfailed"),
                              QStringLiteral("insulationmissing"), QStringLiteral("waitforuserinteraction"),
                              QStringLiteral("initialstart")};

    unpackProcess = new QProcess(this);
    connect(unpackProcess, &QProcess::readyReadStandardOutput, this, &MessageHandler::Slot_UpdateProcess_Output);
    connect(unpackProcess, &QProcess::readyReadStandardError, this, &MessageHandler::Slot_UpdateProcess_Error);
    unpackDelayTimer = new QTimer(this);
    unpackDelayTimer->setSingleShot(true);
    connect(unpackDelayTimer, &QTimer::timeout, this, &MessageHandler::SlotStartUpdate);
    updateIdleTimer = new QTimer(this);
    updateIdleTimer->setSingleShot(true);
    updateIdleTimer->setInterval(updateIdleTimeout);
    connect(updateIdleTimer, &QTimer::timeout, this, &MessageHandler::SlotUpdateIdle);
}

MessageHandler::~MessageHandler()
{
    delete updateStream;
    delete updateFile;
}

QByteArray MessageHandler::HandleMessage(QString message)
{
    QByteArray answer;
    // A new announcement in the middle of a transfer: the furnace has started
    // over, so the old transfer ends and the message is read as usual.
    if (updateMode && IsUpdateAnnouncement(message))
        ResetUpdateState();
    if (!updateMode) {
        answer = "nack";
        if (CheckCRC(message)) {
            message = stripFraming(message);
            QStringList items = message.split(kSeparator, Qt::KeepEmptyParts);
            items.removeLast(); // the checksum field
            bool understood = true;
            for (const QString& item : qAsConst(items)) {
                if (!ParseMessage(item))
                    understood = false;
            }
            answer = understood ? QByteArray("ack") : QByteArray("nack");
        }
    } else {
        HandleUpdate(stripFraming(message));
    }

    if (!requestQueue.isEmpty()) {
        answer += GetActualRequests().toUtf8();
        ResetRequest();
    }
    if (answer.isEmpty())
        return QByteArray();
    if (answer.startsWith("$$"))
        answer.remove(0, 2);
    answer += CalcCRC(answer);
    answer.prepend('\x02');
    answer.append('\x03');
    return answer;
}

bool MessageHandler::CheckCRC(QString message)
{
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
        const bool itemStart = pos == 0 || result.at(pos - 1) == '$' || result.at(pos - 1) == '\x02';
        const int valueStart = pos + 6;
        int valueEnd = result.indexOf("$$", valueStart);
        if (valueEnd < 0)
            valueEnd = result.size();
        if (itemStart && valueEnd > valueStart) {
            result.replace(valueStart, valueEnd - valueStart, "****");
            pos = valueStart + 4;
            masked = true;
        } else {
            pos = valueStart;
        }
    }
    // The checksum is the negated byte sum of the items: with everything else in
    // the line known, it would give away the PIN's digit sum.
    const int checksumStart = result.lastIndexOf("$$");
    if (masked && checksumStart >= 0 && result.size() > checksumStart + 2
        && !result.mid(checksumStart + 2).startsWith("code=="))
        result.replace(checksumStart + 2, result.size() - checksumStart - 2, "****");
    return result;
}

bool MessageHandler::ParseMessage(const QString& item)
{
    QString blank = item;
    blank.remove(QLatin1Char(' '));
    blank.remove(QStringLiteral("\\r"));
    blank.remove(QLatin1Char('\r'));
    if (item.isEmpty() || blank.isEmpty())
        return false;

    const QStringList parts = item.split(QStringLiteral("=="), Qt::KeepEmptyParts);
    const QString key = parts.first();
    QString value;
    if (!noValueKeys.contains(key)) {
        if (parts.size() < 2) {
            qDebug().noquote() << key + QStringLiteral(" wrong parameter list");
            return false;
        }
        value = parts.at(1);
    }

    if (key == QLatin1String("date")) {
        if (value.size() != 8)
            return false;
        Q_EMIT SignalDate(value.mid(6, 2) + QLatin1Char('.') + value.mid(4, 2) + QLatin1Char('.') + value.left(4));
    } else if (key == QLatin1String("time")) {
        if (value.size() != 4)
            return false;
        Q_EMIT SignalTime(value.left(2) + QLatin1Char(':') + value.mid(2, 2));
    } else if (key == QLatin1String("temp")) {
        bool ok = false;
        const qlonglong kelvin = value.toLongLong(&ok);
        if (!ok || kelvin < 0) {
            // A garbled temperature is refused rather than shown.
            qDebug().noquote() << QStringLiteral("temp: not a temperature: ") + value;
            return false;
        }
        // Below 273 K the sensor reading is meaningless; show 0 °C, never a wrapped value.
        Q_EMIT SignalTemperature(QString::number(kelvin < 273 ? 0 : kelvin - 273));
    } else if (key == QLatin1String("name")) {
        Q_EMIT SignalTypeModelSeries(value);
    } else if (key == QLatin1String("serialno")) {
        Q_EMIT SignalSerialNumber(value);
    } else if (key == QLatin1String("hwver")) {
        Q_EMIT SignalHWVersion(value);
    } else if (key == QLatin1String("swver")) {
        Q_EMIT SignalSWVersion(value + QStringLiteral(" / ") + GlobalElements::Pageinterface::versionInfo);
    } else if (key == QLatin1String("ophours")) {
        Q_EMIT SignalOperatingHours(value);
        Q_EMIT SignalOvenConnected(GlobalElements::Pageinterface::page_DeviceData);
    } else if (key == QLatin1String("country")) {
        Q_EMIT SignalCountry(value);
    } else if (key == QLatin1String("stdoor")) {
        Q_EMIT SignalSelftestDoor(value);
    } else if (key == QLatin1String("stheater")) {
        Q_EMIT SignalSelftestHeater(value);
    } else if (key == QLatin1String("stcooling")) {
        Q_EMIT SignalSelftestCooling(value);
    } else if (key == QLatin1String("stargon")) {
        Q_EMIT SignalSelftestArgon(value);
    } else if (key == QLatin1String("st")) {
        Q_EMIT SignalSelftestResult(value);
    } else if (key == QLatin1String("error")) {
        Q_EMIT SignalFailure(value);
    } else if (key == QLatin1String("reseterror")) {
        Q_EMIT SignalResetFailure(value);
    } else if (key == QLatin1String("heatfile")) {
        HandleRecvHeatfile(value);
    } else if (key == QLatin1String("esttime")) {
        Q_EMIT SignalRemainingTime(value);
    } else if (key == QLatin1String("stage")) {
        Q_EMIT SignalActualStage(value);
    } else if (key == QLatin1String("guistate")) {
        Q_EMIT SignalGuiState(value);
    } else if (key == QLatin1String("hpinfo")) {
        Q_EMIT SignalHeatfileInfo(value);
    } else if (key == QLatin1String("argon")) {
        Q_EMIT SignalArgon(value);
    } else if (key == QLatin1String("maxrate")) {
        Q_EMIT SignalMaxRate(value.toUInt());
    } else if (key == QLatin1String("code")) {
        Q_EMIT SignalServicePin(value.toUInt());
    } else if (key == QLatin1String("usb")) {
        Q_EMIT SignalUSB(value);
    } else if (key == QLatin1String("hpsuccess") || key == QLatin1String("hpfailed")) {
        Q_EMIT SignalHeatfileProcess(key);
    } else if (key == QLatin1String("matchanged")) {
        Q_EMIT SignalMaterialChanged(value);
    } else if (key == QLatin1String("insulationmissing")) {
        Q_EMIT SignalInsulationMissing();
    } else if (key == QLatin1String("doorclose")) {
        Q_EMIT SignalDoor(QStringLiteral("closing"));
    } else if (key == QLatin1String("doorclosed")) {
        Q_EMIT SignalDoor(QStringLiteral("closed"));
    } else if (key == QLatin1String("dooropen")) {
        Q_EMIT SignalDoor(QStringLiteral("opening"));
    } else if (key == QLatin1String("update")) {
        InitializeUpdater(value);
        if (updateMode) // a refused count has been reported as "failed" already
            Q_EMIT SignalUpdateProgress(QStringLiteral("0%"));
    } else if (key == QLatin1String("waitforuserinteraction")) {
        Q_EMIT SignalUserInteractionRequest();
    } else if (key == QLatin1String("lang")) {
        Q_EMIT SignalSetLanguage(value);
    } else if (key == QLatin1String("unit")) {
        Q_EMIT SignalSetUnit(value);
    } else if (key == QLatin1String("initialstart")) {
        Q_EMIT SignalSetInitalStartup();
    } else if (key == QLatin1String("hfcount")) {
        Q_EMIT SignalHeatfileCount(value.toInt());
    } else if (key == QLatin1String("ack")) {
        Q_EMIT SignalAcknowledge();
    } else {
        qDebug().noquote() << QStringLiteral("received command could not be evaluated ") + key + QStringLiteral(": ") + value;
        return false;
    }
    return true;
}

} // namespace Communication
} // namespace fenra
