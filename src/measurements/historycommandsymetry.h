#pragma once

#include "measurements/symetryparameters.h"

#include "history/historycommand.h"
#include "math/geometryobjectpoint.h"

namespace Mivo {
namespace Measurements {
class Symetry;
}
namespace History {
namespace Measurements {

// Undo record of the symmetry analysis's points. Kind 0 exchanges the settings block;
// kinds 1 to 9 come in three triples, one per point list (axis, upper jaw, lower jaw):
// the point outside its list (held and owned by the command), the point appended last in
// its list, and a point moved (its copy exchanged).
class HistoryCommandSymetry : public HistoryCommand
{
public:
    // Kind 0; block null copies the analysis's block as it is now.
    HistoryCommandSymetry(HistorySet* set, ::Mivo::Measurements::Symetry* analysis,
                          const ::Mivo::Measurements::SymetryParameters* block);
    // Kinds 1 to 9; for kinds 3, 6 and 9 the point's current value is copied.
    HistoryCommandSymetry(HistorySet* set, int kind, ::Mivo::Measurements::Symetry* analysis,
                          ::Mivo::Math::GeometryObjectPoint* point);
    ~HistoryCommandSymetry() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }

private:
    ::Mivo::Measurements::Symetry* analysis;
    int kind;
    ::Mivo::Measurements::SymetryParameters parameters;
    ::Mivo::Math::GeometryObjectPoint* point;
    ::Mivo::Math::GeometryObjectPoint pointCopy;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
