// The implants panel's work through the implants and scan-bodies libraries: adding,
// replacing and importing implants, the library size steps, the abutment and scan-body
// parameters of the selected implant.
#include "components/tabwidgets/implantstabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/dialogs/savefiledialog.h"
#include "components/implants/implantscreatordialog.h"
#include "components/implants/implantslibrarydialog.h"
#include "components/implants/importscanbodiesdialog.h"
#include "components/implants/scanbodieslibrarydialog.h"
#include "components/widgets/slider.h"
#include "geometry/geometry.h"
#include "geometry/renderable.h"
#include "geometry/scenedrillguide.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantscenepart.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"
#include "implants/scanbodieslibrary.h"
#include "studies/study.h"
#include "utils/archivefile.h"
#include "utils/pathfunctions.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <list>
#include <memory>
#include <new>

namespace Mivo {
namespace Components {

namespace {

// Layer kinds handed to GetLayer. Kind 1 carries the angle, rotation and heights that the abutment
// controls edit, kind 11 the scan-body file data and its rotation. The export further down names
// its two kinds, 8 and 3, in its own table.
constexpr unsigned kImplantsTabWidgetLibraryAbutmentLayer = 1;
constexpr unsigned kScanBodyLayer = 11;

Slider* ImplantsTabWidgetLibraryMakeSlider(QWidget* parent, int minimum, int maximum)
{
    auto* slider = new Slider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    return slider;
}

// The number of decimals also decides the step: with 0 decimals the arrows move by 1.0, otherwise
// by 0.1.
QDoubleSpinBox* ImplantsTabWidgetLibraryMakeSpinBox(QWidget* parent, double minimum, double maximum, int decimals)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setDecimals(decimals);
    box->setSingleStep(decimals ? 0.1 : 1.0);
    // Without keyboard tracking, valueChanged comes once typing is finished and not at each
    // keystroke. This matters because each value from a box is recorded for undo: typing 12.5 must
    // not leave steps for 1 and 12.
    box->setKeyboardTracking(false);
    return box;
}

// The merged mesh of an export, already in scene coordinates.
class MergedLayers : public Geometry::Renderable
{
public:
    ~MergedLayers() override
    {
        // The buffers made by CreateVertices and CreateFaces in Fill are given back here, also
        // when Fill stopped halfway.
        ReleaseVertices();
        ReleaseFaces();
    }
    // Fill has already applied each implant's view matrix to the positions, so a default matrix is
    // returned; a placement given here would be applied on top of that one.
    Math::Matrix GetExportMatrix() const override { return Math::Matrix(); }

    // Works in two passes: the first gathers the layers of the given kind and adds up their sizes,
    // the second copies them into buffers allocated once. Hidden implants, implants without
    // settings and layers without faces are passed over. Returns false when the totals do not fit
    // 32 bits or an allocation fails; finding no layer is not a failure and leaves the mesh empty.
    bool Fill(Geometry::Geometry& scene, unsigned kind)
    {
        // Summed in 64 bits so that many 32-bit counts cannot wrap round before they are compared
        // with the 32-bit limit below.
        uint64_t vertexTotal = 0, faceTotal = 0;
        std::vector<std::pair<const Implants::ImplantLayer*, Math::Matrix>> parts;
        for (Implants::Implant* implant : scene.implants) {
            if (!implant || !implant->IsVisible() || !implant->GetSettings())
                continue;
            const Implants::ImplantLayer* layer = implant->GetSettings()->GetLayer(kind);
            if (!layer || !layer->GetFaceCount())
                continue;
            // Only layers listed here are counted, and the copy pass walks this same list, so v
            // and f end exactly at the two totals.
            parts.emplace_back(layer, Implants::PartOf(scene).GetViewMatrix(implant));
            vertexTotal += layer->GetVertexCount();
            faceTotal += layer->GetFaceCount();
        }
        if (vertexTotal > 0xFFFFFFFFull || faceTotal > 0xFFFFFFFFull)
            return false;
        // Nothing is allocated for a total of zero, so an empty result does not count as a failed
        // allocation.
        if ((vertexTotal && !CreateVertices(uint32_t(vertexTotal))) ||
            (faceTotal && !CreateFaces(uint32_t(faceTotal))))
            return false;
        uint32_t v = 0, f = 0;
        for (const auto& part : parts) {
            const Implants::ImplantLayer& layer = *part.first;
            // Faces index the vertices of their own layer, so each index is shifted by the number
            // of vertices already copied. If the first layer has 100 vertices, face (0, 1, 2) of
            // the second becomes (100, 101, 102).
            const uint32_t base = v;
            for (uint32_t i = 0; i < layer.GetVertexCount(); ++i)
                vertices[v++].position = layer.GetVertices()[i].position.Transform(part.second);
            for (uint32_t i = 0; i < layer.GetFaceCount(); ++i) {
                // Taken by value: the shift must not alter the implant's own layer.
                Geometry::Face face = layer.GetFaces()[i];
                face.a += base;
                face.b += base;
                face.c += base;
                faces[f++] = face;
            }
        }
        return true;
    }
};

} // namespace

// Defaulted here, where ImplantSettings is a complete type, as the unique_ptr elements of
// editedSettings need in order to delete it.
ImplantsTabWidget::~ImplantsTabWidget() = default;

// Creates the actions and the two parameter groups, then connects them. It is meant to run once,
// since each call would create and connect a new set. The widget must already have a QVBoxLayout,
// which is used without a check; the toolbar is optional, and without it the actions exist but are
// not placed.
void ImplantsTabWidget::BuildLibraryControls()
{
    scanBodiesWarning =
        tr("The scan bodies found will be added to the scan-bodies library and their files removed "
           "from the data folder. Continue?");
    // Found by object name, so the toolbar must already be a descendant of this widget under
    // exactly this name.
    auto* toolbar = findChild<QToolBar*>(QStringLiteral("ImplantsPanelToolbar"));
    addAction = new QAction(tr("Add implant"), this);
    addAction->setObjectName(QStringLiteral("AddImplantAction"));
    libraryAction = new QAction(tr("Implants library"), this);
    libraryAction->setObjectName(QStringLiteral("ImplantsLibraryAction"));
    const char* const stepTexts[4] = {QT_TR_NOOP("Narrower implant"), QT_TR_NOOP("Wider implant"),
                                      QT_TR_NOOP("Shorter implant"), QT_TR_NOOP("Longer implant")};
    const char* const stepLabels[4] = {"\u2190|\u2192", "|\u2190 \u2192|", "\u2193", "\u2191"};
    for (int i = 0; i < 4; ++i) {
        stepActions[i] = new QAction(QString::fromUtf8(stepLabels[i]), this);
        stepActions[i]->setToolTip(tr(stepTexts[i]));
    }
    stepActions[0]->setText(tr("Narrow"));
    stepActions[1]->setText(tr("Widen"));
    stepActions[2]->setText(tr("Shorten"));
    stepActions[3]->setText(tr("Lengthen"));
    if (toolbar) {
        // Inserted before the first existing action; on an empty toolbar value(0) gives null and
        // insertAction then appends. The add action goes before this one, so the order is add,
        // library, earlier actions, separator, steps.
        toolbar->insertAction(toolbar->actions().value(0), libraryAction);
        toolbar->insertAction(libraryAction, addAction);
        toolbar->addSeparator();
        for (QAction* action : stepActions)
            toolbar->addAction(action);
    }
    importScanBodiesAction = new QAction(tr("Import scan bodies"), this);
    importScanBodiesAction->setObjectName(QStringLiteral("ImportScanBodiesAction"));
    // Lands between the separator and the narrowing step, so it has to come after the step actions
    // were added.
    if (toolbar)
        toolbar->insertAction(stepActions[0], importScanBodiesAction);
    // This action and the export, replace, library import and scan-body actions below are created
    // and connected here, but not put on the toolbar by this method.
    editAction = new QAction(tr("Edit implant"), this);
    exportAction = new QAction(tr("Export inserts and sleeves"), this);
    // Held as a function object, so the way a file name is asked for can be exchanged without
    // touching the export. An empty result means cancelled.
    askSaveFileName = [this](const QString& title, const QString& start, const QString& filter) {
        return GetSaveFileNameWithSuffix(this, title, start, filter, QStringLiteral("stlx"));
    };
    replaceAction = new QAction(tr("Replace implant"), this);
    importToLibraryAction = new QAction(tr("Import implant to library"), this);
    addScanBodyAction = new QAction(tr("Add scan body"), this);
    removeScanBodyAction = new QAction(tr("Remove scan body"), this);

    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    abutmentGroup = new QGroupBox(tr("Abutment"), this);
    auto* abutmentLayout = new QFormLayout(abutmentGroup);
    abutmentDisplayBox = new QCheckBox(tr("Show abutments"), abutmentGroup);
    abutmentLayout->addRow(abutmentDisplayBox);
    // Slider units: tenths of a degree, degrees, tenths of a millimetre.
    const int ranges[4][2] = {{0, 450}, {-180, 180}, {1, 100}, {1, 300}};
    // These are the slider ranges in real units and must stay in step with them and with the scale
    // used in the connections: 450 on the angle slider is 45.0 degrees, 300 on the crown slider is
    // 30.0 mm, while rotation is one to one.
    const double boxRanges[4][2] = {{0.0, 45.0}, {-180.0, 180.0}, {0.1, 10.0}, {0.1, 30.0}};
    const char* const labels[4] = {QT_TR_NOOP("Angle"), QT_TR_NOOP("Rotation"), QT_TR_NOOP("Gingival length"),
                                   QT_TR_NOOP("Crown length")};
    for (int i = 0; i < 4; ++i) {
        abutmentSliders[i] = ImplantsTabWidgetLibraryMakeSlider(abutmentGroup, ranges[i][0], ranges[i][1]);
        // Index 1 is the rotation, which is edited in whole degrees; the others show tenths.
        abutmentSpinBoxes[i] = ImplantsTabWidgetLibraryMakeSpinBox(abutmentGroup, boxRanges[i][0], boxRanges[i][1], i == 1 ? 0 : 1);
        auto* row = new QHBoxLayout();
        row->addWidget(abutmentSliders[i], 1);
        row->addWidget(abutmentSpinBoxes[i]);
        abutmentLayout->addRow(tr(labels[i]), row);
    }
    layout->addWidget(abutmentGroup);

    scanBodyGroup = new QGroupBox(tr("Scan body"), this);
    auto* scanLayout = new QFormLayout(scanBodyGroup);
    scanBodyDisplayBox = new QCheckBox(tr("Show scan bodies"), scanBodyGroup);
    scanLayout->addRow(scanBodyDisplayBox);
    scanBodyRotationSlider = ImplantsTabWidgetLibraryMakeSlider(scanBodyGroup, -180, 180);
    scanBodyRotationSpinBox = ImplantsTabWidgetLibraryMakeSpinBox(scanBodyGroup, -180.0, 180.0, 0);
    auto* scanRow = new QHBoxLayout();
    scanRow->addWidget(scanBodyRotationSlider, 1);
    scanRow->addWidget(scanBodyRotationSpinBox);
    scanLayout->addRow(tr("Rotation"), scanRow);
    layout->addWidget(scanBodyGroup);
    // The stretch takes the spare height, which keeps the groups together at the top.
    layout->addStretch(0);

    // Connections are made after the ranges were set. Setting a range with a minimum above zero
    // moves the initial value, for instance to 0.1 in the length boxes, and this must not reach a
    // handler as an edit.
    connect(addAction, &QAction::triggered, this, &ImplantsTabWidget::AddImplantActionTriggered);
    connect(libraryAction, &QAction::triggered, this, &ImplantsTabWidget::OpenImplantsLibraryActionTriggered);
    connect(stepActions[0], &QAction::triggered, this, &ImplantsTabWidget::NarrowImplantActionTriggered);
    connect(stepActions[1], &QAction::triggered, this, &ImplantsTabWidget::WidenImplantActionTriggered);
    connect(stepActions[2], &QAction::triggered, this, &ImplantsTabWidget::ShortenImplantActionTriggered);
    connect(stepActions[3], &QAction::triggered, this, &ImplantsTabWidget::LengthenImplantActionTriggered);
    connect(importScanBodiesAction, &QAction::triggered, this, &ImplantsTabWidget::ImportScanBodies);
    connect(exportAction, &QAction::triggered, this,
            &ImplantsTabWidget::ExportVisibleInsertToSTLActionTriggered);
    connect(editAction, &QAction::triggered, this, &ImplantsTabWidget::EditImplantFromListActionTriggered);
    connect(replaceAction, &QAction::triggered, this,
            &ImplantsTabWidget::ReplaceImplantFromListActionTriggered);
    connect(importToLibraryAction, &QAction::triggered, this,
            &ImplantsTabWidget::ImportImplantToLibraryActionTriggered);
    connect(addScanBodyAction, &QAction::triggered, this, &ImplantsTabWidget::AddScanBody);
    connect(removeScanBodyAction, &QAction::triggered, this, &ImplantsTabWidget::RemoveScanBody);
    connect(abutmentDisplayBox, &QCheckBox::stateChanged, this,
            &ImplantsTabWidget::ShowAbutmentsCheckBoxStateChangedSlot);
    connect(scanBodyDisplayBox, &QCheckBox::stateChanged, this,
            &ImplantsTabWidget::ShowScanBodyCheckBoxStateChangedSlot);
    using Changed = void (ImplantsTabWidget::*)(int, bool);
    // The order must match the labels and ranges above: angle, rotation, gingival length, crown
    // length. The same index picks the slider, the box and the handler.
    const Changed handlers[4] = {
        &ImplantsTabWidget::AbutmentAngleChanged, &ImplantsTabWidget::AbutmentRotationChanged,
        &ImplantsTabWidget::GingivalLengthChanged, &ImplantsTabWidget::CrownLengthChanged};
    for (int i = 0; i < 4; ++i) {
        // The slider's second signal argument arrives in the handler as record and decides whether
        // the present state is kept for undo first.
        connect(abutmentSliders[i], qOverload<int, bool>(&Slider::valueChanged), this, handlers[i]);
        // Brings a box value to slider units, which the handlers expect: 12.5 degrees becomes 125
        // and the handler multiplies by 0.1 again. Rotation stays in degrees.
        const double scale = i == 1 ? 1.0 : 10.0;
        // A typed value is its own undo step.
        connect(abutmentSpinBoxes[i], qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                [this, i, scale, slot = handlers[i]](double value) {
                    // While the controls are being filled from the implant, a changed box is no
                    // user edit and must not be written back. Rounding rather than truncating
                    // keeps a product just below a whole number from losing a tenth.
                    if (!updating)
                        (this->*slot)(int(std::lround(value * scale)), true);
                });
    }
    connect(scanBodyRotationSlider, qOverload<int, bool>(&Slider::valueChanged), this,
            &ImplantsTabWidget::ScanBodyRotationChanged);
    connect(scanBodyRotationSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) {
                if (!updating)
                    ScanBodyRotationChanged(int(std::lround(value)), true);
            });
}

// Gives null when nothing is selected, the implant has no settings or GetLayer finds no such
// layer. The handlers call it again after RecordImplantUndo instead of keeping an earlier pointer.
Implants::ImplantLayer* ImplantsTabWidget::SelectedLayer(unsigned kind) const
{
    Implants::Implant* implant = Selected();
    return implant && implant->GetSettings() ? implant->GetSettings()->GetLayer(kind) : nullptr;
}

// Brings the controls in line with the selected implant. With studySet false the selection is not
// even read and everything here is disabled, as if no implant were selected.
void ImplantsTabWidget::UpdateImplantControls(bool studySet)
{
    Implants::Implant* implant = studySet ? Selected() : nullptr;
    Geometry::Geometry* scene = Scene();
    // The former value is put back at the end rather than false, so that a call made while an
    // outer fill is running, as with FillAbutmentControls below, does not end the outer one's
    // protection early.
    const bool held = updating;
    updating = true;
    if (implant && implant->GetSettings() && scene) {
        Implants::ImplantsLibrary& library = Implants::ImplantsLibrary::Instance();
        const Implants::ImplantSettings& settings = *implant->GetSettings();
        // A step is offered only when the library has a neighbour in that direction; StepImplant
        // makes the same search again when it is triggered.
        stepActions[0]->setEnabled(library.FindNextNarrower(settings) != nullptr);
        stepActions[1]->setEnabled(library.FindNextWider(settings) != nullptr);
        stepActions[2]->setEnabled(library.FindNextShorter(settings) != nullptr);
        stepActions[3]->setEnabled(library.FindNextLonger(settings) != nullptr);
        const Geometry::GeometryParameters& p = scene->GetParameters();
        abutmentGroup->setEnabled(true);
        abutmentDisplayBox->setChecked(p.showAbutments);
        FillAbutmentControls(SelectedLayer(kImplantsTabWidgetLibraryAbutmentLayer), p.showAbutments);
        const Implants::ImplantLayer* scanBody = SelectedLayer(kScanBodyLayer);
        // A scan body counts as present only if its layer holds file data. RemoveScanBody empties
        // the data, which disables this group.
        if (scanBody && !scanBody->GetFileData().empty()) {
            scanBodyGroup->setEnabled(true);
            // The check box is not signal-blocked: it still emits stateChanged, and
            // ShowScanBodyCheckBoxStateChangedSlot ignores it because updating is set.
            scanBodyDisplayBox->setChecked(p.showScanBodies);
            // ScanBodyRotationChanged does not look at updating and the slider is connected to it
            // directly, so its signals have to be blocked here.
            const QSignalBlocker a(scanBodyRotationSlider), b(scanBodyRotationSpinBox);
            scanBodyRotationSlider->setValue(int(scanBody->rotation));
            scanBodyRotationSpinBox->setValue(scanBody->rotation);
            // The rotation can be changed only while scan bodies are shown; the check box itself
            // stays usable so that they can be shown again.
            scanBodyRotationSlider->setEnabled(p.showScanBodies);
            scanBodyRotationSpinBox->setEnabled(p.showScanBodies);
        } else {
            scanBodyGroup->setEnabled(false);
        }
    } else {
        for (QAction* action : stepActions)
            action->setEnabled(false);
        abutmentGroup->setEnabled(false);
        scanBodyGroup->setEnabled(false);
    }
    // These three depend on the selection alone, so they can be enabled for an implant without
    // settings; the edit and import handlers return early in that case.
    replaceAction->setEnabled(implant != nullptr);
    editAction->setEnabled(implant != nullptr);
    importToLibraryAction->setEnabled(implant != nullptr);
    updating = held;
}

// Shows the layer's values in sliders and boxes without triggering edits. A null layer is accepted
// and gives zero angles and the default lengths.
void ImplantsTabWidget::FillAbutmentControls(const Implants::ImplantLayer* layer, bool enabled)
{
    const bool held = updating;
    updating = true;
    // The slider handlers do not test updating, so filling a slider unblocked would change the
    // layer and redraw. The blockers release the signals when the method returns.
    const QSignalBlocker blockers[8] = {
        QSignalBlocker(abutmentSliders[0]),   QSignalBlocker(abutmentSliders[1]),
        QSignalBlocker(abutmentSliders[2]),   QSignalBlocker(abutmentSliders[3]),
        QSignalBlocker(abutmentSpinBoxes[0]), QSignalBlocker(abutmentSpinBoxes[1]),
        QSignalBlocker(abutmentSpinBoxes[2]), QSignalBlocker(abutmentSpinBoxes[3])};
    const double angle = layer ? layer->topSegmentAngle : 0.0;
    const double rotation = layer ? layer->rotation : 0.0;
    abutmentSliders[0]->setValue(int(angle * 10.0));
    abutmentSpinBoxes[0]->setValue(angle);
    abutmentSliders[1]->setValue(int(rotation));
    abutmentSpinBoxes[1]->setValue(rotation);
    // Without stored heights the controls show 0.1 and 30.0 mm, the same lengths
    // SetDefaultAbutmentProfile writes on the first edit, so what is shown agrees with what that
    // edit starts from.
    if (!layer || layer->heightVector.empty()) {
        abutmentSliders[2]->setValue(1);
        abutmentSpinBoxes[2]->setValue(0.1);
        abutmentSliders[3]->setValue(300);
        abutmentSpinBoxes[3]->setValue(30.0);
    } else {
        // Height 0 is the crown and height 1 the gingival part. A profile with one segment has no
        // gingival height, so the minimum is shown: 0.1 in the box, 1 on the slider.
        const double crown = layer->heightVector[0];
        abutmentSpinBoxes[3]->setValue(crown);
        abutmentSliders[3]->setValue(int(crown * 10.0));
        const double gingival = layer->heightVector.size() > 1 ? layer->heightVector[1] : 0.1;
        abutmentSpinBoxes[2]->setValue(gingival);
        abutmentSliders[2]->setValue(layer->heightVector.size() > 1 ? int(gingival * 10.0) : 1);
    }
    for (int i = 0; i < 4; ++i) {
        abutmentSliders[i]->setEnabled(enabled);
        abutmentSpinBoxes[i]->setEnabled(enabled);
    }
    updating = held;
}

// Gives a layer without a profile one that can be edited: a 30.0 mm crown, a 0.1 mm gingival part
// and radius 1.0 throughout. It does not build the mesh; the handlers do so after setting their
// own value.
void ImplantsTabWidget::SetDefaultAbutmentProfile(Implants::ImplantLayer& layer)
{
    layer.SetNumberOfSegments(2);
    layer.SetHeightVector({30.0, 0.1});
    // Two segments have three ends, hence one radius more than there are heights.
    layer.SetRadiusVector({1.0, 1.0, 1.0});
    // The offset is minus the total height, here -30.1. The length handlers keep this relation by
    // subtracting each change in height.
    layer.offset = -(30.0 + 0.1);
}

// Must be called before the layer is changed, since the state kept is the one present at the call.
// Layer pointers should be fetched again afterwards.
void ImplantsTabWidget::RecordImplantUndo()
{
    Implants::Implant* implant = Selected();
    if (!implant || !implant->GetSettings())
        return;
    // The implant re-applies its own record: the present layers are kept for undo.
    implant->SetSettings(*implant->GetSettings(), nullptr);
}

// The last step of a layer edit: first the study's listeners are told, then the scene. Without a
// study nothing happens.
void ImplantsTabWidget::ShowLayerChange()
{
    if (!study)
        return;
    study->NotifyObjectsChanged();
    if (Geometry::Geometry* scene = Scene())
        scene->Changed1();
}

// Returns the value of the button that ended the box, for comparison with QMessageBox constants. A
// defaultButton of 0 leaves the choice of default to QMessageBox.
int ImplantsTabWidget::Ask(int icon, const QString& title, const QString& text, int buttons,
                           int defaultButton)
{
    QMessageBox box(QMessageBox::Icon(icon), title, text, QMessageBox::StandardButtons(buttons), this);
    if (defaultButton)
        box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
    return ModalRunner::Run(box);
}

// Adding, replacing and browsing share one library dialog. Whichever comes first creates it and
// connects its accepted signal, and the later ones reuse it; a second connection would make one
// acceptance act twice.
void ImplantsTabWidget::AddImplantActionTriggered()
{
    if (!Scene())
        return;
    // Set before the dialog runs, because ImplantsLibraryDialogTriggered reads it on acceptance: 1
    // adds, 2 replaces, 0 only browses.
    libraryPurpose = 1;
    if (!libraryDialog) {
        libraryDialog = new ImplantsLibraryDialog(parentWidget() ? parentWidget() : this, false);
        connect(libraryDialog, &QDialog::accepted, this, &ImplantsTabWidget::ImplantsLibraryDialogTriggered);
    }
    libraryDialog->SetLibraryMode(false);
    ModalRunner::Run(*libraryDialog);
}

void ImplantsTabWidget::ReplaceImplantFromListActionTriggered()
{
    // Checked before the dialog opens, as there would be nothing to replace. The accepted handler
    // looks at the scene's selection once more.
    if (!Selected())
        return;
    libraryPurpose = 2;
    if (!libraryDialog) {
        libraryDialog = new ImplantsLibraryDialog(parentWidget() ? parentWidget() : this, false);
        connect(libraryDialog, &QDialog::accepted, this, &ImplantsTabWidget::ImplantsLibraryDialogTriggered);
    }
    libraryDialog->SetLibraryMode(false);
    ModalRunner::Run(*libraryDialog);
}

void ImplantsTabWidget::OpenImplantsLibraryActionTriggered()
{
    // With purpose 0 the accepted handler returns at once, so closing the library after browsing
    // leaves the scene as it was.
    libraryPurpose = 0;
    if (!libraryDialog) {
        libraryDialog = new ImplantsLibraryDialog(parentWidget() ? parentWidget() : this, false);
        connect(libraryDialog, &QDialog::accepted, this, &ImplantsTabWidget::ImplantsLibraryDialogTriggered);
    }
    libraryDialog->SetLibraryMode(true);
    ModalRunner::Run(*libraryDialog);
}

// Carries out what libraryPurpose asks for with the record chosen in the dialog. An index for
// which the library gives no record changes nothing.
void ImplantsTabWidget::ImplantsLibraryDialogTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene || !libraryDialog || libraryPurpose == 0)
        return;
    Implants::ImplantSettings* chosen =
        Implants::ImplantsLibrary::Instance().GetImplant(uint32_t(libraryDialog->GetChosenImplantIndex()));
    if (!chosen)
        return;
    if (libraryPurpose == 1) {
        // A new implant starts from a default matrix, not from the position of the selected one.
        // Creation can fail, and the user is then told.
        if (!Implants::PartOf(scene).CreateImplant(chosen, Math::Matrix()))
            Ask(QMessageBox::Critical, tr("Error"), tr("Generating implant failed!"), QMessageBox::Ok, 0);
    } else if (libraryPurpose == 2 && scene->GetSelectedImplant()) {
        Implants::PartOf(scene).ReplaceSelectedImplant(chosen);
    }
}

// Stores the selected implant's settings as a library record. Producer, line and name together
// identify a record; if they are already taken, only an explicit Yes overwrites, while No, Cancel
// or closing the box leaves the library alone.
void ImplantsTabWidget::ImportImplantToLibraryActionTriggered()
{
    Implants::Implant* implant = Selected();
    if (!implant || !implant->GetSettings())
        return;
    Implants::ImplantsLibrary& library = Implants::ImplantsLibrary::Instance();
    const Implants::ImplantSettings& settings = *implant->GetSettings();
    if (library.Contains(settings.producer, settings.line, settings.name)) {
        if (Ask(QMessageBox::Question, tr("Import implant to library"),
                tr("Implant with that name already exists. Overwrite ?"),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, 0) != QMessageBox::Yes)
            return;
        // The library record is found by the name in the settings, but the copy written over it
        // carries the name from the implant's parameters.
        Implants::ImplantSettings copy = settings;
        copy.name = implant->parameters.name;
        library.ReplaceImplant(library.FindImplant(settings.producer, settings.line, settings.name), copy);
    } else {
        library.AddImplant(settings);
    }
    if (Geometry::Geometry* scene = Scene())
        scene->Changed1();
}

// Replaces the settings by the neighbouring size: 0 narrower, 1 wider, 2 shorter, any other value
// longer. At the end of a size range there is no neighbour and nothing changes.
void ImplantsTabWidget::StepImplant(int which)
{
    Implants::Implant* implant = Selected();
    if (!implant || !implant->GetSettings())
        return;
    Implants::ImplantsLibrary& library = Implants::ImplantsLibrary::Instance();
    const Implants::ImplantSettings& settings = *implant->GetSettings();
    const Implants::ImplantSettings* next = which == 0   ? library.FindNextNarrower(settings)
                                            : which == 1 ? library.FindNextWider(settings)
                                            : which == 2 ? library.FindNextShorter(settings)
                                                         : library.FindNextLonger(settings);
    if (!next)
        return;
    // The library record may be read again by the library: the implant takes a copy.
    const Implants::ImplantSettings copy = *next;
    implant->SetSettings(copy, nullptr);
    ShowLayerChange();
}

void ImplantsTabWidget::NarrowImplantActionTriggered()
{
    StepImplant(0);
}

void ImplantsTabWidget::WidenImplantActionTriggered()
{
    StepImplant(1);
}

void ImplantsTabWidget::ShortenImplantActionTriggered()
{
    StepImplant(2);
}

void ImplantsTabWidget::LengthenImplantActionTriggered()
{
    StepImplant(3);
}

void ImplantsTabWidget::ShowScanBodyCheckBoxStateChangedSlot(int state)
{
    // Guarded by updating, since UpdateImplantControls sets the check box too. The flag goes
    // through the drill guide's SetFlag instead of being assigned directly.
    if (Geometry::Geometry* scene = Scene(); scene && !updating)
        scene->DrillGuide().SetFlag(&scene->GetParameters().showScanBodies, state == Qt::Checked);
}

// Sets the abutment angle from tenths of a degree: 125 becomes 12.5. The other abutment handlers
// follow the same order: check the layer, record for undo, fetch the layer again, fill in a
// missing profile, write the value, rebuild, redraw.
void ImplantsTabWidget::AbutmentAngleChanged(int value, bool record)
{
    if (!SelectedLayer(kImplantsTabWidgetLibraryAbutmentLayer))
        return;
    // Comes after the first check, so that an implant without this layer gets no undo step, and
    // before any change, so that the old values are the ones kept.
    if (record)
        RecordImplantUndo();
    // RecordImplantUndo sets the implant's settings anew, so the layer is looked up after it and
    // tested again.
    Implants::ImplantLayer* layer = SelectedLayer(kImplantsTabWidgetLibraryAbutmentLayer);
    if (!layer)
        return;
    if (layer->heightVector.empty())
        SetDefaultAbutmentProfile(*layer);
    layer->topSegmentAngle = value * 0.1;
    // The mesh is built first, since the bounding boxes have to cover the new shape, and only then
    // is the change announced.
    layer->Build();
    Selected()->UpdateBoundBoxes();
    ShowLayerChange();
}

void ImplantsTabWidget::AbutmentRotationChanged(int value, bool record)
{
    if (!SelectedLayer(kImplantsTabWidgetLibraryAbutmentLayer))
        return;
    if (record)
        RecordImplantUndo();
    Implants::ImplantLayer* layer = SelectedLayer(kImplantsTabWidgetLibraryAbutmentLayer);
    if (!layer)
        return;
    if (layer->heightVector.empty())
        SetDefaultAbutmentProfile(*layer);
    // Whole degrees, written without scaling, unlike the angle and the lengths.
    layer->rotation = value;
    layer->Build();
    Selected()->UpdateBoundBoxes();
    ShowLayerChange();
}

void ImplantsTabWidget::GingivalLengthChanged(int value, bool record)
{
    if (!SelectedLayer(kImplantsTabWidgetLibraryAbutmentLayer))
        return;
    if (record)
        RecordImplantUndo();
    Implants::ImplantLayer* layer = SelectedLayer(kImplantsTabWidgetLibraryAbutmentLayer);
    if (!layer)
        return;
    if (layer->heightVector.empty())
        SetDefaultAbutmentProfile(*layer);
    const double x = value * 0.1;
    // A profile with only a crown first gets a second segment, so that there is a gingival height
    // at index 1 to set.
    if (layer->heightVector.size() == 1)
        layer->AppendSegment(float(x));
    // Profiles with more than two segments are left as they are: index 1 could not be taken for
    // the gingival part there.
    if (layer->heightVector.size() != 2)
        return;
    // Must precede SetHeight, as it needs the old height. From the default profile, value 25 gives
    // x = 2.5, so the offset goes from -30.1 to -32.5, which is again minus the total of 30.0 and
    // 2.5.
    layer->offset -= x - layer->heightVector[1];
    layer->SetHeight(1, x);
    layer->Build();
    Selected()->UpdateBoundBoxes();
    ShowLayerChange();
}

void ImplantsTabWidget::CrownLengthChanged(int value, bool record)
{
    if (!SelectedLayer(kImplantsTabWidgetLibraryAbutmentLayer))
        return;
    if (record)
        RecordImplantUndo();
    Implants::ImplantLayer* layer = SelectedLayer(kImplantsTabWidgetLibraryAbutmentLayer);
    if (!layer)
        return;
    if (layer->heightVector.empty())
        SetDefaultAbutmentProfile(*layer);
    const double x = value * 0.1;
    // Index 0 exists here, because an empty profile was filled in above. From the default profile,
    // value 100 gives x = 10.0, the difference is -20.0 and the offset rises from -30.1 to -10.1.
    layer->offset -= x - layer->heightVector[0];
    layer->SetHeight(0, x);
    layer->Build();
    Selected()->UpdateBoundBoxes();
    ShowLayerChange();
}

// Takes whole degrees. Unlike the abutment handlers it neither rebuilds the layer nor updates the
// bounding boxes; it stores the rotation and announces the change.
void ImplantsTabWidget::ScanBodyRotationChanged(int value, bool record)
{
    if (!SelectedLayer(kScanBodyLayer))
        return;
    if (record)
        RecordImplantUndo();
    Implants::ImplantLayer* layer = SelectedLayer(kScanBodyLayer);
    if (!layer)
        return;
    layer->rotation = value;
    ShowLayerChange();
}

// Only opens the dialog, which is created on first use and kept. The scan body is attached in
// ScanBodiesLibraryDialogAccepted.
void ImplantsTabWidget::AddScanBody()
{
    if (!Selected())
        return;
    if (!scanBodiesDialog) {
        scanBodiesDialog = new ScanBodiesLibraryDialog(parentWidget() ? parentWidget() : this);
        connect(scanBodiesDialog, &QDialog::accepted, this,
                &ImplantsTabWidget::ScanBodiesLibraryDialogAccepted);
    }
    ModalRunner::Run(*scanBodiesDialog);
}

void ImplantsTabWidget::ScanBodiesLibraryDialogAccepted()
{
    if (!scanBodiesDialog)
        return;
    Implants::ScanBodiesLibrary& library = Implants::ScanBodiesLibrary::Instance();
    const int index = scanBodiesDialog->GetChosenIndex();
    // The sign is tested before the cast: -1 as an unsigned number would be 4294967295.
    if (index < 0 || uint32_t(index) >= library.GetScanBodiesCount())
        return;
    uint32_t size = 0;
    uint8_t* bytes = library.GetScanBodyFile(library.GetScanBody(uint32_t(index)).FileName, size);
    if (!bytes)
        return;
    // The library's buffer is copied and released at once, before the next check, so that no later
    // return can leave it unreleased.
    std::vector<uint8_t> data(bytes, bytes + size);
    Utils::ArchiveFile::ReleaseFileBuffer(bytes);
    // Tested before recording, so that an empty file or a lost selection leaves neither an undo
    // step nor a changed layer.
    if (!Selected() || data.empty())
        return;
    RecordImplantUndo();
    if (Implants::ImplantLayer* layer = SelectedLayer(kScanBodyLayer)) {
        layer->SetFileData(std::move(data));
        ShowLayerChange();
    }
}

// Removing means emptying the file data; the layer itself stays and can take another scan body
// later.
void ImplantsTabWidget::RemoveScanBody()
{
    if (!Selected())
        return;
    RecordImplantUndo();
    if (Implants::ImplantLayer* layer = SelectedLayer(kScanBodyLayer)) {
        layer->SetFileData({});
        ShowLayerChange();
    }
}

// Merges the visible layers of one kind and writes them to a single file. False covers both a
// failed merge and a failed write, which the caller reports with the same message.
bool ImplantsTabWidget::ExportVisibleLayers(Geometry::Geometry& scene, unsigned kind,
                                            const std::wstring& path)
{
    MergedLayers merged;
    if (!merged.Fill(scene, kind))
        return false;
    merged.SetExportFileName(path);
    return merged.ExportToSTL(nullptr);
}

// Runs the same steps twice, for kind 8 as the insert and kind 3 as the sleeve. Each has its own
// dialog, so cancelling or failing on the first still leads to the second.
void ImplantsTabWidget::ExportVisibleInsertToSTLActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const QString filter = tr("STLX files (*.stlx)");
    const struct
    {
        QString title;
        QString name;
        unsigned kind;
    } files[2] = {{tr("Save insert as"), tr("insert.stlx"), 8}, {tr("Save sleeve as"), tr("sleeve.stlx"), 3}};
    for (const auto& file : files) {
        // Read inside the loop, after the first pass may have stored another folder. The name is
        // appended without a separator, which is why the folder stored below gets a trailing
        // slash.
        const QString start = QString::fromStdWString(settings.GetOpenPath()) + file.name;
        // If no function is set, the empty path is treated like a cancelled dialog.
        const QString path = askSaveFileName ? askSaveFileName(file.title, start, filter) : QString();
        // A cancelled dialog writes nothing: no file may be written under an empty name.
        if (path.isEmpty())
            continue;
        (settings.openPathFlag ? settings.openPath : settings.workingDirectory) =
            QFileInfo(path).absolutePath() + QLatin1Char('/');
        if (!ExportVisibleLayers(*scene, file.kind, path.toStdWString()))
            Ask(QMessageBox::Critical, tr("Error"), tr("Can not write file %1").arg(path), QMessageBox::Ok,
                0);
    }
}

void ImplantsTabWidget::ClearEditedSettings()
{
    editedSettings.clear();
}

// Opens the creator dialog on a copy of the settings, so that the implant stays unchanged unless
// the dialog is accepted.
void ImplantsTabWidget::EditImplantFromListActionTriggered()
{
    Implants::Implant* implant = Selected();
    if (!implant || !implant->GetSettings())
        return;
    if (!creatorDialog) {
        creatorDialog = new ImplantsCreatorDialog(this);
        creatorDialog->setModal(false);
        connect(creatorDialog, &QDialog::accepted, this, &ImplantsTabWidget::ImplantsCreatorDialogTriggered);
    }
    // Copies from an earlier round go first, so the list holds just the copy being edited now.
    ClearEditedSettings();
    std::unique_ptr<Implants::ImplantSettings> copy(new (std::nothrow) Implants::ImplantSettings);
    if (!copy)
        return;
    *copy = *implant->GetSettings();
    // The dialog gets a plain pointer while editedSettings keeps ownership. Moving the unique_ptr
    // into the list does not move the object, so the pointer stays valid.
    creatorDialog->SetImplantSettings(copy.get());
    editedSettings.push_back(std::move(copy));
    ModalRunner::Run(*creatorDialog);
}

// Applies the edited copy to the implant selected at the time of acceptance. If there is none, or
// no copy, the list is just emptied.
void ImplantsTabWidget::ImplantsCreatorDialogTriggered()
{
    Implants::Implant* implant = Selected();
    if (!implant || editedSettings.empty() || !editedSettings.back()) {
        ClearEditedSettings();
        return;
    }
    const Implants::ImplantSettings& edited = *editedSettings.back();
    // Settings, name and colour change together: one undo step.
    if (auto* set = new (std::nothrow) History::HistorySet()) {
        // Passing the set joins this change with the parameter change below; StepImplant and
        // RecordImplantUndo pass null instead.
        implant->SetSettings(edited, set);
        const std::wstring name = edited.name;
        const Geometry::ColorRGBA colour = edited.colour;
        implant->ChangeParameters(set, [&](Implants::ImplantParameters& p) {
            p.name = name;
            p.color = colour;
        });
        // Handed over only once both changes are in it, so that one undo reverts them together.
        History::HistoryManager::Instance().AddSet(set);
        ShowLayerChange();
    }
    // Has to come last, because edited refers to the object that is freed here.
    ClearEditedSettings();
}

// Imports the .sbl files found in the application data folder, after a count, a warning and the
// choice of import mode. Leaving at any of these points changes neither the library nor the files.
void ImplantsTabWidget::ImportScanBodies()
{
    if (!Scene())
        return;
    const std::wstring folder =
        ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataFolder();
    std::list<std::wstring> names;
    Utils::ListDirectory(names, folder, L"*.sbl", true, false);
    // An import that finds nothing says so, with its count.
    Ask(QMessageBox::Information, tr("Scan bodies import"),
        tr("Found %1 scan bodies ready to import").arg(names.size()), QMessageBox::Ok, 0);
    if (names.empty())
        return;
    // Cancel is the default button, because going on removes the imported files from the folder.
    if (Ask(QMessageBox::Warning, tr("Warning"), scanBodiesWarning, QMessageBox::Ok | QMessageBox::Cancel,
            QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    ImportScanBodiesDialog options(this);
    if (ModalRunner::Run(options) != QDialog::Accepted)
        return;
    const int32_t mode = options.GetImportMode();
    Implants::ScanBodiesLibrary& library = Implants::ScanBodiesLibrary::Instance();
    uint32_t imported = 0, skipped = 0, overwritten = 0;
    for (const std::wstring& name : names) {
        // Joined without a separator, so the data folder's path has to end with one.
        const std::wstring path = folder + name;
        // A file that fails is reported, kept on disk and left out of the counts; the loop then
        // goes on with the next one.
        if (!library.ImportLibrary(path, mode, true)) {
            Ask(QMessageBox::Critical, tr("Import error"), tr("Error during importing scan bodies"),
                QMessageBox::Ok, 0);
            continue;
        }
        // The library's counters are read straight after each import and summed here, which takes
        // them to describe the latest file alone.
        imported += library.ImportedCount;
        skipped += library.SkippedCount;
        overwritten += library.OverwrittenCount;
        // Reached only after a successful import, so a failed file is still there to be found by
        // the next attempt.
        Utils::RemoveFile(path);
    }
    Ask(QMessageBox::Information, tr("Import finished succesfully"),
        tr("Imported %1 scan bodies.\nSkipped %2 scan bodies.\nOverwritten %3 scan bodies.")
            .arg(imported)
            .arg(skipped)
            .arg(overwritten),
        QMessageBox::Ok, 0);
    // The dialog is kept between uses, so an existing one has to reload its list to show the new
    // scan bodies.
    if (scanBodiesDialog)
        scanBodiesDialog->FillList();
}

} // namespace Components
} // namespace Mivo
