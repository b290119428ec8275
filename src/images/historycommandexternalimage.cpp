/*
 * Undoes and redoes changes to picture files on disk, holding paths and an operation code instead
 * of a picture object. Swap makes the change and turns the command's own state round, so the same
 * command serves undo and redo in turn. AfterSwap then tells the observer, which is not owned and
 * must still exist at that point.
 */
#include "images/historycommandexternalimage.h"

#include <QFile>
#include <QString>

#include "images/externalimage.h"
#include "images/externalimageobserver.h"

namespace Mivo {
namespace History {
namespace Images {

using ::Mivo::Images::ExternalImage;

HistoryCommandExternalImage::HistoryCommandExternalImage(HistorySet* set, int operation_,
                                                         ::Mivo::Images::ExternalImageObserver* observer_,
                                                         const std::wstring& path_)
    : HistoryCommand(set), observer(observer_), mode(1), operation(operation_), fileState(0), path(path_)
{
}

// Only fileState 3 selects the exchange of contents; other values make the command a move.
HistoryCommandExternalImage::HistoryCommandExternalImage(HistorySet* set, int fileState_,
                                                         ::Mivo::Images::ExternalImageObserver* observer_,
                                                         const std::wstring& path_,
                                                         const std::wstring& otherPath_)
    : HistoryCommand(set), observer(observer_), mode(fileState_ == 3 ? 2 : 0), operation(0),
      fileState(fileState_), path(path_), otherPath(otherPath_)
{
}

HistoryCommandExternalImage::~HistoryCommandExternalImage() = default;

void HistoryCommandExternalImage::Swap()
{
    switch (mode) {
    case 1: {
        // This short-lived picture has no observers, so the notifying is left to AfterSwap.
        // Passing false for record keeps the replay from adding a command of its own. Example: a
        // command holding RotateMinus90 (1) applies it and then holds RotatePlus90 (0) for the
        // next Swap.
        ExternalImage picture(path);
        picture.Apply(operation, false);
        operation = ExternalImage::InverseOperation(operation);
        break;
    }
    case 0:
        // The paths are exchanged only when the file really moved, so path always names
        // where the file is.
        if (ExternalImage::RenameFile(path, otherPath)) {
            std::swap(path, otherPath);
            // The state follows the file: a deleted picture lies at its backup path with state 2,
            // and moving it back gives state 1, which Release leaves alone.
            if (fileState == 1)
                fileState = 2;
            else if (fileState == 2)
                fileState = 1;
        }
        break;
    case 2: {
        const QString here = QString::fromStdWString(path);
        const QString there = QString::fromStdWString(otherPath);
        const QString parked = there + QStringLiteral(".tmp");
        if (!QFile::exists(here))
            break;
        const bool hadOther = QFile::exists(there);
        if (hadOther) {
            // A stale parking file from an interrupted exchange would block the copy.
            if (QFile::exists(parked))
                QFile::remove(parked);
            if (!QFile::copy(there, parked))
                break;
            // QFile::rename does not overwrite, so the target name has to be free before the file
            // at path can take it.
            QFile::remove(there);
        }
        if (!QFile::rename(here, there)) {
            // Put the other file back where it was.
            if (hadOther)
                QFile::rename(parked, there);
            QFile::remove(parked);
            break;
        }
        if (hadOther) {
            QFile::rename(parked, here);
            QFile::remove(parked);
        }
        // The exchange itself is symmetric when both files exist. The paths matter when otherPath
        // had no file: the only file now lies there, and path must name it for the next Swap to
        // find it.
        std::swap(path, otherPath);
        break;
    }
    default:
        break;
    }
}

void HistoryCommandExternalImage::AfterSwap()
{
    if (observer) {
        observer->OnExternalImageChanged();
        observer->OnExternalImageContentsChanged();
    }
}

// The destructor deletes no file, so a leftover backup goes only through this call.
void HistoryCommandExternalImage::Release()
{
    if (mode == 0 && fileState == 2)
        QFile::remove(QString::fromStdWString(path));
}

} // namespace Images
} // namespace History
} // namespace Mivo
