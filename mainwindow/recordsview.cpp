/*
 * Shows the firing records as a list of past firings and as one record's page with a
 * temperature-over-time chart beside its text. TemperatureTimeChart keeps its set and actual
 * curves in Celsius and converts them only when drawing. SetSamples draws a finished record with
 * no "now", while ShowFiring draws a running firing and extends the set curve with the plan from
 * PlanAhead. Either way Rescale must run before painting, because Position and paintEvent read the
 * scale it stores. RecordsView stacks the list (page 0) over the detail (page 1): a tapped row is
 * loaded from the store by its path, Back steps from the detail to the list and then hides the
 * view, and Retext rewrites every text when the language changes.
 */
#include "recordsview.h"

#include "dateform.h"
#include "housestyle.h"
#include "runningfiring.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>

namespace fenra {
namespace Mainwindow {

using Programs::FiringRecord;
namespace HouseStyle = GlobalElements::HouseStyle;

namespace {
// kActual draws the measured curve and the now dot, kSet the set band and the filled area, kGrid
// the grid lines, and kFace the chart face and the unselected list rows.
const QColor kActual(207, 35, 0);
const QColor kSet(255, 166, 0);
const QColor kGrid(215, 219, 222);
const QColor kFace(255, 255, 255);
// A no-break space: a number and its unit are never parted by a line break.
const QChar kNbsp(0x00a0);

// Works on a copy, so the house font passed in is left unchanged.
QFont pixelFont(const QFont& base, int pixels, bool bold)
{
    QFont font(base);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Only Completed gets the success icon; every other result, including Open and Interrupted, gets
// the abort icon.
QString resultIcon(FiringRecord::Result result)
{
    return result == FiringRecord::Result::Completed ? QStringLiteral(":/Prozess/success.png")
                                                     : QStringLiteral(":/Prozess/abort.png");
}

// A step of ticks for a range: the smallest of `steps` that needs at most
// `most` ticks.
int tickStep(double range, std::initializer_list<int> steps, int most)
{
    // The steps are tried in the order given, so the list must ascend. If none fits, the last one
    // is used. Example: range 1200, steps {50, 100, 200, ...}, most 6 gives 1200/50 = 24, then 12,
    // then 6, so the answer is 200.
    int chosen = *(steps.end() - 1);
    for (int step : steps)
        if (range / step <= most) {
            chosen = step;
            break;
        }
    return chosen;
}

// The columns of the records list: x and width in the list's viewport, the
// icon first.
struct Column
{
    int x;
    int width;
};
// The first x leaves room for the row icon, which is drawn from 8 to 48. Each column ends 6 px
// before the next begins (56 + 186 = 242, next at 248). The headings in the constructor use the
// same table, so they line up with the cells.
const Column kColumns[] = {{56, 186}, {248, 228}, {482, 168}, {656, 124}};
// Every row gets this height through sizeHint, which is what lets the list use uniform item sizes.
constexpr int kRowHeight = 56;

QFont listFont() { return pixelFont(HouseStyle::testNameFont(), 19, false); }
QFont headingFont() { return pixelFont(HouseStyle::buttonFont(), 15, true); }

// Draws a row of the list: its icon and its columns (tab-separated in the item's text).
class RecordRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the whole row itself without calling the base paint, so no default text or focus
    // frame is drawn. save and restore keep the painter unchanged for the next item.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const QRect r = option.rect;
        // Selected rows get a grey fill; all others get the chart face colour.
        painter->fillRect(r, (option.state & QStyle::State_Selected) ? QColor(202, 202, 202) : kFace);
        painter->setPen(kGrid);
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        // The icon sits in a 40x30 box, centred in height: with a 56 px row its top is 13 px down.
        icon.paint(painter, QRect(r.left() + 8, r.top() + (r.height() - 30) / 2, 40, 30));
        painter->setPen(HouseStyle::textQColor());
        painter->setFont(listFont());
        // The cells come from the display text split on tabs. RowColumns replaces tabs in the
        // program name, so a name cannot push text into the next column.
        const QStringList columns = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\t'));
        const QFontMetrics metrics(painter->font());
        // Text beyond the fourth column is dropped, and a row with fewer parts leaves the
        // remaining cells blank.
        for (int i = 0; i < columns.size() && i < int(std::size(kColumns)); ++i) {
            // Each cell is 8 px narrower than its column, so elided text keeps a gap before the
            // next column.
            const QRect cell(r.left() + kColumns[i].x, r.top(), kColumns[i].width - 8, r.height());
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(columns.at(i), Qt::ElideRight, cell.width()));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width comes from the base delegate; the height is always kRowHeight.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
    }
};

// Image buttons get a smaller minimum size than text buttons; both get the house style, touch
// behaviour and shadow.
QPushButton* houseButton(QWidget* parent, const QString& name, bool image)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setStyleSheet(image ? HouseStyle::imageButtonStyle() : HouseStyle::textButtonStyle());
    button->setFont(HouseStyle::buttonFont());
    button->setMinimumSize(image ? QSize(58, 44) : QSize(190, 44));
    HouseStyle::applyTouchBehaviour(button);
    HouseStyle::applyStandardShadow(button);
    return button;
}
} // namespace

// ---------------------------------------------------------------- chart

TemperatureTimeChart::TemperatureTimeChart(QWidget* parent) : QWidget(parent)
{
    // The rounded face leaves its corners unpainted, so the widget is not marked opaque and what
    // lies behind shows through there.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QColor TemperatureTimeChart::SetColour() { return kSet; }
QColor TemperatureTimeChart::ActualColour() { return kActual; }

// Curves stay in Celsius and are converted only here. Example: 1000 °C shows as 1000 × 9/5 + 32 =
// 1832 °F. Callers check for the -1 "unknown" value before calling.
int TemperatureTimeChart::Shown(int celsius) const
{
    return fahrenheit ? int(std::lround(celsius * 9.0 / 5.0 + 32)) : celsius;
}

// Each sample gives one point to each curve, at the same time. Both curves are cleared first, so
// every call replaces the earlier data.
void TemperatureTimeChart::TakeSamples(const QList<FiringRecord::Sample>& samples, bool inFahrenheit)
{
    fahrenheit = inFahrenheit;
    setCurve.clear();
    actualCurve.clear();
    for (const FiringRecord::Sample& s : samples) {
        setCurve.append({s.seconds, s.set});
        actualCurve.append({s.seconds, s.actual});
    }
}

void TemperatureTimeChart::SetSamples(const QList<FiringRecord::Sample>& samples, bool inFahrenheit)
{
    TakeSamples(samples, inFahrenheit);
    // -1 means "no now". The values line, the now mark and the split band are left out, and
    // PlotArea starts higher.
    nowSeconds = -1;
    setNow = -1;
    actualNow = -1;
    // Rescale runs before update because painting reads the scale fields it sets.
    Rescale();
    update();
}

// Builds the planned set curve from now to the program's end, one point after each ramp and each
// hold. Row n of the matrix holds the rate (degrees per minute, column 0), the target (column 1)
// and the hold minutes (column 2). Example: now 600 s at 200°, then a ramp to 500 at 100°/min
// gives (780 s, 500), and a 10-minute hold gives (1380 s, 500).
QVector<TemperatureTimeChart::Point> TemperatureTimeChart::PlanAhead(const GlobalElements::SegmentMatrix& segments,
                                                                     int step, int segment, qint64 holdElapsedSeconds,
                                                                     int setNow, qint64 nowSeconds)
{
    using Step = RunningFiring::Step;
    QVector<Point> plan;
    double t = double(nowSeconds);
    double degrees = setNow;
    plan.append({nowSeconds, setNow});
    // A missing row or column gives -1, and ramp and hold then add nothing for it.
    auto cell = [&](int n, int column) -> double {
        return n >= 1 && n <= segments.size() && segments.at(n - 1).size() > column
                   ? double(segments.at(n - 1).at(column))
                   : -1.0;
    };
    auto ramp = [&](int n) {
        const double target = cell(n, 1);
        const double rate = cell(n, 0);
        if (target < 0)
            return;
        // With a zero or missing rate the target is reached with no time spent, which draws a
        // vertical step.
        if (rate > 0)
            t += std::fabs(target - degrees) / rate * 60.0;
        degrees = target;
        plan.append({qint64(std::lround(t)), int(std::lround(degrees))});
    };
    auto hold = [&](int n, qint64 done) {
        const double minutes = cell(n, 2);
        if (minutes < 0)
            return;
        // The time already held is subtracted. The remainder is clamped at zero, so an overrun
        // hold never moves the plan back in time.
        t += std::max(0.0, minutes * 60.0 - double(done));
        plan.append({qint64(std::lround(t)), int(std::lround(degrees))});
    };
    // next is the first segment planned in full after whatever is left of the current one.
    int next = 1;
    switch (Step(step)) {
    case Step::None:
    // No program step and free cooling plan nothing beyond the point at now.
    case Step::Cooling: return plan;
    // During pre-drying the whole program still lies ahead, from segment 1.
    case Step::PreDrying: next = 1; break;
    // Mid-ramp, the rest of the ramp runs from now's set value, followed by the segment's full
    // hold.
    case Step::HeatingTo:
    case Step::CoolingTo:
        ramp(segment);
        hold(segment, 0);
        next = segment + 1;
        break;
    // Mid-hold, only the part of the hold not yet done remains.
    case Step::Holding:
        hold(segment, holdElapsedSeconds);
        next = segment + 1;
        break;
    }
    // The max guards against a segment number below 1.
    for (int n = std::max(1, next); n <= segments.size(); ++n) {
        ramp(n);
        hold(n, 0);
    }
    return plan;
}

void TemperatureTimeChart::ShowFiring(const RunningFiring& firing, const QList<FiringRecord::Sample>& samples,
                                      qint64 now, bool inFahrenheit)
{
    TakeSamples(samples, inFahrenheit);
    // A negative time is clamped to 0, so a running firing always shows its now mark.
    nowSeconds = std::max<qint64>(0, now);
    actualNow = firing.GetTemperature();
    // The set value now is the last sample's. With no samples it is -1: no plan is added, and the
    // values line shows a dash.
    setNow = samples.isEmpty() ? -1 : samples.constLast().set;
    if (setNow >= 0) {
        // Plan points earlier than the last recorded sample are dropped, so the set curve stays in
        // time order.
        const QVector<Point> ahead = PlanAhead(firing.GetSegments(), int(firing.GetStep()), firing.GetSegment(),
                                               firing.GetHoldElapsedSeconds(), setNow, nowSeconds);
        // The set curve written down ends at the last sample; the plan goes on from now.
        for (const Point& p : ahead)
            if (setCurve.isEmpty() || p.seconds >= setCurve.constLast().seconds)
                setCurve.append(p);
    }
    Rescale();
    update();
}

QString TemperatureTimeChart::ValuesText() const
{
    const QString unit = fahrenheit ? QStringLiteral("°F") : QStringLiteral("°C");
    auto degrees = [&](int celsius) {
        // An en dash stands for an unknown temperature. The no-break space keeps the number and
        // its unit together.
        return celsius < 0 ? QStringLiteral("–") : QString::number(Shown(celsius)) + kNbsp + unit;
    };
    return tr("Soll %1 · Ist %2").arg(degrees(setNow), degrees(actualNow));
}

// The floors of 60 s and 100° give an empty chart usable axes. Example: top 1832 gives a degree
// step of 500 (1832/250 = 7.3 > 6, 1832/500 = 3.7), and 90 minutes give a minute step of 15 (90/10
// = 9 > 7, 90/15 = 6).
void TemperatureTimeChart::Rescale()
{
    qint64 last = 60;
    int top = 100;
    for (const QVector<Point>* curve : {&setCurve, &actualCurve})
        for (const Point& p : *curve) {
            last = std::max(last, p.seconds);
            top = std::max(top, Shown(p.celsius));
        }
    // Now is included, so the now line stays inside the plot even past the last sample.
    last = std::max(last, nowSeconds);
    degreeStep = tickStep(top, {50, 100, 200, 250, 500, 1000}, 6);
    // The axis always ends one step above the highest value, even an exact multiple: for a top of
    // 1832 and a step of 500 that is (3 + 1) × 500 = 2000; for 1000 and 200 it is 1200.
    topDegrees = (top / degreeStep + 1) * degreeStep;
    minuteStep = tickStep(last / 60.0, {1, 2, 5, 10, 15, 20, 30, 60, 120, 240}, 7);
    lastSeconds = last;
}

// The extra 38 px at the top make room for the values line, which is drawn only when there is a
// now.
QRect TemperatureTimeChart::PlotArea() const
{
    // Values and legend above, degree labels left, minute labels below.
    const int top = nowSeconds >= 0 ? 82 : 44;
    return rect().adjusted(58, top, -16, -34);
}

// Linear in both axes. lastSeconds is taken as at least 1 so the x division cannot be by zero.
QPointF TemperatureTimeChart::Position(qint64 seconds, int celsius) const
{
    const QRect plot = PlotArea();
    return QPointF(plot.left() + plot.width() * double(seconds) / double(std::max<qint64>(1, lastSeconds)),
                   plot.bottom() - plot.height() * double(Shown(celsius)) / topDegrees);
}

// Emits only when the release is inside the chart, so a drag that ends outside is not a tap.
void TemperatureTimeChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        Q_EMIT SignalClicked();
}

void TemperatureTimeChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kFace);
    // The face is inset by 1 px so its antialiased edge stays inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), HouseStyle::kCornerRadius, HouseStyle::kCornerRadius);
    p.setBrush(Qt::NoBrush); // (an open curve is never filled)
    const QColor text = HouseStyle::textQColor();
    const QRect plot = PlotArea();
    const QFont base = HouseStyle::displayFont();

    // The values now, large: read from two metres.
    int y = 6;
    // The values shrink one pixel at a time from 30 to no less than 16 until they fit the width
    // minus the margins.
    if (nowSeconds >= 0) {
        QFont big = pixelFont(base, 30, true);
        const QString values = ValuesText();
        while (big.pixelSize() > 16 && QFontMetrics(big).horizontalAdvance(values) > width() - 24)
            big.setPixelSize(big.pixelSize() - 1);
        p.setFont(big);
        p.setPen(text);
        p.drawText(QRect(12, y, width() - 24, 36), Qt::AlignLeft | Qt::AlignVCenter, values);
        // Moves y down so the legend sits below the values line.
        y += 38;
    }

    // Legend: the set band, the actual line, the now mark.
    const QFont small = pixelFont(base, 15, false);
    p.setFont(small);
    const QFontMetrics sm(small);
    int x = plot.left();
    // Each swatch draws a pen sample and its label, then moves x on. The vertical one stands for
    // the now line.
    auto swatch = [&](const QPen& pen, const QString& label, bool vertical) {
        p.setPen(pen);
        if (vertical)
            p.drawLine(QPointF(x + 10, y + 6), QPointF(x + 10, y + 24));
        else
            p.drawLine(QPointF(x, y + 15), QPointF(x + 26, y + 15));
        x += vertical ? 20 : 32;
        p.setPen(text);
        p.drawText(QRect(x, y + 3, sm.horizontalAdvance(label) + 2, 24), Qt::AlignLeft | Qt::AlignVCenter, label);
        x += sm.horizontalAdvance(label) + 18;
    };
    // The same translucent pen draws the set curve up to now, so the legend matches the curve.
    QColor band(kSet);
    band.setAlpha(120);
    swatch(QPen(band, 10, Qt::SolidLine, Qt::FlatCap), tr("Soll"), false);
    swatch(QPen(kActual, 3), tr("Ist"), false);
    if (nowSeconds >= 0)
        swatch(QPen(text, 2, Qt::DashLine), tr("Jetzt"), true);
    // The unit of the degrees, over their labels.
    p.setPen(text);
    // Right-aligned in the margin left of the plot, above the degree labels.
    p.drawText(QRect(0, y + 3, plot.left() - 8, 24), Qt::AlignRight | Qt::AlignVCenter,
               fahrenheit ? QStringLiteral("°F") : QStringLiteral("°C"));

    // Grid and ticks: degrees on the left, minutes below.
    p.setFont(pixelFont(base, 15, false));
    const QFontMetrics fm(p.font());
    // topDegrees is a multiple of degreeStep, so the last grid line falls on the plot's top edge.
    for (int d = 0; d <= topDegrees; d += degreeStep) {
        const double yy = plot.bottom() - plot.height() * double(d) / topDegrees;
        p.setPen(QPen(kGrid, 1));
        p.drawLine(QPointF(plot.left(), yy), QPointF(plot.right(), yy));
        p.setPen(text);
        p.drawText(QRectF(0, yy - 10, plot.left() - 8, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(d));
    }
    const double totalMinutes = lastSeconds / 60.0;
    const QString minuteUnit = tr("min");
    const int unitWidth = fm.horizontalAdvance(minuteUnit) + 6;
    // The tiny tolerance keeps a tick that lands exactly on the last minute despite rounding. The
    // max in the next line guards a zero span.
    for (int m = 0; m <= totalMinutes + 1e-9; m += minuteStep) {
        const double xx = plot.left() + plot.width() * m / std::max(1e-9, totalMinutes);
        p.setPen(QPen(kGrid, 1));
        p.drawLine(QPointF(xx, plot.top()), QPointF(xx, plot.bottom() + 4));
        // The last label leaves room for the unit.
        if (xx + fm.horizontalAdvance(QString::number(m)) / 2.0 > plot.right() - unitWidth && m > 0)
            continue;
        p.setPen(text);
        p.drawText(QRectF(xx - 30, plot.bottom() + 6, 60, 22), Qt::AlignHCenter | Qt::AlignTop, QString::number(m));
    }
    p.setPen(text);
    // Placed at the right end, under the plot, in the room the skipped labels left.
    p.drawText(QRect(plot.right() - unitWidth, plot.bottom() + 6, unitWidth + 14, 22), Qt::AlignRight | Qt::AlignTop,
               minuteUnit);
    p.setPen(QPen(text, 2));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    // Only points inside [from, to] are used, with nothing interpolated at the limits. For a
    // running firing the plan begins with a point at exactly now, which falls in both ranges, so
    // the two band parts join there.
    auto path = [this](const QVector<Point>& curve, qint64 from, qint64 to) {
        QPainterPath line;
        bool first = true;
        for (const Point& pt : curve) {
            if (pt.seconds < from || pt.seconds > to)
                continue;
            const QPointF at = Position(pt.seconds, pt.celsius);
            if (first)
                line.moveTo(at);
            else
                line.lineTo(at);
            first = false;
        }
        return line;
    };
    // No upper limit: the whole curve from `from` on.
    const qint64 end = std::numeric_limits<qint64>::max();

    // The part done: filled under the set curve up to now, opaque at the top.
    if (nowSeconds >= 0 && !setCurve.isEmpty()) {
        // The area is closed by going down from the last point at or before now to the bottom,
        // then back to the x of the first set point.
        QPainterPath done = path(setCurve, 0, nowSeconds);
        if (!done.isEmpty()) {
            done.lineTo(done.currentPosition().x(), plot.bottom());
            done.lineTo(Position(setCurve.constFirst().seconds, 0).x(), plot.bottom());
            done.closeSubpath();
            // The gradient runs from the plot's top (alpha 110) to its bottom (alpha 25).
            QLinearGradient fill(0, plot.top(), 0, plot.bottom());
            QColor strong(kSet);
            strong.setAlpha(110);
            QColor faint(kSet);
            faint.setAlpha(25);
            fill.setColorAt(0, strong);
            fill.setColorAt(1, faint);
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawPath(done);
            p.setBrush(Qt::NoBrush);
        }
    }
    // The set curve: a wide light band (lighter still ahead of now), the actual
    // temperature a narrow dark line on it.
    p.setClipRect(plot.adjusted(-6, -6, 6, 6));
    // The band is clipped 6 px beyond the plot, enough for the 10 px round caps at its edges. The
    // part ahead of now is drawn first and fainter, so the part done lies on top of it where they
    // meet.
    if (nowSeconds >= 0) {
        QColor ahead(kSet);
        ahead.setAlpha(70);
        p.setPen(QPen(ahead, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path(setCurve, nowSeconds, end));
        p.setPen(QPen(band, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path(setCurve, 0, nowSeconds));
    } else {
        p.setPen(QPen(band, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path(setCurve, 0, end));
    }
    // The actual line is drawn last, so it stays visible on the band.
    p.setPen(QPen(kActual, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path(actualCurve, 0, end));
    p.setClipping(false);

    // Now: a dashed line across the plot and a dot on the measured temperature.
    if (nowSeconds >= 0) {
        // The now mark is drawn after the clipping is lifted.
        const double xx = Position(nowSeconds, 0).x();
        p.setPen(QPen(text, 2, Qt::DashLine));
        p.drawLine(QPointF(xx, plot.top()), QPointF(xx, plot.bottom()));
        // The dot is drawn only when the measured temperature is known.
        if (actualNow >= 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(kActual);
            p.drawEllipse(Position(nowSeconds, actualNow), 6, 6);
        }
    }
}

// ---------------------------------------------------------------- view

RecordsView::RecordsView(Programs::FiringRecordStore* store, QWidget* area, QWidget* parent)
    : QWidget(parent), store(store), area(area), pages(new QStackedWidget(this))
{
    // The style sheet below selects the view by this object name.
    setObjectName(QStringLiteral("widget_records"));
    // Its own background covers the page below (a plain QWidget draws none of its style sheet).
    setAttribute(Qt::WA_StyledBackground, true);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#widget_records{background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,"
                                 " stop:0 rgba(225, 229, 237, 255), stop:1 rgba(255, 255, 255, 255));}"
                                 "QListWidget{border: 0px; background: white;}"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 4, 12, 8);
    outer->setSpacing(6);
    title = new QLabel(this);
    title->setObjectName(QStringLiteral("label_recordsTitle"));
    title->setFont(pixelFont(HouseStyle::buttonFont(), 20, true));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(HouseStyle::kTextColour)));
    outer->addWidget(title);
    // The pages take all the height the title and the buttons leave.
    outer->addWidget(pages, 1);

    // The list, under its column headings.
    auto* listPage = new QWidget(pages);
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    headings = new QWidget(listPage);
    headings->setObjectName(QStringLiteral("widget_recordsHeadings"));
    headings->setFixedHeight(30);
    // The headings have no layout: each is placed at its kColumns position, like the delegate's
    // cells.
    for (const Column& c : kColumns) {
        auto* heading = new QLabel(headings);
        heading->setGeometry(c.x, 0, c.width - 8, 30);
        heading->setFont(headingFont());
        heading->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(HouseStyle::kTextColour)));
        // The order of headingLabels matches the order of the names in Retext.
        headingLabels << heading;
    }
    listLayout->addWidget(headings);
    list = new QListWidget(listPage);
    list->setObjectName(QStringLiteral("listWidget_records"));
    // The delegate is parented to the list and is deleted with it.
    list->setItemDelegate(new RecordRowDelegate(list));
    list->setIconSize(QSize(40, 30));
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::NoFocus);
    // A left-button drag scrolls the list kinetically, for touch use.
    QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
    // The record's file path is kept in the item's UserRole and loaded on tap.
    connect(list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowRecord(item->data(Qt::UserRole).toString()); });
    listLayout->addWidget(list, 1);
    // The list is page 0 and the detail page 1; ShowsRecord and Back depend on this order.
    pages->addWidget(listPage);

    // One record: its chart, and beside it the text, which scrolls by touch (a
    // record may hold hundreds of errors).
    auto* detail = new QWidget(pages);
    auto* row = new QHBoxLayout(detail);
    row->setContentsMargins(0, 0, 0, 0);
    chart = new TemperatureTimeChart(detail);
    chart->setObjectName(QStringLiteral("widget_recordChart"));
    // The chart and the text share the width 3:2.
    row->addWidget(chart, 3);
    textArea = new QScrollArea(detail);
    textArea->setObjectName(QStringLiteral("scrollArea_recordText"));
    textArea->setWidgetResizable(true);
    textArea->setFrameShape(QFrame::NoFrame);
    textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea->setFocusPolicy(Qt::NoFocus);
    textArea->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget{background: white;"
                                           " border-radius: 8px;}"));
    recordText = new QLabel(textArea);
    recordText->setObjectName(QStringLiteral("label_recordText"));
    recordText->setWordWrap(true);
    recordText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    recordText->setMargin(8);
    recordText->setFont(pixelFont(HouseStyle::testNameFont(), 18, false));
    recordText->setStyleSheet(QStringLiteral("color: %1; background: white;").arg(QLatin1String(HouseStyle::kTextColour)));
    textArea->setWidget(recordText);
    QScroller::grabGesture(textArea->viewport(), QScroller::LeftMouseButtonGesture);
    row->addWidget(textArea, 2);
    pages->addWidget(detail);

    auto* buttons = new QHBoxLayout;
    backButton = houseButton(this, QStringLiteral("pushButton_recordsBack"), true);
    backButton->setIcon(HouseStyle::artworkIcon(QStringLiteral(":/Icons/back.png")));
    backButton->setIconSize(QSize(32, 32));
    backButton->setFixedSize(58, 44);
    connect(backButton, &QPushButton::clicked, this, &RecordsView::Back);
    qrButton = houseButton(this, QStringLiteral("pushButton_recordQR"), false);
    // Sends the record now shown. The button is visible only on the detail page.
    connect(qrButton, &QPushButton::clicked, this, [this] { Q_EMIT SignalQRCode(shown); });
    buttons->addWidget(backButton);
    buttons->addStretch(1);
    buttons->addWidget(qrButton);
    outer->addLayout(buttons);
    // Runs after qrButton exists, because Retext uses it. The view is still hidden, so Retext
    // stops before filling anything.
    Retext();
    // The view stays hidden until ShowList.
    hide();
}

void RecordsView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retext();
    QWidget::changeEvent(event);
}

// Headings and button texts are always set. When the view is visible, the current page is rebuilt,
// because the result words and durations in the rows are translated once, when they are built.
void RecordsView::Retext()
{
    const QStringList names{tr("Datum"), tr("Programm"), tr("Ergebnis"), tr("Dauer")};
    for (int i = 0; i < headingLabels.size(); ++i)
        headingLabels.at(i)->setText(names.value(i));
    qrButton->setText(tr("QR-Code"));
    if (!isVisible())
        return;
    if (ShowsRecord()) {
        FillRecordText();
    } else {
        title->setText(tr("Brennprotokolle"));
        ShowList();
    }
}

// A value outside the listed results gives an empty string.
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

// Negative times count as zero, and seconds are cut to whole minutes. Example: 3725 s gives 62
// min, shown as "1 h 02 min"; 59 s gives "0 min".
QString RecordsView::Duration(qint64 seconds)
{
    const qint64 minutes = std::max<qint64>(0, seconds) / 60;
    if (minutes < 60)
        return tr("%1 min").arg(minutes);
    return tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QStringList RecordsView::RowColumns(const FiringRecord& r)
{
    // A record with no start shows "--" in place of a date.
    const QString when = r.start.isEmpty() ? QStringLiteral("--") : GlobalElements::DateForm::FromStored(r.start);
    QString program = r.program;
    program.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return {when, program, ResultWord(r.result), Duration(r.durationSeconds)};
}

bool RecordsView::ShowsRecord() const
{
    // A hidden view never counts as showing a record, whatever page is current.
    return isVisible() && pages->currentIndex() == 1;
}

// Rebuilds the rows from the store on every call, so new records appear. Each row keeps the
// record's path for ShowRecord.
void RecordsView::ShowList()
{
    list->clear();
    for (const FiringRecord& r : store->List()) {
        auto* item = new QListWidgetItem(HouseStyle::artworkIcon(resultIcon(r.result)),
                                         RowColumns(r).join(QLatin1Char('\t')), list);
        item->setData(Qt::UserRole, r.path);
    }
    title->setText(tr("Brennprotokolle"));
    pages->setCurrentIndex(0);
    qrButton->hide();
    // The place of the pages below the header: the header stays in sight.
    setGeometry(area == parentWidget() ? parentWidget()->rect() : area->geometry());
    show();
    // Raised above the sibling pages it covers.
    raise();
}

// If loading fails the view stays as it was, on the list.
void RecordsView::ShowRecord(const QString& path)
{
    const std::optional<FiringRecord> record = Programs::FiringRecordStore::Load(path);
    if (!record)
        return;
    shown = *record;
    // The unit "F" selects Fahrenheit; any other value shows Celsius. SetSamples draws it with no
    // now mark.
    chart->SetSamples(shown.samples, shown.unit == QLatin1String("F"));
    FillRecordText();
    pages->setCurrentIndex(1);
    qrButton->show();
    // A new record always opens at the top of its text.
    textArea->verticalScrollBar()->setValue(0);
}

// Builds the text from `shown` alone, which is why Retext can call it again to translate an open
// record.
void RecordsView::FillRecordText()
{
    using GlobalElements::DateForm::FromStored;
    QStringList lines;
    lines << tr("Ergebnis: %1").arg(ResultWord(shown.result));
    lines << tr("Start: %1").arg(FromStored(shown.start));
    // A record with no end shows "-".
    lines << tr("Ende: %1").arg(shown.end.isEmpty() ? QStringLiteral("-") : FromStored(shown.end));
    lines << tr("Dauer: %1").arg(Duration(shown.durationSeconds));
    QStringList errors;
    // Only events of kind "error" are listed, each with its time in whole minutes from the start.
    for (const FiringRecord::Event& e : shown.events)
        if (e.kind == QLatin1String("error"))
            errors << QStringLiteral("%1 (%2)").arg(e.text, tr("%1 min").arg(e.seconds / 60));
    // The errors line shows "-" when there are none; otherwise it stays empty and the errors
    // follow on lines of their own.
    lines << tr("Fehler: %1").arg(errors.isEmpty() ? QStringLiteral("-") : QString());
    // One error a line: the list scrolls, however long it is.
    lines << errors;
    recordText->setText(lines.join(QLatin1Char('\n')));
    title->setText(shown.program);
}

// From the detail it returns to the list without rebuilding it; from the list it hides the view.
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
