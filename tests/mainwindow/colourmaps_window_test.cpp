// The occlusion and collision maps switched from the View menu with the sample study
// open: the bands appear where the jaws meet, "o" recomputes the same picture, and undo
// gives the jaws their colours back.
#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Components::BaseViewWidget;
using Mivo::History::HistoryManager;
using Mivo::Studies::Study;

namespace {

class ColourMapsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        HistoryManager::Instance().Clear();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    static QImage Shot(MainWindow& window, const QString& name)
    {
        auto* layout = qobject_cast<BaseViewWidget*>(window.GetCurrentLayout());
        if (!layout)
            return QImage();
        layout->RepaintViews();
        QApplication::processEvents();
        std::unique_ptr<QImage> shot(
            layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
        if (!shot)
            return QImage();
        const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            shot->save(QDir(dir).filePath(name + QStringLiteral(".png")));
        return *shot;
    }

    // The View menu's entry with that text, as the menu bar shows it.
    static QAction* ViewMenuAction(MainWindow& window, const QString& text)
    {
        for (QAction* entry : window.menuBar()->actions())
            if (entry->menu() && entry->menu()->objectName() == QLatin1String("ViewMenu"))
                for (QAction* action : entry->menu()->actions())
                    if (action->text() == text)
                        return action;
        return nullptr;
    }

    // Pixels by kind: map band colours (strongly saturated orange, red, yellow or blue)
    // and near-white ones.
    static void Count(const QImage& image, int* banded, int* white)
    {
        *banded = *white = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
                    ++*white;
                else if (c.hsvSaturation() > 150 && c.value() > 80)
                    ++*banded;
            }
    }
};

} // namespace

TEST_F(ColourMapsWindowTest, ShowOcclusionFromTheMenuBarPaintsTheContactBands)
{
    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    HistoryManager::Instance().Clear();
    QApplication::processEvents();
    const QImage plain = Shot(window, QStringLiteral("colourmaps-before"));
    ASSERT_FALSE(plain.isNull());

    QAction* show = ViewMenuAction(window, QStringLiteral("Show occlusion"));
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->isVisible());
    ASSERT_TRUE(show->isEnabled());
    show->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(scene->IsOcclusionShown());
    EXPECT_TRUE(show->isChecked());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Where the cusps meet the jaws carry distances below the reach.
    int near = 0;
    for (Mivo::Geometry::GeometryObject* o : scene->GetGeometryObjects())
        for (uint32_t i = 0; i < o->GetVertexCount(); ++i)
            near += o->GetVertices()[i].color.alpha < 1.2f;
    EXPECT_GT(near, 50);
    const QImage mapped = Shot(window, QStringLiteral("colourmaps-occlusion"));
    int banded = 0, white = 0;
    Count(mapped, &banded, &white);
    EXPECT_GT(banded, 50);
    EXPECT_GT(white, 1000);

    // "o" recomputes the same map.
    QTest::keyClick(&window, Qt::Key_O);
    QApplication::processEvents();
    const QImage again = Shot(window, QStringLiteral("colourmaps-update"));
    EXPECT_EQ(again, mapped);

    // Undo switches the map off and the jaws show their own colours again. (The Edit
    // menu's Undo is not in this window yet: the history is undone as it would.)
    HistoryManager::Instance().Undo();
    window.UpdateActions();
    QApplication::processEvents();
    EXPECT_FALSE(scene->IsOcclusionShown());
    EXPECT_FALSE(show->isChecked());
    const QImage undone = Shot(window, QStringLiteral("colourmaps-undone"));
    EXPECT_EQ(undone, plain);

    // The collision map runs through its own switch.
    QAction* collisions = window.GetAction(QStringLiteral("ShowCollisionAction"));
    ASSERT_NE(collisions, nullptr);
    collisions->setChecked(true);
    QMetaObject::invokeMethod(&window, "ShowCollisionActionTriggered");
    QApplication::processEvents();
    EXPECT_TRUE(scene->IsCollisionShown());
    Shot(window, QStringLiteral("colourmaps-collisions"));
}
