#include "confirmationpopup.h"

namespace fenra {
namespace Popups {

ConfirmationPopup::ConfirmationPopup(QWidget* parent)
    : QDialog(parent)
{
    // A child of its owner before its form is built (see MakeOverlay).
    MakeOverlay(this);
}

ConfirmationPopup::~ConfirmationPopup()
{
    if (deleteForm)
        deleteForm();
}

void ConfirmationPopup::Translate()
{
    if (retranslateForm)
        retranslateForm();
}

} // namespace Popups
} // namespace fenra
