#include "net/apiutils.h"

#include "ftp/downloadcheck.h"

#include "utils/log.h"
#include "utils/networksettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Utils {

namespace {

NetworkSettings& Settings()
{
    return NetworkSettings::Current();
}

QList<QSslCertificate>& TrustedCertificates()
{
    static QList<QSslCertificate> certificates;
    return certificates;
}

int& SilenceMilliseconds()
{
    static int milliseconds = 60000;
    return milliseconds;
}

QJsonObject ParseObject(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    return error.error == QJsonParseError::NoError && document.isObject() ? document.object() : QJsonObject();
}

QJsonArray ParseArray(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    return error.error == QJsonParseError::NoError && document.isArray() ? document.array() : QJsonArray();
}

// A token goes into a header line: anything outside printable ASCII could end that line.
bool IsHeaderSafe(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
}

// The user's numeric id, or 0 when the reply carries no positive whole number.
qint64 PositiveId(const QJsonObject& info)
{
    const QJsonValue id = info.value(QStringLiteral("id"));
    if (!id.isDouble())
        return 0;
    const double value = id.toDouble();
    if (!(value >= 1.0) || value > 9007199254740991.0 || std::floor(value) != value)
        return 0;
    return static_cast<qint64>(value);
}

} // namespace

APIUtils::APIUtils()
{
    networkManager = new QNetworkAccessManager(this);
    connect(networkManager, &QNetworkAccessManager::finished, this, &APIUtils::ReplyFinished);
    endpoints.insert(QStringLiteral("login"), QStringLiteral("/api/public/user/clients/logins"));
    endpoints.insert(QStringLiteral("modelList"), QStringLiteral("/api/model/models"));
    endpoints.insert(QStringLiteral("modelDownload"), QStringLiteral("/api/model/models/{barcode}/download"));
    endpoints.insert(QStringLiteral("userInfo"), QStringLiteral("/api/users/info"));
}

APIUtils::~APIUtils()
{
    // Outstanding replies die with the manager; an unfinished download's temporary file goes
    // with its QSaveFile, leaving the target as it was.
    disconnect(networkManager, nullptr, this, nullptr);
}

QUrl APIUtils::BaseUrl()
{
    const QString host = Settings().labApiHost.trimmed();
    if (host.isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(host, QUrl::StrictMode);
    // Only a host with an optional port: a path, a query or an account in the setting would
    // change where the requests (and the password) go.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || !url.path().isEmpty() ||
        host.contains(QLatin1Char('/')) || host.contains(QLatin1Char('?')) || host.contains(QLatin1Char('#')))
        return QUrl();
    return url;
}

QByteArray APIUtils::LogInForm(const QString& email, const QString& password)
{
    // Every reserved character is encoded, "+" and "&" included, so the server reads the
    // values back exactly.
    return QByteArrayLiteral("email=") + QUrl::toPercentEncoding(email) + QByteArrayLiteral("&password=") +
           QUrl::toPercentEncoding(password);
}

qlonglong APIUtils::ProgressPercent(qlonglong received, qlonglong total)
{
    if (received <= 0)
        return 0;
    if (total <= 0)
        return 0;
    if (total < 100)
        return std::min<qlonglong>(100, received * 100 / total);
    const double scale = static_cast<double>(total / 100);
    return std::min<qlonglong>(100, static_cast<qlonglong>(static_cast<double>(received) / scale));
}

QSslConfiguration APIUtils::TlsConfiguration()
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    QList<QSslCertificate> authorities = TrustedCertificates();
    const QString certFile = QFile::decodeName(qgetenv("SSL_CERT_FILE"));
    const QString certDirs = QFile::decodeName(qgetenv("SSL_CERT_DIR"));
    if (authorities.isEmpty() && (!certFile.isEmpty() || !certDirs.isEmpty())) {
        // As OpenSSL's own tools do: the file and the folders replace the built-in store.
        if (!certFile.isEmpty())
            authorities += PemFileCertificates(certFile);
        for (const QString& dir : certDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
            authorities += QSslCertificate::fromPath(QDir(dir).filePath(QStringLiteral("*")), QSsl::Pem,
                                                     QSslCertificate::PatternSyntax::Wildcard);
    }
    const QString labCa = Settings().labCaFile.trimmed();
    const QList<QSslCertificate> lab =
        labCa.isEmpty() ? QList<QSslCertificate>() : PemFileCertificates(labCa);
    if (labCa.isEmpty() && authorities.isEmpty())
        return ssl;
    if (!labCa.isEmpty() && lab.isEmpty())
        Log("No certificate could be read from the laboratory's authority file");
    // The laboratory's authority is trusted besides the others, never in their place.
    if (authorities.isEmpty())
        authorities = QSslConfiguration::systemCaCertificates();
    ssl.setCaCertificates(authorities + lab);
    return ssl;
}

QList<QSslCertificate> APIUtils::PemFileCertificates(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return QSslCertificate::fromData(file.readAll(), QSsl::Pem);
}

QString APIUtils::DescribeTlsErrors(const QList<QSslError>& errors)
{
    bool untrusted = false;
    bool hostName = false;
    bool expired = false;
    for (const QSslError& error : errors) {
        switch (error.error()) {
        case QSslError::HostNameMismatch:
            hostName = true;
            break;
        case QSslError::CertificateExpired:
            expired = true;
            break;
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
        case QSslError::CertificateRejected:
        case QSslError::InvalidCaCertificate:
        case QSslError::CertificateSignatureFailed:
            untrusted = true;
            break;
        default:
            break;
        }
    }
    // An untrusted certificate says nothing reliable about its host or its dates.
    if (untrusted)
        return tr("the server's certificate is not trusted");
    if (hostName)
        return tr("the server's certificate is for another host name");
    if (expired)
        return tr("the server's certificate has expired");
    return QString();
}

QString APIUtils::DescribeSocketError(QAbstractSocket::SocketError error, const QString& detail)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return tr("the server refused the connection");
    case QAbstractSocket::SocketTimeoutError:
        return tr("the server did not answer in time");
    case QAbstractSocket::HostNotFoundError:
        return tr("the server's host name was not found");
    default:
        return detail;
    }
}

QString APIUtils::UnavailableText(const QString& reason)
{
    return reason.isEmpty() ? tr("Server is unavailable") : tr("Server is unavailable: %1.").arg(reason);
}

QString APIUtils::FailureReason(QNetworkReply* reply) const
{
    const QString tls = DescribeTlsErrors(replyTlsErrors.value(reply));
    if (!tls.isEmpty())
        return tls;
    switch (reply->error()) {
    case QNetworkReply::NoError:
        return tr("the server gave no usable answer");
    case QNetworkReply::ConnectionRefusedError:
        return DescribeSocketError(QAbstractSocket::ConnectionRefusedError, QString());
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        // The transfer time-out ends a silent request by cancelling it.
        return DescribeSocketError(QAbstractSocket::SocketTimeoutError, QString());
    case QNetworkReply::HostNotFoundError:
        return DescribeSocketError(QAbstractSocket::HostNotFoundError, QString());
    default:
        return reply->errorString();
    }
}

void APIUtils::SetTrustedCertificates(const QList<QSslCertificate>& certificates)
{
    TrustedCertificates() = certificates;
}

void APIUtils::SetSilenceTimeout(int milliseconds)
{
    SilenceMilliseconds() = milliseconds > 0 ? milliseconds : 60000;
}

int APIUtils::SilenceTimeout()
{
    return SilenceMilliseconds();
}

QNetworkReply* APIUtils::Send(const QString& key, RequestKind kind, const QByteArray* form, const QString& barcode)
{
    QByteArray authorization;
    if (kind != RequestKind::ServiceCheck && kind != RequestKind::LogIn) {
        if (!Settings().laboratoryLoggedIn)
            return nullptr;
        if (!IsHeaderSafe(Settings().laboratoryToken))
            return nullptr;
        authorization = QByteArrayLiteral("Bearer ") + Settings().laboratoryToken.toLocal8Bit();
    }
    const QUrl base = BaseUrl();
    if (!base.isValid())
        return nullptr;
    QString path = endpoints.value(key);
    if (kind == RequestKind::ModelDownload) {
        // "." and ".." would not stay one path part once the URL is normalised.
        if (barcode.isEmpty() || barcode == QLatin1String(".") || barcode == QLatin1String(".."))
            return nullptr;
        path.replace(QStringLiteral("{barcode}"), QString::fromLatin1(QUrl::toPercentEncoding(barcode)),
                     Qt::CaseSensitive);
    }
    QUrl url = base;
    url.setPath(path, QUrl::TolerantMode);

    QNetworkRequest request(url);
    request.setSslConfiguration(TlsConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // A server that accepts and then stays silent must not keep a request open for ever.
    request.setTransferTimeout(SilenceMilliseconds());

    QNetworkReply* reply = nullptr;
    if (form) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        reply = networkManager->post(request, *form);
    } else {
        request.setRawHeader(QByteArrayLiteral("Authorization"), authorization);
        reply = networkManager->get(request);
    }
    pendingRequests.insert(reply, kind);
    connect(reply, &QNetworkReply::errorOccurred, this, &APIUtils::ErrorReply);
    connect(reply, &QNetworkReply::sslErrors, this, &APIUtils::SslErrorReply);
    return reply;
}

void APIUtils::CheckServiceAvailability()
{
    const QByteArray form = LogInForm(QString(), QString());
    if (!Send(QStringLiteral("login"), RequestKind::ServiceCheck, &form))
        QMetaObject::invokeMethod(
            this, [this]() { emit ServiceUnavailable(tr("the laboratory's server is not set")); },
            Qt::QueuedConnection);
}

void APIUtils::LogIn(const QString& email, const QString& password)
{
    // Until the new account's id arrives, nothing may be sent to the previous account's folder.
    Settings().laboratoryUserId.clear();
    const QByteArray form = LogInForm(email, password);
    if (!Send(QStringLiteral("login"), RequestKind::LogIn, &form))
        QMetaObject::invokeMethod(
            this, [this]() { emit LogInFailure(UnavailableText(tr("the laboratory's server is not set"))); },
            Qt::QueuedConnection);
}

void APIUtils::RequestModelList()
{
    Send(QStringLiteral("modelList"), RequestKind::ModelList, nullptr);
}

void APIUtils::DownloadModelFile(const QString& barcode, const QString& filePath)
{
    // A new download replaces the previous one; the previous reply is left to finish unheard.
    if (downloadReply)
        disconnect(downloadReply, nullptr, this, nullptr);
    downloadReply = nullptr;
    const QString partPath = FTP::DownloadCheck::MakeTemporaryBeside(filePath);
    downloadFile = std::make_unique<QFile>(partPath);
    downloadPath = filePath;
    downloadFailure.clear();
    downloadWriteFailed = false;
    progressRangeSent = false;
    QNetworkReply* reply = nullptr;
    // Logged out, nothing is sent; the failure is still announced, since a caller waits
    // for Finish with its progress window up.
    if (Settings().laboratoryLoggedIn && !partPath.isEmpty() && downloadFile->open(QIODevice::WriteOnly))
        reply = Send(QStringLiteral("modelDownload"), RequestKind::ModelDownload, nullptr, barcode);
    if (!reply) {
        downloadFile->close();
        if (!partPath.isEmpty())
            downloadFile->remove();
        downloadFile.reset();
        QMetaObject::invokeMethod(
            this,
            [this, filePath]() {
                emit ModelFileFailure(filePath);
                emit Finish();
            },
            Qt::QueuedConnection);
        return;
    }
    downloadReply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, &APIUtils::ReportedProgress);
    connect(reply, &QNetworkReply::readyRead, this, &APIUtils::ReplyReadyRead);
}

void APIUtils::RequestUserInfo()
{
    // The answer to an outstanding request serves this one too (after a log-in the account
    // page asks again before the first answer is in).
    for (const RequestKind kind : pendingRequests)
        if (kind == RequestKind::UserInfo)
            return;
    Send(QStringLiteral("userInfo"), RequestKind::UserInfo, nullptr);
}

void APIUtils::ReplyReadyRead()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != downloadReply || !downloadFile)
        return;
    const QByteArray bytes = reply->readAll();
    if (!downloadWriteFailed && downloadFile->write(bytes) != bytes.size())
        downloadWriteFailed = true;
}

void APIUtils::ReportedProgress(qlonglong received, qlonglong total)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply && reply != downloadReply)
        return;
    progressScale = total >= 100 ? static_cast<double>(total / 100) : 0.0;
    const qlonglong percent = ProgressPercent(received, total);
    Log("Download progress %lld of %lld bytes", static_cast<long long>(received),
        static_cast<long long>(total));
    if (!progressRangeSent) {
        // Unknown or tiny totals have no meaningful starting value: the whole range is shown.
        emit SetProgressRange(total >= 100 ? percent : 0, 100);
        progressRangeSent = true;
    }
    emit SetProgress(percent);
}

void APIUtils::FinishDownload(QNetworkReply* reply)
{
    if (downloadFile && reply->isOpen()) {
        const QByteArray rest = reply->readAll();
        if (!downloadWriteFailed && downloadFile->write(rest) != rest.size())
            downloadWriteFailed = true;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // Only a whole, successful body may replace the target: an error page, a cut connection or
    // an empty reply leaves the target's bytes as they were.
    bool complete = false;
    if (downloadFile) {
        const bool flushed = downloadFile->flush();
        const qint64 written = downloadFile->size();
        const QString partPath = downloadFile->fileName();
        downloadFile->close();
        complete = reply->error() == QNetworkReply::NoError && status == 200 && !downloadWriteFailed && flushed &&
                   written > 0;
        // The body is checked against the length the server announced or, without one,
        // against its own structure as a model file.
        QString reason;
        if (complete &&
            !FTP::DownloadCheck::Verify(partPath, downloadPath, length.isValid() ? length.toLongLong() : -1, &reason)) {
            complete = false;
            downloadFailure = reason;
            Log("Download refused: %s", reason.toUtf8().constData());
        }
        if (complete)
            complete = FTP::DownloadCheck::ReplaceTarget(partPath, downloadPath, &downloadFailure);
        else
            QFile::remove(partPath);
    }
    downloadFile.reset();
    downloadReply = nullptr;
    const QString path = downloadPath;
    if (complete)
        emit ModelFileAvaiable(path);
    else
        emit ModelFileFailure(path);
    emit Finish();
}

void APIUtils::ReplyFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    // A reply nobody waits for is dropped; so is a download that a newer one replaced.
    const auto entry = pendingRequests.find(reply);
    if (entry == pendingRequests.end())
        return;
    const RequestKind kind = entry.value();
    pendingRequests.erase(entry);
    const QString reason = reply->error() != QNetworkReply::NoError ? FailureReason(reply) : QString();
    replyTlsErrors.remove(reply);
    if (kind == RequestKind::ModelDownload) {
        if (reply == downloadReply)
            FinishDownload(reply);
        return;
    }

    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    const bool failed = reply->error() != QNetworkReply::NoError;
    switch (kind) {
    case RequestKind::ServiceCheck: {
        const QJsonObject object = ParseObject(body);
        if (object.isEmpty())
            emit ServiceUnavailable(failed ? reason : tr("the server gave no usable answer"));
        else if (!object.contains(QStringLiteral("token")))
            emit ServiceAvailable();
        break;
    }
    case RequestKind::LogIn: {
        const QJsonObject object = ParseObject(body);
        const QString token = object.value(QStringLiteral("token")).toString();
        if (object.isEmpty()) {
            // A request that never got an answer is a failed log-in the user must hear about.
            if (failed)
                emit LogInFailure(UnavailableText(reason));
        } else if (token.isEmpty() || !IsHeaderSafe(token)) {
            emit LogInFailure(object.value(QStringLiteral("message")).toString());
        } else {
            Settings().laboratoryLoggedIn = true;
            Settings().laboratoryToken = token;
            emit LogInSuccess();
        }
        break;
    }
    case RequestKind::ModelList:
        modelList = ParseArray(body);
        emit ModelListAvaiable();
        break;
    case RequestKind::UserInfo: {
        const QJsonObject object = ParseObject(body);
        const qint64 id = PositiveId(object);
        // Without a real id the account's folder is unknown: "0" would name someone else's.
        if (id <= 0) {
            userInfo = QJsonObject();
            emit UserInfoUnavailable();
        } else {
            userInfo = object;
            Settings().laboratoryUserId = QString::number(id);
            emit UserInfoAvailable();
        }
        break;
    }
    default:
        break;
    }
}

void APIUtils::ErrorReply(QNetworkReply::NetworkError code)
{
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
    Log("Error code = %s", name ? name : "?");
}

void APIUtils::SslErrorReply(const QList<QSslError>& errors)
{
    if (auto* reply = qobject_cast<QNetworkReply*>(sender()))
        replyTlsErrors[reply] += errors;
    QStringList texts;
    for (const QSslError& error : errors)
        texts << error.errorString();
    Log("(%s)", texts.join(QStringLiteral(", ")).toUtf8().constData());
}

} // namespace Utils
} // namespace Mivo
