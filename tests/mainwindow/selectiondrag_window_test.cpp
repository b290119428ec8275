// The real main window: in a study of two model sets with the second active, the lower jaw
// selected is dragged by its manipulator arrow in the 3D view (press, one recording move,
// five plain moves, release) and one undo puts it back; with the movement lock closed or
// three plane points picked nothing moves; a key move takes every lower-jaw object along.
// The removal question is the window's message box. VELUNDA_SCREENSHOT_DIR, when set,
// receives the view before and after the drag.
#include "applicationsettings/applicationsettings.h"
#include "components/setup/stlimportdialog.h"
#include "components/views/glwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/removalquestion.h"
#include "mainwindow/mainwindow.h"
#include "meshimportdriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::Components::STLImportDialog;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

using namespace MainWindowTest;

TEST(SelectionDragMainWindow, DragOfTheLowerJawIsOneUndoStep)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("twosets.qel"));

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    // The window answers the model's removal questions while it lives.
    EXPECT_NE(Mivo::History::RemovalQuestion::Installed(), nullptr);

    window.NewModelFileActionTrigered();
    Import(window, MainWindow::MaxillaImport, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")));
    Import(window, MainWindow::MandibleImport, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")));
    Mivo::Studies::Study* made = window.GetStudy();
    ASSERT_NE(made, nullptr);
    if (made->GetGeometryCount() < 2) {
        Geometry* first = made->GetGeometry(0);
        std::shared_ptr<Geometry> second = made->CreateGeometry();
        for (GeometryObject* object : first->objects) {
            auto* copy = new GeometryObject(second.get(), false);
            copy->SetTypeCode(object->GetType());
            ASSERT_TRUE(copy->CopyMesh(object, 0));
            copy->GetParameters().followsBaseMatrix = object->GetParameters().followsBaseMatrix;
            second->AppendGeometryObject(copy);
        }
    }
    window.SaveStudyAsActionTriggered();
    ASSERT_TRUE(Choose(window, saved));
    window.OpenStudyActionTriggered();
    ASSERT_TRUE(Choose(window, saved));
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    ASSERT_GE(study->GetGeometryCount(), 2);
    if (study->GetActiveGeometryIndex() != 1)
        study->SetActiveGeometry(1);
    QCoreApplication::processEvents();
    Geometry* scene = study->GetActiveGeometry();
    GeometryObject* upper = scene->GetGeometryObjectOfType(0);
    GeometryObject* lower = scene->GetGeometryObjectOfType(0x10000);
    ASSERT_TRUE(upper && lower);

    GLWidget* view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);
    QApplication::setActiveWindow(&window);
    view->SetViewDirection(4, true);

    // The lower jaw selected; the 3D objects panel's switch and the translate mode on.
    if (scene->GetParameters().selectedObjectType != 0x10000)
        scene->Picking().SelectObject(0x10000);
    ASSERT_EQ(scene->GetParameters().selectedObjectType, 0x10000);
    scene->GetParameters().moveEnabled = true;
    scene->Placement().objectsMoveEnabled = 1;
    view->SetObjectMouseMode(2, false);
    const QImage before = Frame(view);
    const QPoint arrow = ViewDriver::ManipulatorPixel(view, scene, 1);
    ASSERT_GE(arrow.x(), 0) << "no pixel over the lower jaw's arrow";

    const Matrix upperStart = upper->GetMatrix();
    const Matrix start = lower->GetMatrix();
    auto drag = [&]() { ViewDriver::Drag(view, arrow, QPoint(6, 0), 6); };
    HistoryManager::Instance().Clear();
    drag();
    EXPECT_NE(lower->GetMatrix(), start);
    EXPECT_EQ(upper->GetMatrix(), upperStart) << "the drag moves only the jaw model";
    const QImage after = Frame(view);
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        before.save(shots + QStringLiteral("/selectiondrag_before.png"));
        after.save(shots + QStringLiteral("/selectiondrag_after.png"));
    }
    EXPECT_NE(before, after);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(lower->GetMatrix(), start);

    // Three plane points, or a closed movement lock: the same drag moves nothing.
    scene->GetParameters().planePoints.assign(3, Point(0, 0, 0));
    drag();
    EXPECT_EQ(lower->GetMatrix(), start);
    scene->GetParameters().planePoints.clear();
    scene->lockTexts[Mivo::Geometry::SceneLocks::kObjectMovementsLock] = "stored";
    scene->lockTexts[Mivo::Geometry::SceneLocks::kLockRunDigests +
                     Mivo::Geometry::SceneLocks::kObjectMovementsLock] = "other run";
    scene->lockTexts[Mivo::Geometry::SceneLocks::kSharedUnlockDigest] = "this run";
    ASSERT_TRUE(scene->Locks().IsObjectMovementsLockClosed());
    drag();
    EXPECT_EQ(lower->GetMatrix(), start);
    for (std::string& text : scene->lockTexts)
        text.clear();

    // A key move of the lower jaw takes every lower-jaw object, the upper jaw stays.
    GeometryObject* tooth = new GeometryObject(scene, false);
    tooth->SetTypeCode((41 << 8) | 0x10000);
    scene->AppendGeometryObject(tooth);
    Matrix step;
    step.Translate(1.0f, 0.0f, 0.0f);
    scene->Placement().MoveSelectionByKey(step, true);
    EXPECT_NE(lower->GetMatrix(), start);
    EXPECT_NE(tooth->GetMatrix(), Matrix());
    EXPECT_EQ(upper->GetMatrix(), upperStart);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(lower->GetMatrix(), start);

    // The removal question is the window's message box, No leaves the tooth.
    tooth->GetParameters().name = L"Tooth 41";
    QString title;
    QString text;
    QWidget* parent = nullptr;
    std::function<void()> answer = [&]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(20, answer);
            return;
        }
        title = box->windowTitle();
        text = box->text();
        parent = box->parentWidget();
        box->button(QMessageBox::No)->click();
    };
    QTimer::singleShot(0, answer);
    scene->RemoveGeometryObjectOfType(tooth->GetType(), nullptr, false);
    EXPECT_EQ(scene->GetGeometryObjectOfType((41 << 8) | 0x10000), tooth);
    EXPECT_EQ(title, QStringLiteral("Removing object"));
    EXPECT_EQ(text, QStringLiteral("Do you really want remove Tooth 41 ?"));
    EXPECT_EQ(parent, &window);
    HistoryManager::Instance().Clear();
}
