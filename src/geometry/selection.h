#pragma once

#include <cstdint>
#include <forward_list>
#include <map>

namespace Mivo {
namespace Geometry {

class Geometry;
class GeometryObject;

// The faces painted as selected on the meshes of one scene.
class Selection
{
public:
    explicit Selection(Geometry* scene);
    virtual ~Selection();

    using FaceLists = std::map<GeometryObject*, std::forward_list<int32_t>>;

    float GetRadius() const { return radius; }
    bool IsActive() const { return active; }
    Geometry* GetScene() const { return scene; }

    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

protected:
    float radius;              // brush radius in millimetres
    FaceLists selected;        // faces selected since the last commit, newest first
    FaceLists deselected;      // faces deselected since the last commit
    bool active;               // the face-selection mode is on
    Geometry* scene;           // owning scene
    int32_t lastRadiusCommand; // id of the command of the last radius change, -1 none
};

} // namespace Geometry
} // namespace Mivo
