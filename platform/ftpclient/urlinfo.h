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
    // Bytes of a file as listed, or -1 when the listing gave none.
    qint64 size() const { return m_size; }

    void setName(const QString& name) { m_name = name; }
    void setDir(bool isDir) { m_isDir = isDir; }
    void setLastModified(const QDateTime& time) { m_lastModified = time; }
    void setSize(qint64 size) { m_size = size; }

private:
    QString m_name;
    bool m_isDir = false;
    QDateTime m_lastModified;
    qint64 m_size = -1;
};

} // namespace Platform
} // namespace Mivo

Q_DECLARE_METATYPE(Mivo::Platform::UrlInfo)
Q_DECLARE_METATYPE(QVector<Mivo::Platform::UrlInfo>)
