#pragma once

// Streams an update file to the panel in blocks: block number (6 digits), data
// length (3 digits), the data in Base64, "&", the MD5 digest of the data in
// lowercase hex. Knows the faults a flaky line could cause and serves the
// panel's requests for blocks again.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace ovcsim {

class UpdateSender
{
public:
    enum class Fault {
        Digest,    // the block goes out once with a damaged digest
        Drop,      // the block is left out on the first pass
        Duplicate, // the block goes out twice in a row
        Swap,      // the block goes out after the one that follows it
        Checksum,  // the block carries a "$$" checksum field as a normal message would
        Noise      // a message that is not a block goes out before the block
    };
    static bool faultFromName(const QString& name, Fault* fault);

    bool load(const QString& path, int blockSize, QString* error);
    void setData(const QByteArray& data, int blockSize);
    void addFault(Fault fault, int block) { m_faults.insert(block, fault); }
    void clearFaults() { m_faults.clear(); }
    const QMap<int, Fault>& faults() const { return m_faults; }

    int blockCount() const { return m_blocks.size(); }
    const QByteArray& data() const { return m_data; }
    QString md5() const;

    // The correct message of block n.
    QByteArray blockMessage(int n) const;

    // Transfer: begin() plans the first pass with its faults; next() gives the
    // message to send now (resent blocks first, in the order asked for), or an
    // empty array when nothing is left to send.
    void begin();
    QByteArray next(int* blockNumber = nullptr);
    // A "resend==n" request. Returns false if n is no block of this file.
    bool requestResend(int n);
    bool firstPassDone() const { return m_plan.isEmpty(); }
    bool idle() const { return m_plan.isEmpty() && m_resend.isEmpty(); }
    int resendCount() const { return m_resends; }
    int sentCount() const { return m_sent; }

private:
    struct Planned
    {
        int block;
        QByteArray message;
    };
    QByteArray m_data;
    QList<QByteArray> m_blocks;
    QMap<int, Fault> m_faults;
    QList<Planned> m_plan;
    QList<int> m_resend;
    int m_resends = 0;
    int m_sent = 0;
};

} // namespace ovcsim
