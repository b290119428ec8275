#pragma once
// Builds a surgical drill guide for the planned implants of a scene: a shell that sits on
// the teeth inside the outline the user drew, optionally united with the implants'
// sleeves, with the implants' holes cut through it. The visible meshes are turned into
// height fields in the guide's own frame (cells of 0.1), the guide's two surfaces are
// derived from those and meshed, and the sleeves and holes are then combined with the
// result by mesh booleans. The scene is only read; the caller takes the result.
#include "geometry/geometryjob/geometryjob.h"
#include "math/point.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Mivo {
namespace Geometry {
class DrillGuideSettings;
class GeometryObject;
} // namespace Geometry
namespace Implants {

class GeometryJobCreateDrillGuide : public Geometry::GeometryJob
{
public:
    // Layer kinds of an implant that the guide uses.
    static constexpr uint32_t kSleeveLayer = 4;
    static constexpr uint32_t kHoleLayer = 5;

    explicit GeometryJobCreateDrillGuide(Geometry::Geometry* owner);
    // A result or working object the caller did not take is deleted with the job.
    ~GeometryJobCreateDrillGuide() override;
    GeometryJobCreateDrillGuide(const GeometryJobCreateDrillGuide&) = delete;
    GeometryJobCreateDrillGuide& operator=(const GeometryJobCreateDrillGuide&) = delete;

    // Copies the record's points and its three numbers (height, offset of the base plane,
    // wall thickness) and stores both switches.
    void SetParams(const Geometry::DrillGuideSettings& settings, bool withSleeves, bool withSolidBase);
    void DoThreadJob() override;
    // The guide, owned by the caller once taken; null when the job made none.
    Geometry::GeometryObject* TakeResult();

    // One object holding the union of one layer kind of all visible implants (placed in
    // the scene), or null: no implant has the layer, or a union failed (problem is set).
    Geometry::GeometryObject* GetAllImplantLayersObject(uint32_t kind, double epsilon);

    // Points 0-2 define the guide plane and its orientation; 3 and on are the outline's
    // corners in order. Scene coordinates.
    std::vector<Math::Point> regionPoints;
    float height = 10.0f;
    float baseOffset = 1.0f;
    float wallThickness = 2.0f;
    bool createSleeves = false;
    bool solidBase = false;
    // Set when one of the booleans of the sleeves or holes failed; the guide is then the
    // one before that boolean.
    bool problem = false;
    Geometry::GeometryObject* result = nullptr;
    // The working solid cut from the guide round the sleeves; null outside the run.
    Geometry::GeometryObject* sleeveCut = nullptr;

    // For tests: the boolean that subtracts the holes is treated as having made nothing.
    bool failHoleBooleanForTesting = false;
    // For tests: every optimised solid counts as opened by the optimisation, so that it is
    // meshed again and kept as meshed.
    bool openOptimisedSolidsForTesting = false;
    // For tests: shown both operands and the operation code before every boolean.
    std::function<void(const Geometry::GeometryObject&, const Geometry::GeometryObject&, int32_t)> booleanOperandsForTesting;

private:
    // The boolean a op b with the epsilon, run here without progress; null when it made
    // nothing.
    Geometry::GeometryObject* RunBoolean(Geometry::GeometryObject* a, Geometry::GeometryObject* b, int32_t operation, double epsilon);
};

} // namespace Implants
} // namespace Mivo
