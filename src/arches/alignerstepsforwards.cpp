// The scene's names for the aligner-step work, kept for the panels, views and tools that
// call them on the scene: each hands the call to the arches' aligner code.
#include "arches/alignersteps.h"

#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

void SceneArchesMembers::GetToothMovement(int code, int translation, int rotation, float* displacement,
                                          float* cosine)
{
    Arches::GetToothMovement(Self(), code, translation, rotation, displacement, cosine);
}

bool SceneQueriesMembers::CalculateSetupSteps()
{
    return Arches::CalculateSetupSteps(Self());
}

void SceneArchesMembers::NextRequiredStep()
{
    Arches::NextRequiredStep(Self());
}

void SceneArchesMembers::PreviousRequiredStep()
{
    Arches::PreviousRequiredStep(Self());
}

bool SceneArchesMembers::IsUpperJawMovingInStep(int step) const
{
    return Arches::IsUpperJawMovingInStep(Self(), step);
}

bool SceneArchesMembers::IsLowerJawMovingInStep(int step) const
{
    return Arches::IsLowerJawMovingInStep(Self(), step);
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
} // namespace Mivo
