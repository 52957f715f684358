/*
 * Drives the running main window as an operator would, with every tap going through fingerTap, a
 * touch press and release at the widget. find looks up a visible widget by object name: first in
 * the active modal widget, then in other visible top-level windows, and last in the main window,
 * so a popup wins over a same-named widget beneath it. Program rows and keyboard and pad keys are
 * found by object name under a container and tapped the same way. answerPopup arms a 50 ms timer,
 * owned by m_polls, that taps the named button once it appears, so a test can answer a modal popup
 * that a later tap opens.
 */
#include "operatorhands.h"

#include "fingertap.h"
#include "mainwindow.h"
#include "program_button.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

namespace testenv {

using fenra::GlobalElements::ProgramButton;

OperatorHands::OperatorHands(fenra::Mainwindow::MainWindow* window) : m_window(window) {}

// A hidden top hides its whole subtree, so it is rejected at once; otherwise top itself counts
// before any of its descendants.
static QWidget* visibleChild(QWidget* top, const QString& name)
{
    if (!top || !top->isVisible())
        return nullptr;
    if (top->objectName() == name)
        return top;
    for (QWidget* w : top->findChildren<QWidget*>(name))
        if (w->isVisible())
            return w;
    return nullptr;
}

QWidget* OperatorHands::find(const QString& objectName) const
{
    // A popup covers the window: look there first.
    if (QWidget* modal = QApplication::activeModalWidget())
        if (QWidget* w = visibleChild(modal, objectName))
            return w;
    // The main window is skipped here and searched last, so separate popup windows take precedence
    // over it.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != m_window && top->isVisible())
            if (QWidget* w = visibleChild(top, objectName))
                return w;
    return visibleChild(m_window, objectName);
}

bool OperatorHands::tap(const QString& objectName) { return tap(find(objectName)); }

// Visibility is checked again, so a widget hidden after it was found gives false instead of a tap.
bool OperatorHands::tap(QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return false;
    fingerTap(widget);
    return true;
}

QWidget* OperatorHands::row(const QString& programName) const
{
    if (!m_window)
        return nullptr;
    QWidget* page = m_window->GetForm()->stackedWidget->currentWidget();
    // isVisibleTo(page) judges rows relative to the page only, so rows still count while an
    // overlay page covers the list; names match after trimming, so " Speed 1550 " matches "Speed
    // 1550".
    for (ProgramButton* b : page->findChildren<ProgramButton*>())
        if (b->isVisibleTo(page) && b->text().trimmed() == programName)
            return b;
    return nullptr;
}

// The finger flicks the list until the row is in view.
static void bringIntoView(QWidget* row)
{
    // The nearest QScrollArea ancestor scrolls with zero margins, and processEvents lets the
    // scroll land before the tap position is taken; a row outside any scroll area is left as it
    // is.
    for (QWidget* p = row->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            area->ensureWidgetVisible(row, 0, 0);
            QCoreApplication::processEvents();
            return;
        }
}

bool OperatorHands::tapRow(const QString& programName)
{
    QWidget* r = row(programName);
    if (!r)
        return false;
    bringIntoView(r);
    return tap(r->findChild<QPushButton*>(QStringLiteral("pushButton_title")));
}

bool OperatorHands::tapStar(const QString& programName)
{
    QWidget* r = row(programName);
    if (!r)
        return false;
    bringIntoView(r);
    return tap(r->findChild<QPushButton*>(QStringLiteral("pushButton_fav")));
}

static bool tapKey(QWidget* pad, const QString& key)
{
    if (!pad)
        return false;
    auto* button = pad->findChild<QPushButton*>(key);
    if (!button || !button->isVisible())
        return false;
    fingerTap(button);
    return true;
}

bool OperatorHands::typeName(const QString& text)
{
    QWidget* keyboard = find(QStringLiteral("widget_keyboard"));
    if (!keyboard)
        return false;
    for (const QChar c : text) {
        QString key;
        // The toLatin1 check keeps out letters without a Latin-1 form; for example 'a' maps to
        // pushButton_A and '7' to pushButton_7. Any other character, such as a space, ends typing
        // with false after the earlier keys were already tapped.
        if (c.isDigit() || (c.isLetter() && c.toLatin1() != 0))
            key = QStringLiteral("pushButton_") + c.toUpper();
        else if (c == QLatin1Char('_'))
            key = QStringLiteral("pushButton_US");
        else if (c == QLatin1Char('-'))
            key = QStringLiteral("pushButton_CS");
        else
            return false;
        // The shift key is one-shot and may already be on (for a first capital).
        auto* shift = keyboard->findChild<QPushButton*>(QStringLiteral("pushButton_shift"));
        // The shift state is read again for each letter, so in "Ab" shift is tapped before A, and
        // if it has cleared itself afterwards, b needs no shift tap.
        if (c.isLetter() && shift && shift->isChecked() != c.isUpper()
            && !tapKey(keyboard, QStringLiteral("pushButton_shift")))
            return false;
        if (!tapKey(keyboard, key))
            return false;
    }
    return true;
}

bool OperatorHands::typeNumber(const QString& digits)
{
    // A missing pad makes the first tapKey fail, but an empty digit string returns true without
    // any pad.
    QWidget* pad = find(QStringLiteral("widget_numPad"));
    for (const QChar c : digits)
        if (!tapKey(pad, QStringLiteral("pushButton_table_") + c))
            return false;
    return true;
}

bool OperatorHands::typePin(const QString& digits)
{
    QWidget* pad = find(QStringLiteral("widget_numpad"));
    for (const QChar c : digits)
        if (!tapKey(pad, QStringLiteral("pushButton_pin_") + c))
            return false;
    // An empty PIN taps only the enter key.
    return tapKey(pad, QStringLiteral("pushButton_pin_enter"));
}

void OperatorHands::answerPopup(const QString& buttonName, int timeoutMs, std::function<void(QWidget*)> look)
{
    // Resetting here makes answered() describe only the latest arming, even while an older poll is
    // still running.
    m_answered = false;
    // The parent m_polls deletes any pending poll together with these hands; the clock is captured
    // by value, so elapsed time counts from arming.
    auto* poll = new QTimer(m_polls.get());
    QElapsedTimer clock;
    clock.start();
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, clock, buttonName, timeoutMs, look] {
        // A popup is a window of its own or an overlay on the main window.
        QWidget* button = find(buttonName);
        if (!button && clock.elapsed() <= timeoutMs)
            return;
        // When the time runs out without the button, the poll stops without a tap and m_answered
        // stays false.
        poll->stop();
        if (button) {
            m_answered = true;
            if (look) {
                QWidget* popup = button;
                // The walk ends at the first window or QDialog, so look gets the whole popup
                // whether it is its own window or an overlay dialog.
                while (!popup->isWindow() && !qobject_cast<QDialog*>(popup))
                    popup = popup->parentWidget();
                look(popup);
            }
            fingerTap(button);
        }
        // Last: a nested event loop above may run deferred deletions.
        poll->deleteLater();
    });
    poll->start();
}

QString OperatorHands::shownPage() const
{
    if (!m_window)
        return QString();
    auto* ui = m_window->GetForm();
    // Any index of stackedWidget_main other than 0 is a full page covering the inner stacked
    // widget, and that page's name is reported.
    if (ui->stackedWidget_main->currentIndex() != 0)
        return ui->stackedWidget_main->currentWidget()->objectName();
    return ui->stackedWidget->currentWidget()->objectName();
}

QString OperatorHands::title() const { return m_window ? m_window->GetForm()->label_Name->text() : QString(); }

} // namespace testenv
