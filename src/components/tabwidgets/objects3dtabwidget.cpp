// The objects panel's two lists (upper and lower jaw), its context menu and the controls
// that show and change the placement and transparency of the selection.
#include "components/tabwidgets/objects3dtabwidget.h"

#include "components/setup/findbestocclustionwidget.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/slider.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectspanel.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "math/matrix.h"
#include "math/point.h"
#include "studies/study.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace Mivo {
namespace Components {

using Geometry::GeometryGroup;
using Geometry::GeometryObject;
using Geometry::GeometryObjectTypes;

namespace {

// A group gets no row when its parameter record is excluded from the lists: the temporary
// multi-selection group stands for a selection, not for something the user made.
bool HasRow(const GeometryGroup* group)
{
    // A null group counts as having no row, which lets the callers test group pointers without a
    // check of their own.
    return group && group->GetId() != Geometry::Item3D::GetTemporaryGroupId();
}

// A group's row stands in the list of its first member's jaw; a group without member
// objects in the lower list.
bool IsUpperGroup(const Geometry::Geometry& scene, const GeometryGroup* group)
{
    // RebuildLists, SetCurrentRows and ItemChanged all place a group by this answer; if one of
    // them decided differently, its row numbers would point at other items. An empty group, or one
    // whose first member is null, goes to the lower list.
    const std::vector<GeometryObject*> members = scene.GetGeometryObjectsOfGroup(group->GetId());
    return !members.empty() && members.front() &&
           GeometryObjectTypes::IsUpperJawObject(members.front()->GetType());
}

// RebuildLists takes all flags from a row when this is false, and ListsNeedRebuild compares the
// enabled flag with it. Both must keep asking the same function, or each comparison would find a
// difference.
bool Objects3DTabWidgetIsEditable(const GeometryObject* /*object*/)
{
    // Every object of an open scene can be edited; the rows keep their flags.
    return true;
}

} // namespace

// Builds every control first and sets their state only at the end. Actions are made before the
// menu groups and tool buttons that refer to them, and widgets before SetStudy and
// UpdateTransformControls, which use them without null checks.
Objects3DTabWidget::Objects3DTabWidget(QWidget* parent) : TabVisibility(parent), study(nullptr)
{
    setObjectName(QStringLiteral("Objects3DTabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    // The two lists; one slot serves both, told which list spoke.
    auto* listsRow = new QHBoxLayout;
    // Pass 0 builds the upper jaw's list and pass 1 the lower one. Each lambda captures its own
    // list pointer, from which the slots tell the jaw.
    for (int jaw = 0; jaw < 2; ++jaw) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(jaw == 0 ? tr("Upper jaw") : tr("Lower jaw"), this));
        auto* list = new ListWidget(this);
        list->setObjectName(jaw == 0 ? QStringLiteral("UpperObjectsList")
                                     : QStringLiteral("LowerObjectsList"));
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        list->setMinimumHeight(160);
        column->addWidget(list, 1);
        listsRow->addLayout(column, 1);
        (jaw == 0 ? upperList : lowerList) = list;
        connect(list, &QListWidget::currentRowChanged, this,
                [this, list](int row) { CurrentRowChanged(row, list); });
        connect(list, &QListWidget::itemChanged, this,
                [this, list](QListWidgetItem* item) { ItemChanged(item, list); });
        connect(list, &ListWidget::mouseDoubleClickEvent, this,
                [this, list](QMouseEvent* event) { ItemDoubleClicked(event, list); });
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list](const QPoint& at) { CustomListContextMenuRequestedSlot(at, list); });
    }
    layout->addLayout(listsRow, 1);

    // The actions of the menu and of the tool buttons.
    auto* removeObject = MakeAction(QT_TR_NOOP("Remove object"), "RemoveObjectAction",
                                    &Objects3DTabWidget::RemoveObjectActionTriggered);
    auto* renameObject = MakeAction(QT_TR_NOOP("Change object name"), "ChangeObjectNameAction",
                                    &Objects3DTabWidget::ChangeObjectNameActionTriggered);
    auto* recolourObject = MakeAction(QT_TR_NOOP("Change object color"), "ChangeObjectColorAction",
                                      &Objects3DTabWidget::ChangeObjectColorActionTriggered);
    auto* removeHidden = MakeAction(QT_TR_NOOP("Remove all hidden objects"), "RemoveHiddenObjectsAction",
                                    &Objects3DTabWidget::RemoveHiddenObjectsActionTriggered);
    auto* duplicateObject = MakeAction(QT_TR_NOOP("Duplicate object"), "DuplicateObjectAction",
                                       &Objects3DTabWidget::DuplicateObjectActionTriggered);
    auto* reverseObject = MakeAction(QT_TR_NOOP("Reverse object"), "ReverseObjectAction",
                                     &Objects3DTabWidget::ReverseObjectActionTriggered);
    upperJawAction = MakeAction(QT_TR_NOOP("Show maxilla with teeth only"), "ShowMaxillaWithTeethOnlyAction",
                                &Objects3DTabWidget::ShowMaxillaWithTeethOnlyActionTriggered);
    lowerJawAction =
        MakeAction(QT_TR_NOOP("Show mandible with teeth only"), "ShowMandibleWithTeethOnlyAction",
                   &Objects3DTabWidget::ShowMandibleWithTeethOnlyActionTriggered);
    auto* showAll =
        MakeAction(QT_TR_NOOP("Show all"), "ShowAllAction", &Objects3DTabWidget::ShowAllActionTriggered);
    auto* hideAll =
        MakeAction(QT_TR_NOOP("Hide all"), "HideAllAction", &Objects3DTabWidget::HideAllActionTriggered);
    auto* properties = MakeAction(QT_TR_NOOP("Properties"), "ShowObjectPropertiesAction",
                                  &Objects3DTabWidget::ShowObjectPropertiesActionTriggered);
    auto* groupAll = MakeAction(QT_TR_NOOP("Create group from all visible objects"),
                                "CreateGroupFromAllVisibleObjectsAction",
                                &Objects3DTabWidget::CreateGroupFromAllVisibleObjectsActionTriggered);
    removeGroupAction = MakeAction(QT_TR_NOOP("Remove group (ungroup objects)"), "RemoveGroupAction",
                                   &Objects3DTabWidget::RemoveGroupActionTriggered);
    auto* recolourGroup = MakeAction(QT_TR_NOOP("Change group color"), "ChangeGroupColorAction",
                                     &Objects3DTabWidget::ChangeGroupColorActionTriggered);
    auto* renameGroup = MakeAction(QT_TR_NOOP("Change group name"), "ChangeGroupNameAction",
                                   &Objects3DTabWidget::ChangeGroupNameActionTriggered);
    auto* duplicateGroup = MakeAction(QT_TR_NOOP("Duplicate group"), "DuplicateGroupAction",
                                      &Objects3DTabWidget::DuplicateGroupActionTriggered);
    auto* reverseGroup = MakeAction(QT_TR_NOOP("Reverse group"), "ReverseGroupAction",
                                    &Objects3DTabWidget::ReverseGroupActionTriggered);
    // Kept as a member because SetStudy enables and disables it. The same action goes into both
    // the object menu and the group menu, so its state holds for both.
    exportAction = MakeAction(QT_TR_NOOP("Export object"), "ExportObjectAction",
                              &Objects3DTabWidget::ExportActionTriggered);
    QAction* exportObject = exportAction;
    auto* uploadObject = MakeAction(QT_TR_NOOP("Upload object"), "UploadObjectAction",
                                    &Objects3DTabWidget::UploadActionTriggered);
    auto* uploadWithScanBodies =
        MakeAction(QT_TR_NOOP("Upload object with scan bodies"), "UploadWithScanBodiesAction",
                   &Objects3DTabWidget::UploadWithScanBodiesActionTriggered);
    auto* cutByInserts = MakeAction(QT_TR_NOOP("Cut holes by inserts"), "CutObjectByInsertsAction",
                                    &Objects3DTabWidget::CutObjectByInsertsTriggered);
    auto* addInserts = MakeAction(QT_TR_NOOP("Add inserts to object"), "AddInsertsToObjectAction",
                                  &Objects3DTabWidget::AddInsertsToObjectTriggered);
    auto* addAbutments = MakeAction(QT_TR_NOOP("Add abutments to object"), "AddAbutmentsToObjectAction",
                                    &Objects3DTabWidget::AddAbutmentsToObjectTriggered);
    auto* cutByImplants = MakeAction(QT_TR_NOOP("Cut holes by implants"), "CutObjectByImplantsAction",
                                     &Objects3DTabWidget::CutObjectByImplantsTriggered);
    auto* createNerve = MakeAction(QT_TR_NOOP("Create nerve"), "CreateNerveAction",
                                   &Objects3DTabWidget::CreateNerveObjectActionTriggered);
    auto* nerveDiameter = MakeAction(QT_TR_NOOP("Change nerve diameter"), "SetNerveDiameterAction",
                                     &Objects3DTabWidget::SetNerveObjectDiameterActionTriggered);
    auto* nervePoints = MakeAction(QT_TR_NOOP("Set nerve points"), "SetNervePointsAction",
                                   &Objects3DTabWidget::SetNerveObjectPointsActionTriggered);
    auto* finishNervePoints = MakeAction(QT_TR_NOOP("Finish nerve points"), "FinishNervePointsAction",
                                         &Objects3DTabWidget::FinishSetNerveObjectPointsActionTriggered);
    auto* assignTooth = MakeAction(QT_TR_NOOP("Assign object as tooth"), "AssignObjectAsToothAction",
                                   &Objects3DTabWidget::AsignObjectAsToothActionTriggered);
    auto* resetAssign = MakeAction(QT_TR_NOOP("Reset asign tooth dialog"), "ResetAssignToothDialogAction",
                                   &Objects3DTabWidget::ResetAssignToothDialog);
    objectMovementsLockAction = MakeAction(QT_TR_NOOP("Objects movements lock"), "ObjectMovementsLockAction",
                                           &Objects3DTabWidget::ObjectMovementsLockActionTriggered);
    objectGroupingLockAction = MakeAction(QT_TR_NOOP("Objects grouping lock"), "ObjectGroupingLockAction",
                                          &Objects3DTabWidget::ObjectGroupingLockActionTriggered);
    // Despite the member's name, this action runs MoveUpToFirstContact. SetStudy shows it only for
    // model sets with an index other than 0, and the context menu adds it only when
    // IsSegmentationFinished says so.
    segmentationAction = MakeAction(QT_TR_NOOP("Move object up to first contact"),
                                    "MoveUpToFirstContactAction", &Objects3DTabWidget::MoveUpToFirstContact);
    auto* removeSmall = MakeAction(QT_TR_NOOP("Remove small objects"), "RemoveSmallObjectsAction",
                                   &Objects3DTabWidget::RemoveSmallObjectsActionTriggered);
    auto* phantom = MakeAction(QT_TR_NOOP("Add phantom tooth"), "AddPhantomToothAction",
                               &Objects3DTabWidget::AddPhantomToothActionTriggered);
    unattachAction = MakeAction(QT_TR_NOOP("Unattach attachments"), "UnattachAttachmentsAction",
                                &Objects3DTabWidget::UnattachAttachments);
    auto* initialPosition = MakeAction(QT_TR_NOOP("Set current position as initial"),
                                       "SetInitialPositionAction", &Objects3DTabWidget::SetInitialPosition);
    auto* optimize = MakeAction(QT_TR_NOOP("Optimization"), "OptimizationAction",
                                &Objects3DTabWidget::OptimizationActionTriggered);

    // Each of these vectors becomes one section of the context menu: AddActionsToMenu puts a
    // separator before its first entry. The order inside a vector is the order in the menu.
    objectActions = {removeObject, renameObject};
    selectedObjectActions = {
        recolourObject, properties,           duplicateObject, reverseObject, assignTooth,      exportObject,
        uploadObject,   uploadWithScanBodies, optimize,        removeSmall,   cutByInserts,     addInserts,
        addAbutments,   cutByImplants,        nerveDiameter,   nervePoints,   finishNervePoints};
    commonActions = {showAll,
                     hideAll,
                     removeHidden,
                     groupAll,
                     createNerve,
                     phantom,
                     resetAssign,
                     objectMovementsLockAction,
                     objectGroupingLockAction};
    // SetStudy hides these for the model set with index 0, and the context menu leaves them out
    // there too.
    modelSetActions = {initialPosition};
    // exportObject and uploadObject are the same QAction objects as in selectedObjectActions, not
    // copies; disabling one of them affects both menus.
    groupActions = {removeGroupAction, renameGroup,  recolourGroup, duplicateGroup,
                    reverseGroup,      exportObject, uploadObject};

    // The lock tool buttons.
    auto* lockRow = new QHBoxLayout;
    // The buttons show the very actions that the context menu uses, so text, icon and enabled
    // state set on a lock action reach the button without further code.
    for (QAction* lock : {objectMovementsLockAction, objectGroupingLockAction}) {
        auto* button = new QToolButton(this);
        button->setDefaultAction(lock);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        lockRow->addWidget(button);
    }
    lockRow->addStretch(1);
    layout->addLayout(lockRow);

    // Placement of the selection.
    auto* transformBox = new QGroupBox(tr("Transformation"), this);
    auto* grid = new QGridLayout(transformBox);
    grid->addWidget(new QLabel(tr("Translation"), transformBox), 0, 0);
    grid->addWidget(new QLabel(tr("Rotation"), transformBox), 1, 0);
    // Index i is the position on screen, not the scene's axis: the boxes stand in grid columns 1
    // to 3, while UpdateTransformControls and RotationValueChangedSlot reorder the axes and change
    // signs between boxes and scene.
    for (int i = 0; i < 3; ++i) {
        translation[i] = new DoubleSpinBox(transformBox);
        translation[i]->setObjectName(QStringLiteral("TranslationSpinBox%1").arg(i + 1));
        translation[i]->setRange(-1000.0, 1000.0);
        translation[i]->setDecimals(2);
        translation[i]->setSingleStep(0.1);
        grid->addWidget(translation[i], 0, i + 1);
        // The overload with the bool is chosen on purpose: the second argument is the record flag
        // that the slot passes on to TransformSelection. The plain one-argument signal does not
        // carry it.
        connect(translation[i], qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
                &Objects3DTabWidget::TranslationValueChangedSlot);
        rotation[i] = new DoubleSpinBox(transformBox);
        rotation[i]->setObjectName(QStringLiteral("RotationSpinBox%1").arg(i + 1));
        rotation[i]->setRange(-360.0, 360.0);
        rotation[i]->setDecimals(2);
        rotation[i]->setSingleStep(1.0);
        grid->addWidget(rotation[i], 1, i + 1);
        connect(rotation[i], qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
                &Objects3DTabWidget::RotationValueChangedSlot);
    }
    pivotCheckBox = new QCheckBox(tr("Use pivot point transformations"), transformBox);
    pivotCheckBox->setObjectName(QStringLiteral("UsePivotPointCheckBox"));
    grid->addWidget(pivotCheckBox, 2, 0, 1, 4);
    // Ticking the box moves nothing by itself; it only refreshes the fields, which then start from
    // zero.
    connect(pivotCheckBox, &QCheckBox::stateChanged, this,
            &Objects3DTabWidget::UsePivotPointTranslationStateChangedSlot);
    // MakeButton parents its buttons to the panel; adding them to the grid below moves them into
    // the transformation box.
    resetTransformButton = MakeButton(QT_TR_NOOP("Reset transformation"), "ResetTransformationButton",
                                      &Objects3DTabWidget::ResetTransformationsButtonTriggered);
    applyTransformButton = MakeButton(QT_TR_NOOP("Apply transformation"), "ApplyTransformationButton",
                                      &Objects3DTabWidget::ApplyTransformationsButtonTriggered);
    applyTransformOnAllButton =
        MakeButton(QT_TR_NOOP("Apply transformation on all"), "ApplyTransformationOnAllButton",
                   &Objects3DTabWidget::ApplyTransformationsOnAllButtonTriggered);
    grid->addWidget(resetTransformButton, 3, 0, 1, 4);
    grid->addWidget(applyTransformButton, 4, 0, 1, 4);
    grid->addWidget(applyTransformOnAllButton, 5, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Transparency"), transformBox), 6, 0);
    transparencySlider = new Slider(Qt::Horizontal, transformBox);
    transparencySlider->setObjectName(QStringLiteral("TransparencySlider"));
    // The slider counts hundredths of the colour's alpha: position 75 stands for 0.75 and the
    // upper end, 1000, for 10. The factor 100 in UpdateTransformControls and in the slider's slot
    // has to match this range.
    transparencySlider->setRange(0, 1000);
    grid->addWidget(transparencySlider, 6, 1, 1, 3);
    connect(transparencySlider, qOverload<int, bool>(&Slider::valueChanged), this,
            &Objects3DTabWidget::TransparencySliderValueChangedSlot);
    // Dragging in the views (the manipulator's arrows, the mouse and the wheel) moves jaws,
    // groups and objects only while this is on, so that a stray drag does not move a model.
    moveInViewsCheckBox = new QCheckBox(tr("Move objects in the views"), transformBox);
    moveInViewsCheckBox->setObjectName(QStringLiteral("MoveObjectsInViewsCheckBox"));
    grid->addWidget(moveInViewsCheckBox, 7, 0, 1, 4);
    connect(moveInViewsCheckBox, &QCheckBox::toggled, this, &Objects3DTabWidget::MoveObjectsInViewsToggled);
    layout->addWidget(transformBox);

    // Splitting and grouping.
    auto* splitRow = new QHBoxLayout;
    splitButton =
        MakeButton(QT_TR_NOOP("Split object"), "SplitObjectButton", &Objects3DTabWidget::SplitObjectClicked);
    cancelSplitButton = MakeButton(QT_TR_NOOP("Cancel split object"), "CancelSplitObjectButton",
                                   &Objects3DTabWidget::CancelSplitObjectClicked);
    splitRow->addWidget(splitButton);
    splitRow->addWidget(cancelSplitButton);
    layout->addLayout(splitRow);
    groupButton = new QPushButton(tr("Create group from visible"), this);
    groupButton->setObjectName(QStringLiteral("CreateGroupButton"));
    // The lambda drops the bool that clicked sends, so CreateGroupClicked is called without
    // arguments.
    connect(groupButton, &QPushButton::clicked, this, [this]() { CreateGroupClicked(); });
    layout->addWidget(groupButton);

    // Intraoral hole filling: three picked points mark the rim.
    intraoralBox = new QGroupBox(tr("Intraoral"), this);
    auto* intraoralRow = new QHBoxLayout(intraoralBox);
    intraoralSetPointsButton = MakeButton(QT_TR_NOOP("Set points"), "IntraoralSetPointsButton",
                                          &Objects3DTabWidget::IntraoralSetPointsButtonTriggered);
    intraoralInverseButton = MakeButton(QT_TR_NOOP("Inverse direction"), "IntraoralInverseButton",
                                        &Objects3DTabWidget::IntraoralInversePointsButtonTriggered);
    intraoralCreateButton = MakeButton(QT_TR_NOOP("Create"), "IntraoralCreateButton",
                                       &Objects3DTabWidget::IntraoralCreateButtonTriggered);
    // MakeButton made these children of the panel; they belong to the box, so that they are shown,
    // hidden and disabled along with it.
    for (QPushButton* button : {intraoralSetPointsButton, intraoralInverseButton, intraoralCreateButton}) {
        button->setParent(intraoralBox);
        intraoralRow->addWidget(button);
    }
    layout->addWidget(intraoralBox);

    findBestOcclusionButton = new QPushButton(tr("Find best occlusion"), this);
    findBestOcclusionButton->setObjectName(QStringLiteral("FindBestOcclusionButton"));
    layout->addWidget(findBestOcclusionButton);
    connect(findBestOcclusionButton, &QPushButton::clicked, this,
            &Objects3DTabWidget::FindBestOcclusionButtonClicked);

    // The starting state comes last, when every member is set. SetStudy(nullptr) clears the lists
    // and disables the buttons that need a scene; it does not touch the placement controls, hence
    // the separate call to UpdateTransformControls.
    UpdateLockIcons();
    SetStudy(nullptr);
    UpdateTransformControls();
}

// Creates an action owned by the panel, connects it and adds it to actions, where FindAction
// looks. The text must be a literal marked with QT_TR_NOOP, since tr gets only a variable here.
QAction* Objects3DTabWidget::MakeAction(const char* text, const char* name,
                                        void (Objects3DTabWidget::*slot)())
{
    auto* action = new QAction(tr(text), this);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, slot);
    actions.push_back(action);
    return action;
}

// Like MakeAction for push buttons, but without registration: FindAction does not find buttons.
// The panel is the parent until a layout or setParent moves the button elsewhere.
QPushButton* Objects3DTabWidget::MakeButton(const char* text, const char* name,
                                            void (Objects3DTabWidget::*slot)())
{
    auto* button = new QPushButton(tr(text), this);
    button->setObjectName(QLatin1String(name));
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

// Compares with the translated text, so the same search string may match in one language and not
// in another. The first match in order of creation wins; without a match the result is null.
QAction* Objects3DTabWidget::FindAction(const QString& text) const
{
    for (QAction* action : actions)
        if (action->text() == text)
            return action;
    return nullptr;
}

// Null without a study and also when the study has no active model set. The slots ask here each
// time instead of keeping a pointer, so they follow a change of the active set.
Geometry::Geometry* Objects3DTabWidget::GetScene() const
{
    return study ? study->GetActiveGeometry() : nullptr;
}

// ------------------------------------------------------------------ the lists

void Objects3DTabWidget::SetStudy(Studies::Study* value)
{
    // Stored first, because GetScene reads it. The rest works for a repeated call with the same
    // study as well: the lists are rebuilt only if ListsNeedRebuild asks for it, and the enabled
    // states are worked out afresh.
    study = value;
    Geometry::Geometry* scene = GetScene();
    if (!scene) {
        // Clearing emits row changes; the flag makes the list slots ignore them.
        listRefresh = true;
        upperList->clear();
        lowerList->clear();
        listRefresh = false;
        upperList->setEnabled(false);
        lowerList->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{splitButton, cancelSplitButton, groupButton,
                                                          intraoralSetPointsButton, intraoralInverseButton,
                                                          intraoralCreateButton, findBestOcclusionButton})
            w->setEnabled(false);
        segmentationAction->setEnabled(false);
        exportAction->setEnabled(false);
        return;
    }

    findBestOcclusionButton->setEnabled(true);
    intraoralSetPointsButton->setEnabled(true);
    // Inverting needs at least two picked points and creating needs exactly three: with two points
    // only the inverse button is on, with four the create button is off again.
    const int points = scene->GetSelectedObjectPointCount();
    intraoralInverseButton->setEnabled(points > 1);
    intraoralCreateButton->setEnabled(points == 3);
    segmentationAction->setEnabled(true);
    exportAction->setEnabled(scene->GetSelectedGeometryObject() || scene->GetSelectedGeometryGroup());
    const bool splitPicking = scene->GetToolMode() == 6;
    // A true result means here that grouping is locked, whatever the word "Open" suggests: it
    // switches off splitting and grouping below.
    const bool groupingLocked = scene->Locks().IsObjectGroupingLockOpen();
    // The study file may forbid splitting (its spare flag).
    const bool splitDisabled = study->spareFlag != 0;
    // Split and cancel exclude each other: the first needs tool mode 6 to be off, the second needs
    // it to be on. A study that forbids splitting disables both.
    splitButton->setEnabled(!splitPicking && !splitDisabled && !groupingLocked);
    cancelSplitButton->setEnabled(splitPicking && !splitDisabled);
    groupButton->setEnabled(scene->GetVisibleItemCount() > 0 && !groupingLocked);

    // The rows have to be up to date before SetCurrentRows, which sets the selection by row
    // number.
    if (ListsNeedRebuild(*scene))
        RebuildLists(*scene);
    SetCurrentRows(*scene);

    // What serves only the further model sets of a study.
    const bool additionalSet = study->GetActiveGeometryIndex() != 0;
    segmentationAction->setVisible(additionalSet);
    for (QAction* action : modelSetActions)
        action->setVisible(additionalSet);
}

// Decides whether the rows still match the scene, going from cheap counts to a comparison row by
// row, and stops at the first difference. It changes no widget, but may clear the scene's refresh
// flag at its end.
bool Objects3DTabWidget::ListsNeedRebuild(Geometry::Geometry& scene) const
{
    const std::vector<GeometryObject*>& objects = scene.GetGeometryObjects();
    const std::vector<GeometryGroup*>& groups = scene.GetGeometryGroups();
    int rows = int(objects.size());
    for (const GeometryGroup* group : groups)
        rows += HasRow(group);
    if (upperList->count() + lowerList->count() != rows)
        return true;
    int upperCount = 0;
    for (const GeometryObject* object : objects)
        upperCount += object && GeometryObjectTypes::IsUpperJawObject(object->GetType());
    if (upperList->count() != upperCount)
        return true;
    // Each jaw's objects against that list's leading rows.
    for (int jaw = 0; jaw < 2; ++jaw) {
        ListWidget* list = jaw == 0 ? upperList : lowerList;
        // Counts only the objects of this jaw, so it runs in step with the rows that RebuildLists
        // adds. With objects upper, lower, upper, the third object is compared with row 1 of the
        // upper list.
        int row = 0;
        for (const GeometryObject* object : objects) {
            if (!object)
                continue;
            const int code = object->GetType();
            const bool inJaw = jaw == 0 ? GeometryObjectTypes::IsUpperJawObject(code)
                                        : !GeometryObjectTypes::IsUpperJawObject(code);
            if (!inJaw)
                continue;
            const QListWidgetItem* item = list->item(row++);
            if (!item)
                return true;
            // Check mark, name and enabled flag are the parts of a row compared here. Whether a
            // row is hidden is not compared; such changes depend on the refresh flag below.
            if ((item->checkState() == Qt::Checked) != object->GetVisibleFlag())
                return true;
            if (item->text() != QString::fromStdWString(object->GetName()))
                return true;
            if (((item->flags() & Qt::ItemIsEnabled) != 0) != Objects3DTabWidgetIsEditable(object))
                return true;
        }
    }
    // Nothing the rows show differs: the scene says whether its list changed otherwise.
    const bool changed = scene.objectListRefresh != 0;
    // The flag is used up as it is read, so that it does not ask for a rebuild again on the next
    // call. It is reached only when the comparisons above found no difference.
    scene.objectListRefresh = 0;
    return changed;
}

// Adds the objects first and the groups after them, each in the scene's order. SetCurrentRows and
// ItemChanged count in exactly this order to get from a row to its item, so a different order here
// needs the same change there. The current row is lost; SetStudy restores it afterwards.
void Objects3DTabWidget::RebuildLists(Geometry::Geometry& scene)
{
    // Two guards: the flag stops the panel's own slots, and the blockers below keep the lists from
    // emitting signals to anyone while they are half filled.
    listRefresh = true;
    {
        const QSignalBlocker upperBlock(upperList);
        const QSignalBlocker lowerBlock(lowerList);
        upperList->clear();
        lowerList->clear();
        for (GeometryObject* object : scene.GetGeometryObjects()) {
            if (!object)
                continue;
            auto* item = new QListWidgetItem(QString::fromStdWString(object->GetName()));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            item->setCheckState(object->GetVisibleFlag() ? Qt::Checked : Qt::Unchecked);
            if (!Objects3DTabWidgetIsEditable(object))
                item->setFlags(Qt::NoItemFlags);
            // The roles tell CurrentRowChanged what the row stands for. An object stores its type
            // code as id and has both further roles set, even when their value is 0.
            item->setData(kIdRole, object->GetType());
            item->setData(kUngroupedRole, object->IsInGroup() ? 0u : 1u);
            item->setData(kTemporaryRole, object->IsInTemporaryGroup() ? 1u : 0u);
            const bool upper = GeometryObjectTypes::IsUpperJawObject(object->GetType());
            ListWidget* list = upper ? upperList : lowerList;
            list->addItem(item);
            // The group's own row stands for its members.
            if (object->IsInGroup() && !object->IsInTemporaryGroup())
                item->setHidden(true);
            if (scene.IsAttachmentVisible(object))
                item->setHidden(true);
        }
        for (GeometryGroup* group : scene.GetGeometryGroups()) {
            if (!HasRow(group))
                continue;
            auto* item = new QListWidgetItem(QString::fromStdWString(group->GetName()));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            item->setCheckState(group->IsVisible() ? Qt::Checked : Qt::Unchecked);
            const std::vector<GeometryObject*> members = scene.GetGeometryObjectsOfGroup(group->GetId());
            if (!members.empty() && !Objects3DTabWidgetIsEditable(members.front()))
                item->setFlags(Qt::NoItemFlags);
            // kTemporaryRole is left unset on purpose: its absence is how CurrentRowChanged tells
            // a group's row from an object's.
            item->setData(kIdRole, group->GetId());
            item->setData(kUngroupedRole, 0u);
            (IsUpperGroup(scene, group) ? upperList : lowerList)->addItem(item);
        }
    }
    listRefresh = false;
}

// Finds the row of the scene's selection by counting as RebuildLists adds: objects, then groups,
// with a counter for each jaw. With objects upper, lower, upper and the last one selected, the
// upper list gets row 1 and the lower list -1, which clears its current row.
void Objects3DTabWidget::SetCurrentRows(Geometry::Geometry& scene)
{
    bool isObject = true;
    int selected = -1;
    scene.GetSelection(&isObject, &selected);
    int upperRow = -1;
    int lowerRow = -1;
    int upperCount = 0;
    int lowerCount = 0;
    for (const GeometryObject* object : scene.GetGeometryObjects()) {
        if (!object)
            continue;
        const bool upper = GeometryObjectTypes::IsUpperJawObject(object->GetType());
        // The reference picks the counter of the item's jaw, so the increment at the end of the
        // pass reaches the right list. The row is taken before the increment because rows start at
        // 0.
        int& count = upper ? upperCount : lowerCount;
        if (isObject && object->GetType() == selected)
            (upper ? upperRow : lowerRow) = count;
        ++count;
    }
    for (const GeometryGroup* group : scene.GetGeometryGroups()) {
        if (!HasRow(group))
            continue;
        const bool upper = IsUpperGroup(scene, group);
        int& count = upper ? upperCount : lowerCount;
        if (!isObject && group->GetId() == selected)
            (upper ? upperRow : lowerRow) = count;
        ++count;
    }
    // The selection comes from the scene here; without the guards, setting the rows would send it
    // back through CurrentRowChanged as if the user had clicked.
    listRefresh = true;
    {
        const QSignalBlocker upperBlock(upperList);
        const QSignalBlocker lowerBlock(lowerList);
        upperList->setCurrentRow(upperRow);
        lowerList->setCurrentRow(lowerRow);
    }
    listRefresh = false;
    // The lists take input only while this call returns true. UpdateTransformControls puts the
    // same condition on reading and editing the placement.
    const bool enabled = scene.IsPickingPlanePoints();
    upperList->setEnabled(enabled);
    lowerList->setEnabled(enabled);
}

// Carries a row chosen by the user to the scene. Changes made by the panel itself are stopped by
// listRefresh, and row -1 ends at the missing item.
void Objects3DTabWidget::CurrentRowChanged(int row, ListWidget* list)
{
    Geometry::Geometry* scene = GetScene();
    if (listRefresh || !scene || !list)
        return;
    const QListWidgetItem* item = list->item(row);
    if (!item)
        return;
    // A row that belongs to the temporary multi-selection first has the selection groups removed,
    // so that the object is then selected by itself.
    if (item->data(kTemporaryRole).toUInt() == 1)
        scene->RemoveSelectionGroups();
    // The last argument is true for objects and false for groups. An object in a named group has
    // kUngroupedRole 0, but its kTemporaryRole is set and therefore valid, so it still counts as
    // an object; a group has 0 and no valid kTemporaryRole.
    Geometry::SelectListItem(*scene, item->data(kIdRole).toInt(),
                             item->data(kUngroupedRole).toUInt() == 1 ||
                                 item->data(kTemporaryRole).isValid());
}

// Applies a changed check mark to the visibility of the object or group behind the row. The item
// is found by position, not by its stored id, so the counting must follow the order used in
// RebuildLists.
void Objects3DTabWidget::ItemChanged(QListWidgetItem* item, ListWidget* list)
{
    Geometry::Geometry* scene = GetScene();
    if (listRefresh || !scene || !item || !list)
        return;
    const bool upper = list == upperList;
    const auto inJaw = [upper](int code) {
        return upper ? GeometryObjectTypes::IsUpperJawObject(code)
                     : !GeometryObjectTypes::IsUpperJawObject(code);
    };
    const int row = list->row(item);
    const bool checked = item->checkState() == Qt::Checked;
    // Runs on from the objects into the groups without a reset: with three objects in this list,
    // row 3 is its first group. The increment stands in the comparison, so passed items are
    // counted too.
    int count = 0;
    for (GeometryObject* object : scene->GetGeometryObjects()) {
        if (!object || !inJaw(object->GetType()))
            continue;
        if (count++ != row)
            continue;
        object->SetVisible(checked, nullptr);
        // Keeps attachments and their carrier in step: an attachment recalculates its own axes,
        // while any other object has each of its attachments copy the tooth frame again.
        if (object->IsAttachment())
            object->CalculateAxes();
        else
            for (GeometryObject* attachment : object->GetAttachments())
                if (attachment)
                    attachment->CopyToothFrame();
        return;
    }
    for (GeometryGroup* group : scene->GetGeometryGroups()) {
        if (!HasRow(group))
            continue;
        if (IsUpperGroup(*scene, group) != upper)
            continue;
        if (count++ != row)
            continue;
        group->SetVisible(checked, nullptr);
        return;
    }
}

// The place of the click chooses the action. Outside the check area it renames; inside, the left
// half recolours and the rest toggles the movement lock. With a check area from x 0 to 39 the
// centre is 19, so x 10 recolours and x 25 toggles the lock.
void Objects3DTabWidget::ItemDoubleClicked(QMouseEvent* event, ListWidget* list)
{
    if (!event || !list || !GetScene())
        return;
    QListWidgetItem* item = list->itemAt(event->pos());
    const QRect check = list->GetItemCheckRect(item);
    if (!item || !check.contains(event->pos())) {
        RenameSelectedObject();
        RenameSelectedGroup();
    } else if (event->pos().x() < check.center().x()) {
        RecolourSelectedObject();
        RecolourSelectedGroup();
    } else {
        ToggleSelectedObjectMovementLock();
    }
}

// Adds the actions as one section. The separator comes only before the first real action and only
// if the menu already has entries, so neither an empty section nor the top of the menu gets a
// stray line.
void Objects3DTabWidget::AddActionsToMenu(QMenu& menu, const std::vector<QAction*>& group)
{
    bool first = true;
    for (QAction* action : group) {
        if (!action)
            continue;
        if (first && !menu.actions().isEmpty())
            menu.addSeparator();
        first = false;
        menu.addAction(action);
    }
}

// The menu follows what is selected in the scene, object or group, while the list that was clicked
// decides between the maxilla and the mandible entry.
void Objects3DTabWidget::CustomListContextMenuRequestedSlot(const QPoint& position, ListWidget* list)
{
    Geometry::Geometry* scene = GetScene();
    if (!scene || !list)
        return;
    bool isObject = true;
    int selected = -1;
    scene->GetSelection(&isObject, &selected);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ObjectsContextMenu"));
    if (isObject) {
        if (scene->GetGeometryObjects().empty())
            return;
        // This asks for the current row of the clicked list. When the selection lies in the other
        // jaw's list, this one has no current row and gets the short menu.
        if (list->currentRow() >= 0) {
            AddActionsToMenu(menu, objectActions);
            GeometryObject* object = scene->GetSelectedGeometryObject();
            if (object)
                AddActionsToMenu(menu, selectedObjectActions);
            AddActionsToMenu(menu, {list == upperList ? upperJawAction : lowerJawAction});
            AddActionsToMenu(menu, commonActions);
            if (study->GetActiveGeometryIndex() != 0) {
                AddActionsToMenu(menu, modelSetActions);
                if (scene->Picking().IsSegmentationFinished())
                    AddActionsToMenu(menu, {segmentationAction});
                if (object && object->IsCutWithAttachments())
                    AddActionsToMenu(menu, {unattachAction});
            }
        } else {
            // Without a row the actions that need no selection still serve the list.
            AddActionsToMenu(menu, {list == upperList ? upperJawAction : lowerJawAction});
            AddActionsToMenu(menu, commonActions);
        }
    } else {
        if (scene->GetGeometryGroups().empty())
            return;
        // Refreshed each time the menu opens, because the grouping lock may have changed since the
        // last time.
        removeGroupAction->setEnabled(!scene->Locks().IsObjectGroupingLockOpen());
        // Joined into one vector so that group and common actions form a single section, without a
        // separator between them.
        std::vector<QAction*> entries = groupActions;
        entries.insert(entries.end(), commonActions.begin(), commonActions.end());
        AddActionsToMenu(menu, entries);
        if (scene->Picking().IsSegmentationFinished())
            AddActionsToMenu(menu, {segmentationAction});
    }
    if (menu.actions().isEmpty())
        return;
    // Points to a local object and is valid only while exec runs; it is reset right after so that
    // nobody keeps a pointer to a destroyed menu.
    contextMenu = &menu;
    menu.exec(list->viewport()->mapToGlobal(position));
    contextMenu = nullptr;
}

// ------------------------------------------------------------------ placement controls

void Objects3DTabWidget::UpdateTransformControls()
{
    // The value slots return early while this is set. Otherwise writing the fields one after
    // another could move the selection with a mixture of old and new numbers.
    transformRefresh = true;
    float angles[3] = {0.0f, 0.0f, 0.0f};
    float moves[3] = {0.0f, 0.0f, 0.0f};
    int sliderValue = 1000;
    bool sliderEnabled = false;
    bool movable = false;
    bool movementsLocked = false;
    objectMovementsLockAction->setEnabled(false);
    objectGroupingLockAction->setEnabled(false);
    Geometry::Geometry* scene = GetScene();
    if (scene) {
        objectMovementsLockAction->setEnabled(true);
        objectGroupingLockAction->setEnabled(true);
        movementsLocked = scene->Locks().IsObjectMovementsLockOpen();
        GeometryObject* object = scene->GetSelectedGeometryObject();
        // A selected object takes precedence: the group is looked up only when there is none. A
        // hidden object therefore leaves the fields at zero and locked instead of falling back to
        // its group.
        GeometryGroup* group = object ? nullptr : scene->GetSelectedGeometryGroup();
        const bool objectShown = object && object->IsVisible();
        const bool groupShown = group && group->IsVisible();
        if (scene->IsPickingPlanePoints()) {
            if (objectShown) {
                scene->Placement().GetItemRotationAndTranslation(object, angles, moves);
                movable = scene->IsSelectionMoveable();
            } else if (groupShown) {
                movable = scene->Placement().GetGeometryGroupTransform(group, angles, moves) &&
                          scene->IsSelectionMoveable();
            }
        }
        if (objectShown)
            sliderValue = int(object->GetParameters().color.alpha * 100.0f + 0.5f);
        else if (groupShown)
            sliderValue = int(group->GetParameters().color.alpha * 100.0f + 0.5f);
        sliderEnabled = objectShown || groupShown || scene->notesTabVisible != 0;
    }
    // The slider has a guard of its own, so that showing the alpha value does not write it back to
    // the selection.
    transparencyRefresh = true;
    transparencySlider->setValue(sliderValue);
    transparencySlider->setEnabled(sliderEnabled);
    transparencySlider->update();
    transparencyRefresh = false;

    // As with grouping, a true IsObjectMovementsLockOpen blocks: the fields and buttons open only
    // for a movable selection without that lock.
    const bool editable = movable && !movementsLocked;
    {
        // The toggled slot looks at no refresh flag, so the signal itself is blocked here;
        // otherwise showing the state would set it in the scene again.
        const QSignalBlocker blocker(moveInViewsCheckBox);
        moveInViewsCheckBox->setChecked(scene && scene->Placement().objectsMoveEnabled != 0);
    }
    moveInViewsCheckBox->setEnabled(scene != nullptr);
    for (int i = 0; i < 3; ++i) {
        translation[i]->setEnabled(editable);
        rotation[i]->setEnabled(editable);
    }
    pivotCheckBox->setEnabled(editable);
    resetTransformButton->setEnabled(editable);
    applyTransformButton->setEnabled(editable);
    applyTransformOnAllButton->setEnabled(editable);

    // In pivot mode the fields hold a change to be made rather than the present placement, so
    // every refresh puts them back to zero.
    if (pivotCheckBox->isChecked()) {
        for (int i = 0; i < 3; ++i) {
            translation[i]->SetValue(0.0);
            rotation[i]->SetValue(0.0);
        }
    } else {
        // Converts from the scene's axes to the panel's: moves of (1, 2, 3) show as -1, 3, -2 and
        // angles of (10, 20, 30) as 10, -30, 20. RotationValueChangedSlot does the exact reverse,
        // so both have to be changed together.
        translation[0]->SetValue(-moves[0]);
        translation[1]->SetValue(moves[2]);
        translation[2]->SetValue(-moves[1]);
        rotation[0]->SetValue(angles[0]);
        rotation[1]->SetValue(-angles[2]);
        rotation[2]->SetValue(angles[1]);
    }
    transformRefresh = false;
}

void Objects3DTabWidget::MoveObjectsInViewsToggled(bool on)
{
    if (Geometry::Geometry* scene = GetScene())
        scene->Panels().SetObjectsMoveEnabled(on);
}

// Serves all six fields. The value passed in is not used: the slot reads every field, because
// TransformSelection takes rotation and translation together.
void Objects3DTabWidget::RotationValueChangedSlot(double /*value*/, bool record)
{
    Geometry::Geometry* scene = GetScene();
    if (transformRefresh || !scene)
        return;
    // Reverse of the conversion in UpdateTransformControls: fields 10, -30, 20 give angles (10,
    // 20, 30), and fields -1, 3, -2 give moves (1, 2, 3).
    const Math::Vector angles(float(rotation[0]->value()), float(rotation[2]->value()),
                              float(-rotation[1]->value()));
    const Math::Vector moves(float(-translation[0]->value()), float(-translation[2]->value()),
                             float(translation[1]->value()));
    scene->Placement().TransformSelection(angles, moves, pivotCheckBox->isChecked(), record);
}

void Objects3DTabWidget::TranslationValueChangedSlot(double value, bool record)
{
    RotationValueChangedSlot(value, record);
}

// Writes the slider's hundredths back as alpha, so position 250 sets 2.5. A hidden selection is
// left unchanged, and an object takes precedence over a group as in UpdateTransformControls.
void Objects3DTabWidget::TransparencySliderValueChangedSlot(int value, bool record)
{
    Geometry::Geometry* scene = GetScene();
    if (transparencyRefresh || !scene)
        return;
    if (GeometryObject* object = scene->GetSelectedGeometryObject()) {
        if (object->IsVisible())
            object->SetTransparency(float(value) / 100.0f, record);
    } else if (GeometryGroup* group = scene->GetSelectedGeometryGroup()) {
        if (group->IsVisible())
            group->SetTransparency(float(value) / 100.0f, record);
    }
}

void Objects3DTabWidget::UsePivotPointTranslationStateChangedSlot(int /*state*/)
{
    UpdateTransformControls();
}

// Passes on real changes only, so repeated calls with the same value do not set the scene's mode
// or send notifications again.
void Objects3DTabWidget::SetTabActive(bool value)
{
    if (value != active)
        visibilityChangedSlot(value);
}

void Objects3DTabWidget::visibilityChangedSlot(bool visible)
{
    // Remembered even without a scene, so that SetTabActive compares with the right state later.
    active = visible;
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    if (visible)
        scene->SetMode(6);
    scene->Panels().SetObjectsPanelVisible(visible);
    // Sent last, when mode and panel state are already set for those who react to it. The study
    // cannot be null here, since GetScene returned a scene.
    study->NotifyObjectsChanged();
}

void Objects3DTabWidget::FindBestOcclusionButtonClicked()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    // One use: made, filled, run modally and deleted.
    std::unique_ptr<FindBestOcclustionWidget> dialog(new FindBestOcclustionWidget(this));
    dialog->FillTargets(scene);
    if (dialog->exec() == QDialog::Accepted)
        scene->FindBestOcclusion(dialog->GetParameters());
}

} // namespace Components
} // namespace Mivo
