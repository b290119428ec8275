#pragma once
// String conversions and number and date texts shared by many subsystems.
#include <string>

class QDateTime;

namespace Mivo {
namespace Utils {

// 8-bit text of the local code page to a wide string.
std::wstring LocalStringToWString(const std::string& text);
// The UTF-8 bytes of a wide string, up to its first zero character.
std::string WStringToUtf8(const std::wstring& text);
// Fixed notation with exactly that many decimals, in the program's default locale (whose
// decimal separator follows the decimal-separator preference).
std::string FloatToString(float value, int decimals);
std::wstring FloatToWString(float value, int decimals);
// Local date and time as year_month_day_hour_minute_second_ without leading zeros
// (2024_3_5_14_7_9_), used to make file names unique.
std::wstring GetDateTimeString();
std::wstring GetDateTimeString(const QDateTime& time);

} // namespace Utils
} // namespace Mivo
