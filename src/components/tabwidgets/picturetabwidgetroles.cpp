// Calibration of the selected picture, the roles a picture takes in the study (the model's
// cephalogram, the patient photo, the four picture planes of the 3D view) and the two
// viewers: a floating window for one picture and the browser over the listed pictures.
#include "components/tabwidgets/picturetabwidget.h"

#include "components/interview/personalinformationdialog.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/viewpictureslistfloatingdialog.h"
#include "components/pictures/viewpicturewidget.h"
#include "components/pictures/viewpicturewidgetfloating.h"
#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "geometry/scenexray.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/externalimage.h"
#include "images/internalimage.h"
#include "studies/personalinformation.h"
#include "studies/study.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

#include <new>

namespace Mivo {
namespace Components {

namespace {

// Falls back to 1024 by 768 when there is no primary screen.
QSize DesktopSize()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return QSize(1024, 768);
}

// The viewer's size with a margin, kept within the desktop less 100 pixels.
QSize WindowSize(const QSize& viewer, int margin)
{
    const QSize desktop = DesktopSize();
    // Width and height are decided separately. On a desktop 1920 wide, a viewer 2500 wide gives a
    // window of 1820, while one 800 wide with a margin of 50 gives 850.
    const int width = viewer.width() > desktop.width() ? desktop.width() - 100 : viewer.width() + margin;
    const int height = viewer.height() > desktop.height() ? desktop.height() - 100 : viewer.height() + margin;
    return QSize(width, height);
}

} // namespace

// Opens the selected internal picture in a separate calibration window and returns at once. The
// result arrives later through CalibrationDoneSlot, so viewer, window and picture are kept in
// members until then.
void PictureTabWidget::CalibratePictureActionTriggered()
{
    if (!study || !study->GetActiveGeometry())
        return;
    // Any earlier calibration window goes first, so just one is open at a time.
    DeleteCalibrationWindow();
    calibrationWindow = new QScrollArea(nullptr);
    calibrationWindow->setFrameShape(QFrame::NoFrame);
    calibrationViewer = new ViewPictureWidget(calibrationWindow, true, true);
    calibrationWindow->setWidget(calibrationViewer);
    connect(calibrationViewer, &ViewPictureWidget::CalibrationDone, this,
            &PictureTabWidget::CalibrationDoneSlot);
    // Cleared before the selection is examined: if there is no image to calibrate, no earlier
    // picture remains as the target and the window is not shown.
    calibratedPicture = nullptr;

    const Selection selection = GetSelection();
    QImage* image = selection.internal ? selection.internal->GetImage() : nullptr;
    if (!image)
        return;
    // The result goes to the picture opened here, whichever tile is selected when the
    // viewer reports back.
    calibratedPicture = selection.internal;
    calibrationViewer->SetCalibrationMode(true);
    calibrationViewer->SetImage(*image);
    // The window takes its size from the viewer, so this follows the setting of the image.
    calibrationWindow->resize(WindowSize(calibrationViewer->size(), 0));
    calibrationWindow->show();
}

// Takes over the calibrated image, the nose direction and, if the user asked for it, the role as
// the model's cephalogram. Nothing happens unless the viewer reports a finished calibration and
// its picture is still in the study.
void PictureTabWidget::CalibrationDoneSlot()
{
    if (!study || !study->GetActiveGeometry() || !calibrationViewer || !calibrationViewer->IsCalibrated() ||
        !calibratedPicture)
        return;
    // The picture must still be one of the study's (it may have been removed meanwhile).
    Images::InternalImage* picture = nullptr;
    // The remembered pointer is only compared here, never followed, since its picture may already
    // be deleted. Further work uses the pointer found in the list.
    for (Images::InternalImage* listed :
         Images::PictureListCreator::GetInternalImageList(study, false, QString(), false))
        if (listed == calibratedPicture)
            picture = listed;
    if (!picture)
        return;
    // The model comes from the picture's own index, because the picture need not belong to the
    // active model.
    Geometry::Geometry* model = study->GetGeometry(picture->geometryIndex);
    if (!model)
        return;

    auto* set = new (std::nothrow) History::HistorySet();
    const QImage image = calibrationViewer->GetImage();
    // The new image and the X-ray mark below are recorded in the same set, so one undo covers
    // both.
    picture->ReplaceImage(&image, true, set);
    picture->SetCalibrated(true);
    picture->SetNoseDirectionRight(calibrationViewer->IsNoseDirectionRight());
    if (calibrationViewer->IsSetAsCephalometry())
        model->XRay().SetXRayIndex(picture->indexInGeometry, true, true, set);
    History::HistoryManager::Instance().AddSet(set);
}

// The mark is set in the model that holds the picture, which may be another than the active one.
void PictureTabWidget::SetAsCephalogramClickedSlot()
{
    if (!study || !study->GetActiveGeometry())
        return;
    const Selection selection = GetSelection();
    if (!selection.internal || !selection.model)
        return;
    selection.model->XRay().SetXRayIndex(selection.indexInModel, true, true, nullptr);
    Refresh();
}

void PictureTabWidget::SetAsPersonalClickedSlot()
{
    const Selection selection = GetSelection();
    QImage* image = selection.internal ? selection.internal->GetImage() : nullptr;
    Studies::PersonalInformation* information = study ? study->GetPersonalInformation() : nullptr;
    if (!image || !information)
        return;
    // The record is given a separate QImage object, so the photo does not depend on the picture
    // staying in the study.
    information->SetPhoto(new (std::nothrow) QImage(*image));
    study->SetModified();
    // The record is shown at once with its new photo; what the user does there is the
    // dialog's own business.
    PersonalInformationDialog dialog(study, false, false, false, window());
    dialog.exec();
}

// Places the selected picture on the given plane of the model it belongs to. The plane number is
// passed on without a range check here.
void PictureTabWidget::SetImageClickedSlot(int plane)
{
    const Selection selection = GetSelection();
    if (!selection.internal || !selection.model)
        return;
    selection.model->SetPlacedPicture(plane, selection.indexInModel, true, nullptr, true);
    Refresh();
}

// Clears the planes of the active model whatever is selected, whereas placing a picture works on
// the selected picture's own model.
void PictureTabWidget::ResetPicturePlanesClickedSlot()
{
    if (!study)
        return;
    if (Geometry::Geometry* active = study->GetActiveGeometry())
        active->ResetPlacedPictures(true, true, nullptr);
}

// Gives the selected picture a floating window of its own. The picture remembers that window, so
// opening it again replaces the former one instead of adding a second.
void PictureTabWidget::ShowFloatingActionTriggered()
{
    const Selection selection = GetSelection();
    if (selection.IsEmpty())
        return;
    QObject* former = selection.internal ? selection.internal->GetFloatingWindow()
                                         : selection.external->GetFloatingWindow();
    // The cast yields null if there was no former window, and the delete that follows accepts null
    // as well.
    if (auto* formerWindow = qobject_cast<QWidget*>(former))
        formerWindow->hide();
    delete former;

    // The window has no parent, so it stands apart from the main window and stays on top of it.
    auto* window = new QWidget(nullptr, Qt::WindowStaysOnTopHint);
    if (selection.internal)
        window->setWindowTitle(tr("Picture") + QStringLiteral(" - ") +
                               QString::fromStdWString(selection.internal->GetName()));
    else
        window->setWindowTitle(tr("Picture"));
    auto* grid = new QGridLayout(window);
    auto* area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    auto* viewer = new ViewPictureWidgetFloating(area);
    area->setWidget(viewer);
    grid->addWidget(area);
    if (selection.internal) {
        viewer->SetInternalPicture(selection.internal);
        // Registering window and viewer with the picture is what lets the next call find and
        // replace them.
        selection.internal->SetFloatingWindow(window, viewer);
    } else {
        viewer->SetExternalPicture(selection.external);
        selection.external->SetFloatingWindow(window, viewer);
    }
    window->resize(WindowSize(viewer->size(), selection.internal ? 50 : 0));
    window->show();
}

// Runs the browser over the listed pictures, starting at the selected tile. The tile's position
// serves directly as the index into the list, so tiles and list must keep the same order.
void PictureTabWidget::ShowNewFloatingWindowActionTriggered()
{
    if (!study || !study->GetActiveGeometry())
        return;
    const int position = listView->GetSelectedIndex();
    // A negative position means that no tile is selected.
    if (position < 0)
        return;
    auto* browser = new ViewPicturesListFloatingDialog(GetListedPictures(), position, this);
    browser->exec();
    browser->deleteLater();
}

void PictureTabWidget::ListMouseDoubleClickedSlot()
{
    ShowNewFloatingWindowActionTriggered();
}

} // namespace Components
} // namespace Mivo
