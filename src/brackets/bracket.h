#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "brackets/bracketsettings.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/plane.h"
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
    // Settings back to a fresh record; the bracket keeps its tooth.
    void ClearSettings();

    bool IsGlued() const { return settings.IsGlued(); }
    bool IsAccepted() const { return settings.IsAccepted(); }
    bool IsRefined() const { return settings.IsRefined(); }
    bool IsOnWire() const { return settings.IsOnWire(); }
    // The bracket's own lingual flag, or else what the catalogue says of the item.
    bool IsLingual() const;
    // The bracket's own flag alone (the value stored in the study file).
    bool GetLingualFlag() const { return lingual; }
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
    // A copied bracket belongs to the scene the caller names.
    void SetGeometry(Geometry::Geometry* owner) { geometry = owner; }
    Geometry::GeometryObject* GetMesh() const { return mesh; }
    bool IsPositionComputed() const { return positionComputed; }

    // Tooth index classes: front teeth (x1-x3 of each quadrant) and the upper jaw.
    static bool IsAnterior(int index);
    static bool IsUpper(int index);

    // --- Position and gluing ---
    // Stores a picked plane point in the current slot (recording the settings first when a
    // set is given) and moves on: front teeth 0, 1, 2; back teeth 0, 2, 1, 3. The last point
    // of a cycle completes the plane. The class is that of the bracket number.
    void InsertPlanePoint(const Math::GeometryObjectPoint& point, History::HistorySet* set);
    // Both add a snapshot of the settings to the set (nothing without a set).
    void CreateHistoryCommand(History::HistorySet* set);
    void RecordSettings(History::HistorySet* set);

    // The catalogue item's texts (empty when the library gives none) and its distance to
    // the incisal edge in millimetres.
    std::string GetCatalogNr() const;
    std::string GetCatalogNrAdditonalInfo() const;
    float GetDistansToEdge() const;
    // The distance to the edge the bracket was placed at.
    float GetContourHeight() const { return contourHeight; }
    // A new mesh of the catalogue item, its vertices placed by placement; the caller owns
    // it. Null when the library has no mesh for the item.
    Geometry::GeometryObject* CreateMesh(const Math::Matrix& placement) const;

    // World-to-tooth matrix of the bracket's tooth, its reference points placed by placement.
    Math::Matrix CalculateToothFrame(const Math::Matrix& placement) const;
    // World-to-tooth matrix of the set-up from an arch (identity without mid points).
    Math::Matrix CalculateSetupFrame(bool fromToothWidth, float extension0, float extension1) const;
    Math::Matrix GetSetupFrameMatrix(bool fromToothWidth, float extension0, float extension1) const
    {
        return CalculateSetupFrame(fromToothWidth, extension0, extension1);
    }

    // Recomputes the reference geometry and moves the bracket to the given straight-line
    // distance from the contour end (the library's distance to the edge).
    void Reposition(Geometry::GeometryObject* tooth, double height, bool record, History::HistorySet* set);
    // The reference geometry from a vertical section through the tooth (mid points not
    // defined); fromOuterPoint starts the contour from tooth point 3 instead of 2.
    void CalculateSectionPosition(Geometry::GeometryObject* tooth, bool force, bool fromOuterPoint);
    // The reference geometry from the picked plane points (mid points defined).
    void CalculatePosition(Geometry::GeometryObject* tooth, bool force);
    // Move along the stored contour to the given distance from the contour end.
    void MoveToSectionHeight(float height);
    void MoveToHeight(float height);
    // Index in sectionPoints of the point where the mesh edge (ia, ib) crosses the plane;
    // each edge is cut once.
    int32_t GetSectionPoint(const Math::Plane& plane, const Math::Point& a, const Math::Point& b, unsigned ia,
                            unsigned ib);
    // Move the segments of the list that continue the contour onto its front or its back.
    void PrependSegments(std::list<std::pair<int32_t, int32_t>>& segments);
    void AppendSegments(std::list<std::pair<int32_t, int32_t>>& segments);
    // Nearest hit of the line through p along d on the near faces; distance is negative
    // for a face that p lies behind (unless outsideOnly). False when nothing is hit.
    bool ProjectOnNearFaces(Geometry::GeometryObject* tooth, const Math::Point& p, const Math::Vector& d,
                            Math::Point& hit, float& distance, bool outsideOnly) const;
    // Casts from p along d onto the tooth faces the record lists: true with the nearest
    // crossing and its distance, 10000 when none is met; frontOnly ignores faces whose
    // plane p lies behind.
    bool CastOntoTooth(Geometry::GeometryObject* tooth, const Math::Point& p, const Math::Vector& d,
                       Math::Point& hit, float& distance, bool frontOnly) const;

    // Seats the bracket on its tooth; placeOnly stops once it is pushed onto the surface.
    void GlueBracket(Geometry::GeometryObject* tooth, bool placeOnly);
    // Applies the manual values of a refined bracket to its base points as gluing does
    // (axis frame and glued flag untouched) and tells whether every contact point of the
    // catalogue item stays at least 0.01 outside the tooth along the base normal, tested
    // against the near faces of the last position calculation. False, and nothing written,
    // when the bracket is not refined; a null tooth tests no point.
    bool ApplyRefinedValues(Geometry::GeometryObject* tooth);
    // Reposition at the given distance, glue, then the position measures; extra is kept
    // for the callers and not read.
    void RepositionAndGlue(Geometry::GeometryObject* tooth, double value, bool record,
                           History::HistorySet* set, bool extra);
    // The seven position measures of the glued bracket.
    void UpdatePositionMeasures();
    // Angles (degrees) through which gluing rocks a bracket of this number: -60..56 in steps
    // of 4 for the three rearmost teeth of a quadrant, else -30..28 in steps of 2.
    static std::vector<float> GetRockingAngles(int bracketNr);
    // --- end of position and gluing ---

    // --- Settings changes ---
    // Records the settings into set when one is given (also when nothing changes); a
    // bracket without a library gets the library last chosen, with torque index 0.
    void AssignLastLibrary(History::HistorySet* set);

    // Queries.
    bool IsAnteriorBracket() const;
    bool IsComplete() const { return settings.IsComplete(); }
    // Front bracket numbers need plane points 0..2, the others all four.
    bool ArePlanePointsComplete() const;
    bool IsMandible() const;
    bool IsMandibleBracket() const;
    bool IsRightQuadrant() const;
    bool IsUsed() const { return settings.IsUsed(); }
    // The scene's picking pass: complete brackets switch the scene to the brackets mode and
    // answer with their mesh's pick (built from the catalogue on first use).
    bool PickPoint(float x, float y, float* nearestDepth, const Math::Matrix& view,
                   Math::GeometryObjectPoint& hit, const std::function<bool(const Math::Point&)>& accept);

    // Changes. Those with a tooth glue the bracket on it again; record adds an undo step.
    // With a set, SetLibrary records into it and leaves gluing and notifying to the caller.
    void SetLibrary(int library, Geometry::GeometryObject* tooth, bool record, History::HistorySet* set);
    void SetBracketNumber(int number, Geometry::GeometryObject* tooth, bool record);
    void SetTorkIndex(int tork, Geometry::GeometryObject* tooth, bool record);
    // Without commit nothing reaches the history (a set made here is dropped).
    void SetUseBracket(bool use, History::HistorySet* set, bool commit);
    void SetAccepted(bool accepted);
    void SetRefined(bool refined, Geometry::GeometryObject* tooth);
    void SetAfterMode(bool refined, Geometry::GeometryObject* tooth) { SetRefined(refined, tooth); }
    // A refined angulation that fails the placement check is taken back silently.
    void SetAngulation(Geometry::GeometryObject* tooth, float angle, bool record);
    void SetEdgeDistance(Geometry::GeometryObject* tooth, float value, bool record);
    void SetSectionPosition(Geometry::GeometryObject* tooth, float value, bool record);
    void ResetAngulation() { settings.SetAngulation(0.0f); }
    void ResetSectionPosition() { settings.SetSectionPosition(0.5f); }
    void ResetPlacement(Geometry::GeometryObject* tooth);
    void SetOffset(Geometry::GeometryObject* tooth, float value, bool keepInvalid, bool record);
    void SetValueAroundAxial(float value, Geometry::GeometryObject* tooth, bool keepInvalid);
    void SetValueAroundSagittal(float value, Geometry::GeometryObject* tooth, bool keepInvalid);
    void SetXAxis(bool on);
    void SetYAxis(bool on);
    void SetZAxis(bool on);
    void SetArchSpacing(float value) { settings.SetWireValue(value); }
    void SetArchSpacingRecorded(float value, bool record, bool refresh);
    // The bracket numbers the library offers (asked for torque index 0; 7, 15, 23 and 31
    // never asked).
    void ReloadAvailableBracketNumbers(int library);
    void RecalculateMidPoints();
    void SwapToothPoints() { settings.SwapToothPoints(); }
    // Turns object point 3 about object point 1 by the library torque (lingual sign rule).
    void ApplyTorqueToObjectPoint();
    // --- end of settings changes ---

    // --- Handles, drawing and dragging ---
    // The handle of the active bracket under the pointer (toPick maps model points to the
    // pointer's coordinates); stores and returns its code (0 none) and the depth of the hit.
    int HitTestHandles(const Math::Matrix& toPick, const Math::Point& pick, float& depth);
    // The bracket on its tooth (toothMatrix places the tooth); the active one shows its
    // handles, and with a measurement choice 1..7 the segment of that position measure.
    void Draw(Geometry::GeometryObject* tooth, const Math::Matrix& toothMatrix, bool active,
              int measurementChoice = 0);
    void DrawMidLine(const Math::Matrix& toothMatrix);
    // The two end points of position measure 1..7 (false for another choice).
    bool GetPositionMeasureSegment(int choice, Math::Point& a, Math::Point& b) const;
    // One pointer event of a handle drag (toPointer maps tooth model points to the pointer's
    // coordinates); FinishDrag ends it with the full gluing a quick glue left owing.
    void Drag(Geometry::GeometryObject* tooth, const Math::Matrix& toPointer, const Math::Point& a,
              const Math::Point& b, bool first, bool direct);
    void FinishDrag(Geometry::GeometryObject* tooth);
    // Angle (degrees) of the pointer around the ring of centre s spanned by u and v.
    static float GetRingAngle(const Math::Matrix& r, const Math::Point& s, const Math::Vector& u,
                              const Math::Vector& v, const Math::Point& p);
    // Each ring of the handles: 37 points, 0..360 degrees in steps of 10, radius 5.
    std::vector<Math::Point> GetRingPoints(int handle) const;
    // --- end of handles, drawing and dragging ---

    // --- Placement on the arch ---
    // --- end of placement on the arch ---

private:
    void CopyFrom(const Bracket& other);
    void ClearWorkingData();
    // Settings changes: the undo records, the mesh that a new catalogue item replaces, and
    // the scene notifications (only when the bracket belongs to a scene).
    void RecordPlain();
    void RecordWithTooth(Geometry::GeometryObject* tooth);
    void DeleteMesh();
    void NotifyChanged() const;
    void NotifyActionsChanged() const;
    void NotifyRedraw() const;
    void NotifyModified() const;
    // Dragging: whether the set-up flip holds, and the tooth's set-up placement.
    bool IsSetupFlip() const;
    Math::Matrix GetSetupPlacement(Geometry::GeometryObject* tooth) const;
    void DragArrow(Geometry::GeometryObject* tooth, const Math::Matrix& toPointer, const Math::Point& a,
                   const Math::Point& b, bool first, bool direct);
    void DragAngulation(Geometry::GeometryObject* tooth, const Math::Matrix& toPointer, const Math::Point& b,
                        bool first, bool direct);
    void DragRotation(Geometry::GeometryObject* tooth, const Math::Matrix& toPointer, const Math::Point& b,
                      bool first);
    void EndDragEvent(Geometry::GeometryObject* tooth, bool direct);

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
    // Whether the tooth's faces run the other way round than the surface tests expect (told
    // from the sign of its volume when the near faces are collected).
    bool nearFacesFlipped = false;
    bool positionComputed;
    float contourLength;
    // The section placement found its surface point on the crown's inner side (the side of
    // tooth point 2): such a bracket is not glued.
    bool placedInside = false;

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
