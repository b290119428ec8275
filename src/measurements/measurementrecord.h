#pragma once

#include <string>
#include <utility>

namespace Mivo {
namespace Measurements {

// What the undo commands of a measurement copy whole: the fields every measurement has
// (name, visible and unavailable flags) and the data record of its own kind.
template <class M> struct MeasurementRecord
{
    using Data = typename M::Data;

    std::wstring name;
    bool visible = true;
    bool unavailable = false;
    Data data;

    static MeasurementRecord Take(const M& measurement)
    {
        MeasurementRecord record;
        record.name = measurement.name;
        record.visible = measurement.visible;
        record.unavailable = measurement.unavailable;
        record.data = measurement.data;
        return record;
    }

    // Exchanges the record with the measurement's live values.
    void ExchangeWith(M& measurement)
    {
        std::swap(name, measurement.name);
        std::swap(visible, measurement.visible);
        std::swap(unavailable, measurement.unavailable);
        std::swap(data, measurement.data);
    }
};

} // namespace Measurements
} // namespace Mivo
