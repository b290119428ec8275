#pragma once
// One painted frame of a 3D view and the count of pixels two frames differ in.
#include "components/views/glwidget.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace MainWindowTest {

inline QImage Frame(Mivo::Components::GLWidget* view)
{
    view->updateGL();
    QCoreApplication::processEvents();
    return view->grabFrameBuffer();
}

// What the screen shows of a view now: the window system's pixels, read without painting
// again (the view's back buffer holds no defined picture once a frame is swapped to the screen).
inline QImage ScreenPixels(Mivo::Components::GLWidget* view)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QImage();
    return screen->grabWindow(view->winId(), 0, 0, view->width(), view->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline int Differing(const QImage& a, const QImage& b)
{
    int count = 0;
    // A view's frames are read back as 32-bit pixels: their rows are compared as the colours
    // pixel() gives (opaque for RGB32), without a call per pixel.
    const bool rows = a.size() == b.size() && a.format() == b.format() &&
                      (a.format() == QImage::Format_RGB32 || a.format() == QImage::Format_ARGB32);
    if (rows) {
        const QRgb opaque = a.format() == QImage::Format_RGB32 ? 0xff000000u : 0u;
        for (int y = 0; y < a.height(); ++y) {
            const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                count += (ra[x] | opaque) != (rb[x] | opaque) ? 1 : 0;
        }
        return count;
    }
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

} // namespace MainWindowTest
