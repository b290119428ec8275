// The study's pictures: how the scene adds each and records it for undo.
#include "geometry/geometry.h"

#include <new>

#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/historycommandinternalimage.h"
#include "images/internalimage.h"

namespace Mivo {
namespace Geometry {

// Appends a picture to the scene's list and records the addition for undo, in the caller's set
// when one is given, otherwise directly with the history manager; a null image changes and records
// nothing.
void SceneMeasurementsMembers::AddInternalImage(Images::InternalImage* image, History::HistorySet* set,
                                                bool notifyPictures)
{
    if (!image)
        return;
    // Taken before the push_back below, so it is the slot the picture will occupy: with three
    // pictures held, index 3.
    const int index = static_cast<int>(Self().internalImages.size());
    auto* command =
        new (std::nothrow) History::Images::HistoryCommandInternalImage(set, 2, &Self(), image, index);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    image->ClearObservers();
    image->AddObserver(&Self());
    Self().internalImages.push_back(image);
    Self().Changed1();
    if (notifyPictures)
        Self().OnImageContentsChanged();
    Self().Modified();
}

} // namespace Geometry
} // namespace Mivo
