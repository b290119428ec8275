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

// The occlusion layout: a large front view beside a view from above over a view from below.
class OcclusionViewWidget : public MultiViewWidget
{
    Q_OBJECT

public:
    explicit OcclusionViewWidget(QWidget* parent = nullptr);
    ~OcclusionViewWidget() override;

    GLWidget* GetFrontView() const { return frontView; }
    GLWidget* GetTopView() const { return topView; }
    GLWidget* GetBottomView() const { return bottomView; }
    QSplitter* GetOuterSplitter() const { return outerSplitter; }
    QSplitter* GetRightColumn() const { return rightColumn; }

    // The views in the order of the all-views and by-index operations.
    std::vector<GLWidget*> Views() const override;

    void SetStudy(Studies::Study* value) override;
    void RepaintVolumeViews() override;
    // No view of this layout draws the volume, whatever the flag holds.
    bool IsVolumeShown(GLWidget*) override { return false; }
    bool CanShowVolume() override { return false; }
    bool CanShowPlanes() override { return false; }
    QImage* ScreenShot(int width, int height) override;
    int GetScreenShotWidth() override;
    int GetScreenShotHeight() override;

public slots:
    void ViewPointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::Point origin,
                             Mivo::Math::Vector direction) override;
    void GeometryObjectPointPickedSlot(Mivo::Components::GLWidget* sender,
                                       Mivo::Math::GeometryObjectPoint point) override;
    void ViewDoubleClickSlot(Mivo::Components::GLWidget* view) override;

private:
    QSplitter* outerSplitter;
    QSplitter* rightColumn;
    GLWidget* frontView;
    GLWidget* topView;
    GLWidget* bottomView;
    QHBoxLayout* boxLayout;
};

} // namespace Components
} // namespace Mivo
