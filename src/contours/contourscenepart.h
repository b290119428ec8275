#pragma once

// The tooth contours' part of the scene: tool mode 23's contour points picked on the jaws, the
// press on a contour point and its drag along the meshes, the Tab key that walks the contour
// teeth, and the deletion of the scene's contour maps with the scene.

#include "geometry/scenepart.h"

#include <cstdint>
#include <map>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Contours {

class ToothContour;

class ContourScenePart : public Geometry::ScenePart
{
public:
    explicit ContourScenePart(Geometry::Geometry& scene) : Geometry::ScenePart(scene) {}
    ~ContourScenePart() override;

    // Tool mode 23: a point of the current tooth's contour, on an object of that tooth's jaw.
    bool AddToothContourPoint(const Math::GeometryObjectPoint& point);
    // The point of the tooth contours under the pointer while the teeth are not cut yet (x, y
    // in device units, view the view's full matrix); begin: a press, which takes the point for
    // its drag, or inserts or removes a point in tool modes 19 and 20.
    bool PickToothContourPoint(float x, float y, const Math::Matrix& view, bool begin, int* dragKind);
    // A drag while the set-up panel is open moves the held contour point along the meshes of
    // the type range.
    void MoveToothContourPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType);
    // Deletes every contour of a map of the scene's and empties it.
    static void DeleteToothContours(std::map<int32_t, ToothContour*>& contours);

    bool OwnsToolMode(int mode) const override;
    bool IsToolModeReady(int mode) const override;
    bool AddToolPoint(int mode, const Math::GeometryObjectPoint& point) override;
    bool PickEditPoint(float x, float y, const Math::Matrix& view, bool begin,
                       Geometry::SceneElementGrab* grab) override;
    bool DragPointOnMeshes(float x, float y, const Math::Matrix& view, int firstType, int lastType) override;
    bool TakeKey(Geometry::SceneKey key) override;
    void Clear() override;
};

// The contours' part of the scene; null for a scene made without it.
ContourScenePart* ScenePartOf(Geometry::Geometry& scene);
// The same for the scenes of the program, which every scene is (RegisterSceneParts adds the
// part to each); a scene without it is a fault of the program and stops it.
ContourScenePart& PartOf(Geometry::Geometry& scene);

} // namespace Contours
} // namespace Mivo
