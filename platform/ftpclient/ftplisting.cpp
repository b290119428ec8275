/*
 * Turns the raw bytes of a server's directory listing into UrlInfo entries, one per usable line
 * and in the server's order. Both parsers take their text lines from Lines() and pass sizes
 * through ListedSize(), so -1 means an unknown size in either form. A line that doesn't fit the
 * form is skipped without an error, while an unreadable size or time only leaves that field unset.
 * Nothing is kept between calls.
 */
#include "ftpclient/ftplisting.h"

#include <QRegularExpression>
#include <QStringList>

namespace Mivo {
namespace Platform {

namespace {

QStringList Lines(const QByteArray& text)
{
    QStringList lines;
    for (const QByteArray& raw : text.split('\n')) {
        QByteArray line = raw;
        if (line.endsWith('\r'))
            line.chop(1);
        // Text ending in a newline yields an empty last piece, which is dropped here.
        if (!line.isEmpty())
            lines.append(QString::fromUtf8(line));
    }
    return lines;
}

// "YYYYMMDDHHMMSS" with optional fraction, always UTC.
QDateTime MlsdTime(const QString& value)
{
    if (value.size() < 14)
        return QDateTime();
    QDateTime t = QDateTime::fromString(value.left(14), QStringLiteral("yyyyMMddHHmmss"));
    if (!t.isValid())
        return QDateTime();
    // Relabels the digits as UTC without shifting them: "20240305143000" stays 14:30, where
    // toUTC() would move it by the local offset.
    t.setTimeSpec(Qt::UTC);
    return t;
}

// A size of digits only; anything else counts as not given.
qint64 ListedSize(const QString& value)
{
    bool ok = false;
    const qint64 size = value.toLongLong(&ok);
    // toLongLong() accepts a leading plus, hence the extra test: "+5" gives -1.
    return ok && size >= 0 && !value.startsWith(QLatin1Char('+')) ? size : -1;
}

} // namespace

QVector<UrlInfo> FtpListing::ParseMlsd(const QByteArray& text)
{
    QVector<UrlInfo> entries;
    for (const QString& line : Lines(text)) {
        // Facts end at the first blank; the name is everything after it, blanks included.
        const int blank = line.indexOf(QLatin1Char(' '));
        if (blank < 0)
            continue;
        const QString name = line.mid(blank + 1);
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        QString type;
        QDateTime modified;
        qint64 size = -1;
        for (const QString& fact : line.left(blank).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int eq = fact.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            // Fact names are matched in any letter case; unknown facts are ignored.
            const QString key = fact.left(eq).toLower();
            const QString value = fact.mid(eq + 1);
            if (key == QLatin1String("type"))
                type = value.toLower();
            else if (key == QLatin1String("modify"))
                modified = MlsdTime(value);
            else if (key == QLatin1String("size"))
                size = ListedSize(value);
        }
        // These entries may carry a real path as their name, which the dot test above lets
        // through.
        if (type == QLatin1String("cdir") || type == QLatin1String("pdir"))
            continue;
        UrlInfo entry(name, type == QLatin1String("dir"), modified);
        entry.setSize(size);
        entries.append(entry);
    }
    return entries;
}

QVector<UrlInfo> FtpListing::ParseList(const QByteArray& text, const QDateTime& now)
{
    // Captures type, size, month, day, time or year, and name. A heading such as "total 12"
    // doesn't match.
    static const QRegularExpression unixLine(QStringLiteral(
        R"(^([\-dlcbps])\S*\s+\d+\s+\S+\s+\S+\s+(\d+)\s+([A-Za-z]{3})\s+(\d{1,2})\s+(\d{1,2}:\d{2}|\d{4})\s(.*)$)"));
    static const QStringList months = {"jan", "feb", "mar", "apr", "may", "jun",
                                       "jul", "aug", "sep", "oct", "nov", "dec"};
    const QDateTime nowUtc = now.toUTC();
    QVector<UrlInfo> entries;
    for (const QString& line : Lines(text)) {
        const QRegularExpressionMatch m = unixLine.match(line);
        if (!m.hasMatch())
            continue;
        QString name = m.captured(6).trimmed();
        const QChar kind = m.captured(1).at(0);
        // A link "cur -> data" is listed as "cur", and as a file, since only 'd' makes a
        // directory.
        if (kind == QLatin1Char('l')) {
            const int arrow = name.indexOf(QLatin1String(" -> "));
            if (arrow >= 0)
                name = name.left(arrow);
        }
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        // An unknown month name gives -1 + 1 = 0, so the entry stays but has no time.
        const int month = months.indexOf(m.captured(3).toLower()) + 1;
        const int day = m.captured(4).toInt();
        const QString yearOrTime = m.captured(5);
        QDateTime time;
        if (month > 0) {
            if (yearOrTime.contains(QLatin1Char(':'))) {
                // A time of day means within the last half year: this year unless that
                // lies in the future.
                const QTime clock = QTime::fromString(yearOrTime.rightJustified(5, QLatin1Char('0')),
                                                      QStringLiteral("HH:mm"));
                int year = nowUtc.date().year();
                time = QDateTime(QDate(year, month, day), clock, Qt::UTC);
                // The day's margin tolerates a server clock ahead of UTC. With now at 10 January
                // 2024, "Dec 30 08:15" falls after 11 January and becomes 2023.
                if (time.isValid() && time > nowUtc.addDays(1))
                    time = QDateTime(QDate(year - 1, month, day), clock, Qt::UTC);
            } else {
                time = QDateTime(QDate(yearOrTime.toInt(), month, day), QTime(0, 0), Qt::UTC);
            }
        }
        UrlInfo entry(name, kind == QLatin1Char('d'), time.isValid() ? time : QDateTime());
        entry.setSize(ListedSize(m.captured(2)));
        entries.append(entry);
    }
    return entries;
}

} // namespace Platform
} // namespace Mivo
