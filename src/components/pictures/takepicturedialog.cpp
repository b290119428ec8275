/*
 * Asks for the name, description, storage place, size and quality of a picture to be taken. The
 * size is held twice, in pixel boxes and in inch boxes, tied together by the DPI value;
 * UpdateSizes recomputes one pair from the other, and the chosen unit decides which. Setting a box
 * from code fires its valueChanged signal at once, so code that does so raises busy first and the
 * slots return early while it is up. The caller reads the entries through the getters.
 */
#include "components/pictures/takepicturedialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Components {

namespace {

// Products and quotients are taken in single precision and truncated toward zero, kept
// inside what the pixel boxes can show (a huge value must not overflow the conversion).
int TruncatedPixels(float value)
{
    // Neither limit reaches the screen as such: a pixel box lifts 0 to its minimum of 50 and
    // lowers 1000000 to its maximum of 9999. The test for finite values must come first, as
    // converting a NaN to int is undefined.
    if (!std::isfinite(value) || value <= 0.0f)
        return 0;
    if (value > 1.0e6f)
        return 1000000;
    return static_cast<int>(value);
}

QDoubleSpinBox* InchBox(QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(2);
    box->setRange(0.01, 9999.0);
    box->setMinimumHeight(20);
    return box;
}

// The boxes start disabled because Inches is the initial choice and is checked before the toggled
// signals are connected, so no slot runs to disable them.
QSpinBox* PixelBox(QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(50, 9999);
    box->setMinimumHeight(20);
    box->setEnabled(false);
    return box;
}

} // namespace

TakePictureDialog::TakePictureDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    // Equal minimum and maximum sizes fix the dialog's size.
    setMinimumSize(400, 550);
    setMaximumSize(400, 550);
    setWindowTitle(tr("Take picture"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);

    auto* location = new QGroupBox(tr("Picture location"), this);
    auto* locationLayout = new QVBoxLayout(location);
    locationLayout->setContentsMargins(5, 3, 5, 3);
    locationLayout->setSpacing(2);
    // Radio buttons exclude each other among siblings of one parent. Location and unit therefore
    // need separate group boxes as parents, or choosing a unit would clear the location.
    insideModelFile = new QRadioButton(tr("Inside model file"), location);
    inGlobalFolder = new QRadioButton(tr("In global picture directory"), location);
    insideModelFile->setChecked(true);
    locationLayout->addWidget(insideModelFile);
    locationLayout->addWidget(inGlobalFolder);
    column->addWidget(location);

    auto* form = new QFormLayout();
    form->setContentsMargins(5, 3, 5, 3);
    form->setSpacing(2);
    nameEdit = new QLineEdit(this);
    descriptionEdit = new QTextEdit(this);
    form->addRow(tr("Name"), nameEdit);
    form->addRow(tr("Description"), descriptionEdit);
    column->addLayout(form);

    auto* size = new QGroupBox(tr("Size"), this);
    auto* grid = new QGridLayout(size);
    grid->setContentsMargins(5, 3, 5, 3);
    grid->setSpacing(2);
    keepProportion = new QCheckBox(tr("Keep proportion"), size);
    keepProportion->setChecked(true);
    resolution = new QDoubleSpinBox(size);
    // The lower bound also keeps UpdateSizes from dividing by zero.
    resolution->setRange(10.0, 600.0);
    resolution->setValue(300.0);
    resolution->setMinimumHeight(20);
    inchesChoice = new QRadioButton(tr("Inches"), size);
    pixelsChoice = new QRadioButton(tr("Pixels"), size);
    inchesChoice->setChecked(true);
    pixelWidth = PixelBox(size);
    pixelHeight = PixelBox(size);
    inchWidth = InchBox(size);
    inchHeight = InchBox(size);
    grid->addWidget(keepProportion, 0, 0, 1, 3);
    grid->addWidget(new QLabel(tr("DPI"), size), 1, 0);
    grid->addWidget(resolution, 1, 1);
    grid->addWidget(pixelsChoice, 2, 1);
    grid->addWidget(inchesChoice, 2, 2);
    grid->addWidget(new QLabel(tr("Width"), size), 3, 0);
    grid->addWidget(pixelWidth, 3, 1);
    grid->addWidget(inchWidth, 3, 2);
    grid->addWidget(new QLabel(tr("Height"), size), 4, 0);
    grid->addWidget(pixelHeight, 4, 1);
    grid->addWidget(inchHeight, 4, 2);
    column->addWidget(size);

    auto* qualityBox = new QGroupBox(tr("Quality"), this);
    auto* qualityGrid = new QGridLayout(qualityBox);
    quality = new QSlider(Qt::Horizontal, qualityBox);
    quality->setRange(1, 100);
    quality->setValue(90);
    quality->setFixedWidth(300);
    qualityGrid->addWidget(new QLabel(tr("Low"), qualityBox), 0, 0);
    qualityGrid->addWidget(new QLabel(tr("High"), qualityBox), 0, 1, Qt::AlignRight);
    qualityGrid->addWidget(quality, 1, 0, 1, 2, Qt::AlignHCenter | Qt::AlignVCenter);
    column->addWidget(qualityBox);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(5, 3, 5, 3);
    buttons->setSpacing(2);
    okButton = new QPushButton(QStringLiteral(" ") + tr("Ok") + QStringLiteral(" "), this);
    okButton->setFixedWidth(100);
    // Ok stays disabled until a name is typed.
    okButton->setEnabled(false);
    cancelButton = new QPushButton(QStringLiteral(" ") + tr("Cancel") + QStringLiteral(" "), this);
    cancelButton->setFixedWidth(100);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    column->addLayout(buttons);

    // Connected only now, when the boxes exist and hold their first values, so that building the
    // dialog sets off no recalculation.
    connect(resolution, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &TakePictureDialog::DPIValueChangedSlot);
    connect(inchesChoice, &QRadioButton::toggled, this, &TakePictureDialog::sizeToggledSlot);
    connect(pixelsChoice, &QRadioButton::toggled, this, &TakePictureDialog::sizeToggledSlot);
    connect(keepProportion, &QCheckBox::stateChanged, this,
            &TakePictureDialog::KeepProportionStateChangedSlot);
    connect(pixelWidth, qOverload<int>(&QSpinBox::valueChanged), this,
            &TakePictureDialog::PixelsWidthValueChangedSlot);
    connect(pixelHeight, qOverload<int>(&QSpinBox::valueChanged), this,
            &TakePictureDialog::PixelsHeightValueChangedSlot);
    connect(inchWidth, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &TakePictureDialog::InchesWidthValueChangedSlot);
    connect(inchHeight, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &TakePictureDialog::InchesHeightValueChangedSlot);
    connect(nameEdit, &QLineEdit::textEdited, this, &TakePictureDialog::NameTextEditedSlot);
    connect(okButton, &QPushButton::clicked, this, &TakePictureDialog::OkClickSlot);
    connect(cancelButton, &QPushButton::clicked, this, &TakePictureDialog::CancelClickSlot);

    // The pixel boxes stand at their minimum of 50 here, which at 300 DPI fills the inch boxes
    // with 0.17.
    UpdateSizes();
}

// Takes the size of the view to be pictured. The ratio comes from the true size and not from the
// boxes, which hold only 50 to 9999: a view of 20000 x 10000 keeps the ratio 2 although both boxes
// show 9999.
void TakePictureDialog::SetImageSize(unsigned width, unsigned height, bool insideAllowed)
{
    sourceWidth = width;
    sourceHeight = height;
    // An empty view has no proportion to keep.
    aspectRatio = width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    // Without busy, setting the width would make its slot rewrite the height by the ratio, and the
    // other way round.
    busy = true;
    // The limit is applied while the value is still unsigned, as a huge one could turn negative in
    // the conversion to int.
    pixelWidth->setValue(static_cast<int>(std::min(width, 9999u)));
    pixelHeight->setValue(static_cast<int>(std::min(height, 9999u)));
    busy = false;
    insideModelFile->setEnabled(insideAllowed);
    // Checking the second button is what moves the choice, since Qt does not let the checked
    // button of an exclusive pair be unchecked directly. When inside storage is allowed, the
    // present choice stays.
    if (!insideAllowed) {
        insideModelFile->setChecked(false);
        inGlobalFolder->setChecked(true);
    }
    UpdateSizes();
}

// With Inches chosen the pixel boxes are the source: 1200 pixels at 300 DPI give 4.00 inches.
// Otherwise the inch boxes are: 4 inches at 150 DPI give 600 pixels. The inch boxes round to two
// decimals, so a trip there and back can lose a pixel: 1000 pixels at 300 DPI show as 3.33 inches,
// which give 999.
void TakePictureDialog::UpdateSizes()
{
    const float dpi = static_cast<float>(resolution->value());
    busy = true;
    if (inchesChoice->isChecked()) {
        inchWidth->setValue(static_cast<double>(static_cast<float>(pixelWidth->value()) / dpi));
        inchHeight->setValue(static_cast<double>(static_cast<float>(pixelHeight->value()) / dpi));
    } else {
        pixelWidth->setValue(TruncatedPixels(static_cast<float>(inchWidth->value()) * dpi));
        pixelHeight->setValue(TruncatedPixels(static_cast<float>(inchHeight->value()) * dpi));
    }
    busy = false;
}

QString TakePictureDialog::GetName() const
{
    return nameEdit->text();
}

QString TakePictureDialog::GetDescription() const
{
    return descriptionEdit->toPlainText();
}

// The pixel box is read whichever unit is chosen, so the result lies within 50 to 9999.
int TakePictureDialog::GetPixelsWidth() const
{
    return pixelWidth->value();
}

int TakePictureDialog::GetPixelsHeight() const
{
    return pixelHeight->value();
}

int TakePictureDialog::GetQuality() const
{
    return quality->value();
}

bool TakePictureDialog::IsInsideModelFile() const
{
    return insideModelFile->isChecked();
}

// Each switch toggles both buttons and so runs this twice; reading inchesChoice instead of the
// argument gives the same outcome both times. Only the enabled states change here, not the
// numbers.
void TakePictureDialog::sizeToggledSlot(bool)
{
    const bool inches = inchesChoice->isChecked();
    inchWidth->setEnabled(inches);
    inchHeight->setEnabled(inches);
    pixelWidth->setEnabled(!inches);
    pixelHeight->setEnabled(!inches);
}

// The pair that UpdateSizes reads stays put and the other one moves: going from 300 to 150 DPI
// with Inches chosen turns 4 inches into 8 while the pixels remain.
void TakePictureDialog::DPIValueChangedSlot(double)
{
    UpdateSizes();
}

void TakePictureDialog::PixelsWidthValueChangedSlot(int value)
{
    // A change made by the dialog's own code ends here; otherwise the size slots and UpdateSizes
    // would keep setting one another off.
    if (busy)
        return;
    if (keepProportion->isChecked()) {
        busy = true;
        // The ratio is width over height, so a height is found by dividing and a width by
        // multiplying: 900 at a ratio of 1.5 gives 600.
        pixelHeight->setValue(TruncatedPixels(static_cast<float>(value) / aspectRatio));
        busy = false;
    }
    UpdateSizes();
}

void TakePictureDialog::PixelsHeightValueChangedSlot(int value)
{
    if (busy)
        return;
    if (keepProportion->isChecked()) {
        busy = true;
        pixelWidth->setValue(TruncatedPixels(aspectRatio * static_cast<float>(value)));
        busy = false;
    }
    UpdateSizes();
}

void TakePictureDialog::InchesWidthValueChangedSlot(double value)
{
    if (busy)
        return;
    if (keepProportion->isChecked()) {
        busy = true;
        inchHeight->setValue(static_cast<double>(static_cast<float>(value) / aspectRatio));
        busy = false;
    }
    UpdateSizes();
}

void TakePictureDialog::InchesHeightValueChangedSlot(double value)
{
    if (busy)
        return;
    if (keepProportion->isChecked()) {
        busy = true;
        inchWidth->setValue(static_cast<double>(aspectRatio * static_cast<float>(value)));
        busy = false;
    }
    UpdateSizes();
}

// Ticking the box fits the height to the width, in the pair that UpdateSizes reads next, so the
// correction carries over to the other unit. With Inches chosen, a ratio of 1.5 and 300 DPI, a
// pixel width of 900 sets the height to 600, and the inch boxes then show 3.00 and 2.00. Unticking
// changes no proportion.
void TakePictureDialog::KeepProportionStateChangedSlot(int state)
{
    if (busy)
        return;
    if (state != Qt::Unchecked) {
        busy = true;
        if (inchesChoice->isChecked())
            pixelHeight->setValue(TruncatedPixels(static_cast<float>(pixelWidth->value()) / aspectRatio));
        else
            inchHeight->setValue(static_cast<double>(static_cast<float>(inchWidth->value()) / aspectRatio));
        busy = false;
    }
    UpdateSizes();
}

void TakePictureDialog::OkClickSlot()
{
    accept();
}

void TakePictureDialog::CancelClickSlot()
{
    reject();
}

// Follows textEdited, which fires for the user's typing but not for a setText call. A name made of
// spaces alone counts as text.
void TakePictureDialog::NameTextEditedSlot(const QString& text)
{
    okButton->setEnabled(!text.isEmpty());
}

} // namespace Components
} // namespace Mivo
