/*
 * Destroys the settings singleton in place and constructs it anew in the same storage, so the two
 * calls must alternate, take-down first.
 */
#include "support/freshstatescene.h"

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/scenejobs.h"
#include "history/historymanager.h"

#include <new>

namespace TestUtil {

void TakeDownSceneState()
{
    using ::Mivo::ApplicationSettings::ApplicationSettings;
    using ::Mivo::History::HistoryManager;
    HistoryManager::Instance().DiscardCurrent();
    HistoryManager::Instance().Clear();
    ApplicationSettings::Instance().~ApplicationSettings();
    ::Mivo::Geometry::SceneJobs::warningMessageSink = nullptr;
}

void BuildSceneState()
{
    using ::Mivo::ApplicationSettings::ApplicationSettings;
    // Instance() is used here only for its address, since the object there has already been
    // destroyed.
    new (&ApplicationSettings::Instance()) ApplicationSettings();
}

} // namespace TestUtil
