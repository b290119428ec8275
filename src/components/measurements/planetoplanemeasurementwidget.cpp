/*
 * Fills two combo boxes with the same plane names in the same order, so that a row number is also
 * the plane's index in the scene's list. SetGeometry supplies the rows, every index change of
 * either box re-evaluates the OK button, and after acceptance the caller reads the rows through
 * the two getters. The scene pointer is not kept, so a changed plane list shows only after another
 * SetGeometry call.
 */
#include "components/measurements/planetoplanemeasurementwidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "geometry/geometry.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"

namespace Mivo {
namespace Components {

PlaneToPlaneMeasurementWidget::PlaneToPlaneMeasurementWidget(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PlaneToPlaneMeasurementWidget"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(300, 200);
    setMaximumSize(300, 200);
    setWindowTitle(tr("Plane to plane measurement"));

    auto* layout = new QVBoxLayout(this);
    auto* firstGroup = new QGroupBox(tr("First plane"), this);
    auto* firstLayout = new QVBoxLayout(firstGroup);
    firstBox = new QComboBox(firstGroup);
    firstLayout->addWidget(firstBox);
    auto* secondGroup = new QGroupBox(tr("Second plane"), this);
    auto* secondLayout = new QVBoxLayout(secondGroup);
    secondBox = new QComboBox(secondGroup);
    secondLayout->addWidget(secondBox);
    okButton = new QPushButton(tr("OK"), this);
    okButton->setFixedWidth(100);
    layout->addWidget(firstGroup);
    layout->addWidget(secondGroup);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);

    connect(okButton, &QPushButton::clicked, this, &PlaneToPlaneMeasurementWidget::OkClickSlot);
    connect(firstBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlaneToPlaneMeasurementWidget::planeCurrentIndexChangedSlot);
    connect(secondBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlaneToPlaneMeasurementWidget::planeCurrentIndexChangedSlot);
}

void PlaneToPlaneMeasurementWidget::SetGeometry(Geometry::Geometry* geometry)
{
    firstBox->clear();
    secondBox->clear();
    if (geometry) {
        // A null entry still gets a row, with an empty name; skipping it would shift all later
        // rows against the plane indices.
        for (const Measurements::CustomPlane* plane : Measurements::ItemsOf(geometry).planes) {
            const QString name = plane ? QString::fromStdWString(plane->GetName()) : QString();
            firstBox->addItem(name);
            secondBox->addItem(name);
        }
    }
    firstBox->setCurrentIndex(0);
    // With one plane there is no row 1: the second box stays without a choice.
    secondBox->setCurrentIndex(1);
    // Called directly because boxes that were empty and stay empty emit no index change. Both rows
    // are -1 then, which compare equal, so OK is disabled.
    planeCurrentIndexChangedSlot(0);
}

// The result is -1 while the box has no choice.
int PlaneToPlaneMeasurementWidget::GetFirstPlane() const
{
    return firstBox->currentIndex();
}

int PlaneToPlaneMeasurementWidget::GetSecondPlane() const
{
    return secondBox->currentIndex();
}

void PlaneToPlaneMeasurementWidget::OkClickSlot()
{
    accept();
}

void PlaneToPlaneMeasurementWidget::planeCurrentIndexChangedSlot(int)
{
    // Rows are compared, not names, so two planes of the same name still count as different.
    okButton->setEnabled(firstBox->currentIndex() != secondBox->currentIndex());
}

} // namespace Components
} // namespace Mivo
