#pragma once

#include "geometry/scenepart.h"

namespace Mivo {
namespace Cephalometry {

// The cephalometry's share of the scene: the tracings on the X-ray picture placed in the
// scene (the picture's own tracing and the compared one) draw here, take the tool modes'
// presses on the picture, offer their landmarks, contour points and help-line ends to
// the drags, and place the tooth landmarks on the models.
class CephalometryScenePart : public Geometry::ScenePart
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

    // A drag of the tracing's elements taken at the press (kind 9: a contour point in the
    // drawing mode, kind 11: a help-line end); the scene's drag hook.
    static void DragTracingElement(Geometry::Geometry& scene, int kind, int index, const int elements[2],
                                   const Math::GeometryObjectPoint& point, bool first);
};

} // namespace Cephalometry
} // namespace Mivo
