#pragma once
// Switches every complete bracket of the chosen jaws to one catalogue library and glues
// it again, tooth by tooth on the worker threads; the whole run is one undo step.
#include "geometry/geometryjob/geometryjoblibrarytoallteeth.h"

#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {

class GeometryJobOnSelectedLibraryToAllBrackets : public GeometryJobLibraryToAllTeeth
{
public:
    explicit GeometryJobOnSelectedLibraryToAllBrackets(Geometry* owner);
    void DoThreadJob() override;
    // A tooth whose bracket could not be placed on its outer face (left unglued); called by
    // the workers under the job's lock.
    void AddRefusedTooth(int toothIndex);
    // The refused teeth by FDI number, in tooth order; empty when every bracket was placed.
    std::wstring RefusedText() const;

private:
    std::vector<int> refused;
};

} // namespace Geometry
} // namespace Mivo
