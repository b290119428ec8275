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
    // Both are made when first shown or asked for.
    if (!HasSidePanel(ImplantsPanel)) {
        RegisterSidePanelBuilder(
            ImplantsPanel,
            [this]() -> QWidget* { return new ImplantsTabWidget(this); },
            [this]() { UpdateImplantsPanel(); }, tr("Implants"), QString());
        if (QAction* button = GetSidePanelButton(ImplantsPanel)) {
            button->setObjectName(QStringLiteral("ImplantsPanelButton"));
            if (panels)
                panels->addAction(button);
        }
    }
    // The drill guide is made from the implants the implants panel plans: created with it.
    if (!HasSidePanel(DrillGuidePanel)) {
        RegisterSidePanelBuilder(
            DrillGuidePanel, [this]() -> QWidget* { return new DrillGuideTabWidget(this); },
            [this]() { UpdateImplantsPanel(); }, tr("Drill guide"), QString());
        if (QAction* button = GetSidePanelButton(DrillGuidePanel)) {
            button->setObjectName(QStringLiteral("DrillGuidePanelButton"));
            if (panels)
                panels->addAction(button);
        }
    }
}

void MainWindow::UpdateImplantsPanel()
{
    for (SidePanel which : {ImplantsPanel, DrillGuidePanel})
        if (QAction* button = HasSidePanel(which) ? GetSidePanelButton(which) : nullptr)
            button->setEnabled(study != nullptr);
    if (auto* panel = qobject_cast<ImplantsTabWidget*>(GetBuiltSidePanel(ImplantsPanel)))
        panel->SetStudy(study, true);
    if (auto* panel = qobject_cast<DrillGuideTabWidget*>(GetBuiltSidePanel(DrillGuidePanel)))
        panel->SetStudy(study);
}
