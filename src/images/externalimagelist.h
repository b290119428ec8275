#pragma once

#include <string>
#include <vector>

namespace Mivo {
namespace Images {

class ExternalImage;
class ExternalImageObserver;

// The pictures beside a study, as the pictures panel and the picture lists hold them.
// The list owns its pictures; its owner is the first observer of every picture it loads.
class ExternalImageList
{
public:
    explicit ExternalImageList(ExternalImageObserver* owner);
    ~ExternalImageList();

    // Rebuilds the list: the picture files of the images folder (when fromImagesFolder),
    // then those of the study folder (when fromStudyFolder), each sorted by name ignoring
    // case, with model and description from their information files.
    void Load(bool fromImagesFolder, bool fromStudyFolder, const std::wstring& studyFolder,
              const std::wstring& studyFileName, const std::wstring& imagesFolder);
    void Clear();

    ExternalImageObserver* GetOwner() const { return owner; }
    const std::vector<ExternalImage*>& GetImages() const { return images; }

    ExternalImageList(const ExternalImageList&) = delete;
    ExternalImageList& operator=(const ExternalImageList&) = delete;

private:
    void LoadFolder(const std::wstring& folder);

    ExternalImageObserver* owner;
    std::vector<ExternalImage*> images; // owned
};

} // namespace Images
} // namespace Mivo
