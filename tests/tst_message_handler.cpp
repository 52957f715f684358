// The message protocol: checksum, items, answers and the key catalogue.
#include "devicesettings.h"
#include "message_handler.h"
#include "pageinterface.h"
#include "testfiles.h"

#include <QtTest>

using fenra::Communication::MessageHandler;

namespace {
using testenv::furnaceMessage;
QString message(const QStringList& items) { return furnaceMessage(items); }
// Only prepends the 0x02 start byte, so a test can write the body and its checksum field by hand,
// including wrong or non-numeric checksums.
QString frame(const QString& body) { return QChar(0x02) + body; }

// Strips the 0x02 start and 0x03 end bytes from an answer so tests compare only the text; an empty
// answer, as sent in update mode without requests, is passed through unchanged.
QByteArray answerText(const QByteArray& answer)
{
    if (answer.isEmpty())
        return answer;
    // QVERIFY contains a bare return, which cannot compile in a function returning QByteArray;
    // inside the lambda a failure is still recorded, but the stripping below runs anyway.
    [&] { QVERIFY(answer.startsWith('\x02') && answer.endsWith('\x03')); }();
    return answer.mid(1, answer.size() - 2);
}
} // namespace

class TestMessageHandler : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answerChecksums();
    void guistateAndTempExample();
    void items_data();
    void items();
    void requestsLeaveInOneAnswer();
    void updateModeAnswers();
    void numericValues();
    void servicePinIsMaskedInLog();
};

void TestMessageHandler::answerChecksums()
{
    // CalcCRC returns the whole checksum field including its "$$" separator and is computed over
    // all text before it, e.g. "ack" gives "$$-47", so a plain acknowledge reads "ack$$-47".
    QCOMPARE(MessageHandler::CalcCRC("ack"), QByteArray("$$-47"));
    QCOMPARE(MessageHandler::CalcCRC("ack$$movedoor"), QByteArray("$$-154"));
    QCOMPARE(MessageHandler::CalcCRC(""), QByteArray("$$0"));

    MessageHandler h;
    // A message of the checksum field alone carries no items.
    QCOMPARE(answerText(h.HandleMessage(frame("0"))), QByteArray("ack$$-47"));
    h.SetRequest("movedoor");
    // A queued request is placed between the status and the checksum, and the checksum covers it:
    // "ack$$movedoor" gives "-154".
    QCOMPARE(answerText(h.HandleMessage(frame("0"))), QByteArray("ack$$movedoor$$-154"));
    // "$$0" holds one empty item, which is refused.
    QCOMPARE(answerText(h.HandleMessage(frame("$$0"))), QByteArray("nack$$-157"));
    // An empty frame carries no items and is valid.
    QCOMPARE(answerText(h.HandleMessage(frame(""))), QByteArray("ack$$-47"));
}

void TestMessageHandler::guistateAndTempExample()
{
    MessageHandler h;
    QSignalSpy page(&h, &MessageHandler::SignalGuiState);
    QSignalSpy temp(&h, &MessageHandler::SignalTemperature);
    // The helper and the hand-written frame agree: two items, then "-16" as their checksum.
    QCOMPARE(message({"guistate==3", "temp==1273"}), frame("guistate==3$$temp==1273$$-16"));
    QCOMPARE(answerText(h.HandleMessage(frame("guistate==3$$temp==1273$$-16"))), QByteArray("ack$$-47"));
    QCOMPARE(page.count(), 1);
    QCOMPARE(page.at(0).at(0).toString(), QString("3"));
    // The reported temperature is the received value minus 273 (1273 gives 1000); rows 384 and 385
    // show that 273 and anything below it both give 0.
    QCOMPARE(temp.at(0).at(0).toString(), QString("1000"));

    // Any other checksum: nothing is acted on.
    QCOMPARE(answerText(h.HandleMessage(frame("guistate==3$$temp==1273$$-15"))), QByteArray("nack$$-157"));
    // Only the status is compared, because a checksum that is not a number is refused as well.
    QCOMPARE(answerText(h.HandleMessage(frame("guistate==3$$temp==1273$$x"))).left(4), QByteArray("nack"));
    // The counts are unchanged: a refused message emits no signal at all.
    QCOMPARE(page.count(), 1);
    QCOMPARE(temp.count(), 1);
}

void TestMessageHandler::items_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("status");
    // Name of the MessageHandler signal to spy on; an empty name means only the status is checked.
    QTest::addColumn<QString>("signal");
    // Expected first argument of the signal as text; empty together with "nack" means the signal
    // must not fire.
    QTest::addColumn<QString>("value");
    QTest::newRow("temp 273") << QStringList{"temp==273"} << "ack" << "SignalTemperature" << "0";
    QTest::newRow("temp below 273 never wraps") << QStringList{"temp==200"} << "ack" << "SignalTemperature" << "0";
    QTest::newRow("temp not a number") << QStringList{"temp==hot"} << "nack" << "SignalTemperature" << "";
    // An acknowledge is accepted even when it carries a value.
    QTest::newRow("ack with value") << QStringList{"ack==x"} << "ack" << "SignalAcknowledge" << "";
    // A data key without "==" and a value is refused and its signal stays silent.
    QTest::newRow("bare key refused") << QStringList{"serialno"} << "nack" << "SignalSerialNumber" << "";
    QTest::newRow("time 3 digits") << QStringList{"time==930"} << "nack" << "SignalTime" << "";
    QTest::newRow("time") << QStringList{"time==0930"} << "ack" << "SignalTime" << "09:30";
    QTest::newRow("date") << QStringList{"date==20230517"} << "ack" << "SignalDate" << "17.05.2023";
    QTest::newRow("date short") << QStringList{"date==2023051"} << "nack" << "SignalDate" << "";
    QTest::newRow("swver") << QStringList{"swver==1.2"} << "ack" << "SignalSWVersion"
                           << "1.2 / R02E.1 " + fenra::GlobalElements::Pageinterface::buildVersion;
    // One unknown key makes the whole answer a nack, yet the known items of the same message are
    // still emitted.
    QTest::newRow("unknown key, known still acted on")
        << QStringList{"name==X5", "bogus==1"} << "nack" << "SignalTypeModelSeries" << "X5";
    // The second item holds a literal backslash and "r" followed by a carriage return; such a
    // blank item is refused like an empty one.
    QTest::newRow("blank item") << QStringList{"name==X5", " \\r\r"} << "nack" << "SignalTypeModelSeries" << "X5";
    QTest::newRow("empty item") << QStringList{"", "name==X5"} << "nack" << "SignalTypeModelSeries" << "X5";
    QTest::newRow("door opening") << QStringList{"dooropen"} << "ack" << "SignalDoor" << "opening";
    QTest::newRow("door closing") << QStringList{"doorclose==1"} << "ack" << "SignalDoor" << "closing";
    QTest::newRow("door closed") << QStringList{"doorclosed"} << "ack" << "SignalDoor" << "closed";
    QTest::newRow("hpsuccess") << QStringList{"hpsuccess"} << "ack" << "SignalHeatfileProcess" << "hpsuccess";
    QTest::newRow("hpfailed") << QStringList{"hpfailed"} << "ack" << "SignalHeatfileProcess" << "hpfailed";
    // Values are passed on untrimmed, leading and trailing spaces included.
    QTest::newRow("value keeps spaces") << QStringList{"error==  12 "} << "ack" << "SignalFailure" << "  12 ";
    // Only the text between the first and the second "==" is taken as the value.
    QTest::newRow("third part ignored") << QStringList{"hpinfo==a==b"} << "ack" << "SignalHeatfileInfo" << "a";
    QTest::newRow("keys are case-sensitive") << QStringList{"Temp==300"} << "nack" << "SignalTemperature" << "";
    // "rate" is a program field, not a message key; with no signal named, only the nack is
    // checked.
    QTest::newRow("program field name is no message key") << QStringList{"rate==5"} << "nack" << "" << "";
}

void TestMessageHandler::items()
{
    QFETCH(QStringList, items);
    QFETCH(QString, status);
    QFETCH(QString, signal);
    QFETCH(QString, value);

    MessageHandler h;
    QScopedPointer<QSignalSpy> spy;
    if (!signal.isEmpty()) {
        const QMetaObject* mo = h.metaObject();
        QMetaMethod method;
        // Searching from methodOffset looks only at MessageHandler's own methods, not at those
        // inherited from QObject.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            if (mo->method(i).name() == signal.toLatin1())
                method = mo->method(i);
        QVERIFY(method.isValid());
        // QSignalSpy's string constructor expects a signature in the form the SIGNAL() macro
        // produces, which is prefixed with "2".
        spy.reset(new QSignalSpy(&h, QByteArray("2" + method.methodSignature()).constData()));
    }
    const QByteArray answer = answerText(h.HandleMessage(message(items)));
    // The status is the text before the first "$$", i.e. "ack" or "nack".
    QCOMPARE(QString::fromLatin1(answer.left(answer.indexOf("$$"))), status);
    if (!spy)
        return;
    if (value.isEmpty() && (status == "nack")) {
        QCOMPARE(spy->count(), 0);
    } else {
        QCOMPARE(spy->count(), 1);
        // The argument is compared only for signals that carry one.
        if (!spy->at(0).isEmpty())
            QCOMPARE(spy->at(0).at(0).toString(), value);
    }
}

void TestMessageHandler::requestsLeaveInOneAnswer()
{
    MessageHandler h;
    h.SetRequest("movedoor");
    h.SetRequest("guistate==3");
    h.SetRequest("movedoor");
    const QByteArray a = answerText(h.HandleMessage(message({"ack"})));
    // Requests go out in the order they were queued, duplicates included, all in the single
    // answer.
    QCOMPARE(a.left(a.lastIndexOf("$$")), QByteArray("ack$$movedoor$$guistate==3$$movedoor"));
    QCOMPARE(a.mid(a.lastIndexOf("$$")), MessageHandler::CalcCRC("ack$$movedoor$$guistate==3$$movedoor"));
    // Sending the answer empties the queue.
    QVERIFY(h.Requests().isEmpty());
    // Also a nack carries and empties the queue.
    h.SetRequest("redost");
    // "x$$-1" fails the checksum; the nack still carries the queued request.
    QCOMPARE(answerText(h.HandleMessage(frame("x$$-1"))).left(12), QByteArray("nack$$redost"));
    QVERIFY(h.Requests().isEmpty());
    // Requests are sent as UTF-8.
    h.SetRequest(QString::fromUtf8("hpdelete==Krone\xc3\xa4"));
    const QByteArray u = answerText(h.HandleMessage(message({})));
    QVERIFY(u.startsWith("ack$$hpdelete==Krone\xc3\xa4$$"));
    // The checksum is taken over the UTF-8 bytes, so the two-byte character counts as two bytes.
    QCOMPARE(u.mid(u.lastIndexOf("$$")), MessageHandler::CalcCRC("ack$$hpdelete==Krone\xc3\xa4"));
}

void TestMessageHandler::updateModeAnswers()
{
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/home/pi/Downloads"));
    // Device settings are pointed at a temporary root that holds home/pi/Downloads before update
    // mode is entered; reset() at the end of the test puts them back.
    fenra::GlobalElements::DeviceSettings::setRootDir(root.path());
    MessageHandler h;
    QSignalSpy progress(&h, &MessageHandler::SignalUpdateProgress);
    // "update==3" switches to update mode and reports 0% progress at once.
    h.HandleMessage(message({"update==3"}));
    QVERIFY(h.IsUpdateMode());
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(0).toString(), QString("0%"));
    // No status in update mode: nothing to send without requests ...
    QCOMPARE(h.HandleMessage(frame("not a block")), QByteArray());
    // ... and only the requests otherwise.
    h.SetRequest("resend==12");
    // In update mode the answer is only the queued requests and their checksum, with no ack or
    // nack in front.
    QCOMPARE(answerText(h.HandleMessage(frame("x"))), "resend==12" + MessageHandler::CalcCRC("resend==12"));
    fenra::GlobalElements::DeviceSettings::reset();
}

void TestMessageHandler::numericValues()
{
    MessageHandler h;
    QSignalSpy rate(&h, &MessageHandler::SignalMaxRate);
    QSignalSpy count(&h, &MessageHandler::SignalHeatfileCount);
    QSignalSpy pin(&h, &MessageHandler::SignalServicePin);
    // A non-numeric number is not refused here, unlike the temperature; it is passed on as 0.
    QCOMPARE(answerText(h.HandleMessage(message({"maxrate==abc", "hfcount==7", "code==1234"}))).left(3),
             QByteArray("ack"));
    QCOMPARE(rate.at(0).at(0).toUInt(), 0u);
    QCOMPARE(count.at(0).at(0).toInt(), 7);
    QCOMPARE(pin.at(0).at(0).toUInt(), 1234u);
}

void TestMessageHandler::servicePinIsMaskedInLog()
{
    // The checksum of a frame with a PIN goes too: it would give away the PIN's digit sum.
    QCOMPARE(MessageHandler::MaskForLog("\x02" "name==X$$code==4711$$-1"), QByteArray("\x02" "name==X$$code==****$$****"));
    const QByteArray framed = testenv::furnaceMessage({"temp==300", "code==4711"}).toLatin1();
    QCOMPARE(MessageHandler::MaskForLog(framed), QByteArray("\x02" "temp==300$$code==****$$****"));
    // Without a checksum field, only the PIN is masked.
    QCOMPARE(MessageHandler::MaskForLog("\x02" "code==4711"), QByteArray("\x02" "code==****"));
    QCOMPARE(MessageHandler::MaskForLog("\x02" "name==X$$code==4711"), QByteArray("\x02" "name==X$$code==****"));
    // Frames without a PIN keep their checksum.
    QCOMPARE(MessageHandler::MaskForLog("\x02" "name==barcode==1$$-1"), QByteArray("\x02" "name==barcode==1$$-1"));
}

QTEST_GUILESS_MAIN(TestMessageHandler)
#include "tst_message_handler.moc"
