// The orientation and wax-up panels as part of the window: their tab buttons, their
// View -> Panels entries and the study they are handed at every action refresh.
#include "components/tabwidgets/orientationtabwidget.h"
#include "components/tabwidgets/waxuptabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenepicking.h"
#include "mainwindow/mainwindow.h"
#include "math/matrix.h"
#include "studies/study.h"

#include <QAction>
#include <QMenu>

using Mivo::Components::OrientationTabWidget;
using Mivo::Components::WaxUpTabWidget;

namespace {

// The view the user is looking through: the layout's focused view, else its largest.
Mivo::Components::GLWidget* NaturalHeadView(QWidget* layoutWidget)
{
    auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(layoutWidget);
    if (!layout)
        return nullptr;
    Mivo::Components::GLWidget* view = layout->GetFocusedGLWidget();
    if (view && view->isVisible())
        return view;
    view = nullptr;
    for (Mivo::Components::GLWidget* candidate : layout->findChildren<Mivo::Components::GLWidget*>())
        if (candidate->isVisible() && (!view || candidate->width() > view->width()))
            view = candidate;
    return view;
}

// The natural head position: the current view is taken as the front (0 degrees), left (90)
// or right (-90) view of the patient. The scene's reference orientation, which every preset
// view applies, becomes the turn between that preset and the current view, so the preset
// shows exactly what the view shows now and the other presets follow the same head.
void ApplyNaturalHeadPosition(Mivo::Studies::Study* study, QWidget* layoutWidget, float degrees)
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    Mivo::Components::GLWidget* view = NaturalHeadView(layoutWidget);
    if (!scene || !view || view->GetViewGeometry() != scene)
        return;
    const int preset = degrees > 45.0f ? 2 : (degrees < -45.0f ? 3 : 0);
    Mivo::Math::Matrix current = view->GetViewState().rotation;
    // Only the turn counts; where the view is panned does not.
    current[12] = current[13] = current[14] = 0.0;
    Mivo::Math::Matrix inverse = current;
    if (!inverse.Invert())
        return;
    // The preset's own turn, without any reference.
    scene->Picking().referenceOrientation = Mivo::Math::Matrix();
    view->SetViewDirection(preset, false);
    const Mivo::Math::Matrix plain = view->GetViewState().rotation;
    inverse.Multiply(plain);
    scene->Picking().referenceOrientation = inverse;
    view->SetViewDirection(preset, true);
    study->NotifyViewsChanged();
}

} // namespace

void MainWindow::CreateOrientationPanels()
{
    auto addToPanelsMenu = [this](SidePanel which, const QString& name) {
        QAction* button = GetSidePanelButton(which);
        if (!button)
            return;
        button->setObjectName(name);
        if (auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu")))
            panels->addAction(button);
    };
    // Both are made when first shown or asked for.
    const auto catchUp = [this]() { UpdateOrientationPanels(); };
    if (!HasSidePanel(OrientationPanel)) {
        RegisterSidePanelBuilder(
            OrientationPanel,
            [this]() -> QWidget* {
                auto* orientation = new OrientationTabWidget(this);
                connect(orientation, &OrientationTabWidget::SetNaturalHeadPositioningFromCurrentView, this,
                        [this](float degrees) { ApplyNaturalHeadPosition(study, GetCurrentLayout(), degrees); });
                return orientation;
            },
            catchUp, tr("Orientation"), QString());
        addToPanelsMenu(OrientationPanel, QStringLiteral("OrientationPanelButton"));
    }
    if (!HasSidePanel(WaxUpPanel)) {
        RegisterSidePanelBuilder(
            WaxUpPanel, [this]() -> QWidget* { return new WaxUpTabWidget(this); }, catchUp, tr("Wax-up"),
            QString());
        addToPanelsMenu(WaxUpPanel, QStringLiteral("WaxUpPanelButton"));
    }
}

void MainWindow::UpdateOrientationPanels()
{
    if (auto* orientation = qobject_cast<OrientationTabWidget*>(GetBuiltSidePanel(OrientationPanel)))
        orientation->SetStudy(study);
    if (auto* waxUp = qobject_cast<WaxUpTabWidget*>(GetBuiltSidePanel(WaxUpPanel)))
        waxUp->SetStudy(study);
}
