#pragma once
// Switches every complete bracket of the chosen jaws to one catalogue library and glues
// it again, tooth by tooth on the worker threads; the whole run is one undo step.
#include "geometry/geometryjob/geometryjoblibrarytoallteeth.h"

namespace Mivo {
namespace Geometry {

class GeometryJobOnSelectedLibraryToAllBrackets : public GeometryJobLibraryToAllTeeth
{
public:
    explicit GeometryJobOnSelectedLibraryToAllBrackets(Geometry* owner);
    void DoThreadJob() override;
};

} // namespace Geometry
} // namespace Mivo
