#include "brackets/bracketlibrarytoallteethjob.h"

#include "brackets/bracketthread.h"

namespace Mivo {
namespace Geometry {

GeometryJobOnSelectedLibraryToAllBrackets::GeometryJobOnSelectedLibraryToAllBrackets(Geometry* owner_)
    : GeometryJobLibraryToAllTeeth(owner_)
{
}

void GeometryJobOnSelectedLibraryToAllBrackets::DoThreadJob()
{
    RunOnWorkers(
        32,
        [this] {
            // Third molars (7, 15, 23, 31) never get a bracket from the set.
            if (upper) {
                for (int i = 0; i <= 14; ++i)
                    if (i != 7)
                        queue.append(i);
            }
            if (lower) {
                for (int i = 16; i <= 30; ++i)
                    if (i != 23)
                        queue.append(i);
            }
        },
        [this] { return new BracketThread(this); });
}

} // namespace Geometry
} // namespace Mivo
