/*
 * Converts between narrow, wide, number and date text by way of QString and QLocale, keeping no
 * state of its own.
 */
#include "utils/stringconversions.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace Mivo {
namespace Utils {

std::wstring LocalStringToWString(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<int>(text.size())).toStdWString();
}

std::string WStringToUtf8(const std::wstring& text)
{
    // QString would carry an embedded zero along, so the text is cut first: L"ab\0c" gives "ab".
    const size_t zero = text.find(L'\0');
    const std::wstring part = zero == std::wstring::npos ? text : text.substr(0, zero);
    return QString::fromStdWString(part).toStdString();
}

std::string FloatToString(float value, int decimals)
{
    // The locale may also insert group separators: 1234.5 with one decimal becomes "1,234.5" in US
    // English unless its number options omit them.
    return QLocale().toString(static_cast<double>(value), 'f', decimals).toStdString();
}

std::wstring FloatToWString(float value, int decimals)
{
    return QLocale().toString(static_cast<double>(value), 'f', decimals).toStdWString();
}

std::wstring GetDateTimeString()
{
    return GetDateTimeString(QDateTime::currentDateTime());
}

std::wstring GetDateTimeString(const QDateTime& time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    return QStringLiteral("%1_%2_%3_%4_%5_%6_")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second())
        .toStdWString();
}

} // namespace Utils
} // namespace Mivo
