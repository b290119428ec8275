/*
 * Keeps the wire of one jaw as a catalogue form plus a block of editable parameters, and works out
 * where the teeth sit along it. Setters follow a fixed order: record the old block for undo, store
 * the new value, re-place the brackets if the wire moved, then notify the owning scene. The matrix
 * built from position, rotation and scale takes the form's points into the scene. A single walk
 * along those placed points serves tooth positions, picking in the Bolton view and dragging, so
 * the three agree. Measured widths and the stored offsets decide how far apart the teeth lie.
 */
#include "arches/arch.h"
#include "arches/archscenepart.h"
#include "arches/findtoothmeasurement.h"

#include "arches/archshape.h"
#include "arches/archtoothlayout.h"
#include "arches/historycommandarch.h"
#include "arches/wirecatalog.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "math/vector.h"
#include "measurements/measurement.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Arches {

namespace {

constexpr double kSideTolerance = 2.220446049250313e-16;
// Lies outside the tooth indices 0 to 31, so a pick can return either a tooth or the whole wire in
// one number.
constexpr int32_t kNoTooth = 99999;

// Point at the given distance from a towards b. The distance is not clamped to the segment, and a
// and b must differ for the direction to exist; the walk in LayOutTeeth ensures both.
Math::Point Along(const Math::Point& a, const Math::Point& b, float distance)
{
    Math::Vector direction(b - a);
    direction.Normalize();
    return a + direction * distance;
}

} // namespace

// Members are initialised in the order the class declares them, so the layout is made before the
// forms, the parameters and m_pGeometry have their values. Its constructor may keep the arch's
// address but must not read those fields.
Arch::Arch(Geometry::Geometry* owner) : m_pToothLayout(new ArchToothLayout(this)), m_pGeometry(owner) {}

Arch::~Arch()
{
    // The forms are owned here alone; m_pCurrentShape merely points at one of them and must not be
    // deleted as well.
    for (ArchShape* shape : m_vShapes)
        delete shape;
    m_vShapes.clear();
    m_pCurrentShape = nullptr;
}

// ---------------------------------------------------------------------------------------
// Notifications and the undo record.

void Arch::RecordParameters(History::HistorySet* set)
{
    const Parameters before = GetParameters();
    auto* command = new History::Arches::HistoryCommandArch(set, 0, this, &before);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

void Arch::NotifyChanged()
{
    if (!m_pGeometry)
        return;
    m_pGeometry->Changed2();
    m_pGeometry->Changed1();
    m_pGeometry->Modified();
}

// Reads the arch as it stands, so the setters call it after storing the new value and before they
// notify.
void Arch::PlaceBrackets()
{
    if (m_pGeometry)
        Arches::PartOf(m_pGeometry).PlaceBracketsOnArch(false, false, nullptr);
}

// This and SetParameters must cover the same fields as the Parameters struct; a field left out of
// either would not survive undo. The form is copied as a pointer, which stays usable because forms
// are deleted only with the arch.
Arch::Parameters Arch::GetParameters() const
{
    Parameters p;
    p.m_pCurrentShape = m_pCurrentShape;
    p.m_bLocked = m_bLocked;
    p.m_fBeginClipping = m_fBeginClipping;
    p.m_fEndClipping = m_fEndClipping;
    p.m_ptScale = m_ptScale;
    p.m_ptPosition = m_ptPosition;
    p.m_ptRotation = m_ptRotation;
    p.m_bShowBolton = m_bShowBolton;
    p.m_fMiddlePointOffset = m_fMiddlePointOffset;
    p.m_nBoltonMode = m_nBoltonMode;
    std::copy(std::begin(m_fToothOffsets), std::end(m_fToothOffsets), std::begin(p.m_fToothOffsets));
    return p;
}

void Arch::SetParameters(const Parameters& p)
{
    m_pCurrentShape = p.m_pCurrentShape;
    m_bLocked = p.m_bLocked;
    m_fBeginClipping = p.m_fBeginClipping;
    m_fEndClipping = p.m_fEndClipping;
    m_ptScale = p.m_ptScale;
    m_ptPosition = p.m_ptPosition;
    m_ptRotation = p.m_ptRotation;
    m_bShowBolton = p.m_bShowBolton;
    m_fMiddlePointOffset = p.m_fMiddlePointOffset;
    m_nBoltonMode = p.m_nBoltonMode;
    std::copy(std::begin(p.m_fToothOffsets), std::end(p.m_fToothOffsets), std::begin(m_fToothOffsets));
}

// ---------------------------------------------------------------------------------------
// Setters.

bool Arch::SetBoltonMode(int32_t mode)
{
    // Setting the value it already has leaves no empty step in the undo history.
    if (mode == m_nBoltonMode)
        return false;
    RecordParameters(nullptr);
    m_nBoltonMode = mode;
    NotifyChanged();
    return true;
}

// With record false no earlier state is kept, so a caller making a series of changes should have
// one step recorded first if the series is to be undone. The brackets stay where they are, as
// clipping does not move the wire.
void Arch::SetBeginClipping(float value, bool record)
{
    if (record)
        RecordParameters(nullptr);
    m_fBeginClipping = value;
    NotifyChanged();
}

void Arch::SetEndClipping(float value, bool record)
{
    if (record)
        RecordParameters(nullptr);
    m_fEndClipping = value;
    NotifyChanged();
}

bool Arch::SetLocked(bool locked)
{
    if (locked == m_bLocked)
        return false;
    RecordParameters(nullptr);
    m_bLocked = locked;
    NotifyChanged();
    return true;
}

// Shifts the point from which both sides are laid out. A positive value moves it towards the
// form's last point.
void Arch::SetMiddlePointOffset(float value, bool record)
{
    if (record)
        RecordParameters(nullptr);
    m_fMiddlePointOffset = value;
    PlaceBrackets();
    NotifyChanged();
}

void Arch::SetPosition(const Math::Point& position, bool record)
{
    if (record)
        RecordParameters(nullptr);
    m_ptPosition = position;
    PlaceBrackets();
    NotifyChanged();
}

void Arch::SetRotation(const Math::Point& degrees, bool record)
{
    if (record)
        RecordParameters(nullptr);
    m_ptRotation = degrees;
    PlaceBrackets();
    NotifyChanged();
}

void Arch::SetScale(const Math::Point& scale, bool record)
{
    if (record)
        RecordParameters(nullptr);
    m_ptScale = scale;
    PlaceBrackets();
    NotifyChanged();
}

bool Arch::SetShowBolton(bool show)
{
    if (show == m_bShowBolton)
        return false;
    RecordParameters(nullptr);
    m_bShowBolton = show;
    NotifyChanged();
    return true;
}

// The search comes before the recording, so an unknown identifier leaves no undo step.
void Arch::SetCurrentShape(int32_t wireID, History::HistorySet* set)
{
    auto found = std::find_if(m_vShapes.begin(), m_vShapes.end(), [wireID](const ArchShape* shape) {
        return shape && shape->m_nWireID == wireID;
    });
    if (found == m_vShapes.end())
        return;
    RecordParameters(set);
    m_pCurrentShape = *found;
    // The brackets are not re-placed on this path either, so that too falls to the caller.
    if (set)
        return; // the caller notifies when its whole operation ends
    PlaceBrackets();
    NotifyChanged();
}

void Arch::SetBeginClippingAt(const Math::Point& first, const Math::Point& second)
{
    if (m_pCurrentShape)
        m_pCurrentShape->SetBeginClippingAt(this, first, second);
}

void Arch::SetEndClippingAt(const Math::Point& first, const Math::Point& second)
{
    if (m_pCurrentShape)
        m_pCurrentShape->SetEndClippingAt(this, first, second);
}

// ---------------------------------------------------------------------------------------
// Queries.

int32_t Arch::GetCurrentShapeIndex() const
{
    for (size_t i = 0; i < m_vShapes.size(); ++i) {
        // The second test keeps a null entry in the list from matching when no form is current.
        if (m_vShapes[i] == m_pCurrentShape && m_pCurrentShape)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t Arch::GetCurrentWireID() const
{
    // Callers ask only while a form is current; without one there is no wire to name.
    return m_pCurrentShape ? m_pCurrentShape->m_nWireID : -1;
}

float Arch::GetLength() const
{
    return m_pCurrentShape ? m_pCurrentShape->GetLength(this) : 0.0f;
}

// Takes the form's own points into the scene. LayOutTeeth, Pick and GetToothFrame all use it, so a
// change in the order of its factors moves the teeth, the pick area and the frames together.
Math::Matrix Arch::GetMatrix() const
{
    Math::Matrix m = GetPlacementMatrix();
    m.Scale(m_ptScale.x, m_ptScale.y, m_ptScale.z);
    return m;
}

Math::Matrix Arch::GetPlacementMatrix() const
{
    Math::Matrix m;
    m.Translate(m_ptPosition.x, m_ptPosition.y, m_ptPosition.z);
    m.RotateX(m_ptRotation.x);
    m.RotateY(m_ptRotation.y);
    m.RotateZ(m_ptRotation.z);
    return m;
}

Math::Matrix Arch::GetScaleMatrix() const
{
    Math::Matrix m;
    m.Scale(m_ptScale.x, m_ptScale.y, m_ptScale.z);
    return m;
}

// Builds the tooth's axes from two points and the arch's up direction. The wire direction is kept
// exactly, while up is only a guide: where the wire climbs, up is not at right angles to it.
Math::Matrix Arch::GetToothFrame(const Math::Point& a, const Math::Point& b) const
{
    const Math::Matrix arch = GetMatrix();
    // Subtracting the transformed origin cancels the translation and leaves a pure direction;
    // normalising then removes the scale.
    Math::Vector up(Math::Point(0.0f, 0.0f, 1.0f).Transform(arch) -
                    Math::Point(0.0f, 0.0f, 0.0f).Transform(arch));
    up.Normalize();

    const Math::Point middle = (a + b) * 0.5f;
    Math::Vector direction(b - a);
    direction.Normalize();
    const Math::Vector side = up.CrossProduct(direction);
    // The double cross product gives up without its part along the wire, so upright is at right
    // angles to the direction.
    const Math::Vector upright = direction.CrossProduct(side);

    Math::Matrix rotation;
    rotation.SetFromAxes(side, upright);
    rotation.Invert();

    Math::Matrix frame;
    frame.Translate(middle.x, middle.y, middle.z);
    frame.Multiply(rotation);
    return frame;
}

// The test is written as a negated "greater than", so points with NaN coordinates also get the
// identity instead of a meaningless frame.
Math::Matrix Arch::GetMatrixAtPoints(const std::pair<Math::Point, Math::Point>& points) const
{
    // A tooth of no width has no direction along the wire.
    if (!(Math::GetDistance(points.first, points.second) > 1e-6f))
        return Math::Matrix();
    return GetToothFrame(points.first, points.second);
}

// ---------------------------------------------------------------------------------------
// Teeth along the wire.

bool Arch::LayOutTeeth(int32_t firstStart, int32_t secondStart, const ToothVisitor& visit)
{
    if (!m_pCurrentShape)
        return false;
    const std::vector<Math::Point>& form = m_pCurrentShape->m_vPoints;
    const size_t count = form.size();
    if (count < 2)
        return false;

    // Lengths are taken on the transformed points, so the arch's scale counts and the tooth widths
    // are measured off in scene units.
    const Math::Matrix matrix = GetMatrix();
    std::vector<Math::Point> placed(count);
    for (size_t i = 0; i < count; ++i)
        placed[i] = form[i].Transform(matrix);
    float total = 0.0f;
    for (size_t i = 0; i + 1 < count; ++i)
        total += Math::GetDistance(placed[i + 1], placed[i]);

    // One side: from the middle point outwards, walking the form forwards (first side) or
    // backwards from its last point (second side).
    auto side = [&](bool forwards, float middle, int32_t start) -> bool {
        // A copy, because the search moves it to the first tooth with a usable width. The offset
        // added below is that tooth's; those of skipped teeth do not count.
        int32_t tooth = start;
        Measurements::Measurement* width = FindFirstMeasuredTooth(tooth);
        if (!width)
            return false;
        float target = middle + GetToothOffset(tooth);
        bool atStart = true;
        Math::Point toothStart;
        float travelled = 0.0f;
        for (size_t s = 0; s + 1 < count; ++s) {
            const Math::Point& a = forwards ? placed[s] : placed[count - 1 - s];
            const Math::Point& b = forwards ? placed[s + 1] : placed[count - 2 - s];
            const float length = Math::GetDistance(b, a);
            // A loop rather than a single test, since several starts and ends can fall within one
            // long segment. The range is half open: a mark exactly on a joint belongs to the next
            // segment, and a segment of zero length never matches, so Along always has a
            // direction.
            while (travelled <= target && target < travelled + length) {
                const Math::Point here = Along(a, b, target - travelled);
                if (atStart) {
                    toothStart = here;
                    atStart = false;
                    // From here the target is the tooth's end, and the same segment is tested
                    // again because a narrow tooth may end in it.
                    target += width->GetValue();
                    continue;
                }
                if (visit(tooth, toothStart, here, forwards))
                    return true;
                width = FindNextMeasuredTooth(tooth);
                if (!width)
                    return false;
                target += GetToothOffset(tooth);
                atStart = true;
            }
            travelled += length;
        }
        return false;
    };

    // The sides measure from opposite ends, hence the opposite signs. With a length of 100 and an
    // offset of 2, one starts 52 from the first point and the other 48 from the last, which is the
    // same spot.
    if (side(true, total * 0.5f + m_fMiddlePointOffset, firstStart))
        return true;
    return side(false, total * 0.5f - m_fMiddlePointOffset, secondStart);
}

// The visitor always returns false, so both sides are walked to their end. Teeth without a usable
// width, or with no room on the wire, have no entry in the map.
void Arch::CalculateTeethPositions(TeethPositions& positions, int32_t firstStart, int32_t secondStart)
{
    positions.clear();
    LayOutTeeth(
        firstStart, secondStart,
        [&positions](int32_t tooth, const Math::Point& start, const Math::Point& end, bool firstSide) {
            // The point farther along the form first, on both sides.
            positions[tooth] = firstSide ? std::make_pair(end, start) : std::make_pair(start, end);
            return false;
        });
}

// ---------------------------------------------------------------------------------------
// Jaw helpers shared by both kinds.

Measurements::Measurement* Arch::GetUsableMeasurement(int32_t index) const
{
    if (!m_pGeometry)
        return nullptr;
    Measurements::Measurement* measurement = FindToothMeasurement(m_pGeometry, index);
    // A measurement that exists but is incomplete or marked unavailable is treated as missing, so
    // the layout skips that tooth.
    if (measurement && measurement->IsComplete() && !measurement->IsUnavailable())
        return measurement;
    return nullptr;
}

bool Arch::IsJawTooth(int32_t index) const
{
    const int32_t first = GetJawFirstIndex();
    return index >= first && index < first + 16;
}

// The index is changed in the caller's variable, and after a failed search within the jaw it is
// left on the quadrant's last tooth. Use it only when the result is not null.
Measurements::Measurement* Arch::FindFirstUsable(int32_t& index) const
{
    if (Measurements::Measurement* measurement = GetUsableMeasurement(index))
        return measurement;
    if (!IsJawTooth(index))
        return nullptr;
    // Last index of the quadrant: 10 / 8 * 8 + 7 gives 15, so a search from tooth 10 ends at 15.
    const int32_t last = index / 8 * 8 + 7;
    while (index < last) {
        ++index;
        if (Measurements::Measurement* measurement = GetUsableMeasurement(index))
            return measurement;
    }
    return nullptr;
}

Measurements::Measurement* Arch::FindNextUsable(int32_t& index) const
{
    // The last tooth of a quadrant has no successor; stepping from 7 to 8 would carry on in the
    // other half of the jaw.
    if (!IsJawTooth(index) || index % 8 == 7)
        return nullptr;
    ++index;
    return FindFirstUsable(index);
}

// Goes by whether a measurement exists, without the completeness test of GetUsableMeasurement.
float Arch::SumTeethWidths() const
{
    if (!m_pGeometry)
        return 0.0f;
    const int32_t first = GetJawFirstIndex();
    int32_t hundredths = 0;
    for (int32_t index = first; index < first + 16; ++index) {
        if (const Measurements::Measurement* measurement = FindToothMeasurement(m_pGeometry, index))
            hundredths += static_cast<int32_t>(measurement->GetValue() * 100.0f + 0.5f);
    }
    return static_cast<float>(hundredths * 0.01);
}

// The array starts with the jaw's quadrant 2 or 3. Upper index 10 (FDI 23) uses entry 2 and upper
// index 2 (FDI 13) entry 10; lower index 26 (FDI 43) uses entry 10.
int32_t Arch::GetOffsetEntry(int32_t index) const
{
    if (!IsJawTooth(index))
        return -1;
    if (GetJawFirstIndex() == 0)
        return index < 8 ? index + 8 : index - 8; // upper: 21-28 first, then 11-18
    return index - 16;                            // lower: 31-38 first, then 41-48
}

void Arch::SetOffsetEntry(int32_t index, float value, History::HistorySet* set)
{
    const int32_t entry = GetOffsetEntry(index);
    if (entry < 0)
        return;
    // An undo record is made only into a given set. With null the value changes unrecorded, and in
    // both cases the owner is not notified here.
    if (set)
        RecordParameters(set);
    m_fToothOffsets[entry] = value;
}

float Arch::GetOffsetEntryValue(int32_t index) const
{
    const int32_t entry = GetOffsetEntry(index);
    return entry >= 0 ? m_fToothOffsets[entry] : 0.0f;
}

// In the Bolton view teeth are tried first and the whole wire is the fallback, so the gaps between
// teeth can still be picked. Outside that view the base Pick answers alone.
int32_t Arch::PickTooth(float x, float y, const Math::Matrix& view)
{
    if (m_bLocked || !m_pCurrentShape)
        return -1;
    if (!m_bShowBolton)
        return Arch::Pick(x, y, view);

    const Math::Point pointer(x, y, 0.0f);
    int32_t hit = -1;
    LayOutTeeth(GetFirstSideStart(), GetSecondSideStart(),
                [&](int32_t tooth, const Math::Point& start, const Math::Point& end, bool) {
                    // LayOutTeeth already delivers scene points, so the view matrix alone is
                    // applied, whereas Pick starts from raw form points and needs the arch matrix
                    // too.
                    const Math::Point c = start.Transform(view);
                    const Math::Point t = end.Transform(view);
                    Math::Plane across;
                    // A third point straight along z makes the plane contain the viewing
                    // direction, so the distance measures how far the pointer is from the tooth's
                    // line on screen.
                    across.SetPlaneFromPoints(c, t, t + Math::Point(0.0f, 0.0f, 1.0f));
                    if (!(across.GetPlanePointDistance(pointer) < 0.01))
                        return false;
                    const Math::Vector normal(c - t);
                    Math::Plane atStart, atEnd;
                    atStart.SetPlaneFromPointAndNormal(c, normal);
                    atEnd.SetPlaneFromPointAndNormal(t, normal);
                    // Both planes face the same way, so a pointer between them is above one and
                    // below the other. Equal answers mean it lies past one of the ends.
                    if (atStart.IsPointAbovePlane(pointer, kSideTolerance) ==
                        atEnd.IsPointAbovePlane(pointer, kSideTolerance))
                        return false;
                    hit = tooth;
                    return true;
                });
    return hit >= 0 ? hit : Arch::Pick(x, y, view);
}

// Dragging a tooth changes the gap before it and leaves its width alone. As the layout adds gaps
// up outwards, the teeth beyond it on that side shift too.
void Arch::DragTooth(int32_t pickMode, int32_t index, const Math::Point& delta, bool record)
{
    if (index == kNoTooth) {
        // Move does its own recording, so this path leaves before the record below and one drag
        // gives one undo step.
        Move(pickMode, kNoTooth, delta, record, nullptr);
        return;
    }
    if (record)
        RecordParameters(nullptr);

    // The full length of the drag is used whatever its angle to the wire; the plane test below
    // only decides the sign. An offset of 3 and a drag of length 1 give 2 towards the middle and 4
    // away from it, within 0 to 10.
    const float distance = Math::Vector(delta).Length();
    LayOutTeeth(GetFirstSideStart(), GetSecondSideStart(),
                [&](int32_t tooth, const Math::Point& start, const Math::Point& end, bool) {
                    if (tooth != index)
                        return false;
                    Math::Plane beyondStart;
                    beyondStart.SetPlaneFromPointAndNormal(start, Math::Vector(start - end));
                    const float offset = GetToothOffset(index);
                    // Dragging past the tooth's start (towards the middle) narrows the gap.
                    const float value = beyondStart.IsPointAbovePlane(start + delta, kSideTolerance)
                                            ? std::max(0.0f, offset - distance)
                                            : std::min(10.0f, offset + distance);
                    const int32_t entry = GetOffsetEntry(index);
                    if (entry >= 0)
                        m_fToothOffsets[entry] = value;
                    // No other tooth can match, so the walk can stop.
                    return true;
                });

    if (m_pGeometry) {
        m_pGeometry->Changed2();
        m_pGeometry->Changed1();
    }
}

void Arch::LoadShapes(const JawCatalog& catalog)
{
    for (int32_t i = 0; i < GetNumberOfWiresLibrary(); ++i) {
        const int32_t library = GetWireLibraryID(i);
        for (int32_t j = 0; j < catalog.wiresSize(library); ++j) {
            // The list takes ownership; the destructor deletes the form.
            auto* shape = new ArchShape;
            shape->m_nWireID = catalog.wireID(library, j);
            const char* name = catalog.wireName(library, shape->m_nWireID);
            shape->m_strName = name ? QString::fromLatin1(name).toStdWString() : std::wstring();
            if (catalog.pointsSize(library, shape->m_nWireID) > 0) {
                for (int32_t k = 0; k < catalog.pointsSize(library, shape->m_nWireID); ++k) {
                    float x = 0.0f, y = 0.0f, z = 0.0f;
                    catalog.points(library, shape->m_nWireID, k, &x, &y, &z);
                    shape->m_vPoints.emplace_back(x, y, z);
                }
            }
            // A form is added even when the catalogue gives it no points. It can then become
            // current, which is why LayOutTeeth checks for at least two points.
            m_vShapes.push_back(shape);
        }
    }
    m_pCurrentShape = m_vShapes.empty() ? nullptr : m_vShapes.front();
}

// ---------------------------------------------------------------------------------------
// Pick and move of the whole wire.

int32_t Arch::Pick(float x, float y, const Math::Matrix& view)
{
    if (!m_pCurrentShape || m_bLocked)
        return -1;
    // View times arch matrix takes form points straight to the coordinates the pointer is given
    // in.
    Math::Matrix matrix = view;
    matrix.Multiply(GetMatrix());

    const Math::Point pointer(x, y, 0.0f);
    const std::vector<Math::Point>& form = m_pCurrentShape->m_vPoints;
    for (size_t i = 0; i + 1 < form.size(); ++i) {
        Math::Point a = form[i].Transform(matrix);
        Math::Point b = form[i + 1].Transform(matrix);
        // Depth is dropped so that the comparison with the pointer, which has z = 0, happens in
        // the screen plane.
        a.z = 0.0f;
        b.z = 0.0f;
        Math::Plane along;
        along.SetPlaneFromPoints(a, b, b + Math::Point(0.0f, 0.0f, 1.0f));
        if (!(along.GetPlanePointDistance(pointer) < 0.01))
            continue;
        const Math::Vector normal(a - b);
        Math::Plane atFirst, atSecond;
        atFirst.SetPlaneFromPointAndNormal(a, normal);
        atSecond.SetPlaneFromPointAndNormal(b, normal);
        // Different sides of the two end planes put the pointer within the segment's extent, not
        // merely on the line that continues it.
        if (atFirst.IsPointAbovePlane(pointer, kSideTolerance) !=
            atSecond.IsPointAbovePlane(pointer, kSideTolerance))
            return kNoTooth;
    }
    return -1;
}

void Arch::Move(int32_t /*pickMode*/, int32_t /*pickIndex*/, const Math::Point& delta, bool record,
                History::HistorySet* set)
{
    // The old block is recorded before the position changes, together with the arch's selection,
    // so one undo reverts both. Without record the set is ignored.
    if (record) {
        if (set) {
            RecordParameters(set);
            if (m_pGeometry)
                Arches::PartOf(m_pGeometry).SelectArch(this, set);
        } else {
            // Filled first and handed to the history afterwards, so both commands arrive as one
            // step.
            auto* own = new History::HistorySet;
            RecordParameters(own);
            if (m_pGeometry)
                Arches::PartOf(m_pGeometry).SelectArch(this, own);
            History::HistoryManager::Instance().AddSet(own);
        }
    }
    m_ptPosition += delta;
    if (m_pGeometry) {
        Arches::PartOf(m_pGeometry).PlaceBracketsOnArch(false, false, nullptr);
        m_pGeometry->Changed2();
        m_pGeometry->Modified();
    }
}

void Arch::Render()
{
    if (!m_pCurrentShape)
        return;
    m_pCurrentShape->Render(this, 0.4f);
    m_pCurrentShape->RenderClippingMarkers(this);
}

// Eight teeth to a quadrant: index 0 gives 11, index 10 gives 23 and index 31 gives 48.
int32_t Arch::GetToothFDI(int32_t index)
{
    return (index / 8 + 1) * 10 + index % 8 + 1;
}

} // namespace Arches
} // namespace Mivo
