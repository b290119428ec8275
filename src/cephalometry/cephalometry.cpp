/*
 * Holds the tracing of one analysis: landmarks, lines, functions, help pictures, contours and help
 * lines, owned as raw pointers. The landmarks are worked through by a current index, which
 * StartTracing resets and NextStep and PreviousStep move; an index equal to the landmark count
 * means the walk is past the last one. Edits look up the picture that carries this analysis, and
 * commands that keep an old value are given it before it changes. Without such a picture the edit
 * still takes place, but none of this class's own commands is recorded. The scene is then told
 * through the Notify methods.
 */
#include "cephalometry/cephalometry.h"

#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "cephalometry/cephalometryscene.h"
#include "cephalometry/historycommandcephalometry.h"
#include "cephalometry/historycommandcephalometrycontour.h"
#include "cephalometry/historycommandcephalometryhelpline.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "math/plane.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <functional>
#include <limits>

namespace Mivo {
namespace Cephalometry {

// One sink shared by all analyses. An empty std::function throws when called, so it has to be
// tested before use.
std::function<void(const QString&, const QString&)> Cephalometry::messageSink;

// The owner is only pointed to, not owned, and may be null. Index -1 means that no landmark is
// current yet; NextStep from there starts looking at landmark 0.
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
    // These two lists hold records that were taken out while no picture carried the analysis. With
    // a picture the history command keeps the record instead, so a record must never be in both
    // places or it would be deleted twice.
    for (CephalometryContour* c : removedContours)
        delete c;
    for (CephalometryHelpLine* h : removedHelpLines)
        delete h;
}

// Deep copy: each record is duplicated, because both objects delete their own lists. Null
// landmarks, lines and functions are dropped, so later entries can move to a lower index. Help
// lines and the lists of removed records are not taken over.
Cephalometry::Cephalometry(const Cephalometry& other)
    : name(other.name), diagnosis(other.diagnosis), useR(false), geometry(other.geometry),
      currentPointIndex(other.currentPointIndex)
{
    landmarks.reserve(other.landmarks.size());
    for (const CephalometryPoint* p : other.landmarks)
        if (p)
            landmarks.push_back(new CephalometryPoint(*p));
    for (const CephalometryLine* l : other.lines)
        if (l)
            lines.push_back(new CephalometryLine(*l));
    for (const CephalometryFunction* f : other.functions)
        if (f)
            functions.push_back(new CephalometryFunction(*f));
    // A null picture becomes an empty QImage instead of being dropped, so help pictures keep their
    // indices in the copy.
    for (const QImage* picture : other.helpPictures)
        helpPictures.push_back(new QImage(picture ? picture->copy() : QImage()));
    helpPictureData = other.helpPictureData;
    // A contour of the copy belongs to the copy; only where it lies is taken over.
    for (const CephalometryContour* c : other.contours) {
        if (!c)
            continue;
        auto* contour = new CephalometryContour(this);
        contour->parameters = c->parameters;
        contour->points = c->points;
        contours.push_back(contour);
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

// Shares its notification with NotifyCurrentPointChanged; the flag tells the two apart, and true
// means that another landmark has become current.
void Cephalometry::NotifyChanged()
{
    if (geometry)
        Geometry::NotifyCephalometryHelp(*geometry, false);
}

void Cephalometry::NotifyCurrentPointChanged()
{
    if (geometry)
        Geometry::NotifyCephalometryHelp(*geometry, true);
}

// Finds the picture whose analysis is this very object, compared by address. A fresh copy shares
// the scene but is carried by no picture, so it gets null here and its edits go unrecorded until a
// picture takes it. Callers treat null as "do not record", not as a failure.
Images::InternalImage* Cephalometry::FindPicture() const
{
    if (!geometry)
        return nullptr;
    // Normally the scene's X-ray picture; a record naming another picture's tracing would
    // undo the wrong analysis, so only the picture that carries this one counts.
    if (Images::InternalImage* picture = Geometry::GetXRayPicture(*geometry))
        if (picture->GetCephalometry() == this)
            return picture;
    for (Images::InternalImage* picture : geometry->internalImages)
        if (picture && picture->GetCephalometry() == this)
            return picture;
    return nullptr;
}

namespace {

using History::Cephalometry::HistoryCommandCephalometry;
using History::Cephalometry::HistoryCommandCephalometryContour;
using History::Cephalometry::HistoryCommandCephalometryHelpLine;

// Commands go into the caller's set, or into a set of their own committed at the end.
class RecordingSet
{
public:
    // Pass nullptr to get a set that commits itself. The object must then stay in scope until the
    // last command of the step has been added.
    explicit RecordingSet(History::HistorySet* given)
        : set(given ? given : new History::HistorySet), own(!given)
    {
    }
    ~RecordingSet()
    {
        if (!own)
            return;
        // An own set that received no command, for instance because no picture was found, is
        // deleted so that no empty step enters the history.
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

} // namespace

namespace {

// Index lookup shared by the getters. Indices such as -1 for "nothing current", or one past the
// end, give null, and a list entry may itself be null, so the result needs a check either way.
template <class T> T* At(const std::vector<T*>& list, int index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

// Removes the entry without deleting it: the caller owns the returned record. Entries behind it
// move down by one, so indices held elsewhere may need adjusting.
template <class T> T* TakeOut(std::vector<T*>& list, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return nullptr;
    T* record = list[static_cast<size_t>(index)];
    list.erase(list.begin() + index);
    return record;
}

template <class T> void Exchange(std::vector<T*>& list, int i, int j)
{
    const int count = static_cast<int>(list.size());
    if (i < 0 || j < 0 || i >= count || j >= count)
        return;
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
}

} // namespace

CephalometryPoint* Cephalometry::GetPoint(int id) const
{
    for (CephalometryPoint* p : landmarks)
        if (p && p->id == id)
            return p;
    return nullptr;
}

CephalometryLine* Cephalometry::GetLine(int id) const
{
    for (CephalometryLine* l : lines)
        if (l && l->id == id)
            return l;
    return nullptr;
}

CephalometryPoint* Cephalometry::GetPointByIndex(int index) const
{
    return At(landmarks, index);
}

CephalometryLine* Cephalometry::GetLineByIndex(int index) const
{
    return At(lines, index);
}

CephalometryFunction* Cephalometry::GetFunctionByIndex(int index) const
{
    return At(functions, index);
}

QImage* Cephalometry::GetHelpPicture(int index) const
{
    return At(helpPictures, index);
}

int Cephalometry::IndexOfPoint(int id) const
{
    for (size_t i = 0; i < landmarks.size(); ++i)
        if (landmarks[i] && landmarks[i]->id == id)
            return static_cast<int>(i);
    return 0;
}

bool Cephalometry::IsPointPlaced(int index) const
{
    const CephalometryPoint* p = At(landmarks, index);
    return p && p->placed;
}

// Constructed landmarks count as well; NextStep and PreviousStep mark them placed as they pass
// over them. An empty list is complete.
bool Cephalometry::IsComplete() const
{
    for (const CephalometryPoint* p : landmarks)
        if (p && !p->placed)
            return false;
    return true;
}

std::wstring Cephalometry::GetCurrentHelpLineName() const
{
    const CephalometryHelpLine* line = At(helpLines, currentHelpLineIndex);
    return line ? line->record.name : std::wstring();
}

// Takes ownership: the destructor deletes the point. Null is ignored. The same holds for lines and
// functions.
void Cephalometry::AppendPoint(CephalometryPoint* point)
{
    if (point)
        landmarks.push_back(point);
}

void Cephalometry::AppendLine(CephalometryLine* line)
{
    if (line)
        lines.push_back(line);
}

void Cephalometry::AppendFunction(CephalometryFunction* function)
{
    if (function)
        functions.push_back(function);
}

// Hands ownership back to the caller, unlike the removal of contours and help lines, which keeps
// the record in a command or a list of removed ones.
CephalometryPoint* Cephalometry::RemovePoint(int index)
{
    return TakeOut(landmarks, index);
}

CephalometryLine* Cephalometry::RemoveLine(int index)
{
    return TakeOut(lines, index);
}

CephalometryFunction* Cephalometry::RemoveFunction(int index)
{
    return TakeOut(functions, index);
}

// Only the list positions change, not the ids inside the landmarks. IsCurrentPointToothPoint and
// SetCurrentToothPoint match the current index against ids, so whoever reorders landmarks has to
// keep id and position equal.
void Cephalometry::SwapPoints(int i, int j)
{
    Exchange(landmarks, i, j);
}

void Cephalometry::SwapFunctions(int i, int j)
{
    Exchange(functions, i, j);
}

// Puts the landmarks back to unplaced at the origin, shows landmarks and lines again, clears the
// highlighting and makes landmark 0 current. Contours and help lines stay as they are.
void Cephalometry::StartTracing(History::HistorySet* set)
{
    if (Images::InternalImage* picture = FindPicture()) {
        RecordingSet recording(set);
        // The landmarks are handed over before the loop below wipes their positions and flags;
        // afterwards there would be nothing left to restore.
        recording.Add(new HistoryCommandCephalometry(recording.Get(), 2, picture, landmarks));
    }
    for (CephalometryPoint* p : landmarks) {
        if (!p)
            continue;
        p->placed = false;
        p->position = Math::Point(0.0f, 0.0f, 0.0f);
        p->showIt = true;
    }
    for (CephalometryLine* l : lines)
        if (l)
            l->showIt = true;
    // Nothing highlighted any more.
    highlightedKind = -1;
    highlightedRow = -1;
    highlightEntries.clear();
    // With a set given, this record joins the one above in the same set. With nullptr the block
    // above has already committed its own set, and SelectPoint commits another.
    SelectPoint(0, set, true);
}

// Makes a landmark current and opens it for a new click. The index is clamped to the range from -1
// to the landmark count: with 10 landmarks, -4 becomes -1 and 12 becomes 10. Neither end value
// names a landmark, so the current-point notification is skipped for both.
void Cephalometry::SelectPoint(int index, History::HistorySet* set, bool record)
{
    const int32_t count = static_cast<int32_t>(landmarks.size());
    if (record) {
        if (Images::InternalImage* picture = FindPicture()) {
            RecordingSet recording(set);
            // Both the old current index and the landmark are recorded, because the code below
            // changes the index and the landmark's placed flag.
            recording.Add(new HistoryCommandCephalometry(recording.Get(), 0, picture, currentPointIndex));
            if (CephalometryPoint* landmark = GetPointByIndex(index))
                recording.Add(new HistoryCommandCephalometry(recording.Get(), 1, picture, *landmark, index));
        }
    }
    if (index < 0) {
        currentPointIndex = -1;
    } else if (index >= count) {
        currentPointIndex = count;
    } else {
        currentPointIndex = index;
        // Only the flag is cleared; the old position stays until SetPointPosition overwrites it.
        if (CephalometryPoint* landmark = landmarks[static_cast<size_t>(index)])
            landmark->placed = false;
        NotifyCurrentPointChanged();
    }
    NotifyModified();
}

// Places a landmark but does not advance: the current index stays put, and moving on is the job of
// NextStep. An index outside the list changes no landmark, though the notifications still go out.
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

// Moves on to the next landmark that still needs a click, passing over constructed ones and ones
// already placed. Take four landmarks: 0 by hand, 1 constructed, 2 already placed, 3 open. From 0
// the walk marks 1 as placed, skips 2 and stops at 3. Were 3 placed too, the index would become 4,
// the landmark count.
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
        currentPointIndex = c;
        // Past the end there is no current landmark to announce.
        if (c >= 0 && c < count)
            NotifyCurrentPointChanged();
    } else {
        currentPointIndex = count;
    }
    NotifyModified();
}

// Steps back to the previous landmark placed by hand and opens it again, passing over constructed
// ones. With landmarks 0, 2 and 3 by hand and 1 constructed, an index of 4 goes to 3, then 2, then
// 0. At index 0 or below nothing moves.
void Cephalometry::PreviousStep(History::HistorySet* set, bool record)
{
    const int32_t count = static_cast<int32_t>(landmarks.size());
    // The nearest landmark placed by hand below the current one.
    int32_t back = -1;
    // Looks ahead for the landmark the walk below will reopen, so that it can be recorded while
    // its placed flag is still unchanged. The min keeps an index past the end inside the list.
    for (int32_t j = std::min(currentPointIndex, count) - 1; j >= 0; --j) {
        const CephalometryPoint* landmark = landmarks[static_cast<size_t>(j)];
        if (landmark && landmark->function <= 0) {
            back = j;
            break;
        }
    }
    if (record) {
        if (Images::InternalImage* picture = FindPicture()) {
            RecordingSet recording(set);
            recording.Add(new HistoryCommandCephalometry(recording.Get(), 0, picture, currentPointIndex));
            if (CephalometryPoint* landmark = GetPointByIndex(back))
                recording.Add(new HistoryCommandCephalometry(recording.Get(), 1, picture, *landmark, back));
        }
    }
    int32_t c = currentPointIndex;
    if (c > 0) {
        // From past the end (a complete tracing) the walk starts at the last landmark.
        c = std::min(c, count) - 1;
        while (c >= 0) {
            CephalometryPoint* landmark = landmarks[static_cast<size_t>(c)];
            if (landmark && landmark->function > 0) {
                // A constructed landmark stays placed, since no click would ever set it again;
                // only the hand-placed one where the walk stops is opened.
                landmark->placed = true;
                --c;
                continue;
            }
            if (landmark)
                landmark->placed = false;
            break;
        }
        currentPointIndex = c;
    }
    if (currentPointIndex >= 0 && currentPointIndex < count)
        NotifyCurrentPointChanged();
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

// Stores a point picked on a tooth for the current landmark. Returns false, changing nothing, if
// no landmark has the current index as its id or if that landmark is not a tooth point. It neither
// records the change nor moves to the next landmark.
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
    // One set for the whole click, so that a newly started contour and its first point are
    // committed together when the function returns.
    RecordingSet recording(nullptr);
    CephalometryContour* contour = nullptr;
    if (!newContour && !contours.empty()) {
        // A stale index (after a whole contour was removed) falls back to the last one.
        if (currentContourIndex < 0 || static_cast<size_t>(currentContourIndex) >= contours.size())
            currentContourIndex = static_cast<int32_t>(contours.size()) - 1;
        contour = contours[static_cast<size_t>(currentContourIndex)];
    } else {
        // Reached on request or when there is no contour yet. The contour is appended first
        // because its command refers to it by index.
        contour = new CephalometryContour(this);
        contours.push_back(contour);
        currentContourIndex = static_cast<int32_t>(contours.size()) - 1;
        if (Images::InternalImage* picture = FindPicture())
            recording.Add(new HistoryCommandCephalometry(recording.Get(), 5, picture, currentContourIndex));
    }
    contour->AppendPoint(point, recording.Get());
    NotifyActions();
    NotifyViews();
}

// Searches the contours for the point closest to the position. The outputs are filled even when
// the result is false, and are -1 if there is no contour. With distances 5, 3 and 3 the second
// contour wins, as a tie keeps the earlier one; a threshold of 3 still gives false, because the
// distance must be strictly below it.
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
        const float d = contours[i]->FindNearestPoint(position, &index);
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

// Here ratio serves as the distance threshold, and element receives the contour's index. Which
// point was hit is dropped.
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

// Removes either the nearest point or the whole contour it belongs to; beyond the threshold
// nothing happens.
void Cephalometry::RemoveContourPoint(const Math::Point& position, float threshold, bool wholeContour)
{
    int contourIndex = -1;
    int pointIndex = -1;
    if (!FindNearestContourPoint(position, threshold, &contourIndex, &pointIndex))
        return;
    CephalometryContour* contour = contours[static_cast<size_t>(contourIndex)];
    if (!wholeContour) {
        contour->RemovePoint(pointIndex);
        return;
    }
    // The command has to be created before the erase below, while contourIndex still refers to
    // this contour.
    Images::InternalImage* picture = FindPicture();
    if (picture) {
        // The command keeps the contour it takes out.
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCephalometry(nullptr, 4, picture, contourIndex));
    }
    contours.erase(contours.begin() + contourIndex);
    // With no command to keep it, the contour is parked until the destructor deletes it.
    if (!picture)
        removedContours.push_back(contour);
    // The last contour becomes current, so that the next click adds to one that exists
    // (with none left the next click starts a new one).
    currentContourIndex = contours.empty() ? 0 : static_cast<int32_t>(contours.size()) - 1;
    NotifyViews();
    NotifyActions();
}

CephalometryContour* Cephalometry::GetCurrentContour() const
{
    return At(contours, currentContourIndex);
}

bool Cephalometry::HasCurrentContour() const
{
    return GetCurrentContour() != nullptr;
}

bool Cephalometry::IsOnCurrentContourCircle(const Math::Point& position) const
{
    const CephalometryContour* contour = GetCurrentContour();
    return contour && contour->IsOnCircle(position);
}

void Cephalometry::RotateCurrentContour(const Math::Point& position, bool record)
{
    if (CephalometryContour* contour = GetCurrentContour())
        contour->Rotate(position, record);
}

void Cephalometry::ResetCurrentContourAngles()
{
    if (CephalometryContour* contour = GetCurrentContour())
        contour->startAngle = contour->currentAngle = 0.0f;
}

// Gives the point to the last help line, which need not be the current one, and starts a new line
// when there is none or the last one does not accept it. Everything goes into one set.
void Cephalometry::AddHelpLinePoint(const Math::GeometryObjectPoint& point)
{
    RecordingSet recording(nullptr);
    Images::InternalImage* picture = FindPicture();
    const auto appendHelpLine = [&]() {
        // Read before the new line becomes current, so that the command stores the previous
        // selection.
        const std::pair<int32_t, int32_t> before = GetHelpLinePair();
        helpLines.push_back(new CephalometryHelpLine(this));
        const int index = static_cast<int>(helpLines.size()) - 1;
        if (picture) {
            recording.Add(new HistoryCommandCephalometry(recording.Get(), 8, picture, index));
            recording.Add(new HistoryCommandCephalometry(recording.Get(), 6, picture, before));
        }
        currentHelpLineIndex = index;
    };
    if (helpLines.empty())
        appendHelpLine();
    if (!helpLines.back()->AppendEnd(point.point, recording.Get())) {
        appendHelpLine();
        helpLines.back()->AppendEnd(point.point, recording.Get());
    }
    NotifyActions();
    NotifyViews();
}

bool Cephalometry::SetHelpLinePoint(const Math::Point& position, int line, int end, bool record)
{
    CephalometryHelpLine* helpLine = At(helpLines, line);
    if (!helpLine)
        return false;
    return helpLine->SetEnd(position, end, record);
}

// The index is not checked against the list: one that matches no line, such as -1, leaves no help
// line current, since lookups go through At. Selecting the current line again returns early and
// adds nothing to the history.
void Cephalometry::SelectHelpLine(int index)
{
    if (index == currentHelpLineIndex)
        return;
    if (Images::InternalImage* picture = FindPicture())
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCephalometry(nullptr, 6, picture, GetHelpLinePair()));
    currentHelpLineIndex = index;
    NotifyActions();
    NotifyViews();
}

void Cephalometry::SetMoveAlongHelpLine(bool value)
{
    if (Images::InternalImage* picture = FindPicture())
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCephalometry(nullptr, 6, picture, GetHelpLinePair()));
    moveAlongHelpLine = value;
    NotifyActions();
    NotifyViews();
}

void Cephalometry::SetCurrentHelpLineName(const std::wstring& newName)
{
    if (CephalometryHelpLine* helpLine = At(helpLines, currentHelpLineIndex))
        helpLine->SetName(newName);
}

// Takes the current help line out and makes the first remaining one current. Does nothing if the
// current index matches no line.
void Cephalometry::RemoveCurrentHelpLine()
{
    CephalometryHelpLine* helpLine = At(helpLines, currentHelpLineIndex);
    if (!helpLine)
        return;
    Images::InternalImage* picture = FindPicture();
    RecordingSet recording(nullptr);
    // Created before the erase, while the index still points at the line being removed.
    if (picture)
        recording.Add(new HistoryCommandCephalometry(recording.Get(), 7, picture, currentHelpLineIndex));
    helpLines.erase(helpLines.begin() + currentHelpLineIndex);
    // The pair is read before the index is reset to 0 below, so it still holds the old selection.
    // Without a picture the line is parked for the destructor instead.
    if (picture)
        recording.Add(new HistoryCommandCephalometry(recording.Get(), 6, picture, GetHelpLinePair()));
    else
        removedHelpLines.push_back(helpLine);
    currentHelpLineIndex = 0;
    NotifyActions();
    NotifyViews();
}

} // namespace Cephalometry
} // namespace Mivo

namespace Mivo {
namespace Cephalometry {

// Works like FindNearestContourPoint, for the ends of help lines: the outputs are filled even when
// the nearest end is too far away, so only the return value tells whether there was a hit.
bool Cephalometry::FindNearestHelpLineEnd(const Math::Point& position, float threshold, int* line,
                                          int* end) const
{
    int bestLine = -1;
    int bestEnd = -1;
    float best = 9999999.0f;
    for (size_t i = 0; i < helpLines.size(); ++i) {
        if (!helpLines[i])
            continue;
        int which = 0;
        const float distance = helpLines[i]->DistanceToNearestEnd(position, &which);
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
    CephalometryContour* target = At(contours, contour);
    if (!target)
        return false;
    return target->MovePoint(position, point, record);
}

// A negative activeContourPoint means that no point is being dragged. The point's index refers to
// the current contour, so the two have to be changed together.
bool Cephalometry::MoveActiveContourPoint(const Math::Point& position, bool record)
{
    if (activeContourPoint < 0)
        return false;
    return MoveContourPoint(position, currentContourIndex, activeContourPoint, record);
}

// Moves the current contour by delta, reduced to the direction of the current help line when that
// mode is on and both ends of the line are set. Otherwise delta is used as it is.
void Cephalometry::MoveCurrentContour(const Math::Vector& delta, bool record)
{
    CephalometryContour* contour = GetCurrentContour();
    if (!contour)
        return;
    Math::Vector moved = delta;
    const CephalometryHelpLine* helpLine = At(helpLines, currentHelpLineIndex);
    if (moveAlongHelpLine && helpLine && helpLine->record.firstSet && helpLine->record.secondSet) {
        // Only the movement along the help line remains: both the delta and the origin are
        // projected on the plane through the line that stands on the picture.
        const Math::Point a = helpLine->record.firstEnd;
        const Math::Point b = helpLine->record.secondEnd;
        Math::Plane plane;
        // The third point lies off b along x, so the plane contains the line and the x direction.
        // For a = (0,0,5) and b = (0,10,5) it is the plane z = 5.
        plane.SetPlaneFromPoints(a, b, b + Math::Point(1.0f, 0.0f, 0.0f));
        const Math::Point p = plane.ProjectPointOnPlane(Math::Point(delta.x, delta.y, delta.z));
        const Math::Point o = plane.ProjectPointOnPlane(Math::Point(0.0f, 0.0f, 0.0f));
        // Subtracting the projected origin removes the plane's own offset. With z = 5 a delta of
        // (0,3,4) projects to (0,3,5) and the origin to (0,0,5), which leaves a movement of
        // (0,3,0).
        moved = Math::Vector(p.x - o.x, p.y - o.y, p.z - o.z);
    }
    contour->Move(moved, record);
}

// Unlike MoveCurrentContour, this passes delta on unreduced, even while movement along the help
// line is switched on.
void Cephalometry::MoveCurrentContourCentre(const Math::Vector& delta, bool record)
{
    if (CephalometryContour* contour = GetCurrentContour())
        contour->MoveCentre(delta, record);
}

void Cephalometry::LoadAnalysis(const std::wstring& analysisName)
{
    name = analysisName;
    NotifyModified();
}

} // namespace Cephalometry
} // namespace Mivo
