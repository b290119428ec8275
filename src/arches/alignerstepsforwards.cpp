// The scene's names for the aligner-step work, kept for the panels, views and tools that
// call them on the scene: each hands the call to the arches' aligner code.
#include "arches/alignersteps.h"

#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

void Geometry::GetToothMovement(int code, int translation, int rotation, float* displacement, float* cosine)
{
    Arches::GetToothMovement(*this, code, translation, rotation, displacement, cosine);
}

bool Geometry::CalculateSetupSteps()
{
    return Arches::CalculateSetupSteps(*this);
}

void Geometry::NextRequiredStep()
{
    Arches::NextRequiredStep(*this);
}

void Geometry::PreviousRequiredStep()
{
    Arches::PreviousRequiredStep(*this);
}

bool Geometry::IsUpperJawMovingInStep(int step) const
{
    return Arches::IsUpperJawMovingInStep(*this, step);
}

bool Geometry::IsLowerJawMovingInStep(int step) const
{
    return Arches::IsLowerJawMovingInStep(*this, step);
}

bool Geometry::ConfirmAttachmentChange()
{
    return Arches::ConfirmAttachmentChange(*this);
}

bool Geometry::ConfirmSetupChange()
{
    return Arches::ConfirmSetupChange(*this);
}

} // namespace Geometry
} // namespace Mivo
