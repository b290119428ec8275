// A study whose arch curves were edited through their own operations and whose arches were
// moved saves, loads and saves again to the same bytes.
#include "arches/arch_fakecatalog.h"
#include "arches/archcurve.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Mivo;
using Math::Point;

// Edits both arch curves and places both arches in one scene, clears the history, then lets
// SaveLoadSave write, reopen and write again. An empty string from it means the two saves agree.
// The checks on the reopened scene are still needed, since two saves that both lost a value would
// also agree.
TEST(ArchCurveStudyFile, EditedCurvesAndMovedArchesSaveLoadAndSaveAgainUnchanged)
{
    // Declared first and so destroyed last: it outlives both studies.
    ArchTest::FakeWireCatalog catalog;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    Geometry::Geometry& scene = *study->GetGeometry(0);
    Arches::ArchCurve& upper = *scene.GetUpperArchRecord();
    Arches::ArchCurve& lower = *scene.GetLowerArchRecord();
    upper.m_vPoints = {Point(-25, -5, 1), Point(-15, 12, 0), Point(0, 20, 0), Point(15, 12, 0),
                       Point(25, -5, 1)};
    lower.m_vPoints = {Point(-22, -4, -1), Point(0, 18, -2), Point(22, -4, -1)};
    // The Point is an offset, not a new position: point 1 starts at x = -15 and is expected back
    // at -15 + 0.5 = -14.5.
    upper.MovePoint(0, 1, Point(0.5f, 0.25f, 0), true);
    // SetStripping takes a tooth type code, while SetSpace and the getters below take the plain
    // tooth index. The second argument picks which of the two strippings is set.
    upper.SetStripping(Geometry::Geometry::GetToothTypeCode(2), 1, -0.2f, nullptr);
    upper.SetStripping(Geometry::Geometry::GetToothTypeCode(12), 2, -0.35f, nullptr);
    lower.SetSpace(27, 1.25f, nullptr);
    lower.SetStripping(Geometry::Geometry::GetToothTypeCode(17), 1, 0.1f, nullptr);
    scene.GetArchMaxilla()->SetPosition(Point(-5, -18, 3), false);
    scene.GetArchMandible()->SetRotation(Point(2, -4, 6), false);
    // The history manager is shared by the whole process, so it is emptied before the study is
    // saved and reopened.
    History::HistoryManager::Instance().Clear();

    std::unique_ptr<Studies::Study> reloaded;
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_TRUE(reloaded);
    const Geometry::Geometry& back = *reloaded->GetGeometry(0);
    ASSERT_EQ(back.GetUpperArchRecord()->m_vPoints.size(), 5u);
    EXPECT_FLOAT_EQ(back.GetUpperArchRecord()->m_vPoints[1].x, -14.5f);
    EXPECT_FLOAT_EQ(back.GetUpperArchRecord()->GetStripping1(2), -0.2f);
    EXPECT_FLOAT_EQ(back.GetUpperArchRecord()->GetStripping2(12), -0.35f);
    EXPECT_FLOAT_EQ(back.GetLowerArchRecord()->GetSpace(27), 1.25f);
    EXPECT_FLOAT_EQ(back.GetLowerArchRecord()->GetStripping1(17), 0.1f);
    EXPECT_FLOAT_EQ(back.GetArchMaxilla()->GetPosition().x, -5.0f);
    EXPECT_FLOAT_EQ(back.GetArchMandible()->GetRotation().z, 6.0f);
}
