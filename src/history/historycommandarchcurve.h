#pragma once

#include <vector>

#include "arches/archcurve.h"
#include "history/historycommand.h"
#include "math/point.h"

namespace Mivo {
namespace History {
namespace Arches {

// Undo record of one of the scene's two arch curves: its points and per-tooth record.
class HistoryCommandArchCurve : public HistoryCommand
{
public:
    struct Snapshot
    {
        std::vector<::Mivo::Math::Point> points;
        ::Mivo::Arches::ArchCurve::ToothRecord toothRecord; // markers start at 99999 (none)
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
