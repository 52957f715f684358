// The lab view in a browser: the real panel on the simulated furnace writes the
// records and, once the technician has switched the view on behind the service
// PIN, the status of the running firing; the real web server with the package's
// configuration (its paths moved into the panel's test root, a free loopback
// port) hands them out; headless chromium loads the page and shows the running
// firing, the list, a record's chart and a download equal to the file, and a
// hostile program name as text. The server refuses everything else; the
// package's switch script starts and stops the server as switched.
#include "firingrecord.h"
#include "labview.h"
#include "livepanel.h"
#include "mainwindow.h"
#include "runningfiring.h"
#include "testenv.h"
#include "testprograms.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using fenra::Programs::FiringRecord;
using fenra::Programs::FiringRecordStore;
using testenv::LivePanel;

namespace {
const QString kHostile = QStringLiteral("<b>Zr</b>");

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QString unescape(QString s)
{
    return s.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

struct Reply
{
    int status = 0;
    QByteArray body;
};
} // namespace

class TestE2eLabView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void offUntilSwitchedOn();
    void browserShowsFiringsAndRecords();
    void serverRefusesTheRest();
    void switchedOffWritesNothing();
    void switchScript_data();
    void switchScript();

private:
    testenv::OperatorHands& hands() { return panel.hands(); }
    OvcSimProcess& sim() { return panel.sim(); }
    QString devicePath(const QString& p) const { return panel.root() + p; }
    QString statusFile() const { return devicePath("/home/pi/labview/status.json"); }
    QString recordsDir() const { return devicePath("/home/pi/records"); }
    std::optional<FiringRecord> newestFinished(int before, int timeoutMs);
    bool startServer();
    Reply get(const QByteArray& method, const QByteArray& target, const QByteArray& body = QByteArray());
    // The page's DOM after the browser ran it for a while (the panel runs on meanwhile).
    QString dumpPage(const QString& pathAndQuery);
    QJsonObject status() const { return QJsonDocument::fromJson(readFile(statusFile())).object(); }

    QTemporaryDir dir;
    LivePanel panel;
    QString lighttpd;
    QString chromium;
    QProcess server;
    quint16 port = 0;
    QString kurzRecord;
    QString hostileRecord;
};

void TestE2eLabView::initTestCase()
{
    lighttpd = QStandardPaths::findExecutable("lighttpd", {"/usr/sbin", "/usr/local/sbin", "/sbin"});
    if (lighttpd.isEmpty())
        lighttpd = QStandardPaths::findExecutable("lighttpd");
    chromium = QStandardPaths::findExecutable("chromium");
    if (lighttpd.isEmpty() || chromium.isEmpty())
        QSKIP("lighttpd or chromium is not installed (scripts/setup installs both)");
    // "Kurz" ends in about 40 s at 60 times the furnace's speed; "Lang" runs for hours.
    const QJsonArray programs{testenv::simProgram("Kurz", {{50, 300, 1}, {60, 600, 2}}),
                              testenv::simProgram(kHostile, {{10, 900, 5}}),
                              testenv::simProgram("Lang", {{10, 900, 5}, {20, 1500, 120}})};
    QFile file(dir.filePath("programs.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"programs", programs}}).toJson());
    file.close();
    if (!panel.start({"--speed", "60", "--code", "4711", "--programs", file.fileName(), "--set", "end-temp=100",
                      "--set", "cool-rate=20"}))
        QSKIP(qPrintable("no live panel: " + panel.errorText()));
}

void TestE2eLabView::cleanupTestCase()
{
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        if (!server.waitForFinished(3000))
            server.kill();
    }
}

std::optional<FiringRecord> TestE2eLabView::newestFinished(int before, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < testenv::scaled(timeoutMs)) {
        const QStringList files = FiringRecordStore(recordsDir()).Files();
        if (files.size() > before) {
            auto r = FiringRecordStore::Load(QDir(recordsDir()).filePath(files.first()));
            if (r && r->result != FiringRecord::Result::Open)
                return r;
        }
        panel.pump(200);
    }
    return std::nullopt;
}

// A firing while the view is off leaves its record and nothing else: no
// status, no switch. Then the technician switches the view on behind the
// service PIN: the switch reads "on", the status is there at once, and the
// service page shows the address to type.
void TestE2eLabView::offUntilSwitchedOn()
{
    sim().command("start Kurz");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    const std::optional<FiringRecord> kurz = newestFinished(0, 90000);
    QVERIFY2(kurz, qPrintable(sim().tail()));
    QCOMPARE(kurz->program, QString("Kurz"));
    kurzRecord = QFileInfo(kurz->path).fileName();
    QVERIFY(!QFileInfo::exists(statusFile()));
    QVERIFY(!QFileInfo::exists(devicePath("/home/pi/.furnacepanel-labview")));
    QVERIFY(panel.home());

    sim().command("send guistate==8");
    QVERIFY2(panel.waitForPage("page_ServicePIN"), qPrintable(hands().shownPage()));
    QVERIFY(hands().typePin("4711"));
    QVERIFY2(panel.waitForPage("page_Service"), qPrintable(hands().shownPage()));
    auto* address = panel.window()->findChild<QPushButton*>("pushButton_labViewAddress");
    QVERIFY(address);
    QVERIFY(!address->isVisible());
    QVERIFY(hands().tap("widget_ServiceLabView"));
    panel.pump(200);
    QCOMPARE(readFile(devicePath("/home/pi/.furnacepanel-labview")), QByteArray("on\n"));
    QVERIFY(address->isVisible());
    const QString shown = address->text();
    QVERIFY2(shown == fenra::Mainwindow::LabView::Address() && (shown.startsWith("http://") || shown == "Kein Netzwerk"),
             qPrintable(shown));
    const QJsonObject s = status();
    QCOMPARE(s.value("firing").toObject().value("running").toBool(), false);
    QCOMPARE(s.value("firing").toObject().value("last_result").toString(), QString("completed"));
    QCOMPARE(s.value("firing").toObject().value("last_program").toString(), QString("Kurz"));
    QCOMPARE(s.value("records").toArray().first().toString(), kurzRecord);
    QVERIFY(panel.home());
}

bool TestE2eLabView::startServer()
{
    // The package's configuration with its paths moved into the test root,
    // and a free port on the loopback.
    QByteArray conf = readFile(testenv::sourceDir() + "/packaging/labview/lighttpd.conf");
    const QString www = devicePath("/usr/share/furnacepanel/labview");
    for (const char* f : {"index.html", "labview.css", "labview.js"})
        if (!writeFile(www + "/" + f, readFile(testenv::sourceDir() + "/packaging/labview/www/" + f)))
            return false;
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            return false;
        port = probe.serverPort();
    }
    const QList<QPair<QByteArray, QByteArray>> moves{
        {"\"/usr/share/furnacepanel/labview\"", '"' + www.toUtf8() + '"'},
        {"\"/home/pi/", '"' + devicePath("/home/pi/").toUtf8()},
        {"server.port = 80\n", "server.port = " + QByteArray::number(port) + "\nserver.bind = \"127.0.0.1\"\n"}};
    for (const auto& m : moves) {
        if (!conf.contains(m.first)) {
            qWarning("the configuration has no %s", m.first.constData());
            return false;
        }
        conf.replace(m.first, m.second);
    }
    const QString confPath = dir.filePath("lighttpd.conf");
    writeFile(confPath, conf);
    server.setProcessChannelMode(QProcess::ForwardedChannels);
    server.start(lighttpd, {"-D", "-f", confPath});
    if (!server.waitForStarted(5000))
        return false;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < testenv::scaled(5000)) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        if (s.waitForConnected(200))
            return true;
        panel.pump(100);
    }
    return false;
}

Reply TestE2eLabView::get(const QByteArray& method, const QByteArray& target, const QByteArray& body)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    Reply reply;
    if (!s.waitForConnected(3000))
        return reply;
    QByteArray request = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!body.isEmpty())
        request += "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    s.write(request + "\r\n" + body);
    QByteArray raw;
    QElapsedTimer t;
    t.start();
    while (s.state() != QAbstractSocket::UnconnectedState && t.elapsed() < 5000) {
        s.waitForReadyRead(200);
        raw += s.readAll();
    }
    raw += s.readAll();
    const int split = raw.indexOf("\r\n\r\n");
    const QList<QByteArray> statusLine = raw.left(raw.indexOf("\r\n")).split(' ');
    reply.status = statusLine.size() > 1 ? statusLine.at(1).toInt() : 0;
    reply.body = split >= 0 ? raw.mid(split + 4) : QByteArray();
    return reply;
}

QString TestE2eLabView::dumpPage(const QString& pathAndQuery)
{
    QTemporaryDir profile;
    QProcess browser;
    browser.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                             "--disable-background-networking", "--disable-component-update", "--disable-sync",
                             "--user-data-dir=" + profile.path(), "--virtual-time-budget=4000", "--dump-dom",
                             QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(pathAndQuery)});
    QElapsedTimer t;
    t.start();
    while (browser.state() != QProcess::NotRunning && t.elapsed() < testenv::scaled(60000))
        panel.pump(100);
    if (browser.state() != QProcess::NotRunning) {
        browser.kill();
        browser.waitForFinished(3000);
        return QString();
    }
    return QString::fromUtf8(browser.readAllStandardOutput());
}

// A firing of the hostile name failed, "Lang" running: the browser shows the
// running firing as the panel's model has it, the records newest first, the
// first firing's chart equal to its record (set and actual), its download equal
// to the file, and the hostile name as text. A huge and a broken record are
// shown as such, and the rest of the page with them.
void TestE2eLabView::browserShowsFiringsAndRecords()
{
    QVERIFY(!kurzRecord.isEmpty());
    const int before = FiringRecordStore(recordsDir()).Files().size();
    sim().command("start " + kHostile);
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    panel.pump(3000);
    sim().command("fail E12");
    const std::optional<FiringRecord> hostile = newestFinished(before, 30000);
    QVERIFY2(hostile, qPrintable(sim().tail()));
    QCOMPARE(hostile->program, kHostile);
    hostileRecord = QFileInfo(hostile->path).fileName();
    QVERIFY(panel.home());

    // A huge record, one of a later version with header keys and row kinds
    // this page does not know, and a broken one (brought in by hand, say).
    QVERIFY(writeFile(recordsDir() + "/firing-000100.csv",
                      "furnacepanel firing record,1\nprogram,Huge\n" + QByteArray(6 * 1024 * 1024, 'x')));
    QVERIFY(writeFile(recordsDir() + "/firing-000101.csv",
                      "furnacepanel firing record,2\nserial_number,X1\nprogram,\"Zirkon, \"\"neu\"\"\"\nfurnace_model,M\n"
                      "segment,1,10,900,5\nstart,2026-12-14 08:02\nresult,completed\nkind,seconds,actual_C,set_C,text\n"
                      "sample,0,25,25,\nnote,5,,,later\nsample,60,40,35,\nerror,70,,,E3\n"));
    QVERIFY(writeFile(recordsDir() + "/firing-000102.csv",
                      "furnacepanel firing record,2\nprogram,\"unclosed\nkind,seconds\n"));

    sim().command("start Lang");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    // The status follows within its write interval: "Lang" in its first segment, with samples.
    const fenra::Mainwindow::RunningFiring* firing = panel.window()->GetFiring();
    QElapsedTimer t;
    t.start();
    auto live = [this] { return status().value("firing").toObject(); };
    while (t.elapsed() < testenv::scaled(40000)
           && !(live().value("program").toString() == "Lang" && live().value("samples").toArray().size() >= 3))
        panel.pump(200);
    QVERIFY2(live().value("program").toString() == "Lang", readFile(statusFile()).constData());
    QCOMPARE(live().value("segments").toInt(), 2);
    QVERIFY(startServer());

    // The page shows what the status held at some moment of its run: no older
    // than the status now (the model's values of its last write), no newer than
    // the model at the end. The chamber heats up, the time left goes down.
    const int lowTemp = live().value("actual_C").toInt(-1);
    const int firstSegment = live().value("segment").toInt(-1);
    const long long mostLeft = live().value("remaining_min").toInt(-1);
    QVERIFY(lowTemp > 0 && mostLeft > 0);
    const QString page = dumpPage("/?lang=en#record=" + kurzRecord);
    const int highTemp = firing->GetTemperature();
    const long long leastLeft = firing->GetRemainingMinutes();
    QVERIFY2(page.contains("id=\"record-list\""), qPrintable(page.left(2000)));
    auto text = [&page](const QString& id) {
        const auto m = QRegularExpression(QStringLiteral("id=\"%1\"[^>]*>([^<]*)<").arg(id)).match(page);
        return m.hasMatch() ? unescape(m.captured(1)) : QStringLiteral("(missing)");
    };

    // The running firing, as the model has it.
    QCOMPARE(text("live-state"), QString("The furnace is firing."));
    QCOMPARE(text("live-program"), QString("Lang"));
    const auto step = QRegularExpression("^(Heating|Holding) · Step (\\d) of 2$").match(text("live-step"));
    QVERIFY2(step.hasMatch() && step.captured(2).toInt() >= firstSegment && step.captured(2).toInt() <= firing->GetSegment(),
             qPrintable(text("live-step")));
    const auto degrees = QRegularExpression("^(\\d+) °C$").match(text("live-actual"));
    QVERIFY2(degrees.hasMatch(), qPrintable(text("live-actual")));
    QVERIFY2(degrees.captured(1).toInt() >= lowTemp && degrees.captured(1).toInt() <= highTemp,
             qPrintable(QStringLiteral("%1 not in %2..%3").arg(text("live-actual")).arg(lowTemp).arg(highTemp)));
    QVERIFY2(QRegularExpression("^\\d+ °C$").match(text("live-set")).hasMatch(), qPrintable(text("live-set")));
    const auto left = QRegularExpression("^(\\d+) min$").match(text("live-left"));
    QVERIFY2(left.hasMatch() && left.captured(1).toLongLong() <= mostLeft && left.captured(1).toLongLong() >= leastLeft,
             qPrintable(text("live-left")));
    QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d$").match(text("live-end")).hasMatch(), qPrintable(text("live-end")));
    QCOMPARE(text("live-result"), "Failed · " + kHostile);
    QVERIFY(QRegularExpression("class=\"live\"[^>]*>.*<polyline class=\"actual\" data-series=\"actual\" points=\"[^\"]+ [^\"]+ [^\"]+\"")
                .match(page)
                .hasMatch());

    // The list, newest first: the running firing, the broken and the huge one, the hostile one, "Kurz".
    const QStringList files = FiringRecordStore(recordsDir()).Files();
    QStringList listed;
    auto items = QRegularExpression("<li class=\"record\" data-file=\"([^\"]+)\"").globalMatch(page);
    while (items.hasNext())
        listed << items.next().captured(1);
    QCOMPARE(listed, files);
    QCOMPARE(listed.mid(1), (QStringList{"firing-000102.csv", "firing-000101.csv", "firing-000100.csv", hostileRecord,
                                         kurzRecord}));
    auto item = [&page](const QString& file) {
        const int at = page.indexOf("data-file=\"" + file + "\"");
        int end = page.indexOf("<li class=\"record\"", at + 1);
        if (end < 0)
            end = page.indexOf("</ol>", at);
        return at < 0 ? QString() : page.mid(at, end - at);
    };
    QVERIFY2(item(kurzRecord).contains("<span class=\"program\">Kurz</span>"), qPrintable(item(kurzRecord)));
    QVERIFY(item(kurzRecord).contains("class=\"result result-completed\">Completed<"));
    QVERIFY(item(hostileRecord).contains("class=\"result result-failed\">Failed<"));
    QVERIFY(item("firing-000100.csv").contains("Too large to show"));
    QVERIFY2(item("firing-000101.csv").contains("<span class=\"program\">Zirkon, \"neu\"</span>")
                 && item("firing-000101.csv").contains(">Completed<") && item("firing-000101.csv").contains("Errors: 1"),
             qPrintable(item("firing-000101.csv")));
    QVERIFY2(item("firing-000102.csv").contains("<span class=\"program\"></span>"), qPrintable(item("firing-000102.csv")));
    // The hostile name is text: escaped in the DOM, no element made of it.
    QVERIFY2(item(hostileRecord).contains("<span class=\"program\">&lt;b&gt;Zr&lt;/b&gt;</span>"),
             qPrintable(item(hostileRecord)));
    QVERIFY(!page.contains("<b>Zr"));

    // The first firing opened: its chart is its record, set and actual, point by point.
    const std::optional<FiringRecord> kurz = FiringRecordStore::Load(recordsDir() + "/" + kurzRecord);
    QVERIFY(kurz && kurz->samples.size() >= 3 && kurz->samples.size() <= 800);
    const QString opened = item(kurzRecord);
    const auto scale = QRegularExpression("class=\"record\" role=\"img\" data-max-s=\"([\\d.]+)\" data-max-t=\"([\\d.]+)\"")
                           .match(opened);
    QVERIFY2(scale.hasMatch(), qPrintable(opened.left(1500)));
    const double maxS = scale.captured(1).toDouble(), maxT = scale.captured(2).toDouble();
    for (const auto& [series, index] : {std::pair<QString, int>{"set", 2}, {"actual", 1}}) {
        const auto m = QRegularExpression("data-series=\"" + series + "\" points=\"([^\"]*)\"").match(opened);
        QVERIFY(m.hasMatch());
        const QStringList points = m.captured(1).split(' ', Qt::SkipEmptyParts);
        QCOMPARE(points.size(), kurz->samples.size());
        for (int i = 0; i < points.size(); ++i) {
            const double px = points.at(i).section(',', 0, 0).toDouble(), py = points.at(i).section(',', 1, 1).toDouble();
            const double seconds = (px - 44) / 588 * maxS, temp = (1 - (py - 10) / 226) * maxT;
            const auto& sample = kurz->samples.at(i);
            const int want = index == 2 ? sample.set : sample.actual;
            QVERIFY2(qAbs(seconds - sample.seconds) <= qMax(1.0, maxS / 588 * 0.1) && qAbs(temp - want) <= 1.0,
                     qPrintable(QStringLiteral("%1 point %2: %3 s %4 °C, record %5 s %6 °C")
                                    .arg(series).arg(i).arg(seconds).arg(temp).arg(sample.seconds).arg(want)));
        }
    }
    QVERIFY(opened.contains("<ul class=\"error-list\">") || kurz->ErrorCount() == 0);
    // Its download is the file, byte for byte.
    const auto link = QRegularExpression("<a class=\"download\" href=\"([^\"]+)\" download=\"([^\"]+)\"").match(opened);
    QVERIFY(link.hasMatch());
    QCOMPARE(link.captured(2), kurzRecord);
    const Reply download = get("GET", "/" + link.captured(1).toUtf8());
    QCOMPARE(download.status, 200);
    QCOMPARE(download.body, readFile(recordsDir() + "/" + kurzRecord));

    // Without a choice the page speaks the panel's language (German here).
    const QString german = dumpPage("/");
    QVERIFY2(german.contains("<h1 data-t=\"title\">Laboransicht</h1>"), qPrintable(german.left(1500)));
    QVERIFY(german.contains("Der Ofen brennt."));
}

// Nothing but the page, the records and the status; nothing but reading.
void TestE2eLabView::serverRefusesTheRest()
{
    if (server.state() != QProcess::Running)
        QSKIP("the web server did not start");
    const QByteArray secret = "not for the lab\n";
    QVERIFY(writeFile(devicePath("/home/pi/secret.txt"), secret));
    QVERIFY(writeFile(devicePath("/home/pi/labview/status.json.tmp"), secret));
    QVERIFY(QFile::link(devicePath("/home/pi/secret.txt"), recordsDir() + "/firing-999999.csv"));
    QVERIFY(QFile::link(devicePath("/home/pi/secret.txt"), devicePath("/usr/share/furnacepanel/labview/labview.css.txt")));
    const QByteArray record = readFile(recordsDir() + "/" + kurzRecord);
    const QByteArray statusBefore = readFile(statusFile());
    struct Case
    {
        QByteArray method, target;
    };
    const QList<Case> refused{
        {"GET", "/records/"},                                  // no listing
        {"GET", "/records/../secret.txt"},                     // out of the folder
        {"GET", "/records/..%2fsecret.txt"},
        {"GET", "/records/%2e%2e/%2e%2e/secret.txt"},
        {"GET", "/../home/pi/secret.txt"},
        {"GET", "/status.json.tmp"},                           // what the panel writes before the rename
        {"GET", "/status.json/../secret.txt"},
        {"GET", "/records/firing-999999.csv"},                 // a link out
        {"GET", "/labview.css.txt"},
        {"GET", "/etc/passwd"},
        {"POST", "/status.json"},
        {"PUT", "/records/" + kurzRecord.toUtf8()},
        {"PUT", "/records/firing-888888.csv"},
        {"DELETE", "/records/" + kurzRecord.toUtf8()},
        {"OPTIONS", "/"},
    };
    for (const Case& c : refused) {
        const Reply r = get(c.method, c.target, c.method == "POST" || c.method == "PUT" ? QByteArray("x") : QByteArray());
        QVERIFY2(r.status >= 400, qPrintable(QStringLiteral("%1 %2: %3").arg(QString(c.method), QString(c.target)).arg(r.status)));
        QVERIFY(!r.body.contains(secret));
    }
    QCOMPARE(readFile(recordsDir() + "/" + kurzRecord), record);
    QVERIFY(!QFileInfo::exists(recordsDir() + "/firing-888888.csv"));
    QCOMPARE(get("GET", "/status.json").status, 200);
    QCOMPARE(get("HEAD", "/records/" + kurzRecord.toUtf8()).status, 200);
    QCOMPARE(get("GET", "/").status, 200);
    QVERIFY(QFile::remove(recordsDir() + "/firing-999999.csv"));
    Q_UNUSED(statusBefore);
}

// Switched off, the status goes and is not written again while firings run.
// The switch is tapped between firings: a running firing brings its page back
// with every report, which on a busy machine may come before the PIN is typed.
void TestE2eLabView::switchedOffWritesNothing()
{
    sim().command("stop");
    QTRY_VERIFY_WITH_TIMEOUT(!panel.window()->GetFiring()->IsRunning(), testenv::scaled(10000));
    panel.pump(500);
    QVERIFY(panel.home());
    sim().command("send guistate==8");
    QVERIFY2(panel.waitForPage("page_ServicePIN"), qPrintable(hands().shownPage()));
    QVERIFY(hands().typePin("4711"));
    QVERIFY2(panel.waitForPage("page_Service"), qPrintable(hands().shownPage()));
    QVERIFY(hands().tap("widget_ServiceLabView"));
    QCOMPARE(readFile(devicePath("/home/pi/.furnacepanel-labview")), QByteArray("off\n"));
    QVERIFY(!panel.window()->findChild<QPushButton*>("pushButton_labViewAddress")->isVisible());
    QVERIFY(!QFileInfo::exists(statusFile()));
    QVERIFY(panel.home());
    sim().command("start Lang");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    panel.pump(testenv::scaled(12000)); // more than one write interval of a running firing
    QVERIFY(panel.window()->GetFiring()->IsRunning());
    QVERIFY(!QFileInfo::exists(statusFile()));
    sim().command("stop");
    panel.pump(500);
    QVERIFY(panel.home());
}

// The package's switch script (run by its unit as root) starts the server only
// for a switch that reads "on", or when the default file says so.
void TestE2eLabView::switchScript_data()
{
    QTest::addColumn<QString>("setting"); // FURNACE_LABVIEW
    QTest::addColumn<QString>("switchFile"); // "-": none; "link": a link to a file that reads on
    QTest::addColumn<QString>("action");
    QTest::newRow("fresh device: off") << "" << "-" << "stop";
    QTest::newRow("switched on") << "" << "on\n" << "start";
    QTest::newRow("switched off") << "" << "off\n" << "stop";
    QTest::newRow("junk") << "" << "onion" << "stop";
    QTest::newRow("a link") << "" << "link" << "stop";
    QTest::newRow("default file: on") << "on" << "-" << "start";
    QTest::newRow("default file: off beats the switch") << "off" << "on\n" << "stop";
}

void TestE2eLabView::switchScript()
{
    QFETCH(QString, setting);
    QFETCH(QString, switchFile);
    QFETCH(QString, action);
    QTemporaryDir root;
    const QString sw = root.filePath("home/pi/.furnacepanel-labview");
    QByteArray script = readFile(testenv::sourceDir() + "/packaging/labview/labview-switch");
    QVERIFY(script.contains("SWITCH=/home/pi/.furnacepanel-labview\n"));
    script.replace("SWITCH=/home/pi/", "SWITCH=" + root.filePath("home/pi/").toUtf8());
    QVERIFY(writeFile(root.filePath("labview-switch"), script));
    QVERIFY(writeFile(root.filePath("bin/systemctl"), "#!/bin/sh\necho \"$*\" > \"$(dirname \"$0\")/called\"\n"));
    QFile::setPermissions(root.filePath("bin/systemctl"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(root.filePath("home/pi"));
    if (switchFile == "link") {
        QVERIFY(writeFile(root.filePath("on"), "on\n"));
        QVERIFY(QFile::link(root.filePath("on"), sw));
    } else if (switchFile != "-") {
        QVERIFY(writeFile(sw, switchFile.toUtf8()));
    }
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", root.filePath("bin") + ":" + env.value("PATH"));
    env.insert("FURNACE_LABVIEW", setting);
    run.setProcessEnvironment(env);
    run.start("sh", {root.filePath("labview-switch")});
    QVERIFY(run.waitForFinished(10000));
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(readFile(root.filePath("bin/called")), (action + " furnacepanel-labview.service\n").toUtf8());
}

QTEST_MAIN(TestE2eLabView)
#include "tst_e2e_labview.moc"
