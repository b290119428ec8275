// The generated jaw pair imported and cut into its 28 teeth through the contour panel (six
// clicks round each crown, 0.5 mm outside its outline), saved and reopened; then the set-up: the upper
// teeth moved outwards as an expansion, aligner steps made for that movement, and the
// upper teeth merged with the rest of their jaw per set-up step. Every merged step must be
// closed and hold exactly the volume of the union of its pieces, as the exact CGAL check
// program computes it from the same pieces in the same places. Every piece of both jaws
// must close and not cut into itself by that program's account.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "arches/alignersdata.h"
#include "arches/alignersteps.h"
#include "arches/architems.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobmerger.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/meshboolean/meshbooleanrun.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "importedjawsfixture.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QSignalSpy>

namespace ImportedJawsTest {

using Mivo::History::HistoryManager;

namespace {

constexpr int32_t kSetupUpperRest = 0x0700;
// How far the set-up moves each upper tooth away from the middle of the arch (mm), and the
// largest move an aligner may make.
constexpr float kExpansion = 0.5f;
constexpr float kAlignerMaxMove = 0.2f;

// A bracket on the tooth, so that the aligner steps can measure its movement.
void PlaceSetupBracket(Geometry& scene, int index)
{
    auto* bracket = new Mivo::Brackets::Bracket(&scene, index, 0);
    const Point plane[4] = {Point(1, 0, 0), Point(0, 1.5f, 0), Point(-1, 0, 1), Point(2, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        Mivo::Math::GeometryObjectPoint p;
        p.point = plane[i];
        bracket->GetSettings().SetPlanePoint(p, i);
    }
    bracket->GetSettings().SetMidPoint(0, Point(0, 0, 1));
    bracket->GetSettings().SetMidPoint(1, Point(0, 0, 5));
    bracket->GetSettings().SetMidPointsBuilt(true);
    Mivo::Brackets::ItemsOf(scene).brackets[index] = bracket;
}

Mivo::Math::Matrix Shift(float x, float y, float z)
{
    Mivo::Math::Matrix m;
    m.Translate(x, y, z);
    return m;
}

// The object's faces placed by the matrix, wound as a file winds them (anticlockwise seen
// from outside): the importer stores them the other way round.
MeshBooleanRun::Mesh SetupFileMesh(const GeometryObject& object, const Mivo::Math::Matrix& placement)
{
    MeshBooleanRun::Mesh mesh;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Point p = object.GetVertices()[i].position.Transform(placement);
        mesh.points.emplace_back(p.x, p.y, p.z);
    }
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& f = object.GetFaces()[i];
        mesh.triangles.push_back({f.c, f.b, f.a});
    }
    return mesh;
}

// The rest of the jaw as the merge unites it: itself when it closes, else closed over the
// scan's open edge. The closed copy keeps every face of the rest as it was.
std::unique_ptr<GeometryObject> SetupMergeOperand(Geometry* g, GeometryObject* rest, bool* open)
{
    *open = !rest->CheckMeshEdges(false);
    if (!*open)
        return nullptr;
    std::wstring why;
    std::unique_ptr<GeometryObject> closed(Mivo::Geometry::GeometryJobMerger::CloseOpenJaw(g, rest, &why));
    EXPECT_TRUE(closed != nullptr) << QString::fromStdWString(why).toStdString();
    return closed;
}

// The reopened cut study's set-up, aligner steps and per-step merge of the upper jaw, each
// merged step checked against the exact union of its pieces.
void SetupMergeChecked(const GeneratedJaws& jaws, const QString& path, QTemporaryDir& dir)
{
    HistoryManager::Instance().Clear();
    std::unique_ptr<Study> study(new Study(false));
    ASSERT_TRUE(RoundTrip::LoadInto(*study, path));
    Geometry* g = study->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    GeometryObject* restObject = g->GetGeometryObjectOfType(kSetupUpperRest);
    ASSERT_NE(restObject, nullptr);
    // An open scan's rest is open along the scan's edge: the merge unites it closed over
    // that edge, and the exact reference unites the same closed rest.
    bool restOpen = false;
    const std::unique_ptr<GeometryObject> closedRest = SetupMergeOperand(g, restObject, &restOpen);
    ASSERT_TRUE(!restOpen || closedRest);
    const GeometryObject* rest = closedRest ? closedRest.get() : restObject;
    if (closedRest) {
        // The closed rest holds every face of the rest unchanged, and patches over its open
        // edge only.
        const MeshReport before = Inspect(MeshOf(*restObject));
        const MeshReport after = Inspect(MeshOf(*closedRest));
        EXPECT_EQ(after.border + after.overused + after.misoriented + after.pinched, 0u) << after.Describe();
        EXPECT_GT(closedRest->GetFaceCount(), restObject->GetFaceCount());
        for (uint32_t f = 0; f < restObject->GetFaceCount(); f += 97) {
            const Mivo::Geometry::Face& a = restObject->GetFaces()[f];
            const Mivo::Geometry::Face& b = closedRest->GetFaces()[f];
            for (const std::pair<uint32_t, uint32_t>& corner :
                 {std::make_pair(a.a, b.a), std::make_pair(a.b, b.b), std::make_pair(a.c, b.c)}) {
                const Point& p = restObject->GetVertices()[corner.first].position;
                const Point& q = closedRest->GetVertices()[corner.second].position;
                ASSERT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z) << "face " << f << " of the rest moved";
            }
        }
        // Wound as the rest, enclosing more than the crowns stand out of it.
        EXPECT_EQ(after.volume > 0.0, before.volume > 0.0);
        double crowns = 0.0;
        for (const Crown* crown : jaws.Jaw(false))
            crowns += crown->volume;
        EXPECT_GT(std::fabs(after.volume), crowns);
    }

    // The lower jaw takes no part in the merge below, but its teeth and rest come out of the
    // same cut: each closed and not cutting into itself, as the exact program sees them.
    {
        std::vector<const GeometryObject*> lowerPieces;
        for (const GeometryObject* tooth : ToothObjects(*g))
            if (!Mivo::Geometry::GeometryObjectTypes::IsUpperJawObject(tooth->GetType()))
                lowerPieces.push_back(tooth);
        ASSERT_EQ(lowerPieces.size(), 14u);
        GeometryObject* lowerRest = g->GetGeometryObjectOfType(0x10000 | kSetupUpperRest);
        ASSERT_NE(lowerRest, nullptr);
        bool lowerOpen = false;
        const std::unique_ptr<GeometryObject> closedLower = SetupMergeOperand(g, lowerRest, &lowerOpen);
        ASSERT_TRUE(!lowerOpen || closedLower);
        lowerPieces.push_back(closedLower ? closedLower.get() : lowerRest);
        for (const GeometryObject* piece : lowerPieces) {
            const std::string name = QString::fromStdWString(piece->GetName()).toStdString();
            const QString file = dir.filePath("lower.stl");
            ASSERT_TRUE(MeshBooleanRun::WriteStl(SetupFileMesh(*piece, Mivo::Math::Matrix()), file));
            const MeshBooleanRun::Reference alone = MeshBooleanRun::CgalRun("info", file, QString(), QString());
            ASSERT_TRUE(alone.ran) << name;
            EXPECT_TRUE(alone.closed) << name;
            EXPECT_FALSE(alone.selfIntersecting) << name << " cuts into itself";
        }
    }

    // The set-up: every upper tooth moved outwards from the middle of the arch.
    std::vector<GeometryObject*> upperTeeth;
    for (GeometryObject* tooth : ToothObjects(*g))
        if (Mivo::Geometry::GeometryObjectTypes::IsUpperJawObject(tooth->GetType()))
            upperTeeth.push_back(tooth);
    ASSERT_EQ(upperTeeth.size(), 14u);
    double middle[2] = {0.0, 0.0};
    for (const Crown* crown : jaws.Jaw(false)) {
        middle[0] += double(crown->centre.x) / 14.0;
        middle[1] += double(crown->centre.y) / 14.0;
    }
    g->RemoveAllNamedMatrices();
    g->CreateInitialMatrices(nullptr);
    const uint32_t setupId = g->GetActiveId();
    std::map<GeometryObject*, Point> moves;
    for (GeometryObject* tooth : upperTeeth) {
        const Crown* crown = jaws.ByTooth(Mivo::Geometry::ScenePlacement::GetToothMapKey(tooth->GetType()));
        ASSERT_NE(crown, nullptr);
        ASSERT_TRUE(tooth->GetCurrentMatrix() == Mivo::Math::Matrix()) << crown->fdi << " was moved by the cut";
        const double dx = crown->centre.x - middle[0], dy = crown->centre.y - middle[1];
        const double length = std::hypot(dx, dy);
        ASSERT_GT(length, 1.0);
        const Point move(float(kExpansion * dx / length), float(kExpansion * dy / length), 0.0f);
        moves[tooth] = move;
        tooth->SetMatrix(Shift(move.x, move.y, move.z));
        PlaceSetupBracket(*g, Mivo::Geometry::ScenePlacement::GetToothMapKey(tooth->GetType()));
    }
    g->NamedMatrixSets().StoreNamedMatrices();

    // Aligner steps for the movement: none moves a tooth farther than the limit, the first
    // holds the teeth where they stood and the last where the set-up puts them.
    Mivo::Arches::CreateAlignerSteps(*g, Mivo::Arches::AlignersUpperJaw, kAlignerMaxMove, 2.0f);
    const size_t stepCount = Mivo::Arches::ItemsOf(g).alignersData.upperPositions.size();
    EXPECT_EQ(stepCount, size_t(std::ceil(kExpansion / kAlignerMaxMove)) + 1);
    const Point probe(3.0f, -2.0f, 1.0f);
    for (GeometryObject* tooth : upperTeeth) {
        SCOPED_TRACE(std::to_string(tooth->GetType()));
        const auto& steps = tooth->GetParameters().stepMatrices;
        ASSERT_EQ(steps.size(), stepCount);
        Point last = probe.Transform(steps.begin()->second);
        EXPECT_LT(std::hypot(std::hypot(last.x - probe.x, last.y - probe.y), last.z - probe.z), 1e-3);
        for (auto it = std::next(steps.begin()); it != steps.end(); ++it) {
            const Point at = probe.Transform(it->second);
            EXPECT_LE(std::hypot(std::hypot(at.x - last.x, at.y - last.y), at.z - last.z), kAlignerMaxMove + 1e-3);
            last = at;
        }
        const Point& move = moves[tooth];
        EXPECT_NEAR(last.x, probe.x + move.x, 1e-3);
        EXPECT_NEAR(last.y, probe.y + move.y, 1e-3);
    }

    // A set-up step half way, then the merge of the upper jaw per step.
    const uint32_t halfId = g->CreateNamedMatrix(L"Half way", nullptr);
    for (GeometryObject* tooth : upperTeeth) {
        const Point& move = moves[tooth];
        tooth->SetNamedMatrix(halfId, Shift(0.5f * move.x, 0.5f * move.y, 0.0f), nullptr);
    }
    // The reference per step: the teeth in the step's place, then the rest, united one by
    // one by the exact program.
    const uint32_t stepIds[2] = {setupId, halfId};
    const Mivo::Math::Matrix restPlacement = rest->GetCurrentMatrix();
    MeshBooleanRun::Reference exact[2];
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s == 0 ? "set-up" : "half way");
        QString reference;
        int piece = 0;
        auto addPiece = [&](const GeometryObject& object, const Mivo::Math::Matrix& placement) {
            const QString file = dir.filePath(QString("step%1piece%2.stl").arg(s).arg(piece));
            ASSERT_TRUE(MeshBooleanRun::WriteStl(SetupFileMesh(object, placement), file));
            // A union is only defined for pieces that do not cut into themselves.
            const MeshBooleanRun::Reference alone = MeshBooleanRun::CgalRun("info", file, QString(), QString());
            ASSERT_TRUE(alone.ran);
            ASSERT_TRUE(alone.closed) << QString::fromStdWString(object.GetName()).toStdString();
            ASSERT_FALSE(alone.selfIntersecting)
                << QString::fromStdWString(object.GetName()).toStdString() << " cuts into itself";
            if (reference.isEmpty()) {
                reference = file;
            } else {
                const QString next = dir.filePath(QString("step%1union%2.off").arg(s).arg(piece));
                const MeshBooleanRun::Reference theirs = MeshBooleanRun::CgalRun("union", reference, file, next);
                ASSERT_TRUE(theirs.ran);
                ASSERT_TRUE(theirs.closed);
                reference = next;
            }
            ++piece;
        };
        for (GeometryObject* tooth : upperTeeth) {
            addPiece(*tooth, tooth->GetNamedMatrix(stepIds[s]));
            if (::testing::Test::HasFatalFailure())
                return;
        }
        addPiece(*rest, restPlacement);
        if (::testing::Test::HasFatalFailure())
            return;
        exact[s] = MeshBooleanRun::CgalRun("info", reference, QString(), QString());
        ASSERT_TRUE(exact[s].ran);
        ASSERT_TRUE(exact[s].closed);
        ASSERT_GT(exact[s].volume, 0.0);
    }

    // Tools > Merge upper objects: one merged object per set-up step.
    std::map<GeometryObject*, Point> shownBefore;
    for (GeometryObject* tooth : upperTeeth)
        shownBefore[tooth] = Point(0, 0, 0).Transform(tooth->GetCurrentMatrix());
    const size_t before = g->GetGeometryObjects().size();
    HistoryManager::Instance().Clear();
    Mivo::Geometry::GeometryJobMerger merger(g);
    QSignalSpy finished(&merger, &Mivo::Geometry::GeometryJobMerger::finished);
    QSignalSpy errors(&merger, &Mivo::Geometry::GeometryJobMerger::returnError);
    merger.mergeUpperObjects();
    ASSERT_EQ(errors.count(), 0) << errors.first().at(0).toString().toStdString()
                                 << " (the exact union of the same pieces closes)";
    ASSERT_EQ(finished.count(), 1);
    const std::vector<GeometryObject*>& objects = g->GetGeometryObjects();
    ASSERT_EQ(objects.size(), before + 2);
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s == 0 ? "set-up" : "half way");
        GeometryObject* merged = objects[before + size_t(s)];
        EXPECT_EQ(merged->GetType(), 0x1D00 + s);
        EXPECT_TRUE(merged->CheckMeshEdges(false));
        const MeshBooleanRun::Mesh ours = SetupFileMesh(*merged, merged->GetCurrentMatrix());
        EXPECT_EQ(MeshBooleanRun::BadEdges(ours), 0);
        const QString oursPath = dir.filePath(QString("step%1ours.stl").arg(s));
        ASSERT_TRUE(MeshBooleanRun::WriteStl(ours, oursPath));
        const MeshBooleanRun::Reference check = MeshBooleanRun::CgalRun("info", oursPath, QString(), QString());
        ASSERT_TRUE(check.ran);
        EXPECT_TRUE(check.closed);
        EXPECT_FALSE(check.selfIntersecting);
        EXPECT_NEAR(MeshBooleanRun::Volume(ours), exact[s].volume, 1e-5 * exact[s].volume);
    }
    // The teeth are shown where they were before the merge, and their set-up is unchanged.
    for (GeometryObject* tooth : upperTeeth) {
        const Point o = Point(0, 0, 0).Transform(tooth->GetCurrentMatrix());
        EXPECT_NEAR(o.x, shownBefore[tooth].x, 1e-5);
        EXPECT_NEAR(o.y, shownBefore[tooth].y, 1e-5);
        const Point set = Point(0, 0, 0).Transform(tooth->GetNamedMatrix(setupId));
        EXPECT_NEAR(set.x, moves[tooth].x, 1e-5);
        EXPECT_NEAR(set.y, moves[tooth].y, 1e-5);
    }
    HistoryManager::Instance().Clear();
}

} // namespace

TEST(CutStudySetup, ReopenedCutStudyGetsAlignerStepsAndOneExactClosedMergedJawPerStep)
{
    const GeneratedJaws& jaws = GeneratedJaws::Instance();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    if (MeshBooleanRun::CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    const CutGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("cut.qel");
    {
        // The cut the other tests of the program with this pattern share (the cut of all
        // teeth at once checks it too); this test changes the set-up, so it works on its own
        // copy, saved and opened again.
        const SharedCut& shared = SharedCutOfAllTeeth(PickPattern{6, 0.5});
        ASSERT_NE(shared.study, nullptr);
        const PanelCut& cut = shared.cut;
        ASSERT_TRUE(cut.clicksPlaced) << cut.what;
        ASSERT_TRUE(cut.cut) << cut.what << " " << QString::fromStdWString(cut.failure).toStdString();
        ASSERT_EQ(ToothObjects(*shared.study->GetSetupGeometry()).size(), 28u);
        ASSERT_TRUE(RoundTrip::SaveTo(*shared.study, path));
    }
    SetupMergeChecked(jaws, path, dir);
}

// The merge closes an open scan over its open edge only where that gives a sound model: the
// crowded pair's scans, open along one loop, close with patches that cross nothing, which the
// exact program finds closed and free of crossings; the plain crowded pair's lingual wall
// folds over itself at the scan's ends, so its open edge seen across it crosses itself, and
// the closing is refused with that reason instead of handing on a model that cuts itself.
TEST(CutStudySetup, OpenScanClosedForTheMergeOnlyWhereItsEdgeAllowsASoundModel)
{
    if (MeshBooleanRun::CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    struct Case
    {
        const char* name;
        const GeneratedJaws& jaws;
        bool closes;
    };
    const Case cases[] = {{"smooth ends", GeneratedJaws::CrowdedSmoothEnds(), true},
                          {"folded ends", GeneratedJaws::Crowded(), false}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.jaws.ok) {
            SKIP_OR_FAIL(c.jaws.error.toStdString());
        }
        std::unique_ptr<Study> study = ImportBothJaws(c.jaws);
        ASSERT_NE(study, nullptr);
        Geometry* g = study->GetSetupGeometry();
        for (int32_t code : {0, 0x10000}) {
            SCOPED_TRACE(code);
            GeometryObject* jaw = g->GetGeometryObjectOfType(code);
            ASSERT_NE(jaw, nullptr);
            const QString scanFile = dir.filePath("scan.stl");
            ASSERT_TRUE(MeshBooleanRun::WriteStl(SetupFileMesh(*jaw, Mivo::Math::Matrix()), scanFile));
            const MeshBooleanRun::Reference scan = MeshBooleanRun::CgalRun("info", scanFile, QString(), QString());
            ASSERT_TRUE(scan.ran);
            EXPECT_FALSE(scan.closed);
            EXPECT_EQ(scan.selfIntersecting, !c.closes);
            std::wstring why;
            const std::unique_ptr<GeometryObject> closed(
                Mivo::Geometry::GeometryJobMerger::CloseOpenJaw(g, jaw, &why));
            if (!c.closes) {
                EXPECT_EQ(closed, nullptr);
                EXPECT_NE(QString::fromStdWString(why).indexOf(QStringLiteral("no simple outline")), -1)
                    << QString::fromStdWString(why).toStdString();
                continue;
            }
            ASSERT_TRUE(closed != nullptr) << QString::fromStdWString(why).toStdString();
            // Every face of the scan kept, the patches added: closed, not crossing, and
            // enclosing the scan's body down to its open edge (more than the crowns alone).
            EXPECT_GT(closed->GetFaceCount(), jaw->GetFaceCount());
            const QString closedFile = dir.filePath("closed.stl");
            ASSERT_TRUE(MeshBooleanRun::WriteStl(SetupFileMesh(*closed, Mivo::Math::Matrix()), closedFile));
            const MeshBooleanRun::Reference check =
                MeshBooleanRun::CgalRun("info", closedFile, QString(), QString());
            ASSERT_TRUE(check.ran);
            EXPECT_TRUE(check.closed);
            EXPECT_FALSE(check.selfIntersecting);
            double crowns = 0.0;
            for (const Crown* crown : c.jaws.Jaw(code != 0))
                crowns += crown->volume;
            EXPECT_GT(check.volume, 5.0 * crowns);
        }
    }
}

// The second generator's jaws are an open scan (no base, the gum ending just behind the last
// molars): the rest of each jaw stays open along the scan's edge, and the merge closes it
// there, so that each step is one closed model holding the exact union of the closed rest
// and the teeth.
TEST(CutStudySetup, OpenScanCutStudyMergesEachStepClosedAndExact)
{
    const GeneratedJaws& jaws = GeneratedJaws::CrowdedSmoothEnds();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    if (MeshBooleanRun::CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    const CutGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("cut.qel");
    {
        std::unique_ptr<Study> study = ImportBothJaws(jaws);
        ASSERT_NE(study, nullptr);
        // The imported scan is open along one loop, and does not cut into itself.
        for (int32_t code : {0, 0x10000}) {
            const GeometryObject* jaw = study->GetSetupGeometry()->GetGeometryObjectOfType(code);
            ASSERT_NE(jaw, nullptr);
            const QString file = dir.filePath("scan.stl");
            ASSERT_TRUE(MeshBooleanRun::WriteStl(SetupFileMesh(*jaw, Mivo::Math::Matrix()), file));
            const MeshBooleanRun::Reference scan = MeshBooleanRun::CgalRun("info", file, QString(), QString());
            ASSERT_TRUE(scan.ran);
            EXPECT_FALSE(scan.closed);
            EXPECT_FALSE(scan.selfIntersecting) << "the generated scan " << code << " cuts into itself";
        }
        std::vector<const Crown*> all;
        for (const Crown& crown : jaws.crowns)
            all.push_back(&crown);
        const PanelCut cut = CutByPanel(*study, all, PickPattern{6, 0.0});
        ASSERT_TRUE(cut.clicksPlaced) << cut.what;
        ASSERT_TRUE(cut.cut) << cut.what << " " << QString::fromStdWString(cut.failure).toStdString();
        ASSERT_EQ(ToothObjects(*study->GetSetupGeometry()).size(), 28u);
        const GeometryObject* rest = study->GetSetupGeometry()->GetGeometryObjectOfType(kSetupUpperRest);
        ASSERT_NE(rest, nullptr);
        EXPECT_GT(Inspect(MeshOf(*rest)).border, 0u) << "the open scan's rest closed by itself";
        ASSERT_TRUE(RoundTrip::SaveTo(*study, path));
    }
    SetupMergeChecked(jaws, path, dir);
}

// The clicks the window's road makes round each upper crown of the crowded pair with smooth
// ends (six on the crown's outline, each projected to the view's pixel nearest to it and
// picked there), as that road placed them: they lie a few hundredths of a millimetre from the
// outline points the library's road clicks. Here they are clicked in the occlusal view
// straight over where the window's picks landed, which picks the same points.
struct WindowClicksOfTooth
{
    int fdi;
    std::vector<std::array<float, 2>> clicks;
};
const std::vector<WindowClicksOfTooth>& WindowRoadUpperClicks()
{
    // clang-format off
    static const std::vector<WindowClicksOfTooth> clicks = {
        {17, {{33.9551468f, 16.7681217f}, {38.9742584f, 17.1008835f}, {41.1616821f, 22.3377686f}, {36.7927895f, 25.4996376f}, {31.6647816f, 25.1742973f}, {29.5900192f, 19.936018f}}},
        {16, {{29.1830006f, 6.97444153f}, {34.7603836f, 6.75559616f}, {37.705101f, 12.0044451f}, {33.7743301f, 16.2667885f}, {28.2060585f, 16.4774361f}, {25.1434155f, 11.2398205f}}},
        {15, {{25.2831306f, 0.942052186f}, {28.99856f, -0.0476463847f}, {31.2979183f, 3.56166959f}, {28.773735f, 6.50556183f}, {25.0619621f, 7.606987f}, {22.7610016f, 3.99950242f}}},
        {14, {{20.6201477f, -4.84630489f}, {24.4454937f, -6.16329718f}, {27.1774731f, -2.7715497f}, {24.9803543f, 0.603717268f}, {21.2741776f, 2.0384438f}, {18.5436401f, -1.35084999f}}},
        {13, {{15.5052605f, -10.9669619f}, {19.4404011f, -11.9441719f}, {22.1733093f, -8.88781166f}, {20.6414604f, -5.17506409f}, {16.8188305f, -4.40644264f}, {14.2970276f, -7.24635029f}}},
        {12, {{8.93785954f, -13.3002682f}, {12.2120018f, -13.84834f}, {14.2933083f, -11.119071f}, {12.9818001f, -8.05375481f}, {9.69747829f, -7.83493805f}, {7.83449602f, -10.2431049f}}},
        {11, {{0.431742162f, -15.3596525f}, {2.59753036f, -18.8489857f}, {6.63380814f, -18.9587669f}, {9.04584026f, -15.5762587f}, {6.64211178f, -12.2898836f}, {2.9210062f, -12.2963963f}}},
        {21, {{-0.182879552f, -16.2180004f}, {-3.57646966f, -18.7252464f}, {-7.4074564f, -17.3153667f}, {-8.27573395f, -13.1558867f}, {-4.77762079f, -11.1881399f}, {-1.38335025f, -12.386344f}}},
        {22, {{-8.75008011f, -13.5578098f}, {-11.0338907f, -16.0698681f}, {-14.3141623f, -15.3122807f}, {-15.1865273f, -12.0298557f}, {-12.8921232f, -9.83732796f}, {-9.82764053f, -10.6067095f}}},
        {23, {{-14.4130182f, -10.0793839f}, {-18.0157833f, -11.9463053f}, {-21.2929802f, -9.42614174f}, {-20.5176811f, -5.39230204f}, {-17.0303974f, -3.9542892f}, {-13.9679832f, -6.2556057f}}},
        {24, {{-20.5126781f, -4.84010029f}, {-24.335928f, -6.26851463f}, {-27.0637684f, -2.87613916f}, {-24.9847393f, 0.613877416f}, {-21.1645393f, 1.93377876f}, {-18.4251347f, -1.45497668f}}},
        {25, {{-25.179924f, 0.950042725f}, {-28.891386f, -0.155832291f}, {-31.1816082f, 3.45472145f}, {-28.7767315f, 6.39991426f}, {-25.064949f, 7.49756193f}, {-22.654995f, 3.89177632f}}},
        {26, {{-29.0760078f, 6.86979675f}, {-34.6505852f, 6.65367365f}, {-37.7103729f, 11.8993692f}, {-33.6649246f, 16.157135f}, {-28.0966682f, 16.3759537f}, {-25.1517639f, 11.1351213f}}},
        {27, {{-33.955143f, 16.6568565f}, {-38.9764175f, 16.9872169f}, {-41.1657524f, 22.2273655f}, {-36.7924881f, 25.3874607f}, {-31.6672363f, 25.060379f}, {-29.4731846f, 19.823204f}}},
    };
    // clang-format on
    return clicks;
}

// Where neighbouring crowns stand so close that only the wall between them parts their holes
// (13 to 16, 23 to 25), the gum the cut closes the holes with must cross neither itself nor
// the scan, whatever the few hundredths of a millimetre by which the clicks differ: the rest,
// and the rest closed over the scan's edge as the merge unites it, cut into themselves
// nowhere by the exact check program's account.
TEST(CutStudySetup, UpperRestOfTheWindowsClicksCrossesItselfNowhere)
{
    const GeneratedJaws& jaws = GeneratedJaws::CrowdedSmoothEnds();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    if (MeshBooleanRun::CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    const CutGuard guard;
    std::vector<ToothClicks> teeth;
    for (const WindowClicksOfTooth& tooth : WindowRoadUpperClicks()) {
        const Crown* crown = nullptr;
        for (const Crown& c : jaws.crowns)
            crown = c.fdi == tooth.fdi ? &c : crown;
        ASSERT_NE(crown, nullptr) << tooth.fdi;
        std::vector<Point> clicks;
        for (const std::array<float, 2>& xy : tooth.clicks)
            clicks.emplace_back(xy[0], xy[1], 0.0f);
        teeth.push_back({crown, clicks});
    }
    ASSERT_EQ(teeth.size(), 14u);
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    const PanelCut cut = CutByPanelClicks(*study, teeth);
    ASSERT_TRUE(cut.clicksPlaced) << cut.what;
    ASSERT_TRUE(cut.cut) << cut.what << " " << QString::fromStdWString(cut.failure).toStdString();
    Geometry* g = study->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(ToothObjects(*g).size(), 14u);
    GeometryObject* rest = g->GetGeometryObjectOfType(kSetupUpperRest);
    ASSERT_NE(rest, nullptr);
    std::wstring why;
    const std::unique_ptr<GeometryObject> closed(
        Mivo::Geometry::GeometryJobMerger::CloseOpenJaw(g, rest, &why));
    ASSERT_TRUE(closed != nullptr) << QString::fromStdWString(why).toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char* name;
        const GeometryObject* object;
        bool closed;
    } pieces[] = {{"the rest", rest, false}, {"the rest closed over the scan's edge", closed.get(), true}};
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece.name);
        const QString file = dir.filePath(QStringLiteral("piece.stl"));
        ASSERT_TRUE(MeshBooleanRun::WriteStl(SetupFileMesh(*piece.object, Mivo::Math::Matrix()), file));
        const MeshBooleanRun::Reference check = MeshBooleanRun::CgalRun("info", file, QString(), QString());
        ASSERT_TRUE(check.ran);
        EXPECT_EQ(check.closed, piece.closed);
        EXPECT_FALSE(check.selfIntersecting);
    }
}

} // namespace ImportedJawsTest
