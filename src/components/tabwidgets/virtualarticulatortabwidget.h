/*
 * Declares a side panel of Qt controls through which the articulator settings of a study's scene
 * are edited. SetStudy names the study to work on, the public slots receive the controls' changes,
 * and the getters lend the controls to outside code. The class keeps raw pointers to the study and
 * the controls, a few bool guards, and a list of landmark indices beside the landmark list. The
 * animation window is the one object it owns through a smart pointer.
 */
#pragma once

#include "components/settings/tabvisibility.h"

#include <QString>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

// Forward declarations are enough here because the header only holds pointers to these types. Code
// that calls into them needs their own headers.
class ArticulatorAnimationWidget;
class DoubleSpinBox;
class SpinBox;

// The articulator side panel: the articulator values of the active scene, which groups
// and objects follow the model's base matrix, the record and frame of the jaw-motion
// recording, the X-ray pictures beside the model, condyle point picking, a landmark of
// the tracing and the animation. Every value lives in the scene; SetStudy refreshes the
// controls from it.
class VirtualArticulatorTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit VirtualArticulatorTabWidget(QWidget* parent);
    // Declared here and defined elsewhere because animation is a unique_ptr to a type that is only
    // forward-declared. Deleting it needs the complete type, so the definition has to sit where
    // ArticulatorAnimationWidget is fully known; an inline default here would not compile for
    // users of this header.
    ~VirtualArticulatorTabWidget() override;

    // Takes a plain pointer, and the member it belongs to starts as null, so the panel can exist
    // before it has a study.
    void SetStudy(Studies::Study* study);
    void SetTabActive(bool value) override;

    // The name of the examination at a position of the recording.
    static QString ExamineName(int position);

    // The landmarks offered for selection, each row's text and landmark index.
    void SetLandmarks(const std::vector<std::pair<QString, int>>& landmarks);

    // The getters hand out the panel's own controls, not copies. A caller that changes one changes
    // what the user sees and can set off the signals connected to it.
    QComboBox* GetExamineBox() const { return examineBox; }
    SpinBox* GetFrameBox() const { return frameBox; }
    QListWidget* GetObjectList() const { return objectList; }
    QListWidget* GetLandmarkList() const { return landmarkList; }
    DoubleSpinBox* GetRotationBox() const { return rotationBox; }
    DoubleSpinBox* GetRightRotationBox() const { return rightRotationBox; }
    DoubleSpinBox* GetLeftRotationBox() const { return leftRotationBox; }
    DoubleSpinBox* GetProtrusionBox() const { return protrusionBox; }
    DoubleSpinBox* GetLeftEminenceBox() const { return leftEminenceBox; }
    DoubleSpinBox* GetRightEminenceBox() const { return rightEminenceBox; }
    QCheckBox* GetRotateRightBox() const { return rotateRightBox; }
    QCheckBox* GetRotateLeftBox() const { return rotateLeftBox; }
    QPushButton* GetPickButton() const { return pickButton; }
    QPushButton* GetCancelPickButton() const { return cancelPickButton; }
    QPushButton* GetAnimationButton() const { return animationButton; }
    QPushButton* GetPointSelectButton() const { return pointSelectButton; }
    QComboBox* GetXRayBox() const { return xRayBox; }
    QComboBox* GetFrontXRayBox() const { return frontXRayBox; }
    // Lends the window without giving up ownership. The result is null until an animation window
    // exists, and a pointer kept from an earlier call is dead once the next request replaces the
    // window.
    ArticulatorAnimationWidget* GetAnimationWidget() const { return animation.get(); }

public slots:
    // QListWidget emits its itemChanged signal for changes made by code as well as by the user, so
    // filling or re-checking the list can reach a slot like this one too.
    void ItemChanged(QListWidgetItem* item);
    void currentRowChanged(int row);
    void visibilityChangedSlot(bool value);
    // The slots with a value and a bool have the shape of the two-argument valueChanged signal of
    // DoubleSpinBox, which has to be picked with qOverload when connecting because the signal is
    // overloaded.
    void ArticulatorExamineValueChangedSlot(int value, bool record);
    void RotationAngleChangedSlot(double value, bool record);
    void RightCondyleRotationAngleChangedSlot(double value, bool record);
    void LeftCondyleRotationAngleChangedSlot(double value, bool record);
    void BoothCondyleProtrusionValueChangedSlot(double value, bool record);
    void LeftCondyleEmminenceAngleChangedSlot(double value, bool record);
    void RightCondyleEmminenceAngleChangedSlot(double value, bool record);
    void XRayImagePositionYChangedSlot(double value, bool record);
    void XRayImagePositionZChangedSlot(double value, bool record);
    void XRayImageRotationChangedSlot(double value, bool record);
    void FrontXRayImagePositionYChangedSlot(double value, bool record);
    void FrontXRayImagePositionXChangedSlot(double value, bool record);
    void FrontXRayImagePositionZChangedSlot(double value, bool record);
    void FrontXRayImageRotationChangedSlot(double value, bool record);
    void PickCondylePointsButtonClickedSlot();
    void CancelPickCondylePointsButtonClickedSlot();
    void RotateAroundRightCondyleClickedSlot(bool checked);
    void RotateAroundLeftCondyleClickedSlot(bool checked);
    void ShowAnimationButtonClickedSlot();
    void XRayImageCurrentIndexChangedSlot(int index, bool record);
    void FrontXRayImageCurrentIndexChangedSlot(int index, bool record);
    void HandleSelectionChanged(int index);
    void PointSelectClickedSlot();

private:
    void SetControlsEnabled(bool enabled);
    void RefreshObjectList();
    void RefreshXRays();

    // Not owned: a raw pointer that the destructor of this class does not delete by itself. Null
    // means there is no study to edit.
    Studies::Study* study = nullptr;
    // The four guards start as false. Qt's lists and combo boxes report a change made by code just
    // like one made by the user, so a slot cannot tell them apart from the signal alone.
    bool refreshing = false;
    bool rowGuard = false;
    bool xRayGuard = false;
    bool examineGuard = false;

    QComboBox* examineBox = nullptr;
    SpinBox* frameBox = nullptr;
    QListWidget* objectList = nullptr;
    DoubleSpinBox* rotationBox = nullptr;
    DoubleSpinBox* rightRotationBox = nullptr;
    DoubleSpinBox* leftRotationBox = nullptr;
    DoubleSpinBox* protrusionBox = nullptr;
    DoubleSpinBox* leftEminenceBox = nullptr;
    DoubleSpinBox* rightEminenceBox = nullptr;
    QCheckBox* rotateRightBox = nullptr;
    QCheckBox* rotateLeftBox = nullptr;
    QPushButton* pickButton = nullptr;
    QPushButton* cancelPickButton = nullptr;
    QPushButton* animationButton = nullptr;
    QComboBox* xRayBox = nullptr;
    // The X-ray position and rotation boxes have no getter, unlike the two picture combo boxes, so
    // outside code cannot reach them through this interface.
    DoubleSpinBox* xRayPositionYBox = nullptr;
    DoubleSpinBox* xRayPositionZBox = nullptr;
    DoubleSpinBox* xRayRotationBox = nullptr;
    QComboBox* frontXRayBox = nullptr;
    DoubleSpinBox* frontXRayPositionXBox = nullptr;
    DoubleSpinBox* frontXRayPositionYBox = nullptr;
    DoubleSpinBox* frontXRayPositionZBox = nullptr;
    DoubleSpinBox* frontXRayRotationBox = nullptr;
    QListWidget* landmarkList = nullptr;
    QPushButton* pointSelectButton = nullptr;
    // The animation window of the last request; replaced by the next one.
    std::unique_ptr<ArticulatorAnimationWidget> animation;
    // Landmark indices are kept apart from the row texts because a row number need not equal its
    // index: landmarks given with indices 5 and 9 sit in rows 0 and 1.
    std::vector<int> landmarkIndices;
};

} // namespace Components
} // namespace Mivo
