// Pictures of the program editor: the segment table with its number pad, the
// preview page and the name page with the keyboard.

#include "new_program.h"
#include "pageinterface.h"
#include "program.h"
#include "shotregistry.h"
#include "table_row.h"

#include <QLineEdit>
#include <QTimer>

using namespace fenra::GlobalElements;
using widgetshots::Registrar;
using widgetshots::ShotOptions;

namespace {

// The editor fills the main window's page area.
ShotOptions pageOptions()
{
    ShotOptions options;
    options.margin = 0;
    options.size = QSize(800, 420);
    return options;
}

const SegmentMatrix sampleSegments{{10, 900, 5}, {25, 1200, 30}, {8, 1530, 120}, {0, 0, 0}};

// An editor with the sample segments typed into its table.
NewProgram* editorWithTable(bool fahrenheit, const SegmentMatrix& segments, int focusRow)
{
    auto* editor = new NewProgram;
    editor->SetUnitToFahrenheit(fahrenheit);
    editor->SetSelectedMaterial(QStringLiteral("Zirkon"));
    Program sample(QStringLiteral("Zirkon_schnell"), QStringLiteral("Zirkon"), segments, QStringLiteral("user"),
                   false);
    editor->ChangeProgram(&sample, false);
    // The tool shows the editor before it grabs it; the focus is set once it is on screen.
    if (TableRow* row = editor->Row(focusRow)) {
        QLineEdit* field = row->TempField();
        QTimer::singleShot(0, field, [field] {
            field->activateWindow();
            field->setFocus();
        });
    }
    return editor;
}

const Registrar tableShot("editor_table", [] { return editorWithTable(false, sampleSegments, 1); }, pageOptions());

const Registrar fullTableShot(
    "editor_table_full",
    [] {
        SegmentMatrix segments;
        for (quint32 k = 1; k <= 10; ++k)
            segments.append(SegmentRow{5 * k, 300 + 130 * k, k * 3});
        return editorWithTable(false, segments, 9);
    },
    pageOptions());

const Registrar fahrenheitShot("editor_table_fahrenheit", [] { return editorWithTable(true, sampleSegments, 0); },
                               pageOptions());

const Registrar chartShot(
    "editor_chart",
    [] {
        NewProgram* editor = editorWithTable(false, sampleSegments, -1);
        editor->SlotCreateChart();
        return editor;
    },
    pageOptions());

const Registrar saveShot(
    "editor_save",
    [] {
        NewProgram* editor = editorWithTable(false, sampleSegments, -1);
        editor->SlotCreateChart();
        editor->SlotSaveProg(Pageinterface::page_None);
        return editor;
    },
    pageOptions());

} // namespace
