#pragma once
// One entry of a server directory listing: the part of a listing line the laboratory
// exchange looks at.
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVector>

namespace Mivo {
namespace Platform {

class UrlInfo
{
public:
    UrlInfo() = default;
    UrlInfo(const QString& name, bool isDir, const QDateTime& lastModified);

    QString name() const { return m_name; }
    bool isDir() const { return m_isDir; }
    bool isFile() const { return !m_isDir; }
    // Server time; UTC when the server gave it (MLSD), otherwise as listed.
    QDateTime lastModified() const { return m_lastModified; }

    void setName(const QString& name) { m_name = name; }
    void setDir(bool isDir) { m_isDir = isDir; }
    void setLastModified(const QDateTime& time) { m_lastModified = time; }

private:
    QString m_name;
    bool m_isDir = false;
    QDateTime m_lastModified;
};

} // namespace Platform
} // namespace Mivo

Q_DECLARE_METATYPE(Mivo::Platform::UrlInfo)
Q_DECLARE_METATYPE(QVector<Mivo::Platform::UrlInfo>)
