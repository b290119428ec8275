#pragma once

#include "geometry/axesmanipulator.h"
#include "geometry/bigimage.h"
#include "geometry/historybigimagewithmatrixtarget.h"
#include "math/matrix.h"

namespace Mivo {
namespace OpenGL {

// A picture placed in 3D: its placement matrix (stored in the study file), the centre
// from which its axes start, and the axes with which the scene drags it.
class BigImageWithMatrix : public BigImage, public History::OpenGL::HistoryBigImageWithMatrixTarget
{
public:
    BigImageWithMatrix();

    // Axes, then the picture under the placement, 60 % opaque.
    void Draw(float a, float b, float c, float angle, bool smooth) override;
    // Moves the picture by (x, y, z) in world coordinates, after the existing placement.
    // With record set the move is one undo step whose undo and redo tell notify.
    void Translate(float x, float y, float z, bool record,
                   History::OpenGL::HistoryBigImageWithMatrixNotify* notify);

    Math::Matrix& GetHistoryMatrix() override { return matrix; }

    Math::Matrix matrix;
    Math::Point centre;
    AxesManipulator axes;
};

} // namespace OpenGL
} // namespace Mivo
