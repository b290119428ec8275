#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QDialog;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

class ListView;

// How the pages of a custom-layout cell (3D view, picture, note text) change what the
// cell shows: each choice records a snapshot of the study's whole record for undo, changes
// the record and announces the change through the study.
class CustomCellChoice
{
public:
    // The page a choice was made on; they differ only in the notifications sent.
    enum class Page
    {
        ModelView,
        Picture,
        Note
    };

    // A direction of "Set model" (0 to 5; any other value changes nothing in the record but
    // is still recorded and announced) with the study's active model.
    static void SetModel(Studies::Study* study, int cell, int direction);
    // "Set newest note" (254) or "Set oldest note" (255).
    static void SetNoteCode(Studies::Study* study, int cell, uint8_t code);
    // "Set note": the "Pick note" dialog, then the chosen note.
    static void PickNote(Studies::Study* study, int cell);
    // "Set picture": the "Pick picture" dialog, then the chosen picture.
    static void PickPicture(Studies::Study* study, int cell, Page page);

    // The rows of the two dialogs, in list order.
    static QStringList NoteRows(const Studies::Study* study);
    static QStringList PictureRows(const Studies::Study* study);

    // A snapshot of the study's record as one undo entry of its own.
    static void RecordSnapshot(Studies::Study* study);

private:
    // A dialog titled title with a single-selection list over rows, "Apply" and "Cancel";
    // the selected row after acceptance, -1 when cancelled or nothing is selected.
    static int RunPickDialog(const QString& title, const QStringList& rows, Studies::Study* pictureStudy);
};

} // namespace Components
} // namespace Mivo
