#pragma once

// The study's records in a scene as one of the scene's parts: the region and consultation
// notes, the attached files and the medical card that the scene holds. The part paints a note
// with tool mode 21, picks and moves the notes' boxes, colours the faces a shown note marks
// and deletes the records with the scene.

#include "geometry/scenepart.h"

namespace Mivo {
namespace Studies {

class NoteScenePart : public Geometry::ScenePart
{
public:
    explicit NoteScenePart(Geometry::Geometry& scene) : Geometry::ScenePart(scene) {}
    ~NoteScenePart() override;

    bool OwnsToolMode(int mode) const override;
    bool IsToolModeReady(int mode) const override;
    bool AddToolPoint(int mode, const Math::GeometryObjectPoint& point) override;
    bool PickBoxHandle(float x, float y, int width, int height, Geometry::SceneHandleHit* hit) override;
    bool DragHandle(const Math::Matrix& view, const Math::Point& previous, const Math::Point& current,
                    const Math::Vector& difference, bool first, bool* repaint) override;
    const Geometry::ColorRGBA* GetMarkedFaceColour(uint8_t id) const override;
    void Clear() override;
};

// Sets the scene's drag hooks to the program's work, once at the program's start: a region
// note's stroke paints the note's region, and the subsystems' parts move their items.
void InstallSceneDragHooks();

} // namespace Studies
} // namespace Mivo
