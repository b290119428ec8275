// The set-up page in the real window: a cut study of four bracketed teeth with two
// positions opened from the File menu, the Setup tab button, the step slider dragged to
// the middle (the teeth stand half way), "Copy" from the final list's context menu adds a
// position and Edit -> Undo takes it away; a picture chosen for the overlay opens the mask
// editor and turns the views orthographic. VELUNDA_SCREENSHOT_DIR, when set, receives the
// window at each of those moments.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "components/pictures/imagealphamaskchanger.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/placementfixture.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "studies/study.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "geometry/scenenamedmatrixsets.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesegmentation.h"
#include "support/contextmenudriver.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::ContourTabWidget;
using Mivo::Components::GLWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

void Shot(MainWindow& window, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    QApplication::processEvents();
    QImage picture = window.grab().toImage();
    GLWidget* view = ViewDriver::LargestView(&window);
    if (view) {
        QPainter painter(&picture);
        painter.drawImage(view->mapTo(&window, QPoint(0, 0)), MainWindowTest::Frame(view));
    }
    picture.save(QDir(shots).filePath(QLatin1String(name)));
}

void AddBracket(Geometry& scene, int index)
{
    auto* bracket = new Mivo::Brackets::Bracket(&scene, index, 0);
    const Point plane[4] = {Point(1, 0, 0), Point(0, 1.5f, 0), Point(-1, 0, 1), Point(2, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        Mivo::Math::GeometryObjectPoint p;
        p.point = plane[i];
        bracket->GetSettings().SetPlanePoint(p, i);
    }
    bracket->GetSettings().SetMidPoint(0, Point(0, 0, 1));
    bracket->GetSettings().SetMidPoint(1, Point(0, 0, 5));
    bracket->GetSettings().SetMidPointsBuilt(true);
    Mivo::Brackets::ItemsOf(scene).brackets[index] = bracket;
}

QPoint SliderHandleCentre(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = false;
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

constexpr int kTeeth = 4;

} // namespace

TEST(SetupPageMainWindow, StepSliderCopyFromTheContextMenuAndUndo)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    ApplicationSettings::Instance().showTips = false;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();

    // The generated study: a jaw block and four cut, bracketed teeth that the set-up moves
    // back by 6 mm.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setup.qel"));
    {
        Mivo::Studies::Study study(true);
        GeometryObject* jaw =
            PlacementTest::AddBox(*study.GetActiveGeometry(), 0, Point(-25, -10, -12), Point(25, 25, -6));
        jaw->GetParameters().name = L"Maxilla";
        Geometry* g = study.GetSetupGeometry();
        ASSERT_NE(g, nullptr);
        study.ActivateSetupGeometry();
        for (int i = 0; i < kTeeth; ++i) {
            const float x = -15.0f + 10.0f * i;
            GeometryObject* tooth = PlacementTest::AddBox(*g, Geometry::GetToothTypeCode(i),
                                                          Point(x - 4, 0, -6), Point(x + 4, 8, 4));
            tooth->GetParameters().name = std::to_wstring(11 + i);
            AddBracket(*g, i);
        }
        g->GetParameters().segmentationStage = 5;
        g->GetParameters().segmentationStep = 0;
        // The copy took the original's sets; the cut teeth start their own.
        g->RemoveAllNamedMatrices();
        g->CreateInitialMatrices(nullptr);
        ASSERT_EQ(g->GetActiveId(), 2u);
        for (int i = 0; i < kTeeth; ++i)
            g->GetToothObject(i)->SetMatrix(PlacementTest::Translation(0, 6, 0));
        g->NamedMatrixSets().StoreNamedMatrices();
        g->initialNamedMatrix = 1000;
        g->finalNamedMatrix = 1000;
        // A smile picture to lay over the set-up.
        auto* picture = new Mivo::Images::InternalImage(-1);
        QImage photo(160, 120, QImage::Format_RGB32);
        photo.fill(QColor(200, 120, 90));
        ASSERT_TRUE(picture->LoadFromFile(photo, L"Smile", L""));
        g->AddInternalImage(picture, nullptr, false);
        study.SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
    }
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* open = window.GetFileAction("openStudyAction");
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_TRUE(MainWindowTest::Choose(window, path));
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);

    // The Setup tab button shows the set-up page.
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    auto* panel = qobject_cast<ContourTabWidget*>(window.GetSidePanel(MainWindow::ContoursPanel));
    ASSERT_NE(panel, nullptr);
    QAction* tab = window.GetSidePanelButton(MainWindow::ContoursPanel);
    ASSERT_NE(tab, nullptr);
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    Geometry* g = study->GetActiveGeometry();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->Picking().IsSegmentationFinished());
    ASSERT_EQ(g->GetNames().size(), 2u);
    // The brackets the teeth are placed by (kept with the study when it has them).
    for (int i = 0; i < kTeeth; ++i)
        if (!Mivo::Brackets::ItemsOf(g).brackets.count(i) || !Mivo::Brackets::ItemsOf(g).brackets[i])
            AddBracket(*g, i);
    study->NotifyActionsChanged();
    QApplication::processEvents();
    EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QStringLiteral("Setup"));
    ASSERT_TRUE(panel->GetSetupBox()->isVisible());
    QListWidget* finalList = panel->GetFinalMatrixList();
    ASSERT_EQ(finalList->count(), 2);
    // The final position saved with the study is the one its list shows as chosen; choosing
    // it again keeps it.
    EXPECT_EQ(g->GetActiveId(), 2u);
    QTest::mouseClick(finalList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      finalList->visualItemRect(finalList->item(1)).center());
    QApplication::processEvents();
    ASSERT_EQ(g->GetActiveId(), 2u);
    EXPECT_EQ(finalList->currentRow(), 1);
    auto* slider = qobject_cast<QSlider*>(panel->GetSetupStepSlider());
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->isVisible());
    ASSERT_EQ(slider->value(), g->GetInitialNamedMatrix());
    GeometryObject* tooth = g->GetToothObject(1);
    ASSERT_NE(tooth, nullptr);
    EXPECT_NEAR(tooth->GetCurrentMatrix()[13], 6.0 * slider->value() / 1000.0, 1e-4);
    Shot(window, "setuppage_opened.png");

    // The step slider dragged from where it stands to the middle.
    const QPoint handle = SliderHandleCentre(slider);
    const QPoint middle(slider->width() / 2, handle.y());
    const int stepsBefore = Mivo::History::HistoryManager::Instance().GetUndoCount();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
    for (int i = 1; i <= 8; ++i) {
        const QPoint at = handle + (middle - handle) * i / 8;
        QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, middle);
    QApplication::processEvents();
    EXPECT_NEAR(slider->value(), 500, 40);
    EXPECT_EQ(g->GetInitialNamedMatrix(), slider->value());
    const double lifted = tooth->GetCurrentMatrix()[13];
    EXPECT_GT(lifted, 1.0);
    EXPECT_LT(lifted, 5.0);
    EXPECT_NEAR(lifted, 6.0 * slider->value() / 1000.0, 0.05);
    // The drag is one step (its release; the cuts of a scene without planes record nothing).
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), stepsBefore + 1);
    Shot(window, "setuppage_middle.png");

    // "Copy" from the final list's context menu; the name dialog answered.
    QStringList seen;
    bool menuSeen = false;
    bool nameSeen = false;
    ContextMenuDriver::Watch nameWatch;
    const ContextMenuDriver::Watch menuWatch = ContextMenuDriver::WhenMenuOpens(
        [&](QMenu* menu) {
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral("Copy")) {
                    seen << QStringLiteral("menu");
                    nameWatch = ContextMenuDriver::WhenShown(
                        []() { return qobject_cast<QInputDialog*>(QApplication::activeModalWidget()); },
                        [&seen](QWidget* modal) {
                            auto* input = static_cast<QInputDialog*>(modal);
                            seen << input->windowTitle() + QStringLiteral("|") + input->textValue();
                            input->setTextValue(QStringLiteral("Half way"));
                            input->accept();
                        },
                        &nameSeen);
                    menu->setActiveAction(action);
                    // Pressed from the menu's own loop after this look has returned: the
                    // name dialog then runs inside the key press.
                    QMetaObject::invokeMethod(
                        menu, [menu]() { QTest::keyClick(menu, Qt::Key_Return); }, Qt::QueuedConnection);
                    return;
                }
            menu->close();
        },
        &menuSeen, nullptr, true);
    const QRect second = finalList->visualItemRect(finalList->item(1));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, second.center(),
                                finalList->viewport()->mapToGlobal(second.center()));
    QApplication::sendEvent(finalList->viewport(), &menuEvent);
    QApplication::processEvents();
    EXPECT_TRUE(menuSeen);
    EXPECT_TRUE(nameSeen);
    EXPECT_EQ(seen, (QStringList{"menu", "Copy layout|Manual setup"}));
    ASSERT_EQ(g->GetNames().size(), 3u);
    EXPECT_EQ(g->NamedMatricesManager::GetName(3), L"Half way");
    ASSERT_EQ(finalList->count(), 3);
    EXPECT_EQ(finalList->item(2)->text(), QStringLiteral("Half way"));
    EXPECT_EQ(panel->GetInitialMatrixList()->count(), 3);
    Shot(window, "setuppage_copied.png");

    // Edit -> Undo takes the copy away again.
    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isEnabled());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    QApplication::processEvents();
    EXPECT_EQ(g->GetNames().size(), 2u);
    EXPECT_EQ(finalList->count(), 2);
    Shot(window, "setuppage_undone.png");

    // The picture laid over the set-up: the mask editor opens first, a triangle is placed,
    // and the views turn orthographic; "None" takes the picture away and back to perspective.
    // The movement tab: statistics and step estimates of the set-up half way.
    panel->GetSetupTabs()->setCurrentIndex(1);
    EXPECT_TRUE(panel->GetAlignersUpperJawButton()->text().startsWith(QStringLiteral("Only upper jaw : ")));
    Shot(window, "setuppage_movement.png");
    panel->GetSetupTabs()->setCurrentIndex(2);
    QComboBox* pictures = panel->GetSetupPictureComboBox();
    ASSERT_EQ(pictures->count(), 2);
    auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(layout->IsPerspective());
    bool maskEdited = false;
    bool maskSeen = false;
    const ContextMenuDriver::Watch maskWatch = ContextMenuDriver::WhenShown(
        []() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
        [&](QWidget* dialog) {
            auto* view = dialog->findChild<Mivo::Components::ImageAlphaMaskChanger*>();
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(g->Segmentation().GetSetupPictureIndex(), -1)
                << "the editor opens before the picture is shown";
            for (const QPoint at : {QPoint(40, 30), QPoint(120, 30), QPoint(80, 100)})
                QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
            maskEdited = view->GetPoints().size() == 3;
            QMetaObject::invokeMethod(
                dialog, [dialog]() { dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click(); },
                Qt::QueuedConnection);
        },
        &maskSeen);
    pictures->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(maskSeen);
    EXPECT_TRUE(maskEdited);
    EXPECT_EQ(g->Segmentation().GetSetupPictureIndex(), 0);
    EXPECT_FALSE(layout->IsPerspective());
    Shot(window, "setuppage_picture.png");
    pictures->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(g->Segmentation().GetSetupPictureIndex(), -1);
    EXPECT_TRUE(layout->IsPerspective());
    window.SetStudy(nullptr, true);
}
