/*
 * Popup registry: Register appends each popup once with its policies and retext function.
 * CloseAll, RetextAll and DeleteOwned walk that list in registration order, acting only on entries
 * whose QPointer is still set and whose policy flag is present.
 */
#include "popuphost.h"

#include <QDialog>
#include <QWidget>

namespace fenra {
namespace Popups {

PopupHost::PopupHost(QObject* parent) : QObject(parent) {}

void PopupHost::Register(QWidget* popup, Policies policies, std::function<void()> retext)
{
    if (!popup || IsRegistered(popup))
        return;
    entries.append(Entry{popup, policies, std::move(retext)});
}

void PopupHost::CloseAll()
{
    for (const Entry& entry : qAsConst(entries)) {
        QWidget* popup = entry.popup.data();
        if (!popup || !(entry.policies & ClosesOnFurnaceCommand) || !popup->isVisible())
            continue;
        // A dialog is rejected so that its handling runs as a cancel; other widgets are only
        // hidden.
        if (auto* dialog = qobject_cast<QDialog*>(popup))
            dialog->reject();
        else
            popup->hide();
    }
}

void PopupHost::RetextAll()
{
    for (const Entry& entry : qAsConst(entries))
        if (entry.popup && (entry.policies & FollowsLanguage) && entry.retext)
            entry.retext();
}

void PopupHost::DeleteOwned()
{
    // Pointers are collected first and deleted afterwards. The QPointers of deleted popups turn
    // null, so their entries stay in the list but are skipped.
    QVector<QWidget*> owned;
    for (const Entry& entry : qAsConst(entries))
        if (entry.popup && (entry.policies & OwnedByHost))
            owned.append(entry.popup.data());
    qDeleteAll(owned);
}

bool PopupHost::IsRegistered(const QWidget* popup) const
{
    for (const Entry& entry : entries)
        if (entry.popup == popup)
            return true;
    return false;
}

PopupHost::Policies PopupHost::PoliciesOf(const QWidget* popup) const
{
    for (const Entry& entry : entries)
        if (entry.popup == popup)
            return entry.policies;
    return None;
}

} // namespace Popups
} // namespace fenra
