// The program's part of starting each test from a fresh process's state (see testmain.cpp):
// the undo history is emptied, and the process-wide settings and implant and scan-body
// libraries are taken down before the private home folder is reset and built again from it
// afterwards. Each keeps its address, so references taken before stay valid. The settings'
// destructor takes their translators out of the application; the libraries save into the
// old home first. The message sinks a main window installs go too: a fresh process has none,
// and a later suite's own window installs them again.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracketscenepart.h"
#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "implants/implantslibrary.h"
#include "implants/scanbodieslibrary.h"
#include "support/testutil.h"

#include <new>

// Names are written out in full and the functions are static members of a named struct:
// this file is compiled in one batch with test files.
struct FreshProcessState
{
    static void TakeDown();
    static void Build();
    FreshProcessState()
    {
        TestUtil::ProcessStateHooks().takeDown = &TakeDown;
        TestUtil::ProcessStateHooks().build = &Build;
    }
};

static FreshProcessState registerFreshProcessState;

void FreshProcessState::TakeDown()
{
    using ::Mivo::ApplicationSettings::ApplicationSettings;
    using ::Mivo::History::HistoryManager;
    using ::Mivo::Implants::ImplantsLibrary;
    using ::Mivo::Implants::ScanBodiesLibrary;
    ScanBodiesLibrary::Instance().~ScanBodiesLibrary();
    ImplantsLibrary::Instance().~ImplantsLibrary();
    HistoryManager::Instance().DiscardCurrent();
    HistoryManager::Instance().Clear();
    ApplicationSettings::Instance().~ApplicationSettings();
    ::Mivo::Cephalometry::Cephalometry::messageSink = nullptr;
    ::Mivo::Brackets::BracketScenePart::libraryMessageSink = nullptr;
    ::Mivo::Geometry::Geometry::warningMessageSink = nullptr;
}

void FreshProcessState::Build()
{
    using ::Mivo::ApplicationSettings::ApplicationSettings;
    using ::Mivo::Implants::ImplantsLibrary;
    using ::Mivo::Implants::ScanBodiesLibrary;
    ApplicationSettings& settings = ApplicationSettings::Instance();
    new (&settings) ApplicationSettings();
    new (&ImplantsLibrary::Instance())
        ImplantsLibrary(settings.GetApplicationDataFolder(), settings.GetApplicationKey());
    new (&ScanBodiesLibrary::Instance())
        ScanBodiesLibrary(settings.GetApplicationDataFolder(), settings.GetApplicationKey());
}
