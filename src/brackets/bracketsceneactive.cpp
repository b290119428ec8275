// The active bracket of the brackets work mode, and the views turned to its tooth.
#include "geometry/geometry.h"

#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "geometry/geometryobject.h"
#include "history/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"

#include <new>

namespace Mivo {
namespace Geometry {

void Geometry::SetActiveBracket(int tooth)
{
    if (tooth == parameters.activeBracketTooth || tooth == 99999)
        return;
    // Looked up without adding: only teeth that carry a bracket are asked for.
    const auto found = brackets.find(tooth);
    Brackets::Bracket* bracket = found == brackets.end() ? nullptr : found->second;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set) {
        ReplaceModifiedGeometryObjects(set, true);
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, this, nullptr));
    }
    bool libraryAssigned = false;
    if (bracket && bracket->GetLibraryID() == -1) {
        bracket->AssignLastLibrary(set);
        libraryAssigned = true;
    }
    parameters.selectionIsObject = false;
    parameters.selectedObjectType = -1;
    parameters.activeBracketTooth = tooth;
    const bool upper = tooth >= 0 && tooth <= 15;
    const bool lower = tooth >= 16 && tooth <= 31;
    if (upper || lower)
        SetActiveViewJaws(upper, lower, set);
    GeometryObject* object = GetToothObject(tooth);
    if (object && object->IsVisible() && bracket) {
        bracket->GlueBracket(object, false);
        if (libraryAssigned)
            bracket->RepositionAndGlue(object, bracket->GetDistansToEdge(), true, set, true);
    }
    if (ApplicationSettings::ApplicationSettings::Instance().autoRotateModelBracket && (upper || lower)) {
        // Quadrant and place from the midline; the right quadrants turn one way, the left
        // ones the other.
        const int quadrant = tooth / 8;
        const int i = tooth % 8;
        const bool right = quadrant == 0 || quadrant == 3;
        const float z = right ? 180.0f - 15.0f * i : 180.0f + 15.0f * i;
        const Math::Point centre(right ? 3.0f * i : -3.0f * i, 0.0f, 0.0f);
        const bool lingual = bracket && bracket->IsLingual();
        const float x1 = upper ? (lingual ? 30.0f : -30.0f) : (lingual ? -210.0f : 210.0f);
        const float x0 = lingual ? 90.0f : -90.0f;
        SetViewCamera(centre, Math::Point(x1, 0.0f, z), 1.7f, 1, set);
        SetViewJaws(upper, lower, 1, set);
        SetViewCamera(centre, Math::Point(x0, 0.0f, z), 1.7f, 0, set);
        SetViewJaws(upper, lower, 0, set);
    }
    History::HistoryManager::Instance().AddSet(set);
    Changed2();
    Changed1();
}

void Geometry::ToggleActiveBracket(int tooth)
{
    if (tooth != parameters.activeBracketTooth) {
        SetActiveBracket(tooth);
        return;
    }
    History::HistoryManager::Instance().AddCommand(
        new (std::nothrow) History::Geometry::HistoryCommandGeometry(nullptr, 0, this, nullptr));
    parameters.activeBracketTooth = 99999;
}

// --- Working with the active bracket ---

namespace {

// The bracket of the active bracket tooth (never added to the map) and its tooth object.
struct ActiveBracket
{
    Brackets::Bracket* bracket = nullptr;
    GeometryObject* tooth = nullptr;
};

ActiveBracket FindActiveBracket(const Geometry& scene, int tooth)
{
    ActiveBracket active;
    active.bracket = scene.GetToothBracket(tooth);
    if (active.bracket)
        active.tooth = scene.GetToothObject(tooth);
    return active;
}

} // namespace

bool Geometry::SetActiveBracketAngulation(float degrees, bool record)
{
    const ActiveBracket a = FindActiveBracket(*this, parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetAngulation(a.tooth, degrees, record);
    return true;
}

bool Geometry::SetActiveBracketDistanceToPrevious(float value, bool record)
{
    const ActiveBracket a = FindActiveBracket(*this, parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetArchSpacingRecorded(value, record, true);
    return true;
}

bool Geometry::SetActiveBracketLibrary(int library)
{
    const ActiveBracket a = FindActiveBracket(*this, parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetLibrary(library, a.tooth, true, nullptr);
    return true;
}

bool Geometry::SetActiveBracketHeight(float value, bool record)
{
    const ActiveBracket a = FindActiveBracket(*this, parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetSectionPosition(a.tooth, value, record);
    return true;
}

bool Geometry::SetActiveBracketParam3(float value, bool record)
{
    const ActiveBracket a = FindActiveBracket(*this, parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetEdgeDistance(a.tooth, value, record);
    return true;
}

bool Geometry::SetActiveBracketOffset(float value, bool keepInvalid)
{
    const ActiveBracket a = FindActiveBracket(*this, parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetOffset(a.tooth, value, keepInvalid, true);
    return true;
}

bool Geometry::SetActiveBracketNr(int number)
{
    const ActiveBracket a = FindActiveBracket(*this, parameters.activeBracketTooth);
    if (!a.bracket)
        return false;
    a.bracket->SetBracketNumber(number, a.tooth, true);
    return true;
}

void Geometry::RotateActiveBracketByKey()
{
    if (mode != 1)
        return;
    const ActiveBracket a = FindActiveBracket(*this, parameters.activeBracketTooth);
    if (!a.bracket)
        return;
    if (a.bracket->IsRefined()) {
        a.bracket->SetValueAroundSagittal(a.bracket->GetValueAroundSagittal() + 1.0f, a.tooth, false);
        return;
    }
    const float angle = a.bracket->GetSettings().GetAngulation();
    a.bracket->SetAngulation(a.tooth, parameters.wirePlacementFlag ? angle - 1.0f : angle + 1.0f, true);
}

void Geometry::RotateActiveBracketByKeyBack()
{
    if (mode != 1)
        return;
    const ActiveBracket a = FindActiveBracket(*this, parameters.activeBracketTooth);
    if (!a.bracket)
        return;
    if (a.bracket->IsRefined()) {
        a.bracket->SetValueAroundSagittal(a.bracket->GetValueAroundSagittal() - 1.0f, a.tooth, false);
        return;
    }
    const float angle = a.bracket->GetSettings().GetAngulation();
    a.bracket->SetAngulation(a.tooth, parameters.wirePlacementFlag ? angle + 1.0f : angle - 1.0f, true);
}

void Geometry::ShowIPATab(bool shown)
{
    ipaTabVisible = shown ? 1 : 0;
    Changed0();
    Changed1();
}

} // namespace Geometry
} // namespace Mivo
