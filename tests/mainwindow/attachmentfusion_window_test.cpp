// The attachment fusions in the real main window: "Merge upper objects from view" from the
// menu bar fuses the shown upper teeth with their attachments (a recessed one cut out, a
// classic one added) in one undo step, and the cutting slot makes one tooth-with-
// attachments object before each tooth, hiding what it fused.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMetaObject>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

constexpr int kTooth11 = 0xB00;
constexpr int kTooth12 = 0xC00;

GeometryObject* AddCube(Geometry& scene, const Point& low, float edge, int32_t code)
{
    auto* object = new GeometryObject(&scene, false);
    object->CreateBox(low, Vector(edge, 0, 0), Vector(0, edge, 0), Vector(0, 0, edge));
    object->SetType(code);
    object->UpdateBoundBox();
    object->CalculateNormals();
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

GeometryObject* AddAttachment(Geometry& scene, GeometryObject* tooth, int code, int kind)
{
    // Half sunk into the tooth's +x side: 4 mm³ stand out, 4 mm³ lie inside.
    GeometryObject* attachment = AddCube(scene, Point(9, 4, 4), 2.0f, 0);
    attachment->MakeAttachment(code, tooth);
    attachment->GetParameters().attachmentKind = kind;
    // Placed by its own (identity) matrix rather than by a glued appliance record.
    attachment->GetParameters().appliance.SetFreeMovementAllowed(true);
    return attachment;
}

double Volume(const GeometryObject* object)
{
    double sum = 0.0;
    for (uint32_t i = 0; i < object->GetFaceCount(); ++i) {
        const auto& f = object->GetFaces()[i];
        const Point& a = object->GetVertices()[f.a].position;
        const Point& b = object->GetVertices()[f.b].position;
        const Point& c = object->GetVertices()[f.c].position;
        sum += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
                double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
                double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) /
               6.0;
    }
    return std::fabs(sum);
}

GeometryObject* FindNamed(Geometry* scene, const std::wstring& name)
{
    for (GeometryObject* object : scene->GetGeometryObjects())
        if (object->GetParameters().name == name)
            return object;
    return nullptr;
}

class AttachmentFusionWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        HistoryManager::Instance().Clear();
        window.reset(new MainWindow);
        window->resize(1400, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        window->OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
        ASSERT_NE(window->GetStudy(), nullptr);
        scene = window->GetStudy()->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        // The sample's own models step aside for generated ones.
        for (GeometryObject* object : scene->GetGeometryObjects())
            object->GetParameters().visible = false;
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        window.reset();
    }
    void Screenshot(const QString& name)
    {
        auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window->GetCurrentLayout());
        ASSERT_NE(layout, nullptr);
        layout->RepaintViews();
        QApplication::processEvents();
        std::unique_ptr<QImage> shot(
            layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
        ASSERT_TRUE(shot && !shot->isNull());
        const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            shot->save(QDir(dir).filePath(name));
    }

    std::unique_ptr<MainWindow> window;
    Geometry* scene = nullptr;
};

TEST_F(AttachmentFusionWindow, JawFusionsFromViewAddOrCutByKindAndLeaveHiddenTeethOut)
{
    struct Case
    {
        const char* action;
        int tooth;
        int hidden;
        int kind;
        double volume;
        const wchar_t* name;
    };
    const Case cases[] = {
        {"MergeUpperObjectsFromViewAction", kTooth11, kTooth12, 1, 1004.0, L"Upper atachement"},
        {"MergeUpperObjectsFromViewAction", kTooth11, kTooth12, 2, 996.0, L"Upper atachement"},
        // The lower fusion also takes only what is shown.
        {"MergeLowerObjectsFromViewAction", 0x12900, 0x12A00, 1, 1004.0, L"Lower atachement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " kind " << c.kind);
        GeometryObject* tooth = AddCube(*scene, Point(0, 0, 0), 10.0f, c.tooth);
        GeometryObject* hidden = AddCube(*scene, Point(30, 0, 0), 10.0f, c.hidden);
        hidden->GetParameters().visible = false;
        GeometryObject* attachment = AddAttachment(*scene, tooth, ~(c.tooth * 10), c.kind);
        const size_t before = scene->GetGeometryObjects().size();
        window->UpdateActions();
        QApplication::processEvents();

        QAction* merge = window->GetAction(QString::fromLatin1(c.action));
        ASSERT_NE(merge, nullptr);
        // Still on the main window's waiting list until this change is merged.
        merge->setVisible(true);
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, merge));
        QApplication::processEvents();

        GeometryObject* fused = FindNamed(scene, c.name);
        ASSERT_NE(fused, nullptr);
        EXPECT_EQ(scene->GetGeometryObjects().size(), before + 1);
        EXPECT_EQ(scene->GetGeometryObjects().back(), fused);
        EXPECT_NEAR(Volume(fused), c.volume, 1e-3);
        // The merged objects stay as they were.
        EXPECT_TRUE(tooth->GetParameters().visible);
        EXPECT_TRUE(attachment->GetParameters().visible);
        if (c.kind == 2) {
            for (GeometryObject* object : scene->GetGeometryObjects())
                object->GetParameters().visible = object == fused;
            Screenshot(QStringLiteral("merge-upper-from-view.png"));
            for (GeometryObject* object : {tooth, attachment})
                object->GetParameters().visible = true;
        }

        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(FindNamed(scene, c.name), nullptr);
        EXPECT_EQ(scene->GetGeometryObjects().size(), before);

        // Out of the way for the next case; the tooth goes with its attachment, and the
        // next case counts its undo steps from none.
        scene->RemoveGeometryObjectOfType(hidden->GetType(), nullptr, true);
        scene->RemoveGeometryObjectOfType(tooth->GetType(), nullptr, true);
        HistoryManager::Instance().Clear();
    }
}

TEST_F(AttachmentFusionWindow, CuttingTeethWithTheirAttachmentsIsOneUndoStep)
{
    GeometryObject* first = AddCube(*scene, Point(0, 0, 0), 10.0f, kTooth11);
    GeometryObject* second = AddCube(*scene, Point(0, 30, 0), 10.0f, kTooth12);
    first->GetParameters().name = L"11";
    second->GetParameters().name = L"12";
    GeometryObject* classic = AddAttachment(*scene, first, ~(kTooth11 * 10), 1);
    GeometryObject* recessed = AddAttachment(*scene, second, ~(kTooth12 * 10), 2);
    // The second tooth's attachment sits on its own +x side.
    for (uint32_t i = 0; i < recessed->GetVertexCount(); ++i)
        recessed->GetVertices()[i].position.y += 30.0f;
    recessed->UpdateBoundBox();
    scene->OrderObjectsByTypeCode();
    const size_t before = scene->GetGeometryObjects().size();
    // The upper jaw is not shown: its teeth are hidden all the same, or they would show up
    // beside their fused copies once the jaw is shown again.
    scene->upperVisible = 0;

    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "CutToothWithAttachmentsActionTriggered"));
    ASSERT_EQ(scene->GetGeometryObjects().size(), before + 2);
    struct Case
    {
        GeometryObject* tooth;
        GeometryObject* attachment;
        const wchar_t* name;
        double volume;
    };
    for (const Case& c : {Case{first, classic, L"11 + attachments", 1004.0},
                          Case{second, recessed, L"12 + attachments", 996.0}}) {
        SCOPED_TRACE(c.tooth->GetType());
        GeometryObject* cut = FindNamed(scene, c.name);
        ASSERT_NE(cut, nullptr);
        EXPECT_EQ(cut->GetType(), c.tooth->GetType() + 1);
        EXPECT_TRUE(cut->IsCutWithAttachments());
        const auto& objects = scene->GetGeometryObjects();
        const auto at = std::find(objects.begin(), objects.end(), cut);
        ASSERT_NE(at + 1, objects.end());
        EXPECT_EQ(*(at + 1), c.tooth);
        EXPECT_NEAR(Volume(cut), c.volume, 1e-3);
        EXPECT_FALSE(c.tooth->GetParameters().visible);
        EXPECT_FALSE(c.attachment->GetParameters().visible);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene->GetGeometryObjects().size(), before);
    for (GeometryObject* object : {first, second, classic, recessed})
        EXPECT_TRUE(object->GetParameters().visible);
}

} // namespace
