// Volume picking through the 3D view: the view hands the pick its device point, and the
// picked voxel must lie under that very pixel, in orthographic and perspective views and
// with a clip side; off the volume nothing is picked.
#include "components/views/glwidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "history/historymanager.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "math/volumepoint.h"
#include "opengl/scenefixture.h"
#include "opengl/testlayout.h"
#include "studies/study.h"

using Mivo::Components::GLWidget;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

Matrix ViewMatrixOf(const GLWidget& view)
{
    Matrix m;
    view.GetViewMatrix(&m, true, true, true);
    return m;
}

// The widget pixel (as a float) of a model point, and the device point of a pixel.
Point DevicePointOf(const GLWidget& view, const Point& p)
{
    const Point d = p.Transform(ViewMatrixOf(view));
    const float hw = float(view.width() / 2), hh = float(view.height() / 2);
    return Point(d.x * hw + hw, hh - d.y * hh, d.z);
}

// A 40 x 30 x 20 volume of 1 mm voxels, every value inside the volume window.
void FillFlatVolume(Mivo::Layers::LayerContainer& volume)
{
    for (uint32_t k = 0; k < 20; ++k) {
        Mivo::Layers::Layer* layer = volume.AddLayer();
        ASSERT_TRUE(layer->Resize(40, 30, 16));
        for (uint32_t i = 0; i < 40 * 30; ++i)
            layer->GetSamples()[i] = uint16_t(1000 + k);
    }
    volume.SetVoxelSize(1.0f, 1.0f, 1.0f);
    volume.UpdateRanges(65535, 65535, 500, 2000, true);
}

} // namespace

TEST(GLWidgetVolumePick, PickedVoxelLiesUnderThePixel)
{
    Mivo::History::HistoryManager::Instance().Clear();
    TestLayout layout(1, 1.0f);
    GLWidget& view = *layout.views[0];
    view.resize(400, 300);
    auto study = SceneFixture::MakeStudy();
    FillFlatVolume(study->GetLayers());
    view.SetStudyPointer(study.get());
    layout.SetVolumeShown(true);

    // Pixels of points well inside the box, and of the box's corners for the outside test.
    const Point inside[] = {Point(0, 0, 0),   Point(12, 8, 0),  Point(-15, -10, 5),
                            Point(17, -12, -8), Point(-6, 13, 9), Point(3, -4, -9)};
    for (bool perspective : {false, true}) {
        SCOPED_TRACE(perspective ? "perspective" : "orthographic");
        layout.SetPerspectiveFlag(perspective);
        const Matrix m = ViewMatrixOf(view);
        for (int side : {0, 1}) {
            view.SetVolumeClipSide(side, nullptr);
            size_t picked = 0;
            for (const Point& p : inside) {
                const Point pixel = DevicePointOf(view, p);
                const int px = int(std::lround(pixel.x)), py = int(std::lround(pixel.y));
                float dx = 0, dy = 0;
                view.ToDeviceXY(px, py, &dx, &dy);
                Mivo::Math::VolumePoint out;
                if (!view.PickVolumePoint(dx, dy, &m, &out)) {
                    // Only the clip side may leave a ray without a voxel: the half x < 0 is cut.
                    EXPECT_EQ(side, 1) << p.x << " " << p.y << " " << p.z;
                    continue;
                }
                ++picked;
                const Point back = DevicePointOf(view, out.point);
                EXPECT_NEAR(back.x, px, 0.51f) << p.x << " " << p.y << " " << p.z;
                EXPECT_NEAR(back.y, py, 0.51f) << p.x << " " << p.y << " " << p.z;
                EXPECT_GE(out.value, 1000);
                if (side == 1) {
                    EXPECT_GE(out.point.x, -1e-4f);
                }
            }
            EXPECT_GE(picked, side == 0 ? 6u : 2u);
        }
        view.SetVolumeClipSide(0, nullptr);

        // A pixel beside the box's image: nothing.
        float right = -1e9f;
        for (int c = 0; c < 8; ++c)
            right = std::max(
                right,
                DevicePointOf(view, Point((c & 1) ? 20 : -20, (c & 2) ? 15 : -15, (c & 4) ? 10 : -10)).x);
        ASSERT_LT(right + 5, view.width()) << "the volume fills the view";
        float dx = 0, dy = 0;
        view.ToDeviceXY(int(right) + 5, view.height() / 2, &dx, &dy);
        Mivo::Math::VolumePoint out;
        EXPECT_FALSE(view.PickVolumePoint(dx, dy, &m, &out));
    }
    view.SetStudyPointer(nullptr);
}
