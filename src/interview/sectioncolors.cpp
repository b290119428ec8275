#include "interview/sectioncolors.h"

#include "applicationsettings/applicationsettings.h"

namespace Mivo {
namespace Interview {

namespace {

// The settings keep the four colours in the order complete, empty, partial, not applicable.
QColor SettingsColor(int index)
{
    return ApplicationSettings::ApplicationSettings::Instance().patientCardColors[index];
}

} // namespace

QColor CompleteSectionColor()
{
    return SettingsColor(0);
}

QColor EmptySectionColor()
{
    return SettingsColor(1);
}

QColor PartialSectionColor()
{
    return SettingsColor(2);
}

QColor NotApplicableSectionColor()
{
    return SettingsColor(3);
}

} // namespace Interview
} // namespace Mivo
