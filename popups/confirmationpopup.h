#pragma once

#include "popupstyle.h"

#include <QDialog>
#include <QPushButton>

#include <functional>
#include <initializer_list>

namespace fenra {
namespace Popups {

// What the confirmation popups have in common: a Designer form with a "frame"
// and its buttons, laid over the owner's whole area, the standard shadow on the
// frame and on each button, and Translate(). A popup sets its form up from its
// member initialisers:
//
//     PopupStop::PopupStop(QWidget* parent)
//         : ConfirmationPopup(parent)
//         , ui(setUpForm<Ui::PopupStop>({&Ui::PopupStop::pushButton_OKPopup, &Ui::PopupStop::pushButton_XPopup}))
//     {}
//
// The form's on_<button>_clicked slots of the popup are connected as usual.
class ConfirmationPopup : public QDialog
{
    Q_OBJECT

public:
    ~ConfirmationPopup() override;

    // Sets the texts of the form again in the current language.
    void Translate();

protected:
    explicit ConfirmationPopup(QWidget* parent);

    // Builds the form on this popup; the popup owns it until it is destroyed.
    template <class Form>
    Form* setUpForm(std::initializer_list<QPushButton* Form::*> buttons)
    {
        auto* form = new Form;
        form->setupUi(this);
        SetupOverlayPopup(this);
        ApplyShadow(form->frame);
        for (QPushButton* Form::*button : buttons)
            ApplyShadow(form->*button);
        retranslateForm = [this, form] { form->retranslateUi(this); };
        deleteForm = [form] { delete form; };
        return form;
    }

private:
    std::function<void()> retranslateForm;
    std::function<void()> deleteForm;
};

} // namespace Popups
} // namespace fenra
