/*
 * Fetches the start-up messages as JSON from the update site and turns them into records. Fetch
 * takes the address from Url, waits for the reply within a time limit and passes a complete body
 * to Parse. Failures are not reported to the caller: a missing site, a timeout, an oversized body
 * or bad JSON all end in an empty list. SetTimeout changes a value shared by later fetches, so it
 * must be called before Fetch.
 */
#include "components/dialogs/startupmessages.h"

#include "net/apiutils.h"
#include "utils/log.h"
#include "net/updater.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

#include <cmath>
#include <limits>
#include <memory>

namespace Mivo {
namespace Components {

namespace {

int& StartupMessagesTimeout()
{
    // Start-up waits for this at most when the site does not answer.
    static int milliseconds = 5000;
    return milliseconds;
}

// Accepts a JSON number or a string holding one: 12 and " 12 " both give 12, while 12.5, "abc" and
// 3000000000 are refused. On false, *out is left unchanged.
bool StartupMessageWholeNumber(const QJsonValue& value, int32_t* out)
{
    double number = 0.0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return false;
    } else {
        return false;
    }
    // The range is tested before the cast, because converting a double outside the int32_t range
    // is undefined behaviour.
    if (!std::isfinite(number) || number != std::floor(number) ||
        number < double(std::numeric_limits<int32_t>::min()) ||
        number > double(std::numeric_limits<int32_t>::max()))
        return false;
    *out = static_cast<int32_t>(number);
    return true;
}

} // namespace

QUrl StartupMessages::Url()
{
    QUrl url = Utils::Updater::VersionUrl();
    if (!url.isValid())
        return QUrl();
    // Only the path is replaced, so scheme, host and port remain those of the version address.
    url.setPath(QStringLiteral("/updater/messages.json"));
    return url;
}

std::vector<MessageRecord> StartupMessages::Parse(const QByteArray& json)
{
    std::vector<MessageRecord> records;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Anything but an array at the top level counts as no messages.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return records;
    for (const QJsonValue& value : document.array()) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        MessageRecord record;
        // An entry without a usable id is dropped, and the rest are still read. The other fields
        // may be missing or of another type; toString() then gives an empty string.
        if (!StartupMessageWholeNumber(object.value(QStringLiteral("id")), &record.id))
            continue;
        record.message = object.value(QStringLiteral("message")).toString();
        record.href = object.value(QStringLiteral("href")).toString();
        record.url = object.value(QStringLiteral("url")).toString();
        records.push_back(record);
    }
    return records;
}

void StartupMessages::SetTimeout(int milliseconds)
{
    StartupMessagesTimeout() = milliseconds;
}

std::vector<MessageRecord> StartupMessages::Fetch()
{
    const QUrl url = Url();
    // No update site configured: no request leaves the program.
    if (!url.isValid())
        return {};
    auto manager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    request.setSslConfiguration(Utils::APIUtils::TlsConfiguration());
    // Redirects are not followed: such a reply arrives with a status other than 200 and yields no
    // messages.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager->get(request);
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, &tooLarge](qint64 received, qint64) {
                         // The flag is set before abort(), so progress signals sent during the
                         // abort do not trigger a second one.
                         if (received > kMaximumBytes && !tooLarge) {
                             tooLarge = true;
                             reply->abort();
                         }
                     });
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     [reply](const QList<QSslError>&) { reply->abort(); });
    const QDeadlineTimer deadline(StartupMessagesTimeout());
    while (!reply->isFinished()) {
        if (deadline.hasExpired()) {
            Utils::Log("Start-up messages timed out: %s", url.toString().toUtf8().constData());
            reply->abort();
            break;
        }
        // The reply advances only while events are processed, so this loop must keep calling
        // processEvents; it looks again about every 20 ms until the reply or the deadline ends it.
        QThread::msleep(20);
        QCoreApplication::processEvents();
    }
    std::vector<MessageRecord> records;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError && !tooLarge &&
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200) {
        // Asking for one byte more than allowed shows whether the body is too long; such a body is
        // dropped, not parsed in part.
        const QByteArray body = reply->read(kMaximumBytes + 1);
        if (body.size() <= kMaximumBytes)
            records = Parse(body);
    } else if (reply->error() != QNetworkReply::NoError) {
        Utils::Log("Start-up messages failed: %s", reply->errorString().toUtf8().constData());
    }
    // Deleting the manager ends the reply with it.
    manager.reset();
    return records;
}

} // namespace Components
} // namespace Mivo
