// The settings dialog of the Settings menu and what the main window re-reads after it.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/settings/applicationsettingsdialog.h"
#include "components/settings/shortcutsdialog.h"
#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "implants/implantscenepart.h"
#include "mainwindow/mainwindowactionrow.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

#include <QLocale>

#include <vector>

void MainWindow::ApplicationSettingsActionTriggered()
{
    // The model colours before the dialog: OK recolours the jaws only when one of them changed,
    // so a study's own colours survive an edit of any other setting.
    static constexpr int32_t kModelColourIndices[] = {29, 33, 34};
    auto modelColours = []() {
        std::vector<Mivo::Geometry::ColorRGBA> colours;
        for (int32_t index : kModelColourIndices)
            colours.push_back(Mivo::ApplicationSettings::ApplicationSettings::Instance().GetColor(index));
        return colours;
    };
    const std::vector<Mivo::Geometry::ColorRGBA> coloursBefore = modelColours();
    auto* dialog = new Mivo::Components::ApplicationSettingsDialog(this, study);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const std::vector<Mivo::Geometry::ColorRGBA> coloursAfter = modelColours();
    bool coloursChanged = false;
    for (size_t i = 0; i < coloursBefore.size(); ++i)
        coloursChanged = coloursChanged || coloursBefore[i].ColorDiffers(coloursAfter[i]);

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
            if (Mivo::Geometry::GridSettings* grid = scene->Placement().GetGridSettings()) {
                // The stored grid values stand in the scene's axes as (-x, -z, y) and
                // (x, z, -y); ReloadFromSettings applies exactly that mapping.
                grid->ReloadFromSettings();
            }
            Mivo::Implants::PartOf(scene).RebuildImplants();
            scene->Placement().ClearSoftTissueWeights();
        }
        // Only an accepted change of a model colour recolours the jaws.
        for (int i = 0; accepted && coloursChanged && i < study->GetGeometryCount(); ++i)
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
