#pragma once
// One row of the main window's action tables: the member that holds the action and how
// the action is made (text, icon, creation state, key entry and slot).
#include "mainwindow/mainwindow.h"

#include <QtGlobal>

// The source texts are translated in the window's own context. The tables spell
// QT_TRANSLATE_NOOP("MainWindow", ...) out; scripts/refresh-translations also reads this
// shorthand (lupdate does not expand macros by itself).
#define MW_TEXT(text) QT_TRANSLATE_NOOP("MainWindow", text)

struct MainWindow::ActionRow
{
    // Creation state, applied in the order checkable, checked, enabled, visible.
    enum State : unsigned
    {
        Plain = 0,
        Checkable = 1,
        Checked = 2,   // checkable and checked
        Unchecked = 4, // checkable with the check mark cleared explicitly
        Disabled = 8,
        Hidden = 16,
        NotCheckable = 32, // made explicitly not checkable
        Untranslated = 64  // the text is shown as written in every language
    };
    enum Icon : unsigned char
    {
        NoIcon,
        Themed,    // the theme's folder followed by the icon name, set at creation
        ThemePass, // set by the theme pass (at start and at every change of theme)
        Fixed      // a resource path that does not follow the theme
    };

    QAction* MainWindow::*member;
    const char* name;   // the member's name
    const char* text;   // source text; null for an empty text
    const char* suffix; // appended untranslated; null for none
    Icon iconKind;
    const char* icon;
    unsigned state;
    int shortcut;     // entry of the settings' shortcut table; -1 for none
    const char* slot; // normalised slot signature; null when a function object is connected
    bool typed;       // connected through triggered(bool) instead of triggered()
};
