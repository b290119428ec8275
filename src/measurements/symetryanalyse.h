/*
 * Declares an Analyse subclass that overrides the title and the tooth measurement queries and adds
 * no data of its own.
 */
#pragma once

#include "measurements/analyse.h"

namespace Mivo {
namespace Measurements {

class SymetryAnalyse : public Analyse
{
public:
    explicit SymetryAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;
};

} // namespace Measurements
} // namespace Mivo
