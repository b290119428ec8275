// The View menu: the reference grid switch.
#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/gridsettings.h"
#include "studies/study.h"

namespace {

constexpr int kShowGridShortcut = 47;

// The menu bar's View menu, made when no one has made it yet.
QMenu* ViewMenu(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    for (QAction* action : bar->actions()) {
        QMenu* menu = action->menu();
        if (menu && (menu->objectName() == QLatin1String("ViewMenu") ||
                     QString(action->text()).remove(QLatin1Char('&')) == MainWindow::tr("View")))
            return menu;
    }
    QMenu* menu = bar->addMenu(MainWindow::tr("&View"));
    menu->setObjectName(QStringLiteral("ViewMenu"));
    return menu;
}

} // namespace

void MainWindow::CreateViewActions()
{
    if (ShowGridAction)
        return;
    Mivo::ApplicationSettings::ApplicationSettings& settings =
        Mivo::ApplicationSettings::ApplicationSettings::Instance();
    ShowGridAction = new QAction(tr("Show Grid"), this);
    ShowGridAction->setObjectName(QStringLiteral("ShowGridAction"));
    ShowGridAction->setCheckable(true);
    ShowGridAction->setEnabled(false);
    ShowGridAction->setIcon(QIcon(QString::fromStdWString(settings.GetLayoutPath(L"toolbar/showgrid.png"))));
    ShowGridAction->setShortcut(
        QKeySequence(settings.GetShortcut(kShowGridShortcut), QKeySequence::NativeText));
    connect(ShowGridAction, &QAction::triggered, this, &MainWindow::ShowGridActionTriggered);
    QMenu* menu = ViewMenu(this);
    menu->addAction(ShowGridAction);
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::UpdateViewActions);
    UpdateViewActions();
}

void MainWindow::UpdateViewActions()
{
    if (!ShowGridAction)
        return;
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    ShowGridAction->setEnabled(currentLayout && scene);
    ShowGridAction->setChecked(scene && scene->IsGridShown());
}

void MainWindow::ShowGridActionTriggered()
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!currentLayout || !scene) {
        UpdateViewActions();
        return;
    }
    // Not an undo step: the grid's visibility is a view preference of the scene.
    scene->SetShowGrid(!scene->IsGridShown());
    if (Mivo::Geometry::GridSettings* grid = scene->GetGridSettings())
        grid->ReloadFromSettings();
    UpdateActions();
    RepaintViews();
}
