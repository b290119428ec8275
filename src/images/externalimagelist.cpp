/*
 * Turns the picture files of up to two folders into a list of heap-allocated pictures that the
 * list itself deletes. Load empties the list and then runs LoadFolder for each requested folder;
 * LoadFolder only appends, so pictures of the images folder come before those of the study folder.
 * A reload deletes the former objects, so pointers taken from GetImages last only until the next
 * Load or Clear.
 */
#include "images/externalimagelist.h"

#include <QString>

#include <algorithm>
#include <list>

#include "images/externalimage.h"
#include "utils/pathfunctions.h"

namespace Mivo {
namespace Images {

ExternalImageList::ExternalImageList(ExternalImageObserver* owner_) : owner(owner_) {}

ExternalImageList::~ExternalImageList()
{
    Clear();
}

void ExternalImageList::Clear()
{
    for (ExternalImage* picture : images)
        delete picture;
    images.clear();
}

void ExternalImageList::Load(bool fromImagesFolder, bool fromStudyFolder, const std::wstring& studyFolder,
                             const std::wstring& /*studyFileName*/, const std::wstring& imagesFolder)
{
    Clear();
    if (fromImagesFolder)
        LoadFolder(imagesFolder);
    if (fromStudyFolder)
        LoadFolder(studyFolder);
}

void ExternalImageList::LoadFolder(const std::wstring& folder)
{
    // An unset folder adds nothing and leaves the pictures loaded before it in place.
    if (folder.empty())
        return;
    const std::wstring base = Utils::AppendPathSeparator(folder);
    std::list<std::wstring> names;
    Utils::ListDirectory(names, base, L"*.jpg,*.jpeg,*.jpe,*.jfif,*.png,*.bmp,*.tif,*.tiff", true, false);
    std::vector<std::wstring> sorted(names.begin(), names.end());
    // Sorting is stable, so names that differ only in case keep the order in which ListDirectory
    // gave them.
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::wstring& a, const std::wstring& b) {
        return QString::fromStdWString(a).compare(QString::fromStdWString(b), Qt::CaseInsensitive) < 0;
    });
    for (const std::wstring& fileName : sorted) {
        const std::wstring path = base + fileName;
        std::wstring model;
        std::wstring description;
        ExternalImage::ReadInfo(ExternalImage::InfoPath(path), model, description);
        const std::wstring name =
            fileName.substr(0, fileName.size() - Utils::ExtractFileExtension(fileName).size());
        auto* picture = new ExternalImage(path, name, description, model);
        picture->AddObserver(owner);
        images.push_back(picture);
    }
}

} // namespace Images
} // namespace Mivo
