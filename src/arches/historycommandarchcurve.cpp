/*
 * Trades a curve's control points and tooth entries with a snapshot, either handed in or copied
 * from the curve at construction; AfterSwap notifies the curve's scene.
 */
#include "arches/historycommandarchcurve.h"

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
        snapshot.points = curve->m_vPoints;
        snapshot.parameters = curve->m_Parameters;
    }
}

HistoryCommandArchCurve::~HistoryCommandArchCurve() = default;

void HistoryCommandArchCurve::Swap()
{
    if (kind != 0 || !curve)
        return;
    // The vectors trade buffers without copying points, so a pointer or iterator into the curve's
    // points refers to the snapshot's elements afterwards.
    curve->m_vPoints.swap(snapshot.points);
    std::swap(curve->m_Parameters.m_aEntries, snapshot.parameters.m_aEntries);
}

void HistoryCommandArchCurve::AfterSwap()
{
    if (kind == 0 && curve && curve->m_pGeometry) {
        curve->m_pGeometry->Changed1();
        curve->m_pGeometry->Changed2();
    }
}

} // namespace Arches
} // namespace History
} // namespace Mivo
