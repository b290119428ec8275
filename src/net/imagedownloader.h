#pragma once
// Fetches one picture from a web address into a QImage, blocking the caller (its event loop
// kept running) until the transfer ends or the time-out passes.
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>

class QImage;
class QNetworkReply;

namespace Mivo {
namespace Utils {

class ImageDownloader : public QObject
{
    Q_OBJECT

public:
    // True when the reply's bytes were decoded into the target. Gives up after the time-out
    // (10 s unless set otherwise).
    static bool DownloadImage(const QString& url, QImage* target);
    static void SetTimeout(int milliseconds);

public slots:
    void replyReceived(QNetworkReply* reply);
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

private:
    explicit ImageDownloader(QImage* target);

    bool success = false;
    bool done = false;
    QImage* target = nullptr;
};

} // namespace Utils
} // namespace Mivo
