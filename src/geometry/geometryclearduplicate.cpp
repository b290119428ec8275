// Clearing parts of the scene, copying the selected object or group, writing every visible
// object to its own STL file, and the medical card.
#include "geometry/geometry.h"

#include "geometry/duplicatecontext.h"
#include "geometry/face.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/regionnotefaces.h"
#include "geometry/scenefiles.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/colorcycle.h"
#include "utils/log.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;
using History::Geometry::HistoryCommandGeometryObject;

// An object's name as a file name inside the export folder: separators cannot lead out of
// it, and the names that mean a folder ("", ".", "..") become "_". Everything else,
// blanks included, stays as the user typed it.
std::wstring ExportFileName(const std::wstring& name)
{
    if (name.empty() || name == L"." || name == L"..")
        return L"_";
    std::wstring result = name;
    for (wchar_t& c : result)
        if (c == L'/' || c == L'\\' || c == L'\0')
            c = L'_';
    return result;
}

} // namespace

void SceneStudyMembers::ClearToolMode()
{
    Self().SetToolMode(0, nullptr);
}

void SceneStudyMembers::ClearNoteRegion(uint8_t id)
{
    if (Self().regionNotes.find(id) == Self().regionNotes.end())
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    const bool changed = UnmarkRegionNoteFaces(&Self(), Self().objects, id, set);
    if (!changed) {
        delete set;
        return;
    }
    History::HistoryManager::Instance().AddSet(set);
    Self().Modified();
    Self().UpdateVertexBuffers(0);
    Self().Changed2();
    Self().Changed1();
}

int SceneStudyMembers::GetTypeCodeForCopy(int sourceCode) const
{
    // The study's own codes leave room for copies in the sub-index byte; compared models,
    // attachments and codes whose block is full take a code above every other.
    return Self().GetFreeGeometryObjectType(sourceCode);
}

namespace {

// Copies wait in the list with the placeholder code until all of them are in, so that
// each takes a code none of the others holds.
void GiveCopiesTheirCodes(Geometry& scene, std::vector<GeometryObject*>& objects)
{
    for (GeometryObject* object : objects)
        if (object && object->GetType() == GeometryObjectTypes::GetNoType())
            object->SetTypeCode(scene.GetTypeCodeForCopy(object->GetSourceType()));
}

} // namespace

void SceneStudyMembers::DuplicateSelectedObject(bool mirrored)
{
    if (!Self().parameters.selectionIsObject)
        return;
    // Without a set (no memory) the copy is still made, only without undo.
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    GeometryObject* source = Self().GetGeometryObjectOfType(Self().parameters.selectedObjectType);
    if (!source) {
        delete set;
        return;
    }
    auto* copy = new (std::nothrow) GeometryObject(&Self(), false);
    if (!copy) {
        delete set;
        return;
    }
    GeometryObjectParameters& record = copy->GetParameters();
    record = source->GetParameters();
    // The source's attachments stay the source's: a shared list would let the copy move
    // or remove them.
    record.attachments.clear();
    record.name =
        source->GetName() + L" " + QCoreApplication::translate("QLabel", "Duplicate").toStdWString();
    std::wstring colorName;
    record.color.SetColorFromRGB(Utils::GetNextColor(colorName));
    copy->SetTypeCode(GeometryObjectTypes::GetNoType());
    copy->SetSourceType(source->GetType());
    if (!copy->CopyMesh(source, mirrored ? 1 : 0)) {
        delete set;
        delete copy;
        return;
    }
    // The bounds come from the copied vertices: a mirrored copy's lie on the other side.
    copy->UpdateBoundBox();
    if (set)
        set->Add(new (std::nothrow) HistoryCommandGeometryObject(set, 2, &Self(), copy, nullptr));

    Self().objects.push_back(copy);
    copy->AddObserver(&Self());
    GiveCopiesTheirCodes(Self(), Self().objects);
    Self().OrderObjectsByTypeCode();

    // The snapshot keeps the selection before the copy, so undo selects the source again.
    if (set)
        set->Add(new (std::nothrow) HistoryCommandGeometry(set, 0, &Self(), nullptr));
    Self().parameters.selectionIsObject = true;
    Self().parameters.selectedObjectType = copy->GetType();
    History::HistoryManager::Instance().AddSet(set);
    // The copy is new content of the study.
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

void SceneStudyMembers::DuplicateSelectedGroup(bool mirrored)
{
    if (Self().parameters.selectionIsObject)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    GeometryGroup* source = Self().FindGeometryGroup(Self().parameters.selectedGroupId);
    if (!source) {
        delete set;
        return;
    }
    DuplicateContext context;
    // The copy sits where the source sits: in the source's parent group, if any.
    context.groupId = source->GetGroupId();
    context.nextGroupId = Self().GetNewGeometryGroupId();
    context.mirror = mirrored ? 1 : 0;
    context.set = set;
    Moveable* top = source->Duplicate(context);
    auto* topGroup = dynamic_cast<GeometryGroup*>(top);
    if (!topGroup) {
        // The set's "added" commands do not own what they name.
        delete set;
        for (Item3D* item : context.objects)
            delete item;
        for (Item3D* item : context.groups)
            delete item;
        return;
    }

    for (Item3D* item : context.objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        object->UpdateBoundBox();
        object->ClearObservers();
        object->AddObserver(&Self());
        Self().objects.push_back(object);
    }
    for (Item3D* item : context.groups) {
        auto* group = dynamic_cast<GeometryGroup*>(item);
        if (!group)
            continue;
        group->ClearObservers();
        group->AddObserver(&Self());
        Self().groups.push_back(group);
    }
    GiveCopiesTheirCodes(Self(), Self().objects);
    Self().OrderObjectsByTypeCode();

    if (set)
        set->Add(new (std::nothrow) HistoryCommandGeometry(set, 0, &Self(), nullptr));
    Self().parameters.selectionIsObject = false;
    Self().parameters.selectedGroupId = topGroup->GetId();
    History::HistoryManager::Instance().AddSet(set);
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

void SceneFiles::ExportVisibleObjectsSeperately(const std::wstring& prefix)
{
    // A file's progress runs a modal loop; the walk keeps the list it started with.
    const std::vector<GeometryObject*> list = Self().objects;
    std::set<std::wstring> written;
    for (GeometryObject* object : list) {
        if (!object || !object->IsVisible())
            continue;
        // Two objects of one name would write one file: the later one takes its own code.
        std::wstring name = ExportFileName(object->GetName());
        while (!written.insert(name).second)
            name += L"_" + std::to_wstring(object->GetType());
        const std::wstring path = prefix + name + L".stl";
        Utils::Log("%s", QString::fromStdWString(path).toUtf8().constData());
        // The object keeps the result (GetExportResult) for the caller to count failures.
        object->Export(path);
    }
}

} // namespace Geometry
} // namespace Mivo
