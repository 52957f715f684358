// Program text from the furnace: any text gives one program with a sound
// segment matrix, the store takes it over, and the text the panel writes for it
// reads back as the same program.
//
// Input: program texts separated by '\n', each read as Latin-1 (the value of
// one "heatfile" item).

#include "fuzzcommon.h"
#include "message_handler.h"
#include "program_handler.h"

#include <QList>

using fenra::Communication::MessageHandler;
using fenra::GlobalElements::Program;
using fenra::GlobalElements::SegmentMatrix;
using fenra::ProgramHandler::ProgramHandler;

namespace {
Program* receive(MessageHandler& handler, const QString& text)
{
    Program* received = nullptr;
    int emitted = 0;
    const auto c = QObject::connect(&handler, &MessageHandler::SignalHeatfileReceived, [&](Program* p) {
        received = p;
        ++emitted;
    });
    handler.HandleRecvHeatfile(text);
    QObject::disconnect(c);
    FUZZ_CHECK(emitted == 1 && received, "one program per text");
    return received;
}

void checkMatrix(const Program* p)
{
    const SegmentMatrix& m = *p->GetMatrix();
    FUZZ_CHECK(!m.isEmpty() && m.size() <= 100, QString::number(m.size()));
    for (int i = 0; i < m.size(); ++i)
        FUZZ_CHECK(m.at(i).size() == 3 || (m.size() == 1 && m.at(i).isEmpty()), QString::number(i));
    if (m.size() > 1)
        FUZZ_CHECK(m.last().value(0) != 0, "trailing row without rate");
}

bool plainText(const QString& s)
{
    return !s.contains(QLatin1Char('[')) && !s.contains(QLatin1Char(']'));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzcommon::setUp();
    MessageHandler handler;
    ProgramHandler store;

    const QList<QByteArray> texts = fuzzcommon::bytes(data, size).split('\n');
    int count = 0;
    for (const QByteArray& raw : texts) {
        if (++count > 50)
            break;
        Program* p = receive(handler, QString::fromLatin1(raw));
        checkMatrix(p);
        FUZZ_CHECK(!p->GetName().contains(QLatin1Char('.')) && !p->GetName().contains(QLatin1Char(';')), p->GetName());

        // What the panel writes for the program reads back as the same program
        // (unset targets read back as the lowest target, 50 °C).
        Program* back = receive(handler, store.ProgramText(p));
        checkMatrix(back);
        if (plainText(p->GetName()) && plainText(p->GetManufacturer()) && plainText(p->GetMaterial())) {
            FUZZ_CHECK(back->GetName() == p->GetName(), back->GetName() + QStringLiteral(" / ") + p->GetName());
            FUZZ_CHECK(back->GetManufacturer() == p->GetManufacturer(), back->GetManufacturer());
            FUZZ_CHECK(back->GetMaterial() == p->GetMaterial(), back->GetMaterial());
            FUZZ_CHECK(back->IsFav() == p->IsFav(), "favourite");
            const SegmentMatrix& a = *p->GetMatrix();
            const SegmentMatrix& b = *back->GetMatrix();
            FUZZ_CHECK(a.size() == b.size(), QStringLiteral("%1 rows, read back %2").arg(a.size()).arg(b.size()));
            for (int i = 0; i < a.size(); ++i) {
                const QString what = QStringLiteral("row %1 (%2,%3,%4) read back as (%5,%6,%7) from %8")
                                         .arg(i + 1).arg(a.at(i).value(0)).arg(a.at(i).value(1)).arg(a.at(i).value(2))
                                         .arg(b.at(i).value(0)).arg(b.at(i).value(1)).arg(b.at(i).value(2))
                                         .arg(store.ProgramText(p));
                FUZZ_CHECK(a.at(i).value(0) == b.at(i).value(0), what);
                if (i > 0 && a.at(i).value(0) == 0) {
                    // An empty row inside the program: its target and hold are
                    // dropped while it is the last row read so far.
                    FUZZ_CHECK(b.at(i).value(1) == 0 && b.at(i).value(2) == 0, what);
                } else {
                    FUZZ_CHECK(a.at(i).value(2) == b.at(i).value(2), what);
                    FUZZ_CHECK(b.at(i).value(1) == qMax<quint32>(50, a.at(i).value(1)), what);
                }
            }
        }
        delete back;
        store.Slot_AddReceivedProgram(p);
        if (p->IsFav())
            store.Slot_SetProgramToFav(p);
        else
            store.Slot_DeleteProgramFromFavoriteList(p);
    }

    // The store: one live program per name, favourites only among live programs.
    const QList<Program*> live = *store.GetProgramList();
    for (int i = 0; i < live.size(); ++i)
        for (int j = i + 1; j < live.size(); ++j)
            FUZZ_CHECK(live.at(i)->GetName() != live.at(j)->GetName(), live.at(i)->GetName());
    for (Program* f : store.FavoriteIndex())
        FUZZ_CHECK(live.contains(f) && f->IsFav(), f->GetName());
    QList<Program*>* favourites = store.GetFavoriteProgramList();
    delete favourites;
    qDeleteAll(live);
    store.GetProgramList()->clear();
    return 0;
}
