// Cutting the serial byte stream into frames: every complete frame comes out
// exactly once, in order, however the bytes are split or packed.
#include "framecollector.h"

#include <QtTest>

using fenra::Communication::FrameCollector;

class TestFraming : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chunks_data();
    void chunks();
    void byteByByte();
    void oversizedGarbageIsDropped();
    void oversizedFrameEndingInTheCrossingChunkIsDropped();
};

// Wraps a body in STX (0x02) and ETX (0x03); the collector returns a frame with its STX but
// without the ETX, as the expected values below show.
static QByteArray f(const char* body)
{
    return QByteArray("\x02") + body + "\x03";
}

void TestFraming::chunks_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QList<QByteArray>>("frames");
    const QByteArray a = "\x02" "ack$$-47";
    const QByteArray b = "\x02" "temp==1273$$-2";
    QTest::newRow("whole frame in one chunk") << QList<QByteArray>{f("ack$$-47")} << QList<QByteArray>{a};
    QTest::newRow("two frames in one chunk") << QList<QByteArray>{f("ack$$-47") + f("temp==1273$$-2")}
                                             << QList<QByteArray>{a, b};
    QTest::newRow("split over three chunks") << QList<QByteArray>{"\x02" "ac", "k$", "$-47\x03"} << QList<QByteArray>{a};
    QTest::newRow("end of one and start of next")
        << QList<QByteArray>{"\x02" "ack$$", "-47\x03\x02" "temp==12", "73$$-2\x03"} << QList<QByteArray>{a, b};
    // Bytes before the first STX, including other control bytes, are skipped.
    QTest::newRow("garbage before STX") << QList<QByteArray>{"xyz\x01\xff" + f("ack$$-47")} << QList<QByteArray>{a};
    QTest::newRow("garbage between frames")
        << QList<QByteArray>{f("ack$$-47") + "noise\x03more" + f("temp==1273$$-2")} << QList<QByteArray>{a, b};
    // Text after an ETX is dropped until the next STX, so it never reaches the next frame.
    QTest::newRow("text after ETX does not leak")
        << QList<QByteArray>{f("ack$$-47") + "junk", f("temp==1273$$-2")} << QList<QByteArray>{a, b};
    QTest::newRow("new STX discards unfinished frame")
        << QList<QByteArray>{"\x02" "half", f("ack$$-47")} << QList<QByteArray>{a};
    QTest::newRow("STX inside chunk restarts") << QList<QByteArray>{"\x02" "half\x02" "ack$$-47\x03"}
                                                << QList<QByteArray>{a};
    // An empty frame is still emitted, as its lone STX.
    QTest::newRow("empty frame") << QList<QByteArray>{"\x02\x03"} << QList<QByteArray>{"\x02"};
    // An ETX with no frame open yields nothing.
    QTest::newRow("ETX without frame") << QList<QByteArray>{"\x03\x03"} << QList<QByteArray>{};
    // Sizes are explicit so the zero byte stays inside the data; the collector must keep it rather
    // than stop there.
    QTest::newRow("zero byte kept in frame") << QList<QByteArray>{QByteArray("\x02" "a\0b\x03", 5)}
                                              << QList<QByteArray>{QByteArray("\x02" "a\0b", 4)};
}

void TestFraming::chunks()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QList<QByteArray>, frames);
    FrameCollector collector;
    QList<QByteArray> out;
    for (const QByteArray& c : chunks)
        out += collector.feed(c);
    QCOMPARE(out, frames);
}

void TestFraming::byteByByte()
{
    // A stray byte between frames and a final empty frame; feeding one byte at a time makes every
    // boundary fall between calls.
    const QByteArray stream = f("guistate==3$$temp==1273$$-16") + "\x7f" + f("ack$$-47") + f("");
    FrameCollector collector;
    QList<QByteArray> out;
    for (char c : stream)
        out += collector.feed(QByteArray(1, c));
    QCOMPARE(out, (QList<QByteArray>{"\x02" "guistate==3$$temp==1273$$-16", "\x02" "ack$$-47", "\x02"}));
}

void TestFraming::oversizedGarbageIsDropped()
{
    FrameCollector collector;
    collector.feed("\x02");
    // Ten bytes past the cap, with no ETX, make the collector give up on the frame.
    collector.feed(QByteArray(FrameCollector::maxFrameSize + 10, 'x'));
    QVERIFY(!collector.IsCollecting());
    // After giving up, the next STX starts a normal frame again.
    QCOMPARE(collector.feed(f("ack$$-47")), QList<QByteArray>{"\x02" "ack$$-47"});
}

void TestFraming::oversizedFrameEndingInTheCrossingChunkIsDropped()
{
    // Just under the cap, then a chunk that crosses it and ends the frame.
    FrameCollector collector;
    // STX plus maxFrameSize - 10 bytes is nine bytes under the cap, so collecting goes on.
    QVERIFY(collector.feed("\x02" + QByteArray(FrameCollector::maxFrameSize - 10, 'x')).isEmpty());
    // Twenty more bytes cross the cap; the ETX in the same chunk must not let the oversized frame
    // out.
    QVERIFY(collector.feed(QByteArray(20, 'y') + "\x03").isEmpty());
    QVERIFY(!collector.IsCollecting());
    QCOMPARE(collector.feed(f("ack$$-47")), QList<QByteArray>{"\x02" "ack$$-47"});
    // A frame of exactly the cap still counts.
    const QByteArray full = "\x02" + QByteArray(FrameCollector::maxFrameSize - 1, 'z');
    QCOMPARE(collector.feed(full.left(100)).size(), 0);
    QCOMPARE(collector.feed(full.mid(100) + "\x03"), QList<QByteArray>{full});
}

// The collector needs no event loop, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestFraming)
#include "tst_framing.moc"
