// Editing the set-up positions from the context menus of the two positions lists: add,
// copy, rename, remove and reorder, each one step of the undo history that carries the
// position's penetration record along.
#include "components/tabwidgets/contourtabwidget.h"

#include <QAction>
#include <QDebug>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>

#include "geometry/geometry.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "namedmatrices/namedmatricesowner.h"
#include "studies/study.h"

#include <new>
#include <utility>

namespace Mivo {
namespace Components {

namespace {

// Holds the one question shared by all tabs. The static is created on first use and starts out
// empty, which makes AskName open the real input dialog.
ContourTabWidget::NameQuestion& NameQuestionHook()
{
    static ContourTabWidget::NameQuestion question;
    return question;
}

} // namespace

// Passing an empty question brings the input dialog back.
void ContourTabWidget::SetNameQuestionForTests(NameQuestion question)
{
    NameQuestionHook() = std::move(question);
}

// Returns true if a name was confirmed. When the input dialog is cancelled, the answer is left
// untouched, so callers must check the result before using it. An empty name confirmed with OK
// counts as an answer.
bool ContourTabWidget::AskName(const QString& title, const QString& text, QString* answer)
{
    if (NameQuestionHook())
        return NameQuestionHook()(title, tr("New name:"), text, answer);
    bool ok = false;
    const QString entered = QInputDialog::getText(this, title, tr("New name:"), QLineEdit::Normal, text, &ok);
    if (!ok)
        return false;
    *answer = entered;
    return true;
}

// Called by copy, remove and move after their set has gone to the history, so listeners see the
// scene with the edit complete.
void ContourTabWidget::AnnounceStudy()
{
    if (!study)
        return;
    study->NotifyActionsChanged();
    study->NotifyViewsChanged();
}

// Reads the position id that the list item carries as user data; row numbers and ids need not
// agree. With no current row it returns false and leaves the id unwritten.
bool ContourTabWidget::CurrentRowId(QListWidget* list, uint32_t* id) const
{
    const int row = list->currentRow();
    QListWidgetItem* item = row >= 0 ? list->item(row) : nullptr;
    if (!item)
        return false;
    *id = item->data(Qt::UserRole).toUInt();
    return true;
}

// ------------------------------------------------------------------ context menu

QList<QAction*> ContourTabWidget::MatrixListMenuActions(bool initial) const
{
    // Decides which entries fit the current row; a null entry stands for a separator. With three
    // positions, row 0 gives actions 0, 1, separator, 4, while row 1 gives 0, 1, 2, separator, 3,
    // 4.
    QList<QAction*> entries;
    Geometry::Geometry* scene = ActiveScene();
    if (!scene || scene->GetNames().empty())
        return entries;
    QAction* const* actions = initial ? initialListActions : finalListActions;
    const int count = int(scene->GetNames().size());
    const int row = MatrixList(initial)->currentRow();
    entries << actions[0] << actions[1];
    // A single position can be neither removed nor reordered, so it gets the first two entries
    // alone. With two or more rows a selected row has a neighbour on at least one side, so the
    // separator is not left at the end.
    if (count >= 2) {
        if (row != 0)
            entries << actions[2];
        entries << nullptr;
        if (row > 0)
            entries << actions[3];
        if (row < count - 1)
            entries << actions[4];
    }
    return entries;
}

void ContourTabWidget::MatrixListContextMenu(bool initial, QPoint pos)
{
    const QList<QAction*> entries = MatrixListMenuActions(initial);
    if (entries.isEmpty())
        return;
    // The menu lives on the stack and does not own the actions added to it, so they survive for
    // the next call.
    QMenu menu(this);
    for (QAction* action : entries) {
        if (action)
            menu.addAction(action);
        else
            menu.addSeparator();
    }
    // Blocks until the menu is closed. The position comes in the list's coordinates and exec()
    // expects those of the screen.
    menu.exec(MatrixList(initial)->mapToGlobal(pos));
}

void ContourTabWidget::InitialMatrixListContextMenuRequestedSlot(QPoint pos)
{
    MatrixListContextMenu(true, pos);
}

void ContourTabWidget::FinalMatrixListContextMenuRequestedSlot(QPoint pos)
{
    MatrixListContextMenu(false, pos);
}

// ------------------------------------------------------------------ edits

void ContourTabWidget::AddIntermediateMatrix()
{
    if (Geometry::Geometry* scene = ActiveScene())
        scene->AddNewIntermediateMatrix();
}

// Duplicates the selected position under a name the user gives. The name is asked before the
// history set is created, so cancelling leaves nothing to free.
void ContourTabWidget::CopyMatrix(bool initial)
{
    Geometry::Geometry* scene = ActiveScene();
    QListWidget* list = MatrixList(initial);
    uint32_t id = 0;
    if (!scene || !CurrentRowId(list, &id))
        return;
    QString name;
    if (!AskName(tr("Copy layout"), list->currentItem()->text(), &name))
        return;
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    // Has to come before the new entry is appended below, so that the step holds the penetration
    // records without the copy.
    scene->Segmentation().RecordPenetrationDepths(set);
    scene->DuplicateNamedMatrix(id, name.toStdWString(), set);
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
    Geometry::PenetrationDepthEntry copy;
    // Takes the last key of the names, relying on the duplicate having received the highest id.
    copy.step = int32_t(scene->GetNames().rbegin()->first);
    // The depths are copied out of the source entry before push_back, which may move the vector's
    // elements and leave the pointer dangling. A source without a record gives the copy an empty
    // one.
    if (const Geometry::PenetrationDepthEntry* source =
            scene->Segmentation().FindPenetrationDepths(int32_t(id)))
        copy.depths = source->depths;
    scene->penetrationDepths.push_back(std::move(copy));
    History::HistoryManager::Instance().AddSet(set);
    AnnounceStudy();
}

void ContourTabWidget::RenameMatrix(bool initial)
{
    Geometry::Geometry* scene = ActiveScene();
    QListWidget* list = MatrixList(initial);
    uint32_t id = 0;
    if (!scene || !CurrentRowId(list, &id))
        return;
    QString name;
    if (!AskName(tr("Change layout name"), list->currentItem()->text(), &name))
        return;
    // Passes no history set; the scene's own method is left to deal with the step.
    scene->RenameNamedMatrix(id, name.toStdWString(), nullptr);
}

// Removes the selected position and its penetration records in one step. The records are saved
// before the scene is asked, because they are erased further down.
void ContourTabWidget::RemoveMatrix(bool initial)
{
    Geometry::Geometry* scene = ActiveScene();
    uint32_t id = 0;
    if (!scene || !CurrentRowId(MatrixList(initial), &id))
        return;
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    scene->Segmentation().RecordPenetrationDepths(set);
    // The only position stays; its penetration record with it, and no empty step is kept.
    if (!scene->RemoveNamedMatrix(id, set)) {
        // The set has not been handed to the history yet, so it still belongs to this method and
        // must be freed here.
        delete set;
        return;
    }
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
    std::vector<Geometry::PenetrationDepthEntry>& depths = scene->penetrationDepths;
    // Erasing invalidates the iterator, so the loop goes on from the one erase() returns. It runs
    // to the end and so removes every entry with this id, should there be several.
    for (auto it = depths.begin(); it != depths.end();) {
        if (it->step == int32_t(id))
            it = depths.erase(it);
        else
            ++it;
    }
    History::HistoryManager::Instance().AddSet(set);
    AnnounceStudy();
}

// Moves a position by exchanging contents with its neighbour while the ids keep their places. If
// id 3 is "A" and id 5 is "B", moving "A" down leaves "B" under 3 and "A" under 5. Matrices, names
// and penetration depths must all be swapped, or a position would end up with another's data.
void ContourTabWidget::MoveMatrix(bool initial, bool up)
{
    Geometry::Geometry* scene = ActiveScene();
    QListWidget* list = MatrixList(initial);
    uint32_t id = 0;
    if (!scene || !CurrentRowId(list, &id))
        return;
    const int row = list->currentRow();
    const int neighbourRow = up ? row - 1 : row + 1;
    // Above the first or below the last row item() returns null, so the move ends before anything
    // is recorded.
    QListWidgetItem* neighbourItem = list->item(neighbourRow);
    if (!neighbourItem)
        return;
    const uint32_t neighbour = neighbourItem->data(Qt::UserRole).toUInt();
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    scene->Segmentation().RecordPenetrationDepths(set);
    // Undoing the manager's swap re-activates the old final position, which stores the live
    // placement over a matrix that was already restored; the matrices as they are now,
    // recorded first, are put back last.
    for (NamedMatrices::NamedMatricesOwner* owner : scene->GetNamedMatricesOwners())
        if (owner)
            owner->ReplaceNamedMatrix(id, owner->GetNamedMatrix(id), set);
    scene->SwapNamedMatrices(id, neighbour, initial, set);
    std::map<uint32_t, std::wstring>& names = scene->GetNamedMatricesRecord().names;
    std::swap(names[id], names[neighbour]);
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
    Geometry::PenetrationDepthEntry* a = scene->Segmentation().FindPenetrationDepths(int32_t(id));
    Geometry::PenetrationDepthEntry* b = scene->Segmentation().FindPenetrationDepths(int32_t(neighbour));
    // With no record on either side there is nothing to exchange.
    if (a || b) {
        // A position without a record counts as having an empty one.
        if (!a) {
            // push_back may move the elements, so the pointer to the other entry is looked up
            // again after it. Swapping through the old pointer could write to freed memory.
            scene->penetrationDepths.push_back({int32_t(id), {}});
            a = &scene->penetrationDepths.back();
            b = scene->Segmentation().FindPenetrationDepths(int32_t(neighbour));
        } else if (!b) {
            scene->penetrationDepths.push_back({int32_t(neighbour), {}});
            b = &scene->penetrationDepths.back();
            a = scene->Segmentation().FindPenetrationDepths(int32_t(id));
        }
        std::swap(a->depths, b->depths);
    }
    // Blocks the list's signals while its row and contents are replaced, so that its selection
    // handlers do not take this for a user's choice. The previous state is put back at the end, as
    // the caller may have blocked it already.
    const bool blocked = list->blockSignals(true);
    list->setCurrentRow(neighbourRow);
    History::HistoryManager::Instance().AddSet(set);
    // Selects the neighbour's id, since the moved position now lives under it.
    FillMatrixList(list, scene, int(neighbour));
    QListWidget* other = MatrixList(!initial);
    // The other list keeps showing the scene's own choice: the active id when the initial list was
    // edited, the initial id otherwise.
    FillMatrixList(other, scene, int(initial ? scene->GetActiveId() : scene->GetInitialId()));
    AnnounceStudy();
    list->blockSignals(blocked);
}

void ContourTabWidget::CopyInitialMatrixActionTriggered()
{
    CopyMatrix(true);
}

void ContourTabWidget::CopyFinalMatrixActionTriggered()
{
    CopyMatrix(false);
}

void ContourTabWidget::RenameInitialMatrixActionTriggered()
{
    RenameMatrix(true);
}

void ContourTabWidget::RenameFinalMatrixActionTriggered()
{
    RenameMatrix(false);
}

void ContourTabWidget::RemoveInitialMatrixActionTriggered()
{
    RemoveMatrix(true);
}

void ContourTabWidget::RemoveFinalMatrixActionTriggered()
{
    RemoveMatrix(false);
}

void ContourTabWidget::MoveUpInitialMatrixActionTriggered()
{
    // The first argument picks the list, true for the initial one, and the second the direction,
    // true for up.
    MoveMatrix(true, true);
}

void ContourTabWidget::MoveDownInitialMatrixActionTriggered()
{
    MoveMatrix(true, false);
}

void ContourTabWidget::MoveUpFinalMatrixActionTriggered()
{
    MoveMatrix(false, true);
}

void ContourTabWidget::MoveDownFinalMatrixActionTriggered()
{
    MoveMatrix(false, false);
}

} // namespace Components
} // namespace Mivo
