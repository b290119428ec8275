/*
 * Builds the side panel that steers a jaw articulator and its X-ray pictures, and keeps the panel
 * and the study's active scene in step. SetStudy carries data from the scene into the boxes and
 * lists, partly through RefreshObjectList and RefreshXRays; the slots carry a user's edits back
 * into the scene's articulator, X-ray and tool parts. As filling a widget can emit the same
 * signals as a user's edit, guard flags (examineGuard, rowGuard, xRayGuard) are raised during a
 * refresh and tested in the matching slots. The slots fetch the active scene afresh and do nothing
 * without one. List rows stand for positions in the scene's own vectors, so SetStudy has to run
 * after those vectors change and before the user edits again.
 */
#include "components/tabwidgets/virtualarticulatortabwidget.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryitems.h"
#include "cephalometry/cephalometrypoint.h"
#include "components/setup/articulatoranimationwidget.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/spinbox.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/picturelistcreator.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenepanels.h"
#include "geometry/scenetoolmodes.h"
#include "geometry/scenexray.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "studies/study.h"
#include "zebris/zebris.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <new>

namespace Mivo {
namespace Components {

namespace {

// Makes one number box with two decimals and a step of 1. A value outside low..high is clamped by
// the spin box, so 50 in a -45..45 box becomes 45. The parent owns the box, and the object name
// lets it be found with findChild.
DoubleSpinBox* NewValueBox(QWidget* parent, double low, double high, const QString& suffix, const char* name)
{
    auto* box = new DoubleSpinBox(parent);
    box->setRange(low, high);
    box->setDecimals(2);
    box->setSingleStep(1.0);
    box->setSuffix(suffix);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Program code sets a box only when its value differs, so that a refresh during typing
// leaves the text alone.
void VirtualArticulatorTabWidgetShow(DoubleSpinBox* box, double value)
{
    // The exact comparison is deliberate: the question is whether the box already holds this very
    // number, not whether the two are close.
    if (box->value() != value)
        box->SetValue(value);
}

} // namespace

// Builds the groups from top to bottom, then connects the signals, then calls SetStudy(nullptr).
// The widgets must exist before the connections are made, because the connections use the member
// pointers set here. Ownership follows Qt's parent tree, so nothing built here is deleted by hand.
VirtualArticulatorTabWidget::VirtualArticulatorTabWidget(QWidget* parent) : TabVisibility(parent)
{
    setObjectName(QStringLiteral("VirtualArticulatorTabWidget"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(LayoutMargins());
    outer->setSpacing(LayoutSpacing());
    // The groups sit in a content widget inside a scroll area, so a panel lower than its contents
    // scrolls instead of squeezing them. With widgetResizable on, the content still follows the
    // panel's width.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());
    const QString degrees = tr(" deg");
    const QString millimetres = tr(" mm");

    // Recording.
    auto* recordingGroup = new QGroupBox(tr("Jaw motion"), content);
    auto* recordingForm = new QFormLayout(recordingGroup);
    examineBox = new QComboBox(recordingGroup);
    examineBox->setObjectName(QStringLiteral("ExamineComboBox"));
    frameBox = new SpinBox(recordingGroup);
    frameBox->setObjectName(QStringLiteral("ExamineFrameSpinBox"));
    // The upper limit is just a wide bound, not the length of a recording.
    // ArticulatorExamineValueChangedSlot checks the number against the frames of the chosen
    // record.
    frameBox->setRange(0, 1000000);
    recordingForm->addRow(tr("Examine"), examineBox);
    recordingForm->addRow(tr("Frame"), frameBox);
    layout->addWidget(recordingGroup);

    // Condyles.
    auto* condyleGroup = new QGroupBox(tr("Condyles"), content);
    auto* condyleForm = new QFormLayout(condyleGroup);
    rotationBox = NewValueBox(condyleGroup, -45.0, 45.0, degrees, "RotationSpinBox");
    rotateRightBox = new QCheckBox(tr("Rotate around right condyle"), condyleGroup);
    rotateRightBox->setObjectName(QStringLiteral("RotateRightCheckBox"));
    rightRotationBox = NewValueBox(condyleGroup, -45.0, 45.0, degrees, "RightRotationSpinBox");
    rotateLeftBox = new QCheckBox(tr("Rotate around left condyle"), condyleGroup);
    rotateLeftBox->setObjectName(QStringLiteral("RotateLeftCheckBox"));
    leftRotationBox = NewValueBox(condyleGroup, -45.0, 45.0, degrees, "LeftRotationSpinBox");
    protrusionBox = NewValueBox(condyleGroup, -20.0, 20.0, millimetres, "ProtrusionSpinBox");
    leftEminenceBox = NewValueBox(condyleGroup, 0.0, 90.0, degrees, "LeftEminenceSpinBox");
    rightEminenceBox = NewValueBox(condyleGroup, 0.0, 90.0, degrees, "RightEminenceSpinBox");
    condyleForm->addRow(tr("Rotation around condyles"), rotationBox);
    condyleForm->addRow(rotateRightBox);
    condyleForm->addRow(tr("Right condyle rotation"), rightRotationBox);
    condyleForm->addRow(rotateLeftBox);
    condyleForm->addRow(tr("Left condyle rotation"), leftRotationBox);
    condyleForm->addRow(tr("Protrusion"), protrusionBox);
    condyleForm->addRow(tr("Left eminence angle"), leftEminenceBox);
    condyleForm->addRow(tr("Right eminence angle"), rightEminenceBox);
    auto* pickRow = new QHBoxLayout();
    pickButton = new QPushButton(tr("Pick condyle points"), condyleGroup);
    pickButton->setObjectName(QStringLiteral("PickCondylePointsButton"));
    cancelPickButton = new QPushButton(tr("Cancel"), condyleGroup);
    cancelPickButton->setObjectName(QStringLiteral("CancelPickCondylePointsButton"));
    pickRow->addWidget(pickButton);
    pickRow->addWidget(cancelPickButton);
    condyleForm->addRow(pickRow);
    animationButton = new QPushButton(tr("Animation"), condyleGroup);
    animationButton->setObjectName(QStringLiteral("ShowAnimationButton"));
    condyleForm->addRow(animationButton);
    layout->addWidget(condyleGroup);

    // Objects that move with the lower jaw.
    auto* objectGroup = new QGroupBox(tr("Moving objects"), content);
    auto* objectLayout = new QVBoxLayout(objectGroup);
    objectList = new QListWidget(objectGroup);
    objectList->setObjectName(QStringLiteral("ArticulatorObjectList"));
    objectList->setMinimumHeight(120);
    objectLayout->addWidget(objectList);
    layout->addWidget(objectGroup);

    // X-ray pictures beside the model.
    auto* xRayGroup = new QGroupBox(tr("X-ray"), content);
    auto* xRayForm = new QFormLayout(xRayGroup);
    xRayBox = new QComboBox(xRayGroup);
    xRayBox->setObjectName(QStringLiteral("XRayComboBox"));
    xRayPositionYBox = NewValueBox(xRayGroup, -500.0, 500.0, millimetres, "XRayPositionYSpinBox");
    xRayPositionZBox = NewValueBox(xRayGroup, -500.0, 500.0, millimetres, "XRayPositionZSpinBox");
    xRayRotationBox = NewValueBox(xRayGroup, -180.0, 180.0, degrees, "XRayRotationSpinBox");
    xRayForm->addRow(tr("Picture"), xRayBox);
    xRayForm->addRow(tr("Position Y"), xRayPositionYBox);
    xRayForm->addRow(tr("Position Z"), xRayPositionZBox);
    xRayForm->addRow(tr("Rotation"), xRayRotationBox);
    layout->addWidget(xRayGroup);

    auto* frontGroup = new QGroupBox(tr("Frontal X-ray"), content);
    auto* frontForm = new QFormLayout(frontGroup);
    frontXRayBox = new QComboBox(frontGroup);
    frontXRayBox->setObjectName(QStringLiteral("FrontXRayComboBox"));
    frontXRayPositionXBox = NewValueBox(frontGroup, -500.0, 500.0, millimetres, "FrontXRayPositionXSpinBox");
    frontXRayPositionYBox = NewValueBox(frontGroup, -500.0, 500.0, millimetres, "FrontXRayPositionYSpinBox");
    frontXRayPositionZBox = NewValueBox(frontGroup, -500.0, 500.0, millimetres, "FrontXRayPositionZSpinBox");
    frontXRayRotationBox = NewValueBox(frontGroup, -180.0, 180.0, degrees, "FrontXRayRotationSpinBox");
    frontForm->addRow(tr("Picture"), frontXRayBox);
    frontForm->addRow(tr("Position X"), frontXRayPositionXBox);
    frontForm->addRow(tr("Position Y"), frontXRayPositionYBox);
    frontForm->addRow(tr("Position Z"), frontXRayPositionZBox);
    frontForm->addRow(tr("Rotation"), frontXRayRotationBox);
    layout->addWidget(frontGroup);

    // Landmarks of the tracing.
    auto* landmarkGroup = new QGroupBox(tr("Landmarks"), content);
    auto* landmarkLayout = new QVBoxLayout(landmarkGroup);
    landmarkList = new QListWidget(landmarkGroup);
    landmarkList->setObjectName(QStringLiteral("LandmarkList"));
    pointSelectButton = new QPushButton(tr("Select point"), landmarkGroup);
    pointSelectButton->setObjectName(QStringLiteral("PointSelectButton"));
    landmarkLayout->addWidget(landmarkList);
    landmarkLayout->addWidget(pointSelectButton);
    layout->addWidget(landmarkGroup);
    // The stretch takes up spare height, so the groups stay together at the top of a tall panel.
    layout->addStretch(1);

    connect(objectList, &QListWidget::itemChanged, this, &VirtualArticulatorTabWidget::ItemChanged);
    connect(objectList, &QListWidget::currentRowChanged, this,
            &VirtualArticulatorTabWidget::currentRowChanged);
    // The two-argument valueChanged is chosen here and for the number boxes below. Its bool
    // reaches the slots as `record`, which they pass on to the scene's setters together with the
    // value.
    connect(frameBox, qOverload<int, bool>(&SpinBox::valueChanged), this,
            &VirtualArticulatorTabWidget::ArticulatorExamineValueChangedSlot);
    // Pairs each number box with its slot, so one loop can make the connections. The slots must
    // share the (double, bool) signature to fit in the table. A new number box needs a row here,
    // or its edits never reach the scene.
    const std::pair<DoubleSpinBox*, void (VirtualArticulatorTabWidget::*)(double, bool)> values[] = {
        {rotationBox, &VirtualArticulatorTabWidget::RotationAngleChangedSlot},
        {rightRotationBox, &VirtualArticulatorTabWidget::RightCondyleRotationAngleChangedSlot},
        {leftRotationBox, &VirtualArticulatorTabWidget::LeftCondyleRotationAngleChangedSlot},
        {protrusionBox, &VirtualArticulatorTabWidget::BoothCondyleProtrusionValueChangedSlot},
        {leftEminenceBox, &VirtualArticulatorTabWidget::LeftCondyleEmminenceAngleChangedSlot},
        {rightEminenceBox, &VirtualArticulatorTabWidget::RightCondyleEmminenceAngleChangedSlot},
        {xRayPositionYBox, &VirtualArticulatorTabWidget::XRayImagePositionYChangedSlot},
        {xRayPositionZBox, &VirtualArticulatorTabWidget::XRayImagePositionZChangedSlot},
        {xRayRotationBox, &VirtualArticulatorTabWidget::XRayImageRotationChangedSlot},
        {frontXRayPositionYBox, &VirtualArticulatorTabWidget::FrontXRayImagePositionYChangedSlot},
        {frontXRayPositionXBox, &VirtualArticulatorTabWidget::FrontXRayImagePositionXChangedSlot},
        {frontXRayPositionZBox, &VirtualArticulatorTabWidget::FrontXRayImagePositionZChangedSlot},
        {frontXRayRotationBox, &VirtualArticulatorTabWidget::FrontXRayImageRotationChangedSlot}};
    for (const auto& value : values)
        connect(value.first, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this, value.second);
    connect(pickButton, &QPushButton::clicked, this,
            &VirtualArticulatorTabWidget::PickCondylePointsButtonClickedSlot);
    connect(cancelPickButton, &QPushButton::clicked, this,
            &VirtualArticulatorTabWidget::CancelPickCondylePointsButtonClickedSlot);
    // The check boxes use clicked, not toggled: clicked comes from a user's action, while
    // setChecked in SetStudy does not emit it. With toggled, a refresh would send a mode change
    // back to the scene.
    connect(rotateRightBox, &QCheckBox::clicked, this,
            &VirtualArticulatorTabWidget::RotateAroundRightCondyleClickedSlot);
    connect(rotateLeftBox, &QCheckBox::clicked, this,
            &VirtualArticulatorTabWidget::RotateAroundLeftCondyleClickedSlot);
    connect(animationButton, &QPushButton::clicked, this,
            &VirtualArticulatorTabWidget::ShowAnimationButtonClickedSlot);
    // A choice in a picture box is one edit.
    connect(xRayBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { XRayImageCurrentIndexChangedSlot(index, true); });
    connect(frontXRayBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { FrontXRayImageCurrentIndexChangedSlot(index, true); });
    // currentIndexChanged is also emitted when program code fills or clears a combo box, so
    // HandleSelectionChanged relies on examineGuard to tell a refresh from a choice.
    connect(examineBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VirtualArticulatorTabWidget::HandleSelectionChanged);
    connect(pointSelectButton, &QPushButton::clicked, this,
            &VirtualArticulatorTabWidget::PointSelectClickedSlot);

    // Starts the panel without a study, which leaves its controls disabled until SetStudy is given
    // one with an active scene.
    SetStudy(nullptr);
}

// Defined here, where the included header makes ArticulatorAnimationWidget a complete type, as is
// needed to delete the window that `animation` owns.
VirtualArticulatorTabWidget::~VirtualArticulatorTabWidget() = default;

// Gives the display name for a record by its position in the recording. QT_TR_NOOP just marks the
// texts for translation; tr looks them up at each call, so they follow the current language.
// Positions 0 to 7 have names, and 8 or a negative one gives "Unknown examine". The order of the
// table is therefore part of its meaning.
QString VirtualArticulatorTabWidget::ExamineName(int position)
{
    static const char* const kNames[8] = {QT_TR_NOOP("Opening"),      QT_TR_NOOP("Laterotrusion"),
                                          QT_TR_NOOP("Protrusion"),   QT_TR_NOOP("Posselt Front"),
                                          QT_TR_NOOP("MVC"),          QT_TR_NOOP("Chewing Right"),
                                          QT_TR_NOOP("Chewing Left"), QT_TR_NOOP("Chewing")};
    if (position >= 0 && position < 8)
        return tr(kNames[position]);
    return tr("Unknown examine");
}

// Fills the visible list and landmarkIndices side by side, so that row r of the list has its index
// in landmarkIndices[r]. PointSelectClickedSlot and the comparison in SetStudy depend on the two
// having equal length and order. Clearing the list also drops the selected row.
void VirtualArticulatorTabWidget::SetLandmarks(const std::vector<std::pair<QString, int>>& landmarks)
{
    landmarkList->clear();
    landmarkIndices.clear();
    for (const auto& landmark : landmarks) {
        landmarkList->addItem(landmark.first);
        landmarkIndices.push_back(landmark.second);
    }
}

// Goes through visibilityChangedSlot, so that activating the tab in code also updates the scene's
// panels and ends a running tool mode on leaving.
void VirtualArticulatorTabWidget::SetTabActive(bool value)
{
    visibilityChangedSlot(value);
}

// Switches the input widgets at any depth below the panel. Group boxes, labels and the scroll area
// are left out, so a disabled panel can still be read and scrolled. It overrides finer enabling
// done earlier, so callers set single widgets after it.
void VirtualArticulatorTabWidget::SetControlsEnabled(bool enabled)
{
    for (QWidget* widget : findChildren<QWidget*>())
        if (qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<QListWidget*>(widget))
            widget->setEnabled(enabled);
}

// Rewrites the panel from the study's active scene; a null study or a study without an active
// scene disables the controls and keeps their last contents. The order matters: the controls are
// first enabled together, then single ones are switched off by the scene's state, and the check
// for the main model comes last so that nothing enables them again.
void VirtualArticulatorTabWidget::SetStudy(Studies::Study* study_)
{
    refreshing = true;
    examineGuard = true;
    study = study_;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene) {
        // Both flags must be lowered on this early way out too; if examineGuard stayed set, later
        // choices in the examine box would be ignored.
        SetControlsEnabled(false);
        refreshing = false;
        examineGuard = false;
        return;
    }
    SetControlsEnabled(true);

    // Examination records of the recording.
    const Zebris::Zebris* recording = scene->Articulator().GetZebrisData();
    // The names are compared first and the box is refilled just when they differ, so an unchanged
    // refresh does not disturb it. With 3 records the box must hold the names for 0, 1 and 2.
    // Without a recording it is emptied and disabled.
    if (recording) {
        const int count = int(recording->records.size());
        bool same = examineBox->count() == count;
        for (int i = 0; same && i < count; ++i)
            same = examineBox->itemText(i) == ExamineName(i);
        if (!same) {
            examineBox->clear();
            for (int i = 0; i < count; ++i)
                examineBox->addItem(ExamineName(i));
        }
        examineBox->setEnabled(true);
        // Follows the filling, because an index can be selected only once its row exists. The
        // signal this may emit is stopped by examineGuard.
        examineBox->setCurrentIndex(scene->Articulator().GetZebrisRecordIndex());
    } else {
        examineBox->clear();
        examineBox->setEnabled(false);
    }

    RefreshObjectList();

    // Values.
    const Geometry::GeometryParameters& p = scene->GetParameters();
    VirtualArticulatorTabWidgetShow(rotationBox, scene->Articulator().GetRotationAroundCondyles());
    VirtualArticulatorTabWidgetShow(rightRotationBox, scene->Articulator().GetRotationAroundRightCondyle());
    VirtualArticulatorTabWidgetShow(leftRotationBox, scene->Articulator().GetRotationAroundLeftCondyle());
    VirtualArticulatorTabWidgetShow(protrusionBox, scene->Articulator().GetProtrusion());
    VirtualArticulatorTabWidgetShow(leftEminenceBox, scene->Articulator().GetLeftCondyleEminenceAngle());
    VirtualArticulatorTabWidgetShow(rightEminenceBox, scene->Articulator().GetRightCondyleEminenceAngle());
    if (frameBox->value() != scene->Articulator().GetZebrisFrameIndex())
        frameBox->SetValue(scene->Articulator().GetZebrisFrameIndex());
    const int toolMode = scene->GetToolMode();
    // Tool modes 3 and 4 count as picking condyle points. The two buttons are opposites: in mode
    // 3, Cancel is enabled and Pick is not; in mode 0 it is the other way round.
    const bool picking = toolMode == 3 || toolMode == 4;
    pickButton->setEnabled(!picking);
    cancelPickButton->setEnabled(picking);
    rotationBox->setEnabled(true);
    protrusionBox->setEnabled(true);
    const int mode = p.virtualArticulatorMode;
    // Mode 2 turns around the right condyle and mode 1 around the left one, so at most one of the
    // two angle boxes can be edited. In any other mode both are disabled and both ticks are
    // cleared, while the common rotation and the protrusion stay enabled.
    rightRotationBox->setEnabled(mode == 2);
    leftRotationBox->setEnabled(mode == 1);
    rotateRightBox->setChecked(mode == 2);
    rotateLeftBox->setChecked(mode == 1);
    frameBox->setEnabled(recording != nullptr);

    RefreshXRays();

    // Landmarks of the tracing on the scene's X-ray picture.
    std::vector<std::pair<QString, int>> landmarks;
    if (Cephalometry::Cephalometry* tracing = Cephalometry::ItemsOf(scene).GetCephalometry())
        for (size_t i = 0; i < tracing->landmarks.size(); ++i)
            if (const Cephalometry::CephalometryPoint* landmark = tracing->landmarks[i])
                landmarks.emplace_back(QString::fromStdWString(landmark->name), int(i));
    // The old rows are compared by index as well as by text, since a landmark may keep its name
    // but move to another index. Null landmarks were skipped above: for A, null, B the list shows
    // two rows whose indices are 0 and 2. Rebuilding just on a difference keeps the user's
    // selected row.
    bool sameLandmarks = landmarks.size() == landmarkIndices.size();
    for (size_t i = 0; sameLandmarks && i < landmarks.size(); ++i)
        sameLandmarks = landmarks[i].second == landmarkIndices[i] &&
                        landmarkList->item(int(i))->text() == landmarks[i].first;
    if (!sameLandmarks)
        SetLandmarks(landmarks);
    landmarkList->setEnabled(!landmarks.empty());
    pointSelectButton->setEnabled(!landmarks.empty());

    refreshing = false;
    examineGuard = false;

    // The articulator moves the models of a copy; the study's main model stays as scanned.
    if (study->GetActiveGeometryIndex() == 0) {
        // Emptying the list and disabling the controls has to follow the whole refresh, because
        // RefreshObjectList fills the list and the steps above enable widgets one by one. Index 0
        // is the main model.
        rowGuard = true;
        objectList->clear();
        rowGuard = false;
        SetControlsEnabled(false);
    }
}

// Shows the scene's groups first and its objects after them, with a tick where followsBaseMatrix
// is set. ItemChanged turns a row back into a group or object by this same order, so the two
// methods must change together.
void VirtualArticulatorTabWidget::RefreshObjectList()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    const std::vector<Geometry::GeometryGroup*>& groups = scene->GetGeometryGroups();
    const std::vector<Geometry::GeometryObject*>& objects = scene->GetGeometryObjects();
    // The wanted state of one list row, gathered before the widget is touched so it can be
    // compared with what is shown. Groups are drawn in red. Objects inside a group get a hidden
    // row rather than none, which keeps row numbers equal to positions in the scene's vectors.
    struct Row
    {
        QString text;
        bool ticked;
        bool group;
        bool hidden;
    };
    std::vector<Row> rows;
    for (const Geometry::GeometryGroup* group : groups)
        rows.push_back({QString::fromStdWString(group->GetParameters().name),
                        group->GetParameters().followsBaseMatrix, true, false});
    for (const Geometry::GeometryObject* object : objects)
        rows.push_back({QString::fromStdWString(object->GetParameters().name),
                        object->GetParameters().followsBaseMatrix, false, object->IsInGroup()});

    bool same = objectList->count() == int(rows.size());
    for (int i = 0; same && i < objectList->count(); ++i) {
        const QListWidgetItem* item = objectList->item(i);
        same = item->text() == rows[size_t(i)].text &&
               (item->checkState() == Qt::Checked) == rows[size_t(i)].ticked;
    }
    if (!same) {
        // Building the items would otherwise report changes: setCheckState and setForeground on an
        // item already in the list lead to itemChanged, and ItemChanged would write half-built
        // rows into the scene. The flag and the signal blocker both hold that off.
        rowGuard = true;
        const int row = objectList->currentRow();
        const QSignalBlocker blocker(objectList);
        objectList->clear();
        for (const Row& entry : rows) {
            auto* item = new QListWidgetItem(entry.text, objectList);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
            if (entry.group)
                item->setForeground(Qt::red);
            item->setHidden(entry.hidden);
        }
        // The selection is kept by row number, not by name. If the list has become shorter and the
        // old row no longer exists, nothing is selected.
        if (row >= 0 && row < objectList->count())
            objectList->setCurrentRow(row);
        rowGuard = false;
    }
    // Ticks can be changed only while the scene reports that plane points are being picked; this
    // overrides the general enabling done in SetStudy.
    objectList->setEnabled(scene->IsPickingPlanePoints());
}

// Brings both picture boxes and their placement boxes up to date with the scene. xRayGuard stays
// raised until the end, because clearing, filling and selecting in a combo box emit
// currentIndexChanged, and the slots would take that for a user's choice.
void VirtualArticulatorTabWidget::RefreshXRays()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    xRayGuard = true;
    QStringList names;
    // "none" takes row 0, so picture k stands in row k + 1: index -1 selects row 0 and index 2
    // selects row 3. The slots subtract the 1 again. A null picture still gets a row, with an
    // empty name, since leaving it out would shift the pictures after it.
    names << tr("none");
    // The scene's X-ray index counts in the active model set's own pictures, as the scene
    // draws the picture and finds its tracing; the choice offers exactly those.
    for (const Images::InternalImage* picture :
         Images::PictureListCreator::GetInternalImageList(study, true, QString(), false))
        names << (picture ? QString::fromStdWString(picture->GetName()) : QString());
    // Both boxes offer the same names but keep separate choices. A box is refilled only when its
    // texts differ; clearing resets its index, which is why the current indices are set after this
    // loop.
    for (QComboBox* box : {xRayBox, frontXRayBox}) {
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        if (shown != names) {
            box->clear();
            box->addItems(names);
        }
    }
    const Geometry::GeometryParameters& p = scene->GetParameters();
    xRayBox->setCurrentIndex(p.xRayIndex + 1);
    const bool xRay = p.xRayIndex >= 0;
    for (DoubleSpinBox* box : {xRayPositionYBox, xRayPositionZBox, xRayRotationBox})
        box->setEnabled(xRay);
    // These three values come from the scene's parameters whose names begin with frontXRayImage,
    // although they belong to the picture chosen in xRayBox. The boxes of the frontal group are
    // filled from the articulator's picture placement instead.
    VirtualArticulatorTabWidgetShow(xRayPositionYBox, p.frontXRayImagePositionY);
    VirtualArticulatorTabWidgetShow(xRayPositionZBox, p.frontXRayImagePositionZ);
    VirtualArticulatorTabWidgetShow(xRayRotationBox, p.frontXRayImageRotation);

    const int front = scene->Articulator().GetFrontalPictureIndex();
    frontXRayBox->setCurrentIndex(front + 1);
    for (DoubleSpinBox* box :
         {frontXRayPositionXBox, frontXRayPositionYBox, frontXRayPositionZBox, frontXRayRotationBox})
        box->setEnabled(front >= 0);
    // Placement numbers 0, 1 and 2 are the X, Y and Z positions and 3 is the rotation. The frontal
    // slots further down write with the same numbers.
    VirtualArticulatorTabWidgetShow(frontXRayPositionXBox,
                                    scene->Articulator().GetFrontalPicturePlacement(0));
    VirtualArticulatorTabWidgetShow(frontXRayPositionYBox,
                                    scene->Articulator().GetFrontalPicturePlacement(1));
    VirtualArticulatorTabWidgetShow(frontXRayPositionZBox,
                                    scene->Articulator().GetFrontalPicturePlacement(2));
    VirtualArticulatorTabWidgetShow(frontXRayRotationBox, scene->Articulator().GetFrontalPicturePlacement(3));
    xRayGuard = false;
}

// Stores a row's tick as followsBaseMatrix in the matching group or object. It ignores signals
// raised while RefreshObjectList rebuilds the rows.
void VirtualArticulatorTabWidget::ItemChanged(QListWidgetItem* item)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene || !item || rowGuard)
        return;
    const int row = objectList->row(item);
    const std::vector<Geometry::GeometryGroup*>& groups = scene->GetGeometryGroups();
    const std::vector<Geometry::GeometryObject*>& objects = scene->GetGeometryObjects();
    const bool ticked = item->checkState() == Qt::Checked;
    if (row < 0)
        return;
    // Rows below the number of groups are groups, the rest are objects. With 2 groups, row 1 is
    // groups[1] and row 3 is objects[1]. The unsigned subtraction cannot wrap, because the first
    // test has already taken the smaller rows. A row past both vectors leaves without telling the
    // scene of a change.
    if (size_t(row) < groups.size()) {
        groups[size_t(row)]->GetParameters().followsBaseMatrix = ticked;
    } else if (size_t(row) - groups.size() < objects.size()) {
        objects[size_t(row) - groups.size()]->GetParameters().followsBaseMatrix = ticked;
    } else {
        return;
    }
    scene->Changed0();
}

// Selecting a row changes nothing in the scene; ticks are what count, and they arrive in
// ItemChanged.
void VirtualArticulatorTabWidget::currentRowChanged(int) {}

// Records whether the panel is active, even without a scene, and passes the change on to the
// scene's panels. The former state is read before it is overwritten, as it tells a real departure
// from a repeated "not visible".
void VirtualArticulatorTabWidget::visibilityChangedSlot(bool value)
{
    const bool wasActive = active;
    active = value;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    // The main window tells every other panel on each switch: only leaving this panel
    // ends condyle picking, and that is no step of its own.
    if (!value && !wasActive)
        return;
    // Leaving resets any tool mode other than 0, not just the two picking modes. The history set
    // that receives the change is a local object and goes away at the end of this block instead of
    // being added to the history.
    if (!value && scene->GetToolMode() != 0) {
        History::HistorySet discarded;
        scene->SetToolMode(0, &discarded);
    }
    scene->Panels().ShowArticulatorTab(value);
}

// Passes the frame number to the articulator, after checking it against the chosen record. A
// number past the end returns to the first frame: with 100 frames, 99 is kept and 100 becomes 0. A
// record index outside the recording counts as 0 frames, so any number becomes 0. Without a
// recording the number goes on unchecked.
void VirtualArticulatorTabWidget::ArticulatorExamineValueChangedSlot(int value, bool record)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    if (const Zebris::Zebris* recording = scene->Articulator().GetZebrisData()) {
        const int32_t index = scene->Articulator().GetZebrisRecordIndex();
        const size_t frames = index >= 0 && size_t(index) < recording->records.size()
                                  ? recording->records[size_t(index)].size()
                                  : 0;
        if (value < 0 || size_t(value) >= frames) {
            value = 0;
            // The box is set as well, so that it shows the frame that is really used.
            frameBox->SetValue(0);
        }
    }
    scene->Articulator().SetZebrisFrameIndex(value, record);
}

// Writes a whole slot around one setter call. Call is pasted into the body, so it may use scene,
// value and record; its commas do no harm because they stand inside the setter's parentheses. The
// scene is looked up when the slot runs, not when it is connected, so an edit goes to the scene
// that is active then.
#define VELUNDA_ARTICULATOR_VALUE_SLOT(Slot, Call)                                                           \
    void VirtualArticulatorTabWidget::Slot(double value, bool record)                                        \
    {                                                                                                        \
        Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;                            \
        if (!scene)                                                                                          \
            return;                                                                                          \
        Call;                                                                                                \
    }

// Box values are double and are narrowed to float for the scene's setters. `record` is handed on
// unchanged.
VELUNDA_ARTICULATOR_VALUE_SLOT(RotationAngleChangedSlot,
                               scene->Articulator().SetRotationAroundCondyles(float(value), record))
VELUNDA_ARTICULATOR_VALUE_SLOT(RightCondyleRotationAngleChangedSlot,
                               scene->Articulator().SetRotationAroundRightCondyle(float(value), record))
VELUNDA_ARTICULATOR_VALUE_SLOT(LeftCondyleRotationAngleChangedSlot,
                               scene->Articulator().SetRotationAroundLeftCondyle(float(value), record))
VELUNDA_ARTICULATOR_VALUE_SLOT(BoothCondyleProtrusionValueChangedSlot,
                               scene->Articulator().SetProtrusion(float(value), record))
VELUNDA_ARTICULATOR_VALUE_SLOT(LeftCondyleEmminenceAngleChangedSlot,
                               scene->Articulator().SetLeftCondyleEminenceAngle(float(value), record))
VELUNDA_ARTICULATOR_VALUE_SLOT(RightCondyleEmminenceAngleChangedSlot,
                               scene->Articulator().SetRightCondyleEminenceAngle(float(value), record))
VELUNDA_ARTICULATOR_VALUE_SLOT(XRayImagePositionYChangedSlot,
                               scene->XRay().SetXRayPositionY(float(value), record))
VELUNDA_ARTICULATOR_VALUE_SLOT(XRayImagePositionZChangedSlot,
                               scene->XRay().SetXRayPositionZ(float(value), record))
VELUNDA_ARTICULATOR_VALUE_SLOT(XRayImageRotationChangedSlot,
                               scene->XRay().SetFrontXRayImageRotation(float(value), record))
VELUNDA_ARTICULATOR_VALUE_SLOT(FrontXRayImagePositionYChangedSlot,
                               scene->Articulator().SetFrontalPicturePlacement(1, float(value), record))
VELUNDA_ARTICULATOR_VALUE_SLOT(FrontXRayImagePositionXChangedSlot,
                               scene->Articulator().SetFrontalPicturePlacement(0, float(value), record))
VELUNDA_ARTICULATOR_VALUE_SLOT(FrontXRayImagePositionZChangedSlot,
                               scene->Articulator().SetFrontalPicturePlacement(2, float(value), record))
VELUNDA_ARTICULATOR_VALUE_SLOT(FrontXRayImageRotationChangedSlot,
                               scene->Articulator().SetFrontalPicturePlacement(3, float(value), record))

#undef VELUNDA_ARTICULATOR_VALUE_SLOT

void VirtualArticulatorTabWidget::PickCondylePointsButtonClickedSlot()
{
    // The buttons are not switched here; their state follows the scene's tool mode at the next
    // SetStudy.
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Articulator().StartPickingCondylePoints();
}

void VirtualArticulatorTabWidget::CancelPickCondylePointsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Articulator().CancelPickingCondylePoints();
}

// The clicked state is ignored and mode 2 is requested whichever way the box was toggled. SetStudy
// later sets both ticks from the scene's mode, so the scene and not the check box decides what is
// shown.
void VirtualArticulatorTabWidget::RotateAroundRightCondyleClickedSlot(bool)
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Articulator().SetVirtualArticulatorMode(2, nullptr, true);
}

void VirtualArticulatorTabWidget::RotateAroundLeftCondyleClickedSlot(bool)
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Articulator().SetVirtualArticulatorMode(1, nullptr, true);
}

void VirtualArticulatorTabWidget::ShowAnimationButtonClickedSlot()
{
    if (!study || !study->GetActiveGeometry())
        return;
    // The old window is deleted before the new one is built. A single reset with the new pointer
    // would construct the second window while the first still existed. The new one has no Qt
    // parent, so `animation` alone owns it.
    animation.reset();
    animation.reset(new (std::nothrow) ArticulatorAnimationWidget(nullptr, study));
    if (!animation)
        return;
    animation->setWindowFlags(Qt::WindowStaysOnTopHint);
    // Places the window near the panel's top right corner in screen coordinates, 20 pixels in from
    // the right edge and 50 down. With that edge at x = 1900 and a window 400 wide, its left side
    // is at 1480.
    const QPoint topRight = mapToGlobal(QPoint(width(), 0));
    animation->move(topRight.x() - 20 - animation->width(), topRight.y() + 50);
    animation->exec();
}

// Turns the row into a picture index: row 0, "none", gives -1 and row 3 gives 2. A negative row
// means the box has no selection, as after clear, and is not passed on as a choice.
void VirtualArticulatorTabWidget::XRayImageCurrentIndexChangedSlot(int index, bool record)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene || xRayGuard || index < 0)
        return;
    scene->XRay().SetXRayIndex(index - 1, record, true, nullptr);
}

void VirtualArticulatorTabWidget::FrontXRayImageCurrentIndexChangedSlot(int index, bool record)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    // A choice equal to the frontal picture already in use is dropped too, so it does not reach
    // the setter or its recording.
    if (!scene || xRayGuard || index < 0 || index - 1 == scene->Articulator().GetFrontalPictureIndex())
        return;
    scene->Articulator().SetFrontalPictureIndex(index - 1, record);
}

// Row numbers equal record positions here, with no "none" row, so the index is passed on as it is.
// The true asks for the choice to be recorded.
void VirtualArticulatorTabWidget::HandleSelectionChanged(int index)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene || examineGuard || index < 0)
        return;
    scene->Articulator().SetZebrisRecordIndex(index, true);
}

// Selects the landmark of the current row in the tracing and then switches the scene's tool mode.
// It needs a tracing and a selected row. The row is translated through landmarkIndices, because
// null landmarks have no row and row numbers may lag behind the tracing's indices.
void VirtualArticulatorTabWidget::PointSelectClickedSlot()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene || refreshing)
        return;
    Cephalometry::Cephalometry* tracing = Cephalometry::ItemsOf(scene).GetCephalometry();
    const int row = landmarkList->currentRow();
    if (!tracing || row < 0 || size_t(row) >= landmarkIndices.size())
        return;
    // Both changes receive the same set, so they enter the history together as one entry. The set
    // is handed to the history manager after it has been filled and is not deleted here. If it
    // cannot be allocated, the method leaves before anything is changed.
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    tracing->SelectPoint(landmarkIndices[size_t(row)], set, true);
    scene->ToolModes().SetToolMode35(set);
    History::HistoryManager::Instance().AddSet(set);
    // Comes last, so the views are told once, after both the selection and the tool mode are in
    // place.
    study->NotifyViewsChanged();
}

} // namespace Components
} // namespace Mivo
