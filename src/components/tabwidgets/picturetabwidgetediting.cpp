// Editing the selected picture: name and description, removal, quarter turns and mirrors,
// free rotation, adjustments, cropping and its place in its model's list. The pictures
// record their own undo steps; the panel adds its closing notices.
#include "components/tabwidgets/picturetabwidget.h"

#include "components/pictures/adjustmentpicturewidget.h"
#include "components/pictures/imagecropper.h"
#include "components/pictures/pictureinfodialog.h"
#include "components/pictures/rotatepicturewidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryparameters.h"
#include "geometry/geometrypictures.h"
#include "geometry/scenepicking.h"
#include "geometry/scenexray.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/externalimage.h"
#include "images/internalimage.h"
#include "studies/study.h"
#include "utils/log.h"

#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>
#include <new>

namespace Mivo {
namespace Components {

namespace {

// The editor above its Apply (accepts) and Cancel (rejects) buttons.
void StackWithApplyAndCancel(QDialog& dialog, QWidget* editor, const QString& applyText,
                             const QString& cancelText)
{
    // Layout and buttons are children of the dialog and are destroyed with it, so callers only
    // have to manage the dialog.
    auto* layout = new QVBoxLayout(&dialog);
    auto* apply = new QPushButton(applyText, &dialog);
    auto* cancel = new QPushButton(cancelText, &dialog);
    layout->addWidget(editor);
    layout->addWidget(apply);
    layout->addWidget(cancel);
    // The two buttons decide what exec returns, and the callers change the picture only when that
    // is Accepted.
    QObject::connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

// Gives the image of whichever picture is selected, the internal one first. The pointer still
// belongs to that picture and must not be deleted. It is null for an empty selection or when the
// picture yields no image, so callers test it before use.
QImage* ImageOf(const PictureTabWidget::Selection& selection)
{
    if (selection.internal)
        return selection.internal->GetImage();
    if (selection.external)
        return selection.external->GetImage();
    return nullptr;
}

// A modal dialog of the picture operations, without the context-help button.
void PrepareDialog(QDialog& dialog)
{
    dialog.setModal(true);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

} // namespace

// The dialog is filled from the selected picture, and its values are written back only after it is
// accepted. An internal picture also carries a date; for an external one just name and description
// are exchanged.
void PictureTabWidget::PictureInfoActionTriggered()
{
    const Selection selection = GetSelection();
    QImage* image = ImageOf(selection);
    // An image proves that one of the two kinds is selected, which is why the else branches below
    // may use the external picture without testing it.
    if (!image)
        return;
    PictureInfoDialog dialog(nullptr, *image, true);
    if (selection.internal) {
        dialog.SetName(QString::fromStdWString(selection.internal->GetName()));
        dialog.SetDescription(QString::fromStdWString(selection.internal->GetDescription()));
        // A picture without a date leaves the dialog at its own initial date.
        if (selection.internal->HasDate())
            dialog.SetDate(selection.internal->GetDate());
    } else {
        dialog.SetName(QString::fromStdWString(selection.external->GetName()));
        dialog.SetDescription(QString::fromStdWString(selection.external->GetDescription()));
    }
    // Only an external picture can need a second round, when SetInfo refuses the new name. An
    // internal picture is finished after the first accepted one.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return;
        const std::wstring name = dialog.GetFullName().toStdWString();
        const std::wstring description = dialog.GetDescription().toStdWString();
        if (selection.internal) {
            selection.internal->SetInfo(name, description);
            selection.internal->SetDate(dialog.GetDate(), true);
            return;
        }
        if (selection.external->SetInfo(name, description))
            return;
        QMessageBox::information(this, tr("Picture already exists"), tr("Please change name of the picture"),
                                 QMessageBox::Ok);
    }
}

void PictureTabWidget::RemovePictureActionTriggered()
{
    // No is the default button, so pressing Enter by habit does not delete the picture.
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("Question"), tr("Do you want delete picture?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        const Selection selection = GetSelection();
        // An internal picture is removed through its model by its index there, with the study
        // passed along, and the views are then told of the change. An external picture removes
        // itself.
        if (selection.internal && selection.model) {
            selection.model->RemoveInternalImage(selection.indexInModel, study);
            if (study)
                study->NotifyViewsChanged();
        } else if (selection.external) {
            selection.external->Remove();
        }
        Refresh();
    }
    // This notice goes out even when the user answered No.
    ImageChanged();
}

// The turn is carried out by the picture itself, whichever kind is selected. With nothing selected
// no picture changes, yet the notice at the end is still sent; the other turn and the two mirrors
// follow the same pattern.
void PictureTabWidget::RotateLeftActionTriggered()
{
    const Selection selection = GetSelection();
    if (selection.internal)
        selection.internal->RotateLeft();
    else if (selection.external)
        selection.external->RotateLeft(true);
    ImageChanged();
}

void PictureTabWidget::RotateRightActionTriggered()
{
    const Selection selection = GetSelection();
    if (selection.internal)
        selection.internal->RotateRight();
    else if (selection.external)
        selection.external->RotateRight(true);
    ImageChanged();
}

void PictureTabWidget::MirrorHorizontalyActionTriggered()
{
    const Selection selection = GetSelection();
    if (selection.internal)
        selection.internal->MirrorHorizontally(true);
    else if (selection.external)
        selection.external->MirrorHorizontally(true);
    ImageChanged();
}

void PictureTabWidget::MirrorVerticalyActionTriggered()
{
    const Selection selection = GetSelection();
    if (selection.internal)
        selection.internal->MirrorVertically(true);
    else if (selection.external)
        selection.external->MirrorVertically(true);
    ImageChanged();
}

// The editor is given the image to work on, while the stored picture changes only after Apply,
// when the chosen angle and mirrors are passed to the picture's own method. Cancel leaves it as it
// was.
void PictureTabWidget::RotateClickedSlot()
{
    std::unique_ptr<QDialog> dialog(new QDialog(nullptr));
    PrepareDialog(*dialog);
    dialog->resize(800, 600);
    dialog->setMinimumSize(800, 600);
    auto* rotate = new RotatePictureWidget(dialog.get());
    StackWithApplyAndCancel(*dialog, rotate, tr("Apply"), tr("Cancel"));

    const Selection selection = GetSelection();
    // The dialog has been built but never shown at this point; it is dropped and the panel still
    // gets its notice.
    if (selection.IsEmpty()) {
        dialog.reset();
        ImageChanged();
        return;
    }
    QImage* image = ImageOf(selection);
    if (!image)
        return;
    rotate->SetImage(*image);
    if (dialog->exec() == QDialog::Accepted) {
        // The selection was taken before the dialog ran, so the result goes to the picture whose
        // image was being edited.
        if (selection.internal)
            selection.internal->RotateAndMirror(rotate->GetAngle(), true, rotate->IsMirroredHorizontally(),
                                                rotate->IsMirroredVertically());
        else
            selection.external->RotateAndMirror(rotate->GetAngle(), rotate->IsMirroredHorizontally(),
                                                rotate->IsMirroredVertically());
    }
    // The dialog and the editor inside it are gone before the panel reacts to the change.
    dialog.reset();
    ImageChanged();
}

// Works like the free rotation: the editor only collects brightness, contrast and gamma, and the
// picture applies them itself after Apply.
void PictureTabWidget::AdjustmentClickedSlot()
{
    std::unique_ptr<QDialog> dialog(new QDialog(nullptr));
    PrepareDialog(*dialog);
    QSize size(800, 600);
    // The dialog nearly fills the primary screen: 1920 by 1080 gives 1720 by 980. Without a screen
    // the size stays 800 by 600.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        size = screen->geometry().size() - QSize(200, 100);
    dialog->resize(size);
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    dialog->setMinimumSize(size);
    dialog->setMaximumSize(size);
    auto* adjustment = new AdjustmentPictureWidget(dialog.get());
    StackWithApplyAndCancel(*dialog, adjustment, tr("Apply"), tr("Cancel"));

    const Selection selection = GetSelection();
    if (selection.IsEmpty()) {
        dialog.reset();
        ImageChanged();
        return;
    }
    QImage* image = ImageOf(selection);
    if (!image)
        return;
    adjustment->SetImage(*image);
    if (dialog->exec() == QDialog::Accepted) {
        const int brightness = adjustment->GetBrightness();
        const int contrast = adjustment->GetContrast();
        const int gamma = adjustment->GetGamma();
        if (selection.internal)
            selection.internal->Adjust(brightness, contrast, gamma, true);
        else
            selection.external->Adjust(brightness, contrast, gamma);
    }
    dialog.reset();
    ImageChanged();
}

// The crop dialog has three ways out. Apply replaces the selected picture's image, "Apply to new"
// adds the crop as a separate picture and works for internal pictures only, and Cancel changes
// nothing.
void PictureTabWidget::CadrClickedSlot()
{
    std::unique_ptr<QDialog> dialog(new QDialog(nullptr));
    PrepareDialog(*dialog);
    // The member lets the slot of "Apply to new" reach this local dialog while it is running. It
    // has to be cleared before the dialog is destroyed.
    cropDialog = dialog.get();
    dialog->setWindowTitle(tr("Crop picture"));
    auto* cropper = new ImageCropper(dialog.get());
    cropper->setProportionFixed(false);
    auto* apply = new QPushButton(tr("Apply"), dialog.get());
    auto* applyToNew = new QPushButton(tr("Apply to new"), dialog.get());
    auto* cancel = new QPushButton(tr("Cancel"), dialog.get());
    auto* grid = new QGridLayout(dialog.get());
    grid->addWidget(cropper, 0, 0, 1, 2);
    grid->addWidget(apply, 1, 0);
    grid->addWidget(applyToNew, 1, 1);
    grid->addWidget(cancel, 2, 0, 1, 2);
    connect(apply, &QPushButton::clicked, dialog.get(), &QDialog::accept);
    // A dialog offers only accept and reject as ready slots, so the third button goes through the
    // panel, which closes the dialog with a result code of its own.
    connect(applyToNew, &QPushButton::clicked, this, &PictureTabWidget::CropAplyToNewClicked);
    connect(cancel, &QPushButton::clicked, dialog.get(), &QDialog::reject);

    const Selection selection = GetSelection();
    QImage* image = ImageOf(selection);
    // Without an image the dialog is never run, but the clean-up after this block still takes
    // place.
    if (image) {
        cropper->setImage(QPixmap::fromImage(*image));
        dialog->resize(800, 600);
        const int result = dialog->exec();
        if (selection.internal)
            Utils::Log("Rezultat %d", result);
        if (result == QDialog::Accepted || result == kApplyToNew) {
            // The crop is taken while the cropper still exists; it is destroyed with the dialog
            // further down.
            const QImage cropped = cropper->croppedImage().toImage();
            if (result == kApplyToNew) {
                // The crop becomes a picture of its own; the original stays as it is.
                if (selection.internal)
                    AddCroppedPicture(selection, cropped);
            } else if (!cropped.isNull()) {
                if (selection.internal)
                    selection.internal->ReplaceImage(&cropped, true, nullptr);
                else
                    selection.external->ReplaceImage(cropped);
            }
        }
    }
    // Cleared ahead of the reset, so the member never points to a destroyed dialog.
    cropDialog = nullptr;
    dialog.reset();
    ImageChanged();
}

// Ends the running crop dialog, so that its exec returns kApplyToNew. Without an open dialog the
// click has no effect.
void PictureTabWidget::CropAplyToNewClicked()
{
    if (cropDialog)
        cropDialog->done(kApplyToNew);
}

// Builds a new picture from the crop with the name, description, calibration, nose direction and
// date of the original, and inserts it right after the original as one undo step.
void PictureTabWidget::AddCroppedPicture(const Selection& selection, const QImage& cropped)
{
    if (!study || !selection.internal || !selection.model || cropped.isNull())
        return;
    Images::InternalImage* original = selection.internal;
    auto* picture = new (std::nothrow) Images::InternalImage(-1);
    // Covers a failed allocation as well as a failed load; deleting a null picture does nothing.
    if (!picture || !picture->LoadFromFile(cropped, original->GetName(), original->GetDescription())) {
        delete picture;
        QMessageBox::critical(this, tr("Add picture to the model"), tr("File load error"));
        return;
    }
    // A crop keeps the scale of its picture.
    picture->SetCalibrated(original->calibrated);
    picture->SetNoseDirectionRight(original->noseDirectionRight);
    picture->SetDate(original->GetDate(), original->HasDate());
    auto* set = new (std::nothrow) History::HistorySet();
    // An original at index 2 puts the crop at index 3. If the insertion fails, neither the set nor
    // the picture has found an owner, so both are deleted here.
    if (!set || !Geometry::InsertInternalImage(*selection.model, picture, selection.indexInModel + 1, set)) {
        delete set;
        delete picture;
        return;
    }
    History::HistoryManager::Instance().AddSet(set);
    // The insertion moves later pictures back by one place, so the numbering is renewed.
    study->RenumberPictures();
}

// Swaps the selected picture with its neighbour in the model's list, where step is -1 for up and 1
// for down. An external picture has no place in such a list and is left alone.
void PictureTabWidget::MovePicture(int step)
{
    const Selection selection = GetSelection();
    if (selection.internal && selection.model) {
        Geometry::Geometry* model = selection.model;
        const int p = selection.indexInModel;
        const int n = static_cast<int>(model->internalImages.size());
        // With four pictures, moving down is blocked at index 3 and moving up at index 0, so the
        // index q computed below is always within the list.
        const bool blocked = step > 0 ? p >= n - 1 : (p == 0 || p >= n);
        if (!blocked) {
            const int q = p + step;
            // The mark is read once before anything moves, and both tests compare that old value.
            // If p is 2 and q is 1, a mark at 2 goes to 1, a mark at 1 goes to 2, and a mark
            // elsewhere stays.
            const int xRay = model->GetParameters().xRayIndex;
            // The X-ray mark follows its picture.
            if (xRay == p)
                model->XRay().SetXRayIndex(q, false, true, nullptr);
            else if (xRay == q)
                model->XRay().SetXRayIndex(p, false, true, nullptr);
            model->Picking().SwapInternalImages(p, q);
        }
    }
    // Both notices are sent even if the picture was already at the end of the list.
    PicturesChanged();
    ImageChanged();
}

void PictureTabWidget::MoveUpClickedSlot()
{
    MovePicture(-1);
}

void PictureTabWidget::MoveDownClickedSlot()
{
    MovePicture(1);
}

} // namespace Components
} // namespace Mivo
