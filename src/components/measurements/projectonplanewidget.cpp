/*
 * Assigns three projection roles to planes through three combo boxes with identical rows.
 * SetGeometry keeps the scene pointer, refills the boxes and preselects the planes that hold the
 * roles now; OkClickSlot turns the rows back into plane indices and passes all three to the
 * scene's measurement items in one call. Nothing in the scene changes before OK. The scene is not
 * owned and must still exist when OK is pressed.
 */
#include "components/measurements/projectonplanewidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "geometry/geometry.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"

namespace Mivo {
namespace Components {

namespace {

// The dialog owns the group and the group owns the box through Qt's parent links, so the returned
// pointer must not be deleted by the caller.
QComboBox* ProjectOnPlaneWidgetAddBox(QWidget* parent, QVBoxLayout* layout, const QString& title)
{
    auto* group = new QGroupBox(title, parent);
    auto* inner = new QVBoxLayout(group);
    auto* box = new QComboBox(group);
    inner->addWidget(box);
    layout->addWidget(group);
    return box;
}

} // namespace

ProjectOnPlaneWidget::ProjectOnPlaneWidget(QWidget* parent) : QDialog(parent), geometry(nullptr)
{
    setObjectName(QStringLiteral("ProjectOnPlaneWidget"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(350, 250);
    setMaximumSize(350, 250);
    setWindowTitle(tr("Project on plane"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    measurementsBox = ProjectOnPlaneWidgetAddBox(this, layout, tr("Project measurements on plane"));
    maxillaBox = ProjectOnPlaneWidgetAddBox(this, layout, tr("Project maxilla teeth measurements on plane"));
    mandibleBox = ProjectOnPlaneWidgetAddBox(this, layout, tr("Project mandible teeth measurements on plane"));
    okButton = new QPushButton(tr("OK"), this);
    okButton->setFixedWidth(100);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);
    connect(okButton, &QPushButton::clicked, this, &ProjectOnPlaneWidget::OkClickSlot);
}

void ProjectOnPlaneWidget::SetGeometry(Geometry::Geometry* value)
{
    geometry = value;
    for (QComboBox* box : {measurementsBox, maxillaBox, mandibleBox}) {
        box->clear();
        // The first item added to an empty combo box becomes the current one, so a role that no
        // plane carries stays at row 0.
        box->addItem(tr("none"));
    }
    if (!geometry)
        return;
    for (size_t i = 0; i < Measurements::ItemsOf(geometry).planes.size(); ++i) {
        const Measurements::CustomPlane* plane = Measurements::ItemsOf(geometry).planes[i];
        const QString name = plane ? QString::fromStdWString(plane->GetName()) : QString();
        for (QComboBox* box : {measurementsBox, maxillaBox, mandibleBox})
            box->addItem(name);
        // A null plane keeps its blank row so that later rows stay aligned, but it has no roles to
        // read.
        if (!plane)
            continue;
        // Plane 2 sits in row 3. Should several planes carry the same role, the last one in the
        // list ends up chosen.
        const int row = int(i) + 1;
        if (plane->IsMeasurementsProjectionPlane())
            measurementsBox->setCurrentIndex(row);
        if (plane->IsMaxillaProjectionPlane())
            maxillaBox->setCurrentIndex(row);
        if (plane->IsMandibleProjectionPlane())
            mandibleBox->setCurrentIndex(row);
    }
}

void ProjectOnPlaneWidget::OkClickSlot()
{
    // Subtracting 1 undoes the row offset: row 3 gives plane 2, and row 0 gives -1 for no plane.
    if (geometry)
        Measurements::ItemsOf(geometry).SetProjectionPlanes(measurementsBox->currentIndex() - 1,
                                                            maxillaBox->currentIndex() - 1,
                                                            mandibleBox->currentIndex() - 1);
    accept();
}

} // namespace Components
} // namespace Mivo
