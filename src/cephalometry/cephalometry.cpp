#include "cephalometry/cephalometry.h"

#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "history/historycommandcephalometry.h"
#include "history/historycommandcephalometrycontour.h"
#include "history/historycommandcephalometryhelpline.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "images/picturelistcreator.h"

#include <QImage>
#include <QString>

#include <limits>

namespace Mivo {
namespace Cephalometry {

Cephalometry::Cephalometry(Geometry::Geometry* owner) : useR(false), geometry(owner), currentPointIndex(-1) {}

Cephalometry::~Cephalometry()
{
    for (CephalometryPoint* p : landmarks)
        delete p;
    for (CephalometryLine* l : lines)
        delete l;
    for (CephalometryFunction* f : functions)
        delete f;
    for (QImage* picture : helpPictures)
        delete picture;
    for (CephalometryContour* c : contours)
        delete c;
    for (CephalometryHelpLine* h : helpLines)
        delete h;
}

void Cephalometry::NotifyChanged()
{
    if (geometry) {
        geometry->Changed1();
        geometry->Changed2();
    }
}

void Cephalometry::NotifyViews()
{
    if (geometry)
        geometry->Changed2();
}

void Cephalometry::NotifyActions()
{
    if (geometry)
        geometry->Changed1();
}

void Cephalometry::NotifyModified()
{
    if (geometry)
        geometry->Modified();
}

Images::InternalImage* Cephalometry::FindPicture() const
{
    if (!geometry || !geometry->GetStudy())
        return nullptr;
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(geometry->GetStudy(), false, QString(), false);
    const int32_t index = geometry->GetParameters().xRayIndex;
    if (index < 0 || static_cast<size_t>(index) >= pictures.size())
        return nullptr;
    Images::InternalImage* picture = pictures[static_cast<size_t>(index)];
    // A record naming another picture's tracing would undo the wrong analysis.
    return picture && picture->GetCephalometry() == this ? picture : nullptr;
}

namespace {

using History::Cephalometry::HistoryCommandCephalometry;
using History::Cephalometry::HistoryCommandCephalometryContour;
using History::Cephalometry::HistoryCommandCephalometryHelpLine;

// Commands go into the caller's set, or into a set of their own committed at the end.
class RecordingSet
{
public:
    explicit RecordingSet(History::HistorySet* given)
        : set(given ? given : new History::HistorySet), own(!given)
    {
    }
    ~RecordingSet()
    {
        if (!own)
            return;
        if (set->IsEmpty())
            delete set;
        else
            History::HistoryManager::Instance().AddSet(set);
    }
    RecordingSet(const RecordingSet&) = delete;
    RecordingSet& operator=(const RecordingSet&) = delete;
    void Add(History::HistoryCommand* command)
    {
        if (command)
            set->Add(command);
    }
    History::HistorySet* Get() const { return set; }

private:
    History::HistorySet* set;
    bool own;
};

float Distance(const Math::Point& a, const Math::Point& b)
{
    return a.DistanceTo(b);
}

// The scene position of a contour's stored point.
Math::Point ContourScenePoint(const CephalometryContour& contour, size_t i)
{
    return contour.points[i].point.Transform(contour.parameters.placement);
}

// Nearest point of a contour: its distance and position; 9999999 for an empty contour.
float NearestContourPoint(const CephalometryContour& contour, const Math::Point& position, int* index)
{
    float best = 9999999.0f;
    *index = 0;
    for (size_t i = 0; i < contour.points.size(); ++i) {
        const float d = Distance(ContourScenePoint(contour, i), position);
        if (d < best) {
            best = d;
            *index = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace

CephalometryPoint* Cephalometry::GetPointByIndex(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= landmarks.size())
        return nullptr;
    return landmarks[static_cast<size_t>(index)];
}

void Cephalometry::SetPointPosition(int index, const Math::Point& position, History::HistorySet* set,
                                    bool record)
{
    if (CephalometryPoint* landmark = GetPointByIndex(index)) {
        if (record) {
            if (Images::InternalImage* picture = FindPicture()) {
                RecordingSet recording(set);
                recording.Add(new HistoryCommandCephalometry(recording.Get(), 1, picture, *landmark, index));
            }
        }
        landmark->position = position;
        landmark->placed = true;
    }
    NotifyActions();
    NotifyViews();
    NotifyModified();
}

void Cephalometry::NextStep(History::HistorySet* set, bool record)
{
    if (record) {
        if (Images::InternalImage* picture = FindPicture()) {
            RecordingSet recording(set);
            recording.Add(new HistoryCommandCephalometry(recording.Get(), 0, picture, currentPointIndex));
        }
    }
    const int32_t count = static_cast<int32_t>(landmarks.size());
    int32_t c = currentPointIndex;
    if (c < count - 1) {
        c = c + 1;
        for (int32_t j = c; j < count; ++j) {
            CephalometryPoint* landmark = landmarks[static_cast<size_t>(j)];
            if (landmark && landmark->function > 0) {
                // Constructed landmarks need no click.
                landmark->placed = true;
                c = j + 1;
            } else if (landmark && landmark->placed) {
                c = j + 1;
            } else {
                c = j;
                break;
            }
        }
    } else {
        c = count;
    }
    currentPointIndex = c;
    NotifyModified();
}

bool Cephalometry::IsCurrentPointToothPoint() const
{
    // Landmark IDs are their list positions: the current index names the landmark by ID.
    for (const CephalometryPoint* landmark : landmarks)
        if (landmark && landmark->id == currentPointIndex)
            return landmark->toothPoint;
    return false;
}

bool Cephalometry::SetCurrentToothPoint(const Math::GeometryObjectPoint& point)
{
    for (CephalometryPoint* landmark : landmarks) {
        if (!landmark || landmark->id != currentPointIndex)
            continue;
        if (!landmark->toothPoint)
            return false;
        landmark->pickedPoint = point;
        landmark->placed = true;
        NotifyViews();
        NotifyModified();
        return true;
    }
    return false;
}

void Cephalometry::AddContourPoint(const Math::GeometryObjectPoint& point, bool newContour)
{
    RecordingSet recording(nullptr);
    CephalometryContour* contour = nullptr;
    if (!newContour && !contours.empty()) {
        // A stale index (after a whole contour was removed) falls back to the last one.
        if (currentContourIndex < 0 || static_cast<size_t>(currentContourIndex) >= contours.size())
            currentContourIndex = static_cast<int32_t>(contours.size()) - 1;
        contour = contours[static_cast<size_t>(currentContourIndex)];
    } else {
        contour = new CephalometryContour(this);
        contours.push_back(contour);
        currentContourIndex = static_cast<int32_t>(contours.size()) - 1;
        if (Images::InternalImage* picture = FindPicture())
            recording.Add(new HistoryCommandCephalometry(recording.Get(), 5, picture, currentContourIndex));
    }
    recording.Add(new HistoryCommandCephalometryContour(recording.Get(), 1, this, contour,
                                                        static_cast<int>(contour->points.size())));
    Math::GeometryObjectPoint stored = point;
    Math::Matrix inverse = contour->parameters.placement;
    if (inverse.Invert())
        stored.point = point.point.Transform(inverse);
    contour->points.push_back(stored);
    NotifyActions();
    NotifyViews();
}

bool Cephalometry::FindNearestContourPoint(const Math::Point& position, float threshold, int* contour,
                                           int* point) const
{
    int bestContour = -1;
    int bestPoint = -1;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < contours.size(); ++i) {
        if (!contours[i])
            continue;
        int index = 0;
        const float d = NearestContourPoint(*contours[i], position, &index);
        // The first contour counts whatever its distance; later ones only when nearer.
        if (bestContour < 0 || d < best) {
            best = d;
            bestContour = static_cast<int>(i);
            bestPoint = index;
        }
    }
    if (contour)
        *contour = bestContour;
    if (point)
        *point = bestPoint;
    return bestContour >= 0 && best < threshold;
}

bool Cephalometry::HitTestElements(const Math::Point& position, float ratio, int* element) const
{
    int point = -1;
    return FindNearestContourPoint(position, ratio, element, &point);
}

void Cephalometry::SetCurrentContour(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= contours.size())
        return;
    currentContourIndex = index;
    NotifyActions();
    NotifyViews();
}

void Cephalometry::RemoveContourPoint(const Math::Point& position, float threshold, bool wholeContour)
{
    int contourIndex = -1;
    int pointIndex = -1;
    if (!FindNearestContourPoint(position, threshold, &contourIndex, &pointIndex))
        return;
    CephalometryContour* contour = contours[static_cast<size_t>(contourIndex)];
    if (!wholeContour) {
        if (pointIndex < 0 || static_cast<size_t>(pointIndex) >= contour->points.size())
            return;
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCephalometryContour(nullptr, 0, this, contour, pointIndex));
        contour->points.erase(contour->points.begin() + pointIndex);
    } else {
        Images::InternalImage* picture = FindPicture();
        if (picture) {
            // The command keeps the contour it takes out.
            History::HistoryManager::Instance().AddCommand(
                new HistoryCommandCephalometry(nullptr, 4, picture, contourIndex));
        }
        contours.erase(contours.begin() + contourIndex);
        if (!picture)
            delete contour;
    }
    NotifyViews();
    NotifyActions();
}

void Cephalometry::AddHelpLinePoint(const Math::GeometryObjectPoint& point)
{
    RecordingSet recording(nullptr);
    Images::InternalImage* picture = FindPicture();
    const auto appendHelpLine = [&]() {
        const std::pair<int32_t, int32_t> before = displayPair;
        helpLines.push_back(new CephalometryHelpLine(this));
        const int index = static_cast<int>(helpLines.size()) - 1;
        if (picture) {
            recording.Add(new HistoryCommandCephalometry(recording.Get(), 8, picture, index));
            recording.Add(new HistoryCommandCephalometry(recording.Get(), 6, picture, before));
        }
        displayPair.first = index;
    };
    if (helpLines.empty())
        appendHelpLine();
    if (helpLines.back()->record.firstSet && helpLines.back()->record.secondSet)
        appendHelpLine();
    CephalometryHelpLine* line = helpLines.back();
    recording.Add(new HistoryCommandCephalometryHelpLine(recording.Get(), 0, this, line));
    CephalometryHelpLineRecord& record = line->record;
    if (!record.firstSet) {
        record.firstEnd = point.point;
        record.firstSet = true;
    } else {
        record.secondEnd = point.point;
        record.secondSet = true;
    }
    NotifyActions();
    NotifyViews();
}

} // namespace Cephalometry
} // namespace Mivo

namespace Mivo {
namespace Cephalometry {

bool Cephalometry::FindNearestHelpLineEnd(const Math::Point& position, float threshold, int* line,
                                          int* end) const
{
    int bestLine = -1;
    int bestEnd = -1;
    float best = 9999999.0f;
    for (size_t i = 0; i < helpLines.size(); ++i) {
        if (!helpLines[i])
            continue;
        const CephalometryHelpLineRecord& record = helpLines[i]->record;
        // The nearer set end of the line; the second only when strictly nearer.
        float distance = 9999999.0f;
        int which = 0;
        if (record.firstSet)
            distance = Distance(record.firstEnd, position);
        if (record.secondSet) {
            const float second = Distance(record.secondEnd, position);
            if (second < distance) {
                distance = second;
                which = 1;
            }
        }
        // The first line counts whatever its distance; later ones only when nearer.
        if (bestLine < 0 || distance < best) {
            best = distance;
            bestLine = static_cast<int>(i);
            bestEnd = which;
        }
    }
    if (line)
        *line = bestLine;
    if (end)
        *end = bestEnd;
    return bestLine >= 0 && best < threshold;
}

bool Cephalometry::MoveContourPoint(const Math::Point& position, int contour, int point, bool record)
{
    if (contour < 0 || static_cast<size_t>(contour) >= contours.size() ||
        !contours[static_cast<size_t>(contour)])
        return false;
    CephalometryContour* target = contours[static_cast<size_t>(contour)];
    if (point < 0 || static_cast<size_t>(point) >= target->points.size())
        return false;
    if (record)
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCephalometryContour(nullptr, 2, this, target, point));
    Math::Matrix inverse = target->parameters.placement;
    Math::GeometryObjectPoint& stored = target->points[static_cast<size_t>(point)];
    stored.point = inverse.Invert() ? position.Transform(inverse) : position;
    if (record)
        NotifyActions();
    NotifyViews();
    return true;
}

bool Cephalometry::MoveActiveContourPoint(const Math::Point& position, bool record)
{
    if (activeContourPoint < 0)
        return false;
    return MoveContourPoint(position, currentContourIndex, activeContourPoint, record);
}

void Cephalometry::MoveCurrentContour(const Math::Vector& delta, bool record)
{
    if (currentContourIndex < 0 || static_cast<size_t>(currentContourIndex) >= contours.size())
        return;
    CephalometryContour* contour = contours[static_cast<size_t>(currentContourIndex)];
    if (!contour)
        return;
    if (record)
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCephalometryContour(nullptr, 3, this, contour, -1));
    // The outline moves by exactly delta in the scene, however its placement is turned.
    Math::Matrix moved;
    moved.Translate(delta.x, delta.y, delta.z);
    moved.Multiply(contour->parameters.placement);
    contour->parameters.placement = moved;
    contour->parameters.centre = contour->parameters.centre + Math::Point(delta.x, delta.y, delta.z);
    if (record)
        NotifyActions();
    NotifyViews();
}

void Cephalometry::MoveCurrentContourCentre(const Math::Vector& delta, bool record)
{
    if (currentContourIndex < 0 || static_cast<size_t>(currentContourIndex) >= contours.size())
        return;
    CephalometryContour* contour = contours[static_cast<size_t>(currentContourIndex)];
    if (!contour)
        return;
    if (record)
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCephalometryContour(nullptr, 3, this, contour, -1));
    contour->parameters.centre = contour->parameters.centre + Math::Point(delta.x, delta.y, delta.z);
    if (record)
        NotifyActions();
    NotifyViews();
}

void Cephalometry::LoadAnalysis(const std::wstring& analysisName)
{
    name = analysisName;
    NotifyModified();
}

} // namespace Cephalometry
} // namespace Mivo
