/*
 * Test support that generates pairs of jaw scans with a script, imports them into a study, drives
 * the contour wizard with simulated clicks until the teeth are cut, and measures the meshes that
 * result. The crown records read beside the STL files are moved into the frame of the imported
 * pair; click targets are derived from their outlines and pass through picking into contour
 * points. Generated pairs and the cuts of all teeth are kept and shared between tests. The history
 * manager and the contours' default random seed are global state, set before a shared or guarded
 * cut and reset after it. The wizard steps depend on order: show the panel, start the
 * segmentation, focus a tooth, click, then press Next.
 */
#include "importedjawsfixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <unordered_map>

#include "contourfixtures.h"
#include "contours/contourscenepart.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesegmentation.h"
#include "geometry/scenevisibility.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "measurements/measurementitems.h"
#include "studies/study.h"
#include "support/binarystl.h"
#include "support/testutil.h"

namespace ImportedJawsTest {

namespace {

// The importer's shift of a pair centred on its first jaw: minus the centre of that jaw's
// bounding box, taken after the x mirror, in single precision as the importer takes it.
bool CentringShiftOf(const QString& stl, Point* shift)
{
    QFile file(stl);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    uint32_t count = 0;
    if (!TestUtil::StlFaceCount(data, count))
        return false;
    // Start at the opposite extremes, so that the first vertex replaces both bounds. With no faces
    // the two bounds cancel and the shift comes out as zero.
    float low[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
    float high[3] = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                     -std::numeric_limits<float>::max()};
    for (uint32_t i = 0; i < count; ++i) {
        float f[12];
        TestUtil::StlFace(data, i, f);
        for (int k = 0; k < 3; ++k) {
            // The first three floats are the face normal and are skipped; vertex k starts at 3 +
            // 3k. The x is negated before the box is taken, so low and high already belong to the
            // mirrored jaw.
            const float c[3] = {-f[3 + 3 * k], f[4 + 3 * k], f[5 + 3 * k]};
            for (int a = 0; a < 3; ++a) {
                low[a] = std::min(low[a], c[a]);
                high[a] = std::max(high[a], c[a]);
            }
        }
    }
    *shift = Point(-((low[0] + high[0]) * 0.5f), -((low[1] + high[1]) * 0.5f), -((low[2] + high[2]) * 0.5f));
    return true;
}

// Moves a point of the records into the imported frame: mirror x first, then shift, as the shift
// was measured on mirrored data. With a shift of 2, a file x of 10 becomes -10 + 2 = -8. A missing
// coordinate reads as 0 and so lands on the shift itself.
Point Imported(const QJsonValue& value, const Point& shift)
{
    const QJsonArray a = value.toArray();
    return Point(-float(a[0].toDouble()) + shift.x, float(a[1].toDouble()) + shift.y,
                 float(a[2].toDouble()) + shift.z);
}

// Even-odd test in x and y: counts the edges that cross the height y to the right of x. In a
// square from 0 to 2 the point (1, 1) passes only the edge at x = 2, one crossing, so it is
// inside. An empty outline contains nothing.
bool InsideOutline(const std::vector<Point>& outline, double x, double y)
{
    bool inside = false;
    const size_t n = outline.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = outline[i];
        const Point& b = outline[j];
        // The one-sided comparison counts a corner lying exactly at height y for just one of two
        // edges passing through it, and it skips level edges, which keeps the divisor from being
        // zero.
        if ((a.y > y) != (b.y > y) && x < (double(b.x) - a.x) * (y - a.y) / (double(b.y) - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Callers leave the set alone once it has been handed over here; a set that is not committed is
// deleted by the function that made it.
void Commit(Mivo::History::HistorySet* set)
{
    Mivo::History::HistoryManager::Instance().AddSet(set);
}

// Tooth indices run from 0 to 15 in the upper jaw and from 16 to 31 in the lower one. Next uses
// this test and its lower counterpart to skip the steps of a jaw without contours.
bool UpperHasContour(const Geometry& g)
{
    for (int i = 0; i <= 15; ++i)
        if (g.GetToothContour(i))
            return true;
    return false;
}

bool LowerHasContour(const Geometry& g)
{
    for (int i = 16; i <= 31; ++i)
        if (g.GetToothContour(i))
            return true;
    return false;
}

// Copies the binary STL from -> to without the faces that reach beyond the height cutZ on the
// side away from the crowns (side -1: below it, +1: above it).
bool WriteWithoutBase(const QString& from, const QString& to, double cutZ, int side)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = in.readAll();
    uint32_t count = 0;
    if (!TestUtil::StlFaceCount(data, count))
        return false;
    // The face count inside the copied header is out of date until it is overwritten below, when
    // the number of kept faces is known.
    QByteArray kept = data.left(TestUtil::kStlHeaderBytes);
    uint32_t left = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const char* record = TestUtil::StlFaceRecord(data, i);
        float f[12];
        TestUtil::StlFace(data, i, f);
        // One vertex beyond the cut is enough to drop the whole face, so the new rim follows
        // existing edges and is not a straight cut. With side -1 and cutZ -5, a vertex at -6 gives
        // 1 and drops its face, while one at exactly -5 gives 0 and stays.
        if (side * (double(f[5]) - cutZ) > 0.0 || side * (double(f[8]) - cutZ) > 0.0 ||
            side * (double(f[11]) - cutZ) > 0.0)
            continue;
        kept.append(record, TestUtil::kStlFaceBytes);
        ++left;
    }
    if (left == count)
        return false; // nothing was cut: the base lies nearer than expected
    kept.replace(TestUtil::kStlCountOffset, sizeof left, reinterpret_cast<const char*>(&left), sizeof left);
    QFile out(to);
    return out.open(QIODevice::WriteOnly) && out.write(kept) == kept.size();
}

// The crown records the generator wrote to the folder ({jaw}.json), in the frame of the
// pair imported from made's STL files. False, with made.error, when they cannot be read.
bool ReadCrowns(GeneratedJaws& made, const QString& folder)
{
    // Both jaws take the shift measured on the upper one, which keeps the lower crowns in place
    // relative to the upper. The path of the upper STL must therefore be set before this call.
    if (!CentringShiftOf(made.upperStl, &made.shift)) {
        made.error = QStringLiteral("the generated upper jaw cannot be read");
        return false;
    }
    for (const char* jaw : {"upper", "lower"}) {
        QFile file(folder + '/' + QString::fromLatin1(jaw) + ".json");
        if (!file.open(QIODevice::ReadOnly)) {
            made.error = QStringLiteral("no crowns file");
            return false;
        }
        // A file that does not parse gives an empty list here rather than an error; the crown
        // count after the loop catches it.
        const QJsonArray records = QJsonDocument::fromJson(file.readAll()).object().value("crowns").toArray();
        for (const QJsonValue& value : records) {
            const QJsonObject record = value.toObject();
            Crown crown;
            crown.fdi = record.value("fdi").toInt();
            crown.tooth = ContourTest::ToothIndexOfFdi(crown.fdi);
            crown.lower = crown.tooth >= 16;
            for (const QJsonValue& p : record.value("outline").toArray())
                crown.outline.push_back(Imported(p, made.shift));
            crown.centre = Imported(record.value("centre"), made.shift);
            // The height is shifted but not mirrored, since the import negates x alone.
            crown.footZ = record.value("foot_z").toDouble() + double(made.shift.z);
            crown.occlusal = record.value("occlusal").toInt();
            crown.volume = record.value("volume").toDouble();
            // Rejecting bad records here lets the later code rely on them: tooth is a valid index
            // from below, the outline can be divided into eighths, and occlusal is a plain sign
            // that can be used as a factor.
            if (crown.tooth < 0 || crown.outline.size() < 8 || crown.volume <= 0.0 ||
                (crown.occlusal != 1 && crown.occlusal != -1)) {
                made.error = QStringLiteral("a crown record without outline, foot or volume");
                return false;
            }
            made.crowns.push_back(crown);
        }
    }
    // The total covers both files, so a record missing from either jaw fails the whole pair.
    if (made.crowns.size() != 28) {
        made.error = QStringLiteral("not 28 crowns");
        return false;
    }
    return true;
}

} // namespace

// The pointers lead into crowns, so they hold only as long as this pair lives and its list is not
// changed.
std::vector<const Crown*> GeneratedJaws::Jaw(bool lower) const
{
    std::vector<const Crown*> list;
    for (const Crown& crown : crowns)
        if (crown.lower == lower)
            list.push_back(&crown);
    return list;
}

// Gives null when the pair has no crown with that index, which callers have to check.
const Crown* GeneratedJaws::ByTooth(int32_t tooth) const
{
    for (const Crown& crown : crowns)
        if (crown.tooth == tooth)
            return &crown;
    return nullptr;
}

namespace {

// The pairs made so far, to find the one a crown belongs to.
std::vector<const GeneratedJaws*>& MadeJaws()
{
    // A function static exists by the time the first pair registers itself, whichever test asks
    // first. The pointers stay good because Make holds each pair in its own allocation.
    static std::vector<const GeneratedJaws*> made;
    return made;
}

// The pair a crown record belongs to (the coarse pair when none holds it).
const GeneratedJaws& JawsOf(const Crown& crown)
{
    // Membership goes by address and not by value: a reference into a registered pair's own crowns
    // is recognised, a copy of a crown is not. The empty check comes first because front and back
    // need an element.
    for (const GeneratedJaws* jaws : MadeJaws())
        if (!jaws->crowns.empty() && &crown >= &jaws->crowns.front() && &crown <= &jaws->crowns.back())
            return *jaws;
    return GeneratedJaws::Instance();
}

} // namespace

const GeneratedJaws& GeneratedJaws::Instance()
{
    // The pair is generated on the first call and then kept, a failed one included: there is no
    // second attempt, so callers test ok and read error.
    static const GeneratedJaws& jaws = Make(kTrianglesPerJaw);
    return jaws;
}

const GeneratedJaws& GeneratedJaws::Fine()
{
    static const GeneratedJaws& jaws = Make(kFineTrianglesPerJaw);
    return jaws;
}

const GeneratedJaws& GeneratedJaws::Crowded()
{
    static const GeneratedJaws& jaws = Make(kFineTrianglesPerJaw, "make-crowded-jaws");
    return jaws;
}

const GeneratedJaws& GeneratedJaws::CrowdedSmoothEnds()
{
    static const GeneratedJaws& jaws = Make(kFineTrianglesPerJaw, "make-crowded-jaws", {"--smooth-ends"});
    return jaws;
}

// Each call runs the script again and adds a new pair; it is the function statics in the callers
// above that make a pair shared.
const GeneratedJaws& GeneratedJaws::Make(int triangles, const char* script, const QStringList& options)
{
    // Holding the pairs by pointer means that growth of this list moves only the pointers.
    // References already handed out, and the address ranges JawsOf compares, remain valid.
    static std::vector<std::unique_ptr<GeneratedJaws>> kept;
    kept.push_back(std::unique_ptr<GeneratedJaws>(new GeneratedJaws([triangles, script, options]() {
        GeneratedJaws made;
        made.dir.reset(new QTemporaryDir);
        if (!made.dir->isValid()) {
            made.error = QStringLiteral("no temporary folder");
            return made;
        }
        const QString out = QLatin1String(TestUtil::kGeneratedOut);
        // The script fills in {jaw} itself, which yields the upper and lower files that are opened
        // by name below. The caller's options are appended after these arguments.
        QStringList arguments{"--jaw", "both", "--triangles", QString::number(triangles), "--out",
                              out + "/{jaw}.stl", "--crowns-json", out + "/{jaw}.json", "--crown-volumes", "--quiet"};
        if (!TestUtil::GeneratedFiles(QString::fromLatin1(script), arguments + options, made.dir->path(),
                                      &made.error))
            return made;
        made.upperStl = made.dir->filePath("upper.stl");
        made.lowerStl = made.dir->filePath("lower.stl");
        // Comes last because ReadCrowns needs the path of the upper STL; each earlier return
        // leaves with an error text and without reaching this assignment.
        made.ok = ReadCrowns(made, made.dir->path());
        return made;
    }())));
    // Registered only once the pair sits in its final place, since the address is what gets
    // stored.
    MadeJaws().push_back(kept.back().get());
    return *kept.back();
}

const GeneratedJaws& GeneratedJaws::WithoutBase()
{
    // Derived from the coarse pair's files instead of a new run of the script, so the two differ
    // only in the faces removed. A failure of the coarse pair is passed on with its error text.
    static GeneratedJaws jaws = []() {
        GeneratedJaws made;
        const GeneratedJaws& whole = Instance();
        if (!whole.ok) {
            made.error = whole.error;
            return made;
        }
        made.dir.reset(new QTemporaryDir);
        if (!made.dir->isValid()) {
            made.error = QStringLiteral("no temporary folder");
            return made;
        }
        made.upperStl = made.dir->filePath("upper.stl");
        made.lowerStl = made.dir->filePath("lower.stl");
        // The feet in the file's frame: the import only shifts z.
        for (bool lower : {false, true}) {
            // The start values lose against the first crown's foot, whichever way the jaw is cut.
            double cutZ = lower ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
            for (const Crown* crown : whole.Jaw(lower)) {
                const double footZ = crown->footZ - double(whole.shift.z);
                // Takes the cut closest to the crowns, so that no foot has more than kBaseCutDepth
                // left beyond it. For lower feet at 3 and 4 and a depth of 2 the candidates are 1
                // and 2; the cut falls at 2, leaving 1 under the first foot and 2 under the
                // second.
                cutZ = lower ? std::max(cutZ, footZ - kBaseCutDepth) : std::min(cutZ, footZ + kBaseCutDepth);
            }
            if (!WriteWithoutBase(lower ? whole.lowerStl : whole.upperStl, lower ? made.lowerStl : made.upperStl,
                                  cutZ, lower ? -1 : 1)) {
                made.error = QStringLiteral("the jaws without base could not be written");
                return made;
            }
        }
        // The records are those of the whole pair, but ReadCrowns measures the shift on the cut
        // upper jaw. Removing the base changes the bounding box and with it the centring, so
        // outlines and feet must be placed anew.
        made.ok = ReadCrowns(made, whole.dir->path());
        return made;
    }();
    return jaws;
}

// Gives a name without a decimal point, as test names allow only letters, digits and underscores:
// four picks at an offset of 0.5 become 4Picks5TenthsMmOut. The offset is rounded to tenths, as in
// the key of the shared cuts.
std::string PickPattern::Name() const
{
    std::ostringstream out;
    out << picks << "Picks" << int(std::lround(offset * 10.0)) << "TenthsMmOut";
    return out.str();
}

// Takes evenly spaced outline points and moves each outwards along the ray from the crown's centre
// by the pattern's offset, or less where a neighbour is in the way. The z stays that of the
// outline point.
std::vector<Point> PickTargets(const Crown& crown, const PickPattern& pattern, int* pulledBack)
{
    const GeneratedJaws& jaws = JawsOf(crown);
    const size_t n = crown.outline.size();
    // Four clicks on the corners between the contacts and the labial and lingual faces; six
    // from the contact round the crown.
    const size_t start = pattern.picks == 4 ? n / 8 : 0;
    std::vector<Point> targets;
    for (int k = 0; k < pattern.picks; ++k) {
        // Multiplying before dividing spreads the picks over the whole outline even when n is no
        // multiple of them. With 32 points, four picks take 4, 12, 20 and 28, and six take 0, 5,
        // 10, 16, 21 and 26.
        const Point& p = crown.outline[(start + size_t(k) * n / size_t(pattern.picks)) % n];
        double ux = double(p.x) - crown.centre.x, uy = double(p.y) - crown.centre.y;
        const double length = std::hypot(ux, uy);
        // Relies on the outline point not coinciding with the centre in x and y, as the length is
        // the divisor.
        ux /= length;
        uy /= length;
        double d = pattern.offset;
        // Looks only at crowns of the same jaw; the opposing teeth overlap in x and y but are
        // never hit by a click on this jaw.
        const auto inNeighbour = [&](double x, double y) {
            for (const Crown& other : jaws.crowns)
                if (&other != &crown && other.lower == crown.lower && InsideOutline(other.outline, x, y))
                    return true;
            return false;
        };
        bool pulled = false;
        // Steps back 0.05 at a time until the target has left the neighbour. If the neighbour
        // covers everything beyond 0.38, an offset of 0.5 goes through 0.45 and 0.40 to 0.35. At
        // zero the loop ends and the click stays on the crown's own outline.
        while (d > 0.0 && inNeighbour(p.x + d * ux, p.y + d * uy)) {
            d = std::max(0.0, d - 0.05);
            pulled = true;
        }
        // Counts clicks and not steps, and adds to what the caller already has, so one counter can
        // serve several crowns.
        if (pulled && pulledBack)
            ++*pulledBack;
        targets.emplace_back(float(p.x + d * ux), float(p.y + d * uy), p.z);
    }
    return targets;
}

// Loads the upper jaw first and the lower one in a second pass. The order matters because the pair
// is centred on the first jaw, and ReadCrowns computes its shift from the upper one. Returns null
// when either load fails.
std::unique_ptr<Study> ImportBothJaws(const GeneratedJaws& jaws)
{
    // A new study as the main window makes one when an import finds none open.
    std::unique_ptr<Study> study(new Study(false));
    auto scene = study->MakeScene();
    scene->GetParameters().name = L"New model";
    scene->AddObserver(study.get());
    study->AddGeometry(scene);
    const Study::ImportSettings options; // the import dialog's defaults
    study->SetMaxillaImport(jaws.upperStl.toStdWString(), options, nullptr);
    if (!study->Load(nullptr, false, false) || !study->importSucceeded)
        return nullptr;
    // Cleared so that the check after the second load speaks for the lower jaw and not for the
    // success of the upper one.
    study->importSucceeded = 0;
    study->SetMandibleImport(jaws.lowerStl.toStdWString(), options, nullptr);
    if (!study->Load(nullptr, false, false) || !study->importSucceeded)
        return nullptr;
    return study;
}

namespace Panel {

// Gives null when the study has no set-up scene. The tab flags are set before the geometry is
// activated.
Geometry* Show(Study& study)
{
    Geometry* g = study.GetSetupGeometry();
    if (!g)
        return nullptr;
    // The set-up panel's flags of the scene: contour picking follows them.
    g->Panels().ShowSetupTab(true);
    g->Panels().SetContourTabVisible(true);
    study.ActivateSetupGeometry();
    return g;
}

// Takes the wizard from its start to step 1. A second call does nothing, because a step above 0 or
// a finished segmentation returns at once.
void StartManualSegmentation(Geometry& g)
{
    if (g.Picking().IsSegmentationFinished() || g.Segmentation().GetSegmentationStep() > 0)
        return;
    Mivo::Contours::PartOf(g).AnalyseModel();
    Mivo::Contours::PartOf(g).SavePreCutObjects();
    // The flag, any contours found and the step change go into one set, so they form a single
    // history entry.
    auto* set = new Mivo::History::HistorySet();
    g.Segmentation().SetSegmentationStepFlag(true, set);
    // The stage is read after the flag has been set, so that a change the flag makes to it is
    // taken into account.
    if (g.Segmentation().GetSegmentationStage() == 1)
        Mivo::Contours::PartOf(g).FindContours(set);
    Mivo::Contours::PartOf(g).SetSegmentationStep(1, set);
    Commit(set);
}

// Selects the tooth that the following clicks belong to. The clicks themselves pass no tooth, so
// this has to run before the first click on each new one.
void FocusTooth(Geometry& g, int32_t tooth)
{
    auto* set = new Mivo::History::HistorySet();
    g.SetFocusedTooth(tooth);
    g.SetMode(3);
    const int stage = g.Segmentation().GetSegmentationStage();
    if (stage == 3 || stage == 4) {
        Mivo::Contours::PartOf(g).PrepareContourTeethOrder();
        Mivo::Contours::PartOf(g).SetActiveTooth(tooth, set);
    } else if (stage == 0 || stage == 2) {
        Mivo::Contours::PartOf(g).PrepareContourTeethOrder();
        Mivo::Contours::PartOf(g).SetToothContourMode(tooth, set);
    }
    // Runs at whatever stage the scene is, so the tooth is made active even when neither branch
    // above applies.
    Mivo::Contours::PartOf(g).SetActiveTooth(tooth, set);
    Commit(set);
}

// Places one contour point as a click from the occlusal side would. The code is 0 for the upper
// jaw and 0x10000 for the lower, and is passed as both limits of the pick so that the other jaw
// cannot be hit. False means that nothing was hit or that the point was not accepted.
bool ClickOnJaw(Geometry& g, int32_t jawCode, int occlusal, double x, double y, Point* picked)
{
    // An orthographic occlusal view of the jaw alone: device x and y are the jaw's x and y,
    // the depth grows away from the occlusal side, so the nearest face under the pointer is
    // the one a click there picks.
    double m[16] = {0};
    m[0] = 1.0;
    m[5] = 1.0;
    // Turns height into depth. With occlusal 1, faces at z 5 and z 3 get the depths -5 and -3, so
    // the higher one is nearer; with -1 the order is reversed.
    m[10] = -double(occlusal);
    m[15] = 1.0;
    const Mivo::Math::Matrix view(m);
    Mivo::Math::GeometryObjectPoint hit;
    if (!g.Picking().PickGeometryObjectPoint(float(x), float(y), view, &hit, jawCode, jawCode))
        return false;
    // Filled in before the point is added, so the caller learns where the hit was even when adding
    // it fails.
    if (picked)
        *picked = hit.point;
    return g.Picking().AddGeometryObjectPoint(hit);
}

// Presses Next once. With contours in both jaws the steps run 2, 3, 4, 5, 6 and then the cut; with
// upper ones alone 2, 3, 5 and the cut; with lower ones alone 2, 4, 6 and the cut. Cases that
// break share the commit at the end, while those that return have committed or deleted the set
// themselves.
bool Next(Geometry& g, std::wstring* failure)
{
    auto* set = new Mivo::History::HistorySet();
    switch (g.Segmentation().GetSegmentationStep()) {
    case 1:
        Mivo::Contours::PartOf(g).SetSegmentationStep(2, set);
        break;
    case 2:
        if (!UpperHasContour(g) && !LowerHasContour(g)) {
            delete set;
            if (failure)
                *failure = L"No contours";
            return false;
        }
        Mivo::Contours::PartOf(g).CreateContours(set);
        // The contours are created first and the next step is chosen afterwards, from the contours
        // that then exist.
        Mivo::Contours::PartOf(g).SetSegmentationStep(UpperHasContour(g) ? 3 : 4, set);
        break;
    case 3:
        if (LowerHasContour(g)) {
            Mivo::Contours::PartOf(g).SetSegmentationStep(4, set);
        } else {
            // Without lower contours step 4 is skipped, so the accepting that step 4 would do has
            // to happen here.
            Mivo::Contours::PartOf(g).AcceptContours(set);
            Mivo::Contours::PartOf(g).PrepareContourTeethOrder();
            Mivo::Contours::PartOf(g).SetSegmentationStep(5, set);
        }
        break;
    case 4:
        Mivo::Contours::PartOf(g).AcceptContours(set);
        Mivo::Contours::PartOf(g).PrepareContourTeethOrder();
        Mivo::Contours::PartOf(g).SetSegmentationStep(UpperHasContour(g) ? 5 : 6, set);
        break;
    case 5:
    case 6:
        if (g.Segmentation().GetSegmentationStep() == 5 && LowerHasContour(g)) {
            Mivo::Contours::PartOf(g).SetSegmentationStep(6, set);
            break;
        }
        // The cut is called with a null set, so the one made above is not needed and would leak if
        // it were left.
        delete set;
        {
            std::wstring failedTeeth;
            if (Mivo::Contours::PartOf(g).ToothSegmentation(failedTeeth, nullptr))
                return true;
            if (failure)
                *failure = L"Teeth segmentation failed! Please check contours on: " + failedTeeth;
        }
        return false;
    case 7:
        // The set-up prepared as far as the model goes; the distances between neighbouring
        // teeth are drawn in the views' OpenGL context, which these tests do not have.
        Mivo::Contours::PartOf(g).SetSegmentationStep(8, set);
        // Committed here because this case returns on its own; the measurements, stored visibility
        // and mesh topology that follow are not part of the set.
        Commit(set);
        Mivo::Measurements::ItemsOf(g).InitToothMeasurementsFromTeeth();
        g.Visibility().UpdateStoredVisibility();
        for (GeometryObject* object : g.GetGeometryObjects())
            if (object && Mivo::Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
                object->CreateMeshTopology();
        g.SetUseSecondPivotPoint(true);
        return true;
    default:
        delete set;
        return true;
    }
    Commit(set);
    return true;
}

} // namespace Panel

// Counterpart of ClickOnJaw for a view along the horizontal direction side, which may have any
// length but not zero in x and y. Across is measured along the horizontal axis at right angles to
// it, height along z.
bool ClickOnJawFromSide(Geometry& g, int32_t jawCode, const Point& side, double across, double height,
                        Point* picked)
{
    const double length = std::hypot(double(side.x), double(side.y));
    const double lx = side.x / length, ly = side.y / length;
    // Rows: across = (-ly, lx, 0), up = z, depth = -side (the face nearest the viewer first).
    double m[16] = {0};
    // The matrix is stored by columns, so a row's entries lie four apart. For side (0, -1) the
    // view gives across = x, up = z and depth = y, and the face with the smallest y is the
    // nearest.
    m[0] = -ly;
    m[4] = lx;
    m[9] = 1.0;
    m[2] = -lx;
    m[6] = -ly;
    m[15] = 1.0;
    const Mivo::Math::Matrix view(m);
    Mivo::Math::GeometryObjectPoint hit;
    if (!g.Picking().PickGeometryObjectPoint(float(across), float(height), view, &hit, jawCode, jawCode))
        return false;
    if (picked)
        *picked = hit.point;
    return g.Picking().AddGeometryObjectPoint(hit);
}

// Computes the targets for each crown, then hands them over as ordinary clicks. Its count of
// targets moved out of neighbours is added to the count of clicks moved in from the scan's edge,
// so one click can count twice.
PanelCut CutByPanel(Study& study, const std::vector<const Crown*>& crowns, const PickPattern& pattern)
{
    std::vector<ToothClicks> clicks;
    int pulledBack = 0;
    for (const Crown* crown : crowns)
        clicks.push_back({crown, PickTargets(*crown, pattern, &pulledBack)});
    PanelCut result = CutByPanelClicks(study, clicks);
    result.pulledBack += pulledBack;
    return result;
}

// Plays the whole wizard on an imported study: clicks for the upper teeth, Next, clicks for the
// lower teeth, then Next until the cut is done. It stops at the first failure and says in what
// where that happened; cut is set only when the last step has been reached.
PanelCut CutByPanelClicks(Study& study, const std::vector<ToothClicks>& teeth)
{
    PanelCut result;
    Geometry* g = Panel::Show(study);
    if (!g) {
        result.what = "no set-up scene";
        return result;
    }
    Panel::StartManualSegmentation(*g);
    if (g->Segmentation().GetSegmentationStep() != 1) {
        result.what = "the segmentation did not start on step 1";
        return result;
    }
    // Step 1 takes the upper teeth, step 2 the lower ones.
    for (bool lower : {false, true}) {
        for (const ToothClicks& tooth : teeth) {
            const Crown* crown = tooth.crown;
            if (crown->lower != lower)
                continue;
            Panel::FocusTooth(*g, crown->tooth);
            // A zero side direction stands for the occlusal view, so the exact comparison with
            // zero is a switch and not a measurement.
            const bool fromSide = tooth.side.x != 0.0f || tooth.side.y != 0.0f;
            for (const Point& wanted : tooth.clicks) {
                if (fromSide) {
                    // In this view the click's x is the distance across and its y the height; its
                    // z is not used. There is no second attempt closer to the crown, so one miss
                    // ends the run.
                    if (!ClickOnJawFromSide(*g, lower ? 0x10000 : 0, tooth.side, wanted.x, wanted.y)) {
                        result.clicksPlaced = false;
                        result.what = "a click from the side round " + std::to_string(crown->fdi) + " missed";
                        return result;
                    }
                    continue;
                }
                // A click beyond the end of the scan hits nothing: the user clicks again a
                // little nearer the crown, on the last of the gum.
                Point target = wanted;
                const double ux = double(crown->centre.x) - wanted.x, uy = double(crown->centre.y) - wanted.y;
                // The lower bound keeps the division below defined when the click lies on the
                // crown's centre; the direction is then zero and the target does not move.
                const double length = std::max(1e-9, std::hypot(ux, uy));
                const int32_t jawCode = lower ? 0x10000 : 0;
                Point hit;
                bool placed = false;
                // Step 0 tries the wanted place itself, and the last of the 21 tries is 1.0 nearer
                // the centre. Each try starts from the wanted point again, so rounding does not
                // add up.
                for (int step = 0; step <= 20 && !placed; ++step) {
                    target = Point(float(wanted.x + 0.05 * step * ux / length),
                                   float(wanted.y + 0.05 * step * uy / length), wanted.z);
                    // A hit alone is not enough: the picked point must also lie within 0.001 of
                    // the target in x and in y.
                    placed = Panel::ClickOnJaw(*g, jawCode, crown->occlusal, target.x, target.y, &hit) &&
                             std::fabs(hit.x - target.x) <= 1e-3f && std::fabs(hit.y - target.y) <= 1e-3f;
                    if (placed && step > 0)
                        ++result.pulledBack;
                }
                if (!placed) {
                    result.clicksPlaced = false;
                    std::ostringstream out;
                    out << "a click around " << crown->fdi << " at (" << wanted.x << ", " << wanted.y
                        << ") did not give a contour point under it";
                    result.what = out.str();
                    return result;
                }
            }
        }
        // Moves from step 1 to step 2 between the jaws, even when no upper tooth was given,
        // because the lower clicks belong to step 2.
        if (!lower && !Panel::Next(*g, &result.failure)) {
            result.what = "Next on step 1 failed";
            return result;
        }
    }
    // The longest way from step 2 to step 7 takes five presses, so the limit of six leaves one
    // spare and still ends a wizard that goes astray.
    for (int k = 0; k < 6 && g->Segmentation().GetSegmentationStep() < 7; ++k) {
        const int before = g->Segmentation().GetSegmentationStep();
        if (!Panel::Next(*g, &result.failure)) {
            result.what = QString::fromStdWString(result.failure).toStdString();
            return result;
        }
        // Next can report success without moving on, as it does for steps it does not know, so
        // progress is checked separately.
        if (g->Segmentation().GetSegmentationStep() == before) {
            result.what = "Next did not leave step " + std::to_string(before);
            return result;
        }
    }
    // Both the step and the stage have to agree; reaching step 7 alone does not count as a cut.
    result.cut =
        g->Segmentation().GetSegmentationStep() == 7 && g->Segmentation().GetSegmentationStage() == 5;
    if (!result.cut)
        result.what = "the wizard stopped on step " + std::to_string(g->Segmentation().GetSegmentationStep());
    return result;
}

namespace {

// The shared cuts by pattern (picks, tenths of a millimetre out), taken down after the last
// test while the application object still stands.
using SharedCutKey = std::pair<int, long>;
std::map<SharedCutKey, std::unique_ptr<SharedCut>>& SharedCuts()
{
    static std::map<SharedCutKey, std::unique_ptr<SharedCut>> cuts;
    return cuts;
}

// The object is registered during static initialisation; GoogleTest takes ownership of it and
// calls TearDown after the last test.
class SharedCutsTakeDown : public ::testing::Environment
{
public:
    void TearDown() override
    {
        // Left to the function static, the studies would be destroyed only after main has
        // returned.
        SharedCuts().clear();
        Mivo::History::HistoryManager::Instance().Clear();
    }
};

::testing::Environment* const sharedCutsTakeDown =
    ::testing::AddGlobalTestEnvironment(new SharedCutsTakeDown);

} // namespace

const SharedCut& SharedCutOfAllTeeth(const PickPattern& pattern)
{
    // A reference to a map entry survives later insertions, so it can be filled in here and
    // returned. The key holds the offset in whole tenths, which makes the lookup exact where a
    // floating-point key might miss.
    std::unique_ptr<SharedCut>& entry =
        SharedCuts()[SharedCutKey(pattern.picks, std::lround(pattern.offset * 10.0))];
    if (entry)
        return *entry;
    // The entry is stored before any work is done, so a failure is shared as well and not tried
    // again. Callers have to check study and cut.
    entry.reset(new SharedCut);
    const GeneratedJaws& jaws = GeneratedJaws::Instance();
    if (!jaws.ok)
        return *entry;
    // A fresh history and the contour projection's fallback drawn from a fixed seed, so that
    // the cut is the one each test made for itself before; both put back afterwards.
    Mivo::History::HistoryManager::Instance().Clear();
    Mivo::Contours::ToothContour::SetDefaultRandomSeed(7);
    entry->study = ImportBothJaws(jaws);
    if (entry->study) {
        // The jaws are measured before the cut, while they are still whole. Index 0 holds the
        // upper volume and index 1 the lower.
        if (const Geometry* g = entry->study->GetSetupGeometry()) {
            for (bool lower : {false, true})
                if (const GeometryObject* jaw = g->GetGeometryObjectOfType(lower ? 0x10000 : 0))
                    entry->jawVolume[lower] = Inspect(MeshOf(*jaw)).volume;
        }
        std::vector<const Crown*> all;
        for (const Crown& crown : jaws.crowns)
            all.push_back(&crown);
        entry->cut = CutByPanel(*entry->study, all, pattern);
    }
    // Also reached when the import gave no study, so the global state is put back either way.
    Mivo::History::HistoryManager::Instance().Clear();
    Mivo::Contours::ToothContour::SetDefaultRandomSeed(0);
    return *entry;
}

// Type 0 is the upper jaw, hence the test for a positive type. The type check lets attachments
// through, so they are removed by a check of their own. The scene keeps ownership of the objects.
std::vector<GeometryObject*> ToothObjects(const Geometry& g)
{
    std::vector<GeometryObject*> teeth;
    for (GeometryObject* object : g.GetGeometryObjects())
        if (object && object->GetType() > 0 &&
            Mivo::Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()) && !object->IsAttachment())
            teeth.push_back(object);
    return teeth;
}

// Copies the object's mesh with its vertices moved by the given placement, or by the object's
// current matrix when none is given. The matrix is stored by columns with the translation in 12 to
// 14. The sums are done in double and rounded to float once, at the end.
Mesh MeshOf(const GeometryObject& object, const Mivo::Math::Matrix* placement)
{
    Mivo::Math::Matrix m = placement ? *placement : object.GetCurrentMatrix();
    Mesh mesh;
    mesh.points.reserve(object.GetVertexCount());
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Point& p = object.GetVertices()[i].position;
        const double x = p.x, y = p.y, z = p.z;
        mesh.points.emplace_back(float(m.m[0] * x + m.m[4] * y + m.m[8] * z + m.m[12]),
                                 float(m.m[1] * x + m.m[5] * y + m.m[9] * z + m.m[13]),
                                 float(m.m[2] * x + m.m[6] * y + m.m[10] * z + m.m[14]));
    }
    mesh.corners.reserve(size_t(object.GetFaceCount()) * 3);
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const auto& f = object.GetFaces()[i];
        mesh.corners.insert(mesh.corners.end(), {f.a, f.b, f.c});
    }
    return mesh;
}

// Corner numbers of the added mesh are raised by the points already present: after 4 points, its
// corner 0 becomes 4. Points at equal positions are not merged here; Inspect and OpenEdges join
// them by position.
void Append(Mesh& to, const Mesh& from)
{
    const uint32_t base = uint32_t(to.points.size());
    to.points.insert(to.points.end(), from.points.begin(), from.points.end());
    for (uint32_t c : from.corners)
        to.corners.push_back(base + c);
}

std::string MeshReport::Describe() const
{
    std::ostringstream out;
    out << faces << " faces, " << border << " open edges, " << overused << " edges with 3+ faces, " << misoriented
        << " edges against the winding, " << pinched << " pinched vertices, " << degenerate
        << " degenerate faces, volume " << volume;
    return out.str();
}

// The mesh's points joined by position (as bits, minus zero made plus zero: equal floats):
// each point's corner number, the count of corners and, when asked, each corner's position.
std::vector<uint32_t> CornersByPosition(const Mesh& mesh, size_t* count, std::vector<std::array<float, 3>>* at = nullptr)
{
    struct KeyHash
    {
        size_t operator()(const std::array<uint32_t, 3>& k) const
        {
            // Multiplying each coordinate's bits by a different factor keeps points with swapped
            // coordinates from sharing a hash as a matter of course.
            return (size_t(k[0]) * 73856093u) ^ (size_t(k[1]) * 19349663u) ^ (size_t(k[2]) * 83492791u);
        }
    };
    std::unordered_map<std::array<uint32_t, 3>, uint32_t, KeyHash> ids;
    ids.reserve(mesh.points.size());
    std::vector<uint32_t> idOf(mesh.points.size());
    if (at)
        at->reserve(mesh.points.size());
    for (size_t i = 0; i < mesh.points.size(); ++i) {
        const std::array<float, 3> c = {mesh.points[i].x + 0.0f, mesh.points[i].y + 0.0f, mesh.points[i].z + 0.0f};
        std::array<uint32_t, 3> key;
        std::memcpy(key.data(), c.data(), sizeof key);
        // The number offered is the size before insertion, so new corners are numbered without
        // gaps from 0 and a known position keeps its old number. Points A, B, A give 0, 1, 0 and a
        // count of 2. Callers index their arrays by these numbers, and at stays in step with them.
        const auto found = ids.emplace(key, uint32_t(ids.size()));
        if (found.second && at)
            at->push_back(c);
        idOf[i] = found.first->second;
    }
    *count = ids.size();
    return idOf;
}

// Checks the mesh as a surface and measures its volume. Points are first joined by position, so
// meshes that repeat vertices for each face are still seen as connected. Edges and vertices are
// then judged from the joined corner numbers, the volume from the coordinates.
MeshReport Inspect(const Mesh& mesh)
{
    MeshReport report;
    report.faces = mesh.FaceCount();
    size_t corners = 0;
    const std::vector<uint32_t> idOf = CornersByPosition(mesh, &corners);
    std::vector<std::array<uint32_t, 3>> faces;
    faces.reserve(report.faces);
    for (size_t f = 0; f < report.faces; ++f) {
        const std::array<uint32_t, 3> t = {idOf[mesh.corners[3 * f]], idOf[mesh.corners[3 * f + 1]],
                                           idOf[mesh.corners[3 * f + 2]]};
        // Degenerate means that two corners share a position; a flat face with three distinct
        // corners is not counted. Such faces are left out below, since a side from a corner to
        // itself is not an edge.
        if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0]) {
            ++report.degenerate;
            continue;
        }
        faces.push_back(t);
    }
    // Every edge with the faces that run it, in each direction: one entry a side of a face,
    // ordered by edge (and by face and corner within one), so that each edge's uses lie
    // together without a list of their own. The entries are bucketed by the edge's smaller
    // vertex and only each bucket (the few edges of one vertex) is sorted.
    struct Use
    {
        // The smaller corner number is in the upper 32 bits and the larger in the lower, so both
        // directions give one key: a side running from 5 to 2 has the key of 2 and 5, with forward
        // false.
        uint64_t key;
        uint32_t face, corner; // the corner at the edge's first vertex (as the face runs it)
        bool forward;          // the face runs it from the smaller vertex to the larger
        bool operator<(const Use& o) const
        {
            return key != o.key ? key < o.key : face != o.face ? face < o.face : corner < o.corner;
        }
    };
    // Counts are stored one place further on, so that adding them up turns them into start
    // positions: counts of 2, 0 and 3 become the starts 0, 2, 2 and 5.
    std::vector<uint32_t> bucketStart(corners + 1, 0);
    for (const auto& t : faces)
        for (uint32_t k = 0; k < 3; ++k)
            ++bucketStart[std::min(t[k], t[(k + 1) % 3]) + 1];
    for (size_t v = 0; v < corners; ++v)
        bucketStart[v + 1] += bucketStart[v];
    std::vector<Use> sides(faces.size() * 3);
    {
        // A separate copy serves as write positions, because the original starts are still needed
        // for sorting the buckets.
        std::vector<uint32_t> next(bucketStart.begin(), bucketStart.end() - 1);
        for (uint32_t f = 0; f < faces.size(); ++f)
            for (uint32_t k = 0; k < 3; ++k) {
                const uint32_t a = faces[f][k], b = faces[f][(k + 1) % 3];
                sides[next[std::min(a, b)]++] = {(uint64_t(std::min(a, b)) << 32) | std::max(a, b), f, k, a < b};
            }
    }
    for (size_t v = 0; v < corners; ++v)
        if (bucketStart[v + 1] - bucketStart[v] > 1)
            std::sort(sides.begin() + bucketStart[v], sides.begin() + bucketStart[v + 1]);
    // The uses of each edge: [first, last) ranges of sides.
    std::vector<std::pair<size_t, size_t>> edges;
    // The buckets are ordered by smaller corner and sorted inside, so equal keys are neighbours
    // throughout the array and one pass finds each edge's uses.
    for (size_t i = 0; i < sides.size();) {
        size_t j = i;
        while (j < sides.size() && sides[j].key == sides[i].key)
            ++j;
        edges.emplace_back(i, j);
        i = j;
    }
    // The faces round a vertex as wedges (face, corner), joined across the edges they share
    // at that vertex; a vertex with more than one group of wedges is pinched.
    std::vector<uint32_t> parent(faces.size() * 3);
    std::iota(parent.begin(), parent.end(), 0u);
    const std::function<uint32_t(uint32_t)> find = [&](uint32_t w) {
        while (parent[w] != w) {
            // Pointing each visited entry at its grandparent shortens the path for later searches.
            parent[w] = parent[parent[w]];
            w = parent[w];
        }
        return w;
    };
    const auto join = [&](uint32_t a, uint32_t b) { parent[find(a)] = find(b); };
    for (const auto& range : edges) {
        const Use* uses = sides.data() + range.first;
        const size_t count = range.second - range.first;
        // An edge inside a clean surface has two uses in opposite directions. One use makes it
        // open, more than two make it overused, and two uses in the same direction mean that the
        // faces are wound against each other.
        if (count == 1)
            ++report.border;
        else if (count > 2)
            ++report.overused;
        else if (uses[0].forward == uses[1].forward)
            ++report.misoriented;
        // Joining each further use to the first links them all. An open edge has no second use and
        // joins nothing, so the fan of faces round a border vertex still holds together through
        // its inner edges.
        for (size_t i = 1; i < count; ++i) {
            // Wedge at the edge's first vertex and at its second, for both faces.
            const auto wedgeAt = [&](const Use& u, uint32_t vertex) {
                for (uint32_t k = 0; k < 3; ++k)
                    if (faces[u.face][k] == vertex)
                        return 3 * u.face + k;
                return 3 * u.face;
            };
            const uint32_t a = uint32_t(uses[0].key >> 32), b = uint32_t(uses[0].key & 0xffffffffu);
            join(wedgeAt(uses[0], a), wedgeAt(uses[i], a));
            join(wedgeAt(uses[0], b), wedgeAt(uses[i], b));
        }
    }
    // Stores the first group seen at each vertex; a later wedge with another root marks the
    // vertex. Two cones that touch only at their tips give two groups there, so the tip is
    // pinched, while a single fan is not.
    std::vector<uint32_t> groupOf(corners, UINT32_MAX);
    std::vector<uint8_t> pinched(corners, 0);
    for (uint32_t f = 0; f < faces.size(); ++f)
        for (uint32_t k = 0; k < 3; ++k) {
            const uint32_t v = faces[f][k], root = find(3 * f + k);
            if (groupOf[v] == UINT32_MAX)
                groupOf[v] = root;
            else if (groupOf[v] != root)
                pinched[v] = 1;
        }
    report.pinched = size_t(std::count(pinched.begin(), pinched.end(), uint8_t(1)));
    // Six times the signed volume of the tetrahedron between the origin and the face. Summed over
    // a closed surface the parts outside cancel, so the position of the origin does not matter.
    const auto sixTimes = [](const Point& a, const Point& b, const Point& c) {
        return double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) +
               double(a.y) * (double(b.z) * c.x - double(b.x) * c.z) +
               double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
    };
    double six = 0.0;
    for (size_t f = 0; f < report.faces; ++f)
        six += sixTimes(mesh.points[mesh.corners[3 * f]], mesh.points[mesh.corners[3 * f + 1]],
                        mesh.points[mesh.corners[3 * f + 2]]);
    // The open edges closed loop by loop: a loop is a run of open edges joined end to end,
    // closed by the triangles from the mean of its corners along its edges, each against the
    // way its face runs the edge.
    if (report.border > 0) {
        // One position for each joined corner; points with the same number are equal, so
        // overwriting does no harm.
        std::vector<Point> at(corners);
        for (size_t i = 0; i < mesh.points.size(); ++i)
            at[idOf[i]] = mesh.points[i];
        std::vector<std::pair<uint32_t, uint32_t>> open; // as the face runs them
        for (const auto& range : edges)
            if (range.second - range.first == 1) {
                const Use& u = sides[range.first];
                open.emplace_back(faces[u.face][u.corner], faces[u.face][(u.corner + 1) % 3]);
            }
        std::vector<uint32_t> loopOf(corners);
        std::iota(loopOf.begin(), loopOf.end(), 0u);
        const std::function<uint32_t(uint32_t)> loop = [&](uint32_t v) {
            while (loopOf[v] != v)
                v = loopOf[v] = loopOf[loopOf[v]];
            return v;
        };
        // Loops that touch at a corner are joined into one group and share a single centre.
        for (const auto& e : open)
            loopOf[loop(e.first)] = loop(e.second);
        std::map<uint32_t, std::array<double, 4>> sum;
        for (const auto& e : open) {
            // Each open edge adds its starting corner, so in a simple loop each corner enters the
            // mean once.
            std::array<double, 4>& c = sum[loop(e.first)];
            c[0] += at[e.first].x;
            c[1] += at[e.first].y;
            c[2] += at[e.first].z;
            c[3] += 1.0;
        }
        for (const auto& e : open) {
            const std::array<double, 4>& c = sum[loop(e.first)];
            const Point centre(float(c[0] / c[3]), float(c[1] / c[3]), float(c[2] / c[3]));
            // The corners are passed in reverse, so the closing triangle is wound like a
            // neighbouring face and adds to the volume with the right sign.
            six += sixTimes(centre, at[e.second], at[e.first]);
        }
    }
    report.volume = six / 6.0;
    return report;
}

// Lists the edges used by exactly one side, as pairs of positions. Corner numbers differ from mesh
// to mesh but positions do not, which lets the edges of a cut jaw be compared with those of the
// scan.
std::vector<EdgeAt> OpenEdges(const Mesh& mesh)
{
    std::vector<std::array<float, 3>> at;
    size_t corners = 0;
    const std::vector<uint32_t> idOf = CornersByPosition(mesh, &corners, &at);
    // Every side of a face as its two corners, bucketed by the smaller; an edge used once is
    // a run of one in its bucket.
    std::vector<uint32_t> bucketStart(corners + 1, 0);
    for (size_t c = 0; c < mesh.FaceCount() * 3; ++c) {
        // The next corner within the same triangle: 4 leads to 5, and 5 wraps round to 3.
        const uint32_t a = idOf[mesh.corners[c]], b = idOf[mesh.corners[c - c % 3 + (c + 1) % 3]];
        // Sides whose ends coincide are skipped here and again when the buckets are filled; both
        // passes must apply the same test or the positions would not match the counts.
        if (a != b)
            ++bucketStart[std::min(a, b) + 1];
    }
    for (size_t v = 0; v < corners; ++v)
        bucketStart[v + 1] += bucketStart[v];
    std::vector<uint32_t> other(bucketStart.back());
    {
        std::vector<uint32_t> next(bucketStart.begin(), bucketStart.end() - 1);
        for (size_t c = 0; c < mesh.FaceCount() * 3; ++c) {
            const uint32_t a = idOf[mesh.corners[c]], b = idOf[mesh.corners[c - c % 3 + (c + 1) % 3]];
            if (a != b)
                other[next[std::min(a, b)]++] = std::max(a, b);
        }
    }
    std::vector<EdgeAt> open;
    for (size_t v = 0; v < corners; ++v) {
        const auto first = other.begin() + bucketStart[v], last = other.begin() + bucketStart[v + 1];
        std::sort(first, last);
        for (auto i = first; i != last;) {
            auto j = i;
            while (j != last && *j == *i)
                ++j;
            if (j - i == 1) {
                // The smaller position is written first, so the same edge gives the same record
                // whichever way its face runs it.
                const std::array<float, 3>& p = std::min(at[v], at[*i]);
                const std::array<float, 3>& q = std::max(at[v], at[*i]);
                open.push_back({p[0], p[1], p[2], q[0], q[1], q[2]});
            }
            i = j;
        }
    }
    std::sort(open.begin(), open.end());
    return open;
}

// Groups the open edges into chains through shared corners and counts those in chains that have no
// edge in common with the scan's border. If a border chain contains one scan edge and a separate
// hole has 5 edges, the result is 5. The match is exact, so border vertices must have kept their
// coordinates.
size_t OpenEdgesAwayFromTheScansEdge(const Mesh& rest, const std::vector<EdgeAt>& scanOpen)
{
    const std::vector<EdgeAt> open = OpenEdges(rest);
    std::map<std::array<float, 3>, size_t> id;
    std::vector<size_t> parent;
    // Numbers positions on first sight and extends parent at the same moment, so each number has
    // its own entry. The later loops meet known positions and only look them up.
    const auto corner = [&](const EdgeAt& e, int k) {
        const std::array<float, 3> p = {e[3 * k], e[3 * k + 1], e[3 * k + 2]};
        const auto found = id.emplace(p, parent.size());
        if (found.second)
            parent.push_back(parent.size());
        return found.first->second;
    };
    const auto find = [&parent](size_t v) {
        while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
        return v;
    };
    for (const EdgeAt& e : open) {
        const size_t a = find(corner(e, 0)), b = find(corner(e, 1));
        parent[a] = b;
    }
    const std::set<EdgeAt> scan(scanOpen.begin(), scanOpen.end());
    std::set<size_t> reaching;
    for (const EdgeAt& e : open)
        if (scan.count(e))
            reaching.insert(find(corner(e, 0)));
    size_t away = 0;
    for (const EdgeAt& e : open)
        away += reaching.count(find(corner(e, 0))) ? 0 : 1;
    return away;
}

// Gives a positive volume on either side of the plane for a mesh wound outwards. For a unit cube
// cut at half height only the top face counts above the plane: area 1 times height 0.5 is 0.5. The
// part beyond the plane has to be closed except at the plane itself.
double VolumeBeyondPlane(const Mesh& mesh, double planeZ, int side)
{
    // Gauss on the field (0, 0, z - planeZ) over the part beyond the plane: its divergence is
    // 1 and it vanishes on the plane, so only the faces' parts beyond the plane count, each
    // with its signed area seen along z times its mean height over the plane.
    double total = 0.0;
    struct V
    {
        double x, y, z;
    };
    for (size_t f = 0; f < mesh.FaceCount(); ++f) {
        V in[3];
        for (int k = 0; k < 3; ++k) {
            const Point& p = mesh.points[mesh.corners[3 * f + size_t(k)]];
            in[k] = {p.x, p.y, double(p.z) - planeZ};
        }
        // Clip the triangle to side * z >= 0.
        V out[4];
        // Clipping a triangle by one plane leaves at most four corners, which is the size of out;
        // a triangle entirely beyond the limit leaves none and the fan below does not run.
        int n = 0;
        for (int k = 0; k < 3; ++k) {
            const V& a = in[k];
            const V& b = in[(k + 1) % 3];
            const bool aIn = side * a.z >= 0.0, bIn = side * b.z >= 0.0;
            if (aIn)
                out[n++] = a;
            if (aIn != bIn) {
                // Computed only when the ends lie on different sides, so the divisor is not zero.
                // Heights of 1 and -3 give t = 0.25, a quarter of the way from a.
                const double t = a.z / (a.z - b.z);
                out[n++] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0.0};
            }
        }
        for (int k = 1; k + 1 < n; ++k) {
            const V& a = out[0];
            const V& b = out[k];
            const V& c = out[k + 1];
            // The area is signed by the winding as seen along z: faces turned upwards count as
            // positive, those turned downwards as negative, and upright ones as zero.
            const double area = 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
            total += area * (a.z + b.z + c.z) / 3.0;
        }
    }
    return total;
}

// Distance in x and y from the point to the outline, with 0 for a point inside; heights are
// ignored. An empty outline gives the largest double.
double DistanceOutside(const std::vector<Point>& outline, const Point& p)
{
    if (InsideOutline(outline, p.x, p.y))
        return 0.0;
    double best = std::numeric_limits<double>::max();
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& a = outline[i];
        const Point& b = outline[(i + 1) % n];
        const double ex = double(b.x) - a.x, ey = double(b.y) - a.y;
        const double length2 = ex * ex + ey * ey;
        // Limits the foot of the perpendicular to the edge itself. For the edge from (0, 0) to (2,
        // 0) and the point (3, 1), t is 1.5 and becomes 1, so the distance is taken to the corner,
        // about 1.41. An edge of no length uses its first corner.
        double t = length2 > 0.0 ? ((double(p.x) - a.x) * ex + (double(p.y) - a.y) * ey) / length2 : 0.0;
        t = std::max(0.0, std::min(1.0, t));
        best = std::min(best, std::hypot(a.x + t * ex - p.x, a.y + t * ey - p.y));
    }
    return best;
}

// Gives a test that cuts for itself the same empty history and seed as the shared cuts, for as
// long as the guard stands.
CutGuard::CutGuard()
{
    Mivo::History::HistoryManager::Instance().Clear();
    Mivo::Contours::ToothContour::SetDefaultRandomSeed(7);
}

// Sets the seed to 0 and not to its earlier value, so guards do not nest: the end of an inner
// guard, or a shared cut made meanwhile, also ends the seed of the outer one.
CutGuard::~CutGuard()
{
    Mivo::History::HistoryManager::Instance().Clear();
    Mivo::Contours::ToothContour::SetDefaultRandomSeed(0);
}

} // namespace ImportedJawsTest
