#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Measurements {

class Analyse;
class CustomPlane;
class GuideLine;
class Macro;
class Measurement;
class Symetry;

// What the measurements' part keeps for its readers: the scene's measurements, reference
// planes, guide lines, tooth measurements, analyses, symmetry and macro records, and their
// lookups, which the study files, panels, reports and other subsystems read, the choice of
// the current analysis and the planes' roles, and the tooth measurements those make anew
// from the teeth and brackets. The part
// (measurements/measurementscenepart.h) derives from it and adds the measuring tools, the
// panel's operations, drawing and picks, which only their callers include; a change there
// leaves the readers uncompiled.
class MeasurementItems
{
public:
    MeasurementItems() = default;
    MeasurementItems(const MeasurementItems&) = delete;
    MeasurementItems& operator=(const MeasurementItems&) = delete;

    // --- The scene's measuring items (made with the scene and deleted with it) ---
    std::vector<Analyse*> analyses;                    // owned, the ten analyses
    std::vector<Measurement*> measurements;            // owned
    std::vector<CustomPlane*> planes;                  // owned
    std::vector<GuideLine*> guideLines;                // owned
    std::map<int32_t, Measurement*> toothMeasurements; // owned
    Symetry* measurementRecord = nullptr;              // owned
    Macro* macroRecord = nullptr;                      // owned

    // --- Lookups of the measuring items ---
    // The selected measurement and plane (the scene's selection indices); null for none.
    virtual Measurement* GetSelectedMeasurement() const = 0;
    virtual CustomPlane* GetSelectedPlane() const = 0;
    CustomPlane* GetPlane(unsigned index) const;
    GuideLine* GetGuideLine(int index) const;
    // The planes with the projection roles: measurements, upper and lower tooth measurements.
    CustomPlane* GetActiveCustomPlane() const;
    CustomPlane* GetUpperProjectionPlane() const;
    CustomPlane* GetLowerProjectionPlane() const;
    bool IsCustomPlaneInScene(const CustomPlane* plane) const;
    bool FindCustomPlaneIndex(const CustomPlane* plane, int* index) const;
    // Whether plane is one of the scene's custom planes (a measurement's pointer may have
    // outlived its plane).
    virtual bool HasCustomPlane(const CustomPlane* plane) const = 0;
    // The tooth measurement of an id, made on first use.
    virtual Measurement* GetToothMeasurement(int id) = 0;
    const std::vector<Analyse*>& GetAnalyses() const { return analyses; }
    Symetry* GetMeasurementRecord() const { return measurementRecord; }
    Macro* GetMacroRecord() const { return macroRecord; }
    // The symmetry engine of the scene.
    Symetry* GetSymetry() const { return measurementRecord; }

    // --- The current analysis ---
    // Makes analysis index current and starts its picking (the symmetry picking for the
    // symmetry analysis, else its first tooth measurement), in one undo step; an index
    // outside the analyses changes nothing.
    virtual void SetCurrentAnalyse(int index) = 0;
    // The current analysis and its index (null and -1 when none).
    virtual Analyse* GetCurrentAnalyse() const = 0;
    virtual int GetCurrentAnalyseIndex() const = 0;
    // The number of analyses when index names none, else index (made current).
    virtual int SelectAnalysis(int index) = 0;
    // Picks the next tooth measurement of the current analysis after the one being picked,
    // along the scene's picking order.
    virtual void SelectNextAnalyseMeasurement() = 0;

    // --- The planes' roles and position ---
    // The projection roles 1, 2, 3 of the custom planes with those indices (-1 none).
    virtual void SetProjectionPlanes(int first, int second, int third) = 0;
    // Moves the selected custom plane along its normal.
    virtual void MovePlane(float distance) = 0;

    // --- Items made without a pick ---
    // The measurement between the custom planes with those indices (the measuring tool's
    // plane-to-plane kind), one undo step; false with fewer than two planes or an index
    // naming none.
    virtual bool AddPlaneToPlaneMeasurement(unsigned first, unsigned second) = 0;
    // The coordinate planes XZ, XY and YZ the scene lacks, as custom planes on the upper
    // jaw, one undo step; nothing when all three are there.
    virtual void AddCoordinatePlanes() = 0;

    // --- Tooth measurements made from the teeth and the brackets (on a study's loading, the
    // segmentation's end and the brackets' change) ---
    // Tooth-measurement binding of the standard pairs to the tooth objects (one undo step).
    virtual void InitToothMeasurementsFromTeeth() = 0;
    // The distance of the first two reference points of every bracket with complete
    // points, under tooth-measurement key 76 + tooth index. Not recorded. Always true.
    virtual bool CreateBracketPointMeasurements() = 0;
    // "11-41" between the brackets of 11 and 41 when the setting asks for it.
    virtual void CreateFrontMeasurement() = 0;
    // The Lundstroem segments from the brackets.
    virtual void AddLundstromMeasurements() = 0;
    // With the preference on: the PAR contact segments (ids 54-75) between neighbouring
    // teeth from their width measurements, recorded into set.
    virtual void CalculateParIndexSegments(History::HistorySet* set) = 0;

protected:
    ~MeasurementItems() = default;
};

// The measurements' items of the scene (its measurements' part); a scene without the part is
// a fault of the program and stops it.
MeasurementItems& ItemsOf(Geometry::Geometry& scene);
const MeasurementItems& ItemsOf(const Geometry::Geometry& scene);
// The same through a pointer of the scene, plain or shared (the studies hold their scenes so).
template <class Pointer> auto ItemsOf(const Pointer& scene) -> decltype(ItemsOf(*scene))
{
    return ItemsOf(*scene);
}

} // namespace Measurements
} // namespace Mivo
