#pragma once
// The program's settings object, reached in one short call by the window tests.
#include "applicationsettings/applicationsettings.h"

namespace MainWindowTest {

inline Mivo::ApplicationSettings::ApplicationSettings& Settings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

} // namespace MainWindowTest
