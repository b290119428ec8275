#pragma once

#include "geometry/scenepart.h"

namespace Mivo {
namespace Measurements {

class CustomPlane;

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
    bool HasToothRecords(int tooth) const override;
    void ClearToothRecords(int tooth, History::HistorySet* set) override;
    void Clear() override;

    // The measurement tools (measurementscenecreation.cpp): the pick completes a pending
    // measurement of the kind or starts a new active one, one undo step each; false when
    // the pick was not taken.
    bool AddAngleMeasurement(const Math::GeometryObjectPoint& point);
    bool AddOverbiteMeasurement(const Math::GeometryObjectPoint& point);
    bool AddOverjetMeasurement(const Math::GeometryObjectPoint& point);
    bool AddPlaneToPlaneMeasurement(unsigned first, unsigned second);
    bool AddPointToPlaneMeasurement(const Math::GeometryObjectPoint& point);
    bool AddPointToPointMeasurement(const Math::GeometryObjectPoint& point);
    bool AddReferencePointMeasurement(const Math::GeometryObjectPoint& point);
    bool AddSegmentAreaMeasurement(const Math::GeometryObjectPoint& point);
    bool AddSegmentMeasurement(const Math::GeometryObjectPoint& point);

    // The measuring panel's operations (measurementsceneoperations.cpp).
    // Whether plane is one of the scene's custom planes (a measurement's pointer may have
    // outlived its plane).
    bool HasCustomPlane(const CustomPlane* plane) const;
    // Each removal is one undo step; the removed items leave their vectors and the current
    // index becomes 0.
    void RemoveCurrentMeasurement();
    void RemoveVisibleMeasurements();
    void RemoveCurrentCustomPlane();
    void RemoveVisibleCustomPlanes();
    void RemoveVisibleGuideLines();
    // The guide line at index leaves the scene as one undo step; false for no such line.
    bool RemoveGuideLine(int index);
    // Starts the tool (segment area 9, guide line 22) or ends it when it is running; one
    // undo step each.
    void ToggleSegmentAreaTool();
    void ToggleGuideLineTool();
    // Cuts the objects by the side plane x = const through the first point of the current
    // overjet or overbite measurement (earlier cuts undone first) and turns the view to it;
    // one undo step. Nothing for another kind or an unset first point.
    void ShowMeasurementSection();

private:
    void DrawMeasurements();
    void DrawAnalysis();
};

// The measurements' part of the scene; null for a scene made without it.
MeasurementScenePart* ScenePartOf(Geometry::Geometry& scene);
const MeasurementScenePart* ScenePartOf(const Geometry::Geometry& scene);

} // namespace Measurements
} // namespace Mivo
