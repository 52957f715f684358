// Firing records: the records controller (recordscontroller.h) owns the
// recorder, its views and their wiring; the window builds it and shows a
// record's QR code for it.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "firingrecord.h"
#include "firingrecorder.h"
#include "recordscontroller.h"

#include <QDebug>

namespace fenra {
namespace Mainwindow {

void MainWindow::ConnectRecords()
{
    records = new RecordsController(ui, furnaceState, progHandler, popupHost, msgHandler, this,
                                    [this](const Programs::FiringRecord& record) { ShowRecordQRCode(record); });
    connect(records, &RecordsController::SignalChangeRunningProgram, this, &MainWindow::SlotChartClicked);
    recorder = records->GetRecorder();
    recordStore = records->GetStore();
}

void MainWindow::ShowRecordQRCode(const Programs::FiringRecord& record)
{
    QString failure;
    // The furnace that fired it; an old record without one names the furnace connected now.
    if (!ShowQRCodeOf(record.Summary(recorder->SerialNumber()), QStringLiteral("/home/pi/Downloads/RecordQRCode"),
                      10000, &failure))
        qDebug().noquote() << QStringLiteral("QR code script failed for a firing record");
}

} // namespace Mainwindow
} // namespace fenra
