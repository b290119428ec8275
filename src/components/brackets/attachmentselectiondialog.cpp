/*
 * Runs a modal dialog that narrows an attachment down from type to shape to size, with a side and
 * free movement. The constructor sorts the catalogue's library ids by type; button ids then carry
 * the type, library and side, and list items carry the size. Pressing a type rebuilds the shape
 * buttons, pressing a shape refills the size list, and Update shows the parts that now apply. If
 * no library has a known type, Build never runs and the built flag makes exec and the press
 * handlers give up early. AttachmentSelectionChooser wraps one run and copies the result into the
 * caller's choice.
 */
#include "components/brackets/attachmentselectiondialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "applicationsettings/applicationsettings.h"
#include "brackets/attachmentcatalog.h"

namespace Mivo {
namespace Components {

namespace {

// Shared by all dialogs in the process; a value set here stays in force until it is set back to 0.
int screenHeightForTests = 0;

QRect PrimaryScreenRect()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // A missing primary screen falls back to 1920 by 1080, so sizes and positions can still be
    // computed.
    QRect rect = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    if (screenHeightForTests > 0)
        rect.setHeight(screenHeightForTests);
    return rect;
}

// Indexed by type number, which is also the button id in typeGroup, so the order must match the
// switch in the constructor.
const char* const kTypePictures[3] = {"classic_attachment.png", "recessed_attachment.png",
                                      "other_attachment.png"};

// Stretches the picture to fill the square exactly: 200 by 100 with a side of 90 becomes 90 by 90.
// A null picture is returned unscaled so that callers can still test for it.
QPixmap AttachmentSelectionDialogSquare(const QPixmap& picture, int side)
{
    return picture.isNull() ? picture
                            : picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void AttachmentSelectionDialog::SetScreenHeightForTests(int height)
{
    screenHeightForTests = height;
}

AttachmentSelectionDialog::AttachmentSelectionDialog(QWidget* parent, bool editing_)
    : QDialog(parent), editing(editing_)
{
    setWindowTitle(editing ? tr("Editing attachment") : tr("Attachment selection"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMinimumWidth(500);
    // A screen height of 1080 gives buttons of 150 pixels, one of 900 gives 90.
    square = ButtonSquareForScreenHeight(PrimaryScreenRect().height());

    // The count is asked again at every turn: the catalogue is the library's to keep.
    for (int i = 0; i < Brackets::A_GetNumberOfLibrary(); ++i) {
        // The loop index is only a position in the catalogue; the library id behind it is what
        // gets stored and later serves as the shape button's id. Libraries of a type other than 0,
        // 1 or 2 are not offered.
        const int id = Brackets::A_GetLibraryID(i);
        switch (Brackets::A_GetType(id)) {
        case 0:
            classicLibraries.push_back(id);
            break;
        case 1:
            recessedLibraries.push_back(id);
            break;
        case 2:
            otherLibraries.push_back(id);
            break;
        default:
            break;
        }
    }
    // An entry in typeNames also marks the type as available: Build hides the button of a type
    // that has none.
    if (!classicLibraries.empty())
        typeNames[0] = tr("Classic");
    if (!recessedLibraries.empty())
        typeNames[1] = tr("Recessed");
    if (!otherLibraries.empty())
        typeNames[2] = tr("Other");
    if (typeNames.empty()) {
        // Nothing to choose from: the dialog is finished before it is shown.
        setResult(QDialog::Rejected);
        return;
    }
    Build();
    MoveToScreenCentre();
}

// Creates the widgets once, with the shape, size and position boxes hidden until a choice makes
// them relevant. The built flag is set last, after all pointers and connections exist, because the
// handlers rely on them without further null checks.
void AttachmentSelectionDialog::Build()
{
    auto* column = new QVBoxLayout(this);

    typeBox = new QGroupBox(tr("Pick type"), this);
    auto* typeRow = new QHBoxLayout(typeBox);
    typeGroup = new QButtonGroup(this);
    typeGroup->setExclusive(true);
    for (int type = 0; type < 3; ++type) {
        auto* button = new QPushButton(typeBox);
        button->setCheckable(true);
        button->setFixedSize(square, square);
        const QPixmap picture(
            QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetLayoutPath(
                QString::fromLatin1(kTypePictures[type]).toStdWString())));
        if (!picture.isNull()) {
            button->setIcon(QIcon(AttachmentSelectionDialogSquare(picture, square)));
            button->setIconSize(QSize(square, square));
        } else {
            // A theme without the picture still names the type.
            button->setText(typeNames.count(type) ? typeNames[type] : QString());
        }
        // The count test comes first because operator[] on the map would insert an empty name, and
        // the visibility test below would then show a type without libraries.
        button->setToolTip(typeNames.count(type) ? typeNames[type] : QString());
        button->setVisible(typeNames.count(type) != 0);
        typeGroup->addButton(button, type);
        typeRow->addWidget(button);
    }
    column->addWidget(typeBox);

    shapeBox = new QGroupBox(tr("Pick shape"), this);
    shapeRow = new QHBoxLayout(shapeBox);
    shapeGroup = new QButtonGroup(this);
    shapeGroup->setExclusive(true);
    shapeBox->hide();
    column->addWidget(shapeBox);

    auto* middle = new QWidget(this);
    auto* middleRow = new QHBoxLayout(middle);
    middleRow->setContentsMargins(0, 0, 0, 0);
    sizeBox = new QGroupBox(tr("Pick size"), middle);
    auto* sizeColumn = new QVBoxLayout(sizeBox);
    sizeList = new QListWidget(sizeBox);
    sizeColumn->addWidget(sizeList);
    sizeBox->hide();
    middleRow->addWidget(sizeBox);

    auto* right = new QWidget(middle);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setAlignment(Qt::AlignCenter);
    positionBox = new QGroupBox(tr("Position"), right);
    auto* positionRow = new QHBoxLayout(positionBox);
    positionGroup = new QButtonGroup(this);
    positionGroup->setExclusive(true);
    auto* buccal = new QPushButton(tr("Buccal"), positionBox);
    auto* lingual = new QPushButton(tr("Lingual"), positionBox);
    buccal->setCheckable(true);
    lingual->setCheckable(true);
    // Buccal, id 0, is preset, so GetPosition has a valid answer before any press.
    buccal->setChecked(true);
    positionGroup->addButton(buccal, 0);
    positionGroup->addButton(lingual, 1);
    positionRow->addWidget(buccal);
    positionRow->addWidget(lingual);
    positionBox->hide();
    rightColumn->addWidget(positionBox, 0, Qt::AlignCenter);
    freeMovementBox = new QCheckBox(tr("Allow free movement"), right);
    freeMovementBox->setChecked(false);
    freeMovementBox->setVisible(editing);
    rightColumn->addWidget(freeMovementBox, 0, Qt::AlignCenter);
    deleteButton = new QPushButton(tr("Delete"), right);
    deleteButton->setVisible(editing);
    rightColumn->addWidget(deleteButton, 0, Qt::AlignCenter);
    middleRow->addWidget(right);
    column->addWidget(middle);

    auto* bottom = new QWidget(this);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setAlignment(Qt::AlignCenter);
    okButton = new QPushButton(tr("OK"), bottom);
    // OK stays disabled until Update finds both a type and a shape.
    okButton->setEnabled(false);
    cancelButton = new QPushButton(tr("Cancel"), bottom);
    bottomRow->addWidget(okButton);
    bottomRow->addWidget(cancelButton);
    column->addWidget(bottom, 0, Qt::AlignCenter);

    // The groups report presses, not clicks, so each handler runs while the previous button is
    // still the checked one and has to check the new button itself.
    connect(typeGroup, &QButtonGroup::idPressed, this,
            &AttachmentSelectionDialog::AttachmentButtonTypePressed);
    connect(shapeGroup, &QButtonGroup::idPressed, this,
            &AttachmentSelectionDialog::AttachmentButtonShapePressed);
    connect(positionGroup, &QButtonGroup::idPressed, this,
            &AttachmentSelectionDialog::LingualMalarButtonPressed);
    connect(okButton, &QPushButton::clicked, this, &AttachmentSelectionDialog::AcceptButtonClickedSlot);
    connect(cancelButton, &QPushButton::clicked, this, &AttachmentSelectionDialog::RejectButtonClickedSlot);
    connect(deleteButton, &QPushButton::clicked, this, &AttachmentSelectionDialog::DeleteButtonClickedSlot);
    built = true;
}

void AttachmentSelectionDialog::MoveToScreenCentre()
{
    const QRect screen = PrimaryScreenRect();
    // The size is settled first because the position is computed from width() and height().
    adjustSize();
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2 - 400);
}

// Without the early return, a dialog that was never built would open as an empty window with
// nothing to press.
int AttachmentSelectionDialog::exec()
{
    if (!built) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

const std::vector<int>& AttachmentSelectionDialog::LibrariesOfType(int type) const
{
    // Static, so the returned reference stays valid for an unknown type, such as the -1 that
    // GetType gives when nothing is checked.
    static const std::vector<int> none;
    switch (type) {
    case 0:
        return classicLibraries;
    case 1:
        return recessedLibraries;
    case 2:
        return otherLibraries;
    default:
        return none;
    }
}

int AttachmentSelectionDialog::GetType() const
{
    return typeGroup ? typeGroup->checkedId() : -1;
}

int AttachmentSelectionDialog::GetShape() const
{
    return shapeGroup ? shapeGroup->checkedId() : -1;
}

// Each row keeps its size in the item type, offset by QListWidgetItem::UserType, which is 1000:
// size 3 is stored as 1003 and read back as 3. The result is -1 when no row is current.
int AttachmentSelectionDialog::GetSize() const
{
    if (!sizeList || !sizeList->currentItem())
        return -1;
    return sizeList->currentItem()->type() - QListWidgetItem::UserType;
}

int AttachmentSelectionDialog::GetPosition() const
{
    return positionGroup ? positionGroup->checkedId() : 0;
}

bool AttachmentSelectionDialog::IsFreeMovementAllowed() const
{
    return freeMovementBox && freeMovementBox->isChecked();
}

// Derives visibility and the OK state from the current choice, so it must run after the buttons
// and lists are refreshed. A new type leaves no shape checked, which disables OK and hides the
// size and position boxes again.
void AttachmentSelectionDialog::Update()
{
    if (!built)
        return;
    const bool shape = GetShape() != -1;
    okButton->setEnabled(GetType() != -1 && shape);
    sizeBox->setVisible(shape);
    positionBox->setVisible(shape);
    freeMovementBox->setVisible(shape);
}

// Replaces the shape buttons with one for each library of the checked type. None of the new
// buttons is checked, so GetShape returns -1 until the user or SetSelection picks one.
void AttachmentSelectionDialog::RefreshShapeMap()
{
    if (typeNames.empty() || !built) {
        reject();
        return;
    }
    shapeBox->show();
    // buttons() returns a list by value, so removing and deleting buttons inside the loop does not
    // disturb the iteration.
    for (QAbstractButton* button : shapeGroup->buttons()) {
        shapeGroup->removeButton(button);
        delete button;
    }
    for (int library : LibrariesOfType(GetType())) {
        auto* button = new QPushButton(shapeBox);
        button->setCheckable(true);
        button->setFixedSize(square, square);
        shapeGroup->addButton(button, library);
        QPixmap picture;
        // The catalogue supplies the picture as base64 text of a PNG. If it is absent or does not
        // load, the button is still added, without an icon.
        if (const char* text = Brackets::A_GetImage(library))
            picture.loadFromData(QByteArray::fromBase64(QByteArray(text)), "PNG");
        if (!picture.isNull()) {
            button->setIcon(QIcon(AttachmentSelectionDialogSquare(picture, square)));
            button->setIconSize(QSize(square, square));
        }
        shapeRow->addWidget(button);
    }
}

// Refills the list from the checked library, whose sizes and names are read as parallel arrays of
// count entries. Without a checked shape the list is left empty.
void AttachmentSelectionDialog::RefreshSizeMap()
{
    if (!built || shapeGroup->buttons().isEmpty()) {
        reject();
        return;
    }
    // Keeps the list from emitting selection signals while it is cleared and refilled.
    const QSignalBlocker blocker(sizeList);
    sizeList->clear();
    const int library = GetShape();
    const int count = library == -1 ? 0 : Brackets::A_GetNumberOfAttachments(library);
    const int* sizes = count > 0 ? Brackets::A_GetSizes(library) : nullptr;
    const char* const* names = count > 0 ? Brackets::A_GetNames(library) : nullptr;
    if (sizes && names)
        for (int k = 0; k < count; ++k)
            new QListWidgetItem(QString::fromUtf8(names[k] ? names[k] : ""), sizeList,
                                QListWidgetItem::UserType + sizes[k]);
    // Preselects the first row, so GetSize has an answer as soon as a shape with sizes is chosen.
    if (sizeList->count() > 0)
        sizeList->setCurrentRow(0);
}

void AttachmentSelectionDialog::AcceptButtonClickedSlot()
{
    accept();
}

void AttachmentSelectionDialog::RejectButtonClickedSlot()
{
    reject();
}

void AttachmentSelectionDialog::DeleteButtonClickedSlot()
{
    // Deletion also closes the dialog as accepted, so the caller has to look at IsDeleteRequested
    // before reading the other values.
    deleteRequested = true;
    accept();
}

void AttachmentSelectionDialog::AttachmentButtonTypePressed(int id)
{
    if (!built)
        return;
    QAbstractButton* button = typeGroup->button(id);
    // Pressing the type already checked does nothing; otherwise the shape choice would be thrown
    // away by the rebuild.
    if (!button || typeGroup->checkedButton() == button)
        return;
    // Checked before the refresh, because RefreshShapeMap finds its libraries through GetType.
    button->setChecked(true);
    RefreshShapeMap();
    Update();
    // Once a shape has been pressed, changing the type hides the size area again, and the dialog
    // returns to the size it had before that area appeared.
    if (rememberedSize.isValid()) {
        adjustSize();
        resize(rememberedSize);
    }
}

void AttachmentSelectionDialog::AttachmentButtonShapePressed(int id)
{
    if (!built)
        return;
    // Taken only at the first shape press, before Update makes the dialog's further boxes visible.
    if (!rememberedSize.isValid())
        rememberedSize = size();
    QAbstractButton* button = shapeGroup->button(id);
    if (!button || shapeGroup->checkedButton() == button)
        return;
    button->setChecked(true);
    RefreshSizeMap();
    Update();
}

void AttachmentSelectionDialog::LingualMalarButtonPressed(int id)
{
    if (!built)
        return;
    QAbstractButton* button = positionGroup->button(id);
    if (!button || positionGroup->checkedButton() == button)
        return;
    button->setChecked(true);
    Update();
}

// Repeats the user's path in code: setChecked does not emit idPressed, so the refresh steps are
// called directly, and each must run before the next button is looked up. An unknown type, library
// or position stops it with false, leaving earlier steps applied. An unknown size also gives
// false, but the rest is set and the first row stays selected.
bool AttachmentSelectionDialog::SetSelection(int type, int library, int size, int position, bool freeMovement)
{
    if (!built)
        return false;
    QAbstractButton* typeButton = typeGroup->button(type);
    if (!typeButton)
        return false;
    typeButton->setChecked(true);
    RefreshShapeMap();
    QAbstractButton* shapeButton = shapeGroup->button(library);
    if (!shapeButton)
        return false;
    shapeButton->setChecked(true);
    RefreshSizeMap();
    bool found = false;
    for (int row = 0; row < sizeList->count(); ++row) {
        if (sizeList->item(row)->type() - QListWidgetItem::UserType == size) {
            sizeList->setCurrentRow(row);
            found = true;
            break;
        }
    }
    QAbstractButton* positionButton = positionGroup->button(position);
    if (!positionButton)
        return false;
    positionButton->setChecked(true);
    freeMovementBox->setChecked(freeMovement);
    Update();
    MoveToScreenCentre();
    return found;
}

bool AttachmentSelectionChooser::Choose(Geometry::GeometryObject*, bool editing,
                                        Brackets::AttachmentChoice& choice)
{
    AttachmentSelectionDialog dialog(parent, editing);
    // The result is not used: if the old size is no longer in the catalogue, the dialog still
    // opens with what could be preset.
    if (editing)
        dialog.SetSelection(choice.type, choice.shape, choice.size, choice.lingual ? 1 : 0,
                            choice.freeMovement);
    // Cancelling, or an empty catalogue, returns before choice is written, so the caller's values
    // stay as they were.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice.remove = dialog.IsDeleteRequested();
    // For a deletion only remove is set; the other fields keep the values passed in.
    if (choice.remove)
        return true;
    choice.type = dialog.GetType();
    choice.shape = dialog.GetShape();
    choice.size = dialog.GetSize();
    choice.lingual = dialog.GetPosition() == 1;
    choice.freeMovement = dialog.IsFreeMovementAllowed();
    return true;
}

} // namespace Components
} // namespace Mivo
