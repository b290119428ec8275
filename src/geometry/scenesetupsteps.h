#pragma once

#include "geometry/geometry.h"
#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// The movements of the teeth from one set-up step to another and the limits of one aligner
// step. The scene holds one (Geometry::SetupSteps()); the code of its members reaches the
// rest of the scene through Self().
class SceneSetupSteps : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    // Movement statistics between the initial position (named matrix set 0) and the
    // position shown as initial, on the bracket reference points of every tooth with a
    // bracket record; translations in mm, rotations as cosines. See the definitions.
    void GetSetupMovementStatistics(float* selectedMin, float* selectedMax, float* lowerMin, float* upperMin,
                                    float* lowerMax, float* upperMax, float* selectedCosine,
                                    float* lowerCosine, float* upperCosine);
    void GetJawMovementStatistics(float* selectedMin, float* selectedMax, float* allMin, float* allMax,
                                  float* selectedCosine, float* allCosine, int jaw);
    void GetToothMovementToStep(int code, int translationStage, int rotationStage, float* translation,
                                float* cosine);
    // Type code to (largest translation, rotation angle in degrees), for the drawing.
    std::map<int32_t, std::pair<float, float>> toothMovements;

    // Limits of one aligner step: deviation in mm, rotation in degrees.
    void SetMaxStepDeviation(float millimetres, bool undoable);
    void SetMaxStepRotation(float degrees, bool undoable);
    float GetMaxStepDeviation() const;
    float GetMaxStepRotation() const;
    // Whether some upper tooth (not an attachment) moves or turns from the step before to
    // this set-up step; false for a null or negative step.
    bool HasUpperTeethMovementInStep(const int* step) const;
};

// The short accessors that read the scene's own data.

inline float SceneSetupSteps::GetMaxStepDeviation() const
{
    return Self().parameters.displayValues2[0];
}

inline float SceneSetupSteps::GetMaxStepRotation() const
{
    return Self().parameters.displayValues2[1];
}

} // namespace Geometry
} // namespace Mivo
