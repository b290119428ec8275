#include "images/externalimage.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QTransform>

#include "history/historycommandexternalimage.h"
#include "history/historymanager.h"
#include "images/externalimageobserver.h"

namespace Mivo {
namespace Images {

ExternalImage::ExternalImage(const std::wstring& path_) : path(path_) {}

ExternalImage::~ExternalImage() = default;

void ExternalImage::AddObserver(ExternalImageObserver* observer)
{
    if (observer)
        observers.push_back(observer);
}

void ExternalImage::NotifyObservers()
{
    for (ExternalImageObserver* observer : observers) {
        observer->OnExternalImageChanged();
        observer->OnExternalImageContentsChanged();
    }
}

int ExternalImage::InverseOperation(int operation)
{
    switch (operation) {
    case RotatePlus90:
        return RotateMinus90;
    case RotateMinus90:
        return RotatePlus90;
    default:
        return operation;
    }
}

bool ExternalImage::RenameFile(const std::wstring& from, const std::wstring& to)
{
    const QString source = QString::fromStdWString(from);
    const QString target = QString::fromStdWString(to);
    if (source == target)
        return QFile::exists(source);
    if (!QFile::exists(source))
        return false;
    if (QFile::exists(target) && !QFile::remove(target))
        return false;
    return QFile::rename(source, target);
}

bool ExternalImage::Rotate90(bool record)
{
    return Apply(RotatePlus90, record);
}

bool ExternalImage::RotateMinus90Degrees(bool record)
{
    return Apply(RotateMinus90, record);
}

bool ExternalImage::MirrorVertically(bool record)
{
    return Apply(MirrorTopBottom, record);
}

bool ExternalImage::MirrorHorizontally(bool record)
{
    return Apply(MirrorLeftRight, record);
}

bool ExternalImage::Apply(int operation, bool record)
{
    if (operation < RotatePlus90 || operation > MirrorLeftRight)
        return false;
    const QString file = QString::fromStdWString(path);
    QImage image;
    if (!image.load(file))
        return false;
    QImage result;
    switch (operation) {
    case RotatePlus90:
        result = image.transformed(QTransform().rotate(90.0));
        break;
    case RotateMinus90:
        result = image.transformed(QTransform().rotate(-90.0));
        break;
    case MirrorTopBottom:
        result = image.mirrored(false, true);
        break;
    default:
        result = image.mirrored(true, false);
        break;
    }
    if (result.isNull())
        return false;
    if (record)
        History::HistoryManager::Instance().AddCommand(new History::Images::HistoryCommandExternalImage(
            nullptr, InverseOperation(operation), observers.empty() ? nullptr : observers.front(), path));
    // QSaveFile writes beside the target and renames over it only once the write is complete.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || !result.save(&out, "JPEG", 100) || !out.commit())
        return false;
    NotifyObservers();
    return true;
}

} // namespace Images
} // namespace Mivo
