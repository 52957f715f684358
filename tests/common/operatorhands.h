#pragma once

// The operator's hands on the running main window: finger taps (touch press and
// release) on the named widgets the operator sees, rows of the program lists,
// the keys of the on-screen keyboards, and the answers to popups. Used by the
// operator tests and by the demo's scripted operator (tools/operatorday); both
// build the real main window in their own process.
//
//   OperatorHands hands(window);
//   QVERIFY(hands.tap("widget_MainMenuButtonProgs"));
//   QVERIFY(hands.tapRow("Speed 1550"));
//   hands.answerPopup("pushButton_OKPopup");   // before the tap that opens it
//   QVERIFY(hands.tap("widget_stopProcessProg"));

#include <QPointer>

#include <memory>

#include <functional>
#include <QString>

class QWidget;

namespace fenra {
namespace Mainwindow {
class MainWindow;
}
} // namespace fenra

namespace testenv {

class OperatorHands
{
public:
    explicit OperatorHands(fenra::Mainwindow::MainWindow* window);

    // The visible widget of this name: in an open popup first, then in the main
    // window; null if none is visible.
    QWidget* find(const QString& objectName) const;
    // Taps the middle of the visible widget of this name; false if there is none.
    bool tap(const QString& objectName);
    bool tap(QWidget* widget);

    // The row of the program list on the displayed page that shows this name
    // (null if none); tapRow scrolls it into view as a finger would, then taps
    // the name, tapStar the favourite star.
    QWidget* row(const QString& programName) const;
    bool tapRow(const QString& programName);
    bool tapStar(const QString& programName);

    // Keys of the on-screen keyboard of the editor's name page (letters,
    // digits, '_' and '-'; the shift key as each letter needs it), of the editor's number
    // pad and of the service PIN pad. False if a key is missing.
    bool typeName(const QString& text);
    bool typeNumber(const QString& digits);
    bool typePin(const QString& digits);

    // The next popup that shows a button of this name gets it tapped (within
    // timeoutMs); a modal popup blocks the tap that opens it, so this is set up
    // before that tap. answered() tells whether it happened.
    // `look` sees the popup just before the tap (what the operator reads there).
    void answerPopup(const QString& buttonName, int timeoutMs = 5000,
                     std::function<void(QWidget* popup)> look = nullptr);
    bool answered() const { return m_answered; }

    // The object name of the page the operator sees, and the header title.
    QString shownPage() const;
    QString title() const;

private:
    QPointer<fenra::Mainwindow::MainWindow> m_window;
    bool m_answered = false;
    // Owns the polls of answerPopup: a poll still waiting when these hands go
    // (the panel restarted) goes with them.
    std::unique_ptr<QObject> m_polls = std::make_unique<QObject>();
};

} // namespace testenv
