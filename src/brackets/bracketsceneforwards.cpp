// The scene's names for the brackets' work, kept for the panels, views and tools that call
// them on the scene: each hands the call to the brackets' part.
#include "brackets/bracketscenepart.h"

#include "geometry/geometry.h"
#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace Geometry {

namespace {

// Null when the scene has no brackets' part, so each forwarder tests the pointer before its call.
// PartOf is the variant that demands the part.
Brackets::BracketScenePart* BracketsPartOf(Geometry& scene)
{
    return Brackets::ScenePartOf(scene);
}

} // namespace

// Without the part the call is dropped silently, as in the other forwarders that return nothing.
void SceneBracketsMembers::SetActiveBracket(int tooth)
{
    if (auto* part = BracketsPartOf(Self()))
        part->SetActiveBracket(tooth);
}

void SceneBracketsMembers::ToggleActiveBracket(int tooth)
{
    if (auto* part = BracketsPartOf(Self()))
        part->ToggleActiveBracket(tooth);
}

// False has two causes that the caller cannot tell apart: the scene has no brackets' part, or
// there is no active bracket. The same holds for the setters down to SetActiveBracketNr.
bool SceneBracketsMembers::SetActiveBracketAngulation(float degrees, bool record)
{
    auto* part = BracketsPartOf(Self());
    return part && part->SetActiveBracketAngulation(degrees, record);
}

// The && keeps the part from being called through a null pointer; the order of the two operands
// matters in all these forwarders.
bool SceneBracketsMembers::SetActiveBracketDistanceToPrevious(float value, bool record)
{
    auto* part = BracketsPartOf(Self());
    return part && part->SetActiveBracketDistanceToPrevious(value, record);
}

bool SceneBracketsMembers::SetActiveBracketLibrary(int library)
{
    auto* part = BracketsPartOf(Self());
    return part && part->SetActiveBracketLibrary(library);
}

bool SceneBracketsMembers::SetActiveBracketHeight(float value, bool record)
{
    auto* part = BracketsPartOf(Self());
    return part && part->SetActiveBracketHeight(value, record);
}

bool SceneBracketsMembers::SetActiveBracketParam3(float value, bool record)
{
    auto* part = BracketsPartOf(Self());
    return part && part->SetActiveBracketParam3(value, record);
}

// The flag here is keepInvalid and not record as in the neighbouring setters, so a call copied
// from one of them would compile and mean something else.
bool SceneBracketsMembers::SetActiveBracketOffset(float value, bool keepInvalid)
{
    auto* part = BracketsPartOf(Self());
    return part && part->SetActiveBracketOffset(value, keepInvalid);
}

bool SceneBracketsMembers::SetActiveBracketNr(int number)
{
    auto* part = BracketsPartOf(Self());
    return part && part->SetActiveBracketNr(number);
}

// The mode test is left to the part: outside mode 1 the call has no effect.
void SceneBracketsMembers::RotateActiveBracketByKey()
{
    if (auto* part = BracketsPartOf(Self()))
        part->RotateActiveBracketByKey();
}

void SceneBracketsMembers::RotateActiveBracketByKeyBack()
{
    if (auto* part = BracketsPartOf(Self()))
        part->RotateActiveBracketByKeyBack();
}

// Declared with the measurements' members, although the list it fills holds bracket teeth; the
// work is done by the brackets' part like the rest.
void SceneMeasurementsMembers::FillBracketTabOrder()
{
    if (auto* part = BracketsPartOf(Self()))
        part->FillBracketTabOrder();
}

// The part's method returns true on every path, so false here means just that the scene has no
// brackets' part.
bool SceneBracketsMembers::ApplyBracketLibraryToAllTeeth(int library, bool upperJaw, bool lowerJaw,
                                                         bool option, History::HistorySet* set)
{
    auto* part = BracketsPartOf(Self());
    return part && part->ApplyBracketLibraryToAllTeeth(library, upperJaw, lowerJaw, option, set);
}

bool SceneBracketsMembers::ApplyMotionLibraryToAllTeeth(int library, bool upperJaw, bool lowerJaw,
                                                        bool option, History::HistorySet* set)
{
    auto* part = BracketsPartOf(Self());
    return part && part->ApplyMotionLibraryToAllTeeth(library, upperJaw, lowerJaw, option, set);
}

// The option stays a number on this side; the part turns it into yes or no for brackets and passes
// it on unchanged for motion appliances.
void SceneBracketsMembers::RepositionBracket(int tooth, double value, int option)
{
    if (auto* part = BracketsPartOf(Self()))
        part->RepositionBracket(tooth, value, option);
}

void SceneBracketsMembers::RepositionMotion(int tooth, double value, int option)
{
    if (auto* part = BracketsPartOf(Self()))
        part->RepositionMotion(tooth, value, option);
}

// The exception among these methods: it writes the scene's flag itself and needs no part. The flag
// decides whether motion appliances are drawn and whether their handles can be picked.
void SceneBracketsMembers::ShowMotionTab(bool shown)
{
    Self().motionTabVisible = shown ? 1 : 0;
}

void SceneBracketsMembers::SetActiveMotionAngulation(float degrees, bool record)
{
    if (auto* part = BracketsPartOf(Self()))
        part->SetActiveMotionAngulation(degrees, record);
}

void SceneBracketsMembers::SetActiveMotionNr(int number)
{
    if (auto* part = BracketsPartOf(Self()))
        part->SetActiveMotionNr(number);
}

// Ownership passes with the call when the part exists. Without the part nothing is taken over, and
// the bracket remains the caller's to delete.
void SceneBracketsMembers::AdoptToothBracket(int index, Brackets::Bracket* bracket)
{
    if (auto* part = BracketsPartOf(Self()))
        part->AdoptToothBracket(index, bracket);
}

// The unnamed point is accepted to fit the callers and ignored; the part works from the pointer
// position and the view.
bool ScenePickingMembers::PlaceCurrentBracket(float x, float y, const Math::Matrix& view,
                                              const Math::GeometryObjectPoint&)
{
    auto* part = BracketsPartOf(Self());
    return part && part->PlaceCurrentBracket(x, y, view);
}

// Without the part, out is left untouched, so it may be read only after a true result.
bool ScenePickingMembers::PickBracketAt(float x, float y, const Math::Matrix& view,
                                        Math::GeometryObjectPoint* out)
{
    auto* part = BracketsPartOf(Self());
    return part && part->PickBracketAt(x, y, view, out);
}

// Takes the view before x and y, the other way round from PickBracketAt, and ignores the point.
bool ScenePickingMembers::PickWireAt(const Math::Matrix& view, float x, float y,
                                     const Math::GeometryObjectPoint&)
{
    auto* part = BracketsPartOf(Self());
    return part && part->PickWireAt(view, x, y);
}

// First of three calls for one drag: the start is given the mouse point, each move the two ends of
// a ray, and EndAttachmentMove closes it.
void SceneSettersMembers::StartAttachmentMove(const Math::Matrix& view, const Math::Point& mouse)
{
    if (auto* part = BracketsPartOf(Self()))
        part->StartAttachmentMove(view, mouse);
}

void SceneSettersMembers::MoveAttachment(const Math::Matrix& view, const Math::Point& rayStart,
                                         const Math::Point& rayEnd)
{
    if (auto* part = BracketsPartOf(Self()))
        part->MoveAttachment(view, rayStart, rayEnd);
}

void SceneSettersMembers::EndAttachmentMove()
{
    if (auto* part = BracketsPartOf(Self()))
        part->EndAttachmentMove();
}

} // namespace Geometry
} // namespace Mivo
