#pragma once

#include <memory>

#include "history/historycommand.h"

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryGroup;
struct GeometryGroupParameters;
} // namespace Geometry
namespace History {
namespace Geometry {

// Undo record of one group: kind 0 a snapshot of its parameter record, kind 1 the group
// outside the scene (held by the command), kind 2 inside the scene, kind 3 dissolved.
class HistoryCommandGeometryGroup : public HistoryCommand
{
public:
    HistoryCommandGeometryGroup(HistorySet* set, int kind, ::Mivo::Geometry::Geometry* geometry,
                                ::Mivo::Geometry::GeometryGroup* group,
                                const ::Mivo::Geometry::GeometryGroupParameters* parameters);
    ~HistoryCommandGeometryGroup() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }

private:
    void AddToScene();
    void RemoveFromScene();

    ::Mivo::Geometry::Geometry* geometry;
    ::Mivo::Geometry::GeometryGroup* group;
    int kind;
    std::unique_ptr<::Mivo::Geometry::GeometryGroupParameters> parameters;
};

} // namespace Geometry
} // namespace History
} // namespace Mivo
