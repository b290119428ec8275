#pragma once

#include "math/matrix.h"

namespace Mivo {
namespace History {
namespace OpenGL {

// What the placement command needs of a picture drawn in 3D.
class HistoryBigImageWithMatrixTarget
{
public:
    virtual ~HistoryBigImageWithMatrixTarget() = default;
    virtual Math::Matrix& GetHistoryMatrix() = 0;
};

// The object told after the placement changed (its first notification).
class HistoryBigImageWithMatrixNotify
{
public:
    virtual ~HistoryBigImageWithMatrixNotify() = default;
    virtual void OnBigImageMatrixChanged() = 0;
};

} // namespace OpenGL
} // namespace History
} // namespace Mivo
