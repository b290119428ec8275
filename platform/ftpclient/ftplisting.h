#pragma once
// Parsers of the two listing forms a server may send: MLSD lines (exact UTC times) and
// the Unix "ls -l" lines of LIST (times to the minute, or to the day for older files).
#include "ftpclient/urlinfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QVector>

namespace Mivo {
namespace Platform {

class FtpListing
{
public:
    // Entries of an MLSD answer; the current and parent directory entries are left out.
    static QVector<UrlInfo> ParseMlsd(const QByteArray& text);
    // Entries of a LIST answer; "now" decides the year of entries that show a time of day.
    static QVector<UrlInfo> ParseList(const QByteArray& text, const QDateTime& now);
};

} // namespace Platform
} // namespace Mivo
