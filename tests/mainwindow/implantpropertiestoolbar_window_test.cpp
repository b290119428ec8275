// The implant properties toolbar in the real main window: View > "Implant properties"
// shows it, a right click on an implant in the one view selects it and fills the toolbar,
// the next diameter chosen from the library rebuilds the implant in the view and Edit >
// Undo restores it, and the toolbar's export writes the guide-part files into the upload
// folder. VELUNDA_SCREENSHOT_DIR, when set, receives the pictures.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QtTest/QtTest>

#include <gtest/gtest.h>

#include "applicationsettings/applicationsettings.h"
#include "components/implants/implantpropertiestoolbar.h"
#include "components/implants/implantslibrarydialog.h"
#include "components/views/glwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/scenepanels.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"
#include "viewframes.h"

using namespace MainWindowTest;
using Mivo::Components::GLWidget;
using Mivo::Components::ImplantPropertiesToolbar;
using Mivo::Geometry::ColorRGBA;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// Does nothing when the variable is unset. The result of the save is dropped, so a picture that
// cannot be written never fails a test.
void SaveToolbarShot(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// One model of the "Demo" line, 10 mm long, with a guiding sleeve above the body.
Mivo::Implants::ImplantSettings Type(const wchar_t* name, double radius, const ColorRGBA& colour)
{
    Mivo::Implants::ImplantSettings type;
    type.name = name;
    type.producer = L"Demo";
    type.line = L"Straight";
    type.colour = colour;
    // One height and two radii make one segment with a radius at each end; equal radii give a
    // straight cylinder. The toolbar shows diameters, so a radius of 2.0 is read back later as
    // "4.0".
    type.GetLayer(0)->SetHeightVector({10.0});
    type.GetLayer(0)->SetRadiusVector({radius, radius});
    Mivo::Implants::ImplantLayer* sleeve = type.GetLayer(Mivo::Implants::ImplantSettings::kGuidingLayer);
    sleeve->SetHeightVector({4.0});
    sleeve->SetRadiusVector({1.5, 1.5});
    sleeve->offset = -16.0;
    return type;
}

// Asks for red that clearly leads both other channels instead of an exact colour, because shading
// darkens the body. For example (110, 20, 20) passes, while pure blue and a grey of (200, 200,
// 200) fail.
bool Red(QRgb pixel)
{
    return qRed(pixel) > 60 && qRed(pixel) > qGreen(pixel) + 40 && qRed(pixel) > qBlue(pixel) + 40;
}

// Combines the scene's matrix with the implant's own placement, then projects the local point into
// the view. The result holds only for the matrices and zoom of the moment, so a caller that keeps
// it must leave those unchanged.
QPoint Pixel(GLWidget* view, Mivo::Geometry::Geometry* scene, const Mivo::Implants::Implant& implant,
             const Point& local)
{
    Matrix placed = scene->GetSceneMatrix();
    placed.Multiply(implant.GetCurrentMatrix());
    return ViewDriver::PixelOf(view, local.Transform(placed));
}

} // namespace

// The steps build on each other and cannot be reordered: the implant picked by the right click is
// the one the library choice changes, and that change is what Undo takes back.
TEST(ImplantPropertiesToolbarWindow, ToggleSelectChangeUndoAndExport)
{
    TestEnv::InitResources();
    // Declared before the study and the window, so the folder and the saved file in it last until
    // both are gone.
    QTemporaryDir dir;
    Mivo::ApplicationSettings::ApplicationSettings& settings =
        Mivo::ApplicationSettings::ApplicationSettings::Instance();
    QDir().mkpath(QString::fromStdWString(settings.GetApplicationDataFolder()));
    Mivo::Implants::ImplantsLibrary& library = Mivo::Implants::ImplantsLibrary::Instance();
    // The library models are red while the study's implants are blue, so red in the view can only
    // come from a body rebuilt from the library.
    const ColorRGBA red(1.0f, 0.0f, 0.0f, 1.0f);
    // Both models share producer, line and length and differ only in radius, so a filter on line
    // and length has to keep both.
    ASSERT_TRUE(library.AddImplant(Type(L"Demo 4.0", 2.0, red)));
    ASSERT_TRUE(library.AddImplant(Type(L"Demo 5.0", 2.5, red)));

    const QString source = dir.filePath(QStringLiteral("implants.qel"));
    {
        // The study lives only in this block. It is destroyed before the window exists, and the
        // window works on what it loads from the file.
        Mivo::Studies::Study study(true);
        Mivo::Geometry::Geometry& scene = *study.GetActiveGeometry();
        const ColorRGBA blue(0.0f, 0.0f, 1.0f, 1.0f);
        const Mivo::Implants::ImplantSettings first = Type(L"Left", 2.0, blue);
        const Mivo::Implants::ImplantSettings second = Type(L"Right", 2.0, blue);
        Matrix left;
        // At 12 mm either side of the middle the bodies stay well apart, even after one grows to a
        // radius of 2.5. The 5 mm in z brings the body's middle, local z -5, to scene height 0.
        left.Translate(-12.0f, 0.0f, 5.0f);
        Matrix right;
        right.Translate(12.0f, 0.0f, 5.0f);
        ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&first, left));
        ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&second, right));
        // Starts with the first implant selected, so that ending at index 1 proves the right click
        // changed the selection.
        scene.GetParameters().selectedImplant = 0;
        scene.Panels().SetImplantsPanelShown(true);
        study.SetSaveFile(source.toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
    }
    // The history is one shared instance. Emptying it here keeps steps from building the study, or
    // from an earlier test, away from the Undo checked below.
    HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, source));
    ASSERT_NE(window.GetStudy(), nullptr);
    // The scene belongs to the window's study, so this pointer is good only while that study stays
    // open.
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->implants.size(), 2u);
    scene->Panels().SetImplantsPanelShown(true);

    // View > "Implant properties" shows the toolbar.
    QToolBar* bar = window.GetImplantPropertiesToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    // Found by object name; the visible text is checked separately.
    QAction* toggle = window.findChild<QAction*>(QStringLiteral("ImplantPropertiesToolbarAction"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(), QStringLiteral("Implant properties"));
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, toggle));
    QApplication::processEvents();
    EXPECT_TRUE(bar->isVisible());
    auto* toolbar = window.findChild<ImplantPropertiesToolbar*>();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->GetWidget()->isEnabled());

    GLWidget* view = nullptr;
    // The window also holds views that are not shown; the first visible one is taken and later
    // ones are ignored.
    for (GLWidget* candidate : window.findChildren<GLWidget*>())
        if (candidate->isVisible() && !view)
            view = candidate;
    ASSERT_NE(view, nullptr);
    // Fixed before any pixel is computed, because the centre and probe positions are worked out
    // once and reused across several frames.
    view->GetViewState().zoom = 1.0f;
    Frame(view);

    // A right click on the second implant selects it and fills the toolbar.
    const QPoint centre = Pixel(view, scene, *scene->implants[1], Point(0.0f, 0.0f, -5.0f));
    // A click outside the widget would miss the implant and make the selection check below
    // meaningless.
    ASSERT_TRUE(view->rect().contains(centre));
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, centre);
    QApplication::processEvents();
    EXPECT_EQ(scene->GetParameters().selectedImplant, 1);
    EXPECT_EQ(toolbar->GetProducerButton()->text(), QStringLiteral("Demo"));
    EXPECT_EQ(ImplantPropertiesToolbar::ValueText(toolbar->GetDiameterButton()), QStringLiteral("4.0"));
    EXPECT_EQ(ImplantPropertiesToolbar::ValueText(toolbar->GetSleeveLengthButton()), QStringLiteral("4.0"));
    SaveToolbarShot(window.grab().toImage(), QStringLiteral("implanttoolbar_selected"));
    SaveToolbarShot(bar->grab().toImage(), QStringLiteral("implanttoolbar_bar"));

    // A point between the radii of the 4 mm and the 5 mm body, away from the line of sight.
    Point probeLocal(2.25f, 0.0f, -5.0f);
    {
        // Tries the same 2.25 mm offset along local x and local y and keeps whichever lands
        // further from the centre on screen. Looking along local y, for instance, the y offset
        // falls almost on the centre, so x is kept.
        const QPoint a = Pixel(view, scene, *scene->implants[1], Point(2.25f, 0.0f, -5.0f));
        const QPoint b = Pixel(view, scene, *scene->implants[1], Point(0.0f, 2.25f, -5.0f));
        if ((b - centre).manhattanLength() > (a - centre).manhattanLength())
            probeLocal = Point(0.0f, 2.25f, -5.0f);
    }
    const QPoint probe = Pixel(view, scene, *scene->implants[1], probeLocal);
    // If the probe fell almost on the centre it would lie on the body at either diameter and could
    // not tell them apart.
    ASSERT_GT((probe - centre).manhattanLength(), 2);
    // Baseline: 2.25 lies outside the radius of 2.0, so the probe must not be red yet.
    QImage before = Frame(view);
    EXPECT_FALSE(Red(before.pixel(probe))) << std::hex << before.pixel(probe);

    // The diameter button opens the library filtered to the implant's line and length;
    // the 5 mm model replaces the implant.
    QTest::mouseClick(toolbar->GetDiameterButton(), Qt::LeftButton);
    Mivo::Components::ImplantsLibraryDialog* dialog = toolbar->GetLibraryDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    QSortFilterProxyModel* proxy = dialog->GetProxyModel();
    EXPECT_EQ(proxy->rowCount(), 2);
    bool found = false;
    for (int r = 0; r < proxy->rowCount(); ++r) {
        // A proxy row is not a library index once rows are filtered or sorted, so the index is
        // read from the row's user data.
        const uint32_t index = proxy->index(r, 1).data(Qt::UserRole).toUInt();
        if (library.GetImplantAt(index)->name == L"Demo 5.0") {
            // Replaces whatever the dialog had selected and extends the selection to the whole
            // row.
            dialog->GetView()->selectionModel()->select(
                proxy->index(r, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            found = true;
        }
    }
    ASSERT_TRUE(found);
    SaveToolbarShot(dialog->grab().toImage(), QStringLiteral("implanttoolbar_library"));
    QTest::mouseClick(dialog->GetUseButton(), Qt::LeftButton);
    QApplication::processEvents();
    // Read through the scene's list again, so the check does not depend on the implant object
    // being the same one as before.
    EXPECT_DOUBLE_EQ(scene->implants[1]->GetBodyFirstRadius(), 2.5);
    EXPECT_EQ(ImplantPropertiesToolbar::ValueText(toolbar->GetDiameterButton()), QStringLiteral("5.0"));
    QImage after = Frame(view);
    // The radius is now 2.5, so the same probe at 2.25 falls on the new red body.
    EXPECT_TRUE(Red(after.pixel(probe))) << std::hex << after.pixel(probe);
    SaveToolbarShot(after, QStringLiteral("implanttoolbar_view_after"));
    SaveToolbarShot(window.grab().toImage(), QStringLiteral("implanttoolbar_changed"));

    // Edit > Undo brings the 4 mm body back.
    QAction* undo = window.GetAction("UndoAction");
    ASSERT_TRUE(undo->isEnabled());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    QApplication::processEvents();
    // A single Undo must be enough to restore the radius, the button's text and the picture.
    EXPECT_DOUBLE_EQ(scene->implants[1]->GetBodyFirstRadius(), 2.0);
    EXPECT_EQ(ImplantPropertiesToolbar::ValueText(toolbar->GetDiameterButton()), QStringLiteral("4.0"));
    const QImage undone = Frame(view);
    EXPECT_FALSE(Red(undone.pixel(probe))) << std::hex << undone.pixel(probe);

    // The toolbar's export writes one guide part per implant into the upload folder and
    // tells the user that the upload follows.
    QDir upload(QString::fromStdWString(settings.GetUploadFolder()));
    // Files left by an earlier run would otherwise be counted among the two expected below.
    for (const QString& name : upload.entryList(QDir::Files))
        upload.remove(name);
    QString told;
    // Catches the message's title in a local variable, so the test can check it without a user
    // answering.
    toolbar->messageSink = [&](QMessageBox::Icon, const QString& title, const QString&) { told = title; };
    toolbar->GetExportAction()->trigger();
    EXPECT_EQ(told, QStringLiteral("File upload"));
    QStringList files = upload.entryList({QStringLiteral("*.stlx")}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2);
    // Either position is accepted, since the sorted order depends on the whole file name and not
    // just its ending.
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("Left.stlx")) ||
                files[1].endsWith(QStringLiteral("Left.stlx")));
    for (const QString& name : files)
        EXPECT_TRUE(name.startsWith(settings.installationId)) << name.toStdString();
    SaveToolbarShot(window.grab().toImage(), QStringLiteral("implanttoolbar_window"));
    // The lambda refers to a local that is destroyed before the window and its toolbar, so it is
    // detached first.
    toolbar->messageSink = nullptr;
    HistoryManager::Instance().Clear();
}

// The first window is closed and destroyed before the second is built, so the second can find the
// placement only in what outlives a window.
TEST(ImplantPropertiesToolbarWindow, PlacementIsKeptWithTheOtherToolbars)
{
    TestEnv::InitResources();
    {
        MainWindow window;
        window.resize(1000, 720);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
        QToolBar* bar = window.GetImplantPropertiesToolBar();
        ASSERT_NE(bar, nullptr);
        // Without a study the toolbar shows its empty state.
        window.ImplantPropertiesToolbarAction->trigger();
        EXPECT_TRUE(bar->isVisible());
        auto* toolbar = window.findChild<ImplantPropertiesToolbar*>();
        ASSERT_NE(toolbar, nullptr);
        // The counterpart of the first test, where an open study with implants leaves the same
        // widget enabled.
        EXPECT_FALSE(toolbar->GetWidget()->isEnabled());
        // Adding a toolbar the window already has moves it. This must come before the close, so
        // that the new area is what gets kept.
        window.addToolBar(Qt::BottomToolBarArea, bar);
        EXPECT_TRUE(window.close());
    }
    MainWindow again;
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again, TestUtil::kWindowWaitMs));
    QToolBar* bar = again.GetImplantPropertiesToolBar();
    EXPECT_EQ(again.toolBarArea(bar), Qt::BottomToolBarArea);
    EXPECT_TRUE(bar->isVisible());
    // The menu's check mark has to agree with the restored visibility, or the next toggle would
    // start from the wrong state.
    EXPECT_TRUE(again.ImplantPropertiesToolbarAction->isChecked());
}
