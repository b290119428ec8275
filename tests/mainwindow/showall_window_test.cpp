// "Show all" and "Show occlusion contact" from the menu bar with the sample study open: a
// hidden jaw comes back (and goes again with Undo), and the occlusion map is repainted in
// the two-colour contact palette.
#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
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
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Mivo::Components::BaseViewWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::GeometryObjectTypes;
using Mivo::History::HistoryManager;
using Mivo::Studies::Study;

namespace {

// Each test gets its own window with the sample study open and an empty undo history. The pictures
// and colour counts are meant for comparison within one test, not against stored values.
class ShowAllWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        HistoryManager::Instance().Clear();
        window.resize(1400, 1000);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
        window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
        ASSERT_NE(window.GetStudy(), nullptr);
        scene = window.GetStudy()->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        // Cleared again after opening, so that steps recorded while loading do not count; the
        // first test expects exactly one step after "Show all".
        HistoryManager::Instance().Clear();
        QApplication::processEvents();
    }
    // Runs before the window member is destroyed, so the recorded steps are dropped while the
    // study they belong to still exists.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    QImage Shot(const QString& name)
    {
        auto* layout = qobject_cast<BaseViewWidget*>(window.GetCurrentLayout());
        if (!layout)
            return QImage();
        // Some tests set flags directly on the objects, which does not by itself redraw anything;
        // the repaint brings the views up to date before the picture is taken.
        layout->RepaintViews();
        QApplication::processEvents();
        // The returned image belongs to the caller, and the pointer frees it on each way out. A
        // null image tells the test that no picture could be made.
        std::unique_ptr<QImage> shot(
            layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
        if (!shot)
            return QImage();
        const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            shot->save(QDir(dir).filePath(name + QStringLiteral(".png")));
        return *shot;
    }

    // The entry with that text in the menu bar's menu of that object name.
    QAction* MenuAction(const char* menu, const QString& text)
    {
        // The menu is found by object name and the entry by its exact text. Only direct entries
        // are searched, not submenus, and a miss gives null.
        for (QAction* entry : window.menuBar()->actions())
            if (entry->menu() && entry->menu()->objectName() == QLatin1String(menu))
                for (QAction* action : entry->menu()->actions())
                    if (action->text() == text)
                        return action;
        return nullptr;
    }

    std::vector<GeometryObject*> LowerJawObjects() const
    {
        // Visibility plays no part in the choice, so hidden lower jaw objects are collected as
        // well.
        std::vector<GeometryObject*> lower;
        for (GeometryObject* object : scene->GetGeometryObjects())
            if (object && GeometryObjectTypes::IsLowerJawObject(object->GetType()))
                lower.push_back(object);
        return lower;
    }

    // Pixels that are not the view's background (compared with the corner pixel).
    static int ModelPixels(const QImage& image)
    {
        // The pixel must lie outside the model, or the count is turned round. Every second pixel
        // in both directions is read, about a quarter of the image, which is enough for comparing
        // two counts.
        const QRgb background = image.pixel(2, 2);
        int count = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                count += image.pixel(x, y) != background;
        return count;
    }

    // Saturated orange to yellow pixels of the model area (the axes in the bottom left and
    // the legend in the top right corner keep their own colours).
    static int CountOrange(const QImage& image)
    {
        int orange = 0;
        // Only columns are cut off, over the full height: in an image 1000 pixels wide, x runs
        // from 200 to 898.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = image.width() / 5; x < image.width() * 9 / 10; x += 2) {
                const QColor c = image.pixelColor(x, y);
                // Hue is in degrees: orange lies near 39 and yellow at 60, while red at 0 and blue
                // at 240 fall outside. The saturation limit drops pale shades, and greys fail
                // because Qt gives them hue -1.
                if (c.hsvSaturation() >= 150 && c.value() >= 80 && c.hsvHue() >= 20 && c.hsvHue() <= 70)
                    ++orange;
            }
        return orange;
    }

    // Vertices coloured in an orange or yellow band of the normal map: green above blue.
    // The contact palette only blends blue into red and red into white.
    int CountOrangeVertices() const
    {
        int count = 0;
        for (GeometryObject* object : scene->GetGeometryObjects())
            for (uint32_t i = 0; object && i < object->GetVertexCount(); ++i) {
                const auto& c = object->GetVertices()[i].color;
                // Blue to red has no green, and red to white has equal green and blue, so neither
                // counts; orange such as (1, 0.5, 0) does. The margin of 0.01 absorbs rounding.
                count += c.green > c.blue + 0.01f;
            }
        return count;
    }

    MainWindow window;
    // Belongs to the open study, so it is valid only as long as the window keeps that study.
    Mivo::Geometry::Geometry* scene = nullptr;
};

} // namespace

TEST_F(ShowAllWindowTest, ShowAllFromTheMenuBarBringsTheHiddenJawBackAndUndoHidesItAgain)
{
    const std::vector<GeometryObject*> lower = LowerJawObjects();
    ASSERT_FALSE(lower.empty());
    const QImage both = Shot(QStringLiteral("showall-start"));
    // The flag is set directly and records no history step, so the single undo step counted later
    // comes from "Show all".
    for (GeometryObject* object : lower)
        object->GetParameters().visible = false;
    const QImage hidden = Shot(QStringLiteral("showall-lower-hidden"));
    ASSERT_FALSE(hidden.isNull());
    // Proves that hiding the jaw changes the picture; otherwise the equality checks below would
    // mean nothing.
    EXPECT_LT(ModelPixels(hidden), ModelPixels(both));

    QAction* showAll = MenuAction("ToolsMenu", QStringLiteral("Show all"));
    ASSERT_NE(showAll, nullptr);
    ASSERT_TRUE(showAll->isVisible());
    ASSERT_TRUE(showAll->isEnabled());
    showAll->trigger();
    QApplication::processEvents();
    for (GeometryObject* object : lower)
        EXPECT_TRUE(object->GetVisibleFlag());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    const QImage shown = Shot(QStringLiteral("showall-shown"));
    // The images must match pixel for pixel, so the command may not move the camera or change any
    // other part of the view.
    EXPECT_EQ(shown, both) << "both jaws as before the lower one was hidden";

    QAction* undo = MenuAction("EditMenu", QStringLiteral("Undo"));
    ASSERT_NE(undo, nullptr);
    undo->trigger();
    QApplication::processEvents();
    for (GeometryObject* object : lower)
        EXPECT_FALSE(object->GetVisibleFlag());
    // Undo must return to the flags as they were just before the command, even though they were
    // set outside the history.
    EXPECT_EQ(Shot(QStringLiteral("showall-undone")), hidden);
}

TEST_F(ShowAllWindowTest, ShowOcclusionContactRepaintsTheMapInTheContactPalette)
{
    QAction* occlusion = MenuAction("ViewMenu", QStringLiteral("Show occlusion"));
    QAction* contact = MenuAction("ViewMenu", QStringLiteral("Show occlusion contact"));
    ASSERT_NE(occlusion, nullptr);
    ASSERT_NE(contact, nullptr);
    occlusion->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(scene->IsOcclusionShown());
    const QImage normal = Shot(QStringLiteral("showall-occlusion"));
    const int orange = CountOrange(normal);
    // This also guards the later limit of orange / 20: with at least 101 pixels the limit is 5 or
    // more, so the check can be met even if a few stray pixels remain.
    EXPECT_GT(orange, 100) << "the normal map's orange and yellow bands";
    EXPECT_GT(CountOrangeVertices(), 100);

    ASSERT_TRUE(contact->isVisible());
    ASSERT_TRUE(contact->isEnabled());
    contact->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(scene->GetParameters().contactPalette);
    EXPECT_TRUE(contact->isChecked());
    EXPECT_TRUE(scene->IsOcclusionShown());
    // The vertex colours come straight from the palette, so none may be left, whereas the rendered
    // picture is allowed a small remainder.
    EXPECT_EQ(CountOrangeVertices(), 0) << "only the contact palette's colours";
    const QImage contacts = Shot(QStringLiteral("showall-occlusion-contact"));
    EXPECT_LT(CountOrange(contacts), orange / 20) << "no orange or yellow band is left";

    // Undo gives the normal palette back, and the menu entry follows.
    MenuAction("EditMenu", QStringLiteral("Undo"))->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(scene->GetParameters().contactPalette);
    EXPECT_FALSE(contact->isChecked());
    // Only the palette change is undone: the occlusion map stays on and looks as it did before.
    EXPECT_EQ(Shot(QStringLiteral("showall-occlusion-undone")), normal);
}

TEST_F(ShowAllWindowTest, ShowOcclusionContactSwitchesTheMapOnWhenItIsOff)
{
    QAction* occlusion = MenuAction("ViewMenu", QStringLiteral("Show occlusion"));
    QAction* contact = MenuAction("ViewMenu", QStringLiteral("Show occlusion contact"));
    ASSERT_NE(contact, nullptr);
    // The map has to be off at the start, or the check after the trigger could not show that the
    // contact command switched it on.
    ASSERT_FALSE(scene->IsOcclusionShown());
    contact->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(scene->IsOcclusionShown());
    EXPECT_TRUE(occlusion->isChecked());
    EXPECT_TRUE(scene->GetParameters().contactPalette);
}
