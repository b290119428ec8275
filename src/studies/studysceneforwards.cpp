// The scene's names for the notes and the other records of the study it holds, and what the
// scene reads of its study, kept for the panels, tools and the scene's own code that call
// them: each hands the call to the studies' code.
#include "geometry/geometry.h"
#include "geometry/scenestudyforwards.h"
#include "studies/notescene.h"
#include "studies/study.h"

namespace Mivo {
namespace Geometry {

// May be null, as the study's own code checks for an active scene before using it.
Geometry* ActiveSceneOf(const Studies::Study& study)
{
    return study.GetActiveGeometry();
}

int32_t ActiveSceneIndexOf(const Studies::Study& study)
{
    return study.GetActiveGeometryIndex();
}

int SceneCountOf(const Studies::Study& study)
{
    return study.GetGeometryCount();
}

// A borrowed pointer that can be null, so callers should test it before use.
Geometry* SceneOf(const Studies::Study& study, int index)
{
    return study.GetGeometry(index);
}

// This is the study's current scene, which need not be the active one: SaveGeometry also moves
// currentGeometry from scene to scene as it writes them.
Geometry* LoadingSceneOf(const Studies::Study& study)
{
    return study.GetCurrentGeometry();
}

void RemovePictureFromStudyLayout(Studies::Study& owner, int32_t number, History::HistorySet* set)
{
    Studies::RemovePictureFromLayout(owner, number, set);
}

int FindRegionNoteAt(Geometry& scene, float x, float y, int width, int height)
{
    // The Studies qualifier is essential in the forwards that share their target's name and
    // parameters. Without it the call would find this very function and recurse without end.
    return Studies::FindRegionNoteAt(scene, x, y, width, height);
}

void MoveRegionNote(Geometry& scene, int position, const Math::Point& previous, const Math::Point& current,
                    bool undoable)
{
    Studies::MoveRegionNote(scene, position, previous, current, undoable);
}

const ColorRGBA* ShownRegionNoteColour(const Geometry& scene, uint8_t id)
{
    return Studies::ShownRegionNoteColour(scene, id);
}

void DeleteNotesAndFiles(Geometry& scene)
{
    Studies::DeleteNotesAndFiles(scene);
}

void DeleteConsultationNotes(Geometry& scene)
{
    Studies::DeleteConsultationNotes(scene);
}

void DeleteRusianCardData(Geometry& scene)
{
    Studies::DeleteRusianCardData(scene);
}

// The returned id is the key of the new note in the scene's regionNotes, which is how
// CopyPatientDataFrom finds the note again to fill in its other fields.
unsigned char SceneMeasurementsMembers::AddNote(const std::wstring& text, int year, int month, int day,
                                                bool colourGiven, float red, float green, float blue,
                                                float alpha)
{
    // The studies' functions take a whole scene, so each member forward passes Self() in place of
    // its own part.
    return Studies::AddRegionNote(Self(), text, year, month, day, colourGiven, red, green, blue, alpha);
}

unsigned char SceneMeasurementsMembers::AddConsultationNote(const std::wstring& text, int year, int month,
                                                            int day, bool colourGiven, float red, float green,
                                                            float blue, float alpha)
{
    return Studies::AddConsultationNote(Self(), text, year, month, day, colourGiven, red, green, blue, alpha);
}

void SceneMeasurementsMembers::SelectRegionNoteForPainting(unsigned char id)
{
    Studies::SelectRegionNoteForPainting(Self(), id);
}

bool SceneMeasurementsMembers::PaintRegionNote(const Math::GeometryObjectPoint& point)
{
    return Studies::PaintRegionNote(Self(), point);
}

// The owning study is handed in by the caller and passed on unchanged, not looked up from the
// scene.
void ScenePlacementMembers::RemoveRegionNote(uint8_t id, Studies::Study* owner)
{
    Studies::RemoveRegionNote(Self(), id, owner);
}

// Takes the view layout by reference besides the scene, so the caller chooses which layout the
// removal works with.
void SceneJobsMembers::RemoveConsultationNote(uint8_t id, Studies::CustomViewLayout& layout)
{
    Studies::RemoveConsultationNote(Self(), id, layout);
}

void SceneDrawingMembers::OGLRenderRegionNotes(int width, int height)
{
    Studies::DrawRegionNotes(Self(), width, height);
}

} // namespace Geometry
} // namespace Mivo
