#pragma once
// Drives a 3D view as the pointer does: mouse events at a pixel of the view, clicks and drags,
// modifier keys held through the window system, and the pixel searches that find where a
// scene point, an object or a manipulator handle sits on the screen. Pixels and device points
// are mapped with the view's own integer halves (GLWidget::ToDeviceXY), so a click lands on
// the point the view itself would pick there.
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenepicking.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace ViewDriver {

// The widest visible 3D view of the window, or null.
inline Mivo::Components::GLWidget* LargestView(QWidget* window)
{
    Mivo::Components::GLWidget* view = nullptr;
    for (Mivo::Components::GLWidget* candidate : window->findChildren<Mivo::Components::GLWidget*>())
        if (candidate->isVisible() && (!view || candidate->width() > view->width()))
            view = candidate;
    return view;
}

// The modifiers the keyboard holds now (see HoldKeys), for events sent during a held key.
inline Qt::KeyboardModifiers HeldKeys()
{
    return QApplication::keyboardModifiers();
}

// One mouse event at a pixel of the widget, delivered at once.
inline void Send(QWidget* view, QEvent::Type type, const QPointF& at, Qt::MouseButton button,
                 Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, QPointF(view->mapToGlobal(at.toPoint())), button, buttons, modifiers);
    QApplication::sendEvent(view, &event);
}

inline void Press(QWidget* view, const QPointF& at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Send(view, QEvent::MouseButtonPress, at, button, button, modifiers);
}

// A move with the buttons held (none: a hover).
inline void Move(QWidget* view, const QPointF& at, Qt::MouseButtons held = Qt::NoButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Send(view, QEvent::MouseMove, at, Qt::NoButton, held, modifiers);
}

inline void Release(QWidget* view, const QPointF& at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Send(view, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

// Press and release at one pixel, then the events they queued.
inline void Click(QWidget* view, const QPoint& at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Press(view, at, button, modifiers);
    Release(view, at, button, modifiers);
    QApplication::processEvents();
}

// Press at from, moves of step pixels each, release at the last; then the events they queued.
// hover first sends a move without buttons to the press point, as a pointer arriving there.
struct DragOptions
{
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool hoverFirst = false;
};

inline void Drag(QWidget* view, const QPoint& from, const QPoint& step, int moves,
                 const DragOptions& options = {})
{
    if (options.hoverFirst)
        Move(view, from, Qt::NoButton, options.modifiers);
    Press(view, from, options.button, options.modifiers);
    for (int i = 1; i <= moves; ++i)
        Move(view, from + step * i, options.button, options.modifiers);
    Release(view, from + step * moves, options.button, options.modifiers);
    QApplication::processEvents();
}

// Holds exactly the keys among Shift and Control (none: releases both) as the keyboard does,
// through the window system, so that the application's modifier state follows.
inline void HoldKeys(QWidget* window, Qt::KeyboardModifiers keys)
{
    QWindow* handle = window->windowHandle();
    for (const auto& key : {std::make_pair(Qt::ShiftModifier, Qt::Key_Shift),
                            std::make_pair(Qt::ControlModifier, Qt::Key_Control)}) {
        const Qt::KeyboardModifiers held = QApplication::keyboardModifiers();
        if ((held & key.first) && !(keys & key.first))
            QTest::keyRelease(handle, key.second, held & ~key.first);
        else if (!(held & key.first) && (keys & key.first))
            QTest::keyPress(handle, key.second, held | key.first);
    }
    QApplication::processEvents();
}

// The view's whole transformation, scene to device coordinates.
inline Mivo::Math::Matrix ViewMatrix(const Mivo::Components::GLWidget* view)
{
    Mivo::Math::Matrix m;
    view->GetViewMatrix(&m, true, true, true);
    return m;
}

// The device point of a view pixel, as the view computes it for a pick.
inline QPointF DeviceOf(const Mivo::Components::GLWidget* view, const QPoint& pixel)
{
    float x = 0.0f;
    float y = 0.0f;
    view->ToDeviceXY(pixel.x(), pixel.y(), &x, &y);
    return QPointF(x, y);
}

// The pixel nearest to a device point: the inverse of the view's own mapping.
inline QPoint PixelOfDevice(const QWidget* view, const Mivo::Math::Point& device)
{
    const int hw = std::max(view->width() / 2, 1);
    const int hh = std::max(view->height() / 2, 1);
    return QPoint(int(std::lround(hw + double(device.x) * hw)), int(std::lround(hh - double(device.y) * hh)));
}

// The pixel where the view shows a point given in the frame the view matrix takes (the
// scene's, for a point already placed by its object's matrix).
inline QPoint PixelOf(const Mivo::Components::GLWidget* view, const Mivo::Math::Point& scenePoint)
{
    return PixelOfDevice(view, scenePoint.Transform(ViewMatrix(view)));
}

// Where FindPixel looks on each ring: all round, or on its left and right sides alone (every
// pixel at least as far sideways as up or down), a quarter of the picks for what reaches out
// sideways, as the manipulator's arrows and rings do in the front views.
enum class Ring
{
    Square,
    Sides
};

// The first pixel, searched in rings of growing radius round start (every second pixel, rows
// from the top, each row from the left), whose device point answers true; (-1, -1) when none
// within lastRadius (default: half the view's width) does.
inline QPoint FindPixel(const Mivo::Components::GLWidget* view, const QPoint& start,
                        const std::function<bool(float, float)>& answers, int firstRadius = 0,
                        int lastRadius = -1, Ring ring = Ring::Square)
{
    if (lastRadius < 0)
        lastRadius = view->width() / 2;
    for (int r = firstRadius; r < lastRadius; r += 2)
        for (int dy = -r; dy <= r; dy += 2) {
            const bool wholeRow = ring == Ring::Square && std::abs(dy) == r;
            for (int dx = -r; dx <= r; dx += wholeRow || r == 0 ? 2 : 2 * r) {
                const QPoint p = start + QPoint(dx, dy);
                const QPointF device = DeviceOf(view, p);
                if (answers(float(device.x()), float(device.y())))
                    return p;
            }
        }
    return QPoint(-1, -1);
}

// The centre pixel of the view.
inline QPoint Centre(const QWidget* view)
{
    return QPoint(view->width() / 2, view->height() / 2);
}

// The first pixel, searched outwards from the view's centre on the sides of each ring, where
// picks answers for the view's matrix and the pixel's device point; (-1, -1) when none does.
inline QPoint HandlePixel(const Mivo::Components::GLWidget* view,
                          const std::function<bool(const Mivo::Math::Matrix&, float, float)>& picks,
                          int firstRadius = 4)
{
    const Mivo::Math::Matrix m = ViewMatrix(view);
    return FindPixel(
        view, Centre(view), [&](float x, float y) { return picks(m, x, y); }, firstRadius, -1, Ring::Sides);
}

// A pixel over the selection manipulator's handle of that code (1 the sagittal arrow; 8, 16
// or 32 the turn rings, with rotate), searched outwards from the view's centre; (-1, -1) when
// none.
inline QPoint ManipulatorPixel(const Mivo::Components::GLWidget* view, Mivo::Geometry::Geometry* scene,
                               int wanted, bool rotate = false, int firstRadius = 4)
{
    return HandlePixel(
        view,
        [&](const Mivo::Math::Matrix& m, float x, float y) {
            return scene->Picking().PickObjectManipulator(m, x, y, rotate, false) == wanted;
        },
        firstRadius);
}

// A pixel where the scene picks the object of that type code, searched outwards from start
// within lastRadius; (-1, -1) when none. hit, when given, receives the picked point.
inline QPoint ObjectPixelNear(const Mivo::Components::GLWidget* view, Mivo::Geometry::Geometry* scene,
                              int code, const QPoint& start, int lastRadius,
                              Mivo::Math::GeometryObjectPoint* hit = nullptr)
{
    const Mivo::Math::Matrix m = ViewMatrix(view);
    Mivo::Math::GeometryObjectPoint picked;
    const QPoint found = FindPixel(
        view, start,
        [&](float x, float y) {
            return scene->Picking().PickGeometryObjectPoint(x, y, m, &picked, 0, -2) &&
                   picked.typeCode == code;
        },
        0, lastRadius);
    if (hit && found.x() >= 0)
        *hit = picked;
    return found;
}

// The pixels of a grid of that step (from step, step) under which the view picks the object
// of that type code.
inline std::vector<QPoint> ObjectPixels(Mivo::Components::GLWidget* view, int code, int step = 8)
{
    std::vector<QPoint> found;
    Mivo::Math::Matrix m = ViewMatrix(view);
    for (int py = step; py < view->height(); py += step)
        for (int px = step; px < view->width(); px += step) {
            const QPointF device = DeviceOf(view, QPoint(px, py));
            Mivo::Math::GeometryObjectPoint hit;
            if (view->PickGeometryObjectPoint(float(device.x()), float(device.y()), &m, &hit) &&
                hit.typeCode == code)
                found.push_back(QPoint(px, py));
        }
    return found;
}

} // namespace ViewDriver
