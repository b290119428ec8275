#pragma once
// Shared set-up of the main-window tests: the user's home and settings folders
// point into a private temporary folder before anything reads the settings, and
// the program's embedded resources are registered.
#include <QString>

namespace TestEnv {

// The private home folder of this test run.
QString HomeFolder();
// Registers the embedded resources (style sheets, pictures, translations) once.
void InitResources();

} // namespace TestEnv
