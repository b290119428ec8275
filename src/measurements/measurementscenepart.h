#pragma once

#include "geometry/scenepart.h"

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
// guide lines, tooth measurements, analyses, symmetry and macro records (made with the scene
// and deleted with it), draws the measuring panels' items and the current analysis, takes
// the measuring tools' picks and presses on their points and moves the grabbed point.
class MeasurementScenePart : public Geometry::ScenePart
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

    // --- Lookups of the scene's measuring items ---
    // The selected measurement and plane (the scene's selection indices); null for none.
    Measurement* GetSelectedMeasurement() const;
    CustomPlane* GetSelectedPlane() const;
    CustomPlane* GetPlane(unsigned index) const;
    GuideLine* GetGuideLine(int index) const;
    // The planes with the projection roles: measurements, upper and lower tooth measurements.
    CustomPlane* GetActiveCustomPlane() const;
    CustomPlane* GetUpperProjectionPlane() const;
    CustomPlane* GetLowerProjectionPlane() const;
    bool IsCustomPlaneInScene(const CustomPlane* plane) const;
    bool FindCustomPlaneIndex(const CustomPlane* plane, int* index) const;
    // The tooth measurement of an id, made on first use (measurementscenetoothmeasurements.cpp).
    Measurement* GetToothMeasurement(int id);
    const std::vector<Analyse*>& GetAnalyses() const { return analyses; }
    Symetry* GetMeasurementRecord() const { return measurementRecord; }
    Macro* GetMacroRecord() const { return macroRecord; }

    // --- The tools' points (measurementsceneforwards.cpp, measurementscenecreation.cpp,
    // measurementscenetoothpoints.cpp) ---
    // Stretches the line through the two points (x and y only) to the models' extent.
    void ClipLineToModelBounds(Math::Point& first, Math::Point& second) const;
    // Reference planes (modes 12-14), the three coordinate planes and guide lines (mode 22).
    bool AddCustomPlane(const Math::GeometryObjectPoint& point);
    void AddCoordinatePlanes();
    bool AddGuideLine(const Math::GeometryObjectPoint& point);
    // Tooth measurements (mode 15) and the Lundstroem segments from the brackets.
    bool AddToothMeasurementPoint(const Math::GeometryObjectPoint& point);
    void AddLundstromMeasurements();
    // The standard measurement points of the phantom tooth with that code
    // (measurementscenephantompoints.cpp).
    int SetPhantomMeasuremenst(int typeCode, History::HistorySet* set);
    // The projection roles 1, 2, 3 of the custom planes with those indices (-1 none).
    void SetProjectionPlanes(int first, int second, int third);
    // Moves the selected custom plane along its normal.
    void MovePlane(float distance);

    // --- Analyses: choice, stepping and symmetry picking (measurementsceneanalyses.cpp) ---
    // Makes analysis index current and starts its picking (the symmetry picking for the
    // symmetry analysis, else its first tooth measurement), in one undo step; an index
    // outside the analyses changes nothing.
    void SetCurrentAnalyse(int index);
    Analyse* GetCurrentAnalyse() const;
    // Index of the current analysis, -1 when none.
    int GetCurrentAnalyseIndex() const;
    // The number of analyses when index names none, else index (made current).
    int SelectAnalysis(int index);
    // Picks the next tooth measurement of the current analysis after the one being picked,
    // along the scene's picking order.
    void SelectNextAnalyseMeasurement();
    // The symmetry engine of the scene.
    Symetry* GetSymetry() const { return measurementRecord; }
    // Starts the symmetry picking (tool mode 16) with the view on the symmetry's jaw;
    // recorded into set, or with record as an undo step of its own.
    void SetSymetryMode(History::HistorySet* set, bool record);

    // --- Tooth measurements from the teeth and the brackets
    // (measurementscenetoothmeasurements.cpp, measurementscenebracketpoints.cpp) ---
    // Tooth-measurement binding of the standard pairs to the tooth objects (one undo step)
    // and the model-analysis builder the lookup runs for ids 128 and 129.
    void InitToothMeasurementsFromTeeth();
    virtual void AddModelAnalysisMeasurements();
    // The distance of the first two reference points of every bracket with complete
    // points, under tooth-measurement key 76 + tooth index. Not recorded. Always true.
    bool CreateBracketPointMeasurements();
    // "11-41" between the brackets of 11 and 41 when the setting asks for it.
    void CreateFrontMeasurement();
    // With the preference on: the PAR contact segments (ids 54-75) between neighbouring
    // teeth from their width measurements, recorded into set (measurementsceneparindex.cpp).
    void CalculateParIndexSegments(History::HistorySet* set);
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

    // --- The scene's measuring items ---
    std::vector<Analyse*> analyses;                    // owned, the ten analyses
    std::vector<Measurement*> measurements;            // owned
    std::vector<CustomPlane*> planes;                  // owned
    std::vector<GuideLine*> guideLines;                // owned
    std::map<int32_t, Measurement*> toothMeasurements; // owned
    Symetry* measurementRecord = nullptr;              // owned
    Macro* macroRecord = nullptr;                      // owned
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
