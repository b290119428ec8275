// The wax-up panel: where a tooth is placed (on the arch's tooth position when its jaw's
// table has entries, a lower tooth always turned half a turn about X, anything else at the
// identity), and a tooth button that loads the tooth into the study as one undo step.
#include "components/tabwidgets/waxuptabwidget.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "layers/layercontainer.h"
#include "layers/toothpositions.h"
#include "math/matrix.h"
#include "studies/study.h"

// The wax-up teeth live in the program's resources.
static void WaxUpTabWidgetTestInitWaxUpResources()
{
    Q_INIT_RESOURCE(waxup);
}

using Mivo::Components::WaxUpTabWidget;

namespace {

void WaxUpTabWidgetTestExpectPointNear(const Mivo::Math::Point& actual, const Mivo::Math::Point& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

// One tooth per jaw on the arch at (10, 20, 0), across the arch along x; the current jaw's
// reference directions x and y give the arch normal -z after the half turn about y.
void FillArch(Mivo::Studies::Study& study)
{
    Mivo::Layers::ToothPositions& arch = study.GetLayers().parameters.toothPositions;
    for (int jaw = 0; jaw < 2; ++jaw) {
        Mivo::Layers::ToothPosition tooth;
        tooth.point = Mivo::Math::Point(10, 20, 0);
        tooth.direction = Mivo::Math::Point(1, 0, 0);
        tooth.toothNumber = jaw == 0 ? 11 : 41;
        arch.teeth[jaw].push_back(tooth);
        arch.referencePoints[jaw][0] = Mivo::Math::Point(1, 0, 0);
        arch.referencePoints[jaw][1] = Mivo::Math::Point(0, 1, 0);
    }
}

} // namespace

TEST(WaxUpTabWidgetTest, PlacementFollowsTheArchAndTurnsLowerTeeth)
{
    struct Row
    {
        const char* tooth;
        bool arch;
        Mivo::Math::Point origin, x, y, z; // where the origin and the three unit points go
    };
    const Row rows[] = {
        // Empty tables: identity, a lower tooth upside down about X.
        {"11", false, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"36", false, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
        {"48", false, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
        {"9", false, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        // On the arch: x along the arch (B x n), y across it (B), z the arch normal (n).
        {"11", true, {10, 20, 0}, {10, 21, 0}, {11, 20, 0}, {10, 20, -1}},
        {"41", true, {10, 20, 0}, {10, 21, 0}, {9, 20, 0}, {10, 20, 1}},
        // Any other first character ignores the tables.
        {"x1", true, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.tooth) + (row.arch ? " on the arch" : ""));
        Mivo::Studies::Study study(true);
        if (row.arch)
            FillArch(study);
        const Mivo::Math::Matrix m = WaxUpTabWidget::ComputePlacement(study, QString::fromLatin1(row.tooth));
        WaxUpTabWidgetTestExpectPointNear(Mivo::Math::Point(0, 0, 0).Transform(m), row.origin);
        WaxUpTabWidgetTestExpectPointNear(Mivo::Math::Point(1, 0, 0).Transform(m), row.x);
        WaxUpTabWidgetTestExpectPointNear(Mivo::Math::Point(0, 1, 0).Transform(m), row.y);
        WaxUpTabWidgetTestExpectPointNear(Mivo::Math::Point(0, 0, 1).Transform(m), row.z);
    }
}

TEST(WaxUpTabWidgetTest, ToothButtonLoadsTheToothAsOneUndoStep)
{
    WaxUpTabWidgetTestInitWaxUpResources();
    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    history.Clear();
    {
        WaxUpTabWidget panel(nullptr);
        // Without a study a click does nothing.
        auto* button = panel.findChild<QPushButton*>(QStringLiteral("WaxUpTooth36"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("36"));
        button->click();
        EXPECT_EQ(history.GetUndoCount(), 0);
        EXPECT_EQ(panel.findChildren<QPushButton*>().size(), 32);

        Mivo::Studies::Study study(true);
        panel.SetStudy(&study);
        button->click();
        Mivo::Geometry::Geometry* scene = study.GetActiveGeometry();
        ASSERT_EQ(scene->GetGeometryObjects().size(), 1u);
        const Mivo::Geometry::GeometryObject* tooth = scene->GetGeometryObjects().front();
        EXPECT_EQ(tooth->GetName(), L"Tooth: 36");
        EXPECT_GT(tooth->GetFaceCount(), 0u);
        // Turned about X by the panel and about Z by the study: z points down, x back.
        const Mivo::Math::Matrix m = tooth->GetMatrix();
        const Mivo::Math::Point origin = Mivo::Math::Point(0, 0, 0).Transform(m);
        WaxUpTabWidgetTestExpectPointNear(Mivo::Math::Point(0, 0, 1).Transform(m) - origin, {0, 0, -1});
        WaxUpTabWidgetTestExpectPointNear(Mivo::Math::Point(1, 0, 0).Transform(m) - origin, {-1, 0, 0});
        EXPECT_EQ(history.GetUndoCount(), 1);
        history.Undo();
        EXPECT_TRUE(scene->GetGeometryObjects().empty());
        panel.SetStudy(nullptr);
    }
    history.Clear();
}
