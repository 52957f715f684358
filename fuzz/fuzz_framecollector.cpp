// Frame collector: whatever bytes arrive and however the line cuts them into
// chunks, the frames that come out are the same as when the bytes arrive one by
// one, each starts with STX and holds no STX or ETX after it.
//
// Input: 4 bytes that seed the chunk sizes, then the bytes of the line.

#include "framecollector.h"
#include "fuzzcommon.h"

#include <QList>

using fenra::Communication::FrameCollector;

namespace {
// The collector's rule, byte by byte: STX starts (or restarts) a frame, ETX
// ends it, everything outside a frame is dropped.
QList<QByteArray> reference(const QByteArray& line, QByteArray* pending, bool* collecting)
{
    QList<QByteArray> frames;
    QByteArray buffer;
    bool inFrame = false;
    for (const char b : line) {
        if (!inFrame) {
            if (b == FrameCollector::STX) {
                buffer = QByteArray(1, FrameCollector::STX);
                inFrame = true;
            }
        } else if (b == FrameCollector::ETX) {
            frames.append(buffer);
            buffer.clear();
            inFrame = false;
        } else if (b == FrameCollector::STX) {
            buffer = QByteArray(1, FrameCollector::STX);
        } else {
            buffer.append(b);
        }
    }
    *pending = buffer;
    *collecting = inFrame;
    return frames;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzcommon::setUp();
    if (size < 4)
        return 0;
    quint32 seed = quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16 | quint32(data[3]) << 24;
    const QByteArray line = fuzzcommon::bytes(data + 4, size - 4);

    QByteArray refPending;
    bool refCollecting = false;
    const QList<QByteArray> expected = reference(line, &refPending, &refCollecting);

    FrameCollector whole;
    const QList<QByteArray> atOnce = whole.feed(line);
    FUZZ_CHECK(atOnce == expected, "one chunk");

    FrameCollector pieces;
    QList<QByteArray> chunked;
    int pos = 0;
    while (pos < line.size()) {
        seed = seed * 1103515245u + 12345u;
        const int len = 1 + int((seed >> 16) % 64u);
        chunked += pieces.feed(line.mid(pos, len));
        pos += len;
    }
    pieces.feed(QByteArray()); // an empty chunk changes nothing
    FUZZ_CHECK(chunked == expected, "random chunks");

    for (const FrameCollector* c : {&whole, &pieces}) {
        FUZZ_CHECK(c->collecting() == refCollecting, "collecting state");
        FUZZ_CHECK(c->pending() == refPending, "pending bytes");
    }
    for (const QByteArray& frame : expected) {
        FUZZ_CHECK(frame.startsWith(FrameCollector::STX), "frame start");
        FUZZ_CHECK(frame.indexOf(FrameCollector::STX, 1) < 0 && !frame.contains(FrameCollector::ETX), "frame body");
    }
    return 0;
}
