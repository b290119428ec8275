#pragma once

// The notes panel as part of the window.
class MainWindow;

namespace MainWindowNotes {

// The panel with its tab button ("Notes") and its entry in View -> Panels (after the menus).
void CreatePanel(MainWindow& window);
// Hands the panel the open study (every action refresh and every study switch).
void UpdatePanel(MainWindow& window);

} // namespace MainWindowNotes
