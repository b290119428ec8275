/*
 * Keeps an atomic pointer to a record owned elsewhere; while it is null, Current() returns a
 * static record of its own.
 */
#include "utils/networksettings.h"

#include <atomic>

namespace Mivo {
namespace Utils {

namespace {

std::atomic<NetworkSettings*>& CurrentRecord()
{
    // Only the pointer is atomic, not the fields of the record.
    static std::atomic<NetworkSettings*> record{nullptr};
    return record;
}

} // namespace

NetworkSettings& NetworkSettings::Current()
{
    if (NetworkSettings* record = CurrentRecord().load())
        return *record;
    static NetworkSettings empty;
    return empty;
}

void NetworkSettings::SetCurrent(NetworkSettings* record)
{
    CurrentRecord().store(record);
}

} // namespace Utils
} // namespace Mivo
