#include "button.h"

#include "housestyle.h"
#include "ui_button.h"

namespace fenra {
namespace GlobalElements {

// Texts of the text widgets are indented by two blanks; callers that compare a
// shown text with a name strip them again.
static const QString kTextPrefix = QStringLiteral("  ");

Button::Button(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Button)
{
    ui->setupUi(this);
    ui->pushButton_title->setStyleSheet(HouseStyle::textButtonStyle());
    HouseStyle::applyStandardShadow(this);
}

Button::~Button() { delete ui; }

void Button::SetText(const QString& text) { ui->pushButton_title->setText(kTextPrefix + text); }

QString Button::text() const { return ui->pushButton_title->text(); }

void Button::SetNextPageIndex(Pageinterface::en_pages page) { nextPage = page; }

void Button::SetButtonProgram(Program* newProgram) { program = newProgram; }

void Button::SetCheckable(bool checkable) { ui->pushButton_title->setCheckable(checkable); }

void Button::SetChecked(bool checked) { ui->pushButton_title->setChecked(checked); }

bool Button::isChecked() const { return ui->pushButton_title->isChecked(); }

QPushButton* Button::GetPushButtonObject() const { return ui->pushButton_title; }

void Button::on_pushButton_title_clicked()
{
    Q_EMIT SignalButtonClicked(nextPage);
    if (program)
        Q_EMIT SignalProgButtonClicked(program);
}

} // namespace GlobalElements
} // namespace fenra
