/*
 * Mirrors the active scene's implants in a checkable list and a group of display switches, and
 * passes edits made there back to that scene. SetStudy is the way in: it stores the study, reads
 * the implants lock, has UpdateImplantsList match the rows to the scene and then decides which
 * controls are enabled. The slots look the scene up again when they run and do nothing without
 * one. The refresh and the slots share the updating flag, which keeps signals caused by filling
 * the widgets from being taken for user edits. A row number doubles as an index into the scene's
 * implant vector.
 */
#include "components/tabwidgets/implantstabwidget.h"

#include "components/tabwidgets/implantstabwidgetscene.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/lab/passworddialog.h"
#include "components/widgets/createicon.h"
#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenedrillguide.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepanels.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantscenepart.h"
#include "implants/implantsettings.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

// Item data roles for the colour and lock state a row was drawn with. Custom roles start at
// Qt::UserRole, which is 256, so these do not collide with the text, icon or check state roles.
constexpr int kColourRole = 256;
constexpr int kLockedRole = 257;

// The name is a path below the layout folder and is read as Latin-1, so it has to stay within that
// character set.
QString LayoutFile(const char* name)
{
    return QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetLayoutPath(
        QString::fromLatin1(name).toStdWString()));
}

// Draws one picture twice as wide as high: the implant's colour in the left half and an open or
// closed lock in the right half. A lock image that cannot be loaded leaves the right half
// transparent.
QIcon ItemIcon(const Implants::Implant& implant)
{
    QPixmap pixmap(128, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const Geometry::ColorRGBA& c = implant.GetParameters().color;
    // Colour components are floats and are clamped to 0 to 1 before QColor gets them, so 1.2 is
    // drawn as 1.0.
    painter.fillRect(
        QRect(1, 1, 64, 64),
        QColor::fromRgbF(qBound(0.0f, c.red, 1.0f), qBound(0.0f, c.green, 1.0f), qBound(0.0f, c.blue, 1.0f)));
    const QPixmap lock(LayoutFile(implant.IsLocked() ? "/toolbar/lock.png" : "/toolbar/unlock.png"));
    if (!lock.isNull())
        painter.drawPixmap(QRect(65, 1, 64, 64), lock);
    // The painter has to finish before the pixmap is copied into the icon, because a pixmap must
    // not be shared while it is still being painted on.
    painter.end();
    return QIcon(pixmap);
}

// Only a full check counts as on; a partially checked box reads as off.
bool ImplantsTabWidgetChecked(QCheckBox* box)
{
    return box->checkState() == Qt::Checked;
}

} // namespace

// Builds the widgets first, then the actions, then the connections, and ends by applying the state
// for no study. The raw pointers need no deletion here, since Qt's parent ownership covers the
// widgets and actions.
ImplantsTabWidget::ImplantsTabWidget(QWidget* parent)
    : TabVisibility(parent), study(nullptr), updating(false), visible(false)
{
    setObjectName(QStringLiteral("ImplantsTabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("ImplantsPanelToolbar"));
    lockAction = toolbar->addAction(tr("Lock implants"));
    lockAction->setObjectName(QStringLiteral("LockImplantsAction"));
    lockAction->setToolTip(tr("Protect the implants of the model against movement with a password"));
    layout->addWidget(toolbar);

    list = new ListWidget(this);
    list->setObjectName(QStringLiteral("ImplantsList"));
    // Keeps the two to one shape of the pixmap made by ItemIcon, so colour and lock are scaled
    // down without distortion.
    list->setIconSize(QSize(48, 24));
    // Without this policy the list would not emit customContextMenuRequested and the context menu
    // would never open.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(list, 1);

    auto* display = new QGroupBox(tr("Show"), this);
    auto* displayLayout = new QVBoxLayout(display);
    showImplants = new QCheckBox(tr("Implants"), display);
    showAbutments = new QCheckBox(tr("Abutments"), display);
    showInserts = new QCheckBox(tr("Inserts"), display);
    showSleeves = new QCheckBox(tr("Sleeves"), display);
    showSafetyZones = new QCheckBox(tr("Safety zones"), display);
    for (QCheckBox* box : {showImplants, showAbutments, showInserts, showSleeves, showSafetyZones})
        displayLayout->addWidget(box);
    layout->addWidget(display);
    // Has to come before the SetStudy call at the end of the constructor, which uses addAction and
    // libraryAction without a null check; both start as null in the class.
    BuildLibraryControls();

    // These actions are put in no toolbar; they reach the user through the menu that
    // ContextActions fills. The panel is their parent, so they outlive each temporary menu.
    removeAction = new QAction(tr("Remove implant"), this);
    renameAction = new QAction(tr("Change name"), this);
    colourAction = new QAction(tr("Change color"), this);
    toggleLockAction = new QAction(tr("Lock / unlock movement"), this);
    maxillaryAction = new QAction(tr("Set as maxillary"), this);
    mandibularAction = new QAction(tr("Set as mandibular"), this);
    leadingAction = new QAction(tr("Set as leading implant"), this);
    alignAction = new QAction(tr("Align to leading implant"), this);
    leadingAbutmentAction = new QAction(tr("Set as leading abutment"), this);
    alignAbutmentAction = new QAction(tr("Align abutment to leading abutment"), this);

    connect(lockAction, &QAction::triggered, this, &ImplantsTabWidget::LockImplantsActionTriggered);
    connect(removeAction, &QAction::triggered, this,
            &ImplantsTabWidget::RemoveImplantFromListActionTriggered);
    connect(renameAction, &QAction::triggered, this,
            &ImplantsTabWidget::ChangeImplantNameFromListActionTriggered);
    connect(colourAction, &QAction::triggered, this, &ImplantsTabWidget::ChangeImplantColorActionTriggered);
    connect(toggleLockAction, &QAction::triggered, this,
            &ImplantsTabWidget::ToggleSelectedImplantMovementLock);
    connect(maxillaryAction, &QAction::triggered, this, &ImplantsTabWidget::SetAsMaxillaryActionTriggered);
    connect(mandibularAction, &QAction::triggered, this, &ImplantsTabWidget::SetAsMandibularActionTriggered);
    connect(leadingAction, &QAction::triggered, this, &ImplantsTabWidget::SetLeadingActionTriggered);
    connect(alignAction, &QAction::triggered, this, &ImplantsTabWidget::AlignToLeadingActionTriggered);
    connect(leadingAbutmentAction, &QAction::triggered, this,
            &ImplantsTabWidget::SetLeadingAbutmentActionTriggered);
    connect(alignAbutmentAction, &QAction::triggered, this, &ImplantsTabWidget::AlignAbutmentActionTriggered);

    connect(list, &QListWidget::itemChanged, this, &ImplantsTabWidget::ImplantsItemChanged);
    connect(list, &QListWidget::currentRowChanged, this, &ImplantsTabWidget::ImplantsCurrentRowChanged);
    connect(list, &ListWidget::mouseDoubleClickEvent, this, &ImplantsTabWidget::ImplantsItemDoubleClicked);
    connect(list, &QWidget::customContextMenuRequested, this,
            &ImplantsTabWidget::ImplantsCustomContextMenuRequestedSlot);
    connect(showImplants, &QCheckBox::stateChanged, this,
            &ImplantsTabWidget::ShowImplantsCheckBoxStateChangedSlot);
    connect(showAbutments, &QCheckBox::stateChanged, this,
            &ImplantsTabWidget::ShowAbutmentsCheckBoxStateChangedSlot);
    connect(showInserts, &QCheckBox::stateChanged, this,
            &ImplantsTabWidget::ShowInsertsCheckBoxStateChangedSlot);
    connect(showSleeves, &QCheckBox::stateChanged, this,
            &ImplantsTabWidget::ShowSleevesCheckBoxStateChangedSlot);
    connect(showSafetyZones, &QCheckBox::stateChanged, this,
            &ImplantsTabWidget::ShowImplantsSafetyZonesCheckBoxStateChangedSlot);
    UpdateIcons();
    // Starts the panel with an empty list and its scene controls disabled, through the same path
    // that is used when a study is closed.
    SetStudy(nullptr, false);
}

// Can be called repeatedly. An action that does not exist is skipped, and one whose picture gives
// a null icon keeps the icon it had.
void ImplantsTabWidget::UpdateIcons()
{
    const std::pair<QAction*, const char*> icons[4] = {
        {addAction, "toolbar/addimplant.png"},
        {libraryAction, "toolbar/implantslibrary.png"},
        {lockAction, "toolbar/lock_implants.png"},
        {importScanBodiesAction, "toolbar/import-scan-bodies.png"}};
    for (const auto& entry : icons) {
        if (!entry.first)
            continue;
        const QIcon icon = CreateIcon(LayoutFile(entry.second));
        if (!icon.isNull())
            entry.first->setIcon(icon);
    }
}

// Becoming the active tab is handled like becoming visible, so the scene's mode and panel state
// follow a tab switch too.
void ImplantsTabWidget::SetTabActive(bool value)
{
    active = value;
    visibilityChangedSlot(value);
}

// Asks the study on each call instead of caching the result, because the active geometry can
// change while the study stays the same. Callers have to handle null, which is returned without a
// study and may also come from the study itself.
Geometry::Geometry* ImplantsTabWidget::Scene() const
{
    return study ? study->GetActiveGeometry() : nullptr;
}

Implants::Implant* ImplantsTabWidget::Selected() const
{
    Geometry::Geometry* scene = Scene();
    return scene ? scene->GetSelectedImplant() : nullptr;
}

// Builds three lines: tooth, name with a number counted from one, and sizes. UpdateImplantsList
// compares this text to detect changes, so whatever is shown here also decides when the list is
// rebuilt.
QString ImplantsTabWidget::GetImplantItemText(const Implants::Implant& implant, int index)
{
    const Implants::ImplantParameters& p = implant.parameters;
    // A negative tooth number means none is set and is shown as a dash.
    QString text = tr("Tooth") +
                   QStringLiteral(": %1\n").arg(p.tooth < 0 ? QStringLiteral("-") : QString::number(p.tooth));
    text += QString::fromStdWString(p.name) + QStringLiteral(" (") + QString::number(index + 1) +
            QStringLiteral(")");
    const QChar times(0x00D7);
    // Radii are doubled to diameters. A first radius of 2.05, a height of 10 and a last radius of
    // 1.5 give "(4.10 × 10.00 × 3.00)". The multiplication sign is passed last as %4 and fills
    // both of its places at once.
    text += QStringLiteral("\n(%1 %4 %2 %4 %3)")
                .arg(2.0 * implant.GetBodyFirstRadius(), 0, 'f', 2)
                .arg(implant.GetBodyHeight(false), 0, 'f', 2)
                .arg(2.0 * implant.GetBodyLastRadius(), 0, 'f', 2)
                .arg(times);
    if (p.leading)
        text += QStringLiteral(" (") + tr("Leading") + QStringLiteral(")");
    return text;
}

// Also serves as a full refresh when called again with the same study, as
// LockImplantsActionTriggered does. Null is allowed and empties the panel.
void ImplantsTabWidget::SetStudy(Studies::Study* value, bool safetyZones)
{
    study = value;
    // Set before any widget is touched: setChecked and the list changes below emit signals, and
    // the connected slots would otherwise write the values straight back to the scene.
    updating = true;
    list->setEnabled(false);
    list->setUpdatesEnabled(false);
    // Stays false without a scene, so adding and list editing are enabled only when a scene exists
    // and its implants lock is not in force.
    bool movable = false;
    Geometry::Geometry* scene = Scene();
    if (study) {
        if (scene) {
            // A lock set by this installation is not in force here.
            ImplantsPanelScene::SetImplantsLockOwner(
                *scene,
                ApplicationSettings::ApplicationSettings::Instance().GetInstallationId().toStdString());
            movable = !ImplantsPanelScene::IsImplantsLockInForce(*scene);
        }
        UpdateImplantsList();
        if (scene) {
            const Geometry::GeometryParameters& p = scene->GetParameters();
            showImplants->setChecked(p.showImplants);
            showAbutments->setChecked(p.showAbutments);
            showInserts->setChecked(p.showInserts);
            showSleeves->setChecked(p.showSleeves);
            showSafetyZones->setChecked(scene->DrillGuide().AreImplantsSafetyZonesShown());
        }
    } else {
        list->clear();
    }
    // Only the enabled state changes here. Without a scene the boxes keep the check marks they
    // last had.
    for (QCheckBox* box : {showImplants, showAbutments, showInserts, showSleeves})
        box->setEnabled(study != nullptr && scene != nullptr);
    showSafetyZones->setEnabled(study != nullptr && scene != nullptr && safetyZones);
    lockAction->setEnabled(study != nullptr && scene != nullptr);
    UpdateImplantControls(study != nullptr && scene != nullptr);
    addAction->setEnabled(movable);
    // The library can be opened without a study, unlike the other implant actions.
    libraryAction->setEnabled(true);
    // Disabling the whole list while a lock is in force blocks selecting, renaming, recolouring
    // and showing or hiding through its rows in one step.
    list->setEnabled(movable);
    list->setUpdatesEnabled(true);
    // Cleared last, once every widget holds its new value; from here on signals count as user
    // input again.
    updating = false;
}

// Compares the rows with the scene first and rebuilds them only on a difference, which keeps items
// and scroll position when nothing changed. The current row is matched to the scene's selection in
// either case.
void ImplantsTabWidget::UpdateImplantsList()
{
    Geometry::Geometry* scene = Scene();
    if (!scene) {
        list->clear();
        return;
    }
    const std::vector<Implants::Implant*>& implants = scene->implants;
    // The old value is restored at the end rather than set to false, because SetStudy calls this
    // with the flag already set and still has check boxes to fill afterwards.
    const bool held = updating;
    updating = true;
    // Stops at the first difference. The icon cannot be compared directly, so the colour and lock
    // state it was drawn from are read back from the item's data roles.
    bool same = list->count() == int(implants.size());
    for (int i = 0; same && i < list->count(); ++i) {
        const Implants::Implant* implant = implants[size_t(i)];
        const QListWidgetItem* item = list->item(i);
        same = implant && item->text() == GetImplantItemText(*implant, i) &&
               item->data(kColourRole).toUInt() == implant->parameters.color.PackColorRGB() &&
               item->data(kLockedRole).toBool() == implant->IsLocked() &&
               (item->checkState() == Qt::Checked) == implant->IsVisible();
    }
    if (!same) {
        list->clear();
        for (size_t i = 0; i < implants.size(); ++i) {
            const Implants::Implant* implant = implants[i];
            if (!implant)
                continue;
            auto* item = new QListWidgetItem(ItemIcon(*implant), GetImplantItemText(*implant, int(i)));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setForeground(QColor(255, 0, 0));
            // Stored together with the icon and from the same values; if the two drifted apart,
            // the comparison above would miss a change or rebuild the list on each call.
            item->setData(kColourRole, implant->parameters.color.PackColorRGB());
            item->setData(kLockedRole, implant->IsLocked());
            item->setCheckState(implant->IsVisible() ? Qt::Checked : Qt::Unchecked);
            list->addItem(item);
        }
    }
    const int selected = scene->GetParameters().selectedImplant;
    // A selection outside the list clears the current row: with three rows, 2 picks the last one,
    // while -1 or 3 gives -1.
    if (list->currentRow() != selected)
        list->setCurrentRow(selected >= 0 && selected < list->count() ? selected : -1);
    updating = held;
}

// The list emits itemChanged for a change of any item data, not just the check mark, so the
// visibility is written from the current check state whatever caused the signal.
void ImplantsTabWidget::ImplantsItemChanged(QListWidgetItem* item)
{
    Geometry::Geometry* scene = Scene();
    if (updating || !scene || !item)
        return;
    const int row = list->row(item);
    if (row < 0 || size_t(row) >= scene->implants.size() || !scene->implants[size_t(row)])
        return;
    scene->implants[size_t(row)]->SetVisible(item->checkState() == Qt::Checked, nullptr);
}

// Moves the scene's selection to the chosen row and records it as one undo step. A row the scene
// has already selected is ignored, so a refresh or a repeated click adds no step.
void ImplantsTabWidget::ImplantsCurrentRowChanged(int row)
{
    Geometry::Geometry* scene = Scene();
    if (updating || !scene || row < 0 || row == scene->GetParameters().selectedImplant)
        return;
    // Both the implant selection and the tooth selection write into this set, so a single undo
    // takes back the two together.
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    scene->DrillGuide().SelectImplant(row, set);
    // The implant's tooth position on the panoramic curve follows, in the same step.
    if (Implants::Implant* implant = scene->GetSelectedImplant()) {
        Layers::LayerContainer& layers = study->GetLayers();
        const int32_t tooth = implant->parameters.tooth;
        // The tooth position is selected only when it is not among the selected ones already. With
        // teeth 11 and 12 selected, an implant at 12 leaves them alone, while one at 14 is passed
        // on together with the state of the Shift key.
        bool marked = false;
        for (const Layers::ToothPosition& position :
             layers.parameters.toothPositions.GetSelectedToothPositions())
            marked = marked || position.toothNumber == tooth;
        if (!marked)
            layers.SelectToothPosition(tooth, QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier),
                                       set);
    }
    // An empty set is still owned here and is deleted, and the scene announces no change.
    // Otherwise the set is handed to the history manager and must not be deleted here.
    if (set->IsEmpty()) {
        delete set;
        return;
    }
    History::HistoryManager::Instance().AddSet(set);
    scene->Changed2();
    scene->Changed1();
}

// The place of the double click picks the action: outside the check rectangle it renames, in its
// left half it changes the colour, in its right half it toggles the lock. With a rectangle
// starting at 4 and 40 wide, x = 23 is colour and x = 24 is lock. The actions work on the scene's
// selected implant, not on the item found here.
void ImplantsTabWidget::ImplantsItemDoubleClicked(QMouseEvent* event)
{
    if (!event || !Scene())
        return;
    QListWidgetItem* item = list->itemAt(event->pos());
    if (!item)
        return;
    const QRect box = list->GetItemCheckRect(item);
    if (!box.contains(event->pos()))
        ChangeImplantNameFromListActionTriggered();
    else if (event->pos().x() < box.left() + box.width() / 2)
        ChangeImplantColorActionTriggered();
    else
        ToggleSelectedImplantMovementLock();
}

void ImplantsTabWidget::ChangeImplantNameFromListActionTriggered()
{
    Implants::Implant* implant = Selected();
    if (!implant)
        return;
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Change name"));
    dialog.setLabelText(tr("New name:"));
    dialog.setTextValue(QString::fromStdWString(implant->parameters.name));
    // The scene is looked up again because the dialog runs its own event loop, during which the
    // study may change. The implant pointer taken before it is not used afterwards.
    if (ModalRunner::Run(dialog) == QDialog::Accepted && Scene())
        ImplantsPanelScene::SetSelectedImplantName(*Scene(), dialog.textValue().toStdWString());
}

void ImplantsTabWidget::ChangeImplantColorActionTriggered()
{
    Implants::Implant* implant = Selected();
    if (!implant)
        return;
    const Geometry::ColorRGBA& c = implant->parameters.color;
    // Clamps and rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and values above 1
    // give 255.
    auto byte = [](float v) { return int(qBound(0.0f, v, 1.0f) * 255.0f + 0.5f); };
    QColorDialog dialog(QColor(byte(c.red), byte(c.green), byte(c.blue), 255), this);
    dialog.setWindowTitle(QString());
    if (ModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    const QColor chosen = dialog.selectedColor();
    // The chosen colour is stored with full opacity, whatever alpha the implant's colour had
    // before.
    if (chosen.isValid() && Scene())
        Implants::PartOf(Scene()).SetSelectedImplantColor(
            Geometry::ColorRGBA(float(chosen.redF()), float(chosen.greenF()), float(chosen.blueF()), 1.0f));
}

void ImplantsTabWidget::ToggleSelectedImplantMovementLock()
{
    if (Implants::Implant* implant = Selected())
        implant->SetLocked(!implant->IsLocked());
}

void ImplantsTabWidget::RemoveImplantFromListActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        if (scene->GetSelectedImplant())
            Implants::PartOf(scene).RemoveSelectedImplant();
}

void ImplantsTabWidget::SetAsMaxillaryActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        ImplantsPanelScene::SetSelectedImplantJaw(*scene, 0);
}

void ImplantsTabWidget::SetAsMandibularActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        ImplantsPanelScene::SetSelectedImplantJaw(*scene, 1);
}

void ImplantsTabWidget::SetLeadingActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        ImplantsPanelScene::SetLeadingImplant(*scene);
}

void ImplantsTabWidget::AlignToLeadingActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        ImplantsPanelScene::AlignToLeadingImplant(*scene);
}

// The leading abutment is a mark of its own, kept apart from the leading implant, so one implant
// may carry either, both or neither.
void ImplantsTabWidget::SetLeadingAbutmentActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Implants::PartOf(scene).SetSelectedAbutmentLeading();
}

void ImplantsTabWidget::AlignAbutmentActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Implants::PartOf(scene).AlignSelectedAbutment();
}

// Like the other display switches, does nothing while SetStudy fills the boxes. SetFlag gets the
// address of the scene's own parameter, so the change lands where SetStudy reads it back.
void ImplantsTabWidget::ShowImplantsCheckBoxStateChangedSlot(int)
{
    if (Geometry::Geometry* scene = Scene(); scene && !updating)
        scene->DrillGuide().SetFlag(&scene->GetParameters().showImplants,
                                    ImplantsTabWidgetChecked(showImplants));
}

void ImplantsTabWidget::ShowAbutmentsCheckBoxStateChangedSlot(int state)
{
    if (Geometry::Geometry* scene = Scene(); scene && !updating)
        scene->DrillGuide().SetFlag(&scene->GetParameters().showAbutments, state == Qt::Checked);
}

void ImplantsTabWidget::ShowInsertsCheckBoxStateChangedSlot(int)
{
    if (Geometry::Geometry* scene = Scene(); scene && !updating)
        scene->DrillGuide().SetFlag(&scene->GetParameters().showInserts,
                                    ImplantsTabWidgetChecked(showInserts));
}

void ImplantsTabWidget::ShowSleevesCheckBoxStateChangedSlot(int)
{
    if (Geometry::Geometry* scene = Scene(); scene && !updating)
        scene->DrillGuide().SetFlag(&scene->GetParameters().showSleeves,
                                    ImplantsTabWidgetChecked(showSleeves));
}

// This switch has a setter of its own instead of SetFlag, and SetStudy reads it back through
// AreImplantsSafetyZonesShown rather than from the scene's parameters.
void ImplantsTabWidget::ShowImplantsSafetyZonesCheckBoxStateChangedSlot(int)
{
    if (Geometry::Geometry* scene = Scene(); scene && !updating)
        scene->DrillGuide().SetShowImplantsSafetyZones(ImplantsTabWidgetChecked(showSafetyZones), nullptr);
}

// Puts together the menu for the current selection, with a null entry standing for a separator, so
// callers must check each entry. The result is empty without a scene or implants, and ends after
// the general entries when no implant is selected.
QList<QAction*> ImplantsTabWidget::ContextActions() const
{
    QList<QAction*> actions;
    Geometry::Geometry* scene = Scene();
    if (!scene || scene->implants.empty())
        return actions;
    Implants::Implant* implant = scene->GetSelectedImplant();
    // The list's own entries are offered whenever there are implants; those that work on
    // the selected implant wait for one (the export takes every visible implant).
    actions << renameAction << colourAction << toggleLockAction << replaceAction << editAction
            << importToLibraryAction << exportAction << nullptr << removeAction;
    for (QAction* action : {renameAction, colourAction, toggleLockAction, removeAction})
        action->setEnabled(implant != nullptr);
    if (!implant)
        return actions;
    // A scan body counts as present only when its layer holds file data. A layer without data
    // still offers adding one, so exactly one of the two actions appears.
    const Implants::ImplantLayer* scanBody = SelectedLayer(11);
    actions << nullptr
            << (scanBody && !scanBody->GetFileData().empty() ? removeScanBodyAction : addScanBodyAction);
    // Offers only the jaw the implant does not have: a value of 1 brings up the maxillary action,
    // any other value the mandibular one.
    actions << nullptr << (implant->parameters.mandibular == 1 ? maxillaryAction : mandibularAction);
    if (!implant->parameters.leading) {
        actions << nullptr << leadingAction;
        // Aligning needs another implant to align to, so it is offered only when the scene has a
        // leading implant and the selected one is not it.
        if (ImplantsPanelScene::GetLeadingImplant(*scene))
            actions << alignAction;
    }
    if (!implant->parameters.leadingAbutment) {
        actions << nullptr << leadingAbutmentAction;
        if (Implants::PartOf(scene).GetImplantWithFlag3())
            actions << alignAbutmentAction;
    }
    return actions;
}

// The menu only borrows the actions and is destroyed on return. A chosen action runs its own
// connected slot, so the result of exec is not needed.
void ImplantsTabWidget::ImplantsCustomContextMenuRequestedSlot(QPoint pos)
{
    const QList<QAction*> actions = ContextActions();
    if (actions.isEmpty())
        return;
    QMenu menu(this);
    for (QAction* action : actions) {
        if (action)
            menu.addAction(action);
        else
            menu.addSeparator();
    }
    menu.exec(list->mapToGlobal(pos));
}

// Handles three cases: a lock in force asks for the password to lift it, a lock that is set but
// not in force only brings a message, and no lock asks for a new password. Cancelling a password
// dialog leaves the lock as it was.
void ImplantsTabWidget::LockImplantsActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    if (scene->Locks().IsImplantsLocked() && ImplantsPanelScene::IsImplantsLockInForce(*scene)) {
        PasswordDialog dialog(false, this);
        dialog.Init(scene->lockTexts[Geometry::SceneLocks::kImplantsLock]);
        if (ModalRunner::Run(dialog) == QDialog::Accepted)
            scene->Locks().UnblockImplants(dialog.GetTextPassword().c_str());
    } else if (scene->Locks().IsImplantsLocked()) {
        QMessageBox box(QMessageBox::Information, tr("Implants lock"), tr("Implants are already locked!"),
                        QMessageBox::Ok, this);
        ModalRunner::Run(box);
    } else {
        PasswordDialog dialog(true, this);
        if (ModalRunner::Run(dialog) == QDialog::Accepted)
            scene->Locks().BlockImplants(
                dialog.GetTextPassword(),
                ApplicationSettings::ApplicationSettings::Instance().GetInstallationId().toStdString());
    }
    // Refreshes the panel after each of the three cases, since the lock decides whether the list
    // and the add action are enabled. The safety zones argument of the last SetStudy call is not
    // stored, so it is recovered from the enabled state of its box.
    if (study)
        SetStudy(study, showSafetyZones->isEnabled());
}

// The flag is stored before the checks, so IsVisibleFlag is right even when no study is open.
void ImplantsTabWidget::visibilityChangedSlot(bool value)
{
    visible = value;
    if (!study)
        return;
    // A superimposition study draws its implants from the two studies it joins.
    if (!study->superimposition)
        study->SetSidePanelShown(value);
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // The mode is set only on showing. Hiding leaves the scene in its current mode and just
    // reports the panel as hidden.
    if (value)
        scene->SetMode(5);
    scene->Panels().SetImplantsPanelShown(value);
    // Comes last, so that the views are told only after the mode and the panel state have their
    // new values.
    study->NotifyViewsChanged();
}

} // namespace Components
} // namespace Mivo
