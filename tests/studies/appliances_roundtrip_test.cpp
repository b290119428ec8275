// Appliances, aligner tables, textures, named-matrix sets, curves and attachment vectors
// survive save and reopen: the second save equals the first, the reopened study holds
// what was saved, and an independent reader finds the record lengths it expects.
#include "arches/alignersdata.h"
#include "arches/archcurve.h"
#include "arches/architems.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "images/internalimage.h"
#include "math/md5.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "utils/log.h"

#include "support/testutil.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace Mivo;

namespace {

Geometry::GeometryObject* Find(Geometry::Geometry& scene, int32_t code)
{
    return scene.GetGeometryObjectOfType(code);
}

QString Script(const char* name)
{
    return QDir(TestUtil::DataPath("..")).filePath(QString("studies/") + name);
}

} // namespace

TEST(AppliancesRoundTrip, SaveLoadSaveKeepsEverything)
{
    // The readers' and writers' texts, shown when something fails.
    std::string texts;
    Utils::LogHandler previous = Utils::SetLogHandler([&texts](const std::string& text) {
        if (text.rfind("Chunk ", 0) != 0 && text.rfind("Loading chunk", 0) != 0)
            texts += text + "\n";
    });
    struct Restore
    {
        Utils::LogHandler handler;
        ~Restore() { Utils::SetLogHandler(handler); }
    } restore{previous};
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    RoundTrip::AddAppliancesAligners(*study, dir.path());
    std::unique_ptr<Studies::Study> reloaded;
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "") << texts;
    ASSERT_TRUE(reloaded);

    Geometry::Geometry& scene = *reloaded->GetGeometry(0);
    // Aligner matrices: 28 teeth, three steps each but the last tooth.
    int teeth = 0, withSteps = 0;
    for (Geometry::GeometryObject* object : scene.objects) {
        if (object && object->GetType() > 0 &&
            Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType())) {
            ++teeth;
            withSteps += object->GetParameters().stepMatrices.size() == 3 ? 1 : 0;
        }
    }
    EXPECT_EQ(teeth, 28);
    EXPECT_EQ(withSteps, 27);
    EXPECT_TRUE(Mivo::Arches::ItemsOf(scene).alignersData.matricesLoaded);
    EXPECT_EQ(Mivo::Arches::ItemsOf(scene).alignersData.upperPositions.at(101), L"Upper \U0001F600");
    ASSERT_EQ(Mivo::Arches::ItemsOf(scene).alignersData.steps.size(), 2u);
    EXPECT_FLOAT_EQ(Mivo::Arches::ItemsOf(scene).alignersData.parameters[1], 2.5f);
    EXPECT_EQ(Mivo::Arches::ItemsOf(scene).alignersData.beforeSetupLengths[7], 0x3F800007u);
    ASSERT_EQ(Mivo::Arches::ItemsOf(scene).alignersData.alignerDistances.size(), 1u);
    EXPECT_FLOAT_EQ(
        Mivo::Arches::ItemsOf(scene).alignersData.alignerDistances[0].distances.at({0x0B00, 0x1500}), -0.5f);
    ASSERT_EQ(Mivo::Arches::ItemsOf(scene).alignersData.setupDistances.size(), 2u);
    EXPECT_TRUE(Mivo::Arches::ItemsOf(scene).alignersData.setupDistances[1].distances.empty());

    // Arch curves: an entry stored as first stripping, space, second stripping reads back
    // whole, in both halves of the table.
    ASSERT_EQ(scene.upperArchRecord->m_vPoints.size(), 5u);
    const Arches::ArchToothParameters::Entry& third = scene.upperArchRecord->m_Parameters.m_aEntries[3];
    EXPECT_FLOAT_EQ(third.fStripping1, 3.0f);
    EXPECT_FLOAT_EQ(third.fStripping2, -1.0f);
    EXPECT_FLOAT_EQ(third.fSpace, 4.5f);
    EXPECT_FLOAT_EQ(scene.lowerArchRecord->m_Parameters.m_aEntries[12].fSpace, 9.0f);
    EXPECT_FLOAT_EQ(scene.lowerArchRecord->m_vPoints[4].z, -1.0f);

    // Motion appliances on 5 (with its bracket) and 13 (without one), own arm angles.
    ASSERT_TRUE(Brackets::ItemsOf(scene).GetMotion(5) && Brackets::ItemsOf(scene).GetMotion(13));
    EXPECT_FALSE(Brackets::ItemsOf(scene).GetToothBracket(13));
    EXPECT_FLOAT_EQ(Brackets::ItemsOf(scene).GetMotion(5)->GetSettings().GetArmAngleZ(), 12.5f);
    EXPECT_FLOAT_EQ(Brackets::ItemsOf(scene).GetMotion(13)->GetSettings().GetArmAngleZ(), -7.25f);
    EXPECT_FLOAT_EQ(Brackets::ItemsOf(scene).GetMotion(13)->GetSettings().GetArmAngleX(), 9.0f);

    // Attachments: both kinds, vectors loaded; the kind-2 one with its appliance.
    Geometry::GeometryObject* first = Find(scene, -28161);
    Geometry::GeometryObject* second = Find(scene, -28162);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetParameters().attachmentKind, 0);
    EXPECT_EQ(second->GetParameters().attachmentKind, 2);
    EXPECT_TRUE(second->attachmentVectorsLoaded);
    EXPECT_FLOAT_EQ(second->furtherPoints[0].z, 2.0f);
    EXPECT_FLOAT_EQ(second->furtherPoints[3].z, 1.0f);
    int32_t seat = 0;
    std::memcpy(&seat, &second->furtherPoints[4].x, sizeof(seat));
    EXPECT_EQ(seat, 17);
    // The placement block is not the manipulator's working state.
    EXPECT_FLOAT_EQ(second->GetParameters().distanceSagittal, 0.0f);
    EXPECT_EQ(second->GetParameters().dragStartSagittalAxis, Math::Vector(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(second->GetParameters().appliance.GetSettings().GetOffset(), 0.75f);
    EXPECT_TRUE(second->GetParameters().appliance.IsLingual());

    // The texture keeps the very bytes ImageMagick wrote.
    Geometry::GeometryObject* textured = scene.objects[0];
    const QByteArray jpeg = TestUtil::ReadAll(QDir(dir.path()).filePath("texture.jpg"));
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(textured->GetEncodedTexture().data()),
                         int(textured->GetEncodedTexture().size())),
              jpeg);
    EXPECT_EQ(textured->GetTextureCoordinateCount(), 1000u);
    EXPECT_FALSE(textured->GetTextureImage().isNull());

    // Named-matrix sets, the curve and the locked object.
    EXPECT_EQ(scene.GetNames().at(scene.GetInitialId()), L"Początek \U0001F600");
    EXPECT_EQ(scene.GetNames().size(), 3u);
    Geometry::GeometryObject* curve = Find(scene, 0x7000);
    ASSERT_TRUE(curve);
    EXPECT_TRUE(curve->IsCurveObject());
    EXPECT_EQ(curve->GetParameters().curvePoints.size(), 5u);
    EXPECT_FLOAT_EQ(curve->GetParameters().curveThickness, 2.0f);
    EXPECT_TRUE(scene.objects[1]->GetParameters().locked);
    EXPECT_DOUBLE_EQ(scene.objects[1]->GetParameters().supportMatrix[14], 2.5);

    // The saved digest is the reopened model's own: its signature is valid.
    EXPECT_TRUE(scene.IsModelSignatureValid());

    // An independent reader: record lengths and the new tail of the bracket record.
    QProcess python;
    python.start("python3", {Script("appliances_records.py"), QDir(dir.path()).filePath("second.qel")});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(python.readAllStandardOutput());
    // Bracket on tooth 0: mid points set, clear; plane points set, clear, set, clear; stored.
    EXPECT_TRUE(out.contains("0x1021 0 101010 1")) << out.toStdString();
    EXPECT_TRUE(out.contains("0x1d60 13 ")) << out.toStdString();
    EXPECT_TRUE(out.contains("0x2511 -28162 101010 1 1 0")) << out.toStdString();
    EXPECT_FALSE(out.contains("0x2511 -28161")) << out.toStdString();
}

// The smile-design chunk names the pictures that carry points by their study-wide number
// and stores the scene's smile-design flags and values around them.
TEST(AppliancesRoundTrip, SmileDesignPointsAreStoredByPictureNumber)
{
    QTemporaryDir dir;
    Studies::Study study(true);
    Geometry::Geometry& scene = *study.GetGeometry(0);
    for (int number : {3, 5, 8}) {
        auto* picture = new Images::InternalImage(-1);
        picture->number = number;
        if (number != 5)
            picture->SetPoints({QPointF(1.5, 2.5), QPointF(-3.0, number)});
        scene.internalImages.push_back(picture);
    }
    Geometry::GeometryParameters& p = scene.GetParameters();
    p.displayFlags[3] = true;
    p.displayFlags[5] = true;
    p.tiltFlag = true;
    p.pictureScale1 = 1.25f;
    const QString path = QDir(dir.path()).filePath("dsd.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(study, path));

    QProcess python;
    python.start("python3", {Script("appliances_records.py"), path});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromUtf8(python.readAllStandardOutput()).contains("0x2506 3:2 8:2"));

    const QByteArray file = TestUtil::ReadAll(path);
    int at = 4;
    QByteArray payload;
    while (at + 8 <= file.size()) {
        uint32_t id = 0, length = 0;
        std::memcpy(&id, file.constData() + at, 4);
        std::memcpy(&length, file.constData() + at + 4, 4);
        if (id == 0x2506)
            payload = file.mid(at + 8, int(length));
        at += 8 + int(length);
    }
    ASSERT_EQ(payload.size(), 36 + 2 * (8 + 16));
    EXPECT_EQ(payload[0], 1); // fourth display flag
    EXPECT_EQ(payload[1], 0); // fifth
    float scale = 0.0f, y = 0.0f;
    std::memcpy(&scale, payload.constData() + 2 + 5 * 4, 4);
    EXPECT_FLOAT_EQ(scale, 1.25f);
    std::memcpy(&y, payload.constData() + 34 + 8 + 8 + 4, 4); // picture 3, second point's y
    EXPECT_FLOAT_EQ(y, 3.0f);
    EXPECT_EQ(payload[payload.size() - 2], 1); // sixth display flag
    EXPECT_EQ(payload[payload.size() - 1], 1); // the option flag
}
