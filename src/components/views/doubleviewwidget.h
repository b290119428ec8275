#pragma once

#include "components/views/multiviewwidget.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

class QHBoxLayout;
class QSplitter;

namespace Mivo {
namespace Components {

// Two GL views side by side in a splitter: the models seen from the left and from the right.
class DoubleViewWidget : public MultiViewWidget
{
    Q_OBJECT

public:
    explicit DoubleViewWidget(QWidget* parent = nullptr);
    ~DoubleViewWidget() override;

    GLWidget* GetFirstView() const { return firstView; }
    GLWidget* GetSecondView() const { return secondView; }
    QSplitter* GetSplitter() const { return splitter; }

    void SetStudy(Studies::Study* value) override;
    bool CanShowPlanes() override { return false; }
    QImage* ScreenShot(int width, int height) override;
    int GetScreenShotWidth() override;
    int GetScreenShotHeight() override;

private:
    std::vector<GLWidget*> Views() const override { return {firstView, secondView}; }

    QSplitter* splitter;
    GLWidget* firstView;
    GLWidget* secondView;
    QHBoxLayout* boxLayout;
};

} // namespace Components
} // namespace Mivo
