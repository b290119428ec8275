// The Roruro panel as part of the window: its tab button, its View -> Panels entry and the
// study it is handed. The panel's own switch (ShowRoruroActionTriggered) keeps the dock's
// title.
#include "mainwindow/mainwindowroruropanel.h"

#include "components/measurements/rorurotabwidget.h"
#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QMenu>

using Mivo::Components::RoruroTabWidget;

namespace MainWindowRoruro {

void CreatePanel(MainWindow& window)
{
    if (window.HasSidePanel(MainWindow::RoruroPanel))
        return;
    // Made when first shown or asked for.
    MainWindow* owner = &window;
    window.RegisterSidePanelBuilder(
        MainWindow::RoruroPanel, [owner]() -> QWidget* { return new RoruroTabWidget(owner); },
        [owner]() { UpdatePanel(*owner); }, MainWindow::tr("Roruro"), QString());
    if (QAction* button = window.GetSidePanelButton(MainWindow::RoruroPanel)) {
        button->setObjectName(QStringLiteral("RoruroPanelButton"));
        if (auto* panels = window.findChild<QMenu*>(QStringLiteral("PanelsMenu")))
            panels->addAction(button);
    }
}

void UpdatePanel(MainWindow& window)
{
    if (auto* panel = qobject_cast<RoruroTabWidget*>(window.GetBuiltSidePanel(MainWindow::RoruroPanel)))
        panel->SetStudy(window.GetStudy());
}

} // namespace MainWindowRoruro
