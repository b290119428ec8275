// Wide texts with characters outside the Basic Multilingual Plane: this program declares
// the bytes it writes for them, other installations declare 4 more per such character.
// Both kinds of file must open, and a saved study must reopen as it was saved.
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Mivo;

TEST(NonBmpNames, LegacySizedFixtureSavesAndReopens)
{
    QTemporaryDir dir;
    Studies::Study source(false);
    ASSERT_TRUE(RoundTrip::LoadInto(source, TestUtil::DataPath("studies/two_scenes.qel")));
    const QString path = dir.filePath("saved.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(source, path));
    Studies::Study reopened(false);
    ASSERT_TRUE(RoundTrip::LoadInto(reopened, path));
    ASSERT_EQ(reopened.GetGeometryCount(), 2);
    EXPECT_EQ(reopened.GetGeometry(0)->groups.at(0)->GetParameters().name, L"Grupa \U0001F600 Zażółć");
    // The fields after the name are the fixture's, not those of a new group.
    EXPECT_EQ(reopened.GetGeometry(0)->groups.at(0)->GetParameters().ownId, 7);
    EXPECT_TRUE(reopened.GetGeometry(0)->groups.at(0)->GetParameters().manipulable);
    EXPECT_EQ(reopened.GetGeometry(0)->objects.at(1)->GetParameters().name, L"Żuchwa \U0001F600");
}

TEST(NonBmpNames, EveryWideNameSurvivesSaveLoadSaveByteForByte)
{
    const std::wstring names[] = {L"Zażółć \U0001F600 \U0001D11E", L"\U0001F600\U0001F600\U0001F600",
                                  L"\U0001D11E", L""};
    for (const std::wstring& name : names) {
        SCOPED_TRACE(QString::fromStdWString(name).toStdString());
        QTemporaryDir dir;
        std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
        ASSERT_TRUE(study);
        study->GetGeometry(0)->GetParameters().name = name;
        study->GetGeometry(1)->GetParameters().name = name + L"2";
        for (Geometry::GeometryObject* object : study->GetGeometry(0)->objects)
            object->GetParameters().name = name;
        Geometry::GeometryGroupParameters& group = study->GetGeometry(0)->groups.at(0)->GetParameters();
        group.name = name;
        group.locked = true;
        group.manipulable = false;
        group.groupId = 12;

        std::unique_ptr<Studies::Study> reloaded;
        EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
        ASSERT_TRUE(reloaded);
        EXPECT_EQ(reloaded->GetGeometry(0)->GetParameters().name, name);
        EXPECT_EQ(reloaded->GetGeometry(1)->GetParameters().name, name + L"2");
        EXPECT_EQ(reloaded->GetGeometry(0)->objects.at(0)->GetParameters().name, name);
        const Geometry::GeometryGroupParameters& back = reloaded->GetGeometry(0)->groups.at(0)->GetParameters();
        EXPECT_EQ(back.name, name);
        EXPECT_TRUE(back.locked);
        EXPECT_FALSE(back.manipulable);
        EXPECT_EQ(back.groupId, 12);
    }
}
