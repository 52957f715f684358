// The popup host: each popup registered once with its policy; closing on the
// furnace's command, following the language and deleting the parentless ones
// go by the policy alone.
#include "popuphost.h"

#include <QDialog>
#include <QPointer>
#include <QtTest>

using fenra::Popups::PopupHost;

class TestPopupHost : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void policiesDecide();
    void aPopupDeletedElsewhereDropsOut();
};

void TestPopupHost::policiesDecide()
{
    QWidget window;
    auto* host = new PopupHost(&window);
    auto* question = new QDialog(&window);      // closes, follows the language
    auto* notice = new QDialog(&window);        // stays, keeps its texts
    QPointer<QWidget> timer = new QWidget;      // parentless: closes (hidden), owned by the host
    QPointer<QWidget> other = new QWidget;      // parentless, not the host's
    int questionTexts = 0, noticeTexts = 0, timerTexts = 0;
    host->Register(question, PopupHost::ClosesOnFurnaceCommand | PopupHost::FollowsLanguage,
                   [&] { ++questionTexts; });
    host->Register(notice, PopupHost::None, [&] { ++noticeTexts; });
    host->Register(timer, PopupHost::ClosesOnFurnaceCommand | PopupHost::OwnedByHost | PopupHost::FollowsLanguage,
                   [&] { ++timerTexts; });
    host->Register(other, PopupHost::ClosesOnFurnaceCommand);
    // Registered once: a second registration changes nothing.
    host->Register(question, PopupHost::None);
    QCOMPARE(host->Count(), 4);
    QCOMPARE(host->PoliciesOf(question), PopupHost::ClosesOnFurnaceCommand | PopupHost::FollowsLanguage);

    window.show();
    question->show();
    notice->show();
    timer->show();
    QSignalSpy rejected(question, &QDialog::rejected);
    host->CloseAll();
    QCOMPARE(rejected.count(), 1); // as if cancelled
    QVERIFY(!question->isVisible());
    QVERIFY(!timer->isVisible());
    QVERIFY(notice->isVisible());
    // A hidden popup is not closed again.
    host->CloseAll();
    QCOMPARE(rejected.count(), 1);

    host->RetextAll();
    QCOMPARE(questionTexts, 1);
    QCOMPARE(timerTexts, 1);
    QCOMPARE(noticeTexts, 0);

    host->DeleteOwned();
    QVERIFY(timer.isNull());
    QVERIFY(!other.isNull());
    delete other;
}

void TestPopupHost::aPopupDeletedElsewhereDropsOut()
{
    PopupHost host;
    int texts = 0;
    auto* popup = new QDialog;
    host.Register(popup, PopupHost::ClosesOnFurnaceCommand | PopupHost::FollowsLanguage | PopupHost::OwnedByHost,
                  [&] { ++texts; });
    delete popup;
    host.CloseAll();
    host.RetextAll();
    host.DeleteOwned();
    QCOMPARE(texts, 0);
    QVERIFY(!host.IsRegistered(popup));
}

QTEST_MAIN(TestPopupHost)
#include "tst_popuphost.moc"
