#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// How the teeth stand to each other: neighbours, contacts and collisions, the distances
// between teeth, the check colours and bracket deviations. The scene holds one
// (Geometry::ToothRelations()); the code of its members reaches the rest of the scene
// through Self().
class SceneToothRelations : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    void CalculateTeethDistances();
    // Live collision check of the selected object or group while it is dragged.
    void DetectCollisionsOfSelectedObject();
    // Teeth of the same jaw whose boxes, each placed by its own transform, meet the tooth's
    // box; empty for attachments, grouped teeth and codes that name no tooth.
    std::vector<int32_t> GetAdjacentTeeth(int code) const;
    // The code and every code across the jaws paired with it whose world boxes meet.
    std::set<int32_t> GetContactingObjects(int code) const;
    // True with red (green 0) or yellow (green 1) when the tooth fails the check of its
    // kind on the two values (second the main one, first the fallback) or on its vertical
    // offset; false, colour untouched, when it passes.
    bool GetToothCheckColor(const GeometryObject* tooth, float first, float second, ColorRGBA* colour) const;
    // Largest distance of the bracket's reference points placed by a and by b, and the
    // cosine between its planes; both 0 without bracket.
    void GetBracketDeviation(int code, const Math::Matrix& a, const Math::Matrix& b, float* distance,
                             float* cosine) const;
    // Kind 1 the cached interproximal distance, kind 2 the arch value; 0 otherwise.
    float GetToothArchValue(int code, int kind, int value) const;
    // Whether two objects of the scene intersect where they are shown now (grids built on
    // first use). The exact walk is IsGridCollision.
    bool IsCollisionBetween(GeometryObject* a, GeometryObject* b) const;
};

} // namespace Geometry
} // namespace Mivo
