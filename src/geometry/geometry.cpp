/*
 * Keeps the scene together: it owns the objects, groups and pictures, builds the helper parts that
 * do the specialised work, and tears everything down in a fixed order. Lookups walk the object and
 * group lists by type code or group id; a tooth's type code holds the jaw from bit 16 up and the
 * FDI number in bits 8 to 15. Questions about appliances, stripping and wires go to the registered
 * scene parts in the order they were added. Changes go out to the observers, and many of these
 * calls are dropped while IsUpdating() holds.
 */
#include "geometry/geometry.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenedisplay.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenedrillguide.h"
#include "geometry/scenefiles.h"
#include "geometry/scenejobs.h"
#include "geometry/scenelocks.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/sceneorientation.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepart.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenesections.h"
#include "geometry/scenesegmentation.h"
#include "geometry/scenesetupsteps.h"
#include "geometry/scenesuperimposition.h"
#include "geometry/scenetoolmodes.h"
#include "geometry/scenetoothrelations.h"
#include "geometry/scenevisibility.h"
#include "geometry/scenexray.h"

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/geometryobserver.h"
#include "geometry/gridsettings.h"
#include "geometry/picturelistcreator.h"
#include "geometry/sceneowner.h"
#include "geometry/selection.h"
#include "images/internalimage.h"
#include "zebris/zebris.h"

#include <memory>

namespace Mivo {
namespace Geometry {

namespace {
// Tooth indices 0..31 run over FDI 11-18, 21-28, 31-38, 41-48.
constexpr int kNoTooth = 99999;
// Bits 8 to 15 of these four codes are 0 or 7, outside the FDI ranges, so GetToothNumber gives
// kNoTooth for them. Bit 16 marks the lower jaw.
constexpr int kUpperJawModel = 0x0000;
constexpr int kUpperJawBase = 0x0700;
constexpr int kLowerJawModel = 0x10000;
constexpr int kLowerJawBase = 0x10700;
// From here up a code no longer encodes a tooth; GetNewGeometryObjectType hands them out by
// counting, starting at 0x20001.
constexpr int kComparedTypesBegin = 0x20000;

// For lists that own their entries. Null entries are harmless to delete, and shrink_to_fit asks
// for the memory back, which clear() alone would keep.
template <class T> void DeleteAll(std::vector<T*>& list)
{
    for (T* item : list)
        delete item;
    list.clear();
    list.shrink_to_fit();
}

template <class K, class T> void DeleteAll(std::map<K, T*>& map)
{
    for (auto& entry : map)
        delete entry.second;
    map.clear();
}
} // namespace

void Geometry::SetInitialId(uint32_t id, History::HistorySet* set)
{
    NamedMatrixSets().SetFinalNamedMatrixIndex(static_cast<int>(id), set);
}

void Geometry::SetActiveId(uint32_t id, History::HistorySet* set)
{
    NamedMatrixSets().SelectNamedMatrix(static_cast<int>(id), set);
}

// Each part receives a reference to a scene that is still being built, so a part's constructor may
// store it but can rely only on members declared before that part.
Geometry::Geometry(SceneOwner* owner)
    : mode(0), archMaxilla(nullptr), archMandible(nullptr), upperArchRecord(nullptr),
      lowerArchRecord(nullptr), axisRecord(nullptr), zebrisData(nullptr), upperVisible(1), lowerVisible(1),
      shiftPressed(0), pickFlags(0), setupStepsFlag(0), initialNamedMatrix(0), finalNamedMatrix(0),
      owner(owner), study(owner ? owner->GetOwnerStudy() : nullptr), articulatorMatricesDirty(0),
      progress(nullptr), pickedItem(nullptr), pickedKind(0), pendingOperation(0), measurementsTabVisible(0),
      measurementsTabVisible2(0), analysisTabVisible(0), ipaTabVisible(0), motionTabVisible(0),
      setupTabVisible(0), xRayShown(0), notesTabVisible(0), archesTabVisible(0), cephalometryTabVisible(0),
      pickingAllowed(1), selection(nullptr), setupScene(0), comparisonScene(0),
      segmentation(std::make_unique<SceneSegmentation>(*this)),
      placement(std::make_unique<ScenePlacement>(*this)), drawing(std::make_unique<SceneDrawing>(*this)),
      jobs(std::make_unique<SceneJobs>(*this)), toothRelations(std::make_unique<SceneToothRelations>(*this)),
      namedMatrixSets(std::make_unique<SceneNamedMatrixSets>(*this)),
      visibility(std::make_unique<SceneVisibility>(*this)), display(std::make_unique<SceneDisplay>(*this)),
      drillGuide(std::make_unique<SceneDrillGuide>(*this)), sections(std::make_unique<SceneSections>(*this)),
      orientation(std::make_unique<SceneOrientation>(*this)), files(std::make_unique<SceneFiles>(*this)),
      setupSteps(std::make_unique<SceneSetupSteps>(*this)), locks(std::make_unique<SceneLocks>(*this)),
      xRay(std::make_unique<SceneXRay>(*this)), articulator(std::make_unique<SceneArticulator>(*this)),
      panels(std::make_unique<ScenePanels>(*this)), toolModes(std::make_unique<SceneToolModes>(*this)),
      superimposition(std::make_unique<SceneSuperimposition>(*this)),
      picking(std::make_unique<ScenePicking>(*this))
{
    // unique_ptr guards keep a failed construction from leaking what was built so far.
    std::unique_ptr<GridSettings> axis(new GridSettings(this));
    std::unique_ptr<Selection> faceSelection(new Selection(this));

    // Both allocations have succeeded by now and release() cannot throw, so the raw members take
    // over ownership; the destructor deletes them.
    axisRecord = axis.release();
    selection = faceSelection.release();

    // The four pictures around the model; none of this is recorded.
    const float distance = parameters.pictureDistance;
    for (OpenGL::BigImageWithMatrix& picture : placedPictures)
        picture.matrix.SetIdentity();
    // Pictures 0 and 1 are only shifted along y, pictures 2 and 3 are turned a quarter about z and
    // shifted along x below.
    placedPictures[0].matrix.Translate(0.0f, distance, 0.0f);
    placedPictures[1].matrix.Translate(0.0f, -distance, 0.0f);
    placedPictures[2].matrix.RotateZ(-90.0f);
    placedPictures[3].matrix.RotateZ(90.0f);
    // The moves are applied after the turns (pre-multiplied by the translation).
    for (int i = 2; i < 4; ++i) {
        Math::Matrix moved;
        moved.Translate(i == 2 ? distance : -distance, 0.0f, 0.0f);
        // The product has to be built in a second matrix because the shift stands on the left of
        // the turn. Picture 2 ends up at +distance in x, picture 3 at -distance.
        moved.Multiply(placedPictures[i].matrix);
        placedPictures[i].matrix = moved;
    }
}

Geometry::~Geometry()
{
    // Notes still listed when the scene goes are the scene's (an undo command only owns a
    // note while it holds it outside the map): the part that keeps them deletes them here.
    Clear();
    // The parts delete the records they made, while the rest of the scene still stands.
    sceneParts.clear();
    delete axisRecord;
    axisRecord = nullptr;
    delete zebrisData;
    zebrisData = nullptr;
    contourTeethOrder.clear();
    occlusionContacts.clear();
    // Clear() leaves these objects alone, so the references taken by AppendExtraObject are given
    // up here.
    ReleaseObjectList(extraObjects);
    delete selection;
    selection = nullptr;
}

// Only marks the objects: with full set the whole buffers count as stale, otherwise just the
// colours, which spares the geometry when nothing but colouring has changed.
void Geometry::UpdateVertexBuffers(int full)
{
    for (GeometryObject* object : objects) {
        if (!object)
            continue;
        if (full)
            object->buffersOutOfDate = true;
        else
            object->colorsOutOfDate = true;
    }
}

// Gives up the list's one reference to each object. The object is deleted only if Release()
// returns true, so one that is also held by another owner outlives the list. An object listed
// twice needs two references.
void Geometry::ReleaseObjectList(std::vector<GeometryObject*>& list)
{
    for (GeometryObject* object : list) {
        if (object && object->Release())
            delete object;
    }
    list.clear();
    list.shrink_to_fit();
}

void Geometry::Clear()
{
    // Swapping with an empty temporary frees the memory at once, whereas clear() would keep the
    // capacity.
    std::vector<uint8_t>().swap(modelBuffer1);
    std::vector<uint8_t>().swap(modelBuffer2);
    // An uncut object of a section is held by no list while its pieces are shown: put it
    // back (the pieces go), so that it is released with the others.
    ReplaceModifiedGeometryObjects(nullptr, false);
    // Objects leave the scene first, so none of them notifies a half-cleared scene.
    for (GeometryObject* object : objects) {
        if (object)
            object->ClearObservers();
    }
    // This has to follow the whole loop above: releasing an object while others still had their
    // observers could set off calls into a list that is partly deleted.
    ReleaseObjectList(objects);
    for (GeometryGroup* group : groups) {
        if (group)
            group->ClearObservers();
    }
    // Groups are not reference counted here: the scene is their sole owner and deletes them
    // outright, after their observers are gone.
    DeleteAll(groups);
    // The parts drop their contents but stay registered, so a cleared scene can be filled again;
    // the destructor is what removes the parts.
    for (const auto& part : sceneParts)
        part->Clear();
    DeleteAll(internalImages);
}

// Takes ownership and ignores null. The order of adding matters, because several lookups below
// stop at the first part that answers.
void Geometry::AddScenePart(std::unique_ptr<ScenePart> part)
{
    if (part)
        sceneParts.push_back(std::move(part));
}

void Geometry::DrawSceneParts(ScenePass pass)
{
    for (const auto& part : sceneParts)
        part->Draw(pass);
}

// Every part adds to the same list, so this gathers from all of them, whereas GetToothAppliance
// stops at the first part that knows the key.
std::vector<std::pair<int, Brackets::Bracket*>> GetToothAppliances(const Geometry& scene)
{
    std::vector<std::pair<int, Brackets::Bracket*>> appliances;
    for (const auto& part : scene.GetSceneParts())
        part->AddToothAppliances(&appliances);
    return appliances;
}

Brackets::Bracket* GetToothAppliance(const Geometry& scene, int key)
{
    Brackets::Bracket* found = nullptr;
    // The part's return value decides, not the pointer: a part that returns true ends the search
    // even if it left found null.
    for (const auto& part : scene.GetSceneParts())
        if (part->FindToothAppliance(key, &found))
            return found;
    return nullptr;
}

bool HasToothAppliance(const Geometry& scene, int key)
{
    // Null stands for "no result wanted", so each part's FindToothAppliance must accept it.
    for (const auto& part : scene.GetSceneParts())
        if (part->FindToothAppliance(key, nullptr))
            return true;
    return false;
}

// The first refusal wins and the parts after it are not asked, though those before it have already
// agreed. A scene without parts agrees.
bool ConfirmSetupChange(Geometry& scene)
{
    for (const auto& part : scene.GetSceneParts())
        if (!part->ConfirmSetupChange())
            return false;
    return true;
}

// Unlike ConfirmSetupChange this cannot be refused: every part is called and nothing is returned.
void ConfirmAttachmentChange(Geometry& scene)
{
    for (const auto& part : scene.GetSceneParts())
        part->ConfirmAttachmentChange();
}

int32_t PickStrippingLabel(const Geometry& scene, float x, float y, const Math::Matrix& view)
{
    int32_t tooth = GeometryObjectTypes::GetNoType();
    for (const auto& part : scene.GetSceneParts())
        if (part->PickStrippingLabel(x, y, view, &tooth))
            return tooth;
    // Returns a fresh value, not tooth, so whatever a part wrote there before returning false is
    // ignored. FindToothStripping and FindArchWirePlacement end the same way.
    return GeometryObjectTypes::GetNoType();
}

float FindToothStripping(const Geometry& scene, int code, int side)
{
    float amount = 0.0f;
    for (const auto& part : scene.GetSceneParts())
        if (part->FindToothStripping(code, side, &amount))
            return amount;
    return 0.0f;
}

Math::Matrix FindArchWirePlacement(const Geometry& scene, bool lower)
{
    Math::Matrix placement;
    for (const auto& part : scene.GetSceneParts())
        if (part->FindArchWirePlacement(lower, &placement))
            return placement;
    return Math::Matrix();
}

// The list holds pointers to the maps, not copies, so it may be used only as long as those maps
// exist and are not replaced.
std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*>
CollectAlignerStepDistances(const Geometry& scene)
{
    std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*> rows;
    for (const auto& part : scene.GetSceneParts())
        part->AddAlignerStepDistances(&rows);
    return rows;
}

// The first part that returns true has done the work for the whole scene; later parts are then not
// called. If none does, nothing is reported to the caller.
void LayBracketsOnWires(Geometry& scene, bool checkCollisions, bool resetSpacings, History::HistorySet* set)
{
    for (const auto& part : scene.GetSceneParts())
        if (part->LayBracketsOnWires(checkCollisions, resetSpacings, set))
            return;
}

void NotifyXRayPictureLeft(Geometry& scene, Images::InternalImage* picture)
{
    for (const auto& part : scene.GetSceneParts())
        part->XRayPictureLeft(picture);
}

std::vector<NamedMatrices::NamedMatricesOwner*> Geometry::GetNamedMatricesOwners()
{
    std::vector<NamedMatrices::NamedMatricesOwner*> owners;
    owners.reserve(objects.size());
    // Null entries are passed on, so the result matches the object list index for index, and
    // callers have to expect null.
    for (GeometryObject* object : objects)
        owners.push_back(object);
    return owners;
}

// Null is ignored but duplicates are not: an observer added twice is called twice for each change.
void Geometry::AddObserver(GeometryObserver* observer)
{
    if (observer)
        observers.push_back(observer);
}

// Adds no reference of its own although ReleaseObjectList later gives one up, so the list takes
// over the reference the caller holds. AppendExtraObject, in contrast, takes its own and leaves
// the caller's untouched.
void Geometry::AppendGeometryObject(GeometryObject* object)
{
    if (object)
        objects.push_back(object);
}

void Geometry::AppendExtraObject(GeometryObject* object)
{
    if (!object)
        return;
    object->AddRef();
    extraObjects.push_back(object);
}

template <class Call> void Geometry::ForEachObserver(Call call)
{
    // An observer may register further observers while being called; index, don't iterate.
    for (size_t i = 0; i < observers.size(); ++i)
        call(observers[i]);
}

// A change reported during an update is dropped, not queued, so whoever ends the update has to
// send the notifications that are still needed. Changed1 to Changed3 and OnImageContentsChanged
// work the same way.
void Geometry::Changed0()
{
    if (IsUpdating())
        return;
    ForEachObserver([](GeometryObserver* o) { o->OnModelViewsChanged(); });
}

void Geometry::Changed1()
{
    if (IsUpdating())
        return;
    ForEachObserver([](GeometryObserver* o) { o->OnActionsChanged(); });
}

void Geometry::Changed2()
{
    if (IsUpdating())
        return;
    ForEachObserver([](GeometryObserver* o) { o->OnViewsChanged(); });
}

void Geometry::Changed3()
{
    if (IsUpdating())
        return;
    ForEachObserver([](GeometryObserver* o) { o->OnObjectsChanged(); });
}

// Goes out even while IsUpdating() holds, unlike the Changed methods, so a modification made
// inside an update is still reported.
void Geometry::Modified()
{
    ForEachObserver([](GeometryObserver* o) { o->OnModified(); });
}

void Geometry::Notify17(int32_t value)
{
    ForEachObserver([value](GeometryObserver* o) { o->OnLandmarkPreview(value); });
}

void Geometry::Notify18(int32_t value)
{
    ForEachObserver([value](GeometryObserver* o) { o->OnLiveTable(value); });
}

void Geometry::Notify16()
{
    ForEachObserver([](GeometryObserver* o) { o->OnSidePanelsChanged(); });
}

void Geometry::SetActiveViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                                   History::HistorySet* set)
{
    if (IsUpdating())
        return;
    ForEachObserver([&](GeometryObserver* o) {
        // The observer gets pointers it could write through, so each call has its own copies;
        // otherwise one observer's changes would reach the next. The two camera setters below do
        // the same.
        Math::Point c = centre;
        Math::Point a = angles;
        o->OnSetCamera(&c, &a, zoom, set);
    });
}

void Geometry::SetViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom, int view,
                             History::HistorySet* set)
{
    if (IsUpdating())
        return;
    ForEachObserver([&](GeometryObserver* o) {
        Math::Point c = centre;
        Math::Point a = angles;
        o->OnSetViewCamera(&c, &a, zoom, view, set);
    });
}

void Geometry::SetActiveViewCameraZYX(const Math::Point& centre, const Math::Point& angles, float zoom,
                                      History::HistorySet* set)
{
    if (IsUpdating())
        return;
    ForEachObserver([&](GeometryObserver* o) {
        Math::Point c = centre;
        Math::Point a = angles;
        o->OnSetCameraZYX(&c, &a, zoom, set);
    });
}

void Geometry::SetViewJaws(bool upper, bool lower, int view, History::HistorySet* set)
{
    if (IsUpdating())
        return;
    ForEachObserver([&](GeometryObserver* o) { o->OnSetViewJaws(upper, lower, view, set); });
}

void Geometry::SetActiveViewJaws(bool upper, bool lower, History::HistorySet* set)
{
    if (IsUpdating())
        return;
    ForEachObserver([&](GeometryObserver* o) { o->OnSetJaws(upper, lower, set); });
}

// The results are left untouched during an update or without observers, so callers should set them
// beforehand. All observers are asked with the same pointers, so the last one to write decides.
void Geometry::GetActiveViewCamera(Math::Point* centre, Math::Point* angles, float* zoom)
{
    if (IsUpdating())
        return;
    ForEachObserver([&](GeometryObserver* o) { o->OnGetCamera(centre, angles, zoom); });
}

void Geometry::NotifyTwoPointLabel(double x1, double y1, double x2, double y2,
                                   const std::vector<std::wstring>& lines, int colour, int a, int b)
{
    ForEachObserver([&](GeometryObserver* o) { o->OnTwoPointLabel(x1, y1, x2, y2, lines, colour, a, b); });
}

void Geometry::NotifyLabel(float x, float y, const std::wstring& text, int colour, float pointSize)
{
    ForEachObserver([&](GeometryObserver* o) { o->OnLabelAtDevice(x, y, text, colour, pointSize); });
}

void Geometry::NotifyPixelLabel(int x, int y, const std::wstring& text, int colour, float pointSize)
{
    ForEachObserver([&](GeometryObserver* o) { o->OnLabelAtPixel(x, y, text, colour, pointSize); });
}

// A width is a single answer, so only the first observer is asked. Without observers it is 0,
// which callers must not divide by.
int32_t Geometry::GetTextWidth(const std::wstring& text)
{
    if (observers.empty())
        return 0;
    return observers.front()->OnGetTextWidth(text);
}

void Geometry::OnImageContentsChanged()
{
    if (IsUpdating())
        return;
    ForEachObserver([](GeometryObserver* o) { o->OnContentsChanged(); });
}

// ----------------------------------------------------------------------------------
// Lookups

GeometryObject* Geometry::GetGeometryObjectOfType(int code) const
{
    // Type codes are expected to be unique; should two objects share one, the earlier in the list
    // is found.
    for (GeometryObject* object : objects) {
        if (object && object->GetType() == code)
            return object;
    }
    return nullptr;
}

// The inverse of GetToothNumber, with the low byte 0. Index 8 gives 21 << 8 = 0x1500; index 16
// gives (256 + 31) << 8 = 0x11F00, where the 256 becomes the lower jaw's bit 16.
int Geometry::GetToothTypeCode(int index)
{
    if (index >= 0 && index <= 7)
        return (11 + index) << 8;
    if (index >= 8 && index <= 15)
        return (13 + index) << 8;
    if (index >= 16 && index <= 23)
        return (256 + 15 + index) << 8;
    if (index >= 24 && index <= 31)
        return (256 + 17 + index) << 8;
    return -1;
}

GeometryObject* Geometry::GetToothObject(int index) const
{
    // As unsigned a negative index becomes a huge one, so the single comparison rejects both ends.
    const unsigned position = static_cast<unsigned>(index);
    if (position > 31)
        return nullptr;
    if (GeometryObject* tooth = GetGeometryObjectOfType(GetToothTypeCode(index)))
        return tooth;
    // A tooth without an object of its own is represented by its jaw: first the model, then the
    // base. The result may therefore be shared by many teeth, and is null if the jaw has neither.
    const bool upper = position <= 15;
    GeometryObject* model = GetGeometryObjectOfType(upper ? kUpperJawModel : kLowerJawModel);
    if (model)
        return model;
    return GetGeometryObjectOfType(upper ? kUpperJawBase : kLowerJawBase);
}

GeometryObject* Geometry::GetToothObjectByNumber(int fdi) const
{
    int value = fdi;
    const int tens = fdi / 10;
    // Lower teeth carry the jaw bit above the FDI byte: 36 becomes 36 + 256 = 292, which is
    // 0x12400 / 256.
    if (tens == 3 || tens == 4)
        value += 256;
    for (GeometryObject* object : objects) {
        // Dividing drops the low byte, so any object numbered for this tooth matches, while
        // GetToothObject wants a low byte of 0. There is no fallback to the jaw here.
        if (object && object->GetType() / 256 == value)
            return object;
    }
    return nullptr;
}

// Finds direct members only; objects in nested groups carry the nested group's id and are left
// out.
std::vector<GeometryObject*> Geometry::GetGeometryObjectsOfGroup(int groupId) const
{
    std::vector<GeometryObject*> result;
    for (GeometryObject* object : objects) {
        if (object && object->GetGroupId() == groupId)
            result.push_back(object);
    }
    return result;
}

std::vector<Item3D*> Geometry::GetItemsOfGroup(int groupId) const
{
    std::vector<Item3D*> result;
    for (GeometryObject* object : objects) {
        if (object && object->GetGroupId() == groupId)
            result.push_back(object);
    }
    // Nested groups are members too and follow the objects; their own contents are not expanded.
    for (GeometryGroup* group : groups) {
        if (group && group->GetGroupId() == groupId)
            result.push_back(group);
    }
    return result;
}

// One above the highest code in use, never a gap: with 0x20001 and 0x20005 taken the result is
// 0x20006. Codes below the range do not raise the start.
int Geometry::GetNewGeometryObjectType() const
{
    int candidate = kComparedTypesBegin + 1;
    for (GeometryObject* object : objects) {
        if (!object)
            continue;
        const int code = object->GetType();
        if (code != -1 && code >= candidate)
            candidate = code + 1;
    }
    return candidate;
}

int Geometry::GetFreeGeometryObjectType(int code) const
{
    // The unsigned comparison also sends negative codes such as -1 here, so they never reach the
    // block search.
    if (static_cast<uint32_t>(code) >= static_cast<uint32_t>(kComparedTypesBegin))
        return GetNewGeometryObjectType();
    int candidate = code;
    // Linear in the objects: collect the codes in use in the candidate's 256-code block.
    bool used[256] = {};
    const int block = candidate & ~0xFF;
    for (GeometryObject* object : objects) {
        if (object && (object->GetType() & ~0xFF) == block)
            used[object->GetType() & 0xFF] = true;
    }
    // The search starts at the wanted code and only goes up: with 0x0B00 and 0x0B01 in use, a
    // request for 0x0B00 gives 0x0B02.
    while (used[candidate & 0xFF]) {
        ++candidate;
        // The next block belongs to another tooth number and its codes were not collected, so a
        // full block falls back to a new code.
        if ((candidate & 0xFF) == 0)
            return GetNewGeometryObjectType();
    }
    return candidate;
}

int Geometry::GetVisibleItemCount() const
{
    int count = 0;
    for (GeometryObject* object : objects) {
        if (object && (!object->IsInGroup() || object->IsInTemporaryGroup()) && object->IsVisible())
            ++count;
    }
    for (GeometryGroup* group : groups) {
        // The temporary group itself is not counted, but its members are, so gathering items in it
        // does not change the count. Members of ordinary groups count through their outermost
        // group.
        if (group && (!group->IsInGroup() || group->IsInTemporaryGroup()) &&
            group->GetId() != Item3D::GetTemporaryGroupId() && group->IsVisible())
            ++count;
    }
    return count;
}

int Geometry::GetSelectedObjectPointCount() const
{
    GeometryObject* object = GetSelectedGeometryObject();
    return object ? static_cast<int>(object->GetParameters().specialPoints.size()) : 0;
}

GeometryGroup* Geometry::FindGeometryGroup(int id) const
{
    for (GeometryGroup* group : groups) {
        if (group && group->GetId() == id)
            return group;
    }
    return nullptr;
}

// One above the highest id, 0 without groups. Ids 0 and 4 give 5; the gap is not filled.
int Geometry::GetNewGeometryGroupId() const
{
    uint32_t result = 0;
    for (GeometryGroup* group : groups) {
        if (!group)
            continue;
        const uint32_t id = static_cast<uint32_t>(group->GetId());
        if (id >= result)
            result = id + 1;
    }
    return static_cast<int>(result);
}

Item3D* Geometry::GetRootGeometryGroup(Item3D* item) const
{
    Item3D* current = item;
    // A cycle of group ids would never end; a walk longer than the group list has one.
    size_t steps = 0;
    // An item outside any group is its own root. With three groups a valid chain has at most three
    // steps, so a fourth proves a cycle; that and a missing parent both give null.
    while (current && current->IsInGroup()) {
        GeometryGroup* parent = FindGeometryGroup(current->GetGroupId());
        if (!parent || ++steps > groups.size())
            return nullptr;
        current = parent;
    }
    return current;
}

int Geometry::GetRootGroupId(Item3D* item) const
{
    if (!item)
        return -1;
    Item3D* root = GetRootGeometryGroup(item);
    // The cast also fails on null, so an item with a broken chain falls through to its own group
    // id, as does an object outside any group. A group at the top gives its own id.
    if (GeometryGroup* group = dynamic_cast<GeometryGroup*>(root))
        return group->GetId();
    return item->GetGroupId();
}

void Geometry::GetSelection(bool* isObject, int* value) const
{
    if (isObject)
        *isObject = parameters.selectionIsObject;
    // The value is a type code or a group id depending on the flag, so a caller needs both to make
    // sense of it.
    if (value)
        *value = parameters.selectionIsObject ? parameters.selectedObjectType : parameters.selectedGroupId;
}

GeometryObject* Geometry::GetSelectedGeometryObject() const
{
    if (!parameters.selectionIsObject)
        return nullptr;
    return GetGeometryObjectOfType(parameters.selectedObjectType);
}

GeometryGroup* Geometry::GetSelectedGeometryGroup() const
{
    if (parameters.selectionIsObject)
        return nullptr;
    return FindGeometryGroup(parameters.selectedGroupId);
}

// The selection flag lets at most one of the two lookups succeed: if the selected object no longer
// exists the result is null, not a group.
Moveable* Geometry::GetSelectedItem() const
{
    if (GeometryObject* object = GetSelectedGeometryObject())
        return object;
    return GetSelectedGeometryGroup();
}

namespace {
template <class T> T* AtUnsigned(const std::vector<T*>& list, int32_t index)
{
    // A negative index, as for no selection, turns into a huge position and gives null like any
    // other index past the end.
    const uint32_t position = static_cast<uint32_t>(index);
    return position < list.size() ? list[position] : nullptr;
}
} // namespace

Implants::Implant* Geometry::GetSelectedImplant() const
{
    return AtUnsigned(implants, parameters.selectedImplant);
}

Brackets::Bracket* Geometry::GetBracketOfType(int code) const
{
    const int index = GetToothNumber(code);
    // Parts are keyed by the tooth index 0 to 31, so codes that name no tooth stop here before any
    // part is asked.
    if (index == kNoTooth)
        return nullptr;
    return GetToothAppliance(*this, index);
}

Studies::RegionNote* Geometry::GetRegionNote(unsigned char id) const
{
    auto found = regionNotes.find(id);
    return found == regionNotes.end() ? nullptr : found->second;
}

Studies::RegionNote* Geometry::GetConsultationNote(unsigned char id) const
{
    auto found = consultationNotes.find(id);
    return found == consultationNotes.end() ? nullptr : found->second;
}

bool Geometry::GetFreeRegionNoteId(unsigned char* id) const
{
    unsigned char found = 0;
    bool ok = true;
    if (!regionNotes.empty()) {
        ok = false;
        // Takes the lowest unused id: 0, 1 and 3 in use give 2. The candidate stops at 254, so 255
        // is never handed out.
        for (int candidate = 0; candidate <= 254; ++candidate) {
            if (regionNotes.find(static_cast<uint8_t>(candidate)) == regionNotes.end()) {
                found = static_cast<unsigned char>(candidate);
                ok = true;
                break;
            }
        }
    }
    // With all 255 ids taken this writes 0, which is in use, so the id counts only if the return
    // value is true.
    if (id)
        *id = found;
    return ok;
}

// The low byte is ignored. 0x12400 splits into jaw 1 and FDI 36, giving 36 - 31 + 16 = 21; the
// same number with jaw 0 names no tooth, because the jaw has to agree with the FDI quadrant.
int Geometry::GetToothNumber(int typeCode)
{
    const int fdi = (typeCode >> 8) & 0xFF;
    const int jaw = (typeCode >> 16) & 0xFFFF;
    if (jaw == 0) {
        if (fdi >= 11 && fdi <= 18)
            return fdi - 11;
        if (fdi >= 21 && fdi <= 28)
            return fdi - 21 + 8;
    } else if (jaw == 1) {
        if (fdi >= 31 && fdi <= 38)
            return fdi - 31 + 16;
        if (fdi >= 41 && fdi <= 48)
            return fdi - 41 + 24;
    }
    return kNoTooth;
}

Contours::ToothContour* Geometry::GetToothContour(int index) const
{
    auto found = toothContours.find(index);
    return found == toothContours.end() ? nullptr : found->second;
}

void Geometry::GetSetupStepPosition(int* position, int* count) const
{
    const std::vector<int32_t>& steps = parameters.setupSteps;
    if (count)
        *count = static_cast<int>(steps.size());
    if (position) {
        *position = 0;
        // The position counts from 1, leaving 0 for a matrix that is not a setup step: with steps
        // 10, 20, 30 and initial matrix 20 it is 2 of 3.
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] == initialNamedMatrix) {
                *position = static_cast<int>(i) + 1;
                break;
            }
        }
    }
}

bool Geometry::GetDisplayFlag(int n) const
{
    return n >= 1 && n <= 5 ? parameters.displayFlags[n] : false;
}

int32_t Geometry::GetPictureValue(int n) const
{
    // Numbers run from 1 to 5 but the values are stored from 0, hence the shift; a number outside
    // the range gives 0 instead of reading past the values.
    return n >= 1 && n <= 5 ? parameters.pictureDisplayValues[n - 1] : 0;
}

} // namespace Geometry
} // namespace Mivo
