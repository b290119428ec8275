// The names of the aligner-step work on the scene (its set-up and attachment checks) and on
// the arches' part (for the panels, views and tools): each hands the call to the arches'
// aligner code.
#include "arches/alignersteps.h"

#include "arches/archscenepart.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

bool SceneQueriesMembers::CalculateSetupSteps()
{
    return Arches::CalculateSetupSteps(Self());
}

bool SceneSettersMembers::ConfirmAttachmentChange()
{
    return Arches::ConfirmAttachmentChange(Self());
}

bool ScenePlacementMembers::ConfirmSetupChange()
{
    return Arches::ConfirmSetupChange(Self());
}

} // namespace Geometry

namespace Arches {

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
