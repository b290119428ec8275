// The orientation and wax-up panels as part of the window: their tab buttons, their
// View -> Panels entries and the study they are handed at every action refresh.
#include "components/tabwidgets/orientationtabwidget.h"
#include "components/tabwidgets/waxuptabwidget.h"
#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QMenu>

using Mivo::Components::OrientationTabWidget;
using Mivo::Components::WaxUpTabWidget;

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
    if (!GetSidePanel(OrientationPanel)) {
        RegisterSidePanel(OrientationPanel, new OrientationTabWidget(this), tr("Orientation"), QString());
        addToPanelsMenu(OrientationPanel, QStringLiteral("OrientationPanelButton"));
    }
    if (!GetSidePanel(WaxUpPanel)) {
        RegisterSidePanel(WaxUpPanel, new WaxUpTabWidget(this), tr("Wax-up"), QString());
        addToPanelsMenu(WaxUpPanel, QStringLiteral("WaxUpPanelButton"));
    }
}

void MainWindow::UpdateOrientationPanels()
{
    if (auto* orientation = qobject_cast<OrientationTabWidget*>(GetSidePanel(OrientationPanel)))
        orientation->SetStudy(study);
    if (auto* waxUp = qobject_cast<WaxUpTabWidget*>(GetSidePanel(WaxUpPanel)))
        waxUp->SetStudy(study);
}
