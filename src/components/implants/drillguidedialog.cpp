/*
 * Lays out a fixed-size form and lets its caller read the answers from the widgets, so no separate
 * result is stored. FillImplantList ties each row to an implant by index, and GetSelectedImplants
 * later turns the ticked rows back into those indices. The check box drives the print button
 * through one slot, which the constructor also calls once to set the starting state.
 */
#include "components/implants/drillguidedialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>

#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "implants/implant.h"

namespace Mivo {
namespace Components {

namespace {
constexpr int kMaxTextLength = 50;
constexpr int kDrillGuideDialogButtonWidth = 100;
} // namespace

DrillGuideDialog::DrillGuideDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(500, 500);
    setMaximumSize(500, 500);
    setWindowTitle(tr("Drill Guide"));

    auto* grid = new QGridLayout(this);

    auto* information = new QGroupBox(tr("Information"), this);
    auto* form = new QFormLayout(information);
    patientNameEdit = new QLineEdit(information);
    patientNameEdit->setMaxLength(kMaxTextLength);
    form->addRow(tr("Patient name"), patientNameEdit);
    patientInfoEdit = new QLineEdit(information);
    patientInfoEdit->setMaxLength(kMaxTextLength);
    form->addRow(tr("Patient info"), patientInfoEdit);
    panoramicCurveBox = new QCheckBox(tr("I have created panoramic curve"), information);
    form->addRow(new QLabel(QString(), information), panoramicCurveBox);
    grid->addWidget(information, 0, 0, 1, 2);

    auto* implants = new QGroupBox(tr("Maxilla implants"), this);
    auto* implantsGrid = new QGridLayout(implants);
    implantList = new ListWidget(implants);
    implantList->setMaximumHeight(5000);
    implantList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    implantsGrid->addWidget(implantList, 0, 0);
    grid->addWidget(implants, 2, 0, 1, 2);

    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setFixedWidth(kDrillGuideDialogButtonWidth);
    grid->addWidget(cancelButton, 3, 0, Qt::AlignCenter);
    printButton = new QPushButton(tr("Print"), this);
    printButton->setFixedWidth(kDrillGuideDialogButtonWidth);
    grid->addWidget(printButton, 3, 1, Qt::AlignCenter);

    connect(printButton, &QPushButton::clicked, this, &DrillGuideDialog::PrintPushButtonClickSlot);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(panoramicCurveBox, &QCheckBox::stateChanged, this, &DrillGuideDialog::PanoramicCurveCreatedSlot);
    // stateChanged fires on a change and not for the initial state, so the slot is called by hand
    // once. Without this the print button would start enabled beside an unticked box.
    PanoramicCurveCreatedSlot(panoramicCurveBox->checkState());
    patientNameEdit->setFocus();
}

void DrillGuideDialog::FillImplantList(Geometry::Geometry* scene)
{
    implantList->clear();
    // The list has been cleared already, so a null scene leaves it empty.
    if (!scene)
        return;
    for (size_t i = 0; i < scene->implants.size(); ++i) {
        const Implants::Implant* implant = scene->implants[i];
        // Passing the list as parent appends the item and gives the list ownership. A null implant
        // still gets a row, with an empty name, so rows and scene indices stay in step.
        auto* item = new QListWidgetItem(
            implant ? QString::fromStdWString(implant->parameters.name) : QString(), implantList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // The index is stored, not the pointer, so it means the same implant only while the
        // scene's vector keeps its order.
        item->setData(Qt::UserRole, unsigned(i));
    }
}

void DrillGuideDialog::GetSelectedImplants(std::vector<unsigned>& out) const
{
    // Earlier content of the vector is dropped. With rows 0, 1 and 2 and the first and last
    // ticked, the result is {0, 2}.
    out.clear();
    for (int row = 0; row < implantList->count(); ++row) {
        const QListWidgetItem* item = implantList->item(row);
        if (item && item->checkState() == Qt::Checked)
            out.push_back(item->data(Qt::UserRole).toUInt());
    }
}

QString DrillGuideDialog::GetPatientName() const
{
    return patientNameEdit->text();
}

QString DrillGuideDialog::GetPatientInfo() const
{
    return patientInfoEdit->text();
}

void DrillGuideDialog::PrintPushButtonClickSlot()
{
    accept();
}

void DrillGuideDialog::PanoramicCurveCreatedSlot(int state)
{
    // A partially checked state counts as not confirmed.
    printButton->setEnabled(state == Qt::Checked);
}

} // namespace Components
} // namespace Mivo
