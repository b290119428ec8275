#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Utils {
class Progress;
}

namespace Studies {

// The job that writes the measurements XML of one model set. The study's export asks the
// registered maker for one; while no maker is registered the export offers nothing.
class MeasurementsXmlExportJob
{
public:
    virtual ~MeasurementsXmlExportJob() = default;

    virtual void SetFileName(const std::wstring& path) = 0;
    virtual void SetIncludeOcclusion(bool include) = 0;
    // Writes the file (with progress when a sink is given); true on success.
    virtual bool Run(Utils::Progress* progress, const QString& title) = 0;

    using Maker = std::function<std::unique_ptr<MeasurementsXmlExportJob>(Geometry::Geometry& scene)>;
    // The maker of the program's export job (none until the job exists); returns the old one.
    static Maker SetMaker(Maker maker);
    static std::unique_ptr<MeasurementsXmlExportJob> Make(Geometry::Geometry& scene);
};

} // namespace Studies
} // namespace Mivo
