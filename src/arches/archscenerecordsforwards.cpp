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

int32_t Geometry::FindStrippingToothAt(float x, float y, const Math::Matrix& view) const
{
    return Arches::FindStrippingToothAt(*this, x, y, view);
}

float Geometry::GetArchStripping(int code, int side) const
{
    return Arches::GetArchStripping(*this, code, side);
}

Math::Matrix Geometry::GetArchWirePlacement(bool lower) const
{
    return Arches::GetWirePlacement(*this, lower);
}

std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*> Geometry::GetAlignerStepDistances() const
{
    return Arches::GetAlignerStepDistances(*this);
}

} // namespace Geometry
} // namespace Mivo
