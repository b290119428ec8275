#pragma once

#include "components/views/multiviewwidget.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

#include <vector>

class QHBoxLayout;
class QSplitter;

namespace Mivo {
namespace Components {

// Six GL views in three columns of two, one per preset direction: right, front and left
// above top, back and bottom.
class SixViewWidget : public MultiViewWidget
{
    Q_OBJECT

public:
    explicit SixViewWidget(QWidget* parent = nullptr);
    ~SixViewWidget() override;

    GLWidget* GetFrontView() const { return frontView; }
    GLWidget* GetRightView() const { return rightView; }
    GLWidget* GetLeftView() const { return leftView; }
    GLWidget* GetTopView() const { return topView; }
    GLWidget* GetBackView() const { return backView; }
    GLWidget* GetBottomView() const { return bottomView; }
    QSplitter* GetOuterSplitter() const { return outerSplitter; }
    QSplitter* GetInnerSplitter() const { return innerSplitter; }
    QSplitter* GetFirstColumn() const { return firstColumn; }
    QSplitter* GetSecondColumn() const { return secondColumn; }
    QSplitter* GetThirdColumn() const { return thirdColumn; }

    // The views in the order of the all-views and by-index operations.
    std::vector<GLWidget*> Views() const override;
    // Called right after the window switched to this layout: schedules a repaint of the
    // six views; answers false.
    bool UpdateViews();

    void SetStudy(Studies::Study* value) override;
    QImage* ScreenShot(int width, int height) override;
    int GetScreenShotWidth() override;
    int GetScreenShotHeight() override;

private:
    GLWidget* frontView;
    QSplitter* outerSplitter;
    QSplitter* innerSplitter;
    QSplitter* firstColumn;
    QSplitter* secondColumn;
    QSplitter* thirdColumn;
    GLWidget* rightView;
    GLWidget* leftView;
    GLWidget* topView;
    GLWidget* backView;
    GLWidget* bottomView;
    QHBoxLayout* boxLayout;
};

} // namespace Components
} // namespace Mivo
