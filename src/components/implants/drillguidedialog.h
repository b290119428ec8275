#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Components {

class ListWidget;

// Collects what the printed drilling protocol needs: the patient's name and a line of
// information, the confirmation that a panoramic curve exists, and the implants to print.
// Print stays disabled until the confirmation is ticked.
class DrillGuideDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DrillGuideDialog(QWidget* parent);

    // One unchecked item per implant of the scene, in scene order, carrying its index.
    void FillImplantList(Geometry::Geometry* scene);
    // The indices of the checked items, in list order.
    void GetSelectedImplants(std::vector<unsigned>& out) const;
    QString GetPatientName() const;
    QString GetPatientInfo() const;

    QLineEdit* GetPatientNameEdit() const { return patientNameEdit; }
    QLineEdit* GetPatientInfoEdit() const { return patientInfoEdit; }
    QCheckBox* GetPanoramicCurveBox() const { return panoramicCurveBox; }
    ListWidget* GetImplantList() const { return implantList; }
    QPushButton* GetPrintButton() const { return printButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

public slots:
    void PrintPushButtonClickSlot();
    void PanoramicCurveCreatedSlot(int state);

private:
    QLineEdit* patientNameEdit = nullptr;
    QLineEdit* patientInfoEdit = nullptr;
    QCheckBox* panoramicCurveBox = nullptr;
    ListWidget* implantList = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace Components
} // namespace Mivo
