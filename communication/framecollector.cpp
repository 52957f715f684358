#include "framecollector.h"

namespace fenra {
namespace Communication {

void FrameCollector::clear()
{
    buffer.clear();
    collecting = false;
}

QList<QByteArray> FrameCollector::feed(const QByteArray& chunk)
{
    QList<QByteArray> frames;
    const char* data = chunk.constData();
    const int size = chunk.size();
    int pos = 0;
    while (pos < size) {
        if (!collecting) {
            const int stx = chunk.indexOf(STX, pos);
            if (stx < 0)
                break; // noise between frames
            buffer.clear();
            buffer.append(STX);
            collecting = true;
            pos = stx + 1;
            continue;
        }
        // Inside a frame: look for whichever of STX and ETX comes first.
        int i = pos;
        while (i < size && data[i] != STX && data[i] != ETX)
            ++i;
        buffer.append(data + pos, i - pos);
        if (i == size) {
            if (buffer.size() > maxFrameSize)
                clear();
            break;
        }
        if (data[i] == ETX) {
            // The cap holds also for a frame that ends in the chunk that crosses it.
            if (buffer.size() <= maxFrameSize)
                frames.append(buffer);
            clear();
            pos = i + 1;
        } else { // a new STX discards the unfinished frame
            buffer.clear();
            buffer.append(STX);
            pos = i + 1;
        }
    }
    return frames;
}

} // namespace Communication
} // namespace fenra
