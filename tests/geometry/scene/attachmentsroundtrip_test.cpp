// A study with a group, a tooth carrying a classic and a recessed attachment, and a fused
// jaw keeps them through saving and opening, and once opened saves, opens and saves again
// to the same bytes (apart from the save history and the save counter).
#include "brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "scenemeshes.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"
#include "studies/writer_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Studies::Study;
namespace Chunks = Mivo::Studies::StudyFileChunks;

namespace {

constexpr int kAttachmentsroundtripTooth11 = 0xB00;

GeometryObject* AddEllipsoid(Geometry& scene, int code, const Mivo::Math::Point& centre, float r,
                             const wchar_t* name)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    EXPECT_TRUE(TestSupport::FillEllipsoid(*object, centre, r, r, r, 6, 8));
    object->UpdateBoundBox();
    object->GetParameters().name = name;
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

// Opens a study file as the program does (the attachments join their teeth on opening).
std::shared_ptr<Geometry> Open(Study& study, const QString& path)
{
    study.SkipRecentFilesFlag() = 1;
    study.SetModelFile(path.toStdWString(), nullptr);
    if (!study.Load(nullptr, false, false) || study.GetGeometryCount() < 1)
        return nullptr;
    return study.geometries.front();
}

} // namespace

TEST(AttachmentsRoundTrip, GroupsAttachmentsAndAFusedJawSaveLoadAndSaveToTheSameBytes)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.qel"));
    const QString second = dir.filePath(QStringLiteral("second.qel"));
    {
        Study study(false);
        std::shared_ptr<Geometry> scene = study.CreateGeometry();
        AddEllipsoid(*scene, 0, Mivo::Math::Point(0, 0, 0), 20.0f, L"Maxilla");
        GeometryObject* tooth = AddEllipsoid(*scene, kAttachmentsroundtripTooth11, Mivo::Math::Point(0, 15, 0), 4.0f, L"11");
        const int kinds[2] = {1, 2};
        for (int i = 0; i < 2; ++i) {
            GeometryObject* attachment =
                AddEllipsoid(*scene, 0, Mivo::Math::Point(float(i), 19, 0), 1.0f, i ? L"recessed" : L"classic");
            attachment->MakeAttachment(~(kAttachmentsroundtripTooth11 * 10) - i, tooth);
            attachment->GetParameters().attachmentKind = kinds[i];
            attachment->GetParameters().appliance.GetSettings().SetLibraryID(3);
            attachment->GetParameters().appliance.GetSettings().SetBracketNr(4 + i);
        }
        AddEllipsoid(*scene, scene->GetNewGeometryObjectType(), Mivo::Math::Point(0, 0, 5), 21.0f,
                     L"Upper atachement");
        scene->AddGroupOfVisibleObjects(false, true, false);
        ASSERT_FALSE(scene->GetGeometryGroups().empty());
        study.SetSaveFile(first.toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
    }

    // Opening adds what every opened model gets: the attachments' links and vectors on the
    // first opening, the teeth's named matrix sets only on the second (with or without
    // attachments). From then on a save and an opening change nothing.
    const QString third = dir.filePath(QStringLiteral("third.qel"));
    const QString fourth = dir.filePath(QStringLiteral("fourth.qel"));
    for (const auto& step :
         {std::make_pair(first, second), std::make_pair(second, third), std::make_pair(third, fourth)}) {
        Study reopened(false);
        std::shared_ptr<Geometry> loaded = Open(reopened, step.first);
        ASSERT_NE(loaded, nullptr);
        GeometryObject* tooth = loaded->GetGeometryObjectOfType(kAttachmentsroundtripTooth11);
        ASSERT_NE(tooth, nullptr);
        ASSERT_EQ(tooth->GetAttachments().size(), 2u);
        for (int i = 0; i < 2; ++i) {
            GeometryObject* attachment = tooth->GetAttachments()[size_t(i)];
            EXPECT_EQ(attachment->GetType(), ~(kAttachmentsroundtripTooth11 * 10) - i);
            EXPECT_EQ(attachment->GetAttachmentTooth(), tooth);
            EXPECT_EQ(attachment->GetParameters().attachmentKind, i + 1);
            EXPECT_EQ(attachment->GetParameters().appliance.GetLibraryID(), 3);
            EXPECT_EQ(attachment->GetParameters().appliance.GetBracketNr(), 4 + i);
        }
        EXPECT_FALSE(loaded->GetGeometryGroups().empty());
        EXPECT_NE(loaded->GetGeometryObjectOfType(0x20001), nullptr);
        reopened.SetSaveFile(step.second.toStdWString(), nullptr, false);
        ASSERT_TRUE(reopened.Save());
    }

    bool ok1 = false;
    bool ok2 = false;
    const std::vector<WriterTest::Chunk> a = WriterTest::ListChunks(TestUtil::ReadAll(third), &ok1);
    const std::vector<WriterTest::Chunk> b = WriterTest::ListChunks(TestUtil::ReadAll(fourth), &ok2);
    ASSERT_TRUE(ok1 && ok2);
    ASSERT_EQ(WriterTest::Ids(a), WriterTest::Ids(b));
    for (size_t i = 0; i < a.size(); ++i) {
        const uint32_t id = a[i].id;
        if (id == Chunks::SAVE_HISTORY)
            continue;
        if (id == Chunks::CHECKSUM) {
            // The save counter differs; the model signature behind it does not.
            EXPECT_EQ(a[i].payload.mid(4), b[i].payload.mid(4));
            continue;
        }
        EXPECT_EQ(a[i].payload, b[i].payload) << std::hex << id;
    }
}
