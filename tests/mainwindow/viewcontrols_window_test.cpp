// Controls of the views in the real main window: the move manipulator's drawn arrowhead
// grabs the object as its shaft does, and the view's overlay reads the move with the sign
// the 3D objects panel shows; replacing the models of a model set the views do not show
// says which set was replaced; View > Show outline, offered while the cephalometry panel is
// open, draws the mid-sagittal outline in the views until it is unchecked.
#include "applicationsettings/applicationsettings.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;

using namespace MainWindowTest;

namespace {

// The window with the sample study open, its set-up model set shown.
struct ViewControlsSample
{
    MainWindow window;

    bool Open()
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        HistoryManager::Instance().Clear();
        window.resize(1400, 900);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs))
            return false;
        window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
        if (!window.GetStudy())
            return false;
        window.GetSidePanelDock()->show();
        QApplication::setActiveWindow(&window);
        return true;
    }

    ~ViewControlsSample()
    {
        HistoryManager::Instance().Clear();
        ModalWatcher discard([](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->button(QMessageBox::Discard))
                box->button(QMessageBox::Discard)->click();
            else
                widget->close();
        });
        window.close();
    }
};

// Presses a panel's button, answering a message the panel may show on its way.
void OpenViewControlsPanel(MainWindow& window, MainWindow::SidePanel which)
{
    ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
    window.GetSidePanelButton(which)->trigger();
    QApplication::processEvents();
}

// The first signed number after "Panning X:" in the view's overlay; NaN when none.
double ViewControlsPanningX(GLWidget* view)
{
    static const QRegularExpression pattern(QStringLiteral("Panning X: (-?[0-9.]+)"));
    for (const QString& line : view->GetTransformationTexts()) {
        const QRegularExpressionMatch match = pattern.match(line);
        if (match.hasMatch())
            return match.captured(1).toDouble();
    }
    return std::nan("");
}

} // namespace

TEST(ViewControlsWindow, TheArrowheadGrabsAndTheOverlayReadsThePanelsSign)
{
    ViewControlsSample sample;
    ASSERT_TRUE(sample.Open());
    MainWindow& window = sample.window;
    Mivo::Studies::Study* study = window.GetStudy();
    if (study->GetActiveGeometryIndex() == 0)
        study->ActivateSetupGeometry();
    window.UpdateActions();
    Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    GeometryObject* lower = scene->GetGeometryObjectOfType(0x10000);
    ASSERT_NE(lower, nullptr);

    // The 3D objects panel, its "move objects in the views" switch ticked as a user does.
    OpenViewControlsPanel(window, MainWindow::Objects3DPanel);
    QWidget* panel = window.GetSidePanel(MainWindow::Objects3DPanel);
    ASSERT_NE(panel, nullptr);
    auto* box = panel->findChild<QCheckBox*>(QStringLiteral("MoveObjectsInViewsCheckBox"));
    ASSERT_NE(box, nullptr);
    GLWidget* view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);
    view->SetViewDirection(4, true);
    if (scene->GetParameters().selectedObjectType != 0x10000)
        scene->Picking().SelectObject(0x10000);
    scene->GetParameters().moveEnabled = true;
    view->SetObjectMouseMode(2, false);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(box->isChecked());

    // The middle of the sagittal arrow's head, drawn from 20 to 22 along the axis past the
    // pivot, where the 20 long shaft has ended.
    lower->CalculateAxes();
    const Mivo::Math::Vector axis = lower->GetSagittalAxis();
    const double length = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    ASSERT_GT(length, 0.0);
    const Mivo::Math::Point head = lower->GetScenePivot() + axis * float(21.0 / length);
    const QPoint pixel = ViewDriver::PixelOfDevice(
        view, head.Transform(scene->Picking().SceneView(ViewDriver::ViewMatrix(view))));
    ASSERT_TRUE(view->rect().contains(pixel));
    const QPointF device = ViewDriver::DeviceOf(view, pixel);
    EXPECT_EQ(scene->Picking().PickObjectManipulator(ViewDriver::ViewMatrix(view), float(device.x()),
                                                     float(device.y()), false, false),
              1)
        << "the arrowhead picks the sagittal arrow";

    // A drag from the head moves the jaw along the arrow and leaves the camera as it was.
    const Matrix start = lower->GetMatrix();
    const Matrix camera = ViewDriver::ViewMatrix(view);
    ViewDriver::Drag(view, pixel, QPoint(8, 0), 6);
    EXPECT_NE(lower->GetMatrix(), start) << "the jaw follows the arrowhead";
    EXPECT_EQ(ViewDriver::ViewMatrix(view), camera) << "the press did not turn the camera";

    // The panel's X and the overlay's "Panning X" read the same move with the same sign.
    window.UpdateActions();
    QApplication::processEvents();
    auto* panelX = panel->findChild<QDoubleSpinBox*>(QStringLiteral("TranslationSpinBox1"));
    ASSERT_NE(panelX, nullptr);
    const double shown = ViewControlsPanningX(view);
    ASSERT_FALSE(std::isnan(shown)) << view->GetTransformationTexts().join(" / ").toStdString();
    EXPECT_GT(std::fabs(panelX->value()), 0.1) << "the drag moved the jaw sideways";
    EXPECT_NEAR(shown, panelX->value(), 0.011) << "overlay and panel agree";
}

TEST(ViewControlsWindow, ReplacingAModelSetNotShownSaysWhichSetWasReplaced)
{
    QTemporaryDir dir;
    const QString script = QDir(TestUtil::DataPath("..")).filePath("studies/mvd/mvd_generator.py");
    const QString older = dir.filePath(QStringLiteral("full4.mvd"));
    if (QProcess::execute(QStringLiteral("python3"), {script, QStringLiteral("full4"), older}) != 0) {
        SKIP_OR_FAIL("python3 could not write the model file");
    }
    ViewControlsSample sample;
    ASSERT_TRUE(sample.Open());
    MainWindow& window = sample.window;
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_GE(study->GetGeometryCount(), 2);
    QAction* replace = window.GetAction(QStringLiteral("ReplaceMIVOFileAction"));
    ASSERT_NE(replace, nullptr);
    EXPECT_EQ(replace->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));

    // The set the replacement goes to, and another chosen in the model-set box.
    int current = -1;
    for (int i = 0; i < study->GetGeometryCount(); ++i)
        if (study->GetGeometry(i) == study->GetCurrentGeometry())
            current = i;
    ASSERT_GE(current, 0);
    const int other = current == 0 ? 1 : 0;
    QComboBox* sets = window.GetModelSetComboBox();
    ASSERT_NE(sets, nullptr);
    sets->setCurrentIndex(sets->findData(other));
    QApplication::processEvents();
    ASSERT_EQ(study->GetActiveGeometryIndex(), other);
    const size_t shownObjects = study->GetGeometry(other)->objects.size();

    const QString letter = QString(QChar('A' + current));
    {
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        replace->trigger();
        ASSERT_TRUE(Choose(window, older));
        EXPECT_TRUE(watcher.Seen()) << "the replacement of a set not shown is told";
        EXPECT_TRUE(watcher.Text().contains(QStringLiteral("model set ") + letter))
            << watcher.Text().toStdString();
        EXPECT_TRUE(watcher.Text().contains(QStringLiteral("model set ") + QString(QChar('A' + other))))
            << watcher.Text().toStdString();
    }
    EXPECT_EQ(study->GetGeometry(other)->objects.size(), shownObjects) << "the shown set is untouched";

    // With the replaced set shown, nothing more is said: the views show the change.
    sets->setCurrentIndex(sets->findData(current));
    QApplication::processEvents();
    {
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        replace->trigger();
        ASSERT_TRUE(Choose(window, older));
        QApplication::processEvents();
        EXPECT_FALSE(watcher.Seen()) << watcher.Text().toStdString();
    }
}

TEST(ViewControlsWindow, ShowOutlineIsACheckableViewEntryWhileTheCephalometryPanelIsOpen)
{
    ViewControlsSample sample;
    ASSERT_TRUE(sample.Open());
    MainWindow& window = sample.window;
    QAction* outline = window.GetAction(QStringLiteral("ShowOutlineAction"));
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->isCheckable());
    auto* viewMenu = window.findChild<QMenu*>(QStringLiteral("ViewMenu"));
    ASSERT_NE(viewMenu, nullptr);
    EXPECT_TRUE(viewMenu->actions().contains(outline)) << "an entry of the View menu";
    window.UpdateActions();
    EXPECT_FALSE(outline->isEnabled()) << "offered only with the cephalometry panel open";

    OpenViewControlsPanel(window, MainWindow::CephalometryPanel);
    window.UpdateActions();
    ASSERT_TRUE(outline->isEnabled());
    GLWidget* view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);
    auto frame = [&]() {
        view->update();
        QApplication::processEvents();
        return view->grabFrameBuffer();
    };
    const QImage before = frame();
    outline->trigger();
    ASSERT_TRUE(outline->isChecked());
    const QImage with = frame();
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            changed += with.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
    EXPECT_GT(changed, 50) << "the outline's lines are drawn in the view";
    const QByteArray shots = qgetenv("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        with.save(QDir(QFile::decodeName(shots)).filePath(QStringLiteral("show_outline.png")));

    outline->trigger();
    EXPECT_FALSE(outline->isChecked());
    EXPECT_EQ(frame(), before) << "unchecked, the outline is gone";
}
