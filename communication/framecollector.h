#pragma once

#include <QByteArray>
#include <QList>

namespace fenra {
namespace Communication {

// Cuts the byte stream of the serial line into frames. A frame starts with STX
// (0x02) and ends with ETX (0x03). However the bytes are split across or packed
// into chunks, every complete frame comes out exactly once, in order. Bytes
// outside a frame are dropped, and a new STX discards an unfinished frame.
class FrameCollector
{
public:
    static constexpr char STX = 0x02;
    static constexpr char ETX = 0x03;
    // An unfinished frame longer than this is dropped: the furnace never sends
    // messages anywhere near this size, so it can only be line noise.
    static constexpr int maxFrameSize = 1 << 20;

    // Feeds one chunk; returns the frames it completes. Each frame starts with its
    // STX and does not include its ETX.
    QList<QByteArray> feed(const QByteArray& chunk);

    bool IsCollecting() const { return collecting; }
    const QByteArray& pending() const { return buffer; }
    void clear();

private:
    QByteArray buffer;
    bool collecting = false;
};

} // namespace Communication
} // namespace fenra
