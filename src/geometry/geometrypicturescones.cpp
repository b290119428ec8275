// The study's pictures and the cones on the cut teeth: how the scene adds each and records
// it for undo.
#include "geometry/geometry.h"

#include <QCoreApplication>

#include <memory>
#include <new>

#include "geometry/geometryjob/geometryjobcontour.h"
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
    // Taken before push_back, so it is the place the picture will have: with three pictures in the
    // list it is 3, the old size.
    const int index = static_cast<int>(internalImages.size());
    auto* command =
        new (std::nothrow) History::Images::HistoryCommandInternalImage(set, 2, this, image, index);
    // A given set receives the command along with the caller's other steps; without one the
    // command goes to the history manager by itself.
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

bool Geometry::AddCones(History::HistorySet* set, std::wstring& errorText, std::vector<unsigned>& failedTeeth)
{
    std::unique_ptr<GeometryJobContour> job(new (std::nothrow) GeometryJobContour(this));
    if (!job)
        return false;
    job->SetParams(false, false, true, false, false, false, false, set, true);
    job->Run(GetProgress(), QCoreApplication::translate("QLabel", "Adding cones...").toStdWString());
    // These calls come before the result is checked, so the scene is announced as changed even
    // when some teeth failed.
    Changed2();
    Changed1();
    Modified();
    if (job->IsOk())
        return true;
    // Reached only on failure: after a success the caller's text and tooth list keep what they
    // held.
    errorText.clear();
    for (const std::wstring& error : job->errors)
        errorText += error + L" ";
    failedTeeth.clear();
    for (int tooth : job->failedTeeth)
        failedTeeth.push_back(static_cast<unsigned>(tooth));
    return false;
}

} // namespace Geometry
} // namespace Mivo
