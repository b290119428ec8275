/*
 * Declares the wafer panel, which edits wafer data kept in a study's scene and holds only pointers
 * to its controls, the study and a progress object. Call UpdateFromStudy when the study or its
 * wafer changes, and SetProgress before a wafer is created.
 */
#pragma once

#include "components/settings/tabvisibility.h"

class QLabel;
class QPushButton;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Utils {
class Progress;
}
namespace Components {

class DoubleSpinBox;

// The wafer panel: starts the wafer outline of the active scene, sets the wafer's heights
// over the maxilla and the mandible and cancels the outline.
class WaferTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit WaferTabWidget(QWidget* parent);

    void UpdateFromStudy(Studies::Study* study);
    // The progress object is borrowed. It is handed to the scene when a wafer is created, so it
    // must still exist at that moment.
    void SetProgress(Utils::Progress* value) { progress = value; }
    void SetTabActive(bool value) override;

    // The getters lend the panel's own controls; changing a height box through them can run the
    // height slots.
    DoubleSpinBox* GetMaxillaHeightEdit() const { return maxillaHeightEdit; }
    DoubleSpinBox* GetMandibleHeightEdit() const { return mandibleHeightEdit; }
    QPushButton* GetCreateButton() const { return createButton; }
    QPushButton* GetShowButton() const { return showButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }
    QLabel* GetPickHint() const { return pickHint; }

public slots:
    void MaxillaHeightValueChangedSlot(double value, bool first);
    void MandibleHeightValueChangedSlot(double value, bool first);
    void ShowWaferClickSlot();
    void CreateWaferClickSlot();
    void CancelWaferClickSlot();
    void visibilityChangedSlot(bool shown);

private:
    bool visible = false;
    // Not owned, and null while there is no study.
    Studies::Study* study = nullptr;
    Utils::Progress* progress = nullptr;
    DoubleSpinBox* maxillaHeightEdit = nullptr;
    DoubleSpinBox* mandibleHeightEdit = nullptr;
    QPushButton* createButton = nullptr;
    QLabel* pickHint = nullptr;
    QPushButton* showButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace Components
} // namespace Mivo
