#pragma once

#include <initializer_list>
#include <string>

namespace Mivo {
namespace Math {
class Matrix;
struct GeometryObjectPoint;
} // namespace Math
namespace Geometry {
class Geometry;
}

namespace Measurements {

// Base of the model analyses. Each scene owns its own ten analyses.
class Analyse
{
public:
    explicit Analyse(Geometry::Geometry* geometry);
    virtual ~Analyse();

    // The scene's tooth measurement id is finished (all points set, or marked unavailable).
    virtual bool IsToothMeasurementComplete(int id);
    // Its value; 0 while it is not finished.
    virtual float GetToothMeasurementValue(int id);
    // For a distance: its first two points projected on the model's x-y plane; 0 for any
    // other kind.
    virtual float GetToothMeasurementPlanarDistance(int id);
    virtual std::wstring GetName() const = 0;
    // The analysis's own point under the device point when it lies nearer than *best (which
    // it then lowers); an analysis without pickable points has none.
    virtual bool PickPoint(float x, float y, float* best, const Math::Matrix& view,
                           Math::GeometryObjectPoint* out);
    virtual bool UsesToothMeasurement(int id) const = 0;
    virtual int GetFirstToothMeasurement() const = 0;

    Geometry::Geometry* GetGeometry() const { return geometry; }

    Analyse(const Analyse&) = delete;
    Analyse& operator=(const Analyse&) = delete;

protected:
    // Every id is finished, tested in the order given.
    bool AreToothMeasurementsComplete(std::initializer_list<int> ids);
    // The values summed in single precision in the order given.
    float SumToothMeasurementValues(std::initializer_list<int> ids);

    Geometry::Geometry* geometry;
};

} // namespace Measurements
} // namespace Mivo
