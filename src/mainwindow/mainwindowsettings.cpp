// The settings dialog of the Settings menu and what the main window re-reads after it.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/settings/applicationsettingsdialog.h"
#include "components/settings/shortcutsdialog.h"
#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/gridsettings.h"
#include "mainwindow/mainwindowactionrow.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

#include <QLocale>

void MainWindow::ApplicationSettingsActionTriggered()
{
    auto* dialog = new Mivo::Components::ApplicationSettingsDialog(this, study);
    const bool accepted = dialog->exec() == QDialog::Accepted;

    // Whatever the result: a cancelled grid preview goes back to the stored grid, and a
    // Reset stays in force.
    Mivo::ApplicationSettings::ApplicationSettings& s =
        Mivo::ApplicationSettings::ApplicationSettings::Instance();
    QLocale::setDefault(s.decimalSeparator != 0 ? QLocale(QLocale::C, QLocale::AnyCountry)
                                                : QLocale::system());
    setLocale(QLocale());

    const auto* current = qobject_cast<Mivo::Components::BaseViewWidget*>(currentLayout);
    if (Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions()) {
        if (current && current->IsStereo())
            gl->SetStereoColorFactors(s.maximumRedColorInStereoMode / 255.0f,
                                      s.maximumCyanColorInStereoMode / 255.0f,
                                      s.maximumCyanColorInStereoMode / 255.0f);
        else
            gl->SetStereoColorFactors(1.0f, 1.0f, 1.0f);
    }

    if (study) {
        if (Mivo::Geometry::Geometry* scene = study->GetActiveGeometry()) {
            scene->UpdateVertexBuffers(1);
            if (Mivo::Geometry::GridSettings* grid = scene->GetGridSettings()) {
                // The stored grid values stand in the scene's axes as (-x, -z, y) and
                // (x, z, -y); ReloadFromSettings applies exactly that mapping.
                grid->ReloadFromSettings();
            }
            scene->RebuildImplants();
            scene->ClearSoftTissueWeights();
        }
        // Only accepted settings recolour the jaws: a cancelled dialog leaves the study's
        // own colours as they were.
        for (int i = 0; accepted && i < study->GetGeometryCount(); ++i)
            if (Mivo::Geometry::Geometry* scene = study->GetGeometry(i))
                scene->SetDefaultColors();
    }

    UpdateActions();
    RepaintViews();
    delete dialog;
}

QAction* MainWindow::GetShortcutAction(int index) const
{
    if (index < 0)
        return nullptr;
    for (const ActionRow* row : actionRows)
        if (row->shortcut == index && this->*(row->member))
            return this->*(row->member);
    return nullptr;
}

void MainWindow::ShortcutsSettingsActionTriggered()
{
    auto* dialog = new Mivo::Components::ShortcutsDialog(this);
    const int result = dialog->exec();
    // The dialog hands its edits to the settings as it is destroyed; the actions take
    // them from there.
    delete dialog;
    if (result == QDialog::Accepted)
        ApplyShortcuts();
}
