#pragma once

#include "geometry/geometryobjectimportsettings.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace Mivo {
namespace Components {

// Asks how an imported mesh is to be prepared: centred, inverted, scaled. The main window
// keeps one per import command and shows it again with the last choices.
class STLImportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit STLImportDialog(QWidget* parent);

    // Offset (0, 0, 0); centre, invert and scale as chosen.
    Geometry::GeometryObjectImportSettings GetImportSettings() const;
    Geometry::GeometryObjectImportSettings GetOptions() const { return GetImportSettings(); }

    QCheckBox* GetCenterCheckBox() const { return centerCheckBox; }
    QCheckBox* GetInvertCheckBox() const { return invertCheckBox; }
    QDoubleSpinBox* GetScaleSpinBox() const { return scaleSpinBox; }
    QPushButton* GetOkPushButton() const { return okPushButton; }

public slots:
    void OkPushButtonClickedSlot();

private:
    QLabel* label;
    QPushButton* okPushButton;
    QCheckBox* centerCheckBox;
    QCheckBox* invertCheckBox;
    QDoubleSpinBox* scaleSpinBox;
};

} // namespace Components
} // namespace Mivo
