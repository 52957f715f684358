#include "confirmationpopup.h"

namespace fenra {
namespace Popups {

ConfirmationPopup::ConfirmationPopup(QWidget* parent)
    : QDialog(parent)
{
}

ConfirmationPopup::~ConfirmationPopup()
{
    if (m_deleteForm)
        m_deleteForm();
}

void ConfirmationPopup::Translate()
{
    if (m_retranslate)
        m_retranslate();
}

} // namespace Popups
} // namespace fenra
