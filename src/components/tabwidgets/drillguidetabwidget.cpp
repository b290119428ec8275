/*
 * Lets the user outline a region, set the dimensions of a drill guide and create it from the
 * active scene. The scene holds the dimensions and show flags: SetStudy loads them into the
 * widgets, and the slots write edits back through the scene's drill-guide part. While SetStudy
 * runs, the updating flag makes those slots ignore the signals it causes. Picking puts the scene
 * into the region tool mode, which ends when the guide is created or the region is cancelled.
 * SetStudy also decides which controls are enabled, so it has to run again after the tool mode or
 * the points have changed.
 */
#include "components/tabwidgets/drillguidetabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenedrillguide.h"
#include "geometry/scenepanels.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implantscenepart.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <new>
#include <utility>

namespace Mivo {
namespace Components {

namespace {

// The tool mode in which points picked in a view go to the drill-guide region.
constexpr int kRegionMode = 26;
// Below this safety-zone size the guide is not considered safe.
constexpr float kSecureSafetyZone = 1.0f;

// Gives the dimension boxes the same two decimals and steps of 0.1; the parent owns the box.
DoubleSpinBox* DrillGuideTabWidgetMakeBox(QWidget* parent, double minimum, double maximum)
{
    auto* box = new DoubleSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setDecimals(2);
    box->setSingleStep(0.1);
    return box;
}

// Adds a single undo step for the scene's parameters. Call it before changing them, since the
// command is created from the scene as it stands. If the allocation fails, the caller's change
// goes ahead without a step.
void DrillGuideTabWidgetRecordParameters(Geometry::Geometry& scene)
{
    if (auto* command =
            new (std::nothrow) History::Geometry::HistoryCommandGeometry(nullptr, 0, &scene, nullptr))
        History::HistoryManager::Instance().AddCommand(command);
}

} // namespace

// Creates the widgets, connects them and finishes with an empty study, so the tab starts with its
// controls disabled until SetStudy brings a scene.
DrillGuideTabWidget::DrillGuideTabWidget(QWidget* parent)
    : TabVisibility(parent), study(nullptr), updating(false), visible(false)
{
    setObjectName(QStringLiteral("DrillGuideTabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    auto* region = new QGroupBox(tr("Drill guide"), this);
    auto* regionLayout = new QFormLayout(region);
    pickButton = new QPushButton(tr("Pick region"), region);
    pickButton->setObjectName(QStringLiteral("PickDrillGuideRegionButton"));
    inverseButton = new QPushButton(tr("Inverse"), region);
    cancelButton = new QPushButton(tr("Cancel"), region);
    createButton = new QPushButton(tr("Create"), region);
    createButton->setObjectName(QStringLiteral("CreateDrillGuideButton"));
    regionLayout->addRow(pickButton);
    // Height and thickness start at 0.1, so the user cannot enter a flat or wall-less guide; the
    // additional height may be 0.
    heightBox = DrillGuideTabWidgetMakeBox(region, 0.1, 50.0);
    additionalHeightBox = DrillGuideTabWidgetMakeBox(region, 0.0, 20.0);
    thicknessBox = DrillGuideTabWidgetMakeBox(region, 0.1, 10.0);
    regionLayout->addRow(tr("Height"), heightBox);
    regionLayout->addRow(tr("Additional height"), additionalHeightBox);
    regionLayout->addRow(tr("Thickness"), thicknessBox);
    sleevesOption = new QCheckBox(tr("With sleeves"), region);
    secondOption = new QCheckBox(tr("Solid base"), region);
    regionLayout->addRow(sleevesOption);
    regionLayout->addRow(secondOption);
    regionLayout->addRow(inverseButton);
    regionLayout->addRow(cancelButton);
    regionLayout->addRow(createButton);
    layout->addWidget(region);

    auto* inserts = new QGroupBox(tr("Inserts"), this);
    auto* insertsLayout = new QFormLayout(inserts);
    insertDiameterBox = DrillGuideTabWidgetMakeBox(inserts, 0.0, 20.0);
    insertHeightBox = DrillGuideTabWidgetMakeBox(inserts, 0.0, 50.0);
    insertsLayout->addRow(tr("Insert diameter"), insertDiameterBox);
    insertsLayout->addRow(tr("Insert height to stopper"), insertHeightBox);
    layout->addWidget(inserts);

    auto* display = new QGroupBox(tr("Show"), this);
    auto* displayLayout = new QVBoxLayout(display);
    // The order fixes the meaning of showBoxes: SetStudy and the four show slots use the same
    // indexes 0 to 3. The texts are marked here and translated when the check boxes are made.
    const char* const names[4] = {QT_TR_NOOP("Implants"), QT_TR_NOOP("Abutments"), QT_TR_NOOP("Inserts"),
                                  QT_TR_NOOP("Sleeves")};
    for (int i = 0; i < 4; ++i) {
        showBoxes[i] = new QCheckBox(tr(names[i]), display);
        displayLayout->addWidget(showBoxes[i]);
    }
    layout->addWidget(display);
    layout->addStretch(1);

    connect(pickButton, &QPushButton::clicked, this, &DrillGuideTabWidget::PickDrillGuideRegionClickSlot);
    connect(createButton, &QPushButton::clicked, this, &DrillGuideTabWidget::CreateDrillGuidesClickSlot);
    connect(cancelButton, &QPushButton::clicked, this,
            &DrillGuideTabWidget::CancelCreateDrillGuidesClickSlot);
    connect(inverseButton, &QPushButton::clicked, this, &DrillGuideTabWidget::InverseDrillGuidesClickSlot);
    using Value = void (DrillGuideTabWidget::*)(double, bool);
    // The five slots share one signature, so a table of member pointers lets a single loop connect
    // them.
    const std::pair<DoubleSpinBox*, Value> values[5] = {
        {heightBox, &DrillGuideTabWidget::HeightValueChangedSlot},
        {additionalHeightBox, &DrillGuideTabWidget::AdditionalHeightValueChangedSlot},
        {thicknessBox, &DrillGuideTabWidget::ThicknessValueChangedSlot},
        {insertDiameterBox, &DrillGuideTabWidget::InsertDiameterValueChangedSlot},
        {insertHeightBox, &DrillGuideTabWidget::InsertHeightToStopperValueChangedSlot}};
    for (const auto& value : values)
        connect(value.first, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this, value.second);
    connect(showBoxes[0], &QCheckBox::stateChanged, this,
            &DrillGuideTabWidget::ShowImplantsCheckBoxStateChangedSlot);
    connect(showBoxes[1], &QCheckBox::stateChanged, this,
            &DrillGuideTabWidget::ShowAbutmentsCheckBoxStateChangedSlot);
    connect(showBoxes[2], &QCheckBox::stateChanged, this,
            &DrillGuideTabWidget::ShowInsertsCheckBoxStateChangedSlot);
    connect(showBoxes[3], &QCheckBox::stateChanged, this,
            &DrillGuideTabWidget::ShowSleevesCheckBoxStateChangedSlot);
    // Has to stay last, because SetStudy touches nearly all the widgets created above.
    SetStudy(nullptr);
}

// Null both without a study and when the study has no active geometry, so the slots test the
// result before using it.
Geometry::Geometry* DrillGuideTabWidget::Scene() const
{
    return study ? study->GetActiveGeometry() : nullptr;
}

// Passes the state on to visibilityChangedSlot, so that the scene's drill-guide panel follows the
// tab.
void DrillGuideTabWidget::SetTabActive(bool value)
{
    active = value;
    visibilityChangedSlot(value);
}

// Switches to another study, or to none, and refreshes the values and enabled states from its
// scene. Calling it again with the same study is the way to refresh the tab after the scene has
// changed.
void DrillGuideTabWidget::SetStudy(Studies::Study* value)
{
    // Raised before the first assignment and lowered after the last one. Without it, loading the
    // boxes would send their values back to the scene as if the user had typed them.
    updating = true;
    study = value;
    Geometry::Geometry* scene = Scene();
    const bool set = scene != nullptr;
    bool picking = false;
    if (scene) {
        const Geometry::GeometryParameters& p = scene->GetParameters();
        const Geometry::DrillGuideSettings& guide = p.drillGuideSettings;
        heightBox->SetValue(guide.height);
        additionalHeightBox->SetValue(guide.offset);
        thicknessBox->SetValue(guide.thirdValue);
        insertDiameterBox->SetValue(p.insertDiameter);
        insertHeightBox->SetValue(p.insertHeightToStopper);
        showBoxes[0]->setChecked(p.showImplants);
        showBoxes[1]->setChecked(p.showAbutments);
        showBoxes[2]->setChecked(p.showInserts);
        showBoxes[3]->setChecked(p.showSleeves);
        picking = scene->GetToolMode() == kRegionMode;
    }
    pickButton->setEnabled(set && !picking);
    // The test of set comes first, so the scene is not dereferenced when it is null; the inverse
    // button below depends on the same order.
    createButton->setEnabled(set && IsDrillGuideRegionComplete(*scene));
    cancelButton->setEnabled(set && picking);
    // The same limit of three points that InverseDrillGuideRegion checks, so the button is not
    // offered when it would do nothing.
    inverseButton->setEnabled(set && scene->GetParameters().drillGuideSettings.points.size() >= 3);
    // The region's dimensions and options can be changed during picking alone, while the insert
    // sizes and show boxes need just a scene.
    for (QWidget* w : std::initializer_list<QWidget*>{heightBox, additionalHeightBox, thicknessBox,
                                                      sleevesOption, secondOption})
        w->setEnabled(set && picking);
    insertDiameterBox->setEnabled(set);
    insertHeightBox->setEnabled(set);
    for (QCheckBox* box : showBoxes)
        box->setEnabled(set);
    updating = false;
}

// A curve object counts as a nerve here. The object list may hold null entries, which are skipped.
bool DrillGuideTabWidget::HasNerves(const Geometry::Geometry& scene)
{
    for (const Geometry::GeometryObject* object : scene.objects)
        if (object && object->IsCurveObject())
            return true;
    return false;
}

// One hidden curve is enough for false. A scene without curves gives true, which is why
// GetCreateQuestion tests HasNerves before it looks at this result.
bool DrillGuideTabWidget::AreNervesVisible(const Geometry::Geometry& scene)
{
    for (const Geometry::GeometryObject* object : scene.objects)
        if (object && object->IsCurveObject() && !object->IsVisible())
            return false;
    return true;
}

// Returns an empty string when there is nothing to ask, so the caller can go on without a dialog.
// Otherwise it lists what was noticed: a scene without curves whose implants are hidden gets the
// lines "Nerves are not created" and "Implants are hidden".
QString DrillGuideTabWidget::GetCreateQuestion(const Geometry::Geometry& scene)
{
    const bool nerves = HasNerves(scene);
    const bool nervesVisible = AreNervesVisible(scene);
    const bool implantsVisible = Implants::PartOf(scene).AreAllImplantsVisible();
    if (nerves && nervesVisible && implantsVisible)
        return QString();
    QString text = tr("We have noticed that:") + QStringLiteral("\n");
    if (!nerves)
        text += QStringLiteral("- ") + tr("Nerves are not created") + QStringLiteral("\n");
    else if (!nervesVisible)
        text += QStringLiteral("- ") + tr("Nerves are hidden") + QStringLiteral("\n");
    if (!implantsVisible)
        text += QStringLiteral("- ") + tr("Implants are hidden") + QStringLiteral("\n");
    text += QStringLiteral("\n") + tr("Do you still want to create drill guide ?");
    return text;
}

void DrillGuideTabWidget::StartDrillGuideRegion(Geometry::Geometry& scene)
{
    // The mode change takes its snapshot before the region is emptied, so undo brings the
    // old region back.
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    scene.SetToolMode(kRegionMode, set);
    scene.GetParameters().drillGuideSettings.ResetDrillGuideSettings();
    History::HistoryManager::Instance().AddSet(set);
    // The scene's listeners are told after the mode, the emptied region and the undo step are all
    // in place.
    scene.Modified();
    scene.Changed2();
    scene.Changed1();
}

// Reverses the direction of the outline by exchanging its first and third points. A, B, C becomes
// C, B, A; with four points A, B, C, D becomes C, B, A, D, which is the same loop run the other
// way.
void DrillGuideTabWidget::InverseDrillGuideRegion(Geometry::Geometry& scene)
{
    std::vector<Math::Point>& points = scene.GetParameters().drillGuideSettings.points;
    // With fewer than three points, points[2] would lie outside the vector.
    if (points.size() < 3)
        return;
    DrillGuideTabWidgetRecordParameters(scene);
    std::swap(points[0], points[2]);
    scene.Changed2();
}

bool DrillGuideTabWidget::IsDrillGuideRegionComplete(const Geometry::Geometry& scene)
{
    return scene.GetParameters().drillGuideSettings.CanCloseOutline();
}

void DrillGuideTabWidget::CancelDrillGuide(Geometry::Geometry& scene)
{
    const Geometry::GeometryParameters& p = scene.GetParameters();
    // Nothing has been started, so no undo step is made for a cancel without effect. Either a tool
    // mode other than 0 or a single point is enough to go on.
    if (p.toolMode == 0 && p.drillGuideSettings.points.empty())
        return;
    // Recorded ahead of both changes, so one step covers the region and the mode. The mode is then
    // written directly and not through SetToolMode, which takes a history set of its own.
    DrillGuideTabWidgetRecordParameters(scene);
    scene.GetParameters().drillGuideSettings.ResetDrillGuideSettings();
    scene.GetParameters().toolMode = 0;
    scene.Changed2();
    scene.Changed1();
}

// Takes icon and buttons as plain integers and converts them back to Qt's enums. Callers compare
// the result with the button they hope for, so anything else counts as a refusal.
int DrillGuideTabWidget::Ask(int icon, QWidget* parent, const QString& title, const QString& text,
                             int buttons)
{
    QMessageBox box(QMessageBox::Icon(icon), title, text, QMessageBox::StandardButtons(buttons), parent);
    return ModalRunner::Run(box);
}

// Goes through its checks in order: missing or hidden objects, the safety-zone setting, then the
// distances between implants. The first two can be overridden with Yes, the third cannot. The
// guide is built after all of them, so a stop on the way leaves the scene as it was.
void DrillGuideTabWidget::CreateDrillGuidesClickSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const QString question = GetCreateQuestion(*scene);
    if (!question.isEmpty() && Ask(QMessageBox::Question, this, tr("Create drill guide"), question,
                                   QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The comparison is strict: a zone of exactly 1.0 passes without a warning and 0.9 brings it
    // up.
    if (ApplicationSettings::ApplicationSettings::Instance().GetSafetyZoneSize() < kSecureSafetyZone) {
        // The warning is translated with the common label texts.
        const QString text =
            QCoreApplication::translate("QLabel", "Safety zone is set bellow secure value (%1 mm). We do not "
                                                  "recommend to use it. Are you still want to continue?")
                .arg(QLocale().toString(double(kSecureSafetyZone), 'f', 2));
        if (Ask(QMessageBox::Warning, nullptr, QCoreApplication::translate("QLabel", "Warning"), text,
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    std::wstring first, second;
    // On failure the two strings name the pair that is reported to the user, and creation stops
    // there.
    if (!Implants::PartOf(scene).CheckImplantsSafetyZones(&first, &second)) {
        Ask(QMessageBox::Critical, this, tr("Checking safety zones"),
            tr("Please check distance between") + QLatin1Char(' ') + QString::fromStdWString(first) +
                QLatin1Char(' ') + tr("and") + QLatin1Char(' ') + QString::fromStdWString(second),
            QMessageBox::Ok);
        return;
    }
    // Creation can succeed and still set this flag; that case is reported at the very end, after
    // picking has been switched off.
    bool partial = false;
    if (!Implants::PartOf(scene).CreateDrillGuide(sleevesOption->isChecked(), secondOption->isChecked(),
                                                  &partial)) {
        Ask(QMessageBox::Critical, this, tr("Create drill guide"), tr("Error during creation of drill guide"),
            QMessageBox::Ok);
        // The tool mode is left alone on failure, so the region can be corrected and tried again.
        return;
    }
    // The region is used up: picking ends with the guide (part of the guide's undo step).
    scene->GetParameters().toolMode = 0;
    scene->Changed1();
    if (partial)
        Ask(QMessageBox::Information, this, tr("Create drill guide"),
            tr("There was a problem during creation of some parts of drill guide"), QMessageBox::Ok);
}

// Remembers the state even without a study. A study with a superimposition keeps its panel as it
// is.
void DrillGuideTabWidget::visibilityChangedSlot(bool value)
{
    visible = value;
    if (!study || study->superimposition)
        return;
    if (Geometry::Geometry* scene = Scene())
        scene->Panels().SetDrillGuidePanelVisible(value);
}

void DrillGuideTabWidget::PickDrillGuideRegionClickSlot()
{
    if (Geometry::Geometry* scene = Scene())
        StartDrillGuideRegion(*scene);
}

void DrillGuideTabWidget::CancelCreateDrillGuidesClickSlot()
{
    if (Geometry::Geometry* scene = Scene())
        CancelDrillGuide(*scene);
}

void DrillGuideTabWidget::InverseDrillGuidesClickSlot()
{
    if (Geometry::Geometry* scene = Scene())
        InverseDrillGuideRegion(*scene);
}

// The three region values are the ones the guide job takes: the scene's setter records
// the step and the region receives the value.
void DrillGuideTabWidget::HeightValueChangedSlot(double value, bool record)
{
    // Two guards used by all the value slots: there must be a scene, and the change must not come
    // from SetStudy loading the boxes.
    if (Geometry::Geometry* scene = Scene(); scene && !updating) {
        // The setter comes first because it records the step; writing the region's height before
        // it would hide the old value from that record.
        scene->DrillGuide().SetDrillGuideHeight(float(value), record);
        scene->GetParameters().drillGuideSettings.height = float(value);
        scene->Changed2();
    }
}

void DrillGuideTabWidget::AdditionalHeightValueChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* scene = Scene(); scene && !updating) {
        scene->DrillGuide().SetDrillGuideAdditionalHeight(float(value), record);
        // The additional height lives in the region's offset field, the one SetStudy loads into
        // this box.
        scene->GetParameters().drillGuideSettings.offset = float(value);
        scene->Changed2();
    }
}

void DrillGuideTabWidget::ThicknessValueChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* scene = Scene(); scene && !updating) {
        scene->DrillGuide().SetDrillGuideThickness(float(value), record);
        // The thickness is kept in thirdValue, matching what SetStudy reads.
        scene->GetParameters().drillGuideSettings.thirdValue = float(value);
        scene->Changed2();
    }
}

void DrillGuideTabWidget::InsertDiameterValueChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* scene = Scene(); scene && !updating)
        scene->DrillGuide().SetDrillGuideInsertDiameter(float(value), record);
}

void DrillGuideTabWidget::InsertHeightToStopperValueChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* scene = Scene(); scene && !updating)
        scene->DrillGuide().SetDrillGuideInsertHeightToStopper(float(value), record);
}

void DrillGuideTabWidget::ShowImplantsCheckBoxStateChangedSlot(int)
{
    if (Geometry::Geometry* scene = Scene(); scene && !updating)
        scene->DrillGuide().SetFlag(&scene->GetParameters().showImplants, showBoxes[0]->isChecked());
}

void DrillGuideTabWidget::ShowAbutmentsCheckBoxStateChangedSlot(int)
{
    if (Geometry::Geometry* scene = Scene(); scene && !updating)
        scene->DrillGuide().SetFlag(&scene->GetParameters().showAbutments, showBoxes[1]->isChecked());
}

void DrillGuideTabWidget::ShowInsertsCheckBoxStateChangedSlot(int)
{
    if (Geometry::Geometry* scene = Scene(); scene && !updating)
        scene->DrillGuide().SetFlag(&scene->GetParameters().showInserts, showBoxes[2]->isChecked());
}

void DrillGuideTabWidget::ShowSleevesCheckBoxStateChangedSlot(int)
{
    if (Geometry::Geometry* scene = Scene(); scene && !updating)
        scene->DrillGuide().SetFlag(&scene->GetParameters().showSleeves, showBoxes[3]->isChecked());
}

} // namespace Components
} // namespace Mivo
