/*
 * Tracks an upload's commands by id and passes its byte progress on as signals for a display. The
 * range goes out before the first value, and again only after it is marked pending.
 */
#include "ftp/uploader.h"

#include "utils/log.h"

#include <QNetworkReply>

namespace Mivo {
namespace FTP {

Uploader::Uploader(QObject* parent) : QObject(parent) {}

void Uploader::SetCommandIds(const std::array<int, 8>& commandIds)
{
    ids = commandIds;
    // States pair with ids by index, so new ids must start from cleared states.
    states.fill(NotStarted);
}

void Uploader::SetReply(QNetworkReply* networkReply)
{
    reply = networkReply;
}

void Uploader::ftpCommandStarted(int id)
{
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id)
            states[i] = Started;
}

void Uploader::ftpCommandFinished(int id, bool error)
{
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id)
            states[i] = error ? Failed : Succeeded;
}

void Uploader::UploadFileProgress(qlonglong done, qlonglong total)
{
    bytesDone = done;
    if (rangePending) {
        emit setRange(0, static_cast<int>(total));
        rangePending = false;
    }
    emit setValue(static_cast<int>(done));
}

void Uploader::uploadDone()
{
    // The QPointer turns null once the reply is deleted, so a late call logs nothing.
    if (reply && reply->error() != QNetworkReply::NoError)
        Utils::Log("FTP Finish error: %s", reply->errorString().toUtf8().constData());
}

} // namespace FTP
} // namespace Mivo
