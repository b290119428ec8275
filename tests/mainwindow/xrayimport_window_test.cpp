// File > "Import XRay file" in the real window: the picture chosen in the file dialog is
// shown in the calibration viewer; two clicks, a length and Calibrate, then Ok, make it a new
// study's thin volume (picture rows as layers, mirrored columns as layer rows, 80 equal
// columns, 0.25 mm voxels). Compared with the values worked out from the picture's pixels.
#include "applicationsettings/applicationsettings.h"
#include "components/pictures/picturewidget.h"
#include "components/pictures/viewpicturewidget.h"
#include "filedialogdriver.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Components::ViewPictureWidget;
using Mivo::Studies::Study;

namespace {

constexpr int kXRayWidth = 200;
constexpr int kXRayHeight = 100;

// Grey level of the test picture: constant over 4 x 4 blocks, so that a picture enlarged
// by calibration keeps each block's grey at the block's middle, and different from one
// block to its neighbours in both directions.
int XRayGrey(int x, int y)
{
    return ((x / 4) * 7 + (y / 4) * 13) % 256;
}

QImage XRayPicture()
{
    QImage picture(kXRayWidth, kXRayHeight, QImage::Format_RGB32);
    for (int y = 0; y < kXRayHeight; ++y)
        for (int x = 0; x < kXRayWidth; ++x)
            picture.setPixel(x, y, qRgb(XRayGrey(x, y), XRayGrey(x, y), XRayGrey(x, y)));
    return picture;
}

QScrollArea* XRayViewerArea()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("XRayCalibrationScrollArea") && widget->isVisible())
            return qobject_cast<QScrollArea*>(widget);
    return nullptr;
}

ViewPictureWidget* XRayViewer()
{
    QScrollArea* area = XRayViewerArea();
    return area ? qobject_cast<ViewPictureWidget*>(area->widget()) : nullptr;
}

// The viewer once its window is on the screen, where the user's clicks reach it; null when
// none comes.
ViewPictureWidget* ExposedXRayViewer()
{
    const bool exposed = QTest::qWaitFor(
        [] {
            QScrollArea* area = XRayViewerArea();
            return area && area->windowHandle() && area->windowHandle()->isExposed();
        },
        TestUtil::kWindowWaitMs);
    return exposed ? XRayViewer() : nullptr;
}

// True once no viewer is shown any more.
bool XRayViewerGone()
{
    return QTest::qWaitFor([] { return XRayViewer() == nullptr; }, TestUtil::kWindowWaitMs);
}

// File > Import XRay file, the file typed into its dialog and accepted. A watcher for the
// message the file may bring, when given, starts just before the dialog is accepted (the
// file dialog is modal too).
bool ChooseXRayFile(MainWindow& window, const QString& file, std::unique_ptr<ModalWatcher>* watcher = nullptr)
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
    if (watcher)
        watcher->reset(new ModalWatcher(ModalWatcher::AcceptMessageBox()));
    static_cast<QDialog*>(dialog)->accept();
    QCoreApplication::processEvents();
    return true;
}

// Two clicks `distance` pixels apart along the picture's top, the length in millimetres
// typed, Calibrate and Ok.
void CalibrateAndAccept(ViewPictureWidget& viewer, int distance, int millimetres)
{
    QWidget* picture = viewer.GetPictureWidget();
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(10 + distance, 10));
    viewer.GetLengthSpinBox()->setValue(millimetres);
    QTest::mouseClick(viewer.GetCalibrateButton(), Qt::LeftButton);
    QTest::mouseClick(viewer.GetOkButton(), Qt::LeftButton);
}

class XRayImportWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        ASSERT_TRUE(dir.isValid());
        pictureFile = dir.filePath("xray.png");
        ASSERT_TRUE(XRayPicture().save(pictureFile));
        shown.reset(new MainWindow);
        shown->resize(1280, 900);
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get(), TestUtil::kWindowWaitMs));
    }

    QTemporaryDir dir;
    QString pictureFile;
    std::unique_ptr<MainWindow> shown;
};

struct CalibrationCase
{
    const char* name;
    int clickDistance; // pixels between the two clicks, for 20 mm
    bool mirrorLeftRight;
    bool mirrorUpsideDown;
    int scale; // 4 pixels per millimetre over 20 mm: 80 / clickDistance
};

} // namespace

TEST_F(XRayImportWindowTest, CalibratedPictureBecomesThinVolume)
{
    const CalibrationCase cases[] = {
        {"as it is", 80, false, false, 1},
        {"mirrored left to right", 80, true, false, 1},
        {"mirrored upside down", 80, false, true, 1},
        {"twice enlarged", 40, false, false, 2},
    };
    MainWindow& window = *shown;
    for (const CalibrationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Study* before = window.GetStudy();
        ASSERT_TRUE(ChooseXRayFile(window, pictureFile));
        ViewPictureWidget* viewer = ExposedXRayViewer();
        ASSERT_NE(viewer, nullptr) << "no calibration viewer shown";
        EXPECT_TRUE(viewer->GetCalibrationPanel()->isVisible());
        EXPECT_TRUE(viewer->GetAdjustmentsPanel()->isVisible());
        EXPECT_EQ(XRayViewerArea()->size(), viewer->size()) << "a picture that fits keeps the viewer's size";
        EXPECT_EQ(window.GetStudy(), before) << "the study changed before the picture was calibrated";
        if (c.mirrorLeftRight)
            QTest::mouseClick(viewer->GetMirrorHorizontallyButton(), Qt::LeftButton);
        if (c.mirrorUpsideDown)
            QTest::mouseClick(viewer->GetMirrorVerticallyButton(), Qt::LeftButton);
        CalibrateAndAccept(*viewer, c.clickDistance, 20);
        EXPECT_TRUE(XRayViewerGone()) << "the viewer stays after Ok";

        Study* study = window.GetStudy();
        ASSERT_NE(study, nullptr);
        ASSERT_NE(study, before) << "no new study";
        const Mivo::Layers::LayerContainer& volume = study->GetLayers();
        const int width = kXRayWidth * c.scale, height = kXRayHeight * c.scale;
        ASSERT_EQ(volume.GetLayers().size(), size_t(height));
        EXPECT_EQ(volume.GetLayer(0)->GetWidth(), 80);
        EXPECT_EQ(volume.GetLayer(0)->GetHeight(), width);
        for (float size : volume.voxelSize)
            EXPECT_FLOAT_EQ(size, 0.25f);
        // Each block's middle: layer = picture row, layer row = mirrored picture column.
        int wrong = 0;
        const int block = 4 * c.scale;
        for (int y = block / 2; y < height; y += block)
            for (int x = block / 2; x < width; x += block) {
                int sx = x / c.scale, sy = y / c.scale;
                if (c.mirrorLeftRight)
                    sx = kXRayWidth - 1 - sx;
                if (c.mirrorUpsideDown)
                    sy = kXRayHeight - 1 - sy;
                const uint16_t expected = uint16_t(32828 + 5 * XRayGrey(sx, sy));
                for (uint32_t column : {0u, 41u, 79u}) {
                    uint16_t value = 0;
                    if (!volume.GetLayer(size_t(y))->GetValue(column, uint32_t(width - 1 - x), &value) ||
                        value != expected)
                        ++wrong;
                }
            }
        EXPECT_EQ(wrong, 0);
    }
    window.close();
}

TEST_F(XRayImportWindowTest, UnreadableOrCancelledPictureLeavesTheStudy)
{
    MainWindow& window = *shown;
    // A study to keep: the picture as it is.
    ASSERT_TRUE(ChooseXRayFile(window, pictureFile));
    ASSERT_NE(ExposedXRayViewer(), nullptr);
    CalibrateAndAccept(*XRayViewer(), 80, 20);
    ASSERT_TRUE(XRayViewerGone());
    Study* kept = window.GetStudy();
    ASSERT_NE(kept, nullptr);

    // A file that is no picture: said, and nothing else happens.
    const QString broken = dir.filePath("broken.png");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG\r\n\x1a\nnot a picture at all");
    }
    {
        std::unique_ptr<ModalWatcher> watcher;
        ASSERT_TRUE(ChooseXRayFile(window, broken, &watcher));
        ASSERT_NE(watcher, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return watcher->Seen(); }, TestUtil::kWindowWaitMs));
        EXPECT_EQ(watcher->Title(), QStringLiteral("Loading error"));
        EXPECT_EQ(watcher->Text(), QStringLiteral("Can not open selected image file"));
    }
    EXPECT_EQ(XRayViewer(), nullptr);
    EXPECT_EQ(window.GetStudy(), kept);

    // Cancel in the viewer, and Ok before any calibration: the open study stays.
    for (const char* button : {"cancel", "ok"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(ChooseXRayFile(window, pictureFile));
        ViewPictureWidget* viewer = ExposedXRayViewer();
        ASSERT_NE(viewer, nullptr);
        if (QLatin1String(button) == QLatin1String("cancel")) {
            QTest::mouseClick(viewer->GetCancelButton(), Qt::LeftButton);
        } else {
            EXPECT_FALSE(viewer->GetOkButton()->isEnabled());
            viewer->GetOkButton()->click();
            viewer->GetCancelButton()->click();
        }
        EXPECT_TRUE(XRayViewerGone());
        EXPECT_EQ(window.GetStudy(), kept);
    }
    window.close();
}

TEST_F(XRayImportWindowTest, PictureLargerThanTheDesktopGetsAViewerThatFits)
{
    MainWindow& window = *shown;
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    const QString large = dir.filePath("large.png");
    QImage picture(desktop.width() + 300, desktop.height() / 2, QImage::Format_RGB32);
    picture.fill(qRgb(90, 90, 90));
    ASSERT_TRUE(picture.save(large));
    ASSERT_TRUE(ChooseXRayFile(window, large));
    ViewPictureWidget* viewer = ExposedXRayViewer();
    ASSERT_NE(viewer, nullptr);
    // Too wide: the desktop's width less 100; high enough to fit: the viewer's own height.
    EXPECT_EQ(XRayViewerArea()->width(), desktop.width() - 100);
    EXPECT_EQ(XRayViewerArea()->height(), viewer->height());
    QTest::mouseClick(viewer->GetCancelButton(), Qt::LeftButton);
    window.close();
}

TEST_F(XRayImportWindowTest, CommandSitsInTheFileMenu)
{
    MainWindow& window = *shown;
    QAction* action = window.findChild<QAction*>(QStringLiteral("ImportXRayFileAction"));
    ASSERT_NE(action, nullptr);
    QAction* dicom = window.findChild<QAction*>(QStringLiteral("ImportDICOMFilesAction"));
    ASSERT_NE(dicom, nullptr);
    int placed = 0;
    for (QMenu* menu : window.findChildren<QMenu*>())
        placed += menu->actions().count(action);
    EXPECT_EQ(placed, 1);
    ASSERT_FALSE(action->associatedWidgets().isEmpty());
    // Beside the DICOM import, in the same menu.
    EXPECT_EQ(action->associatedWidgets().first(), dicom->associatedWidgets().first());
    EXPECT_TRUE(action->isVisible());
    EXPECT_TRUE(action->isEnabled());
}
