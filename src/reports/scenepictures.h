#pragma once
// The pictures a printed report takes from the views. The reports paint their pages from
// the study alone; the window hands them its off-screen renderer through this interface,
// and tests hand in pictures of their own.
#include <QImage>

namespace Mivo {
namespace Reports {

// The camera presets of the reports' pictures.
enum ViewPreset
{
    PresetFront = 0,
    PresetLeft = 2,
    PresetRight = 3,
    PresetBottom = 4,
    PresetTop = 5
};

class ScenePictures
{
public:
    virtual ~ScenePictures() = default;

    // Called once the report's painter has started: prepares the renderer. False when there
    // is none (no view to share a drawing context with): the report then paints no page.
    virtual bool Begin() = 0;
    // Called when the report has drawn its last picture: the renderer may go.
    virtual void End() {}

    // The study's active scene drawn from a camera preset as it is now; a null image when no
    // picture came. pixelsPerMm, when given, receives the picture's pixels per model millimetre.
    virtual QImage Render(int preset, float* pixelsPerMm) = 0;
    // Turns the side views about the vertical axis by degrees (0 puts them square on again).
    virtual void SetSideViewTilt(float degrees) { static_cast<void>(degrees); }
    // The panoramic view of the selected implant positioned on the upper or the lower jaw;
    // a null image without a panoramic view.
    virtual QImage PanoramicImplant(bool maxilla)
    {
        static_cast<void>(maxilla);
        return QImage();
    }
};

} // namespace Reports
} // namespace Mivo
