#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Components {

// Asks for the two reference planes of a plane-to-plane measurement. It makes nothing: the
// caller reads the two chosen rows (plane indices) and asks the scene for the measurement.
class PlaneToPlaneMeasurementWidget : public QDialog
{
    Q_OBJECT

public:
    explicit PlaneToPlaneMeasurementWidget(QWidget* parent);

    // Lists the scene's planes in both boxes, the first plane chosen first and the second
    // one second; a null scene leaves both empty.
    void SetGeometry(Geometry::Geometry* geometry);
    int GetFirstPlane() const;
    int GetSecondPlane() const;

    QComboBox* GetFirstBox() const { return firstBox; }
    QComboBox* GetSecondBox() const { return secondBox; }
    QPushButton* GetOkButton() const { return okButton; }

public slots:
    void OkClickSlot();
    // OK only for two different planes.
    void planeCurrentIndexChangedSlot(int);

private:
    QComboBox* firstBox;
    QComboBox* secondBox;
    QPushButton* okButton;
};

} // namespace Components
} // namespace Mivo
