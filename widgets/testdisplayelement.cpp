/*
 * One self-test row: a name label and a result mark that lets clicks pass through. SetIconResult
 * maps a result string to one of three resource marks and records the path for ResultIcon.
 */
#include "testdisplayelement.h"

#include "housestyle.h"
#include "ui_testdisplayelement.h"

#include <QIcon>

namespace fenra {
namespace GlobalElements {

TestDisplayElement::TestDisplayElement(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::TestDisplayElement)
{
    ui->setupUi(this);
    ui->label_testName->setStyleSheet(
        QStringLiteral("QLabel{color: %1; background: transparent;}").arg(QLatin1String(HouseStyle::kTextColour)));
    ui->pushButton_testResult->setStyleSheet(HouseStyle::flatImageStyle());
    // Touches on the mark reach the widget beneath it, so the mark never acts as a button.
    ui->pushButton_testResult->setAttribute(Qt::WA_TransparentForMouseEvents);
    showResultIcon(QLatin1String(neutralIcon));
}

TestDisplayElement::~TestDisplayElement() { delete ui; }

void TestDisplayElement::SetText(const QString& text) { ui->label_testName->setText(text); }

QString TestDisplayElement::GetText() const { return ui->label_testName->text(); }

void TestDisplayElement::SetIconResult(const QString& val)
{
    // The signal is sent before the mark changes and for every value, "delete" included; "Pass" in
    // another case gets the fail mark.
    Q_EMIT SignalSelftestResult(val);
    if (val == passValue)
        showResultIcon(QLatin1String(passIcon));
    else if (val == QLatin1String("delete"))
        showResultIcon(QLatin1String(neutralIcon));
    else
        showResultIcon(QLatin1String(failIcon));
}

void TestDisplayElement::showResultIcon(const QString& path)
{
    resultIcon = path;
    ui->pushButton_testResult->setIcon(HouseStyle::artworkIcon(path));
}

} // namespace GlobalElements
} // namespace fenra
