#pragma once
// The client of the partner laboratory's HTTPS JSON API: the service check, the log-in, the
// list of the user's orders, the download of an ordered model and the user's account
// information. Every request returns at once; its outcome arrives as a signal.
#include <QAbstractSocket>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>

class QNetworkAccessManager;
class QFile;

namespace Mivo {
namespace Utils {

class APIUtils : public QObject
{
    Q_OBJECT

public:
    enum class RequestKind : int32_t
    {
        ServiceCheck = 0,
        LogIn = 1,
        ModelList = 2,
        ModelDownload = 3,
        UserInfo = 4
    };

    APIUtils();
    ~APIUtils() override;

    void CheckServiceAvailability();
    void LogIn(const QString& email, const QString& password);
    void RequestModelList();
    void DownloadModelFile(const QString& barcode, const QString& filePath);
    // Why the last download that arrived was refused (its length or, with no length given,
    // its structure as a model file); empty when it was not refused for its content.
    QString DownloadFailure() const { return downloadFailure; }
    void RequestUserInfo();

    const QJsonArray& GetModelList() const { return modelList; }
    const QJsonObject& GetUserInfo() const { return userInfo; }

    // The API's base address made from the "LabApiHost" setting ("https://host[:port]"), or an
    // invalid URL when the setting is empty or is not a plain host with an optional port.
    static QUrl BaseUrl();
    // The log-in form body: both values fully percent-encoded, "email" first.
    static QByteArray LogInForm(const QString& email, const QString& password);
    // The percentage a download reports for received of total bytes.
    static qlonglong ProgressPercent(qlonglong received, qlonglong total);

    // The certificate authorities trusted for the API. Empty (the default) means the system's
    // own; when set, only these are trusted (the tests use a CA of their own).
    static void SetTrustedCertificates(const QList<QSslCertificate>& certificates);
    // The TLS settings of every connection to the laboratory and the update site: the peer
    // verified against the trusted authorities above (with SSL_CERT_FILE and SSL_CERT_DIR when
    // set), and the laboratory's own authority of the "LabCaFile" setting in addition.
    static QSslConfiguration TlsConfiguration();
    // The PEM certificates of one file; none when the path is not a readable file. Unlike
    // QSslCertificate::fromPath, a path that is not a file never walks its folder's tree.
    static QList<QSslCertificate> PemFileCertificates(const QString& path);

    // Why a connection failed, in the user's words: the certificate is not trusted, names
    // another host or has expired, the connection was refused or timed out. Empty for TLS
    // errors that say none of these.
    static QString DescribeTlsErrors(const QList<QSslError>& errors);
    static QString DescribeSocketError(QAbstractSocket::SocketError error, const QString& detail);
    // The one message of a laboratory server that cannot be reached, with the reason.
    static QString UnavailableText(const QString& reason);
    // The silence after which a request is abandoned, in milliseconds (60 s by default).
    static void SetSilenceTimeout(int milliseconds);
    static int SilenceTimeout();

signals:
    void LogInSuccess();
    void LogInFailure(QString message);
    void ModelListAvaiable();
    void ModelFileAvaiable(QString fileName);
    void ServiceAvailable();
    // reason: why the service could not be reached (see DescribeSocketError).
    void ServiceUnavailable(QString reason);
    void UserInfoAvailable();
    void UserInfoUnavailable();
    void SetProgress(qlonglong value);
    void SetProgressRange(qlonglong minimum, qlonglong maximum);
    void Finish();
    // A download that did not complete: the target keeps what it held before.
    void ModelFileFailure(QString fileName);

public slots:
    void ReportedProgress(qlonglong received, qlonglong total);
    void ReplyFinished(QNetworkReply* reply);
    void ErrorReply(QNetworkReply::NetworkError code);
    void SslErrorReply(const QList<QSslError>& errors);
    void ReplyReadyRead();

private:
    QNetworkReply* Send(const QString& key, RequestKind kind, const QByteArray* form,
                        const QString& barcode = QString());
    void FinishDownload(QNetworkReply* reply);
    QString FailureReason(QNetworkReply* reply) const;

    QMap<QString, QString> endpoints;
    // Outstanding requests by their reply: a service check and a log-in go to the same URL
    // and may be outstanding together, and each reply must be read as what it answers.
    QHash<QNetworkReply*, RequestKind> pendingRequests;
    // TLS errors a reply met, which tell why it failed.
    QHash<QNetworkReply*, QList<QSslError>> replyTlsErrors;
    QNetworkAccessManager* networkManager = nullptr;
    bool progressRangeSent = false;
    double progressScale = 0.0;
    QJsonArray modelList;
    // The download in progress writes to a temporary file beside its target, renamed over
    // the target only when the whole body has arrived and passed its check.
    std::unique_ptr<QFile> downloadFile;
    QString downloadFailure;
    QString downloadPath;
    QNetworkReply* downloadReply = nullptr;
    bool downloadWriteFailed = false;
    QJsonObject userInfo;
};

} // namespace Utils
} // namespace Mivo
