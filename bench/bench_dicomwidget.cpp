// One repaint of a CBCT slice view while the user pans a 400 x 512 x 512 volume with the
// mouse: milliseconds per repaint of a 600 x 450 view (a drag feels anything above about
// 30 ms), for the plane of the layers and for a side plane, and the full picture drawn at
// the release. The baseline, measured in the same run, draws a ready QImage of the widget's
// size through the same widget paint path; the ratio is ours over it.
#include "components/dicom/dicomwidget.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "math/point.h"
#include "math/vector.h"
#include "studies/study.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

using Mivo::Math::Point;
using Mivo::Math::Vector;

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

// Milliseconds per repaint over count repaints, each after a pan step; best of runs.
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

    const int viewWidth = 600, viewHeight = 450;
    // A drag as the mouse makes it: the press, then one move per repaint.
    const auto drag = [](Mivo::Components::DICOMWidget& view) {
        const QPoint start(view.width() / 2, view.height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, start, view.mapToGlobal(start), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        return [&view, start](int i) {
            const QPoint to = start + QPoint(i % 40 - 20, i % 30 - 15);
            QMouseEvent move(QEvent::MouseMove, to, view.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&view, &move);
        };
    };
    const auto release = [](Mivo::Components::DICOMWidget& view) {
        const QPoint at(view.width() / 2, view.height() / 2);
        QMouseEvent event(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    };
    Mivo::Components::DICOMWidget axial(nullptr, Vector(1, 0, 0), Vector(0, 1, 0), true);
    axial.resize(viewWidth, viewHeight);
    axial.SetStudy(study.get());
    axial.FitView(nullptr);
    axial.show();
    Mivo::Components::DICOMWidget side(nullptr, Vector(0, 1, 0), Vector(0, 0, -1), true);
    side.resize(viewWidth, viewHeight);
    side.SetStudy(study.get());
    side.FitView(nullptr);
    side.show();
    QImage ready(viewWidth, viewHeight, QImage::Format_RGB32);
    ready.fill(Qt::gray);
    PictureWidget baseline(ready);
    baseline.resize(viewWidth, viewHeight);
    baseline.show();
    QApplication::processEvents();

    const double plain = PerRepaint(
        5, 40, [](int) {}, baseline);
    const double layers = PerRepaint(3, 20, drag(axial), axial);
    release(axial);
    const double across = PerRepaint(3, 20, drag(side), side);
    release(side);
    // The full picture the release draws.
    const double still = PerRepaint(
        3, 5, [](int) {}, side);
    std::printf("slice view %d x %d over a %d x %d x %d volume, ms per repaint\n", viewWidth, viewHeight, d,
                w, h);
    std::printf("  ready QImage (baseline):          %8.3f ms\n", plain);
    std::printf("  panning, plane of the layers:     %8.3f ms  ratio %.1f\n", layers,
                layers / std::max(plain, 1e-6));
    std::printf("  panning, side plane:              %8.3f ms  ratio %.1f\n", across,
                across / std::max(plain, 1e-6));
    std::printf("  still, side plane (full picture): %8.3f ms  ratio %.1f\n", still,
                still / std::max(plain, 1e-6));
    return 0;
}
