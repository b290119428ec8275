// The scene's names for the arches' records and their values, kept for the scene's own code
// that calls them: each hands the call to the arches' code.
#include "arches/archscenerecords.h"

#include "arches/alignersdata.h"
#include "arches/fiorelliarch.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

void Geometry::ArchRecordDeleter::operator()(Arches::AlignersData* data) const
{
    delete data;
}

void Geometry::ArchRecordDeleter::operator()(Arches::FiorelliArch* arch) const
{
    delete arch;
}

Arches::AlignersData* Geometry::NewAlignersData()
{
    return new Arches::AlignersData();
}

Arches::FiorelliArch* Geometry::NewFiorelliArch(Geometry* scene)
{
    return new Arches::FiorelliArch(scene);
}

int32_t SceneArchesMembers::FindStrippingToothAt(float x, float y, const Math::Matrix& view) const
{
    return Arches::FindStrippingToothAt(Self(), x, y, view);
}

float SceneArchesMembers::GetArchStripping(int code, int side) const
{
    return Arches::GetArchStripping(Self(), code, side);
}

Math::Matrix SceneArchesMembers::GetArchWirePlacement(bool lower) const
{
    return Arches::GetWirePlacement(Self(), lower);
}

std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*>
SceneArchesMembers::GetAlignerStepDistances() const
{
    return Arches::GetAlignerStepDistances(Self());
}

} // namespace Geometry
} // namespace Mivo
