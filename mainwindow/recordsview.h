#pragma once

#include "firingrecord.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace fenra {
namespace Mainwindow {

// The actual chamber temperature over time against the set temperature, on a
// time axis in minutes; large enough to read from two metres.
class TemperatureTimeChart : public QWidget
{
    Q_OBJECT

public:
    explicit TemperatureTimeChart(QWidget* parent = nullptr);
    void SetSamples(const QList<Programs::FiringRecord::Sample>& samples, bool fahrenheit);
    int SampleCount() const { return samples.size(); }

Q_SIGNALS:
    void SignalClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QList<Programs::FiringRecord::Sample> samples;
    bool fahrenheit = false;
};

// "Firing records": the list of records, newest first, and one record with
// its chart, result and errors. It covers the whole window and is closed by
// its back button or when the furnace asks for a page.
class RecordsView : public QWidget
{
    Q_OBJECT

public:
    RecordsView(Programs::FiringRecordStore* store, QWidget* parent);

    // Reads the list afresh and shows it.
    void ShowList();
    // Shows one record (by path).
    void ShowRecord(const QString& path);
    QListWidget* List() const { return list; }
    TemperatureTimeChart* Chart() const { return chart; }
    QLabel* RecordText() const { return recordText; }
    QPushButton* QrButton() const { return qrButton; }
    QPushButton* BackButton() const { return backButton; }
    bool ShowsRecord() const;
    const Programs::FiringRecord& ShownRecord() const { return shown; }
    static QString ResultWord(Programs::FiringRecord::Result result);

Q_SIGNALS:
    void SignalQRCode(const fenra::Programs::FiringRecord& record);

private:
    void Back();

    Programs::FiringRecordStore* store = nullptr;
    QStackedWidget* pages = nullptr;
    QListWidget* list = nullptr;
    TemperatureTimeChart* chart = nullptr;
    QLabel* title = nullptr;
    QLabel* recordText = nullptr;
    QPushButton* qrButton = nullptr;
    QPushButton* backButton = nullptr;
    Programs::FiringRecord shown;
};

} // namespace Mainwindow
} // namespace fenra
