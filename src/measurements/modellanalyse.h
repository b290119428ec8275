#pragma once

#include "measurements/analyse.h"

namespace Mivo {
namespace Measurements {

// Five values from the model-analysis tooth measurements 128-134 beside three fixed
// reference numbers. Not among a scene's ten analyses; the analysis panel shows it when a
// scene's current analysis is one.
class ModellAnalyse : public Analyse
{
public:
    explicit ModellAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;

    // Nothing to keep: the getters read the measurements each time.
    void Calculate() {}

    float GetValue128();
    float GetDifference133And129();
    float GetValue131();
    float GetValue132();
    float GetDifference134And130();
    float GetConstant37() const { return 37.0f; }
    float GetConstant1() const { return 1.0f; }
    float GetConstant4() const { return 4.0f; }
    float GetZero() const { return 0.0f; }

private:
    float ValueIfComplete(int id);
    float DifferenceIfComplete(int minuend, int subtrahend);
};

} // namespace Measurements
} // namespace Mivo
