// The interviews panel as part of the window: its tab button, its View -> Panels entry and
// the study it is handed at every action refresh.
#include "components/tabwidgets/interviewtabwidget.h"
#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QMenu>

using Mivo::Components::InterviewTabWidget;

void MainWindow::CreateInterviewPanel()
{
    if (HasSidePanel(InterviewPanel))
        return;
    // Made when first shown or asked for.
    RegisterSidePanelBuilder(
        InterviewPanel, [this]() -> QWidget* { return new InterviewTabWidget(this); },
        [this]() { UpdateInterviewPanel(); }, tr("Interview"), QString());
    if (QAction* button = GetSidePanelButton(InterviewPanel)) {
        button->setObjectName(QStringLiteral("InterviewPanelButton"));
        if (auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu")))
            panels->addAction(button);
    }
}

void MainWindow::UpdateInterviewPanel()
{
    auto* panel = qobject_cast<InterviewTabWidget*>(GetBuiltSidePanel(InterviewPanel));
    if (!panel)
        return;
    panel->Refresh(study);
}
