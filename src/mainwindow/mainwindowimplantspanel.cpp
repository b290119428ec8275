// The implants and drill-guide panels as part of the window: their tab buttons, their
// View -> Panels entries and the study they are handed at every action refresh.
#include "mainwindow/mainwindow.h"

#include "components/tabwidgets/drillguidetabwidget.h"
#include "components/tabwidgets/implantstabwidget.h"
#include "studies/study.h"

#include <QAction>
#include <QMenu>

using Mivo::Components::DrillGuideTabWidget;
using Mivo::Components::ImplantsTabWidget;

void MainWindow::CreateImplantsPanel()
{
    auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu"));
    if (!GetSidePanel(ImplantsPanel)) {
        RegisterSidePanel(ImplantsPanel, new ImplantsTabWidget(this), tr("Implants"), QString());
        if (QAction* button = GetSidePanelButton(ImplantsPanel)) {
            button->setObjectName(QStringLiteral("ImplantsPanelButton"));
            if (panels)
                panels->addAction(button);
        }
    }
    // The drill guide is made from the implants the implants panel plans: created with it.
    if (!GetSidePanel(DrillGuidePanel)) {
        RegisterSidePanel(DrillGuidePanel, new DrillGuideTabWidget(this), tr("Drill guide"), QString());
        if (QAction* button = GetSidePanelButton(DrillGuidePanel)) {
            button->setObjectName(QStringLiteral("DrillGuidePanelButton"));
            if (panels)
                panels->addAction(button);
        }
    }
}

void MainWindow::UpdateImplantsPanel()
{
    if (auto* panel = qobject_cast<ImplantsTabWidget*>(GetSidePanel(ImplantsPanel))) {
        panel->SetStudy(study, true);
        if (QAction* button = GetSidePanelButton(ImplantsPanel))
            button->setEnabled(study != nullptr);
    }
    if (auto* panel = qobject_cast<DrillGuideTabWidget*>(GetSidePanel(DrillGuidePanel))) {
        panel->SetStudy(study);
        if (QAction* button = GetSidePanelButton(DrillGuidePanel))
            button->setEnabled(study != nullptr);
    }
}
