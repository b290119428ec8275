// The notes panel as part of the window: created at start with its tab button and its
// View -> Panels entry, and handed the open study whenever the window refreshes.
#include "mainwindow/mainwindownotespanel.h"

#include "components/tabwidgets/notestabwidget.h"
#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QMenu>

using Mivo::Components::NotesTabWidget;

namespace MainWindowNotes {

void CreatePanel(MainWindow& window)
{
    if (window.HasSidePanel(MainWindow::NotesPanel))
        return;
    // Made when first shown or asked for.
    MainWindow* owner = &window;
    window.RegisterSidePanelBuilder(
        MainWindow::NotesPanel, [owner]() -> QWidget* { return new NotesTabWidget(owner); },
        [owner]() { UpdatePanel(*owner); }, MainWindow::tr("Notes"), QString());
    if (QAction* button = window.GetSidePanelButton(MainWindow::NotesPanel)) {
        button->setObjectName(QStringLiteral("NotesPanelButton"));
        if (auto* panels = window.findChild<QMenu*>(QStringLiteral("PanelsMenu")))
            panels->addAction(button);
    }
}

void UpdatePanel(MainWindow& window)
{
    if (auto* panel = qobject_cast<NotesTabWidget*>(window.GetBuiltSidePanel(MainWindow::NotesPanel)))
        panel->SetStudy(window.GetStudy());
}

} // namespace MainWindowNotes
