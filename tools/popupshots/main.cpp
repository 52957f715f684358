// Renders every popup of the panel with sample content into PNG files, so that
// their layout can be checked without the device:
//
//   popupshots OUTDIR
//
// Runs headless (the offscreen platform is chosen unless QT_QPA_PLATFORM is set).
// Images missing from the resources are drawn as grey placeholders. Besides the
// pictures, the tool lists texts that do not fit their label and touch targets
// smaller than 58 x 44.

#include "popup.h"
#include "popupArgonFailure.h"
#include "popupDeleteFailureList.h"
#include "popupDeleteProgram.h"
#include "popupLicense.h"
#include "popupOverrideProg.h"
#include "popupQRCode.h"
#include "popupQuitProgram.h"
#include "popupSettings.h"
#include "popupStop.h"
#include "popupTempWarning.h"
#include "popupTimeAdjust.h"
#include "popupUSB.h"
#include "popupfailure.h"
#include "shotkit.h"
#include "timerpopup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>

using namespace fenra::Popups;

namespace {

// The report stream and problem count are shared by the checks. The count is printed at the end
// but does not change the exit status.
QTextStream out(stdout);
int problems = 0;

// A stand-in for a page of the main window beneath the overlay popups.
class Page : public QWidget
{
public:
    // The page is 800 x 480 like the panel. WA_DontShowOnScreen lets the page be shown and grabbed
    // without a window appearing.
    Page()
    {
        resize(800, 480);
        setAttribute(Qt::WA_DontShowOnScreen);
    }

protected:
    // Paints a gradient, a title and five dummy buttons at y = 80, 150, 220, 290 and 360, so the
    // popup's placement can be judged against something.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(225, 229, 237));
        g.setColorAt(1, Qt::white);
        p.fillRect(rect(), g);
        p.setPen(QColor(83, 88, 91));
        p.setFont(QFont(QStringLiteral("Montserrat"), 16));
        p.drawText(QRect(0, 10, 800, 40), Qt::AlignCenter, QStringLiteral("PAGE BENEATH THE POPUP"));
        for (int i = 0; i < 5; ++i) {
            p.setBrush(Qt::white);
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRect(40, 80 + i * 70, 190, 48), 8, 8);
            p.setPen(QColor(83, 88, 91));
            p.drawText(QRect(40, 80 + i * 70, 190, 48), Qt::AlignCenter, QStringLiteral("Button %1").arg(i + 1));
        }
    }
};

// Draws a grey rounded box, inset by 2 pixels, with the label centred. The font is a third of the
// height but at least 10 pixels: 14 pixels for a 44-pixel-high icon, 10 for a 24-pixel-high one.
QPixmap Placeholder(const QSize& size, const QString& label)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 205, 210));
    p.setPen(QColor(150, 155, 160));
    p.drawRoundedRect(QRectF(pixmap.rect()).adjusted(2, 2, -2, -2), 6, 6);
    p.setPen(QColor(83, 88, 91));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(10, size.height() / 3));
    p.setFont(font);
    p.drawText(pixmap.rect(), Qt::AlignCenter, label);
    return pixmap;
}

// Image buttons without their picture get a placeholder named after the button.
void FillMissingImages(QWidget* root)
{
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        if (!button->text().isEmpty() || !button->icon().pixmap(button->iconSize()).isNull())
            continue;
        const QString name = button->objectName();
        QString label = QStringLiteral("img");
        // The tests run in this order, so a name such as pushButton_nok, which contains "ok" when
        // case is ignored, gets X and not OK.
        if (name.contains(QLatin1String("nok")) || name.contains(QLatin1String("XPopup"))
            || name.contains(QLatin1String("XDel")))
            label = QStringLiteral("X");
        else if (name.contains(QLatin1String("OK"), Qt::CaseInsensitive))
            label = QStringLiteral("OK");
        else if (name.contains(QLatin1String("enter")))
            label = QStringLiteral("Enter");
        else if (name.contains(QLatin1String("door")))
            label = QStringLiteral("Door");
        button->setIcon(QIcon(Placeholder(button->iconSize(), label)));
    }
    // Pixmap items with no picture in a graphics view's scene get a placeholder the size of the
    // view's contents, moved to the scene origin.
    for (QGraphicsView* view : root->findChildren<QGraphicsView*>()) {
        if (!view->scene())
            continue;
        for (QGraphicsItem* item : view->scene()->items()) {
            auto* pixmapItem = dynamic_cast<QGraphicsPixmapItem*>(item);
            if (pixmapItem && pixmapItem->pixmap().isNull()) {
                pixmapItem->setPixmap(Placeholder(view->contentsRect().size(), QStringLiteral("image")));
                pixmapItem->setPos(0, 0);
            }
        }
    }
}

// Reports texts cut off by their label and touch targets below 58 x 44.
void CheckLayout(const QString& name, QWidget* root)
{
    // Only labels that are visible within the popup and have text are checked. A word-wrapped
    // label needs the height its text takes at its current width; any other label needs its size
    // hint.
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty())
            continue;
        const QSize need = label->wordWrap()
            ? QSize(label->width(), label->heightForWidth(label->width()))
            : label->sizeHint();
        // One pixel of slack is allowed in each direction, so a label exactly one pixel short is
        // not reported.
        if (need.width() > label->width() + 1 || need.height() > label->height() + 1) {
            out << name << ": label " << label->objectName() << " needs " << need.width() << "x" << need.height()
                << " but has " << label->width() << "x" << label->height() << "\n";
            ++problems;
        }
    }
    // Visible buttons are checked against the 58 x 44 minimum and for text wider than the button
    // minus 8 pixels.
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(root))
            continue;
        if (button->width() < 58 || button->height() < 44) {
            out << name << ": button " << button->objectName() << " is only " << button->width() << "x"
                << button->height() << "\n";
            ++problems;
        }
        if (!button->text().isEmpty() && button->fontMetrics().horizontalAdvance(button->text()) > button->width() - 8) {
            out << name << ": text of " << button->objectName() << " does not fit\n";
            ++problems;
        }
    }
    // Line edits are held to 44 x 44 whether they are visible or not.
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        if (edit->width() < 44 || edit->height() < 44) {
            out << name << ": field " << edit->objectName() << " is only " << edit->width() << "x" << edit->height()
                << "\n";
            ++problems;
        }
    }
}

// Three rounds of event processing let shows, layouts and resizes take effect before anything is
// measured or grabbed.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Writes name.png into the folder and prints either the path or the failure.
bool Save(const QPixmap& pixmap, const QString& dir, const QString& name)
{
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    if (!pixmap.save(path)) {
        out << "cannot write " << path << "\n";
        return false;
    }
    out << "wrote " << path << "\n";
    return true;
}

// An overlay popup drawn over a page, as the panel shows it.
bool ShootOverlay(const QString& dir, const QString& name, const std::function<QDialog*(QWidget*)>& make)
{
    // make gets the page as parent, and an overlay popup is expected to cover exactly the page's
    // 800 x 480 rectangle.
    Page page;
    QDialog* popup = make(&page);
    // Placeholders go in before the popup is shown, so they are laid out and drawn with it.
    FillMissingImages(popup);
    page.show();
    popup->show();
    Settle();
    CheckLayout(name, popup);
    // Any other geometry counts as a problem, but the picture is still saved.
    if (popup->geometry() != page.rect()) {
        out << name << ": covers " << popup->x() << "," << popup->y() << " " << popup->width() << "x"
            << popup->height() << " instead of the whole page\n";
        ++problems;
    }
    // The grab of the page is saved as the picture, and the popup is hidden once it has been
    // grabbed.
    const bool ok = Save(page.grab(), dir, name);
    popup->hide();
    return ok;
}

// A popup window of its own, drawn at its place on an 800 x 480 screen.
bool ShootWindow(const QString& dir, const QString& name, QWidget* popup)
{
    // Layout is checked on the popup itself, shown off screen, before the page it is drawn onto is
    // built.
    FillMissingImages(popup);
    popup->setAttribute(Qt::WA_DontShowOnScreen);
    popup->show();
    Settle();
    CheckLayout(name, popup);
    Page page;
    page.show();
    Settle();
    QPixmap screen = page.grab();
    {
        QPainter p(&screen);
        // The page is darkened with black at alpha 60 of 255, then the popup's own grab is drawn
        // centred on the 800 x 480 screen; a 400 x 300 popup lands at 200, 90.
        p.fillRect(screen.rect(), QColor(0, 0, 0, 60));
        const QPoint at((800 - popup->width()) / 2, (480 - popup->height()) / 2);
        p.drawPixmap(at, popup->grab());
    }
    popup->hide();
    return Save(screen, dir, name);
}

// Writes a 29 x 29 sample picture for the QR popup into the temporary folder and returns its path.
QString MakeSampleQRImage(const QTemporaryDir& tmp)
{
    QImage image(29, 29, QImage::Format_RGB32);
    image.fill(Qt::white);
    // A fixed seed and a linear congruential step produce the same pattern on every run.
    quint32 seed = 12345;
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 29; ++x) {
            seed = seed * 1103515245u + 12345u;
            // The three 7 x 7 corner blocks follow a fixed rule of lines and a centre square
            // instead of the random bit.
            const bool finder = (x < 7 && y < 7) || (x > 21 && y < 7) || (x < 7 && y > 21);
            const bool dark = finder ? (x % 6 == 0 || y % 6 == 0 || (x % 7 > 1 && x % 7 < 5 && y % 7 > 1 && y % 7 < 5))
                                     : ((seed >> 16) & 1);
            if (dark)
                image.setPixel(x, y, qRgb(0, 0, 0));
        }
    const QString path = tmp.filePath(QStringLiteral("QRCode.png"));
    image.save(path);
    return path;
}

} // namespace

int main(int argc, char* argv[])
{
    shotkit::useOffscreenByDefault();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Exactly one argument, the output folder, is accepted; anything else prints the usage and
    // exits with 2.
    if (args.size() != 2) {
        out << "usage: popupshots OUTDIR\n";
        return 2;
    }
    const QString dir = args.at(1);
    if (!QDir().mkpath(dir)) {
        out << "cannot create " << dir << "\n";
        return 1;
    }
    // This is only a note: a missing resource makes the placeholders appear but is not an error.
    if (!QFile::exists(QStringLiteral(":/Icons/check.png")))
        out << "note: the images are not in the resources yet; placeholders are drawn\n";

    // ok &= lets every shot run even after an earlier one failed to write.
    bool ok = true;
    ok &= ShootOverlay(dir, QStringLiteral("popupStop"), [](QWidget* p) { return new PopupStop(p); });
    ok &= ShootOverlay(dir, QStringLiteral("popupSettings"), [](QWidget* p) { return new PopupSettings(p); });
    ok &= ShootOverlay(dir, QStringLiteral("popupOverrideProg"), [](QWidget* p) { return new PopupOverrideProg(p); });
    ok &= ShootOverlay(dir, QStringLiteral("popupDeleteProgram"),
                       [](QWidget* p) { return new PopupDeleteProgram(p); });
    ok &= ShootOverlay(dir, QStringLiteral("popupQuitProgram"), [](QWidget* p) { return new PopupQuitProgram(p); });
    ok &= ShootOverlay(dir, QStringLiteral("popupDeleteFailureList"),
                       [](QWidget* p) { return new PopupDeleteFailureList(p); });
    ok &= ShootOverlay(dir, QStringLiteral("popupArgonFailure"), [](QWidget* p) { return new PopupArgonFailure(p); });
    ok &= ShootOverlay(dir, QStringLiteral("popup"), [](QWidget* p) { return new Popup(p); });
    ok &= ShootOverlay(dir, QStringLiteral("popupTempWarning"), [](QWidget* p) {
        auto* popup = new PopupTempWarning(p);
        popup->Show();
        return popup;
    });
    ok &= ShootOverlay(dir, QStringLiteral("popupfailure"), [](QWidget* p) {
        auto* popup = new PopupFailure(nullptr, p);
        popup->SetFailurePopupText(QStringLiteral("E12\nW104\nI2051\n"));
        return popup;
    });
    // The USB popup is shot in two states: progress while waiting, and the finished text with its
    // button.
    ok &= ShootOverlay(dir, QStringLiteral("popupUSB_waiting"), [](QWidget* p) {
        auto* popup = new PopupUSB(p);
        popup->SetUSBPopupText(QStringLiteral("  Firmware Aktualisierung...\n  Bitte warten..."));
        popup->SlotUpdateProgress(QStringLiteral("33%"));
        return popup;
    });
    ok &= ShootOverlay(dir, QStringLiteral("popupUSB_done"), [](QWidget* p) {
        auto* popup = new PopupUSB(p);
        popup->SetUSBPopupText(QStringLiteral("  Erfolgreich."));
        popup->SlotShowButton();
        return popup;
    });
    // The temporary folder lives until main returns, so the sample image still exists when the QR
    // popup loads it; the lambda takes its path by reference.
    QTemporaryDir tmp;
    const QString qrImage = MakeSampleQRImage(tmp);
    ok &= ShootOverlay(dir, QStringLiteral("popupQRCode"), [&](QWidget* p) {
        auto* popup = new PopupQRCode(p);
        popup->InitQRCode(qrImage);
        return popup;
    });

    // Popups that are windows of their own are made on the stack here and shot with ShootWindow.
    PopupTimeAdjust timeAdjust;
    timeAdjust.SetDateTime(QStringLiteral("15.06.2024"), QStringLiteral("14:30"));
    ok &= ShootWindow(dir, QStringLiteral("popupTimeAdjust"), &timeAdjust);
    TimerPopup timer;
    timer.SetDateTime(QStringLiteral("15.06.2024"), QStringLiteral("14:30"));
    ok &= ShootWindow(dir, QStringLiteral("timerpopup"), &timer);
    PopupLicense license;
    ok &= ShootWindow(dir, QStringLiteral("popupLicense"), &license);

    // Layout problems are only reported; the exit status is 1 only when a picture could not be
    // written.
    out << problems << " layout problem(s)\n";
    return ok ? 0 : 1;
}
