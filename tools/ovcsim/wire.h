#pragma once

// The byte level of the furnace link as the furnace controller sees it: items,
// checksum and STX/ETX framing. Written independently of the panel's code so
// that the simulator checks the panel instead of agreeing with it.

#include <QByteArray>
#include <QList>
#include <QString>

namespace ovcsim {
namespace wire {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;
extern const QByteArray separator; // "$$"

// Checksum value of a body whose items (taken together without separators) have
// the byte sum S: -(S mod 256), so 0 when S mod 256 is 0.
int checksumOf(const QList<QByteArray>& items);
// The checksum field as text: "-47", or "0".
QByteArray checksumText(int value);

// Body of a message: the items joined by "$$", then "$$" and the checksum field.
// Without items the body is empty (the empty poll). crcOffset is added to the
// checksum value (fault injection: anything but 0 gives a wrong checksum; with
// no items a non-zero offset yields a lone, wrong checksum field).
QByteArray buildBody(const QList<QByteArray>& items, int crcOffset = 0);
// STX + body + ETX.
QByteArray frame(const QByteArray& body);

// A received body split into its parts.
struct Body
{
    QList<QByteArray> items; // every part before the checksum field
    QByteArray checksumField;
    bool checksumNumeric = false;
    int checksumValue = 0;    // the field read as an integer (0 if not a number)
    int expectedChecksum = 0; // what the field should say for these items
    bool checksumOk() const { return checksumNumeric && checksumValue == expectedChecksum; }
};
Body parseBody(const QByteArray& body);

// Cuts a byte stream into frames and reports everything that is not a frame.
class FrameSplitter
{
public:
    struct Event
    {
        enum Kind { Frame, Garbage, Unterminated } kind;
        QByteArray bytes; // the body (without STX/ETX) for Frame, the stray bytes otherwise
    };
    QList<Event> feed(const QByteArray& chunk);
    bool inFrame() const { return m_inFrame; }
    // Bytes outside any frame that are still held back (reported with the next STX or by flush()).
    QList<Event> flush();
    // A frame that grows beyond this without its end is line noise: it is
    // reported as unterminated and dropped.
    static constexpr int maxFrameSize = 1 << 20;

private:
    QByteArray m_buffer;
    bool m_inFrame = false;
};

// Printable form of raw bytes for the log: control bytes and bytes above 126 as \xNN.
QString printable(const QByteArray& bytes);
// Reverse of the escapes accepted in scenario texts: \xNN, \n, \r, \t, \\ .
QByteArray unescape(const QString& text);

// Text encodings used on the line: the furnace sends Latin-1, the panel UTF-8.
QByteArray encodeOutgoing(const QString& text);
// Decodes an incoming request; *wasUtf8 tells whether the bytes were valid UTF-8.
QString decodeIncoming(const QByteArray& bytes, bool* wasUtf8 = nullptr);

} // namespace wire
} // namespace ovcsim
