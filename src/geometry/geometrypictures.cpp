/*
 * Inserts a picture into a scene's picture list and supplies the smaller list steps for adding and
 * removing one. InsertInternalImage does the whole job itself: it records for undo first, then
 * shifts the indices, changes the list and notifies. The member functions split that work, so the
 * add and remove steps make no Changed calls of their own, and EndPictureListChange makes them
 * once the list is final.
 */
#include "geometry/geometrypictures.h"

#include "geometry/geometry.h"
#include "geometry/geometryparameters.h"
#include "geometry/scenesetterrecords.h"
#include "history/historysceneitemcollections.h"
#include "history/historyset.h"
#include "images/historycommandinternalimage.h"
#include "images/internalimage.h"

#include <new>

namespace Mivo {
namespace Geometry {

bool InsertInternalImage(Geometry& scene, Images::InternalImage* picture, int index, History::HistorySet* set)
{
    if (!picture || !set)
        return false;
    const int count = static_cast<int>(scene.internalImages.size());
    if (index < 0 || index > count)
        index = count;
    auto* insertion =
        new (std::nothrow) History::Images::HistoryCommandInternalImage(set, 2, &scene, picture, index);
    if (!insertion)
        return false;
    // The indices first: undo runs backwards, so the picture leaves before they go back.
    AddSceneSnapshot(&scene, set);
    set->Add(insertion);

    GeometryParameters& parameters = scene.GetParameters();
    // With index 2, a value of 2 becomes 3 while 1 stays. The index is at least 0 by now, so a
    // negative value is never moved.
    const auto shift = [index](int32_t& value) {
        if (value >= index)
            ++value;
    };
    shift(parameters.xRayIndex);
    shift(parameters.secondPictureIndex);
    for (int32_t& placed : parameters.pictureIndices)
        shift(placed);

    picture->ClearObservers();
    picture->AddObserver(&scene);
    scene.internalImages.insert(scene.internalImages.begin() + index, picture);
    scene.Changed1();
    scene.OnImageContentsChanged();
    scene.Changed2();
    scene.Modified();
    return true;
}

void Geometry::InsertIntoPictureList(Images::InternalImage* picture, int index)
{
    picture->AddObserver(this);
    History::InsertIntoSceneList<Images::InternalImage>(internalImages, picture, index);
}

void Geometry::RemoveFromPictureList(Images::InternalImage* picture)
{
    History::RemoveFromSceneList<Images::InternalImage>(internalImages, picture);
}

void Geometry::EndPictureListChange()
{
    Decrement();
    Changed1();
    OnImageContentsChanged();
    Changed2();
}

} // namespace Geometry
} // namespace Mivo
