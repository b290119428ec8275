// The real main window: in a study of two model sets with the second active, the lower
// jaw selected shows its rotation and panning texts in the view; the upper jaw, fixed,
// shows none. (The views select plain objects by click only once their object picking
// is built; the scene's undoable selection stands in for the click here.)
// VELUNDA_SCREENSHOT_DIR, when set, receives the view with either jaw selected.
#include "applicationsettings/applicationsettings.h"
#include "components/setup/stlimportdialog.h"
#include "components/views/glwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "meshimportdriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::Components::STLImportDialog;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

using namespace MainWindowTest;

namespace {

// Pixels that differ in the band at the top left where the view writes its texts.
int TextBandChanges(const QImage& a, const QImage& b)
{
    int changed = 0;
    for (int y = 0; y < std::min(70, a.height()); ++y)
        for (int x = 0; x < std::min(420, a.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++changed;
    return changed;
}

} // namespace

TEST(SelectionMoveableMainWindow, SelectedLowerJawShowsItsMovementTexts)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("twosets.qel"));

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    Import(window, MainWindow::MaxillaImport, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")));
    Import(window, MainWindow::MandibleImport, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")));
    Mivo::Studies::Study* made = window.GetStudy();
    ASSERT_NE(made, nullptr);
    // A second model set with copies of both jaws.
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
    // The second model set becomes the active one, as the model-set switch makes it.
    if (study->GetActiveGeometryIndex() != 1)
        study->SetActiveGeometry(1);
    QCoreApplication::processEvents();
    Geometry* scene = study->GetActiveGeometry();
    GeometryObject* upper = scene->GetGeometryObjectOfType(0);
    GeometryObject* lower = scene->GetGeometryObjectOfType(0x10000);
    ASSERT_TRUE(upper && lower);

    GLWidget* view = nullptr;
    for (GLWidget* candidate : window.findChildren<GLWidget*>())
        if (candidate->isVisible() && candidate->showTransformText &&
            (!view || candidate->width() > view->width()))
            view = candidate;
    ASSERT_NE(view, nullptr);
    QApplication::setActiveWindow(&window);

    // Nothing selected to begin with (selecting the selected object deselects it).
    if (scene->GetParameters().selectedObjectType != -1)
        scene->Picking().SelectObject(scene->GetParameters().selectedObjectType);
    ASSERT_EQ(scene->GetParameters().selectedObjectType, -1);
    // Seen from below the lower jaw alone is shown.
    view->SetViewDirection(4, true);
    const QImage before = Frame(view);
    scene->Picking().SelectObject(0x10000);
    QCoreApplication::processEvents();
    ASSERT_EQ(scene->GetParameters().selectedObjectType, 0x10000);
    EXPECT_TRUE(scene->IsSelectionMoveable());
    const QImage lowerSelected = Frame(view);
    EXPECT_GT(TextBandChanges(before, lowerSelected), 200);
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        lowerSelected.save(shots + QStringLiteral("/selectionmoveable_lower.png"));

    // Seen from above the upper jaw alone; selected, it shows no texts.
    view->SetViewDirection(5, true);
    scene->Picking().SelectObject(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(scene->GetParameters().selectedObjectType, 0);
    EXPECT_FALSE(scene->IsSelectionMoveable());
    const QImage upperSelected = Frame(view);
    scene->Picking().SelectObject(0); // selecting the selected object deselects it
    ASSERT_EQ(scene->GetParameters().selectedObjectType, -1);
    const QImage nothing = Frame(view);
    EXPECT_EQ(TextBandChanges(nothing, upperSelected), 0);
    if (!shots.isEmpty())
        upperSelected.save(shots + QStringLiteral("/selectionmoveable_upper.png"));
    Mivo::History::HistoryManager::Instance().Clear();
}
