// The active bracket of the brackets work mode, the views turned to its tooth, and the keys
// that turn it.
#include "brackets/bracketscenepart.h"

#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenepart.h"
#include "geometry/taborder.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

namespace Mivo {
namespace Brackets {

using Geometry::GeometryObject;

// Makes the given tooth the active one as one undoable step. Everything recorded on the way goes
// into the same set, which is handed to the history manager at the end, so a new recorded step
// belongs between those two points.
void BracketScenePart::SetActiveBracket(int tooth)
{
    // Choosing the tooth that is already active leaves no empty step in the history. 99999 is what
    // ToggleActiveBracket stores when no bracket is active, so it is refused here as a tooth.
    if (tooth == scene.parameters.activeBracketTooth || tooth == 99999)
        return;
    // Looked up without adding: only teeth that carry a bracket are asked for.
    const auto found = brackets.find(tooth);
    // A tooth without a bracket can still become active; the null pointer just skips the bracket's
    // own steps below.
    Bracket* bracket = found == brackets.end() ? nullptr : found->second;
    // A failed allocation gives a null set, and the tooth is activated all the same. Each use of
    // the set has to cope with null.
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set) {
        // Comes before any parameter is written, so the command is built while the scene still
        // holds the old active tooth and selection.
        scene.ReplaceModifiedGeometryObjects(set, true);
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
    }
    bool libraryAssigned = false;
    // A library ID of -1 marks a bracket that has no library yet; it gets one now. The flag is
    // kept because such a bracket must also be repositioned once its tooth object is known.
    if (bracket && bracket->GetLibraryID() == -1) {
        bracket->AssignLastLibrary(set);
        libraryAssigned = true;
    }
    scene.parameters.selectionIsObject = false;
    scene.parameters.selectedObjectType = -1;
    scene.parameters.activeBracketTooth = tooth;
    // Teeth 0 to 15 are the upper jaw and 16 to 31 the lower one. Any other number sets neither
    // flag, and then the jaws and cameras stay as they are.
    const bool upper = tooth >= 0 && tooth <= 15;
    const bool lower = tooth >= 16 && tooth <= 31;
    if (upper || lower)
        scene.SetActiveViewJaws(upper, lower, set);
    GeometryObject* object = scene.GetToothObject(tooth);
    // A bracket that already had its library is just glued again where it is. One that got its
    // library above is also repositioned, at its own distance to the edge.
    if (object && object->IsVisible() && bracket) {
        bracket->GlueBracket(object, false);
        if (libraryAssigned)
            bracket->RepositionAndGlue(object, bracket->GetDistansToEdge(), true, set, true);
    }
    // The range test matters for the arithmetic below as well: with 0 to 31 the quadrant is 0 to 3
    // and the place 0 to 7.
    if (ApplicationSettings::ApplicationSettings::Instance().autoRotateModelBracket && (upper || lower)) {
        // Quadrant and place from the midline; the right quadrants turn one way, the left
        // ones the other.
        const int quadrant = tooth / 8;
        const int i = tooth % 8;
        const bool right = quadrant == 0 || quadrant == 3;
        // The turn grows by 15 degrees for each place away from the midline. Tooth 3 is quadrant
        // 0, place 3, and gets 180 - 45 = 135 with the centre at x = 9; tooth 11 is quadrant 1,
        // place 3, and gets 225 with the centre at x = -9. Teeth 0 and 8 both get 180, so there is
        // no jump across the midline.
        const float z = right ? 180.0f - 15.0f * i : 180.0f + 15.0f * i;
        const Math::Point centre(right ? 3.0f * i : -3.0f * i, 0.0f, 0.0f);
        const bool lingual = bracket && bracket->IsLingual();
        // A lingual bracket flips the sign of both tilts, which shows the tooth from its other
        // side. The tilt x1 also depends on the jaw, while x0 is the same for both.
        const float x1 = upper ? (lingual ? 30.0f : -30.0f) : (lingual ? -210.0f : 210.0f);
        const float x0 = lingual ? 90.0f : -90.0f;
        // The calls with index 1 and index 0 share centre, turn and scale and differ in the tilt
        // alone. Both are given the set, so that the camera moves belong to the same step as the
        // activation.
        scene.SetViewCamera(centre, Math::Point(x1, 0.0f, z), 1.7f, 1, set);
        scene.SetViewJaws(upper, lower, 1, set);
        scene.SetViewCamera(centre, Math::Point(x0, 0.0f, z), 1.7f, 0, set);
        scene.SetViewJaws(upper, lower, 0, set);
    }
    // Handed over last, when nothing more will be added to it.
    History::HistoryManager::Instance().AddSet(set);
    scene.Changed2();
    scene.Changed1();
}

// Choosing the active tooth again switches it off; another tooth is activated instead. Passing
// 99999 while a tooth is active changes nothing, because SetActiveBracket refuses that value.
void BracketScenePart::ToggleActiveBracket(int tooth)
{
    if (tooth != scene.parameters.activeBracketTooth) {
        SetActiveBracket(tooth);
        return;
    }
    // Recorded before the reset, while the scene still names the active tooth.
    History::HistoryManager::Instance().AddCommand(
        new (std::nothrow) History::Geometry::HistoryCommandGeometry(nullptr, 0, &scene, nullptr));
    scene.parameters.activeBracketTooth = 99999;
}

// --- Working with the active bracket ---

namespace {

// The bracket of the active bracket tooth (never added to the map) and its tooth object.
struct ActiveBracket
{
    Bracket* bracket = nullptr;
    // Can be null beside a valid bracket, when the scene has no object for that tooth.
    GeometryObject* tooth = nullptr;
};

// Shared first step of the setters below. They test the bracket alone and pass the tooth on as it
// is, null included.
ActiveBracket FindActiveBracket(const Geometry::Geometry& scene, int tooth)
{
    ActiveBracket active;
    active.bracket = PartOf(scene).GetToothBracket(tooth);
    if (active.bracket)
        active.tooth = scene.GetToothObject(tooth);
    return active;
}

} // namespace

// True means that there was an active bracket to take the call, not that the value was accepted;
// the other setters below answer the same way.
bool BracketScenePart::SetActiveBracketAngulation(float degrees, bool record)
{
    const ActiveBracket a = FindActiveBracket(scene, scene.parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetAngulation(a.tooth, degrees, record);
    return true;
}

// The one setter here that hands no tooth object to its bracket.
bool BracketScenePart::SetActiveBracketDistanceToPrevious(float value, bool record)
{
    const ActiveBracket a = FindActiveBracket(scene, scene.parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetArchSpacingRecorded(value, record, true);
    return true;
}

// The null is the place for a history set: this change is not joined to a set of the caller's.
bool BracketScenePart::SetActiveBracketLibrary(int library)
{
    const ActiveBracket a = FindActiveBracket(scene, scene.parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetLibrary(library, a.tooth, true, nullptr);
    return true;
}

bool BracketScenePart::SetActiveBracketHeight(float value, bool record)
{
    const ActiveBracket a = FindActiveBracket(scene, scene.parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetSectionPosition(a.tooth, value, record);
    return true;
}

bool BracketScenePart::SetActiveBracketParam3(float value, bool record)
{
    const ActiveBracket a = FindActiveBracket(scene, scene.parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetEdgeDistance(a.tooth, value, record);
    return true;
}

// The caller has no say in recording here, unlike in the setters with a record flag; keepInvalid
// is passed through to the bracket.
bool BracketScenePart::SetActiveBracketOffset(float value, bool keepInvalid)
{
    const ActiveBracket a = FindActiveBracket(scene, scene.parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetOffset(a.tooth, value, keepInvalid, true);
    return true;
}

bool BracketScenePart::SetActiveBracketNr(int number)
{
    const ActiveBracket a = FindActiveBracket(scene, scene.parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetBracketNumber(number, a.tooth, true);
    return true;
}

// One key press is one degree. A refined bracket turns about its sagittal axis; any other changes
// its angulation, where wirePlacementFlag reverses the sense: from 5 to 6 without the flag, from 5
// to 4 with it.
void BracketScenePart::RotateActiveBracketByKey()
{
    if (scene.mode != 1)
        return;
    const ActiveBracket a = FindActiveBracket(scene, scene.parameters.activeBracketTooth);
    if (!a.bracket)
        return;
    if (a.bracket->IsRefined()) {
        a.bracket->SetValueAroundSagittal(a.bracket->GetValueAroundSagittal() + 1.0f, a.tooth, false);
        return;
    }
    const float angle = a.bracket->GetSettings().GetAngulation();
    a.bracket->SetAngulation(a.tooth, scene.parameters.wirePlacementFlag ? angle - 1.0f : angle + 1.0f, true);
}

// Mirror of RotateActiveBracketByKey with each sign reversed; change the two together, or Left no
// longer undoes Right.
void BracketScenePart::RotateActiveBracketByKeyBack()
{
    if (scene.mode != 1)
        return;
    const ActiveBracket a = FindActiveBracket(scene, scene.parameters.activeBracketTooth);
    if (!a.bracket)
        return;
    if (a.bracket->IsRefined()) {
        a.bracket->SetValueAroundSagittal(a.bracket->GetValueAroundSagittal() - 1.0f, a.tooth, false);
        return;
    }
    const float angle = a.bracket->GetSettings().GetAngulation();
    a.bracket->SetAngulation(a.tooth, scene.parameters.wirePlacementFlag ? angle + 1.0f : angle - 1.0f, true);
}

// ---------------------------------------------------------------- keys

void BracketScenePart::FillBracketTabOrder()
{
    // The list lives in the scene's key state, and TakeKey refills it only when it is empty. Code
    // that changes which brackets are complete has to clear or refill it before Tab can follow.
    std::vector<int32_t>& order = scene.keyState.bracketTabOrder;
    order.clear();
    // Around the arch: 18 to 11, 21 to 28, 38 to 31, 41 to 48.
    auto take = [&](int tooth) {
        const Bracket* bracket = GetToothBracket(tooth);
        if (bracket && bracket->IsComplete())
            order.push_back(tooth);
    };
    // The upper right and lower left quadrants run downwards, because their index counts away from
    // the midline. Complete brackets on 1, 6, 9, 17 and 20 are listed as 6, 1, 9, 20, 17.
    for (int tooth = 7; tooth >= 0; --tooth)
        take(tooth);
    for (int tooth = 8; tooth <= 15; ++tooth)
        take(tooth);
    for (int tooth = 23; tooth >= 16; --tooth)
        take(tooth);
    for (int tooth = 24; tooth <= 31; ++tooth)
        take(tooth);
}

// Up and Down turn a refined bracket about its axial axis; a turn the tooth does not allow
// is taken back by the bracket itself.
void BracketScenePart::TurnActiveBracketAxial(float degrees)
{
    // An unrefined bracket has no turn of this kind, so Up and Down leave it alone, though TakeKey
    // still reports the key as taken.
    Bracket* bracket = GetToothBracket(scene.parameters.activeBracketTooth);
    if (!bracket || !bracket->IsRefined())
        return;
    bracket->SetValueAroundAxial(bracket->GetValueAroundAxial() + degrees,
                                 scene.GetToothObject(scene.parameters.activeBracketTooth), false);
}

// Answers whether the key was claimed, not whether anything moved: in mode 1 each key counts as
// taken, even without an active bracket, and in other modes it is left for others.
bool BracketScenePart::TakeKey(Geometry::SceneKey key)
{
    // The keys belong to the brackets in their work mode only.
    if (scene.GetMode() != 1)
        return false;
    switch (key) {
    case Geometry::SceneKey::Up:
        TurnActiveBracketAxial(1.0f);
        break;
    case Geometry::SceneKey::Down:
        TurnActiveBracketAxial(-1.0f);
        break;
    case Geometry::SceneKey::Left:
        RotateActiveBracketByKeyBack();
        break;
    case Geometry::SceneKey::Right:
        RotateActiveBracketByKey();
        break;
    case Geometry::SceneKey::Tab: {
        // Tab walks the complete brackets around the arch from the active one.
        if (scene.keyState.bracketTabOrder.empty())
            FillBracketTabOrder();
        int32_t next = 0;
        // Without a next tooth the active bracket stays. If the next tooth is the active one
        // itself, SetActiveBracket returns early and records nothing.
        if (Geometry::NextInTabOrder(scene.keyState.bracketTabOrder, scene.parameters.activeBracketTooth, &next))
            SetActiveBracket(next);
        break;
    }
    }
    return true;
}

} // namespace Brackets
} // namespace Mivo
