/*
 * Drives the picking of surgery points and the cuts made with them, and lists how far objects and
 * groups have been moved. The button slots look up the active scene of the stored study and
 * forward to its jobs; the four cut buttons share Cut(), which reports a refused cut. UpdateTab()
 * stores the study, sets the buttons from the tool mode and the number of picked points, and
 * rebuilds the report text. It has to be called again after any of these change, since the panel
 * does not watch the scene itself.
 */
#include "components/tabwidgets/surgerytabwidget.h"

#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scenejobs.h"
#include "geometry/sceneplacement.h"
#include "studies/study.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace Mivo {
namespace Components {

namespace {

// Fixed notation with two decimals: 1.234 becomes "1.23". QString::number uses a point in every
// locale, so the commas in Triple() cannot be mistaken for decimal signs.
QString SurgeryTabWidgetNumber(float value)
{
    return QString::number(static_cast<double>(value), 'f', 2);
}

QString Triple(const float v[3])
{
    return SurgeryTabWidgetNumber(v[0]) + QLatin1Char(',') + SurgeryTabWidgetNumber(v[1]) + QLatin1Char(',') + SurgeryTabWidgetNumber(v[2]);
}

float SurgeryTabWidgetLength(const float v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// Turns and moves this small are rounding, not a move by the user.
bool Moved(const float angles[3], const float translation[3])
{
    // Each test is on the length of the whole vector, and passing one is enough. Three angles of
    // 0.005 have length about 0.0087 and count as rounding, while a single 0.01 counts as a move.
    return SurgeryTabWidgetLength(angles) > 0.009f || SurgeryTabWidgetLength(translation) > 0.009f;
}

} // namespace

// No study is set yet and the buttons keep Qt's enabled state until UpdateTab() runs, so the slots
// check for a study themselves.
SurgeryTabWidget::SurgeryTabWidget(QWidget* parent) : TabVisibility(parent), study(nullptr)
{
    setObjectName(QStringLiteral("SurgeryTabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    auto* buttons = new QGridLayout();
    pickButton = new QPushButton(tr("Pick surgery points"), this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cutButton = new QPushButton(tr("Cut"), this);
    cutOutsideButton = new QPushButton(tr("Cut outside"), this);
    cutUpperPlaneButton = new QPushButton(tr("Cut upper plane"), this);
    cutLowerPlaneButton = new QPushButton(tr("Cut lower plane"), this);
    buttons->addWidget(pickButton, 0, 0);
    buttons->addWidget(cancelButton, 0, 1);
    buttons->addWidget(cutButton, 1, 0);
    buttons->addWidget(cutOutsideButton, 1, 1);
    buttons->addWidget(cutUpperPlaneButton, 2, 0);
    buttons->addWidget(cutLowerPlaneButton, 2, 1);
    layout->addLayout(buttons);
    connect(pickButton, &QPushButton::clicked, this, &SurgeryTabWidget::PickSurgeryPointsButtonClickedSlot);
    connect(cancelButton, &QPushButton::clicked, this,
            &SurgeryTabWidget::CancelPickSurgeryPointsButtonClickedSlot);
    connect(cutButton, &QPushButton::clicked, this, &SurgeryTabWidget::CutSurgeryPointsButtonClickedSlot);
    connect(cutOutsideButton, &QPushButton::clicked, this,
            &SurgeryTabWidget::CutOutsideSurgeryPointsButtonClickedSlot);
    connect(cutUpperPlaneButton, &QPushButton::clicked, this,
            &SurgeryTabWidget::CutSurgeryUpperPlaneButtonClickedSlot);
    connect(cutLowerPlaneButton, &QPushButton::clicked, this,
            &SurgeryTabWidget::CutSurgeryLowerPlaneButtonClickedSlot);

    layout->addWidget(new QLabel(tr("Transformations"), this));
    reportBox = new QTextEdit(this);
    reportBox->setReadOnly(true);
    layout->addWidget(reportBox, 1);
}

// Shared by all panels; while it is empty, errors appear in a message box.
std::function<void(const QString&, const QString&)> SurgeryTabWidget::errorSink;

void SurgeryTabWidget::PickSurgeryPointsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Jobs().StartPickingPoints();
}

void SurgeryTabWidget::CancelPickSurgeryPointsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Jobs().CancelPickingPoints();
}

// A missing scene ends quietly; only a cut that was tried and returned false leads to the error
// text. The flag chooses which side is cut and is passed on unchanged.
void SurgeryTabWidget::Cut(bool outside)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene || scene->Jobs().CutBySurgeryPoints(outside))
        return;
    const QString title = tr("Cutting 3D object error");
    const QString text = tr("Check if plane 'back' and 'front' positions are outside object structure");
    if (errorSink)
        errorSink(title, text);
    else
        QMessageBox::critical(this, title, text);
}

void SurgeryTabWidget::CutSurgeryPointsButtonClickedSlot()
{
    Cut(false);
}

void SurgeryTabWidget::CutOutsideSurgeryPointsButtonClickedSlot()
{
    Cut(true);
}

// Makes the same call as the plain cut. What sets the two apart is the number of points at which
// UpdateTab() enables them: one or two here, three or more there.
void SurgeryTabWidget::CutSurgeryUpperPlaneButtonClickedSlot()
{
    Cut(false);
}

void SurgeryTabWidget::CutSurgeryLowerPlaneButtonClickedSlot()
{
    Cut(true);
}

// Without a study the former value of visible is kept.
void SurgeryTabWidget::visibilityChangedSlot(bool value)
{
    if (study)
        visible = value;
}

void SurgeryTabWidget::UpdateTab(Studies::Study* value)
{
    study = value;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene) {
        cancelButton->setEnabled(false);
        pickButton->setEnabled(false);
        reportBox->clear();
        return;
    }
    const int mode = scene->GetToolMode();
    // In mode 1 the point count decides the cuts: 0 points allow none, 1 or 2 allow the plane
    // cuts, and 3 or more allow the other two. The pairs are never enabled together.
    const size_t n = scene->GetParameters().viewLinePoints.size();
    cancelButton->setEnabled(mode == 1);
    cutButton->setEnabled(mode == 1 && n > 2);
    cutOutsideButton->setEnabled(mode == 1 && n > 2);
    cutUpperPlaneButton->setEnabled(mode == 1 && (n == 1 || n == 2));
    cutLowerPlaneButton->setEnabled(mode == 1 && (n == 1 || n == 2));
    pickButton->setEnabled(mode != 1);

    reportBox->clear();
    QString text;
    float angles[3];
    float translation[3];
    for (Geometry::GeometryObject* object : scene->GetGeometryObjects()) {
        if (!object)
            continue;
        // An object in a group is reported with its group's common move; the objects of
        // a group moved unlike each other are left out.
        bool alike;
        // The cast gives null for an object without a root group, which sends it to the branch for
        // single objects.
        if (auto* group = dynamic_cast<Geometry::GeometryGroup*>(scene->GetRootGeometryGroup(object)))
            alike = scene->Placement().GetGeometryGroupTransform(group, angles, translation);
        else
            alike = scene->Placement().GetItemRotationAndTranslation(object, angles, translation);
        // The order matters: angles and translation have no initial value and are looked at only
        // after the placement call has returned true.
        if (!alike || !Moved(angles, translation))
            continue;
        // The heading is the object's own name even when the figures are its group's, so two
        // members of one moved group give two entries with equal numbers.
        text += QString::fromStdWString(object->GetName()) + QStringLiteral(":\n");
        text += QStringLiteral("  Rot (") + Triple(angles) + QStringLiteral(")\n");
        text += QStringLiteral("  Trans (") + Triple(translation) + QStringLiteral(")\n");
    }
    for (Geometry::GeometryGroup* group : scene->GetGeometryGroups()) {
        // Only outermost groups get an entry of their own; a group inside another is passed over.
        if (!group || group->IsInGroup())
            continue;
        if (!scene->Placement().GetItemRotationAndTranslation(group, angles, translation) ||
            !Moved(angles, translation))
            continue;
        text += QString::fromStdWString(group->GetName()) + QStringLiteral(":\n");
        text += QStringLiteral("  Rotation (") + Triple(angles) + QStringLiteral(")\n");
        text += QStringLiteral("  Panning (") + Triple(translation) + QStringLiteral(")\n");
    }
    reportBox->setPlainText(text);
}

} // namespace Components
} // namespace Mivo
