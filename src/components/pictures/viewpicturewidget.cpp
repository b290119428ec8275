/*
 * Puts a PictureWidget in a scroll area beside a column of two panels, which stay hidden until
 * SetCalibrationMode or SetOrientationMode shows them. The PictureWidget holds the picture and the
 * marked points: the panel buttons forward to it, and its signals switch the Calibrate button or
 * close the viewer on a click. A successful calibration enables Ok, and Ok then emits
 * CalibrationDone, with the resampled picture available from GetImage. SetCalibrationMode belongs
 * before SetImage, because the size chosen there depends on the mode.
 */
#include "components/pictures/viewpicturewidget.h"

#include "components/pictures/picturewidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace Mivo {
namespace Components {

namespace {
// The calibration panel's width plus the spacing beside it.
constexpr int kPanelSpace = 210;
} // namespace

ViewPictureWidget::ViewPictureWidget(QWidget* host_, bool hideOnClick_, bool cephalometryOptions)
    : QWidget(host_), host(host_), hideOnClick(hideOnClick_)
{
    // FitToPicture respects this minimum too, so a small calibrated picture does not shrink the
    // viewer below it.
    if (cephalometryOptions)
        setMinimumSize(800, 600);
    // Modality and title matter only while the viewer is a window of its own, not a child inside a
    // host.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("View picture"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* column = new QWidget(this);
    auto* columnLayout = new QVBoxLayout(column);

    calibrationPanel = new QGroupBox(tr("Calibrate"), column);
    calibrationPanel->setFixedWidth(200);
    auto* calibrationLayout = new QVBoxLayout(calibrationPanel);
    auto* grid = new QGridLayout;
    length = new QSpinBox(calibrationPanel);
    // The lower limit of 1 means that Calibrate is never given a length of zero.
    length->setRange(1, 999);
    length->setValue(20);
    cephalometryCheckBox = new QCheckBox(tr("Set picture as cephalometry"), calibrationPanel);
    nosePanel = new QGroupBox(tr("Nose direction"), calibrationPanel);
    auto* noseLayout = new QHBoxLayout(nosePanel);
    noseRight = new QRadioButton(tr("Right"), nosePanel);
    noseLeft = new QRadioButton(tr("Left"), nosePanel);
    // Radio buttons under one parent exclude each other, so one of the two is chosen from the
    // start and IsNoseDirectionRight needs to look only at the left one.
    noseRight->setChecked(true);
    noseLayout->addWidget(noseRight);
    noseLayout->addWidget(noseLeft);
    calibrateButton = new QPushButton(tr("Calibrate"), calibrationPanel);
    // Calibrate waits for CalibratePointsReady from the picture, and Ok further down waits for a
    // calibration that succeeded.
    calibrateButton->setEnabled(false);
    okButton = new QPushButton(tr("Ok"), calibrationPanel);
    okButton->setEnabled(false);
    cancelButton = new QPushButton(tr("Cancel"), calibrationPanel);
    grid->addWidget(new QLabel(tr("Length [mm]"), calibrationPanel), 0, 0);
    grid->addWidget(length, 0, 1);
    grid->addWidget(cephalometryCheckBox, 1, 0, 1, 2);
    grid->addWidget(nosePanel, 2, 0, 1, 2);
    grid->addWidget(calibrateButton, 3, 0, 1, 2);
    grid->addWidget(okButton, 4, 0);
    grid->addWidget(cancelButton, 4, 1);
    calibrationLayout->addLayout(grid);
    // The large stretch takes the spare height and keeps the controls at the top; the empty widget
    // in the adjustments panel does the same.
    calibrationLayout->addStretch(5000);
    calibrationPanel->hide();

    adjustmentsPanel = new QGroupBox(tr("Adjustments"), column);
    adjustmentsPanel->setFixedWidth(200);
    auto* adjustmentsLayout = new QVBoxLayout(adjustmentsPanel);
    mirrorVerticallyButton = new QPushButton(tr("Mirror vertically"), adjustmentsPanel);
    mirrorHorizontallyButton = new QPushButton(tr("Mirror horizontally"), adjustmentsPanel);
    adjustmentsLayout->addWidget(mirrorVerticallyButton);
    adjustmentsLayout->addWidget(mirrorHorizontallyButton);
    adjustmentsLayout->addWidget(new QWidget(adjustmentsPanel), 5000);
    adjustmentsPanel->hide();

    columnLayout->addWidget(calibrationPanel);
    columnLayout->addWidget(adjustmentsPanel);

    scrollArea = new QScrollArea(this);
    pictureWidget = new PictureWidget(nullptr);
    // The picture widget was created without a parent; setWidget makes the scroll area its owner.
    scrollArea->setWidget(pictureWidget);
    layout->addWidget(column);
    layout->addWidget(scrollArea);

    // Connected before the box is first checked, so that this change already passes through the
    // slot.
    connect(cephalometryCheckBox, &QCheckBox::stateChanged, this, &ViewPictureWidget::SetAsCephalometryChanged);
    if (cephalometryOptions) {
        cephalometryCheckBox->setChecked(true);
        nosePanel->show();
    } else {
        // The hidden box starts unchecked, so IsSetAsCephalometry answers false for a viewer
        // without these options.
        cephalometryCheckBox->hide();
        nosePanel->hide();
    }

    connect(pictureWidget, &PictureWidget::CalibratePointsCleared, this,
            &ViewPictureWidget::CalibratePointsClearedSlot);
    connect(pictureWidget, &PictureWidget::CalibratePointsReady, this,
            &ViewPictureWidget::CalibratePointsReadySlot);
    connect(pictureWidget, &PictureWidget::Clicked, this, &ViewPictureWidget::ClickedSlot);
    connect(calibrateButton, &QPushButton::clicked, this, &ViewPictureWidget::CalibrateClickedSlot);
    connect(okButton, &QPushButton::clicked, this, &ViewPictureWidget::OkClickedSlot);
    connect(cancelButton, &QPushButton::clicked, this, &ViewPictureWidget::CancelClickedSlot);
    connect(mirrorVerticallyButton, &QPushButton::clicked, this,
            &ViewPictureWidget::MirrorVerticallyPushButtonClickedSlot);
    connect(mirrorHorizontallyButton, &QPushButton::clicked, this,
            &ViewPictureWidget::MirrorHorizontallyPushButtonClickedSlot);
}

void ViewPictureWidget::SetImage(const QImage& image)
{
    pictureWidget->SetImage(image);
    // An 800x600 picture asks for 1010x610 in calibration mode and 810x610 otherwise. Only the
    // viewer is resized here, while FitToPicture also resizes the host.
    const int extra = calibrationMode ? kPanelSpace : 10;
    resize(image.width() + extra, image.height() + 10);
}

void ViewPictureWidget::SetCalibrationMode(bool value)
{
    calibrationMode = value;
    pictureWidget->SetCalibrationMode(value);
    calibrationPanel->setVisible(value);
}

void ViewPictureWidget::SetOrientationMode(bool value)
{
    orientationMode = value;
    pictureWidget->SetShowOrientationLabels(value);
    adjustmentsPanel->setVisible(value);
}

QImage ViewPictureWidget::GetImage() const
{
    // The deep copy shares no pixels with the widget, so later mirroring or calibration cannot
    // change what the caller holds.
    return pictureWidget->GetShownImage().copy();
}

bool ViewPictureWidget::IsNoseDirectionRight() const
{
    return !noseLeft->isChecked();
}

bool ViewPictureWidget::IsSetAsCephalometry() const
{
    return cephalometryCheckBox->isChecked();
}

// The viewer is hidden explicitly as well: a child hidden only through its host would reappear as
// soon as the host is shown again.
void ViewPictureWidget::HideWithHost()
{
    if (host)
        host->hide();
    hide();
}

void ViewPictureWidget::CalibratePointsClearedSlot()
{
    calibrateButton->setEnabled(false);
}

void ViewPictureWidget::CalibratePointsReadySlot()
{
    calibrateButton->setEnabled(true);
}

void ViewPictureWidget::ClickedSlot()
{
    if (hideOnClick)
        HideWithHost();
}

void ViewPictureWidget::CalibrateClickedSlot()
{
    // Success is read from the point count, 2 before and 0 after. Without the first count, a call
    // with no points at all would look like a success.
    const int before = pictureWidget->GetPointCount();
    pictureWidget->Calibrate(static_cast<unsigned>(length->value()));
    // Without a pair, or with points that give no scale (lying on one another), nothing was
    // resampled: the picture is not calibrated and the pair stays for another try.
    if (before != 2 || pictureWidget->GetPointCount() != 0)
        return;
    // The pair is used up, so Calibrate stays off until new points are ready. Ok stays enabled
    // from now on, and nothing in this class clears the calibrated flag again.
    calibrateButton->setEnabled(false);
    okButton->setEnabled(true);
    calibrated = true;
    FitToPicture();
}

void ViewPictureWidget::FitToPicture()
{
    // The resampled picture is mostly smaller than the one first shown: the window closes in
    // on it (never beyond the screen) instead of leaving it in a large empty area.
    const QImage& shown = pictureWidget->GetShownImage();
    if (shown.isNull())
        return;
    const int extra = calibrationMode ? kPanelSpace : 10;
    // In calibration mode with a frame width of 1, a 300x200 picture asks for 300 + 210 + 2 = 512
    // by at least 202 pixels. The minimum size hint keeps the panel's controls from being cut off
    // below a low picture.
    QSize wanted(shown.width() + extra + 2 * scrollArea->frameWidth(),
                 std::max(shown.height() + 2 * scrollArea->frameWidth(), minimumSizeHint().height()));
    wanted = wanted.expandedTo(minimumSize());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The screen limit is applied last, so it wins over the minimum in the wanted size: an
        // available area of 1920x1040 allows at most 1820x940.
        const QSize most = screen->availableGeometry().size() - QSize(100, 100);
        wanted = wanted.boundedTo(most);
    }
    // With a host, the host is the outer window and the viewer its content, and both get the same
    // size.
    QWidget* window = host ? host : this;
    window->resize(wanted);
    if (host)
        resize(wanted);
}

void ViewPictureWidget::OkClickedSlot()
{
    // Hiding comes before the signal, so directly connected receivers run with the viewer already
    // gone from the screen.
    if (host)
        host->hide();
    else
        hide();
    if (calibrated)
        emit CalibrationDone();
}

// Closes without CalibrationDone, even after a successful calibration; the picture widget keeps
// the picture as it stands.
void ViewPictureWidget::CancelClickedSlot()
{
    HideWithHost();
}

void ViewPictureWidget::MirrorVerticallyPushButtonClickedSlot()
{
    pictureWidget->MirrorVertically();
}

void ViewPictureWidget::MirrorHorizontallyPushButtonClickedSlot()
{
    pictureWidget->MirrorHorizontally();
}

void ViewPictureWidget::SetAsCephalometryChanged(int)
{
    nosePanel->setVisible(cephalometryCheckBox->isChecked());
}

} // namespace Components
} // namespace Mivo
