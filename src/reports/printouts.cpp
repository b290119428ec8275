#include "reports/printouts.h"

#include "geometry/geometry.h"
#include "geometry/scenefiles.h"
#include "reports/scenepictures.h"
#include "studies/study.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace {

enum class LifeSizePlacement
{
    Centred,
    AboveMiddle,
    BelowMiddle
};

// One picture of the models at their real size: one model millimetre measures one
// millimetre on the paper, whatever paper and orientation the preview has chosen.
void PaintLifeSizePicture(QPrinter* printer, QPainter& painter, Mivo::Reports::ScenePictures& pictures,
                          int preset, LifeSizePlacement placement)
{
    float pixelsPerMm = 0.0f;
    const QImage image = pictures.Render(preset, &pixelsPerMm);
    // Without a scale the size on paper is unknown: the picture is left out.
    if (image.isNull() || !(pixelsPerMm > 0.0f))
        return;

    const QRect paper = printer->paperRect(QPrinter::DevicePixel).toRect();
    const float paperWidthMm =
        static_cast<float>(printer->pageLayout().fullRect(QPageLayout::Millimeter).width());
    if (!(paperWidthMm > 0.0f))
        return;
    const float devicePerMm = static_cast<float>(paper.width()) / paperWidthMm;
    const float scale = (1.0f / pixelsPerMm) * devicePerMm;
    const int w = static_cast<int>(static_cast<float>(image.width()) * scale) + 1;
    const int h = static_cast<int>(static_cast<float>(image.height()) * scale) + 1;
    const int W = paper.width();
    const int H = paper.height();
    const int x = (W - w) / 2;
    int y = (H - h) / 2;
    if (placement == LifeSizePlacement::AboveMiddle)
        y = H / 2 - h;
    else if (placement == LifeSizePlacement::BelowMiddle)
        y = H / 2;
    painter.drawImage(QRect(x, y, w, h), image);
}

} // namespace

namespace Mivo {
namespace Reports {

void PaintViewPage(QPrinter* printer, int viewWidth, int viewHeight,
                   const std::function<QImage(int width, int height)>& shoot)
{
    if (!printer)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
    const int P = page.width();
    // A layout whose views all collapsed has no width to scale by.
    if (viewWidth > 0 && viewHeight > 0 && P > 0 && shoot) {
        const float s = static_cast<float>(P) / static_cast<float>(viewWidth);
        const unsigned h = static_cast<unsigned>(static_cast<float>(viewHeight) * s);
        const QImage image = shoot(P, static_cast<int>(h));
        if (!image.isNull())
            painter.drawImage(0, (page.height() - static_cast<int>(h)) / 2, image);
    }
    painter.end();
}

void PaintLifeSizePage(QPrinter* printer, Studies::Study* study, ScenePictures* pictures, int preset)
{
    if (!printer || !study)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    if (pictures && pictures->Begin()) {
        PaintLifeSizePicture(printer, painter, *pictures, preset, LifeSizePlacement::Centred);
        pictures->End();
    }
    painter.end();
}

void PaintOcclusionPage(QPrinter* printer, Studies::Study* study, ScenePictures* pictures)
{
    if (!printer || !study)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    Geometry::Geometry* scene = study->GetActiveGeometry();
    if (scene)
        scene->Files().BeforePrintOcclusion();
    if (pictures && pictures->Begin()) {
        // The upper jaw ends on the middle line of the paper, the lower jaw starts there.
        PaintLifeSizePicture(printer, painter, *pictures, PresetTop, LifeSizePlacement::AboveMiddle);
        PaintLifeSizePicture(printer, painter, *pictures, PresetBottom, LifeSizePlacement::BelowMiddle);
        pictures->End();
    }
    painter.end();
    if (scene)
        scene->Files().AfterPrintOcclusion();
}

} // namespace Reports
} // namespace Mivo
