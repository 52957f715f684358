/*
 * Decides when a program on trial has proven itself and writes its stamp once. The
 * application-wide event filter waits for the first widget paint. The message slot adds up service
 * time from the spacing of understood messages, and the firing slot notes a completed firing. Each
 * of these paths calls WriteWhenProven(), which checks all conditions together, so they may arrive
 * in any order.
 */
#include "healthmark.h"

#include "atomicfile.h"
#include "devicesettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QDebug>
#include <QRegularExpression>

namespace fenra {
namespace GlobalElements {

HealthMark* HealthMark::FromEnvironment(QObject* parent)
{
    const QString stamp = qEnvironmentVariable(DeviceSettings::trialVariable);
    // The unpack script's stamp: the local time as digits.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,20}$"));
    // An unset variable gives an empty string, which fails this match, so no object is made and
    // nothing is written outside a trial.
    if (!digits.match(stamp).hasMatch())
        return nullptr;
    return new HealthMark(stamp, parent);
}

HealthMark::HealthMark(const QString& stamp, QObject* parent, qint64 serviceMs, qint64 messageGapMs)
    : QObject(parent), stamp(stamp), serviceNeeded(serviceMs), messageGap(messageGapMs)
{
    // Installed on the application, the filter sees every object's events, which is how the first
    // paint of any widget is caught. An application object must already exist.
    QCoreApplication::instance()->installEventFilter(this);
}

HealthMark::~HealthMark()
{
    // Checked because the application may already be gone when this object is destroyed.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool HealthMark::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        // The window has been painted once: no need to look at every event any more.
        painted = true;
        QCoreApplication::instance()->removeEventFilter(this);
        WriteWhenProven();
    }
    // Returning false lets the paint go on as usual.
    return false;
}

void HealthMark::SlotMessageUnderstood()
{
    // The first message only starts the clock. Each later one adds the time since the previous one
    // if that gap is within the limit. For example, messages at 0 s, 5 s and 25 s add 5 s, because
    // the 20 s gap counts for nothing.
    if (lastMessage.isValid()) {
        const qint64 gap = lastMessage.restart();
        if (gap <= messageGap)
            service += gap;
    } else {
        lastMessage.start();
    }
    WriteWhenProven();
}

void HealthMark::SlotFiringCompleted()
{
    firingCompleted = true;
    WriteWhenProven();
}

void HealthMark::WriteWhenProven()
{
    // The flag is set before the write, so the mark is attempted once only, even if the write
    // fails.
    if (written || !painted || (service < serviceNeeded && !firingCompleted))
        return;
    written = true;
    QString error;
    // The file gets mode 0644, and its content is the stamp followed by a newline.
    if (AtomicFile::write(DeviceSettings::healthMarkFile(), stamp.toLatin1() + '\n',
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                              | QFileDevice::ReadOther,
                          &error))
        qDebug().noquote() << "Proven in service on trial (" << (firingCompleted ? "a firing completed" : "messages answered")
                           << "), noted for the start script:" << stamp;
    else
        qDebug().noquote() << "Could not write the health mark:" << error;
}

} // namespace GlobalElements
} // namespace fenra
