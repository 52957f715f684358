#pragma once

#include <QObject>
#include <QString>

namespace fenra {
namespace GlobalElements {

// A new program is on trial after an update: the start script starts it with
// the stamp of the pending update in the environment variable
// DeviceSettings::trialVariable. The program reports itself healthy once it
// has painted its window and answered valid messages of the furnace: it writes
// the stamp into the health mark (DeviceSettings::healthMarkFile()), and only
// then does the start script keep it. Outside a trial nothing is written.
class HealthMark : public QObject
{
    Q_OBJECT
public:
    static constexpr int kValidMessages = 3;

    // Null when the program is not on trial (no stamp, or not a stamp).
    static HealthMark* FromEnvironment(QObject* parent);
    HealthMark(const QString& stamp, QObject* parent);
    ~HealthMark() override;

    bool IsWritten() const { return written; }

public Q_SLOTS:
    // A valid message of the furnace has been answered.
    void SlotMessageUnderstood();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WriteWhenHealthy();

    QString stamp;
    bool painted = false;
    int understood = 0;
    bool written = false;
};

} // namespace GlobalElements
} // namespace fenra
