// Reference planes, guide lines, the study's pictures and the cones on the cut teeth: how
// the scene creates each and records it for undo.
#include "geometry/geometry.h"

#include <QCoreApplication>

#include <memory>
#include <new>

#include "geometry/geometryjob/geometryjobcontour.h"
#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/historycommandinternalimage.h"
#include "images/internalimage.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/historycommandcustomplane.h"
#include "measurements/historycommandguideline.h"

namespace Mivo {
namespace Geometry {

namespace HM = History::Measurements;

namespace {

std::wstring LabelText(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

History::Geometry::HistoryCommandGeometry* PlaneNoteSnapshot(Geometry* scene, History::HistorySet* set)
{
    return new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr);
}

// A point given by coordinates instead of a pick, so the type code and face index are fixed at 0.
Math::GeometryObjectPoint OnUpperJaw(float x, float y, float z)
{
    Math::GeometryObjectPoint point;
    point.point = Math::Point(x, y, z);
    point.typeCode = 0;
    point.faceIndex = 0;
    return point;
}

} // namespace

// Tool modes 12, 13 and 14 choose the plane's name and type; in another mode nothing is created
// and the answer is false. The commands are made before the plane enters the list and
// selectedPlane changes.
bool Geometry::AddCustomPlane(const Math::GeometryObjectPoint& point)
{
    const char* name = nullptr;
    int type = 0;
    switch (parameters.toolMode) {
    case 12:
        name = "Sagittal plane";
        type = 0;
        break;
    case 13:
        name = "Frontal plane";
        type = 1;
        break;
    case 14:
        // A horizontal plane takes three picks: the pick first completes a plane that
        // still needs points.
        for (Measurements::CustomPlane* plane : planes)
            if (plane && plane->AppendPoint(point, nullptr))
                return true;
        name = "Horizontal plane";
        type = 2;
        break;
    default:
        return false;
    }
    auto* plane = new (std::nothrow) Measurements::CustomPlane(this, LabelText(name), point.point, type);
    auto* set = new (std::nothrow) History::HistorySet;
    if (!plane || !set) {
        delete plane;
        delete set;
        return false;
    }
    // The constructor only received the coordinates; this stores the whole pick, with its type
    // code and face index.
    plane->points[0] = point;
    plane->pointSet[0] = true;
    set->Add(new (std::nothrow) HM::HistoryCommandCustomPlane(set, 2, this, plane, -1));
    set->Add(PlaneNoteSnapshot(this, set));
    History::HistoryManager::Instance().AddSet(set);
    planes.push_back(plane);
    // The new plane is last, so with three planes in the list its index is 2.
    parameters.selectedPlane = static_cast<int32_t>(planes.size()) - 1;
    Changed2();
    Modified();
    Changed1();
    return true;
}

// Adds whichever of the three planes is missing, recognised by name alone: a plane that was
// renamed counts as missing and is added again.
void Geometry::AddCoordinatePlanes()
{
    struct Axis
    {
        const wchar_t* name;
        Math::Point second;
        Math::Point third;
    };
    static const Axis axes[3] = {
        {L"XZ", Math::Point(1, 0, 0), Math::Point(0, 1, 0)},
        {L"XY", Math::Point(1, 0, 0), Math::Point(0, 0, 1)},
        {L"YZ", Math::Point(0, 1, 0), Math::Point(0, 0, 1)},
    };
    bool present[3] = {false, false, false};
    for (const Measurements::CustomPlane* plane : planes)
        for (int i = 0; i < 3; ++i)
            if (plane && plane->name == axes[i].name)
                present[i] = true;
    // Leaving here keeps an empty step out of the history when there is nothing to add.
    if (present[0] && present[1] && present[2])
        return;
    auto* set = new (std::nothrow) History::HistorySet;
    if (!set)
        return;
    for (int i = 0; i < 3; ++i) {
        if (present[i])
            continue;
        auto* plane = new (std::nothrow) Measurements::CustomPlane(this, axes[i].name, Math::Point(0, 0, 0), 2);
        if (!plane)
            continue;
        // The origin is the first of three points; the two from the table follow through
        // AppendPoint, which gets the set here, whereas a pick in AddCustomPlane passes null.
        plane->points[0] = OnUpperJaw(0, 0, 0);
        plane->pointSet[0] = true;
        set->Add(new (std::nothrow) HM::HistoryCommandCustomPlane(set, 2, this, plane, -1));
        set->Add(PlaneNoteSnapshot(this, set));
        plane->AppendPoint(OnUpperJaw(axes[i].second.x, axes[i].second.y, axes[i].second.z), set);
        plane->AppendPoint(OnUpperJaw(axes[i].third.x, axes[i].third.y, axes[i].third.z), set);
        planes.push_back(plane);
    }
    // One set serves the whole loop, so a single undo step covers the planes added by this call.
    History::HistoryManager::Instance().AddSet(set);
}

// Offers the pick to the unfinished lines in list order, and the first that takes it ends the
// call. A new line starts only when none does.
bool Geometry::AddGuideLine(const Math::GeometryObjectPoint& point)
{
    for (Measurements::GuideLine* line : guideLines)
        if (line && !line->IsComplete() && line->AppendPoint(point))
            return true;
    auto* line = new (std::nothrow)
        Measurements::GuideLine(this, LabelText(QT_TRANSLATE_NOOP("QLabel", "Guide")), point.point);
    auto* set = new (std::nothrow) History::HistorySet;
    if (!line || !set) {
        delete line;
        delete set;
        return false;
    }
    line->points[0] = point;
    line->pointSet[0] = true;
    set->Add(new (std::nothrow) HM::HistoryCommandGuideLine(set, 2, this, line, -1));
    set->Add(PlaneNoteSnapshot(this, set));
    History::HistoryManager::Instance().AddSet(set);
    guideLines.push_back(line);
    Changed0();
    Modified();
    Changed1();
    return true;
}

void Geometry::AddInternalImage(Images::InternalImage* image, History::HistorySet* set, bool notifyPictures)
{
    if (!image)
        return;
    // The old size is the index the picture gets from push_back below; read after it, the number
    // would be one too high.
    const int index = static_cast<int>(internalImages.size());
    auto* command = new (std::nothrow) History::Images::HistoryCommandInternalImage(set, 2, this, image, index);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    // Observers from before are dropped, which leaves this scene as the only one.
    image->ClearObservers();
    image->AddObserver(this);
    internalImages.push_back(image);
    Changed1();
    // The flag holds back only this call; Changed1 and Modified run in either case.
    if (notifyPictures)
        OnImageContentsChanged();
    Modified();
}

// Runs a contour job and returns its verdict. If the job cannot be allocated, the answer is false
// with errorText and failedTeeth untouched, so false alone does not mean they were filled.
bool Geometry::AddCones(History::HistorySet* set, std::wstring& errorText, std::vector<unsigned>& failedTeeth)
{
    std::unique_ptr<GeometryJobContour> job(new (std::nothrow) GeometryJobContour(this));
    if (!job)
        return false;
    job->SetParams(false, false, true, false, false, false, false, set, true);
    job->Run(GetProgress(), QCoreApplication::translate("QLabel", "Adding cones...").toStdWString());
    Changed2();
    Changed1();
    Modified();
    if (job->IsOk())
        return true;
    // Each error is followed by a space, so "A" and "B" give "A B " with one at the end.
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
