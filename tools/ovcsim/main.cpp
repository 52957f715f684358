// ovcsim: plays the furnace controller against the panel over a serial line
// (by default a pseudo-terminal pair whose panel end it prints first).

#include "eventlog.h"
#include "furnace.h"
#include "link.h"
#include "scenario.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

using namespace ovcsim;

namespace {

// Self-pipe for signals: onSignal writes one byte to index 1, and a notifier on index 0 turns it
// into a call of quit inside the event loop. Both stay -1 if socketpair fails, and then no handler
// is installed.
int signalPipe[2] = {-1, -1};

// Only write is called because it is async-signal-safe; its result is ignored because a handler
// has no way to act on a failure.
void onSignal(int)
{
    const char c = 1;
    ssize_t r = ::write(signalPipe[1], &c, 1);
    (void)r;
}

// error must point to a valid string; on failure it is set and an empty list returned. Lines are
// decoded as UTF-8, each without its line ending.
QStringList readLines(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, f.errorString());
        return {};
    }
    QTextStream in(&f);
    in.setCodec("UTF-8");
    QStringList lines;
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ovcsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Furnace controller simulator: polls the panel over a pseudo-terminal pair (or --device) and "
                       "plays the furnace. The first line on standard output is 'PTY <device for the panel>'. "
                       "Commands (scenario language, see README.md) are read from standard input and --scenario."));
    parser.addHelpOption();
    // Each entry becomes one option; a null value marks a flag that takes no argument.
    struct Opt
    {
        const char* name;
        const char* value;
        const char* help;
    };
    const Opt opts[] = {
        {"device", "path", "use this serial device instead of creating a pty pair"},
        {"poll-ms", "ms", "interval of the polling messages (default 200)"},
        {"answer-ms", "ms", "an answer later than this counts as missing (default 1000)"},
        {"speed", "factor", "simulated seconds per real second for firings and the clock (default 1)"},
        {"programs", "file", "start program set (JSON or one transfer text per line)"},
        {"no-programs", nullptr, "start with an empty program memory"},
        {"state", "file", "load the memory from this file if it exists and save every change to it"},
        {"scenario", "file", "run these commands; the simulator ends after the last one"},
        {"keep-running", nullptr, "go on after the scenario file has ended"},
        {"strict", nullptr, "exit non-zero also when protocol problems were seen"},
        {"no-wait", nullptr, "send start-up data at once instead of after the panel's first answer"},
        {"update-file", "file", "the panel update offered on the USB stick"},
        {"block-size", "bytes", "update block size, 1..999 (default 512)"},
        {"block-ms", "ms", "interval of the update blocks (default 20)"},
        {"update-fault", "kind:block", "update fault (digest, drop, dup, swap, checksum, noise), repeatable"},
        {"update-abandon", "blocks", "give the next update up after this many blocks (as if the stick were pulled)"},
        {"stick-programs", "file", "programs that a 'load' from the USB stick adds"},
        {"usb", nullptr, "a USB stick is plugged in at start"},
        {"argon", nullptr, "furnace with argon operation (sends argon==True)"},
        {"initial-start", nullptr, "announce a first start (initialstart, then insulationmissing)"},
        {"lang", "word", "language word (default deutsch)"},
        {"unit", "c|f", "temperature unit (default c)"},
        {"code", "pin", "service PIN sent to the panel (default 5917)"},
        {"maxrate", "n", "highest heating rate in degrees per minute (default 60)"},
        {"name", "text", "type and model series"},
        {"serialno", "text", "serial number"},
        {"hwver", "text", "hardware version"},
        {"swver", "text", "software version"},
        {"ophours", "n", "operating hours"},
        {"clock", "YYYYMMDD HHMM", "start value of the furnace clock (default: local time)"},
        {"selftest", "pass|fail|auto", "overall self-test result (default auto)"},
        {"set", "key=value", "any setting of the 'set' command, repeatable"},
        {"fault", "fault", "a line fault at start, e.g. 'badcrc on' (as the fault command), repeatable"},
        {"quiet", "prefixes", "comma-separated line prefixes not to print (e.g. ANSWER,SEND)"},
        {"verbose", nullptr, "also log empty polls and every update block"},
    };
    for (const Opt& o : opts) {
        QCommandLineOption opt(QString::fromLatin1(o.name), QString::fromLatin1(o.help));
        if (o.value)
            opt.setValueName(QString::fromLatin1(o.value));
        parser.addOption(opt);
    }
    parser.process(app);
    // Short helpers: has and val look up options by name, and die prints to stderr and returns 2,
    // so callers write return die(...) to end main with that code.
    auto has = [&](const char* n) { return parser.isSet(QString::fromLatin1(n)); };
    auto val = [&](const char* n) { return parser.value(QString::fromLatin1(n)); };
    auto die = [](const QString& text) {
        std::fprintf(stderr, "ovcsim: %s\n", qPrintable(text));
        return 2;
    };

    FurnaceConfig cfg;
    // An absent option keeps the FurnaceConfig default and counts as success; a non-integer or a
    // value below min fails. Example: --poll-ms 0 fails with min 1, --poll-ms 50 sets pollMs to
    // 50.
    auto intOpt = [&](const char* n, int* target, int min) {
        if (!has(n))
            return true;
        bool ok = false;
        const int v = val(n).toInt(&ok);
        if (!ok || v < min)
            return false;
        *target = v;
        return true;
    };
    if (!intOpt("poll-ms", &cfg.pollMs, 1) || !intOpt("answer-ms", &cfg.answerMs, 1)
        || !intOpt("block-size", &cfg.blockSize, 1) || !intOpt("block-ms", &cfg.blockMs, 1)
        || !intOpt("maxrate", &cfg.maxRate, 1))
        return die(QStringLiteral("bad numeric option"));
    // intOpt checked the lower bound; this adds the upper one, so block sizes run 1..999.
    if (cfg.blockSize > 999)
        return die(QStringLiteral("--block-size must be at most 999"));
    if (has("speed")) {
        bool ok = false;
        cfg.speed = val("speed").toDouble(&ok);
        if (!ok || cfg.speed <= 0)
            return die(QStringLiteral("bad --speed"));
    }
    // No ok check here: an unparsable value gives 0 hours.
    if (has("ophours"))
        cfg.opHours = val("ophours").toDouble();
    if (has("clock")) {
        // An unparsable value or a wrong format gives an invalid QDateTime, and the program ends
        // with code 2.
        cfg.clock = QDateTime::fromString(val("clock"), QStringLiteral("yyyyMMdd HHmm"));
        if (!cfg.clock.isValid())
            return die(QStringLiteral("bad --clock, expected 'YYYYMMDD HHMM'"));
    }
    // val returns an empty string for an absent option, so these fields are empty unless given.
    cfg.programsFile = val("programs");
    cfg.noPrograms = has("no-programs");
    cfg.stateFile = val("state");
    // Waiting for the panel's first answer is the default; --no-wait turns it off.
    cfg.waitPanel = !has("no-wait");
    cfg.updateFile = val("update-file");
    cfg.stickPrograms = val("stick-programs");
    cfg.argon = has("argon");
    cfg.initialStart = has("initial-start");
    cfg.verbose = has("verbose");
    if (has("lang")) cfg.lang = val("lang");
    if (has("unit")) cfg.unit = val("unit");
    if (has("code")) cfg.code = val("code");
    if (has("name")) cfg.name = val("name");
    if (has("serialno")) cfg.serialNo = val("serialno");
    if (has("hwver")) cfg.hwVersion = val("hwver");
    if (has("swver")) cfg.swVersion = val("swver");
    if (has("selftest")) cfg.stOverall = val("selftest");
    if (has("quiet"))
        EventLog::instance().setQuiet(val("quiet").split(QLatin1Char(','), Qt::SkipEmptyParts));

    Link link;
    QString error;
    // --device selects a real line, otherwise a pty pair is created. The PTY line is logged right
    // after opening and before the furnace exists, so a script reading the output finds the
    // panel's path first.
    const bool opened = has("device") ? link.openDevice(val("device"), &error) : link.openPty(&error);
    if (!opened)
        return die(error);
    logLine(QStringLiteral("PTY %1").arg(link.peerPath()));

    // The start-up options below are applied between construction and furnace.start, in the order
    // they appear on the command line within each kind; the first failure ends the program with
    // code 2.
    Furnace furnace(cfg, &link);
    for (const QString& kv : parser.values(QStringLiteral("set"))) {
        // Splits at the first '=', so the value may itself contain '='; an argument with no '=' is
        // an error.
        const int eq = kv.indexOf(QLatin1Char('='));
        if (eq < 0 || !furnace.setOption(kv.left(eq), kv.mid(eq + 1), &error))
            return die(eq < 0 ? QStringLiteral("--set needs key=value") : error);
    }
    for (const QString& f : parser.values(QStringLiteral("fault")))
        if (!furnace.execute(QStringLiteral("fault"), f, &error))
            return die(error);
    for (const QString& f : parser.values(QStringLiteral("update-fault"))) {
        // kind:block becomes the command argument 'kind block'; anything other than exactly one
        // ':' is rejected with the original text in the message.
        const QStringList p = f.split(QLatin1Char(':'));
        if (p.size() != 2 || !furnace.execute(QStringLiteral("updatefault"), p.join(QLatin1Char(' ')), &error))
            return die(QStringLiteral("bad --update-fault '%1'").arg(f));
    }
    if (has("update-abandon") && !furnace.execute(QStringLiteral("updateabandon"), val("update-abandon"), &error))
        return die(error);
    if (has("usb") && !furnace.execute(QStringLiteral("usb"), QStringLiteral("plugged"), &error))
        return die(error);
    if (!furnace.start(&error))
        return die(error);

    QList<ScenarioRunner*> runners;
    bool strict = has("strict");
    // Exit code order: 1 if any scenario runner counted failures, otherwise 3 when --strict is set
    // and the furnace statistics show protocol problems, otherwise 0.
    auto exitCode = [&]() {
        int failures = 0;
        for (ScenarioRunner* r : runners)
            failures += r->failures();
        if (failures > 0)
            return 1;
        const Stats& s = furnace.stats();
        if (strict && (s.problems || s.wrongstatus || s.badcrc || s.badframe || s.unanswered))
            return 3;
        return 0;
    };
    bool quitting = false;
    // The guard keeps a second trigger, such as a signal after the scenario ended, from saving and
    // logging twice. A negative code means the code is derived from exitCode. State is saved
    // before the statistics and QUIT lines are logged, and app.exit only stops the loop after this
    // handler returns.
    auto quit = [&](int code) {
        if (quitting)
            return;
        quitting = true;
        if (code < 0)
            code = exitCode();
        furnace.saveState();
        logLine(furnace.statsLine());
        logLine(QStringLiteral("QUIT %1").arg(code));
        app.exit(code);
    };

    // Standard input: live commands.
    auto* input = new ScenarioRunner(&furnace, QStringLiteral("stdin"), false, &app);
    runners << input;
    QObject::connect(input, &ScenarioRunner::quitRequested, &app, quit);
    // Holds the bytes after the last newline until the rest of the line arrives; only complete
    // lines reach the runner.
    QByteArray pending;
    auto* stdinNotifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    QObject::connect(stdinNotifier, &QSocketNotifier::activated, &app, [&] {
        char buf[4096];
        // One read per activation; the notifier fires again while more input is waiting.
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        // n == 0 is end of file and n < 0 a read error; both only stop watching standard input and
        // leave the run going.
        if (n <= 0) {
            // End of input: the simulator goes on until quit, a scenario end or a signal.
            stdinNotifier->setEnabled(false);
            return;
        }
        pending.append(buf, int(n));
        QStringList lines;
        int nl;
        // Example: pending 'a\nb' yields the line 'a' and keeps 'b' for the next read.
        while ((nl = pending.indexOf('\n')) >= 0) {
            lines << QString::fromUtf8(pending.left(nl));
            pending.remove(0, nl + 1);
        }
        if (!lines.isEmpty())
            input->addLines(lines);
    });

    if (has("scenario")) {
        // readLines reports a failure only through error, which is empty at this point after the
        // successful steps above.
        const QStringList lines = readLines(val("scenario"), &error);
        if (!error.isEmpty())
            return die(error);
        // The quit and finished handlers are connected before addLines and close, so a signal
        // emitted during those calls still reaches them.
        auto* file = new ScenarioRunner(&furnace, val("scenario"), true, &app);
        runners << file;
        QObject::connect(file, &ScenarioRunner::quitRequested, &app, quit);
        const bool keep = has("keep-running");
        // keep is captured by value; the other captures refer to locals of main, which live until
        // app.exec returns. A failed scenario quits even with --keep-running.
        QObject::connect(file, &ScenarioRunner::finished, &app, [&, keep](bool ok) {
            if (!ok || !keep)
                quit(-1);
        });
        file->addLines(lines);
        file->close();
    }

    // SIGINT/SIGTERM end the run cleanly (state saved, statistics printed).
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto* sn = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(sn, &QSocketNotifier::activated, &app, [&] {
            char c;
            ssize_t r = ::read(signalPipe[0], &c, 1);
            (void)r;
            quit(-1);
        });
        // sa_flags stays zero, so no SA_RESTART: an interrupted system call fails with EINTR,
        // which Link's read and write loops retry.
        struct sigaction sa = {};
        sa.sa_handler = onSignal;
        ::sigemptyset(&sa.sa_mask);
        ::sigaction(SIGINT, &sa, nullptr);
        ::sigaction(SIGTERM, &sa, nullptr);
        ::sigaction(SIGHUP, &sa, nullptr);
    }
    // Ignored so that writing to a closed socket or pipe returns EPIPE instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    return app.exec();
}
