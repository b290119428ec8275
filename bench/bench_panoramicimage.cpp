// One panoramic image of a 400 x 512 x 512 volume along an arch-shaped curve of five points,
// in an 800 x 400 panoramic widget: milliseconds per repaint (the image, its cells and the
// marks), and the volume's image alone. The baseline, measured in the same run, draws a
// ready QImage of the widget's size through the same widget paint path; the ratio is ours
// over it.
#include "components/dicom/panoramicwidget.h"
#include "images/pixelbuffer.h"
#include "layers/crosssection.h"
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
#include <vector>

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

double BestMilliseconds(int runs, int count, const std::function<void()>& work)
{
    double best = 1e12;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i)
            work();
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
    std::mt19937 random(11);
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
    // The jaw plane is the plane of the layers; the arch spans about 80 mm by 40 mm of it,
    // some 110 mm along the curve.
    Mivo::Layers::ToothPositions& record = volume.parameters.toothPositions;
    record.referencePoints[0][0] = Point(1, 0, 0);
    record.referencePoints[0][1] = Point(0, 1, 0);
    record.curves[0] = {Point(-40, 20, 5), Point(-25, -10, 5), Point(0, -20, 5), Point(25, -10, 5),
                        Point(40, 20, 5)};

    const int viewWidth = 800, viewHeight = 400;
    Mivo::Components::PanoramicWidget widget;
    widget.resize(viewWidth, viewHeight);
    widget.SetStudy(study.get());
    widget.show();
    widget.Refit(nullptr, false);
    QApplication::processEvents();
    const double repaint = BestMilliseconds(5, 10, [&] { widget.repaint(); });

    Mivo::Images::PixelBuffer picture(Mivo::Images::PixelBuffer::FormatBGRA);
    if (!picture.Allocate(viewWidth, viewHeight))
        return 1;
    std::vector<Mivo::Layers::CrossSection> columns;
    const float scale = widget.GetScale();
    const double image = BestMilliseconds(
        5, 10, [&] { volume.ComputePanoramicImage(picture, scale, nullptr, columns, true); });

    QImage ready(viewWidth, viewHeight, QImage::Format_RGB32);
    ready.fill(Qt::darkGray);
    PictureWidget baseline(ready);
    baseline.resize(viewWidth, viewHeight);
    baseline.show();
    QApplication::processEvents();
    const double plain = BestMilliseconds(5, 10, [&] { baseline.repaint(); });

    std::printf("panoramic image %dx%d of a %dx%dx%d volume (%zu columns at %.3f mm per pixel): "
                "repaint %.2f ms, image alone %.2f ms, ready QImage %.3f ms, ratio %.1f\n",
                viewWidth, viewHeight, d, w, h, columns.size(), double(scale), repaint, image, plain,
                plain > 0 ? repaint / plain : 0.0);
    return 0;
}
