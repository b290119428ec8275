/*
 * Fills an entry's name, kind and time; its size stays -1 until setSize().
 */
#include "ftpclient/urlinfo.h"

namespace Mivo {
namespace Platform {

UrlInfo::UrlInfo(const QString& name, bool isDir, const QDateTime& lastModified)
    : m_name(name), m_isDir(isDir), m_lastModified(lastModified)
{
}

} // namespace Platform
} // namespace Mivo
