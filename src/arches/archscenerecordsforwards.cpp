// The arches' records' values as the scene and the brackets ask for them through the scene's
// parts: each hands the call to the arches' code.
#include "arches/archscenerecords.h"

#include "arches/alignersdata.h"
#include "arches/archscenepart.h"
#include "arches/fiorelliarch.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace Arches {

int32_t ArchScenePart::FindStrippingToothAt(float x, float y, const Math::Matrix& view) const
{
    return Arches::FindStrippingToothAt(scene, x, y, view);
}

float ArchScenePart::GetArchStripping(int code, int side) const
{
    return Arches::GetArchStripping(scene, code, side);
}

Math::Matrix ArchScenePart::GetArchWirePlacement(bool lower) const
{
    return Arches::GetWirePlacement(scene, lower);
}

std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*>
ArchScenePart::GetAlignerStepDistances() const
{
    return Arches::GetAlignerStepDistances(scene);
}

// The result is true whatever the lookup gives, so a caller can tell a miss only by the value
// FindStrippingToothAt returns through tooth. The pointer is written without a null test and must
// be valid.
bool ArchScenePart::PickStrippingLabel(float x, float y, const Math::Matrix& view, int32_t* tooth) const
{
    *tooth = FindStrippingToothAt(x, y, view);
    return true;
}

bool ArchScenePart::FindToothStripping(int code, int side, float* amount) const
{
    *amount = GetArchStripping(code, side);
    return true;
}

bool ArchScenePart::FindArchWirePlacement(bool lower, Math::Matrix* placement) const
{
    *placement = GetArchWirePlacement(lower);
    return true;
}

// Appends, so rows already in the list stay in front. The entries are borrowed pointers: the maps
// must outlive the caller's use of them.
void ArchScenePart::AddAlignerStepDistances(
    std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*>* rows) const
{
    // One local vector supplies both iterators; begin and end taken from two separate calls would
    // belong to different vectors.
    const auto own = GetAlignerStepDistances();
    rows->insert(rows->end(), own.begin(), own.end());
}

} // namespace Arches
} // namespace Mivo
