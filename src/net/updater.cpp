/*
 * Asks the update site for a version text and compares its four numbers with the program's own. A
 * check copies the program version from the settings, requests the text, parses the reply and
 * emits done(), which also follows a failure or a missing host. The comparison uses whatever the
 * two arrays hold, so it should be read after done().
 */
#include "net/updater.h"

#include "net/apiutils.h"
#include "utils/log.h"
#include "utils/networksettings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace Mivo {
namespace Utils {

// The connection is to the manager, not to one reply, so certificate errors of any request made
// through this manager reach onSslErrors.
Updater::Updater(QNetworkAccessManager* manager_, QObject* parent) : QObject(parent), manager(manager_)
{
    connect(manager, &QNetworkAccessManager::sslErrors, this, &Updater::onSslErrors);
}

QUrl Updater::VersionUrl()
{
    const QString host = NetworkSettings::Current().updateHost.trimmed();
    // These characters would start a path, query, fragment or user name; only a host with an
    // optional port may pass, for the path is fixed below.
    if (host.isEmpty() || host.contains(QLatin1Char('/')) || host.contains(QLatin1Char('?')) ||
        host.contains(QLatin1Char('#')) || host.contains(QLatin1Char('@')))
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(host, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    url.setPath(QStringLiteral("/updater/qel_version.txt"));
    return url;
}

// The text "3.x.5" sets 3, 0 and 5 and leaves the fourth number alone: an unreadable part becomes
// 0, while an absent one is not touched.
void Updater::ParseVersion(const QByteArray& text, std::array<uint32_t, 4>* version)
{
    const QString firstLine = QString::fromUtf8(text).split(QLatin1Char('\n')).first();
    const QStringList parts = firstLine.split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok, 10);
        (*version)[static_cast<size_t>(i)] = ok ? value : 0;
    }
}

bool Updater::IsServerVersionNewer() const
{
    for (size_t i = 0; i < 4; ++i) {
        // Widening both sides avoids a signed to unsigned comparison, where a negative own number
        // would turn into a huge one.
        const int64_t own = programVersion[i];
        const int64_t server = serverVersion[i];
        if (server != own)
            return server > own;
    }
    return false;
}

void Updater::IsNeverVersionOnServer()
{
    const int32_t* own = NetworkSettings::Current().programVersion;
    for (size_t i = 0; i < 4; ++i)
        programVersion[i] = own[i];
    const QUrl url = VersionUrl();
    // No update site configured: no request leaves the program.
    if (!url.isValid()) {
        // Emitted before this method returns, so a listener must be connected before the check is
        // started.
        emit done();
        return;
    }
    QNetworkRequest request(url);
    request.setSslConfiguration(APIUtils::TlsConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(APIUtils::SilenceTimeout());
    reply = manager->get(request);
    connect(reply, &QNetworkReply::finished, this, &Updater::GetFileVersionFinished);
}

void Updater::GetFileVersionFinished()
{
    // Called as a slot, sender() is the finished reply; a direct call has no sender and falls back
    // on the stored one.
    auto* finished = qobject_cast<QNetworkReply*>(sender());
    if (!finished)
        finished = reply;
    if (!finished)
        return;
    if (finished->error() == QNetworkReply::NoError)
        ParseVersion(finished->readAll(), &serverVersion);
    else
        Log("Update check failed: %s", finished->errorString().toUtf8().constData());
    // Deletion waits for the event loop because the reply is still emitting its signal; the
    // QPointer then clears itself.
    finished->deleteLater();
    emit done();
}

void Updater::onSslErrors(QNetworkReply* failed, const QList<QSslError>&)
{
    // The abort makes the reply finish with an error, so an update check still reaches
    // GetFileVersionFinished and done().
    failed->abort();
}

} // namespace Utils
} // namespace Mivo
