#include "components/tabwidgets/archestabwidget.h"

#include "arches/archscenepart.h"
#include "arches/findtoothmeasurement.h"

#include "applicationsettings/applicationsettings.h"
#include "arches/arch.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archshape.h"
#include "arches/wirecatalog.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "math/matrix.h"
#include "measurements/measurement.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBox>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

constexpr int kArchesTabWidgetMaxilla = 0;
constexpr int kArchesTabWidgetMandible = 1;
// Tooth-measurement ids of the 6-6 widths: "16_TO_26" and "36_TO_46".
constexpr int kUpperWidth66 = 48;
constexpr int kLowerWidth66 = 51;

DoubleSpinBox* ArchesTabWidgetMakeSpinBox(QWidget* parent, double minimum, double maximum, double step)
{
    auto* box = new DoubleSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setDecimals(2);
    return box;
}

QLineEdit* MakeReadOnlyEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    return edit;
}

QString ArchesTabWidgetNumber(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// A length of the panel's measurements, with its unit.
QString ArchesTabWidgetLength(double value)
{
    return QCoreApplication::translate("Mivo::Components::ArchesTabWidget", "%1 mm").arg(ArchesTabWidgetNumber(value));
}

// The distance of the reference points 1 of the brackets on two teeth, each placed as its
// tooth is drawn; 0 when a tooth, its object or its bracket is missing.
float BracketDistance(Geometry::Geometry& scene, const Geometry::GeometryObjectIndirectMatrix& indirect,
                      int first, int second)
{
    Math::Point points[2];
    const int teeth[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        const Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracketByIndex(teeth[i]);
        Geometry::GeometryObject* tooth = scene.GetToothObject(teeth[i]);
        if (!bracket || !tooth)
            return 0.0f;
        Math::Matrix m = indirect.GetObjectMatrix(tooth);
        m.Multiply(scene.GetSceneMatrix());
        m.Multiply(tooth->GetCurrentMatrix());
        points[i] = bracket->GetPlanePoint(1).Transform(m);
    }
    return (points[0] - points[1]).Length();
}

float MeasurementValue(Geometry::Geometry& scene, int id)
{
    // Only looked up: showing a value must not add an empty measurement to the study.
    const Measurements::Measurement* measurement = Arches::FindToothMeasurement(&scene, id);
    return measurement ? measurement->GetValue() : 0.0f;
}

} // namespace

ArchesTabWidget::ArchesTabWidget(QWidget* parent)
    : TabVisibility(parent), study(nullptr), visible(false), refreshing(false)
{
    setObjectName(QStringLiteral("ArchesTabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    jawPages = new QToolBox(this);
    jawPages->setObjectName(QStringLiteral("ArchesJawPages"));
    for (int page = 0; page < 2; ++page)
        BuildPage(page);
    jawPages->addItem(pages[kArchesTabWidgetMaxilla].page, tr("Maxilla"));
    jawPages->addItem(pages[kArchesTabWidgetMandible].page, tr("Mandible"));
    layout->addWidget(jawPages, 1);

    showBracketsCheckBox = new QCheckBox(tr("Show brackets"), this);
    showBracketsCheckBox->setObjectName(QStringLiteral("ArchesShowBracketsCheckBox"));
    showArchesCheckBox = new QCheckBox(tr("Show arches"), this);
    showArchesCheckBox->setObjectName(QStringLiteral("ArchesShowArchesCheckBox"));
    calculateBeginEndShapeButton = new QPushButton(tr("Calculate begin and end of the arches"), this);
    calculateBeginEndShapeButton->setObjectName(QStringLiteral("ArchesCalculateBeginEndButton"));
    connect(calculateBeginEndShapeButton, &QPushButton::clicked, this,
            &ArchesTabWidget::CalculateBeginEndShapeClicked);
    layout->addWidget(showBracketsCheckBox);
    layout->addWidget(showArchesCheckBox);
    layout->addWidget(calculateBeginEndShapeButton);

    connect(jawPages, &QToolBox::currentChanged, this, &ArchesTabWidget::ArchesIndexChangedSlot);
    for (int page = 0; page < 2; ++page)
        ConnectPage(page);
    connect(showBracketsCheckBox, &QCheckBox::stateChanged, this, &ArchesTabWidget::SetShowBrackets);
    connect(showArchesCheckBox, &QCheckBox::stateChanged, this, &ArchesTabWidget::SetShowArchesGlobal);
    connect(pages[kArchesTabWidgetMaxilla].width33CheckBox, &QCheckBox::stateChanged, this,
            &ArchesTabWidget::MaxillaArch33WidthCB_Changed);
    connect(pages[kArchesTabWidgetMaxilla].width66CheckBox, &QCheckBox::stateChanged, this,
            &ArchesTabWidget::MaxillaArch66WidthCB_Changed);
    connect(pages[kArchesTabWidgetMandible].width33CheckBox, &QCheckBox::stateChanged, this,
            &ArchesTabWidget::MandibleArch33WidthCB_Changed);
    connect(pages[kArchesTabWidgetMandible].width66CheckBox, &QCheckBox::stateChanged, this,
            &ArchesTabWidget::MandibleArch66WidthCB_Changed);
}

void ArchesTabWidget::BuildPage(int index)
{
    JawPage& p = pages[index];
    p.page = new QWidget(this);
    p.page->setObjectName(index == kArchesTabWidgetMaxilla ? QStringLiteral("MaxillaArchPage")
                                            : QStringLiteral("MandibleArchPage"));
    auto* layout = new QVBoxLayout(p.page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(LayoutSpacing());

    auto* form = new QFormLayout();
    p.formComboBox = new QComboBox(p.page);
    form->addRow(tr("Arch form"), p.formComboBox);
    p.lockCheckBox = new QCheckBox(tr("Locked"), p.page);
    form->addRow(QString(), p.lockCheckBox);
    p.beginClippingSpinBox = ArchesTabWidgetMakeSpinBox(p.page, 0.0, 0.0, 0.5);
    p.beginClippingSpinBox->setSuffix(tr(" mm"));
    form->addRow(tr("Begin clipping"), p.beginClippingSpinBox);
    p.endClippingSpinBox = ArchesTabWidgetMakeSpinBox(p.page, 0.0, 0.0, 0.5);
    p.endClippingSpinBox->setSuffix(tr(" mm"));
    form->addRow(tr("End clipping"), p.endClippingSpinBox);
    const char* const scaleNames[2] = {QT_TR_NOOP("Scale X"), QT_TR_NOOP("Scale Z")};
    for (int i = 0; i < 2; ++i) {
        p.scaleSpinBoxes[i] = ArchesTabWidgetMakeSpinBox(p.page, 0.1, 10.0, 0.01);
        form->addRow(tr(scaleNames[i]), p.scaleSpinBoxes[i]);
    }
    const char* const rotationNames[3] = {QT_TR_NOOP("Rotation X"), QT_TR_NOOP("Rotation Y"),
                                          QT_TR_NOOP("Rotation Z")};
    for (int i = 0; i < 3; ++i) {
        p.rotationSpinBoxes[i] = ArchesTabWidgetMakeSpinBox(p.page, -360.0, 360.0, 1.0);
        form->addRow(tr(rotationNames[i]), p.rotationSpinBoxes[i]);
    }
    const char* const positionNames[3] = {QT_TR_NOOP("Position X"), QT_TR_NOOP("Position Y"),
                                          QT_TR_NOOP("Position Z")};
    for (int i = 0; i < 3; ++i) {
        p.positionSpinBoxes[i] = ArchesTabWidgetMakeSpinBox(p.page, -500.0, 500.0, 0.5);
        form->addRow(tr(positionNames[i]), p.positionSpinBoxes[i]);
    }
    p.middlePointOffsetSpinBox = ArchesTabWidgetMakeSpinBox(p.page, -100.0, 100.0, 0.1);
    form->addRow(tr("Middle point offset"), p.middlePointOffsetSpinBox);
    layout->addLayout(form);

    auto* bolton = new QGroupBox(tr("Bolton"), p.page);
    auto* boltonLayout = new QVBoxLayout(bolton);
    p.showBoltonCheckBox = new QCheckBox(tr("Show Bolton"), bolton);
    boltonLayout->addWidget(p.showBoltonCheckBox);
    auto* buttons = new QHBoxLayout();
    const char* const modeNames[3] = {QT_TR_NOOP("Numbers"), QT_TR_NOOP("Measurements"),
                                      QT_TR_NOOP("Nothing")};
    p.boltonGroup = new QButtonGroup(bolton);
    p.boltonGroup->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        p.boltonButtons[i] = new QRadioButton(tr(modeNames[i]), bolton);
        p.boltonGroup->addButton(p.boltonButtons[i], i);
        buttons->addWidget(p.boltonButtons[i]);
    }
    boltonLayout->addLayout(buttons);
    layout->addWidget(bolton);

    auto* sizes = new QGroupBox(tr("Measurements"), p.page);
    auto* sizesLayout = new QFormLayout(sizes);
    p.lengthEdit = MakeReadOnlyEdit(sizes);
    sizesLayout->addRow(tr("Arch length"), p.lengthEdit);
    p.teethWidthEdit = MakeReadOnlyEdit(sizes);
    sizesLayout->addRow(tr("Teeth widths"), p.teethWidthEdit);
    p.width33Edit = MakeReadOnlyEdit(sizes);
    p.width33CheckBox = new QCheckBox(tr("Width 3-3"), sizes);
    sizesLayout->addRow(p.width33CheckBox, p.width33Edit);
    p.width66Edit = MakeReadOnlyEdit(sizes);
    p.width66CheckBox = new QCheckBox(tr("Width 6-6"), sizes);
    sizesLayout->addRow(p.width66CheckBox, p.width66Edit);
    layout->addWidget(sizes);
    layout->addStretch(1);
}

void ArchesTabWidget::ConnectPage(int index)
{
    JawPage& p = pages[index];
    using Spin = void (ArchesTabWidget::*)(double, bool);
    using State = void (ArchesTabWidget::*)(int);
    using Click = void (ArchesTabWidget::*)(bool);
    const bool upper = index == kArchesTabWidgetMaxilla;
    const auto spin = [&](DoubleSpinBox* box, Spin slot) {
        connect(box, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this, slot);
    };
    connect(p.formComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            upper ? &ArchesTabWidget::MaxillaArchIndexChangedSlot
                  : &ArchesTabWidget::MandibleArchIndexChangedSlot);
    connect(p.lockCheckBox, &QCheckBox::stateChanged, this,
            upper ? State(&ArchesTabWidget::MaxillaArchLockChangedSlot)
                  : State(&ArchesTabWidget::MandibleArchLockChangedSlot));
    spin(p.beginClippingSpinBox, upper ? &ArchesTabWidget::MaxillaBeginClipingChangedSlot
                                       : &ArchesTabWidget::MandibleBeginClipingChangedSlot);
    spin(p.endClippingSpinBox, upper ? &ArchesTabWidget::MaxillaEndClipingChangedSlot
                                     : &ArchesTabWidget::MandibleEndClipingChangedSlot);
    spin(p.scaleSpinBoxes[0],
         upper ? &ArchesTabWidget::MaxillaScaleXChangedSlot : &ArchesTabWidget::MandibleScaleXChangedSlot);
    spin(p.scaleSpinBoxes[1],
         upper ? &ArchesTabWidget::MaxillaScaleZChangedSlot : &ArchesTabWidget::MandibleScaleZChangedSlot);
    const Spin rotations[2][3] = {
        {&ArchesTabWidget::MaxillaRotationXChangedSlot, &ArchesTabWidget::MaxillaRotationYChangedSlot,
         &ArchesTabWidget::MaxillaRotationZChangedSlot},
        {&ArchesTabWidget::MandibleRotationXChangedSlot, &ArchesTabWidget::MandibleRotationYChangedSlot,
         &ArchesTabWidget::MandibleRotationZChangedSlot}};
    const Spin positions[2][3] = {
        {&ArchesTabWidget::MaxillaPositionXChangedSlot, &ArchesTabWidget::MaxillaPositionYChangedSlot,
         &ArchesTabWidget::MaxillaPositionZChangedSlot},
        {&ArchesTabWidget::MandiblePositionXChangedSlot, &ArchesTabWidget::MandiblePositionYChangedSlot,
         &ArchesTabWidget::MandiblePositionZChangedSlot}};
    for (int i = 0; i < 3; ++i) {
        spin(p.rotationSpinBoxes[i], rotations[index][i]);
        spin(p.positionSpinBoxes[i], positions[index][i]);
    }
    spin(p.middlePointOffsetSpinBox, upper ? &ArchesTabWidget::MaxillaMiddlePointOffsetChangedSlot
                                           : &ArchesTabWidget::MandibleMiddlePointOffsetChangedSlot);
    connect(p.showBoltonCheckBox, &QCheckBox::stateChanged, this,
            upper ? State(&ArchesTabWidget::MaxillaShowBoltonChangedSlot)
                  : State(&ArchesTabWidget::MandibleShowBoltonChangedSlot));
    const Click modes[2][3] = {{&ArchesTabWidget::MaxillaBoltonNumbersClickedSlot,
                                &ArchesTabWidget::MaxillaBoltonMeasurementsClickedSlot,
                                &ArchesTabWidget::MaxillaBoltonNothingClickedSlot},
                               {&ArchesTabWidget::MandibleBoltonNumbersClickedSlot,
                                &ArchesTabWidget::MandibleBoltonMeasurementsClickedSlot,
                                &ArchesTabWidget::MandibleBoltonNothingClickedSlot}};
    for (int i = 0; i < 3; ++i)
        connect(p.boltonButtons[i], &QRadioButton::clicked, this, modes[index][i]);
}

// Refresh ---------------------------------------------------------------------------

void ArchesTabWidget::Update(Studies::Study* value)
{
    study = value;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    refreshing = true;
    showBracketsCheckBox->setChecked(
        ApplicationSettings::ApplicationSettings::Instance().showBracketsInArchTab);
    jawPages->setCurrentIndex(Arches::PartOf(scene).IsMaxillaArchCurrent() ? kArchesTabWidgetMaxilla
                                                                           : kArchesTabWidgetMandible);
    if (Arches::Arch* upper = scene->GetArchMaxilla())
        FillPage(kArchesTabWidgetMaxilla, upper, scene->IsUpperVisible());
    if (Arches::Arch* lower = scene->GetArchMandible())
        FillPage(kArchesTabWidgetMandible, lower, scene->lowerVisible != 0);
    FillMeasurements();
    showArchesCheckBox->setChecked(Arches::PartOf(scene).showArchesGlobal != 0);
    refreshing = false;
}

void ArchesTabWidget::FillForms(QComboBox* combo, Arches::Arch* arch)
{
    combo->clear();
    const Arches::ArchShape* current = arch->GetCurrentShape();
    int currentEntry = -1;
    for (const Arches::ArchShape* shape : arch->m_vShapes) {
        if (!shape)
            continue;
        QString text = QString::fromStdWString(shape->GetName());
        if (Arches::GetAcceptWireByWireLibrary(shape->m_nWireID))
            text += QStringLiteral(" (*)");
        combo->addItem(QIcon(), text, shape->m_nWireID);
        if (shape == current)
            currentEntry = combo->count() - 1;
    }
    if (currentEntry < 0 && current) {
        combo->addItem(QIcon(), QString::fromStdWString(current->GetName()) + tr("(UNDEFINED)"),
                       current->m_nWireID);
        currentEntry = combo->count() - 1;
    }
    combo->setCurrentIndex(currentEntry);
}

void ArchesTabWidget::FillPage(int index, Arches::Arch* arch, bool jawShown)
{
    JawPage& p = pages[index];
    FillForms(p.formComboBox, arch);
    p.lockCheckBox->setChecked(arch->IsLocked());
    const float length = arch->GetLength();
    for (DoubleSpinBox* box : {p.beginClippingSpinBox, p.endClippingSpinBox})
        box->setRange(0.0, length / 2.0);
    p.beginClippingSpinBox->SetValue(arch->GetBeginClipping());
    p.endClippingSpinBox->SetValue(arch->GetEndClipping());
    // The panel's axes: position X shows -x, Y shows z, Z shows -y; rotation X shows x,
    // Y shows -z, Z shows y; scale X shows x and Z shows y.
    const Math::Point& scale = arch->GetScale();
    const Math::Point& rotation = arch->GetRotation();
    const Math::Point& position = arch->GetPosition();
    p.scaleSpinBoxes[0]->SetValue(scale.x);
    p.scaleSpinBoxes[1]->SetValue(scale.y);
    p.rotationSpinBoxes[0]->SetValue(rotation.x);
    p.rotationSpinBoxes[1]->SetValue(-rotation.z);
    p.rotationSpinBoxes[2]->SetValue(rotation.y);
    p.positionSpinBoxes[0]->SetValue(-position.x);
    p.positionSpinBoxes[1]->SetValue(position.z);
    p.positionSpinBoxes[2]->SetValue(-position.y);
    p.showBoltonCheckBox->setChecked(arch->IsShowBolton());
    p.middlePointOffsetSpinBox->SetValue(arch->GetMiddlePointOffset());
    const int mode = arch->GetBoltonMode();
    if (mode >= 0 && mode < 3)
        p.boltonButtons[mode]->setChecked(true);
    p.lengthEdit->setText(ArchesTabWidgetLength(length - arch->GetBeginClipping() - arch->GetEndClipping()));
    p.teethWidthEdit->setText(ArchesTabWidgetLength(arch->GetTeethWidthsSum()));

    for (QWidget* child : p.page->findChildren<QWidget*>())
        child->setEnabled(jawShown);
    for (QRadioButton* button : p.boltonButtons)
        button->setEnabled(jawShown && arch->IsShowBolton());
    Geometry::Geometry* scene = study->GetActiveGeometry();
    const bool upper = index == kArchesTabWidgetMaxilla;
    p.width33CheckBox->setChecked(upper ? Arches::PartOf(scene).upperWidth33Shown
                                        : Arches::PartOf(scene).lowerWidth33Shown);
    p.width66CheckBox->setChecked(upper ? Arches::PartOf(scene).upperWidth66Shown
                                        : Arches::PartOf(scene).lowerWidth66Shown);
}

void ArchesTabWidget::FillMeasurements()
{
    Geometry::Geometry* scene = study->GetActiveGeometry();
    const Geometry::GeometryObjectIndirectMatrix indirect(scene, 255);
    // Canines 13 and 23, and 33 and 43.
    pages[kArchesTabWidgetMaxilla].width33Edit->setText(ArchesTabWidgetLength(BracketDistance(*scene, indirect, 2, 10)));
    pages[kArchesTabWidgetMandible].width33Edit->setText(ArchesTabWidgetLength(BracketDistance(*scene, indirect, 18, 26)));
    pages[kArchesTabWidgetMaxilla].width66Edit->setText(ArchesTabWidgetLength(MeasurementValue(*scene, kUpperWidth66)));
    pages[kArchesTabWidgetMandible].width66Edit->setText(ArchesTabWidgetLength(MeasurementValue(*scene, kLowerWidth66)));
    const bool shown[2] = {scene->IsUpperVisible(), scene->lowerVisible != 0};
    for (int page = 0; page < 2; ++page) {
        pages[page].width33Edit->setEnabled(shown[page]);
        pages[page].width66Edit->setEnabled(shown[page]);
    }
}

// Edits -----------------------------------------------------------------------------

Arches::Arch* ArchesTabWidget::EditedArch(int page) const
{
    if (refreshing || !study)
        return nullptr;
    Geometry::Geometry* scene = study->GetActiveGeometry();
    if (!scene)
        return nullptr;
    return page == kArchesTabWidgetMaxilla ? static_cast<Arches::Arch*>(scene->GetArchMaxilla())
                            : static_cast<Arches::Arch*>(scene->GetArchMandible());
}

void ArchesTabWidget::SetTabActive(bool value)
{
    active = value;
    visibilityChangedSlot(value);
}

void ArchesTabWidget::visibilityChangedSlot(bool value)
{
    visible = value;
    if (!study)
        return;
    if (!study->superimposition)
        study->ShowArchesTab(value);
    study->NotifyViewsChanged();
}

void ArchesTabWidget::ArchesIndexChangedSlot(int page)
{
    if (refreshing || !study)
        return;
    if (Geometry::Geometry* scene = study->GetActiveGeometry())
        Arches::PartOf(scene).SetCurrentArch(page == kArchesTabWidgetMaxilla);
}

void ArchesTabWidget::ChangeForm(int page, int index)
{
    Arches::Arch* arch = EditedArch(page);
    if (!arch || index < 0)
        return;
    Arches::PartOf(study->GetActiveGeometry()).ShowBracketsOnWires(false, nullptr);
    arch->SetCurrentShape(pages[page].formComboBox->itemData(index).toInt(), nullptr);
}

void ArchesTabWidget::ChangeScale(int page, int axis, double value, bool record)
{
    Arches::Arch* arch = EditedArch(page);
    if (!arch)
        return;
    Math::Point scale = arch->GetScale();
    (axis == 0 ? scale.x : scale.y) = static_cast<float>(value);
    arch->SetScale(scale, record);
}

void ArchesTabWidget::ChangeRotation(int page, int axis, double value, bool record)
{
    Arches::Arch* arch = EditedArch(page);
    if (!arch)
        return;
    Math::Point rotation = arch->GetRotation();
    if (axis == 0)
        rotation.x = static_cast<float>(value);
    else if (axis == 1)
        rotation.z = static_cast<float>(-value);
    else
        rotation.y = static_cast<float>(value);
    arch->SetRotation(rotation, record);
}

void ArchesTabWidget::ChangePosition(int page, int axis, double value, bool record)
{
    Arches::Arch* arch = EditedArch(page);
    if (!arch)
        return;
    Math::Point position = arch->GetPosition();
    if (axis == 0)
        position.x = static_cast<float>(-value);
    else if (axis == 1)
        position.z = static_cast<float>(value);
    else
        position.y = static_cast<float>(-value);
    arch->SetPosition(position, record);
}

void ArchesTabWidget::ChangeBoltonMode(int page, int mode, bool checked)
{
    // The exclusive group unchecks the previous button too; only the checked one counts.
    if (!checked)
        return;
    if (Arches::Arch* arch = EditedArch(page))
        arch->SetBoltonMode(mode);
}

void ArchesTabWidget::MandibleArchIndexChangedSlot(int index)
{
    ChangeForm(kArchesTabWidgetMandible, index);
}

void ArchesTabWidget::MandibleArchLockChangedSlot(int state)
{
    if (Arches::Arch* arch = EditedArch(kArchesTabWidgetMandible))
        arch->SetLocked(state == Qt::Checked);
}

void ArchesTabWidget::MandibleBeginClipingChangedSlot(double value, bool record)
{
    if (Arches::Arch* arch = EditedArch(kArchesTabWidgetMandible))
        arch->SetBeginClipping(static_cast<float>(value), record);
}

void ArchesTabWidget::MandibleEndClipingChangedSlot(double value, bool record)
{
    if (Arches::Arch* arch = EditedArch(kArchesTabWidgetMandible))
        arch->SetEndClipping(static_cast<float>(value), record);
}

void ArchesTabWidget::MandibleScaleXChangedSlot(double value, bool record)
{
    ChangeScale(kArchesTabWidgetMandible, 0, value, record);
}

void ArchesTabWidget::MandibleScaleZChangedSlot(double value, bool record)
{
    ChangeScale(kArchesTabWidgetMandible, 1, value, record);
}

void ArchesTabWidget::MandibleRotationXChangedSlot(double value, bool record)
{
    ChangeRotation(kArchesTabWidgetMandible, 0, value, record);
}

void ArchesTabWidget::MandibleRotationYChangedSlot(double value, bool record)
{
    ChangeRotation(kArchesTabWidgetMandible, 1, value, record);
}

void ArchesTabWidget::MandibleRotationZChangedSlot(double value, bool record)
{
    ChangeRotation(kArchesTabWidgetMandible, 2, value, record);
}

void ArchesTabWidget::MandiblePositionXChangedSlot(double value, bool record)
{
    ChangePosition(kArchesTabWidgetMandible, 0, value, record);
}

void ArchesTabWidget::MandiblePositionYChangedSlot(double value, bool record)
{
    ChangePosition(kArchesTabWidgetMandible, 1, value, record);
}

void ArchesTabWidget::MandiblePositionZChangedSlot(double value, bool record)
{
    ChangePosition(kArchesTabWidgetMandible, 2, value, record);
}

void ArchesTabWidget::MandibleShowBoltonChangedSlot(int state)
{
    if (Arches::Arch* arch = EditedArch(kArchesTabWidgetMandible))
        arch->SetShowBolton(state == Qt::Checked);
}

void ArchesTabWidget::MandibleMiddlePointOffsetChangedSlot(double value, bool record)
{
    if (Arches::Arch* arch = EditedArch(kArchesTabWidgetMandible))
        arch->SetMiddlePointOffset(static_cast<float>(value), record);
}

void ArchesTabWidget::MandibleBoltonNumbersClickedSlot(bool checked)
{
    ChangeBoltonMode(kArchesTabWidgetMandible, 0, checked);
}

void ArchesTabWidget::MandibleBoltonMeasurementsClickedSlot(bool checked)
{
    ChangeBoltonMode(kArchesTabWidgetMandible, 1, checked);
}

void ArchesTabWidget::MandibleBoltonNothingClickedSlot(bool checked)
{
    ChangeBoltonMode(kArchesTabWidgetMandible, 2, checked);
}

void ArchesTabWidget::MaxillaArchIndexChangedSlot(int index)
{
    ChangeForm(kArchesTabWidgetMaxilla, index);
}

void ArchesTabWidget::MaxillaArchLockChangedSlot(int state)
{
    if (Arches::Arch* arch = EditedArch(kArchesTabWidgetMaxilla))
        arch->SetLocked(state == Qt::Checked);
}

void ArchesTabWidget::MaxillaBeginClipingChangedSlot(double value, bool record)
{
    if (Arches::Arch* arch = EditedArch(kArchesTabWidgetMaxilla))
        arch->SetBeginClipping(static_cast<float>(value), record);
}

void ArchesTabWidget::MaxillaEndClipingChangedSlot(double value, bool record)
{
    if (Arches::Arch* arch = EditedArch(kArchesTabWidgetMaxilla))
        arch->SetEndClipping(static_cast<float>(value), record);
}

void ArchesTabWidget::MaxillaScaleXChangedSlot(double value, bool record)
{
    ChangeScale(kArchesTabWidgetMaxilla, 0, value, record);
}

void ArchesTabWidget::MaxillaScaleZChangedSlot(double value, bool record)
{
    ChangeScale(kArchesTabWidgetMaxilla, 1, value, record);
}

void ArchesTabWidget::MaxillaRotationXChangedSlot(double value, bool record)
{
    ChangeRotation(kArchesTabWidgetMaxilla, 0, value, record);
}

void ArchesTabWidget::MaxillaRotationYChangedSlot(double value, bool record)
{
    ChangeRotation(kArchesTabWidgetMaxilla, 1, value, record);
}

void ArchesTabWidget::MaxillaRotationZChangedSlot(double value, bool record)
{
    ChangeRotation(kArchesTabWidgetMaxilla, 2, value, record);
}

void ArchesTabWidget::MaxillaPositionXChangedSlot(double value, bool record)
{
    ChangePosition(kArchesTabWidgetMaxilla, 0, value, record);
}

void ArchesTabWidget::MaxillaPositionYChangedSlot(double value, bool record)
{
    ChangePosition(kArchesTabWidgetMaxilla, 1, value, record);
}

void ArchesTabWidget::MaxillaPositionZChangedSlot(double value, bool record)
{
    ChangePosition(kArchesTabWidgetMaxilla, 2, value, record);
}

void ArchesTabWidget::MaxillaShowBoltonChangedSlot(int state)
{
    if (Arches::Arch* arch = EditedArch(kArchesTabWidgetMaxilla))
        arch->SetShowBolton(state == Qt::Checked);
}

void ArchesTabWidget::MaxillaMiddlePointOffsetChangedSlot(double value, bool record)
{
    if (Arches::Arch* arch = EditedArch(kArchesTabWidgetMaxilla))
        arch->SetMiddlePointOffset(static_cast<float>(value), record);
}

void ArchesTabWidget::MaxillaBoltonNumbersClickedSlot(bool checked)
{
    ChangeBoltonMode(kArchesTabWidgetMaxilla, 0, checked);
}

void ArchesTabWidget::MaxillaBoltonMeasurementsClickedSlot(bool checked)
{
    ChangeBoltonMode(kArchesTabWidgetMaxilla, 1, checked);
}

void ArchesTabWidget::MaxillaBoltonNothingClickedSlot(bool checked)
{
    ChangeBoltonMode(kArchesTabWidgetMaxilla, 2, checked);
}

void ArchesTabWidget::SetShowBrackets(int)
{
    if (refreshing || !study)
        return;
    Geometry::Geometry* scene = study->GetActiveGeometry();
    if (!scene)
        return;
    const bool checked = showBracketsCheckBox->isChecked();
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    settings.showBracketsInArchTab = checked;
    settings.Save();
    Arches::PartOf(scene).bracketsOnArchShown = checked ? 1 : 0;
    scene->Changed3();
}

void ArchesTabWidget::CalculateBeginEndShapeClicked()
{
    if (refreshing || !study)
        return;
    Geometry::Geometry* scene = study->GetActiveGeometry();
    if (!scene)
        return;
    // Only a change the user can see is made and recorded; otherwise the panel says so.
    if (!Arches::PartOf(scene).CalculateBeginEndShape()) {
        QMessageBox::information(this, tr("Calculate begin and end of the arches"),
                                 tr("The arches already begin and end at the outermost contact points of "
                                    "the teeth (or no tooth has both contact points): nothing was changed."));
        return;
    }
    study->NotifyViewsChanged();
    study->NotifyActionsChanged();
}

void ArchesTabWidget::CopyToRusianMeasureClicked()
{
    if (refreshing || !study)
        return;
    Geometry::Geometry* scene = study->GetActiveGeometry();
    if (!scene)
        return;
    // The card keeps each jaw's dental-arch length as its longitudinal length (Nance) among
    // the sizes of item 21.3.1: the upper jaw's row first, the lower jaw's row last.
    const struct
    {
        Arches::Arch* arch;
        int row;
    } jaws[2] = {{scene->GetArchMandible(), 11}, {scene->GetArchMaxilla(), 0}};
    bool copied = false;
    for (const auto& jaw : jaws) {
        if (!jaw.arch || !jaw.arch->GetCurrentShape())
            continue;
        if (!scene->rusianCardData)
            scene->rusianCardData = new Studies::RusianCardData;
        scene->rusianCardData->archSizes[jaw.row] =
            jaw.arch->GetLength() - jaw.arch->GetBeginClipping() - jaw.arch->GetEndClipping();
        copied = true;
    }
    // The card is part of the study: a copy must not be lost when the study is closed.
    if (copied)
        scene->Modified();
}

void ArchesTabWidget::ChangeWidthFlag(int page, bool width33)
{
    if (refreshing || !study)
        return;
    Geometry::Geometry* scene = study->GetActiveGeometry();
    if (!scene)
        return;
    const JawPage& p = pages[page];
    const bool checked = (width33 ? p.width33CheckBox : p.width66CheckBox)->isChecked();
    if (page == kArchesTabWidgetMaxilla)
        (width33 ? Arches::PartOf(scene).upperWidth33Shown : Arches::PartOf(scene).upperWidth66Shown) =
            checked;
    else
        (width33 ? Arches::PartOf(scene).lowerWidth33Shown : Arches::PartOf(scene).lowerWidth66Shown) =
            checked;
    study->NotifyViewsChanged();
    study->NotifyActionsChanged();
}

void ArchesTabWidget::MaxillaArch33WidthCB_Changed(int)
{
    ChangeWidthFlag(kArchesTabWidgetMaxilla, true);
}

void ArchesTabWidget::MaxillaArch66WidthCB_Changed(int)
{
    ChangeWidthFlag(kArchesTabWidgetMaxilla, false);
}

void ArchesTabWidget::MandibleArch33WidthCB_Changed(int)
{
    ChangeWidthFlag(kArchesTabWidgetMandible, true);
}

void ArchesTabWidget::MandibleArch66WidthCB_Changed(int)
{
    ChangeWidthFlag(kArchesTabWidgetMandible, false);
}

void ArchesTabWidget::SetShowArchesGlobal(int)
{
    if (refreshing || !study)
        return;
    Geometry::Geometry* scene = study->GetActiveGeometry();
    if (!scene)
        return;
    Arches::PartOf(scene).showArchesGlobal = Arches::PartOf(scene).showArchesGlobal ? 0 : 1;
    study->NotifyViewsChanged();
}

} // namespace Components
} // namespace Mivo
