// The implant properties toolbar in the main window: the tool bar that carries it, its
// View-menu toggle, the implant picked by a right click in a view, and the refresh that
// shows the selected implant.
#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "applicationsettings/applicationsettings.h"
#include "components/implants/implantpropertiestoolbar.h"
#include "components/views/glwidget.h"
#include "components/widgets/mytoolbar.h"
#include "geometry/geometry.h"
#include "geometry/scenedrillguide.h"
#include "implants/implantscenepart.h"
#include "studies/study.h"

using Mivo::Components::ImplantPropertiesToolbar;

namespace {

// A right click (the views' pick) on an implant makes it the selected one; the press then
// goes on to the view as before.
class ImplantPickFilter : public QObject
{
public:
    explicit ImplantPickFilter(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        auto* press = static_cast<QMouseEvent*>(event);
        auto* view = qobject_cast<Mivo::Components::GLWidget*>(watched);
        if (!view || press->button() != Qt::RightButton)
            return false;
        Mivo::Geometry::Geometry* scene = view->GetViewGeometry();
        if (!scene || scene->implants.empty())
            return false;
        float x = 0.0f;
        float y = 0.0f;
        view->ToDeviceXY(press->pos().x(), press->pos().y(), &x, &y);
        Mivo::Math::Matrix matrix;
        view->GetViewMatrix(&matrix, true, true, true);
        const int index = Mivo::Implants::PartOf(scene).PickImplantAt(x, y, matrix);
        if (index >= 0)
            scene->DrillGuide().SelectImplant(index, nullptr);
        return false;
    }
};

} // namespace

void MainWindow::CreateImplantPropertiesToolbar()
{
    if (implantPropertiesToolBar)
        return;
    auto* controls = new ImplantPropertiesToolbar(this);
    controls->setObjectName(QStringLiteral("ImplantPropertiesToolbarControls"));
    implantPropertiesToolbar = controls;

    implantPropertiesToolBar = new Mivo::Components::MyToolbar(tr("Implant properties"), this);
    // The name keeps its place in the saved window state.
    implantPropertiesToolBar->setObjectName(QStringLiteral("ImplantPropertiesToolbar"));
    const int iconSize = Mivo::ApplicationSettings::ApplicationSettings::Instance().GetToolbarIconSize();
    implantPropertiesToolBar->setIconSize(QSize(iconSize, iconSize));
    implantPropertiesToolBar->addWidget(controls->GetWidget());
    implantPropertiesToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, implantPropertiesToolBar);
    implantPropertiesToolBar->hide();
    connect(implantPropertiesToolBar, &QToolBar::visibilityChanged, this, [this](bool shown) {
        if (shown)
            UpdateImplantPropertiesToolbar();
    });

    ImplantPropertiesToolbarAction = implantPropertiesToolBar->toggleViewAction();
    ImplantPropertiesToolbarAction->setObjectName(QStringLiteral("ImplantPropertiesToolbarAction"));
    ImplantPropertiesToolbarAction->setText(tr("Implant properties"));
    ImplantPropertiesToolbarAction->setToolTip(tr("Shows or hides the implant properties toolbar"));
    if (auto* view = menuBar()->findChild<QMenu*>(QStringLiteral("ViewMenu"))) {
        // Beside the other toggles of the window's bars, before the submenus.
        QAction* before = nullptr;
        if (auto* panels = view->findChild<QMenu*>(QStringLiteral("PanelsMenu")))
            before = panels->menuAction();
        view->insertAction(before, ImplantPropertiesToolbarAction);
    }

    if (!implantPick)
        implantPick = new ImplantPickFilter(this);
    // The layouts built so far; each one built later is given the pick when it is built.
    InstallImplantPick(this);
}

void MainWindow::InstallImplantPick(QWidget* layout)
{
    if (!implantPick || !layout)
        return;
    for (Mivo::Components::GLWidget* view : layout->findChildren<Mivo::Components::GLWidget*>())
        view->installEventFilter(implantPick);
}

void MainWindow::UpdateImplantPropertiesToolbar()
{
    auto* controls = qobject_cast<ImplantPropertiesToolbar*>(implantPropertiesToolbar);
    if (!controls)
        return;
    controls->SetStudy(study);
    // A hidden toolbar is filled when it is shown.
    if (!implantPropertiesToolBar || implantPropertiesToolBar->isHidden())
        return;
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (Mivo::Implants::Implant* implant = scene ? scene->GetSelectedImplant() : nullptr)
        controls->UpdateFromImplant(implant);
    else
        controls->Clear();
}
