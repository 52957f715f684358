// widgetshots: renders every registered widget picture to OUTDIR/NAME.png and
// reports, per picture, texts that do not fit and buttons below touch size.
//
//   QT_QPA_PLATFORM=offscreen widgetshots OUTDIR [NAME...]   only names containing one of NAME
//   widgetshots --list
//   widgetshots --resources FILE.rcc OUTDIR ...   also registers a binary resource
//                                                  file (images not yet built in)

#include "pageinterface.h"
#include "shotregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QPixmap>
#include <QResource>
#include <QTextStream>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

// One stream serves every report line and is created on first use; it buffers, so render flushes
// it after each picture to get that picture's lines out before the next one is built.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The pages' light background, so that white faces and shadows can be told apart.
const char* const backdropStyle =
    "QWidget#widgetshotsBackdrop{background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 rgba(225, 229, 237, 255), stop:1 rgba(255, 255, 255, 255));}";

// Report lines name a widget as name (class) WxH, for example "pushButton_title (QPushButton)
// 200x44", and show <unnamed> when it has no object name.
QString describe(const QWidget* widget)
{
    return QStringLiteral("%1 (%2) %3x%4")
        .arg(widget->objectName().isEmpty() ? QStringLiteral("<unnamed>") : widget->objectName(),
             QString::fromLatin1(widget->metaObject()->className()))
        .arg(widget->width())
        .arg(widget->height());
}

// Texts wider or taller than the room their control gives them.
int checkTexts(QWidget* root)
{
    int problems = 0;
    // findChildren leaves out the root itself, so the root is put in front of the list to be
    // checked as well.
    const QList<QWidget*> children = root->findChildren<QWidget*>();
    QList<QWidget*> all = children;
    all.prepend(root);
    for (QWidget* widget : qAsConst(all)) {
        // Only widgets that would show when their window is shown are measured.
        if (!widget->isVisibleTo(root->window()))
            continue;
        QString text;
        int room = 0;
        // Labels keep this at true and are judged by the measured width alone; a button also needs
        // a size hint wider than itself before it counts.
        bool hintTooWide = true;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            // A button keeps 4 px of its width as slack, and another icon width plus 4 px when it
            // shows an icon beside its text: 200 wide with a 40 px icon leaves 200 - 4 - 44 = 152.
            room = button->width() - 4;
            if (!button->icon().isNull() && !text.isEmpty())
                room -= button->iconSize().width() + 4;
            // The style's own size (paddings and borders of the style sheet included).
            hintTooWide = button->sizeHint().width() > button->width();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A wrapping label breaks its text onto several lines, so the width of one line says
            // nothing about fit.
            if (label->wordWrap())
                continue;
            text = label->text();
            room = label->contentsRect().width();
        }
        // A doubled ampersand shows as one, so "Datum && Uhrzeit einstellen" is measured as "Datum
        // & Uhrzeit einstellen".
        text.replace(QLatin1String("&&"), QLatin1String("&"));
        // Widgets that are neither buttons nor labels end up here with empty text and are skipped.
        if (text.isEmpty())
            continue;
        const QFontMetrics metrics(widget->font());
        const int needed = metrics.horizontalAdvance(text);
        // A text is reported when it is too wide by both measures, or when one font line is taller
        // than the widget.
        if ((needed > room && hintTooWide) || metrics.height() > widget->height()) {
            out() << "    TEXT DOES NOT FIT: " << describe(widget) << " text \"" << text << "\" needs " << needed
                  << "x" << metrics.height() << "\n";
            ++problems;
        }
    }
    return problems;
}

void reportButtons(QWidget* root)
{
    const QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (!button->isVisibleTo(root->window()))
            continue;
        // Every visible button is listed; those under 58 px wide or under 44 px high are marked
        // small, so 58x40 is small.
        const bool small = button->width() < 58 || button->height() < 44;
        out() << "    " << (small ? "small  " : "button ") << describe(button) << "\n";
    }
}

void reportFonts(QWidget* root)
{
    QStringList missing;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* widget : qAsConst(all)) {
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool showsText = (button && !button->text().isEmpty()) || (label && !label->text().isEmpty());
        if (!showsText)
            continue;
        const QString wanted = widget->font().family();
        // QFontInfo gives the family that was actually resolved; a case-insensitive difference
        // from the requested one means a fallback, and each pair is listed once.
        const QString got = QFontInfo(widget->font()).family();
        const QString entry = wanted + QStringLiteral(" -> ") + got;
        if (wanted.compare(got, Qt::CaseInsensitive) != 0 && !missing.contains(entry))
            missing << entry;
    }
    if (!missing.isEmpty())
        out() << "    fonts replaced by fallbacks: " << missing.join(QStringLiteral(", ")) << "\n";
}

bool render(const widgetshots::Shot& shot, const QDir& outDir)
{
    // A shot with no render function, or one that returns null, fails without writing a file.
    QWidget* widget = shot.render ? shot.render() : nullptr;
    if (!widget) {
        out() << shot.name << ": render function returned nothing\n";
        return false;
    }
    // owner deletes whatever was shown when render returns; with a backdrop the widget is its
    // child and goes with it.
    std::unique_ptr<QWidget> owner;
    QSize size = shot.options.size;
    // An empty size uses the widget's own size grown to its minimum size hint: 100x30 with a hint
    // of 120x20 gives 120x30.
    if (!size.isValid())
        size = widget->size().expandedTo(widget->minimumSizeHint());

    QWidget* grabbed = widget;
    if (shot.options.backdrop) {
        auto* backdrop = new QWidget;
        owner.reset(backdrop);
        backdrop->setObjectName(QStringLiteral("widgetshotsBackdrop"));
        backdrop->setAttribute(Qt::WA_StyledBackground);
        backdrop->setStyleSheet(QString::fromLatin1(backdropStyle));
        widget->setParent(backdrop);
        widget->move(shot.options.margin, shot.options.margin);
        widget->resize(size);
        // The backdrop gets the margin on every side, so a 200x44 widget with the default margin
        // of 24 sits on 248x92.
        backdrop->resize(size + QSize(2 * shot.options.margin, 2 * shot.options.margin));
        grabbed = backdrop;
    } else {
        owner.reset(widget);
        widget->resize(size);
    }
    grabbed->show();
    // Events are processed after show so that pending layout and zero-delay timer work, such as
    // the editor's focus calls, is done before the grab.
    QApplication::processEvents();
    QApplication::processEvents();

    const QString file = outDir.filePath(shot.name + QStringLiteral(".png"));
    const bool saved = grabbed->grab().save(file, "PNG");
    out() << shot.name << ": " << (saved ? file : QStringLiteral("COULD NOT WRITE ") + file) << "\n";
    // The checks run on the widget itself, so the backdrop never shows up in the reports.
    checkTexts(widget);
    reportButtons(widget);
    reportFonts(widget);
    out().flush();
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Pulls in the translation unit that registers the built-in images.
    out() << "panel software " << fenra::GlobalElements::Pageinterface::versionInfo << "\n";

    QStringList args = app.arguments().mid(1);
    // Each leading "--resources FILE" pair registers one file, and the pair may repeat; a
    // "--resources" with no file after it is left for the usage check.
    while (args.value(0) == QLatin1String("--resources") && args.size() >= 2) {
        args.removeFirst();
        const QString file = args.takeFirst();
        if (!QResource::registerResource(file)) {
            std::fprintf(stderr, "widgetshots: cannot register %s\n", qPrintable(file));
            return 1;
        }
    }
    const std::vector<widgetshots::Shot> shots = widgetshots::registeredShots();
    if (args.value(0) == QLatin1String("--list")) {
        for (const auto& shot : shots)
            out() << shot.name << "\n";
        return 0;
    }
    // Without an OUTDIR, or with an unknown option in its place, the tool prints its usage and
    // exits with 2.
    if (args.isEmpty() || args.first().startsWith(QLatin1Char('-'))) {
        std::fputs("usage: widgetshots [--resources FILE.rcc] OUTDIR [NAME...]\n       widgetshots --list\n", stderr);
        return 2;
    }
    const QDir outDir(args.takeFirst());
    // mkpath creates missing parent folders and also succeeds when the folder already exists.
    if (!QDir().mkpath(outDir.path())) {
        std::fprintf(stderr, "widgetshots: cannot create %s\n", qPrintable(outDir.path()));
        return 1;
    }

    int failed = 0;
    int rendered = 0;
    for (const auto& shot : shots) {
        // With no NAME arguments every shot is rendered; otherwise a shot is rendered when its
        // name contains any one of them.
        bool wanted = args.isEmpty();
        for (const QString& filter : qAsConst(args))
            wanted = wanted || shot.name.contains(filter);
        if (!wanted)
            continue;
        ++rendered;
        if (!render(shot, outDir))
            ++failed;
    }
    out() << rendered << " pictures, " << failed << " failed\n";
    // The exit code is 1 when any picture could not be built or saved.
    return failed == 0 ? 0 : 1;
}
