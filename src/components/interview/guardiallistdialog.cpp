/*
 * Shows a record's guardians in a table and lets the user add, edit and remove them on a working
 * copy, which Save writes back to the record. Adding and editing happen in a separate non-modal
 * form that holds a raw pointer to a guardian, so one form may be open at a time and the list must
 * not change size underneath it. When the form closes, its signal leads back here, where the table
 * is rebuilt and the dialog marked as changed. Quitting checks that mark first and reports the
 * outcome through a signal.
 */
#include "components/interview/guardiallistdialog.h"

#include "components/dialogs/modalrunner.h"
#include "components/interview/guardianformdialog.h"
#include "studies/guardian.h"
#include "studies/personalinformation.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

// A guardian in this state stays in the working list but is hidden from the table, so the mark
// reaches the record on save.
constexpr int kRemovedState = 4;
// Set on guardians created in this dialog; removing one erases it outright instead of marking it.
constexpr int kAddedState = 2;
// Item data of a row's first cell: the guardian's position in the working list.
constexpr int kGuardianIndexRole = Qt::UserRole + 1;

} // namespace

GuardialListDialog::GuardialListDialog(QWidget* parent, Studies::PersonalInformation* record_)
    : QDialog(parent), record(record_)
{
    setWindowTitle(tr("Guardians"));
    setMinimumSize(900, 360);
    // All changes go to this copy, so quitting without saving leaves the record untouched.
    if (record)
        guardians = record->guardians;

    // The seven columns must keep the order in which refreshTreeView builds its cells.
    model = new QStandardItemModel(0, 7, this);
    model->setHorizontalHeaderLabels({tr("First name"), tr("Last name"), tr("PESEL"), tr("ID Card type"),
                                      tr("ID Card number"), tr("Phone number"), tr("E-mail")});
    treeView = new QTreeView(this);
    treeView->setModel(model);
    treeView->setRootIsDecorated(false);
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    // Must come after setModel, which gives the view a new selection model.
    connect(treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                onGuardianTreeViewSelectionChange(selected);
            });

    addButton = new QPushButton(tr("Add"), this);
    editButton = new QPushButton(tr("Edit"), this);
    removeButton = new QPushButton(tr("Remove"), this);
    saveButton = new QPushButton(tr("Save"), this);
    quitButton = new QPushButton(tr("Quit"), this);
    // Push buttons in a QDialog are auto-default, so Enter could otherwise trigger one of them.
    for (QPushButton* button : {addButton, editButton, removeButton, saveButton, quitButton})
        button->setAutoDefault(false);
    saveButton->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(treeView, 1);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : {addButton, editButton, removeButton})
        row->addWidget(button);
    row->addStretch(1);
    row->addWidget(saveButton);
    row->addWidget(quitButton);
    layout->addLayout(row);

    connect(addButton, &QPushButton::clicked, this, &GuardialListDialog::onAddGuardianPushButtonClick);
    connect(editButton, &QPushButton::clicked, this, &GuardialListDialog::onEditGuardianPushButtonClick);
    connect(removeButton, &QPushButton::clicked, this, &GuardialListDialog::onRemoveGuardianPushButtonClick);
    connect(saveButton, &QPushButton::clicked, this, &GuardialListDialog::onSaveButtonClick);
    connect(quitButton, &QPushButton::clicked, this, &GuardialListDialog::onQuitButtonClick);

    refreshTreeView();
}

GuardialListDialog::~GuardialListDialog()
{
    // A form still open writes into the working list or the pending guardian; it goes first.
    if (openForm) {
        // Disconnected first, so that nothing the form emits while being deleted calls back into
        // this half-destroyed dialog.
        disconnect(openForm, nullptr, this, nullptr);
        delete openForm;
        openForm = nullptr;
    }
}

void GuardialListDialog::refreshTreeView()
{
    model->removeRows(0, model->rowCount());
    // Reset after the rows are gone, because removing a selected row emits selectionChanged, whose
    // handler would set these again.
    rowSelected = false;
    currentIndex = QModelIndex();
    for (size_t i = 0; i < guardians.size(); ++i) {
        const Studies::Guardian& guardian = guardians[i];
        if (guardian.state == kRemovedState)
            continue;
        const std::wstring* texts[] = {
            &guardian.firstName,    &guardian.lastName,       &guardian.identificationNumber,
            &guardian.documentType, &guardian.documentNumber, &guardian.phone,
            &guardian.email};
        QList<QStandardItem*> cells;
        for (const std::wstring* text : texts)
            cells.append(new QStandardItem(QString::fromStdWString(*text)));
        // Row numbers don't match list positions, since removed guardians are skipped and each row
        // goes in at the top. With three guardians and the second removed, row 0 holds index 2 and
        // row 1 holds index 0.
        cells.first()->setData(static_cast<int>(i), kGuardianIndexRole);
        // The newest guardian at the top.
        model->insertRow(0, cells);
    }
    UpdateButtons();
}

void GuardialListDialog::changeMade()
{
    changed = true;
    saveButton->setEnabled(true);
    quitButton->setText(tr("Quit without saving"));
}

void GuardialListDialog::onGuardianTreeViewSelectionChange(QItemSelection)
{
    // Deleting rows changes the selection by itself; during a removal that must not count as a
    // choice by the user.
    if (removing)
        return;
    currentIndex = treeView->selectionModel()->currentIndex();
    rowSelected = true;
}

// Turns the selected row into a position in the working list through the index stored in its first
// cell. Returns -1 without a usable row, or when the stored index is out of range or points to a
// removed guardian.
int GuardialListDialog::CurrentGuardianIndex() const
{
    if (!rowSelected || !currentIndex.isValid())
        return -1;
    const QStandardItem* first = model->item(currentIndex.row(), 0);
    if (!first)
        return -1;
    bool ok = false;
    const int index = first->data(kGuardianIndexRole).toInt(&ok);
    if (!ok || index < 0 || index >= static_cast<int>(guardians.size()) ||
        guardians[static_cast<size_t>(index)].state == kRemovedState)
        return -1;
    return index;
}

void GuardialListDialog::BringFormForward()
{
    openForm->show();
    openForm->raise();
    // The form can be minimized, and raising it alone would not restore it, so the minimized bit
    // is cleared.
    openForm->setWindowState((openForm->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    openForm->activateWindow();
}

// The guardian must outlive the form: it is either the pending one or an element of the list,
// whose address holds only until the list reallocates or erases.
void GuardialListDialog::OpenFormFor(Studies::Guardian* guardian, bool edit)
{
    auto* form = new GuardianFormDialog(this, guardian, edit);
    form->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                         Qt::CustomizeWindowHint);
    form->setWindowTitle(tr("Add new guardian"));
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setModal(false);
    connect(form, &GuardianFormDialog::onDialogClose, this, &GuardialListDialog::onGuardianFormDialogClose);
    // Set before UpdateButtons, which reads it to disable Add, Edit and Remove.
    openForm = form;
    UpdateButtons();
    if (!edit)
        form->setMinimumWidth(500);
    form->show();
}

void GuardialListDialog::UpdateButtons()
{
    const bool free = openForm == nullptr;
    addButton->setEnabled(free);
    editButton->setEnabled(free);
    removeButton->setEnabled(free);
}

void GuardialListDialog::onAddGuardianPushButtonClick()
{
    if (openForm) {
        BringFormForward();
        return;
    }
    // Kept outside the list until the form is saved, so cancelling leaves nothing to undo.
    pendingGuardian.reset(new Studies::Guardian());
    pendingGuardian->state = kAddedState;
    OpenFormFor(pendingGuardian.get(), false);
}

void GuardialListDialog::onEditGuardianPushButtonClick()
{
    if (!rowSelected)
        return;
    if (openForm) {
        BringFormForward();
        return;
    }
    const int index = CurrentGuardianIndex();
    if (index < 0)
        return;
    OpenFormFor(&guardians[static_cast<size_t>(index)], true);
}

void GuardialListDialog::onGuardianFormDialogClose(bool savedForm, bool edited)
{
    if (savedForm) {
        // A new guardian is copied into the list here; an edited one is already an element of it.
        if (pendingGuardian && !edited)
            guardians.push_back(*pendingGuardian);
        pendingGuardian.reset();
        // Cleared before the refresh, which re-enables the buttons according to it.
        openForm = nullptr;
        changeMade();
        refreshTreeView();
    } else {
        pendingGuardian.reset();
        openForm = nullptr;
    }
    UpdateButtons();
}

void GuardialListDialog::onRemoveGuardianPushButtonClick()
{
    // The open form writes into a guardian of the list (or the pending one): no removal
    // may pull it away underneath.
    if (!rowSelected || openForm)
        return;
    removing = true;
    // Looked up before the row is deleted, because the index is read from that row's first cell.
    const int index = CurrentGuardianIndex();
    if (index >= 0) {
        if (guardians[static_cast<size_t>(index)].state == kAddedState)
            guardians.erase(guardians.begin() + index);
        else
            guardians[static_cast<size_t>(index)].state = kRemovedState;
    }
    if (currentIndex.isValid())
        model->removeRows(currentIndex.row(), 1);
    // Erasing shifts later guardians down, so the stored indices must be rebuilt: after erasing
    // index 1 of three, the former index 2 is 1.
    refreshTreeView();
    changeMade();
    removing = false;
}

// Copies the whole list, removed marks included, and leaves the dialog open. Without a record
// nothing is copied, but the signal is still emitted.
void GuardialListDialog::onSaveButtonClick()
{
    if (record)
        record->guardians = guardians;
    changed = false;
    saved = true;
    saveButton->setEnabled(false);
    quitButton->setText(tr("Quit"));
    emit onSaveButtonClicked();
}

void GuardialListDialog::Finish(bool accepted, bool savedFlag)
{
    // A form left open would write into a list that is about to go.
    if (openForm)
        openForm->onQuitClick();
    // While this is set, a reject() arriving during the close goes straight to QDialog instead of
    // asking the user again.
    closing = true;
    emit onDialogClose(savedFlag);
    if (accepted)
        accept();
    else
        QDialog::reject();
    closing = false;
}

void GuardialListDialog::onQuitButtonClick()
{
    // Unsaved changes take precedence over an earlier save. After Save and no further change, the
    // dialog is accepted and reports true; if never touched, it is rejected and reports false.
    if (changed) {
        QMessageBox box(QMessageBox::Question, tr("Confirm quiting"), QString(),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setInformativeText(tr("Are you sure you want to quit without saving?"));
        box.setModal(true);
        if (ModalRunner::Run(box) != QMessageBox::Yes)
            return;
        Finish(false, false);
        return;
    }
    if (saved)
        Finish(true, true);
    else
        Finish(false, false);
}

// Escape and the window's close button end up here too, so they get the same confirmation as Quit.
void GuardialListDialog::reject()
{
    if (closing) {
        QDialog::reject();
        return;
    }
    onQuitButtonClick();
}

} // namespace Components
} // namespace Mivo
