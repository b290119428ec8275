#pragma once
// Shared steps of the objects-panel tests in the real main window: a named lattice box added to
// the scene, the window and its 3D view saved as screenshots, and a menu-bar entry found by text.
#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/latticebox.h"
#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include <memory>

namespace MainWindowTest {

inline void AddBox(Mivo::Geometry::Geometry& scene, int code, const wchar_t* name, float x0, float x1,
                   float halfY, float z0, float z1)
{
    auto* object = new Mivo::Geometry::GeometryObject(&scene, false);
    object->SetTypeCode(code);
    object->SetNameWithoutHistory(name);
    MakeLatticeBox(object, x0, x1, -halfY, halfY, z0, z1);
    scene.AppendGeometryObject(object);
}

inline void SaveShot(MainWindow& window, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    window.grab().save(QDir(shots).filePath(QLatin1String(name)));
    // The window's grab leaves the GL view out: the view as it renders itself beside it.
    auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window.GetCurrentLayout());
    if (!layout)
        return;
    layout->RepaintViews();
    QApplication::processEvents();
    std::unique_ptr<QImage> view(
        layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
    if (view)
        view->save(QDir(shots).filePath(QStringLiteral("view_") + QLatin1String(name)));
}

// The menu-bar entry with that text, in whichever menu holds it.
inline QAction* MenuBarAction(MainWindow& window, const QString& text)
{
    for (QAction* entry : window.menuBar()->actions())
        if (QMenu* menu = entry->menu())
            for (QAction* action : menu->actions())
                if (action->text() == text && action->isVisible())
                    return action;
    return nullptr;
}

} // namespace MainWindowTest
