/*
 * Undoes and redoes changes to the tracing on an X-ray picture by exchange: a command holds the
 * state that is not live, and each Swap trades it for the live one, so the same call serves both
 * directions. The kind selects what is traded. Insertion and removal kinds turn into each other,
 * so the present kind also tells whether the command or the tracing owns a contour or help line,
 * and Release frees by it. The tracing is looked up through the picture at each use, because kind
 * 3 can replace it.
 */
#include "cephalometry/historycommandcephalometry.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometryitems.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"

namespace Mivo {
namespace History {
namespace Cephalometry {

namespace {

template <class T> bool Inside(const std::vector<T*>& list, int index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

// Inserts before the index; an index past the end appends.
template <class T> void InsertAt(std::vector<T*>& list, int index, T* item)
{
    // An index equal to the size is still a valid insert position: in a list of 3, index 3 inserts
    // at the end. A negative index appends as well.
    if (index >= 0 && static_cast<size_t>(index) <= list.size())
        list.insert(list.begin() + index, item);
    else
        list.push_back(item);
}

} // namespace

// For kind 0 the index argument also lands in value, the landmark index that the first Swap makes
// current, so the caller passes the one to return to.
HistoryCommandCephalometry::HistoryCommandCephalometry(HistorySet* set, int kind_,
                                                       Images::InternalImage* picture_, int index_)
    : HistoryCommand(set), kind(kind_), picture(picture_), index(index_), value(index_), values(0, 0),
      landmark(nullptr), contour(nullptr), helpLine(nullptr)
{
    if (kind == 3) {
        // The replaced tracing leaves the picture and belongs to this command.
        held = picture ? picture->ExchangeCephalometry(nullptr) : nullptr;
        if (held)
            held->NotifyChanged();
        return;
    }
    ::Mivo::Cephalometry::Cephalometry* analysis = Analysis();
    // Without a tracing the pointers stay null and a later Swap of kind 4 or 7 does nothing. With
    // one, the record is only noted here and is still in the list; the caller has to take it out,
    // or the list and this command would both own it.
    if (!analysis)
        return;
    // Kinds 4 and 5 remember the contour at the index, 7 and 8 the help line; only a
    // command that holds the record outside the list (4, 7) owns it.
    if (kind == 4 && Inside(analysis->contours, index))
        contour = analysis->contours[static_cast<size_t>(index)];
    else if (kind == 7 && Inside(analysis->helpLines, index))
        helpLine = analysis->helpLines[static_cast<size_t>(index)];
}

// The copy is taken now, so the command must be made before the landmark is changed.
HistoryCommandCephalometry::HistoryCommandCephalometry(
    HistorySet* set, int kind_, Images::InternalImage* picture_,
    const ::Mivo::Cephalometry::CephalometryPoint& landmark_, int index_)
    : HistoryCommand(set), kind(kind_), picture(picture_), index(index_), value(0), values(0, 0),
      landmark(new ::Mivo::Cephalometry::CephalometryPoint(landmark_)), contour(nullptr), helpLine(nullptr)
{
}

HistoryCommandCephalometry::HistoryCommandCephalometry(HistorySet* set, int kind_,
                                                       Images::InternalImage* picture_,
                                                       std::pair<int32_t, int32_t> values_)
    : HistoryCommand(set), kind(kind_), picture(picture_), index(-1), value(0), values(values_),
      landmark(nullptr), contour(nullptr), helpLine(nullptr)
{
}

HistoryCommandCephalometry::HistoryCommandCephalometry(
    HistorySet* set, int kind_, Images::InternalImage* picture_,
    const std::vector<::Mivo::Cephalometry::CephalometryPoint*>& landmarks_)
    : HistoryCommand(set), kind(kind_), picture(picture_), index(-1), value(0), values(0, 0),
      landmark(nullptr), contour(nullptr), helpLine(nullptr)
{
    landmarks.reserve(landmarks_.size());
    for (const ::Mivo::Cephalometry::CephalometryPoint* p : landmarks_) {
        // Null entries are dropped, so the records after one move up a place in the stored list.
        if (p)
            landmarks.push_back(new ::Mivo::Cephalometry::CephalometryPoint(*p));
    }
}

// The tracing argument is not used, and held stays null until the first Swap. The null picture
// also keeps AfterSwap from notifying anything for this kind.
HistoryCommandCephalometry::HistoryCommandCephalometry(HistorySet* set, int kind_,
                                                       ::Mivo::Cephalometry::Cephalometry*,
                                                       ::Mivo::Geometry::Geometry* geometry_)
    : HistoryCommand(set), kind(kind_), picture(nullptr), index(-1), value(0), values(0, 0),
      landmark(nullptr), contour(nullptr), helpLine(nullptr), geometry(geometry_)
{
}

HistoryCommandCephalometry::~HistoryCommandCephalometry()
{
    // Whatever Release has not freed yet (a command destroyed without its set).
    Release();
}

::Mivo::Cephalometry::Cephalometry* HistoryCommandCephalometry::Analysis() const
{
    return picture ? picture->GetCephalometry() : nullptr;
}

void HistoryCommandCephalometry::BeforeSwap() {}

void HistoryCommandCephalometry::Swap()
{
    // Handled before the lookup of the tracing, since the picture may have none at this moment. If
    // A was replaced by B, the command holds A; undo puts A back and holds B, and redo reverses
    // that. Ownership moves along with the pointers.
    if (kind == 3) {
        if (picture)
            held = picture->ExchangeCephalometry(held);
        return;
    }
    if (kind == 9) {
        if (geometry)
            std::swap(held, ::Mivo::Cephalometry::ItemsOf(geometry).activeCephalometry);
        return;
    }
    ::Mivo::Cephalometry::Cephalometry* analysis = Analysis();
    if (!analysis)
        return;
    switch (kind) {
    // If value is 3 and the current index is 4, the index becomes 3 and value 4, ready for the way
    // back.
    case 0: {
        const int32_t live = analysis->GetCurrentPointIndex();
        analysis->SetCurrentPointIndex(value);
        value = live;
        break;
    }
    // The contents are exchanged, not the pointers, so the record in the list keeps its address.
    case 1:
        if (landmark && Inside(analysis->landmarks, index))
            std::swap(*landmark, *analysis->landmarks[static_cast<size_t>(index)]);
        break;
    // The two lists trade their pointers, and with them the ownership of every record, without
    // copying any.
    case 2:
        std::swap(landmarks, analysis->landmarks);
        break;
    // The kind changes only when the insertion took place. From then on the list owns the contour,
    // and kind 5 keeps Release from deleting it.
    case 4:
        if (contour) {
            InsertAt(analysis->contours, index, contour);
            contour = nullptr;
            kind = 5;
        }
        break;
    // The pointer is kept before the erase, which removes only the list entry. As kind 4 the
    // command now owns the contour and can insert it at the same index.
    case 5:
        if (Inside(analysis->contours, index)) {
            contour = analysis->contours[static_cast<size_t>(index)];
            analysis->contours.erase(analysis->contours.begin() + index);
            kind = 4;
        }
        break;
    case 6: {
        const std::pair<int32_t, int32_t> live = analysis->GetHelpLinePair();
        analysis->SetHelpLinePair(values);
        values = live;
    } break;
    // Help lines follow the same ownership rule as the contours of kinds 4 and 5.
    case 7:
        if (helpLine) {
            InsertAt(analysis->helpLines, index, helpLine);
            helpLine = nullptr;
            kind = 8;
        }
        break;
    case 8:
        if (Inside(analysis->helpLines, index)) {
            helpLine = analysis->helpLines[static_cast<size_t>(index)];
            analysis->helpLines.erase(analysis->helpLines.begin() + index);
            kind = 7;
        }
        break;
    default:
        break;
    }
}

// The tracing is fetched after the exchange, so for kind 3 the one now on the picture gives the
// notices.
void HistoryCommandCephalometry::AfterSwap()
{
    if (::Mivo::Cephalometry::Cephalometry* analysis = Analysis()) {
        analysis->NotifyActions();
        analysis->NotifyViews();
    }
}

// Can run twice, once from outside and again from the destructor, because each pointer is cleared
// after use.
void HistoryCommandCephalometry::Release()
{
    // The scene's active tracing belongs to its picture, never to this command.
    if (kind == 3)
        delete held;
    held = nullptr;
    delete landmark;
    landmark = nullptr;
    for (::Mivo::Cephalometry::CephalometryPoint* p : landmarks)
        delete p;
    landmarks.clear();
    if (kind == 4)
        delete contour;
    contour = nullptr;
    if (kind == 7)
        delete helpLine;
    helpLine = nullptr;
}

} // namespace Cephalometry
} // namespace History
} // namespace Mivo
