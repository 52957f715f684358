/*
 * Builds a read-only text line beside an image. The image sits on a flat, transparent push button
 * that lets touches pass through. The label takes the house text colour and shows each text behind
 * two spaces.
 */
#include "displayelementicon.h"

#include "housestyle.h"
#include "ui_displayelementicon.h"

#include <QIcon>

namespace fenra {
namespace GlobalElements {

DisplayElementIcon::DisplayElementIcon(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DisplayElementIcon)
{
    ui->setupUi(this);
    ui->pushButton_displayElementIcon->setStyleSheet(HouseStyle::flatImageStyle());
    // The image is only shown; touching it neither presses nor acts.
    ui->pushButton_displayElementIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->label_displayElementIcon->setStyleSheet(
        QStringLiteral("QLabel{color: %1; background: transparent;}").arg(QLatin1String(HouseStyle::kTextColour)));
}

DisplayElementIcon::~DisplayElementIcon() { delete ui; }

// The icon comes through artworkIcon, so a built-in picture is shared and decoded when first
// drawn; an empty name clears the image.
void DisplayElementIcon::SetupIconbutton(const QString& icon) { ui->pushButton_displayElementIcon->setIcon(HouseStyle::artworkIcon(icon)); }

void DisplayElementIcon::SetText(const QString& text)
{
    ui->label_displayElementIcon->setText(QStringLiteral("  ") + text);
}

QString DisplayElementIcon::GetText() const { return ui->label_displayElementIcon->text(); }

} // namespace GlobalElements
} // namespace fenra
