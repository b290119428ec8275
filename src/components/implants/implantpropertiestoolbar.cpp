/*
 * Shows the selected implant's values as picture buttons and edits them through sliders, a combo
 * box and two dialogs. A typical edit finds the layer of the selected implant, records the state,
 * finds the layer again, changes it, redraws the button and notifies the study. The second lookup
 * matters because recording may replace the settings that hold the layer. UpdateFromImplant works
 * in the other direction and blocks the controls' signals, so that showing a value is not taken
 * for an edit. Sleeve edits also store their values in the application settings, from which later
 * sleeves start.
 */
#include "components/implants/implantpropertiestoolbar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QWidgetAction>

#include <cmath>
#include <new>

#include "applicationsettings/applicationsettings.h"
#include "components/implants/implantscreatordialog.h"
#include "components/implants/implantslibrarydialog.h"
#include "components/widgets/slider.h"
#include "geometry/geometry.h"
#include "implants/guidepartexporter.h"
#include "implants/guidinglayer.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantscenepart.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

// These three numbers are the layer kinds passed to ImplantSettings::GetLayer; the lookups below
// depend on them to reach the right part of the implant.
constexpr uint32_t kImplantPropertiesToolbarBodyLayer = 0;
constexpr uint32_t kImplantPropertiesToolbarAbutmentLayer = 1;
constexpr uint32_t kImplantPropertiesToolbarSleeveLayer = 9;
// Name of the dynamic property in which a button keeps its value as text. The icon holds the same
// value as pixels only, so ValueText reads this property.
const char* const kValueProperty = "valueText";
const QString kNone = QStringLiteral("-");

ApplicationSettings::ApplicationSettings& ToolbarSettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

QString ImplantPropertiesToolbarPicture(const char* file)
{
    return QString::fromStdWString(ToolbarSettings().GetLayoutPath(QString::fromLatin1(file).toStdWString()));
}

QString ImplantPropertiesToolbarFixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Rounds to whole degrees for display, while the sliders are set by truncation: 12.6 reads as 13
// degrees but puts the slider at 12.
QString Degrees(double value)
{
    return ImplantPropertiesToolbarFixed(value, 0) + QChar(0x00B0);
}

// Truncation toward zero that stays defined for any double.
int ImplantPropertiesToolbarTruncate(double value)
{
    // NaN and both infinities become 0. They have to be caught first, since NaN fails both
    // comparisons below and would reach the cast.
    if (!std::isfinite(value))
        return 0;
    // Converting a double outside the int range is undefined behaviour in C++, so values at or
    // beyond the limits are cut to them before the cast.
    if (value >= 2147483647.0)
        return 2147483647;
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return int(value);
}

// Moves a slider without telling its listeners; otherwise a mere refresh would run the edit slot
// and change the implant. The former blocking state is put back, not simply switched off, so a
// caller that had blocked the slider itself keeps it blocked.
void SetBlocked(QSlider* slider, int value)
{
    const bool old = slider->blockSignals(true);
    slider->setValue(value);
    slider->blockSignals(old);
}

// A new range can pull the current value inside it, which emits valueChanged as well, so the range
// needs the same blocking as the value.
void SetBlockedRange(QSlider* slider, int minimum, int maximum)
{
    const bool old = slider->blockSignals(true);
    slider->setRange(minimum, maximum);
    slider->blockSignals(old);
}

} // namespace

ImplantPropertiesToolbar::ImplantPropertiesToolbar(QWidget* parent) : QObject(parent), parentWidget(parent)
{
    // The widget starts without a parent; being placed in a tool bar gives it one, and the
    // destructor decides by that who deletes it. Clear has to follow CreateControls because it
    // writes to the buttons made there.
    toolbarWidget = new QWidget(nullptr);
    toolbarWidget->setObjectName(QStringLiteral("ImplantPropertiesToolbarWidget"));
    CreateControls();
    Clear();
}

ImplantPropertiesToolbar::~ImplantPropertiesToolbar()
{
    // Placed in a tool bar the widget belongs to it; otherwise it is ours.
    if (toolbarWidget && !toolbarWidget->parent())
        delete toolbarWidget.data();
}

// With a popup the button opens it in a menu; with a null popup it is a plain button whose click
// the caller connects. The toolbar's layout must exist before the first call, because the button
// is added to it here.
QToolButton* ImplantPropertiesToolbar::AddValueButton(const QString& toolTip, QWidget* popup)
{
    auto* button = new QToolButton(toolbarWidget);
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    if (popup) {
        auto* menu = new QMenu(button);
        auto* holder = new QWidgetAction(menu);
        // The widget action takes ownership of the popup, which is why sliders and the combo box
        // are created without a parent.
        holder->setDefaultWidget(popup);
        menu->addAction(holder);
        button->setMenu(menu);
        // The menu opens on the press itself, so a value button with a popup needs no click
        // handler.
        button->setPopupMode(QToolButton::InstantPopup);
        // The picture is the whole button.
        button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    }
    toolbarWidget->layout()->addWidget(button);
    return button;
}

// Returns the slider and hands the button back through the reference, so both members are filled
// by one call. The value is not set here and the slot is connected by the caller afterwards, so
// setting the range triggers no edit.
Slider* ImplantPropertiesToolbar::AddSliderButton(QToolButton*& button, const QString& toolTip, int minimum,
                                                  int maximum)
{
    auto* slider = new Slider(Qt::Horizontal, nullptr);
    slider->setRange(minimum, maximum);
    slider->setMinimumWidth(220);
    slider->setToolTip(toolTip);
    button = AddValueButton(toolTip, slider);
    return slider;
}

// The tool button takes its text, icon and enabled state from the action, so later changes such as
// the lock icon are made on the action alone.
QAction* ImplantPropertiesToolbar::AddAction(const QString& text, void (ImplantPropertiesToolbar::*slot)())
{
    auto* action = new QAction(text, toolbarWidget);
    action->setToolTip(text);
    connect(action, &QAction::triggered, this, slot);
    auto* button = new QToolButton(toolbarWidget);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbarWidget->layout()->addWidget(button);
    return action;
}

void ImplantPropertiesToolbar::CreateControls()
{
    // Constructing the layout with the widget installs it there. It must come first, because the
    // helpers below add their buttons through toolbarWidget->layout().
    auto* row = new QHBoxLayout(toolbarWidget);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);

    producerButton = AddValueButton(tr("Producer"), nullptr);
    connect(producerButton, &QToolButton::clicked, this, &ImplantPropertiesToolbar::ChangeImplantBrand);
    lineButton = AddValueButton(tr("Line"), nullptr);
    connect(lineButton, &QToolButton::clicked, this, &ImplantPropertiesToolbar::ChangeImplantType);
    diameterButton = AddValueButton(tr("Implant diameter"), nullptr);
    connect(diameterButton, &QToolButton::clicked, this, &ImplantPropertiesToolbar::ChangeImplantDiameter);
    lengthButton = AddValueButton(tr("Implant length"), nullptr);
    connect(lengthButton, &QToolButton::clicked, this, &ImplantPropertiesToolbar::ChangeImplantLength);

    abutmentAction = AddAction(tr("Abutment"), &ImplantPropertiesToolbar::AbutmentPropertyClicked);
    abutmentAngleSlider = AddSliderButton(abutmentAngleButton, tr("Abutment angle"), 0, 45);
    // The signal carries the value together with the record flag, which the slot takes as its
    // second argument. The other sliders are connected in the same way.
    connect(abutmentAngleSlider, &Slider::valueChanged, this,
            &ImplantPropertiesToolbar::AbutmentAngleChanged);
    abutmentRotationSlider = AddSliderButton(abutmentRotationButton, tr("Abutment rotation"), -180, 360);
    connect(abutmentRotationSlider, &Slider::valueChanged, this,
            &ImplantPropertiesToolbar::AbutmentRotationChanged);
    // Length sliders count in tenths: 0 to 100 stands for 0.0 to 10.0. The slots multiply by 0.1
    // and the refresh multiplies by 10.
    gingivalSlider = AddSliderButton(gingivalButton, tr("Gingival length"), 0, 100);
    connect(gingivalSlider, &Slider::valueChanged, this, &ImplantPropertiesToolbar::GingivalLengthChanged);
    // Starts at 1, so the slider cannot ask for a crown shorter than 0.1.
    crownSlider = AddSliderButton(crownButton, tr("Crown length"), 1, 200);
    connect(crownSlider, &Slider::valueChanged, this, &ImplantPropertiesToolbar::CrownLengthChanged);
    leadingAbutmentAction =
        AddAction(tr("Leading abutment"), &ImplantPropertiesToolbar::SetLeadingAbutmentTriggered);
    alignAbutmentAction = AddAction(tr("Align abutment"), &ImplantPropertiesToolbar::AlignAbutmentTriggered);

    sleeveTypeBox = new QCheckBox(tr("Two cylinders"), toolbarWidget);
    sleeveTypeBox->setToolTip(tr("Guiding sleeve with two cylinders"));
    connect(sleeveTypeBox, &QCheckBox::toggled, this, &ImplantPropertiesToolbar::GuidingTypeChanged);
    toolbarWidget->layout()->addWidget(sleeveTypeBox);
    distanceComboBox = new QComboBox(nullptr);
    distanceComboBox->setToolTip(tr("Cylinder distance"));
    distanceButton = AddValueButton(tr("Cylinder distance"), distanceComboBox);
    // activated is emitted for a choice of the user and not when the code sets the current text.
    // The signal is overloaded, hence the explicit int version.
    connect(distanceComboBox, qOverload<int>(&QComboBox::activated), this,
            &ImplantPropertiesToolbar::GuidingCylinderDistanceChanged);
    // Counts tenths of the diameter, not of the radius. This range is a first one;
    // UpdateGuidingControls replaces it with the limits that the sleeve reports.
    sleeveDiameterSlider = AddSliderButton(sleeveDiameterButton, tr("Sleeve inner diameter"), 5, 100);
    connect(sleeveDiameterSlider, &Slider::valueChanged, this,
            &ImplantPropertiesToolbar::GuidingInnerDiameterChanged);
    sleeveLengthSlider = AddSliderButton(sleeveLengthButton, tr("Sleeve length"), 5, 200);
    connect(sleeveLengthSlider, &Slider::valueChanged, this, &ImplantPropertiesToolbar::GuidingLengthChanged);
    sleeveRotationSlider = AddSliderButton(sleeveRotationButton, tr("Sleeve rotation"), -180, 360);
    connect(sleeveRotationSlider, &Slider::valueChanged, this,
            &ImplantPropertiesToolbar::GuidingRotationChanged);
    heightAboveSlider = AddSliderButton(heightAboveButton, tr("Sleeve height above implant"), 5, 200);
    connect(heightAboveSlider, &Slider::valueChanged, this,
            &ImplantPropertiesToolbar::GuidingHeightAboveImplantChanged);

    lockAction = AddAction(tr("Lock"), &ImplantPropertiesToolbar::LockSelectedImplantTriggered);
    removeAction = AddAction(tr("Remove implant"), &ImplantPropertiesToolbar::WasteSelectedImplantTriggered);
    exportAction = AddAction(tr("Export guide parts"), &ImplantPropertiesToolbar::ExportGuidingTriggered);
    row->addStretch(1);
}

// ---- Pictures ----

namespace {

// A sign for the value when the theme has no picture for it, so that the buttons can
// still be told apart.
QString FallbackSign(const QString& picture)
{
    static const struct
    {
        const char* file;
        ushort sign;
    } signs[] = {{"diameter_bg.png", 0x00D8},       {"length_bg.png", 'L'},         {"length2_bg.png", 'L'},
                 {"angle_bg.png", 0x2220},          {"rotation_bg.png", 0x21BB},    {"gingivallength_bg.png", 'G'},
                 {"crownlength_bg.png", 'C'},       {"distance_bg.png", 0x2195}};
    // Compares the bare file name, so the theme folder in front of it does not matter. A picture
    // missing from the table gives an empty string, and the upper half of the icon then stays
    // blank.
    const QString file = picture.section(QLatin1Char('/'), -1);
    for (const auto& entry : signs)
        if (file == QLatin1String(entry.file))
            return QString(QChar(entry.sign));
    return QString();
}

} // namespace

// Draws the value in the lower half of the picture, or under a fallback sign when the picture
// cannot be loaded. The icon widens for long text but keeps its height: with an edge of 32 and
// text 40 wide, the result without a picture is 40 by 32.
QPixmap ImplantPropertiesToolbar::MakeValueIcon(const QString& text, const QString& picture)
{
    QPixmap background(picture);
    const int edge = ToolbarSettings().GetToolbarIconSize();
    QFont font;
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    const int width = std::max(background.isNull() ? edge : background.width(), textWidth);
    const int height = background.isNull() ? edge : background.height();
    // A pixmap with a zero side is null and cannot be painted on, so both sides are at least 1.
    QPixmap pixmap(std::max(width, 1), std::max(height, 1));
    pixmap.fill(QColor(QStringLiteral("#DDDEE0")));
    QPainter painter(&pixmap);
    painter.setFont(font);
    if (!background.isNull()) {
        painter.drawPixmap(0, 0, background);
    } else {
        painter.setPen(QColor(QStringLiteral("#7f8c99")));
        painter.drawText(QRect(0, 0, width, height / 2), Qt::AlignCenter, FallbackSign(picture));
    }
    painter.setPen(QColor(QStringLiteral("#385e7d")));
    // The lower half takes the odd pixel: a height of 33 is split into 16 above and 17 below.
    painter.drawText(QRect(0, height / 2, width, height - height / 2), Qt::AlignCenter, text);
    // Painting must be finished before the pixmap is handed out, as the painter would otherwise
    // still be active on it.
    painter.end();
    return pixmap;
}

// Makes an icon of fixed width 32 whose height follows the text, for a value that is read from top
// to bottom.
QPixmap ImplantPropertiesToolbar::MakeUprightValueIcon(const QString& text, const QString& picture)
{
    QFont font;
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    // The extra 10 is the 8 left free above the text plus the 2 added to the text's rectangle
    // below. Text 20 wide gives a height of 30, and the rectangle runs from 8 to 30.
    QPixmap pixmap(32, textWidth + 10);
    pixmap.fill(QColor(QStringLiteral("#DDDEE0")));
    QPainter painter(&pixmap);
    painter.setFont(font);
    const QPixmap background(picture);
    if (!background.isNull())
        painter.drawPixmap(0, 0, background);
    // The text runs down the picture: the rectangle is laid out in the turned frame.
    painter.translate(32, 0);
    // After the shift and this clockwise turn, x runs down and y runs left: the point (8, 0) lands
    // at (32, 8), and (8, 32) lands at (0, 8).
    painter.rotate(90);
    painter.setPen(QColor(QStringLiteral("#385e7d")));
    painter.drawText(QRect(8, 0, textWidth + 2, 32), Qt::AlignCenter, text);
    painter.end();
    return pixmap;
}

QString ImplantPropertiesToolbar::ValueText(const QToolButton* button)
{
    return button ? button->property(kValueProperty).toString() : QString();
}

// Keeps the readable text and the picture of a button in step; changing just one of them would
// make ValueText disagree with what is shown.
void ImplantPropertiesToolbar::SetValue(QToolButton* button, const QString& text, const char* picture)
{
    const QPixmap pixmap = MakeValueIcon(text, ImplantPropertiesToolbarPicture(picture));
    button->setProperty(kValueProperty, text);
    button->setIcon(QIcon(pixmap));
    // Without this the style's default icon size would scale the picture down and make the number
    // hard to read.
    button->setIconSize(pixmap.size());
}

void ImplantPropertiesToolbar::SetUprightValue(QToolButton* button, const QString& text, const char* picture)
{
    const QPixmap pixmap = MakeUprightValueIcon(text, ImplantPropertiesToolbarPicture(picture));
    button->setProperty(kValueProperty, text);
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.size());
}

void ImplantPropertiesToolbar::SetLockIcon(bool locked)
{
    // The file name is kept as a member, and Clear takes an empty one as the sign that no lock
    // icon has been set yet.
    lockIconFile = locked ? QStringLiteral("toolbar/lock2.png") : QStringLiteral("toolbar/unlock2.png");
    lockAction->setIcon(QIcon(ImplantPropertiesToolbarPicture(lockIconFile.toLatin1().constData())));
    // Without the theme's pictures the text tells the state.
    lockAction->setText(locked ? tr("Locked") : tr("Unlocked"));
}

// ---- Lookups ----

Implants::Implant* ImplantPropertiesToolbar::SelectedImplant() const
{
    // Looked up anew on each call and not cached, so the slots work on the current selection even
    // if it changed since the last refresh. A missing study, scene or selection ends in null.
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    return scene ? scene->GetSelectedImplant() : nullptr;
}

Implants::ImplantLayer* ImplantPropertiesToolbar::SelectedLayer(uint32_t kind) const
{
    Implants::Implant* implant = SelectedImplant();
    // Null covers a missing implant, missing settings and a missing layer alike, so callers need a
    // single test.
    return implant && implant->GetSettings() ? implant->GetSettings()->GetLayer(kind) : nullptr;
}

Implants::GuidingLayer* ImplantPropertiesToolbar::SelectedSleeve() const
{
    // The cast also gives null when the layer is of another class, so a non-null result can be
    // used with the sleeve's own members.
    return dynamic_cast<Implants::GuidingLayer*>(SelectedLayer(kImplantPropertiesToolbarSleeveLayer));
}

// Gives the model choice a copy to blank fields in, so the implant itself stays unchanged until a
// library entry is accepted. Null means no selection, no settings or no memory, and the callers
// then open no dialog.
Implants::ImplantSettings* ImplantPropertiesToolbar::SelectedSettingsCopy() const
{
    Implants::Implant* implant = SelectedImplant();
    if (!implant || !implant->GetSettings())
        return nullptr;
    auto* copy = new (std::nothrow) Implants::ImplantSettings;
    if (copy)
        *copy = *implant->GetSettings();
    return copy;
}

// Hands the implant a copy of its own settings just before an edit, so the values recorded are
// those from before the change. Layer pointers obtained earlier may belong to the replaced
// settings afterwards; callers must fetch them again.
void ImplantPropertiesToolbar::RecordSelectedImplantState()
{
    if (Implants::Implant* implant = SelectedImplant())
        if (implant->GetSettings())
            implant->SetSettings(*implant->GetSettings(), nullptr);
}

void ImplantPropertiesToolbar::ShowChange()
{
    if (study)
        study->NotifyObjectsChanged();
}

void ImplantPropertiesToolbar::Tell(QMessageBox::Icon icon, const QString& title, const QString& text,
                                    bool withParent)
{
    // A sink takes the message in place of the box, which keeps the call from blocking on exec.
    // The sink is not told about withParent.
    if (messageSink) {
        messageSink(icon, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, withParent ? parentWidget : nullptr);
    box.exec();
}

// ---- Model choice ----

void ImplantPropertiesToolbar::ChangeImplantProperty(Implants::ImplantSettings* reference)
{
    // Dialog and connections are made once and reused. Connecting on each call would run the
    // accept slot several times for one acceptance.
    if (!libraryDialog) {
        libraryDialog = new ImplantsLibraryDialog(toolbarWidget, false);
        libraryDialog->setModal(false);
        connect(libraryDialog, &QDialog::accepted, this,
                &ImplantPropertiesToolbar::ImplantsLibraryDialogAccepted);
        // Cancelling drops the reference too, so neither way of closing the dialog leaves it
        // holding the reference of this showing.
        connect(libraryDialog, &QDialog::rejected, this,
                [this]() { libraryDialog->SetReferenceImplant(nullptr); });
    }
    // Set before SetLibraryMode, so that the library is set up with this call's reference and not
    // with the one of the last showing.
    libraryDialog->SetReferenceImplant(reference);
    libraryDialog->SetLibraryMode(false);
    libraryDialog->open();
}

void ImplantPropertiesToolbar::ChangeImplantBrand()
{
    ChangeImplantProperty(nullptr);
}

void ImplantPropertiesToolbar::ChangeImplantType()
{
    Implants::ImplantSettings* copy = SelectedSettingsCopy();
    if (!copy)
        return;
    // The line and the body's segment count are blanked in the copy because they are what is to be
    // chosen; the producer stays in the reference.
    copy->line.clear();
    if (Implants::ImplantLayer* body = copy->GetLayer(kImplantPropertiesToolbarBodyLayer))
        body->SetNumberOfSegments(0);
    ChangeImplantProperty(copy);
}

void ImplantPropertiesToolbar::ChangeImplantDiameter()
{
    Implants::ImplantSettings* copy = SelectedSettingsCopy();
    if (!copy)
        return;
    // Blanks the body's radii alone, so producer, line and heights still describe the current
    // implant.
    if (Implants::ImplantLayer* body = copy->GetLayer(kImplantPropertiesToolbarBodyLayer))
        body->SetRadiusVector({});
    ChangeImplantProperty(copy);
}

void ImplantPropertiesToolbar::ChangeImplantLength()
{
    Implants::ImplantSettings* copy = SelectedSettingsCopy();
    if (!copy)
        return;
    // The counterpart for the length: the heights are blanked while the radii stay.
    if (Implants::ImplantLayer* body = copy->GetLayer(kImplantPropertiesToolbarBodyLayer))
        body->SetHeightVector({});
    ChangeImplantProperty(copy);
}

void ImplantPropertiesToolbar::ImplantsLibraryDialogAccepted()
{
    // Done ahead of the early returns, so the reference is dropped even when the selection has
    // gone or nothing was chosen.
    if (libraryDialog)
        libraryDialog->SetReferenceImplant(nullptr);
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene || !scene->GetSelectedImplant() || !libraryDialog)
        return;
    const int32_t index = libraryDialog->GetChosenImplantIndex();
    if (index < 0)
        return;
    Implants::ImplantSettings* chosen = Implants::ImplantsLibrary::Instance().GetImplant(uint32_t(index));
    if (!chosen)
        return;
    // The selected implant is read again after the replacement, because the controls must show
    // what the scene holds now and not what was selected before.
    Implants::PartOf(scene).ReplaceSelectedImplant(chosen);
    UpdateFromImplant(scene->GetSelectedImplant());
    ShowChange();
}

void ImplantPropertiesToolbar::ImplantsCreatorDialogTriggered()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    // creatorSettings is the copy that GingivalLengthChanged gave to the creator dialog. It is
    // null until that has happened, and there is then nothing to apply.
    if (!scene || !scene->GetSelectedImplant() || !creatorSettings)
        return;
    Implants::PartOf(scene).ReplaceSelectedImplant(creatorSettings.get());
    UpdateFromImplant(scene->GetSelectedImplant());
    ShowChange();
}

// ---- Abutment ----

void ImplantPropertiesToolbar::AbutmentPropertyClicked()
{
    Implants::ImplantLayer* abutment = SelectedLayer(kImplantPropertiesToolbarAbutmentLayer);
    // Non-empty heights mean that the implant has an abutment already; the click then leaves it as
    // it is.
    if (!abutment || !abutment->heightVector.empty())
        return;
    RecordSelectedImplantState();
    // The pointer from before the record may be out of date, so it is fetched and tested once
    // more.
    abutment = SelectedLayer(kImplantPropertiesToolbarAbutmentLayer);
    if (!abutment)
        return;
    // A default abutment: a long crown part over a short gingival part.
    abutment->SetNumberOfSegments(2);
    abutment->SetHeightVector({23.0, 2.0});
    // Two segments have three boundaries, so there is one radius more than there are heights.
    abutment->SetRadiusVector({1.0, 1.0, 1.0});
    // The offset marks the top and the height is counted from there: 23 and 2 add up to 25, so the
    // offset becomes -25 and the bottom lies at 0.
    abutment->offset = -abutment->GetHeight();
    abutment->Build();
    if (Implants::Implant* implant = SelectedImplant())
        UpdateFromImplant(implant);
    else
        Clear();
    ShowChange();
}

// Changes the abutment's angle in whole degrees. The record flag decides whether the state before
// this change is recorded; with false the new value joins the edit that was recorded last.
void ImplantPropertiesToolbar::AbutmentAngleChanged(int value, bool record)
{
    Implants::ImplantLayer* abutment = SelectedLayer(kImplantPropertiesToolbarAbutmentLayer);
    if (!abutment || abutment->heightVector.empty())
        return;
    if (record) {
        RecordSelectedImplantState();
        abutment = SelectedLayer(kImplantPropertiesToolbarAbutmentLayer);
        if (!abutment)
            return;
    }
    abutment->topSegmentAngle = value;
    SetValue(abutmentAngleButton, ImplantPropertiesToolbarFixed(abutment->topSegmentAngle, 1), "toolbar/angle_bg.png");
    // Building comes after the angle is set, because the mesh is made from the layer's current
    // values.
    abutment->Build();
    ShowChange();
}

void ImplantPropertiesToolbar::AbutmentRotationChanged(int value, bool record)
{
    Implants::ImplantLayer* abutment = SelectedLayer(kImplantPropertiesToolbarAbutmentLayer);
    if (!abutment || abutment->heightVector.empty())
        return;
    if (record) {
        RecordSelectedImplantState();
        abutment = SelectedLayer(kImplantPropertiesToolbarAbutmentLayer);
        if (!abutment)
            return;
    }
    // The mesh takes the turn at its next build; the abutment line follows at once.
    abutment->rotation = value;
    SetValue(abutmentRotationButton, Degrees(abutment->rotation), "toolbar/rotation_bg.png");
    ShowChange();
}

void ImplantPropertiesToolbar::CrownLengthChanged(int value, bool record)
{
    Implants::ImplantLayer* abutment = SelectedLayer(kImplantPropertiesToolbarAbutmentLayer);
    if (!abutment || abutment->heightVector.empty())
        return;
    if (record) {
        RecordSelectedImplantState();
        abutment = SelectedLayer(kImplantPropertiesToolbarAbutmentLayer);
        // The heights are tested again as well, since the element at index 0 of the newly fetched
        // layer is read below.
        if (!abutment || abutment->heightVector.empty())
            return;
    }
    // With a crown of 23.0, a gingival part of 2.0 and an offset of -25, a value of 250 gives
    // 25.0. The offset becomes -27 and the height 27, so the bottom stays at 0.
    const float crown = float(value) * 0.1f;
    // The abutment's bottom stays where it is.
    abutment->offset -= crown - abutment->heightVector[0];
    // Must follow the offset change, which needs the old height to find the difference.
    abutment->SetHeight(0, crown);
    SetValue(crownButton, ImplantPropertiesToolbarFixed(crown, 1), "toolbar/crownlength_bg.png");
    // repaint draws at once, so the new number is visible before the mesh is built.
    toolbarWidget->repaint();
    abutment->Build();
    ShowChange();
}

// What happens depends on the number of segments: with none there is no abutment and nothing
// changes, one gets a second, two are edited directly, and more open the creator dialog.
void ImplantPropertiesToolbar::GingivalLengthChanged(int value, bool record)
{
    Implants::ImplantLayer* abutment = SelectedLayer(kImplantPropertiesToolbarAbutmentLayer);
    if (!abutment)
        return;
    const float gingival = float(value) * 0.1f;
    if (record) {
        RecordSelectedImplantState();
        abutment = SelectedLayer(kImplantPropertiesToolbarAbutmentLayer);
        if (!abutment)
            return;
    }
    size_t n = abutment->heightVector.size();
    if (n == 0)
        return;
    if (n == 1) {
        // The new segment brings the count to two, so the case below runs next and does the
        // drawing, building and notifying for both.
        abutment->AppendSegment(gingival);
        n = abutment->heightVector.size();
    }
    if (n == 2) {
        // Raises the top by the growth of the lower part: going from 2.0 to 3.0 moves an offset of
        // -25 to -26 while the height grows from 25 to 26.
        abutment->offset -= gingival - abutment->heightVector[1];
        abutment->SetHeight(1, gingival);
        // Total height less the crown, the same formula as in UpdateFromImplant, so the button
        // reads alike after an edit and after a refresh.
        const float shown = float(abutment->GetHeight()) - float(abutment->heightVector[0]);
        SetValue(gingivalButton, ImplantPropertiesToolbarFixed(shown, 1), "toolbar/gingivallength_bg.png");
        toolbarWidget->repaint();
        abutment->Build();
        ShowChange();
        return;
    }
    // A profile of more segments is edited in the creator, on a copy.
    Implants::Implant* implant = SelectedImplant();
    if (!implant || !implant->GetSettings())
        return;
    if (!creatorDialog) {
        creatorDialog = new ImplantsCreatorDialog(gingivalButton);
        creatorDialog->setModal(false);
        connect(creatorDialog, &QDialog::accepted, this,
                &ImplantPropertiesToolbar::ImplantsCreatorDialogTriggered);
    }
    std::unique_ptr<Implants::ImplantSettings> copy(new (std::nothrow) Implants::ImplantSettings);
    if (!copy)
        return;
    *copy = *implant->GetSettings();
    // The dialog gets the new copy before the old one is freed by the move below. In the other
    // order it would hold a pointer to freed memory for a moment.
    creatorDialog->SetImplantSettings(copy.get());
    // The member keeps the copy alive while the dialog is open, since open returns at once and the
    // result arrives later in ImplantsCreatorDialogTriggered.
    creatorSettings = std::move(copy);
    creatorDialog->open();
}

// ---- Sleeve ----

void ImplantPropertiesToolbar::GuidingTypeChanged(bool twoCylinders)
{
    // Switches the sleeve between one and two cylinders. Each kind has its own remembered
    // diameter, so switching takes the diameter last used for the new kind and not the current
    // one.
    if (!SelectedSleeve()) {
        // Nothing to switch: the box does not keep a state the implant does not have.
        const bool old = sleeveTypeBox->blockSignals(true);
        sleeveTypeBox->setChecked(false);
        sleeveTypeBox->blockSignals(old);
        return;
    }
    RecordSelectedImplantState();
    Implants::GuidingLayer* sleeve = SelectedSleeve();
    if (!sleeve)
        return;
    sleeve->guidingType = twoCylinders;
    const double diameter =
        twoCylinders ? ToolbarSettings().doubleSleevesDiameter : ToolbarSettings().singleSleevesDiameter;
    sleeve->SetRadiusVector({diameter / 2.0, diameter / 2.0});
    // The wall is 0.2 thick: a diameter of 5.0 gives an inner radius of 2.5 and an outer one of
    // 2.7.
    sleeve->SetOuterRadius(diameter / 2.0 + 0.2);
    // Run after the type is set, because the distances and limits it shows are asked of the
    // sleeve. It may also reduce the diameter just set.
    UpdateGuidingControls(sleeve);
    // The clamp above may have replaced the record; build what the implant holds now.
    if ((sleeve = SelectedSleeve()))
        sleeve->Build();
    ShowChange();
}

void ImplantPropertiesToolbar::GuidingCylinderDistanceChanged(int index)
{
    Implants::GuidingLayer* sleeve = SelectedSleeve();
    if (!sleeve)
        return;
    // Held as a local copy, so the index can still be resolved after the record has replaced the
    // sleeve.
    const std::vector<float> distances = sleeve->GetAllowedCylinderDistances();
    // The box offers only the allowed distances; anything else changes nothing.
    if (index < 0 || size_t(index) >= distances.size())
        return;
    RecordSelectedImplantState();
    sleeve = SelectedSleeve();
    if (!sleeve)
        return;
    sleeve->cylinderDistance = distances[size_t(index)];
    const QString text = ImplantPropertiesToolbarFixed(sleeve->cylinderDistance, 1);
    SetValue(distanceButton, text, "toolbar/distance_bg.png");
    const bool old = distanceComboBox->blockSignals(true);
    // Finds the entry by its text, which works because UpdateGuidingControls fills the box with
    // the same one-decimal format.
    distanceComboBox->setCurrentText(text);
    distanceComboBox->blockSignals(old);
    ShowChange();
}

void ImplantPropertiesToolbar::GuidingInnerDiameterChanged(int value, bool record)
{
    Implants::GuidingLayer* sleeve = SelectedSleeve();
    if (!sleeve || sleeve->heightVector.empty())
        return;
    if (record) {
        RecordSelectedImplantState();
        sleeve = SelectedSleeve();
        if (!sleeve)
            return;
    }
    // The slider counts tenths of the diameter, so half a tenth per step gives the radius: 40
    // means a diameter of 4.0 and a radius of 2.0.
    const double radius = value * 0.05;
    sleeve->SetRadiusVector({radius, radius});
    sleeve->SetOuterRadius(radius + 0.2);
    // This format drops trailing zeros, so 4.0 reads as 4 and 4.1 as 4.1.
    SetValue(sleeveDiameterButton, QString::number(2.0 * radius, 'g', 6), "toolbar/diameter_bg.png");
    sleeve->Build();
    ShowChange();
    // The diameter is remembered separately for each kind of sleeve, and GuidingTypeChanged reads
    // it back when the kind is switched.
    if (sleeve->guidingType)
        ToolbarSettings().doubleSleevesDiameter = float(2.0 * radius);
    else
        ToolbarSettings().singleSleevesDiameter = float(2.0 * radius);
    ToolbarSettings().Save();
}

// Sets the sleeve's length, or creates the sleeve when it has no heights yet. In the first case
// the bottom stays in place and the top moves; in the second, diameter and height above the
// implant come from the application settings.
void ImplantPropertiesToolbar::GuidingLengthChanged(int value, bool record)
{
    Implants::GuidingLayer* sleeve = SelectedSleeve();
    if (!sleeve)
        return;
    const double length = value * 0.1;
    // Both branches record when asked: a sleeve made here is undone in one step as well.
    if (record) {
        RecordSelectedImplantState();
        sleeve = SelectedSleeve();
        if (!sleeve)
            return;
    }
    if (sleeve->heightVector.empty()) {
        // A new sleeve: one cylinder's diameter, placed at the usual height.
        sleeve->SetHeightVector({length});
        const double diameter = ToolbarSettings().singleSleevesDiameter;
        sleeve->SetRadiusVector({diameter / 2.0, diameter / 2.0});
        sleeve->SetOuterRadius(diameter / 2.0 + 0.2);
        // Passes false because this edit was recorded above; a second record would split the
        // creation in two. The call also sets the offset, builds the sleeve and notifies the
        // study, which is why this branch does not do so itself.
        GuidingHeightAboveImplantChanged(ImplantPropertiesToolbarTruncate(ToolbarSettings().sleevesHeightAboveImplant * 10.0), false);
        // Fetched again after the nested call, then shown in full, because a new sleeve changes
        // several buttons at once.
        if ((sleeve = SelectedSleeve()))
            UpdateGuidingControls(sleeve);
    } else {
        // Growing from 5.0 to 6.0 lowers the offset by 1.0, which keeps the sum of offset and
        // height, the bottom, unchanged. The old height must be read before SetHeight replaces it.
        sleeve->offset -= length - sleeve->heightVector[0];
        sleeve->SetHeight(0, length);
        SetValue(sleeveLengthButton, ImplantPropertiesToolbarFixed(length, 1), "toolbar/length2_bg.png");
        toolbarWidget->repaint();
        sleeve->Build();
        ShowChange();
    }
    // Remembered so that the length slider has a starting position for an implant whose sleeve has
    // no heights yet.
    ToolbarSettings().sleevesCylinderHeight = float(length);
    ToolbarSettings().Save();
}

void ImplantPropertiesToolbar::GuidingRotationChanged(int value, bool record)
{
    Implants::GuidingLayer* sleeve = SelectedSleeve();
    if (!sleeve || sleeve->heightVector.empty())
        return;
    if (record) {
        RecordSelectedImplantState();
        sleeve = SelectedSleeve();
        if (!sleeve)
            return;
    }
    // The implant turns the sleeve when drawing it; no rebuild.
    sleeve->rotation = value;
    SetValue(sleeveRotationButton, Degrees(sleeve->rotation), "toolbar/rotation_bg.png");
    ShowChange();
}

// Moves the sleeve along the implant without changing its length. It needs the body layer as well,
// since the height is measured from the body's top.
void ImplantPropertiesToolbar::GuidingHeightAboveImplantChanged(int value, bool record)
{
    if (!SelectedSleeve() || !SelectedLayer(kImplantPropertiesToolbarBodyLayer))
        return;
    if (record)
        RecordSelectedImplantState();
    // Both layers are fetched after the record, so the offset is worked out from the settings that
    // the implant holds now.
    Implants::GuidingLayer* sleeve = SelectedSleeve();
    const Implants::ImplantLayer* body = SelectedLayer(kImplantPropertiesToolbarBodyLayer);
    if (!sleeve || !body)
        return;
    // A value of 30 gives 3.0. With the body's top at 0 and a sleeve 5.0 high, the offset becomes
    // 0 - 3 - 5 = -8 and the sleeve's bottom lies at -3.
    const double height = value * 0.1;
    // The sleeve's bottom lies height above the body's top.
    sleeve->offset = body->offset - height - sleeve->GetHeight();
    SetValue(heightAboveButton, ImplantPropertiesToolbarFixed(height, 1), "toolbar/distance_bg.png");
    sleeve->Build();
    ShowChange();
    // GuidingLengthChanged reads this value when it creates a sleeve, so a new one starts at the
    // height last used.
    ToolbarSettings().sleevesHeightAboveImplant = float(height);
    ToolbarSettings().Save();
}

// ---- Lock, removal and the scene operations ----

void ImplantPropertiesToolbar::LockSelectedImplantTriggered()
{
    Implants::Implant* implant = SelectedImplant();
    if (!implant)
        return;
    const bool locked = implant->IsLocked();
    SetLockIcon(locked);
    implant->SetLocked(!locked);
}

void ImplantPropertiesToolbar::WasteSelectedImplantTriggered()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    const QString title = tr("Remove implant");
    const QString text = tr("Are you sure you want to remove selected implant?");
    bool yes = false;
    // A sink answers in place of the message box. Either way the removal happens on an explicit
    // yes, and closing the box counts as no.
    if (questionSink)
        yes = questionSink(title, text);
    else
        yes = QMessageBox::question(parentWidget, title, text, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::NoButton) == QMessageBox::Yes;
    if (yes)
        Implants::PartOf(scene).RemoveSelectedImplant();
}

void ImplantPropertiesToolbar::ExportGuidingTriggered()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    ApplicationSettings::ApplicationSettings& settings = ToolbarSettings();
    const std::wstring folder = settings.GetUploadFolder();
    // The upload folder is made by its writer, here; one that cannot be made is reported
    // by the export.
    QDir().mkpath(QString::fromStdWString(folder));
    const Implants::GuidePartExporter::Result result = Implants::GuidePartExporter::Export(
        *scene, folder, settings.GetInstallationId(), QDateTime::currentDateTime());
    // Each failure reports and returns within its case; a successful export leaves the switch and
    // goes on to the file count.
    switch (result.status) {
    case Implants::GuidePartExporter::Status::SafetyZonesMeet:
        Tell(QMessageBox::Critical, tr("Checking safety zones"),
             tr("Please check distance between") + QLatin1Char(' ') + QString::fromStdWString(result.first) +
                 QLatin1Char(' ') + tr("and") + QLatin1Char(' ') + QString::fromStdWString(result.second),
             false);
        return;
    case Implants::GuidePartExporter::Status::UploadFolderUnusable:
        Tell(QMessageBox::Critical, tr("Export error"),
             tr("Error during file export") + QLatin1Char('\n') +
                 tr("The upload folder %1 is missing or cannot be written.")
                     .arg(QString::fromStdWString(folder)),
             true);
        return;
    case Implants::GuidePartExporter::Status::ExportFailed:
        Tell(QMessageBox::Critical, tr("Export error"), tr("Error during file export"), true);
        return;
    case Implants::GuidePartExporter::Status::Exported:
        break;
    }
    // An export can succeed without writing files; it is then reported as zero objects, and the
    // upload message is not shown.
    if (result.files.empty()) {
        // Nothing was written, so no upload follows.
        Tell(QMessageBox::Information, tr("Export"), tr("Objects exported: %1").arg(0), true);
        return;
    }
    Tell(QMessageBox::Information, tr("File upload"),
         tr("Objects exported. Do not turn off computer before next message will appear.\nPlease check you "
            "mailbox in next 1 hour"),
         true);
}

void ImplantPropertiesToolbar::SetLeadingAbutmentTriggered()
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        Implants::PartOf(scene).SetSelectedAbutmentLeading();
}

void ImplantPropertiesToolbar::AlignAbutmentTriggered()
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        Implants::PartOf(scene).AlignSelectedAbutment();
    // The alignment works on the scene, not on the controls, so the values are read back from the
    // implant to bring the buttons up to date.
    if (Implants::Implant* implant = SelectedImplant())
        UpdateFromImplant(implant);
}

// ---- Refresh ----

void ImplantPropertiesToolbar::Clear()
{
    // Without an implant the whole row is disabled, and UpdateFromImplant enables it again.
    toolbarWidget->setEnabled(false);
    producerButton->setText(kNone);
    lineButton->setText(kNone);
    SetValue(diameterButton, kNone, "toolbar/diameter_bg.png");
    SetUprightValue(lengthButton, kNone, "toolbar/length_bg.png");
    SetValue(abutmentAngleButton, kNone, "toolbar/angle_bg.png");
    SetValue(abutmentRotationButton, kNone, "toolbar/rotation_bg.png");
    SetValue(gingivalButton, kNone, "toolbar/gingivallength_bg.png");
    SetValue(crownButton, kNone, "toolbar/crownlength_bg.png");
    // Sets the open lock the first time only; later calls leave the last icon in place.
    if (lockIconFile.isEmpty())
        SetLockIcon(false);
    // The sleeve values stay as they were; the pictures start with "-".
    if (ValueText(sleeveLengthButton).isEmpty()) {
        SetValue(sleeveDiameterButton, kNone, "toolbar/diameter_bg.png");
        SetValue(sleeveLengthButton, kNone, "toolbar/length2_bg.png");
        SetValue(sleeveRotationButton, kNone, "toolbar/rotation_bg.png");
        SetValue(heightAboveButton, kNone, "toolbar/distance_bg.png");
        SetValue(distanceButton, kNone, "toolbar/distance_bg.png");
    }
    toolbarWidget->repaint();
}

// Reads the implant into the controls. Values that are missing show the placeholder, and a null
// implant clears the row. The sleeve part can write to the implant, because UpdateGuidingControls
// reduces a diameter beyond the allowed maximum.
void ImplantPropertiesToolbar::UpdateFromImplant(Implants::Implant* implant)
{
    if (!implant) {
        Clear();
        return;
    }
    toolbarWidget->setEnabled(true);
    const Implants::ImplantSettings* settings = implant->GetSettings();
    producerButton->setText(settings ? QString::fromStdWString(settings->producer) : kNone);
    lineButton->setText(settings ? QString::fromStdWString(settings->line) : kNone);
    SetValue(diameterButton, ImplantPropertiesToolbarFixed(2.0 * implant->GetBodyFirstRadius(), 1), "toolbar/diameter_bg.png");
    SetUprightValue(lengthButton, ImplantPropertiesToolbarFixed(implant->GetBodyHeight(false), 1), "toolbar/length_bg.png");

    const Implants::ImplantLayer* abutment = settings ? settings->GetLayer(kImplantPropertiesToolbarAbutmentLayer) : nullptr;
    if (abutment) {
        SetValue(abutmentAngleButton, ImplantPropertiesToolbarFixed(abutment->topSegmentAngle, 1), "toolbar/angle_bg.png");
        SetBlocked(abutmentAngleSlider, ImplantPropertiesToolbarTruncate(abutment->topSegmentAngle));
        SetValue(abutmentRotationButton, Degrees(abutment->rotation), "toolbar/rotation_bg.png");
        SetBlocked(abutmentRotationSlider, ImplantPropertiesToolbarTruncate(abutment->rotation));
        const std::vector<double>& heights = abutment->heightVector;
        if (!heights.empty()) {
            // All segments below the crown together: heights of 23, 1 and 1 show 2.0.
            const float gingival = float(abutment->GetHeight()) - float(heights[0]);
            SetValue(gingivalButton, ImplantPropertiesToolbarFixed(gingival, 1), "toolbar/gingivallength_bg.png");
            // The slider stands for the second segment alone, so it needs at least two. With
            // exactly two segments it agrees with the text above.
            if (heights.size() >= 2)
                SetBlocked(gingivalSlider, ImplantPropertiesToolbarTruncate(heights[1] * 10.0));
            SetValue(crownButton, ImplantPropertiesToolbarFixed(heights[0], 1), "toolbar/crownlength_bg.png");
            SetBlocked(crownSlider, ImplantPropertiesToolbarTruncate(heights[0] * 10.0));
        } else {
            SetValue(gingivalButton, kNone, "toolbar/gingivallength_bg.png");
            SetValue(crownButton, kNone, "toolbar/crownlength_bg.png");
        }
    } else {
        SetValue(abutmentAngleButton, kNone, "toolbar/angle_bg.png");
        SetValue(abutmentRotationButton, kNone, "toolbar/rotation_bg.png");
        SetValue(gingivalButton, kNone, "toolbar/gingivallength_bg.png");
        SetValue(crownButton, kNone, "toolbar/crownlength_bg.png");
    }

    auto* sleeve =
        settings ? dynamic_cast<Implants::GuidingLayer*>(settings->GetLayer(kImplantPropertiesToolbarSleeveLayer)) : nullptr;
    if (sleeve) {
        UpdateGuidingControls(sleeve);
    } else {
        SetValue(sleeveLengthButton, kNone, "toolbar/length2_bg.png");
        SetValue(sleeveRotationButton, kNone, "toolbar/rotation_bg.png");
        SetValue(distanceButton, kNone, "toolbar/distance_bg.png");
    }
    // The implant may have been replaced by the clamp in UpdateGuidingControls; its lock
    // is the same.
    SetLockIcon(implant->IsLocked());
    toolbarWidget->repaint();
}

// Shows one sleeve in its controls and limits its diameter on the way. That limiting is a real
// edit, so pointers to the sleeve held by a caller should be fetched again after this call.
void ImplantPropertiesToolbar::UpdateGuidingControls(Implants::GuidingLayer* sleeve)
{
    if (!sleeve)
        return;
    // Unblocked, the change would run GuidingTypeChanged, which records an edit and calls this
    // method again.
    const bool oldType = sleeveTypeBox->blockSignals(true);
    sleeveTypeBox->setChecked(sleeve->guidingType);
    sleeveTypeBox->blockSignals(oldType);
    sleeveRotationButton->setEnabled(true);
    SetValue(sleeveRotationButton, Degrees(sleeve->rotation), "toolbar/rotation_bg.png");
    SetBlocked(sleeveRotationSlider, ImplantPropertiesToolbarTruncate(sleeve->rotation));

    const std::vector<float> distances = sleeve->GetAllowedCylinderDistances();
    // No allowed distance means that there is nothing to choose, so the button is disabled and
    // shows the placeholder.
    if (distances.empty()) {
        distanceButton->setEnabled(false);
        SetValue(distanceButton, kNone, "toolbar/distance_bg.png");
    } else {
        distanceButton->setEnabled(true);
        const bool old = distanceComboBox->blockSignals(true);
        distanceComboBox->clear();
        for (float distance : distances)
            distanceComboBox->addItem(ImplantPropertiesToolbarFixed(distance, 1), distance);
        // Must come after the entries are added, since the text is looked up among them.
        distanceComboBox->setCurrentText(ImplantPropertiesToolbarFixed(sleeve->cylinderDistance, 1));
        distanceComboBox->blockSignals(old);
        SetValue(distanceButton, ImplantPropertiesToolbarFixed(sleeve->cylinderDistance, 1), "toolbar/distance_bg.png");
    }

    const std::pair<float, float> range = sleeve->GetInnerDiameterRange();
    // The values below are read before the clamp, which may give the implant a new record.
    const std::vector<double> heights = sleeve->heightVector;
    const double sleeveOffset = sleeve->offset;
    const double sleeveHeight = sleeve->GetHeight();
    if (sleeve->radiusVector.empty()) {
        SetBlocked(sleeveDiameterSlider, ImplantPropertiesToolbarTruncate(range.first));
        SetValue(sleeveDiameterButton, kNone, "toolbar/diameter_bg.png");
    } else {
        // The range is set before the value, because a slider cuts a value to the range it has at
        // that moment. Limits of 3.0 and 8.0 become 30 and 80.
        SetBlockedRange(sleeveDiameterSlider, ImplantPropertiesToolbarTruncate(range.first * 10.0), ImplantPropertiesToolbarTruncate(range.second * 10.0));
        const double radius = sleeve->radiusVector[0];
        // Just the upper limit is enforced here. Passing false makes the cut without a record, so
        // refreshing the display adds none.
        if (2.0 * radius > range.second)
            GuidingInnerDiameterChanged(ImplantPropertiesToolbarTruncate(range.second * 10.0), false);
        else
            SetValue(sleeveDiameterButton, QString::number(2.0 * radius, 'g', 6), "toolbar/diameter_bg.png");
        // The passed pointer is compared and not followed, since it may be out of date by now. If
        // the implant holds another sleeve, the radius read earlier is used, held to the maximum.
        const Implants::GuidingLayer* now = SelectedSleeve();
        const double shownRadius =
            now && now == sleeve && !now->radiusVector.empty() ? now->radiusVector[0] : radius;
        // Twenty steps per unit of radius are ten per unit of diameter: a radius of 2.0 puts the
        // slider at 40.
        SetBlocked(sleeveDiameterSlider, ImplantPropertiesToolbarTruncate(std::min(shownRadius, range.second / 2.0) * 20.0));
    }

    const Implants::ImplantLayer* body = SelectedLayer(kImplantPropertiesToolbarBodyLayer);
    if (heights.empty()) {
        SetBlocked(heightAboveSlider, ImplantPropertiesToolbarTruncate(0.5 * 10.0));
        SetValue(heightAboveButton, kNone, "toolbar/distance_bg.png");
        SetValue(sleeveLengthButton, kNone, "toolbar/length2_bg.png");
        // No sleeve exists yet, so the slider waits at the length last used while the button shows
        // the placeholder.
        SetBlocked(sleeveLengthSlider, ImplantPropertiesToolbarTruncate(ToolbarSettings().sleevesCylinderHeight * 10.0));
    } else {
        SetValue(sleeveLengthButton, ImplantPropertiesToolbarFixed(heights[0], 1), "toolbar/length2_bg.png");
        SetBlocked(sleeveLengthSlider, ImplantPropertiesToolbarTruncate(heights[0] * 10.0));
        // Without a body layer the height is measured from 0.
        const double bodyOffset = body ? body->offset : 0.0;
        // Reverses the sum in GuidingHeightAboveImplantChanged: a body offset of 0, a sleeve
        // offset of -8 and a height of 5 give 0 + 8 - 5 = 3.0.
        const double above = bodyOffset - sleeveOffset - sleeveHeight;
        SetValue(heightAboveButton, ImplantPropertiesToolbarFixed(above, 1), "toolbar/distance_bg.png");
        SetBlocked(heightAboveSlider, ImplantPropertiesToolbarTruncate(above * 10.0));
    }
    const std::pair<float, float> lengths = sleeve->GetLengthRange();
    SetBlockedRange(heightAboveSlider, ImplantPropertiesToolbarTruncate(lengths.first * 10.0), ImplantPropertiesToolbarTruncate(lengths.second * 10.0));
}

} // namespace Components
} // namespace Mivo
