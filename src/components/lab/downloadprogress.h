#pragma once
// The application-modal window that follows one FTP download of a laboratory model.
#include "components/dialogs/progressdialog.h"
#include "ftp/ftphandler.h"

#include <QString>
#include <QWidget>

namespace Mivo {
namespace Components {

inline ProgressDialog* MakeDownloadProgress(QWidget* parent, const QString& label)
{
    auto* progress = new ProgressDialog(parent, Qt::CustomizeWindowHint);
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setCancelButton(nullptr);
    progress->setFixedSize(progress->width(), progress->height());
    progress->setLabelText(label);
    return progress;
}

// Moves the window with the handler's progress. It goes when the download ends, failed or
// not: an application-modal window must not outlive its operation.
inline void FollowDownload(FTP::FtpHandler* handler, ProgressDialog* progress)
{
    QObject::connect(handler, &FTP::FtpHandler::setProgress, progress,
                     [progress](qlonglong value) { progress->setValue(static_cast<int>(value)); });
    QObject::connect(handler, &FTP::FtpHandler::setProgressRange, progress,
                     [progress](qlonglong minimum, qlonglong maximum) {
                         progress->setRange(static_cast<int>(minimum), static_cast<int>(maximum));
                     });
    const auto end = [progress]() {
        progress->reset();
        progress->deleteLater();
    };
    QObject::connect(handler, &FTP::FtpHandler::finished, progress, end);
    QObject::connect(handler, &FTP::FtpHandler::returnError, progress, end);
}

} // namespace Components
} // namespace Mivo
