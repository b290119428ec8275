#pragma once
// One painted frame of a 3D view and the count of pixels two frames differ in.
#include "components/views/glwidget.h"

#include <QCoreApplication>
#include <QImage>

namespace MainWindowTest {

inline QImage Frame(Mivo::Components::GLWidget* view)
{
    view->updateGL();
    QCoreApplication::processEvents();
    return view->grabFrameBuffer();
}

inline int Differing(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

} // namespace MainWindowTest
