#pragma once

#include <vector>

#include "arches/archcurve.h"
#include "history/historycommand.h"
#include "math/point.h"

namespace Mivo {
namespace History {
namespace Arches {

// Undo record of one of the scene's two arch curves: its control points and the entries of
// its tooth parameters.
class HistoryCommandArchCurve : public HistoryCommand
{
public:
    struct Snapshot
    {
        std::vector<::Mivo::Math::Point> points;
        // The starts of an empty snapshot are 99999 (none); only the entries are exchanged.
        ::Mivo::Arches::ArchToothParameters parameters{99999, 99999};
    };

    // snapshot null copies the curve as it is now.
    HistoryCommandArchCurve(HistorySet* set, int kind, ::Mivo::Arches::ArchCurve* curve,
                            const Snapshot* snapshot);
    ~HistoryCommandArchCurve() override;

    void BeforeSwap() override {}
    void Swap() override;
    void AfterSwap() override;
    void Release() override {}

private:
    ::Mivo::Arches::ArchCurve* curve;
    int kind;
    Snapshot snapshot;
};

} // namespace Arches
} // namespace History
} // namespace Mivo
