// "Merge upper objects from view" in the real main window on an upper jaw cut into teeth
// by the contour job: with the teeth closed by cones the fused jaw joins the scene, closed,
// as one undo step; with the teeth left open the fusion fails, a message names the tooth
// it failed on, and nothing is added.
#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "contours/jawcutfixture.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;

namespace {

bool SaveStudy(Mivo::Studies::Study& study, const QString& path)
{
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    return study.Save();
}

// The upper jaw cut into teeth, saved once as the cut leaves them (open) and once closed
// with cones; false when the generator or the contour job did not run.
bool MakeCutStudies(const QString& open, const QString& closed)
{
    auto study = std::make_unique<Mivo::Studies::Study>(true);
    Geometry& scene = *study->GetActiveGeometry();
    ContourTest::CutJaws jaws;
    if (!jaws.Load(scene, 60000, false) || !jaws.Cut())
        return false;
    if (!SaveStudy(*study, open))
        return false;
    if (!jaws.Close())
        return false;
    return SaveStudy(*study, closed);
}

// The fusion takes what the view shows: the upper jaw is shown as the user shows it.
void ShowUpperJaw(MainWindow& window)
{
    QAction* show = window.GetAction(QStringLiteral("UpperJawAction"));
    ASSERT_NE(show, nullptr);
    show->trigger();
    QApplication::processEvents();
    ASSERT_NE(window.GetStudy()->GetActiveGeometry()->upperVisible, 0);
}

GeometryObject* FindNamed(Geometry* scene, const std::wstring& name)
{
    for (GeometryObject* object : scene->GetGeometryObjects())
        if (object->GetParameters().name == name)
            return object;
    return nullptr;
}

} // namespace

TEST(JawFusionWindow, MergeUpperObjectsFromViewFusesCutTeethWithTheRestOrSaysWhichToothFailed)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString open = dir.filePath("open.qel"), closed = dir.filePath("closed.qel");
    if (!MakeCutStudies(open, closed)) {
        SKIP_OR_FAIL("make-sample-jaws did not run or the jaw was not cut");
    }
    HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* merge = window.GetAction(QStringLiteral("MergeUpperObjectsFromViewAction"));
    ASSERT_NE(merge, nullptr);

    {
        SCOPED_TRACE("teeth left open");
        window.OpenStartupFile(open.toStdWString());
        ASSERT_NE(window.GetStudy(), nullptr);
        Geometry* scene = window.GetStudy()->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        ShowUpperJaw(window);
        const size_t before = scene->GetGeometryObjects().size();
        // The first shown tooth is where the fusion starts, and where it fails.
        GeometryObject* first = nullptr;
        for (GeometryObject* object : scene->GetGeometryObjects())
            if (!first && object->IsVisible() &&
                Mivo::Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
                first = object;
        ASSERT_NE(first, nullptr);
        HistoryManager::Instance().Clear();
        window.UpdateActions();
        ASSERT_TRUE(merge->isVisible());
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, merge));
        QApplication::processEvents();
        ASSERT_TRUE(watcher.Seen());
        EXPECT_EQ(watcher.Title(), QStringLiteral("Error"));
        EXPECT_TRUE(watcher.Text().contains(QString::fromStdWString(first->GetParameters().name)))
            << watcher.Text().toStdString();
        EXPECT_EQ(FindNamed(scene, L"Upper atachement"), nullptr);
        EXPECT_EQ(scene->GetGeometryObjects().size(), before);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
    {
        SCOPED_TRACE("teeth closed with cones");
        window.OpenStartupFile(closed.toStdWString());
        ASSERT_NE(window.GetStudy(), nullptr);
        Geometry* scene = window.GetStudy()->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        ShowUpperJaw(window);
        const size_t before = scene->GetGeometryObjects().size();
        GeometryObject* rest = scene->GetGeometryObjectOfType(0x700);
        ASSERT_NE(rest, nullptr);
        ASSERT_TRUE(rest->IsVisible());
        HistoryManager::Instance().Clear();
        window.UpdateActions();
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, merge));
        QApplication::processEvents();
        EXPECT_FALSE(watcher.Seen()) << watcher.Text().toStdString();
        GeometryObject* fused = FindNamed(scene, L"Upper atachement");
        ASSERT_NE(fused, nullptr);
        EXPECT_EQ(scene->GetGeometryObjects().size(), before + 1);
        EXPECT_EQ(scene->GetGeometryObjects().back(), fused);
        EXPECT_TRUE(fused->CheckMeshEdges(false));
        // The crowns joined the rest: more faces than the rest alone.
        EXPECT_GT(fused->GetFaceCount(), rest->GetFaceCount());

        for (GeometryObject* object : scene->GetGeometryObjects())
            object->GetParameters().visible = object == fused;
        auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window.GetCurrentLayout());
        ASSERT_NE(layout, nullptr);
        layout->RepaintViews();
        QApplication::processEvents();
        std::unique_ptr<QImage> shot(layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
        ASSERT_TRUE(shot && !shot->isNull());
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            shot->save(QDir(shots).filePath(QStringLiteral("merge-upper-cut-jaw.png")));

        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(FindNamed(scene, L"Upper atachement"), nullptr);
        EXPECT_EQ(scene->GetGeometryObjects().size(), before);
    }
    HistoryManager::Instance().Clear();
    window.SetStudy(nullptr, true);
}
