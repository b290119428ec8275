// The contour panel: its construction, how it is given the study and fills its pages for
// the scene's segmentation step, what happens when its tab is shown or hidden, its tips,
// progress dialog and worker reports.
#include "components/tabwidgets/contourtabwidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/dialogs/tipdialog.h"
#include "components/measurements/measurementedit.h"
#include "components/views/baseviewwidget.h"
#include "components/windowhost.h"
#include "contours/segmentationscene.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scenedisplay.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesegmentation.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {


// Wide enough for a two-digit tooth number in the edit's own font, frame and padding (the
// style sheet's too), so that no digit is cut off whatever the theme and the font size.
int ToothEditWidth(QLineEdit* edit)
{
    // The option is filled by hand because QLineEdit offers its own filled option to subclasses
    // only. initFrom sets the general widget state but not the line width, so the frame width is
    // asked from the style separately.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    // The caller must set the text margins and polish the edit first, since both enter the result.
    // With the chart's margins of -2 on each side the sum is 4 - 2 - 2 = 0, which leaves exactly
    // the width of "88" for the text.
    const QMargins margins = edit->textMargins();
    // QLineEdit keeps two pixels free on each side of its text.
    const QSize text(edit->fontMetrics().horizontalAdvance(QStringLiteral("88")) + 4 + margins.left() +
                         margins.right(),
                     edit->fontMetrics().height());
    // The edits of the tooth being worked on get a border two pixels wide, one more on each
    // side than the themes' edits.
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width() + 2;
}

// Value of activeTooth while no tooth is selected. It lies outside 0-31, so range checks on a
// tooth index reject it and the comparison with an edit's index never matches.
constexpr int kNoTooth = 99999;

// Blue fill for the selected tooth in the picking steps, the cone steps and the last step. The
// border width of two pixels is the one ToothEditWidth makes room for.
const char* const kActiveStyle =
    "background:none;background-color: rgb(64, 64, 255);border-width: 2px;border-color: rgb(255, 64, 64)";
// Red fill for a tooth with no contour or with fewer than four points, used in steps 1 and 2.
const char* const kMissingStyle =
    "background:none;background-color: rgb(255, 0, 0);border-width: 2px;border-color: rgb(255, 64, 64)";
// Green fill for a tooth that has at least four contour points, used in steps 1 and 2.
const char* const kContouredStyle =
    "background:none;background-color: rgb(0, 255, 0);border-width: 2px;border-color: rgb(255, 64, 64)";
// Border without a fill, for the selected tooth in the checking steps 3 and 4, where the fill
// colours are not handed out.
const char* const kCheckedActiveStyle = "background:none;border-width: 2px;border-color: rgb(255, 64, 64)";

// FDI number of a tooth index: 11-18, 21-28 for 0-15, 31-38, 41-48 for 16-31.
int FdiOfIndex(int index)
{
    // The index must be 0-31, as a larger one would read past this table. Index 19 gives 19 / 8 =
    // 2, so quadrant 3, and 19 % 8 = 3, so position 4: tooth 34.
    static const int quadrants[4] = {1, 2, 3, 4};
    return quadrants[index / 8] * 10 + index % 8 + 1;
}

// Switches visibility and enabled state together, so that a group of tools hidden by one step
// comes back usable when another step shows it. The list may be empty; its pointers must not be
// null.
void ShowAll(const std::vector<QWidget*>& widgets, bool show)
{
    for (QWidget* widget : widgets) {
        widget->setVisible(show);
        widget->setEnabled(show);
    }
}

} // namespace

// The study as the spin box's undo record sees it: the active scene takes the value back.
class ContourTabWidget::StudyTarget : public History::Components::HistoryContourTabStudyTarget
{
public:
    // Keeps the panel and not the study: the study is asked for at each call, so an undo after a
    // change of study acts on the one the panel holds at that moment.
    explicit StudyTarget(ContourTabWidget* panel) : panel(panel) {}
    void SetActiveGeometryContourSelection(int32_t value) override
    {
        // Without a study or an active scene the value is dropped silently.
        if (Studies::Study* s = panel->GetStudy())
            if (Geometry::Geometry* scene = s->GetActiveGeometry())
                Contours::SetContourValue(*scene, value);
    }
    void NotifyFirst() override
    {
        if (Studies::Study* s = panel->GetStudy())
            s->NotifyActionsChanged();
    }

private:
    // Not owned; the panel creates this object and hands itself in, so it has to outlive it.
    ContourTabWidget* panel;
};

// The order of construction matters: the bar and both pages come first, then the tip dialog and
// its anchor, which is a button of the segmentation page, and at the end the first call of
// SetStudy, which works on all of these widgets.
ContourTabWidget::ContourTabWidget(QWidget* parent)
    : TabVisibility(parent), mainWindowWidget(parent), viewOwner(WindowHost::Of(parent)),
      contourSpinBoxState(new History::Components::ContourTabSelection()), studyTarget(new StudyTarget(this))
{
    setObjectName(QStringLiteral("ContourTabWidget"));
    // Matches the value 1 that BuildSegmentationPage gives the spin box, so that the recorded
    // state and the box agree before the first edit.
    contourSpinBoxState->first = 1;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(LayoutMargins());
    column->setSpacing(LayoutSpacing());

    BuildActions();
    column->addWidget(viewBar);

    segmentationBox = new QWidget(this);
    segmentationBox->setObjectName(QStringLiteral("segmentationBox"));
    BuildSegmentationPage(segmentationBox);
    column->addWidget(segmentationBox);

    setupBox = new QWidget(this);
    setupBox->setObjectName(QStringLiteral("setupBox"));
    BuildSetupPage(setupBox);
    column->addWidget(setupBox);
    column->addStretch(1);

    tipDialog = new TipDialog(this, this);
    tipAnchor = nextButton;
    setWindowTitle(tr("Teeth Segmentation"));
    // Puts the panel into its state without a study through the same code as later updates. It has
    // to stay behind both page builders, because the update functions use their widgets without
    // null checks.
    SetStudy(nullptr);
}

ContourTabWidget::~ContourTabWidget() = default;

// Creates the switches and commands once and connects them. Later code only changes their
// visibility, through ShowViewActions, or disables the whole bar while there is no study.
void ContourTabWidget::BuildActions()
{
    // The switches and the attachment commands sit in the menus of two tool buttons, so
    // that the panel keeps the side dock's width.
    viewBar = new QToolBar(this);
    viewBar->setObjectName(QStringLiteral("contourViewBar"));
    auto* viewMenu = new QMenu(tr("View"), this);
    viewMenu->setObjectName(QStringLiteral("contourViewMenu"));
    auto* attachmentMenu = new QMenu(tr("Attachments"), this);
    attachmentMenu->setObjectName(QStringLiteral("contourAttachmentMenu"));
    for (QMenu* menu : {viewMenu, attachmentMenu}) {
        auto* button = new QToolButton(viewBar);
        button->setText(menu->title());
        button->setMenu(menu);
        // A click on the button opens the menu at once, as the button has no command of its own.
        button->setPopupMode(QToolButton::InstantPopup);
        // The name is derived from the menu's, for example contourViewMenuButton for
        // contourViewMenu, so the menu's object name has to be set before this loop.
        button->setObjectName(menu->objectName() + QStringLiteral("Button"));
        viewBar->addWidget(button);
    }
    // Makes a switch owned by the panel and puts it in the given menu. The switches are connected
    // through triggered, which Qt emits for a user's action but not for setChecked, so setting a
    // check mark from code does not run its slot.
    auto checkable = [this](QMenu* menu, const QString& text, const char* name) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        menu->addAction(action);
        return action;
    };
    showBracketsAction = checkable(viewMenu, tr("Brackets"), "showBracketsAction");
    showGingivaAction = checkable(viewMenu, tr("Hide gingiva"), "showGingivaAction");
    showArchesAction = checkable(viewMenu, tr("Arches"), "showArchesAction");
    showBracketsOnWiresAction = checkable(viewMenu, tr("Brackets on wires"), "showBracketsOnWiresAction");
    showOnlySelectedToothAction =
        checkable(viewMenu, tr("Only selected tooth"), "showOnlySelectedToothAction");
    showToothContoursAction = checkable(viewMenu, tr("Only contours"), "showToothContoursAction");
    automaticallyUpdateOcclusionAction =
        checkable(viewMenu, tr("Update occlusion"), "automaticallyUpdateOcclusionAction");
    useSecondPivotPointAction = checkable(viewMenu, tr("Second pivot point"), "useSecondPivotPointAction");
    movementRestrictionAction = checkable(viewMenu, tr("Movement restriction"), "movementRestrictionAction");
    connect(showBracketsAction, &QAction::triggered, this, &ContourTabWidget::ShowBracketsActionTriggered);
    connect(showGingivaAction, &QAction::triggered, this, &ContourTabWidget::ShowGingivaAction);
    connect(showArchesAction, &QAction::triggered, this, &ContourTabWidget::ShowArchesActionTriggered);
    connect(showBracketsOnWiresAction, &QAction::triggered, this,
            &ContourTabWidget::ShowBracketsOnWiresActionTriggered);
    connect(showOnlySelectedToothAction, &QAction::triggered, this,
            &ContourTabWidget::ShowOnlySelectedToothActionTriggered);
    connect(showToothContoursAction, &QAction::triggered, this,
            &ContourTabWidget::ShowToothContoursActionTriggered);
    connect(automaticallyUpdateOcclusionAction, &QAction::triggered, this,
            &ContourTabWidget::AutomaticallyUpdateOcclusionActionTriggered);
    connect(useSecondPivotPointAction, &QAction::triggered, this,
            &ContourTabWidget::UseSecondPivotPointActionTriggered);
    connect(movementRestrictionAction, &QAction::triggered, this, &ContourTabWidget::SetMovementRestriction);

    loadAttachmentAction = new QAction(tr("Load attachment"), this);
    loadAttachmentAction->setObjectName(QStringLiteral("loadAttachmentAction"));
    loadNegativeAttachmentAction = new QAction(tr("Load negative attachment"), this);
    loadNegativeAttachmentAction->setObjectName(QStringLiteral("loadNegativeAttachmentAction"));
    newLoadAttachmentAction = new QAction(tr("Attachment from catalogue"), this);
    newLoadAttachmentAction->setObjectName(QStringLiteral("newLoadAttachmentAction"));
    attachmentMenu->addAction(loadAttachmentAction);
    attachmentMenu->addAction(loadNegativeAttachmentAction);
    attachmentMenu->addAction(newLoadAttachmentAction);
    // Both loading commands share one slot and differ in its flag, true for a negative attachment.
    // The lambda also drops the checked value that triggered would pass, which would otherwise
    // land in that flag.
    connect(loadAttachmentAction, &QAction::triggered, this,
            [this]() { LoadAttachmentActionTriggered(false); });
    connect(loadNegativeAttachmentAction, &QAction::triggered, this,
            [this]() { LoadAttachmentActionTriggered(true); });
    connect(newLoadAttachmentAction, &QAction::triggered, this,
            &ContourTabWidget::NewLoadAttachmentActionTriggered);
    disableAttachmentsAction = checkable(attachmentMenu, tr("Hide attachments"), "disableAttachmentsAction");
    disableNegativeAttachmentsAction =
        checkable(attachmentMenu, tr("Hide negative attachments"), "disableNegativeAttachmentsAction");
    disableOtherAttachmentsAction =
        checkable(attachmentMenu, tr("Hide other attachments"), "disableOtherAttachmentsAction");
    detectCollisionAction = checkable(attachmentMenu, tr("Collisions"), "detectCollisionAction");
    calculatePenetrationAction = checkable(attachmentMenu, tr("Penetration"), "calculatePenetrationAction");
    connect(disableAttachmentsAction, &QAction::triggered, this,
            &ContourTabWidget::DisableAttachmentsActionTriggered);
    connect(disableNegativeAttachmentsAction, &QAction::triggered, this,
            &ContourTabWidget::DisableNegativeAttachmentsActionTriggered);
    connect(disableOtherAttachmentsAction, &QAction::triggered, this,
            &ContourTabWidget::DisableOtherAttachmentsActionTriggered);
    connect(detectCollisionAction, &QAction::triggered, this,
            &ContourTabWidget::DetectCollisionActionTriggered);
    // The slot takes a number and not a bool, so the switch's state is turned into 1 or 0 here.
    connect(calculatePenetrationAction, &QAction::triggered, this,
            [this](bool on) { CalculatePenetrationActionTriggered(on ? 1 : 0); });
}

// Builds the controls of all the wizard's steps at once and sorts them into lists such as
// contourTools and coneTools. UpdateSegmentationPage then picks what a step shows by switching
// these lists, so a new tool has to join one of them or be switched there by itself.
void ContourTabWidget::BuildSegmentationPage(QWidget* page)
{
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);

    stepBox = new QGroupBox(tr("Teeth segmentation"), page);
    auto* stepColumn = new QVBoxLayout(stepBox);
    // Seven texts serve the eight steps 0-7. ShowStepControls maps steps 0 and 1 to the first and
    // a later step to the text at step - 1, so step 4 shows the fourth, on checking the lower jaw.
    // The order here must follow that mapping.
    const QString instructions[7] = {
        tr("Start the segmentation: the model is analysed and you choose the mode."),
        tr("Lower jaw: pick at least four points around each lower tooth, then press Next."),
        tr("Upper jaw: check the contours; create or pick again the missing ones."),
        tr("Lower jaw: check the contours; create or pick again the missing ones."),
        tr("Upper jaw: set the cone of each tooth."),
        tr("Lower jaw: set the cone of each tooth."),
        tr("The teeth are cut. Press Next to prepare the set-up."),
    };
    for (const QString& text : instructions) {
        auto* label = new QLabel(text, stepBox);
        label->setWordWrap(true);
        stepInstructionLabels.push_back(label);
        stepColumn->addWidget(label);
    }
    // Steps 0 and 1 share the first text; picking on the upper jaw is said there too.
    static_cast<QLabel*>(stepInstructionLabels[0])
        ->setText(tr("Upper jaw: select a tooth and pick at least four points around it; then the next "
                     "tooth. Press Next when done."));

    stepProgressFrame = new QFrame(stepBox);
    auto* progressRow = new QHBoxLayout(stepProgressFrame);
    progressRow->setContentsMargins(0, 0, 0, 0);
    // Number i is stored at position i - 1, the offset ShowStepProgress uses when it colours them.
    for (int i = 1; i <= 7; ++i) {
        auto* label = new QLabel(QString::number(i), stepProgressFrame);
        label->setAlignment(Qt::AlignCenter);
        stepProgressLabels.push_back(label);
        progressRow->addWidget(label);
    }
    stepColumn->addWidget(stepProgressFrame);

    auto* buttons = new QWidget(stepBox);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    previousButton = new QPushButton(tr("Previous"), buttons);
    previousButton->setObjectName(QStringLiteral("previousButton"));
    nextButton = new QPushButton(tr("Next"), buttons);
    nextButton->setObjectName(QStringLiteral("nextButton"));
    cancelButton = new QPushButton(tr("Cancel segmentation"), buttons);
    cancelButton->setObjectName(QStringLiteral("cancelSegmentationButton"));
    buttonRow->addWidget(previousButton);
    buttonRow->addWidget(nextButton);
    buttonRow->addWidget(cancelButton);
    stepColumn->addWidget(buttons);
    connect(previousButton, &QPushButton::clicked, this, &ContourTabWidget::PreviousClickedSlot);
    connect(nextButton, &QPushButton::clicked, this, &ContourTabWidget::NextStep);
    connect(cancelButton, &QPushButton::clicked, this, &ContourTabWidget::CancelClickedSlot);
    column->addWidget(stepBox);

    // The 32 tooth edits in the dental chart's order: upper 18..11 21..28, lower 48..41 31..38.
    auto* chart = new QWidget(page);
    chart->setObjectName(QStringLiteral("toothChart"));
    // Sixteen edits side by side must fit the side dock: no padding round the numbers (the
    // theme's edits have some), the width taken from the numbers themselves.
    chart->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px; }"));
    auto* grid = new QGridLayout(chart);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The edits are stored by tooth index, not by their place in the chart, so that StyleJawEdits
    // can use the same index for the edit and for the scene's contour.
    toothEdits.resize(32, nullptr);
    for (int index = 0; index < 32; ++index) {
        auto* edit = new MeasurementEdit(chart);
        const int fdi = FdiOfIndex(index);
        edit->SetType(QString::number(fdi), index);
        edit->setText(QString::number(fdi));
        edit->setAlignment(Qt::AlignCenter);
        // The number may use the two pixels QLineEdit keeps free on each side: sixteen edits
        // with a number each must fit the side dock.
        edit->setTextMargins(-2, 0, -2, 0);
        // Qt normally applies the style sheet when a widget is first shown. Without this call the
        // width below would be measured with the font and padding from before the style sheet.
        edit->ensurePolished();
        edit->setFixedWidth(ToothEditWidth(edit));
        edit->setObjectName(QStringLiteral("toothEdit%1").arg(fdi));
        const int quadrant = index / 8;
        const int position = index % 8;
        const int row = quadrant < 2 ? 0 : 1;
        // Quadrants 1 and 4 run from the middle to the left, the other two from the middle to the
        // right. Index 0 (tooth 11) goes to column 7 and index 7 (tooth 18) to column 0, while
        // index 8 (tooth 21) goes to column 8. Index 24 (tooth 41) stands in row 1, again in
        // column 7.
        const int col = (quadrant == 0 || quadrant == 3) ? 7 - position : 8 + position;
        grid->addWidget(edit, row, col);
        connect(edit, &MeasurementEdit::FocusIn, this, &ContourTabWidget::EditFocusInSlot);
        toothEdits[size_t(index)] = edit;
    }
    column->addWidget(chart);

    // How contours are picked; the contour tools below also serve the checking steps.
    contourStepsGroup = new QGroupBox(tr("Contour"), page);
    auto* hintColumn = new QVBoxLayout(contourStepsGroup);
    auto* hint =
        new QLabel(tr("Select a tooth above, then right-click at least four points on the gum around "
                      "it. A point can be dragged with the left mouse button."),
                   contourStepsGroup);
    hint->setWordWrap(true);
    hintColumn->addWidget(hint);
    column->addWidget(contourStepsGroup);
    auto* toolRow = new QWidget(page);
    auto* contourColumn = new QGridLayout(toolRow);
    contourColumn->setContentsMargins(0, 0, 0, 0);
    auto* addPoint = new QPushButton(tr("Add point"), toolRow);
    auto* removePoint = new QPushButton(tr("Remove point"), toolRow);
    auto* cancelPoint = new QPushButton(tr("Cancel"), toolRow);
    auto* removeContour = new QPushButton(tr("Remove contour"), toolRow);
    auto* spinLabel = new QLabel(tr("Drag"), toolRow);
    contourSpinBox = new QSpinBox(toolRow);
    contourSpinBox->setObjectName(QStringLiteral("contourSpinBox"));
    contourSpinBox->setRange(0, 10);
    // Set before the signals are connected, so that this starting value does not reach the slot
    // while the panel is still being built.
    contourSpinBox->setValue(1);
    contourSpinBox->setToolTip(tr("Contour points that follow a dragged point on each side"));
    // Two rows, so that the panel stays as narrow as the side dock.
    int cell = 0;
    for (QWidget* widget : std::initializer_list<QWidget*>{addPoint, removePoint, cancelPoint, removeContour,
                                                           spinLabel, contourSpinBox}) {
        // Three cells to a row: the label is cell 4 and goes to row 1, column 1, and the spin box
        // is cell 5 and goes right beside it. Another widget put in front of them would move the
        // pair and might split it over two rows.
        contourColumn->addWidget(widget, cell / 3, cell % 3);
        contourTools.push_back(widget);
        ++cell;
    }
    connect(addPoint, &QPushButton::clicked, this, &ContourTabWidget::AddPointToContourButtonClickedSlot);
    connect(removePoint, &QPushButton::clicked, this, &ContourTabWidget::RemovePointFromContourClickedSlot);
    connect(cancelPoint, &QPushButton::clicked, this, &ContourTabWidget::CanceLastActionClickedSlot);
    connect(removeContour, &QPushButton::clicked, this, &ContourTabWidget::RemoveContourButtonClickedSlot);
    // Typing or stepping changes the value live; the finished edit is the one undo step.
    connect(contourSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int value) { valueChangedSpinBoxSlot(value, false); });
    // Qt emits editingFinished on Enter and when the focus leaves the box, even if the number was
    // not changed, so the slot has to expect a final call with the value it already knows.
    connect(contourSpinBox, &QSpinBox::editingFinished, this,
            [this]() { valueChangedSpinBoxSlot(contourSpinBox->value(), true); });
    column->addWidget(toolRow);

    createContourButton = new QPushButton(tr("Create contour"), page);
    createContourButton->setObjectName(QStringLiteral("createContourButton"));
    connect(createContourButton, &QPushButton::clicked, this,
            &ContourTabWidget::CreateContourButtonClickedSlot);
    column->addWidget(createContourButton);

    // Accepting and searching are steps of the wizard itself; their buttons stay hidden.
    auto* accept = new QPushButton(tr("Accept contours"), page);
    auto* find = new QPushButton(tr("Find contours"), page);
    connect(accept, &QPushButton::clicked, this, &ContourTabWidget::AcceptAllContoursButtonClickedSlot);
    connect(find, &QPushButton::clicked, this, &ContourTabWidget::FindContoursButtonClickedSlot);
    // Kept in a list so that they can be hidden as a group; the calls of ShowAcceptTools in
    // UpdateSegmentationPage all pass false.
    acceptTools = {accept, find};
    column->addWidget(accept);
    column->addWidget(find);
    auto* removeA = new QPushButton(tr("Remove"), page);
    auto* removeB = new QPushButton(tr("Remove all"), page);
    auto* removeC = new QLabel(page);
    removeTools = {removeA, removeB, removeC};
    connect(removeA, &QPushButton::clicked, this, &ContourTabWidget::RemoveContourButtonClickedSlot);
    connect(removeB, &QPushButton::clicked, this, &ContourTabWidget::CancelClickedSlot);
    for (QWidget* widget : removeTools)
        column->addWidget(widget);

    auto* cones = new QWidget(page);
    auto* coneRow = new QHBoxLayout(cones);
    coneRow->setContentsMargins(0, 0, 0, 0);
    auto* coneLabel = new QLabel(tr("Cone size"), cones);
    coneSizeSpinBox = new QSpinBox(cones);
    coneSizeSpinBox->setObjectName(QStringLiteral("coneSizeSpinBox"));
    coneSizeSpinBox->setRange(0, 10);
    coneRotationSlider = new QSlider(Qt::Horizontal, cones);
    coneRotationSlider->setObjectName(QStringLiteral("coneRotationSlider"));
    coneRotationSlider->setRange(-180, 180);
    coneRotationSlider->setToolTip(tr("Cone rotation"));
    coneRow->addWidget(coneLabel);
    coneRow->addWidget(coneSizeSpinBox);
    coneRow->addWidget(coneRotationSlider);
    coneTools = {coneLabel, coneSizeSpinBox, coneRotationSlider};
    // Same division as for the drag value: the flag is false for a change under way and true for
    // the finished one.
    connect(coneSizeSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int value) { valueChangedConeSpinBoxSlot(value, false); });
    connect(coneSizeSpinBox, &QSpinBox::editingFinished, this,
            [this]() { valueChangedConeSpinBoxSlot(coneSizeSpinBox->value(), true); });
    // sliderMoved is emitted while the user drags the handle, not when setValue is called from
    // code, so a position set by the program does not come back as an edit. The release then
    // delivers the final value with the flag set.
    connect(coneRotationSlider, &QSlider::sliderMoved, this,
            [this](int value) { valueChangedConeRotationSlot(value, false); });
    connect(coneRotationSlider, &QSlider::sliderReleased, this,
            [this]() { valueChangedConeRotationSlot(coneRotationSlider->value(), true); });
    column->addWidget(cones);

    contourInfoLabel = new QLabel(page);
    column->addWidget(contourInfoLabel);
    cutNoteLabel = new QLabel(page);
    cutNoteLabel->setObjectName(QStringLiteral("cutNoteLabel"));
    cutNoteLabel->setWordWrap(true);
    // Stays hidden until UpdateSegmentationPage finds the scene at step 7 with a note to show.
    cutNoteLabel->hide();
    column->addWidget(cutNoteLabel);
}

// ------------------------------------------------------------------ scenes and messages

Geometry::Geometry* ContourTabWidget::SetupScene() const
{
    // An existing scene is preferred, because the fallback below may make a new set-up scene. Code
    // that merely refreshes or asks should call ExistingSetupScene instead.
    if (Geometry::Geometry* existing = ExistingSetupScene())
        return existing;
    return study ? study->GetSetupGeometry() : nullptr;
}

Geometry::Geometry* ContourTabWidget::ExistingSetupScene() const
{
    // A comparison has no scene for the wizard to work on, even if one of its model sets is marked
    // as a set-up.
    if (!study || study->comparison)
        return nullptr;
    Geometry::Geometry* active = study->GetActiveGeometry();
    // The active set-up scene wins over the others, so that with several of them the panel works
    // on the one in front of the user. Otherwise the first one in index order is taken.
    if (active && active->setupScene)
        return active;
    for (int i = 0; i < study->GetGeometryCount(); ++i)
        if (Geometry::Geometry* scene = study->GetGeometry(i))
            if (scene->setupScene)
                return scene;
    // Without a set-up model set, an active one that is being (or has been) cut into teeth
    // is the one the wizard works on; no copy is made of it.
    if (active &&
        (active->Segmentation().GetSegmentationStep() > 0 || active->Picking().IsSegmentationFinished()))
        return active;
    return nullptr;
}

Geometry::Geometry* ContourTabWidget::ActiveScene() const
{
    return study ? study->GetActiveGeometry() : nullptr;
}

namespace {

// A function-local static, made at first use and shared by all panels of the process. It starts
// out empty, which makes Message show real boxes.
ContourTabWidget::MessageSink& Sink()
{
    static ContourTabWidget::MessageSink sink;
    return sink;
}

} // namespace

// The sink stays in force until it is replaced; setting an empty one brings the real message boxes
// back.
void ContourTabWidget::SetMessageSinkForTests(MessageSink sink)
{
    Sink() = std::move(sink);
}

QMessageBox::StandardButton ContourTabWidget::Message(QMessageBox::Icon icon, QWidget* parent,
                                                      const QString& title, const QString& text,
                                                      QMessageBox::StandardButtons buttons)
{
    // The sink's return value stands for the button pressed, so callers go on exactly as after a
    // real answer. The parent is not passed to it.
    if (Sink())
        return Sink()(icon, title, text, buttons);
    // exec runs an event loop of its own until the user answers, so other events can be handled
    // before this returns, and callers should not rely on unchanged state afterwards.
    QMessageBox box(icon, title, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Tells the study that commands and views may be out of date. Without a study it does nothing, so
// callers need no check.
void ContourTabWidget::Announce()
{
    if (!study)
        return;
    study->NotifyActionsChanged();
    study->NotifyViewsChanged();
}

// ------------------------------------------------------------------ tab and study

void ContourTabWidget::SetTabActive(bool value)
{
    visibilityChangedSlot(value);
}

int ContourTabWidget::GetContourSpinBoxValue() const
{
    return contourSpinBox->value();
}

// Serves both a change of study and a refresh: called again with the same study it keeps the cut's
// note and updates title, check boxes and page. A null study is allowed and leads to the empty
// state of both pages.
void ContourTabWidget::SetStudy(Studies::Study* newStudy)
{
    // A note belongs to the cut of the study it was made in.
    if (newStudy != study)
        cutNote.clear();
    study = newStudy;
    // Stays set while the controls are filled from the scene and is cleared at the end. A return
    // added in between would leave it set.
    updating = true;
    for (QCheckBox* box : {showCurvesCheckBox, curvesGlobalScopeCheckBox, simulateSoftTissueCheckBox})
        box->setEnabled(study != nullptr);
    viewBar->setEnabled(study != nullptr);
    Geometry::Geometry* active = ActiveScene();
    if (study && active) {
        showCurvesCheckBox->setChecked(active->curvesShown != 0);
        curvesGlobalScopeCheckBox->setChecked(active->curvesGlobalScope != 0);
        simulateSoftTissueCheckBox->setChecked(active->IsSoftTissueMovementSimulated());
        // Narrows what the loop above enabled: the scope of the curves can be chosen only while
        // curves are shown.
        curvesGlobalScopeCheckBox->setEnabled(active->curvesShown != 0);
        QString suffix;
        // The letter is shown only if there is more than one model set. It counts from A, so index
        // 0 gives " - A" and index 2 gives " - C".
        if (study->GetGeometryCount() > 1)
            suffix =
                QStringLiteral(" - ") + QChar(QLatin1Char('A').unicode() + study->GetActiveGeometryIndex());
        const int step = active->Segmentation().GetSegmentationStep();
        // A finished segmentation alone does not lead to the set-up page. A scene that is finished
        // but still at step 7 stays in the wizard; finished and at step 0 it goes to the set-up.
        if (!active->Picking().IsSegmentationFinished() || (step >= 1 && step <= 7)) {
            setWindowTitle(tr("Teeth Segmentation") + suffix);
            setupBox->hide();
            UpdateSegmentationPage(study);
        } else {
            setWindowTitle(tr("Setup") + suffix);
            segmentationBox->hide();
            UpdateSetupPage(study);
        }
    } else {
        // Without an active scene both pages are updated, since neither has been chosen and each
        // has to clear what it showed before.
        UpdateSegmentationPage(study);
        UpdateSetupPage(study);
    }
    updating = false;
}

// Brings the wizard page in line with the scene's step: first the parts common to all steps, then
// one case for each step or pair of steps. The cases set the tool groups explicitly, shown or
// hidden, because the user can move backwards as well as forwards and nothing may be left over
// from another step.
void ContourTabWidget::UpdateSegmentationPage(Studies::Study* s)
{
    // A refresh never makes the set-up scene; showing the panel or a step does.
    Geometry::Geometry* g = s == study ? ExistingSetupScene() : nullptr;
    // The cut's note stays with the cut's step: going back to the contours or on to the
    // set-up leaves it behind.
    cutNoteLabel->setVisible(g && g->Segmentation().GetSegmentationStep() == 7 && !cutNote.isEmpty());
    // With no scene to work on the page falls back to the look of step 0: the first instruction
    // and Next are shown, so the wizard can still be started, while the tools are hidden and the
    // tooth edits disabled. Cancel is offered only if there is a study.
    if (!g) {
        ShowContourTools(false);
        ShowAcceptTools(false);
        ShowRemoveTools(false);
        ShowConeTools(false);
        ResetToothEdits(false);
        ShowStepProgress(0, false);
        contourStepsGroup->hide();
        ShowSetupGroup(false);
        ShowStepControls(0);
        ShowViewActions(false, false);
        setupBox->hide();
        // Clearing the box changes its current index, and the blocker keeps that from being
        // handled as a choice by the user. The index is -1 afterwards, a value
        // visibilityChangedSlot treats as a case of its own.
        const QSignalBlocker blocker(setupPictureComboBox);
        setupPictureComboBox->clear();
        createContourButton->hide();
        cancelButton->setVisible(s != nullptr);
        return;
    }
    // Brackets are switched off while the wizard's page is up. The test avoids touching the
    // display on each refresh.
    if (g->AreBracketsShown())
        g->Display().SetShowBrackets(false, false, nullptr);
    setupBox->hide();
    {
        const QSignalBlocker blocker(setupPictureComboBox);
        setupPictureComboBox->clear();
    }
    {
        // The values come from the scene here. Without the blockers valueChanged would send them
        // straight back through the slots as if the user had typed them.
        const QSignalBlocker coneBlocker(coneSizeSpinBox);
        const QSignalBlocker contourBlocker(contourSpinBox);
        coneSizeSpinBox->setValue(g->Segmentation().GetConeSize());
        contourSpinBox->setValue(g->Segmentation().GetContourValue());
    }
    segmentationBox->show();
    ShowViewActions(false, true);
    cancelButton->show();

    const int s_ = g->Segmentation().GetSegmentationStep();
    // A tooth index, or kNoTooth. Inside this function it hides the member of the same name, which
    // visibilityChangedSlot sets to whether the tab is shown.
    const int active = g->GetParameters().activeTooth;
    switch (s_) {
    case 0:
        ShowStepControls(0);
        ShowStepProgress(0, false);
        ShowContourTools(false);
        ShowAcceptTools(false);
        ShowRemoveTools(false);
        ShowConeTools(false);
        ResetToothEdits(false);
        contourStepsGroup->hide();
        createContourButton->hide();
        // Only a move to step 0 from another step, seen while the tab is active, clears the flag,
        // so that the next showing of the tab may offer the start again. A plain refresh at step 0
        // leaves the flag alone; otherwise the offer would return each time.
        if (s_ != shownStep && IsTabActive()) {
            shownStep = s_;
            segmentationOffered = false;
        }
        break;
    // In steps 1-6 the odd step of each pair is for the upper jaw and the even one for the lower.
    // The controls are the same, and StyleJawEdits makes the difference.
    case 1:
    case 2:
        shownStep = s_;
        contourStepsGroup->show();
        ShowStepProgress(s_, true);
        ShowStepControls(s_);
        ShowContourTools(true);
        ShowAcceptTools(false);
        ShowRemoveTools(false);
        ShowConeTools(false);
        createContourButton->hide();
        StyleJawEdits(g, s_);
        break;
    case 3:
    case 4:
        shownStep = s_;
        contourStepsGroup->hide();
        ShowStepProgress(s_, true);
        ShowStepControls(s_);
        ShowContourTools(true);
        ShowAcceptTools(false);
        ShowRemoveTools(false);
        ShowConeTools(false);
        createContourButton->hide();
        StyleJawEdits(g, s_);
        // The range check keeps kNoTooth away from the contour lookup. With no tooth selected the
        // button stays hidden, and with one selected it appears only if the contour is missing or
        // unfinished.
        if (active >= 0 && active < 32) {
            const Contours::ToothContour* contour = g->GetToothContour(active);
            createContourButton->setVisible(!contour || !contour->IsFinished());
            createContourButton->setEnabled(true);
        }
        break;
    case 5:
    case 6:
        shownStep = s_;
        contourStepsGroup->hide();
        ShowStepProgress(s_, true);
        ShowStepControls(s_);
        ShowContourTools(false);
        ShowAcceptTools(false);
        ShowRemoveTools(false);
        ShowConeTools(true);
        createContourButton->hide();
        StyleJawEdits(g, s_);
        break;
    // Both jaws are open to selection again, but neither contour nor cone tools are shown, because
    // the cut has been made.
    case 7:
        shownStep = 7;
        contourStepsGroup->hide();
        ShowStepProgress(7, true);
        ShowStepControls(7);
        ShowContourTools(false);
        ShowAcceptTools(false);
        ShowRemoveTools(false);
        ShowConeTools(false);
        ShowSetupGroup(false);
        createContourButton->hide();
        StyleJawEdits(g, 7);
        break;
    // A step outside 0-7 leaves the step's controls as they were.
    default:
        break;
    }
}

// Colours and enables the 32 tooth edits for a step. They show which teeth still need work and
// also limit what can be selected, because a disabled edit takes no focus and the selection starts
// from FocusIn.
void ContourTabWidget::StyleJawEdits(Geometry::Geometry* g, int step)
{
    const int active = g->GetParameters().activeTooth;
    // Needed as a case of its own: 7 is odd, so the rule in the next line alone would disable the
    // lower jaw in the last step.
    const bool both = step == 7;
    const bool upper = step % 2 == 1;
    for (int index = 0; index < 32; ++index) {
        MeasurementEdit* edit = toothEdits[size_t(index)];
        const bool thisJaw = both || (upper ? index <= 15 : index >= 16);
        if (!thisJaw) {
            edit->setStyleSheet(QString());
            edit->setEnabled(false);
            continue;
        }
        // Enabled first for the whole jaw, then disabled again below for teeth without a contour
        // from step 3 on. In steps 1 and 2 all sixteen stay enabled, as that is where contours are
        // picked.
        edit->setEnabled(true);
        const Contours::ToothContour* contour = g->GetToothContour(index);
        if (step <= 2) {
            // The selection is tested before the number of points, so the selected tooth is blue
            // even if its contour is complete. It turns green or red once another tooth is
            // selected and the edits are styled again.
            if (index == active)
                edit->setStyleSheet(QString::fromLatin1(kActiveStyle));
            else if (!contour || contour->points.size() < 4)
                edit->setStyleSheet(QString::fromLatin1(kMissingStyle));
            else
                edit->setStyleSheet(QString::fromLatin1(kContouredStyle));
        } else if (step <= 4) {
            // Tested before the missing contour, so a selected tooth without one stays enabled.
            // That is a case in which UpdateSegmentationPage offers to create the contour.
            if (index == active) {
                edit->setStyleSheet(QString::fromLatin1(kCheckedActiveStyle));
            } else if (!contour) {
                edit->setEnabled(false);
            } else {
                edit->setStyleSheet(QString());
            }
        } else {
            if (index == active) {
                edit->setStyleSheet(QString::fromLatin1(kActiveStyle));
            } else if (!contour) {
                edit->setEnabled(false);
            } else {
                edit->setStyleSheet(QString());
            }
        }
    }
}

// Hides all instructions and both buttons first and then shows what the step needs, so the result
// does not depend on the step before. A negative step hides the whole box. Cancel is not handled
// here but in UpdateSegmentationPage.
void ContourTabWidget::ShowStepControls(int step)
{
    stepBox->setVisible(step >= 0);
    stepBox->setEnabled(step >= 0);
    for (QWidget* label : stepInstructionLabels) {
        label->hide();
        label->setEnabled(false);
    }
    for (QPushButton* button : {previousButton, nextButton}) {
        button->hide();
        button->setEnabled(false);
    }
    if (step < 0 || step > 7)
        return;
    // Steps 0 and 1 share the first text: step 0 and step 1 give position 0, step 2 gives 1 and
    // step 7 gives 6, the last one.
    QWidget* label = stepInstructionLabels[size_t(step <= 1 ? 0 : step - 1)];
    label->show();
    label->setEnabled(true);
    previousButton->show();
    // Previous keeps its place but is disabled in steps 0 and 1, which have no earlier step to
    // return to.
    previousButton->setEnabled(step >= 2);
    nextButton->show();
    nextButton->setEnabled(true);
}

// Colours the numbers 1-7 by progress. In step 3 the numbers 1 and 2 are green, 3 is red and 4-7
// are black.
void ContourTabWidget::ShowStepProgress(int step, bool visible)
{
    // All are set back to black first; after a step backwards a number would otherwise keep its
    // green or red.
    for (QLabel* label : stepProgressLabels)
        label->setStyleSheet(QStringLiteral("color: black;"));
    stepProgressFrame->setVisible(visible);
    for (QLabel* label : stepProgressLabels)
        label->setVisible(visible && step != 0);
    if (step < 1 || step > 7)
        return;
    for (int i = 1; i < step; ++i)
        stepProgressLabels[size_t(i - 1)]->setStyleSheet(QStringLiteral("color: green;"));
    stepProgressLabels[size_t(step - 1)]->setStyleSheet(QStringLiteral("color: red;"));
}

void ContourTabWidget::ShowContourTools(bool show)
{
    ShowAll(contourTools, show);
}

void ContourTabWidget::ShowAcceptTools(bool show)
{
    ShowAll(acceptTools, show);
}

void ContourTabWidget::ShowRemoveTools(bool show)
{
    ShowAll(removeTools, show);
}

void ContourTabWidget::ShowConeTools(bool show)
{
    ShowAll(coneTools, show);
}

// Takes the edits back to their plain look for the states in which no tooth can be chosen, and
// clears the line of contour information with them.
void ContourTabWidget::ResetToothEdits(bool enabled)
{
    for (MeasurementEdit* edit : toothEdits) {
        edit->setStyleSheet(QString());
        // A widget that already has the focus gets no new focus event when it is clicked, so the
        // focus is given up here to let the same tooth be chosen again later.
        edit->clearFocus();
        edit->setEnabled(enabled);
    }
    contourInfoLabel->clear();
}

void ContourTabWidget::ShowSetupGroup(bool visible)
{
    setupStepGroup->setVisible(visible);
    // The selected tooth's own slider follows the step slider; the page never shows it.
    setupToothSliderBox->hide();
    setupToothSlider->hide();
}

// The two flags stand for three states: (true, false) shows the set-up switches, (false, true)
// only the contour switch, and (false, false) none of them. With both true nothing is shown
// either, as each group requires the other flag to be off.
void ContourTabWidget::ShowViewActions(bool show, bool contoursOnly)
{
    const bool setup = show && !contoursOnly;
    for (QAction* action :
         {showBracketsAction, showGingivaAction, showArchesAction, showBracketsOnWiresAction,
          showOnlySelectedToothAction, automaticallyUpdateOcclusionAction, useSecondPivotPointAction,
          movementRestrictionAction})
        action->setVisible(setup);
    showCurvesCheckBox->setVisible(setup);
    showToothContoursAction->setVisible(!show && contoursOnly);
}

// ------------------------------------------------------------------ tips and visibility

void ContourTabWidget::ShowTip(const QString& text, QWidget* anchor)
{
    // Tips are a user setting, read at each call, so a change takes effect with the next tip. A
    // missing anchor also suppresses the tip, because there would be nothing to place it next to.
    if (!anchor || !ApplicationSettings::ApplicationSettings::Instance().showTips)
        return;
    // The dialog is reused, so its check mark is set again each time; it is true here because tips
    // are known to be on at this point. Text and place are set before it is shown.
    tipDialog->SetChecked(true);
    tipDialog->SetText(text);
    tipDialog->MoveNextTo(anchor);
    tipDialog->show();
}

void ContourTabWidget::ShowConeTip()
{
    if (!study || dockRearranging || study->superimposition)
        return;
    // Looks only for an existing scene, so that asking for a tip does not make a set-up copy of
    // the model.
    Geometry::Geometry* g = ExistingSetupScene();
    // The segmentation stage is read through a getter separate from the step's. The two numbers
    // must not be mixed up when conditions are compared.
    if (g && g->Segmentation().GetSegmentationStage() == 4)
        ShowTip(tr("To change tooth axis please select tooth on a contour tab.\nThen add the cones."),
                tipAnchor);
}

// Runs in two parts. The first, for the scene's panel flag, the perspective and the collisions,
// applies even while docks are rearranged or the study is superimposed. The second, which
// activates the set-up scene, offers the start and shows tips, is skipped in those cases.
void ContourTabWidget::visibilityChangedSlot(bool visible)
{
    active = visible;
    Geometry::Geometry* g = nullptr;
    if (study) {
        g = SetupScene();
        // The set-up panel flag of the scene: picking contour points and the set-up drawing
        // follow it.
        if (g)
            g->Panels().ShowSetupTab(visible);
    }
    bool collisions = visible && g;
    if (viewOwner && g) {
        // The current layout may be missing or of another kind; it then counts as not being in
        // perspective.
        auto* layout = qobject_cast<BaseViewWidget*>(viewOwner->GetCurrentLayout());
        const bool perspective = layout && layout->IsPerspective();
        const int picture = setupPictureComboBox->currentIndex();
        if (!visible) {
            // Undoes what showing the tab did: with a picture at index 1 or above the view leaves
            // perspective when the tab is shown, and returns to it here when the tab is hidden.
            if (picture >= 1 && !perspective)
                viewOwner->SetPerspectiveViewWithoutViewReset(true, nullptr);
            else if (g->GetTiltFlag())
                viewOwner->RepaintViews();
            tipDialog->hide();
            collisions = false;
        } else if (picture == -1) {
            if (!perspective)
                viewOwner->SetPerspectiveViewWithoutViewReset(true, nullptr);
            // If the perspective is left as it is, a tilted scene still needs repainting, because
            // its drawing depends on whether the tab is shown.
            if (g->GetTiltFlag())
                viewOwner->RepaintViews();
        } else if (picture >= 1 && perspective) {
            viewOwner->SetPerspectiveViewWithoutViewReset(false, nullptr);
        }
    } else if (!visible) {
        tipDialog->hide();
    }
    if (collisions) {
        // A single selected object is preferred to a group. Collisions are worked out for either,
        // the penetration depth only for the object. With nothing selected neither is calculated.
        if (Geometry::GeometryObject* selected = g->GetSelectedGeometryObject()) {
            g->Picking().DetectCollisionsOfObject(selected);
            g->Picking().CalculatePenetrationDepth(selected);
        } else if (Geometry::GeometryGroup* group = g->GetSelectedGeometryGroup()) {
            g->Picking().DetectCollisionsOfGroup(group);
        }
    }
    // From here on the change is taken as the user really opening or leaving the tab.
    if (!study || dockRearranging || study->superimposition)
        return;
    // Without a scene there is nothing to start, so the offer is marked as made.
    // UpdateSegmentationPage clears the mark when a scene comes back to step 0 from another step.
    if (!g) {
        if (visible)
            segmentationOffered = true;
        return;
    }
    g->Panels().SetContourTabVisible(visible);
    if (!visible) {
        tipDialog->hide();
        return;
    }
    // The set-up scene is made active before the menus of the model sets are updated, so that they
    // are filled from the new state.
    study->ActivateSetupGeometry();
    if (viewOwner)
        viewOwner->UpdateModelSetMenus();
    // A study whose other model set is already in the wizard (or cut) is not offered a
    // second start on its set-up copy.
    bool elsewhere = false;
    // The scene g itself is left out of the search, since its own progress does not speak against
    // an offer. One other scene past step 0, or finished, is enough.
    for (int i = 0; i < study->GetGeometryCount(); ++i)
        if (Geometry::Geometry* scene = study->GetGeometry(i))
            elsewhere = elsewhere || (scene != g && (scene->Segmentation().GetSegmentationStep() > 0 ||
                                                     scene->Picking().IsSegmentationFinished()));
    if (elsewhere)
        segmentationOffered = true;
    if (!segmentationOffered)
        OfferStart(g, nullptr);
    // Read after the offer, because accepting it may have moved the scene on. The tips below
    // should fit the state the user now sees.
    const int stage = g->Segmentation().GetSegmentationStage();
    const int tooth = g->GetParameters().activeTooth;
    // A tip on selecting a tooth is pointless once one is selected, so these cases require
    // kNoTooth.
    if ((stage == 0 || stage == 1) && tooth == kNoTooth) {
        ShowTip(tr("To start defining contours please select tooth on a contour tab."), tipAnchor);
    } else if ((stage == 3 || stage == 4) && tooth == kNoTooth) {
        ShowTip(tr("To change tooth axis please select tooth on a contour tab.\nThen clip teeth."),
                tipAnchor);
    } else if (stage == 5) {
        g->Panels().ShowSetupTab(true);
        study->NotifyViewsChanged();
    }
}

// Creates the dialog at the first call and returns the same one afterwards. It is a child of the
// panel, so Qt deletes it together with the panel, and callers must not delete it.
ProgressDialog* ContourTabWidget::GetProgressDialog()
{
    if (!progressDialog) {
        progressDialog = new ProgressDialog(this, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
        progressDialog->setWindowModality(Qt::ApplicationModal);
        // The cancel button is taken away before the size is fixed in the next line, so that the
        // frozen size is taken from the dialog without it.
        progressDialog->setCancelButton(nullptr);
        progressDialog->setFixedSize(progressDialog->size());
        // Leaves the new dialog idle and hidden, so that asking for it does not yet bring it to
        // the screen.
        progressDialog->reset();
        progressDialog->hide();
    }
    return progressDialog;
}

void ContourTabWidget::ThreadError(QString message)
{
    // The progress dialog is application modal and stays on top, so it has to go before the
    // message appears; otherwise it could cover the box and keep the user from answering. If no
    // dialog exists yet, this call creates one.
    GetProgressDialog()->reset();
    Message(QMessageBox::Critical, this, tr("Error"), message);
}

// Only makes commands and views catch up with the result; the progress dialog is not touched here.
void ContourTabWidget::ThreadFinished()
{
    Announce();
}

} // namespace Components
} // namespace Mivo
