#pragma once

#include "history/historycommand.h"
#include "math/matrix.h"

namespace Mivo {
namespace History {
namespace OpenGL {

class HistoryBigImageWithMatrixTarget;
class HistoryBigImageWithMatrixNotify;

// Undo record of the placement matrix of a picture drawn in 3D, exchanged whole.
class HistoryCommandBigImageWithMatrix : public HistoryCommand
{
public:
    HistoryCommandBigImageWithMatrix(HistorySet* set, HistoryBigImageWithMatrixNotify* notify,
                                     HistoryBigImageWithMatrixTarget* picture);
    ~HistoryCommandBigImageWithMatrix() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    const Math::Matrix& GetMatrix() const { return matrix; }

private:
    HistoryBigImageWithMatrixNotify* notify;
    HistoryBigImageWithMatrixTarget* picture;
    Math::Matrix matrix;
};

} // namespace OpenGL
} // namespace History
} // namespace Mivo
