/*
 * Flattens the picture arrays of a study's scenes into one list, scene by scene in index order,
 * dropping null slots and names that fail the filter. The list holds the scenes' own pointers, not
 * copies, so the indices stamped on a picture are shared state that a later call overwrites. A
 * null study or a missing active scene gives an empty list.
 */
#include "geometry/picturelistcreator.h"

#include "geometry/geometry.h"
#include "geometry/sceneowner.h"
#include "images/internalimage.h"

#include "utils/log.h"

namespace Mivo {
namespace Images {

namespace {

void AppendPictures(const Geometry::Geometry& geometry, int32_t geometryIndex, const QString& filter,
                    std::vector<InternalImage*>& list)
{
    for (size_t j = 0; j < geometry.internalImages.size(); ++j) {
        InternalImage* picture = geometry.internalImages[j];
        if (!picture)
            continue;
        if (!filter.isEmpty()) {
            const QString name = QString::fromStdWString(picture->GetName());
            Utils::Log("%s ( %s", name.toUtf8().constData(), filter.toUtf8().constData());
            if (!name.contains(filter, Qt::CaseInsensitive))
                continue;
        }
        picture->geometryIndex = geometryIndex;
        // The slot number counts null and filtered-out entries too: with slots A, null, B, picture
        // B gets 2 although it is second in the list.
        picture->indexInGeometry = static_cast<int32_t>(j);
        list.push_back(picture);
    }
}

} // namespace

std::vector<InternalImage*> PictureListCreator::GetInternalImageList(const Geometry::SceneOwner* study,
                                                                     bool currentOnly, const QString& filter,
                                                                     bool addMain)
{
    std::vector<InternalImage*> list;
    if (!study)
        return list;
    // This branch returns early, so addMain has no effect here.
    if (currentOnly) {
        const Geometry::Geometry* active = study->GetOwnerActiveScene();
        if (!active)
            return list;
        for (InternalImage* picture : active->internalImages) {
            if (!picture)
                continue;
            if (filter.isEmpty() ||
                QString::fromStdWString(picture->GetName()).contains(filter, Qt::CaseSensitive)) {
                picture->geometryIndex = study->GetOwnerActiveSceneIndex();
                list.push_back(picture);
            }
        }
        return list;
    }
    const int count = study->GetOwnerSceneCount();
    for (int i = 0; i < count; ++i) {
        // A null scene still uses up its index, keeping geometryIndex valid for GetOwnerScene.
        if (const Geometry::Geometry* geometry = study->GetOwnerScene(i))
            AppendPictures(*geometry, i, filter, list);
    }
    // Appended last, so positions of the pictures before it are the same with or without addMain.
    if (addMain) {
        if (const Geometry::Geometry* loading = study->GetOwnerLoadingScene())
            AppendPictures(*loading, count, filter, list);
    }
    return list;
}

} // namespace Images
} // namespace Mivo
