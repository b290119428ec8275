// The scene's names for the brackets' work, kept for the panels, views and tools that call
// them on the scene: each hands the call to the brackets' part.
#include "brackets/bracketscenepart.h"

#include "geometry/geometry.h"
#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace Geometry {

namespace {

Brackets::BracketScenePart* BracketsPartOf(Geometry& scene)
{
    return Brackets::ScenePartOf(scene);
}

} // namespace

void Geometry::SetActiveBracket(int tooth)
{
    if (auto* part = BracketsPartOf(*this))
        part->SetActiveBracket(tooth);
}

void Geometry::ToggleActiveBracket(int tooth)
{
    if (auto* part = BracketsPartOf(*this))
        part->ToggleActiveBracket(tooth);
}

bool Geometry::SetActiveBracketAngulation(float degrees, bool record)
{
    auto* part = BracketsPartOf(*this);
    return part && part->SetActiveBracketAngulation(degrees, record);
}

bool Geometry::SetActiveBracketDistanceToPrevious(float value, bool record)
{
    auto* part = BracketsPartOf(*this);
    return part && part->SetActiveBracketDistanceToPrevious(value, record);
}

bool Geometry::SetActiveBracketLibrary(int library)
{
    auto* part = BracketsPartOf(*this);
    return part && part->SetActiveBracketLibrary(library);
}

bool Geometry::SetActiveBracketHeight(float value, bool record)
{
    auto* part = BracketsPartOf(*this);
    return part && part->SetActiveBracketHeight(value, record);
}

bool Geometry::SetActiveBracketParam3(float value, bool record)
{
    auto* part = BracketsPartOf(*this);
    return part && part->SetActiveBracketParam3(value, record);
}

bool Geometry::SetActiveBracketOffset(float value, bool keepInvalid)
{
    auto* part = BracketsPartOf(*this);
    return part && part->SetActiveBracketOffset(value, keepInvalid);
}

bool Geometry::SetActiveBracketNr(int number)
{
    auto* part = BracketsPartOf(*this);
    return part && part->SetActiveBracketNr(number);
}

void Geometry::RotateActiveBracketByKey()
{
    if (auto* part = BracketsPartOf(*this))
        part->RotateActiveBracketByKey();
}

void Geometry::RotateActiveBracketByKeyBack()
{
    if (auto* part = BracketsPartOf(*this))
        part->RotateActiveBracketByKeyBack();
}

void Geometry::FillBracketTabOrder()
{
    if (auto* part = BracketsPartOf(*this))
        part->FillBracketTabOrder();
}

bool Geometry::ApplyBracketLibraryToAllTeeth(int library, bool upperJaw, bool lowerJaw, bool option,
                                             History::HistorySet* set)
{
    auto* part = BracketsPartOf(*this);
    return part && part->ApplyBracketLibraryToAllTeeth(library, upperJaw, lowerJaw, option, set);
}

bool Geometry::ApplyMotionLibraryToAllTeeth(int library, bool upperJaw, bool lowerJaw, bool option,
                                            History::HistorySet* set)
{
    auto* part = BracketsPartOf(*this);
    return part && part->ApplyMotionLibraryToAllTeeth(library, upperJaw, lowerJaw, option, set);
}

void Geometry::RepositionBracket(int tooth, double value, int option)
{
    if (auto* part = BracketsPartOf(*this))
        part->RepositionBracket(tooth, value, option);
}

void Geometry::RepositionMotion(int tooth, double value, int option)
{
    if (auto* part = BracketsPartOf(*this))
        part->RepositionMotion(tooth, value, option);
}

void Geometry::ShowMotionTab(bool shown)
{
    motionTabVisible = shown ? 1 : 0;
}

void Geometry::SetActiveMotionAngulation(float degrees, bool record)
{
    if (auto* part = BracketsPartOf(*this))
        part->SetActiveMotionAngulation(degrees, record);
}

void Geometry::SetActiveMotionNr(int number)
{
    if (auto* part = BracketsPartOf(*this))
        part->SetActiveMotionNr(number);
}

void Geometry::AdoptToothBracket(int index, Brackets::Bracket* bracket)
{
    if (auto* part = BracketsPartOf(*this))
        part->AdoptToothBracket(index, bracket);
}

bool Geometry::PlaceCurrentBracket(float x, float y, const Math::Matrix& view,
                                   const Math::GeometryObjectPoint&)
{
    auto* part = BracketsPartOf(*this);
    return part && part->PlaceCurrentBracket(x, y, view);
}

bool Geometry::PickBracketAt(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint* out)
{
    auto* part = BracketsPartOf(*this);
    return part && part->PickBracketAt(x, y, view, out);
}

bool Geometry::PickWireAt(const Math::Matrix& view, float x, float y, const Math::GeometryObjectPoint&)
{
    auto* part = BracketsPartOf(*this);
    return part && part->PickWireAt(view, x, y);
}

void Geometry::StartAttachmentMove(const Math::Matrix& view, const Math::Point& mouse)
{
    if (auto* part = BracketsPartOf(*this))
        part->StartAttachmentMove(view, mouse);
}

void Geometry::MoveAttachment(const Math::Matrix& view, const Math::Point& rayStart,
                              const Math::Point& rayEnd)
{
    if (auto* part = BracketsPartOf(*this))
        part->MoveAttachment(view, rayStart, rayEnd);
}

void Geometry::EndAttachmentMove()
{
    if (auto* part = BracketsPartOf(*this))
        part->EndAttachmentMove();
}

} // namespace Geometry
} // namespace Mivo
