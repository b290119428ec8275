// Superimposition of one set of models onto a reference by picked point pairs: the two
// point lists, their checks and the move itself.
#include "geometry/geometry.h"

#include <QCoreApplication>
#include <QString>

#include <cmath>
#include <new>

#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesuperimposition.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"

namespace Mivo {
namespace Geometry {

// Collects pairs of picked points, warns when a new pair looks inconsistent, and then moves a
// chosen set of models onto the reference. Model picks go to registrationPoints and their targets
// to registrationCounterparts, and entries with the same index form a pair. The Add methods fill
// these lists, the Check methods compare the spacing of the newest pair on both sides, and
// Superimpose applies the comparison matrix and empties both lists. Edits add a history command
// before they change the scene parameters. Warnings leave through the static sink and never block
// a pick.
std::function<void(const QString&, const QString&)> SceneSuperimposition::superimpositionMessageSink;

namespace {

// Type codes compare as unsigned values; bounds are inclusive (attachments, whose codes
// are negative, fall outside every range that starts at 0).
bool InUnsignedRange(int code, int32_t low, int32_t high)
{
    // A negative code wraps to a huge value: -3 becomes 4294967293, which lies above any
    // non-negative high bound.
    const uint32_t c = uint32_t(code);
    return uint32_t(low) <= c && c <= uint32_t(high);
}

bool IsFirstComparedModel(int code)
{
    // These are the bounds Superimpose uses in compared-studies mode, so the models that accept
    // source points are the ones that move. Keep the two places in step.
    return InUnsignedRange(code, GeometryObjectTypes::GetFirstMaxillaType(),
                           GeometryObjectTypes::GetFirstComparedEndType());
}

// Pairs whose distances differ by more than this many millimetres are questioned.
constexpr double kSuspiciousDistance = 5.0;
constexpr double kDistanceNoise = 1e-4;

double Distance(const Math::Point& a, const Math::Point& b)
{
    // Each coordinate is widened before the subtraction, so the difference is not rounded to
    // single precision.
    const double dx = double(a.x) - double(b.x);
    const double dy = double(a.y) - double(b.y);
    const double dz = double(a.z) - double(b.z);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Looks a text up at run time under the context "Geometry". Texts marked with QT_TRANSLATE_NOOP
// must name the same context, or the lookup finds no translation.
QString Tr(const char* text)
{
    return QCoreApplication::translate("Geometry", text);
}

} // namespace

// Sorts a pick on a model into one of the two lists. In compared-studies mode the type code
// decides: first-study models give source points, other codes give targets. Otherwise the point is
// always a source point, subject to the single-mode test. A false result means that neither the
// lists nor the history changed.
bool SceneSuperimposition::AddSuperimpositionPoint(const Math::GeometryObjectPoint& point)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (Self().IsComparedStudiesMode()) {
        if (IsFirstComparedModel(point.typeCode)) {
            history.AddCommand(new (std::nothrow)
                                   History::Geometry::HistoryCommandGeometry(nullptr, 0, &Self(), nullptr));
            Self().parameters.registrationPoints.push_back(point);
            lastSuperimpositionPickWasModel = true;
        } else {
            // A point on the second compared study's models is a target, in scene coordinates.
            Math::Point target;
            // The conversion comes before the history command, so a failed one leaves no undo step
            // behind.
            if (!Self().Picking().TransformGeometryObjectPoint(point, &target))
                return false;
            history.AddCommand(new (std::nothrow)
                                   History::Geometry::HistoryCommandGeometry(nullptr, 0, &Self(), nullptr));
            Self().parameters.registrationCounterparts.push_back(target);
            lastSuperimpositionPickWasModel = false;
        }
    } else {
        const std::vector<Math::GeometryObjectPoint>& picked = Self().parameters.registrationPoints;
        // With an empty list there is nothing to compare with, so the first point is accepted on
        // any part and fixes the part for those that follow.
        if (!picked.empty() && Self().parameters.registrationFlag) {
            // Single mode: every point must lie on the part that carries the first one.
            const int firstCode = picked.front().typeCode;
            GeometryObject* first = Self().GetGeometryObjectOfType(firstCode);
            GeometryObject* object = Self().GetGeometryObjectOfType(point.typeCode);
            bool belongs;
            // Group membership takes precedence over the jaw tests, which take precedence over an
            // exact code match. Superimpose picks the objects to move in the same order, so a
            // change here must be repeated there. If either object is missing, the decision falls
            // to the type codes alone.
            if (first && object && first->IsInGroup())
                belongs = Self().GetRootGroupId(first) == Self().GetRootGroupId(object);
            else if (GeometryObjectTypes::IsLowerJawObject(firstCode))
                belongs = GeometryObjectTypes::IsLowerJawObject(point.typeCode);
            else if (GeometryObjectTypes::IsUpperJawObject(firstCode))
                belongs = GeometryObjectTypes::IsUpperJawObject(point.typeCode);
            else
                belongs = firstCode == point.typeCode;
            if (!belongs)
                return false;
        }
        // The command is constructed while the list still lacks the new point; pushing first would
        // hand it the already changed state.
        history.AddCommand(new (std::nothrow)
                               History::Geometry::HistoryCommandGeometry(nullptr, 0, &Self(), nullptr));
        Self().parameters.registrationPoints.push_back(point);
        lastSuperimpositionPickWasModel = true;
    }
    Self().NotifyModelViewsChanged();
    Self().NotifyViewsChanged();
    Self().NotifyActionsChanged();
    return true;
}

// Takes a target that is already a plain position, so no type code is examined and no part test
// applies. Clearing the flag tells CheckSuperimpositionPoints, in compared-studies mode, that the
// reference list grew last.
bool SceneSuperimposition::AddSuperimpositionTargetPoint(const Math::Point& point)
{
    History::HistoryManager::Instance().AddCommand(
        new (std::nothrow) History::Geometry::HistoryCommandGeometry(nullptr, 0, &Self(), nullptr));
    Self().parameters.registrationCounterparts.push_back(point);
    lastSuperimpositionPickWasModel = false;
    Self().NotifyViewsChanged();
    Self().NotifyActionsChanged();
    return true;
}

bool SceneSuperimposition::CheckSuperimpositionPoints()
{
    // Outside compared-studies mode this check always treats the model list as the one that grew;
    // CheckSuperimpositionPointsSecond covers the other list. In compared-studies mode the last
    // accepted pick decides.
    UpdateSuperimposition(!Self().IsComparedStudiesMode() || lastSuperimpositionPickWasModel);
    return true;
}

bool SceneSuperimposition::CheckSuperimpositionPointsSecond()
{
    UpdateSuperimposition(false);
    return true;
}

// Compares the distance between the two newest points of the grown list with the distance between
// their partners. It needs two points on each side and changes neither list, so a warning leaves
// the picks in place.
void SceneSuperimposition::UpdateSuperimposition(bool modelListGrew)
{
    const std::vector<Math::GeometryObjectPoint>& model = Self().parameters.registrationPoints;
    const std::vector<Math::Point>& reference = Self().parameters.registrationCounterparts;
    const size_t nM = model.size();
    const size_t nR = reference.size();
    if (nM < 2 || nR < 2)
        return;
    const size_t grown = modelListGrew ? nM : nR;
    const size_t other = modelListGrew ? nR : nM;
    // The newest point has no partner yet. With 3 model points and 2 targets nothing is compared;
    // once the third target arrives and that list is checked as the grown one, the pair is
    // examined.
    if (grown > other)
        return;
    // The index follows the grown list, not the longer one: with 2 model points just completed
    // against 4 targets, k is 1 and points 0 and 1 are compared on both sides.
    const size_t k = grown - 1;
    auto modelPoint = [&](size_t i) {
        // Model points are stored relative to their object, while the targets are scene positions,
        // so they are converted before measuring.
        Math::Point p = model[i].point;
        Self().Picking().TransformGeometryObjectPoint(model[i], &p);
        return p;
    };
    // For example, 12.00 mm against 6.50 mm differs by 5.50 and warns, while 12.00 against 7.00
    // stays within the limit. The test is symmetric, so it does not matter which side is longer.
    const double dM = Distance(modelPoint(k), modelPoint(k - 1));
    const double dR = Distance(reference[k], reference[k - 1]);
    // Single-precision positions carry a few micrometres of noise: a pair off by 5.00 mm
    // as shown must not warn.
    if (std::fabs(dM - dR) <= kSuspiciousDistance + kDistanceNoise)
        return;
    // The macro only marks the literal for translation, and Tr translates the chosen one below.
    // Both texts must keep %1 to %4 in the same meaning, because one chain of arguments fills
    // them.
    const char* text =
        Self().IsComparedStudiesMode()
            ? QT_TRANSLATE_NOOP(
                  "Geometry",
                  "Distance between point %1 and %2 is\n    %3 mm on first compared study\n    %4 mm "
                  "on second compared study\n\nPlease check if points are picked correctly")
            : QT_TRANSLATE_NOOP(
                  "Geometry",
                  "Distance between point %1 and %2 is\n    %3 mm on Mivo model\n    %4 mm on volume "
                  "data (DICOM files)\n\nPlease check if points are picked correctly");
    // Indexes are zero-based but the user sees numbers from one: k = 2 compares indexes 1 and 2
    // and is reported as points 2 and 3.
    const QString message = Tr(text)
                                .arg(qulonglong(k))
                                .arg(qulonglong(k + 1))
                                .arg(dM, 0, 'f', 2)
                                .arg(dR, 0, 'f', 2);
    // An empty std::function would throw when called, so without a sink the warning is dropped.
    if (superimpositionMessageSink)
        superimpositionMessageSink(QCoreApplication::translate("Geometry", "Suspicious points"), message);
}

// Bakes the new placement into the vertices of the chosen objects. A vertex v becomes S x C x O x
// v and its object matrix becomes the inverse of C, so the scene matrix cancels out when applied
// and the vertex appears at the superimposed position.
void SceneSuperimposition::Superimpose()
{
    // Products in double precision on the CPU, in the order S x C x O.
    const Math::Matrix s = Self().Drawing().GetComparisonMatrix();
    const Math::Matrix c = Self().parameters.sceneMatrix;
    Math::Matrix cInverse = c;
    if (!cInverse.Invert())
        cInverse = c;

    // Which objects move.
    int32_t low = 0;
    // This default range applies when single mode is off or no model point has been picked.
    int32_t high = GeometryObjectTypes::GetLowerJawEndType();
    bool groupMode = false;
    int groupId = 0;
    bool exactCode = false;
    int code = 0;
    // Compared-studies mode is tested first, so the single-mode flag has no influence there: the
    // first study moves and the second stays as the reference.
    if (Self().IsComparedStudiesMode()) {
        low = GeometryObjectTypes::GetFirstMaxillaType();
        high = GeometryObjectTypes::GetFirstComparedEndType();
    } else if (Self().parameters.registrationFlag && !Self().parameters.registrationPoints.empty()) {
        code = Self().parameters.registrationPoints.front().typeCode;
        GeometryObject* first = Self().GetGeometryObjectOfType(code);
        if (first && first->IsInGroup()) {
            groupMode = true;
            groupId = Self().GetRootGroupId(first);
        } else if (GeometryObjectTypes::IsLowerJawObject(code)) {
            low = GeometryObjectTypes::GetMandibleType();
            high = GeometryObjectTypes::GetLowerJawEndType();
        } else if (GeometryObjectTypes::IsUpperJawObject(code)) {
            low = 0;
            high = GeometryObjectTypes::GetUpperJawEndType();
        } else {
            exactCode = true;
        }
    }
    auto chosen = [&](GeometryObject* object) {
        if (groupMode)
            return Self().GetRootGroupId(object) == groupId;
        if (exactCode)
            return object->GetType() == code;
        return InUnsignedRange(object->GetType(), low, high);
    };

    // Without a set the models still move, only without undo.
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set)
        Self().AddOcclusionRefreshCommand(set);
    for (GeometryObject* object : Self().objects) {
        if (!object || !chosen(object))
            continue;
        // The product is rebuilt for each object because O differs, while S and C are copies taken
        // before the loop and stay the same for all of them.
        Math::Matrix t = s;
        t.Multiply(c);
        t.Multiply(object->GetCurrentMatrix());
        if (set) {
            auto* command = new (std::nothrow)
                History::Geometry::HistoryCommandGeometryObject(set, &Self(), object, nullptr, t);
            if (command) {
                // This must happen before the loop below overwrites the vertices, since the former
                // positions cannot be read from the object afterwards.
                command->KeepVertexPositions();
                set->Add(command);
            }
        }
        if (Vertex* vertices = object->GetVertices())
            for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
                vertices[i].position = vertices[i].position.Transform(t);
        // The whole former placement is now in the vertices: the object is placed by the
        // inverse scene matrix alone (a scale of its own is baked in too).
        object->GetParameters().scaleMatrix.SetIdentity();
        object->SetMatrix(cInverse);
        // Comes last, once the vertices, scale and matrix have their final values.
        object->RefreshMesh();
    }
    // Added before the colour map is switched off and the point lists are emptied, so the command
    // is built from the parameters as they were.
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
    if (Self().parameters.colourMapOn) {
        Self().parameters.colourMapOn = false;
        Self().parameters.colourMapMode = 0;
    }
    if (set && !set->IsEmpty()) {
        // AddSet hands the set over to the history manager; a set that is not handed over is
        // deleted here.
        History::HistoryManager::Instance().AddSet(set);
        Self().NotifyModified();
    } else {
        delete set;
    }
    Self().parameters.registrationPoints.clear();
    Self().parameters.registrationCounterparts.clear();
    Self().NotifyViewsChanged();
    Self().NotifyModelViewsChanged();
    Self().NotifyActionsChanged();
}

// Empties both lists under one history command, which is added even if they were already empty.
void SceneSuperimposition::ClearSuperimpositionPoints()
{
    History::HistoryManager::Instance().AddCommand(
        new (std::nothrow) History::Geometry::HistoryCommandGeometry(nullptr, 0, &Self(), nullptr));
    Self().parameters.registrationPoints.clear();
    Self().parameters.registrationCounterparts.clear();
    Self().NotifyViewsChanged();
    Self().NotifyActionsChanged();
}

void SceneSuperimposition::RemoveLastSuperimpositionModelPoint()
{
    // Returning early avoids an undo step that would change nothing.
    if (Self().parameters.registrationPoints.empty())
        return;
    History::HistoryManager::Instance().AddCommand(
        new (std::nothrow) History::Geometry::HistoryCommandGeometry(nullptr, 0, &Self(), nullptr));
    Self().parameters.registrationPoints.pop_back();
    Self().NotifyViewsChanged();
    Self().NotifyActionsChanged();
}

// Counterpart of RemoveLastSuperimpositionModelPoint for the target list. Removing from one list
// leaves the other alone, so the last point there can lose its partner until a new one is picked.
void SceneSuperimposition::RemoveLastSuperimpositionVolumePoint()
{
    if (Self().parameters.registrationCounterparts.empty())
        return;
    History::HistoryManager::Instance().AddCommand(
        new (std::nothrow) History::Geometry::HistoryCommandGeometry(nullptr, 0, &Self(), nullptr));
    Self().parameters.registrationCounterparts.pop_back();
    Self().NotifyViewsChanged();
    Self().NotifyActionsChanged();
}

// Switches the restriction to one part on or off as an undoable step. Points already picked are
// not tested again; the next pick is compared with the first point in the list.
void SceneSuperimposition::SetSuperimpositionSingleMode(bool value)
{
    if (Self().parameters.registrationFlag == value)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // Unlike Superimpose, this gives up when no set can be allocated, and the mode stays as it
    // was.
    if (!set)
        return;
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
    Self().parameters.registrationFlag = value;
    History::HistoryManager::Instance().AddSet(set);
    Self().NotifyViewsChanged();
    Self().NotifyActionsChanged();
}

} // namespace Geometry
} // namespace Mivo
