#pragma once
// The record one best-occlusion worker fills for one trial placement: the trial, the world
// positions and signed distances of the moving objects' vertices under it, and its score.
#include "geometry/findbestocclusionparameters.h"
#include "math/matrix.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Mivo {
namespace Geometry {

// A moving vertex under the trial placement and its signed distance to the opposing jaw.
struct BestOcclusionVertex
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float d = 10.0f;
};

struct BestOcclusionCandidate
{
    bool valid = false;
    float score = 0.0f;                                        // lower is better
    float rotation[3] = {0, 0, 0};                             // degrees about X, Y, Z
    float translation[3] = {0, 0, 0};                          // millimetres along X, Y, Z
    Math::Matrix trialMatrix;                                  // applied after the scene matrix
    std::vector<std::vector<BestOcclusionVertex>> vertexLists; // one per moving object
    std::map<int32_t, int32_t> listIndex;                      // type code of a moving object to its list
    int32_t targetId = 0;
    bool targetIsGroup = false;
};

} // namespace Geometry
} // namespace Mivo
