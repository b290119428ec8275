/*
 * Turns transfer progress into percent steps for a display and keeps a state for each of six
 * command ids. SetCommandIds resets the states to NotStarted, and the start and finish slots
 * change a state only where the id matches a stored one.
 */
#include "ftp/downloader.h"

#include "utils/log.h"

#include <QNetworkReply>

namespace Mivo {
namespace FTP {

Downloader::Downloader(QObject* parent) : QObject(parent) {}

void Downloader::SetCommandIds(const std::array<int, 6>& commandIds)
{
    ids = commandIds;
    states.fill(NotStarted);
}

void Downloader::SetReply(QNetworkReply* networkReply)
{
    reply = networkReply;
}

void Downloader::ftpCommandStarted(int id)
{
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id)
            states[i] = Started;
}

void Downloader::ftpCommandFinished(int id, bool error)
{
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id)
            states[i] = error ? Failed : Succeeded;
}

void Downloader::DownloadFileProgress(qlonglong done, qlonglong total)
{
    // The byte count is kept even when the total is 0; the return after it avoids a division by
    // zero.
    bytesDone = done;
    if (total == 0)
        return;
    // Integer division rounds down: 999 of 1000 bytes give 99, so 100 appears only at the full
    // size.
    const qint64 percent = done * 100 / total;
    if (rangePending) {
        lastValue = percent;
        emit setRange(0, 100);
        rangePending = false;
        emit setValue(static_cast<int>(percent));
        return;
    }
    // Each downloader keeps its own last value, so that two downloads at once both show
    // every step of their own.
    if (percent != lastValue) {
        lastValue = percent;
        emit setValue(static_cast<int>(percent));
    }
}

void Downloader::finish()
{
    Utils::Log("Qt finish");
    if (reply && reply->error() != QNetworkReply::NoError)
        Utils::Log("Error: %s", reply->errorString().toUtf8().constData());
}

} // namespace FTP
} // namespace Mivo
