// Wax-up teeth from the program's resources: the 32 meshes are closed, and importing a
// tooth gives it the free code of its tooth, its name and its placement, one undo step each.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "testenvironment.h"
#include "support/testutil.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(WaxUpImport, EveryResourceMeshIsClosed)
{
    QTemporaryDir dir;
    int checked = 0;
    for (int quadrant = 1; quadrant <= 4; ++quadrant) {
        for (int tooth = 1; tooth <= 8; ++tooth) {
            const QString number = QString::number(quadrant * 10 + tooth);
            QFile resource(QStringLiteral(":/resources/waxup/%1.stl").arg(number));
            ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << number.toStdString();
            const QString copy = dir.filePath(number + QStringLiteral(".stl"));
            QFile out(copy);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(resource.readAll());
            out.close();
            QProcess admesh;
            admesh.start(QStringLiteral("admesh"), {copy});
            if (!admesh.waitForFinished(30000)) {
                SKIP_OR_FAIL("admesh not available");
            }
            const QString report = QString::fromLocal8Bit(admesh.readAllStandardOutput());
            // One part, no open edge, nothing admesh had to mend.
            for (const char* line :
                 {"Number of parts       :     1", "Facets with 1 disconnected edge  :     0",
                  "Edges fixed           :     0", "Backwards edges       :     0"})
                EXPECT_TRUE(report.contains(QString::fromLatin1(line)))
                    << number.toStdString() << ": " << line;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 32);
}

TEST(WaxUpImport, ToothThirtySixTwiceGetsTheNextCodeAndName)
{
    Mivo::History::HistoryManager::Instance().Clear();
    Mivo::Studies::Study study(true);
    Mivo::Geometry::Geometry& scene = *study.GetActiveGeometry();
    const int undoBefore = Mivo::History::HistoryManager::Instance().GetUndoCount();

    Mivo::Math::Matrix placement;
    placement.m[12] = 10.0;
    ASSERT_TRUE(study.LoadWaxUpTeeth(QStringLiteral("36"), placement, 7.0f, 0));
    ASSERT_TRUE(study.LoadWaxUpTeeth(QStringLiteral("36"), placement, 7.0f, 0));
    Mivo::Geometry::GeometryObject* first = scene.GetGeometryObjectOfType(0x12400);
    Mivo::Geometry::GeometryObject* second = scene.GetGeometryObjectOfType(0x12401);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetParameters().name, L"Tooth: 36");
    EXPECT_EQ(second->GetParameters().name, L"Tooth: 36 (1)");
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), undoBefore + 2);

    // A lower tooth is turned half round about z, then lifted by 8 - height.
    const Mivo::Math::Matrix& m = second->GetParameters().transform;
    EXPECT_NEAR(m.m[0], -1.0, 1e-6);
    EXPECT_NEAR(m.m[5], -1.0, 1e-6);
    EXPECT_NEAR(m.m[14], 1.0, 1e-5);

    // One undo takes the second tooth away again.
    Mivo::History::HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetGeometryObjectOfType(0x12401), nullptr);
    EXPECT_NE(scene.GetGeometryObjectOfType(0x12400), nullptr);

    // Only the 32 FDI numbers are taken.
    for (const char* number : {"19", "50", "0", "3a", ""})
        EXPECT_FALSE(study.LoadWaxUpTeeth(QString::fromLatin1(number), placement, 7.0f, 0)) << number;
    Mivo::History::HistoryManager::Instance().Clear();
}
