/*
 * Builds and parses frame bodies made of items joined by "$$" with a trailing checksum, wraps
 * bodies in STX/ETX, splits an incoming byte stream back into frames and stray bytes, and converts
 * between bytes and text for logs and typed input. The checksum is the negated sum of the item
 * bytes modulo 256, without the separators, so its text runs from "0" to "-255". FrameSplitter
 * keeps its buffer and in-frame flag between feed calls, so a frame may arrive spread over any
 * number of chunks.
 */
#include "wire.h"

#include <QTextCodec>

namespace ovcsim {
namespace wire {

const QByteArray separator("$$");

int checksumOf(const QList<QByteArray>& items)
{
    unsigned sum = 0;
    for (const QByteArray& item : items)
        for (char c : item)
            sum += static_cast<unsigned char>(c);
    // Example: the single item "AB" sums 65+66=131 and gives -131. No items give 0.
    return -static_cast<int>(sum % 256);
}

QByteArray checksumText(int value) { return QByteArray::number(value); }

QByteArray buildBody(const QList<QByteArray>& items, int crcOffset)
{
    // With no items there is no separator: the body is empty, or holds just the offset when one is
    // given.
    if (items.isEmpty())
        return crcOffset == 0 ? QByteArray() : checksumText(crcOffset);
    QByteArray body;
    for (const QByteArray& item : items) {
        body += item;
        body += separator;
    }
    // crcOffset is added to the correct value, so any nonzero offset makes the checksum mismatch.
    // Items {"AB"} with offset 0 give "AB$$-131".
    body += checksumText(checksumOf(items) + crcOffset);
    return body;
}

QByteArray frame(const QByteArray& body) { return STX + body + ETX; }

Body parseBody(const QByteArray& body)
{
    Body result;
    QList<QByteArray> parts;
    int start = 0;
    for (;;) {
        const int pos = body.indexOf(separator, start);
        if (pos < 0) {
            parts.append(body.mid(start));
            break;
        }
        parts.append(body.mid(start, pos - start));
        start = pos + separator.size();
    }
    // The last part is always the checksum field. A body without "$$" therefore has no items, and
    // its whole text is the checksum field.
    result.checksumField = parts.takeLast();
    result.items = parts;
    result.checksumValue = result.checksumField.toInt(&result.checksumNumeric);
    if (result.checksumField.isEmpty() && parts.isEmpty()) {
        // An empty frame carries nothing, not even a checksum field: it stands for 0.
        result.checksumNumeric = true;
        result.checksumValue = 0;
    }
    result.expectedChecksum = checksumOf(result.items);
    return result;
}

QList<FrameSplitter::Event> FrameSplitter::feed(const QByteArray& chunk)
{
    QList<Event> events;
    for (char c : chunk) {
        if (c == STX) {
            if (!m_buffer.isEmpty() || m_inFrame)
                events.append({m_inFrame ? Event::Unterminated : Event::Garbage, m_buffer});
            m_buffer.clear();
            m_inFrame = true;
        } else if (c == ETX && m_inFrame) {
            events.append({Event::Frame, m_buffer});
            m_buffer.clear();
            m_inFrame = false;
        } else {
            m_buffer.append(c);
            if (m_buffer.size() > maxFrameSize) {
                // Only the first 64 bytes are reported. After the reset, the rest of that frame
                // counts as bytes outside a frame.
                events.append({m_inFrame ? Event::Unterminated : Event::Garbage, m_buffer.left(64)});
                m_buffer.clear();
                m_inFrame = false;
            }
        }
    }
    return events;
}

QList<FrameSplitter::Event> FrameSplitter::flush()
{
    QList<Event> events;
    // A partial frame stays buffered, waiting for more chunks; only stray bytes outside a frame
    // are reported.
    if (!m_inFrame && !m_buffer.isEmpty()) {
        events.append({Event::Garbage, m_buffer});
        m_buffer.clear();
    }
    return events;
}

QString printable(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // The backslash is doubled so unescape() can read the text back. A newline shows as
        // "\x0a".
        if (c == '\\')
            out += QLatin1String("\\\\");
        else if (c < 32 || c > 126)
            out += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else
            out += QLatin1Char(ch);
    }
    return out;
}

QByteArray unescape(const QString& text)
{
    const QByteArray in = text.toUtf8();
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        // A lone backslash at the end is kept as it is.
        if (c != '\\' || i + 1 >= in.size()) {
            out += c;
            continue;
        }
        const char n = in.at(++i);
        switch (n) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        case 'x': {
            bool ok = false;
            // "\x" needs two hex digits after it. Otherwise "\x" is kept literally and the
            // following characters are read normally.
            const int v = i + 2 < in.size() ? in.mid(i + 1, 2).toInt(&ok, 16) : 0;
            if (ok) {
                out += static_cast<char>(v);
                i += 2;
            } else {
                out += "\\x";
            }
            break;
        }
        default: out += '\\'; out += n; break;
        }
    }
    return out;
}

QByteArray encodeOutgoing(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // Characters up to U+00FF become their Latin-1 byte, for example "é" gives 0xE9. Anything
    // above becomes '?'.
    for (QChar ch : text)
        out += ch.unicode() <= 0xff ? static_cast<char>(ch.unicode()) : '?';
    return out;
}

QString decodeIncoming(const QByteArray& bytes, bool* wasUtf8)
{
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    // Only bytes that decode fully, with no invalid sequences and no cut-off sequence at the end,
    // count as UTF-8; plain ASCII counts as UTF-8. Otherwise Latin-1 maps every byte to one
    // character.
    const bool ok = state.invalidChars == 0 && state.remainingChars == 0;
    if (wasUtf8)
        *wasUtf8 = ok;
    return ok ? text : QString::fromLatin1(bytes);
}

} // namespace wire
} // namespace ovcsim
