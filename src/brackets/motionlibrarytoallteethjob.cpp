/*
 * Queues the first molars of the chosen jaws and collects, for each side, the appliance lengths
 * the catalogue library offers. DoThreadJob hands this preparation and a factory for MotionThread
 * workers to RunOnWorkers. ChooseLength matches a measured distance to one of those lists, and
 * AppendError gathers messages in one shared text, which is why it takes the lock.
 */
#include "brackets/motionlibrarytoallteethjob.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "brackets/motioncatalog.h"
#include "brackets/motionthread.h"

namespace Mivo {
namespace Geometry {

GeometryJobOnSelectedLibraryToAllMotion::GeometryJobOnSelectedLibraryToAllMotion(Geometry* owner_)
    : GeometryJobLibraryToAllTeeth(owner_)
{
}

bool GeometryJobOnSelectedLibraryToAllMotion::ChooseLength(const std::vector<int32_t>& lengths,
                                                           double distance, int32_t& length)
{
    // The bound keeps the cast below within int32_t; converting a larger double would be
    // undefined.
    if (lengths.empty() || !std::isfinite(distance) || std::fabs(distance) > 1.0e6)
        return false;
    const int32_t x = static_cast<int32_t>(distance); // truncated towards zero
    // Far enough to reach every offered length from x.
    int32_t reach = 0;
    for (int32_t l : lengths)
        reach = std::max(reach, std::abs(l - x));
    auto offered = [&lengths](int32_t value) {
        return std::find(lengths.begin(), lengths.end(), value) != lengths.end();
    };
    // Searching outwards gives the nearest length, and the longer one on a tie: 23.9 becomes 23,
    // and with 20 and 26 on offer k = 3 finds 26 first.
    for (int32_t k = 0; k <= reach; ++k) {
        if (offered(x + k)) {
            length = x + k;
            return true;
        }
        if (k > 0 && offered(x - k)) {
            length = x - k;
            return true;
        }
    }
    return false;
}

void GeometryJobOnSelectedLibraryToAllMotion::AppendError(const std::wstring& text)
{
    WithLock([this, &text] { errorText += text; });
}

void GeometryJobOnSelectedLibraryToAllMotion::DoThreadJob()
{
    errorText.clear();
    RunOnWorkers(
        4,
        [this] {
            // The first molars.
            if (upper) {
                queue.append(5);
                queue.append(13);
            }
            if (lower) {
                queue.append(21);
                queue.append(29);
            }
            // Emptied first so that a second run does not list lengths twice.
            upperRightLengths.clear();
            upperLeftLengths.clear();
            lowerRightLengths.clear();
            lowerLeftLengths.clear();
            for (int32_t length = 12; length <= 34; ++length) {
                if (Brackets::GetAvalibleMotion(library, length, 0, 1, 1))
                    upperRightLengths.push_back(length);
                if (Brackets::GetAvalibleMotion(library, length, 0, 0, 1))
                    upperLeftLengths.push_back(length);
                if (Brackets::GetAvalibleMotion(library, length, 0, 1, 0))
                    lowerRightLengths.push_back(length);
                if (Brackets::GetAvalibleMotion(library, length, 0, 0, 0))
                    lowerLeftLengths.push_back(length);
            }
        },
        [this] { return new MotionThread(this); });
}

} // namespace Geometry
} // namespace Mivo
