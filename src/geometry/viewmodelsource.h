#pragma once

#include "math/matrix.h"

namespace Mivo {
namespace Geometry {

// A view that places the scene by a model matrix of its own (zoom, pan and turn of
// its camera). The scene's view matrix puts the scene matrix in front of it.
class ViewModelSource
{
public:
    virtual ~ViewModelSource() = default;
    virtual Math::Matrix GetOwnModelMatrix() const = 0;
};

} // namespace Geometry
} // namespace Mivo
