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
    if (!digits.match(stamp).hasMatch())
        return nullptr;
    return new HealthMark(stamp, parent);
}

HealthMark::HealthMark(const QString& stamp, QObject* parent) : QObject(parent), stamp(stamp)
{
    QCoreApplication::instance()->installEventFilter(this);
}

HealthMark::~HealthMark()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool HealthMark::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        // The window has been painted once: no need to look at every event any more.
        painted = true;
        QCoreApplication::instance()->removeEventFilter(this);
        WriteWhenHealthy();
    }
    return false;
}

void HealthMark::SlotMessageUnderstood()
{
    if (understood < kValidMessages)
        ++understood;
    WriteWhenHealthy();
}

void HealthMark::WriteWhenHealthy()
{
    if (written || !painted || understood < kValidMessages)
        return;
    written = true;
    QString error;
    if (AtomicFile::write(DeviceSettings::healthMarkFile(), stamp.toLatin1() + '\n',
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                              | QFileDevice::ReadOther,
                          &error))
        qDebug().noquote() << "Healthy on trial, noted for the start script:" << stamp;
    else
        qDebug().noquote() << "Could not write the health mark:" << error;
}

} // namespace GlobalElements
} // namespace fenra
