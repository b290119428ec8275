// The study's pictures reach the custom layout's cells in the real main window: File > Load
// study on a generated study, "Set picture" from an empty cell's menu lists the pictures
// with their marks and thumbnails, Apply puts the picture into the cell, and a double click
// on the cell opens the picture with its description.
#include "applicationsettings/applicationsettings.h"
#include "components/pictures/custompicturewidget.h"
#include "components/pictures/scaledviewpicturewidget.h"
#include "components/pictures/viewpicturewidgetwithdescription.h"
#include "components/views/customviewwidget.h"
#include "components/views/glwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryparameters.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "mainwindow/mainwindow.h"
#include "modalsequence.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"
#include "support/contextmenudriver.h"
#include "testenvironment.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/testutil.h"
#include <functional>
#include <memory>

using Mivo::Components::CustomViewWidget;
using Mivo::Studies::Study;

namespace {

// The first model holds a calibrated X-ray without a date (the model's X-ray) and a dated photo.
bool WritePicturesStudy(const QString& path)
{
    Study study(true);
    Mivo::Geometry::Geometry& first = *study.GetGeometry(0);
    QImage xray(400, 300, QImage::Format_RGB32);
    xray.fill(qRgb(20, 20, 24));
    {
        QPainter painter(&xray);
        painter.setPen(QPen(QColor(220, 225, 230), 6));
        painter.drawEllipse(QRect(100, 40, 200, 200));
    }
    auto* ray = new Mivo::Images::InternalImage(-1);
    if (!ray->LoadFromFile(xray, L"Cephalogram", L"lateral cephalogram"))
        return false;
    ray->SetCalibrated(true);
    ray->SetDate(QDate(), false); // a new picture is dated today
    ray->number = 1;
    first.internalImages.push_back(ray);
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(qRgb(236, 200, 170));
    auto* face = new Mivo::Images::InternalImage(-1);
    if (!face->LoadFromFile(photo, L"Smile", L"smile before treatment"))
        return false;
    face->SetDate(QDate(2026, 11, 3), true);
    face->number = 2;
    first.internalImages.push_back(face);
    first.GetParameters().xRayIndex = 0;
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    return study.Save();
}

void ShootWidgetAndScreen(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    widget.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                 QDir(dir).filePath(name + QStringLiteral("-screen.png"))});
}

} // namespace

TEST(PictureCellsWindowTest, SetPictureListsThePicturesAndADoubleClickShowsTheDescription)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.allowModCustomWidget = true;
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("pictures.qel"));
    ASSERT_TRUE(WritePicturesStudy(file));

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* load = window.GetFileAction("openStudyAction");
    ASSERT_NE(load, nullptr);
    load->trigger();
    ASSERT_TRUE(MainWindowTest::Choose(window, file));
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    ASSERT_EQ(study->GetGeometry(0)->internalImages.size(), 2u);

    auto* custom = qobject_cast<CustomViewWidget*>(window.GetLayoutWidget(MainWindow::CustomViewIndex));
    ASSERT_NE(custom, nullptr);
    window.SetCurrentLayout(custom);
    QApplication::processEvents();
    const int cell = 2;
    ASSERT_EQ(custom->GetCellStack(cell)->currentIndex(), CustomViewWidget::kModelViewPage);
    Mivo::Components::GLWidget* view = custom->GetCellView(cell);
    custom->SetFocusedGLWidgetQuietly(view);
    // The load's job gives the GL context back when it ends.
    ASSERT_TRUE(QTest::qWaitFor([]() { return Mivo::OpenGL::DrawingEnabled(); }, 10000));
    // The file dialog has gone: the main window takes the keyboard and the pointer again.
    // Without a window manager, and with other tests' windows on the same server, the
    // window is made active by hand.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, TestUtil::kWindowWaitMs));
    ASSERT_EQ(QApplication::activeWindow(), &window);
    // Late focus changes from the closed dialog would close the menu as soon as it opens.
    QTest::qWait(500);

    // Right click on an empty spot: "Set picture" opens the "Pick picture" list.
    bool menuSeen = false;
    bool pickSeen = false;
    QStringList rows;
    QImage listShot;
    ContextMenuDriver::Watch pickWatch;
    const ContextMenuDriver::Watch menuWatch = ContextMenuDriver::WhenMenuOpens(
        [&](QMenu* menu) {
            QAction* setPicture = nullptr;
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral("Set picture"))
                    setPicture = action;
            ASSERT_NE(setPicture, nullptr);
            pickWatch = ContextMenuDriver::WhenModalOpens(
                [&](QWidget* modal) {
                    auto* list = modal->findChild<QListView*>();
                    ASSERT_NE(list, nullptr);
                    EXPECT_EQ(modal->windowTitle(), QStringLiteral("Pick picture"));
                    for (int r = 0; r < list->model()->rowCount(); ++r)
                        rows << list->model()->index(r, 0).data().toString();
                    modal->resize(420, 600);
                    list->setCurrentIndex(list->model()->index(1, 0));
                    QApplication::processEvents();
                    listShot = modal->grab().toImage();
                    ShootWidgetAndScreen(*modal, QStringLiteral("picturecells-pick"));
                    for (QPushButton* button : modal->findChildren<QPushButton*>())
                        if (button->text() == QStringLiteral("Apply"))
                            button->click();
                },
                &pickSeen);
            menu->close();
            setPicture->trigger();
        },
        &menuSeen, nullptr, true);
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
    ASSERT_TRUE(ContextMenuDriver::WaitSeen(pickSeen)) << "no picture list";
    ASSERT_TRUE(menuSeen);
    ASSERT_TRUE(pickSeen);
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Cephalogram (CA) (*) [no date]"),
                                 QStringLiteral("Smile [2026-11-03]")}));
    // The rows are painted with their thumbnails: the photo's skin colour in its row.
    ASSERT_FALSE(listShot.isNull());
    int skin = 0;
    int film = 0;
    for (int y = 0; y < listShot.height(); ++y)
        for (int x = 0; x < listShot.width(); ++x) {
            const QColor c(listShot.pixel(x, y));
            skin += std::abs(c.red() - 236) < 8 && std::abs(c.green() - 200) < 8 && std::abs(c.blue() - 170) < 8;
            film += c.red() < 30 && c.green() < 30 && c.blue() < 34 && c.blue() > 14;
        }
    EXPECT_GT(skin, 5000);
    EXPECT_GT(film, 5000);

    // Apply put the photo into the cell, which now shows the picture page.
    QApplication::processEvents();
    EXPECT_EQ(study->customViewLayout.pictureIds[cell - 1], 2);
    ASSERT_EQ(custom->GetCellStack(cell)->currentIndex(), CustomViewWidget::kPicturePage);
    ShootWidgetAndScreen(window, QStringLiteral("picturecells-cell"));

    Mivo::Components::CustomPictureWidget* picture = custom->GetCellPicture(cell);
    QTest::mouseDClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QApplication::processEvents();
    Mivo::Images::ViewPictureWidgetWithDescription* viewer = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<Mivo::Images::ViewPictureWidgetWithDescription*>(widget))
            if (candidate->isVisible())
                viewer = candidate;
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->GetDescription(), QStringLiteral("smile before treatment"));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("View picture"));
    const QImage shown = viewer->GetPicture()->grab().toImage();
    const QColor centre(shown.pixel(shown.width() / 2, shown.height() / 2));
    EXPECT_NEAR(centre.red(), 236, 8);
    EXPECT_NEAR(centre.green(), 200, 8);
    ShootWidgetAndScreen(*viewer, QStringLiteral("picturecells-viewer"));

    // A click on the picture closes the viewer.
    QPointer<QWidget> alive(viewer);
    QTest::mouseClick(viewer->GetPicture(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());

    // Setting the picture marked the study: closing asks whether to save it.
    EXPECT_TRUE(study->IsModified());
    ModalSequence closing({[](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Discard)->click();
    }});
    window.close();
    EXPECT_TRUE(closing.WaitDone(5000));
}
