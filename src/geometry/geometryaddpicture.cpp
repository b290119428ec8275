// The study's pictures: how the scene adds each and records it for undo.
#include "geometry/geometry.h"

#include <new>

#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/historycommandinternalimage.h"
#include "images/internalimage.h"

namespace Mivo {
namespace Geometry {

void Geometry::AddInternalImage(Images::InternalImage* image, History::HistorySet* set, bool notifyPictures)
{
    if (!image)
        return;
    const int index = static_cast<int>(internalImages.size());
    auto* command =
        new (std::nothrow) History::Images::HistoryCommandInternalImage(set, 2, this, image, index);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    image->ClearObservers();
    image->AddObserver(this);
    internalImages.push_back(image);
    Changed1();
    if (notifyPictures)
        OnImageContentsChanged();
    Modified();
}

} // namespace Geometry
} // namespace Mivo
