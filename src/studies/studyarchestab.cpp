/*
 * Passes the showing or hiding of the notes and arches tabs on to each scene the study holds,
 * skipping empty scene pointers.
 */
#include "studies/study.h"

#include "applicationsettings/applicationsettings.h"
#include "arches/architems.h"
#include "geometry/geometry.h"
#include "geometry/scenepanels.h"

namespace Mivo {
namespace Studies {

void Study::ShowNotesTab(bool visible)
{
    for (const std::shared_ptr<Geometry::Geometry>& scene : geometries)
        if (scene)
            scene->Panels().ShowNotesTab(visible);
}

void Study::ShowArchesTab(bool shown)
{
    // Hiding the tab also clears the bracket flag in each scene, whatever the setting says.
    const bool brackets = shown && ApplicationSettings::ApplicationSettings::Instance().showBracketsInArchTab;
    for (const std::shared_ptr<Geometry::Geometry>& scene : geometries) {
        if (!scene)
            continue;
        Arches::ItemsOf(scene).ShowArchesTab(shown);
        Arches::ItemsOf(scene).bracketsOnArchShown = brackets ? 1 : 0;
    }
}

} // namespace Studies
} // namespace Mivo
