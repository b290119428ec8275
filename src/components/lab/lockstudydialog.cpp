/*
 * Lays out one grid row per lock, with two display boxes and a button, and drives the model's
 * locks from it. The file-local helpers turn a row number into the matching call on the model's
 * lock object, so the dialog's own code works by row alone. SetGeometry comes first: without a
 * model, UpdateState and ButtonClicked return at once. A press passes through its slot to
 * ButtonClicked, which runs a PasswordDialog, changes the lock if that was accepted, and has
 * UpdateState read the rows back from the model.
 */
#include "components/lab/lockstudydialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <memory>

#include "components/dialogs/modalrunner.h"
#include "components/lab/passworddialog.h"
#include "components/widgets/checkbox.h"
#include "geometry/geometry.h"
#include "geometry/scenelocks.h"

namespace Mivo {
namespace Components {

namespace {

// Tells whether the lock is set at all, which is separate from whether it is in force now. Rows
// other than 0 and 1 fall to object grouping, so a further lock would need its own case in each of
// these helpers.
bool LockStudyDialogIsLocked(const Geometry::Geometry& model, int row)
{
    switch (row) {
    case 0:
        return model.Locks().IsImplantsLocked();
    case 1:
        return model.Locks().IsObjectMovementsLocked();
    default:
        return model.Locks().IsObjectGroupingLocked();
    }
}

// A true LockOpen answer is taken as the lock being in force, not as the lock having been opened:
// the caller ticks the session box and offers Unlock on it.
bool IsInForce(const Geometry::Geometry& model, int row)
{
    switch (row) {
    case 0:
        return model.Locks().IsImplantsLockOpen();
    case 1:
        return model.Locks().IsObjectMovementsLockOpen();
    default:
        return model.Locks().IsObjectGroupingLockOpen();
    }
}

void LockStudyDialogBlock(Geometry::Geometry& model, int row, const std::string& password, const std::string& session)
{
    switch (row) {
    case 0:
        model.Locks().BlockImplants(password, session);
        break;
    case 1:
        model.Locks().BlockObjectMovements(password, session);
        break;
    default:
        model.Locks().BlockObjectGrouping(password, session);
        break;
    }
}

// Reached after PasswordDialog has matched the password against the row's digest. No result is
// taken from the call; the UpdateState that follows shows what became of the lock.
void LockStudyDialogUnblock(Geometry::Geometry& model, int row, const std::string& password)
{
    switch (row) {
    case 0:
        model.Locks().UnblockImplants(password.c_str());
        break;
    case 1:
        model.Locks().UnblockObjectMovements(password.c_str());
        break;
    default:
        model.Locks().UnblockObjectGrouping(password.c_str());
        break;
    }
}

} // namespace

LockStudyDialog::LockStudyDialog(QWidget* parent) : QDialog(parent)
{
    auto* grid = new QGridLayout(this);
    // The dialog's size is fixed: the column titles wrap rather than be cut off.
    for (int column : {1, 2}) {
        auto* label = new QLabel(column == 1 ? tr("Locked by password") : tr("Current session lock"), this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, 0, column);
    }
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 2);
    grid->setColumnStretch(3, 2);
    // The order fixes the row numbers: it has to agree with the cases of the helpers above and
    // with the slots connected below.
    const QString names[kLocks] = {tr("Implants movements"), tr("Object movements"), tr("Object grouping")};
    for (int row = 0; row < kLocks; ++row) {
        lockedBoxes[row] = new CheckBox(this);
        inForceBoxes[row] = new CheckBox(this);
        // The boxes only show the state; the buttons change it.
        lockedBoxes[row]->SetLocked(true);
        inForceBoxes[row]->SetLocked(true);
        buttons[row] = new QPushButton(this);
        // In a QDialog, Enter presses an auto-default button; switching that off here keeps Enter
        // from starting a lock change.
        buttons[row]->setAutoDefault(false);
        grid->addWidget(new QLabel(names[row], this), row + 1, 0);
        grid->addWidget(lockedBoxes[row], row + 1, 1, Qt::AlignCenter);
        grid->addWidget(inForceBoxes[row], row + 1, 2, Qt::AlignCenter);
        grid->addWidget(buttons[row], row + 1, 3);
    }
    // Rows 4 and 5 follow the titles in row 0 and the locks in rows 1 to 3, so these numbers fit
    // only while kLocks is 3.
    grid->addItem(new QSpacerItem(100, 10), 4, 0);
    okButton = new QPushButton(QStringLiteral(" ") + tr("Ok") + QStringLiteral(" "), this);
    grid->addWidget(okButton, 5, 1, 1, 2, Qt::AlignCenter);

    connect(okButton, &QPushButton::clicked, this, &LockStudyDialog::OkClickSlot);
    connect(buttons[0], &QPushButton::clicked, this, &LockStudyDialog::ImplantsButtonClickSlot);
    connect(buttons[1], &QPushButton::clicked, this, &LockStudyDialog::ObjectMovementsButtonClickSlot);
    connect(buttons[2], &QPushButton::clicked, this, &LockStudyDialog::ObjectGroupingButtonClickSlot);

    setWindowTitle(tr("Lock study information"));
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(500, 200);
}

void LockStudyDialog::SetGeometry(Geometry::Geometry* model_, const std::string& session_)
{
    // Only the pointer is kept, so the model has to outlive its use here. Passing null leaves the
    // boxes and buttons as they last were.
    model = model_;
    session = session_;
    UpdateState();
}

void LockStudyDialog::UpdateState()
{
    if (!model)
        return;
    for (int row = 0; row < kLocks; ++row) {
        const bool locked = LockStudyDialogIsLocked(*model, row);
        const bool inForce = IsInForce(*model, row);
        lockedBoxes[row]->setChecked(locked);
        inForceBoxes[row]->setChecked(inForce);
        // In force is tested before locked, which gives three outcomes: in force offers Unlock,
        // locked but not in force gives a blank disabled button, and neither offers Lock.
        if (inForce) {
            buttons[row]->setEnabled(true);
            buttons[row]->setText(tr("Unlock"));
        } else if (locked) {
            // Lifted for now: it stays so until the study is opened again.
            buttons[row]->setEnabled(false);
            buttons[row]->setText(QString());
        } else {
            buttons[row]->setEnabled(true);
            buttons[row]->setText(tr("Lock"));
        }
    }
}

void LockStudyDialog::OkClickSlot()
{
    accept();
}

void LockStudyDialog::ImplantsButtonClickSlot()
{
    ButtonClicked(0);
}

void LockStudyDialog::ObjectMovementsButtonClickSlot()
{
    ButtonClicked(1);
}

void LockStudyDialog::ObjectGroupingButtonClickSlot()
{
    ButtonClicked(2);
}

void LockStudyDialog::ButtonClicked(int row)
{
    if (!model)
        return;
    const bool locked = LockStudyDialogIsLocked(*model, row);
    const bool inForce = IsInForce(*model, row);
    // The button is disabled in this state, but the slots are public and can be called without it.
    if (locked && !inForce)
        return;
    std::unique_ptr<PasswordDialog> dialog;
    if (!inForce) {
        dialog.reset(new PasswordDialog(true, this));
        if (ModalRunner::Run(*dialog) == QDialog::Accepted)
            LockStudyDialogBlock(*model, row, dialog->GetTextPassword(), session);
    } else {
        dialog.reset(new PasswordDialog(false, this));
        // The digest has to be handed over before the dialog runs, as its Ok slot compares against
        // it. lockTexts uses the same row numbers.
        dialog->Init(model->lockTexts[row]);
        if (ModalRunner::Run(*dialog) == QDialog::Accepted)
            LockStudyDialogUnblock(*model, row, dialog->GetTextPassword());
    }
    // Also reached after a cancelled password dialog, where the refresh finds the locks as they
    // were.
    dialog.reset();
    UpdateState();
}

} // namespace Components
} // namespace Mivo
