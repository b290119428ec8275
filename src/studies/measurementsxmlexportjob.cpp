/*
 * Keeps one maker for the whole program in a function-local static, built on first use, so
 * registering also works during static initialisation.
 */
#include "studies/measurementsxmlexportjob.h"

#include <utility>

namespace Mivo {
namespace Studies {

namespace {

MeasurementsXmlExportJob::Maker& RegisteredMaker()
{
    static MeasurementsXmlExportJob::Maker maker;
    return maker;
}

} // namespace

MeasurementsXmlExportJob::Maker MeasurementsXmlExportJob::SetMaker(Maker maker)
{
    // After the swap the parameter holds the previous maker, which the caller can put back later.
    std::swap(RegisteredMaker(), maker);
    return maker;
}

std::unique_ptr<MeasurementsXmlExportJob> MeasurementsXmlExportJob::Make(Geometry::Geometry& scene)
{
    const Maker& maker = RegisteredMaker();
    return maker ? maker(scene) : nullptr;
}

} // namespace Studies
} // namespace Mivo
