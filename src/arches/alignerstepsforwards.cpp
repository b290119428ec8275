// The names of the aligner-step work on the arches' part (for the scene's set-up and
// attachment checks, the panels, views and tools): each hands the call to the arches' aligner
// code.
#include "arches/alignersteps.h"

#include "arches/archscenepart.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace Arches {

bool ArchScenePart::CalculateSetupSteps()
{
    return Arches::CalculateSetupSteps(scene);
}

bool ArchScenePart::ConfirmAttachmentChange()
{
    return Arches::ConfirmAttachmentChange(scene);
}

bool ArchScenePart::ConfirmSetupChange()
{
    return Arches::ConfirmSetupChange(scene);
}

void ArchScenePart::GetToothMovement(int code, int translation, int rotation, float* displacement,
                                     float* cosine)
{
    Arches::GetToothMovement(scene, code, translation, rotation, displacement, cosine);
}

void ArchScenePart::NextRequiredStep()
{
    Arches::NextRequiredStep(scene);
}

void ArchScenePart::PreviousRequiredStep()
{
    Arches::PreviousRequiredStep(scene);
}

bool ArchScenePart::IsUpperJawMovingInStep(int step) const
{
    return Arches::IsUpperJawMovingInStep(scene, step);
}

bool ArchScenePart::IsLowerJawMovingInStep(int step) const
{
    return Arches::IsLowerJawMovingInStep(scene, step);
}

} // namespace Arches
} // namespace Mivo
