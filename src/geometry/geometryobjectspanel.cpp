// Scene operations of the 3D objects panel: selecting a list row, the picks of its point
// tools, the initial position of an object and moving an object up to its first contact.
#include "geometry/geometryobjectspanel.h"

#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenepicking.h"
#include "geometry/scenetoothrelations.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/point.h"

#include <new>
#include <vector>

namespace Mivo {
namespace Geometry {

// The id is an object type or a group id, depending on isObject. Only the matching field is
// overwritten, so the other keeps its last value.
void SelectListItem(Geometry& scene, int id, bool isObject)
{
    GeometryParameters& parameters = scene.GetParameters();
    if (isObject ? !scene.GetGeometryObjectOfType(id) : !scene.FindGeometryGroup(id))
        return;
    // Choosing the selected row again ends here and leaves no undo step that changes nothing.
    if (parameters.selectionIsObject == isObject &&
        (isObject ? parameters.selectedObjectType : parameters.selectedGroupId) == id)
        return;
    // The command is built while the parameters still hold the old selection. Without memory for
    // the set the selection still changes, just without an undo step.
    auto* set = new (std::nothrow) History::HistorySet;
    if (set) {
        // Undo gives the previous selection back.
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
        History::HistoryManager::Instance().AddSet(set);
    }
    parameters.selectionIsObject = isObject;
    if (isObject)
        parameters.selectedObjectType = id;
    else
        parameters.selectedGroupId = id;
    scene.NotifyViewsChanged();
    scene.NotifyActionsChanged();
}

// The tool mode decides where the point goes; a mode other than the two handled here returns false
// and changes nothing.
bool AddObjectsPanelPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    const GeometryParameters& parameters = scene.GetParameters();
    if (parameters.toolMode == 30) {
        // Intraoral points mark a rim of the selected object only.
        GeometryObject* object = scene.GetSelectedGeometryObject();
        if (!object || point.typeCode != object->GetType())
            return false;
        return object->AddSpecialPoint(point);
    }
    if (parameters.toolMode == 27) {
        GeometryObject* curve = scene.GetGeometryObjectOfType(parameters.toolTargetType);
        if (!curve || !curve->IsCurveObject())
            return false;
        Math::Point world;
        if (!scene.Picking().TransformGeometryObjectPoint(point, &world))
            return false;
        // The curve keeps its points in its own frame.
        Math::Matrix inverse = scene.Picking().GetGeometryObjectMatrix(curve->GetType());
        if (!inverse.Invert())
            return false;
        // The checks that reject a pick lie above, so a rejected one leaves neither a history
        // entry nor a changed curve. The mesh is rebuilt once the new point is in the list and
        // before the notifications go out.
        curve->CreateHistoryCommand(nullptr);
        curve->GetParameters().curvePoints.push_back(world.Transform(inverse));
        curve->RebuildCurveMesh();
        curve->NotifyModified();
        curve->NotifyChange4();
        curve->NotifyChange1();
        curve->NotifyChange0();
        return true;
    }
    return false;
}

void SetInitialPosition(Geometry& scene, GeometryObject* object)
{
    if (!object)
        return;
    // Unlike a list selection, the change is not made at all when the set cannot be allocated.
    auto* set = new (std::nothrow) History::HistorySet;
    if (!set)
        return;
    scene.SetOwnerMatrix(object, 1, object->GetMatrix(), set);
    History::HistoryManager::Instance().AddSet(set);
    scene.NotifyModified();
    scene.NotifyActionsChanged();
}

namespace {

// The placement that moves the object by d along the scene's vertical axis.
Math::Matrix RaisedTransform(const Math::Matrix& scene, const Math::Matrix& transform, float d)
{
    // The shift sits between the inverse scene matrix and the scene matrix, so d is measured along
    // the scene's axis and not the object's own; with d = 0 the two cancel and the transform comes
    // back.
    Math::Matrix m = scene;
    if (!m.Invert())
        m.SetIdentity();
    m.Translate(0.0f, 0.0f, d);
    m.Multiply(scene);
    m.Multiply(transform);
    return m;
}

} // namespace

// Returns false with the placement unchanged when no visible mesh of the opposite jaw exists, when
// nothing is met within reach, or when there is no free distance to move before the contact.
bool MoveUpToFirstContact(Geometry& scene)
{
    GeometryObject* object = scene.GetSelectedGeometryObject();
    if (!object || !object->IsVisible() || object->IsLocked() || object->GetFaceCount() == 0)
        return false;
    const bool lower = GeometryObjectTypes::IsLowerJawObject(object->GetType());
    std::vector<GeometryObject*> others;
    for (GeometryObject* other : scene.GetGeometryObjects())
        if (other && other != object && other->IsVisible() && other->GetFaceCount() > 0 &&
            (lower ? GeometryObjectTypes::IsUpperJawObject(other->GetType())
                   : GeometryObjectTypes::IsLowerJawObject(other->GetType())))
            others.push_back(other);
    if (others.empty())
        return false;

    const Math::Matrix start = object->GetParameters().transform;
    const Math::Matrix sceneMatrix = scene.GetSceneMatrix();
    const float direction = lower ? 1.0f : -1.0f;
    // Each call overwrites the object's transform and leaves it so, which is why the start
    // placement has to be put back after the search.
    const auto touches = [&](float d) {
        object->GetParameters().transform = RaisedTransform(sceneMatrix, start, direction * d);
        for (GeometryObject* other : others)
            if (scene.ToothRelations().IsCollisionBetween(object, other))
                return true;
        return false;
    };
    // Steps short enough not to pass through a thin part, then halving down to a hundredth
    // of a millimetre: the last distance without contact.
    constexpr float kReach = 20.0f;
    constexpr float kStep = 0.25f;
    bool found = false;
    float low = 0.0f;
    if (!touches(0.0f)) {
        for (float d = kStep; d <= kReach + 1e-4f; d += kStep) {
            if (touches(d)) {
                found = true;
                float high = d;
                // Keeps low free and high touching. For a contact at 1.1 the steps stop at 1.25
                // with low at 1.0; six halvings shrink the gap to about 0.004 and end with low
                // near 1.098.
                while (high - low > 0.005f) {
                    const float middle = 0.5f * (low + high);
                    (touches(middle) ? high : low) = middle;
                }
                break;
            }
            low = d;
        }
    }
    // Put back before the history command is created, so that it is made from the start placement
    // and not from the last trial, and before the returns below.
    object->GetParameters().transform = start;
    if (!found || low <= 0.0f)
        return false;
    auto* set = new (std::nothrow) History::HistorySet;
    if (!set)
        return false;
    object->CreateHistoryCommand(set);
    object->GetParameters().transform = RaisedTransform(sceneMatrix, start, direction * low);
    History::HistoryManager::Instance().AddSet(set);
    object->NotifyModified();
    object->NotifyChange0();
    object->NotifyChange5();
    scene.NotifyViewsChanged();
    scene.NotifyActionsChanged();
    return true;
}

} // namespace Geometry
} // namespace Mivo
