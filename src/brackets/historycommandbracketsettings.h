#pragma once

#include "brackets/bracketsettings.h"
#include "geometry/geometryobjectreference.h"
#include "history/historycommand.h"

namespace Mivo {
namespace Brackets {
class Bracket;
}
namespace Geometry {
class GeometryObject;
}
namespace History {
namespace Brackets {

// Undo record of a bracket's settings record. Kind 0 exchanges it; kind 1 is recorded
// for a bracket moved on its tooth and also keeps that tooth.
class HistoryCommandBracketSettings : public HistoryCommand
{
public:
    HistoryCommandBracketSettings(HistorySet* set, int kind, ::Mivo::Brackets::Bracket* bracket,
                                  const ::Mivo::Brackets::BracketSettings& settings);
    // Kind 1; extra is not read.
    HistoryCommandBracketSettings(HistorySet* set, int kind, ::Mivo::Geometry::GeometryObject* tooth,
                                  ::Mivo::Brackets::Bracket* bracket,
                                  const ::Mivo::Brackets::BracketSettings& settings, int extra);
    ~HistoryCommandBracketSettings() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override {}

    ::Mivo::Geometry::GeometryObject* GetTooth() const { return tooth.Get(); }

private:
    ::Mivo::Brackets::Bracket* bracket;
    // Held so that the tooth outlives the command even when the scene drops it.
    ::Mivo::Geometry::GeometryObjectReference tooth;
    int kind;
    ::Mivo::Brackets::BracketSettings settings;
};

} // namespace Brackets
} // namespace History
} // namespace Mivo
