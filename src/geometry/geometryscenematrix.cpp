// The scene matrix and the named matrix sets of the scene's objects.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/sceneorientation.h"
#include "geometry/scenepart.h"
#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"
#include "math/vector.h"
#include "utils/log.h"

#include <QCoreApplication>

#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// a x b x c, applied to a point: c first.
Math::Matrix Product(const Math::Matrix& a, const Math::Matrix& b, const Math::Matrix& c)
{
    Math::Matrix result = a;
    result.Multiply(b);
    result.Multiply(c);
    return result;
}

} // namespace

void SceneOrientation::SetSceneOrientation(const Math::Point& translation, const Math::Vector& a,
                                           const Math::Vector& b)
{
    Math::Matrix rotation;
    rotation.SetFromAxes(a, b);
    rotation.Invert();
    Math::Matrix m;
    m.Translate(translation.x, translation.y, translation.z);
    m.Multiply(rotation);
    Self().SetSceneMatrix(m);
}

void SceneSettersMembers::SetSceneMatrix(Math::Matrix m)
{
    // A matrix without inverse (picked axes along one line give one) would move every
    // object and leave a scene that cannot be turned back: refused, nothing recorded.
    Math::Matrix q = m;
    if (!q.Invert())
        return;
    const Math::Matrix old = Self().parameters.sceneMatrix;
    History::CommandsSet set(true);
    set.Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(&set, 0, &Self(), nullptr));
    // Each object keeps its place on screen: m x n equals the old scene matrix times the
    // old transform.
    for (GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        set.Add(new (std::nothrow)
                    History::Geometry::HistoryCommandGeometryObject(&set, 0, &Self(), object, nullptr));
        object->SetMatrix(Product(q, old, object->GetMatrix()));
        for (Math::Point& point : object->GetParameters().centerPoints)
            point = point.Transform(old).Transform(q);
    }
    for (const auto& part : Self().sceneParts)
        part->MoveWithScene(q, old, set);
    Self().parameters.toolMode = 0;
    Self().parameters.sceneMatrix = m;
    Self().parameters.toolPoints.clear();
    Self().Modified();
    set.NotifyChange5();
    set.NotifyChange0();
}

void SceneNamedMatrixSets::SetFinalNamedMatrixIndex(int index, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(new (std::nothrow)
                        History::Geometry::HistoryCommandGeometry(target, 0, &Self(), nullptr));
    ClearInterproximalContacts(&Self());
    // The manager's own step with the set, so that it records and does not notify.
    History::HistorySet discarded;
    Self().NamedMatricesManager::SetInitialId(static_cast<uint32_t>(index), target ? target : &discarded);
    if (set)
        return;
    History::HistoryManager::Instance().AddSet(own);
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

void SceneNamedMatrixSets::SelectNamedMatrix(int index, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(new (std::nothrow)
                        History::Geometry::HistoryCommandGeometry(target, 0, &Self(), nullptr));
    ClearInterproximalContacts(&Self());
    History::HistorySet discarded;
    Self().NamedMatricesManager::SetActiveId(static_cast<uint32_t>(index), target ? target : &discarded);
    if (set)
        return;
    History::HistoryManager::Instance().AddSet(own);
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

void SceneNamedMatrixSets::ApplyNamedMatrixToTeeth(int index)
{
    const uint32_t id = static_cast<uint32_t>(index);
    for (GeometryObject* object : Self().objects) {
        if (!object || !GeometryObjectTypes::IsToothOrAttachment(object->GetType()) || object->IsAttachment())
            continue;
        object->SetMatrixCopy(object->HasNamedMatrix(id) ? object->GetNamedMatrix(id) : Math::Matrix());
    }
}

void SceneNamedMatrixSets::StoreObjectMatrixAsNamed1(GeometryObject* object)
{
    if (!object)
        return;
    Math::Matrix live;
    object->GetCurrentMatrix(live);
    Self().SetOwnerMatrix(object, 1, live, nullptr);
}

// A named matrix set "Intermediate" holding every tooth's current matrix, one undo step.
void SceneQueriesMembers::AddNewIntermediateMatrix()
{
    History::HistorySet* set = new History::HistorySet();
    const uint32_t id =
        Self().CreateNamedMatrix(QCoreApplication::translate("Geometry", "Intermediate").toStdWString(), set);
    Utils::Log("Nowa macierz z ID: %u", static_cast<unsigned>(id));
    for (GeometryObject* object : Self().objects) {
        if (!object || !GeometryObjectTypes::IsToothOrAttachment(object->GetType()) || object->IsAttachment())
            continue;
        Self().SetOwnerMatrix(object, id, object->GetCurrentMatrix(), set);
    }
    History::HistoryManager::Instance().AddSet(set);
    // Redraw, view update, structure changed.
    Self().Changed0();
    Self().Changed2();
    Self().Changed1();
}

} // namespace Geometry
} // namespace Mivo
