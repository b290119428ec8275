/*
 * Asks for the name, date and description of one picture and lets the user calibrate, crop, rotate
 * or adjust it before accepting. The constructor loads the picture into workingPicture; the tools
 * change that one at full resolution, and RefreshPreview then shows a scaled copy. The view and
 * tag buttons all end in ApplyPredefinedName, which fills the name field and decides whether the
 * dialog can be accepted. The owner sets the starting texts, runs the dialog and reads the fields
 * back through the getters.
 */
#include "components/pictures/pictureinfodialog.h"

#include "applicationsettings/applicationsettings.h"
#include "components/pictures/adjustmentpicturewidget.h"
#include "components/pictures/imagecropper.h"
#include "components/pictures/rotatepicturewidget.h"
#include "components/pictures/scaledviewpicturewidget.h"
#include "components/pictures/viewpicturewidget.h"
#include "images/internalimage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDesktopWidget>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

// One predefined view button: the name it enters, its icon and its place. The name is stored
// untranslated, marked for the translation tools by QT_TRANSLATE_NOOP, and looked up with tr()
// when used. Changing its spelling therefore loses the existing translations.
struct PictureInfoDialogViewEntry
{
    const char* name;
    const char* icon;
    // Copied to xRayView when the button is clicked.
    bool xRay;
    // Positions count from the top of the old overall layout; the constructor subtracts kBoardTop
    // from y.
    int x;
    int y;
};

// Slot order: Button1Clicked .. Button14Clicked.
const PictureInfoDialogViewEntry kViews[PictureInfoDialog::kViewCount] = {
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "Left_Profile"),
     ":/resources/pictures/leftprofil.png", false, 5, 148},
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "Left_Semi_Profile"),
     ":/resources/pictures/leftsemi.png", false, 60, 148},
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "Anfas"), ":/resources/pictures/front.png",
     false, 115, 148},
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "Smile"), ":/resources/pictures/smile.png",
     false, 280, 148},
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "Right_Semi_Profile"),
     ":/resources/pictures/rightsemi.png", false, 170, 148},
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "Right_Profile"),
     ":/resources/pictures/rightprofil.png", false, 225, 148},
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "Cephalometry"),
     ":/resources/pictures/cephalometry.png", true, 90, 288},
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "Pantomogram"),
     ":/resources/pictures/pantomogram.png", true, 145, 288},
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "PA"), ":/resources/pictures/pa.png", true, 200,
     288},
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "Maxilla"), ":/resources/pictures/maxilla.png",
     false, 90, 218},
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "Mandible"),
     ":/resources/pictures/mandible.png", false, 200, 218},
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "Occlusion"),
     ":/resources/pictures/occlusion.png", false, 145, 218},
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "Right_In_Mounth"),
     ":/resources/pictures/rightinmounth.png", false, 35, 218},
    {QT_TRANSLATE_NOOP("Mivo::Components::PictureInfoDialog", "Left_In_Mounth"),
     ":/resources/pictures/leftinmounth.png", false, 255, 218},
};

// The tag buttons share one row, so they differ only in x.
const int kTagX[PictureInfoDialog::kTagCount] = {35, 90, 145, 200, 255};

// The box the picture is fitted into, slightly smaller than the preview widget of 300 x 375.
constexpr int kPreviewWidth = 270;
constexpr int kPreviewHeight = 370;

QString Spaced(const QString& text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

// Gives the five separately named settings an index. The slot has to lie between 0 and kTagCount -
// 1, as it is not checked.
bool UseTag(const ApplicationSettings::ApplicationSettings& settings, int slot)
{
    const bool use[PictureInfoDialog::kTagCount] = {settings.useUserPictureTag1, settings.useUserPictureTag2,
                                                     settings.useUserPictureTag3, settings.useUserPictureTag4,
                                                     settings.useUserPictureTag5};
    return use[slot];
}

// Has to list the tags in the same order as UseTag, or a button would show one tag and follow the
// switch of another.
QString TagText(const ApplicationSettings::ApplicationSettings& settings, int slot)
{
    const QString text[PictureInfoDialog::kTagCount] = {settings.userPictureTag1, settings.userPictureTag2,
                                                        settings.userPictureTag3, settings.userPictureTag4,
                                                        settings.userPictureTag5};
    return text[slot];
}

// The icon is two pixels smaller than the button in each direction, which leaves a border of one
// pixel around it. The parent owns the button.
QPushButton* PictureButton(QWidget* parent, const QIcon& icon, int x, int y)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("picture"));
    button->setGeometry(x, y, 55, 70);
    button->setIcon(icon);
    button->setIconSize(QSize(53, 68));
    return button;
}

} // namespace

// With last set, the accept button reads Finish instead of Next and Cancel all is hidden, since no
// further pictures follow.
PictureInfoDialog::PictureInfoDialog(QWidget* parent, const QImage& picture, bool last) : QDialog(parent)
{
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Picture information"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Texts sit in layouts and take the room their translation and font need; only the
    // pictures of the views keep their places on a board of their own.
    auto* prefixLabel = new QLabel(tr("Prefix"), this);
    prefixEdit = new QLineEdit(this);
    prefixEdit->setMaximumWidth(90);
    auto* nameLabel = new QLabel(tr("Name"), this);
    nameEdit = new QLineEdit(this);
    auto* dateLabel = new QLabel(tr("Date"), this);
    dateEdit = new QDateEdit(QDate::currentDate(), this);
    dateEdit->setCalendarPopup(true);
    auto* descriptionLabel = new QLabel(tr("Description"), this);
    appendCheckBox = new QCheckBox(tr("Append name"), this);
    appendCheckBox->setStatusTip(tr("Allow add predefined name to file name"));
    // Set before the signal is connected, so that loading the setting doesn't write it straight
    // back.
    appendCheckBox->setChecked(settings.GetAppendNameInPictureDialog());
    connect(appendCheckBox, &QCheckBox::stateChanged, this, &PictureInfoDialog::AppendSlot);
    descriptionEdit = new QPlainTextEdit(this);
    descriptionEdit->setFixedHeight(60);
    fullNameLabel = new QLabel(this);
    // textEdited reports typing but not setText, so code that sets the name itself has to refresh
    // the label and the accept button on its own.
    connect(nameEdit, &QLineEdit::textEdited, this, &PictureInfoDialog::NameTextEditedSlot);
    connect(prefixEdit, &QLineEdit::textEdited, this, &PictureInfoDialog::NameTextEditedSlot);

    auto* board = new QWidget(this);
    // Large enough for the four rows of buttons: the last one starts at 210 and ends at 280, and
    // the rightmost button ends at 335.
    board->setFixedSize(340, 282);
    // Entry i has to be the slot that calls ApplyView(i), because button i takes its icon and
    // tooltip from kViews[i].
    void (PictureInfoDialog::*const viewSlots[kViewCount])() = {
        &PictureInfoDialog::Button1Clicked,  &PictureInfoDialog::Button2Clicked,  &PictureInfoDialog::Button3Clicked,
        &PictureInfoDialog::Button4Clicked,  &PictureInfoDialog::Button5Clicked,  &PictureInfoDialog::Button6Clicked,
        &PictureInfoDialog::Button7Clicked,  &PictureInfoDialog::Button8Clicked,  &PictureInfoDialog::Button9Clicked,
        &PictureInfoDialog::Button10Clicked, &PictureInfoDialog::Button11Clicked, &PictureInfoDialog::Button12Clicked,
        &PictureInfoDialog::Button13Clicked, &PictureInfoDialog::Button14Clicked};
    // The board starts where the description ends in the view layout the buttons were placed for.
    constexpr int kBoardTop = 148;
    for (int i = 0; i < kViewCount; ++i) {
        // Rows at 148, 218 and 288 become 0, 70 and 140 on the board, so they touch without a gap,
        // each button being 70 high.
        viewButtons[i] = PictureButton(board, QIcon(QString::fromLatin1(kViews[i].icon)), kViews[i].x,
                                       kViews[i].y - kBoardTop);
        viewButtons[i]->setToolTip(tr(kViews[i].name));
        connect(viewButtons[i], &QPushButton::clicked, this, viewSlots[i]);
    }
    void (PictureInfoDialog::*const tagSlots[kTagCount])() = {
        &PictureInfoDialog::UserButton1Clicked, &PictureInfoDialog::UserButton2Clicked,
        &PictureInfoDialog::UserButton3Clicked, &PictureInfoDialog::UserButton4Clicked,
        &PictureInfoDialog::UserButton5Clicked};
    const QDir imagesFolder(QString::fromStdWString(settings.GetImagesFolder()));
    // File names count from 1: slot 0 uses tag1.png and slot 4 uses tag5.png.
    for (int i = 0; i < kTagCount; ++i) {
        // A missing tag picture leaves the button without an icon.
        const QString iconPath = imagesFolder.filePath(QStringLiteral("tag%1.png").arg(i + 1));
        const QIcon icon = QFileInfo::exists(iconPath) ? QIcon(iconPath) : QIcon();
        tagButtons[i] = PictureButton(board, icon, kTagX[i], 358 - kBoardTop);
        tagButtons[i]->setToolTip(TagText(settings, i));
        // The board has no layout, so a hidden tag leaves its place empty and the others don't
        // move up.
        tagButtons[i]->setVisible(UseTag(settings, i));
        connect(tagButtons[i], &QPushButton::clicked, this, tagSlots[i]);
    }

    workingPicture.reset(new Images::InternalImage(-1));
    workingPicture->LoadFromFile(picture, std::wstring(), std::wstring());
    // IsSetAsCephalometry returns this flag; it stays false unless a finished calibration sets it.
    workingPicture->secondPicture = false;
    preview = new ScaledViewPictureWidget(this, false, false);
    preview->setFixedSize(300, 375);
    // The preview gets its own reduced copy: a picture of 2700 x 1850 is shown as 270 x 185, while
    // the tools keep working on the full one.
    preview->SetImage(picture.scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio, Qt::FastTransformation));

    okButton = new QPushButton(Spaced(last ? tr("Finish") : tr("Next")), this);
    okButton->setMinimumWidth(120);
    // Stays disabled until a name is set, typed or chosen with a button.
    okButton->setEnabled(false);
    cancelButton = new QPushButton(Spaced(tr("Cancel")), this);
    cancelButton->setMinimumWidth(120);
    cancelAllButton = new QPushButton(Spaced(tr("Cancel all")), this);
    cancelAllButton->setMinimumWidth(120);
    cancelAllButton->setVisible(!last);
    calibrateButton = new QPushButton(tr("Calibrate"), this);
    cropButton = new QPushButton(Spaced(tr("Crop")), this);
    rotateButton = new QPushButton(Spaced(tr("Rotate")), this);
    adjustmentButton = new QPushButton(Spaced(tr("Adjustment")), this);
    for (QPushButton* button : {calibrateButton, cropButton, rotateButton, adjustmentButton})
        button->setObjectName(QStringLiteral("picture"));

    auto* fields = new QGridLayout;
    fields->addWidget(prefixLabel, 0, 0);
    fields->addWidget(nameLabel, 0, 1);
    fields->addWidget(dateLabel, 0, 2);
    fields->addWidget(prefixEdit, 1, 0);
    fields->addWidget(nameEdit, 1, 1);
    fields->addWidget(dateEdit, 1, 2);
    fields->setColumnStretch(1, 1);
    auto* descriptionRow = new QHBoxLayout;
    descriptionRow->addWidget(descriptionLabel);
    descriptionRow->addWidget(appendCheckBox);
    descriptionRow->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(descriptionRow);
    left->addWidget(descriptionEdit);
    left->addWidget(board);
    left->addStretch();

    auto* tools = new QHBoxLayout;
    for (QPushButton* button : {calibrateButton, cropButton, rotateButton, adjustmentButton})
        tools->addWidget(button);
    auto* right = new QVBoxLayout;
    right->addWidget(fullNameLabel);
    right->addWidget(preview, 0, Qt::AlignHCenter);
    right->addLayout(tools);
    right->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(10);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    buttons->addWidget(cancelAllButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    // Keeps the user from shrinking the dialog below what its texts need, while it can still be
    // enlarged.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    connect(okButton, &QPushButton::clicked, this, &PictureInfoDialog::OkClickSlot);
    connect(cancelButton, &QPushButton::clicked, this, &PictureInfoDialog::CancelClickSlot);
    connect(cancelAllButton, &QPushButton::clicked, this, &PictureInfoDialog::CancelAllClickSlot);
    connect(calibrateButton, &QPushButton::clicked, this, &PictureInfoDialog::CalibrateButtonClick);
    connect(cropButton, &QPushButton::clicked, this, &PictureInfoDialog::CropButtonClick);
    connect(rotateButton, &QPushButton::clicked, this, &PictureInfoDialog::RotateButtonClick);
    connect(adjustmentButton, &QPushButton::clicked, this, &PictureInfoDialog::AdjustmentButtonClick);
}

// The calibration window is created without a parent, so Qt would not delete it together with the
// dialog.
PictureInfoDialog::~PictureInfoDialog()
{
    DeleteCalibrationViewer();
}

// Joins the two parts without a separator, just as RefreshLabel shows them; a separator has to be
// part of the prefix.
QString PictureInfoDialog::GetFullName() const
{
    return prefixEdit->text() + nameEdit->text();
}

QString PictureInfoDialog::GetPrefix() const
{
    return prefixEdit->text();
}

QString PictureInfoDialog::GetDescription() const
{
    return descriptionEdit->toPlainText();
}

QDate PictureInfoDialog::GetDate() const
{
    return dateEdit->date();
}

bool PictureInfoDialog::IsSetAsCephalometry() const
{
    return workingPicture->secondPicture;
}

// Also remembers the text as givenName, the base to which predefined names are appended. Later
// typing in the field doesn't change that base.
void PictureInfoDialog::SetName(const QString& text)
{
    givenName = text;
    nameEdit->setText(text);
    RefreshLabel();
    okButton->setEnabled(!nameEdit->text().isEmpty());
}

void PictureInfoDialog::SetPrefix(const QString& text)
{
    prefixEdit->setText(text);
}

void PictureInfoDialog::SetDescription(const QString& text)
{
    descriptionEdit->setPlainText(text);
    RefreshLabel();
}

void PictureInfoDialog::SetDate(const QDate& date)
{
    dateEdit->setDate(date);
}

void PictureInfoDialog::RefreshLabel()
{
    fullNameLabel->setText(prefixEdit->text() + nameEdit->text());
}

// Builds on givenName and not on the field, so a second click replaces the first choice: with the
// name Scan, clicking Smile and then Anfas gives Scan_Smile and then Scan_Anfas. Without the check
// mark the predefined name stands alone. Either way, text typed into the field before is
// overwritten.
void PictureInfoDialog::ApplyPredefinedName(const QString& text)
{
    if (appendCheckBox->isChecked())
        nameEdit->setText(givenName + QLatin1Char('_') + text);
    else
        nameEdit->setText(text);
    RefreshLabel();
    okButton->setEnabled(!nameEdit->text().isEmpty());
}

// The slot indexes kViews unchecked, from 0 to kViewCount - 1. The name entered is the translated
// one, so it depends on the language in use.
void PictureInfoDialog::ApplyView(int slot)
{
    ApplyPredefinedName(tr(kViews[slot].name));
    xRayView = kViews[slot].xRay;
}

// Tag texts come from the settings as the user wrote them and are not translated. A tag clears the
// flag that an earlier view may have set.
void PictureInfoDialog::ApplyTag(int slot)
{
    ApplyPredefinedName(TagText(ApplicationSettings::ApplicationSettings::Instance(), slot));
    xRayView = false;
}

void PictureInfoDialog::NameTextEditedSlot(const QString&)
{
    RefreshLabel();
    // Reads the label, so RefreshLabel has to run first.
    okButton->setEnabled(!fullNameLabel->text().isEmpty());
}

// Button numbers start at 1 and the entries of kViews at 0, hence the offset of one in each slot.
void PictureInfoDialog::Button1Clicked() { ApplyView(0); }
void PictureInfoDialog::Button2Clicked() { ApplyView(1); }
void PictureInfoDialog::Button3Clicked() { ApplyView(2); }
void PictureInfoDialog::Button4Clicked() { ApplyView(3); }
void PictureInfoDialog::Button5Clicked() { ApplyView(4); }
void PictureInfoDialog::Button6Clicked() { ApplyView(5); }
void PictureInfoDialog::Button7Clicked() { ApplyView(6); }
void PictureInfoDialog::Button8Clicked() { ApplyView(7); }
void PictureInfoDialog::Button9Clicked() { ApplyView(8); }
void PictureInfoDialog::Button10Clicked() { ApplyView(9); }
void PictureInfoDialog::Button11Clicked() { ApplyView(10); }
void PictureInfoDialog::Button12Clicked() { ApplyView(11); }
void PictureInfoDialog::Button13Clicked() { ApplyView(12); }
void PictureInfoDialog::Button14Clicked() { ApplyView(13); }
// The same offset holds for the tags: UserButton1Clicked applies slot 0.
void PictureInfoDialog::UserButton1Clicked() { ApplyTag(0); }
void PictureInfoDialog::UserButton2Clicked() { ApplyTag(1); }
void PictureInfoDialog::UserButton3Clicked() { ApplyTag(2); }
void PictureInfoDialog::UserButton4Clicked() { ApplyTag(3); }
void PictureInfoDialog::UserButton5Clicked() { ApplyTag(4); }

void PictureInfoDialog::OkClickSlot()
{
    accept();
}

void PictureInfoDialog::CancelClickSlot()
{
    reject();
}

// Closes the dialog with kCancelAll as the result that exec returns to the caller.
void PictureInfoDialog::CancelAllClickSlot()
{
    done(kCancelAll);
}

// Saves the choice at once, so it is kept even if the dialog is cancelled afterwards. The state
// passed by the signal is not needed, as the box is asked directly.
void PictureInfoDialog::AppendSlot(int)
{
    ApplicationSettings::ApplicationSettings::Instance().SetAppendNameInPictureDialog(appendCheckBox->isChecked());
}

// Has to follow each change of workingPicture, because the preview holds a scaled copy that
// doesn't change by itself. Without an image the previous preview stays.
void PictureInfoDialog::RefreshPreview()
{
    if (QImage* image = workingPicture->GetImage())
        preview->SetImage(image->scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio, Qt::FastTransformation));
    preview->update();
}

// Can be called when no viewer exists, as deleting null does nothing. Both pointers are reset
// because CalibrationDoneSlot tests the viewer and the next call deletes the area again.
void PictureInfoDialog::DeleteCalibrationViewer()
{
    // The viewer is a child of its scroll area and goes with it.
    delete calibrationScrollArea;
    calibrationScrollArea = nullptr;
    calibrationViewer = nullptr;
}

// Opens the viewer in a window of its own and returns at once; the result arrives later through
// CalibrationDone. A viewer left from an earlier calibration is deleted first, so at most one
// exists.
void PictureInfoDialog::CalibrateButtonClick()
{
    DeleteCalibrationViewer();
    QImage* image = workingPicture->GetImage();
    if (!image)
        return;
    calibrationScrollArea = new QScrollArea;
    calibrationScrollArea->setFrameShape(QFrame::NoFrame);
    calibrationViewer = new ViewPictureWidget(calibrationScrollArea, true, true);
    connect(calibrationViewer, &ViewPictureWidget::CalibrationDone, this, &PictureInfoDialog::CalibrationDoneSlot);
    calibrationViewer->SetCalibrationMode(true);
    calibrationViewer->SetImage(*image);
    calibrationScrollArea->setWidget(calibrationViewer);
    const QRect desktop = QApplication::desktop()->availableGeometry(this);
    QSize size = calibrationViewer->size();
    // Keeps the window on the screen and leaves the rest to the scroll bars. With 1920 x 1040
    // available, a viewer of 4000 x 900 gets a window of 1820 x 900; a side that fits is left
    // alone.
    if (size.width() > desktop.width())
        size.setWidth(desktop.width() - 100);
    if (size.height() > desktop.height())
        size.setHeight(desktop.height() - 100);
    calibrationScrollArea->resize(size);
    // Blocks the dialog while the viewer is open, so no other tool can change workingPicture
    // before the calibration is taken over.
    calibrationScrollArea->setWindowModality(Qt::ApplicationModal);
    calibrationScrollArea->show();
}

// Takes over the viewer's image together with the flags set during calibration; without a finished
// calibration workingPicture stays as it is. The viewer must not be deleted here, since this slot
// runs inside a signal that the viewer itself is emitting. It remains until the next calibration
// or the end of the dialog.
void PictureInfoDialog::CalibrationDoneSlot()
{
    if (!calibrationViewer || !calibrationViewer->IsCalibrated())
        return;
    const QImage calibrated = calibrationViewer->GetImage();
    workingPicture->ReplaceImage(&calibrated, false, nullptr);
    workingPicture->SetCalibrated(true);
    workingPicture->secondPicture = calibrationViewer->IsSetAsCephalometry();
    workingPicture->SetNoseDirectionRight(calibrationViewer->IsNoseDirectionRight());
    RefreshPreview();
}

// Runs a modal dialog on the stack; the cropper is its child and lives until the end of the block,
// so its result has to be read there. The rectangle may take any proportion.
void PictureInfoDialog::CropButtonClick()
{
    QImage* image = workingPicture->GetImage();
    if (image) {
        QDialog dialog(this);
        dialog.setWindowTitle(tr("Crop picture"));
        dialog.resize(800, 600);
        dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
        dialog.setModal(true);
        auto* grid = new QGridLayout(&dialog);
        auto* cropper = new ImageCropper(&dialog);
        cropper->setProportionFixed(false);
        cropper->setBackgroundColor(Qt::lightGray);
        cropper->setCroppingRectBorderColor(Qt::magenta);
        cropper->setImage(QPixmap::fromImage(*image));
        auto* apply = new QPushButton(tr("Apply"), &dialog);
        auto* cancel = new QPushButton(tr("Cancel"), &dialog);
        connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        grid->addWidget(cropper, 0, 0);
        grid->addWidget(apply, 1, 0);
        grid->addWidget(cancel, 2, 0);
        if (dialog.exec() == QDialog::Accepted) {
            // The cut is made from the full picture and not from the scaled view, so no resolution
            // is lost. An empty result is dropped and leaves workingPicture unchanged.
            const QImage cropped = cropper->croppedImage().toImage();
            if (!cropped.isNull())
                workingPicture->ReplaceImage(&cropped, false, nullptr);
        }
    }
    RefreshPreview();
}

// The widget serves to choose an angle and the mirroring. Its displayed image is not read back;
// the values are applied to workingPicture once the user accepts.
void PictureInfoDialog::RotateButtonClick()
{
    QImage* image = workingPicture->GetImage();
    if (image) {
        const QRect desktop = QApplication::desktop()->availableGeometry(this);
        QDialog dialog(this);
        dialog.setModal(true);
        // Multiplies before dividing, because 3 / 4 in whole numbers would be 0. A screen area of
        // 1920 x 1040 gives 1440 x 780.
        dialog.setFixedSize(desktop.width() * 3 / 4, desktop.height() * 3 / 4);
        auto* layout = new QVBoxLayout(&dialog);
        auto* rotate = new RotatePictureWidget(&dialog);
        rotate->SetImage(*image);
        auto* apply = new QPushButton(tr("Apply"), &dialog);
        auto* cancel = new QPushButton(tr("Cancel"), &dialog);
        connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        layout->addWidget(rotate);
        layout->addWidget(apply);
        layout->addWidget(cancel);
        if (dialog.exec() == QDialog::Accepted)
            workingPicture->RotateAndMirror(rotate->GetAngle(), false, rotate->IsMirroredHorizontally(),
                                            rotate->IsMirroredVertically());
    }
    RefreshPreview();
}

// Works like the rotation: brightness, contrast and gamma are read from the widget after Apply and
// handed to workingPicture, while Cancel discards them.
void PictureInfoDialog::AdjustmentButtonClick()
{
    QImage* image = workingPicture->GetImage();
    if (image) {
        const QRect desktop = QApplication::desktop()->availableGeometry(this);
        QDialog dialog(this);
        dialog.setModal(true);
        // Half the screen in each direction as a starting size; unlike the rotation dialog, this
        // one can be resized.
        dialog.resize(desktop.width() / 2, desktop.height() / 2);
        auto* layout = new QVBoxLayout(&dialog);
        auto* adjustment = new AdjustmentPictureWidget(&dialog);
        adjustment->SetImage(*image);
        auto* apply = new QPushButton(tr("Apply"), &dialog);
        auto* cancel = new QPushButton(tr("Cancel"), &dialog);
        connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        layout->addWidget(adjustment);
        layout->addWidget(apply);
        layout->addWidget(cancel);
        if (dialog.exec() == QDialog::Accepted)
            workingPicture->Adjust(adjustment->GetBrightness(), adjustment->GetContrast(), adjustment->GetGamma(),
                                   false);
    }
    // Also runs after Cancel, where it shows the unchanged picture again.
    RefreshPreview();
}

} // namespace Components
} // namespace Mivo
