#pragma once

// What the scene asks of a subsystem whose items live in it. The scene is a container: it
// keeps the parts in the order they were added and, at each point where it used to handle
// one subsystem's items itself, asks every part in turn. A part answers for its own items
// only and leaves everything else to the scene and to the other parts.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <QtGlobal>

namespace Mivo {
namespace History {
class CommandsSet;
class HistorySet;
} // namespace History
namespace Images {
class InternalImage;
} // namespace Images
namespace Math {
class Matrix;
class Point;
class Vector;
struct GeometryObjectPoint;
} // namespace Math
namespace Brackets {
class Bracket;
} // namespace Brackets
namespace Geometry {

class Geometry;
class GeometryObject;
struct ColorRGBA;
struct CustomPlaneRecord;

// What a part's scan bodies are handed to: each body's mesh and its placement.
using SceneScanBodyVisit = std::function<void(const GeometryObject*, const Math::Matrix&)>;

// The draw passes the views ask the scene for; each part draws what it has for a pass.
enum class ScenePass
{
    Measurements,     // the measuring panels' items: measurements, planes, guide lines, macro steps
    Analysis,         // the current analysis: its tooth measurement or the symmetry points
    Appliances,       // the appliances on the teeth: brackets, motion appliances
    ApplianceHandles, // the handles of the appliance being edited, drawn while Shift is held
    Wires,            // the arch wires, over the bone curves
    Curves,           // the arch curves of the set-up
};

// The keys of the view that the scene offers its parts before it handles them itself.
enum class SceneKey
{
    Up,
    Down,
    Left,
    Right,
    Tab,
};

// A handle of a part's items under the pointer, for the drag that follows: the drag kind,
// the handle's index and the axis it moves along (1 x, 2 y, 4 z; 0 free).
struct SceneHandleHit
{
    int kind = 0;
    int index = 0;
    int axis = 0;
};

// An element point that a press took for the drag that follows: the drag kind, the
// element's place in its list (or its key in a map) and the point's index.
struct SceneElementGrab
{
    int kind = 0;
    int listIndex = 0;
    int mapKey = 0;
    int pointIndex = 0;
};

class ScenePart
{
public:
    explicit ScenePart(Geometry& scene) : scene(scene) {}
    virtual ~ScenePart() = default;
    ScenePart(const ScenePart&) = delete;
    ScenePart& operator=(const ScenePart&) = delete;

    // Draws the part's items of one pass into the current GL context.
    virtual void Draw(ScenePass) {}

    // A point of the part's items under the pointer nearer than *best (which it then
    // lowers), taken instead of the meshes' point; hit gets the point.
    virtual bool PickNearerPoint(float, float, const Math::Matrix&, float*, Math::GeometryObjectPoint*)
    {
        return false;
    }

    // The tool modes whose picks go to the part's items. For those the part says whether
    // the panel that takes the picks is open, and takes each picked point.
    virtual bool OwnsToolMode(int) const { return false; }
    virtual bool IsToolModeReady(int) const { return false; }
    virtual bool AddToolPoint(int, const Math::GeometryObjectPoint&) { return false; }
    // The tool modes of those whose points may also be picked in the volume views; the scene
    // hands such a point to AddToolPoint.
    virtual bool OwnsViewToolMode(int) const { return false; }

    // The editable point of the part's items under the pointer (x, y in device units, view
    // the view's full matrix). begin: a press, which fills grab and may take its undo step;
    // otherwise only the answer for the hover cursor.
    virtual bool PickEditPoint(float, float, const Math::Matrix&, bool, SceneElementGrab*) { return false; }

    // Whether drag kind is one of the part's; the scene then lets the part alone move the
    // element's point.
    virtual bool OwnsElementKind(int) const { return false; }
    // Puts the grabbed point at point without an undo step (the press recorded it); false
    // when the element or point no longer exists.
    virtual bool SetElementPoint(const SceneElementGrab&, const Math::GeometryObjectPoint&) { return false; }
    // A drag of a point that the part's press took and that follows the pointer on the meshes
    // of the type range (x, y in device units, view the view's full matrix), asked after the
    // scene's own point drags: true when the part takes the drag now.
    virtual bool DragPointOnMeshes(float, float, const Math::Matrix&, int, int) { return false; }
    // How many elements of drag kind the part's list holds (0 for another part's kind).
    virtual int CountElements(int) const { return 0; }

    // The part's item that a press with Shift or Control would take whole: the nearest one
    // under the pointer (x, y in device units, view the view's full matrix) nearer than
    // *nearest, which it then lowers. kind gets the item's drag kind, or 0 when the item may
    // not be taken and only hides what lies behind it; index its place in the part's list.
    virtual bool PickGrabItem(float, float, const Math::Matrix&, float*, int*, int*) { return false; }

    // The X-ray picture placed in the scene (shown with the cephalometry panel).
    // Draws the part's items on the picture xRay (null when the scene has none); a and b the
    // view's switches for the picture's drawing.
    virtual void DrawOnXRayPicture(Images::InternalImage*, bool, bool) {}
    // A press of the part's tool mode on the picture at point: the part does its action;
    // elementTest only chooses the element under the point.
    virtual void TakeXRayPoint(const Math::GeometryObjectPoint&, bool) {}
    // The element of the part's items on the picture under point for a drag: the drag kind,
    // its index, and for an element of several points the two numbers the drag needs.
    virtual bool PickXRayHandle(const Math::Point&, int*, int*, int[2]) { return false; }
    // A landmark press's drag moves landmark index to point (first: the drag's first move).
    virtual void MoveXRayLandmark(int, const Math::Point&, bool) {}
    // The picture stops being the X-ray picture: the part's items on it redraw.
    virtual void XRayPictureLeft(Images::InternalImage*) {}

    // Whether the part takes the additional point of the tool mode now (a point on the
    // models that the part places), and the pick of that point: false when the pointer
    // meets no model.
    virtual bool OwnsAdditionalPoint(int) const { return false; }
    virtual bool PickAdditionalPoint(float, float, const Math::Matrix&, Math::Point*) { return false; }

    // The handles of the part's items that a press can take and drag (the scene asks the
    // parts in turn, after its own plane points, condyle points and notes and before the
    // drill-guide points). Whether the part has handles to try now; the handle under the
    // device point (x, y) of the view whose full matrix is view, into hit.
    virtual bool HasHandles() const { return false; }
    virtual bool PickHandle(float, float, const Math::Matrix&, SceneHandleHit*) { return false; }
    // The handles of the part's items drawn as boxes in the view's pixels (the region notes'),
    // tried before the other handles: the one under the device point (x, y) of a view of
    // width x height, into hit.
    virtual bool PickBoxHandle(float, float, int, int, SceneHandleHit*) { return false; }
    // One move of the drag of the scene's mouse state (its kind, index and axis) when its kind
    // is one of the part's: the device points previous and current of the view, difference
    // the move in scene units, first the drag's first move. repaint: whether the scene
    // repaints the views after the move. False for another part's kind.
    virtual bool DragHandle(const Math::Matrix&, const Math::Point&, const Math::Point&, const Math::Vector&,
                            bool, bool*)
    {
        return false;
    }
    // The release of a handle drag of kind; false for another part's kind.
    virtual bool EndHandleDrag(int) { return false; }

    // The records the part keeps for the tooth (index 0..31) that the user removes: whether
    // it has some, and their clearing, recorded into set (when not null).
    virtual bool HasToothRecords(int) const { return false; }
    virtual void ClearToothRecords(int, History::HistorySet*) {}

    // A phantom tooth of type code was imported: the part adds its records for it (recorded
    // into set).
    virtual void AddPhantomToothRecords(int, History::HistorySet*) {}

    // A key of the view: true when the part took it, and the scene does nothing more with it.
    virtual bool TakeKey(SceneKey) { return false; }

    // Runs the scene's long operation of code operation (on the scene's worker) when the code
    // is the part's; false for another code.
    virtual bool DoSceneJob(int) { return false; }

    // The scene's matrix changes from old to the matrix whose inverse is inverse: the part
    // moves its items with it so that they keep their place on screen (each placement t
    // becomes inverse x old x t), recording each item's old placement into set.
    virtual void MoveWithScene(const Math::Matrix&, const Math::Matrix&, History::CommandsSet&) {}

    // The scan bodies of the part's items that an upload of a model carries with it: visit
    // gets each body's mesh and its placement.
    virtual void ForEachScanBody(const SceneScanBodyVisit&) const {}

    // The section planes the scene cuts its objects by: the defining points in world
    // coordinates of the part's plane at index and its record (false for no such plane or one
    // that is not defined), and those of a plane with the data of record as the objects stand
    // now (false when the part does not give them).
    virtual bool GetCustomPlaneCut(int, Math::Point (&)[3], CustomPlaneRecord*) const { return false; }
    virtual bool GetRecordPlanePoints(const CustomPlaneRecord&, Math::Point (&)[3]) { return false; }

    // An attachment rides on its tooth by the appliance record it keeps. BondAttachment
    // bonds the attachment's record on the tooth from the tooth's own appliance (false when
    // the part keeps none for it); SeatAttachment puts the attachment where its record
    // places it on the tooth (copyRecord: the tooth's record is taken first; keepSeat: the
    // seat kept for free movement follows; storePoints: the record's object points become
    // its reference points), false when the part keeps no such records.
    virtual bool BondAttachment(GeometryObject*, GeometryObject*) { return false; }
    virtual bool SeatAttachment(GeometryObject*, GeometryObject*, bool, bool, bool) { return false; }
    // The appliances the part keeps by tooth key (the tooth's index 0..31), for the scene's
    // placement, statistics and wafer: appended in key order, empty entries included. Find:
    // whether the part keeps an entry for key, its appliance (may be null) into found.
    virtual void AddToothAppliances(std::vector<std::pair<int, Brackets::Bracket*>>*) const {}
    virtual bool FindToothAppliance(int, Brackets::Bracket**) const { return false; }
    // The seat of a tooth or attachment on its arch wire, into seat (identity when it is not
    // seated on a wire); false when the part does not seat teeth on wires.
    virtual bool GetToothOnWire(const GeometryObject*, Math::Matrix*) const { return false; }

    // The arch wires' share of the scene's tooth distances, set-up callouts and wire seats.
    // The tooth whose stripping label of the part lies under the device point (x, y) of the
    // view whose full matrix is view, into tooth (no type when none); a tooth's stripping
    // on one side into amount; the placement of a jaw's arch wire into placement: each false
    // when the part keeps no such items. The part's tooth pairs' penetration depths at each
    // aligner step are appended to rows.
    virtual bool PickStrippingLabel(float, float, const Math::Matrix&, int32_t*) const { return false; }
    virtual bool FindToothStripping(int, int, float*) const { return false; }
    virtual bool FindArchWirePlacement(bool, Math::Matrix*) const { return false; }
    virtual void
    AddAlignerStepDistances(std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*>*) const
    {
    }
    // Lays the brackets out along the part's wires again (as a change of a bracket's
    // settings asks); false when the part lays no brackets out.
    virtual bool LayBracketsOnWires(bool, bool, History::HistorySet*) { return false; }

    // The release of a selection move in the views: true when the part's item took the move
    // (the scene then leaves the selected objects alone).
    virtual bool EndSelectionMove() { return false; }
    // The drill guide's insert values in the scene's parameters changed: the part builds the
    // items that depend on them again.
    virtual void InsertValuesChanged() {}

    // The confirmations that protect what the part computed on the set-up and the attachments,
    // asked once the caller has committed the change as the newest undo set. A set-up change:
    // false when the user refused and the part took the change back. An attachment change
    // the user may take back; always true.
    virtual bool ConfirmSetupChange() { return true; }
    virtual bool ConfirmAttachmentChange() { return true; }

    // The colour the part gives the faces that its item id marks (a region note's), null when
    // the item is hidden or not the part's.
    virtual const ColorRGBA* GetMarkedFaceColour(uint8_t) const { return nullptr; }

    // The scene releases its contents: the part deletes the items of the scene it owns.
    virtual void Clear() {}

protected:
    Geometry& scene;
};

// The appliances the scene's parts keep by tooth key, in each part's key order, empty
// entries included; the one kept for key (null without one); whether some part keeps an
// entry for key.
std::vector<std::pair<int, Brackets::Bracket*>> GetToothAppliances(const Geometry& scene);
Brackets::Bracket* GetToothAppliance(const Geometry& scene, int key);
bool HasToothAppliance(const Geometry& scene, int key);

// The parts' answers to those questions: the stripping label's tooth (no type when none),
// the stripping (0 when none), the wire's placement (the identity without one) and the
// aligner steps' rows of every part; LayBracketsOnWires asks every part to lay its brackets
// out (checkCollisions, resetSpacings, set as the arches' PlaceBracketsOnArch takes them).
int32_t PickStrippingLabel(const Geometry& scene, float x, float y, const Math::Matrix& view);
float FindToothStripping(const Geometry& scene, int code, int side);
Math::Matrix FindArchWirePlacement(const Geometry& scene, bool lower);
std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*>
CollectAlignerStepDistances(const Geometry& scene);
void LayBracketsOnWires(Geometry& scene, bool checkCollisions, bool resetSpacings, History::HistorySet* set);

// Asks every part to confirm the committed set-up change: false as soon as one refused it
// (and took it back). Asks every part to confirm the committed attachment change.
bool ConfirmSetupChange(Geometry& scene);
void ConfirmAttachmentChange(Geometry& scene);

// Tells every part of the scene that picture stops being its X-ray picture.
void NotifyXRayPictureLeft(Geometry& scene, Images::InternalImage* picture);

// The part of kind Part among the scene's registered parts; null for a scene made without it.
// The scene is a template argument so that this header needs no more than its declaration.
template <class Part, class Scene> Part* FindScenePart(Scene& scene)
{
    for (const auto& part : scene.GetSceneParts())
        if (auto* found = dynamic_cast<Part*>(part.get()))
            return found;
    return nullptr;
}

// The same for a part that every scene of the program is given (scene/registersceneparts.h):
// a scene without it is a fault of the program, which stops with the text given.
template <class Part, class Scene> Part& RequireScenePart(Scene& scene, const char* fault)
{
    Part* part = FindScenePart<Part>(scene);
    if (!part)
        qFatal("%s", fault);
    return *part;
}

} // namespace Geometry
} // namespace Mivo
