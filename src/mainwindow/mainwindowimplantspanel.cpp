// The implants panel as part of the window: its tab button, its View -> Panels entry and
// the study it is handed at every action refresh.
#include "mainwindow/mainwindow.h"

#include "components/tabwidgets/implantstabwidget.h"
#include "studies/study.h"

#include <QAction>
#include <QMenu>

using Mivo::Components::ImplantsTabWidget;

void MainWindow::CreateImplantsPanel()
{
    if (GetSidePanel(ImplantsPanel))
        return;
    auto* panel = new ImplantsTabWidget(this);
    RegisterSidePanel(ImplantsPanel, panel, tr("Implants"), QString());
    if (QAction* button = GetSidePanelButton(ImplantsPanel)) {
        button->setObjectName(QStringLiteral("ImplantsPanelButton"));
        if (auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu")))
            panels->addAction(button);
    }
}

void MainWindow::UpdateImplantsPanel()
{
    auto* panel = qobject_cast<ImplantsTabWidget*>(GetSidePanel(ImplantsPanel));
    if (!panel)
        return;
    panel->SetStudy(study, true);
    if (QAction* button = GetSidePanelButton(ImplantsPanel))
        button->setEnabled(study != nullptr);
}
