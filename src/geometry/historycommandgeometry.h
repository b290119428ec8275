#pragma once

#include <cstdint>
#include <memory>

#include "history/historycommand.h"

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryParameters;
} // namespace Geometry
namespace History {
namespace Geometry {

// Undo record of a scene's own state. Kind 0 exchanges the scene's whole parameter record;
// kind 1 recomputes the occlusion on both undo and redo; kind 2 only tells the views;
// kind 3 exchanges the set-up display state (initial and final named-matrix index).
class HistoryCommandGeometry : public HistoryCommand
{
public:
    // The three values that follow the scene's parameter record.
    struct Extra
    {
        int32_t initialNamedMatrix = 0;
        int32_t finalNamedMatrix = 0;
        int32_t value = 0;
    };

    // parameters null: the scene's record as it is now is copied (taken before the change).
    HistoryCommandGeometry(HistorySet* set, int kind, ::Mivo::Geometry::Geometry* geometry,
                           const ::Mivo::Geometry::GeometryParameters* parameters);
    // Kind 3; the third argument is not read. extra null: the scene's values as they are now.
    HistoryCommandGeometry(HistorySet* set, int kind, ::Mivo::Geometry::Geometry* geometry,
                           const void* unused, const Extra* extra);
    ~HistoryCommandGeometry() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    const ::Mivo::Geometry::GeometryParameters* GetParameters() const { return parameters.get(); }
    const Extra& GetExtra() const { return extra; }

private:
    ::Mivo::Geometry::Geometry* geometry;
    int kind;
    std::unique_ptr<::Mivo::Geometry::GeometryParameters> parameters;
    Extra extra;
};

} // namespace Geometry
} // namespace History
} // namespace Mivo
