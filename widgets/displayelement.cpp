/*
 * Builds a read-only text line from its designer form, with its label in the house text colour
 * over a transparent ground.
 */
#include "displayelement.h"

#include "housestyle.h"
#include "ui_displayelement.h"

namespace fenra {
namespace GlobalElements {

DisplayElement::DisplayElement(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DisplayElement)
{
    ui->setupUi(this);
    ui->label_displayElement->setStyleSheet(
        QStringLiteral("QLabel{color: %1; background: transparent;}").arg(QLatin1String(HouseStyle::kTextColour)));
}

DisplayElement::~DisplayElement() { delete ui; }

// GetText returns these spaces too, so SetText(GetText()) indents again: "a" becomes "  a", then "
// a".
void DisplayElement::SetText(const QString& text) { ui->label_displayElement->setText(QStringLiteral("  ") + text); }

QString DisplayElement::GetText() const { return ui->label_displayElement->text(); }

} // namespace GlobalElements
} // namespace fenra
