// Studies holding implants saved, loaded and saved again: an implant placed from a
// library record (its derived layers stay out of the file and are built again on
// loading) and an implant of an older form with a stored mesh.
#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "implants/guidinglayer.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Mivo;

namespace {

// Collects the layer keys in the order the settings iterate them, so two implants can be compared
// by which layers they hold, whatever those layers contain.
std::vector<uint32_t> Kinds(const Implants::ImplantSettings& settings)
{
    std::vector<uint32_t> kinds;
    for (const auto& entry : settings.GetLayers())
        kinds.push_back(entry.first);
    return kinds;
}

} // namespace

TEST(ImplantStudyRoundTrip, PlacedImplantsKeepTheirModelAndPlacementAndRebuildTheirDerivedLayers)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    Geometry::Geometry& scene = *study->GetGeometry(0);
    // Only layers 0, 1 and 2 are filled by hand. In all three there is one radius more than there
    // are heights: two heights go with three radii, one height with two.
    Implants::ImplantSettings type;
    type.name = L"Model 4.0";
    type.producer = L"Producer";
    type.colour = Geometry::ColorRGBA(0.2f, 0.4f, 0.6f, 1.0f);
    type.GetLayer(0)->SetHeightVector({3.0, 7.0});
    type.GetLayer(0)->SetRadiusVector({2.0, 2.0, 1.6});
    type.GetLayer(1)->SetHeightVector({4.0});
    type.GetLayer(1)->SetRadiusVector({1.5, 1.2});
    type.GetLayer(1)->topSegmentAngle = 20.0;
    // The library's insert profile, from which the insert and the sleeves are derived.
    type.GetLayer(2)->SetHeightVector({3.0, 1.0});
    type.GetLayer(2)->SetRadiusVector({2.0, 2.0, 1.8});
    type.GetLayer(2)->offset = -2.0;
    // The first implant is turned as well as moved, so the matrix comparison after loading covers
    // rotation too. The second is only moved.
    Math::Matrix first;
    first.Translate(10.0f, -5.0f, 2.0f);
    first.RotateY(15.0f);
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, first));
    Math::Matrix second;
    second.Translate(-10.0f, -5.0f, 2.0f);
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, second));
    // The history is one instance for the whole process, so it is emptied before the round trip
    // begins.
    History::HistoryManager::Instance().Clear();
    const Implants::Implant& placed = *scene.implants[0];
    // Layers 3 to 8 must be marked as generated before saving. Otherwise the comparisons after
    // loading would say nothing about rebuilding.
    for (uint32_t kind = 3; kind <= 8; ++kind)
        ASSERT_TRUE(placed.GetSettings()->GetLayer(kind)->IsGenerated()) << kind;
    // The count is taken before saving and must be above zero, or the later equality could hold
    // between two empty meshes.
    const uint32_t zoneVertices = placed.GetSettings()->GetLayer(6)->GetVertexCount();
    ASSERT_GT(zoneVertices, 0u);

    std::unique_ptr<Studies::Study> reloaded;
    // The helper reports by a text, so a failed comparison prints it. The test goes on after that
    // failure, which is why the pointer gets its own fatal check.
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_TRUE(reloaded);
    Geometry::Geometry& back = *reloaded->GetGeometry(0);
    ASSERT_EQ(back.implants.size(), 2u);
    const Implants::Implant& implant = *back.implants[0];
    EXPECT_EQ(implant.parameters.name, L"Model 4.0");
    // The comparison allows four units in the last place, and the element index is printed on
    // failure.
    for (int i = 0; i < 16; ++i)
        EXPECT_DOUBLE_EQ(implant.GetMatrix().m[i], placed.GetMatrix().m[i]) << i;
    EXPECT_EQ(implant.GetCurrentPoint().x, placed.GetCurrentPoint().x);
    const Implants::ImplantSettings& s = *implant.GetSettings();
    EXPECT_EQ(s.producer, L"Producer");
    EXPECT_EQ(s.GetLayer(0)->radiusVector, (std::vector<double>{2.0, 2.0, 1.6}));
    EXPECT_DOUBLE_EQ(s.GetLayer(1)->topSegmentAngle, 20.0);
    // Every library kind came back; the derived ones were built again, not read.
    EXPECT_EQ(Kinds(s), Kinds(*placed.GetSettings()));
    // Rebuilt layers are compared by vertex count, heights and face count, not vertex by vertex.
    EXPECT_EQ(s.GetLayer(6)->GetVertexCount(), zoneVertices);
    EXPECT_EQ(s.GetLayer(8)->heightVector, placed.GetSettings()->GetLayer(8)->heightVector);
    // Keeps the next comparison from passing on two layers without faces.
    EXPECT_GT(s.GetLayer(3)->GetFaceCount(), 0u);
    EXPECT_EQ(s.GetLayer(3)->GetFaceCount(), placed.GetSettings()->GetLayer(3)->GetFaceCount());
    // Compares addresses: the selected implant must be the last list entry itself, not an equal
    // one.
    EXPECT_EQ(back.GetSelectedImplant(), back.implants[1]);
}

TEST(ImplantStudyRoundTrip, OlderFormWithAStoredMeshSavesAgainUnchanged)
{
    QTemporaryDir dir;
    // The study files come from a script, so nothing below can run without the interpreter.
    if (!TestUtil::HaveProgram(QStringLiteral("python3"))) {
        SKIP_OR_FAIL("python3 is missing");
    }
    // The call blocks until the script ends, so its output is in the temporary directory when the
    // loop opens it.
    const int rc = QProcess::execute(
        QStringLiteral("python3"),
        {TestUtil::DataPath(QStringLiteral("../studies/measurements_fixture.py")), dir.path()});
    // Below zero: python3 did not start, or the script crashed.
    ASSERT_EQ(rc, 0) << "the fixture script failed";

    for (const char* name : {"implant_v7.qel", "implant_v2.qel"}) {
        SCOPED_TRACE(name);
        // A new study for each file keeps the implant count at one and carries nothing over from
        // the previous pass.
        Studies::Study study(false);
        ASSERT_TRUE(RoundTrip::LoadInto(study, dir.filePath(QString::fromLatin1(name))));
        ASSERT_EQ(study.GetGeometry(0)->implants.size(), 1u);
        // This reference points into the study, which therefore has to outlive the comparisons
        // below.
        const Implants::Implant& before = *study.GetGeometry(0)->implants[0];
        std::unique_ptr<Studies::Study> reloaded;
        EXPECT_EQ(RoundTrip::SaveLoadSave(study, dir.path(), &reloaded), "");
        ASSERT_TRUE(reloaded);
        ASSERT_EQ(reloaded->GetGeometry(0)->implants.size(), 1u);
        const Implants::Implant& after = *reloaded->GetGeometry(0)->implants[0];
        EXPECT_EQ(after.parameters.name, before.parameters.name);
        EXPECT_EQ(after.GetMatrix().m[12], before.GetMatrix().m[12]);
        EXPECT_EQ(after.GetCurrentPoint().y, before.GetCurrentPoint().y);
        EXPECT_EQ(Kinds(*after.GetSettings()), Kinds(*before.GetSettings()));
        // The reference is what the first load produced, so this shows that saving and loading
        // again changes neither the mesh data nor the radii.
        EXPECT_EQ(after.GetSettings()->GetLayer(0)->GetFileData(),
                  before.GetSettings()->GetLayer(0)->GetFileData());
        EXPECT_EQ(after.GetSettings()->GetLayer(0)->radiusVector,
                  before.GetSettings()->GetLayer(0)->radiusVector);
    }
}
