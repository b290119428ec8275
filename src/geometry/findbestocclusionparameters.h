#pragma once
// The parameters of one best-occlusion search, as the search dialog hands them to the
// scene: which axes are tried, how many positions per axis and how far apart, and what
// moves.
#include <cstdint>

namespace Mivo {
namespace Geometry {

struct FindBestOcclusionParameters
{
    // More trials than this are refused: up to 20^6 would keep the workers busy for days.
    static constexpr int64_t kMaximumTrials = 1000000;

    bool useTranslation = true;
    bool translateX = true;
    bool translateY = false;
    bool translateZ = true;
    int32_t translationSteps = 4;
    float translationStep = 1.0f; // millimetres
    bool useRotation = true;
    bool rotateX = true;
    bool rotateY = false;
    bool rotateZ = true;
    int32_t rotationSteps = 4;
    float rotationStep = 2.0f; // degrees
    int32_t targetId = 0;      // type code of the object, or id of the group
    bool targetIsGroup = false;

    // Positions tried per axis, translation X, Y, Z then rotation X, Y, Z: the steps of an
    // enabled axis, 1 for the others (a count below 1 counts as 1).
    void GetAxisCounts(int32_t counts[6]) const;
    // The product of the enabled axes' counts; 0 when no axis is enabled.
    int64_t GetTrialCount() const;
    bool IsTooLarge() const { return GetTrialCount() > kMaximumTrials; }
};

} // namespace Geometry
} // namespace Mivo
