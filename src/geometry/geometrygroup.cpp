/*
 * Implements a scene group that stores no members: it asks the owner for the items carrying its
 * ownId whenever it walks them, duplicates them or derives axes. Undoable setters hand the current
 * parameters to a history command before writing the new value, so that order must stay. Changes
 * made into a caller's set send no notifications; the other effective changes do. Change
 * notifications are held back during an update, while Modified is not.
 */
#include "geometry/geometrygroup.h"

#include <QCoreApplication>
#include <type_traits>

#include "geometry/duplicatecontext.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroupobserver.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "history/commandsset.h"
#include "geometry/historycommandgeometrygroup.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/md5.h"
#include "utils/colorcycle.h"

namespace Mivo {
namespace Geometry {

namespace {

// The scene's group-observer part (null while the scene does not provide one).
template <class Scene> GeometryGroupObserver* GroupObserverOf(Scene* scene)
{
    // Decided at compile time: the discarded branch is not instantiated, so a scene type without
    // the observer base still compiles.
    if constexpr (std::is_base_of<GeometryGroupObserver, Scene>::value)
        return scene;
    else
        return nullptr;
}

} // namespace

GeometryGroup::GeometryGroup(Geometry* owner_) : Moveable(owner_) {}

GeometryGroup::~GeometryGroup() = default;

// The pointers are not owned, and an observer added twice is notified twice.
void GeometryGroup::AddObserver(GeometryGroupObserver* o)
{
    if (o)
        observers.push_back(o);
}

void GeometryGroup::ClearObservers()
{
    observers.clear();
}

void GeometryGroup::NotifyChange4()
{
    if (IsUpdating())
        return;
    for (GeometryGroupObserver* o : observers)
        o->Changed0();
}

void GeometryGroup::NotifyChange1() {}

void GeometryGroup::NotifyChange5()
{
    if (IsUpdating())
        return;
    for (GeometryGroupObserver* o : observers)
        o->Changed2();
}

void GeometryGroup::NotifyChange0()
{
    if (IsUpdating())
        return;
    for (GeometryGroupObserver* o : observers)
        o->Changed1();
}

void GeometryGroup::NotifyModified()
{
    for (GeometryGroupObserver* o : observers)
        o->Modified();
}

void GeometryGroup::CreateHistoryCommand(History::HistorySet* set)
{
    auto* command = new History::Geometry::HistoryCommandGeometryGroup(set, 0, owner, this, &parameters);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

std::vector<Item3D*> GeometryGroup::GetMembers() const
{
    if (!owner)
        return {};
    return owner->GetItemsOfGroup(parameters.ownId);
}

// The list is fetched after the callable has run on the group, and it is a separate vector, so
// regrouping during the walk does not disturb this loop. Skipping this group prevents endless
// recursion if it carries its own id as group id.
void GeometryGroup::ForEach(const std::function<void(Item3D*)>& callable)
{
    callable(this);
    for (Item3D* member : GetMembers())
        if (member && member != this)
            member->ForEach(callable);
}

bool GeometryGroup::IsTooth() const
{
    if (!owner)
        return false;
    for (GeometryObject* object : owner->GetGeometryObjectsOfGroup(parameters.ownId))
        if (object && GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            return true;
    return false;
}

// Sums the members' freshly computed axes, then makes the result perpendicular. With axial (0,0,1)
// and a summed sagittal direction (0,1,1), coronal falls along x, and the second cross product
// turns sagittal to (0,1,0), dropping its axial part.
void GeometryGroup::CalculateAxes()
{
    Math::Vector first(0.0f, 0.0f, 0.0f), second(0.0f, 0.0f, 0.0f);
    for (Item3D* member : GetMembers()) {
        Moveable* moveable = dynamic_cast<Moveable*>(member);
        if (!moveable || moveable == this)
            continue;
        moveable->CalculateAxes();
        first += moveable->GetAxialAxis();
        second += moveable->GetSagittalAxis();
    }
    first.Normalize();
    second.Normalize();
    axialAxis = first;
    coronalAxis = axialAxis.CrossProduct(second);
    sagittalAxis = coronalAxis.CrossProduct(axialAxis);
    axialAxis *= 20.0f;
    sagittalAxis *= 20.0f;
    coronalAxis *= 20.0f;
}

// Takes the copy's id before visiting members, so nested groups get later ids: starting at 7, this
// copy is 7 and a nested one 8. Nested copies enter context.groups before their parent. One member
// that is not Moveable or fails to copy fails the whole call.
Moveable* GeometryGroup::Duplicate(DuplicateContext& context)
{
    const int32_t copyId = context.nextGroupId++;
    const int32_t parentId = context.groupId;
    auto* copy = new GeometryGroup(owner);
    if (context.set)
        context.set->Add(
            new History::Geometry::HistoryCommandGeometryGroup(context.set, 2, owner, copy, nullptr));
    for (Item3D* member : GetMembers()) {
        // Set again for each member, because duplicating a nested group leaves that group's id
        // here.
        context.groupId = copyId;
        Moveable* moveable = dynamic_cast<Moveable*>(member);
        if (!moveable || !moveable->Duplicate(context)) {
            // Without a set nothing else refers to the unfinished copy.
            if (!context.set)
                delete copy;
            return nullptr;
        }
    }
    // Assigns only the base part; the group's own fields follow one by one, and the copied groupId
    // is replaced below by the parent's id.
    static_cast<MoveableParameters&>(copy->parameters) = parameters;
    copy->parameters.name = parameters.name;
    copy->parameters.spareFlag = parameters.spareFlag;
    copy->parameters.beforeTreatment = parameters.beforeTreatment;
    copy->parameters.afterTreatment = parameters.afterTreatment;
    copy->parameters.secondColor = parameters.secondColor;
    copy->parameters.name =
        parameters.name + L" " + QCoreApplication::translate("GeometryGroup", "Duplicate").toStdWString();
    std::wstring colorName;
    copy->parameters.color.SetColorFromRGB(Utils::GetNextColor(colorName));
    copy->parameters.secondColor = copy->parameters.color;
    copy->parameters.ownId = copyId;
    if (owner)
        copy->AddObserver(GroupObserverOf(owner));
    copy->parameters.groupId = parentId;
    context.groups.push_back(copy);
    return copy;
}

// An alpha-only difference counts as no change, and the group keeps its own alpha.
void GeometryGroup::SetColor(const ColorRGBA& color)
{
    if (color.PackColorRGB() == parameters.color.PackColorRGB())
        return;
    parameters.color.red = color.red;
    parameters.color.green = color.green;
    parameters.color.blue = color.blue;
    NotifyModified();
    NotifyChange0();
    NotifyChange5();
}

void GeometryGroup::SetColorWithHistory(const ColorRGBA& color)
{
    if (color.PackColorRGB() == parameters.color.PackColorRGB())
        return;
    History::CommandsSet set(true);
    set.Add(new History::Geometry::HistoryCommandGeometryGroup(&set, 0, owner, this, &parameters));
    parameters.color.red = color.red;
    parameters.color.green = color.green;
    parameters.color.blue = color.blue;
    set.NotifyChange0();
    set.NotifyChange5();
    NotifyModified();
}

// An unchanged value returns early, leaving no empty undo step. Given a set, the caller must
// submit it and notify; without one, a new set goes to the history manager and observers are told
// here.
void GeometryGroup::SetFlag(bool GeometryGroupParameters::*flag, bool value, History::HistorySet* set)
{
    if (parameters.*flag == value)
        return;
    History::HistorySet* ownSet = set ? nullptr : new History::HistorySet();
    CreateHistoryCommand(set ? set : ownSet);
    parameters.*flag = value;
    if (set)
        return;
    History::HistoryManager::Instance().AddSet(ownSet);
    NotifyModified();
    NotifyChange5();
    NotifyChange0();
}

void GeometryGroup::SetFollowsBaseMatrix(bool value, History::HistorySet* set)
{
    SetFlag(&GeometryGroupParameters::followsBaseMatrix, value, set);
}

void GeometryGroup::SetBeforeTreatment(bool value, History::HistorySet* set)
{
    SetFlag(&GeometryGroupParameters::beforeTreatment, value, set);
}

void GeometryGroup::SetAfterTreatment(bool value, History::HistorySet* set)
{
    SetFlag(&GeometryGroupParameters::afterTreatment, value, set);
}

void GeometryGroup::SetName(const std::wstring& name)
{
    if (name == parameters.name)
        return;
    CreateHistoryCommand(nullptr);
    parameters.name = name;
    NotifyChange0();
    NotifyModified();
}

// A null set changes alpha without recording it.
void GeometryGroup::SetTransparencyInSet(float alpha, History::HistorySet* set)
{
    if (set)
        CreateHistoryCommand(set);
    parameters.color.alpha = alpha;
}

// Has no equality check: repeating the same alpha with record set still adds an undo step.
void GeometryGroup::SetTransparency(float alpha, bool record)
{
    if (record)
        CreateHistoryCommand(nullptr);
    parameters.color.alpha = alpha;
    NotifyModified();
    NotifyChange0();
    NotifyChange5();
}

// The feeding order is part of the digest; renaming or recolouring the group leaves it unchanged.
void GeometryGroup::AddToDigest(Math::MD5& digest) const
{
    digest.UpdateByte(parameters.visible ? 1 : 0);
    digest.UpdateByte(parameters.followsBaseMatrix ? 1 : 0);
    digest.UpdateInt(parameters.ownId);
}

} // namespace Geometry
} // namespace Mivo
