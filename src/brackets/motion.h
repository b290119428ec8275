#pragma once

#include <cstdint>
#include <list>
#include <map>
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

// A motion appliance on one tooth: a head bonded to the crown and an arm running along the
// arch, both from the motion-appliance catalogue. It keeps its settings record, the tooth
// cross-section it is placed on, the frame found there and the state of a handle drag.
class Motion
{
public:
    // Handle codes of a pick.
    enum Handle : int32_t
    {
        NoHandle = 0,
        XHandle = 1,
        YHandle = 4,
        AxialRing = 8,
        ZRing = 16,
        SagittalRing = 32,
        ArmRing = 64
    };

    // A new appliance: library 0, length 0, variant 0, right side and upper jaw, arm angles
    // 30 and 0. The reader and the apply-to-all job set the real selection afterwards.
    Motion(Geometry::Geometry* owner, int32_t toothIndex, Geometry::GeometryObject* mesh = nullptr);
    // A copy of the appliance's settings for the same tooth and scene; the mesh and the
    // working data are not copied, and the caller sets the owning scene.
    Motion(const Motion& other);
    Motion& operator=(const Motion&) = delete;
    ~Motion();

    Geometry::Geometry* GetGeometry() const { return owner; }
    void SetGeometry(Geometry::Geometry* scene) { owner = scene; }
    int32_t GetToothIndex() const { return settings.GetToothIndex(); }
    // The appliance's settings record (catalogue choice, points, positioning values).
    BracketSettings& GetSettings() { return settings; }
    const BracketSettings& GetSettings() const { return settings; }

    // --- Catalogue queries (texts owned by the library; null without one) ---
    const char* GetCatalogNr() const;
    const char* GetCatalogInfo() const;

    // --- Head frame and mesh ---
    // Origin between base points 0 and 2; z along base point 1 - base point 3, y along base
    // point 1 - base point 2.
    Math::Matrix GetHeadMatrix() const;
    // The library's head mesh placed by frame (caller owns it); null when the library has no
    // mesh for the selection or names a vertex it does not have.
    Geometry::GeometryObject* BuildHeadMesh(const Math::Matrix& frame) const;

    // --- Tests ---
    bool IsLowerJaw() const;
    bool IsRightSide() const;
    bool IsComplete() const { return settings.IsComplete(); }
    bool IsUsed() const { return settings.GetUseBracket(); }
    bool GetXAxis() const { return settings.GetXAxis(); }
    bool GetYAxis() const { return settings.GetYAxis(); }
    bool GetZAxis() const { return settings.GetZAxis(); }

    // --- Operations of the panel, the apply-to-all job and the scene ---
    void Reset(Geometry::GeometryObject* tooth);
    void SetAccepted(bool accept);
    // The record flag makes no undo entry.
    void SetAngulationAndGlue(Geometry::GeometryObject* tooth, float angle, bool record);
    void ApplyLibrary(int32_t toothIndex, int32_t libraryID, int32_t length, int32_t variant, bool rightSide,
                      bool upperJaw, Geometry::GeometryObject* tooth);
    void SetLengthAndGlue(int32_t length, Geometry::GeometryObject* tooth);
    void SetUse(bool use, History::HistorySet* set, bool notify);
    void SetXAxisShown(bool value);
    void SetYAxisShown(bool value);
    void SetZAxisShown(bool value);
    // Pick test against the head mesh, built only for the test.
    bool PickHead(float x, float y, float* depth, const Math::Matrix* modelView,
                  Math::GeometryObjectPoint& hit);
    // The scene's repositioning: placement at the straight distance value.
    void RepositionAndGlue(Geometry::GeometryObject* tooth, double value, int option,
                           History::HistorySet* set, bool passOn);

    // --- Cross-section and frame ---
    void CalculatePosition(Geometry::GeometryObject* tooth, bool force, bool fromFourthPoint);
    void CalculatePositionFromMidPoints(Geometry::GeometryObject* tooth, bool force);
    // Index of the section vertex on the mesh edge (ip, iq); each edge is cut once.
    int32_t GetSectionVertex(const Math::Plane& plane, const Math::Point& p, const Math::Point& q,
                             uint32_t ip, uint32_t iq);
    using Segment = std::pair<int32_t, int32_t>;
    void ExtendSectionChainAtStart(std::list<Segment>& pool);
    void ExtendSectionChainAtEnd(std::list<Segment>& pool);
    float GetSectionChainLength() const;

    // --- Gluing and placement ---
    // Seats the appliance on its tooth; quick stops once the head is pressed onto the crown.
    void GlueBracket(Geometry::GeometryObject* tooth, bool quick, bool passOn);
    // The nearest of the faces met by the line from w along r. Unsigned: the smallest
    // distance, hit when a face that lowered it has w on its outer side. Signed: the distance
    // is negative behind a face and a negative value is never replaced.
    static bool FindSurfaceAlong(const Math::Point& w, const Math::Vector& r,
                                 const Geometry::GeometryObject& mesh, const std::vector<uint32_t>* faces,
                                 bool signedMode, float& distance);
    // The placement by straight distance from the reference extreme point of the section.
    void PlaceAtDistance(Geometry::GeometryObject* tooth, double distance, bool record,
                         History::HistorySet* set, bool passOn);

    // --- Drawing and handles ---
    void Draw(Geometry::GeometryObject* tooth, const Math::Matrix* modelView, bool active);
    int32_t PickHandle(const Math::Matrix& matrix, const Math::Point& mouse, float* depth);
    void DragHandle(Geometry::GeometryObject* tooth, const Math::Matrix& matrix, const Math::Point& previous,
                    const Math::Point& current, bool first, bool shift = IsShiftHeld());
    void EndDrag(Geometry::GeometryObject* tooth);
    float GetRingAngle(const Math::Matrix& matrix, const Math::Point& centre, const Math::Vector& e1,
                       const Math::Vector& e2, const Math::Point& mouse) const;
    // The ring of a handle: centre and the two vectors of p(a) = centre + sin a e1 + cos a e2.
    struct Ring
    {
        Math::Point centre;
        Math::Vector e1;
        Math::Vector e2;
    };
    Ring GetZRing() const;
    Ring GetSagittalRing() const;
    Ring GetAxialRing() const;
    Ring GetArmRing() const;
    // How far the end of the glued arm lies from the point.
    float ArmEndDistance(const Math::Point& target) const;
    // The head's and the arm's critical points in the appliance's own coordinates.
    std::vector<Math::Point> GetHeadCriticalPoints() const;
    std::vector<Math::Point> GetArmCriticalPoints() const;

    // Whether Shift is held now (linear drags then move one twentieth as far).
    static bool IsShiftHeld();

    // The five leading arguments of every catalogue call.
    struct Selection
    {
        int library;
        int length;
        int variant;
        int right;
        int upper;
    };
    Selection GetSelection() const;

private:
    // The second half of both position calculations: extreme points, the walk to the
    // placement point, the handle points and the base points.
    struct SectionFrame
    {
        Math::Point t[4];
        Math::Point a, b;
        Math::Plane q;
        bool midPoints = false;
    };
    void PlaceOnSection(const SectionFrame& frame);
    // Clears the section lists (the vertex map, the vertices and the chain).
    void ClearSection();
    // Owner notifications (nothing without an owner).
    void NotifyChanged();
    void NotifyStateChanged();
    void NotifyViewChanged();
    void NotifyModified();
    // The ring step shared by the ring drags; angles = (start, current, total).
    static float RingStep(float angles[3], float alpha, bool first);
    bool IsOnWires() const;

    BracketSettings settings;

public:
    Geometry::Geometry* owner;
    int32_t PickedHandle;
    Math::GeometryObjectPoint DragRingPoints[4];
    Geometry::GeometryObject* HeadMesh;
    bool NeedsGlue;
    bool AlignWithCanine;
    std::map<std::pair<uint32_t, uint32_t>, int32_t> SectionVertexIndex;
    float SectionHeight;
    int32_t StartExtreme;
    Math::Point ExtremePoints[2];
    Math::Point PlacementPoint;
    std::vector<Math::Point> SectionVertices;
    std::list<Segment> SectionChain;
    std::vector<uint32_t> CandidateFaces;
    bool SectionComputed;
    float ArcLengthLimit;
    Math::Point PickedPoint;
    float DragStartAngle;
    float DragCurrentAngle;
    float DragTotalAngle;
    float SagittalDragAngles[3];
    float AxialDragAngles[3];
    bool ShowDragSector;

private:
    Geometry::GeometryObject* mesh; // not owned here
    // The walk along the chain of the last placement: its direction, the chain vertex it
    // starts from and the extreme point that vertex belongs to.
    bool walkForward = true;
    int32_t walkStartVertex = 0;
    int32_t walkStartSide = 0;
};

} // namespace Brackets
} // namespace Mivo
