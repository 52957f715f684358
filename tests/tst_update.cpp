// Reception of a panel update: blocks, resend requests, the update file and the
// result of the unpack script (a fake "python" first on PATH).
#include "devicesettings.h"
#include "message_handler.h"
#include "testfiles.h"
#include "updatereceiver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

using fenra::Communication::MessageHandler;
using fenra::Communication::UpdateReceiver;
using fenra::GlobalElements::DeviceSettings;

namespace {
using testenv::readFile;
QString itemMessage(const QString& item) { return testenv::furnaceMessage({item}); }
QString frame(const QString& body) { return QChar(0x02) + body; }

// The data of block n: sizes differ from block to block, bytes cover 0..255.
QByteArray blockData(int n)
{
    QByteArray data;
    for (int i = 0; i < 40 + 7 * n; ++i)
        data.append(char((n * 31 + i * 7) & 0xff));
    return data;
}

QString blockMessage(int n, const QByteArray& data)
{
    return QString::asprintf("%06d%03d", n, int(data.size())) + QString::fromLatin1(data.toBase64())
           + QLatin1Char('&') + QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

// The parts of an answer: the status (outside update mode) and the requests.
QStringList requestsOf(const QByteArray& answer)
{
    if (answer.isEmpty())
        return {};
    const QString body = QString::fromUtf8(answer.mid(1, answer.size() - 2));
    QStringList parts = body.split(QStringLiteral("$$"));
    parts.removeLast();
    return parts;
}

} // namespace

class TestUpdate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void threeBlocksAndUnpack();
    void arrivalOrders_data();
    void arrivalOrders();
    void secondUpdateInOneRun();
    void longGapIsBounded();
    void fileFailures_data();
    void fileFailures();
    void invalidBlockCount();
    void updateFileCannotBeStored();
    void newAnnouncementRestarts();
    void unpackResults_data();
    void unpackResults();

private:
    QString downloads() const { return DeviceSettings::downloadsDir(); }
    QString fakeBin() const { return m_root.path() + QStringLiteral("/bin"); }

    QTemporaryDir m_root;
    QByteArray m_path;
};

void TestUpdate::initTestCase()
{
    QVERIFY(m_root.isValid());
    DeviceSettings::setRootDir(m_root.path());
    QVERIFY(QDir().mkpath(downloads()));
    QVERIFY(QDir().mkpath(fakeBin()));
    // The fake interpreter records its arguments and prints what the test put in
    // "output"; with a file "crash" beside it, it dies of a signal instead.
    QVERIFY(testenv::writeFile(fakeBin() + "/python",
              "#!/bin/sh\n"
              "here=$(dirname \"$0\")\n"
              "printf '%s\\n' \"$@\" > \"$here/args\"\n"
              "[ -e \"$here/crash\" ] && kill -SEGV $$\n"
              "cat \"$here/output\"\n"));
    QFile::setPermissions(fakeBin() + "/python", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(fakeBin()) + ':' + m_path);
}

void TestUpdate::init()
{
    DeviceSettings::setRootDir(m_root.path());
    for (const QString& path : {DeviceSettings::updateFile(), DeviceSettings::updateFile() + ".part"}) {
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
    QFile::remove(fakeBin() + "/args");
    QFile::remove(fakeBin() + "/crash");
    QVERIFY(testenv::writeFile(fakeBin() + "/output", "0\n"));
}

void TestUpdate::cleanupTestCase()
{
    qputenv("PATH", m_path);
    DeviceSettings::reset();
}

void TestUpdate::threeBlocksAndUnpack()
{
    MessageHandler h;
    QSignalSpy progress(&h, &MessageHandler::SignalUpdateProgress);
    QSignalSpy usb(&h, &MessageHandler::SignalUSB);

    QCOMPARE(requestsOf(h.HandleMessage(itemMessage("update==3"))), QStringList{"ack"});
    QVERIFY(h.IsUpdateMode());

    QTest::ignoreMessage(QtDebugMsg, "Sending update progress: 33%");
    QTest::ignoreMessage(QtDebugMsg, "Sending update progress: 66%");
    QTest::ignoreMessage(QtDebugMsg, "Sending update progress: 100%");
    QCOMPARE(h.HandleMessage(frame(blockMessage(0, blockData(0)))), QByteArray()); // nothing to say
    QCOMPARE(h.HandleMessage(frame(blockMessage(1, blockData(1)))), QByteArray());
    // The unpack script never finds a partial update file.
    QVERIFY(!QFile::exists(DeviceSettings::updateFile()));
    const QByteArray last = h.HandleMessage(frame(blockMessage(2, blockData(2))));
    QCOMPARE(last, QByteArray("\x02" "endupdate$$ovcupdate") + MessageHandler::CalcCRC("endupdate$$ovcupdate") + "\x03");
    QVERIFY(!h.IsUpdateMode());

    QStringList texts;
    for (const QList<QVariant>& args : qAsConst(progress))
        texts << args.at(0).toString();
    QCOMPARE(texts, (QStringList{"0%", "33%", "66%", "100%"}));
    QCOMPARE(readFile(DeviceSettings::updateFile()), blockData(0) + blockData(1) + blockData(2));

    // The furnace is answered normally again.
    QCOMPARE(h.HandleMessage(itemMessage("ack")), QByteArray("\x02" "ack") + MessageHandler::CalcCRC("ack") + "\x03");

    // The unpack script runs after the delay, not at once.
    QCOMPARE(usb.count(), 0);
    QVERIFY(usb.wait(10000));
    QCOMPARE(usb.count(), 1);
    QCOMPARE(usb.at(0).at(0).toString(), QString("done"));
    // The script learns where the device keeps its update key (there is none here).
    QCOMPARE(readFile(fakeBin() + "/args"), QFile::encodeName(DeviceSettings::unpackScript() + '\n'
                                                               + DeviceSettings::updateKeyFile() + '\n'));
}

// Arrivals: "n" a sound copy of block n, "n!" a copy with a wrong digest, "n$" a copy
// that still carries a checksum field, "~text" the text as it stands. For each
// arrival the requests of its answer, comma-separated.
void TestUpdate::arrivalOrders_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("arrivals");
    QTest::addColumn<QStringList>("answers");

    const QString end = QStringLiteral("endupdate,ovcupdate");
    QTest::newRow("in order") << 3 << QStringList{"0", "1", "2"} << QStringList{"", "", end};
    QTest::newRow("late block") << 5 << QStringList{"0", "2", "3", "1", "4"}
                                << QStringList{"", "resend==1", "", "", end};
    QTest::newRow("bad digest") << 3 << QStringList{"0", "1!", "1", "2"} << QStringList{"", "resend==1", "", end};
    QTest::newRow("first block damaged") << 2 << QStringList{"0!", "1", "0"} << QStringList{"resend==0", "", end};
    QTest::newRow("checksum field left over")
        << 3 << QStringList{"0", "1$", "1$", "1", "2"} << QStringList{"", "resend==1", "resend==1", "", end};
    QTest::newRow("duplicates") << 3 << QStringList{"0", "0", "1", "0", "1", "2"}
                                << QStringList{"", "", "", "", "", end};
    QTest::newRow("held-back block damaged")
        << 5 << QStringList{"0", "2", "3!", "1", "3", "4"} << QStringList{"", "resend==1", "", "resend==3", "", end};
    QTest::newRow("resent blocks in reverse order")
        << 5 << QStringList{"0", "3", "2", "1", "4"} << QStringList{"", "resend==1,resend==2", "", "", end};
    QTest::newRow("gap found during catch-up")
        << 6 << QStringList{"0", "2", "4", "1", "3", "5"} << QStringList{"", "resend==1", "", "resend==3", "", end};
    // A damaged copy never replaces a sound one held back, a sound one replaces a damaged one.
    QTest::newRow("held-back duplicates")
        << 4 << QStringList{"0", "2", "2!", "3!", "3", "1"} << QStringList{"", "resend==1", "", "", "", end};
    // Not a block, a block too short (block 0, already written), a block beyond the count.
    QTest::newRow("not blocks") << 2 << QStringList{"0", "~abc", "~12", "~000099010AAAA&x", "~", "1"}
                                << QStringList{"", "", "", "", "", end};
}

void TestUpdate::arrivalOrders()
{
    QFETCH(int, count);
    QFETCH(QStringList, arrivals);
    QFETCH(QStringList, answers);

    MessageHandler h;
    QSignalSpy progress(&h, &MessageHandler::SignalUpdateProgress);
    h.HandleMessage(itemMessage(QStringLiteral("update==%1").arg(count)));
    QVERIFY(h.IsUpdateMode());

    for (int i = 0; i < arrivals.size(); ++i) {
        const QString token = arrivals.at(i);
        QString message = token.mid(1);
        if (!token.startsWith(QLatin1Char('~'))) {
            const QChar kind = token.back();
            const int n = (kind.isDigit() ? token : token.chopped(1)).toInt();
            message = blockMessage(n, blockData(n));
            if (kind == QLatin1Char('!'))
                message.replace(message.size() - 4, 4, QStringLiteral("0000"));
            else if (kind == QLatin1Char('$'))
                message += QStringLiteral("$$-12");
        }
        QCOMPARE(requestsOf(h.HandleMessage(frame(message))).join(','), answers.at(i));
    }
    QVERIFY(!h.IsUpdateMode());

    QByteArray expected;
    for (int n = 0; n < count; ++n)
        expected += blockData(n);
    QCOMPARE(readFile(DeviceSettings::updateFile()), expected);
    // The progress moves once per written block, never on a rejected copy.
    QCOMPARE(progress.count(), 1 + count);
    QCOMPARE(progress.last().at(0).toString(), QString("100%"));
}

void TestUpdate::secondUpdateInOneRun()
{
    MessageHandler h;
    // A first update that needed a resend, then a second, larger one.
    h.HandleMessage(itemMessage("update==3"));
    h.HandleMessage(frame(blockMessage(0, blockData(0))));
    QCOMPARE(requestsOf(h.HandleMessage(frame(blockMessage(2, blockData(2))))), QStringList{"resend==1"});
    h.HandleMessage(frame(blockMessage(1, blockData(1))));
    QVERIFY(!h.IsUpdateMode());
    QCOMPARE(readFile(DeviceSettings::updateFile()), blockData(0) + blockData(1) + blockData(2));

    QSignalSpy progress(&h, &MessageHandler::SignalUpdateProgress);
    h.HandleMessage(itemMessage("update==4"));
    QVERIFY(h.IsUpdateMode());
    QStringList last;
    for (int n = 4; n < 8; ++n)
        last = requestsOf(h.HandleMessage(frame(blockMessage(n - 4, blockData(n)))));
    QCOMPARE(last, (QStringList{"endupdate", "ovcupdate"}));
    QCOMPARE(readFile(DeviceSettings::updateFile()), blockData(4) + blockData(5) + blockData(6) + blockData(7));
    QStringList texts;
    for (const QList<QVariant>& args : qAsConst(progress))
        texts << args.at(0).toString();
    QCOMPARE(texts, (QStringList{"0%", "25%", "50%", "75%", "100%"}));
}

// The first block is lost and thousands arrive behind it: only a bounded number
// of them is held back; the others are asked for again once the gap has closed,
// and the file ends up complete and in order.
void TestUpdate::longGapIsBounded()
{
    const int count = 3000;
    auto data = [](int n) { return QByteArray::number(n).repeated(5); };
    MessageHandler h;
    h.HandleMessage(itemMessage(QStringLiteral("update==%1").arg(count)));
    QStringList asked;
    int mostHeld = 0;
    for (int n = 1; n < count; ++n) {
        asked += requestsOf(h.HandleMessage(frame(blockMessage(n, data(n)))));
        mostHeld = qMax(mostHeld, h.HeldBackBlockCount());
    }
    QCOMPARE(asked, QStringList{"resend==0"});
    QCOMPARE(mostHeld, UpdateReceiver::kMaxHeldBackBlocks);

    // The furnace sends every block asked for, in the order asked.
    QList<int> queue{0};
    int rounds = 0;
    while (!queue.isEmpty() && h.IsUpdateMode() && ++rounds < 10 * count) {
        const int n = queue.takeFirst();
        for (const QString& request : requestsOf(h.HandleMessage(frame(blockMessage(n, data(n)))))) {
            if (request.startsWith(QLatin1String("resend==")))
                queue << request.mid(8).toInt();
        }
        QVERIFY(h.HeldBackBlockCount() <= UpdateReceiver::kMaxHeldBackBlocks);
        QVERIFY(queue.size() <= UpdateReceiver::kMaxHeldBackBlocks);
    }
    QVERIFY(!h.IsUpdateMode());
    QByteArray expected;
    for (int n = 0; n < count; ++n)
        expected += data(n);
    QCOMPARE(readFile(DeviceSettings::updateFile()), expected);
}

void TestUpdate::fileFailures_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("update file cannot be opened") << false;
    QTest::newRow("update file cannot be written") << true;
}

void TestUpdate::fileFailures()
{
    QFETCH(bool, diskFull);
    // The blocks are written beside the update file first.
    const QString path = DeviceSettings::updateFile() + ".part";
    if (diskFull) {
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full");
        QVERIFY(QFile::link("/dev/full", path));
    } else {
        QVERIFY(QDir().mkpath(path)); // a folder where the file should be
    }

    MessageHandler h;
    QSignalSpy usb(&h, &MessageHandler::SignalUSB);
    QSignalSpy progress(&h, &MessageHandler::SignalUpdateProgress);
    h.HandleMessage(itemMessage("update==2"));
    if (diskFull) {
        QVERIFY(h.IsUpdateMode());
        h.HandleMessage(frame(blockMessage(0, blockData(0))));
    }
    QCOMPARE(usb.count(), 1);
    QCOMPARE(usb.at(0).at(0).toString(), QString("failed"));
    QVERIFY(!h.IsUpdateMode());

    // The panel keeps answering the furnace, and no end of the update is requested.
    const QByteArray answer = h.HandleMessage(frame(blockMessage(1, blockData(1))));
    QCOMPARE(requestsOf(answer).size(), 1); // the status only
    QCOMPARE(h.HandleMessage(itemMessage("ack")).mid(1, 4), QByteArray("ack$"));
    QCOMPARE(progress.count(), diskFull ? 1 : 0); // the "0%" of an update that had begun only
    QTest::qWait(UpdateReceiver::unpackDelay + 200);
    QCOMPARE(usb.count(), 1); // no unpack

    // Once the file can be written again, the next update works.
    QVERIFY(!diskFull || !QFile::exists(path)); // the partial file is gone
    QVERIFY(diskFull || QDir(path).removeRecursively());
    h.HandleMessage(itemMessage("update==1"));
    QCOMPARE(requestsOf(h.HandleMessage(frame(blockMessage(0, blockData(0))))),
             (QStringList{"endupdate", "ovcupdate"}));
    QCOMPARE(readFile(DeviceSettings::updateFile()), blockData(0));
}

// The complete file cannot take the update file's place: "failed", no unpack.
void TestUpdate::updateFileCannotBeStored()
{
    QVERIFY(QDir().mkpath(DeviceSettings::updateFile() + "/in-the-way"));
    MessageHandler h;
    QSignalSpy usb(&h, &MessageHandler::SignalUSB);
    h.HandleMessage(itemMessage("update==1"));
    h.HandleMessage(frame(blockMessage(0, blockData(0))));
    QVERIFY(!h.IsUpdateMode());
    QCOMPARE(usb.count(), 1);
    QCOMPARE(usb.at(0).at(0).toString(), QString("failed"));
    QTest::qWait(UpdateReceiver::unpackDelay + 200);
    QCOMPARE(usb.count(), 1);
    QVERIFY(!QFile::exists(fakeBin() + "/args"));
    QVERIFY(!QFile::exists(DeviceSettings::updateFile() + ".part"));
    QDir(DeviceSettings::updateFile()).removeRecursively();
}

// The furnace starts over in the middle of a transfer: the new announcement
// begins a fresh one, and the file holds only the new blocks.
void TestUpdate::newAnnouncementRestarts()
{
    MessageHandler h;
    QSignalSpy progress(&h, &MessageHandler::SignalUpdateProgress);
    h.HandleMessage(itemMessage("update==4"));
    h.HandleMessage(frame(blockMessage(0, blockData(0))));
    QCOMPARE(requestsOf(h.HandleMessage(frame(blockMessage(2, blockData(2))))), QStringList{"resend==1"});
    QVERIFY(h.IsUpdateMode());

    // A non-block text in update mode is still ignored; a framed announcement is not.
    QCOMPARE(h.HandleMessage(frame("update==2")), QByteArray());
    QCOMPARE(requestsOf(h.HandleMessage(itemMessage("update==2"))), QStringList{"ack"});
    QVERIFY(h.IsUpdateMode());
    QCOMPARE(progress.last().at(0).toString(), QString("0%"));
    h.HandleMessage(frame(blockMessage(0, blockData(5))));
    QCOMPARE(requestsOf(h.HandleMessage(frame(blockMessage(1, blockData(6))))),
             (QStringList{"endupdate", "ovcupdate"}));
    QCOMPARE(readFile(DeviceSettings::updateFile()), blockData(5) + blockData(6));
}

void TestUpdate::invalidBlockCount()
{
    // The largest count: its file could not fit on any disk this runs on.
    const QStorageInfo disk(DeviceSettings::downloadsDir());
    if (disk.bytesAvailable() / UpdateReceiver::maxBlockDataSize >= 2147483647LL)
        QSKIP("the disk is too large to be filled by any block count");
    MessageHandler h;
    QSignalSpy usb(&h, &MessageHandler::SignalUSB);
    QSignalSpy progress(&h, &MessageHandler::SignalUpdateProgress);
    const QStringList items{"update==0", "update==abc", "update==-4", "update==", "update==2147483647"};
    for (const QString& item : items) {
        QCOMPARE(requestsOf(h.HandleMessage(itemMessage(item))), QStringList{"ack"});
        QVERIFY2(!h.IsUpdateMode(), qPrintable(item));
    }
    // "failed" each time, and no progress that would contradict it.
    QCOMPARE(usb.count(), items.size());
    for (const QList<QVariant>& args : qAsConst(usb))
        QCOMPARE(args.at(0).toString(), QString("failed"));
    QCOMPARE(progress.count(), 0);
    QVERIFY(!QFile::exists(DeviceSettings::updateFile() + ".part"));
}

void TestUpdate::unpackResults_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("how"); // "", "crash" or "missing"
    QTest::addColumn<QString>("result");

    QTest::newRow("0 and line feed") << QByteArray("0\n") << "" << "done";
    QTest::newRow("0 and CR LF") << QByteArray("0\r\n") << "" << "done";
    QTest::newRow("code 3") << QByteArray("3") << "" << "failed";
    QTest::newRow("code 1") << QByteArray("1\n") << "" << "failed";
    QTest::newRow("not a number") << QByteArray("abc\n") << "" << "failed";
    QTest::newRow("nothing") << QByteArray() << "" << "failed";
    QTest::newRow("crash after 0") << QByteArray("0\n") << "crash" << "failed";
    QTest::newRow("no interpreter") << QByteArray("0\n") << "missing" << "failed";
}

void TestUpdate::unpackResults()
{
    QFETCH(QByteArray, output);
    QFETCH(QString, how);
    QFETCH(QString, result);

    QVERIFY(testenv::writeFile(fakeBin() + "/output", output));
    if (how == "crash")
        QVERIFY(testenv::writeFile(fakeBin() + "/crash", ""));
    QTemporaryDir emptyBin;
    if (how == "missing")
        qputenv("PATH", QFile::encodeName(emptyBin.path()));

    MessageHandler h;
    QSignalSpy usb(&h, &MessageHandler::SignalUSB);
    QVERIFY(QMetaObject::invokeMethod(h.GetUpdateReceiver(), "SlotStartUpdate"));
    qputenv("PATH", QFile::encodeName(fakeBin()) + ':' + m_path);
    QCOMPARE(usb.count(), 1);
    QCOMPARE(usb.at(0).at(0).toString(), result);
}

QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_update.moc"
