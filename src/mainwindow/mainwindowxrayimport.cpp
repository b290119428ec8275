// File > "Import XRay file": one flat X-ray picture becomes a new study's volume. The user
// first sees the picture in a viewer, calibrates it to the volume's 4 pixels per millimetre
// (and mirrors it when it lies the wrong way round); the calibrated picture is then laid
// out as a thin slab of 0.25 mm voxels, so that the volume tools work on it.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/pictures/viewpicturewidget.h"
#include "images/pixelbuffer.h"
#include "layers/layercontainerxrayloader.h"
#include "studies/study.h"

#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <QScrollArea>

#include <memory>
#include <new>

using Mivo::Studies::Study;

namespace {

// The viewer's side on a desktop of the given side: its own, or the desktop's less 100
// when it would not fit.
int FittedSide(int viewer, int desktop)
{
    return viewer > desktop ? desktop - 100 : viewer;
}

} // namespace

void MainWindow::ImportXRayFileActionTriggered()
{
    Mivo::ApplicationSettings::ApplicationSettings::Instance().Save();
    // The picture becomes a new study that replaces the open one.
    if (!MaybeSaveModifiedStudy())
        return;
    QFileDialog* dialog = PrepareFileDialog(importXRayDialog, SLOT(ImportXRayFileActionTriggeredStep2()));
    dialog->setWindowTitle(tr("Import XRay file"));
    dialog->setNameFilter(tr("Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)"));
    dialog->setDirectory(
        QString::fromStdWString(Mivo::ApplicationSettings::ApplicationSettings::Instance().GetOpenPath()));
    dialog->open();
}

void MainWindow::ImportXRayFileActionTriggeredStep2()
{
    const QString file = FirstSelectedFile(importXRayDialog);
    if (file.isEmpty())
        return;
    QImageReader reader(file);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        ShowCriticalMessage(tr("Loading error"), tr("Can not open selected image file"));
        return;
    }
    // One viewer at a time: a new picture takes the place of the last one. The viewer lives
    // inside its scroll area, which deletes it with itself.
    delete xRayCalibrationScrollArea;
    xRayCalibrationScrollArea = nullptr;
    xRayCalibrationView = nullptr;
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setObjectName(QStringLiteral("XRayCalibrationScrollArea"));
    auto* viewer = new Mivo::Components::ViewPictureWidget(area, false, false);
    viewer->setObjectName(QStringLiteral("XRayCalibrationView"));
    // The viewer fills the window and scrolls its picture itself, so that the calibration
    // controls beside the picture stay in sight however far the picture is scrolled.
    area->setWidgetResizable(true);
    area->setWidget(viewer);
    xRayCalibrationScrollArea = area;
    xRayCalibrationView = viewer;
    connect(viewer, &Mivo::Components::ViewPictureWidget::CalibrationDone, this,
            &MainWindow::ImportXRayFileCalibrationDoneSlot);
    viewer->SetCalibrationMode(true);
    viewer->SetOrientationMode(true);
    viewer->SetImage(picture);

    QRect desktop(0, 0, 1920, 1080);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        desktop = screen->geometry();
    area->resize(FittedSide(viewer->width(), desktop.width()), FittedSide(viewer->height(), desktop.height()));
    area->setWindowModality(Qt::ApplicationModal);
    area->show();
}

void MainWindow::ImportXRayFileCalibrationDoneSlot()
{
    auto* viewer = qobject_cast<Mivo::Components::ViewPictureWidget*>(xRayCalibrationView);
    if (!viewer)
        return;
    QImage picture = viewer->GetImage();
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        ShowCriticalMessage(tr("Loading error"), tr("Can not open selected image file"));
        return;
    }
    std::unique_ptr<Study> loaded(new (std::nothrow) Study(true));
    if (!loaded) {
        ShowCriticalMessage(tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    Mivo::Images::PixelBuffer buffer(Mivo::Images::PixelBuffer::FormatBGRA);
    Mivo::Layers::LayerContainerXRayLoader loader;
    // A picture whose slab cannot be had leaves the open study as it was and says so,
    // rather than opening a study with part of a volume.
    if (!buffer.FromImage(picture) || (loader.SetPicture(buffer), !loader.Execute(&loaded->GetLayers()))) {
        ShowCriticalMessage(tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    InstallLoadedStudy(loaded.release());
}
