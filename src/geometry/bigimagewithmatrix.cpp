/*
 * Draws a picture under a stored placement matrix and moves that placement, recording the move for
 * undo on request.
 */
#include "geometry/bigimagewithmatrix.h"

#include "geometry/stereocolortable.h"
#include "history/commandsset.h"
#include "geometry/historycommandbigimagewithmatrix.h"

#include <GL/gl.h>

#include <new>

namespace Mivo {
namespace OpenGL {

BigImageWithMatrix::BigImageWithMatrix()
{
    matrix.SetIdentity();
    // The axes read the placement and centre through these pointers, so both follow later changes
    // without being told.
    axes.matrix = &matrix;
    axes.centre = &centre;
}

void BigImageWithMatrix::Draw(float a, float b, float c, float angle, bool smooth)
{
    glDisable(GL_LIGHTING);
    axes.Draw(1.0f);
    glEnable(GL_LIGHTING);
    glPushMatrix();
    glMultMatrixd(matrix.Data());
    Geometry::StereoColorTable::Get()->SetOpenGLColor(1.0f, 1.0f, 1.0f, 0.6f);
    BigImage::Draw(a, b, c, angle, smooth);
    glPopMatrix();
}

void BigImageWithMatrix::Translate(float x, float y, float z, bool record,
                                   History::OpenGL::HistoryBigImageWithMatrixNotify* notify)
{
    History::CommandsSet set(record);
    // The command is built while the matrix still holds the old placement. If it cannot be
    // allocated, the move still happens, without an undo command.
    if (record)
        if (auto* command =
                new (std::nothrow) History::OpenGL::HistoryCommandBigImageWithMatrix(&set, notify, this))
            set.Add(command);
    Math::Matrix moved;
    moved.Translate(x, y, z);
    moved.Multiply(matrix);
    matrix = moved;
}

} // namespace OpenGL
} // namespace Mivo
