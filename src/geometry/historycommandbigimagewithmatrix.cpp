/*
 * Undoes and redoes the placement of a picture by swapping a kept matrix with the picture's own.
 * The command must be made before the picture is moved, because the constructor copies the matrix
 * of that moment.
 */
#include "geometry/historycommandbigimagewithmatrix.h"

#include <utility>

#include "geometry/historybigimagewithmatrixtarget.h"

namespace Mivo {
namespace History {
namespace OpenGL {

HistoryCommandBigImageWithMatrix::HistoryCommandBigImageWithMatrix(HistorySet* set,
                                                                   HistoryBigImageWithMatrixNotify* notify_,
                                                                   HistoryBigImageWithMatrixTarget* picture_)
    : HistoryCommand(set), notify(notify_), picture(picture_)
{
    // Without a picture the matrix keeps its default value and Swap does nothing.
    if (picture)
        matrix = picture->GetHistoryMatrix();
}

HistoryCommandBigImageWithMatrix::~HistoryCommandBigImageWithMatrix() = default;

void HistoryCommandBigImageWithMatrix::BeforeSwap() {}

void HistoryCommandBigImageWithMatrix::Swap()
{
    if (picture)
        std::swap(matrix, picture->GetHistoryMatrix());
}

void HistoryCommandBigImageWithMatrix::AfterSwap()
{
    // Notified even when there is no picture to swap.
    if (notify)
        notify->OnBigImageMatrixChanged();
}

void HistoryCommandBigImageWithMatrix::Release() {}

} // namespace OpenGL
} // namespace History
} // namespace Mivo
