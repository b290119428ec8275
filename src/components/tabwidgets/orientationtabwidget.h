#pragma once

#include "components/settings/tabvisibility.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QStackedWidget;

namespace Mivo {
namespace Studies {
class Study;
}

namespace Components {

// Orients the active scene by the Frankfurt plane: the user starts picking, picks four
// points on the models in the 3D view and confirms; the scene computes the plane by the
// chosen method. The picking state lives in the scene; the panel mirrors it in its buttons
// at every SetStudy. Three further buttons request the natural head position from the
// current view; the panel only announces the request.
class OrientationTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit OrientationTabWidget(QWidget* parent);

    // Stores the study (may be null) and sets the buttons' enabled states.
    void SetStudy(Studies::Study* value);
    Studies::Study* GetStudy() const { return study; }
    void SetTabActive(bool value) override { visibilityChangedSlot(value); }

    QComboBox* GetMethodBox() const { return methodBox; }
    QStackedWidget* GetMethodPages() const { return methodPages; }
    QPushButton* GetPickButton() const { return pickButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }
    QPushButton* GetDoneButton() const { return doneButton; }
    QPushButton* GetFrontButton() const { return frontButton; }
    QPushButton* GetLeftButton() const { return leftButton; }
    QPushButton* GetRightButton() const { return rightButton; }
    QGroupBox* GetNaturalHeadBox() const { return naturalHeadBox; }

signals:
    void SetNaturalHeadPositioningFromCurrentView(float degrees);

public slots:
    void PickFrankfurtPointsButtonClickedSlot();
    void DonePickFrankfurtPointsButtonClickedSlot();
    void CancelPickFrankfurtPointsButtonClickedSlot();
    void FrankfortMethodIndexChangedSlot(int index);
    void visibilityChangedSlot(bool visible);
    void SetNaturalHeadPositioningFromFront();
    void SetNaturalHeadPositioningFromLeft();
    void SetNaturalHeadPositioningFromRight();

private:
    Studies::Study* study = nullptr;
    QComboBox* methodBox = nullptr;
    QStackedWidget* methodPages = nullptr;
    QPushButton* pickButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* doneButton = nullptr;
    QGroupBox* naturalHeadBox = nullptr;
    QPushButton* frontButton = nullptr;
    QPushButton* leftButton = nullptr;
    QPushButton* rightButton = nullptr;
};

} // namespace Components
} // namespace Mivo
