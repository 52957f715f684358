// The simulated furnace: settings and the commands of the console and of scenarios.
#include "furnace.h"

#include "catalogue.h"
#include "eventlog.h"
#include "link.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>

#include <cmath>
#include <limits>

namespace ovcsim {

namespace {

// Turns a fault count argument into a count: empty gives 1, "on" or "always" give -1 (the
// FaultState value meaning until "fault off"), and anything else must be a non-negative integer.
// For example, "3" gives 3, while "-2" and "x" give false. On failure *count may still have been
// written, so callers must go by the return value.
bool parseCount(const QString& text, int* count)
{
    if (text.isEmpty()) {
        *count = 1;
        return true;
    }
    if (text == QLatin1String("on") || text == QLatin1String("always")) {
        *count = -1;
        return true;
    }
    bool ok = false;
    *count = text.toInt(&ok);
    return ok && *count >= 0;
}

} // namespace

// ---------------------------------------------------------------- commands

// The settings ("set KEY VALUE" and the command-line options): a number with its
// smallest allowed value, or a text, and where it goes. Settings that act at
// once (the clock speed, the timers) do so after the value is taken.
struct Settings
{
    using F = Furnace;
    enum Kind { Int, Double, Text };
    struct Row
    {
        const char* key;
        Kind kind;
        // Inclusive lower bound: "poll-ms 0" is refused because its minimum is 1, while "temp-ms
        // 0" is taken and means never.
        double min;                                   // for numbers
        // Receives the parsed number (0 for Text settings) and the value text as written. Any
        // immediate effect, such as a timer restart, happens inside this function.
        void (*apply)(F& f, double number, const QString& text);
    };
    static const Row rows[];
};

// clang-format off
const Settings::Row Settings::rows[] = {
    {"speed",            Settings::Double, 0.001, [](Furnace& f, double v, const QString&) { f.setClock(f.now()); f.m_cfg.speed = v; }},
    {"poll-ms",          Settings::Int,    1, [](Furnace& f, double v, const QString&) { f.m_cfg.pollMs = int(v); f.m_pollTimer->start(int(v)); }},
    {"lost-after",       Settings::Int,    1, [](Furnace& f, double v, const QString&) { f.m_cfg.lostAfter = int(v); }},
    {"answer-ms",        Settings::Int,    1, [](Furnace& f, double v, const QString&) { f.m_cfg.answerMs = int(v); }},
    {"temp-ms",          Settings::Int,    0, [](Furnace& f, double v, const QString&) { f.m_cfg.tempMs = int(v); }},
    {"info-ms",          Settings::Int,    0, [](Furnace& f, double v, const QString&) { f.m_cfg.infoMs = int(v); }},
    {"device-ms",        Settings::Int,    0, [](Furnace& f, double v, const QString&) { f.m_cfg.deviceMs = int(v); }},
    {"max-items",        Settings::Int,    1, [](Furnace& f, double v, const QString&) { f.m_cfg.maxItems = int(v); }},
    {"chunk-delay-ms",   Settings::Int,    0, [](Furnace& f, double v, const QString&) { f.m_cfg.chunkDelayMs = int(v); }},
    {"door-ms",          Settings::Int,    0, [](Furnace& f, double v, const QString&) { f.m_cfg.doorMs = int(v); }},
    {"selftest-ms",      Settings::Int,    0, [](Furnace& f, double v, const QString&) { f.m_cfg.selftestStepMs = int(v); }},
    {"usb-ms",           Settings::Int,    0, [](Furnace& f, double v, const QString&) { f.m_cfg.usbMs = int(v); }},
    {"selftest.door",    Settings::Text,   0, [](Furnace& f, double, const QString& t) { f.m_cfg.stDoor = t; }},
    {"selftest.heater",  Settings::Text,   0, [](Furnace& f, double, const QString& t) { f.m_cfg.stHeater = t; }},
    {"selftest.cooling", Settings::Text,   0, [](Furnace& f, double, const QString& t) { f.m_cfg.stCooling = t; }},
    {"selftest.argon",   Settings::Text,   0, [](Furnace& f, double, const QString& t) { f.m_cfg.stArgon = t; }},
    {"selftest",         Settings::Text,   0, [](Furnace& f, double, const QString& t) { f.m_cfg.stOverall = t; }},
    {"usb-result",       Settings::Text,   0, [](Furnace& f, double, const QString& t) { f.m_cfg.usbResult = t; }},
    {"update-file",      Settings::Text,   0, [](Furnace& f, double, const QString& t) { f.m_cfg.updateFile = t; }},
    {"block-size",       Settings::Int,    1, [](Furnace& f, double v, const QString&) { f.m_cfg.blockSize = int(v); }},
    {"block-ms",         Settings::Int,    1, [](Furnace& f, double v, const QString&) {
         // The value is stored first, so a block timer started later also uses it.
         f.m_cfg.blockMs = int(v);
         // An active timer is restarted so a running update takes the new pace at once. An idle
         // timer stays stopped.
         if (f.m_blockTimer->isActive())
             f.m_blockTimer->start(int(v));
     }},
    {"update-idle-ms",   Settings::Int,    1, [](Furnace& f, double v, const QString&) { f.m_cfg.updateIdleMs = int(v); }},
    {"fail-segment",     Settings::Int,    0, [](Furnace& f, double v, const QString&) { f.m_cfg.failSegment = int(v); }},
    {"fail-code",        Settings::Text,   0, [](Furnace& f, double, const QString& t) { f.m_cfg.failCode = t; }},
    {"end-temp",         Settings::Double, 0, [](Furnace& f, double v, const QString&) { f.m_cfg.firing.endTemp = v; }},
    {"late-esttime",     Settings::Int,    0, [](Furnace& f, double v, const QString&) { f.m_cfg.lateEstTime = v != 0; }},
    {"hold-extra",       Settings::Double, 0, [](Furnace& f, double v, const QString&) { f.m_cfg.firing.holdExtra = v; }},
    {"cool-rate",        Settings::Double, 0.1, [](Furnace& f, double v, const QString&) { f.m_cfg.firing.maxCoolRate = v; }},
    {"maxrate",          Settings::Int,    1, [](Furnace& f, double v, const QString&) { f.m_cfg.maxRate = int(v); }},
    {"code",             Settings::Text,   0, [](Furnace& f, double, const QString& t) { f.m_cfg.code = t; }},
    {"lang",             Settings::Text,   0, [](Furnace& f, double, const QString& t) { f.m_cfg.lang = t; }},
    {"unit",             Settings::Text,   0, [](Furnace& f, double, const QString& t) { f.m_cfg.unit = t; }},
    {"stick-programs",   Settings::Text,   0, [](Furnace& f, double, const QString& t) { f.m_cfg.stickPrograms = t; }},
    {"verbose",          Settings::Text,   0, [](Furnace& f, double, const QString& t) {
         // Anything other than "0" or "off" turns verbose logging on, so "no" or "false" also
         // enable it.
         f.m_cfg.verbose = t != QLatin1String("0") && t != QLatin1String("off");
     }},
};
// clang-format on

bool Furnace::setOption(const QString& key, const QString& value, QString* error)
{
    // Linear search with an exact, case-sensitive key comparison; the first matching row wins.
    const Settings::Row* row = nullptr;
    for (const Settings::Row& r : Settings::rows) {
        if (key == QLatin1String(r.key)) {
            row = &r;
            break;
        }
    }
    if (!row) {
        *error = QStringLiteral("unknown setting '%1'").arg(key);
        return false;
    }
    // Stays 0 for Text settings, which read only the text argument of apply.
    double number = 0;
    if (row->kind != Settings::Text) {
        bool good = false;
        number = row->kind == Settings::Int ? value.toInt(&good) : value.toDouble(&good);
        // A block holds at most 999 bytes: its length field has three digits.
        const double max = key == QLatin1String("block-size") ? 999 : std::numeric_limits<double>::max();
        // Both bounds are inclusive. Only block-size has an upper limit: "block-size 999" passes
        // and "block-size 1000" fails. A value that does not parse fails before any change is
        // made.
        if (!good || number < row->min || number > max) {
            *error = QStringLiteral("bad value '%1' for %2").arg(value, key);
            return false;
        }
    }
    // Runs only after validation, so a rejected value leaves the configuration and the timers
    // untouched.
    row->apply(*this, number, value);
    return true;
}

// The device commands of the scenario language, one row per command (see
// README). A handler gets the command, its arguments as written and split into
// words; it returns false with *error set for bad arguments.
struct Commands
{
    using F = Furnace;
    // Holds references to execute's locals, so a Call is valid only for the duration of the
    // handler it is passed to.
    struct Call
    {
        const QString& command;
        const QString& args;
        const QStringList& words;
        QString* error;
        // False (with the usage in *error) when fewer than n words were given.
        bool need(int n) const
        {
            // Counts the words split on spaces, not characters: "set speed" has one word and fails
            // need(2).
            if (words.size() < n) {
                *error = QStringLiteral("%1 needs %2 argument(s)").arg(command).arg(n);
                return false;
            }
            return true;
        }
        bool fail(const QString& text) const
        {
            *error = text;
            return false;
        }
    };
    struct Row
    {
        const char* command;
        bool (*run)(F& f, const Call& c);
    };
    static const Row rows[];

    // The whole argument text, spaces included, becomes one queued item.
    static bool send(F& f, const Call& c)
    {
        if (!c.need(1))
            return false;
        f.queueItem(c.args);
        return true;
    }
    // One message right now with exactly these items ("$$"-joined, checksum added).
    static bool frame(F& f, const Call& c)
    {
        // Items are cut at each "$$" of the unescaped text. "a$$b$$" gives "a", "b" and a trailing
        // empty item; text without "$$" gives one item.
        QList<QByteArray> clean;
        const QByteArray raw = wire::unescape(c.args);
        for (int pos = 0; !raw.isEmpty();) {
            const int s = raw.indexOf("$$", pos);
            clean.append(raw.mid(pos, s < 0 ? -1 : s - pos));
            if (s < 0)
                break;
            pos = s + 2;
        }
        QByteArray bytes;
        QList<F::Poll> polls;
        // Builds the message with startsUpdate and faults both false, so it skips the item queue
        // and any scheduled faults and goes out immediately.
        f.buildMessage(clean, false, false, &bytes, &polls);
        // Logs the sequence number and body of the first record that buildMessage appended.
        logLine(QStringLiteral("SEND #%1 %2").arg(polls.first().seq).arg(wire::printable(polls.first().body)));
        f.transmit(bytes, polls, 0);
        return true;
    }
    static bool raw(F& f, const Call& c)
    {
        // The unescaped bytes go straight to the link, bypassing buildMessage and transmit.
        f.m_link->send(wire::unescape(c.args));
        return true;
    }
    static bool fault(F& f, const Call& c)
    {
        if (!c.need(1))
            return false;
        const QString kind = c.words.at(0);
        const QString a1 = c.words.value(1), a2 = c.words.value(2);
        int count = 1;
        // Clears every fault counter, packing and silence together.
        if (kind == QLatin1String("off")) {
            f.m_faults = F::FaultState();
            f.m_pack = 0;
            f.m_silentUntil = 0;
        } else if (kind == QLatin1String("badcrc") || kind == QLatin1String("garbage") || kind == QLatin1String("strayst")
                   || kind == QLatin1String("truncate") || kind == QLatin1String("bytewise")) {
            // The same COUNT rule applies to all five kinds: empty means once, "on"/"always" means
            // until "fault off".
            if (!parseCount(a1, &count))
                return c.fail(QStringLiteral("bad count '%1'").arg(a1));
            if (kind == QLatin1String("badcrc"))
                f.m_faults.badcrc = count;
            else if (kind == QLatin1String("garbage"))
                f.m_faults.garbage = count;
            else if (kind == QLatin1String("strayst"))
                f.m_faults.strayStx = count;
            else if (kind == QLatin1String("truncate"))
                f.m_faults.truncate = count;
            else {
                // "bytewise" is a split with a chunk size of 1.
                f.m_faults.split = count;
                f.m_faults.splitSize = 1;
            }
        } else if (kind == QLatin1String("split")) {
            bool ok = false;
            const int size = a1.toInt(&ok);
            // SIZE is required and must be at least 1. COUNT is optional and defaults to one
            // message through parseCount("").
            if (!ok || size < 1 || !parseCount(a2, &count))
                return c.fail(QStringLiteral("usage: fault split SIZE [COUNT]"));
            f.m_faults.split = count;
            f.m_faults.splitSize = size;
        } else if (kind == QLatin1String("pack")) {
            bool ok = false;
            // Without an argument the pack size is 3. Any value below 2 is refused.
            const int n = a1.isEmpty() ? 3 : a1.toInt(&ok);
            if ((!a1.isEmpty() && !ok) || n < 2)
                return c.fail(QStringLiteral("usage: fault pack N (N >= 2)"));
            f.m_pack = n;
        } else if (kind == QLatin1String("silence")) {
            bool ok = false;
            const double s = a1.toDouble(&ok);
            if (!ok || s < 0)
                return c.fail(QStringLiteral("usage: fault silence SECONDS"));
            // The deadline is measured on the real elapsed timer: "fault silence 2.5" silences for
            // 2500 ms from now, and 0 ends a silence at once.
            f.m_silentUntil = f.m_real.elapsed() + qint64(s * 1000);
        } else {
            return c.fail(QStringLiteral("unknown fault '%1'").arg(kind));
        }
        // Only a fault that was accepted is logged, with its arguments as written.
        f.event(QStringLiteral("fault %1").arg(c.args));
        return true;
    }
    static bool door(F& f, const Call& c)
    {
        // Both directions name "furnace" as the cause passed to moveDoor.
        if (c.words.value(0) == QLatin1String("open"))
            f.moveDoor(true, QStringLiteral("furnace"));
        else if (c.words.value(0) == QLatin1String("close"))
            f.moveDoor(false, QStringLiteral("furnace"));
        else
            return c.fail(QStringLiteral("usage: door open|close"));
        return true;
    }
    // error, reseterror
    static bool error(F& f, const Call& c)
    {
        if (!c.need(1))
            return false;
        // Handles both "error" and "reseterror". With "error E1,E2", E1 and then E2 are prepended,
        // so E2 ends up first in both lists. "reseterror" removes only the first occurrence of
        // each code.
        for (const QString& code : c.args.split(QLatin1Char(','))) {
            if (c.command == QLatin1String("error")) {
                f.m_activeErrors.prepend(code);
                f.m_errorHistory.prepend(code);
            } else {
                f.m_activeErrors.removeOne(code);
            }
        }
        // The item carries the arguments unchanged, for example "reseterror==E1,E2".
        f.queueItem(c.command + QStringLiteral("==") + c.args);
        return true;
    }
    static bool matchanged(F& f, const Call& c)
    {
        if (!c.need(1))
            return false;
        // The material is kept in m_pendingMaterial and announced in the same step.
        f.m_pendingMaterial = c.args;
        f.queueItem(QStringLiteral("matchanged==") + c.args);
        return true;
    }
    static bool insulationmissing(F& f, const Call&)
    {
        // Both the flag and the queued item are set, without an argument.
        f.m_insulationMissing = true;
        f.queueItem(QStringLiteral("insulationmissing"));
        return true;
    }
    // userinteraction, waitforuserinteraction
    static bool userinteraction(F& f, const Call&)
    {
        // Serves both "userinteraction" and "waitforuserinteraction" and always queues the latter
        // name.
        f.m_userInteraction = true;
        f.queueItem(QStringLiteral("waitforuserinteraction"));
        return true;
    }
    static bool argon(F& f, const Call& c)
    {
        // Every argument except "off", including no argument at all, turns argon on.
        f.m_cfg.argon = c.words.value(0) != QLatin1String("off");
        f.queueItem(f.m_cfg.argon ? QStringLiteral("argon==True") : QStringLiteral("argon==False"));
        return true;
    }
    static bool stargon(F& f, const Call& c)
    {
        // Without an argument the reported self-test result is "fail".
        f.queueItem(QStringLiteral("stargon==") + (c.args.isEmpty() ? QStringLiteral("fail") : c.args));
        return true;
    }
    static bool usb(F& f, const Call& c)
    {
        // Only "plugged" and "unplugged" change the stick state. "done" and "failed" are only
        // reported, and a missing word fails with the usage text.
        const QString v = c.words.value(0);
        if (v == QLatin1String("plugged"))
            f.m_usbPlugged = true;
        else if (v == QLatin1String("unplugged"))
            f.m_usbPlugged = false;
        else if (v != QLatin1String("done") && v != QLatin1String("failed"))
            return c.fail(QStringLiteral("usage: usb plugged|unplugged|done|failed"));
        f.queueItem(QStringLiteral("usb==") + v);
        return true;
    }
    static bool selftest(F& f, const Call&)
    {
        f.runSelftest();
        return true;
    }
    static bool initialstart(F& f, const Call&)
    {
        f.queueItem(QStringLiteral("initialstart"));
        return true;
    }
    static bool devicedata(F& f, const Call&)
    {
        f.sendDeviceData();
        return true;
    }
    static bool programs(F& f, const Call&)
    {
        f.sendAllPrograms();
        return true;
    }
    static bool list(F& f, const Call&)
    {
        // Logs each stored program in its transfer text form, then the program count.
        for (const FurnaceProgram& p : f.m_memory.programs())
            logLine(QStringLiteral("PROGRAM %1").arg(p.toTransferText()));
        logLine(QStringLiteral("PROGRAMS %1").arg(f.m_memory.count()));
        return true;
    }
    static bool start(F& f, const Call& c)
    {
        if (!c.need(1))
            return false;
        // The last comma separates an optional pre-dry number. "Glaze,15" starts "Glaze" with 15.
        // "A,B" fails toInt, so the whole "A,B" is the name and pre-dry is 0.
        const int comma = c.args.lastIndexOf(QLatin1Char(','));
        bool ok = false;
        const int preDry = comma < 0 ? 0 : c.args.mid(comma + 1).toInt(&ok);
        f.startFiring(comma < 0 || !ok ? c.args : c.args.left(comma), ok ? preDry : 0, QStringLiteral("furnace"));
        return true;
    }
    static bool stop(F& f, const Call&)
    {
        f.stopFiring();
        return true;
    }
    static bool restart(F& f, const Call&)
    {
        f.powerCut();
        return true;
    }
    static bool failFiring(F& f, const Call& c)
    {
        // Refused unless a firing runs. Otherwise any given code is queued and made active before
        // the firing ends as failed.
        if (!f.m_firing.running())
            return c.fail(QStringLiteral("no firing runs"));
        if (!c.args.isEmpty()) {
            f.queueItem(QStringLiteral("error==") + c.args);
            f.m_activeErrors.prepend(c.args);
        }
        f.endFiring(false, QStringLiteral("by command"));
        return true;
    }
    static bool temp(F& f, const Call& c)
    {
        bool ok = false;
        const double t = c.args.toDouble(&ok);
        if (!ok)
            return c.fail(QStringLiteral("usage: temp CELSIUS"));
        // Setting both the curve and the measured value and zeroing the rate leaves no lag or
        // overshoot from before. The new value is sent at once.
        f.m_temp = t;
        f.m_actual = t;
        f.m_actualRate = 0;
        f.sendTemp();
        return true;
    }
    static bool clock(F& f, const Call& c)
    {
        // Only the exact pattern of eight date digits, a space and four time digits is accepted.
        const QDateTime t = QDateTime::fromString(c.args, QStringLiteral("yyyyMMdd HHmm"));
        if (!t.isValid())
            return c.fail(QStringLiteral("usage: clock YYYYMMDD HHMM"));
        f.setClock(t);
        f.sendClock();
        return true;
    }
    static bool updateabandon(F& f, const Call& c)
    {
        // "off" gives -1 (never). Otherwise a non-negative block count is required, and 0 is
        // allowed.
        bool ok = false;
        const int blocks = c.words.value(0).toInt(&ok);
        if (c.words.value(0) == QLatin1String("off"))
            f.m_updateAbandonAfter = -1;
        else if (!ok || blocks < 0)
            return c.fail(QStringLiteral("usage: updateabandon BLOCKS, or updateabandon off"));
        else
            f.m_updateAbandonAfter = blocks;
        return true;
    }
    static bool updatefault(F& f, const Call& c)
    {
        // "off" clears every planned block fault. Otherwise the fault is keyed by block number, so
        // a second fault for the same block replaces the first.
        if (c.words.value(0) == QLatin1String("off")) {
            f.m_updateFaults.clear();
            return true;
        }
        UpdateSender::Fault fault;
        bool ok = false;
        const int block = c.words.value(1).toInt(&ok);
        if (!UpdateSender::faultFromName(c.words.value(0), &fault) || !ok || block < 0)
            return c.fail(QStringLiteral("usage: updatefault digest|drop|dup|swap|checksum|noise BLOCK, or updatefault off"));
        f.m_updateFaults.insert(block, fault);
        return true;
    }
    static bool request(F& f, const Call& c)
    {
        if (!c.need(1))
            return false;
        // The text is acted on through handleRequest as if the panel had sent it, and it is marked
        // as local in the log.
        f.event(QStringLiteral("acting on local request '%1'").arg(c.args));
        f.handleRequest(c.args);
        return true;
    }
    static bool set(F& f, const Call& c)
    {
        if (!c.need(2))
            return false;
        // The first word is the key. The value is the rest of the arguments, so text settings may
        // contain spaces.
        return f.setOption(c.words.at(0), c.args.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty), c.error);
    }
    static bool stats(F& f, const Call&)
    {
        logLine(f.statsLine());
        return true;
    }
    static bool resetstats(F& f, const Call&)
    {
        f.resetStats();
        return true;
    }
    static bool save(F& f, const Call&)
    {
        f.saveState();
        return true;
    }
};

// Two aliases share a handler: "reseterror" uses error and "waitforuserinteraction" uses
// userinteraction. Handlers that must tell them apart check c.command.
const Commands::Row Commands::rows[] = {
    {"send", send},
    {"frame", frame},
    {"raw", raw},
    {"fault", fault},
    {"door", door},
    {"error", error},
    {"reseterror", error},
    {"matchanged", matchanged},
    {"insulationmissing", insulationmissing},
    {"userinteraction", userinteraction},
    {"waitforuserinteraction", userinteraction},
    {"argon", argon},
    {"stargon", stargon},
    {"usb", usb},
    {"selftest", selftest},
    {"initialstart", initialstart},
    {"devicedata", devicedata},
    {"programs", programs},
    {"list", list},
    {"start", start},
    {"stop", stop},
    {"restart", restart},
    {"fail", failFiring},
    {"temp", temp},
    {"clock", clock},
    {"updateabandon", updateabandon},
    {"updatefault", updatefault},
    {"request", request},
    {"set", set},
    {"stats", stats},
    {"resetstats", resetstats},
    {"save", save},
};

// Looks up the command by exact name and runs its handler, whose result it returns. An unknown
// name fails without side effects.
bool Furnace::execute(const QString& command, const QString& args, QString* error)
{
    // The words are split on single spaces with empty parts dropped, while args stays as written
    // for handlers that need the raw text, such as send, start and frame.
    const QStringList words = args.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const Commands::Row& row : Commands::rows) {
        if (command == QLatin1String(row.command))
            return row.run(*this, Commands::Call{command, args, words, error});
    }
    *error = QStringLiteral("unknown command '%1'").arg(command);
    return false;
}

} // namespace ovcsim
