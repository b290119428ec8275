#pragma once
// The Roruro panel as part of the window.
class MainWindow;

namespace MainWindowRoruro {

// The panel with its tab button and its entry in View -> Panels (after the menus).
void CreatePanel(MainWindow& window);
// Hands the panel the open study (every action refresh).
void UpdatePanel(MainWindow& window);

} // namespace MainWindowRoruro
