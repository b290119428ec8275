/*
 * Builds a fixed-size form with two text fields, a choice of plan type and three parallel tick
 * lists over the same scene entries. The constructor leaves the lists empty, so FillObjectLists
 * has to run before the user can tick anything. It takes the starting ticks from the scene's
 * flags; afterwards the lists alone hold the state, and nothing here writes to the scene. Print
 * only accepts the dialog, after which the caller reads the fields and ids through the getters.
 */
#include "components/implants/surgicalguidedialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"

namespace Mivo {
namespace Components {

namespace {
// Length limits of the two text fields; QLineEdit cuts longer text, whether typed or set from
// code.
constexpr int kPatientNameLength = 50;
constexpr int kClientReferenceLength = 30;
constexpr int kSurgicalGuideDialogButtonWidth = 100;
constexpr int kDialogWidth = 700;
constexpr int kDialogHeight = 500;

// Puts a titled list into row 2 of the grid; column decides which of the three places it takes.
// The box belongs to parent and the list to the box, so nobody has to delete the returned pointer.
ListWidget* AddListBox(const QString& title, QWidget* parent, QGridLayout* grid, int column)
{
    auto* box = new QGroupBox(title, parent);
    auto* boxGrid = new QGridLayout(box);
    auto* list = new ListWidget(box);
    list->setMaximumHeight(5000);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    boxGrid->addWidget(list, 0, 0);
    grid->addWidget(box, 2, column);
    return list;
}

void SurgicalGuideDialogAddItem(ListWidget* list, const QString& name, uint32_t id, bool ticked)
{
    // Passing the list to the constructor appends the item and makes the list its owner, so
    // clear() deletes it.
    auto* item = new QListWidgetItem(name, list);
    // The check flag is added to the default flags, so the item stays enabled and selectable.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, id);
}

// Replaces the content of ids with the ids of the ticked rows, in row order. Rows with the ids 4,
// 7 and 9, of which the first and last are ticked, give 4 and 9; no ticks give an empty vector.
void TickedIds(const ListWidget* list, std::vector<uint32_t>& ids)
{
    ids.clear();
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        if (item->checkState() == Qt::Checked)
            ids.push_back(item->data(Qt::UserRole).toUInt());
    }
}
} // namespace

SurgicalGuideDialog::SurgicalGuideDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    setMinimumSize(kDialogWidth, kDialogHeight);
    setMaximumSize(kDialogWidth, kDialogHeight);
    setWindowTitle(tr("Surgical Guide"));

    auto* grid = new QGridLayout(this);

    auto* information = new QGroupBox(tr("Information"), this);
    auto* form = new QFormLayout(information);
    patientNameEdit = new QLineEdit(information);
    patientNameEdit->setMaxLength(kPatientNameLength);
    form->addRow(tr("Patient name"), patientNameEdit);
    clientReferenceEdit = new QLineEdit(information);
    clientReferenceEdit->setMaxLength(kClientReferenceLength);
    form->addRow(tr("Client reference"), clientReferenceEdit);
    // Spans three columns, one for each list placed below.
    grid->addWidget(information, 0, 0, 1, 3);

    auto* planType = new QGroupBox(tr("Virtual surgery plan type"), this);
    auto* planLayout = new QHBoxLayout(planType);
    maxillaButton = new QRadioButton(tr("Maxilla"), planType);
    mandibleButton = new QRadioButton(tr("Mandible"), planType);
    bothJawsButton = new QRadioButton(tr("Both"), planType);
    planLayout->addWidget(maxillaButton);
    planLayout->addWidget(mandibleButton);
    planLayout->addWidget(bothJawsButton);
    // The three buttons share a parent and so exclude each other. With one checked from the start,
    // exactly one of the Is...Checked getters is true.
    maxillaButton->setChecked(true);
    grid->addWidget(planType, 1, 0, 1, 3);

    lowerJawList = AddListBox(tr("Lower jaw objects"), this, grid, 0);
    beforeTreatmentList = AddListBox(tr("Before treatment objects"), this, grid, 1);
    afterTreatmentList = AddListBox(tr("After treatment objects"), this, grid, 2);

    auto* buttons = new QWidget(this);
    auto* buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    cancelButton = new QPushButton(tr("Cancel"), buttons);
    cancelButton->setFixedWidth(kSurgicalGuideDialogButtonWidth);
    printButton = new QPushButton(tr("Print"), buttons);
    printButton->setFixedWidth(kSurgicalGuideDialogButtonWidth);
    buttonsLayout->addWidget(cancelButton);
    buttonsLayout->addWidget(printButton);
    grid->addWidget(buttons, 3, 0, 1, 3, Qt::AlignCenter);

    // The slot only accepts; printing is left to the caller.
    connect(printButton, &QPushButton::clicked, this, &SurgicalGuideDialog::PrintPushButtonClickSlot);
    // Closing a shown QDialog rejects it, so the caller can tell Cancel from Print.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
    patientNameEdit->setFocus();
}

void SurgicalGuideDialog::PrintPushButtonClickSlot()
{
    accept();
}

void SurgicalGuideDialog::FillObjectLists(Geometry::Geometry* scene)
{
    // Cleared before the test for a scene, so a null scene leaves empty lists and not the entries
    // of an earlier one.
    lowerJawList->clear();
    beforeTreatmentList->clear();
    afterTreatmentList->clear();
    if (!scene)
        return;
    // Adds one entry to all three lists under the same id, so a given row means the same thing in
    // each of them. Only the tick differs: the lower jaw list takes it from followsBaseMatrix, the
    // other two from the values passed in.
    auto add = [this](const QString& name, uint32_t id, const Geometry::MoveableParameters& p, bool before,
                      bool after) {
        SurgicalGuideDialogAddItem(lowerJawList, name, id, p.followsBaseMatrix);
        SurgicalGuideDialogAddItem(beforeTreatmentList, name, id, before);
        SurgicalGuideDialogAddItem(afterTreatmentList, name, id, after);
    };
    // A group stands for its members, so grouped objects are not listed on their own.
    for (const Geometry::GeometryGroup* group : scene->GetGeometryGroups()) {
        // Null entries are skipped, here and in the object loop.
        if (!group)
            continue;
        const Geometry::GeometryGroupParameters& p = group->GetParameters();
        add(QString::fromStdWString(group->GetName()), uint32_t(group->GetId()), p, p.beforeTreatment,
            p.afterTreatment);
    }
    for (const Geometry::GeometryObject* object : scene->GetGeometryObjects()) {
        if (!object || object->IsInGroup())
            continue;
        const Geometry::GeometryObjectParameters& p = object->GetParameters();
        // An object's id is its GetType() value, while a group's is GetId(). Code that reads the
        // ids back has to match each kind in the same way.
        add(QString::fromStdWString(object->GetName()), uint32_t(object->GetType()), p, p.beforeTreatment,
            p.afterTreatment);
    }
}

void SurgicalGuideDialog::GetLowerJawObjectIds(std::vector<uint32_t>& ids) const
{
    TickedIds(lowerJawList, ids);
}

void SurgicalGuideDialog::GetBeforeTreatmentObjectIds(std::vector<uint32_t>& ids) const
{
    TickedIds(beforeTreatmentList, ids);
}

void SurgicalGuideDialog::GetAfterTreatmentObjectIds(std::vector<uint32_t>& ids) const
{
    TickedIds(afterTreatmentList, ids);
}

QString SurgicalGuideDialog::GetPatientName() const
{
    // The text as entered, not trimmed; empty when nothing was typed.
    return patientNameEdit->text();
}

QString SurgicalGuideDialog::GetClientReference() const
{
    return clientReferenceEdit->text();
}

bool SurgicalGuideDialog::IsMaxillaChecked() const
{
    return maxillaButton->isChecked();
}

bool SurgicalGuideDialog::IsMandibleChecked() const
{
    return mandibleButton->isChecked();
}

bool SurgicalGuideDialog::IsBothJawsChecked() const
{
    return bothJawsButton->isChecked();
}

} // namespace Components
} // namespace Mivo
