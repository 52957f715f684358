// The furnace simulator on its own: its framing and checksum against the
// protocol's worked examples, its program text, firing model and update
// blocks, and the running program against a scripted stand-in for the panel.

#include <QtTest>

// The simulator's library is linked in by tools/ovcsim; without the tools
// (FURNACE_BUILD_TOOLS=OFF) there is nothing to test.
#ifndef OVCSIM_AVAILABLE
class TstOvcsim : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Skipping in initTestCase skips every test of the class, so a build without the simulator
    // reports skips instead of failures.
    void initTestCase() { QSKIP("the simulator is not built (FURNACE_BUILD_TOOLS=OFF)"); }
};
#else

#include "catalogue.h"
#include "firing.h"
#include "ovcsimprocess.h"
#include "programs.h"
#include "updatesender.h"
#include "wire.h"

#include <QCryptographicHash>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

using namespace ovcsim;

namespace {

// A minimal panel: answers every message with "ack" (or "nack" for a wrong
// checksum) and the queued requests; in update mode it checks the blocks and
// asks for damaged or missing ones again.
class FakePanel : public QObject
{
public:
    // Only the descriptor is closed here; the read notifier is a child of this object and is
    // deleted along with it.
    ~FakePanel() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Opens the furnace's pseudo-terminal from the panel's side and starts listening on it.
    // Returns false only when the open itself fails.
    bool open(const QString& path)
    {
        // O_NONBLOCK lets onRead drain the line in a loop until read has nothing left. O_NOCTTY
        // keeps the line from becoming the test process's controlling terminal.
        m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0)
            return false;
        // Raw mode turns off echo and line editing, so the frame bytes, the start and end markers
        // included, pass through unchanged in both directions.
        termios tio;
        ::tcgetattr(m_fd, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(m_fd, TCSANOW, &tio);
        // Reads only happen when this notifier fires. The panel therefore sees data only while
        // events are being processed, as during the simulator pump calls.
        auto* n = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(n, &QSocketNotifier::activated, this, [this] { onRead(); });
        return true;
    }
    // Claims the line for exclusive use, as the panel's serial port does on opening.
    bool claimLine() { return ::ioctl(m_fd, TIOCEXCL) == 0; }

    QList<wire::Body> bodies; // every message received in normal mode
    QStringList requests;     // sent with the next answer
    // When set, messages are still recorded but get no answer. Queued requests keep waiting, and
    // an update== item does not switch to update mode.
    bool silent = false;
    // Every answer is built with a checksum offset of -1, which checksumExamples shows always
    // fails the check.
    bool wrongChecksum = false;
    // Answers nack even when the message's checksum is right.
    bool answerNack = false;
    // Update reception.
    bool updateMode = false;
    // Block count taken from the update==N item.
    int expected = 0;
    // The only block number accepted next. Lower numbers are dropped; higher ones trigger resend
    // requests.
    int nextBlock = 0;
    // The accepted blocks joined in order. It is complete once nextBlock reaches expected.
    QByteArray file;
    // Every raw message received in update mode, damaged and repeated ones included.
    QList<QByteArray> blockMessages;
    // One entry per resend request, so the same block number can appear more than once.
    QStringList updateResends;

    // Flattens the items of all recorded bodies in arrival order. Bytes are read as Latin-1, so
    // the byte 0xFC becomes ü. Block messages never appear here, since update mode stores them
    // only in blockMessages.
    QStringList items() const
    {
        QStringList out;
        for (const wire::Body& b : bodies)
            for (const QByteArray& i : b.items)
                out << QString::fromLatin1(i);
        return out;
    }

private:
    // Reads until the non-blocking read returns nothing more, and feeds each piece to the
    // splitter. Only complete frames are acted on; garbage and unterminated events are dropped.
    void onRead()
    {
        char buf[4096];
        ssize_t n;
        while ((n = ::read(m_fd, buf, sizeof buf)) > 0)
            for (const auto& e : m_splitter.feed(QByteArray(buf, int(n))))
                if (e.kind == wire::FrameSplitter::Event::Frame)
                    onFrame(e.bytes);
    }
    // Appends the queued requests to the given items and sends everything as one frame, emptying
    // the queue. If there is nothing to send, no frame goes out at all. In update mode this means
    // a block gets an answer only when a resend or end request is pending.
    void answer(QList<QByteArray> items)
    {
        for (const QString& r : requests)
            items << r.toUtf8();
        requests.clear();
        if (items.isEmpty())
            return;
        const QByteArray f = wire::frame(wire::buildBody(items, wrongChecksum ? -1 : 0));
        ssize_t w = ::write(m_fd, f.constData(), size_t(f.size()));
        Q_UNUSED(w)
    }
    void onFrame(const QByteArray& body)
    {
        if (updateMode) {
            blockMessages << body;
            // Block layout: six digits of block number, three digits the panel skips, the Base64
            // data up to '&', then the MD5 hex of the decoded data. A block passes only if '&'
            // lies past that nine-digit header and the digest matches.
            const int amp = body.indexOf('&');
            const int n = body.left(6).toInt();
            const QByteArray data = QByteArray::fromBase64(body.mid(9, amp - 9));
            const bool ok = amp > 9 && QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex() == body.mid(amp + 1);
            // Example: with nextBlock 4, an intact block 5 queues resend==4 and resend==5 and
            // keeps neither. A damaged block equal to nextBlock asks for itself alone. The loop
            // never asks for a number at or beyond expected.
            if (!ok || n > nextBlock) {
                // Out-of-order blocks are not kept: ask for everything from the gap on.
                for (int m = nextBlock; m <= n && m < expected; ++m) {
                    updateResends << QString::number(m);
                    requests << QStringLiteral("resend==%1").arg(m);
                }
            } else if (n == nextBlock) {
                file += data;
                ++nextBlock;
                // After the last block the panel leaves update mode. It queues endupdate and
                // ovcupdate, which go out with the answer sent just below.
                if (nextBlock == expected) {
                    updateMode = false;
                    requests << QStringLiteral("endupdate") << QStringLiteral("ovcupdate");
                }
            }
            answer({});
            return;
        }
        // Normal mode: the body is always recorded, even when the panel is silent.
        const wire::Body b = wire::parseBody(body);
        bodies << b;
        if (silent)
            return;
        // ack needs both a correct checksum and answerNack off; anything else is nack.
        answer({b.checksumOk() && !answerNack ? QByteArray("ack") : QByteArray("nack")});
        // This check comes after answering. The message carrying update==N therefore still gets an
        // ordinary ack, and only the frames after it are treated as blocks.
        for (const QByteArray& item : b.items)
            if (item.startsWith("update==")) {
                updateMode = true;
                expected = item.mid(8).toInt();
            }
    }

    int m_fd = -1;
    wire::FrameSplitter m_splitter;
};

// Opens the line from a child process without administrator rights (those may
// open a line in exclusive use anyway): 0 if that works, else the error number.
// Where even a fresh user namespace is refused, the child keeps the rights.
int openWithoutPrivileges(const QString& path)
{
    // The path is converted before the fork, so the child only has to open and exit.
    const QByteArray name = path.toLocal8Bit();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::unshare(CLONE_NEWUSER);
        // Inside a new user namespace the child holds no rights over the line, so an exclusive
        // claim stops it. If unshare is refused, the open runs with the rights the child already
        // had. The exit code carries errno masked to seven bits.
        const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ::_exit(fd >= 0 ? 0 : (errno & 0x7f));
    }
    int status = 0;
    // Returns -1 if fork or waitpid fails or the child did not exit normally. Otherwise it returns
    // the child's exit code, where 0 means the open worked.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The condition is checked before the time limit, so a condition that is already true returns at
// once even with ms 0. Between checks the simulator is pumped for 10 ms. Because the test is
// elapsed > ms, one more round may run at the limit.
bool waitFor(OvcSimProcess& sim, const std::function<bool()>& cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms)
            return false;
        sim.pump(10);
    }
    return true;
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name. The first group runs
// the wire, catalogue, program, firing and update code in this process. The second group starts
// the simulator as a process and talks to it through FakePanel over its pseudo-terminal.
class TstOvcsim : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksumExamples_data();
    void checksumExamples();
    void receivedChecksum_data();
    void receivedChecksum();
    void frameSplitting();
    void expectedStatus_data();
    void expectedStatus();
    void programText();
    void programTextProblems_data();
    void programTextProblems();
    void firingModel();
    void updateBlocks();

    void startupAndRequests();
    void badAnswersAreReported();
    void lateConnectionKeepsAnswersAligned();
    void unreadLineCountsAsMissingAnswers();
    void endedPanelLeavesTheLineFree_data();
    void endedPanelLeavesTheLineFree();
    void firingAtSpeed();
    void selftestDoorAndDevice();
    void programMemoryPersists();
    void updateTransfer();
    void scenarioExitCodes();

private:
    // Starts the simulator, opens its line as the panel and waits up to 5 s for CONNECTED. Returns
    // false if any of the three steps fails.
    bool startWithPanel(OvcSimProcess& sim, FakePanel& panel, const QStringList& args);
};

// ---------------------------------------------------------------- pure parts

void TstOvcsim::checksumExamples_data()
{
    QTest::addColumn<QList<QByteArray>>("items");
    QTest::addColumn<QByteArray>("body");
    // The examples fit a checksum equal to the negated byte sum of the items modulo 256, with
    // separators not counted. "ack" is 97 + 99 + 107 = 303, and 303 − 256 = 47, giving "-47".
    QTest::newRow("ack") << QList<QByteArray>{"ack"} << QByteArray("ack$$-47");
    // "movedoor" adds 875, so the sum is 1178, and 1178 − 1024 = 154.
    QTest::newRow("ack with request") << QList<QByteArray>{"ack", "movedoor"} << QByteArray("ack$$movedoor$$-154");
    QTest::newRow("two items") << QList<QByteArray>{"guistate==3", "temp==1273"}
                               << QByteArray("guistate==3$$temp==1273$$-16");
    // Byte sum 256: the checksum is written "0", not "-0".
    QTest::newRow("zero sum") << QList<QByteArray>{"\x80\x80"} << QByteArray("\x80\x80$$0");
    // 0xFC counts as 252, not as a negative char. "name==" sums to 539, plus 252 is 791, and 791 −
    // 768 = 23.
    QTest::newRow("latin-1 byte") << QList<QByteArray>{"name==\xfc"} << QByteArray("name==\xfc$$-23");
    // With no items the body is empty, without even a checksum field.
    QTest::newRow("no items") << QList<QByteArray>{} << QByteArray();
}

void TstOvcsim::checksumExamples()
{
    QFETCH(QList<QByteArray>, items);
    QFETCH(QByteArray, body);
    QCOMPARE(wire::buildBody(items), body);
    // A frame is the body between STX 0x02 and ETX 0x03, byte for byte, with nothing escaped.
    QCOMPARE(wire::frame(body), QByteArray("\x02") + body + "\x03");
    const wire::Body parsed = wire::parseBody(body);
    // This holds for the empty body of the "no items" row too, so an empty body parses as correct.
    QVERIFY(parsed.checksumOk());
    QCOMPARE(parsed.items, items);
    // A fault offset always breaks the checksum.
    QVERIFY(!wire::parseBody(wire::buildBody(items, -1)).checksumOk());
}

void TstOvcsim::receivedChecksum_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("valid");
    // "resend==12" adds 862 to the 303 of "ack", giving 1165, and 1165 − 1024 = 141.
    QTest::newRow("correct") << QByteArray("ack$$resend==12$$-141") << true;
    QTest::newRow("off by one") << QByteArray("ack$$-46") << false;
    // The minus sign is part of the field: "47" fails even though the magnitude matches "ack".
    QTest::newRow("positive field") << QByteArray("ack$$47") << false;
    QTest::newRow("not a number") << QByteArray("ack$$x") << false;
    QTest::newRow("no checksum field") << QByteArray("ack") << false;
    // Whichever item the third '$' joins, the items sum to 97 + 36 + 98 = 231. Then 303 + 231 =
    // 534 and 534 − 512 = 22, so the checksum holds either way.
    QTest::newRow("separator inside a request") << QByteArray("ack$$a$$$b$$-22") << true;
}

void TstOvcsim::receivedChecksum()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, valid);
    QCOMPARE(wire::parseBody(body).checksumOk(), valid);
}

void TstOvcsim::frameSplitting()
{
    using E = wire::FrameSplitter::Event;
    // The stream holds leading garbage, one frame, a frame cut short by a new STX, a second frame
    // and trailing garbage.
    const QByteArray stream = QByteArray("xx\x02" "ack$$-47\x03" "\x02" "nack$$-" "\x02" "ack$$-47\x03" "zz");
    // The same events however the stream is cut.
    for (int chunk : {1, 2, 5, 100}) {
        wire::FrameSplitter s;
        QList<E> events;
        for (int pos = 0; pos < stream.size(); pos += chunk)
            events += s.feed(stream.mid(pos, chunk));
        // flush hands out whatever is still buffered. The five events are counted only after it.
        events += s.flush();
        QCOMPARE(events.size(), 5);
        QCOMPARE(int(events.at(0).kind), int(E::Garbage));
        QCOMPARE(events.at(0).bytes, QByteArray("xx"));
        QCOMPARE(int(events.at(1).kind), int(E::Frame));
        QCOMPARE(events.at(1).bytes, QByteArray("ack$$-47"));
        // Only the kind of the cut-off frame is checked, not its bytes.
        QCOMPARE(int(events.at(2).kind), int(E::Unterminated));
        QCOMPARE(int(events.at(3).kind), int(E::Frame));
        QCOMPARE(int(events.at(4).kind), int(E::Garbage));
        QCOMPARE(events.at(4).bytes, QByteArray("zz"));
    }
    // A frame that never ends is given up at the size limit; the line recovers.
    wire::FrameSplitter s;
    // One feed holds an STX followed by maxFrameSize + 10 bytes with no ETX.
    QList<E> events = s.feed("\x02" + QByteArray(wire::FrameSplitter::maxFrameSize + 10, 'a'));
    events += s.feed("\x02" "ack$$-47\x03");
    // Three events: the abandoned frame, one event in between that is not examined, and then the
    // good frame.
    QCOMPARE(events.size(), 3);
    QCOMPARE(int(events.at(0).kind), int(E::Unterminated));
    QCOMPARE(int(events.at(2).kind), int(E::Frame));
}

void TstOvcsim::expectedStatus_data()
{
    QTest::addColumn<QList<QByteArray>>("items");
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("known keys") << QList<QByteArray>{"guistate==3", "temp==1273"} << QByteArray("ack");
    QTest::newRow("no items") << QList<QByteArray>{} << QByteArray("ack");
    QTest::newRow("unknown key") << QList<QByteArray>{"temp==1273", "bogus==1"} << QByteArray("nack");
    // The item holds a space, a backslash, the letter r and a carriage return.
    QTest::newRow("blank item") << QList<QByteArray>{" \\r\r"} << QByteArray("nack");
    QTest::newRow("missing value") << QList<QByteArray>{"serialno"} << QByteArray("nack");
    // A value on a key that takes none, as in ack==x, still counts as ack. A missing value on a
    // key that needs one counts as nack.
    QTest::newRow("no-value key with value") << QList<QByteArray>{"ack==x", "doorclosed"} << QByteArray("ack");
    // A time must have four digits and a date eight, so 930 and the nine-digit date are both
    // refused.
    QTest::newRow("short time") << QList<QByteArray>{"time==930"} << QByteArray("nack");
    QTest::newRow("time") << QList<QByteArray>{"time==0930"} << QByteArray("ack");
    QTest::newRow("long date") << QList<QByteArray>{"date==202401011"} << QByteArray("nack");
}

void TstOvcsim::expectedStatus()
{
    QFETCH(QList<QByteArray>, items);
    QFETCH(QByteArray, status);
    QCOMPARE(catalogue::expectedStatus(items), status);
}

void TstOvcsim::programText()
{
    FurnaceProgram p;
    p.name = QStringLiteral("Test");
    p.manufacturer = QStringLiteral("user");
    p.material = QStringLiteral("Zirkon");
    // Segments are given as rate, °C and minutes, while the text carries kelvin and seconds. So
    // 900 + 273 = 1173, 5 × 60 = 300, 1500 + 273 = 1773 and 120 × 60 = 7200.
    p.segments = {{10, 900, 5}, {20, 1500, 120}};
    const QString text = QStringLiteral("[metainfo];name=Test;manufacturer=user;material=Zirkon;favorite=false;"
                                        "[1];rate=10;temp=1173;hold=300;[2];rate=20;temp=1773;hold=7200;");
    QCOMPARE(p.toTransferText(), text);
    QStringList problems;
    // The parsed program must equal the original in full, so every field survives the round trip.
    QCOMPARE(FurnaceProgram::fromTransferText(text, &problems, 60), p);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    p.material = QStringLiteral("Argon");
    QCOMPARE(p.toTransferText().count(QStringLiteral("hold=")), 2);
    // With material Argon, each of the two segments gets its own ";argon=on;".
    QCOMPARE(p.toTransferText().count(QStringLiteral(";argon=on;")), 2);
    // Parsed here without the third argument.
    QCOMPARE(FurnaceProgram::fromTransferText(p.toTransferText(), &problems), p);
    QVERIFY(problems.isEmpty());

    // A later segment without a rate is a hold at the temperature reached.
    p.material = QStringLiteral("Zirkon");
    // Rate 0 at the temperature already reached, held 30 minutes: 30 × 60 = 1800 seconds in the
    // text.
    p.segments = {{10, 900, 0}, {0, 900, 30}};
    QVERIFY(p.toTransferText().endsWith(QStringLiteral("[2];rate=0;temp=1173;hold=1800;")));
    QCOMPARE(FurnaceProgram::fromTransferText(p.toTransferText(), &problems, 60), p);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // The built-in set: every program survives its own text, favourites exist,
    // and all three kinds of programs are there.
    const ProgramMemory m = ProgramMemory::defaults();
    int fixed = 0, service = 0, user = 0, favourites = 0;
    for (const FurnaceProgram& q : m.programs()) {
        QCOMPARE(FurnaceProgram::fromTransferText(q.toTransferText(), &problems, 60), q);
        QVERIFY2(problems.isEmpty(), qPrintable(q.name + QLatin1Char(':') + problems.join(QLatin1Char(' '))));
        fixed += q.isFixed();
        service += q.isService();
        user += q.isUser();
        favourites += q.favorite;
        // No built-in program goes above 1550 °C.
        QVERIFY(q.maxTemp() <= 1550);
    }
    QVERIFY(fixed >= 6 && service >= 2 && user == 3 && favourites >= 2);
}

void TstOvcsim::programTextProblems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    const QString meta = QStringLiteral("[metainfo];name=A;manufacturer=user;material=Zirkon;favorite=false;");
    // Each row pairs a text with a phrase that must appear in at least one reported problem.
    QTest::newRow("no end") << meta + QStringLiteral("[1];rate=10;temp=1173;hold=300") << "does not end";
    QTest::newRow("rate 0") << meta + QStringLiteral("[1];rate=0;temp=1173;hold=300;") << "rate 0";
    QTest::newRow("rate 0 without a hold")
        << meta + QStringLiteral("[1];rate=10;temp=1173;hold=0;[2];rate=0;temp=1173;hold=0;") << "without a hold";
    QTest::newRow("rate too high") << meta + QStringLiteral("[1];rate=99;temp=1173;hold=300;") << "rate 99";
    // A hold of 30 seconds is not a whole number of minutes.
    QTest::newRow("hold in seconds") << meta + QStringLiteral("[1];rate=10;temp=1173;hold=30;") << "whole minutes";
    QTest::newRow("temp before rate") << meta + QStringLiteral("[1];temp=1173;rate=10;hold=300;") << "before 'rate'";
    // Segment numbers have to start at 1 with no gaps.
    QTest::newRow("gap") << meta + QStringLiteral("[2];rate=10;temp=1173;hold=300;") << "out of order";
    // The flag must be exactly true or false; "True" is refused.
    QTest::newRow("favourite flag") << QStringLiteral("[metainfo];name=A;manufacturer=user;material=Zirkon;favorite=True;"
                                                      "[1];rate=10;temp=1173;hold=0;")
                                    << "not true or false";
    QTest::newRow("no segments") << meta << "no segments";
    QTest::newRow("unknown field") << meta + QStringLiteral("[1];rate=10;temp=1173;hold=0;speed=3;") << "unknown field";
}

void TstOvcsim::programTextProblems()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QStringList problems;
    FurnaceProgram::fromTransferText(text, &problems, 60);
    // The problems are joined with '|' both for the search and as the failure message.
    QVERIFY2(problems.join(QLatin1Char('|')).contains(problem), qPrintable(problems.join(QLatin1Char('|'))));
}

void TstOvcsim::firingModel()
{
    FurnaceProgram p;
    p.name = QStringLiteral("Test");
    p.segments = {{10, 900, 5}, {20, 1500, 120}, {30, 900, 0}};
    FiringParams params; // pre-dry at 130 °C, cooling at most 40 °C/min, end at 800 °C
    FiringModel m(params);
    double t = 25;
    // 15 minutes of pre-drying, starting from 25 °C.
    m.start(p, 15, t);
    QVERIFY(m.preDrying());
    QCOMPARE(m.info(t), QStringLiteral("Test;%1;pre;heat").arg(qCeil(m.remainingMinutes(t))));
    // Heat-up to 130 at 10/min, 15 min pre-drying, 77 + 5, 30 + 120, 600/30 = 20, then 100/40 cooling.
    const double total = 10.5 + 15 + 77 + 5 + 30 + 120 + 20 + 2.5;
    QVERIFY(qAbs(m.remainingMinutes(t) - total) < 1e-6);

    // Walk through in steps of one minute: the estimate falls by one per minute
    // and the reports go pre, 1 heat, 1 hold, 2 heat, 2 hold, 3 heat, 3 hold.
    QStringList phases;
    double elapsed = 0;
    // The 1000-minute cap ends the loop even if the model never finishes.
    while (m.running() && elapsed < 1000) {
        const QStringList f = m.info(t).split(QLatin1Char(';'));
        // Fields 2 and 3 of the info text are the phase ("pre" or the segment number) and whether
        // it heats or holds.
        const QString phase = f.at(2) + QLatin1Char(' ') + f.at(3);
        if (phases.isEmpty() || phases.last() != phase)
            phases << phase;
        const double before = m.remainingMinutes(t);
        m.advance(1, &t);
        // The last step may run past the end, so the one-minute drop is checked only while the
        // model is still running.
        if (m.running())
            QVERIFY2(qAbs(before - m.remainingMinutes(t) - 1) < 1e-6, qPrintable(m.describe()));
        elapsed += 1;
    }
    QVERIFY(m.finished());
    // With 280 minutes in total, the number of whole steps lies within one of 280.
    QVERIFY(qAbs(elapsed - std::ceil(total)) <= 1);
    // The last segment has hold 0 yet still reports "3 hold" before finishing.
    QCOMPARE(phases, (QStringList{"pre heat", "pre hold", "1 heat", "1 hold", "2 heat", "2 hold", "3 heat", "3 hold"}));
    // The model ends at the 800 °C end temperature of the params.
    QVERIFY(qAbs(t - 800) < 1e-6);

    // One big step gets to the same end as many small ones.
    FiringModel big(params);
    double t2 = 25;
    big.start(p, 15, t2);
    // 10000 minutes is far beyond the 280 the program needs.
    big.advance(10000, &t2);
    QVERIFY(big.finished());
    QVERIFY(qAbs(t2 - 800) < 1e-6);

    // A change of the running program takes effect at once; a vanished segment ends it.
    FiringModel c(params);
    double t3 = 25;
    c.start(p, 0, t3);
    // Without pre-drying, segment 1 ends at (900 − 25) / 10 + 5 = 92.5 minutes, so minute 100
    // falls in segment 2.
    c.advance(100, &t3); // in segment 2
    QCOMPARE(c.segmentNumber(), 2);
    // Segment 2 no longer exists after this. The model is still running right after the change,
    // and the next advance brings it to finished.
    c.changeSegments({{10, 900, 5}});
    QVERIFY(c.running());
    c.advance(1000, &t3);
    QVERIFY(c.finished());
}

void TstOvcsim::updateBlocks()
{
    QByteArray data;
    // 1100 bytes in blocks of 500 gives blocks of 500, 500 and 100, hence three.
    for (int i = 0; i < 1100; ++i)
        data += char(i * 7);
    UpdateSender u;
    u.setData(data, 500);
    QCOMPARE(u.blockCount(), 3);
    const QByteArray b1 = u.blockMessage(1);
    const QByteArray part = data.mid(500, 500);
    // Block number in six digits, the block's byte count in three, Base64 of the data, '&', then
    // the MD5 hex of the raw block.
    QCOMPARE(b1, QByteArray("000001500") + part.toBase64() + '&'
                     + QCryptographicHash::hash(part, QCryptographicHash::Md5).toHex());
    // The last block carries its own length, 100, not the block size.
    QVERIFY(u.blockMessage(2).startsWith("000002100"));

    // Faults change the first pass only; resends come first and clean.
    u.addFault(UpdateSender::Fault::Swap, 0);
    u.addFault(UpdateSender::Fault::Digest, 2);
    u.begin();
    QList<int> order;
    QList<QByteArray> sent;
    int n = -1;
    for (QByteArray m = u.next(&n); !m.isEmpty(); m = u.next(&n)) {
        order << n;
        sent << m;
    }
    QCOMPARE(order, (QList<int>{1, 0, 2}));
    QVERIFY(sent.at(2) != u.blockMessage(2));
    // Block 2 is queued once, even though it is requested twice before next runs. Block 3 does not
    // exist, so its request is refused.
    QVERIFY(u.requestResend(2));
    QVERIFY(u.requestResend(2)); // asked twice before it went out: sent once
    QVERIFY(!u.requestResend(3));
    QCOMPARE(u.next(&n), u.blockMessage(2));
    // next may be called without an out argument.
    QVERIFY(u.next().isEmpty());

    u.clearFaults();
    // clearFaults keeps the swap and digest faults from carrying over. Drop leaves block 1 out;
    // Duplicate sends block 2 twice.
    u.addFault(UpdateSender::Fault::Drop, 1);
    u.addFault(UpdateSender::Fault::Duplicate, 2);
    u.begin();
    order.clear();
    for (QByteArray m = u.next(&n); !m.isEmpty(); m = u.next(&n))
        order << n;
    QCOMPARE(order, (QList<int>{0, 2, 2}));
}

// ---------------------------------------------------------------- the running program

bool TstOvcsim::startWithPanel(OvcSimProcess& sim, FakePanel& panel, const QStringList& args)
{
    // The fast poll interval comes first, so the caller's arguments follow it.
    if (!sim.start(QStringList{QStringLiteral("--poll-ms"), QStringLiteral("20")} + args)) {
        qWarning("%s", qPrintable(sim.errorText()));
        return false;
    }
    // waitForLine gives a negative result when no matching line arrives in time.
    return panel.open(sim.ptyPath()) && sim.waitForLine(QStringLiteral("^CONNECTED$"), 5000) >= 0;
}

void TstOvcsim::startupAndRequests()
{
    OvcSimProcess sim;
    FakePanel panel;
    // A fixed furnace clock makes the date and time items predictable.
    QVERIFY2(startWithPanel(sim, panel, {QStringLiteral("--clock"), QStringLiteral("20240131 0905")}),
             qPrintable(sim.tail()));
    // The startup set is complete once hfcount== has arrived, and it must arrive exactly once.
    QVERIFY2(waitFor(sim, [&] { return panel.items().filter(QRegularExpression("^hfcount==")).size() == 1; }, 5000),
             qPrintable(sim.tail()));
    const QStringList items = panel.items();
    for (const wire::Body& b : panel.bodies)
        QVERIFY(b.checksumOk());
    // temp==298 is 25 °C in kelvin, 298 − 273. The time pattern lets the minute move on during the
    // run.
    for (const char* re : {"^name==.+", "^serialno==.+", "^hwver==.+", "^swver==.+", "^ophours==\\d+$",
                           "^date==20240131$", "^time==090\\d$", "^temp==298$", "^maxrate==60$", "^code==5917$",
                           "^lang==deutsch$", "^unit==c$", "^doorclosed$"})
        QVERIFY2(!items.filter(QRegularExpression(QLatin1String(re))).isEmpty(), re);
    // Every program comes in a message of its own kind, and the count follows them.
    const QStringList programs = items.filter(QRegularExpression("^heatfile=="));
    QCOMPARE(programs.size(), ProgramMemory::defaults().count());
    QCOMPARE(items.filter(QRegularExpression("^hfcount==")).first(), QStringLiteral("hfcount==%1").arg(programs.size()));
    // (QStringList::indexOf wants the whole item to match.)
    QVERIFY(items.indexOf(QRegularExpression("hfcount==.*")) > items.lastIndexOf(QRegularExpression("heatfile==.*")));
    QVERIFY(items.indexOf(QRegularExpression("ophours==.*")) < items.indexOf(QRegularExpression("heatfile==.*")));
    for (const wire::Body& b : panel.bodies)
        QVERIFY(std::count_if(b.items.cbegin(), b.items.cend(),
                              [](const QByteArray& i) { return i.startsWith("heatfile=="); })
                <= 1);
    // Umlauts go out as Latin-1.
    QVERIFY(items.filter(QStringLiteral("name=Br\u00fccken lang 1500;")).size() == 1);

    // Requests are logged one per line; unknown ones are problems.
    const int from = sim.mark();
    // Both requests go out together with the panel's next answer.
    panel.requests << QStringLiteral("guistate==3") << QStringLiteral("bogus==1");
    QVERIFY(sim.waitForRequest("^guistate==3$", 3000, from) >= 0);
    QVERIFY(sim.waitForLine("^PROBLEM unknown request 'bogus==1'", 3000, from) >= 0);
    // hfresend: all programs again, then the count.
    const int before = panel.items().size();
    panel.requests << QStringLiteral("hfresend");
    QVERIFY(waitFor(sim, [&] { return panel.items().mid(before).filter(QRegularExpression("^hfcount==")).size() == 1; },
                    5000));
    QCOMPARE(panel.items().mid(before).filter(QRegularExpression("^heatfile==")).size(), programs.size());
    // Without --strict, the unknown request is logged as a problem but the exit code stays 0.
    QCOMPARE(sim.stop(), 0);
}

void TstOvcsim::badAnswersAreReported()
{
    OvcSimProcess sim;
    FakePanel panel;
    QVERIFY(startWithPanel(sim, panel, {QStringLiteral("--answer-ms"), QStringLiteral("200"), QStringLiteral("--strict")}));
    // Lets the startup traffic pass before the faults are switched on.
    sim.pump(200);
    panel.wrongChecksum = true;
    // The offset of -1 turns the "-47" of a plain ack into "-48".
    QVERIFY(sim.waitForLine("^BADCRC ack\\$\\$-48 ", 2000) >= 0);
    panel.wrongChecksum = false;
    panel.answerNack = true;
    QVERIFY(sim.waitForLine("^PROBLEM answer 'nack' to #\\d+, expected 'ack'", 2000) >= 0);
    panel.answerNack = false;
    panel.silent = true;
    QVERIFY(sim.waitForLine("^NOANSWER #\\d+", 2000) >= 0);
    panel.silent = false;
    // Each of the three faults must have raised its own counter.
    const QMap<QString, qint64> s = sim.stats();
    QVERIFY(s.value(QStringLiteral("badcrc")) > 0);
    QVERIFY(s.value(QStringLiteral("wrongstatus")) > 0);
    QVERIFY(s.value(QStringLiteral("unanswered")) > 0);
    // --strict turns protocol problems into a failing exit code.
    QCOMPARE(sim.stop(), 3);
}

void TstOvcsim::lateConnectionKeepsAnswersAligned()
{
    // Polls sent before the panel opens its end are dropped from the line; no
    // answer may be waited for them, or every later answer would be taken as
    // the answer to an older message.
    OvcSimProcess sim;
    FakePanel panel;
    QVERIFY(sim.start({QStringLiteral("--poll-ms"), QStringLiteral("20")}));
    // At a 20 ms poll interval, 400 ms means about twenty polls go out before the panel's end is
    // opened.
    sim.pump(400);
    QVERIFY(panel.open(sim.ptyPath()));
    QVERIFY(sim.waitForLine(QStringLiteral("^CONNECTED$"), 3000) >= 0);
    QVERIFY(waitFor(sim, [&] { return !panel.items().filter(QRegularExpression("^hfcount==")).isEmpty(); }, 5000));
    // Clears the counts from startup, so only the faulted messages below are counted.
    sim.command(QStringLiteral("resetstats"));
    // The panel answers nack to each of the two damaged messages. Exactly two nacks, with nothing
    // counted as wrong, missing or late, shows the answers still line up.
    sim.command(QStringLiteral("fault badcrc 2"));
    sim.pump(400);
    const QMap<QString, qint64> s = sim.stats();
    QCOMPARE(s.value(QStringLiteral("nack")), 2);
    QCOMPARE(s.value(QStringLiteral("wrongstatus")), 0);
    QCOMPARE(s.value(QStringLiteral("unanswered")), 0);
    QCOMPARE(s.value(QStringLiteral("late")), 0);
    QCOMPARE(sim.stop(), 0);
}

void TstOvcsim::unreadLineCountsAsMissingAnswers()
{
    // Nobody reads the line and the furnace has more to send than it holds:
    // its writes stall, yet the messages stuck behind them still go unanswered.
    OvcSimProcess sim;
    QVERIFY(sim.start({QStringLiteral("--poll-ms"), QStringLiteral("20"), QStringLiteral("--answer-ms"),
                       QStringLiteral("500"), QStringLiteral("--no-wait"), QStringLiteral("--quiet"),
                       QStringLiteral("SEND")}));
    // 300 messages of over 200 bytes each, about 60 KB in all.
    const QString text(200, QLatin1Char('x'));
    for (int i = 0; i < 300; ++i)
        sim.command(QStringLiteral("send note%1==%2").arg(i).arg(text));
    // The furnace has to report DISCONNECTED within 10 s, and the run still exits with 0.
    QVERIFY2(sim.waitForLine(QStringLiteral("^DISCONNECTED"), 10000) >= 0, qPrintable(sim.tail()));
    QCOMPARE(sim.stop(), 0);
}

void TstOvcsim::endedPanelLeavesTheLineFree_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("answers");
    QTest::newRow("let go after answering") << QStringList() << true;
    // A silent panel never answers, so instead of waiting for CONNECTED the test pumps for 300 ms.
    QTest::newRow("ended before its first answer") << QStringList() << false;
    QTest::newRow("let go, furnace not waiting for a panel") << QStringList{QStringLiteral("--no-wait")} << true;
}

void TstOvcsim::endedPanelLeavesTheLineFree()
{
    // A panel that ends without closing its port leaves its claim of exclusive
    // use on the line. On the device the line is free again once nobody has it
    // open; here the furnace holds the panel's end open itself, so it must lift
    // the claim once the panel is gone, or no restarted panel gets in.
    QFETCH(QStringList, args);
    QFETCH(bool, answers);
    OvcSimProcess sim;
    QVERIFY(sim.start(QStringList{QStringLiteral("--poll-ms"), QStringLiteral("20"), QStringLiteral("--answer-ms"),
                                  QStringLiteral("100")}
                      + args));
    {
        FakePanel panel;
        panel.silent = !answers;
        QVERIFY(panel.open(sim.ptyPath()));
        // The claim is set from the panel's own descriptor, which then closes at the end of the
        // block without releasing it.
        QVERIFY(panel.claimLine());
        if (answers)
            QVERIFY2(sim.waitForLine(QStringLiteral("^CONNECTED$"), 5000) >= 0, qPrintable(sim.tail()));
        else
            sim.pump(300);
    } // ends without giving up its claim
    // The mark is taken after the panel is gone, so the CONNECTED below must come from the new
    // panel.
    const int gone = sim.mark();
    if (answers)
        QVERIFY2(sim.waitForLine(QStringLiteral("^DISCONNECTED"), 10000) >= 0, qPrintable(sim.tail()));
    sim.pump(300);
    // This succeeds only once the claim is lifted, because the child lacks the rights that would
    // get past it.
    const int err = openWithoutPrivileges(sim.ptyPath());
    QVERIFY2(err == 0, err > 0 ? std::strerror(err) : "the child did not end normally");
    FakePanel again;
    QVERIFY(again.open(sim.ptyPath()));
    QVERIFY2(sim.waitForLine(QStringLiteral("^CONNECTED$"), 5000, gone) >= 0, qPrintable(sim.tail()));
    QCOMPARE(sim.stop(), 0);
}

void TstOvcsim::firingAtSpeed()
{
    OvcSimProcess sim;
    FakePanel panel;
    // 3000 times real time: "Schnell 1450" with 15 min pre-drying takes about two hours, here under 3 s.
    QVERIFY(startWithPanel(sim, panel, {QStringLiteral("--speed"), QStringLiteral("3000"), QStringLiteral("--set"),
                                        QStringLiteral("info-ms=50"), QStringLiteral("--set"),
                                        QStringLiteral("temp-ms=50")}));
    QVERIFY(waitFor(sim, [&] { return !panel.items().filter(QRegularExpression("^hfcount==")).isEmpty(); }, 5000));
    const int from = panel.items().size();
    // The program name, then the minutes of pre-drying.
    panel.requests << QStringLiteral("hpstart==Schnell 1450,15");
    QVERIFY2(waitFor(sim, [&] { return panel.items().mid(from).contains(QStringLiteral("hpsuccess")); }, 8000),
             qPrintable(sim.tail()));
    const QStringList items = panel.items().mid(from);
    QStringList phases;
    int lastRemaining = INT_MAX, maxTemp = 0;
    for (const QString& i : items) {
        // A bare "hpinfo==" is skipped here and checked separately below.
        if (i.startsWith(QLatin1String("hpinfo==")) && i.size() > 8) {
            const QStringList f = i.mid(8).split(QLatin1Char(';'));
            QCOMPARE(f.size(), 4);
            QCOMPARE(f.at(0), QStringLiteral("Schnell 1450"));
            // The remaining minutes in the reports never go up.
            QVERIFY(f.at(1).toInt() <= lastRemaining);
            lastRemaining = f.at(1).toInt();
            const QString phase = f.at(2) + QLatin1Char(' ') + f.at(3);
            if (phases.isEmpty() || phases.last() != phase)
                phases << phase;
        }
        if (i.startsWith(QLatin1String("temp==")))
            maxTemp = qMax(maxTemp, i.mid(6).toInt() - 273);
        if (i.startsWith(QLatin1String("esttime==")))
            QVERIFY(QRegularExpression("^esttime==\\d\\d:\\d\\d$").match(i).hasMatch());
    }
    QCOMPARE(phases.first(), QStringLiteral("pre heat"));
    QVERIFY(phases.contains(QStringLiteral("1 heat")));
    QCOMPARE(phases.last(), QStringLiteral("1 hold"));
    // The measured chamber overshoots the hold at 1450 °C by a few degrees, no more.
    QVERIFY2(maxTemp >= 1400 && maxTemp <= 1450 + 30, qPrintable(QString::number(maxTemp)));
    // indexOf with a plain string matches whole items only. So this finds the bare "hpinfo==" and
    // requires it after hpsuccess.
    QVERIFY(items.indexOf(QStringLiteral("hpinfo==")) > items.indexOf(QStringLiteral("hpsuccess")));

    // Stop and failure.
    int mark = panel.items().size();
    panel.requests << QStringLiteral("hpstart==Test,0");
    QVERIFY(waitFor(sim, [&] { return !panel.items().mid(mark).filter(QRegularExpression("^hpinfo==Test;")).isEmpty(); }, 3000));
    panel.requests << QStringLiteral("hpstop");
    QVERIFY(sim.waitForLine("^EVENT firing 'Test' stopped", 3000) >= 0);
    mark = panel.items().size();
    // With fail-segment 2, firing "Test" is expected to end in hpfailed together with an error
    // item.
    sim.command(QStringLiteral("set fail-segment 2"));
    panel.requests << QStringLiteral("hpstart==Test,0");
    QVERIFY(waitFor(sim, [&] { return panel.items().mid(mark).contains(QStringLiteral("hpfailed")); }, 5000));
    QVERIFY(panel.items().mid(mark).contains(QStringLiteral("error==E21")));
    // An unknown program is the panel's mistake.
    panel.requests << QStringLiteral("hpstart==Nope,0");
    QVERIFY(sim.waitForLine("^PROBLEM start of unknown program 'Nope'", 3000) >= 0);

    // A start time: nothing happens until the furnace clock gets there (an hour
    // of furnace time is 1.2 s here); "timer==" alone clears a start time.
    sim.command(QStringLiteral("set fail-segment 0"));
    sim.command(QStringLiteral("clock 20240131 0900"));
    sim.pump(100);
    // Both requests go out in one answer: the start time is set and then cleared.
    panel.requests << QStringLiteral("timer==20240131,0930,Test,0") << QStringLiteral("timer==");
    QVERIFY(sim.waitForLine("^EVENT start time cleared", 3000) >= 0);
    mark = sim.mark();
    panel.requests << QStringLiteral("timer==20240131,1000,Test,0");
    // 10:00 is one furnace hour after 09:00, about 1.2 s at this speed, well within the 5 s wait
    // below.
    QVERIFY(sim.waitForLine("^EVENT start of 'Test' at 2024-01-31T10:00:00", 3000, mark) >= 0);
    const int reached = sim.waitForLine("^EVENT start time of 'Test' reached", 5000, mark);
    QVERIFY2(reached >= 0, qPrintable(sim.tail()));
    // A timeout of 0 only searches lines already logged. The start has to come after the reached
    // event.
    QVERIFY(sim.waitForLine("^EVENT firing 'Test' started", 0, mark) > reached);
    // The reached event must be logged only once.
    QVERIFY(sim.waitForLine("^EVENT start time of 'Test' reached", 0, reached + 1) < 0);
    QCOMPARE(sim.stop(), 0);
}

void TstOvcsim::selftestDoorAndDevice()
{
    OvcSimProcess sim;
    FakePanel panel;
    // The heater part of the self-test is forced to fail.
    QVERIFY(startWithPanel(sim, panel, {QStringLiteral("--set"), QStringLiteral("selftest-ms=20"), QStringLiteral("--set"),
                                        QStringLiteral("door-ms=50"), QStringLiteral("--set"),
                                        QStringLiteral("selftest.heater=fail")}));
    int mark = panel.items().size();
    panel.requests << QStringLiteral("redost");
    QVERIFY(waitFor(sim, [&] { return !panel.items().mid(mark).filter(QRegularExpression("^st==")).isEmpty(); }, 3000));
    QStringList st = panel.items().mid(mark).filter(QRegularExpression("^st"));
    // Door, heater and cooling come in that order, followed by the overall result, which fails
    // because the heater failed.
    QCOMPARE(st, (QStringList{"stdoor==pass", "stheater==fail", "stcooling==pass", "st==fail"}));

    mark = panel.items().size();
    panel.requests << QStringLiteral("movedoor");
    QVERIFY(sim.waitForLine("^EVENT door open$", 3000) >= 0);
    // The first movedoor opened the door; the second closes it, giving doorclose and then
    // doorclosed.
    panel.requests << QStringLiteral("movedoor");
    QVERIFY(waitFor(sim, [&] { return panel.items().mid(mark).contains(QStringLiteral("doorclosed")); }, 3000));
    QStringList door = panel.items().mid(mark).filter(QRegularExpression("^door"));
    QCOMPARE(door, (QStringList{"dooropen", "doorclose", "doorclosed"}));
    // A close request for a closed door is confirmed, so the panel learns the state.
    mark = panel.items().size();
    panel.requests << QStringLiteral("doorclose");
    QVERIFY(waitFor(sim, [&] { return panel.items().mid(mark).contains(QStringLiteral("doorclosed")); }, 3000));

    // Settings: a new language and unit are stored and echoed, a repeated one is not;
    // date and time set the clock, which is sent back.
    mark = panel.items().size();
    panel.requests << QStringLiteral("lang==franzoesisch") << QStringLiteral("unit==f") << QStringLiteral("date==20250202")
                   << QStringLiteral("time==0905");
    // The test waits for the last echo, then pumps 100 ms more so the other echoes can arrive.
    QVERIFY(waitFor(sim, [&] { return panel.items().mid(mark).contains(QStringLiteral("time==0905")); }, 3000));
    sim.pump(100);
    QStringList got = panel.items().mid(mark);
    QVERIFY(got.contains(QStringLiteral("lang==franzoesisch")));
    QVERIFY(got.contains(QStringLiteral("unit==f")));
    QVERIFY(got.contains(QStringLiteral("date==20250202")));
    mark = panel.items().size();
    panel.requests << QStringLiteral("lang==franzoesisch");
    // 300 ms gives a repeated echo time to appear if one were sent.
    sim.pump(300);
    QVERIFY(!panel.items().mid(mark).contains(QStringLiteral("lang==franzoesisch")));

    // Events on command and the panel's answers to them.
    mark = panel.items().size();
    sim.command(QStringLiteral("matchanged argon"));
    sim.command(QStringLiteral("error E12,W104"));
    QVERIFY(waitFor(sim, [&] { return panel.items().mid(mark).contains(QStringLiteral("error==E12,W104")); }, 3000));
    QVERIFY(panel.items().mid(mark).contains(QStringLiteral("matchanged==argon")));
    // The panel confirms the material change, which the furnace then logs.
    panel.requests << QStringLiteral("matchanged");
    QVERIFY(sim.waitForLine("^EVENT material set-up now argon", 3000) >= 0);
    panel.requests << QStringLiteral("insulationinsert");
    QVERIFY(sim.waitForLine("^NOTE insulationinsert without a missing insulation", 3000) >= 0);

    // USB operations need a stick.
    panel.requests << QStringLiteral("save");
    QVERIFY(sim.waitForLine("^PROBLEM USB operation 'save' without a stick", 3000) >= 0);
    mark = panel.items().size();
    // Makes the USB operations finish quickly.
    sim.command(QStringLiteral("set usb-ms 20"));
    sim.command(QStringLiteral("usb plugged"));
    // The command pipe and the line are read in no fixed order: the request goes
    // out once the furnace has told the panel about the stick.
    QVERIFY(waitFor(sim, [&] { return panel.items().mid(mark).contains(QStringLiteral("usb==plugged")); }, 3000));
    // The request is sent only after usb==plugged is seen, so the stick is present when it
    // arrives.
    panel.requests << QStringLiteral("backup");
    QVERIFY(waitFor(sim, [&] { return panel.items().mid(mark).contains(QStringLiteral("usb==done")); }, 3000));
    QCOMPARE(sim.stop(), 0);
}

void TstOvcsim::programMemoryPersists()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state.json"));
    {
        OvcSimProcess sim;
        FakePanel panel;
        QVERIFY(startWithPanel(sim, panel, {QStringLiteral("--state"), state}));
        // All four requests go out in one answer. Waiting for the refusal of the fixed program
        // means the whole batch has been handled before hpchange is sent.
        panel.requests << QStringLiteral("heatfile==[metainfo];name=Neu;manufacturer=user;material=Zirkon;favorite=false;"
                                         "[1];rate=10;temp=1173;hold=300;")
                       << QStringLiteral("hpdelete==Schnell 1450") << QStringLiteral("tofavorite==Kronen 1480,true")
                       << QStringLiteral("hpdelete==Speed 1500");
        QVERIFY(sim.waitForLine("^PROBLEM hpdelete of the fixed program 'Speed 1500' refused", 3000) >= 0);
        panel.requests << QStringLiteral("hpchange==[metainfo];name=Test;manufacturer=user;material=Zirkon;favorite=true;"
                                         "[1];rate=20;temp=1273;hold=600;");
        QVERIFY(sim.waitForLine("^EVENT program 'Test' replaced", 3000) >= 0);
        // The first furnace is stopped before the second starts, so the two never share the state
        // file at the same time.
        QCOMPARE(sim.stop(), 0);
    }
    // A restarted furnace sends the changed set.
    OvcSimProcess sim;
    FakePanel panel;
    QVERIFY(startWithPanel(sim, panel, {QStringLiteral("--state"), state}));
    QVERIFY(waitFor(sim, [&] { return !panel.items().filter(QRegularExpression("^hfcount==")).isEmpty(); }, 5000));
    const QStringList programs = panel.items().filter(QRegularExpression("^heatfile=="));
    // One program was added and one deleted, so the count matches the defaults again.
    QCOMPARE(programs.size(), ProgramMemory::defaults().count());
    QCOMPARE(programs.filter(QStringLiteral("name=Neu;")).size(), 1);
    QCOMPARE(programs.filter(QStringLiteral("name=Schnell 1450;")).size(), 0);
    // Only the favourite flag changed; manufacturer and material are kept.
    QCOMPARE(programs.filter(QStringLiteral("name=Kronen 1480;manufacturer=Beispieldental;material=Zirkon;favorite=true;")).size(), 1);
    QCOMPARE(programs.filter(QStringLiteral("name=Test;manufacturer=user;material=Zirkon;favorite=true;[1];rate=20;temp=1273;hold=600;")).size(), 1);
    QCOMPARE(sim.stop(), 0);
}

void TstOvcsim::updateTransfer()
{
    QTemporaryDir dir;
    QByteArray data;
    // 5000 bytes in blocks of 500 gives the 10 blocks named below.
    for (int i = 0; i < 5000; ++i)
        data += char((i * 31) ^ (i >> 3));
    QFile f(dir.filePath(QStringLiteral("update.zip")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();

    OvcSimProcess sim;
    FakePanel panel;
    // 10 blocks; block 2 damaged, block 4 lost, blocks 6 and 7 swapped, block 8 twice.
    QVERIFY(startWithPanel(sim, panel, {QStringLiteral("--usb"), QStringLiteral("--update-file"), f.fileName(),
                                        QStringLiteral("--block-size"), QStringLiteral("500"), QStringLiteral("--block-ms"),
                                        QStringLiteral("5"), QStringLiteral("--update-fault"), QStringLiteral("digest:2"),
                                        QStringLiteral("--update-fault"), QStringLiteral("drop:4"),
                                        QStringLiteral("--update-fault"), QStringLiteral("swap:6"),
                                        QStringLiteral("--update-fault"), QStringLiteral("dup:8")}));
    sim.pump(200);
    // The request starts the transfer; the furnace then announces update==10.
    panel.requests << QStringLiteral("update");
    QVERIFY2(sim.waitForLine("^EVENT update finished: 10 blocks", 10000) >= 0, qPrintable(sim.tail()));
    QCOMPARE(panel.file, data);
    QVERIFY(panel.items().contains(QStringLiteral("update==10")));
    // Block 2 fails its digest, and block 4 is missing when block 5 arrives, so both are requested
    // again. The swapped 6 and 7 also cause resends, and the second copy of 8 is ignored.
    QVERIFY(panel.updateResends.contains(QStringLiteral("2")));
    QVERIFY(panel.updateResends.contains(QStringLiteral("4")));
    // Every block message has the fixed layout.
    const QRegularExpression layout(QStringLiteral("^\\d{6}\\d{3}[A-Za-z0-9+/=]+&[0-9a-f]{32}$"));
    for (const QByteArray& m : panel.blockMessages)
        QVERIFY2(layout.match(QString::fromLatin1(m)).hasMatch(), m.constData());
    // Back to normal polling afterwards.
    const int mark = panel.bodies.size();
    // After the transfer, more than three further normal messages must arrive.
    QVERIFY(waitFor(sim, [&] { return panel.bodies.size() > mark + 3; }, 3000));
    QCOMPARE(sim.stop(), 0);
}

void TstOvcsim::scenarioExitCodes()
{
    QTemporaryDir dir;
    // Every run rewrites the same file from the start.
    auto run = [&](const QString& text, bool withPanel) {
        const QString path = dir.filePath(QStringLiteral("s.txt"));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text.toUtf8());
        f.close();
        OvcSimProcess sim;
        FakePanel panel;
        // -100 keeps a start failure apart from the exit codes expected below.
        if (!sim.start({QStringLiteral("--poll-ms"), QStringLiteral("20"), QStringLiteral("--scenario"), path}))
            return -100;
        if (withPanel) {
            panel.open(sim.ptyPath());
            // The panel sends guistate==5 with its first answer, which the expect line of the
            // second scenario looks for.
            panel.requests << QStringLiteral("guistate==5");
        }
        QElapsedTimer t;
        t.start();
        // Runs until the simulator exits by itself or 10 s have passed.
        while (sim.simProcess()->state() != QProcess::NotRunning && t.elapsed() < 10000)
            sim.pump(20);
        return sim.stop();
    };
    QCOMPARE(run(QStringLiteral("# comment\nwait 50\nassert polls >= 1\n"), false), 0);
    QCOMPARE(run(QStringLiteral("expect ^guistate==5$ 3000\nexpectline ^ANSWER ack$ 3000\n"), true), 0);
    // A failed expect gives exit code 1.
    QCOMPARE(run(QStringLiteral("expect ^never$ 200\necho not reached\n"), false), 1);
    // A reject line fails as soon as a matching request arrives.
    QCOMPARE(run(QStringLiteral("reject ^guistate 2000\n"), true), 1);
    QCOMPARE(run(QStringLiteral("assert polls == -1\n"), false), 1);
    // quit sets the exit code directly.
    QCOMPARE(run(QStringLiteral("quit 7\n"), false), 7);
}

#endif

// Runs the tests under a QCoreApplication, whose event loop drives the socket notifiers. The moc
// include is needed because both Q_OBJECT classes are declared in this file.
QTEST_GUILESS_MAIN(TstOvcsim)
#include "tst_ovcsim.moc"
