// Stripping (interproximal reduction): the extra space of a tooth along the Fiorelli arch
// or the wire arch of its jaw grows in 0.1 mm steps until the gap of the picked pair exceeds
// the wanted value; every bracketed tooth is then carried from its old set-up place to its
// new one. The tooth-distance edits of the view set a stripping value on the arch the same
// way, and the minimum distance of a contact through the gap search.
#include "arches/archscenestripping.h"

#include "arches/arch.h"
#include "arches/archcurve.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archscenepart.h"
#include "arches/archscenesetup.h"
#include "arches/archtoothlayout.h"
#include "arches/fiorelliarch.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "brackets/toothprescriptionroth.h"
#include "geometry/geometry.h"
#include "geometry/geometryinterproximalcontacts.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/log.h"

#include <limits>
#include <new>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

constexpr int kMaximumPasses = 500;
constexpr float kSpaceStep = 0.1f;

// The bracket of a tooth code, or null.
Brackets::Bracket* StrippingToothBracket(const Geometry& scene, int32_t code)
{
    const int index = ToothIndexOfTypeCode(code);
    return index < 0 ? nullptr : Brackets::ItemsOf(scene).GetToothBracketByIndex(index);
}

Math::Matrix SetupMatrix(const Geometry& scene, GeometryObject* tooth, const Arches::FiorelliArch& arch)
{
    static const Brackets::ToothPrescriptionRoth prescription;
    ToothSetupRecord record;
    record.tooth = tooth;
    record.prescription = &prescription;
    record.arch = &arch;
    Math::Matrix m;
    CalculateToothSetupMatrixFromArch(m, scene, record);
    return m;
}

Math::Matrix WireSetupMatrix(const Geometry& scene, GeometryObject* tooth, const WireArchData& arch)
{
    static const Brackets::ToothPrescriptionRoth prescription;
    WireToothSetupRecord record;
    record.tooth = tooth;
    record.prescription = &prescription;
    record.arch = &arch;
    Math::Matrix m;
    CalculateToothSetupMatrixFrom3DArch(m, scene, record);
    return m;
}

// The tooth's current matrix carried from its set-up under one wire state to that under
// the other, through its bracket's tooth frame (the matrix itself without one).
Math::Matrix WireMovedMatrix(const Geometry& scene, GeometryObject* object, const WireArchData& before,
                             const WireArchData& after)
{
    const Brackets::Bracket* bracket = StrippingToothBracket(scene, object->GetType());
    if (!bracket)
        return object->GetMatrix();
    const Math::Matrix frameBefore = bracket->CalculateToothFrame(WireSetupMatrix(scene, object, before));
    Math::Matrix result = bracket->CalculateToothFrame(WireSetupMatrix(scene, object, after));
    if (!result.Invert())
        return object->GetMatrix();
    result.Multiply(frameBefore);
    result.Multiply(object->GetMatrix());
    return result;
}

// The tooth's current matrix carried from its set-up under one Fiorelli arch state to that
// under the other, through its bracket's tooth frame (the matrix itself without one).
Math::Matrix SetupMovedMatrix(const Geometry& scene, GeometryObject* object,
                              const Arches::FiorelliArch& before, const Arches::FiorelliArch& after)
{
    if (!object)
        return Math::Matrix();
    const Brackets::Bracket* bracket = StrippingToothBracket(scene, object->GetType());
    if (!bracket)
        return object->GetMatrix();
    const Math::Matrix frameBefore = bracket->CalculateToothFrame(SetupMatrix(scene, object, before));
    Math::Matrix result = bracket->CalculateToothFrame(SetupMatrix(scene, object, after));
    // A frame without inverse (a bracket without its points) leaves the tooth where it is.
    if (!result.Invert())
        return object->GetMatrix();
    result.Multiply(frameBefore);
    result.Multiply(object->GetMatrix());
    return result;
}

// Opens the gap between teeth a and b (indices 0..31) beyond x mm on the wire tooth layout
// of the pair's jaw, every bracketed tooth carried with it; one undo step.
void OpenGapOnWireArch(Geometry& scene, int a, int b, float x);

} // namespace

namespace {

// The two teeth a stripping is between, or false (and the reason logged) when either is
// missing or not a tooth.
bool StrippingPair(Geometry& scene, int a, int b, GeometryObject** first, GeometryObject** second)
{
    *first = scene.GetToothObject(a);
    *second = scene.GetToothObject(b);
    if (!*first || !*second) {
        Utils::Log("Stripping: from or to object not found");
        return false;
    }
    if (!GeometryObjectTypes::IsToothOrAttachment((*first)->GetType()) ||
        !GeometryObjectTypes::IsToothOrAttachment((*second)->GetType())) {
        Utils::Log("Stripping: from or to object are not tooth");
        return false;
    }
    return true;
}

// The stripping edits' own undo step, opened with the scene's snapshot.
History::HistorySet* OpenStrippingSet(Geometry* scene)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
    return set;
}

// The gum of the jaw of code follows the teeth, the step is committed and the contacts
// measured again.
void FinishStripping(Geometry* scene, int32_t code, History::HistorySet* set)
{
    scene->Placement().CalculateSoftTissueMovement(GeometryObjectTypes::IsUpperJawObject(code),
                                       GeometryObjectTypes::IsLowerJawObject(code), set, true);
    History::HistoryManager::Instance().AddSet(set);
    FindInterproximalContacts(scene);
    scene->Changed0();
    scene->Changed1();
}

// Every bracketed tooth takes the matrix the arch change gives it, in the set.
template <class Moved> void CarryBracketedTeeth(Geometry& scene, History::HistorySet* set, const Moved& moved)
{
    const std::vector<GeometryObject*> list = scene.GetGeometryObjects();
    for (GeometryObject* object : list) {
        if (!object || !GeometryObjectTypes::IsToothOrAttachment(object->GetType()) ||
            !StrippingToothBracket(scene, object->GetType()))
            continue;
        object->SetMatrixWithHistory(moved(object), set);
        object->CalculateAxes();
    }
}

void OpenGapOnWireArch(Geometry& scene, int a, int b, float x)
{
    GeometryObject* first = nullptr;
    GeometryObject* second = nullptr;
    if (!StrippingPair(scene, a, b, &first, &second))
        return;
    const bool firstIsDistal = (a >= 8 && a <= 15) || (a >= 24 && a <= 31);
    const int reference = firstIsDistal ? a : b;
    Arches::Arch* arch = GeometryObjectTypes::IsUpperJawObject((firstIsDistal ? first : second)->GetType())
                             ? static_cast<Arches::Arch*>(scene.archMaxilla)
                             : static_cast<Arches::Arch*>(scene.archMandible);
    if (!arch)
        return;
    Arches::ArchToothLayout& layout = arch->GetToothLayout();

    History::HistorySet* set = OpenStrippingSet(&scene);
    if (!set)
        return;
    const WireArchData before = CaptureWireArchData(scene);
    layout.SetToothSpace(reference, 0.0f, set);
    WireArchData after = CaptureWireArchData(scene);
    for (int pass = 0; pass < kMaximumPasses; ++pass) {
        const GeometryParameters::ContactRecord contact =
            FindInterproximalContact(&scene, first, WireMovedMatrix(scene, first, before, after), second,
                                     WireMovedMatrix(scene, second, before, after));
        if (contact.distance > x)
            break;
        layout.SetToothSpace(reference, layout.GetToothSpace(reference) + kSpaceStep, nullptr);
        after = CaptureWireArchData(scene);
    }

    CarryBracketedTeeth(
        scene, set, [&](GeometryObject* object) { return WireMovedMatrix(scene, object, before, after); });
    FinishStripping(&scene, second->GetType(), set);
}

} // namespace

void ApplyStripping(Geometry* geometry, int32_t code, float gap)
{
    if (!geometry)
        return;
    const GeometryParameters::InterproximalContacts& cache = geometry->parameters.interproximalContacts;
    const auto found = cache.contactsByPair.lower_bound({code, std::numeric_limits<int32_t>::min()});
    if (found == cache.contactsByPair.end() || found->first.first != code)
        return;
    const int a = ToothIndexOfTypeCode(found->first.first);
    const int b = ToothIndexOfTypeCode(found->first.second);
    if (a < 0 || b < 0)
        return;
    if (Arches::PartOf(geometry).GetFiorelliArch().IsValid())
        Arches::PartOf(geometry).SetToothSpaceOnToothArch(a, b, gap);
    else
        OpenGapOnWireArch(*geometry, a, b, gap);
}

namespace {

// A stripping value of the tooth on the Fiorelli arch (kind 2), the bracketed teeth carried
// from their old set-up places to the new ones; one undo step.
void StripOnFiorelliArch(Geometry& scene, int code, int kind, int side, float amount)
{
    History::HistorySet* set = OpenStrippingSet(&scene);
    if (!set)
        return;
    Arches::FiorelliArch before(&scene);
    before = Arches::PartOf(scene).fiorelliArch;
    if (kind == 2)
        Arches::PartOf(scene).fiorelliArch.SetStripping(code, side, amount, set);
    CarryBracketedTeeth(scene, set, [&](GeometryObject* object) {
        return SetupMovedMatrix(scene, object, before, Arches::PartOf(scene).fiorelliArch);
    });
    FinishStripping(&scene, code, set);
}

// The same on the arch curve of the tooth's jaw, the teeth carried along the wire arches.
void StripOnWireArch(Geometry& scene, int code, int kind, int side, float amount)
{
    History::HistorySet* set = OpenStrippingSet(&scene);
    if (!set)
        return;
    const WireArchData before = CaptureWireArchData(scene);
    if (kind == 2) {
        Arches::ArchCurve* arch =
            GeometryObjectTypes::IsUpperJawObject(code) ? scene.upperArchRecord : scene.lowerArchRecord;
        if (arch)
            arch->SetStripping(code, side, amount, set);
    }
    const WireArchData after = CaptureWireArchData(scene);
    CarryBracketedTeeth(
        scene, set, [&](GeometryObject* object) { return WireMovedMatrix(scene, object, before, after); });
    FinishStripping(&scene, code, set);
}

} // namespace

} // namespace Geometry

namespace Arches {

void ArchScenePart::SetToothSpaceOnToothArch(int a, int b, float x)
{
    using namespace Geometry;
    GeometryObject* first = nullptr;
    GeometryObject* second = nullptr;
    if (!StrippingPair(scene, a, b, &first, &second))
        return;
    // The space opens before the member of the pair farther from the midline.
    const bool firstIsDistal = (a >= 8 && a <= 15) || (a >= 24 && a <= 31);
    const int32_t number = (firstIsDistal ? first : second)->GetType() / 256;

    History::HistorySet* set = OpenStrippingSet(&scene);
    if (!set)
        return;
    Arches::FiorelliArch before(&scene);
    before = Arches::PartOf(scene).fiorelliArch;
    Arches::PartOf(scene).fiorelliArch.SetSpace(number, 0.0f, set);
    for (int pass = 0; pass < kMaximumPasses; ++pass) {
        const GeometryParameters::ContactRecord contact = FindInterproximalContact(
            &scene, first, SetupMovedMatrix(scene, first, before, Arches::PartOf(scene).fiorelliArch), second,
            SetupMovedMatrix(scene, second, before, Arches::PartOf(scene).fiorelliArch));
        if (contact.distance > x)
            break;
        Arches::PartOf(scene).fiorelliArch.SetSpace(number, Arches::PartOf(scene).fiorelliArch.GetSpace(number) + kSpaceStep, nullptr);
    }

    CarryBracketedTeeth(scene, set, [&](GeometryObject* object) {
        return SetupMovedMatrix(scene, object, before, Arches::PartOf(scene).fiorelliArch);
    });
    FinishStripping(&scene, second->GetType(), set);
}

void ArchScenePart::ChangeToothDistance(int code, int kind, int side, float amount)
{
    using namespace Geometry;
    if (kind == 1) {
        // The minimum distance belongs to a contact; without contacts there is none to set.
        if (!scene.parameters.interproximalContacts.contacts.empty())
            ApplyStripping(&scene, code, amount);
        return;
    }
    if (Arches::PartOf(scene).fiorelliArch.IsValid())
        StripOnFiorelliArch(scene, code, kind, side, amount);
    else
        StripOnWireArch(scene, code, kind, side, amount);
}

void ArchScenePart::SetSetupLabelValue(int code, int kind, float value)
{
    using namespace Geometry;
    if (kind == 1 && !scene.parameters.interproximalContacts.contacts.empty())
        ApplyStripping(&scene, code, value);
}

} // namespace Arches
} // namespace Mivo
