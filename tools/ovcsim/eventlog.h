#pragma once

// Every line the simulator reports goes through here: it is printed on
// standard output at once (one event per line) and kept, so that scenario
// expectations can look back at what already happened.

#include <QObject>
#include <QString>
#include <QStringList>

namespace ovcsim {

class EventLog : public QObject
{
    Q_OBJECT
public:
    static EventLog& instance();

    // Prints and records one line.
    void line(const QString& text);
    void setQuiet(const QStringList& prefixes) { m_quiet = prefixes; }

    // Lines are numbered from 0 on for the whole run; old ones are dropped
    // once many have collected, so look-ups start at firstIndex() at the earliest.
    qint64 firstIndex() const { return m_base; }
    qint64 endIndex() const { return m_base + m_lines.size(); }
    const QString& at(qint64 index) const { return m_lines.at(int(index - m_base)); }

Q_SIGNALS:
    void lineAdded(const QString& text);

private:
    EventLog() = default;
    QStringList m_lines;
    qint64 m_base = 0;
    QStringList m_quiet;
};

inline void logLine(const QString& text) { EventLog::instance().line(text); }

} // namespace ovcsim
