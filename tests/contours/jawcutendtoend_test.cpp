// Both generated jaws cut into teeth by the contour job and closed by its cone step: every
// tooth a closed, outward surface (by our own edge count, admesh and CGAL), the segmentation
// finished, one undo bringing the crowns and contours back, and the study surviving a save,
// load and save unchanged.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "geometry/sceneplacement.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "jawcutfixture.h"
#include "math/doublepoint.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "workmeshbuilder.h"

using namespace ContourTest;
using Mivo::Geometry::GeometryObjectTypes;
using Mivo::History::HistoryManager;

namespace {

QString ProgramOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

// What admesh says of an STL file: its facets with an open edge plus the backwards edges it
// found, and the number of separate pieces (two pieces touching at one vertex count as
// two); -1 when it did not report them (not installed, or unreadable file).
struct Admesh
{
    int defects = -1, parts = -1;
};

Admesh RunAdmesh(const QString& stl)
{
    const QString text = ProgramOutput("admesh", {stl});
    const auto open = QRegularExpression("Total disconnected facets\\s*:\\s*(\\d+)").match(text);
    const auto back = QRegularExpression("Backwards edges\\s*:\\s*(\\d+)").match(text);
    const auto parts = QRegularExpression("Number of parts\\s*:\\s*(\\d+)").match(text);
    Admesh report;
    if (open.hasMatch() && back.hasMatch())
        report.defects = open.captured(1).toInt() + back.captured(1).toInt();
    if (parts.hasMatch())
        report.parts = parts.captured(1).toInt();
    return report;
}

// Six times the enclosed volume; positive when the faces point outwards.
double SignedSixfoldVolume(const GeometryObject& object)
{
    double v = 0.0;
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const auto& f = object.GetFaces()[i];
        const auto p = [&](uint32_t k) {
            return Mivo::Math::InitDoublePointFromPoint(object.GetVertices()[k].position);
        };
        v += Mivo::Math::DoublePointDotProduct(p(f.a), Mivo::Math::DoublePointCrossProduct(p(f.b), p(f.c)));
    }
    return v;
}

struct Counts
{
    uint32_t vertices, faces;
    bool visible;
    bool operator==(const Counts& o) const
    {
        return vertices == o.vertices && faces == o.faces && visible == o.visible;
    }
};

std::map<int32_t, Counts> CountsByCode(const Mivo::Geometry::Geometry& scene)
{
    std::map<int32_t, Counts> counts;
    for (const GeometryObject* object : scene.GetGeometryObjects())
        counts[object->GetType()] = {object->GetVertexCount(), object->GetFaceCount(),
                                     object->GetParameters().visible};
    return counts;
}

class JawCutEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

// Every tooth of both generated jaws closes as one piece: no edge with four faces, no
// surface pinched at a vertex, no loose patch closed beside it.
TEST_F(JawCutEndToEnd, BothJawsCutAndClosedGiveTwentyEightClosedTeethThatSaveAndLoad)
{
    auto study = std::make_unique<Mivo::Studies::Study>(true);
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    CutJaws jaws;
    if (!jaws.Load(scene, 60000)) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    ASSERT_TRUE(jaws.Cut()) << QString::fromStdWString(jaws.error).toStdString();
    const std::vector<GeometryObject*> crowns = jaws.Teeth();
    ASSERT_EQ(crowns.size(), 28u);
    for (const GeometryObject* crown : crowns)
        ASSERT_FALSE(OpenEdges(WorkFacesOf(*crown)).empty()) << "crown " << (crown->GetType() >> 8) << " is open";
    const size_t contours = scene.toothContours.size();
    ASSERT_EQ(contours, 28u);
    const int32_t stage = scene.Segmentation().GetSegmentationStage();
    const int undoSteps = HistoryManager::Instance().GetUndoCount();

    ASSERT_TRUE(jaws.Close()) << QString::fromStdWString(jaws.error).toStdString();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undoSteps + 1);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 5);
    EXPECT_TRUE(scene.toothContours.empty());
    const std::vector<GeometryObject*> list = scene.GetGeometryObjects();
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const GeometryObject* a, const GeometryObject* b) {
        return a->GetType() < b->GetType();
    }));
    // The hidden copies of each jaw's cut crowns.
    const struct
    {
        int32_t code;
        const wchar_t* name;
        int32_t firstTooth;
    } copies[] = {{0x0600, L"Upper cliped teeth", 0}, {0x10600, L"Lower cliped teeth", 16}};
    for (const auto& c : copies) {
        SCOPED_TRACE(c.code);
        const GeometryObject* copy = scene.GetGeometryObjectOfType(c.code);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetParameters().name, c.name);
        EXPECT_FALSE(copy->GetParameters().visible);
        uint32_t faces = 0;
        for (const GeometryObject* crown : crowns)
            if ((Mivo::Geometry::ScenePlacement::GetToothMapKey(crown->GetType()) >= 16) ==
                (c.firstTooth == 16))
                faces += crown->GetFaceCount();
        EXPECT_EQ(copy->GetFaceCount(), faces);
    }

    const std::vector<GeometryObject*> teeth = jaws.Teeth();
    ASSERT_EQ(teeth.size(), 28u);
    const QString cgal = QCoreApplication::applicationDirPath() + "/mesh_cgal_check";
    const bool haveCgal = QFileInfo(cgal).isExecutable();
    if (!haveCgal && TestUtil::UnderCI())
        ADD_FAILURE() << "mesh_cgal_check is missing";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::set<int32_t> codes;
    for (const GeometryObject* tooth : teeth) {
        const int32_t code = tooth->GetType();
        codes.insert(code);
        SCOPED_TRACE(code >> 8);
        EXPECT_EQ(std::count(crowns.begin(), crowns.end(), tooth), 0) << "the crown itself stayed";
        EXPECT_TRUE(IsClosed(WorkFacesOf(*tooth)));
        EXPECT_TRUE(OpenEdges(WorkFacesOf(*tooth)).empty());
        EXPECT_GT(SignedSixfoldVolume(*tooth) * jaws.upper.jawWinding, 0.0) << "not wound as its jaw";
        const QString stl = dir.filePath(QString("tooth%1.stl").arg(code >> 8));
        ASSERT_TRUE(WriteStl(*tooth, stl));
        const Admesh admesh = RunAdmesh(stl);
        if ((admesh.defects < 0 || admesh.parts < 0) && TestUtil::UnderCI())
            ADD_FAILURE() << "admesh did not report";
        if (admesh.defects >= 0) {
            EXPECT_EQ(admesh.defects, 0);
        }
        if (admesh.parts >= 0) {
            EXPECT_EQ(admesh.parts, 1);
        }
        if (haveCgal) {
            EXPECT_TRUE(ProgramOutput(cgal, {"info", stl}).contains("closed 1"));
        }
    }
    EXPECT_EQ(codes.size(), 28u);
    // The rests of both jaws closed where the teeth left them, their fills clear of the scan.
    for (int32_t code : {0x0700, 0x10700}) {
        SCOPED_TRACE(code);
        const GeometryObject* rest = scene.GetGeometryObjectOfType(code);
        ASSERT_NE(rest, nullptr);
        EXPECT_TRUE(OpenEdges(WorkFacesOf(*rest)).empty());
        const QString stl = dir.filePath(QString("rest%1.stl").arg(code));
        ASSERT_TRUE(WriteStl(*rest, stl));
        if (haveCgal) {
            const QString info = ProgramOutput(cgal, {"info", stl});
            EXPECT_TRUE(info.contains("closed 1")) << info.toStdString();
            EXPECT_TRUE(info.contains("self_intersecting 0")) << info.toStdString();
        }
    }

    // One undo: the crowns, the contours and the stage come back, the copies go; redo closes
    // the same teeth again.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(jaws.Teeth(), crowns);
    EXPECT_EQ(scene.toothContours.size(), contours);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), stage);
    EXPECT_EQ(scene.GetGeometryObjectOfType(0x0600), nullptr);
    EXPECT_EQ(scene.GetGeometryObjectOfType(0x10600), nullptr);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(jaws.Teeth(), teeth);
    EXPECT_TRUE(scene.toothContours.empty());

    // Saved and loaded: the same objects with their counts. The fixture's brackets come
    // without the first molars' appliances, which loading adds; from then on a save, load
    // and save gives the same bytes.
    HistoryManager::Instance().Clear();
    const std::map<int32_t, Counts> saved = CountsByCode(scene);
    std::unique_ptr<Mivo::Studies::Study> reloaded;
    RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded);
    ASSERT_NE(reloaded, nullptr);
    ASSERT_NE(reloaded->GetGeometry(0), nullptr);
    EXPECT_EQ(CountsByCode(*reloaded->GetGeometry(0)), saved);
    EXPECT_EQ(reloaded->GetGeometry(0)->Segmentation().GetSegmentationStage(), 5);
    QTemporaryDir again;
    std::unique_ptr<Mivo::Studies::Study> reloadedAgain;
    EXPECT_EQ(RoundTrip::SaveLoadSave(*reloaded, again.path(), &reloadedAgain), "");
    ASSERT_NE(reloadedAgain, nullptr);
    EXPECT_EQ(CountsByCode(*reloadedAgain->GetGeometry(0)), saved);
}
