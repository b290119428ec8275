#pragma once

#include "components/views/multiviewwidget.h"
#include "implants/implant.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

#include <vector>

class QHBoxLayout;
class QScrollBar;
class QSplitter;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Components {

class DICOMWidget;
class PanoramicSlicesWidget;
class PanoramicWidget;

// The panoramic layout for implant planning in a CBCT volume: a 3D view beside the grid of
// cross-sections across the panoramic curve, over the panoramic image, with a scroll bar
// that moves the cross-sections along the curve and one that turns them.
class PanoramicViewWidget : public MultiViewWidget
{
    Q_OBJECT

public:
    explicit PanoramicViewWidget(QWidget* parent = nullptr);
    ~PanoramicViewWidget() override;

    GLWidget* GetView() const { return view3D; }
    PanoramicSlicesWidget* GetSlicesWidget() const { return slicesWidget; }
    PanoramicWidget* GetPanoramicWidget() const { return panoramicWidget; }
    DICOMWidget* GetSliceView() const { return sliceView; }
    QScrollBar* GetSlicesScrollBar() const { return slicesScrollBar; }
    QScrollBar* GetSlicesRotationScrollBar() const { return rotationScrollBar; }
    QSplitter* GetSplitter() const { return splitter; }
    // While set, the scroll-bar slots do nothing (the layout moves its bars itself).
    void SetUpdating(bool value) { updating = value; }
    bool IsUpdating() const { return updating; }
    // Fills the two bars from the volume: the slices bar with the positions along the curve
    // (or, in the implant positionings, the scene's implants), the rotation bar in steps of
    // 5 degrees. The bars' slots stay quiet meanwhile.
    void UpdateScrollBars();

    // The two points of the slice view that asked for the panoramic view, recorded into set
    // by the slice view; without a slice view in the layout nothing happens.
    void SetSliceViewPoints(Math::Point first, Math::Point second, History::HistorySet* set);

    std::vector<GLWidget*> Views() const override;
    void SetStudy(Studies::Study* value) override;
    // Shown again, the layout's bars follow what changed in the volume meanwhile.
    void SetActive(bool active) override;
    void RepaintVolumeViews() override;
    void RepaintViews() override;
    void RetranslateUi() override;
    QImage* ScreenShot(int width, int height) override;
    int GetScreenShotWidth() override;
    int GetScreenShotHeight() override;

public slots:
    void AdditionalPointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::Point point) override;
    void VolumePointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::VolumePoint point) override;
    void GeometryObjectPointPickedSlot(Mivo::Components::GLWidget* sender,
                                       Mivo::Math::GeometryObjectPoint point) override;
    void ViewPointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::Point origin,
                             Mivo::Math::Vector direction) override;
    void ViewDoubleClickSlot(Mivo::Components::GLWidget* view) override;
    void SlicesScrollBarValueChangedSlot(int value);
    void SlicesRotationScrollBarValueChangedSlot(int value);
    void SplitterMovedSlot(int position, int index);
    void ImplantPositioningMaxillaTriggered();
    void ImplantPositioningMandibleTriggered();
    void ImplantSelectedSlot(Mivo::Implants::Implant* implant);
    void ToothPositionSelectedSlot(int tooth);

private:
    // The two implant positionings, one step: the slice rotation clamped to 180 degrees
    // unrecorded, the volume hidden, the slices in the two-column layout of the jaw, the 3D
    // view turned to direction 5 (upper jaw, from above) or 4 (lower jaw, from below).
    void PositionForImplants(bool upperJaw);
    void RepaintImageWidgets();
    // The volume's implant axis (the free frame) onto the implant: into set when given, else
    // unrecorded (the caller's step already holds the volume's parameters).
    void PlaceAxisOnImplant(Geometry::Geometry& scene, Implants::Implant* implant, History::HistorySet* set);

    bool updating;
    GLWidget* view3D;
    PanoramicSlicesWidget* slicesWidget;
    PanoramicWidget* panoramicWidget;
    DICOMWidget* sliceView;
    QScrollBar* slicesScrollBar;
    QScrollBar* rotationScrollBar;
    QSplitter* splitter;
    QSplitter* topRow;
    QHBoxLayout* boxLayout;
    int lastSplitterCommand;        // ids of the last recorded steps of the three merged
    int lastRotationCommand;        // controls, -1 none: a drag continues its step while
    int lastFollowedImplantCommand; // the newest undo set still holds it
};

} // namespace Components
} // namespace Mivo
