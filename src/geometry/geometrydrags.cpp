// The scene's handle and object drags: the press that grabs a tooth, an attachment or an
// implant, every move of the grabbed item by its drag kind, and the release that ends it.
// Each kind records at most one undo step, on its first move; arch points record one per
// move.
#include "geometry/geometry.h"
#include "geometry/scenehandles.h"
#include "geometry/scenepart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenejobs.h"
#include "geometry/sceneowner.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"
#include "math/vector.h"
#include "utils/modifierkeysstate.h"

namespace Mivo {
namespace Geometry {

// These hooks are empty until something is assigned to them. Calling an empty std::function
// throws, so the drag code below tests a hook before each call and does nothing without it.
std::function<bool(Geometry&, int, int, int, int, const Math::GeometryObjectPoint&)>
    SceneDragHooks::setElementPoint;
std::function<bool(Geometry&, uint8_t, const Math::GeometryObjectPoint&, History::HistorySet*)>
    SceneDragHooks::addNoteStrokePoint;
std::function<void(Geometry&, int, bool, const Math::Matrix&, const Math::Point&, const Math::Point&, bool)>
    SceneDragHooks::dragImplant;
std::function<void(Geometry&, int)> SceneDragHooks::endImplantDrag;
std::function<void(Geometry&, int, int, const int[2], const Math::GeometryObjectPoint&, bool)>
    SceneDragHooks::dragCephalometry;

namespace {

using History::HistoryManager;
using History::HistorySet;
using History::Geometry::HistoryCommandGeometry;

// Used when the dragged type has no object in the scene. Move and release both fall back to it, so
// that the release clears the flags of the item that was moved.
constexpr int kLowerGingivaType = 0x10700;
constexpr float kFarthestHit = 10000.0f;

using SceneHandles::AddToComponent;
using SceneHandles::Component;
using SceneHandles::IsAxis;

// A scene snapshot straight into the history (its own undo step).
void AddSceneCommand(Geometry* scene)
{
    // If the allocation fails the drag goes on without an undo step.
    if (auto* command = new (std::nothrow) HistoryCommandGeometry(nullptr, 0, scene, nullptr))
        HistoryManager::Instance().AddCommand(command);
}

// Smallest distance of p to the bone curve, taken over its first segment and then its
// points, stopping at the first one below the limit.
float DistanceToBone(const std::vector<Math::Point>& bone, const Math::Point& p, float limit)
{
    // The curve must have at least two points; the caller checks this.
    const Math::Point& a = bone[0];
    const Math::Point& b = bone[1];
    const Math::Vector ab(b - a);
    const double length2 = double(ab.x) * ab.x + double(ab.y) * ab.y + double(ab.z) * ab.z;
    double t = 0.0;
    // When the first two points coincide the division is skipped and t stays 0, which makes the
    // first point the foot. Clamping keeps the foot on the segment.
    if (length2 > 0.0)
        t = std::clamp(
            ((p.x - a.x) * double(ab.x) + (p.y - a.y) * double(ab.y) + (p.z - a.z) * double(ab.z)) / length2,
            0.0, 1.0);
    // With a = (0, 0, 0), b = (10, 0, 0) and p = (4, 3, 0), t is 40 / 100 = 0.4, the foot is (4,
    // 0, 0) and the distance 3.
    const Math::Point foot(float(a.x + ab.x * t), float(a.y + ab.y * t), float(a.z + ab.z * t));
    float nearest = p.DistanceTo(foot);
    for (const Math::Point& q : bone) {
        // The caller only asks whether the distance is below the limit, so the search ends at the
        // first yes. A result below the limit is therefore not necessarily the smallest one.
        if (nearest < limit)
            break;
        nearest = std::min(nearest, p.DistanceTo(q));
    }
    return nearest;
}

// Gathers the type codes of an object and its attachments, or of all objects whose top-most group
// is the given one. The set drops duplicates, such as an attachment reached both through its tooth
// and as a member.
void CollectCodes(Geometry& scene, Item3D* item, std::set<int32_t>& codes)
{
    if (auto* object = dynamic_cast<GeometryObject*>(item)) {
        codes.insert(object->GetType());
        for (GeometryObject* attachment : object->GetParameters().attachments)
            if (attachment)
                codes.insert(attachment->GetType());
        return;
    }
    if (auto* group = dynamic_cast<GeometryGroup*>(item)) {
        for (GeometryObject* member : scene.GetGeometryObjects())
            if (member && scene.GetRootGeometryGroup(member) == group)
                CollectCodes(scene, member, codes);
    }
}

// Moves one point of the articulator along one axis of the scene's own frame: the point is taken
// into that frame, shifted, limited and taken back.
void DragArticulatorPoint(Geometry& g, const Math::Vector& difference, bool first)
{
    SceneMouseState& s = g.mouseState;
    // Checked before the snapshot, so that a grab without a valid point or axis leaves no undo
    // step.
    if (s.dragIndex < 0 || s.dragIndex > 2 || !IsAxis(s.dragAxis))
        return;
    if (first) {
        AddSceneCommand(&g);
        s.articulatorDragTotal = 0.0f;
        s.articulatorAccumulating = 1;
    }
    // The order of the points is the meaning of the drag index: 0 right condyle, 1 left condyle, 2
    // incisal point.
    Math::Point* points[3] = {&g.parameters.rightCondylePoint, &g.parameters.leftCondylePoint,
                              &g.parameters.incisalPoint};
    Math::Point& point = *points[s.dragIndex];
    // A copy, since Invert works in place and the scene matrix is needed again for the way back.
    // Without an inverse the point stays where it is.
    Math::Matrix inverse = g.parameters.sceneMatrix;
    if (!inverse.Invert())
        return;
    Math::Point local = point.Transform(inverse);
    const float before = Component(local, s.dragAxis);
    float after = before + Component(Math::Point(difference.x, difference.y, difference.z), s.dragAxis);
    // The condyles never cross towards the midline: the first stays at x >= 5 mm, the
    // second at x <= -5 mm; the rest of the movement is dropped.
    if (s.dragAxis == 1 && s.dragIndex == 0)
        after = std::max(after, std::min(before, 5.0f));
    // A left condyle at x = -20 moved by 18 stops at -5 instead of -2. One already at -3 is not
    // pushed out: it may move outwards, but no nearer to the midline.
    if (s.dragAxis == 1 && s.dragIndex == 1)
        after = std::min(after, std::max(before, -5.0f));
    // Taken after the limits, so that the total counts what the point really moved and not what
    // the pointer asked for.
    const float applied = after - before;
    AddToComponent(local, s.dragAxis, applied);
    point = local.Transform(g.parameters.sceneMatrix);
    // Movement along axis 4 adds to the total and along the other axes subtracts: 2 mm along axis
    // 1 changes it by -2.
    if (s.dragAxis == 4)
        s.articulatorDragTotal += applied;
    else
        s.articulatorDragTotal -= applied;
    g.articulatorMatricesDirty = 1;
    g.Modified();
}

// The first call of a drag only records the undo step and the starting placement; the item moves
// from the second call on. The result tells whether to repaint: false when there is no object or
// the moved group is hidden.
bool DragToothObject(Geometry& g, const Math::Matrix& view, const Math::Point& previous,
                     const Math::Point& current, bool first)
{
    SceneMouseState& s = g.mouseState;
    // For this kind of drag the index holds a type code, not a position in a list.
    GeometryObject* object = g.GetGeometryObjectOfType(s.dragIndex);
    if (!object)
        object = g.GetGeometryObjectOfType(kLowerGingivaType);
    if (!object)
        return false;
    // An object in a group moves with its whole top-most group; one without a group moves alone.
    Item3D* root = g.GetRootGeometryGroup(object);
    auto* group = dynamic_cast<GeometryGroup*>(root);
    Moveable* item = group ? static_cast<Moveable*>(group) : static_cast<Moveable*>(object);

    HistorySet* set = nullptr;
    if (first) {
        // The step holds the scene record as it was at the press.
        set = new (std::nothrow) HistorySet();
        g.AddOcclusionRefreshCommand(set);
        if (set)
            set->Add(new (std::nothrow) HistoryCommandGeometry(set, 0, &g, nullptr));
    }
    // Selected only after the snapshot, so that the record still has the selection from before the
    // drag.
    g.parameters.selectedObjectType = object->GetType();
    if (first) {
        float angles[3] = {0, 0, 0};
        float translation[3] = {0, 0, 0};
        // The placement at the press is kept as the reference of the drag; FinishToolDrag sets it
        // back to zero.
        g.Placement().GetItemRotationAndTranslation(item, angles, translation);
        item->referenceRotation = Math::Point(angles[0], angles[1], angles[2]);
        item->referenceTranslation = Math::Point(translation[0], translation[1], translation[2]);
        s.objectMoved = 1;
        // Emptied first, so that the occlusion update on release covers only the objects of this
        // drag.
        g.Jobs().changedObjects.clear();
        CollectCodes(g, item, g.Jobs().changedObjects);
        if (set) {
            // The item's own placement goes into the same step, so one undo puts it back
            // where it stood at the press.
            item->ForEach([set](Item3D* each) {
                if (dynamic_cast<Moveable*>(each))
                    each->CreateHistoryCommand(set);
            });
        }
    }

    // A group can hold objects of both jaws, so both flags may be set. They choose the turning
    // direction and the bone curve, and tell the soft tissue which jaws to follow.
    bool upper = false;
    bool lower = false;
    if (group) {
        for (GeometryObject* member : g.objects) {
            if (!member || g.GetRootGeometryGroup(member) != group)
                continue;
            upper = upper || GeometryObjectTypes::IsUpperJawObject(member->GetType());
            lower = lower || GeometryObjectTypes::IsLowerJawObject(member->GetType());
        }
    } else {
        upper = GeometryObjectTypes::IsUpperJawObject(object->GetType());
        lower = GeometryObjectTypes::IsLowerJawObject(object->GetType());
    }

    bool shown = true;
    if (!first) {
        // Decided once per drag, Shift before Control: changing the keys during the drag
        // does not switch between turning and moving.
        const Utils::ModifierKeysState& keys = Utils::GetModifierKeysState();
        // Until Shift or Control is held the kind stays 0 and the item does not move.
        if (s.transformKind == 0)
            s.transformKind = keys.shift ? 2 : keys.control ? 1 : 0;
        if (s.transformKind != 0) {
            // The displacement in the item's own frame, at the depth of its pivot, so that
            // the item follows the pointer in a perspective view too.
            Math::Matrix sv = g.Picking().SceneView(view);
            // The inverse is made on a copy because the forward matrix still has to give the
            // pivot's depth. If it cannot be inverted, the displacement stays zero.
            Math::Matrix inverse = sv;
            Math::Vector d(0.0f, 0.0f, 0.0f);
            if (inverse.Invert()) {
                const float depth = item->GetPivotPoint().Transform(sv).z;
                const Math::Point a = Math::Point(previous.x, previous.y, depth).Transform(inverse);
                const Math::Point b = Math::Point(current.x, current.y, depth).Transform(inverse);
                d = Math::Vector(b - a);
            }
            const bool attachment = !group && object->IsAttachment();
            if (s.transformKind == 2) {
                item->rotating = true;
                // A displacement of (2, 1, 0) turns an upper item by (1, -2, 0) and an item of the
                // lower jaw alone by (-1, 2, 0): the signs are mirrored for the lower jaw.
                const Math::Point angles =
                    lower && !upper ? Math::Point(-d.y, d.x, 0.0f) : Math::Point(d.y, -d.x, 0.0f);
                item->Rotate(angles, false, nullptr, attachment);
            } else {
                item->translating = true;
                bool allowed = true;
                // The restriction holds for single objects only; a group moves freely.
                if (!group && g.movementRestriction) {
                    const std::vector<Math::Point>* bone = upper   ? &g.Placement().upperBonePoints
                                                           : lower ? &g.Placement().lowerBonePoints
                                                                   : nullptr;
                    // With fewer than two bone points there is no segment to measure against, so
                    // the movement is allowed.
                    if (bone && bone->size() >= 2) {
                        const float thickness =
                            ApplicationSettings::ApplicationSettings::Instance().GetBoneThickness();
                        // The centre is tested where this move would put it. A move that ends too
                        // far from the bone is dropped whole, not shortened to the limit.
                        const Math::Point centre = object->GetParameters().centerPoints[0] + d;
                        // The limit itself is excluded: with a thickness of 2, a distance of 1.9
                        // is allowed and 2.0 is not.
                        allowed = DistanceToBone(*bone, centre, thickness) < thickness;
                    }
                }
                if (allowed)
                    item->Translate(d, false, nullptr, attachment);
            }
            if (group) {
                shown = group->IsVisible();
                // A hidden group still moves, but gets no collision test and no repaint.
                if (shown)
                    g.Picking().DetectCollisionsOfGroup(group);
            } else {
                g.Picking().DetectCollisionsOfObject(object);
            }
        }
    }
    // While moving, a map that is not updated automatically is switched off rather than
    // left showing the old contacts.
    if (g.parameters.colourMapOn && g.parameters.colourMapMode == 1 && !g.parameters.autoUpdateOcclusion) {
        g.parameters.colourMapOn = false;
        g.parameters.colourMapMode = 0;
    }
    // Called on the first move too, when the set exists to take its records; on later moves the
    // set is null.
    g.Placement().CalculateSoftTissueMovement(upper, lower, set, first);
    ClearInterproximalContacts(&g);
    if (set) {
        // An empty set would be an undo step that changes nothing, so it is deleted. The set goes
        // to the history only now, after the soft tissue had its chance to add to it.
        if (set->IsEmpty())
            delete set;
        else
            HistoryManager::Instance().AddSet(set);
    }
    return shown;
}

} // namespace

// ---------------------------------------------------------------- press

// ---------------------------------------------------------------- moves

void ScenePicking::DragAppliance(const Math::Matrix& view, const Math::Point& previous,
                                 const Math::Point& current, const Math::Vector& difference, bool recordFirst)
{
    SceneMouseState& s = Self().mouseState;
    // A case that breaks off early still repaints; only the tooth drag and the handles of the
    // parts decide for themselves.
    bool repaint = true;
    // What the drag index means depends on the kind: a position in a list of points, implants or
    // pictures for some, a type code for teeth.
    switch (s.dragKind) {
    case 1: {
        // All checks come before the snapshot, so a rejected move makes no undo step.
        if (s.dragIndex < 0 || s.dragIndex > 2 || Self().parameters.planePoints.size() < 3 ||
            !IsAxis(s.dragAxis))
            break;
        if (recordFirst)
            AddSceneCommand(&Self());
        Math::Point& p = Self().parameters.planePoints[std::size_t(s.dragIndex)];
        AddToComponent(p, s.dragAxis,
                       Component(Math::Point(difference.x, difference.y, difference.z), s.dragAxis));
        Self().Modified();
        break;
    }
    case 2:
        DragArticulatorPoint(Self(), difference, recordFirst);
        break;
    case 8: {
        Math::Point point;
        std::vector<Math::Point>& points = Self().parameters.drillGuideSettings.points;
        // The index is checked again on each move, and a pointer that hits nothing leaves the
        // point in its last place.
        if (s.dragIndex < 0 || s.dragIndex >= int(points.size()) ||
            !PickAdditionalPoint(current.x, current.y, view, &point))
            break;
        if (recordFirst) {
            // The notifications are sent once, at the start; later moves only repaint, and the
            // release announces the final position.
            AddSceneCommand(&Self());
            Self().Changed2();
            Self().Changed1();
        }
        // The picked position replaces the point instead of being added to it, so small errors do
        // not build up over a long drag.
        points[std::size_t(s.dragIndex)] = point;
        break;
    }
    case 9:
    case 11: {
        // The point under the cursor on the picture placed in the scene; a miss holds the
        // landmark where it is.
        Math::GeometryObjectPoint picked;
        if (!PickXRayPicturePoint(current.x, current.y, view, &picked, true))
            break;
        const int mode = Self().parameters.toolMode;
        // Only kind 9 outside tool modes 33 and 34 moves a landmark; kind 11 and these two modes
        // go to the tracing.
        if (s.dragKind == 9 && mode != 33 && mode != 34) {
            // A point within 0.001 of the origin is treated as no hit, so the landmark does not
            // jump there.
            if (picked.point.DistanceTo(Math::Point(0, 0, 0)) <= 0.001f)
                break;
            // The landmark is offered to all parts, without stopping at the first.
            for (const auto& part : Self().sceneParts)
                part->MoveXRayLandmark(s.dragIndex, picked.point, recordFirst);
            break;
        }
        // Elements of the tracing (contours, help lines) are moved by the tracing itself.
        if (SceneDragHooks::dragCephalometry)
            SceneDragHooks::dragCephalometry(Self(), s.dragKind, s.dragIndex, s.cephalometryElements, picked,
                                             recordFirst);
        break;
    }
    case 10:
        repaint = DragToothObject(Self(), view, previous, current, recordFirst);
        break;
    case 13: {
        if (s.dragIndex < 0 || s.dragIndex >= int(Self().implants.size()) ||
            !Self().implants[std::size_t(s.dragIndex)])
            break;
        const Utils::ModifierKeysState& keys = Utils::GetModifierKeysState();
        // Chosen once per drag like the tooth drag, but here Control comes before Shift: with both
        // held an implant gets kind 1, a tooth kind 2.
        if (s.transformKind == 0)
            s.transformKind = keys.control ? 1 : keys.shift ? 2 : 0;
        if (s.transformKind != 0 && SceneDragHooks::dragImplant)
            SceneDragHooks::dragImplant(Self(), s.dragIndex, s.transformKind == 1, view, previous, current,
                                        recordFirst);
        break;
    }
    case 17: {
        if (s.dragIndex < 0 || s.dragIndex > 3 || !IsAxis(s.dragAxis))
            break;
        // Starts at zero and takes only the component of the grabbed axis, so the picture does not
        // slip sideways.
        Math::Point t(0.0f, 0.0f, 0.0f);
        AddToComponent(t, s.dragAxis,
                       Component(Math::Point(difference.x, difference.y, difference.z), s.dragAxis));
        Self().placedPictures[s.dragIndex].Translate(t.x, t.y, t.z, recordFirst, nullptr);
        Self().Modified();
        break;
    }
    default:
        // The handles of the parts' items: the part whose kind it is moves them.
        repaint = false;
        // The parts are asked in turn until one accepts the drag; the break leaves only this loop.
        // Repainting is off unless a part turns it on.
        for (const auto& part : Self().sceneParts)
            if (part->DragHandle(view, previous, current, difference, recordFirst, &repaint))
                break;
        break;
    }
    if (repaint)
        Self().Changed0();
}

// ---------------------------------------------------------------- release

void ScenePicking::FinishToolDrag()
{
    toolDragActive = false;
    SceneMouseState& s = Self().mouseState;
    s.articulatorAccumulating = 0;
    switch (s.dragKind) {
    case 8:
        // The moves after the first one only repainted, so the final position of the point is
        // announced here.
        Self().Changed1();
        break;
    case 10: {
        // The same lookup as in DragToothObject, fallback included, so that it reaches the item
        // that was moved.
        GeometryObject* object = Self().GetGeometryObjectOfType(s.dragIndex);
        if (!object)
            object = Self().GetGeometryObjectOfType(kLowerGingivaType);
        if (object) {
            Item3D* root = Self().GetRootGeometryGroup(object);
            if (auto* item = dynamic_cast<Moveable*>(root ? root : object)) {
                item->ClearMoveFlags();
                item->referenceRotation = Math::Point(0.0f, 0.0f, 0.0f);
                item->referenceTranslation = Math::Point(0.0f, 0.0f, 0.0f);
            }
        }
        // The flag is set by the first move, so a press and release without a move does not start
        // an occlusion update.
        if (s.objectMoved) {
            s.objectMoved = 0;
            // Without automatic updating nothing is recomputed here, even if a map is shown.
            if (Self().IsOcclusionShown() && Self().parameters.autoUpdateOcclusion)
                Self().Jobs().UpdateOcclusionOfChangedObjects();
        }
        break;
    }
    case 13:
        if (SceneDragHooks::endImplantDrag)
            SceneDragHooks::endImplantDrag(Self(), s.dragIndex);
        break;
    default:
        // The first part that recognises the kind as its own ends the drag, and the others are not
        // asked.
        for (const auto& part : Self().sceneParts)
            if (part->EndHandleDrag(s.dragKind))
                break;
        break;
    }
    // Cleared last, since the branches above still read the kind. Clearing the transform kind lets
    // the next drag choose between turning and moving again.
    s.dragKind = 0;
    s.transformKind = 0;
}

} // namespace Geometry
} // namespace Mivo
