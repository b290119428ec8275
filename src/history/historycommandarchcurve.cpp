/*
 * Exchanges an arch curve's points and tooth record with a stored snapshot, so running Swap again
 * brings back the earlier state. AfterSwap then reports the change to the curve's geometry, if it
 * has one. With a null curve or a kind other than 0, both leave everything alone.
 */
#include "history/historycommandarchcurve.h"

#include <utility>

#include "geometry/geometry.h"

namespace Mivo {
namespace History {
namespace Arches {

HistoryCommandArchCurve::HistoryCommandArchCurve(HistorySet* set, int kind_,
                                                 ::Mivo::Arches::ArchCurve* curve_, const Snapshot* source)
    : HistoryCommand(set), curve(curve_), kind(kind_)
{
    if (source) {
        snapshot = *source;
    } else if (curve) {
        snapshot.points = curve->points;
        snapshot.toothRecord = curve->toothRecord;
    }
}

HistoryCommandArchCurve::~HistoryCommandArchCurve() = default;

void HistoryCommandArchCurve::Swap()
{
    if (kind != 0 || !curve)
        return;
    // Swapping vectors trades their buffers without copying points, so a pointer taken into the
    // curve's points before this now refers to the snapshot's.
    curve->points.swap(snapshot.points);
    std::swap(curve->toothRecord, snapshot.toothRecord);
}

void HistoryCommandArchCurve::AfterSwap()
{
    if (kind == 0 && curve && curve->geometry) {
        curve->geometry->Changed1();
        curve->geometry->Changed2();
    }
}

} // namespace Arches
} // namespace History
} // namespace Mivo
