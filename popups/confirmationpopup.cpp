#include "confirmationpopup.h"

namespace fenra {
namespace Popups {

ConfirmationPopup::ConfirmationPopup(QWidget* parent)
    : QDialog(parent)
{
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
