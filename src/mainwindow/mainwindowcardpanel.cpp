// The medical card panel as part of the window: its tab button, its View -> Panels entry,
// the dock title it shows under and the study it is handed at every action refresh.
#include "mainwindow/mainwindow.h"

#include "components/tabwidgets/rusianplugintabwidget.h"

#include <QAction>
#include <QMenu>

using Mivo::Components::RusianPluginTabWidget;

void MainWindow::CreateCardPanel()
{
    if (GetSidePanel(RussianCardPanel))
        return;
    RegisterSidePanel(RussianCardPanel, new RusianPluginTabWidget(this), tr("Medical card"), QString());
    if (QAction* button = GetSidePanelButton(RussianCardPanel)) {
        button->setObjectName(QStringLiteral("CardPanelButton"));
        if (auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu")))
            panels->addAction(button);
    }
}

void MainWindow::UpdateCardPanel()
{
    auto* panel = qobject_cast<RusianPluginTabWidget*>(GetSidePanel(RussianCardPanel));
    if (!panel)
        return;
    panel->SetStudy(study);
    panel->SetControlsEnabled(study != nullptr);
}
