/*
 * Carries a choice for one cell of the custom layout into the study's customViewLayout. A model
 * direction or a note code goes straight to the record, while a note or picture first passes
 * through a modal list dialog that returns a row number. That row indexes a list collected afresh
 * once the dialog has closed, so the row builders and the pickers must collect with the same
 * arguments. RecordSnapshot runs before the record is touched, and the notifications come last so
 * that listeners read the finished record.
 */
#include "components/views/customcellchoice.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStringListModel>

#include <memory>

#include "components/pictures/picturesitemdelegate.h"
#include "components/widgets/listview.h"
#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "studies/historycommandcustomviewwidget.h"
#include "studies/regionnote.h"
#include "studies/regionnotecollectors.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

} // namespace

// Must run before the change: the command gets the address of the live record, and what undo needs
// is the state before the choice.
void CustomCellChoice::RecordSnapshot(Studies::Study* study)
{
    auto* set = new History::HistorySet;
    set->Add(new History::Components::HistoryCommandCustomViewWidget(set, &study->customViewLayout, study));
    History::HistoryManager::Instance().AddSet(set);
}

void CustomCellChoice::SetModel(Studies::Study* study, int cell, int direction)
{
    if (!study)
        return;
    RecordSnapshot(study);
    if (direction >= 0 && direction <= 5)
        study->customViewLayout.SetCustomViewCellModel(cell, direction, study->GetActiveGeometryIndex());
    // Of the choices here, this one alone sends the per-cell notification; it is also the one that
    // sets a cell's direction, which CustomViewWidget applies cell by cell in UpdateLayoutCell.
    study->NotifyCustomLayoutCellChanged(cell);
    study->SetModified();
    study->NotifyActionsChanged();
    study->NotifyCustomLayoutChanged();
}

void CustomCellChoice::SetNoteCode(Studies::Study* study, int cell, uint8_t code)
{
    if (!study)
        return;
    RecordSnapshot(study);
    // The code takes the place of a note id, with scene index 0. CustomViewWidget casts it to a
    // signed byte on reading, so 254 becomes -2 and the note is looked up when the cell is filled.
    study->customViewLayout.SetCustomViewCellNote(cell, code, 0);
    study->SetModified();
    study->NotifyCustomLayoutChanged();
}

QStringList CustomCellChoice::NoteRows(const Studies::Study* study)
{
    QStringList rows;
    if (!study || !study->GetActiveGeometry())
        return rows;
    for (const Studies::RegionNote* note : Studies::CollectRegionNotes(study, false, false))
        rows << QString::fromStdWString(note->text);
    return rows;
}

QStringList CustomCellChoice::PictureRows(const Studies::Study* study)
{
    QStringList rows;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return rows;
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
    for (size_t i = 0; i < pictures.size(); ++i)
        rows << Images::PicturesItemDelegate::RowLabel(pictures[i], static_cast<int>(i),
                                                       scene->GetParameters().xRayIndex);
    return rows;
}

void CustomCellChoice::PickNote(Studies::Study* study, int cell)
{
    if (!study)
        return;
    const int row =
        RunPickDialog(QCoreApplication::translate("CustomCellChoice", "Pick note"), NoteRows(study), nullptr);
    if (row < 0)
        return;
    // The list shows the study's notes in this same order.
    const std::vector<Studies::RegionNote*> notes = Studies::CollectRegionNotes(study, false, false);
    // The notes are collected again after the dialog's event loop has run, so the row is checked
    // against the new count: row 3 of three notes is dropped.
    if (row >= static_cast<int>(notes.size()))
        return;
    const Studies::RegionNote* note = notes[static_cast<size_t>(row)];
    // Recorded only once a note is certain, so a cancelled dialog leaves no undo entry.
    RecordSnapshot(study);
    study->customViewLayout.SetCustomViewCellNote(cell, note->id, note->sceneIndex);
    study->SetModified();
    study->NotifyActionsChanged();
    study->NotifyCustomLayoutChanged();
}

void CustomCellChoice::PickPicture(Studies::Study* study, int cell, Page page)
{
    if (!study)
        return;
    const int row = RunPickDialog(QCoreApplication::translate("CustomCellChoice", "Pick picture"),
                                  PictureRows(study), study);
    if (row < 0)
        return;
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
    if (row >= static_cast<int>(pictures.size()))
        return;
    RecordSnapshot(study);
    // The record keeps the picture's number, not the row, because CustomViewWidget finds the
    // picture again with GetPictureByNumber.
    study->customViewLayout.SetCustomViewCellPicture(cell, pictures[static_cast<size_t>(row)]->number);
    study->SetModified();
    if (page != Page::ModelView)
        study->NotifyActionsChanged();
    study->NotifyCustomLayoutChanged();
}

int CustomCellChoice::RunPickDialog(const QString& title, const QStringList& rows,
                                    Studies::Study* pictureStudy)
{
    std::unique_ptr<QDialog> dialog(new QDialog(nullptr));
    dialog->setWindowTitle(title);
    dialog->setMinimumWidth(300);
    dialog->setMinimumHeight(500);
    auto* grid = new QGridLayout(dialog.get());
    auto* list = new ListView();
    list->setViewMode(QListView::ListMode);
    auto* model = new QStringListModel(rows, list);
    list->setModel(model);
    if (pictureStudy) {
        auto* delegate = new Images::PicturesItemDelegate;
        // A view does not own its item delegate, so the list is made its parent. Layout, list,
        // model and delegate then all go with the dialog when the unique_ptr ends.
        delegate->setParent(list);
        delegate->SetGeometry(pictureStudy->GetActiveGeometry());
        list->setItemDelegate(delegate);
    }
    auto* apply = new QPushButton(QCoreApplication::translate("CustomCellChoice", "Apply"));
    auto* cancel = new QPushButton(QCoreApplication::translate("CustomCellChoice", "Cancel"));
    QObject::connect(apply, &QPushButton::clicked, dialog.get(), &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog.get(), &QDialog::reject);
    grid->addWidget(list);
    grid->addWidget(apply);
    grid->addWidget(cancel);
    if (dialog->exec() != QDialog::Accepted)
        return -1;
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    // Apply can be pressed with nothing selected; -1 keeps that apart from row 0, which is a valid
    // choice.
    if (selected.isEmpty())
        return -1;
    return selected.first().row();
}

} // namespace Components
} // namespace Mivo
