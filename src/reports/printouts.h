#pragma once
// The printouts of the views: the current view layout across the page, the models at their
// real size from one side, and the occlusion sheet (the upper jaw above the page's middle
// line, the lower jaw below it, in the occlusion's colours).
#include <functional>

class QImage;
class QPrinter;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Reports {

class ScenePictures;

// The view layout's picture across the full page width, centred vertically. viewWidth and
// viewHeight are the layout's size on screen; shoot makes its picture at the size asked.
// Nothing is painted for a layout without a size.
void PaintViewPage(QPrinter* printer, int viewWidth, int viewHeight,
                   const std::function<QImage(int width, int height)>& shoot);

// The active scene from preset at its real size, centred on the page: one model millimetre
// measures one millimetre on the paper, whatever paper and orientation the printer has.
// Without a printer or a study the printer is left alone; without pictures the page is empty.
void PaintLifeSizePage(QPrinter* printer, Studies::Study* study, ScenePictures* pictures, int preset);

// The occlusion sheet: the upper jaw from above ending on the middle line of the paper and
// the lower jaw from below starting there, both life size; the scene's occlusion colours are
// computed for it and taken back after.
void PaintOcclusionPage(QPrinter* printer, Studies::Study* study, ScenePictures* pictures);

} // namespace Reports
} // namespace Mivo
