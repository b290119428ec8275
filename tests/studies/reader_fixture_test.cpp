// Study file reading: a model file written by tests/studies/make_study_fixture.py straight
// from the file's tables (not by the program's writer) loads to the exact scene contents.
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "utils/log.h"

#include "geometry/scenearticulator.h"
#include "support/testutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Mivo;
using Mivo::Geometry::GeometryObject;

namespace {

QString FixturePath()
{
    return TestUtil::DataPath("studies/two_scenes.qel");
}

// What the load request does around the reader: a fresh scene to fill, appended when the
// file opened no model set of its own.
using RoundTrip::LoadInto;

struct LogCapture
{
    LogCapture()
    {
        previous = Utils::SetLogHandler([this](const std::string& text) { texts.push_back(text); });
    }
    ~LogCapture() { Utils::SetLogHandler(previous); }
    bool Contains(const std::string& text) const
    {
        for (const std::string& t : texts) {
            if (t.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    std::string Joined() const
    {
        std::string all;
        for (const std::string& t : texts)
            all += t + "\n";
        return all;
    }
    std::vector<std::string> texts;
    Utils::LogHandler previous;
};

} // namespace

TEST(ReaderFixture, PythonWrittenFileLoadsToExactScenes)
{
    History::HistoryManager::Instance().Clear();
    LogCapture log;
    Studies::Study study(false);
    ASSERT_TRUE(LoadInto(study, FixturePath())) << log.Joined();

    // The pre-made scene is dropped: the file opens its own two model sets.
    ASSERT_EQ(study.GetGeometryCount(), 2);
    EXPECT_FALSE(study.firstGeometryPending);
    Geometry::Geometry& first = *study.GetGeometry(0);
    Geometry::Geometry& second = *study.GetGeometry(1);
    EXPECT_EQ(first.GetName(), L"Zażółć gęślą jaźń");
    EXPECT_EQ(first.notes, L"notatka");
    EXPECT_EQ(first.setupScene, 0);
    EXPECT_EQ(second.GetName(), L"Setup \U0001F600");
    EXPECT_EQ(second.setupScene, 1);
    EXPECT_TRUE(log.Contains("Skipped chunk 7777"));

    // First model set: two objects and a group.
    ASSERT_EQ(first.objects.size(), 2u);
    ASSERT_EQ(first.groups.size(), 1u);
    GeometryObject& upper = *first.objects[0];
    GeometryObject& lower = *first.objects[1];
    EXPECT_EQ(upper.GetParameters().name, L"Szczęka Zażółć");
    EXPECT_EQ(upper.GetType(), 1);
    EXPECT_EQ(upper.GetParameters().groupId, 7);
    EXPECT_EQ(upper.GetFaceCount(), 4u);
    EXPECT_EQ(upper.GetVertexCount(), 4u);
    EXPECT_EQ(upper.GetFaces()[2].flags, 5);
    EXPECT_EQ(upper.GetFaces()[3].flags2, 3);
    EXPECT_FLOAT_EQ(upper.GetVertices()[1].position.x, 10.0f);
    // Normals are rebuilt: face 2 points out along -x; vertex 0 takes only its two smooth
    // faces (face 2 is selected, its flags byte is not 1), which point along -y and -z.
    EXPECT_FLOAT_EQ(upper.GetFaces()[2].normal.x, -1.0f);
    EXPECT_FLOAT_EQ(upper.GetVertices()[0].normal.x, 0.0f);
    EXPECT_LT(upper.GetVertices()[0].normal.y, 0.0f);
    EXPECT_LT(upper.GetVertices()[0].normal.z, 0.0f);
    EXPECT_EQ(upper.GetParameters().color.PackColorRGBA(), 0xFF3366CCu);

    // The name holds a character outside the Basic Multilingual Plane: the declared length
    // is 4 bytes longer than the payload, and the chunks after it still read.
    EXPECT_EQ(lower.GetParameters().name, L"Żuchwa \U0001F600");
    EXPECT_EQ(lower.GetType(), 0x10001);
    EXPECT_TRUE(lower.GetParameters().followsBaseMatrix);
    EXPECT_DOUBLE_EQ(lower.GetParameters().transform.m[12], 5.0);
    EXPECT_FALSE(lower.GetParameters().beforeTreatment);
    EXPECT_TRUE(lower.GetParameters().afterTreatment);
    // Pivot records, one per object in list order.
    EXPECT_EQ(upper.GetParameters().pivotIndex, 1);
    EXPECT_FLOAT_EQ(upper.GetParameters().centerPoints[1].x, 2.0f);
    EXPECT_EQ(lower.GetParameters().pivotIndex, 0);
    EXPECT_FLOAT_EQ(lower.GetParameters().centerPoints[0].z, 3.0f);

    Geometry::GeometryGroup& group = *first.groups[0];
    EXPECT_EQ(group.GetName(), L"Grupa \U0001F600 Zażółć");
    EXPECT_EQ(group.GetParameters().ownId, 7);
    EXPECT_EQ(group.GetParameters().groupId, -1);
    EXPECT_TRUE(group.GetParameters().beforeTreatment);
    EXPECT_FALSE(group.GetParameters().afterTreatment);
    EXPECT_FALSE(group.GetParameters().locked);
    EXPECT_EQ(group.GetParameters().secondColor.PackColorRGBA(), group.GetColor().PackColorRGBA());

    // Scene settings: a stored articulator mode other than 1 or 2 reads as 1.
    EXPECT_EQ(first.GetParameters().virtualArticulatorMode, 1);
    EXPECT_FLOAT_EQ(first.Articulator().GetLeftCondyleEminenceAngle(), 30.0f);
    EXPECT_FLOAT_EQ(first.Articulator().GetRightCondyleEminenceAngle(), 35.0f);
    EXPECT_FLOAT_EQ(first.Articulator().GetProtrusion(), 1.5f);

    // Second model set: a nerve object (version 2), a version-0 mesh, a backup object.
    ASSERT_EQ(second.objects.size(), 2u);
    ASSERT_EQ(second.extraObjects.size(), 1u);
    GeometryObject& nerve = *second.objects[0];
    EXPECT_TRUE(nerve.IsCurveObject());
    EXPECT_FLOAT_EQ(nerve.GetParameters().curveThickness, 2.5f);
    ASSERT_EQ(nerve.GetParameters().curvePoints.size(), 3u);
    EXPECT_FLOAT_EQ(nerve.GetParameters().curvePoints[2].z, 6.0f);
    GeometryObject& old = *second.objects[1];
    EXPECT_EQ(old.GetParameters().name, L"Stara");
    EXPECT_EQ(old.GetFaces()[3].flags2, 0); // 13-byte faces carry no second flag byte
    EXPECT_EQ(second.extraObjects[0]->GetParameters().name, L"Kopia");
    EXPECT_EQ(second.extraObjects[0]->GetReferenceCount(), 1);

    // The model set being filled at the end selects its first shown object outside any
    // group.
    EXPECT_TRUE(second.GetParameters().selectionIsObject);
    EXPECT_EQ(second.GetParameters().selectedObjectType, 0x20101);

    // Reading leaves no undo step.
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), 0);
}

// The committed fixture is what the script writes.
TEST(ReaderFixture, ScriptReproducesCommittedFixture)
{
    const QString script = QDir(TestUtil::DataPath("..")).filePath("studies/make_study_fixture.py");
    QTemporaryDir dir;
    const QString out = dir.filePath("fixture.qel");
    if (!TestUtil::HaveProgram(QStringLiteral("python3"))) {
        SKIP_OR_FAIL("python3 is missing");
    }
    const int rc = QProcess::execute("python3", {script, out});
    // Below zero: python3 did not start, or the script crashed.
    ASSERT_EQ(rc, 0) << "the fixture script failed";
    EXPECT_EQ(TestUtil::ReadAll(out), TestUtil::ReadAll(FixturePath()));
}
