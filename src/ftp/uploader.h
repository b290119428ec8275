#pragma once
// Turns the progress and command notifications of one FTP upload into the two signals of
// a progress display: the range in bytes once, then the bytes done at every report.
#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>

class QNetworkReply;

namespace Mivo {
namespace FTP {

class Uploader : public QObject
{
    Q_OBJECT

public:
    // A command's state: 0 not seen, 1 started, 2 finished, 3 finished with an error.
    enum CommandState : int32_t
    {
        NotStarted = 0,
        Started = 1,
        Succeeded = 2,
        Failed = 3
    };

    explicit Uploader(QObject* parent = nullptr);

    // The ids of the transfer's commands (unused entries 0).
    void SetCommandIds(const std::array<int, 8>& ids);
    int32_t CommandStateAt(int index) const { return states.at(static_cast<size_t>(index)); }
    // The reply whose error finish() reports; may be null.
    void SetReply(QNetworkReply* reply);
    // Makes the next progress report announce the range again (a new transfer).
    void SetRangePending() { rangePending = true; }
    qint64 BytesDone() const { return bytesDone; }

signals:
    void setRange(int minimum, int maximum);
    void setValue(int value);

public slots:
    void ftpCommandStarted(int id);
    void ftpCommandFinished(int id, bool error);
    void UploadFileProgress(qlonglong done, qlonglong total);
    void uploadDone();

private:
    std::array<int, 8> ids{};
    std::array<int32_t, 8> states{};
    qint64 bytesDone = 0;
    bool rangePending = true;
    QPointer<QNetworkReply> reply;
};

} // namespace FTP
} // namespace Mivo
