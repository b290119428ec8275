#pragma once

#include "geometry/scenepart.h"

namespace Mivo {
namespace Measurements {

// The measurements' share of the scene: it makes the scene's analyses, symmetry and macro
// records with the scene and deletes them with it, draws the measuring panels' items and
// the current analysis, takes presses on their points and moves the grabbed point.
class MeasurementScenePart : public Geometry::ScenePart
{
public:
    explicit MeasurementScenePart(Geometry::Geometry& scene);
    ~MeasurementScenePart() override;

    void Draw(Geometry::ScenePass pass) override;
    bool PickNearerPoint(float x, float y, const Math::Matrix& view, float* best,
                         Math::GeometryObjectPoint* hit) override;
    bool OwnsToolMode(int mode) const override;
    bool IsToolModeReady(int mode) const override;
    bool AddToolPoint(int mode, const Math::GeometryObjectPoint& point) override;
    bool PickEditPoint(float x, float y, const Math::Matrix& view, bool begin,
                       Geometry::SceneElementGrab* grab) override;
    bool OwnsElementKind(int kind) const override;
    bool SetElementPoint(const Geometry::SceneElementGrab& element,
                         const Math::GeometryObjectPoint& point) override;
    void Clear() override;

private:
    void DrawMeasurements();
    void DrawAnalysis();
};

} // namespace Measurements
} // namespace Mivo
