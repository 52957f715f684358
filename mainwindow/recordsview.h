#pragma once

#include "firingrecord.h"

#include <QVector>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace fenra {
namespace Mainwindow {

class RunningFiring;

// One chart of a firing: the set temperature (the program) and the measured
// chamber temperature on the same axes, time in minutes, degrees in the unit
// the operator chose. The set curve is drawn as a wide light band and the
// measured one as a narrow dark line inside it, so both stay visible where the
// furnace follows its program. During a firing the part done is filled up to
// "now", which is marked, and the values now are named above the chart
// ("Soll 1188 °C · Ist 1184 °C"); a record shows its whole firing.
class TemperatureTimeChart : public QWidget
{
    Q_OBJECT

public:
    struct Point
    {
        qint64 seconds = 0;
        int celsius = 0;
    };

    explicit TemperatureTimeChart(QWidget* parent = nullptr);

    // A record: set and actual temperature as they were written down.
    void SetSamples(const QList<Programs::FiringRecord::Sample>& samples, bool fahrenheit);
    // The running firing: what was written down so far, and from now on the
    // program's steps still ahead (from the step the furnace reports).
    void ShowFiring(const RunningFiring& firing, const QList<Programs::FiringRecord::Sample>& samples,
                    qint64 nowSeconds, bool fahrenheit);

    // The set temperature still ahead of a firing, from its program: from the
    // set temperature now, the rest of the step the furnace is in, then every
    // later segment's ramp (at its rate) and hold.
    static QVector<Point> PlanAhead(const GlobalElements::SegmentMatrix& segments, int step, int segment,
                                    qint64 holdElapsedSeconds, int setNow, qint64 nowSeconds);

    // What the chart draws (degrees Celsius, seconds of the firing).
    int SampleCount() const { return actualCurve.size(); }
    const QVector<Point>& SetCurve() const { return setCurve; }
    const QVector<Point>& ActualCurve() const { return actualCurve; }
    // -1 for a record (no "now").
    qint64 NowSeconds() const { return nowSeconds; }
    bool IsFahrenheit() const { return fahrenheit; }
    // Set and actual named above the chart (a running firing only); -1: unknown.
    int SetNow() const { return setNow; }
    int ActualNow() const { return actualNow; }
    QString ValuesText() const;
    // The area the curves are drawn in, in the widget's coordinates, and the
    // point of a time and temperature in it.
    QRect PlotArea() const;
    QPointF Position(qint64 seconds, int celsius) const;

    // The operator's choice on the process page: this chart rather than the
    // curve of the segments (the default).
    void SetChosen(bool chosen) { isChosen = chosen; }
    bool IsChosen() const { return isChosen; }

    static QColor SetColour();
    static QColor ActualColour();

Q_SIGNALS:
    void SignalClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The recorded set and actual curves, and the unit they are shown in.
    void TakeSamples(const QList<Programs::FiringRecord::Sample>& samples, bool inFahrenheit);
    void Rescale();
    int Shown(int celsius) const;

    QVector<Point> setCurve;
    QVector<Point> actualCurve;
    qint64 nowSeconds = -1;
    int setNow = -1;
    int actualNow = -1;
    bool fahrenheit = false;
    bool isChosen = true;
    // Axes: 0 … topDegrees (shown unit), 0 … lastSeconds.
    int topDegrees = 100;
    int degreeStep = 50;
    qint64 lastSeconds = 60;
    int minuteStep = 1;
};

// "Firing records": the list of records, newest first, under column headings,
// and one record with its chart, result and errors. It covers the pages below
// the header, so the chamber temperature and the clock stay in sight, and is
// closed by its back button or when the furnace asks for a page.
class RecordsView : public QWidget
{
    Q_OBJECT

public:
    // `area`: the widget whose place the view takes (the page stack below the header).
    RecordsView(Programs::FiringRecordStore* store, QWidget* area, QWidget* parent);
    RecordsView(Programs::FiringRecordStore* store, QWidget* parent) : RecordsView(store, parent, parent) {}

    // Reads the list afresh and shows it.
    void ShowList();
    // Shows one record (by path).
    void ShowRecord(const QString& path);
    QListWidget* List() const { return list; }
    TemperatureTimeChart* Chart() const { return chart; }
    QLabel* RecordText() const { return recordText; }
    QScrollArea* RecordTextArea() const { return textArea; }
    QWidget* Headings() const { return headings; }
    QPushButton* QrButton() const { return qrButton; }
    QPushButton* BackButton() const { return backButton; }
    bool ShowsRecord() const;
    const Programs::FiringRecord& ShownRecord() const { return shown; }
    static QString ResultWord(Programs::FiringRecord::Result result);
    // A duration with its units ("2 h 05 min").
    static QString Duration(qint64 seconds);
    // The columns of a list row: date, program, result, duration (kept in the
    // item's text, separated by tabs).
    static QStringList RowColumns(const Programs::FiringRecord& record);

Q_SIGNALS:
    void SignalQRCode(const fenra::Programs::FiringRecord& record);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Back();
    void Retext();
    void FillRecordText();

    Programs::FiringRecordStore* store = nullptr;
    QWidget* area = nullptr;
    QStackedWidget* pages = nullptr;
    QWidget* headings = nullptr;
    QList<QLabel*> headingLabels;
    QListWidget* list = nullptr;
    TemperatureTimeChart* chart = nullptr;
    QLabel* title = nullptr;
    QScrollArea* textArea = nullptr;
    QLabel* recordText = nullptr;
    QPushButton* qrButton = nullptr;
    QPushButton* backButton = nullptr;
    Programs::FiringRecord shown;
};

} // namespace Mainwindow
} // namespace fenra
