#pragma once
// The line where the mid-sagittal plane x = 0 of the world crosses the visible objects of
// the open study's active scene, drawn over the models while the cephalometry panel is open.
#include <vector>

#include "math/point.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Geometry {

class SceneOwner;

class CrossSectionOutline
{
public:
    // One piece of the outline, in world coordinates, with the colour it is drawn in.
    struct Segment
    {
        Math::Point from;
        Math::Point to;
        ColorRGBA color;
    };

    CrossSectionOutline() = default;
    virtual ~CrossSectionOutline() = default;

    // Draws one GL_LINES segment per crossing face into the current context (depth testing
    // and lighting already off). Nothing is kept between repaints.
    void OGLRender();
    // The segments one drawing consists of, in drawing order.
    void CollectSegments(std::vector<Segment>& segments) const;

    // The open study, as its scenes' owner; null until the view is given one.
    SceneOwner* study = nullptr;
};

} // namespace Geometry
} // namespace Mivo
