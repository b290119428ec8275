#pragma once
#include <cstdint>
#include <functional>

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Geometry {

class Geometry;

// State of the scene's mouse drags and point edits between a press and its release;
// never saved, never undone. The flags the views read to route the moves
// (pointDragCode, superimpositionPointDrag, superimpositionVolumePointDrag,
// objectPointDrag, viewLineDrag) stay on the scene itself.
struct SceneMouseState
{
    // --- Handle and object drags ---
    int32_t dragKind = 0;  // what the press grabbed (0 nothing)
    int32_t dragIndex = 0; // point, note, implant, tooth code or picture of the drag
    // 0 free, 1 x, 2 y, 4 z; for object drags 1 Shift and 2 Control held at the press.
    int32_t dragAxis = 0;
    int32_t transformKind = 0; // 0 undecided, 1 translate, 2 rotate
    float articulatorDragTotal = 0.0f;
    uint8_t articulatorAccumulating = 0;
    uint8_t objectMoved = 0;
    // The two cephalometric element indices a landmark drag took at the press.
    int32_t cephalometryElements[2] = {0, 0};

    // --- Point edits ---
    // Element kind: 1 measurement, 2 reference plane, 3 tooth measurement, 4 symmetry
    // analysis, 5 analysis of the list, 6 current analysis, 9 drill-guide point, 10 cut
    // outline. The kind itself is the scene's pointDragCode.
    int32_t elementListIndex = 0;
    int32_t elementMapKey = 0;
    int32_t elementPointIndex = 0;
    uint8_t contourSelecting = 0;
    int32_t contourTooth = 99999;   // tooth whose contour point is held
    int32_t contourPointIndex = -1; // -1 none
    // The stroke of a region note being drawn: one undo step from press to release.
    History::HistorySet* pendingNoteSet = nullptr;
    uint8_t pendingNoteId = 0;

    // --- Tool points, registration pairs, cutting curve ---
    int32_t toolPointIndex = 0;
    int32_t registrationIndex = 0;
    uint8_t keepOnObject = 0;
    int32_t curveIndex = 0;
    int32_t curveRotationAxis = 0; // 8 about x, 16 about y, 32 about z
    float curveStartAngle = 0.0f;
    float curveCurrentAngle = 0.0f;
    float curveRotation = 0.0f; // degrees turned so far
    uint8_t curveRotating = 0;
};

// Work the scene hands to the subsystems whose items a drag moves. Each hook, when unset,
// leaves the move without effect; the program installs the real work once at start
// (Install), tests may put their own in place.
struct SceneDragHooks
{
    // The program sets them once at its start (studies/notescenepart.h): a region note's
    // stroke paints the note's region, an implant drag moves or turns the implant, a drag of
    // the tracing moves a contour point or a help-line end. setElementPoint stays unset:
    // without it the scene sets the element's point itself.

    // Sets point pointIndex of the element (kind, list index, map key) to point; true
    // when the owner took it. Measurements, planes, tooth measurements and analyses.
    static std::function<bool(Geometry& scene, int kind, int listIndex, int mapKey, int pointIndex,
                              const Math::GeometryObjectPoint& point)>
        setElementPoint;
    // Adds a point to the region note being drawn, recording into set.
    static std::function<bool(Geometry& scene, uint8_t noteId, const Math::GeometryObjectPoint& point,
                              History::HistorySet* set)>
        addNoteStrokePoint;
    // One move of an implant drag (kind 13): translate (true) or rotate, by the two cursor
    // points (device coordinates) seen through view (the view's full matrix).
    static std::function<void(Geometry& scene, int implant, bool translate, const Math::Matrix& view,
                              const Math::Point& previous, const Math::Point& current, bool first)>
        dragImplant;
    static std::function<void(Geometry& scene, int implant)> endImplantDrag;
    // A cephalometric landmark or element drag (kinds 9 and 11) to the picked picture point.
    static std::function<void(Geometry& scene, int kind, int index, const int elements[2],
                              const Math::GeometryObjectPoint& point, bool first)>
        dragCephalometry;
};

} // namespace Geometry
} // namespace Mivo
