#include "recordsview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace fenra {
namespace Mainwindow {

using Programs::FiringRecord;

namespace {
const QColor kActual(207, 35, 0);
const QColor kSet(83, 88, 91);

int shownDegrees(int celsius, bool fahrenheit)
{
    return fahrenheit ? int(std::lround(celsius * 9.0 / 5.0 + 32)) : celsius;
}

QString duration(qint64 seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}

QString resultIcon(FiringRecord::Result result)
{
    return result == FiringRecord::Result::Completed ? QStringLiteral(":/Prozess/success.png")
                                                     : QStringLiteral(":/Prozess/abort.png");
}
} // namespace

// ---------------------------------------------------------------- chart

TemperatureTimeChart::TemperatureTimeChart(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TemperatureTimeChart::SetSamples(const QList<FiringRecord::Sample>& newSamples, bool inFahrenheit)
{
    samples = newSamples;
    fahrenheit = inFahrenheit;
    update();
}

void TemperatureTimeChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->pos()))
        Q_EMIT SignalClicked();
}

void TemperatureTimeChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(255, 255, 255, 200));
    QFont font = p.font();
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    const QRect plot = rect().adjusted(58, 34, -12, -34);
    p.setPen(QPen(kSet, 1));
    p.drawRect(plot);

    qint64 lastSecond = 60;
    int top = 100;
    for (const FiringRecord::Sample& s : samples) {
        lastSecond = qMax(lastSecond, s.seconds);
        top = qMax(top, qMax(s.actual, s.set));
    }
    top = shownDegrees(top, fahrenheit);
    top = (top / 100 + 1) * 100;
    const double minutes = lastSecond / 60.0;
    auto point = [&](qint64 seconds, int celsius) {
        return QPointF(plot.left() + plot.width() * (seconds / 60.0) / minutes,
                       plot.bottom() - plot.height() * double(shownDegrees(celsius, fahrenheit)) / top);
    };

    // Axes: degrees on the left, minutes below.
    p.setPen(kSet);
    p.drawText(QRect(0, plot.top() - 10, 54, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(top));
    p.drawText(QRect(0, plot.bottom() - 10, 54, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    p.drawText(QRect(plot.left(), plot.bottom() + 4, 80, 26), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0"));
    p.drawText(QRect(plot.right() - 120, plot.bottom() + 4, 120, 26), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("%1 min").arg(int(std::ceil(minutes))));
    p.drawText(QRect(plot.left(), 4, plot.width(), 26), Qt::AlignLeft | Qt::AlignVCenter,
               fahrenheit ? QStringLiteral("°F") : QStringLiteral("°C"));

    if (samples.isEmpty())
        return;
    QPainterPath set, actual;
    set.moveTo(point(samples.first().seconds, samples.first().set));
    actual.moveTo(point(samples.first().seconds, samples.first().actual));
    for (const FiringRecord::Sample& s : samples) {
        set.lineTo(point(s.seconds, s.set));
        actual.lineTo(point(s.seconds, s.actual));
    }
    p.setPen(QPen(kSet, 3, Qt::DashLine));
    p.drawPath(set);
    p.setPen(QPen(kActual, 4));
    p.drawPath(actual);
    // The current value, large.
    p.setPen(kActual);
    font.setPixelSize(26);
    p.setFont(font);
    p.drawText(QRect(plot.left(), 2, plot.width(), 30), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1 / %2")
                   .arg(shownDegrees(samples.last().actual, fahrenheit))
                   .arg(shownDegrees(samples.last().set, fahrenheit)));
}

// ---------------------------------------------------------------- view

RecordsView::RecordsView(Programs::FiringRecordStore* store, QWidget* parent)
    : QWidget(parent), store(store), pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("widget_records"));
    // Its own background covers the page below (a plain QWidget draws none of its style sheet).
    setAttribute(Qt::WA_StyledBackground, true);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#widget_records{background: rgb(236,238,239);} QLabel{color: rgb(83,88,91);}"
                                 "QListWidget{font-size: 20px; border: 0px; background: white;}"
                                 "QListWidget::item{min-height: 56px;}"
                                 "QPushButton{font-size: 20px; min-height: 52px; min-width: 120px;}"));
    auto* outer = new QVBoxLayout(this);
    title = new QLabel(this);
    QFont big = title->font();
    big.setPixelSize(24);
    big.setBold(true);
    title->setFont(big);
    outer->addWidget(title);
    outer->addWidget(pages, 1);

    list = new QListWidget(pages);
    list->setObjectName(QStringLiteral("listWidget_records"));
    list->setIconSize(QSize(40, 30));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFocusPolicy(Qt::NoFocus);
    QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
    connect(list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowRecord(item->data(Qt::UserRole).toString()); });
    pages->addWidget(list);

    auto* detail = new QWidget(pages);
    auto* row = new QHBoxLayout(detail);
    chart = new TemperatureTimeChart(detail);
    chart->setObjectName(QStringLiteral("widget_recordChart"));
    row->addWidget(chart, 3);
    // The text scrolls by touch: a record may hold hundreds of errors.
    auto* textArea = new QScrollArea(detail);
    textArea->setObjectName(QStringLiteral("scrollArea_recordText"));
    textArea->setWidgetResizable(true);
    textArea->setFrameShape(QFrame::NoFrame);
    textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea->setFocusPolicy(Qt::NoFocus);
    recordText = new QLabel(textArea);
    recordText->setObjectName(QStringLiteral("label_recordText"));
    recordText->setWordWrap(true);
    recordText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QFont text = recordText->font();
    text.setPixelSize(18);
    recordText->setFont(text);
    textArea->setWidget(recordText);
    QScroller::grabGesture(textArea->viewport(), QScroller::LeftMouseButtonGesture);
    row->addWidget(textArea, 2);
    pages->addWidget(detail);

    auto* buttons = new QHBoxLayout;
    backButton = new QPushButton(this);
    backButton->setObjectName(QStringLiteral("pushButton_recordsBack"));
    backButton->setIcon(QIcon(QStringLiteral(":/Icons/back.png")));
    backButton->setIconSize(QSize(40, 40));
    backButton->setFocusPolicy(Qt::NoFocus);
    connect(backButton, &QPushButton::clicked, this, &RecordsView::Back);
    qrButton = new QPushButton(QStringLiteral("QR"), this);
    qrButton->setObjectName(QStringLiteral("pushButton_recordQR"));
    qrButton->setFocusPolicy(Qt::NoFocus);
    connect(qrButton, &QPushButton::clicked, this, [this] { Q_EMIT SignalQRCode(shown); });
    buttons->addWidget(backButton);
    buttons->addStretch(1);
    buttons->addWidget(qrButton);
    outer->addLayout(buttons);
    hide();
}

QString RecordsView::ResultWord(FiringRecord::Result result)
{
    switch (result) {
    case FiringRecord::Result::Completed: return tr("Abgeschlossen");
    case FiringRecord::Result::Failed: return tr("Fehlgeschlagen");
    case FiringRecord::Result::Stopped: return tr("Gestoppt");
    case FiringRecord::Result::EndedWithoutResult: return tr("Ohne Ergebnis");
    case FiringRecord::Result::LinkLost: return tr("Verbindung verloren");
    case FiringRecord::Result::Interrupted: return tr("Unterbrochen");
    case FiringRecord::Result::Open: return tr("Läuft");
    }
    return QString();
}

bool RecordsView::ShowsRecord() const
{
    return isVisible() && pages->currentIndex() == 1;
}

void RecordsView::ShowList()
{
    list->clear();
    for (const FiringRecord& r : store->List()) {
        const QString line = QStringLiteral("%1   %2   %3   %4")
                                 .arg(r.start.isEmpty() ? QStringLiteral("--") : r.start.left(16), r.program,
                                      ResultWord(r.result), duration(r.durationSeconds));
        auto* item = new QListWidgetItem(QIcon(resultIcon(r.result)), line, list);
        item->setData(Qt::UserRole, r.path);
    }
    title->setText(tr("Brennprotokolle"));
    pages->setCurrentIndex(0);
    qrButton->hide();
    setGeometry(parentWidget()->rect());
    show();
    raise();
}

void RecordsView::ShowRecord(const QString& path)
{
    const std::optional<FiringRecord> record = Programs::FiringRecordStore::Load(path);
    if (!record)
        return;
    shown = *record;
    chart->SetSamples(shown.samples, shown.unit == QLatin1String("F"));
    QStringList lines;
    lines << tr("Ergebnis: %1").arg(ResultWord(shown.result));
    lines << tr("Start: %1").arg(shown.start);
    lines << tr("Ende: %1").arg(shown.end);
    lines << tr("Dauer: %1").arg(duration(shown.durationSeconds));
    QStringList errors;
    for (const FiringRecord::Event& e : shown.events)
        if (e.kind == QLatin1String("error"))
            errors << QStringLiteral("%1 (%2 min)").arg(e.text).arg(e.seconds / 60);
    lines << tr("Fehler: %1").arg(errors.isEmpty() ? QStringLiteral("-") : errors.join(QStringLiteral(", ")));
    recordText->setText(lines.join(QLatin1Char('\n')));
    title->setText(shown.program);
    pages->setCurrentIndex(1);
    qrButton->show();
}

void RecordsView::Back()
{
    if (pages->currentIndex() == 1) {
        title->setText(tr("Brennprotokolle"));
        pages->setCurrentIndex(0);
        qrButton->hide();
        return;
    }
    hide();
}

} // namespace Mainwindow
} // namespace fenra
