#pragma once

#include "cephalometry/cephalometryitems.h"
#include "geometry/scenepart.h"

#include <cstdint>
#include <string>

namespace Mivo {
namespace Math {
class Point;
class Vector;
} // namespace Math
namespace Cephalometry {

class Cephalometry;

// The cephalometry's share of the scene: the tracings on the X-ray picture placed in the
// scene (the picture's own tracing and the compared one) draw here, take the tool modes'
// presses on the picture, offer their landmarks, contour points and help-line ends to
// the drags, and place the tooth landmarks on the models. It holds the work of the
// cephalometry panel on the scene (the X-ray adjustments, the tracing and the compared one,
// the tracing tools) and passes the view's mouse events on to the tracing. The tracings
// themselves belong to the pictures, which the study files store.
class CephalometryScenePart : public Geometry::ScenePart, public CephalometryItems
{
public:
    explicit CephalometryScenePart(Geometry::Geometry& scene);

    void DrawOnXRayPicture(Images::InternalImage* xRay, bool a, bool b) override;
    void TakeXRayPoint(const Math::GeometryObjectPoint& hit, bool elementTest) override;
    bool PickXRayHandle(const Math::Point& point, int* kind, int* index, int elements[2]) override;
    void MoveXRayLandmark(int index, const Math::Point& point, bool first) override;
    void XRayPictureLeft(Images::InternalImage* picture) override;
    bool OwnsAdditionalPoint(int mode) const override;
    bool PickAdditionalPoint(float x, float y, const Math::Matrix& view, Math::Point* out) override;
    // The compared tracing is not the scene's: it is forgotten with the scene's contents.
    void Clear() override;

    // --- The tracings and the X-ray adjustments (cephalometryitems.h;
    // cephalometryscene.cpp, cephalometryscenepanel.cpp) ---
    Cephalometry* GetCephalometry() const override;
    void SetCompareCephalometry(Cephalometry* cephalometry) override;
    void SetCephalometry(Cephalometry* cephalometry) override;
    void AttachCephalometryToXRay(Cephalometry* cephalometry) override;
    int32_t GetCephalometryPointSize() const override;
    int32_t GetCephalometryLabelSize() const override;
    int32_t GetBrightness() const override;
    int32_t GetContrast() const override;
    int32_t GetGamma() const override;

    // --- The cephalometry panel's tools (cephalometryscenepanel.cpp) ---
    // Stores the five adjustments (with record, a snapshot of the scene first, as its own
    // step) and has the X-ray texture rebuilt; no notification.
    void SetCephalometryAdjustments(int brightness, int contrast, int gamma, int pointSize, int labelSize,
                                    bool record);
    // Tool mode 28 (a click places the current landmark), recorded into set.
    void SetCephalometryPointMode(History::HistorySet* set);
    // Tool mode 33 (drawing soft tissue) as its own step.
    void SetDrawSoftTissueMode();
    // The jaws of one view of the main window's layout, recorded into set.
    void SetViewJawsVisible(bool upper, bool lower, int view, History::HistorySet* set);
    // Restarts the X-ray tracing (made empty on a picture without one) with the jaws hidden
    // in the six views, as one undo step; the panel's definition path is not needed here.
    void ResetCephalometry(const std::wstring& definitionPath);

    // --- Tracing on the current picture (cephalometryscenemouse.cpp) ---
    // The view's mouse events passed on to the tracing of the scene's X-ray picture
    // (nothing happens without one).
    void CephalometryMouseMove(const Math::Point& point, const Math::Point& second, bool flag);
    void CephalometryMouseMoveCurrent(const Math::Point& point, const Math::Point& second, bool flag);
    void CephalometryMouseMoveOnPicture(const Math::Point& rayStart, const Math::Vector& rayDirection,
                                        const Math::Point& point, bool flag);
    void CephalometryMouseRelease();
    // 0 nothing, 1 a point added, 8 a point taken for moving.
    int CephalometryMousePress(const Math::Point& rayStart, const Math::Vector& rayDirection, bool move);
    // The X-ray picture's tracing loads the analysis (a new tracing on a picture without
    // one) and is shown alone, as one undo step.
    void ChangeCephalometryAnalysis(const std::wstring& name);
    // True when the ray meets the plane of the current picture; out receives the point.
    bool GetPicturePoint(const Math::Point& rayStart, const Math::Vector& rayDirection,
                         Math::Point* out) const;

    // A drag of the tracing's elements taken at the press (kind 9: a contour point in the
    // drawing mode, kind 11: a help-line end); the scene's drag hook.
    static void DragTracingElement(Geometry::Geometry& scene, int kind, int index, const int elements[2],
                                   const Math::GeometryObjectPoint& point, bool first);
};

// The cephalometry's part of the scene; null for a scene made without it.
CephalometryScenePart* ScenePartOf(Geometry::Geometry& scene);
const CephalometryScenePart* ScenePartOf(const Geometry::Geometry& scene);
// The same for the scenes of the program, which every scene is (RegisterSceneParts adds the
// part to each); a scene without it is a fault of the program and stops it.
CephalometryScenePart& PartOf(Geometry::Geometry& scene);
const CephalometryScenePart& PartOf(const Geometry::Geometry& scene);
inline CephalometryScenePart& PartOf(Geometry::Geometry* scene)
{
    return PartOf(*scene);
}
inline const CephalometryScenePart& PartOf(const Geometry::Geometry* scene)
{
    return PartOf(*scene);
}
// The same through a shared pointer of the scene (the studies hold their scenes so).
template <class Pointer> auto PartOf(const Pointer& scene) -> decltype(PartOf(*scene))
{
    return PartOf(*scene);
}

} // namespace Cephalometry
} // namespace Mivo
