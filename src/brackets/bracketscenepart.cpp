// The brackets' scene part: the brackets and motion appliances drawn on their teeth, the
// picks and drags of their handles, and a removed tooth's bracket.
#include "brackets/bracketscenepart.h"

#include <GL/gl.h>

#include <QtGlobal>

#include <new>

#include "brackets/applianceslot.h"
#include "brackets/bracket.h"
#include "brackets/bracketsettings.h"
#include "brackets/historycommandbracketsettings.h"
#include "brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenehandles.h"
#include "geometry/scenejobs.h"
#include "geometry/scenemousestate.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {

namespace {

using Geometry::GeometryObject;
using Geometry::SceneHandles::Times;

// Where an appliance is drawn on its tooth: the tooth's placement, the scene and the tooth's
// own current matrix.
Math::Matrix ApplianceOnToothMatrix(const Geometry::Geometry& scene,
                                    const Geometry::GeometryObjectIndirectMatrix& indirect,
                                    GeometryObject* tooth)
{
    // The order of the factors matters, since matrix products do not commute. The tooth is
    // dereferenced here, so callers test it for null first.
    Math::Matrix m = indirect.GetObjectMatrix(tooth);
    m.Multiply(scene.GetSceneMatrix());
    m.Multiply(tooth->GetCurrentMatrix());
    return m;
}

// The ends of the contour tooth's axis line are offered in the contour stage of the set-up.
bool AxisLinePickable(const Geometry::Geometry& g)
{
    // The bracket test at the end is more than a filter: PickHandle relies on it when it uses the
    // active tooth's bracket without a null check.
    const int tooth = g.parameters.activeTooth;
    return g.setupTabVisible && g.GetToothContour(tooth) && g.parameters.segmentationStage == 3 &&
           Brackets::PartOf(g).GetToothBracket(tooth);
}

// The tooth whose bracket mid points are offered (Shift held), with its bracket; null when
// none.
GeometryObject* MidPointTooth(const Geometry::Geometry& g, Bracket** bracket)
{
    // The set-up tab wins when both tabs are visible: it offers the selected object, the other tab
    // the active bracket's tooth. The bracket is written to the caller's pointer only when a tooth
    // is returned.
    if (!g.shiftPressed)
        return nullptr;
    GeometryObject* tooth = nullptr;
    if (g.setupTabVisible)
        tooth = g.GetSelectedGeometryObject();
    else if (g.ipaTabVisible)
        tooth = g.GetToothObject(g.parameters.activeBracketTooth);
    if (!tooth || !tooth->IsVisible())
        return nullptr;
    Bracket* found = g.GetBracketOfType(tooth->GetType());
    if (!found || !found->GetSettings().IsMidPointDefined())
        return nullptr;
    *bracket = found;
    return tooth;
}

// The scene's appliance records are brackets from the program's start, before any object is
// made.
[[maybe_unused]] const bool recordKindInstalled = (InstallBracketRecordKind(), true);

// Shared by HasHandles and PickHandle, so that the two agree on when bracket handles exist. The
// arches tab blocks the first case but not the second.
bool BracketHandlesPickable(const Geometry::Geometry& g)
{
    return (g.ipaTabVisible && !g.archesTabVisible) || (g.setupTabVisible && g.bracketsShown);
}

} // namespace

// Runs for each scene, on top of the call at program start above, so installing has to bear being
// repeated.
BracketScenePart::BracketScenePart(Geometry::Geometry& scene) : Geometry::ScenePart(scene)
{
    InstallBracketRecordKind();
}

// The lenient lookup: null when the scene has no such part. Use PartOf where the part is required.
BracketScenePart* ScenePartOf(Geometry::Geometry& scene)
{
    return Geometry::FindScenePart<BracketScenePart>(scene);
}

// ---------------------------------------------------------------- the appliances by tooth

Bracket* BracketItems::GetToothBracket(int index) const
{
    // Uses find and not the index operator, which would add a null entry for each tooth asked
    // about. Null is returned for an unknown tooth.
    auto found = brackets.find(index);
    return found == brackets.end() ? nullptr : found->second;
}

Motion* BracketItems::GetMotionByIndex(int index) const
{
    auto found = motions.find(index);
    return found == motions.end() ? nullptr : found->second;
}

// Turns an object type into the tooth's map key and returns it if the map has that entry,
// otherwise 0. As 0 is also a tooth's key, ask GetToothBracket where the two must be told apart.
int BracketItems::GetToothBracketIndexOfType(int code) const
{
    const int key = Geometry::ScenePlacement::GetToothMapKey(code);
    return brackets.count(key) ? key : 0;
}

// Appends to the list without clearing it. The pointers are lent: the part keeps ownership, and
// they die with Clear.
void BracketScenePart::AddToothAppliances(std::vector<std::pair<int, Bracket*>>* appliances) const
{
    for (const auto& entry : brackets)
        appliances->emplace_back(entry.first, entry.second);
}

// The result tells whether the map has an entry; found may be null when that is all the caller
// wants, and it stays unwritten on false.
bool BracketScenePart::FindToothAppliance(int key, Bracket** found) const
{
    auto entry = brackets.find(key);
    if (entry == brackets.end())
        return false;
    if (found)
        *found = entry->second;
    return true;
}

// The const is cast away just for the lookup and comes back with the return type, so one search
// serves both variants.
const BracketScenePart* ScenePartOf(const Geometry::Geometry& scene)
{
    return ScenePartOf(const_cast<Geometry::Geometry&>(scene));
}

// For code that cannot work without the part: it returns a reference, so callers do not test for
// null. The text names the problem if the part is missing.
BracketScenePart& PartOf(Geometry::Geometry& scene)
{
    return Geometry::RequireScenePart<BracketScenePart>(scene, "A scene without its brackets' part");
}

const BracketScenePart& PartOf(const Geometry::Geometry& scene)
{
    return PartOf(const_cast<Geometry::Geometry&>(scene));
}

// Gives the part as its base BracketItems, for callers that need the appliances by tooth and not
// the drawing or dragging.
BracketItems& ItemsOf(Geometry::Geometry& scene)
{
    return PartOf(scene);
}

const BracketItems& ItemsOf(const Geometry::Geometry& scene)
{
    return PartOf(scene);
}

// ---------------------------------------------------------------- drawing

void BracketScenePart::Draw(Geometry::ScenePass pass)
{
    // Appliances and their handles are drawn in separate passes, and other passes are ignored. The
    // handles' pass has nothing for motion appliances.
    if (pass == Geometry::ScenePass::Appliances) {
        DrawBrackets();
        DrawMotionAppliances();
    } else if (pass == Geometry::ScenePass::ApplianceHandles) {
        DrawBracketHandles();
    }
}

void BracketScenePart::DrawBrackets()
{
    // With the contour tab open, bracketsShown decides: switched off, nothing is drawn even if the
    // other tab is visible too. With just the other tab open, the brackets are drawn whatever
    // bracketsShown says.
    if (!scene.ipaTabVisible && !scene.Panels().contourTabVisible)
        return;
    // The contour panel hides the brackets unless they are switched on, whatever else asks.
    if (scene.Panels().contourTabVisible && !scene.bracketsShown)
        return;
    if (!scene.ipaTabVisible && !scene.bracketsShown)
        return;
    const Geometry::GeometryObjectIndirectMatrix indirect(&scene, 255);
    // Saves the OpenGL state that the brackets may change while drawing. Each push needs its pop,
    // so do not return from inside the loop; skipping a tooth with continue is fine.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT);
    for (const auto& entry : brackets) {
        GeometryObject* tooth = scene.GetToothObject(entry.first);
        // An entry can outlast the visibility of its tooth, so bracket, object and visibility are
        // tested on each draw before the matrix helper dereferences the tooth.
        if (!entry.second || !tooth || !tooth->IsVisible())
            continue;
        const Math::Matrix placement = ApplianceOnToothMatrix(scene, indirect, tooth);
        const bool active = entry.first == scene.parameters.activeBracketTooth;
        scene.Drawing().RecordDraw("Bracket", entry.second, {double(entry.first), active ? 1.0 : 0.0});
        entry.second->Draw(tooth, placement, active, BracketMeasurementChoice);
    }
    glPopAttrib();
}

void BracketScenePart::DrawMotionAppliances()
{
    // Motion appliances depend on their own tab alone; bracketsShown has no say here.
    if (!scene.motionTabVisible)
        return;
    const Geometry::GeometryObjectIndirectMatrix indirect(&scene, 255);
    for (const auto& entry : motions) {
        GeometryObject* tooth = scene.GetToothObject(entry.first);
        if (!entry.second || !tooth || !tooth->IsVisible())
            continue;
        Math::Matrix m = ApplianceOnToothMatrix(scene, indirect, tooth);
        const bool active = entry.first == scene.parameters.activeMotion;
        scene.Drawing().RecordDraw("Appliance", entry.second, {double(entry.first), active ? 1.0 : 0.0});
        entry.second->Draw(tooth, &m, active);
    }
}

// Chooses the tooth by the same rules as MidPointTooth, set-up tab first, so that the handles
// drawn are those PickHandle offers. Change both together.
void BracketScenePart::DrawBracketHandles()
{
    if (!scene.shiftPressed)
        return;
    GeometryObject* tooth = nullptr;
    int index = -1;
    if (scene.setupTabVisible) {
        tooth = scene.GetSelectedGeometryObject();
        // The -1 goes with a null tooth, and the test below returns before it could be used as a
        // key.
        index = tooth ? scene.Placement().GetToothMapKey(tooth->GetType()) : -1;
    } else if (scene.ipaTabVisible) {
        index = scene.parameters.activeBracketTooth;
        tooth = scene.GetToothObject(index);
    }
    if (!tooth || !tooth->IsVisible())
        return;
    Bracket* bracket = GetToothBracket(index);
    if (!bracket || !bracket->IsMidPointDefined())
        return;
    const Geometry::GeometryObjectIndirectMatrix indirect(&scene, 255);
    const Math::Matrix placement = ApplianceOnToothMatrix(scene, indirect, tooth);
    // The marker puts the scene matrix back on.
    Math::Matrix back = scene.GetSceneMatrix();
    // A scene matrix without an inverse would leave no valid marker position, so nothing is drawn.
    // This also has to come before the push, as returning after it would leave the OpenGL stack
    // unbalanced.
    if (!back.Invert())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT);
    for (int handle = 0; handle < 2; ++handle) {
        // The point goes from the tooth's frame through the full placement and then back out of
        // the scene matrix. Without that last step the scene matrix would act twice, once here and
        // once in the marker.
        const Math::Point p = bracket->GetMidPoint(handle).Transform(placement).Transform(back);
        // The last three recorded numbers repeat the marker's sizes in the next call; keep them in
        // step, or the record no longer describes what is drawn.
        scene.Drawing().RecordDraw("BracketHandle", bracket, {double(handle), p.x, p.y, p.z, 5.0, 0.3, 1.5});
        scene.Drawing().OGLRenderAxesMarker(p.x, p.y, p.z, 5.0f, 0.3f, 1.5f);
    }
    glPopAttrib();
}

// ---------------------------------------------------------------- handles

bool BracketScenePart::HasHandles() const
{
    // Filled by MidPointTooth and not used further; just the yes or no counts here.
    Bracket* bracket = nullptr;
    return AxisLinePickable(scene) || MidPointTooth(scene, &bracket) || BracketHandlesPickable(scene) ||
           scene.motionTabVisible;
}

// Tries the handles in a fixed order and stops at the first hit: axis line ends, mid points,
// bracket, motion appliance. A hit stores the kind of drag, the point's index and the arm or
// handle that was met, and is written on a true result alone. DragHandle and EndHandleDrag later
// branch on the kind.
bool BracketScenePart::PickHandle(float x, float y, const Math::Matrix& view, Geometry::SceneHandleHit* hit)
{
    namespace Handles = Geometry::SceneHandles;
    const Math::Matrix sceneView = scene.Picking().SceneView(view);
    const Math::Matrix& sceneMatrix = scene.parameters.sceneMatrix;
    // The ends of the contour tooth's axis line.
    if (AxisLinePickable(scene)) {
        const BracketSettings& settings = GetToothBracket(scene.parameters.activeTooth)->GetSettings();
        for (unsigned i = 0; i < 2; ++i) {
            const Math::Point p = Handles::Unplaced(settings.GetAxisLinePoint(i), sceneMatrix);
            if (const int arm = Handles::HitAxisHandle(sceneView, p, Handles::kShortArm, x, y)) {
                *hit = {kAxisLineDrag, int(i), arm};
                return true;
            }
        }
    }
    // The bracket's mid points with Shift held, placed with their tooth.
    Bracket* midBracket = nullptr;
    if (GeometryObject* tooth = MidPointTooth(scene, &midBracket)) {
        // Mid points are kept in the tooth's own frame, so the tooth's full matrix has to be in
        // the product before the pointer is compared with them.
        const Math::Matrix m = Times(view, scene.Jobs().GetFullObjectMatrix(tooth));
        for (int i = 0; i < 2; ++i) {
            if (const int arm = Handles::HitAxisHandle(m, midBracket->GetSettings().GetMidPoint(i),
                                                       Handles::kShortArm, x, y)) {
                *hit = {kMidPointDrag, i, arm};
                return true;
            }
        }
    }
    // The handles of the bracket or motion appliance being edited, unless a mesh lies in
    // front of them.
    const bool bracketPickable = BracketHandlesPickable(scene);
    // Leaves before the loop below, which tests the pointer against every visible mesh and would
    // be wasted effort here.
    if (!bracketPickable && !scene.motionTabVisible)
        return false;
    // Starts at the farthest value and is handed by address to each object's PickPoint, so that
    // after the loop it holds the depth of the closest mesh under the pointer. All visible objects
    // take part, not just teeth.
    float nearest = Handles::kFarthestMeshHit;
    const Geometry::GeometryObjectIndirectMatrix indirect(&scene, 255);
    for (GeometryObject* object : scene.objects) {
        if (!object || !object->IsVisible())
            continue;
        Math::GeometryObjectPoint meshHit;
        object->PickPoint(x, y, &nearest, Times(Times(view, indirect.GetObjectMatrix(object)), sceneMatrix),
                          meshHit, nullptr);
    }
    const Math::Point pointer(x, y, 0.0f);
    if (bracketPickable) {
        const int tooth = scene.parameters.activeBracketTooth;
        GeometryObject* object = scene.GetToothObject(tooth);
        Bracket* bracket = GetToothBracket(tooth);
        if (object && object->IsVisible() && bracket) {
            float depth = 100000.0f;
            const int answer = bracket->HitTestHandles(Times(view, scene.Jobs().GetFullObjectMatrix(object)),
                                                       pointer, depth);
            // A handle counts if it is no deeper than the closest mesh. With a mesh at 0.5, a
            // handle at 0.4 or at exactly 0.5 is taken and one at 0.6 is not; the search then goes
            // on to the motion appliance.
            if (answer != 0 && depth <= nearest) {
                *hit = {kBracketDrag, 0, answer};
                return true;
            }
        }
    }
    if (scene.motionTabVisible) {
        // Reached also when a bracket handle was missed or hidden, so with both kinds on offer the
        // bracket has the first chance.
        const int tooth = scene.parameters.activeMotion;
        GeometryObject* object = scene.GetToothObject(tooth);
        Motion* motion = GetMotionByIndex(tooth);
        if (object && object->IsVisible() && motion) {
            float depth = 100000.0f;
            const int answer =
                motion->PickHandle(Times(view, scene.Jobs().GetFullObjectMatrix(object)), pointer, &depth);
            if (answer != 0 && depth <= nearest) {
                *hit = {kMotionDrag, 0, answer};
                return true;
            }
        }
    }
    return false;
}

// Moves one end of the axis line or one mid point by the pointer's movement along the dragged
// axis. The tooth is looked up again on each move by the rules used for picking, so the drag stops
// having effect if that tooth goes away.
void BracketScenePart::DragLinePoint(const Math::Vector& difference, bool first)
{
    namespace Handles = Geometry::SceneHandles;
    const Geometry::SceneMouseState& s = scene.mouseState;
    // There are two points of each kind, so an index other than 0 or 1, or an arm that is not an
    // axis, ends the call before anything is recorded or changed.
    if ((s.dragIndex != 0 && s.dragIndex != 1) || !Handles::IsAxis(s.dragAxis))
        return;
    Bracket* bracket = nullptr;
    GeometryObject* tooth = nullptr;
    if (s.dragKind == kAxisLineDrag) {
        bracket = GetToothBracket(scene.parameters.activeTooth);
    } else if (scene.setupTabVisible) {
        tooth = scene.GetSelectedGeometryObject();
        bracket = tooth ? scene.GetBracketOfType(tooth->GetType()) : nullptr;
    } else if (scene.ipaTabVisible) {
        tooth = scene.GetToothObject(scene.parameters.activeBracketTooth);
        bracket = GetToothBracket(scene.parameters.activeBracketTooth);
    }
    if (!bracket)
        return;
    BracketSettings& settings = bracket->GetSettings();
    // The mid points need a visible tooth and a defined pair. For an axis line drag the tooth is
    // still null here, which is why the kind is tested first.
    if (s.dragKind == kMidPointDrag && (!tooth || !tooth->IsVisible() || !settings.IsMidPointDefined()))
        return;
    // Recorded on the first move alone, and before the settings change, so a whole drag is one
    // undo step back to the state before it. If the command cannot be allocated, the drag goes on
    // unrecorded.
    if (first) {
        if (auto* command = new (std::nothrow)
                History::Brackets::HistoryCommandBracketSettings(nullptr, 0, bracket, settings))
            History::HistoryManager::Instance().AddCommand(command);
    }
    const unsigned i = unsigned(s.dragIndex);
    if (s.dragKind == kAxisLineDrag) {
        settings.SetAxisLinePoint(
            i, Handles::MoveAlongAxis(settings.GetAxisLinePoint(i), Math::Matrix(), s.dragAxis, difference));
    } else {
        // The mid points are kept in the tooth's own frame.
        Math::Point p = settings.GetMidPoint(int(i));
        // Just the component of the dragged axis is added: with a difference of (2, 5, 1) and the
        // y axis, y grows by 5 while x and z stay.
        Handles::AddToComponent(
            p, s.dragAxis,
            Handles::Component(Math::Point(difference.x, difference.y, difference.z), s.dragAxis));
        settings.SetMidPoint(i, p);
    }
    scene.Modified();
}

// Returns true when the kind of drag belongs to this part, even if nothing could be moved, and
// false for others, leaving repaint untouched. Callers can therefore pass the drag on after false.
bool BracketScenePart::DragHandle(const Math::Matrix& view, const Math::Point& previous,
                                  const Math::Point& current, const Math::Vector& difference, bool first,
                                  bool* repaint)
{
    const int kind = scene.mouseState.dragKind;
    if (kind == kAxisLineDrag || kind == kMidPointDrag) {
        DragLinePoint(difference, first);
        *repaint = true;
        return true;
    }
    if (kind != kBracketDrag && kind != kMotionDrag)
        return false;
    *repaint = true;
    const int tooth =
        kind == kBracketDrag ? scene.parameters.activeBracketTooth : scene.parameters.activeMotion;
    GeometryObject* object = scene.GetToothObject(tooth);
    // The tooth may be gone in the middle of a drag. The drag is still this part's own, so the
    // answer remains true.
    if (!object)
        return true;
    // The same product of view and full object matrix that PickHandle used, so the pointer is
    // compared with the handles in the space in which they were hit.
    Math::Matrix toPointer = view;
    toPointer.Multiply(scene.Jobs().GetFullObjectMatrix(object));
    if (kind == kBracketDrag) {
        Bracket* bracket = GetToothBracket(tooth);
        if (!bracket)
            return true;
        bracket->Drag(object, toPointer, previous, current, first, false);
        // Follows the bracket's move, since it has to work from the new position. Dragging a
        // motion appliance does not call it.
        scene.Placement().CalculateSoftTissueMovement(true, true, nullptr, false);
    } else if (Motion* motion = GetMotionByIndex(tooth)) {
        motion->DragHandle(object, toPointer, previous, current, first);
    }
    return true;
}

// Axis line and mid point drags wrote their settings on every move, so nothing is left to finish
// and they are simply acknowledged. Unknown kinds give false.
bool BracketScenePart::EndHandleDrag(int kind)
{
    if (kind != kBracketDrag && kind != kMotionDrag)
        return kind == kAxisLineDrag || kind == kMidPointDrag;
    // The drag glued quickly on each move; the release glues every shown tooth's bracket
    // (or appliance) fully.
    for (GeometryObject* object : scene.objects) {
        if (!object || !object->IsVisible() || !object->IsTooth())
            continue;
        const int tooth = scene.Placement().GetToothMapKey(object->GetType());
        // The maps are asked for the 32 tooth keys alone; an object whose key lies outside 0 to 31
        // is passed over.
        if (tooth < 0 || tooth > 31)
            continue;
        if (kind == kBracketDrag) {
            if (Bracket* bracket = GetToothBracket(tooth))
                bracket->FinishDrag(object);
        } else if (Motion* motion = GetMotionByIndex(tooth)) {
            motion->EndDrag(object);
        }
        scene.Changed2();
        scene.Changed1();
    }
    // Emptied once, after all teeth are glued, so that the list does not carry objects of this
    // drag into later work.
    scene.Jobs().changedObjects.clear();
    return true;
}

// ---------------------------------------------------------------- removal

bool BracketScenePart::HasToothRecords(int tooth) const
{
    // A bracket alone counts as a record; a tooth that has just a motion appliance answers false.
    return GetToothBracket(tooth) != nullptr;
}

// Empties the settings but keeps the Bracket object in the map, so pointers to it stay valid and
// the recorded command still has its bracket.
void BracketScenePart::ClearToothRecords(int tooth, History::HistorySet* set)
{
    Bracket* bracket = GetToothBracket(tooth);
    if (!bracket)
        return;
    // The command is given the settings while they are still filled, so it has to come before
    // ClearSettings. With a null set the settings are cleared without a record.
    if (set)
        set->Add(new (std::nothrow) History::Brackets::HistoryCommandBracketSettings(set, 0, bracket,
                                                                                     bracket->GetSettings()));
    bracket->ClearSettings();
}

// The brackets go with the scene's contents; the motion appliances stay until the scene
// itself goes.
void BracketScenePart::Clear()
{
    // The part owns the brackets through plain pointers. The map is emptied right after the
    // deletes, because GetToothBracket would otherwise return freed objects.
    for (auto& entry : brackets)
        delete entry.second;
    brackets.clear();
}

// Frees the motion appliances alone. The brackets are freed by Clear, which is not called from
// here, so it has to run before the part goes.
BracketScenePart::~BracketScenePart()
{
    for (auto& entry : motions)
        delete entry.second;
    motions.clear();
}

} // namespace Brackets
} // namespace Mivo
