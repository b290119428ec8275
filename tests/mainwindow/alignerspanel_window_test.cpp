// The aligners panel in the real window: a generated study with a set-up opened from the
// File menu, aligner steps made on the set-up page, the Aligners tab button, the distances
// computed from the panel and the row-3 label clicked: the teeth stand at step 3.
// VELUNDA_SCREENSHOT_DIR, when set, receives the window at the end.
#include "applicationsettings/applicationsettings.h"
#include "arches/alignersdata.h"
#include "arches/architems.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "components/dialogs/modalrunner.h"
#include "components/tabwidgets/alignerstabwidget.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "components/tabwidgets/mylabel.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/placementfixture.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "reports/alignerspdfgenerator.h"
#include "studies/study.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "geometry/scenenamedmatrixsets.h"
#include "geometry/sceneplacement.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include <cmath>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::AlignersTabWidget;
using Mivo::Components::ContourTabWidget;
using Mivo::Components::GLWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

// Does nothing unless the variable names a folder, so a normal run writes no pictures.
void Shot(MainWindow& window, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    // Pending events are handled first, so the picture shows the state after the last click.
    QApplication::processEvents();
    QImage picture = window.grab().toImage();
    GLWidget* view = ViewDriver::LargestView(&window);
    if (view) {
        QPainter painter(&picture);
        // The largest view's frame is painted over the grab at the view's own place in the window,
        // so the scene shows whatever the grab holds there.
        painter.drawImage(view->mapTo(&window, QPoint(0, 0)), MainWindowTest::Frame(view));
    }
    picture.save(QDir(shots).filePath(QLatin1String(name)));
}

// Builds a bracket by hand, with four plane points and two mid points, and stores it under the
// tooth's index. The entry is assigned outright, so it is meant for teeth that have no bracket
// yet.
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

// Upper teeth 0..3 and lower teeth 16..17; the set-up moves every tooth 2 mm back, and
// pushes the second upper tooth 3 mm sideways into its neighbour.
const int kTeeth[] = {0, 1, 2, 3, 16, 17};

// The boxes are 8 mm wide and stand 10 mm apart, which leaves gaps of 2 mm. A shift of 3 mm
// therefore pushes tooth 1 into tooth 2 by 1 mm.
float SetupShiftX(int index)
{
    return index == 1 ? 3.0f : 0.0f;
}

} // namespace

TEST(AlignersPanelMainWindow, DistancesAndARowOfTheStepTable)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    ApplicationSettings::Instance().showTips = false;
    // The test drives the file dialog through its Qt object, which a native dialog would not
    // allow.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aligners.qel"));
    {
        // The study lives only in this block, so it is gone before the window opens the file it
        // saved.
        Mivo::Studies::Study study(true);
        GeometryObject* jaw =
            PlacementTest::AddBox(*study.GetActiveGeometry(), 0, Point(-25, -10, -12), Point(25, 25, -6));
        jaw->GetParameters().name = L"Maxilla";
        Geometry* g = study.GetSetupGeometry();
        ASSERT_NE(g, nullptr);
        study.ActivateSetupGeometry();
        for (int i : kTeeth) {
            // Upper teeth 0 to 3 get x = -15, -5, 5 and 15; lower teeth 16 and 17 start again at
            // -15 and -5, set apart by z = -20.
            const float x = -15.0f + 10.0f * float(i % 16);
            const float z = i < 16 ? 0.0f : -20.0f;
            GeometryObject* tooth = PlacementTest::AddBox(*g, Geometry::GetToothTypeCode(i),
                                                          Point(x - 4, 0, z - 6), Point(x + 4, 8, z + 4));
            tooth->GetParameters().name = std::to_wstring(i);
            AddBracket(*g, i);
        }
        g->GetParameters().segmentationStage = 5;
        g->GetParameters().segmentationStep = 0;
        g->RemoveAllNamedMatrices();
        // The order matters: the initial matrices are made while the teeth stand untouched, and
        // the moved placement is stored after the loop. Moving the teeth first would leave no
        // distinct start position to step from.
        g->CreateInitialMatrices(nullptr);
        for (int i : kTeeth)
            g->GetGeometryObjectOfType(Geometry::GetToothTypeCode(i))
                ->SetMatrix(PlacementTest::Translation(SetupShiftX(i), 2, 0));
        g->NamedMatrixSets().StoreNamedMatrices();
        g->initialNamedMatrix = 1000;
        g->finalNamedMatrix = 1000;
        // Save takes no path, so the target file has to be set first.
        study.SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
    }
    // The history is one shared instance; clearing it drops any steps left from building the study
    // before the window starts.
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
    window.GetSidePanelDock()->show();
    QApplication::processEvents();

    // The set-up page: the final position chosen, the aligner steps made.
    auto* contours = qobject_cast<ContourTabWidget*>(window.GetSidePanel(MainWindow::ContoursPanel));
    ASSERT_NE(contours, nullptr);
    QTest::mouseClick(
        window.GetTabBar()->widgetForAction(window.GetSidePanelButton(MainWindow::ContoursPanel)),
        Qt::LeftButton);
    QApplication::processEvents();
    Geometry* g = study->GetActiveGeometry();
    ASSERT_NE(g, nullptr);
    // Only teeth whose entry is missing or null after loading get a bracket; one that came with
    // the file is kept.
    for (int i : kTeeth)
        if (!Mivo::Brackets::ItemsOf(g).brackets.count(i) || !Mivo::Brackets::ItemsOf(g).brackets[i])
            AddBracket(*g, i);
    study->NotifyActionsChanged();
    QApplication::processEvents();
    QListWidget* finalList = contours->GetFinalMatrixList();
    ASSERT_EQ(finalList->count(), 2);
    // Row 1 is the set-up position stored above. The click goes to the viewport because the item's
    // rectangle is given in viewport coordinates.
    QTest::mouseClick(finalList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      finalList->visualItemRect(finalList->item(1)).center());
    QApplication::processEvents();
    ASSERT_EQ(g->GetActiveId(), 2u);
    contours->GetSetupTabs()->setCurrentIndex(1);
    // The limits are entered before the steps are created, since they decide how many there are:
    // at most 0.5 mm of movement per step.
    contours->GetAlignerMaxDistanceSpinBox()->setValue(0.5);
    contours->GetAlignerMaxRotationSpinBox()->setValue(2.0);
    QTest::mouseClick(contours->GetAlignersBothJawsButton(), Qt::LeftButton);
    ASSERT_TRUE(contours->GetCreateAlignersButton()->isVisible());
    QTest::mouseClick(contours->GetCreateAlignersButton(), Qt::LeftButton);
    QApplication::processEvents();
    // 3.6 mm for the pushed tooth in 0.5 mm steps; 2 mm for the lower teeth.
    const size_t upperSteps = Mivo::Arches::ItemsOf(g).alignersData.upperPositions.size();
    ASSERT_GE(upperSteps, 7u);
    ASSERT_EQ(Mivo::Arches::ItemsOf(g).alignersData.lowerPositions.size(), 5u);
    EXPECT_TRUE(study->IsModified());
    Shot(window, "alignerspanel_setup_movement.png");

    // The Aligners tab button shows the panel with its step table.
    QAction* tab = window.GetSidePanelButton(MainWindow::AlignersPanel);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isEnabled());
    QTest::mouseClick(window.GetTabBar()->widgetForAction(tab), Qt::LeftButton);
    QApplication::processEvents();
    auto* panel = qobject_cast<AlignersTabWidget*>(window.GetSidePanel(MainWindow::AlignersPanel));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QStringLiteral("Aligners"));
    ASSERT_EQ(panel->GetRowLabels().size(), int(upperSteps));
    // The View -> Panels entry is the same switch.
    auto* panels = window.findChild<QMenu*>(QStringLiteral("PanelsMenu"));
    ASSERT_NE(panels, nullptr);
    EXPECT_TRUE(panels->actions().contains(tab));

    // The distances: the pushed tooth runs into its neighbour in the last steps.
    QTest::mouseClick(panel->GetCalculateDistancesButton(), Qt::LeftButton);
    QApplication::processEvents();
    const auto& rows = Mivo::Arches::ItemsOf(g).alignersData.alignerDistances;
    ASSERT_EQ(rows.size(), upperSteps);
    // At the start the neighbours still have their 2 mm gap, and the first row is expected to list
    // no distance.
    EXPECT_TRUE(rows.front().distances.empty());
    const auto key =
        std::make_pair(uint32_t(Geometry::GetToothTypeCode(1)), uint32_t(Geometry::GetToothTypeCode(2)));
    // The map key holds the smaller type code first, so the pair is sorted before the look-up.
    const auto pair = std::make_pair(std::min(key.first, key.second), std::max(key.first, key.second));
    ASSERT_EQ(rows.back().distances.count(pair), 1u);
    // Tooth 1 ends at x = -1 and tooth 2 begins at x = 1. After the 3 mm shift the edge is at 2,
    // an overlap of 1 mm, which counts as -1. The 2 mm back is the same for both and cancels out.
    EXPECT_NEAR(rows.back().distances.at(pair), -1.0f, 0.1f);

    // Row 3: every tooth stands at its step 3.
    QTest::mouseClick(panel->GetRowLabels()[3], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(panel->GetStepSlider()->value(), 3);
    EXPECT_EQ(g->Placement().commonAlignerStep, 3);
    for (int i : kTeeth) {
        GeometryObject* tooth = g->GetGeometryObjectOfType(Geometry::GetToothTypeCode(i));
        const auto& steps = tooth->GetParameters().stepMatrices;
        // Checked before at(), which would throw for a tooth without this step.
        ASSERT_TRUE(steps.count(3)) << i;
        EXPECT_EQ(tooth->GetCurrentMatrix(), steps.at(3)) << i;
    }
    GeometryObject* pushed = g->GetGeometryObjectOfType(Geometry::GetToothTypeCode(1));
    // Element 12 is the x translation. Each 0.5 mm move carries the tooth about 0.4 mm sideways,
    // so step 3 lies near 1.2 mm, clear of both the start and the final 3 mm.
    EXPECT_GT(pushed->GetCurrentMatrix()[12], 0.5f);
    EXPECT_LT(pushed->GetCurrentMatrix()[12], 3.0f);
    Shot(window, "alignerspanel_row3.png");

    // "Save PDF": the file, then the case name and date, then one A4 page written by the
    // generator's thread and its folder opened.
    QStringList opened;
    // Replaces the opening of the folder with a note in the list, which also tells the test when
    // the PDF is done. The lambda refers to a local variable, so it must be reset before the test
    // returns.
    Mivo::Geometry::AlignersPdfGenerator::folderOpener = [&opened](const QString& folder) {
        opened << folder;
    };
    QString asked;
    // Answers the name and date dialog in place of a user: it keeps the title, fills in the case
    // name and returns Accepted. It has to be installed before the file dialog is accepted,
    // because that opens it.
    Mivo::Components::ModalRunner::SetRunner([&asked](QDialog& dialog) {
        asked = dialog.windowTitle();
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("caseNameEdit")))
            name->setText(QStringLiteral("Case A"));
        return int(QDialog::Accepted);
    });
    QPushButton* save = panel->GetSavePdfButton();
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->isVisible());
    QTest::mouseClick(save, Qt::LeftButton);
    QFileDialog* files = panel->GetSavePdfDialog();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->windowTitle(), QStringLiteral("Save PDF file as"));
    EXPECT_TRUE(files->selectedFiles().value(0).endsWith(QStringLiteral("aligners.qel_diagram.pdf")));
    const QString pdf = dir.filePath(QStringLiteral("steps.pdf"));
    files->selectFile(pdf);
    // accept is protected in QFileDialog, so the slot is invoked by name. The title check right
    // after it relies on the second dialog having run within this call.
    QMetaObject::invokeMethod(files, "accept");
    EXPECT_EQ(asked, QStringLiteral("Name and date"));
    // Keeps handling events while the generator's thread works. Both hooks are removed only after
    // this wait, so the generator does not lose its folder opener midway.
    QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty(), 60000);
    Mivo::Components::ModalRunner::SetRunner(nullptr);
    Mivo::Geometry::AlignersPdfGenerator::folderOpener = nullptr;
    // Comparing whole lists also proves that the folder was opened just once.
    EXPECT_EQ(opened, QStringList{QDir(dir.path()).absolutePath() + QLatin1Char('/')});
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // Also fails when pdfinfo is not installed, because a process that never started does not
    // finish.
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // A second use keeps the same file dialog.
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(panel->GetSavePdfDialog(), files);
    // Closes the dialog without accepting it, so this second use starts no other PDF.
    QMetaObject::invokeMethod(files, "reject");
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    // Only a picture for viewing: the result of pdftoppm is ignored, so the test does not depend
    // on that tool.
    if (!shots.isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf,
                           QDir(shots).filePath(QStringLiteral("alignerspanel_pdf"))});
}
