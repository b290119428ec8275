#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <utility>
#include <vector>

#include "brackets/bracketsettings.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
namespace History {
class HistorySet;
}
namespace Brackets {

// One bracket (or the appliance record of an attachment) on one tooth: its settings,
// the working data of its position calculation, handle drag state and gluing results.
class Bracket
{
public:
    Bracket();
    Bracket(Geometry::Geometry* geometry, int toothIndex, int tork);
    // A copy carries settings, points and drag state, but must be positioned and glued
    // again: no mesh, no contour data, position not computed.
    Bracket(const Bracket& other);
    Bracket& operator=(const Bracket& other);
    ~Bracket();

    // Stores the point in tooth-point slot 0 or 1, alternating.
    void AddToothPoint(const Math::GeometryObjectPoint& point);
    void ResetToothPoints() { settings.ResetToothPoints(); }

    bool IsGlued() const { return settings.IsGlued(); }
    bool IsAccepted() const { return settings.IsAccepted(); }
    bool IsRefined() const { return settings.IsRefined(); }
    bool IsOnWire() const { return settings.IsOnWire(); }
    bool IsLingual() const { return lingual; }
    void SetLingual(bool value) { lingual = value; }
    // The appliance option "Allow free movement" (stored beside the lingual flag).
    bool IsFreeMovementAllowed() const { return freeMovement; }
    void SetFreeMovementAllowed(bool value) { freeMovement = value; }
    int32_t GetLibraryID() const { return settings.GetLibraryID(); }
    int32_t GetBracketNr() const { return settings.GetBracketNr(); }
    int32_t GetTorkIndex() const { return settings.GetTorkIndex(); }
    float GetValueAroundAxial() const { return settings.GetValueAroundAxial(); }
    float GetValueAroundSagittal() const { return settings.GetValueAroundSagittal(); }
    float GetOffset() const { return settings.GetOffset(); }
    bool IsXAxis() const { return settings.IsXAxis(); }
    bool IsYAxis() const { return settings.IsYAxis(); }
    bool IsZAxis() const { return settings.IsZAxis(); }
    Math::Point GetToothPoint(unsigned i) const { return settings.GetToothPoint(i); }
    Math::GeometryObjectPoint GetToothObjectPoint(unsigned i) const
    {
        return settings.GetToothObjectPoint(i);
    }
    // With the jaw flag of the bracket's tooth index.
    Math::Point GetOrderedToothPoint(unsigned i) const;
    Math::Point GetMidPoint(int i) const { return settings.GetMidPoint(i); }
    bool IsMidPointDefined() const { return settings.IsMidPointDefined(); }
    Math::Point GetPlanePoint(unsigned i) const { return settings.GetPlanePoint(i); }
    Math::GeometryObjectPoint GetPlaneObjectPoint(unsigned i) const
    {
        return settings.GetPlaneObjectPoint(i);
    }
    // Placement of the bracket base (local to world) from the four base points.
    Math::Matrix GetBaseMatrix() const;

    // Position and angle (degrees) on the arch wire, read by the tooth-on-wire placement;
    // both live in the settings record (its arch point and arch value).
    Math::Point GetWirePosition() const { return settings.GetArchPoint().point; }
    void SetWirePosition(const Math::Point& p)
    {
        Math::GeometryObjectPoint point = settings.GetArchPoint();
        point.point = p;
        settings.SetArchPoint(point);
    }
    float GetWireAngle() const { return settings.GetArchValue(); }
    void SetWireAngle(float degrees) { settings.SetArchValue(degrees); }

    BracketSettings& GetSettings() { return settings; }
    const BracketSettings& GetSettings() const { return settings; }
    Geometry::Geometry* GetGeometry() const { return geometry; }
    Geometry::GeometryObject* GetMesh() const { return mesh; }
    bool IsPositionComputed() const { return positionComputed; }

    // Tooth index classes: front teeth (x1-x3 of each quadrant) and the upper jaw.
    static bool IsAnterior(int index);
    static bool IsUpper(int index);

    // --- Position and gluing ---
    // Seats the bracket on its tooth; placeOnly stops once it is pushed onto the surface.
    void GlueBracket(Geometry::GeometryObject* tooth, bool placeOnly);
    // Adds a snapshot of the settings to the set (nothing without a set).
    void RecordSettings(History::HistorySet* set);
    // --- end of position and gluing ---

    // --- Placement on the arch ---
    // --- end of placement on the arch ---

private:
    void CopyFrom(const Bracket& other);
    void ClearWorkingData();

public:
    int32_t dragHandle;
    float positionMeasures[7];
    Math::Point surfacePoint;

private:
    BracketSettings settings;

public:
    int32_t planePointSlot;
    int32_t toothPointSlot;
    Math::Point pickedPoint;
    std::vector<int32_t> availableBracketNumbers;

private:
    Geometry::Geometry* geometry;

public:
    std::map<uint32_t, std::map<uint32_t, int32_t>> sectionPointIndex;
    float contourHeight;
    int32_t contourEndIndex;
    Math::Point contourEnds[2];
    std::vector<Math::Point> sectionPoints;
    std::list<std::pair<int32_t, int32_t>> contour;
    std::list<int32_t> nearFaces;
    bool positionComputed;
    float contourLength;

private:
    Geometry::GeometryObject* mesh;

public:
    float angulationDrag[3];
    bool lingual;
    bool freeMovement;
    float sagittalDrag[3];
    float axialDrag[3];
    bool showDragArc;
    bool fullGluePending;
    Math::GeometryObjectPoint dragStartPoints[4];
    bool axialChangePending;
    bool sagittalChangePending;
};

} // namespace Brackets
} // namespace Mivo
