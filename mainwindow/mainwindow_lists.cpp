// Program lists, filters, favourites, deletion and change of own programs, and
// the program count check.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "furnacestate.h"

#include "button.h"
#include "displayelementicon.h"
#include "message_handler.h"
#include "new_program.h"
#include "program.h"
#include "program_button.h"
#include "program_handler.h"
#include "requests.h"
#include "runningfiring.h"

#include <QDebug>

#include <QVBoxLayout>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;
using GlobalElements::Program;
using GlobalElements::ProgramButton;

namespace {
// The list layouts end in a stretch; rows go in front of it.
void appendToList(QLayout* layout, QWidget* widget)
{
    auto* box = qobject_cast<QBoxLayout*>(layout);
    const int last = box ? box->count() - 1 : -1;
    if (box && last >= 0 && box->itemAt(last)->spacerItem())
        box->insertWidget(last, widget);
    else
        layout->addWidget(widget);
}

// A filter button stands for the value it filters by (a manufacturer or a
// material of the programs), which is not always the text it shows.
constexpr const char* kFilterValue = "filterValue";

QString label(const GlobalElements::Button* button)
{
    const QVariant value = button->property(kFilterValue);
    return value.isValid() ? value.toString() : button->text().mid(2);
}

// The operator's own programs and the service programs carry internal
// manufacturer names; their filter buttons show the words of the menus.
QString shownFilterValue(const QString& value)
{
    if (value == QLatin1String("user"))
        return Mainwindow::MainWindow::tr("Meine Programme");
    if (value == QLatin1String("service"))
        return Mainwindow::MainWindow::tr("Service Programme");
    return value;
}

// Adds a checkable button to a filter list for each value of `field` among the
// programs that no button of the list shows yet.
void addFilterButtons(const QList<Program*>& programs, QString (Program::*field)() const,
                      QList<GlobalElements::Button*>& buttons, QLayout* layout)
{
    for (GlobalElements::Button* b : qAsConst(buttons))
        b->SetText(shownFilterValue(label(b)));
    for (const Program* p : programs) {
        const QString value = (p->*field)();
        bool known = false;
        for (const GlobalElements::Button* b : qAsConst(buttons))
            known = known || label(b) == value;
        if (known)
            continue;
        auto* button = new GlobalElements::Button();
        button->setProperty(kFilterValue, value);
        button->SetText(shownFilterValue(value));
        button->SetCheckable(true);
        button->setSizePolicy(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        appendToList(layout, button);
        buttons.append(button);
    }
}
} // namespace

// The lists' side of the store and the furnace: freeing replaced programs,
// favourites and the program count.
void MainWindow::ConnectLists()
{
    using Communication::MessageHandler;
    connect(newProgram, &GlobalElements::NewProgram::SignalSaveNewProg, this, &MainWindow::ReleaseRetiredPrograms);
    // After the store (ConnectComponents): a resend of the furnace's programs replaces every one of them.
    connect(msgHandler, &MessageHandler::SignalHeatfileReceived, this, &MainWindow::ReleaseRetiredPrograms);
    connect(msgHandler, &MessageHandler::SignalSetProgToFav, this, &MainWindow::SlotSetProgToFav);
    connect(msgHandler, &MessageHandler::SignalHeatfileCount, this, &MainWindow::SlotCheckHeatfileCount);
}

void MainWindow::FillProgramList(QList<ProgramButton*>& buttons, QLayout* layout, QList<Program*>* programs,
                                 bool starsAlwaysOn)
{
    for (int i = buttons.size() - 1; i >= 0; --i)
        delete buttons.at(i);
    buttons.clear();
    if (!programs)
        return;
    for (int i = programs->size() - 1; i >= 0; --i) {
        Program* program = programs->at(i);
        auto* button = new ProgramButton();
        button->SetText(program->GetName());
        button->SetButtonProgram(program);
        button->resize(444, 44);
        // One row high however few rows the list has; the layout's closing
        // stretch takes the rest of the page.
        button->setSizePolicy(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        // The star is set before it is connected: building a list sends nothing.
        button->SetFavChecked(starsAlwaysOn || program->IsFav());
        appendToList(layout, button);
        connect(button, &ProgramButton::SignalProgButtonClicked, this,
                [this](Program* p) { Slot_ShowChoosenProgram(p); });
        connect(button, &ProgramButton::SignalSetProgToFav, this, &MainWindow::SlotSetProgToFav);
        buttons.append(button);
    }
    // The rows just removed may have been the last to point at replaced programs.
    ReleaseRetiredPrograms();
}

void MainWindow::ReleaseRetiredPrograms()
{
    progHandler->ReleaseRetired([this](const Program* program) {
        // The program page compares its program by identity: a freed one whose
        // address came back would keep the old curve on screen.
        if (program == playPageProgram)
            return true;
        for (const QList<ProgramButton*>* rows : {&myProgButtons, &fixProgButtons, &serviceProgButtons, &hitlistButtons})
            for (const ProgramButton* row : *rows)
                if (row->GetButtonProgram() == program)
                    return true;
        return false;
    });
}

void MainWindow::PreparePageMyHitlist()
{
    QScopedPointer<QList<Program*>> list(progHandler->GetFavoriteProgramList());
    FillProgramList(hitlistButtons, ui->verticalLayout_hitlist, list.data(), true);
}

void MainWindow::PreparePageMyPrograms()
{
    QScopedPointer<QList<Program*>> list(progHandler->GetProgramListSortedByManufacturer(QStringLiteral("user")));
    CheckForFilterOption(list.data());
    FillProgramList(myProgButtons, ui->verticalLayout_myProgs, list.data(), false);
    ui->widget_myProgsNew->SetText(tr("Neues Programm"));
    ui->widget_myProgsNew->SetNextPageIndex(P::page_NewProg);
}

void MainWindow::PreparePageFixPrograms()
{
    QScopedPointer<QList<Program*>> list(progHandler->GetFixProgramList());
    CheckForFilterOption(list.data());
    FillProgramList(fixProgButtons, ui->verticalLayout_fixProgs, list.data(), false);
}

void MainWindow::PreparePageServicePrograms()
{
    QScopedPointer<QList<Program*>> list(progHandler->GetProgramListSortedByManufacturer(QStringLiteral("service")));
    CheckForFilterOption(list.data());
    FillProgramList(serviceProgButtons, ui->verticalLayout_serviceProgs, list.data(), false);
}

void MainWindow::CheckForFilterOption(QList<Program*>* list)
{
    if (!list)
        return;
    QStringList manufacturers;
    QStringList materials;
    for (GlobalElements::Button* b : qAsConst(manufacturerButtons))
        if (b->isChecked())
            manufacturers << label(b);
    for (GlobalElements::Button* b : qAsConst(materialButtons))
        if (b->isChecked())
            materials << label(b);
    if (manufacturers.isEmpty() && materials.isEmpty())
        return;
    for (int i = list->size() - 1; i >= 0; --i) {
        const Program* p = list->at(i);
        const bool materialOk = materials.isEmpty() || materials.contains(p->GetMaterial());
        const bool manufacturerOk = manufacturers.isEmpty() || manufacturers.contains(p->GetManufacturer());
        if (!(materialOk && manufacturerOk))
            list->removeAt(i);
    }
}

void MainWindow::PreparePageDisplayOptions()
{
    ui->widget_DisplayButtonManufacturer->SetText(tr("Hersteller"));
    ui->widget_DisplayButtonManufacturer->SetNextPageIndex(P::page_DisplayManufacturer);
    ui->widget_DisplayButtonMaterial->SetText(tr("Material"));
    ui->widget_DisplayButtonMaterial->SetNextPageIndex(P::page_DisplayMaterial);
}

void MainWindow::PreparePageDisplayManufacturer()
{
    for (int i = manufacturerButtons.size() - 1; i >= 0; --i) {
        if (!manufacturerButtons.at(i)->isChecked())
            delete manufacturerButtons.takeAt(i);
    }
    addFilterButtons(*progHandler->GetProgramList(), &Program::GetManufacturer, manufacturerButtons,
                     ui->verticalLayout_displayManufacturer);
}

void MainWindow::PreparePageDisplayMaterial()
{
    for (int i = materialButtons.size() - 1; i >= 0; --i)
        delete materialButtons.at(i);
    materialButtons.clear();
    addFilterButtons(*progHandler->GetProgramList(), &Program::GetMaterial, materialButtons,
                     ui->verticalLayout_displayMaterial);
}

void MainWindow::SlotSetProgToFav(bool favourite, Program* program)
{
    if (!program)
        return;
    if (favourite) {
        progHandler->Slot_SetProgramToFav(program);
        msgHandler->SetRequest(Communication::Request::ToFavorite(program->GetName(), true));
    } else {
        progHandler->Slot_DeleteProgramFromFavoriteList(program);
        msgHandler->SetRequest(Communication::Request::ToFavorite(program->GetName(), false));
    }
}

void MainWindow::SlotChangeProg()
{
    Statemachine(P::page_ChangeProg);
}

void MainWindow::SlotDeleteProg()
{
    // The program the question was asked about, not whatever the header shows now.
    const QString name = deleteQuestionName.isEmpty() ? furnaceState->GetShownProgram() : deleteQuestionName;
    if (firing->IsRunning() && firing->GetName() == name) {
        qDebug().noquote() << QStringLiteral("program not deleted, the furnace is firing it: ") + name;
        return;
    }
    progHandler->Slot_DeleteProgramFromList(name);
    playPageProgram = nullptr; // deleted
    Statemachine(P::page_MyProgs);
}

void MainWindow::PreparePageChangeProgram(QString& name)
{
    progHandler->SetChangeActive();
    Program* found = nullptr;
    QScopedPointer<QList<Program*>> own(progHandler->GetProgramListSortedByManufacturer(QStringLiteral("user")));
    for (Program* p : qAsConst(*own))
        if (p->GetName() == name)
            found = p;
    // The material (and with it the argon items) is the program's own, not what
    // the program page showed last.
    newProgram->SetSelectedMaterial(found ? found->GetMaterial()
                                          : playPageProgram ? playPageProgram->GetMaterial() : QString());
    if (found)
        newProgram->ChangeProgram(found, changeInProcess);
}

// The furnace announces how many programs it holds; ask it to send them again
// when the panel holds fewer (at most ten times per run).
void MainWindow::SlotCheckHeatfileCount(int count)
{
    if (ProgramHandler::HeatfileResendNeeded(count, progHandler->GetProgramList()->size(), hfResendCount))
        msgHandler->SetRequest(Communication::Request::HeatfileResend());
}

} // namespace Mainwindow
} // namespace fenra
