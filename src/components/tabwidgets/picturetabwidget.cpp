// The pictures panel itself: its widgets and actions, the list it fills, how a selected
// tile is resolved to its picture, and the notices it passes on. The operations live in
// picturetabwidget*.cpp by kind.
#include "components/tabwidgets/picturetabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/singlepicturedelegate.h"
#include "components/pictures/viewpicturewidget.h"
#include "components/widgets/createicon.h"
#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

// Shortens access to the shared settings object for CreateActions and Refresh.
ApplicationSettings::ApplicationSettings& PictureSettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

} // namespace

// Leaves the list empty; tiles first appear when Refresh runs. The external list is constructed
// with this panel, which implements the observer interface whose notices lead to ImageChanged and
// PicturesChanged.
PictureTabWidget::PictureTabWidget(const QString&, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(parent, flags), externalImageList(new Images::ExternalImageList(this))
{
    setObjectName(QStringLiteral("Pictures"));
    setMinimumSize(150, 100);

    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(5, 3, 5, 3);
    layout->setSpacing(2);

    // Has to come before the button and the toolbar, which both read entries of the actions array;
    // until this call those entries are null.
    CreateActions();

    takeButton = new QPushButton(this);
    takeButton->setEnabled(actions[TakePictureIndex]->isEnabled());
    takeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(takeButton, &QPushButton::clicked, this, &PictureTabWidget::TakePictureActionTriggered);

    toolbar = new QToolBar(this);
    toolbar->setIconSize(QSize(32, 32));
    toolbar->addAction(actions[TakePictureIndex]);
    toolbar->addAction(actions[AddPictureIndex]);
    toolbar->hide();

    filterEdit = new QLineEdit(this);
    // textEdited is emitted for the user's typing but not for setText, so clearing the filter in
    // SetStudy does not trigger a refresh.
    connect(filterEdit, &QLineEdit::textEdited, this, &PictureTabWidget::UpdateImagesWhenFilterChange);

    listView = new PictureListView(this);

    layout->addWidget(toolbar);
    layout->addWidget(takeButton, 0, Qt::AlignTop);
    layout->setAlignment(takeButton, Qt::AlignCenter);
    layout->addWidget(filterEdit);
    // The large stretch factor gives the list practically all spare height; the other rows have a
    // stretch of 0 and keep their own height.
    layout->addWidget(listView, 5000);
    setLayout(layout);
    takeButton->hide();

    // The list view emits customContextMenuRequested only under this policy; with the default one
    // the panel's menu would not open.
    listView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(listView, &QWidget::customContextMenuRequested, this,
            &PictureTabWidget::customContextMenuRequestedSlot);
    connect(listView, &PictureListView::mouseDoubleClicked, this,
            &PictureTabWidget::ListMouseDoubleClickedSlot);

    RetranslateUi();
}

// Releases the calibration widgets and the external list while the panel's own members are still
// alive. The remaining child widgets are deleted afterwards by the QWidget base destructor.
PictureTabWidget::~PictureTabWidget()
{
    DeleteCalibrationWindow();
    externalImageList.reset();
}

// The height of 0 asks for no particular height; the minimum of 150 by 100 set in the constructor
// still holds.
QSize PictureTabWidget::sizeHint() const
{
    return QSize(150, 0);
}

void PictureTabWidget::CreateActions()
{
    // The loop variable is a reference to the pointer, so the new actions are stored in the array
    // itself. The panel is their parent and deletes them.
    for (QAction*& action : actions)
        action = new QAction(this);
    // File names are appended to this path without a separator, so it has to end with one.
    const QString theme = QString::fromStdWString(PictureSettings().GetLayoutPath(std::wstring()));
    actions[TakePictureIndex]->setIcon(CreateIcon(theme + QStringLiteral("toolbar/screenshot.png")));
    actions[AddPictureIndex]->setIcon(CreateIcon(theme + QStringLiteral("toolbar/addpicture.png")));

    // Pairs an action with a slot that takes no arguments; the checked flag of triggered is
    // dropped. These 22 entries and the four plane actions below cover all 26 actions, and an
    // action added to the enum without an entry would appear in the menu but do nothing. Showing
    // as a floating window shares the slot of a double click on the list.
    const struct
    {
        int index;
        void (PictureTabWidget::*slot)();
    } wiring[] = {{TakePictureIndex, &PictureTabWidget::TakePictureActionTriggered},
                  {AddPictureIndex, &PictureTabWidget::AddPictureActionTriggered},
                  {RemovePictureIndex, &PictureTabWidget::RemovePictureActionTriggered},
                  {ExportPictureIndex, &PictureTabWidget::ExportPictureActionTriggered},
                  {ExportAllPicturesIndex, &PictureTabWidget::ExportAllPictureActionTriggered},
                  {CalibratePictureIndex, &PictureTabWidget::CalibratePictureActionTriggered},
                  {PictureInfoIndex, &PictureTabWidget::PictureInfoActionTriggered},
                  {RotateLeftIndex, &PictureTabWidget::RotateLeftActionTriggered},
                  {RotateRightIndex, &PictureTabWidget::RotateRightActionTriggered},
                  {MirrorHorizontalyIndex, &PictureTabWidget::MirrorHorizontalyActionTriggered},
                  {MirrorVerticalyIndex, &PictureTabWidget::MirrorVerticalyActionTriggered},
                  {CropPictureIndex, &PictureTabWidget::CadrClickedSlot},
                  {AdjustmentsIndex, &PictureTabWidget::AdjustmentClickedSlot},
                  {RotateIndex, &PictureTabWidget::RotateClickedSlot},
                  {MoveUpIndex, &PictureTabWidget::MoveUpClickedSlot},
                  {MoveDownIndex, &PictureTabWidget::MoveDownClickedSlot},
                  {PrintPictureIndex, &PictureTabWidget::PrintPictureClickedSlot},
                  {GenerateCephalometryPictureIndex, &PictureTabWidget::GenerateCephalometryPicClickedSlot},
                  {SetAsCephalogramIndex, &PictureTabWidget::SetAsCephalogramClickedSlot},
                  {SetAsPersonalIndex, &PictureTabWidget::SetAsPersonalClickedSlot},
                  {ResetPicturePlanesIndex, &PictureTabWidget::ResetPicturePlanesClickedSlot},
                  {ShowAsFloatingWindowIndex, &PictureTabWidget::ListMouseDoubleClickedSlot}};
    for (const auto& entry : wiring)
        connect(actions[entry.index], &QAction::triggered, this, entry.slot);
    // The position in this array is the plane number passed on: background 0, foreground 1, left
    // 2, right 3. The lambda captures plane by value, because the loop variable is gone by the
    // time an action is triggered.
    const int planes[] = {BackgroundIndex, ForegroundIndex, LeftIndex, RightIndex};
    for (int plane = 0; plane < 4; ++plane)
        connect(actions[planes[plane]], &QAction::triggered, this,
                [this, plane]() { SetImageClickedSlot(plane); });
}

void PictureTabWidget::RetranslateUi()
{
    // The order must match ActionIndex, as the texts are assigned by position. The array has a
    // fixed size, so a forgotten last entry compiles and becomes a null pointer. QT_TR_NOOP only
    // marks the texts for translation; tr looks them up below on each call, which lets the same
    // table serve every language.
    const char* const texts[ActionCount] = {QT_TR_NOOP("Take picture"),
                                            QT_TR_NOOP("Add picture"),
                                            QT_TR_NOOP("Remove picture"),
                                            QT_TR_NOOP("Export picture"),
                                            QT_TR_NOOP("Export all pictures"),
                                            QT_TR_NOOP("Calibrate picture"),
                                            QT_TR_NOOP("Change picture name and description"),
                                            QT_TR_NOOP("Rotate left"),
                                            QT_TR_NOOP("Rotate right"),
                                            QT_TR_NOOP("Mirror horizontaly"),
                                            QT_TR_NOOP("Mirror verticaly"),
                                            QT_TR_NOOP("Crop picture"),
                                            QT_TR_NOOP("Adjustments"),
                                            QT_TR_NOOP("Rotate"),
                                            QT_TR_NOOP("Move up"),
                                            QT_TR_NOOP("Move down"),
                                            QT_TR_NOOP("Print picture"),
                                            QT_TR_NOOP("Generate cephalometry picture"),
                                            QT_TR_NOOP("Set as cephalogram"),
                                            QT_TR_NOOP("Set as personal"),
                                            QT_TR_NOOP("Background"),
                                            QT_TR_NOOP("Foreground"),
                                            QT_TR_NOOP("Left"),
                                            QT_TR_NOOP("Right"),
                                            QT_TR_NOOP("Reset picture planes"),
                                            QT_TR_NOOP("Show as floating window")};
    for (int i = 0; i < ActionCount; ++i)
        actions[i]->setText(tr(texts[i]));
    takeButton->setText(QStringLiteral(" ") + tr("Take picture") + QStringLiteral(" "));
}

// Qt sends LanguageChange when a translator is installed or removed, and the texts are then set
// again. The event goes on to the base class in every case.
void PictureTabWidget::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

// Returns null for an index outside the enum, including ActionCount itself.
QAction* PictureTabWidget::GetAction(int index) const
{
    return index >= 0 && index < ActionCount ? actions[index] : nullptr;
}

QList<QAction*> PictureTabWidget::GetActions() const
{
    QList<QAction*> list;
    for (QAction* action : actions)
        list << action;
    return list;
}

// Taking a picture stays enabled even without a study, while adding one needs a study with an
// active geometry. Without that the filter is cleared too, but the tiles on screen remain until
// the next Refresh.
void PictureTabWidget::SetStudy(Studies::Study* value)
{
    study = value;
    actions[TakePictureIndex]->setEnabled(true);
    takeButton->setEnabled(true);
    if (!study || !study->GetActiveGeometry()) {
        actions[AddPictureIndex]->setEnabled(false);
        filterEdit->setText(QString());
    } else {
        actions[AddPictureIndex]->setEnabled(true);
    }
}

// Reads the filter field at the moment of the call. Refresh builds its rows from this list and
// GetSelection maps rows back through it, so both must use the same arguments or a row would
// resolve to another picture.
std::vector<Images::InternalImage*> PictureTabWidget::GetListedPictures() const
{
    return Images::PictureListCreator::GetInternalImageList(study, false, filterEdit->text(), false);
}

// Rebuilds all tiles: first the study's pictures, then the external ones, numbered in one
// sequence. GetSelection depends on this order.
void PictureTabWidget::Refresh()
{
    const std::vector<Images::InternalImage*> pictures = GetListedPictures();
    // The selection is remembered as a row number, not as a picture. If the list changes in
    // between, the same row may hold a different picture afterwards.
    const int selected = listView->GetSelectedIndex();
    listView->Clear();
    listView->SetFilter(filterEdit->text());
    // A tile takes the view's study and external list when it is made: both are in place
    // before the first tile, or the first refresh would show empty tiles.
    listView->SetStudy(study);
    listView->SetExternalImageList(externalImageList.get());
    // Counts on through both loops. With three internal pictures and two external files the tiles
    // get rows 0 to 2 and 3 to 4, and index ends at 5, the total used for the check on the old
    // selection.
    int index = 0;
    for (Images::InternalImage* picture : pictures)
        if (picture)
            listView->AppendPicture(index++);

    // Both strings stay empty without a study; the external list is loaded all the same, with the
    // images folder from the settings.
    std::wstring folder;
    std::wstring name;
    if (study) {
        folder = Utils::ExtractFileDirectory(study->fileName);
        name = Utils::ExtractFileName(study->fileName);
    }
    externalImageList->Load(false, false, folder, name, PictureSettings().GetImagesFolder());
    for (size_t i = 0; i < externalImageList->GetImages().size(); ++i)
        listView->AppendPicture(index++);

    listView->SetStudy(study);
    listView->SetExternalImageList(externalImageList.get());
    listView->UpdateLayout();
    // The selected row stays selected; its new tile shows it.
    if (selected >= 0 && selected < index)
        listView->Select(static_cast<unsigned>(selected), false);
}

// Repaints the existing tiles without rebuilding the list, so it suits changes to a picture's
// content but not to the number or order of pictures. With no study to notify, the panel resets
// its own action states.
void PictureTabWidget::ImageChanged()
{
    // The tiles draw the pictures as they are now.
    for (SinglePictureDelegate* tile : listView->GetTiles())
        tile->update();
    if (study)
        study->NotifyActionsChanged();
    else
        SetStudy(nullptr);
}

// Goes through the study when there is one, so that its other listeners hear of the change too;
// otherwise the panel refreshes only itself.
void PictureTabWidget::PicturesChanged()
{
    if (study)
        study->OnContentsChanged();
    else
        Refresh();
}

// Translates the selected row by the order in which Refresh laid out the tiles. With three
// internal pictures and two files, row 1 is the second internal picture and row 3 is the first
// file. At most one of internal and external is set.
PictureTabWidget::Selection PictureTabWidget::GetSelection() const
{
    Selection selection;
    // A row without a tile, such as -1 or row 5 of five tiles, gives the empty selection, whose
    // position also stays -1.
    const int position = listView->GetSelectedIndex();
    if (position < 0 || position >= static_cast<int>(listView->GetTiles().size()))
        return selection;
    selection.position = position;
    const std::vector<Images::InternalImage*> pictures = GetListedPictures();
    const int internalCount = static_cast<int>(pictures.size());
    // Without an active geometry no row counts as internal, and the row number is used directly as
    // the index in the external list.
    const bool hasActive = study && study->GetActiveGeometry();
    if (hasActive && position < internalCount) {
        Images::InternalImage* picture = pictures[static_cast<size_t>(position)];
        // Set before the checks on the model, so a picture whose stamp no longer fits is still
        // returned, but with a null model and index -1. Callers that change the model's list must
        // test model as well as IsEmpty.
        selection.internal = picture;
        // The list stamped the picture with its model and its place there; both are
        // checked against the model's own list before anyone relies on them.
        Geometry::Geometry* model = study->GetGeometry(picture->geometryIndex);
        // The index is checked against the list size before it is used, and the pointer found
        // there must be this very picture. For example, an index of 2 in a model that now holds
        // two pictures fails the size check.
        const int index = picture->indexInGeometry;
        if (model && index >= 0 && index < static_cast<int>(model->internalImages.size()) &&
            model->internalImages[static_cast<size_t>(index)] == picture) {
            selection.model = model;
            selection.indexInModel = index;
        }
        return selection;
    }
    // Removes the internal rows from the count: with three internal pictures, row 4 becomes
    // external index 1.
    const int external = hasActive ? position - internalCount : position;
    const std::vector<Images::ExternalImage*>& files = externalImageList->GetImages();
    if (external >= 0 && external < static_cast<int>(files.size()))
        selection.external = files[static_cast<size_t>(external)];
    return selection;
}

// Builds a new menu for each request from the shared actions. popup returns at once, so the menu
// lives on the heap and deletes itself on closing; the actions belong to the panel and outlive it.
void PictureTabWidget::customContextMenuRequestedSlot(QPoint point)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : actions)
        menu->addAction(action);
    // The point is in the list view's coordinates, whereas popup expects screen coordinates.
    menu->popup(listView->mapToGlobal(point));
}

void PictureTabWidget::stateChangedTriggered(int)
{
    Refresh();
}

// Rebuilds the list each time the panel is shown, which picks up changes made while it was hidden.
// Hiding only records the state.
void PictureTabWidget::visibilityChangedSlot(bool visible)
{
    if (visible)
        Refresh();
    active = visible;
}

void PictureTabWidget::UpdateImagesWhenFilterChange()
{
    Refresh();
}

// Can be called at any time and repeatedly, since each pointer is tested first and set to null
// after deletion. The viewer is deleted before the window: if it is a child of the window, Qt
// would otherwise delete it along with its parent and leave calibrationViewer pointing at freed
// memory.
void PictureTabWidget::DeleteCalibrationWindow()
{
    if (calibrationViewer) {
        calibrationViewer->hide();
        delete calibrationViewer;
        calibrationViewer = nullptr;
    }
    if (calibrationWindow) {
        calibrationWindow->hide();
        delete calibrationWindow;
        calibrationWindow = nullptr;
    }
}

} // namespace Components
} // namespace Mivo
