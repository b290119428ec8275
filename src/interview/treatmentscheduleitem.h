#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace Mivo {
namespace Interview {

// One wire, medical device or additional treatment of a treatment schedule.
class TreatmentScheduleItem
{
public:
    TreatmentScheduleItem() = default;

    // "name | description - weeks weeks" as the wizard's lists show it.
    QString GetDisplayText() const;

    std::wstring Name;
    std::wstring Description;
    int32_t Weeks = 0;
};

} // namespace Interview
} // namespace Mivo
