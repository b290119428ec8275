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

// Four GL views two by two in splitters: left, right, front and an oblique view.
class FourViewWidget : public MultiViewWidget
{
    Q_OBJECT

public:
    explicit FourViewWidget(QWidget* parent = nullptr);
    ~FourViewWidget() override;

    GLWidget* GetTopLeftView() const { return topLeftView; }
    GLWidget* GetTopRightView() const { return topRightView; }
    GLWidget* GetBottomLeftView() const { return bottomLeftView; }
    GLWidget* GetBottomRightView() const { return bottomRightView; }
    QSplitter* GetOuterSplitter() const { return outerSplitter; }
    QSplitter* GetLeftColumn() const { return leftColumn; }
    QSplitter* GetRightColumn() const { return rightColumn; }

    // The views in the order of the all-views and by-index operations.
    std::vector<GLWidget*> Views() const override;

    void SetStudy(Studies::Study* value) override;
    QImage* ScreenShot(int width, int height) override;
    int GetScreenShotWidth() override;
    int GetScreenShotHeight() override;

private:
    QSplitter* outerSplitter;
    QSplitter* leftColumn;
    QSplitter* rightColumn;
    GLWidget* topLeftView;
    GLWidget* topRightView;
    GLWidget* bottomLeftView;
    GLWidget* bottomRightView;
    QHBoxLayout* boxLayout;
};

} // namespace Components
} // namespace Mivo
