#include "program_handler.h"

#include "programtext.h"
#include "requests.h"

namespace fenra {
namespace ProgramHandler {

ProgramHandler::ProgramHandler(QObject* parent)
    : QObject(parent), userTag(QStringLiteral("user")), serviceTag(QStringLiteral("service"))
{
}

ProgramHandler::~ProgramHandler()
{
    // The live programs are not deleted here (pages may still point at them while
    // the window is torn down); the replaced ones are the store's alone.
    qDeleteAll(retiredList);
    retiredList.clear();
}

int ProgramHandler::LastIndexOfName(const QString& name) const
{
    for (int i = programList.size() - 1; i >= 0; --i) {
        if (programList.at(i)->GetName() == name)
            return i;
    }
    return -1;
}

GlobalElements::Program* ProgramHandler::GetProgramByName(const QString& name) const
{
    const int i = LastIndexOfName(name);
    return i < 0 ? nullptr : programList.at(i);
}

QList<GlobalElements::Program*>* ProgramHandler::Filtered(const std::function<bool(const Program*)>& keep) const
{
    auto* list = new QList<Program*>;
    for (Program* p : programList) {
        if (keep(p))
            list->append(p);
    }
    return list;
}

QList<GlobalElements::Program*>* ProgramHandler::GetFavoriteProgramList() const
{
    return Filtered([](const Program* p) { return p->IsFav(); });
}

QList<GlobalElements::Program*>* ProgramHandler::GetFixProgramList() const
{
    return Filtered([this](const Program* p) {
        const QString manufacturer = p->GetManufacturer();
        return manufacturer != userTag && manufacturer != serviceTag;
    });
}

QList<GlobalElements::Program*>* ProgramHandler::GetProgramListSortedByManufacturer(const QString& manufacturer) const
{
    return Filtered([&manufacturer](const Program* p) { return p->GetManufacturer() == manufacturer; });
}

QList<GlobalElements::Program*>* ProgramHandler::GetProgramListSortedByMaterial(const QString& material) const
{
    return Filtered([&material](const Program* p) { return p->GetMaterial() == material; });
}

QString ProgramHandler::ProgramText(const Program* program) const
{
    return GlobalElements::ProgramText::Write(*program);
}

void ProgramHandler::ParseProgToString(Program* program)
{
    if (!program)
        return;
    QString text;
    if (changeInProcess) {
        changeInProcess = false;
        text = Communication::Request::ProgramChange(ProgramText(program));
    } else {
        text = Communication::Request::Heatfile(ProgramText(program));
    }
    Q_EMIT SignalSendProgToOVC(text);
}

void ProgramHandler::ReplaceAt(int position, Program* program)
{
    Program* old = programList.at(position);
    if (old == program)
        return;
    programList[position] = program;
    retiredList.removeAll(program); // a retired object handed back in is live again

    // The favourites index refers to live programs only: the entry of the replaced
    // object now stands for the new one, or goes if the new one is no favourite.
    for (int i = favoriteIndex.size() - 1; i >= 0; --i) {
        if (favoriteIndex.at(i) != old)
            continue;
        if (program->IsFav())
            favoriteIndex[i] = program;
        else
            favoriteIndex.removeAt(i);
    }

    // Pages may still hold the replaced program; keep it alive until they let go.
    retiredList.append(old);
}

void ProgramHandler::ReleaseRetired(const std::function<bool(const Program*)>& stillHeld)
{
    for (int i = retiredList.size() - 1; i >= 0; --i) {
        if (!stillHeld(retiredList.at(i)))
            delete retiredList.takeAt(i);
    }
}

void ProgramHandler::Slot_AddProgramToList(Program* program) { Add(program); }

ProgramHandler::SaveResult ProgramHandler::SaveProgram(Program* program, bool replace)
{
    // Only the replacement of an own program is marked; a refused save leaves no mark.
    if (program && replace) {
        const Program* existing = GetProgramByName(program->GetName());
        if (existing && existing->GetManufacturer() == userTag)
            changeActive = true;
    }
    return Add(program);
}

ProgramHandler::SaveResult ProgramHandler::Add(Program* program)
{
    if (!program)
        return SaveResult::Invalid;
    if (programList.contains(program))
        return SaveResult::Saved;

    const int match = LastIndexOfName(program->GetName());
    if (match < 0) {
        retiredList.removeAll(program);
        programList.append(program);
        // A save ends the change, also under a new name: the mark must not let a
        // later save replace a program without being asked for.
        changeActive = false;
        ParseProgToString(program);
        Q_EMIT SignalShowProg(program);
        return SaveResult::Saved;
    }
    // A save under the name of another program, or one that would replace a fixed
    // or service program, is refused; the caller keeps the program.
    if (programList.at(match)->GetManufacturer() != userTag)
        return SaveResult::Protected;
    if (!changeActive)
        return SaveResult::NameTaken;

    program->SetFav(programList.at(match)->IsFav());
    ReplaceAt(match, program);
    ParseProgToString(program);
    Q_EMIT SignalShowProg(program);
    changeActive = false;
    return SaveResult::Saved;
}

void ProgramHandler::Slot_AddReceivedProgram(Program* program)
{
    if (!program || programList.contains(program))
        return;

    const int match = LastIndexOfName(program->GetName());
    if (match < 0) {
        retiredList.removeAll(program);
        programList.append(program);
    } else {
        ReplaceAt(match, program);
    }
}

void ProgramHandler::Slot_SetProgramToFav(Program* program)
{
    if (!program)
        return;
    program->SetFav(true);
    // Only programs of the store are indexed; a replaced object a page still
    // shows keeps its flag but does not enter the index.
    if (!programList.contains(program))
        return;

    const QString name = program->GetName();
    for (int i = favoriteIndex.size() - 1; i >= 0; --i) {
        if (favoriteIndex.at(i)->GetName() == name) {
            favoriteIndex[i] = program;
            return;
        }
    }
    favoriteIndex.append(program);
}

void ProgramHandler::Slot_DeleteProgramFromFavoriteList(Program* program)
{
    if (!program || !favoriteIndex.contains(program))
        return;
    favoriteIndex.removeAll(program);
    program->SetFav(false);
}

void ProgramHandler::Slot_DeleteProgramFromList(const QString& name)
{
    int i = 0;
    while (i < programList.size()) {
        Program* program = programList.at(i);
        if (program->GetName() != name) {
            ++i;
            continue;
        }
        if (favoriteIndex.contains(program))
            Slot_DeleteProgramFromFavoriteList(program);
        programList.removeAt(i);
        delete program;
        Q_EMIT SignalAddToRequest(Communication::Request::DeleteProgram(name));
    }
}

bool HeatfileResendNeeded(int announcedCount, int heldCount, quint8& resendCount)
{
    if (announcedCount <= heldCount || resendCount >= 10)
        return false;
    ++resendCount;
    return true;
}

} // namespace ProgramHandler
} // namespace fenra
