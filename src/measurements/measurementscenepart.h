#pragma once

#include "geometry/scenepart.h"
#include "measurements/measurementitems.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Math {
class Point;
}
namespace Measurements {

class Analyse;
class CustomPlane;
class GuideLine;
class Macro;
class Measurement;
class Symetry;

// The measurements' share of the scene: it keeps the scene's measurements, reference planes,
// guide lines, tooth measurements, analyses, symmetry and macro records, its items
// (measurementitems.h, made with the scene and deleted with it), draws the measuring panels'
// items and the current analysis, takes the measuring tools' picks and presses on their points
// and moves the grabbed point.
class MeasurementScenePart : public Geometry::ScenePart, public MeasurementItems
{
public:
    explicit MeasurementScenePart(Geometry::Geometry& scene);
    ~MeasurementScenePart() override;

    void Draw(Geometry::ScenePass pass) override;
    bool PickNearerPoint(float x, float y, const Math::Matrix& view, float* best,
                         Math::GeometryObjectPoint* hit) override;
    bool OwnsToolMode(int mode) const override;
    bool OwnsViewToolMode(int mode) const override;
    bool TakeKey(Geometry::SceneKey key) override;
    void AddPhantomToothRecords(int typeCode, History::HistorySet* set) override;
    bool IsToolModeReady(int mode) const override;
    bool AddToolPoint(int mode, const Math::GeometryObjectPoint& point) override;
    bool PickEditPoint(float x, float y, const Math::Matrix& view, bool begin,
                       Geometry::SceneElementGrab* grab) override;
    bool OwnsElementKind(int kind) const override;
    int CountElements(int kind) const override;
    bool SetElementPoint(const Geometry::SceneElementGrab& element,
                         const Math::GeometryObjectPoint& point) override;
    bool HasToothRecords(int tooth) const override;
    void ClearToothRecords(int tooth, History::HistorySet* set) override;
    void Clear() override;
    bool GetCustomPlaneCut(int index, Math::Point (&points)[3],
                           Geometry::CustomPlaneRecord* record) const override;
    bool GetRecordPlanePoints(const Geometry::CustomPlaneRecord& record, Math::Point (&points)[3]) override;

    // The measurement tools (measurementscenecreation.cpp): the pick completes a pending
    // measurement of the kind or starts a new active one, one undo step each; false when
    // the pick was not taken.
    bool AddAngleMeasurement(const Math::GeometryObjectPoint& point);
    bool AddOverbiteMeasurement(const Math::GeometryObjectPoint& point);
    bool AddOverjetMeasurement(const Math::GeometryObjectPoint& point);
    bool AddPlaneToPlaneMeasurement(unsigned first, unsigned second) override;
    bool AddPointToPlaneMeasurement(const Math::GeometryObjectPoint& point);
    bool AddPointToPointMeasurement(const Math::GeometryObjectPoint& point);
    bool AddReferencePointMeasurement(const Math::GeometryObjectPoint& point);
    bool AddSegmentAreaMeasurement(const Math::GeometryObjectPoint& point);
    bool AddSegmentMeasurement(const Math::GeometryObjectPoint& point);

    // The measuring panel's operations (measurementsceneoperations.cpp).
    bool HasCustomPlane(const CustomPlane* plane) const override;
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

    // --- Lookups of the measuring items that need the scene (measurementitems.h) ---
    Measurement* GetSelectedMeasurement() const override;
    CustomPlane* GetSelectedPlane() const override;
    // Made on first use (measurementscenetoothmeasurements.cpp).
    Measurement* GetToothMeasurement(int id) override;

    // --- The tools' points (measurementsceneforwards.cpp, measurementscenecreation.cpp,
    // measurementscenetoothpoints.cpp) ---
    // Stretches the line through the two points (x and y only) to the models' extent.
    void ClipLineToModelBounds(Math::Point& first, Math::Point& second) const;
    // Reference planes (modes 12-14), the three coordinate planes (measurementitems.h) and
    // guide lines (mode 22).
    bool AddCustomPlane(const Math::GeometryObjectPoint& point);
    void AddCoordinatePlanes() override;
    bool AddGuideLine(const Math::GeometryObjectPoint& point);
    // Tooth measurements (mode 15).
    bool AddToothMeasurementPoint(const Math::GeometryObjectPoint& point);
    // The standard measurement points of the phantom tooth with that code
    // (measurementscenephantompoints.cpp).
    int SetPhantomMeasuremenst(int typeCode, History::HistorySet* set);
    // The planes' roles and position (measurementitems.h).
    void SetProjectionPlanes(int first, int second, int third) override;
    void MovePlane(float distance) override;

    // --- Analyses: choice, stepping and symmetry picking (measurementsceneanalyses.cpp) ---
    // The current analysis (measurementitems.h).
    void SetCurrentAnalyse(int index) override;
    Analyse* GetCurrentAnalyse() const override;
    int GetCurrentAnalyseIndex() const override;
    int SelectAnalysis(int index) override;
    void SelectNextAnalyseMeasurement() override;
    // Starts the symmetry picking (tool mode 16) with the view on the symmetry's jaw;
    // recorded into set, or with record as an undo step of its own.
    void SetSymetryMode(History::HistorySet* set, bool record);

    // --- Tooth measurements from the teeth and the brackets (measurementitems.h;
    // measurementscenetoothmeasurements.cpp, measurementscenebracketpoints.cpp,
    // measurementscenelundstrom.cpp, measurementsceneparindex.cpp) ---
    void InitToothMeasurementsFromTeeth() override;
    // The model-analysis builder the lookup runs for ids 128 and 129.
    virtual void AddModelAnalysisMeasurements();
    bool CreateBracketPointMeasurements() override;
    void CreateFrontMeasurement() override;
    void AddLundstromMeasurements() override;
    void CalculateParIndexSegments(History::HistorySet* set) override;
    void CalculateParIndexSegmentFromTeethMeasurements(int32_t first, int32_t second, int32_t segment,
                                                       History::HistorySet* set);

    // --- Sections by a measurement (measurementsceneforwards.cpp,
    // measurementsceneanalysispanel.cpp) ---
    void SectionByOverbiteMeasurement(int n);
    void SectionByOverjetMeasurement(int n);
    void RefreshOverjetSection();
    // The side section at the overbite (overjet) measurement index, counted among the
    // scene's overbite (overjet) measurements only; one undo step. An index naming no
    // measurement, or one without its first point, does nothing.
    void ShowOverbiteSection(int index);
    void ShowOverjetSection(int index);

    // --- The items the part keeps for itself ---
    // Tooth measurements replaced by CreateBracketPointMeasurements: undo records may still
    // name them, so they live as long as the scene.
    std::vector<Measurement*> replacedToothMeasurements; // owned
    // Index in the measurement list of the measurement the models were last sectioned by.
    int32_t sectionMeasurementIndex = -1;

private:
    void DrawMeasurements();
    void DrawAnalysis();
};

// The measurements' part of the scene; null for a scene made without it.
MeasurementScenePart* ScenePartOf(Geometry::Geometry& scene);
const MeasurementScenePart* ScenePartOf(const Geometry::Geometry& scene);
// The same for the scenes of the program, which every scene is (RegisterSceneParts adds the
// part to each); a scene without it is a fault of the program and stops it.
MeasurementScenePart& PartOf(Geometry::Geometry& scene);
const MeasurementScenePart& PartOf(const Geometry::Geometry& scene);
inline MeasurementScenePart& PartOf(Geometry::Geometry* scene)
{
    return PartOf(*scene);
}
inline const MeasurementScenePart& PartOf(const Geometry::Geometry* scene)
{
    return PartOf(*scene);
}
// The same through a shared pointer of the scene (the studies hold their scenes so).
template <class Pointer> auto PartOf(const Pointer& scene) -> decltype(PartOf(*scene))
{
    return PartOf(*scene);
}

} // namespace Measurements
} // namespace Mivo
