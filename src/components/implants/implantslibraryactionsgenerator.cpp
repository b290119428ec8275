/*
 * Creates five actions from one static table and wires each to a slot of the parent. The slots are
 * looked up by name at run time, so the parent must declare them under exactly these names.
 */
#include "components/implants/implantslibraryactionsgenerator.h"

#include <QAction>
#include <QWidget>

namespace Mivo {
namespace ApplicationSettings {

ImplantsLibraryActionsGenerator::ImplantsLibraryActionsGenerator(QWidget* parent) : ActionsGenerator(parent)
{
}

void ImplantsLibraryActionsGenerator::Regenerate()
{
    Generate();
}

void ImplantsLibraryActionsGenerator::Generate()
{
    struct Row
    {
        const char* key;
        const char* text;
        const wchar_t* icon;
        const char* slot;
    };
    // The key stays untranslated and serves for lookup, while QT_TR_NOOP merely marks the text and
    // tr() translates it in the loop.
    static const Row rows[] = {
        {"Create new implant", QT_TR_NOOP("Create new implant"), L"toolbar/implantcreate.png",
         SLOT(CreateNewImplantActionTriggered())},
        {"Edit implant", QT_TR_NOOP("Edit implant"), L"toolbar/implantedit.png",
         SLOT(EditImplantActionTriggered())},
        {"Remove implant", QT_TR_NOOP("Remove implant"), L"toolbar/implantremove.png",
         SLOT(RemoveImplantActionTriggered())},
        {"Import library", QT_TR_NOOP("Import library"), L"toolbar/open.png",
         SLOT(ImportLibraryActionTriggered())},
        {"Export library", QT_TR_NOOP("Export library"), L"toolbar/save.png",
         SLOT(ExportLibraryActionTriggered())},
    };
    for (const Row& row : rows) {
        const QByteArray key(row.key);
        CreateAction(key, tr(row.text), row.icon);
        // Must follow CreateAction with the same key; a misspelt slot name still compiles and
        // fails only when connect runs.
        QObject::connect(GetAction(key), SIGNAL(triggered()), m_parent, row.slot);
    }
}

} // namespace ApplicationSettings
} // namespace Mivo
