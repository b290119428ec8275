/*
 * Keeps a placed implant consistent: its layer profiles, their meshes, the boxes around them, the
 * reference point and the undo records of its changes. Build derives the generated profiles,
 * meshes the layers, measures the boxes and last sets the reference point, in that order because
 * each step reads the result of the one before. Parameter changes are recorded before they are
 * applied, since the undo command copies the parameters when it is made. A change of settings
 * instead hands the old record to the undo command and derives and builds a new copy.
 */
#include "implants/implant.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/historycommandimplant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "utils/log.h"

namespace Mivo {
namespace Implants {

namespace {

// Layer kinds the derivation reads and writes.
enum Kind : uint32_t
{
    // The values are the indexes passed to GetLayer, so they must match the layer order of the
    // settings record. Kind 2 is only read, as the source for the insert; kind 8 is the insert
    // that is written and that the sleeves follow.
    kBody = 0,
    kInsertProfile = 2,
    kSleeve = 3,
    kSleeveCylinder = 4,
    kSleeveClearance = 5,
    kSafetyZone = 6,
    kDrillChannel = 7,
    kInsert = 8
};

// Sample spacing of the safety zone along the axis, mm.
constexpr double kZoneStep = 0.05;
// The zone is sampled over the body and its margins; a body or margin longer than this
// (only damaged library or study data) gets no zone instead of an unbounded sample list.
constexpr double kMaxZoneSamples = 2.0e6;

// The scene's drill-guide insert: diameter and height to stopper, mm.
void DrillGuideInsert(const Geometry::Geometry& scene, float& diameter, float& heightToStopper)
{
    diameter = scene.GetParameters().insertDiameter;
    heightToStopper = scene.GetParameters().insertHeightToStopper;
}

// Segment i of a profile runs from radius i to radius i + 1 over height i, so a filled profile
// needs one radius more than it has heights. A height of 0 makes a step, and two empty lists clear
// the layer.
void SetProfile(ImplantLayer& layer, const std::vector<double>& heights, const std::vector<double>& radii)
{
    layer.SetHeightVector(heights);
    layer.SetRadiusVector(radii);
}

// The body's radius profile widened by a ball of radius s, as a profile sampled every
// 0.05 mm. False when the body cannot be sampled (the zone is then left alone).
bool MakeSafetyZone(const ImplantLayer& body, double s, std::vector<double>& heights,
                    std::vector<double>& radii, double& margin)
{
    const std::vector<double>& H = body.heightVector;
    const std::vector<double>& R = body.radiusVector;
    const double D = body.GetHeight();
    if (!std::isfinite(s) || s < 0.0)
        s = 0.0;
    // The limit also keeps the conversions to int below in range: at 0.05 mm a step, 2.0e6 samples
    // are 100000 mm of body and margin together.
    if (!std::isfinite(D) || D < 0.0 || s / kZoneStep + D / kZoneStep > kMaxZoneSamples) {
        Utils::Log("Safety zones object generate error: body of %g mm", D);
        return false;
    }
    // The margin is always more than s, so the outermost samples stay 0 after the widening and
    // mark where the zone ends. For s = 1.02, s / 0.05 is 20.4, which gives n = 25 and a margin of
    // 1.25 mm; a body of 10.02 mm gives Q = 201 samples, from 0 to 10.0 mm.
    const int n = 5 - int(s / -kZoneStep);
    margin = n * kZoneStep;
    const int Q = 1 - int(D / -kZoneStep);

    std::vector<float> f(size_t(n), 0.0f);
    f.reserve(size_t(2 * n + Q));
    double before = 0.0; // sum of the heights above segment i
    size_t i = 0;
    for (int q = 0; q < Q; ++q) {
        const double z = q * kZoneStep;
        // A loop and not a single test, because one 0.05 mm step can pass several short segments
        // or steps of height 0.
        while (i < H.size() && z > before + H[i]) {
            before += H[i];
            ++i;
        }
        double radius = -1.0;
        // Linear between the two radii of the segment; a segment of height 0 takes its upper
        // radius, which avoids a division by 0.
        if (i < H.size() && i + 1 < R.size())
            radius = H[i] != 0.0 ? (z - before) * (R[i + 1] - R[i]) / H[i] + R[i] : R[i];
        // Written as a negated comparison so that a NaN radius stops the sampling too, as does
        // running out of segments. The samples taken so far are kept and still make a zone.
        if (!(radius > -0.5)) {
            Utils::Log("Safety zones object generate error on step %d from %d", q, Q);
            break;
        }
        f.push_back(float(radius));
    }
    f.insert(f.end(), size_t(n), 0.0f);

    // Dilation: every sample takes the highest point of the balls around its neighbours.
    const int count = int(f.size());
    std::vector<float> g(f.size());
    // A ball centred on the profile at distance d along the axis reaches sqrt(s * s - d * d)
    // further out. With s = 1, a neighbour of radius 2 that lies 0.6 mm away gives 2 + 0.8 = 2.8.
    // The walk in each direction ends once d exceeds s, which also keeps the root real; samples of
    // practically no radius carry no ball.
    for (int a = 0; a < count; ++a) {
        double best = f[size_t(a)];
        for (int dir = -1; dir <= 1; dir += 2) {
            for (int b = a; b >= 0 && b < count; b += dir) {
                const double distance = std::abs(b - a) * kZoneStep;
                if (distance > s)
                    break;
                if (f[size_t(b)] >= 1e-4f)
                    best = std::max(best, f[size_t(b)] + std::sqrt(s * s - distance * distance));
            }
        }
        g[size_t(a)] = float(best);
    }

    // Runs of samples whose radius stays within 0.05 of the run's first become one segment.
    heights.clear();
    radii.clear();
    double run = 0.0;
    double lastValue = 0.0;
    for (int a = 0; a + 1 < count; ++a) {
        const double value = g[size_t(a)];
        // Empty samples before the zone shorten the margin, later ones end the zone. With s = 1.02
        // and a body that starts with a real radius, 5 of the 25 margin samples are empty, so the
        // margin drops from 1.25 to 1.0 mm.
        if (value < 1e-4) {
            if (radii.empty()) {
                margin -= kZoneStep;
                continue;
            }
            break;
        }
        lastValue = value;
        if (radii.empty()) {
            radii.push_back(value);
            run = kZoneStep;
        } else if (std::abs(value - radii.back()) > kZoneStep) {
            // The finished run's height leads from its first radius to this one. For samples 2.00,
            // 2.02, 2.04 and 2.06 the last differs from 2.00 by more than 0.05, so radius 2.06 is
            // stored with height 0.15.
            radii.push_back(value);
            heights.push_back(run);
            run = kZoneStep;
        } else {
            run += kZoneStep;
        }
    }
    // The run after the last change reaches down to the last sample; without it a body
    // whose lower part keeps its radius (any body with a zone size of 0) would lose that
    // part of its zone, a cylinder all of it.
    if (!radii.empty() && run > 1.5 * kZoneStep) {
        radii.push_back(lastValue);
        heights.push_back(run - kZoneStep);
    }
    return true;
}

} // namespace

Implant::Implant(const ImplantSettings* type, Geometry::Geometry* owner, const Math::Matrix* sceneMatrix,
                 Math::Matrix placement)
    : Moveable(owner), settings(nullptr)
{
    Math::Matrix m;
    if (sceneMatrix) {
        m = *sceneMatrix;
        // A scene matrix that cannot be inverted is replaced by a default matrix, so a
        // half-finished inverse never enters the placement.
        if (!m.Invert())
            m = Math::Matrix();
    }
    m.Multiply(placement);
    Moveable::SetMatrix(m);
    if (type) {
        settings = new (std::nothrow) ImplantSettings;
        if (settings) {
            *settings = *type;
            parameters.name = settings->name;
            parameters.color = settings->colour;
        }
    }
    CalculateAxes();
}

Implant::Implant(Geometry::Geometry* owner) : Moveable(owner), settings(new (std::nothrow) ImplantSettings)
{
    CalculateAxes();
}

Implant::~Implant()
{
    // Only the record now in place is the implant's to delete; records replaced by SetSettings
    // belong to their undo commands.
    delete settings;
    boundBox.DestroyBoundBox();
    bodyBoundBox.DestroyBoundBox();
}

// The numbers of these notices differ from the owner's: 4 goes to Changed0, 1 to Changed3, 5 to
// Changed2 and 0 to Changed1. Without an owner they do nothing.
void Implant::NotifyChange4()
{
    if (owner)
        owner->Changed0();
}

void Implant::NotifyChange1()
{
    if (owner)
        owner->Changed3();
}

void Implant::NotifyChange5()
{
    if (owner)
        owner->Changed2();
}

void Implant::NotifyChange0()
{
    if (owner)
        owner->Changed1();
}

void Implant::NotifyModified()
{
    if (owner)
        owner->Modified();
}

void Implant::CreateHistoryCommand(History::HistorySet* set)
{
    // The cast picks the constructor that copies the parameters; a bare nullptr would fit the
    // settings constructor equally well and not compile.
    auto* command = new (std::nothrow) History::Implants::HistoryCommandImplant(
        set, 0, owner, this, static_cast<const ImplantParameters*>(nullptr));
    if (!command)
        return;
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

void Implant::CalculateAxes()
{
    // Each axis is the reference point minus that point moved 20 mm along -z, +x and +y.
    axialAxis = Math::Vector(0.0f, 0.0f, 20.0f);
    sagittalAxis = Math::Vector(-20.0f, 0.0f, 0.0f);
    coronalAxis = Math::Vector(0.0f, -20.0f, 0.0f);
}

int Implant::HitTestManipulator(const Math::Matrix& viewProjection, const Math::Point& pointer, bool rings)
{
    if (!IsVisible() || !owner || !owner->IsTransformationEnabled())
        return 0;
    return Moveable::HitTestManipulator(viewProjection, pointer, rings);
}

const Math::Point& Implant::GetCurrentPoint() const
{
    // Any pivot index other than 1 means point 0, so a bad value cannot reach outside the two
    // elements used here.
    const int32_t index = parameters.pivotIndex == 1 ? 1 : 0;
    return parameters.centerPoints[index];
}

void Implant::SetCurrentPoint(const Math::Point& point)
{
    const int32_t index = parameters.pivotIndex == 1 ? 1 : 0;
    parameters.centerPoints[index] = point;
}

void Implant::SetMatrix(const Math::Matrix& m, bool record)
{
    History::CommandsSet set(record);
    set.Add(new (std::nothrow) History::Implants::HistoryCommandImplant(
        &set, 0, owner, this, static_cast<const ImplantParameters*>(nullptr)));
    // The reference point follows the change from the current placement to the new one.
    Math::Matrix inverse = GetMatrix();
    // The change is m times the inverse of the current matrix, so the point keeps its place
    // relative to the implant: a pure shift from x = 10 to x = 15 moves it by 5. This has to come
    // before the new matrix is stored. If the current matrix has no inverse, the point stays where
    // it is.
    if (inverse.Invert()) {
        Math::Matrix change = m;
        change.Multiply(inverse);
        SetCurrentPoint(GetCurrentPoint().Transform(change));
    }
    Moveable::SetMatrix(m);
    set.NotifyChange0();
    set.NotifyChange5();
}

bool Implant::ForEachLayer(const std::function<bool(uint32_t, ImplantLayer&)>& f) const
{
    if (!settings)
        return true;
    const uint32_t count = uint32_t(settings->GetLayers().size());
    for (uint32_t kind = 0; kind < count; ++kind) {
        ImplantLayer* layer = settings->GetLayer(kind);
        if (layer && !f(kind, *layer))
            return false;
    }
    return true;
}

bool Implant::BuildLayers()
{
    // The derivation must come first, because the meshes are built from the profiles it writes.
    GenerateSafetyZones();
    return ForEachLayer([](uint32_t, ImplantLayer& layer) { return layer.Build(); });
}

bool Implant::Build()
{
    if (settings && !BuildLayers())
        return false;
    UpdateBoundBoxes();
    UpdateReferencePoint();
    return true;
}

void Implant::NotifyParametersChanged(bool withoutSet)
{
    if (!owner)
        return;
    owner->Modified();
    // With a set, the caller gets only the Modified call from here and has to see to the other
    // notices itself.
    if (withoutSet) {
        owner->Changed0();
        owner->Changed1();
    }
}

void Implant::ChangeParameters(History::HistorySet* set,
                               const std::function<void(ImplantParameters&)>& change)
{
    if (!change)
        return;
    // The snapshot has to precede the change, or undo would bring back the new values. An empty
    // function has already returned, so it leaves no undo step.
    CreateHistoryCommand(set);
    change(parameters);
    NotifyParametersChanged(!set);
}

void Implant::SetName(const std::wstring& name, History::HistorySet* set)
{
    ChangeParameters(set, [&](ImplantParameters& p) { p.name = name; });
}

void Implant::SetColor(const Geometry::ColorRGBA& colour, History::HistorySet* set)
{
    ChangeParameters(set, [&](ImplantParameters& p) { p.color = colour; });
}

void Implant::SetLeading(bool value, History::HistorySet* set)
{
    ChangeParameters(set, [&](ImplantParameters& p) { p.leading = value; });
}

void Implant::SetLeadingAbutment(bool value, History::HistorySet* set)
{
    ChangeParameters(set, [&](ImplantParameters& p) { p.leadingAbutment = value; });
}

void Implant::SetSettings(const ImplantSettings& type, History::HistorySet* set)
{
    // A copy first: type may be this implant's own record, which the command takes over.
    ImplantSettings* replacement = new (std::nothrow) ImplantSettings;
    if (!replacement) {
        Utils::Log("Implant::SetSettings memory error");
        return;
    }
    *replacement = type;
    // This constructor takes over the old record itself, not a copy, so the old pointer must be
    // replaced below and not deleted while the command exists.
    auto* command =
        new (std::nothrow) History::Implants::HistoryCommandImplant(set, 3, owner, this, settings);
    if (command) {
        if (set)
            set->Add(command);
        else
            History::HistoryManager::Instance().AddCommand(command);
    } else {
        // Nothing can hold the old record for undo; it goes now.
        delete settings;
    }
    settings = replacement;
    // If a layer fails to build, the new record still stays in place; only the boxes and the
    // reference point keep their old values.
    if (BuildLayers()) {
        UpdateBoundBoxes();
        UpdateReferencePoint();
    }
    NotifyParametersChanged(!set);
}

void Implant::SetImplantData(const ImplantSettings& type, History::HistorySet* set)
{
    SetSettings(type, set);
}

double Implant::GetBodyFirstRadius() const
{
    const ImplantLayer* body = settings ? settings->GetLayer(kBody) : nullptr;
    return body ? body->GetFirstRadius() : 0.0;
}

double Implant::GetBodyLastRadius() const
{
    const ImplantLayer* body = settings ? settings->GetLayer(kBody) : nullptr;
    return body ? body->GetLastRadius() : 0.0;
}

double Implant::GetBodyHeight(bool onlyWhenShown) const
{
    if (onlyWhenShown && (!owner || !owner->GetParameters().showImplants))
        return 0.0;
    const ImplantLayer* body = settings ? settings->GetLayer(kBody) : nullptr;
    return body ? body->GetHeight() : 0.0;
}

double Implant::GetInsertHeight() const
{
    if (!owner || (!owner->GetParameters().showInserts && !owner->GetParameters().showSleeves) || !settings)
        return 0.0;
    // A present insert layer decides the height even if its profile is empty; the sleeve counts
    // only when there is no insert layer.
    if (const ImplantLayer* insert = settings->GetLayer(kInsert))
        return insert->GetHeight();
    if (const ImplantLayer* sleeve = settings->GetLayer(kSleeve))
        return sleeve->GetHeight();
    return 0.0;
}

void Implant::UpdateBoundBoxes()
{
    boundBox.DestroyBoundBox();
    boundBox.ResetBoundBox(Math::Point(0.0f, 0.0f, 0.0f));
    bodyBoundBox.DestroyBoundBox();
    bodyBoundBox.ResetBoundBox(Math::Point(0.0f, 0.0f, 0.0f));
    bool first = true;
    ForEachLayer([&](uint32_t kind, ImplantLayer& layer) {
        layer.UpdateBoundBox();
        const Math::BoundBox& box = layer.GetBoundBox();
        // The first layer replaces the box at the origin instead of merging with it; otherwise the
        // origin would always lie inside the box, even with all layers away from it. Without
        // layers the box at the origin remains.
        if (first) {
            boundBox.ResetBoundBox(box.min);
            boundBox.ExtendBoundBox(box.max);
            first = false;
        } else {
            boundBox.MergeBoundBox(box);
        }
        if (kind == kBody) {
            bodyBoundBox.ResetBoundBox(box.min);
            bodyBoundBox.ExtendBoundBox(box.max);
        }
        return true;
    });
}

void Implant::BuildCellTrees()
{
    ForEachLayer([](uint32_t, ImplantLayer& layer) {
        layer.BuildCellTree();
        return true;
    });
}

void Implant::UpdateReferencePoint()
{
    // Needs current boxes, so UpdateBoundBoxes goes first. A box from z = -12 to z = 0 has its
    // centre at z = -6 before the transform is applied.
    const Math::Point centre = boundBox.min + (boundBox.max - boundBox.min) * 0.5f;
    SetCurrentPoint(centre.Transform(parameters.transform));
}

void Implant::GenerateSafetyZones()
{
    if (!settings)
        return;
    ImplantSettings& s = *settings;
    ImplantLayer* body = s.GetLayer(kBody);
    // Offsets in this method grow down the axis: a smaller offset starts a profile higher up. The
    // insert is settled first because the clearance, the cylinder and the sleeve are all derived
    // from it.
    const bool bodyHasHeights = body && !body->heightVector.empty();

    // The insert and the sleeves around it.
    if (ImplantLayer* profile = s.GetLayer(kInsertProfile)) {
        ImplantLayer* insert = s.GetLayer(kInsert);
        if (profile->heightVector.empty()) {
            // No insert in the library: the scene's drill-guide insert stands in.
            if (insert && owner) {
                insert->MarkGenerated();
                float diameter = 0.0f, heightToStopper = 0.0f;
                DrillGuideInsert(*owner, diameter, heightToStopper);
                const double r = double(diameter * 0.5f);
                const double h = heightToStopper;
                if (bodyHasHeights) {
                    // The height to stopper is counted from the lower end of the body, so d is the
                    // part above the body. For h = 20 and a body of 12 mm at offset 0, the insert
                    // gets offset -8 and height 8 and ends where the body begins.
                    const double d = h - body->GetHeight();
                    insert->offset = body->offset - d;
                    // An insert of 0.1 mm or less in height or radius is dropped; its empty
                    // profile then clears the sleeves below as well.
                    if (d > 0.1 && r > 0.1) {
                        const double rim = r + double(0.05f);
                        SetProfile(*insert, {d}, {rim, rim});
                    } else {
                        SetProfile(*insert, {}, {});
                    }
                }
            }
        } else if (insert) {
            // The work goes on in a copy, so the library's own profile in kind 2 stays as it was.
            insert->Copy(*profile);
            insert->MarkGenerated();
        }

        std::vector<double> Hi, Ri;
        double m = 0.0, o = 0.0;
        if (insert) {
            Hi = insert->heightVector;
            Ri = insert->radiusVector;
            m = insert->GetMaxRadius();
            o = insert->offset;
        }
        ImplantLayer* clearance = s.GetLayer(kSleeveClearance);
        ImplantLayer* cylinder = s.GetLayer(kSleeveCylinder);
        ImplantLayer* sleeve = s.GetLayer(kSleeve);
        if (!Hi.empty()) {
            if (clearance) {
                clearance->MarkGenerated();
                // A wide 10 mm cylinder above the insert, a step of height 0 inward, the insert's
                // profile, then 10 mm more at its last radius. For an insert of height 8 and
                // radius 2.55 the heights are 10, 0, 8, 10 and the radii 4.65, 4.65, 2.55, 2.55,
                // 2.55. The offset is 10 less so that the middle part lines up with the insert.
                clearance->offset = o - 10.0;
                clearance->SetCircleSegments(36);
                std::vector<double> heights{10.0, 0.0};
                heights.insert(heights.end(), Hi.begin(), Hi.end());
                heights.push_back(10.0);
                std::vector<double> radii{m + 2.1, m + 2.1};
                radii.insert(radii.end(), Ri.begin(), Ri.end());
                radii.push_back(Ri.empty() ? 0.0 : Ri.back());
                SetProfile(*clearance, heights, radii);
            }
            if (cylinder) {
                cylinder->MarkGenerated();
                cylinder->SetStartAngle(2.0);
                // The cylinder overlaps the insert at both ends, 0.5 mm above and 0.01 mm below:
                // at offset 0 and height 8 it runs from -0.5 to 8.01.
                cylinder->offset = o - 0.5;
                double sum = 0.0;
                for (double h : Hi)
                    sum += h;
                SetProfile(*cylinder, {sum + 0.51}, {m + 2.0, m + 2.0});
            }
            if (sleeve) {
                sleeve->MarkGenerated();
                // The outer radius equals the cylinder's and stays 0.1 mm inside the wide part of
                // the clearance.
                sleeve->SetOuterRadius(m + 2.0);
                sleeve->offset = o;
                SetProfile(*sleeve, Hi, Ri);
            }
        } else {
            // Without insert heights the three layers are emptied, so that no profile from an
            // earlier derivation is left behind.
            for (ImplantLayer* layer : {clearance, cylinder, sleeve})
                if (layer)
                    SetProfile(*layer, {}, {});
        }
    }

    // The safety zone: the body widened by the safety-zone size.
    ImplantLayer* zone = s.GetLayer(kSafetyZone);
    if (bodyHasHeights && zone) {
        const double size = ApplicationSettings::ApplicationSettings::Instance().GetSafetyZoneSize();
        std::vector<double> heights, radii;
        double margin = 0.0;
        if (MakeSafetyZone(*body, size, heights, radii, margin)) {
            zone->MarkGenerated();
            // The margin returned is already trimmed to the zone's first real sample, so this
            // offset puts the zone's body samples level with the body itself.
            zone->offset = body->offset - margin;
            SetProfile(*zone, heights, radii);
        }
    }

    // The body with a 10 mm drill channel above it, for cutting objects by implants.
    ImplantLayer* channel = s.GetLayer(kDrillChannel);
    if (bodyHasHeights && channel && !body->radiusVector.empty()) {
        channel->MarkGenerated();
        // The channel starts 10 mm higher, so its lower part coincides with the body. A body of
        // height 10 with radii 2 and 1.5 gives heights 10, 0, 10 and radii 2, 2, 2, 1.5; the
        // segment of height 0 joins equal radii and only keeps the counts matched.
        channel->offset = body->offset - 10.0;
        std::vector<double> heights{10.0, 0.0};
        heights.insert(heights.end(), body->heightVector.begin(), body->heightVector.end());
        const double top = body->radiusVector.front();
        std::vector<double> radii{top, top};
        radii.insert(radii.end(), body->radiusVector.begin(), body->radiusVector.end());
        SetProfile(*channel, heights, radii);
    }
}

} // namespace Implants
} // namespace Mivo
