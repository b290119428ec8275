#pragma once

#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace Components {

// The camera and display state of one GL view; undo and redo exchange it whole.
struct GLViewState
{
    float zoom = 1.0f;       // kept within 0.1 to 5 by every zooming operation
    Math::Matrix rotation;   // the scene's rotation in the view
    Math::Point translation; // panning, model units
    int mouseMode = 1;       // what a left drag does to the view
    int objectMouseMode = 1; // what a drag does to the selected object
    bool showUpperJaw = true;
    bool showLowerJaw = true;
    bool showGrid = false;
    int volumeClipSide = 0; // 0 none, 1 the +X side, 2 the -X side, 3 the -Y side
};

} // namespace Components
} // namespace Mivo
