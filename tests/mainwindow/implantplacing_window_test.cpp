// Implant placing in the real main window: View > "Panoramic view", the panoramic page's
// request to add an implant at a volume point opens the implants library in choose mode,
// the chosen implant appears in the scene and in the page's 3D view, and Edit > Undo takes
// it away again. VELUNDA_SCREENSHOT_DIR, when set, receives the pictures.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QItemSelectionModel>
#include <QProcess>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest/QtTest>

#include <gtest/gtest.h>

#include "applicationsettings/applicationsettings.h"
#include "components/dicom/panoramicsliceswidget.h"
#include "components/dicom/panoramicviewwidget.h"
#include "components/implants/implantinserter.h"
#include "components/implants/implantslibrarydialog.h"
#include "components/views/glwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/scenepanels.h"
#include "history/historymanager.h"
#include "implants/implant.h"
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

namespace {

void Save(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

TEST(ImplantPlacingMainWindow, PanoramicPageAddsTheChosenImplantAndUndoRemovesIt)
{
    TestEnv::InitResources();
    QTemporaryDir dir;
    // The synthetic implants library.
    const QString libraryFile = dir.filePath(QStringLiteral("synthetic.il"));
    QProcess python;
    python.start("python3",
                 {TestUtil::DataPath("../../scripts/make-implant-library"), "--implants", libraryFile});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QDir().mkpath(QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataFolder()));
    Mivo::Implants::ImplantsLibrary& library = Mivo::Implants::ImplantsLibrary::Instance();
    ASSERT_TRUE(library.ImportLibrary(libraryFile.toStdWString(), 0, false));
    uint32_t wanted = library.GetImplantsCount();
    for (uint32_t i = 0; i < library.GetImplantsCount(); ++i)
        if (library.GetImplantAt(i)->name == L"Conical 4.1 x 10" &&
            library.GetImplantAt(i)->producer == L"Alveon")
            wanted = i;
    ASSERT_LT(wanted, library.GetImplantsCount());

    const QString source = dir.filePath(QStringLiteral("placing.qel"));
    {
        Mivo::Studies::Study study(true);
        study.SetSaveFile(source.toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
    }
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, source));
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->implants.empty());
    // A scene draws implants once the study has shown its implants panel; this study never
    // did, and the panel is not part of this road.
    scene->Panels().SetImplantsPanelShown(true);

    QAction* panoramic = window.GetAction("PanoramicViewAction");
    ASSERT_NE(panoramic, nullptr);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, panoramic));
    auto* page = qobject_cast<Mivo::Components::PanoramicViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page, window.GetLayoutWidget(MainWindow::PanoramicViewIndex));
    Mivo::Components::GLWidget* view = page->GetView();
    ASSERT_NE(view, nullptr);
    view->GetViewState().zoom = 1.0f;
    const QImage before = Frame(view);

    // The library opens in choose mode; the user picks the 4.1 x 10 implant.
    bool chooseMode = false;
    bool sawDialog = false;
    QTimer::singleShot(100, [&]() {
        auto* dialog =
            qobject_cast<Mivo::Components::ImplantsLibraryDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        sawDialog = true;
        chooseMode = dialog->GetUseButton()->isVisible() && !dialog->GetOkButton()->isVisible() &&
                     !dialog->GetLibraryMode();
        QSortFilterProxyModel* proxy = dialog->GetProxyModel();
        for (int r = 0; r < proxy->rowCount(); ++r)
            if (proxy->index(r, 1).data(Qt::UserRole).toUInt() == wanted)
                dialog->GetView()->selectionModel()->select(
                    proxy->index(r, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        Save(dialog->grab().toImage(), QStringLiteral("implantplacing_library"));
        QTest::mouseClick(dialog->GetUseButton(), Qt::LeftButton);
    });
    // What a slice cell of the page asks for: the implant at the scene's origin, upper jaw.
    emit page->GetSlicesWidget()->AddImplantRequested(
        window.GetStudy(), Mivo::Math::Vector(1.0f, 0.0f, 0.0f), Mivo::Math::Vector(0.0f, 0.0f, 1.0f),
        Mivo::Math::Point(0.0f, 0.0f, 0.0f), true, page->GetSlicesWidget());
    EXPECT_TRUE(sawDialog);
    EXPECT_TRUE(chooseMode);
    ASSERT_EQ(scene->implants.size(), 1u);
    const Mivo::Implants::Implant* implant = scene->implants[0];
    EXPECT_EQ(implant->GetSettings()->name, L"Conical 4.1 x 10");
    EXPECT_EQ(implant->parameters.mandibular, 0);
    QApplication::processEvents();
    const QImage after = Frame(view);
    Save(after, QStringLiteral("implantplacing_view"));
    Save(window.grab().toImage(), QStringLiteral("implantplacing_window"));
    // The body shows about the origin, where nothing was drawn before.
    Mivo::Math::Matrix placed = scene->GetSceneMatrix();
    placed.Multiply(implant->GetCurrentMatrix());
    const QPoint pixel = ViewDriver::PixelOf(view, Mivo::Math::Point(0.0f, 0.0f, -5.0f).Transform(placed));
    ASSERT_TRUE(after.rect().contains(pixel)) << pixel.x() << ", " << pixel.y();
    EXPECT_NE(after.pixel(pixel), before.pixel(pixel));
    EXPECT_GT(Differing(before, after), 200);

    // Edit > Undo takes the implant away in one step.
    QAction* undo = window.GetAction("UndoAction");
    ASSERT_TRUE(undo->isEnabled());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    EXPECT_TRUE(scene->implants.empty());
    const QImage undone = Frame(view);
    Save(undone, QStringLiteral("implantplacing_undone"));
    EXPECT_EQ(undone.pixel(pixel), before.pixel(pixel));
    Mivo::History::HistoryManager::Instance().Clear();
}
