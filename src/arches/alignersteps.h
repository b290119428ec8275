#pragma once
// Aligner steps of a scene: the movement of each tooth from the initial to the final
// position divided into steps no larger than the per-step limits, the step names of both
// jaws, the required-step jump forward and the two confirmations that protect computed
// aligner data. The scene keeps the data (the per-tooth step matrices and the aligner
// record); this code fills and guards them.

#include <cstdint>
#include <utility>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
namespace History {
class HistorySet;
}
namespace Arches {

// Which jaws get aligner steps.
enum AlignerJaws
{
    AlignersBothJaws = 0,
    AlignersUpperJaw = 1,
    AlignersLowerJaw = 2
};

// Largest displacement (mm) of the tooth's bracket reference points between step 0 and
// the position at the translation and rotation fractions (thousandths), and the cosine
// between the two bracket planes: 0 and 1 without a bracket, cosine 1 without mid points.
void GetToothMovement(Geometry::Geometry& scene, int code, int translation, int rotation, float* displacement,
                      float* cosine);
// The required set-up steps under the scene's step limits (the set-up steps job), one undo
// step; false when the job failed.
bool CalculateSetupSteps(Geometry::Geometry& scene);
// Jumps the step value to the next required step; one undo step.
void NextRequiredStep(Geometry::Geometry& scene);
// Jumps the step value back to the last required step before it (0 when none); one undo
// step.
void PreviousRequiredStep(Geometry::Geometry& scene);
// Some tooth of the jaw (no attachment) moves at that aligner step.
bool IsUpperJawMovingInStep(const Geometry::Geometry& scene, int step);
bool IsLowerJawMovingInStep(const Geometry::Geometry& scene, int step);
// The (translation, rotation) pairs of one tooth's aligner steps from (0, 0) to
// (1000, 1000) under the two per-step limits: the shortest of the three schedules, or
// the together schedule alone.
std::vector<std::pair<int32_t, int32_t>> GetAlignerStepList(Geometry::Geometry& scene, int code,
                                                            float maxDistance, float maxRotation,
                                                            bool togetherOnly);
// The teeth of the chosen jaws, in the scene's order, that get aligner steps.
std::vector<Geometry::GeometryObject*> GetAlignerTeeth(const Geometry::Geometry& scene, int jaws);
// Names and step matrices of the chosen jaws from the initial to the final position; the
// caller records the change (see History::Arches::HistoryCommandAlignerSteps). The study is
// marked modified.
void CreateAlignerSteps(Geometry::Geometry& scene, int jaws, float maxDistance, float maxRotation);
// The same along the chain of positions from the initial to the final one, the legs laid
// end to end (together schedule only). The position switches go into set (each an undo
// step of its own without one).
void CreateAlignerStepsAlongChain(Geometry::Geometry& scene, int jaws, float maxDistance, float maxRotation,
                                  History::HistorySet* set = nullptr);
// Some tooth of the chosen jaws moves between the initial and the final position (along the
// positions between them with alongChain): without it there is nothing to divide into steps.
bool HasAlignerMovement(Geometry::Geometry& scene, int jaws, bool alongChain);
// Recomputes the stored per-step movement of every tooth from its step matrices.
void UpdateAlignerStepMovements(Geometry::Geometry& scene);

// Both confirmations work on the change the caller has just committed as the newest undo
// set. After an attachment change: lets the user take it back; always true.
bool ConfirmAttachmentChange(Geometry::Geometry& scene);
// Before a set-up change is applied: false when the user refused and the change was taken
// back; otherwise the aligner data leave with the change (one undo restores both).
bool ConfirmSetupChange(Geometry::Geometry& scene);

} // namespace Arches
} // namespace Mivo
