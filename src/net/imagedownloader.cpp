/*
 * Fetches a picture synchronously on top of Qt's asynchronous network classes. The static call
 * builds a downloader and a network manager of its own, starts the request, then sleeps and pumps
 * events in turn until a slot sets the done flag or the deadline passes. The slots run inside that
 * event pumping, in the caller's thread, and leave their result in the success flag.
 */
#include "net/imagedownloader.h"

#include "net/apiutils.h"
#include "utils/log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

#include <memory>

namespace Mivo {
namespace Utils {

namespace {

// Function-local storage makes one time-out shared by the whole process; a change applies to
// downloads started afterwards, since the deadline is computed once per download.
int& Timeout()
{
    static int milliseconds = 10000;
    return milliseconds;
}

} // namespace

ImageDownloader::ImageDownloader(QImage* target_) : target(target_) {}

void ImageDownloader::SetTimeout(int milliseconds)
{
    Timeout() = milliseconds;
}

bool ImageDownloader::DownloadImage(const QString& url, QImage* target)
{
    ImageDownloader downloader(target);
    auto manager = std::make_unique<QNetworkAccessManager>();
    connect(manager.get(), &QNetworkAccessManager::finished, &downloader, &ImageDownloader::replyReceived);
    connect(manager.get(), &QNetworkAccessManager::sslErrors, &downloader, &ImageDownloader::sslErrors);
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setSslConfiguration(APIUtils::TlsConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    manager->get(request);
    // A server that never answers would otherwise hold the caller for ever.
    const QDeadlineTimer deadline(Timeout());
    while (!downloader.done) {
        if (deadline.hasExpired()) {
            Log("Image download timed out: %s", url.toUtf8().constData());
            downloader.success = false;
            break;
        }
        // The 20 ms pause keeps the wait from spinning; replies and the deadline are therefore
        // noticed in steps of at least that length.
        QThread::msleep(20);
        QCoreApplication::processEvents();
    }
    // Deleting the manager first ends an unfinished reply before the downloader goes.
    manager.reset();
    return downloader.success;
}

void ImageDownloader::replyReceived(QNetworkReply* reply)
{
    if (done)
        return;
    // Decoding decides the result, so a body that is no picture gives false, as does a null
    // target.
    success = target ? target->loadFromData(reply->readAll()) : false;
    done = true;
}

void ImageDownloader::sslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    QString text = QStringLiteral("Image download errors: ");
    for (const QSslError& error : errors)
        text += error.errorString() + QLatin1Char('\n');
    Log("%s", text.toUtf8().constData());
    success = false;
    // Set before the abort, because aborting also finishes the reply and replyReceived must then
    // leave this failure as it is.
    done = true;
    reply->abort();
}

} // namespace Utils
} // namespace Mivo
