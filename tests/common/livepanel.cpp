#include "livepanel.h"

#include "devicesettings.h"
#include "mainwindow.h"
#include "testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace testenv {

LivePanel::LivePanel() = default;

LivePanel::~LivePanel()
{
    m_hands.reset();
    m_window.reset();
    m_sim.stop(3000);
    m_fixture.reset();
}

bool LivePanel::start(const QStringList& extraSimArgs)
{
    // Polls every 50 ms, a quick self-test, answers given time under load.
    const QStringList args = QStringList{"--poll-ms", "50", "--answer-ms", "5000", "--set", "selftest-ms=200",
                                         "--quiet", "ANSWER ack"}
                             + extraSimArgs;
    if (!m_sim.start(args)) {
        m_error = m_sim.errorText();
        return false;
    }
    m_fixture = std::make_unique<PanelFixture>();
    fenra::GlobalElements::DeviceSettings::setSerialPort(m_sim.ptyPath());
    // The translations, as installed on the device.
    const QDir built(binaryDir() + QStringLiteral("/translations"));
    for (const QString& qm : built.entryList({QStringLiteral("*.qm")}, QDir::Files))
        QFile::copy(built.filePath(qm), m_fixture->devicePath("/home/pi/Downloads/translations/") + qm);

    if (!showWindow())
        return false;
    // Device data, seven seconds later the self-test, then the main menu.
    if (m_sim.waitForRequest(QStringLiteral("^guistate==3$"), 40000) < 0 || !waitForPage("page_MainMenu", 5000)) {
        m_error = QStringLiteral("start-up did not reach the main menu:\n") + m_sim.tail();
        return false;
    }
    return true;
}

bool LivePanel::restartPanel(int downMs)
{
    m_hands.reset();
    m_window.reset();
    m_sim.pump(downMs);
    return showWindow();
}

bool LivePanel::showWindow()
{
    m_window = std::make_unique<fenra::Mainwindow::MainWindow>();
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get())) {
        m_error = QStringLiteral("the main window was not shown");
        return false;
    }
    m_hands = std::make_unique<OperatorHands>(m_window.get());
    return true;
}

bool LivePanel::waitForPage(const QString& page, int timeoutMs)
{
    timeoutMs = testenv::scaled(timeoutMs);
    QElapsedTimer t;
    t.start();
    while (m_hands->shownPage() != page) {
        if (t.elapsed() > timeoutMs)
            return false;
        m_sim.pump(20);
    }
    return true;
}

bool LivePanel::home()
{
    // The exit (home) button of the page, else its back button, until the main
    // menu shows; the editor asks before it drops a new program.
    for (int i = 0; i < 8; ++i) {
        const QString page = m_hands->shownPage();
        if (page == QLatin1String("page_MainMenu"))
            return true;
        QWidget* shown = m_hands->find(page);
        QWidget* exit = nullptr;
        QWidget* back = nullptr;
        if (shown)
            for (QWidget* w : shown->findChildren<QWidget*>()) {
                if (!w->isVisible())
                    continue;
                if (!exit && w->objectName().startsWith(QLatin1String("widget_exit")))
                    exit = w;
                if (!back && w->objectName().startsWith(QLatin1String("widget_back")))
                    back = w;
            }
        if (!exit && !back) {
            // No way out to tap (the editor's name page): only after a failed
            // case, so that the next one starts on the main menu.
            QMetaObject::invokeMethod(m_window.get(), "SlotExitButtonClicked");
            m_sim.pump(300);
            continue;
        }
        // Only the editor asks; an answer armed elsewhere would stay armed and
        // take the next case's quit question.
        if (page == QLatin1String("page_NewProg"))
            m_hands->answerPopup(QStringLiteral("pushButton_okQuit"), 1000);
        m_hands->tap(exit ? exit : back);
        m_sim.pump(300);
    }
    return m_hands->shownPage() == QLatin1String("page_MainMenu");
}

QStringList LivePanel::actions(int from) const
{
    QStringList out;
    for (const QString& r : m_sim.requests(from))
        if (!r.startsWith(QLatin1String("guistate==")))
            out << r;
    return out;
}

QStringList LivePanel::pages(int from) const
{
    QStringList out;
    for (const QString& r : m_sim.requests(from))
        if (r.startsWith(QLatin1String("guistate==")) && (out.isEmpty() || out.last() != r))
            out << r;
    return out;
}

QStringList LivePanel::problems(int from) const
{
    static const QStringList kinds{"PROBLEM", "BADFRAME", "BADCRC", "NOANSWER", "LATE"};
    QStringList out;
    const QStringList& lines = m_sim.lines();
    for (int i = qMax(0, from); i < lines.size(); ++i)
        for (const QString& k : kinds)
            if (lines.at(i).startsWith(k))
                out << lines.at(i);
    return out;
}

} // namespace testenv
