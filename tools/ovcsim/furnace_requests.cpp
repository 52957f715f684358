// The simulated furnace: what it does with the requests of the panel.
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

namespace ovcsim {

// ---------------------------------------------------------------- requests

void Furnace::problem(const QString& text)
{
    // Problems are counted in the statistics; notes and events below are only logged.
    ++m_stats.problems;
    logLine(QStringLiteral("PROBLEM ") + text);
}

void Furnace::note(const QString& text) { logLine(QStringLiteral("NOTE ") + text); }
void Furnace::event(const QString& text) { logLine(QStringLiteral("EVENT ") + text); }

// What the panel can ask, one row per key: whether the request stands alone
// (a value is then a problem) or carries a value, and what the furnace does.
// A handler returns false when it has refused the request (after saying why);
// the form of the request is checked only for one it took.
struct PanelRequests
{
    using F = Furnace;
    // key is the request word, bare says whether it must come without a value, and handle acts on
    // it.
    struct Row
    {
        const char* key;
        bool bare;
        bool (*handle)(F& f, const QString& key, const QString& value);
    };
    // handleRequest searches this table in order and takes the first row whose key matches.
    static const Row rows[];

    // A value that is not a number is reported but still kept as the panel page.
    static bool guistate(F& f, const QString&, const QString& value)
    {
        bool ok = false;
        value.toUInt(&ok);
        if (!ok)
            f.problem(QStringLiteral("guistate with a value that is not a page number: '%1'").arg(value));
        f.m_panelPage = value;
        return true;
    }
    static bool hpstart(F& f, const QString&, const QString& value)
    {
        // Splitting at the last comma lets the name hold commas: "Glaze, fine,30" gives the name
        // "Glaze, fine" and pre-drying 30.
        const int comma = value.lastIndexOf(QLatin1Char(','));
        bool ok = false;
        const int preDry = comma < 0 ? 0 : value.mid(comma + 1).toInt(&ok);
        if (comma < 0 || !ok) {
            f.problem(QStringLiteral("hpstart without ',<pre-dry minutes>': '%1'").arg(value));
            return false;
        }
        f.startFiring(value.left(comma), preDry, QStringLiteral("at once"));
        return true;
    }
    static bool timer(F& f, const QString&, const QString& value)
    {
        // An empty value clears only a timed start; a start waiting for the door stays. Returning
        // false also skips the missing-value check.
        if (value.isEmpty()) {
            if (f.m_hasPending && f.m_pending.at.isValid()) {
                f.m_hasPending = false;
                f.event(QStringLiteral("start time cleared"));
            }
            return false;
        }
        // YYYYMMDD,HHMM,name,pre-dry minutes (the name may hold commas)
        const int c1 = value.indexOf(QLatin1Char(','));
        const int c2 = c1 < 0 ? -1 : value.indexOf(QLatin1Char(','), c1 + 1);
        const int cl = value.lastIndexOf(QLatin1Char(','));
        bool ok = false;
        // The pre-drying field is read only when a last comma lies beyond the second one, so that
        // a name field exists. Otherwise ok stays false and the request is refused.
        const int preDry = cl > c2 ? value.mid(cl + 1).toInt(&ok) : 0;
        const QDate date = QDate::fromString(value.left(c1), QStringLiteral("yyyyMMdd"));
        const QTime time = QTime::fromString(value.mid(c1 + 1, c2 - c1 - 1), QStringLiteral("HHmm"));
        if (c2 < 0 || cl <= c2 || !ok || !date.isValid() || !time.isValid()) {
            f.problem(QStringLiteral("timer request not of the form YYYYMMDD,HHMM,name,minutes: '%1'").arg(value));
            return false;
        }
        const QString name = value.mid(c2 + 1, cl - c2 - 1);
        f.startFiring(name, preDry, QStringLiteral("timer"));
        // The time is set only if this request's program actually became the pending start, since
        // startFiring may refuse it. A time already passed starts the firing on the next
        // modelTick.
        if (f.m_hasPending && f.m_pending.name == name && !f.m_firing.running()) {
            f.m_pending.at = QDateTime(date, time);
            if (f.m_pending.at <= f.now())
                f.note(QStringLiteral("start time %1 has passed: starting now").arg(f.m_pending.at.toString(Qt::ISODate)));
            else
                f.event(QStringLiteral("start of '%1' at %2").arg(name, f.m_pending.at.toString(Qt::ISODate)));
        }
        return true;
    }
    static bool hpstop(F& f, const QString&, const QString&)
    {
        f.stopFiring();
        return true;
    }
    static bool movedoor(F& f, const QString&, const QString&)
    {
        // The door is locked during a firing except while pre-drying or when m_userInteraction is
        // set, and that flag is used up by one move.
        if (f.m_firing.running() && !f.m_firing.preDrying() && !f.m_userInteraction) {
            f.note(QStringLiteral("door stays locked during a firing"));
            return false;
        }
        f.m_userInteraction = false;
        // The door is toggled: it opens if it is closed or closing, and closes otherwise.
        f.moveDoor(f.m_door == F::Door::Closed || f.m_door == F::Door::Closing, QStringLiteral("movedoor"));
        return true;
    }
    static bool doorclose(F& f, const QString&, const QString&)
    {
        if (f.m_door == F::Door::Open || f.m_door == F::Door::Opening) {
            f.moveDoor(false, QStringLiteral("doorclose"));
        } else if (f.m_door == F::Door::Closed) {
            // A closed door is confirmed, so the panel learns it is closed.
            f.queueItem(QStringLiteral("doorclosed"));
            f.note(QStringLiteral("doorclose while the door is closed"));
        } else {
            f.note(QStringLiteral("doorclose while the door is closing"));
        }
        return true;
    }
    // The flag is cleared even when it was not set.
    static bool insulationinsert(F& f, const QString&, const QString&)
    {
        if (!f.m_insulationMissing)
            f.note(QStringLiteral("insulationinsert without a missing insulation"));
        f.m_insulationMissing = false;
        f.event(QStringLiteral("door insulation in place"));
        return true;
    }
    // matchanged, matnotchanged
    static bool material(F& f, const QString& key, const QString&)
    {
        // m_pendingMaterial must have been set before. Accepting sets argon only when the new
        // material is argon; either answer clears the pending change.
        if (f.m_pendingMaterial.isEmpty()) {
            f.problem(QStringLiteral("%1 without a material change").arg(key));
            return false;
        }
        if (key == QLatin1String("matchanged")) {
            f.m_cfg.argon = f.m_pendingMaterial == QLatin1String("argon");
            f.event(QStringLiteral("material set-up now %1").arg(f.m_pendingMaterial));
        } else {
            f.event(QStringLiteral("material change to %1 refused").arg(f.m_pendingMaterial));
        }
        f.m_pendingMaterial.clear();
        return true;
    }
    static bool tofavorite(F& f, const QString&, const QString& value)
    {
        // The last comma separates the flag, so "Glaze, fine,true" refers to "Glaze, fine". The
        // state is saved only when the flag actually changes.
        const int comma = value.lastIndexOf(QLatin1Char(','));
        const QString flag = comma < 0 ? QString() : value.mid(comma + 1);
        if (flag != QLatin1String("true") && flag != QLatin1String("false")) {
            f.problem(QStringLiteral("tofavorite not of the form name,true|false: '%1'").arg(value));
            return false;
        }
        FurnaceProgram* p = f.m_memory.find(value.left(comma));
        if (!p) {
            f.problem(QStringLiteral("tofavorite for unknown program '%1'").arg(value.left(comma)));
            return false;
        }
        if (p->favorite != (flag == QLatin1String("true"))) {
            p->favorite = flag == QLatin1String("true");
            f.event(QStringLiteral("program '%1' favourite %2").arg(p->name, flag));
            f.saveState();
        }
        return true;
    }
    // heatfile, hpchange
    static bool program(F& f, const QString& key, const QString& value)
    {
        // Both keys store the program; only hpchange may also alter a running firing.
        f.storeProgram(value, key == QLatin1String("hpchange"));
        return true;
    }
    static bool hpdelete(F& f, const QString&, const QString& value)
    {
        // An unknown name is only a note, and fixed or service programs are refused. Deleting the
        // running program does not stop the firing.
        const FurnaceProgram* p = f.m_memory.find(value);
        if (!p) {
            f.note(QStringLiteral("hpdelete of unknown program '%1'").arg(value));
        } else if (!p->isUser()) {
            f.problem(QStringLiteral("hpdelete of the %1 program '%2' refused")
                          .arg(p->isService() ? QStringLiteral("service") : QStringLiteral("fixed"), value));
        } else {
            if (f.m_firing.running() && f.m_firing.programName() == value)
                f.note(QStringLiteral("the running program '%1' is deleted").arg(value));
            f.m_memory.remove(value);
            f.event(QStringLiteral("program '%1' deleted").arg(value));
            f.saveState();
        }
        return true;
    }
    static bool hfresend(F& f, const QString&, const QString&)
    {
        f.event(QStringLiteral("sending all %1 programs again").arg(f.m_memory.count()));
        f.sendAllPrograms();
        return true;
    }
    static bool deletefailurelist(F& f, const QString&, const QString&)
    {
        f.m_errorHistory.clear();
        f.event(QStringLiteral("failure list cleared"));
        return true;
    }
    static bool redost(F& f, const QString&, const QString&)
    {
        if (f.m_firing.running()) {
            f.problem(QStringLiteral("self-test requested during a firing"));
            return false;
        }
        f.runSelftest();
        return true;
    }
    static bool unit(F& f, const QString&, const QString& value)
    {
        if (value != QLatin1String("f") && value != QLatin1String("c")) {
            f.problem(QStringLiteral("unit '%1' is neither f nor c").arg(value));
            return false;
        }
        if (value != f.m_cfg.unit) {
            f.m_cfg.unit = value;
            f.queueItem(QStringLiteral("unit==") + value);
            f.saveState();
        }
        return true;
    }
    static bool lang(F& f, const QString&, const QString& value)
    {
        if (value.isEmpty()) {
            f.problem(QStringLiteral("lang without a language word"));
            return false;
        }
        // Echo only a change: the panel repeats a language it has loaded.
        if (value != f.m_cfg.lang) {
            f.m_cfg.lang = value;
            f.queueItem(QStringLiteral("lang==") + value);
            f.saveState();
        }
        return true;
    }
    static bool date(F& f, const QString&, const QString& value)
    {
        const QDate d = QDate::fromString(value, QStringLiteral("yyyyMMdd"));
        if (value.size() != 8 || !d.isValid()) {
            f.problem(QStringLiteral("date '%1' is not YYYYMMDD").arg(value));
            return false;
        }
        f.setClock(QDateTime(d, f.now().time()));
        f.sendClock();
        return true;
    }
    static bool time(F& f, const QString&, const QString& value)
    {
        const QTime t = QTime::fromString(value, QStringLiteral("HHmm"));
        if (value.size() != 4 || !t.isValid()) {
            f.problem(QStringLiteral("time '%1' is not HHMM").arg(value));
            return false;
        }
        f.setClock(QDateTime(f.now().date(), t));
        f.sendClock();
        return true;
    }
    static bool defaultsettings(F& f, const QString&, const QString&)
    {
        // Only user programs are removed. Language and unit go back to englischUS and c, and the
        // panel is told only of the ones that changed.
        const int n = f.m_memory.removeUserPrograms();
        if (n > 0)
            f.note(QStringLiteral("%1 own programs were still stored at the factory reset").arg(n));
        if (f.m_cfg.lang != QLatin1String("englischUS")) {
            f.m_cfg.lang = QStringLiteral("englischUS");
            f.queueItem(QStringLiteral("lang==englischUS"));
        }
        if (f.m_cfg.unit != QLatin1String("c")) {
            f.m_cfg.unit = QStringLiteral("c");
            f.queueItem(QStringLiteral("unit==c"));
        }
        f.event(QStringLiteral("factory settings"));
        f.saveState();
        return true;
    }
    static bool update(F& f, const QString&, const QString&)
    {
        f.startUpdate();
        return true;
    }
    // configupdate, load, save, backup
    static bool usb(F& f, const QString& key, const QString&)
    {
        // The request word becomes the operation, so only load can merge stick programs in
        // usbOperation.
        f.usbOperation(key);
        return true;
    }
    static bool resend(F& f, const QString&, const QString& value)
    {
        bool ok = false;
        const int n = value.toInt(&ok);
        // Every case returns true, so a bare resend is still reported as missing its value. Only
        // an accepted request is counted.
        if (f.m_updateState != F::UpdateState::Streaming)
            f.problem(QStringLiteral("resend==%1 outside an update").arg(value));
        else if (!ok || !f.m_update.requestResend(n))
            f.problem(QStringLiteral("resend of block '%1', which does not exist").arg(value));
        else
            ++f.m_stats.resends;
        return true;
    }
    static bool endupdate(F& f, const QString&, const QString&)
    {
        // Ending an update that is not streaming is only reported.
        if (f.m_updateState != F::UpdateState::Streaming)
            f.problem(QStringLiteral("endupdate outside an update"));
        else
            f.finishUpdate(true, QString());
        return true;
    }
    static bool ovcupdate(F& f, const QString&, const QString&)
    {
        // The request is logged and nothing else happens.
        f.event(QStringLiteral("the panel asks the furnace to update itself"));
        return true;
    }
};

// clang-format off
const PanelRequests::Row PanelRequests::rows[] = {
    {"guistate", false, guistate},
    {"hpstart", false, hpstart},
    {"timer", false, timer},
    {"hpstop", true, hpstop},
    {"movedoor", true, movedoor},
    {"doorclose", true, doorclose},
    {"insulationinsert", true, insulationinsert},
    {"matchanged", true, material},
    {"matnotchanged", true, material},
    {"tofavorite", false, tofavorite},
    {"heatfile", false, program},
    {"hpchange", false, program},
    {"hpdelete", false, hpdelete},
    {"hfresend", true, hfresend},
    {"deletefailurelist", true, deletefailurelist},
    {"redost", true, redost},
    {"unit", false, unit},
    {"lang", false, lang},
    {"date", false, date},
    {"time", false, time},
    {"defaultsettings", true, defaultsettings},
    {"update", true, update},
    {"configupdate", true, usb},
    {"load", true, usb},
    {"save", true, usb},
    {"backup", true, usb},
    {"resend", false, resend},
    {"endupdate", true, endupdate},
    {"ovcupdate", true, ovcupdate},
};
// clang-format on

void Furnace::handleRequest(const QString& text)
{
    // The text splits at the first "==": "hpstart==Glaze,30" gives the key hpstart and the value
    // "Glaze,30". "hpstop==" has an empty value but still counts as carrying one.
    const int sep = text.indexOf(QLatin1String("=="));
    const QString key = sep < 0 ? text : text.left(sep);
    const QString value = sep < 0 ? QString() : text.mid(sep + 2);
    const bool hasValue = sep >= 0;

    const PanelRequests::Row* row = nullptr;
    for (const PanelRequests::Row& r : PanelRequests::rows) {
        if (key == QLatin1String(r.key)) {
            row = &r;
            break;
        }
    }
    if (!row) {
        problem(QStringLiteral("unknown request '%1'").arg(text));
        return;
    }
    // The handler runs first, and the form is checked only when it took the request, so a refused
    // request is not reported twice.
    if (!row->handle(*this, key, value))
        return;
    if (hasValue && row->bare)
        problem(QStringLiteral("request '%1' carries a value").arg(text));
    else if (!hasValue && !row->bare)
        problem(QStringLiteral("request '%1' without a value").arg(text));
}

} // namespace ovcsim
