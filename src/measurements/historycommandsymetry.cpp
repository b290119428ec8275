/*
 * Undoes and redoes edits of the symmetry analysis by exchanging state, so one Swap serves both
 * directions. Settings and moved points trade values with the command's copy. An added or removed
 * point passes between the command and its list, and kind flips between the outside and inside
 * value to match. Release reads that kind to tell whether the command still owns the point.
 */
#include "measurements/historycommandsymetry.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "geometry/geometry.h"
#include "measurements/symetry.h"

namespace Mivo {
namespace History {
namespace Measurements {

using ::Mivo::Math::GeometryObjectPoint;

namespace {

// Kind 5, for example, gives (5 - 1) / 3 = 1, the upper list. Swap checks for 1 to 9 first,
// because any other kind would still land on one of the lists.
std::vector<GeometryObjectPoint*>* PointList(::Mivo::Measurements::Symetry* analysis, int kind)
{
    switch ((kind - 1) / 3) {
    case 0:
        return &analysis->axisPoints;
    case 1:
        return &analysis->upperPoints;
    default:
        return &analysis->lowerPoints;
    }
}

} // namespace

HistoryCommandSymetry::HistoryCommandSymetry(HistorySet* set, ::Mivo::Measurements::Symetry* analysis_,
                                             const ::Mivo::Measurements::SymetryParameters* block)
    : HistoryCommand(set), analysis(analysis_), kind(0), point(nullptr)
{
    if (block)
        parameters = *block;
    else if (analysis)
        parameters = analysis->parameters;
}

HistoryCommandSymetry::HistoryCommandSymetry(HistorySet* set, int kind_,
                                             ::Mivo::Measurements::Symetry* analysis_,
                                             GeometryObjectPoint* point_)
    : HistoryCommand(set), analysis(analysis_), kind(kind_), point(point_)
{
    if (point)
        pointCopy = *point;
}

HistoryCommandSymetry::~HistoryCommandSymetry() = default;

void HistoryCommandSymetry::BeforeSwap()
{
    if (analysis && analysis->geometry)
        analysis->geometry->Increment();
}

void HistoryCommandSymetry::Swap()
{
    if (!analysis)
        return;
    if (kind == 0) {
        std::swap(parameters, analysis->parameters);
    } else if (kind >= 1 && kind <= 9) {
        std::vector<GeometryObjectPoint*>& list = *PointList(analysis, kind);
        switch ((kind - 1) % 3) {
        case 0: // outside: append it again
            if (point) {
                list.push_back(point);
                // The list holds the point from here on, so the next Swap takes it out and Release
                // leaves it alone.
                ++kind;
            }
            break;
        case 1: // inside, appended last: take it out
            // Only the command's own point is taken out; a list whose last point is another
            // one (or that is empty) is left alone.
            if (point && !list.empty() && list.back() == point) {
                list.pop_back();
                --kind;
            }
            break;
        default: // moved
            // Values are exchanged in place, so the list's pointer to the point stays valid.
            if (point)
                std::swap(*point, pointCopy);
            break;
        }
    } else {
        return;
    }
    analysis->resultValid = false;
}

void HistoryCommandSymetry::AfterSwap()
{
    if (analysis && analysis->geometry) {
        analysis->geometry->Decrement();
        analysis->geometry->Changed1();
        analysis->geometry->Changed2();
    }
}

void HistoryCommandSymetry::Release()
{
    // Only the outside kinds own the point. Clearing it keeps a repeated Release from deleting it
    // twice.
    if ((kind == 1 || kind == 4 || kind == 7) && point) {
        delete point;
        point = nullptr;
    }
}

} // namespace Measurements
} // namespace History
} // namespace Mivo
