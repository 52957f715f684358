#pragma once

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class QWidget;

namespace fenra {
namespace Popups {

// The window's popups, each registered once when it is built, with what it does
// when the furnace takes over and when the language changes, and who deletes it.
// Closing the questions, re-texting the popups and deleting the parentless ones
// are loops over this list: a new popup names its policy where it is built.
class PopupHost : public QObject
{
    Q_OBJECT

public:
    enum Policy {
        // Kept open whatever the furnace does, keeps its texts, deleted with its parent.
        None = 0,
        // Closed as if cancelled (a dialog is rejected, another popup hidden) when
        // the furnace commands a page or starts a firing: what it asked may be stale.
        ClosesOnFurnaceCommand = 1,
        // Takes the new language at once (its retext is called).
        FollowsLanguage = 2,
        // Has no parent: the host deletes it (DeleteOwned).
        OwnedByHost = 4,
    };
    Q_DECLARE_FLAGS(Policies, Policy)

    explicit PopupHost(QObject* parent = nullptr);

    // Registers a popup once; `retext` is called on a change of language when the
    // policy says so. A popup deleted elsewhere drops out by itself.
    void Register(QWidget* popup, Policies policies, std::function<void()> retext = {});
    // Closes the visible popups that close on the furnace's command, in the order
    // they were registered.
    void CloseAll();
    // Re-texts the popups that follow the language.
    void RetextAll();
    // Deletes the popups the host owns.
    void DeleteOwned();

    int Count() const { return entries.size(); }
    bool IsRegistered(const QWidget* popup) const;
    Policies PoliciesOf(const QWidget* popup) const;

private:
    struct Entry
    {
        QPointer<QWidget> popup;
        Policies policies;
        std::function<void()> retext;
    };
    QVector<Entry> entries;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PopupHost::Policies)

} // namespace Popups
} // namespace fenra
