// Every crown of a generated upper jaw closed by the contour job's cone step: each tooth a
// closed, outward mesh, the contours gone, the scene at its last segmentation stage, and
// the whole step undone at once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "brackets/bracketitems.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenesegmentation.h"
#include "history/historyset.h"
#include "jawclipfixture.h"
#include "utils/log.h"
#include "workmeshbuilder.h"

using ContourTest::JawClip;
using ContourTest::WriteStl;
using Mivo::Contours::WorkFace;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::GeometryObjectTypes;
using Mivo::Math::Point;

namespace {

int32_t UpperToothCode(int32_t tooth)
{
    return (tooth < 8 ? 11 + tooth : 21 + tooth - 8) << 8;
}

std::vector<WorkFace> FacesOf(const GeometryObject& object)
{
    std::vector<WorkFace> faces(object.GetFaceCount());
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        faces[i].a = object.GetFaces()[i].a;
        faces[i].b = object.GetFaces()[i].b;
        faces[i].c = object.GetFaces()[i].c;
    }
    return faces;
}

// Six times the enclosed volume; positive when the faces point outwards.
double SignedVolume(const GeometryObject& object)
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

QString RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

// admesh's count of facets with an open edge as read, plus the backwards edges it found;
// -1 when it did not report them.
int AdmeshOpenEdges(const QString& stl)
{
    const QString text = RunProgram("admesh", {stl});
    const QRegularExpressionMatch open =
        QRegularExpression("Total disconnected facets\\s*:\\s*(\\d+)").match(text);
    const QRegularExpressionMatch back = QRegularExpression("Backwards edges\\s*:\\s*(\\d+)").match(text);
    if (!open.hasMatch() || !back.hasMatch())
        return -1;
    return open.captured(1).toInt() + back.captured(1).toInt();
}

// The crowns enter the scene as the jaw cut leaves them (all but those left out); tooth
// axes run from the root to the crown (the crowns of this upper jaw point down).
bool PutCrownsIntoScene(JawClip& clip, const std::set<int32_t>& leftOut, std::vector<GeometryObject*>& crowns)
{
    Mivo::Geometry::Geometry& scene = *clip.scene;
    for (auto& entry : clip.crowns) {
        auto* bracket = Mivo::Brackets::ItemsOf(scene).GetToothBracket(entry.first);
        if (!entry.second || !bracket)
            return false;
        auto& settings = bracket->GetSettings();
        Mivo::Math::GeometryObjectPoint e0 = settings.GetAxisLineObjectPoint(0), e1 = e0;
        e1.point.z -= 10.0f;
        settings.SetAxisLine(e0, e1);
        entry.second->SetTypeCode(UpperToothCode(entry.first));
        if (leftOut.count(entry.first))
            continue;
        entry.second->AddObserver(&scene);
        scene.objects.push_back(entry.second);
        crowns.push_back(entry.second);
    }
    return true;
}

std::vector<std::string> CaptureLog(const std::function<void()>& run)
{
    std::vector<std::string> log;
    const auto previous =
        Mivo::Utils::SetLogHandler([&log](const std::string& text) { log.push_back(text); });
    run();
    Mivo::Utils::SetLogHandler(previous);
    return log;
}

bool Logged(const std::vector<std::string>& log, const std::string& text)
{
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l == text; });
}

TEST(ConeClosing, EveryCrownOfAGeneratedJawBecomesAClosedToothInOneUndoStep)
{
    JawClip clip;
    ASSERT_TRUE(clip.Prepare(60000));
    ASSERT_TRUE(clip.RunWithoutCut());
    Mivo::Geometry::Geometry& scene = *clip.scene;
    std::vector<GeometryObject*> crowns;
    ASSERT_TRUE(PutCrownsIntoScene(clip, {}, crowns));
    ASSERT_EQ(crowns.size(), 14u);
    for (GeometryObject* crown : crowns)
        ASSERT_FALSE(ContourTest::OpenEdges(FacesOf(*crown)).empty());
    const size_t contours = scene.toothContours.size();
    const int32_t stage = scene.Segmentation().GetSegmentationStage();
    const size_t objects = scene.GetGeometryObjects().size();

    Mivo::History::HistorySet set;
    Mivo::Geometry::GeometryJobContour job(&scene);
    // The winding the cut would have found and handed to the closing.
    job.jawWinding[1] = clip.jawWinding;
    const std::vector<std::string> log = CaptureLog([&] { EXPECT_TRUE(job.AddCones(&set)); });
    for (const std::string& line : log)
        if (line.find("GeometryJobContour") != std::string::npos)
            std::printf("logged: %s\n", line.c_str());

    EXPECT_TRUE(scene.toothContours.empty());
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 5);
    const auto& list = scene.GetGeometryObjects();
    EXPECT_TRUE(
        std::is_sorted(list.begin(), list.end(), [](const GeometryObject* a, const GeometryObject* b) {
            return a->GetType() < b->GetType();
        }));
    const auto copy = std::find_if(list.begin(), list.end(),
                                   [](const GeometryObject* o) { return o->GetType() == 0x0600; });
    ASSERT_NE(copy, list.end());
    EXPECT_EQ((*copy)->GetParameters().name, L"Upper cliped teeth");
    EXPECT_FALSE((*copy)->GetParameters().visible);
    size_t crownFaces = 0;
    for (GeometryObject* crown : crowns)
        crownFaces += crown->GetFaceCount();
    EXPECT_EQ((*copy)->GetFaceCount(), crownFaces);

    const QString cgal = QCoreApplication::applicationDirPath() + "/mesh_cgal_check";
    const bool haveCgal = QFileInfo(cgal).isExecutable();
    if (!haveCgal && std::getenv("VELUNDA_CI"))
        ADD_FAILURE() << "mesh_cgal_check is missing";
    size_t teeth = 0;
    for (const GeometryObject* object : list) {
        const int32_t code = object->GetType();
        if (code <= 0 || !GeometryObjectTypes::IsToothOrAttachment(code))
            continue;
        ++teeth;
        SCOPED_TRACE(code >> 8);
        EXPECT_EQ(std::find(crowns.begin(), crowns.end(), object), crowns.end());
        EXPECT_TRUE(ContourTest::IsClosed(FacesOf(*object)));
        EXPECT_GT(SignedVolume(*object) * clip.jawWinding, 0.0) << "not wound as its jaw";
        const QString stl = clip.dir.filePath(QString("tooth%1.stl").arg(code >> 8));
        ASSERT_TRUE(WriteStl(*object, stl));
        EXPECT_EQ(AdmeshOpenEdges(stl), 0);
        if (haveCgal) {
            EXPECT_TRUE(RunProgram(cgal, {"info", stl}).contains("closed 1"));
        }
    }
    EXPECT_EQ(teeth, crowns.size());

    // One undo: the crowns, the contours and the stage come back; the copy goes.
    set.Toggle();
    EXPECT_EQ(scene.toothContours.size(), contours);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), stage);
    EXPECT_EQ(scene.GetGeometryObjects().size(), objects);
    for (GeometryObject* crown : crowns)
        EXPECT_NE(std::find(list.begin(), list.end(), crown), list.end());
}

// A crown missing from the scene (its contour still there) leaves its previous neighbour
// without a side plane towards it; a tooth whose bracket went keeps its cleaned crown; a
// crown without a contour stays as it was cut. Every other tooth is still closed.
TEST(ConeClosing, TeethMissingANeighbourBracketOrContourStillEndUpInTheScene)
{
    JawClip clip;
    ASSERT_TRUE(clip.Prepare(60000));
    ASSERT_TRUE(clip.RunWithoutCut());
    Mivo::Geometry::Geometry& scene = *clip.scene;
    std::vector<GeometryObject*> crowns;
    const int32_t missing = 2, bracketless = 5, contourless = 14; // 13, 16, 27
    ASSERT_TRUE(PutCrownsIntoScene(clip, {missing}, crowns));
    delete Mivo::Brackets::ItemsOf(scene).brackets[bracketless];
    Mivo::Brackets::ItemsOf(scene).brackets.erase(bracketless);
    delete scene.toothContours[contourless];
    scene.toothContours.erase(contourless);
    GeometryObject* uncontoured = clip.crowns[contourless];

    Mivo::History::HistorySet set;
    Mivo::Geometry::GeometryJobContour job(&scene);
    // The winding the cut would have found and handed to the closing.
    job.jawWinding[1] = clip.jawWinding;
    const std::vector<std::string> log = CaptureLog([&] { EXPECT_TRUE(job.AddCones(&set)); });
    // 14 faces the missing 13: its side towards 13 has no plane.
    EXPECT_TRUE(Logged(log, "GeometryJobContour::FillToothSide (Right) failed for Tooth: 14 "));

    const auto& list = scene.GetGeometryObjects();
    std::map<int32_t, const GeometryObject*> teeth;
    for (const GeometryObject* object : list)
        if (object->GetType() > 0 && GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            teeth[object->GetType()] = object;
    EXPECT_EQ(teeth.size(), crowns.size());
    EXPECT_EQ(teeth.count(UpperToothCode(missing)), 0u);
    ASSERT_EQ(teeth.count(UpperToothCode(contourless)), 1u);
    EXPECT_EQ(teeth[UpperToothCode(contourless)], uncontoured);
    for (const auto& entry : teeth) {
        SCOPED_TRACE(entry.first >> 8);
        EXPECT_EQ(std::find(crowns.begin(), crowns.end(), entry.second) == crowns.end(),
                  entry.second != uncontoured);
        const bool open = entry.first == UpperToothCode(bracketless) || entry.second == uncontoured;
        EXPECT_EQ(ContourTest::IsClosed(FacesOf(*entry.second)), !open);
    }
}

} // namespace
