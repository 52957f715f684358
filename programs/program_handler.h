#pragma once

#include "program.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace fenra {
namespace ProgramHandler {

// The in-memory store of every firing program the panel knows. The furnace keeps
// the programs; the panel learns them from "heatfile" items and mirrors every
// change the operator makes back to the furnace as a request.
//
// A save under the name of a stored program replaces it only while the change
// mark is set and only if the stored one is an own program: a fixed or service
// program is never replaced by a save of the editor.
//
// Ownership: a program handed to Slot_AddProgramToList or Slot_AddReceivedProgram
// belongs to the store once it is inserted (a refused program stays the caller's).
// A program replaced by a newer one of the same name leaves the program list but
// stays alive in the retired list, so pages that still point at it never dangle,
// until ReleaseRetired finds no page holding it (or the store is destroyed).
// Slot_DeleteProgramFromList deletes the program object.
// The destructor frees the retired programs only; the programs of the live list are
// not deleted. The lists returned by the Get...List queries are new heap objects
// owned by the caller (the list, never the programs in it).
class ProgramHandler : public QObject
{
    Q_OBJECT
public:
    using Program = GlobalElements::Program;

    explicit ProgramHandler(QObject* parent = nullptr);
    ~ProgramHandler() override;

    // What became of a program the editor saved.
    enum class SaveResult {
        Saved,     // the store took it, sent it to the furnace and showed it
        Protected, // a fixed or service program has that name; it is never replaced
        NameTaken, // an own program has that name and no replacement was asked for
        Invalid,   // no program
    };
    // The editor's save: the store takes the program (and sends it to the furnace)
    // or refuses it and says why; a refused program stays the caller's. `replace`:
    // the operator agreed to replace the own program of that name.
    SaveResult SaveProgram(Program* program, bool replace);

    QList<Program*>* GetProgramList() { return &programList; }
    Program* GetProgramByName(const QString& name) const;
    QList<Program*>* GetFavoriteProgramList() const;
    QList<Program*>* GetFixProgramList() const;
    QList<Program*>* GetProgramListSortedByManufacturer(const QString& manufacturer) const;
    QList<Program*>* GetProgramListSortedByMaterial(const QString& material) const;

    void SetChangeActive() { changeActive = true; }
    void SetChangeInProcess() { changeInProcess = true; }
    // The operator left the editor: neither mark may carry over to a later save.
    void EndChange()
    {
        changeActive = false;
        changeInProcess = false;
    }
    bool IsChangeActive() const { return changeActive; }
    bool IsChangeInProcess() const { return changeInProcess; }

    // Builds the program text ("heatfile==" or, once after SetChangeInProcess,
    // "hpchange==" in front) and emits it with SignalSendProgToOVC.
    void ParseProgToString(Program* program);

    // The program text of a program without its keyword (GlobalElements::ProgramText::Write).
    QString ProgramText(const Program* program) const;

    // Bookkeeping views, for inspection.
    const QList<Program*>& FavoriteIndex() const { return favoriteIndex; }
    const QList<Program*>& RetiredPrograms() const { return retiredList; }

    // Deletes the retired programs for which stillHeld is false: the furnace
    // resends its programs after every reconnection, and each resend retires the
    // whole set again.
    void ReleaseRetired(const std::function<bool(const Program*)>& stillHeld);

Q_SIGNALS:
    void SignalSendProgToOVC(const QString& text);
    void SignalAddToRequest(const QString& request);
    void SignalShowProg(fenra::GlobalElements::Program* program);

public Q_SLOTS:
    void Slot_AddProgramToList(fenra::GlobalElements::Program* program);
    void Slot_AddReceivedProgram(fenra::GlobalElements::Program* program);
    void Slot_SetProgramToFav(fenra::GlobalElements::Program* program);
    void Slot_DeleteProgramFromList(const QString& name);
    void Slot_DeleteProgramFromFavoriteList(fenra::GlobalElements::Program* program);

private:
    // Slot_AddProgramToList with its outcome.
    SaveResult Add(Program* program);
    int LastIndexOfName(const QString& name) const;
    // The stored programs for which keep() holds, in store order; the caller owns the list.
    QList<Program*>* Filtered(const std::function<bool(const Program*)>& keep) const;
    // Puts `program` at `position` of the program list in place of the program
    // there, keeps the favourites index pointing at live programs and retires the
    // replaced object.
    void ReplaceAt(int position, Program* program);

    QList<Program*> programList;
    QList<Program*> favoriteIndex;
    QString userTag;
    QString serviceTag;
    bool changeActive = false;
    bool changeInProcess = false;

    // Programs replaced by a newer one of the same name; owned, freed by
    // ReleaseRetired or at destruction.
    QList<Program*> retiredList;
};

// Program count announced by the furnace ("hfcount"): true when the furnace holds
// more programs than the store and fewer than 10 resend requests went out in this
// run; the counter is then increased and the caller queues "hfresend".
bool HeatfileResendNeeded(int announcedCount, int heldCount, quint8& resendCount);

} // namespace ProgramHandler
} // namespace fenra
