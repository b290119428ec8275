// The implants and drill-guide panels in the real main window on a study loaded with
// File > Load study: a generated upper jaw and two implants, with the synthetic library
// answering the add action. Both panels are reached through View > Panels, the implants
// panel adds a library implant that Edit > Undo takes away again, and the drill-guide
// panel's Create makes the guide, seen in red in the view. VELUNDA_SCREENSHOT_DIR, when
// set, receives the pictures.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest/QtTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/implants/implantslibrarydialog.h"
#include "components/tabwidgets/drillguidetabwidget.h"
#include "components/tabwidgets/implantstabwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/mydockwidget.h"
#include "contours/contourfixtures.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"
#include "mainwindow/mainwindow.h"
#include "math/geometryobjectpoint.h"
#include "menudriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"
#include "viewframes.h"

using namespace MainWindowTest;
using Mivo::Components::DrillGuideTabWidget;
using Mivo::Components::ImplantsTabWidget;
using Mivo::Components::ModalRunner;

namespace {

void SaveStudyPanelShot(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Pixels of a saturated red, the colour the new guide is drawn in (the region's outline and
// surface are drawn in paler tones).
int RedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qRed(p) > 150 && qGreen(p) < 60 && qBlue(p) < 60 ? 1 : 0;
        }
    return count;
}

struct Answering
{
    explicit Answering(ModalRunner::Runner runner) { ModalRunner::SetRunner(std::move(runner)); }
    ~Answering() { ModalRunner::SetRunner(nullptr); }
};

} // namespace

TEST(ImplantsPanelStudyMainWindow, LoadedJawAndImplantsThroughBothPanels)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    QTemporaryDir dir;

    // The synthetic implants library, as the user's library.
    const QString libraryFile = dir.filePath(QStringLiteral("synthetic.il"));
    QProcess python;
    python.start("python3",
                 {TestUtil::DataPath("../../scripts/make-implant-library"), "--implants", libraryFile});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QDir().mkpath(QString::fromStdWString(settings.GetApplicationDataFolder()));
    Mivo::Implants::ImplantsLibrary& library = Mivo::Implants::ImplantsLibrary::Instance();
    ASSERT_TRUE(library.ImportLibrary(libraryFile.toStdWString(), 0, false));
    uint32_t wanted = library.GetImplantsCount();
    for (uint32_t i = 0; i < library.GetImplantsCount(); ++i)
        if (library.GetImplantAt(i)->name == L"Conical 4.1 x 10" &&
            library.GetImplantAt(i)->producer == L"Alveon")
            wanted = i;
    ASSERT_LT(wanted, library.GetImplantsCount());

    // The study: the generated upper jaw (teeth pointing down, cusp tips near z = 0) and two
    // implants of the library going up into the bone above 14 and 24.
    const QString jawPath = ContourTest::MakeSampleJaw(dir, QStringLiteral("upper"), 100000);
    std::vector<Mivo::Math::Point> points;
    std::vector<ContourTest::Triangle> faces;
    if (jawPath.isEmpty() || !ContourTest::ReadStl(jawPath, points, faces)) {
        SKIP_OR_FAIL("the sample jaw generator did not run");
    }
    for (ContourTest::Triangle& t : faces)
        std::swap(t[0], t[2]);
    const QString source = dir.filePath(QStringLiteral("guide.qel"));
    {
        Mivo::Studies::Study study(true);
        Mivo::Geometry::Geometry& scene = *study.GetActiveGeometry();
        Mivo::Geometry::GeometryObject* jaw = ContourTest::AddMesh(scene, 0, points, faces);
        ASSERT_NE(jaw, nullptr);
        jaw->GetParameters().name = L"Maxilla";
        // Planned bodies without guiding sleeves: the guide is made round the teeth alone.
        Mivo::Implants::ImplantSettings type;
        type.name = L"Planned";
        type.colour = Mivo::Geometry::ColorRGBA(0.1f, 0.3f, 0.9f, 1.0f);
        type.GetLayer(0)->SetHeightVector({10.0});
        type.GetLayer(0)->SetRadiusVector({2.0, 1.5});
        for (const Mivo::Math::Point& axis :
             {Mivo::Math::Point(-19.4f, -6.5f, 9.0f), Mivo::Math::Point(19.2f, -6.9f, 9.0f)}) {
            Mivo::Math::Matrix m;
            m.Translate(axis.x, axis.y, axis.z);
            m.RotateX(180.0f);
            ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, m));
        }
        study.SetSaveFile(source.toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
    }
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* load = window.GetFileAction("openStudyAction");
    ASSERT_NE(load, nullptr);
    load->trigger();
    ASSERT_TRUE(Choose(window, source));
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->implants.size(), 2u);
    QApplication::processEvents();

    // View > Panels > Implants shows the panel with the study's implants. The side-panel
    // dock starts hidden in a window without a saved layout; the user's layout shows it.
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    auto* implantsPanel = qobject_cast<ImplantsTabWidget*>(window.GetSidePanel(MainWindow::ImplantsPanel));
    ASSERT_NE(implantsPanel, nullptr);
    QAction* implantsEntry = window.GetSidePanelButton(MainWindow::ImplantsPanel);
    ASSERT_NE(implantsEntry, nullptr);
    auto* panels = window.findChild<QMenu*>(QStringLiteral("PanelsMenu"));
    ASSERT_NE(panels, nullptr);
    ASSERT_TRUE(panels->actions().contains(implantsEntry));
    ASSERT_TRUE(implantsEntry->isEnabled());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, implantsEntry));
    QApplication::processEvents();
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), implantsPanel);
    EXPECT_TRUE(implantsPanel->isVisible());
    EXPECT_TRUE(scene->Panels().IsImplantsPanelShown());
    Mivo::Components::ListWidget* list = implantsPanel->GetList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral("Planned (1)")));
    EXPECT_TRUE(list->isEnabled());
    SaveStudyPanelShot(window.grab().toImage(), QStringLiteral("implantspanel_study_list"));

    // The panel's add action, the library answered with the same implant: a third implant
    // is listed, and Edit > Undo takes it away.
    {
        Answering answers([wanted](QDialog& modal) {
            auto* dialog = qobject_cast<Mivo::Components::ImplantsLibraryDialog*>(&modal);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->show();
            QApplication::processEvents();
            QSortFilterProxyModel* proxy = dialog->GetProxyModel();
            for (int r = 0; r < proxy->rowCount(); ++r)
                if (proxy->index(r, 1).data(Qt::UserRole).toUInt() == wanted)
                    dialog->GetView()->selectionModel()->select(
                        proxy->index(r, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            SaveStudyPanelShot(dialog->grab().toImage(), QStringLiteral("implantspanel_study_library"));
            dialog->GetUseButton()->click();
            return dialog->result();
        });
        ASSERT_TRUE(implantsPanel->GetAddAction()->isEnabled());
        implantsPanel->GetAddAction()->trigger();
    }
    QApplication::processEvents();
    ASSERT_EQ(scene->implants.size(), 3u);
    ASSERT_EQ(list->count(), 3);
    EXPECT_TRUE(list->item(2)->text().contains(QStringLiteral("Conical 4.1 x 10 (3)")));
    SaveStudyPanelShot(window.grab().toImage(), QStringLiteral("implantspanel_study_added"));
    QAction* undo = window.GetAction("UndoAction");
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isEnabled());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    QApplication::processEvents();
    EXPECT_EQ(scene->implants.size(), 2u);
    EXPECT_EQ(list->count(), 2);

    // View > Panels > Drill guide with the maxilla shown; the region is picked on it.
    auto* guidePanel = qobject_cast<DrillGuideTabWidget*>(window.GetSidePanel(MainWindow::DrillGuidePanel));
    ASSERT_NE(guidePanel, nullptr);
    QAction* guideEntry = window.GetSidePanelButton(MainWindow::DrillGuidePanel);
    ASSERT_NE(guideEntry, nullptr);
    ASSERT_TRUE(panels->actions().contains(guideEntry));
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, guideEntry));
    QApplication::processEvents();
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), guidePanel);
    EXPECT_TRUE(scene->Panels().IsDrillGuidePanelVisible());
    QAction* maxilla = window.GetAction(QStringLiteral("UpperJawAction"));
    ASSERT_NE(maxilla, nullptr);
    maxilla->trigger();
    QApplication::processEvents();
    Mivo::Components::GLWidget* view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);

    ASSERT_TRUE(guidePanel->GetPickButton()->isEnabled());
    QTest::mouseClick(guidePanel->GetPickButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(scene->GetToolMode(), 26);
    EXPECT_TRUE(guidePanel->GetCancelButton()->isEnabled());
    EXPECT_FALSE(guidePanel->GetCreateButton()->isEnabled());
    // What the view hands the scene for the picks: three points on the jaw for the guide's
    // plane, then the six corners of the outline round the teeth 15 to 25.
    for (const Mivo::Math::Point& p :
         {Mivo::Math::Point(20, -5, 0), Mivo::Math::Point(0, -25, 0), Mivo::Math::Point(-20, -5, 0)}) {
        Mivo::Math::GeometryObjectPoint picked;
        picked.point = p;
        picked.typeCode = 0;
        scene->Picking().AddGeometryObjectPoint(picked);
    }
    for (const Mivo::Math::Point& p :
         {Mivo::Math::Point(-27, 2, 0), Mivo::Math::Point(-24, -17, 0), Mivo::Math::Point(-9, -31, 0),
          Mivo::Math::Point(9, -31, 0), Mivo::Math::Point(24, -17, 0), Mivo::Math::Point(27, 2, 0)})
        scene->Picking().AddAdditionalPoint(p);
    window.UpdateActions();
    QApplication::processEvents();
    ASSERT_EQ(scene->GetParameters().drillGuideSettings.points.size(), 9u);

    ASSERT_TRUE(guidePanel->GetCreateButton()->isEnabled());
    EXPECT_TRUE(guidePanel->GetHeightBox()->isEnabled());
    SaveStudyPanelShot(window.grab().toImage(), QStringLiteral("implantspanel_study_drillguide_region"));

    view->GetViewState().zoom = 1.0f;
    const QImage before = Frame(view);
    const size_t objects = scene->objects.size();
    QStringList asked;
    {
        // The question about the missing nerves is answered Yes; anything else OK.
        Answering answers([&](QDialog& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (!box)
                return int(QDialog::Rejected);
            asked << box->windowTitle() + QLatin1Char('|') + box->text();
            return int(box->standardButtons().testFlag(QMessageBox::Yes) ? QMessageBox::Yes
                                                                         : QMessageBox::Ok);
        });
        QTest::mouseClick(guidePanel->GetCreateButton(), Qt::LeftButton);
    }
    QApplication::processEvents();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked[0].contains(QStringLiteral("- Nerves are not created")));
    for (const QString& text : asked)
        EXPECT_FALSE(text.contains(QStringLiteral("Error during creation"))) << text.toStdString();
    ASSERT_EQ(scene->objects.size(), objects + 1);
    EXPECT_EQ(scene->GetToolMode(), 0);
    EXPECT_TRUE(guidePanel->GetPickButton()->isEnabled());
    EXPECT_FALSE(guidePanel->GetCreateButton()->isEnabled());
    const QImage after = Frame(view);
    SaveStudyPanelShot(before, QStringLiteral("implantspanel_study_view_before"));
    SaveStudyPanelShot(after, QStringLiteral("implantspanel_study_view_guide"));
    SaveStudyPanelShot(window.grab().toImage(), QStringLiteral("implantspanel_study_drillguide"));
    // The guide is drawn in red over the teeth it covers.
    EXPECT_GT(RedPixels(after), RedPixels(before) + 2000) << RedPixels(before) << " -> " << RedPixels(after);

    // Edit > Undo takes the guide away.
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    QApplication::processEvents();
    EXPECT_EQ(scene->objects.size(), objects);
    Mivo::History::HistoryManager::Instance().Clear();
    while (library.GetImplantsCount())
        library.RemoveImplant(0);
}
