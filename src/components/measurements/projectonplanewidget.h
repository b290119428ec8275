#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Components {

// Chooses the planes onto which the measurements, the upper-jaw and the lower-jaw tooth
// measurements are projected ("none" for each). OK writes the three roles of every plane
// in one undo step.
class ProjectOnPlaneWidget : public QDialog
{
    Q_OBJECT

public:
    explicit ProjectOnPlaneWidget(QWidget* parent);

    // Row 0 of each box is "none", row i + 1 plane i; the plane carrying a role is chosen.
    void SetGeometry(Geometry::Geometry* geometry);

    QComboBox* GetMeasurementsBox() const { return measurementsBox; }
    QComboBox* GetMaxillaBox() const { return maxillaBox; }
    QComboBox* GetMandibleBox() const { return mandibleBox; }
    QPushButton* GetOkButton() const { return okButton; }

public slots:
    void OkClickSlot();

private:
    Geometry::Geometry* geometry;
    QComboBox* measurementsBox;
    QComboBox* maxillaBox;
    QComboBox* mandibleBox;
    QPushButton* okButton;
};

} // namespace Components
} // namespace Mivo
