// File > "Import XRay file" in the real main window with a picture larger than the screen:
// the viewer's calibration controls (Length, Calibrate, Ok) stay in sight however far the
// picture is scrolled, and once calibrated the window closes in on the smaller picture. The
// study the import makes, like a second DICOM import made in the DICOM layout, is shown at
// once in a layout that draws its view, ruler and frame.
#include "applicationsettings/applicationsettings.h"
#include "components/dicom/dicomviewwidget.h"
#include "components/pictures/picturewidget.h"
#include "components/pictures/viewpicturewidget.h"
#include "components/views/glwidget.h"
#include "dicomimportdriver.h"
#include "filedialogdriver.h"
#include "layers/layercontainer.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

using Mivo::Components::ViewPictureWidget;

namespace {

QScrollArea* FitViewerArea()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("XRayCalibrationScrollArea") && widget->isVisible())
            return qobject_cast<QScrollArea*>(widget);
    return nullptr;
}

ViewPictureWidget* FitExposedViewer()
{
    const bool exposed = QTest::qWaitFor(
        [] {
            QScrollArea* area = FitViewerArea();
            return area && area->windowHandle() && area->windowHandle()->isExposed();
        },
        TestUtil::kWindowWaitMs);
    QScrollArea* area = exposed ? FitViewerArea() : nullptr;
    return area ? qobject_cast<ViewPictureWidget*>(area->widget()) : nullptr;
}

bool FitChooseXRayFile(MainWindow& window, const QString& file)
{
    QAction* action = window.findChild<QAction*>(QStringLiteral("ImportXRayFileAction"));
    if (!action || !action->isVisible() || !action->isEnabled() || !MenuDriver::TriggerThroughMenu(window, action))
        return false;
    if (!QTest::qWaitFor([&] { return MainWindowTest::VisibleFileDialog(window) != nullptr; },
                         TestUtil::kWindowWaitMs))
        return false;
    QFileDialog* dialog = MainWindowTest::VisibleFileDialog(window);
    if (!dialog || dialog->windowTitle() != QStringLiteral("Import XRay file"))
        return false;
    dialog->setDirectory(QFileInfo(file).absolutePath());
    MainWindowTest::SelectFile(dialog, file);
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(QFileInfo(file).fileName());
    static_cast<QDialog*>(dialog)->accept();
    QCoreApplication::processEvents();
    return true;
}

// Where a control of the viewer lies in the viewer's window.
QRect FitInWindow(QWidget* window, QWidget* control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// Light pixels along the top of a view, where its ruler is drawn.
int FitRulerPixels(const QImage& frame)
{
    int count = 0;
    for (int y = 0; y < std::min(30, frame.height()); ++y)
        for (int x = 0; x < frame.width(); ++x)
            count += qGray(frame.pixel(x, y)) > 150 ? 1 : 0;
    return count;
}

Mivo::Components::GLWidget* FitShownView(QWidget* layout)
{
    for (auto* view : layout->findChildren<Mivo::Components::GLWidget*>())
        if (view->isVisible() && view->width() > 100 && view->height() > 100)
            return view;
    return nullptr;
}

void FitShot(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        widget.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

class XRayViewerFitWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        ASSERT_TRUE(dir.isValid());
        // Larger than the screen both ways, with a ruler of two marks 400 pixels apart at its
        // foot: 20 mm there gives 4 pixels per millimetre at a fifth of the size.
        const QRect desktop = QGuiApplication::primaryScreen()->geometry();
        QImage picture(desktop.width() + 400, desktop.height() + 400, QImage::Format_RGB32);
        picture.fill(qRgb(60, 60, 60));
        for (int y = 0; y < picture.height(); y += 50)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(200, 200, 200));
        pictureFile = dir.filePath(QStringLiteral("large.png"));
        ASSERT_TRUE(picture.save(pictureFile));
        window.reset(new MainWindow);
        window->resize(1280, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
    }
    void TearDown() override { window.reset(); }

    // The picture imported and calibrated: the study it makes is installed.
    void ImportCalibrated()
    {
        ASSERT_TRUE(FitChooseXRayFile(*window, pictureFile));
        ViewPictureWidget* viewer = FitExposedViewer();
        ASSERT_NE(viewer, nullptr);
        QTest::mouseClick(viewer->GetPictureWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseClick(viewer->GetPictureWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(420, 20));
        viewer->GetLengthSpinBox()->setValue(20);
        QTest::mouseClick(viewer->GetCalibrateButton(), Qt::LeftButton);
        QTest::mouseClick(viewer->GetOkButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([] { return FitViewerArea() == nullptr; }, TestUtil::kWindowWaitMs));
        ASSERT_NE(window->GetStudy(), nullptr);
        ASSERT_FALSE(window->GetStudy()->GetLayers().GetLayers().empty());
    }

    // The layout shown after an import draws its view with the ruler along its top.
    void ExpectLayoutDrawn(const char* what)
    {
        QWidget* layout = window->GetCurrentLayout();
        ASSERT_NE(layout, nullptr) << what;
        EXPECT_TRUE(layout->isVisible()) << what;
        Mivo::Components::GLWidget* view = FitShownView(layout);
        ASSERT_NE(view, nullptr) << what;
        const QImage frame = MainWindowTest::Frame(view);
        EXPECT_GT(FitRulerPixels(frame), 100) << what << ": the view's ruler";
        FitShot(*window, QStringLiteral("xrayviewerfit-%1").arg(QLatin1String(what)));
    }

    QTemporaryDir dir;
    QString pictureFile;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(XRayViewerFitWindowTest, CalibrationControlsStayInSightAndTheWindowFitsTheCalibratedPicture)
{
    ASSERT_TRUE(FitChooseXRayFile(*window, pictureFile));
    ViewPictureWidget* viewer = FitExposedViewer();
    ASSERT_NE(viewer, nullptr);
    QScrollArea* area = FitViewerArea();
    ASSERT_NE(area, nullptr);
    QApplication::processEvents();
    // The window fits the screen; the picture scrolls inside it, the controls do not.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE(area->width(), screen.width());
    EXPECT_LE(area->height(), screen.height());
    for (bool scrolled : {false, true}) {
        SCOPED_TRACE(scrolled ? "the picture scrolled to its far corner" : "as first shown");
        if (scrolled)
            for (QScrollBar* bar : area->findChildren<QScrollBar*>())
                bar->setValue(bar->maximum());
        QApplication::processEvents();
        for (QWidget* control : std::initializer_list<QWidget*>{viewer->GetLengthSpinBox(), viewer->GetCalibrateButton(),
                                                                viewer->GetOkButton()}) {
            EXPECT_TRUE(control->isVisible()) << control->metaObject()->className();
            EXPECT_TRUE(area->rect().contains(FitInWindow(area, control))) << control->metaObject()->className();
        }
    }
    // The picture's far corner is reachable by scrolling.
    const QPoint corner(viewer->GetPictureWidget()->width() - 5, viewer->GetPictureWidget()->height() - 5);
    EXPECT_TRUE(area->rect().contains(viewer->GetPictureWidget()->mapTo(area, corner)));

    // Calibrated at a fifth of its size: the window closes in on the picture, which fills it.
    for (QScrollBar* bar : area->findChildren<QScrollBar*>())
        bar->setValue(0);
    QTest::mouseClick(viewer->GetPictureWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseClick(viewer->GetPictureWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(420, 20));
    viewer->GetLengthSpinBox()->setValue(20);
    QTest::mouseClick(viewer->GetCalibrateButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(viewer->IsCalibrated());
    const QSize picture = viewer->GetPictureWidget()->size();
    EXPECT_LT(picture.width(), screen.width() / 2);
    FitShot(*area, QStringLiteral("xrayviewerfit-calibrated"));
    // No more than the controls' column and a small margin beside and below the picture.
    EXPECT_LE(area->width(), picture.width() + 260) << picture.width();
    EXPECT_LE(area->height(), std::max(picture.height(), viewer->minimumSizeHint().height()) + 40)
        << picture.height();
    EXPECT_TRUE(area->rect().contains(FitInWindow(area, viewer->GetOkButton())));
    EXPECT_TRUE(viewer->GetOkButton()->isEnabled());
    QTest::mouseClick(viewer->GetCancelButton(), Qt::LeftButton);
}

TEST_F(XRayViewerFitWindowTest, LayoutIsDrawnAfterEveryImport)
{
    // From the one view the program starts in.
    ImportCalibrated();
    ASSERT_FALSE(HasFatalFailure());
    ExpectLayoutDrawn("after the X-ray import");

    // From the DICOM layout: the X-ray import, then a DICOM import made there.
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, window->GetAction(QStringLiteral("DicomViewAction"))));
    ASSERT_NE(qobject_cast<Mivo::Components::DICOMViewWidget*>(window->GetCurrentLayout()), nullptr);
    ImportCalibrated();
    ASSERT_FALSE(HasFatalFailure());
    ExpectLayoutDrawn("after the X-ray import made in the DICOM layout");

    if (!DicomImportDriver::SeriesMakerReady()) {
        SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");
    }
    const QString series = dir.filePath(QStringLiteral("series"));
    ASSERT_EQ(DicomImportDriver::MakeSeries("axial", series), 0);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, window->GetAction(QStringLiteral("DicomViewAction"))));
    ASSERT_TRUE(DicomImportDriver::Import(*window, series + "/slice_10.dcm"));
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, window->GetAction(QStringLiteral("DicomViewAction"))));
    ASSERT_NE(qobject_cast<Mivo::Components::DICOMViewWidget*>(window->GetCurrentLayout()), nullptr);
    ASSERT_TRUE(DicomImportDriver::Import(*window, series + "/slice_12.dcm"));
    ExpectLayoutDrawn("after a second DICOM import made in the DICOM layout");
}
