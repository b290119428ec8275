#pragma once
// Sets up a motion appliance on each first molar of the chosen jaws from one catalogue
// library, choosing the appliance length that the library offers nearest to the distance
// between the molar's and the canine's brackets.
#include "geometry/geometryjob/geometryjoblibrarytoallteeth.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {

class GeometryJobOnSelectedLibraryToAllMotion : public GeometryJobLibraryToAllTeeth
{
public:
    explicit GeometryJobOnSelectedLibraryToAllMotion(Geometry* owner);
    void DoThreadJob() override;

    // The first of distance (truncated), +1, -1, +2, -2, ... that lengths holds; false for
    // an empty list or a distance that is not a number.
    static bool ChooseLength(const std::vector<int32_t>& lengths, double distance, int32_t& length);
    // Under the mutex.
    void AppendError(const std::wstring& text);

    // Lengths offered for the upper right, upper left, lower right and lower left side.
    std::vector<int32_t> upperRightLengths;
    std::vector<int32_t> upperLeftLengths;
    std::vector<int32_t> lowerRightLengths;
    std::vector<int32_t> lowerLeftLengths;
    std::wstring errorText;
};

} // namespace Geometry
} // namespace Mivo
