#pragma once

#include "math/point.h"

namespace Mivo {
namespace Geometry {

class GeometryObjectObserver;

// The reference grid shown in the 3D views: where it stands, how it is turned and which
// of its three planes are drawn.
struct GridSettings
{
    // The part its undo command exchanges.
    struct State
    {
        Math::Point position;
        Math::Point rotation;
        bool planeXY = true;
        bool planeYZ = false;
        bool planeZX = false;
    };

    State state;
    GeometryObjectObserver* observer = nullptr; // told after an undo or redo; may be null
};

} // namespace Geometry
} // namespace Mivo
