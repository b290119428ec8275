// The objects panel's operations on the objects and groups of the active scene: removing,
// renaming, recolouring, duplicating, showing and hiding, grouping, placements, holes and
// inserts, nerves, intraoral points, splitting, small shells, the properties dialog and
// the STL export of the selection.
#include "components/tabwidgets/objects3dtabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectspanel.h"
#include "geometry/scenefiles.h"
#include "geometry/scenejobs.h"
#include "geometry/scenetoolmodes.h"
#include "geometry/scenevisibility.h"
#include "implants/implantscenepart.h"
#include "studies/study.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace Mivo {
namespace Components {

using Geometry::GeometryGroup;
using Geometry::GeometryObject;

namespace {

// The name dialog; false when the user cancelled.
bool Objects3DTabWidgetOperationsAskName(QWidget* parent, const QString& title, const std::wstring& current, QString* entered)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ObjectNameDialog"));
    dialog.setWindowTitle(title);
    // The class's tr is used so that the text is looked up in the panel's own translation context.
    dialog.setLabelText(Objects3DTabWidget::tr("New name:"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(QString::fromStdWString(current));
    // On cancel the caller's string is left untouched; it is written only together with a true
    // result.
    if (ModalRunner::Run(dialog) != QDialog::Accepted)
        return false;
    *entered = dialog.textValue();
    return true;
}

// The colour dialog from an item's colour; false when the user cancelled.
bool AskColour(QWidget* parent, const Geometry::ColorRGBA& current, Geometry::ColorRGBA* chosen)
{
    // The dialog gets an opaque colour whatever the item's own alpha is, and AskColour likewise
    // returns an alpha of 1. The current colour is read only here, before the dialog runs, so the
    // reference is not used after the item may have gone.
    QColorDialog dialog(
        QColor(current.ColorRedByte(), current.ColorGreenByte(), current.ColorBlueByte(), 255), parent);
    dialog.setObjectName(QStringLiteral("ObjectColorDialog"));
    dialog.setWindowTitle(QString());
    if (ModalRunner::Run(dialog) != QDialog::Accepted)
        return false;
    // The colour the dialog holds when it was accepted.
    const QColor colour = dialog.currentColor();
    if (!colour.isValid())
        return false;
    *chosen = Geometry::ColorRGBA(float(colour.redF()), float(colour.greenF()), float(colour.blueF()), 1.0f);
    return true;
}

// Title and text must arrive already translated; they are shown as they are.
void Objects3DTabWidgetOperationsCritical(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    ModalRunner::Run(box);
}

} // namespace

// ------------------------------------------------------------------ names and colours

void Objects3DTabWidget::RenameSelectedObject()
{
    Geometry::Geometry* scene = GetScene();
    GeometryObject* object = scene ? scene->GetSelectedGeometryObject() : nullptr;
    QString name;
    // The test for null comes first, so without a selected object no dialog opens and the name is
    // not read.
    if (!object || !Objects3DTabWidgetOperationsAskName(this, tr("Change object name"), object->GetName(), &name))
        return;
    // The dialog ran modally: the object may have gone meanwhile.
    if (GetScene() == scene && scene->GetSelectedGeometryObject() == object)
        object->SetName(name.toStdWString(), true);
}

void Objects3DTabWidget::RenameSelectedGroup()
{
    Geometry::Geometry* scene = GetScene();
    GeometryGroup* group = scene ? scene->GetSelectedGeometryGroup() : nullptr;
    QString name;
    if (!group || !Objects3DTabWidgetOperationsAskName(this, tr("Change group name"), group->GetName(), &name))
        return;
    // The scene is compared before it is used: if the study has switched scenes, the old pointer
    // must not be followed. The group pointer is then only compared until it proves to be the
    // current selection.
    if (GetScene() == scene && scene->GetSelectedGeometryGroup() == group)
        group->SetName(name.toStdWString());
}

void Objects3DTabWidget::RecolourSelectedObject()
{
    Geometry::Geometry* scene = GetScene();
    GeometryObject* object = scene ? scene->GetSelectedGeometryObject() : nullptr;
    Geometry::ColorRGBA colour;
    if (!object || !AskColour(this, object->GetParameters().color, &colour))
        return;
    // The same check as after renaming: a colour chosen for an object that is no longer selected
    // is dropped without a message.
    if (GetScene() == scene && scene->GetSelectedGeometryObject() == object)
        object->SetColor(colour, nullptr);
}

void Objects3DTabWidget::RecolourSelectedGroup()
{
    Geometry::Geometry* scene = GetScene();
    GeometryGroup* group = scene ? scene->GetSelectedGeometryGroup() : nullptr;
    Geometry::ColorRGBA colour;
    if (!group || !AskColour(this, group->GetColor(), &colour))
        return;
    if (GetScene() == scene && scene->GetSelectedGeometryGroup() == group)
        group->SetColorWithHistory(colour);
}

void Objects3DTabWidget::ChangeObjectNameActionTriggered()
{
    RenameSelectedObject();
}

void Objects3DTabWidget::ChangeGroupNameActionTriggered()
{
    RenameSelectedGroup();
}

void Objects3DTabWidget::ChangeObjectColorActionTriggered()
{
    RecolourSelectedObject();
}

void Objects3DTabWidget::ChangeGroupColorActionTriggered()
{
    RecolourSelectedGroup();
}

// ------------------------------------------------------------------ removing and copying

void Objects3DTabWidget::RemoveObjectActionTriggered()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    bool isObject = true;
    int code = -1;
    // The selection is a flag and a code, and the code means an object only when the flag is true.
    // A selected group is therefore left alone here; it has its own action,
    // RemoveGroupActionTriggered.
    scene->GetSelection(&isObject, &code);
    if (isObject)
        scene->RemoveGeometryObjectOfType(code, nullptr, false);
}

void Objects3DTabWidget::RemoveHiddenObjectsActionTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->Jobs().RemoveHiddenObjects();
}

void Objects3DTabWidget::DuplicateObjectActionTriggered()
{
    // Plain and reversed copies use the same scene call; ReverseObjectActionTriggered differs only
    // in passing true. The two group actions are paired in the same way.
    if (Geometry::Geometry* scene = GetScene())
        scene->DuplicateSelectedObject(false);
}

void Objects3DTabWidget::ReverseObjectActionTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->DuplicateSelectedObject(true);
}

void Objects3DTabWidget::DuplicateGroupActionTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->DuplicateSelectedGroup(false);
}

void Objects3DTabWidget::ReverseGroupActionTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->DuplicateSelectedGroup(true);
}

void Objects3DTabWidget::RemoveGroupActionTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->RemoveSelectedGeometryGroup();
}

// ------------------------------------------------------------------ showing and hiding

void Objects3DTabWidget::ShowMaxillaWithTeethOnlyActionTriggered()
{
    // A type code divided by 256 gives the tooth value used when teeth are assigned: the FDI
    // number for the upper jaw, 256 more for the lower. Tooth 11 thus starts at 0xB00 and tooth 28
    // at 0x1C00, both inside this range, while tooth 31 starts at 0x11F00 and falls outside it.
    if (Geometry::Geometry* scene = GetScene())
        scene->Visibility().ShowObjectsOfTypeRange(0x0, 0xFF00);
}

void Objects3DTabWidget::ShowMandibleWithTeethOnlyActionTriggered()
{
    // The lower jaw's range lies 0x10000 higher, which is the extra 256 times 256. Teeth 31 to 48
    // start at 0x11F00 to 0x13000 and fall inside it.
    if (Geometry::Geometry* scene = GetScene())
        scene->Visibility().ShowObjectsOfTypeRange(0x10000, 0x1FF00);
}

void Objects3DTabWidget::ShowAllActionTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->Visibility().ShowAllObjects();
}

void Objects3DTabWidget::HideAllActionTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->Visibility().HideAll();
}

// ------------------------------------------------------------------ properties

void Objects3DTabWidget::ShowObjectPropertiesActionTriggered()
{
    Geometry::Geometry* scene = GetScene();
    GeometryObject* object = scene ? scene->GetSelectedGeometryObject() : nullptr;
    if (!object)
        return;
    // The dialog lives on the stack and owns the labels, buttons and layout created below, so they
    // are freed with it and need no delete.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ObjectPropertiesDialog"));
    dialog.setWindowTitle(tr("Object propeties"));
    auto* grid = new QGridLayout(&dialog);
    const Geometry::ColorRGBA& colour = object->GetParameters().color;
    auto* swatch = new QLabel(&dialog);
    swatch->setObjectName(QStringLiteral("ObjectColorSwatch"));
    swatch->setMinimumSize(40, 16);
    // The image is switched off so that a background picture from an outer style sheet cannot
    // cover the colour. Bytes 255, 128 and 0 end up as rgb(255, 128, 0). The swatch is filled once
    // and is not part of the refresh below.
    swatch->setStyleSheet(QStringLiteral("background-image: none; background-color: rgb(") +
                          QString::number(colour.ColorRedByte()) + QStringLiteral(", ") +
                          QString::number(colour.ColorGreenByte()) + QStringLiteral(", ") +
                          QString::number(colour.ColorBlueByte()) + QStringLiteral(");"));
    auto* surface = new QLabel(&dialog);
    surface->setObjectName(QStringLiteral("ObjectSurfaceLabel"));
    auto* volume = new QLabel(&dialog);
    volume->setObjectName(QStringLiteral("ObjectVolumeLabel"));
    auto* faces = new QLabel(&dialog);
    faces->setObjectName(QStringLiteral("ObjectFacesLabel"));
    // The pointers are captured by value because the Invert handler keeps its own copy of this
    // function. It fills the labels once before the dialog shows and again after every inversion.
    const auto fill = [object, surface, volume, faces]() {
        // Six significant digits, not six decimals: 1234.5678 shows as 1234.57, and 1234567.8 as
        // 1.23457e+06.
        surface->setText(QString::number(double(object->GetSurfaceArea()), 'g', 6));
        volume->setText(QString::number(double(object->GetVolume()), 'g', 6));
        faces->setText(QString::number(object->GetFaceCount()));
    };
    fill();
    grid->addWidget(new QLabel(tr("Object name:"), &dialog), 0, 0);
    grid->addWidget(new QLabel(QString::fromStdWString(object->GetName()), &dialog), 0, 1);
    grid->addWidget(new QLabel(tr("Color:"), &dialog), 1, 0);
    grid->addWidget(swatch, 1, 1);
    grid->addWidget(new QLabel(tr("Surface:"), &dialog), 2, 0);
    grid->addWidget(surface, 2, 1);
    grid->addWidget(new QLabel(tr("mm^2"), &dialog), 2, 2);
    grid->addWidget(new QLabel(tr("Volume:"), &dialog), 3, 0);
    grid->addWidget(volume, 3, 1);
    grid->addWidget(new QLabel(tr("mm^3"), &dialog), 3, 2);
    grid->addWidget(new QLabel(tr("Number of faces:"), &dialog), 4, 0);
    grid->addWidget(faces, 4, 1);
    auto* invert = new QPushButton(tr("Invert"), &dialog);
    invert->setObjectName(QStringLiteral("ObjectInvertButton"));
    grid->addWidget(invert, 5, 0);
    auto* close = new QPushButton(tr("Close"), &dialog);
    close->setObjectName(QStringLiteral("ObjectPropertiesCloseButton"));
    grid->addWidget(close, 6, 4);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    // The faces are flipped at once on the scene's object, not on a copy, and the figures are read
    // anew afterwards. Closing the dialog does not take the change back, which is why its result
    // is ignored below.
    connect(invert, &QPushButton::clicked, &dialog, [object, fill]() {
        object->FlipFaces();
        fill();
    });
    ModalRunner::Run(dialog);
}

// ------------------------------------------------------------------ grouping

void Objects3DTabWidget::CreateGroupFromAllVisibleObjectsActionTriggered()
{
    // The shorter forms all end in the two-flag version. This action and the form without
    // arguments pass true twice: both jaws, with placements baked in.
    CreateGroupClicked(true, true);
}

void Objects3DTabWidget::CreateGroupClicked()
{
    CreateGroupClicked(true, true);
}

void Objects3DTabWidget::CreateGroupClicked(bool first)
{
    CreateGroupClicked(first, true);
}

void Objects3DTabWidget::CreateGroupClicked(bool first, bool second)
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    // The first flag takes the objects of both jaws, else those of the jaws shown; the
    // second bakes the members' placements into their meshes.
    const bool upper = first || scene->IsUpperVisible();
    const bool lower = first || scene->IsLowerVisible();
    scene->AddGroupOfVisibleObjects(second, upper, lower);
}

// ------------------------------------------------------------------ export

void Objects3DTabWidget::ExportActionTriggered()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    // A selected object is preferred and the group is only the fallback. Both are held as their
    // common base, so one pointer serves the check after the dialog and the building of the mesh.
    Geometry::Moveable* item = scene->GetSelectedGeometryObject();
    if (!item)
        item = scene->GetSelectedGeometryGroup();
    if (!item)
        return;
    QFileDialog dialog(
        this, tr("Export object"),
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetOpenPath()),
        tr("STL files (*.stl)"));
    dialog.setObjectName(QStringLiteral("ExportObjectDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added only when the typed name has no suffix: crown becomes crown.stl.
    dialog.setDefaultSuffix(QStringLiteral("stl"));
    // The list is tested before its first entry is taken, because first() must not be called on an
    // empty list.
    if (ModalRunner::Run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    // The dialog ran modally: the selection may have changed meanwhile.
    if (GetScene() != scene ||
        (scene->GetSelectedGeometryObject() != item && scene->GetSelectedGeometryGroup() != item))
        return;
    // The item in its current placement (a group as its shown members) in one mesh.
    std::unique_ptr<GeometryObject> mesh(scene->Files().CreateUploadObject(item, false));
    // Stays false when no mesh could be built, so that case and a failed write end in the same
    // message.
    bool ok = false;
    if (mesh) {
        mesh->SetProgress(tr("Exporting STL file...").toStdWString(), progress);
        ok = mesh->Export(path.toStdWString());
    }
    if (!ok)
        Objects3DTabWidgetOperationsCritical(this, tr("Export error"), tr("Error during file export"));
}

// ------------------------------------------------------------------ splitting and placement

void Objects3DTabWidget::SplitObjectClicked()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->Jobs().StartSplitObject();
}

void Objects3DTabWidget::CancelSplitObjectClicked()
{
    Geometry::Geometry* scene = GetScene();
    // CancelPointPicking also ends the picking of nerve points, so the mode is tested first;
    // without the test this button could end a picking that the split did not start.
    if (scene && scene->GetToolMode() == 6)
        scene->ToolModes().CancelPointPicking();
}

void Objects3DTabWidget::ResetTransformationsButtonTriggered()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    // The two tests are independent, not alternatives: whichever kind of selection the scene
    // reports is reset, and with nothing selected the method does nothing.
    if (GeometryObject* object = scene->GetSelectedGeometryObject())
        scene->ResetGeometryObjectPosition(object);
    if (GeometryGroup* group = scene->GetSelectedGeometryGroup())
        scene->ResetGeometryGroupPosition(group);
}

void Objects3DTabWidget::ApplyTransformationsButtonTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->ApplySelectionTransformation();
}

void Objects3DTabWidget::ApplyTransformationsOnAllButtonTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->ApplyAllTransformations();
}

void Objects3DTabWidget::MoveUpToFirstContact()
{
    if (Geometry::Geometry* scene = GetScene())
        Geometry::MoveUpToFirstContact(*scene);
}

void Objects3DTabWidget::SetInitialPosition()
{
    Geometry::Geometry* scene = GetScene();
    if (GeometryObject* object = scene ? scene->GetSelectedGeometryObject() : nullptr)
        Geometry::SetInitialPosition(*scene, object);
}

// ------------------------------------------------------------------ holes and inserts

void Objects3DTabWidget::RunInsertsOperation(bool cut, bool inserts)
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    // The slots below use three pairs of flags: cut with inserts, add with inserts, and add
    // without inserts for the abutments. The error text depends on the first flag alone.
    if (!Implants::PartOf(scene).CutOrAddInserts(cut, inserts)) {
        if (cut)
            Objects3DTabWidgetOperationsCritical(this, tr("Cut error"), tr("Error during geometry cut"));
        else
            Objects3DTabWidgetOperationsCritical(this, tr("Add error"), tr("Error during geometry add"));
    }
}

void Objects3DTabWidget::CutObjectByInsertsTriggered()
{
    RunInsertsOperation(true, true);
}

void Objects3DTabWidget::AddInsertsToObjectTriggered()
{
    RunInsertsOperation(false, true);
}

void Objects3DTabWidget::AddAbutmentsToObjectTriggered()
{
    RunInsertsOperation(false, false);
}

void Objects3DTabWidget::CutObjectByImplantsTriggered()
{
    Geometry::Geometry* scene = GetScene();
    // Without a scene the method stays silent; only a cut that was tried and failed brings up the
    // message.
    if (scene && !Implants::PartOf(scene).CutHolesForImplants())
        Objects3DTabWidgetOperationsCritical(this, tr("Cut error"), tr("Error during geometry cut"));
}

// ------------------------------------------------------------------ nerves

void Objects3DTabWidget::CreateNerveObjectActionTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->AddSpline(tr("Nerve").toStdWString());
}

void Objects3DTabWidget::SetNerveObjectDiameterActionTriggered()
{
    Geometry::Geometry* scene = GetScene();
    GeometryObject* object = scene ? scene->GetSelectedGeometryObject() : nullptr;
    if (!object)
        return;
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("NerveDiameterDialog"));
    dialog.setWindowTitle(tr("Change nerve diameter"));
    dialog.setLabelText(tr("Diameter:"));
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setDoubleRange(0.0, 20.0);
    dialog.setDoubleDecimals(3);
    // The object stores half of what the user sees: a thickness of 0.75 shows as a diameter of
    // 1.5, and entering 2 stores 1. Both conversions must change together. The value is set after
    // the range and the decimals so that it is fitted to them; a thickness above 10 shows as 20.
    dialog.setDoubleValue(2.0 * double(object->GetParameters().curveThickness));
    if (ModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    // The diameter is applied only if the same object is still selected in the same scene after
    // the dialog.
    if (GetScene() == scene && scene->GetSelectedGeometryObject() == object)
        object->SetCurveThickness(float(dialog.doubleValue() / 2.0));
}

void Objects3DTabWidget::SetNerveObjectPointsActionTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->ToolModes().StartToolMode27();
}

void Objects3DTabWidget::FinishSetNerveObjectPointsActionTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->ToolModes().CancelPointPicking();
}

// ------------------------------------------------------------------ intraoral points

void Objects3DTabWidget::IntraoralSetPointsButtonTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->ToolModes().StartToolMode30();
}

void Objects3DTabWidget::IntraoralInversePointsButtonTriggered()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    bool isObject = true;
    int code = -1;
    // When a group is selected the flag comes back false, no object is looked up and nothing is
    // reversed.
    scene->GetSelection(&isObject, &code);
    GeometryObject* object = isObject ? scene->GetGeometryObjectOfType(code) : nullptr;
    // Reverse records one undo step and does nothing below two points.
    if (object && object->GetParameters().specialPoints.size() >= 2)
        object->Reverse();
}

void Objects3DTabWidget::IntraoralCreateButtonTriggered()
{
    if (Geometry::Geometry* scene = GetScene())
        scene->FillHoles();
}

// ------------------------------------------------------------------ small shells, merged teeth

void Objects3DTabWidget::RemoveSmallObjectsActionTriggered()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("RemoveSmallObjectsDialog"));
    dialog.setWindowTitle(tr("Remove small objects"));
    dialog.setLabelText(tr("Face treshold:"));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(0, 2147483647);
    dialog.setIntStep(1000);
    // Set after the range, since a spin box cuts a value to the limits in force when it is set.
    // The arrows then move it by 1000, from 20000 to 21000.
    dialog.setIntValue(20000);
    // Only the scene is compared after the dialog, because the job takes no selected object from
    // here.
    if (ModalRunner::Run(dialog) != QDialog::Accepted || GetScene() != scene)
        return;
    // The range starts at 0, so the conversion to unsigned cannot turn a negative entry into a
    // huge threshold.
    scene->Jobs().RemoveSmallObjects(uint32_t(dialog.intValue()));
}

void Objects3DTabWidget::UnattachAttachments()
{
    Geometry::Geometry* scene = GetScene();
    GeometryObject* merged = scene ? scene->GetSelectedGeometryObject() : nullptr;
    if (!merged)
        return;
    // The tooth that was cut together with its attachments carries the code one below.
    for (GeometryObject* tooth : scene->GetGeometryObjects()) {
        // Null entries are passed over before the codes are compared. If the selected object has
        // code 2817, the tooth looked for has 2816.
        if (!tooth || tooth->GetType() + 1 != merged->GetType())
            continue;
        // The merged mark is cleared and the parts are shown again, first for the tooth and then
        // for each of its attachments, so that the separate parts take the place of the merged
        // object.
        tooth->SetAttachmentsMerged(false);
        tooth->SetVisible(true, nullptr);
        for (GeometryObject* attachment : tooth->GetAttachments()) {
            if (!attachment)
                continue;
            attachment->SetAttachmentsMerged(false);
            attachment->SetVisible(true, nullptr);
        }
        // The first match ends the search; a further object with the same code would be left as it
        // is.
        break;
    }
    // Removal waits until the loop is over, because the loop walks the scene's objects and reads
    // the merged object's code. It acts on the selection, so the steps above must leave the merged
    // object selected. It also runs when no matching tooth was found.
    scene->RemoveSelectedGeometryObject();
}

} // namespace Components
} // namespace Mivo
