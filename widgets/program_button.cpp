/*
 * One row of a program list. The flat title button, when clicked, reports the stored page and, if
 * a program is attached, that program. The star button's toggles set the attached program's
 * favourite flag and report it. The owner sets the page and the program through SetNextPageIndex
 * and SetButtonProgram; without them the row reports page_None and marks nothing.
 */
#include "program_button.h"

#include "housestyle.h"
#include "program.h"
#include "ui_program_button.h"

#include <QIcon>

namespace fenra {
namespace GlobalElements {

// SetText puts this in front of every title, so text() of "Bake" is "  Bake"; comparisons must
// include the prefix.
static const QString kTextPrefix = QStringLiteral("  ");

ProgramButton::ProgramButton(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ProgramButton)
{
    ui->setupUi(this);
    using namespace HouseStyle;
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{background: transparent; border: none; border-radius: %1px;}")
                                 .arg(kCornerRadius));
    // In its normal state the title has no border. While pressed it gets a 2 px accent border with
    // rounded corners, and while checked a 1 px transparent border.
    ui->pushButton_title->setStyleSheet(
        QStringLiteral("QPushButton{color: %1; background: transparent; border: none; border-radius: 0px;"
                       " text-align: left;}\n"
                       "QPushButton:pressed{border: 2px solid rgba(248, 167, 0, 255); border-radius: %2px;}\n"
                       "QPushButton:checked{border: 1px solid transparent;}")
            .arg(QLatin1String(kTextColour))
            .arg(kCornerRadius));
    ui->pushButton_fav->setStyleSheet(flatImageStyle());
    QIcon star;
    // With an Off image and an On image, the star follows the button's checked state without
    // further code.
    star.addFile(QStringLiteral(":/Favoriten/fav_inactive.png"), QSize(), QIcon::Normal, QIcon::Off);
    star.addFile(QStringLiteral(":/Favoriten/fav_active.png"), QSize(), QIcon::Normal, QIcon::On);
    ui->pushButton_fav->setIcon(star);
    // The separator fades from transparent at both ends to the opaque text colour in the middle.
    ui->line->setStyleSheet(QStringLiteral("QFrame#line{border: none; background: qlineargradient(spread:pad,"
                                           " x1:0, y1:0, x2:1, y2:0, stop:0 rgba(83, 88, 91, 0),"
                                           " stop:0.5 rgba(83, 88, 91, 255), stop:1 rgba(83, 88, 91, 0));}"));
}

ProgramButton::~ProgramButton() { delete ui; }

void ProgramButton::SetText(const QString& text) { ui->pushButton_title->setText(kTextPrefix + text); }

QString ProgramButton::text() const { return ui->pushButton_title->text(); }

void ProgramButton::SetNextPageIndex(Pageinterface::en_pages page) { nextPage = page; }

void ProgramButton::SetButtonProgram(Program* newProgram) { program = newProgram; }

void ProgramButton::SetCheckable(bool checkable) { ui->pushButton_title->setCheckable(checkable); }

void ProgramButton::SetChecked(bool checked) { ui->pushButton_title->setChecked(checked); }

bool ProgramButton::isChecked() const { return ui->pushButton_title->isChecked(); }

// setChecked emits toggled only on a change, so the flag and the signal follow
// from on_pushButton_fav_toggled exactly when the state changes.
void ProgramButton::SetFavChecked(bool checked) { ui->pushButton_fav->setChecked(checked); }

bool ProgramButton::IsFavChecked() const { return ui->pushButton_fav->isChecked(); }

QPushButton* ProgramButton::GetPushButtonObject() const { return ui->pushButton_title; }

void ProgramButton::on_pushButton_title_clicked()
{
    // The page signal comes first and is always sent, carrying page_None if no page was set.
    Q_EMIT SignalButtonClicked(nextPage);
    if (program)
        Q_EMIT SignalProgButtonClicked(program);
}

void ProgramButton::on_pushButton_fav_toggled(bool checked)
{
    // A row without a program has nothing to mark; the receivers would be handed
    // a null program.
    if (!program)
        return;
    // The flag is set before the signal, so receivers read the new state from the program.
    program->SetFav(checked);
    Q_EMIT SignalSetProgToFav(checked, program);
}

} // namespace GlobalElements
} // namespace fenra
