// One repaint of the panoramic layout's cross-section grid in its 3 x 2 layout on a
// 400 x 512 x 512 volume: milliseconds per repaint of a 600 x 450 grid while the slices move
// along the curve (each repaint renders six new slices), and the same at a slab of 2 mm.
// The baseline, measured in the same run, draws a ready QImage of the widget's size through
// the same widget paint path; the ratio is ours over it.
#include "components/dicom/panoramicsliceswidget.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "math/point.h"
#include "studies/study.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

using Mivo::Math::Point;

namespace {

// A widget that draws a ready picture: what any repaint costs at the least.
class PictureWidget : public QWidget
{
public:
    explicit PictureWidget(const QImage& picture) : picture(picture)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, picture);
    }

private:
    QImage picture;
};

// Milliseconds per repaint over count repaints, each after a step; best of runs.
double PerRepaint(int runs, int count, const std::function<void(int)>& step, QWidget& widget)
{
    double best = 1e12;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i) {
            step(i);
            widget.repaint();
        }
        best = std::min(best, timer.nsecsElapsed() / 1e6 / count);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int w = 512, h = 512, d = 400;
    std::unique_ptr<Mivo::Studies::Study> study(new Mivo::Studies::Study(false));
    Mivo::Layers::LayerContainer& volume = study->GetLayers();
    std::mt19937 random(7);
    for (int k = 0; k < d; ++k) {
        Mivo::Layers::Layer* layer = volume.AddLayer(w, h, 16);
        if (!layer)
            return 1;
        for (uint16_t& v : layer->GetSamples())
            v = uint16_t(random() & 0x0FFF);
    }
    volume.SetVoxelSize(0.2f, 0.2f, 0.2f);
    volume.parameters.imageWindowLow = 0;
    volume.parameters.imageWindowHigh = 4095;
    // An arch of five points in the layers' plane across the 102 mm wide volume.
    Mivo::Layers::ToothPositions& record = volume.parameters.toothPositions;
    record.referencePoints[0][0] = Point(1, 0, 0);
    record.referencePoints[0][1] = Point(0, 1, 0);
    record.curves[0] = {Point(-30, -15, 0), Point(-20, 15, 0), Point(0, 25, 0), Point(20, 15, 0),
                        Point(30, -15, 0)};
    volume.parameters.sliceColumns = 3;
    volume.parameters.sliceRows = 2;

    const int viewWidth = 600, viewHeight = 450;
    Mivo::Components::PanoramicSlicesWidget slices;
    slices.resize(viewWidth, viewHeight);
    slices.SetStudy(study.get());
    slices.Refit(nullptr, false);
    slices.show();
    QImage ready(viewWidth, viewHeight, QImage::Format_RGB32);
    ready.fill(Qt::gray);
    PictureWidget baseline(ready);
    baseline.resize(viewWidth, viewHeight);
    baseline.show();
    QApplication::processEvents();

    const int runs = 3, count = 20;
    const auto move = [&volume](int i) { volume.parameters.currentSlice = (i * 7) % 60; };
    const double base = PerRepaint(
        runs, 200, [](int) {}, baseline);
    const double thin = PerRepaint(runs, count, move, slices);
    volume.parameters.slabThickness = 2.0f;
    const double slab = PerRepaint(runs, count, move, slices);
    std::printf("panoramic slices 3 x 2, %d x %d, volume %d x %d x %d\n", viewWidth, viewHeight, d, h, w);
    std::printf("  ready QImage:          %8.3f ms per repaint\n", base);
    std::printf("  slices, thin:          %8.3f ms per repaint  (ratio %.1f)\n", thin, thin / base);
    std::printf("  slices, 2 mm slab:     %8.3f ms per repaint  (ratio %.1f)\n", slab, slab / base);
    std::printf("  cells drawn: %zu\n", slices.GetCells().size());
    return 0;
}
