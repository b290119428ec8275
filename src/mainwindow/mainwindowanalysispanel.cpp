// The analysis panel as part of the window: its tab button, its View -> Panels entry and
// the study it is handed at every action refresh.
#include "mainwindow/mainwindow.h"

#include "components/tabwidgets/analisystabwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenepanels.h"
#include "studies/study.h"

#include <QAction>
#include <QMenu>

using Mivo::Components::AnalisysTabWidget;

void MainWindow::CreateAnalysisPanel()
{
    if (HasSidePanel(AnalysisPanel))
        return;
    // Made when first shown or asked for.
    RegisterSidePanelBuilder(
        AnalysisPanel, [this]() -> QWidget* { return new AnalisysTabWidget(this); },
        [this]() { UpdateAnalysisPanel(); }, tr("Analysis"), QString());
    if (QAction* button = GetSidePanelButton(AnalysisPanel)) {
        button->setObjectName(QStringLiteral("AnalysisPanelButton"));
        if (auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu")))
            panels->addAction(button);
    }
}

void MainWindow::UpdateAnalysisPanel()
{
    if (QAction* button = GetSidePanelButton(AnalysisPanel))
        button->setEnabled(study != nullptr);
    auto* panel = qobject_cast<AnalisysTabWidget*>(GetBuiltSidePanel(AnalysisPanel));
    if (!panel)
        return;
    if (panel->GetStudy() != study && panel->IsTabActive() && study && !study->superimposition)
        // A study opened while the panel is shown: its scenes learn that the panel is.
        for (int i = 0; i < study->GetGeometryCount(); ++i)
            if (Mivo::Geometry::Geometry* scene = study->GetGeometry(i))
                scene->Panels().ShowAnalysisTab(true);
    // Computing the analyses makes the tooth measurements they read, which are then saved
    // with the study: a hidden panel only takes the study and refreshes its fields.
    panel->SetStudy(study, !panel->IsTabActive());
}

MainWindow::AnalysisPanelRearranging::AnalysisPanelRearranging(MainWindow* window_) : window(window_)
{
    if (auto* panel = qobject_cast<AnalisysTabWidget*>(window->GetBuiltSidePanel(AnalysisPanel)))
        panel->SetDockChanging(true);
}

MainWindow::AnalysisPanelRearranging::~AnalysisPanelRearranging()
{
    if (auto* panel = qobject_cast<AnalisysTabWidget*>(window->GetBuiltSidePanel(AnalysisPanel)))
        panel->SetDockChanging(false);
}
