#pragma once

// The subsystems' parts of the program's scenes. A scene is made bare and works alone; whoever
// makes a scene of the program (the study, the tools and tests that stand in for it) gives it
// the parts here, in the order in which the scene asks them.

namespace Mivo {
namespace Geometry {

class Geometry;

// Adds the subsystems' parts to a scene just made (before anything is put into it): they make
// their records of the scene (the arches' part its arch wires, arch curves, aligner records
// and Fiorelli arch).
void RegisterSceneParts(Geometry& scene);

// Puts the parts' work into the scene's drag hooks (scenemousestate.h) that move their items;
// the program calls it once at its start, beside SceneDragHooks::Install.
void InstallScenePartDragHooks();

} // namespace Geometry
} // namespace Mivo
