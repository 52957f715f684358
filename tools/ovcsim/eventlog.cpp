/*
 * Process-wide log that prints each line to standard output unless it starts with a quiet prefix,
 * and keeps every line with a running index for later look-ups.
 */
#include "eventlog.h"

#include <cstdio>

namespace ovcsim {

EventLog& EventLog::instance()
{
    static EventLog log;
    return log;
}

void EventLog::line(const QString& raw)
{
    // One event per line: control characters (a line break in a request, say) are escaped.
    QString text;
    text.reserve(raw.size());
    for (QChar ch : raw) {
        // A tab, code 9, becomes the four characters \x09.
        if (ch.unicode() < 32 || ch.unicode() == 127)
            text += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += ch;
    }
    bool quiet = false;
    for (const QString& p : m_quiet)
        if (text.startsWith(p))
            quiet = true;
    if (!quiet) {
        const QByteArray bytes = text.toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
    }
    m_lines.append(text);
    // Quiet lines are still stored and signalled. Past 200000 lines the oldest 100000 go and
    // m_base grows by as much, so an index keeps naming the same line.
    if (m_lines.size() > 200000) {
        m_lines.erase(m_lines.begin(), m_lines.begin() + 100000);
        m_base += 100000;
    }
    Q_EMIT lineAdded(text);
}

} // namespace ovcsim
