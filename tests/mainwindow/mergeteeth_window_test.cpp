// "Merge lower objects" from the menu bar with a study open whose lower jaw has fourteen
// generated teeth on a generated base and three set-up steps: the merger runs behind the
// progress dialog and three merged lower jaws join the scene.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;

namespace {

// A closed box in the scene's orientation.
GeometryObject* AddBox(Geometry& scene, const Mivo::Math::Point& low, const Mivo::Math::Point& high,
                       int32_t code)
{
    // The object is given its shape, type and bounds before the scene observes it and lists it, so
    // the scene receives it complete.
    auto* object = new GeometryObject(&scene, false);
    // The box is spanned from its low corner by three edge vectors along the axes. A tooth of the
    // test below gets edges of 3.2, 3.2 and 8.
    object->CreateBox(low, Mivo::Math::Vector(high.x - low.x, 0, 0), Mivo::Math::Vector(0, high.y - low.y, 0),
                      Mivo::Math::Vector(0, 0, high.z - low.z));
    object->SetType(code);
    object->UpdateBoundBox();
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

// A closed slab whose every side is an n x n grid, in the scene's orientation.
GeometryObject* AddGridSlab(Geometry& scene, const Mivo::Math::Point& low, const Mivo::Math::Point& high,
                            int n, int32_t code)
{
    std::vector<Mivo::Math::Point> points;
    std::vector<std::array<uint32_t, 3>> triangles;
    // Maps a grid position to its vertex, so that neighbouring squares and sides share vertices.
    // With a copy per square the sides would not be joined and the slab would not be closed. For n
    // = 8 there are 9^3 - 7^3 = 386 vertices and 6 * 64 * 2 = 768 triangles.
    std::map<std::tuple<int, int, int>, uint32_t> index;
    const float lo[3] = {low.x, low.y, low.z}, hi[3] = {high.x, high.y, high.z};
    // Returns the vertex at a grid position, made on first use. Step 0 lies on the low side and
    // step n on the high side: for x from -24 to 24 and n = 8, i = 2 gives -12.
    auto vertex = [&](int i, int j, int k) {
        const auto key = std::make_tuple(i, j, k);
        const auto it = index.find(key);
        if (it != index.end())
            return it->second;
        points.emplace_back(lo[0] + (hi[0] - lo[0]) * float(i) / float(n),
                            lo[1] + (hi[1] - lo[1]) * float(j) / float(n),
                            lo[2] + (hi[2] - lo[2]) * float(k) / float(n));
        return index[key] = uint32_t(points.size() - 1);
    };
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side)
            for (int a = 0; a < n; ++a)
                for (int b = 0; b < n; ++b) {
                    // The square's two directions are the axes that follow the fixed one in cyclic
                    // order, z being followed by x and y. Their cross product therefore points
                    // along the positive fixed axis, and one winding per side value serves all
                    // three axes.
                    auto corner = [&](int da, int db) {
                        int c[3];
                        c[axis] = side * n;
                        c[(axis + 1) % 3] = a + da;
                        c[(axis + 2) % 3] = b + db;
                        return vertex(c[0], c[1], c[2]);
                    };
                    const uint32_t p00 = corner(0, 0), p10 = corner(1, 0), p11 = corner(1, 1),
                                   p01 = corner(0, 1);
                    // Wound clockwise seen from outside, as the scene stores meshes.
                    if (side == 1) {
                        triangles.push_back({p11, p10, p00});
                        triangles.push_back({p01, p11, p00});
                    } else {
                        triangles.push_back({p10, p11, p00});
                        triangles.push_back({p11, p01, p00});
                    }
                }
    auto* object = new GeometryObject(&scene, false);
    // Both arrays get their full size first, since the loops below write by index.
    object->CreateVertices(uint32_t(points.size()));
    object->CreateFaces(uint32_t(triangles.size()));
    for (size_t i = 0; i < points.size(); ++i)
        object->GetVertices()[i].position = points[i];
    for (size_t i = 0; i < triangles.size(); ++i) {
        object->GetFaces()[i].a = triangles[i][0];
        object->GetFaces()[i].b = triangles[i][1];
        object->GetFaces()[i].c = triangles[i][2];
    }
    // Normals come from positions and faces, so both must be filled in by now.
    object->CalculateNormals();
    object->SetType(code);
    object->UpdateBoundBox();
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

} // namespace

TEST(MergeTeethWindowTest, MergeLowerObjectsFromTheMenuBarAddsOneMergedJawPerStep)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    // The history is shared by the whole process, so it is emptied before the window is made and
    // again at the end.
    HistoryManager::Instance().Clear();
    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    ASSERT_NE(window.GetStudy(), nullptr);
    Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);

    // The sample's own models step aside; a generated lower jaw takes their place: a
    // horseshoe of fourteen teeth standing in a base slab.
    for (GeometryObject* object : scene->GetGeometryObjects())
        object->GetParameters().visible = false;
    // Counted before anything is generated: the base, fourteen teeth and three merged jaws are
    // expected on top of it.
    const size_t before = scene->GetGeometryObjects().size();
    GeometryObject* base =
        AddGridSlab(*scene, Mivo::Math::Point(-24, -4, -8), Mivo::Math::Point(24, 30, -4), 8, 0x10700);
    std::vector<GeometryObject*> teeth;
    // The first seven numbers go to positive x and the other seven mirror them at negative x.
    const int fdi[14] = {31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46, 47};
    for (int k = 0; k < 14; ++k) {
        const int side = k < 7 ? 1 : -1;
        const int along = k % 7;
        // The teeth follow an arc that stays inside the slab: the first centre is at x = 2.5, y =
        // 2, the last at about x = 19.9, y = 26. Their bottoms at z = -5 reach one unit below the
        // slab's top at -4, so the bodies overlap. Number 31 gives the type 0x11F00 and 47 gives
        // 0x12F00, both below the merged types looked for later.
        const float angle = float(along) * 0.22f;
        const float x = side * (2.5f + 18.0f * std::sin(angle));
        const float y = 2.0f + 20.0f * (1.0f - std::cos(angle)) + 1.5f * along;
        teeth.push_back(AddBox(*scene, Mivo::Math::Point(x - 1.6f, y - 1.6f, -5.0f),
                               Mivo::Math::Point(x + 1.6f, y + 1.6f, 3.0f), 0x10000 | (fdi[k] << 8)));
    }
    scene->CreateInitialMatrices(nullptr);
    const uint32_t step2 = scene->CreateNamedMatrix(L"Step 2", nullptr);
    const uint32_t step3 = scene->CreateNamedMatrix(L"Step 3", nullptr);
    // The first entry relies on the active id still being the first step's after the other two
    // were made.
    const uint32_t steps[3] = {scene->GetActiveId(), step2, step3};
    for (int s = 0; s < 3; ++s)
        for (GeometryObject* tooth : teeth) {
            Mivo::Math::Matrix tip;
            // The first step leaves the teeth in place and the third moves them by -0.6 in y and
            // 0.6 in z. Their bottoms then lie at -4.4, still inside the slab.
            tip.Translate(0.0f, -0.3f * float(s), 0.3f * float(s));
            tooth->SetNamedMatrix(steps[s], tip, nullptr);
        }
    // The scene was changed directly and not by a command, so the actions are brought up to date
    // before the menu is used.
    window.UpdateActions();
    QApplication::processEvents();

    QAction* merge = window.GetAction(QStringLiteral("MergeLowerObjectsAction"));
    ASSERT_NE(merge, nullptr);
    ASSERT_TRUE(merge->isVisible());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, merge));
    // The dialog shows while the merger works and closes when it is done.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // An excess of objects also ends the wait, and the exact comparison below then reports
            // it at once instead of after a minute.
            return scene->GetGeometryObjects().size() >= before + 1 + 14 + 3 &&
                   !window.GetProgressDialog()->isVisible();
        },
        60000))
        << "the merge did not end";
    ASSERT_EQ(scene->GetGeometryObjects().size(), before + 1 + 14 + 3);
    EXPECT_FALSE(window.GetProgressDialog()->isVisible());

    std::vector<GeometryObject*> merged;
    for (GeometryObject* object : scene->GetGeometryObjects())
        if (object->GetType() >= 0x13100 && object->GetType() <= 0x13102)
            merged.push_back(object);
    ASSERT_EQ(merged.size(), 3u);
    // Each box counts twelve triangles, two a side, so the bound below is 14 * 12 + 768 = 936
    // faces.
    for (GeometryObject* object : merged) {
        EXPECT_TRUE(object->CheckMeshEdges(false));
        // The teeth and the base joined: more faces than the teeth and the base apart.
        EXPECT_GT(object->GetFaceCount(), 14u * 12u + base->GetFaceCount());
    }
    EXPECT_EQ(merged[2]->GetName(), L"Step 3 lower - merged");
    // The generated teeth and base make way for the last merged jaw on the screenshot.
    for (GeometryObject* object : scene->GetGeometryObjects())
        object->GetParameters().visible = object == merged[2];
    window.UpdateActions();
    auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    layout->RepaintViews();
    QApplication::processEvents();
    // The caller owns the returned image. It is taken and checked on every run, but saved only
    // when a folder is given.
    std::unique_ptr<QImage> shot(
        layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
    ASSERT_TRUE(shot && !shot->isNull());
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        shot->save(QDir(dir).filePath(QStringLiteral("merge-lower-objects.png")));
    HistoryManager::Instance().Clear();
}
