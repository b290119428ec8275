#include "support/testutil.h"

#include <QFile>

namespace TestUtil {

QString DataPath(const QString& relative)
{
    return QString::fromUtf8(VELUNDA_TEST_DATA) + '/' + relative;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size() && f.flush();
}

bool UnderCI()
{
    return qEnvironmentVariable("VELUNDA_CI") == QLatin1String("1");
}

} // namespace TestUtil
