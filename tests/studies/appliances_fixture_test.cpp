// The appliance, arch-curve and object side-chunk readers on small files that
// tests/studies/appliances_fixture.py builds straight from the file tables.
#include "arches/alignersdata.h"
#include "arches/archcurve.h"
#include "arches/architems.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/scenefilestate.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

using namespace Mivo;

namespace {

// Writes the scenario's file; empty when python3 could not write it.
QString Fixture(const QTemporaryDir& dir, const char* scenario)
{
    const QString script = QDir(TestUtil::DataPath("..")).filePath("studies/appliances_fixture.py");
    const QString out = dir.filePath(QString(scenario) + ".qel");
    if (QProcess::execute("python3", {script, scenario, out}) != 0)
        return QString();
    return out;
}

using RoundTrip::LoadInto;

struct Case
{
    const char* scenario;
    bool loads;
    // Checks on the loaded scene (and its file state) when the file loads.
    std::function<void(Studies::Study&, Geometry::Geometry&)> check;
};

} // namespace

TEST(AppliancesFixture, ReadersFollowTheFileTables)
{
    const Case cases[] = {
        {"bracket_tail", true,
         [](Studies::Study&, Geometry::Geometry& scene) {
             // Six (set flag, Point) pairs, then the mid-points-stored byte.
             Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracket(5);
             ASSERT_TRUE(bracket);
             const Brackets::BracketSettings& s = bracket->GetSettings();
             EXPECT_TRUE(s.IsMidPointSet(0));
             EXPECT_FALSE(s.IsMidPointSet(1));
             EXPECT_TRUE(s.AreMidPointsBuilt());
             EXPECT_FLOAT_EQ(s.GetMidPoint(0).x, 10.0f);
             EXPECT_FLOAT_EQ(s.GetMidPoint(1).z, 31.0f);
             EXPECT_TRUE(s.IsPlanePointSet(0));
             EXPECT_FALSE(s.IsPlanePointSet(1));
             EXPECT_FLOAT_EQ(s.GetPlanePoint(3).y, 25.0f);
             // Tooth 5 is a first molar: its motion appliance comes with the bracket.
             EXPECT_TRUE(Brackets::ItemsOf(scene).GetMotion(5));
         }},
        {"attachment_short_a1", true,
         [](Studies::Study& study, Geometry::Geometry& scene) {
             // A count of 2 in a payload holding one entry reads the one entry.
             Geometry::GeometryObject* attachment = scene.GetGeometryObjectOfType(-28161);
             ASSERT_TRUE(attachment);
             EXPECT_FLOAT_EQ(attachment->GetParameters().appliance.GetSettings().GetOffset(), 0.75f);
             EXPECT_TRUE(attachment->GetParameters().appliance.IsLingual());
             EXPECT_EQ(study.GetSceneFileState(study.currentGeometry).ipa, 77u);
         }},
        {"attachment_count3", true,
         [](Studies::Study& study, Geometry::Geometry&) {
             // Accepted after its count; the next chunk is still read from its header.
             EXPECT_EQ(study.GetSceneFileState(study.currentGeometry).ipa, 78u);
         }},
        {"motion_tooth12", false, nullptr},
        {"motion_tooth13", true,
         [](Studies::Study&, Geometry::Geometry& scene) {
             // A first molar without a bracket still gets its appliance.
             ASSERT_TRUE(Brackets::ItemsOf(scene).GetMotion(13));
             EXPECT_FALSE(Brackets::ItemsOf(scene).GetToothBracket(13));
             EXPECT_FLOAT_EQ(Brackets::ItemsOf(scene).GetMotion(13)->GetSettings().GetArmAngleZ(), 5.0f);
             EXPECT_FLOAT_EQ(Brackets::ItemsOf(scene).GetMotion(13)->GetSettings().GetArmAngleX(), 6.0f);
         }},
        {"arch_curve_20", true,
         [](Studies::Study& study, Geometry::Geometry& scene) {
             const std::vector<Math::Point>& points = scene.upperArchRecord->m_vPoints;
             ASSERT_EQ(points.size(), 2u);
             EXPECT_FLOAT_EQ(points[0].z, 3.0f);
             EXPECT_FLOAT_EQ(points[1].x, 4.0f);
             EXPECT_FLOAT_EQ(points[1].y, 0.0f);
             EXPECT_FLOAT_EQ(points[1].z, 0.0f);
             EXPECT_EQ(study.GetSceneFileState(study.currentGeometry).ipa, 79u);
         }},
        {"before_setup_24", true,
         [](Studies::Study& study, Geometry::Geometry& scene) {
             EXPECT_EQ(Mivo::Arches::ItemsOf(scene).alignersData.beforeSetupLengths[0], 100u);
             EXPECT_EQ(Mivo::Arches::ItemsOf(scene).alignersData.beforeSetupLengths[5], 105u);
             EXPECT_EQ(Mivo::Arches::ItemsOf(scene).alignersData.beforeSetupLengths[6], 0u);
             EXPECT_EQ(study.GetSceneFileState(study.currentGeometry).ipa, 80u);
         }},
        {"surgery_scale_short", true,
         [](Studies::Study& study, Geometry::Geometry& scene) {
             // The second, short chunk: an identity matrix and the lock cleared.
             const Geometry::GeometryObjectParameters& p = scene.GetGeometryObjectOfType(1)->GetParameters();
             EXPECT_EQ(p.supportMatrix, Math::Matrix());
             EXPECT_FALSE(p.locked);
             EXPECT_TRUE(p.manipulable);
             EXPECT_EQ(study.GetSceneFileState(study.currentGeometry).ipa, 81u);
         }},
        {"attachment_vectors_short", true,
         [](Studies::Study& study, Geometry::Geometry& scene) {
             EXPECT_FALSE(scene.GetGeometryObjectOfType(-28161)->attachmentVectorsLoaded);
             EXPECT_EQ(study.GetSceneFileState(study.currentGeometry).ipa, 82u);
         }},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        const QString path = Fixture(dir, c.scenario);
        ASSERT_FALSE(path.isEmpty());
        Studies::Study study(false);
        ASSERT_EQ(LoadInto(study, path), c.loads);
        if (c.loads && c.check)
            c.check(study, *study.GetGeometry(0));
    }
}

// Opening a model file links its attachments: one whose vectors were not stored whole
// starts from reset vectors, and -28161 belongs to the tooth 0xB00.
TEST(AppliancesFixture, OpenedModelFileLinksAttachments)
{
    QTemporaryDir dir;
    const QString path = Fixture(dir, "attachment_vectors_short");
    ASSERT_FALSE(path.isEmpty());
    Studies::Study study(true);
    study.SetModelFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(study.Load(nullptr, false, false));
    // Without a stored signature the opened model goes behind a new, empty first set and
    // is the active one.
    Geometry::Geometry* original = study.GetActiveGeometry();
    ASSERT_TRUE(original);
    Geometry::GeometryObject* attachment = original->GetGeometryObjectOfType(-28161);
    Geometry::GeometryObject* tooth = original->GetGeometryObjectOfType(0x0B00);
    ASSERT_TRUE(attachment && tooth);
    EXPECT_TRUE(attachment->IsAttachment());
    EXPECT_EQ(attachment->GetAttachmentTooth(), tooth);
    ASSERT_EQ(tooth->GetAttachments().size(), 1u);
    EXPECT_EQ(tooth->GetAttachments()[0], attachment);
    EXPECT_EQ(attachment->GetParameters().scaleMatrix, Math::Matrix());
    EXPECT_FLOAT_EQ(attachment->furtherPoints[0].x, 0.0f);
    // The three vectors are computed, 20 mm from the attachment's centre along x, y and -z.
    const Math::Point* v = attachment->furtherPoints;
    EXPECT_FLOAT_EQ(v[1].x - 20.0f, v[2].x);
    EXPECT_FLOAT_EQ(v[2].y - 20.0f, v[3].y);
    EXPECT_FLOAT_EQ(v[3].z + 20.0f, v[1].z);
    EXPECT_NE(v[1], Math::Point(0.0f, 0.0f, 0.0f));
    // No bracket on the tooth: the seat index is 1.
    int32_t seat = 0;
    std::memcpy(&seat, &attachment->furtherPoints[4].x, sizeof(seat));
    EXPECT_EQ(seat, 1);
    EXPECT_TRUE(original->IsSecondPivotPointUsed());
}
