#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Components {

class ListWidget;

// Collects what the surgical guide report prints: the patient's name, the client reference,
// the kind of virtual surgery plan, and which groups and objects of the scene count as lower
// jaw, before treatment and after treatment. Each list item carries the group's or object's
// id; the caller writes the three sets back into the scene's flags.
class SurgicalGuideDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SurgicalGuideDialog(QWidget* parent);

    // Groups first, then the objects that belong to no group, each ticked after its flags.
    void FillObjectLists(Geometry::Geometry* scene);
    void GetLowerJawObjectIds(std::vector<uint32_t>& ids) const;
    void GetBeforeTreatmentObjectIds(std::vector<uint32_t>& ids) const;
    void GetAfterTreatmentObjectIds(std::vector<uint32_t>& ids) const;
    QString GetPatientName() const;
    QString GetClientReference() const;
    bool IsMaxillaChecked() const;
    bool IsMandibleChecked() const;
    bool IsBothJawsChecked() const;

    QLineEdit* GetPatientNameEdit() const { return patientNameEdit; }
    QLineEdit* GetClientReferenceEdit() const { return clientReferenceEdit; }
    QPushButton* GetPrintButton() const { return printButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }
    ListWidget* GetLowerJawList() const { return lowerJawList; }
    ListWidget* GetBeforeTreatmentList() const { return beforeTreatmentList; }
    ListWidget* GetAfterTreatmentList() const { return afterTreatmentList; }
    QRadioButton* GetMaxillaButton() const { return maxillaButton; }
    QRadioButton* GetMandibleButton() const { return mandibleButton; }
    QRadioButton* GetBothJawsButton() const { return bothJawsButton; }

public slots:
    void PrintPushButtonClickSlot();

private:
    QLineEdit* patientNameEdit = nullptr;
    QLineEdit* clientReferenceEdit = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* cancelButton = nullptr;
    ListWidget* lowerJawList = nullptr;
    ListWidget* beforeTreatmentList = nullptr;
    ListWidget* afterTreatmentList = nullptr;
    QRadioButton* maxillaButton = nullptr;
    QRadioButton* mandibleButton = nullptr;
    QRadioButton* bothJawsButton = nullptr;
};

} // namespace Components
} // namespace Mivo
