#pragma once
// Whether a widget is really on screen: window tests compare what the X server shows where
// the widget lies with the widget's own rendering, which a stale or unpainted native child
// window would not match.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace ScreenCheck {

// The share of the panel's own opaque pixels that the screen shows otherwise: near 0 when
// the panel is really on screen, large when an earlier panel still shows in its place.
// Only the part of the panel that its ancestors leave visible on the screen is compared (a
// tall panel scrolls inside the dock), read from the screen itself: asking the panel for a
// window id would give it a native window of its own and so change what is looked at.
// Other test windows may share the display: the window is raised before each look, and the
// look is repeated a few times before the share is believed.
inline double ScreenMismatch(QWidget* panel)
{
    double best = 1.0;
    for (int attempt = 0; attempt < 5 && best >= 0.02; ++attempt) {
        panel->window()->raise();
        QTest::qWait(200);
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return 1.0;
        // The panel clipped by its ancestors (visibleRegion would also leave out what its
        // own opaque children cover).
        QRect visible = panel->rect();
        for (QWidget* up = panel->parentWidget(); up; up = up->parentWidget()) {
            visible &= QRect(panel->mapFrom(up, QPoint(0, 0)), up->size());
            if (up->isWindow())
                break;
        }
        const QRect onScreen =
            QRect(panel->mapToGlobal(visible.topLeft()), visible.size()) & screen->geometry();
        if (onScreen.isEmpty())
            return 1.0;
        const QImage shown = screen->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        const QImage own = panel->grab(QRect(panel->mapFromGlobal(onScreen.topLeft()), onScreen.size()))
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
        if (shown.size() != own.size())
            continue;
        long opaque = 0;
        long different = 0;
        for (int y = 0; y < own.height(); y += 2)
            for (int x = 0; x < own.width(); x += 2) {
                const QRgb a = own.pixel(x, y);
                if (qAlpha(a) != 255)
                    continue;
                ++opaque;
                const QRgb b = shown.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) > 40 || std::abs(qGreen(a) - qGreen(b)) > 40 ||
                    std::abs(qBlue(a) - qBlue(b)) > 40)
                    ++different;
            }
        if (opaque)
            best = std::min(best, double(different) / double(opaque));
    }
    return best;
}

} // namespace ScreenCheck
