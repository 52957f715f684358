#pragma once

// The real main window in the test process, connected by its real serial link to
// the furnace simulator (tools/ovcsim) over a pseudo-terminal, and the operator's
// hands on it. Shared by the operator tests:
//
//   LivePanel panel;
//   QVERIFY2(panel.start(), qPrintable(panel.errorText()));   // up to the main menu
//   const int from = panel.sim().mark();
//   QVERIFY(panel.hands().tap("widget_MainMenuButtonProgs"));
//   QCOMPARE(panel.actions(from), QStringList{...});
//   QVERIFY2(panel.problems(from).isEmpty(), ...);

#include "operatorhands.h"
#include "ovcsimprocess.h"
#include "panelfixture.h"

#include <QStringList>

#include <memory>

namespace testenv {

class LivePanel
{
public:
    LivePanel();
    ~LivePanel();

    // Starts the simulator (fast polling and self-test, plus extraSimArgs), builds
    // and shows the main window on its line and waits until start-up has ended on
    // the main menu. False with errorText() otherwise.
    bool start(const QStringList& extraSimArgs = {});
    QString errorText() const { return m_error; }

    OvcSimProcess& sim() { return m_sim; }
    const OvcSimProcess& sim() const { return m_sim; }
    fenra::Mainwindow::MainWindow* window() const { return m_window.get(); }
    OperatorHands& hands() { return *m_hands; }
    QString root() const { return m_fixture ? m_fixture->root() : QString(); }

    // Ends the panel (its window and serial link), leaves the furnace alone for
    // downMs and starts a new panel on the same line, as a power cut of the
    // panel alone does. The new panel is shown, not waited for.
    bool restartPanel(int downMs);

    // Lets the panel and the simulator run for ms milliseconds.
    void pump(int ms) { m_sim.pump(ms); }
    // Waits until the operator sees the page (object name), at most timeoutMs.
    bool waitForPage(const QString& page, int timeoutMs = 5000);
    // Taps the exit button of the displayed page (or of the editor) and waits
    // for the main menu.
    bool home();

    // What reached the furnace from line `from` of the simulator's output on:
    // every request but the page reports, in order.
    QStringList actions(int from) const;
    // The page reports from `from` on, repeats left out.
    QStringList pages(int from) const;
    // Lines in which the simulator found fault with the panel (PROBLEM, wrong
    // status, bad frame or checksum, unanswered messages) from `from` on.
    QStringList problems(int from) const;

private:
    // Builds and shows a new main window on the simulator's line, with hands on it.
    bool showWindow();

    std::unique_ptr<PanelFixture> m_fixture;
    OvcSimProcess m_sim;
    std::unique_ptr<fenra::Mainwindow::MainWindow> m_window;
    std::unique_ptr<OperatorHands> m_hands;
    QString m_error;
};

} // namespace testenv
