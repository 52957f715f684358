/*
 * Splits a byte array into blocks, formats each block's message, and plans one transfer pass in
 * which chosen blocks are damaged, dropped, doubled, swapped, given a checksum field or preceded
 * by noise. begin() builds m_plan from m_blocks and m_faults. next() empties the resend queue
 * before the plan, so blocks the panel asks for again go out ahead of the rest of the first pass.
 * Resent messages always come from blockMessage(), so a fault affects only a block's first pass.
 * setData() or load() must come before begin(), and begin() must be called again after the faults
 * change.
 */
#include "updatesender.h"

#include "wire.h"

#include <QCryptographicHash>
#include <QFile>

namespace ovcsim {

bool UpdateSender::faultFromName(const QString& name, Fault* fault)
{
    // Some faults have two names: "dup"/"duplicate" and "swap"/"reorder".
    static const QMap<QString, Fault> names = {
        {QStringLiteral("digest"), Fault::Digest},       {QStringLiteral("drop"), Fault::Drop},
        {QStringLiteral("dup"), Fault::Duplicate},       {QStringLiteral("duplicate"), Fault::Duplicate},
        {QStringLiteral("swap"), Fault::Swap},           {QStringLiteral("reorder"), Fault::Swap},
        {QStringLiteral("checksum"), Fault::Checksum},   {QStringLiteral("noise"), Fault::Noise}};
    const auto it = names.find(name);
    if (it == names.end())
        return false;
    *fault = it.value();
    return true;
}

bool UpdateSender::load(const QString& path, int blockSize, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2").arg(path, f.errorString());
        return false;
    }
    setData(f.readAll(), blockSize);
    return true;
}

void UpdateSender::setData(const QByteArray& data, int blockSize)
{
    // The data length field has three digits.
    blockSize = qBound(1, blockSize, 999);
    m_data = data;
    m_blocks.clear();
    // The last block may be shorter: 2500 bytes with size 1000 give 1000, 1000 and 500. Empty data
    // gives no blocks.
    for (int pos = 0; pos < data.size(); pos += blockSize)
        m_blocks.append(data.mid(pos, blockSize));
}

QString UpdateSender::md5() const
{
    return QString::fromLatin1(QCryptographicHash::hash(m_data, QCryptographicHash::Md5).toHex());
}

QByteArray UpdateSender::blockMessage(int n) const
{
    const QByteArray& d = m_blocks.at(n);
    // Example: block 7 with 512 bytes starts "000007512", then Base64, '&' and 32 hex digits.
    // rightJustified pads but never cuts a longer number.
    return QByteArray::number(n).rightJustified(6, '0') + QByteArray::number(d.size()).rightJustified(3, '0')
           + d.toBase64() + '&' + QCryptographicHash::hash(d, QCryptographicHash::Md5).toHex();
}

void UpdateSender::begin()
{
    // Counters and the resend queue restart with every pass.
    m_plan.clear();
    m_resend.clear();
    m_resends = 0;
    m_sent = 0;
    for (int n = 0; n < m_blocks.size(); ++n) {
        const QByteArray good = blockMessage(n);
        const auto f = m_faults.find(n);
        if (f == m_faults.end()) {
            m_plan.append({n, good});
            continue;
        }
        switch (f.value()) {
        case Fault::Digest: {
            QByteArray bad = good;
            // Flip the last hex digit of the digest.
            const int last = bad.size() - 1;
            // '0' becomes '1' and any other digit becomes '0', so the digit always changes.
            bad[last] = bad.at(last) == '0' ? '1' : '0';
            m_plan.append({n, bad});
            break;
        }
        // A dropped block goes out only if the panel asks for it again.
        case Fault::Drop:
            break;
        case Fault::Duplicate:
            m_plan.append({n, good});
            m_plan.append({n, good});
            break;
        case Fault::Swap:
            // Goes out behind the next block (handled when that one is planned).
            m_plan.append({n, good});
            // The swap happens only if a next block exists and has no fault of its own. Example:
            // swap on 3 plans 2, 4, 3, 5. ++n keeps block 4 from being planned twice.
            if (n + 1 < m_blocks.size() && !m_faults.contains(n + 1)) {
                m_plan.insert(m_plan.size() - 1, {n + 1, blockMessage(n + 1)});
                ++n;
            }
            break;
        case Fault::Checksum: {
            const QList<QByteArray> items{good};
            // The checksum covers the correct message as one item and follows the usual "$$"
            // separator.
            m_plan.append({n, good + wire::separator + wire::checksumText(wire::checksumOf(items))});
            break;
        }
        case Fault::Noise:
            // Block -1 marks a message that belongs to no block.
            m_plan.append({-1, QByteArrayLiteral("noise between blocks")});
            m_plan.append({n, good});
            break;
        }
    }
}

QByteArray UpdateSender::next(int* blockNumber)
{
    if (!m_resend.isEmpty()) {
        const int n = m_resend.takeFirst();
        if (blockNumber)
            *blockNumber = n;
        ++m_sent;
        return blockMessage(n);
    }
    // The same empty array stands for "nothing left" after both resends and plan are used up.
    if (m_plan.isEmpty())
        return QByteArray();
    const Planned p = m_plan.takeFirst();
    if (blockNumber)
        *blockNumber = p.block;
    ++m_sent;
    return p.message;
}

bool UpdateSender::requestResend(int n)
{
    if (n < 0 || n >= m_blocks.size())
        return false;
    ++m_resends;
    // Every request is counted, but each block waits in the queue at most once.
    if (!m_resend.contains(n))
        m_resend.append(n);
    return true;
}

} // namespace ovcsim
