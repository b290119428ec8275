/*
 * Keeps one picture file together with its XML info file and records changes to them in the
 * history. Pixels are decoded on first request and cached, along with a small version derived from
 * them. Single quarter turns and mirrors go through Apply, which records the inverse operation;
 * freer edits go through StoreContent, which moves the former file to a backup and records the
 * file pair. Edits write the disk first, then change the cached pixels, and tell the observers
 * last.
 */
#include "images/externalimage.h"

#include <QDir>
#include <QDomDocument>
#include <QDomImplementation>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QTextStream>
#include <QVariant>
#include <QXmlStreamReader>

#include <algorithm>
#include <new>

#include "applicationsettings/applicationsettings.h"
#include "images/historycommandexternalimage.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/externalimageobserver.h"
#include "images/imagedecoder.h"
#include "images/pictureadjustments.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"
#include "utils/stringconversions.h"

namespace Mivo {
namespace Images {

namespace {

using History::Images::HistoryCommandExternalImage;

QString Q(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// A name that stays a file inside the picture's folder: no separators, not "." or "..".
bool IsPlainFileName(const std::wstring& text)
{
    if (text.empty() || text == L"." || text == L"..")
        return false;
    // Both separators are refused on every platform; an embedded null character would end the name
    // early in system calls.
    return text.find_first_of(L"/\\") == std::wstring::npos && text.find(L'\0') == std::wstring::npos;
}

} // namespace

ExternalImage::ExternalImage(const std::wstring& path_, const std::wstring& name_,
                             const std::wstring& description_, const std::wstring& model_)
    : name(name_), description(description_), path(path_), model(model_)
{
}

ExternalImage::~ExternalImage()
{
    SetFloatingWindow(nullptr, nullptr);
}

// Observers are not owned, and one added twice is notified twice.
void ExternalImage::AddObserver(ExternalImageObserver* observer)
{
    if (observer)
        observers.push_back(observer);
}

// Two full passes: every observer has heard of the change before the first one is told about the
// contents.
void ExternalImage::NotifyObservers()
{
    for (ExternalImageObserver* observer : observers)
        observer->OnExternalImageChanged();
    for (ExternalImageObserver* observer : observers)
        observer->OnExternalImageContentsChanged();
}

// Takes over the window: the former one is deleted here, and the destructor passes null to close
// the last. Passing the current window again keeps it and only replaces the viewer.
void ExternalImage::SetFloatingWindow(QObject* window, QObject* viewer)
{
    if (floatingWindow && floatingWindow.data() != window) {
        // The window is a widget, hidden before it goes; the model layer knows it only as
        // an object.
        floatingWindow->setProperty("visible", QVariant(false));
        delete floatingWindow.data();
    }
    floatingWindow = window;
    floatingViewer = viewer;
}

// The picture stays owned here, and SetInfo drops it, so callers should not hold the pointer for
// long. A failure is not remembered: the next call tries to decode again.
QImage* ExternalImage::GetImage()
{
    if (image)
        return image.get();
    std::unique_ptr<QImage> decoded(new (std::nothrow) QImage);
    if (!decoded) {
        Utils::Log("ExternalImage::GetImage memory error (2)");
        return nullptr;
    }
    if (!ImageDecoder::DecodeFile(Q(path), *decoded)) {
        Utils::Log("ExternalImage::GetImage load image error");
        return nullptr;
    }
    image = std::move(decoded);
    return image.get();
}

QImage* ExternalImage::GetSmallImageVersion()
{
    if (smallImage)
        return smallImage.get();
    QImage* picture = GetImage();
    if (!picture)
        return nullptr;
    // The height is fixed at 150 and the width follows the proportions: 800 x 600 gives 150 / 600
    // * 800 = 200, so 200 x 150. A picture lower than 150 is enlarged. At 2 x 600 the width comes
    // to 0.5, cut to 0, and is raised to 1.
    const float height = float(picture->height());
    const float width = float(picture->width());
    // A very narrow picture keeps one column rather than vanishing.
    const QSize size(std::max(1, int(150.0 / double(height) * double(width))), 150);
    smallImage.reset(new (std::nothrow)
                         QImage(picture->scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return smallImage.get();
}

// A mirror undoes itself, so only the two quarter turns trade places.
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
    const QString source = Q(from);
    const QString target = Q(to);
    // Equal paths must end here: the removal of an existing target further down would delete the
    // source itself.
    if (source == target)
        return QFile::exists(source);
    // Checked before the target is touched, so a missing source does not cost the target file.
    if (!QFile::exists(source))
        return false;
    if (QFile::exists(target) && !QFile::remove(target))
        return false;
    return QFile::rename(source, target);
}

std::wstring ExternalImage::InfoPath(const std::wstring& picturePath)
{
    return Utils::ChangeFileExtension(picturePath, L".xml");
}

// Picks a free name but creates nothing under it; the caller has to put the file there. With stem
// T and file a.jpg the candidates are Ta.jpg, T1_a.jpg, T2_a.jpg and so on.
std::wstring ExternalImage::BackupPath(const std::wstring& file, const std::wstring& infix)
{
    const std::wstring folder =
        Utils::AppendPathSeparator(ApplicationSettings::ApplicationSettings::Instance().GetTemporaryFolder());
    QDir().mkpath(Q(folder));
    const std::wstring stem = folder + Utils::GetDateTimeString() + infix;
    const std::wstring fileName = Utils::ExtractFileName(file);
    // Two backups within one second would get the same name: a counter keeps them apart,
    // so that undo never restores another version.
    std::wstring candidate = stem + fileName;
    // exists() follows links and reports false for a dangling one, hence the separate link test.
    for (int counter = 1; QFileInfo::exists(Q(candidate)) || QFileInfo(Q(candidate)).isSymLink(); ++counter)
        candidate = stem + std::to_wstring(counter) + L"_" + fileName;
    return candidate;
}

// Writes JPEG whatever extension path has. Unless commit succeeds, the file already at path stays
// as it was.
bool ExternalImage::SaveImage(const QImage& picture) const
{
    // QSaveFile writes beside the target and renames over it only once the write is complete.
    QSaveFile out(Q(path));
    return out.open(QIODevice::WriteOnly) && picture.save(&out, "JPEG", 100) && out.commit();
}

bool ExternalImage::RotateRight(bool record)
{
    return Apply(RotatePlus90, record);
}

bool ExternalImage::RotateLeft(bool record)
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

// Changes the picture file and the cached pixels by one fixed operation. With record false the
// change leaves no undo step.
bool ExternalImage::Apply(int operation, bool record)
{
    // Relies on RotatePlus90 being the lowest and MirrorLeftRight the highest operation value; a
    // value between them that the switch does not name falls to the left-right mirror.
    if (operation < RotatePlus90 || operation > MirrorLeftRight)
        return false;
    QImage* picture = GetImage();
    if (!picture)
        return false;
    QImage result;
    switch (operation) {
    case RotatePlus90:
        result = RotateAndMirrorPicture(*picture, 90, false, false);
        break;
    case RotateMinus90:
        result = RotateAndMirrorPicture(*picture, -90, false, false);
        break;
    case MirrorTopBottom:
        result = RotateAndMirrorPicture(*picture, 0, false, true);
        break;
    default:
        result = RotateAndMirrorPicture(*picture, 0, true, false);
        break;
    }
    // The file is saved before the cached picture is assigned, so a failed save leaves memory and
    // disk in agreement. Assigning in place keeps pointers from GetImage usable.
    if (result.isNull() || !SaveImage(result))
        return false;
    *picture = result;
    smallImage.reset();
    // Only the opposite operation is stored, not the pixels: a RotatePlus90 records RotateMinus90.
    // The command gets no set because AddCommand wraps it in one of its own.
    if (record)
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandExternalImage(nullptr, InverseOperation(operation), FirstObserver(), path));
    NotifyObservers();
    return true;
}

// Common path of the edits that have no simple inverse: the former files are kept as backups
// instead. A null picture, such as the result of a failed transformation, is refused before any
// file moves.
bool ExternalImage::StoreContent(const QImage& content)
{
    if (content.isNull())
        return false;
    // The former picture file goes to its backup; the new content is written in its
    // place. Anything that fails puts the former file back and records nothing.
    const std::wstring pictureBackup = BackupPath(path, std::wstring());
    if (!Utils::RenameFile(path, pictureBackup))
        return false;
    const std::wstring info = InfoPath(path);
    std::wstring infoBackup;
    // The info file is copied rather than moved, since it still belongs to the new content. An
    // empty infoBackup from here on means there was none.
    if (Utils::FileExists(info)) {
        infoBackup = BackupPath(info, std::wstring());
        if (!Utils::CopyFileTo(info, infoBackup)) {
            Utils::RenameFile(pictureBackup, path);
            return false;
        }
    }
    if (!SaveImage(content)) {
        // Whatever stands at path has to go before the backup is moved back to that name.
        Utils::RemoveFile(path);
        Utils::RenameFile(pictureBackup, path);
        if (!infoBackup.empty())
            Utils::RemoveFile(infoBackup);
        return false;
    }
    auto* set = new History::HistorySet;
    set->Add(new HistoryCommandExternalImage(set, 3, FirstObserver(), pictureBackup, path));
    if (!infoBackup.empty())
        set->Add(new HistoryCommandExternalImage(set, 3, FirstObserver(), infoBackup, info));
    History::HistoryManager::Instance().AddSet(set);
    // Without a cached picture there is nothing to refresh; the next GetImage reads the new file.
    if (image)
        *image = content;
    smallImage.reset();
    NotifyObservers();
    return true;
}

// Takes a turn and mirrors together in one undo step, unlike Apply, which does one operation at a
// time.
bool ExternalImage::RotateAndMirror(int angle, bool horizontal, bool vertical)
{
    QImage* picture = GetImage();
    return picture && StoreContent(RotateAndMirrorPicture(*picture, angle, horizontal, vertical));
}

// The present picture must be decodable, otherwise the replacement is refused.
bool ExternalImage::ReplaceImage(const QImage& replacement)
{
    return GetImage() && StoreContent(replacement);
}

bool ExternalImage::Adjust(int brightness, int contrast, int gamma)
{
    QImage* picture = GetImage();
    return picture && StoreContent(AdjustPicture(*picture, brightness, contrast, gamma));
}

// With observers the files move to backups and can be brought back through the history; without
// any they are deleted for good. The result speaks for the picture alone, not for the info file.
bool ExternalImage::Remove()
{
    const std::wstring info = InfoPath(path);
    bool gone = false;
    if (!observers.empty()) {
        auto* set = new History::HistorySet;
        const std::wstring pictureBackup = BackupPath(path, std::wstring());
        if (Utils::RenameFile(path, pictureBackup)) {
            set->Add(new HistoryCommandExternalImage(set, 2, FirstObserver(), pictureBackup, path));
            gone = true;
        }
        if (Utils::FileExists(info)) {
            const std::wstring infoBackup = BackupPath(info, std::wstring());
            if (Utils::RenameFile(info, infoBackup))
                set->Add(new HistoryCommandExternalImage(set, 2, FirstObserver(), infoBackup, info));
        }
        // If neither file could be moved the set is empty, and AddSet deletes it without clearing
        // the redo list.
        History::HistoryManager::Instance().AddSet(set);
    } else {
        gone = Utils::RemoveFile(path);
        Utils::RemoveFile(info);
    }
    NotifyObservers();
    return gone;
}

// Renames the picture to the new name with .jpg and writes a fresh info file. The history set
// collects the picture's rename, the former info file's backup and the new info file, in that
// order; since Add puts the newest first, an undo takes them from the last step back to the first.
bool ExternalImage::SetInfo(const std::wstring& newName, const std::wstring& newDescription)
{
    if (newName == name && newDescription == description)
        return true;
    // The name becomes a file name: it must not lead out of the picture's folder.
    if (!IsPlainFileName(newName))
        return false;
    const std::wstring folder = Utils::AppendPathSeparator(Utils::ExtractFileDirectory(path));
    const std::wstring newPath = folder + newName + L".jpg";
    const std::wstring formerInfo = InfoPath(path);
    const QString currentFileName = Q(Utils::ExtractFileName(path));
    const QString newFileName = Q(newName + L".jpg");
    const bool otherName = currentFileName.compare(newFileName, Qt::CaseInsensitive) != 0;
    // The same name in another letter case names another file on a case-sensitive file
    // system: the file follows the new path so that the path keeps naming it.
    const bool otherCase = !otherName && currentFileName != newFileName;

    auto* set = new History::HistorySet;
    if (otherName || otherCase) {
        // On a file system that ignores letter case both paths lead to one file. The existence
        // test below would then find the picture itself and refuse the change, so the rename is
        // skipped and only path takes the new case.
        const bool sameFile =
            otherCase && QFileInfo(Q(newPath)).exists() &&
            QFileInfo(Q(newPath)).canonicalFilePath() == QFileInfo(Q(path)).canonicalFilePath();
        if (!sameFile) {
            // An existing file of the new name is never overwritten. Nothing has been changed in
            // the object yet, so this failure leaves it as it was.
            if (Utils::FileExists(newPath) || !Utils::RenameFile(path, newPath)) {
                delete set;
                return false;
            }
            if (FirstObserver())
                set->Add(new HistoryCommandExternalImage(set, 0, FirstObserver(), newPath, path));
        }
    }
    name = newName;
    description = newDescription;
    path = newPath;
    // Both cached versions go; the next request decodes the file at the new path.
    image.reset();
    smallImage.reset();

    // formerInfo was worked out before path changed, so it still names the old info file here. It
    // must be out of the way before SaveInfo, which writes to the same name when only the
    // description changed.
    if (Utils::FileExists(formerInfo)) {
        if (FirstObserver()) {
            const std::wstring backup = BackupPath(formerInfo, L"_p_");
            if (Utils::RenameFile(formerInfo, backup))
                set->Add(new HistoryCommandExternalImage(set, 2, FirstObserver(), backup, formerInfo));
        } else {
            Utils::RemoveFile(formerInfo);
        }
    }
    const bool saved = SaveInfo();
    if (FirstObserver() && saved)
        set->Add(new HistoryCommandExternalImage(set, 1, FirstObserver(), folder + newName + L".xml",
                                                 BackupPath(folder + newName + L".xml", L"_c_")));
    History::HistoryManager::Instance().AddSet(set);
    NotifyObservers();
    return saved;
}

// The file name comes from name, not from path; SetInfo sets both before calling.
bool ExternalImage::SaveInfo() const
{
    const std::wstring file = Utils::AppendPathSeparator(Utils::ExtractFileDirectory(path)) + name + L".xml";
    QDomDocument document(
        QDomImplementation().createDocumentType(QStringLiteral("ImageInfo"), QString(), QString()));
    QDomElement root = document.createElement(QStringLiteral("ImageInfo"));
    root.setAttribute(QStringLiteral("Model"), Q(model));
    root.setAttribute(QStringLiteral("Description"), Q(description));
    document.appendChild(root);

    QSaveFile out(Q(file));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QTextStream stream(&out);
    // Must match the encoding named in the declaration written next, or other characters than
    // ASCII could be misread.
    stream.setCodec("UTF-8");
    stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    stream << document.toString(1);
    // Text still buffered in the stream would miss the commit, and a write error would not yet
    // show in status.
    stream.flush();
    return stream.status() == QTextStream::Ok && out.commit();
}

// Takes the attributes of the first element, whatever its name. Both results are empty when the
// file cannot be opened or is not well-formed.
void ExternalImage::ReadInfo(const std::wstring& infoPath, std::wstring& modelOut,
                             std::wstring& descriptionOut)
{
    modelOut.clear();
    descriptionOut.clear();
    QFile file(Q(infoPath));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A stream reader: no external entities or DTDs are ever fetched.
    QXmlStreamReader reader(&file);
    QString foundModel;
    QString foundDescription;
    bool rootSeen = false;
    // Reads on to the end after the root is found, so an error further down also discards the
    // values.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && !rootSeen) {
            rootSeen = true;
            const QXmlStreamAttributes attributes = reader.attributes();
            foundModel = attributes.value(QStringLiteral("Model")).toString();
            foundDescription = attributes.value(QStringLiteral("Description")).toString();
        }
    }
    if (reader.hasError() || !rootSeen)
        return;
    modelOut = foundModel.toStdWString();
    descriptionOut = foundDescription.toStdWString();
}

bool ExternalImage::CopyTo(const std::wstring& target) const
{
    // Written under a temporary name and moved over the target only when complete: a
    // failed copy leaves a file already there as it was.
    QFile source(Q(path));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(Q(target));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char chunk[65536];
    for (;;) {
        const qint64 read = source.read(chunk, sizeof(chunk));
        // Negative is a read error, 0 the end of the file. Returning without commit drops the
        // temporary file.
        if (read < 0)
            return false;
        if (read == 0)
            break;
        if (out.write(chunk, read) != read)
            return false;
    }
    return out.commit();
}

} // namespace Images
} // namespace Mivo
