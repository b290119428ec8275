#pragma once
// The scene's share of starting each test from a fresh process's state (see testmain.cpp and
// freshstate.cpp): the undo history is emptied, the process-wide settings are taken down
// before the private home folder is reset and built again from it afterwards (keeping their
// address, so references taken before stay valid), and the scene's warning sink a main window
// installs goes.

namespace TestUtil {

void TakeDownSceneState();
void BuildSceneState();

} // namespace TestUtil
