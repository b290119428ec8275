// The program's part of starting each test from a fresh process's state (see testmain.cpp):
// the scene's share (freshstatescene.h: the undo history and the process-wide settings) and
// the implant and scan-body libraries are taken down before the private home folder is reset
// and built again from it afterwards. Each keeps its address, so references taken before
// stay valid. The settings' destructor takes their translators out of the application; the
// libraries save into the old home first. The message sinks a main window installs go too: a
// fresh process has none, and a later suite's own window installs them again.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracketitems.h"
#include "cephalometry/cephalometry.h"
#include "implants/implantslibrary.h"
#include "implants/scanbodieslibrary.h"
#include "support/freshstatescene.h"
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
    using ::Mivo::Implants::ImplantsLibrary;
    using ::Mivo::Implants::ScanBodiesLibrary;
    // The libraries save into the old home first; the scene's state goes after them.
    ScanBodiesLibrary::Instance().~ScanBodiesLibrary();
    ImplantsLibrary::Instance().~ImplantsLibrary();
    TestUtil::TakeDownSceneState();
    ::Mivo::Cephalometry::Cephalometry::messageSink = nullptr;
    ::Mivo::Brackets::BracketItems::libraryMessageSink = nullptr;
}

void FreshProcessState::Build()
{
    using ::Mivo::ApplicationSettings::ApplicationSettings;
    using ::Mivo::Implants::ImplantsLibrary;
    using ::Mivo::Implants::ScanBodiesLibrary;
    TestUtil::BuildSceneState();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    new (&ImplantsLibrary::Instance())
        ImplantsLibrary(settings.GetApplicationDataFolder(), settings.GetApplicationKey());
    new (&ScanBodiesLibrary::Instance())
        ScanBodiesLibrary(settings.GetApplicationDataFolder(), settings.GetApplicationKey());
}
