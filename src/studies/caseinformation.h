#pragma once

#include <QDateTime>

#include <string>

namespace Mivo {
namespace Studies {

// The case record of a study: six texts and a date and time.
struct CaseInformation
{
    std::wstring texts[6];
    QDateTime dateTime;
};

} // namespace Studies
} // namespace Mivo
