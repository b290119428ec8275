// The GL view drawn into an image of any size, tile by tile.
#include "components/views/glwidget.h"

#include <GL/gl.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <new>

#include "applicationsettings/applicationsettings.h"
#include "opengl/printrenderflags.h"
#include "opengl/scenequeries.h"
#include "opengl/tilerendering.h"
#include "utils/log.h"

namespace Mivo {
namespace Components {

// Draws the view into a new image that the caller must delete, or returns nullptr when the size is
// unusable or memory runs out. The scale is worked out first and does not depend on the requested
// size: it is in pixels of the widget, not of the image.
QImage* GLWidget::ScreenShot(unsigned int width, unsigned int height, float* pixelsPerMillimetre)
{
    // Scale: model millimetres from the view's centre line to its right edge at the depth
    // of the scene origin, without the view's rotation and panning.
    Math::Matrix m;
    GetViewMatrix(&m, false, true, false);
    const Math::Point origin = OpenGL::TransformPoint(m, Math::Point(0.0f, 0.0f, 0.0f));
    Math::Matrix inverse = m;
    float scale = 0.0f;
    if (inverse.Invert()) {
        const Math::Point a = OpenGL::TransformPoint(inverse, origin);
        const Math::Point b = OpenGL::TransformPoint(inverse, Math::Point(1.0f, 0.0f, origin.z));
        // Only the x distance counts, from the centre (x 0) to the right edge (x 1) in device
        // coordinates. If the edge lies 40 mm from the centre in a view 800 pixels wide, the scale
        // is 800 / 80 = 10 pixels per millimetre. It stays 0 when the matrix has no inverse or the
        // distance is 0.
        const float d = std::fabs(b.x - a.x);
        if (d > 0.0f)
            scale = float(this->width()) / (2.0f * d);
    }
    if (pixelsPerMillimetre)
        *pixelsPerMillimetre = scale;

    struct ViewEntry
    {
        GLWidget* view;
        int x;
        int y;
    };
    const ViewEntry views[1] = {{this, 0, 0}};

    QImage* image = nullptr;
    // A size of zero or above the bound leaves the pointer null, so it ends in the same error
    // branch as a failed allocation.
    if (width > 0 && height > 0 && width <= 32767 && height <= 32767)
        image = new (std::nothrow) QImage(int(width), int(height), QImage::Format_ARGB32);
    if (!image || image->isNull()) {
        Utils::Log("GLWidget::ScreenShot Memory error (1)");
        delete image;
        return nullptr;
    }
    const OpenGL::PrintRenderFlags& flags = OpenGL::GetPrintRenderFlags();
    if (flags.whiteBackground) {
        // Alpha 0 leaves the background transparent wherever the tiles drawn over it are
        // transparent too.
        image->fill(QColor(255, 255, 255, 0));
    } else {
        const Geometry::ColorRGBA background =
            ApplicationSettings::ApplicationSettings::Instance().GetColor(0);
        image->fill(QColor(int(std::lround(background.red * 255)), int(std::lround(background.green * 255)),
                           int(std::lround(background.blue * 255)), 0));
    }
    QPainter* painter = new (std::nothrow) QPainter(image);
    if (!painter || !painter->isActive()) {
        Utils::Log("GLWidget::ScreenShot Memory error (2)");
        delete painter;
        delete image;
        return nullptr;
    }

    // At least 1, because both values are divisors below.
    const unsigned viewportWidth = unsigned(std::max(this->width(), 1));
    const unsigned viewportHeight = unsigned(std::max(this->height(), 1));
    for (const ViewEntry& entry : views) {
        const unsigned w = unsigned(entry.view->width());
        const unsigned h = unsigned(entry.view->height());
        // The whole picture is the view's share of the image: a view 800 wide in an 800 wide
        // widget, asked for 2400 pixels, gives 800 * 2400 / 800 = 2400. The view's own size is
        // passed along with it.
        OpenGL::BeginTileRendering(int(w * width / viewportWidth), int(h * height / viewportHeight), int(w),
                                   int(h));
        do {
            entry.view->updateGL();
            // glReadBuffer() acts on the current context, so this view's context has to be current
            // before it.
            entry.view->makeCurrent();
            glReadBuffer(GL_BACK);
            const QImage tile = entry.view->grabFrameBuffer(!flags.opaqueGrab);
            painter->drawImage(entry.x + OpenGL::GetTileX(), entry.y + OpenGL::GetTileY(), tile);
        } while (OpenGL::NextTile());
    }
    glReadBuffer(GL_FRONT);
    // The painter has to go before the image is handed out, since it is still active on it; the
    // error branch above keeps the same order.
    delete painter;
    return image;
}

} // namespace Components
} // namespace Mivo
