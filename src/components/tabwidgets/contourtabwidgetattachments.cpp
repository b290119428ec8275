// The contour panel's attachments (imported from a mesh file or made from the attachment
// catalogue and glued to a tooth), the attachment and collision switches, and the set-up's
// display switches.
#include "arches/archscenepart.h"
#include "brackets/bracketscenepart.h"
#include "components/tabwidgets/contourtabwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

#include <algorithm>

#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "arches/arch.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/wirecatalog.h"
#include "brackets/bracket.h"
#include "components/brackets/attachmentselectiondialog.h"
#include "contours/segmentationscene.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/scenedisplay.h"
#include "geometry/scenejobs.h"
#include "geometry/scenevisibility.h"
#include "studies/study.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Components {

namespace {

// The function-local static is one object shared by every panel in the process. While it is empty,
// the real input dialog is used. Returning a reference lets the setter below replace it.
std::function<QString(const QStringList&)>& ParentQuestion()
{
    static std::function<QString(const QStringList&)> question;
    return question;
}

// Works like ParentQuestion, for the path of the mesh file; an empty answer counts as a cancelled
// file dialog.
std::function<QString()>& FileQuestion()
{
    static std::function<QString()> question;
    return question;
}

// Kinds 1 and 2 are what the load slots write for normal and negative attachments, and their
// colours come from the settings. Other kinds get fixed colours, with channels scaled from 0-255
// to 0-1: 135 becomes about 0.53.
Geometry::ColorRGBA ColourOfKind(int kind)
{
    switch (kind) {
    case 0:
        return Geometry::ColorRGBA(135.0f / 255.0f, 206.0f / 255.0f, 250.0f / 255.0f, 1.0f);
    case 1:
        return ApplicationSettings::ApplicationSettings::Instance().GetColor(30);
    case 2:
        return ApplicationSettings::ApplicationSettings::Instance().GetColor(31);
    default:
        return Geometry::ColorRGBA(234.0f / 255.0f, 250.0f / 255.0f, 133.0f / 255.0f, 1.0f);
    }
}

// For objects that did not end up in the scene. Release decides whether the object may be deleted
// here: when it returns false the object is left alone. Null is accepted.
void Discard(Geometry::GeometryObject* object)
{
    if (object && object->Release())
        delete object;
}

} // namespace

// Replaces the dialog for all panels until it is set again; passing an empty function brings the
// real dialog back.
void ContourTabWidget::SetParentQuestionForTests(std::function<QString(const QStringList&)> question)
{
    ParentQuestion() = std::move(question);
}

void ContourTabWidget::SetFileQuestionForTests(std::function<QString()> question)
{
    FileQuestion() = std::move(question);
}

// Finds the object to glue an attachment to. A selected tooth is taken without asking; otherwise
// the user picks from a list. If that is cancelled, the current selection is returned, which may
// be null or something other than a tooth, so callers must check the result.
Geometry::GeometryObject* ContourTabWidget::ChooseParentTooth(Geometry::Geometry* g)
{
    using Geometry::GeometryObjectTypes;
    Geometry::GeometryObject* selected = g->GetSelectedGeometryObject();
    if (selected && GeometryObjectTypes::IsToothOrAttachment(selected->GetType()) &&
        !selected->IsAttachment())
        return selected;
    std::vector<Geometry::GeometryObject*> teeth;
    QStringList names;
    for (Geometry::GeometryObject* object : g->GetGeometryObjects())
        if (object && GeometryObjectTypes::IsToothOrAttachment(object->GetType())) {
            // teeth and names grow together, so one index serves both when the chosen text is
            // looked up below.
            teeth.push_back(object);
            names << QString::fromStdWString(object->GetName());
        }
    QString text;
    bool ok = false;
    if (ParentQuestion()) {
        text = ParentQuestion()(names);
        // A replaced question has no cancel flag, so an empty text stands for cancel.
        ok = !text.isEmpty();
    } else {
        text = QInputDialog::getItem(this, tr("Attachment import"), tr("Select parent tooth"), names, 0, true,
                                     &ok, Qt::WindowCloseButtonHint);
    }
    // Matching is by name: if two entries carry the same name, the first one in scene order is
    // returned.
    if (ok && !text.isEmpty())
        for (size_t i = 0; i < teeth.size(); ++i)
            if (names[int(i)] == text)
                return teeth[i];
    return selected;
}

// Imports the meshes of one file, marks them as attachments and glues them to a tooth. The raw
// pointers from the importer are owned here until they are glued, so each one must end up either
// in marked or in Discard.
void ContourTabWidget::LoadAttachmentActionTriggered(bool negative)
{
    Geometry::Geometry* g = ActiveScene();
    if (!g)
        return;
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const QString path = FileQuestion() ? FileQuestion()()
                                        : QFileDialog::getOpenFileName(this, tr("Open model file"),
                                                                       settings.GetAttachementPath(),
                                                                       tr("Model files (*.stl)"));
    if (path.isEmpty())
        return;
    // Remembered before the import is tried, so the next dialog opens in this folder even if the
    // file turns out to hold nothing.
    settings.SetAttachementPath(QFileInfo(path).absolutePath());
    Geometry::Importers::MeshImportSettings options;
    std::unique_ptr<Geometry::Importers::GeometryObjectImporter> importer =
        Geometry::Importers::CreateGeometryObjectImporter(path.toStdWString(), nullptr, g, &options);
    if (!importer)
        return;
    std::vector<Geometry::GeometryObject*> imported = importer->Import();
    if (imported.empty()) {
        Message(QMessageBox::Critical, this, tr("Error"), tr("No objects found"));
        return;
    }
    Geometry::GeometryObject* parent = ChooseParentTooth(g);
    std::vector<Geometry::GeometryObject*> marked;
    // Without a suitable parent marked stays empty, and the loop further down then releases all
    // imported meshes.
    if (parent && Geometry::GeometryObjectTypes::IsToothOrAttachment(parent->GetType())) {
        // The marking stops after the first mesh without vertices or faces.
        for (Geometry::GeometryObject* object : imported) {
            // The kind must be set before the colour, because ColourOfKind reads it back from the
            // parameters.
            object->GetParameters().attachmentKind = negative ? 2 : 1;
            object->UpdateBoundBox();
            object->CalculateNormals();
            object->GetParameters().color = ColourOfKind(object->GetParameters().attachmentKind);
            // The mesh is added before its size is tested, so the empty one is itself marked. With
            // three meshes of which the second is empty, the first two are glued and the third is
            // released.
            marked.push_back(object);
            if (object->GetVertexCount() == 0 || object->GetFaceCount() == 0)
                break;
        }
    }
    // The marked meshes join the scene glued to their tooth (one undo step); every other
    // imported mesh is released here, the scene never saw it.
    for (Geometry::GeometryObject* object : imported)
        if (std::find(marked.begin(), marked.end(), object) == marked.end())
            Discard(object);
    // Glued in one call so that several meshes from a file make a single undo step.
    if (!marked.empty())
        Contours::GlueAttachmentsToTooth(*g, parent, marked);
    Announce();
}

// Makes an attachment from the catalogue choice and glues it to a tooth. Until CreateAttachment
// succeeds the new object belongs to this method, so each failing path after its creation must
// discard it.
void ContourTabWidget::NewLoadAttachmentActionTriggered()
{
    Geometry::Geometry* g = ActiveScene();
    if (!g)
        return;
    Geometry::GeometryObject* attachment = nullptr;
    {
        // The inner block destroys the selection dialog before ChooseParentTooth may open its own
        // question.
        AttachmentSelectionDialog dialog(this, false);
        if (dialog.exec() == QDialog::Accepted) {
            const int library = dialog.GetShape();
            const int size = dialog.GetSize();
            attachment = Brackets::PartOf(g).CreateAttachmentObject(&library, &size);
            if (attachment) {
                Geometry::GeometryObjectParameters& p = attachment->GetParameters();
                // The dialog's type 0 gives kind 1 and any other type gives kind 2, matching the
                // numbers LoadAttachmentActionTriggered uses, so both routes get the same colours.
                p.attachmentKind = dialog.GetType() != 0 ? 2 : 1;
                p.appliance.GetSettings().SetLibraryID(library);
                p.appliance.GetSettings().SetBracketNr(size);
                p.appliance.SetLingual(dialog.GetPosition() == 1);
            }
        }
    }
    if (!attachment)
        return;
    // The attachment is not in the scene yet, so its colour must not appear as an undo step of its
    // own.
    attachment->SetColorWithoutHistory(ColourOfKind(attachment->GetParameters().attachmentKind));
    Geometry::GeometryObject* parent = ChooseParentTooth(g);
    // Without a tooth to glue to, the new attachment has nowhere to go.
    if (!parent || !Geometry::GeometryObjectTypes::IsToothOrAttachment(parent->GetType()) ||
        !g->Jobs().CreateAttachment(parent, attachment))
        Discard(attachment);
    Announce();
}

// This switch and the next four act on the active scene and skip the updating check that the
// set-up switches below make.
void ContourTabWidget::DisableAttachmentsActionTriggered(bool value)
{
    if (Geometry::Geometry* g = ActiveScene())
        g->Display().SetAttachmentsDisabled(value);
}

void ContourTabWidget::DisableNegativeAttachmentsActionTriggered(bool value)
{
    if (Geometry::Geometry* g = ActiveScene())
        g->Display().SetNegativeAttachmentsDisabled(value);
}

void ContourTabWidget::DisableOtherAttachmentsActionTriggered(bool value)
{
    if (Geometry::Geometry* g = ActiveScene())
        g->Display().SetOtherAttachmentsDisabled(value);
}

void ContourTabWidget::DetectCollisionActionTriggered(bool value)
{
    if (Geometry::Geometry* g = ActiveScene())
        g->Display().SetTeethFlag(value);
}

void ContourTabWidget::CalculatePenetrationActionTriggered(int value)
{
    // The argument is a number, not a bool, so any non-zero value switches the calculation on;
    // check states 1 and 2 count alike.
    if (Geometry::Geometry* g = ActiveScene())
        g->Display().SetCalculatePenetration(value != 0);
}

// Like the other set-up switches, it does nothing while updating is set, so refreshing the panel
// from the scene does not write back to it.
void ContourTabWidget::ShowBracketsActionTriggered()
{
    Geometry::Geometry* g = SetupScene();
    if (!g || updating)
        return;
    g->Display().SetShowBrackets(showBracketsAction->isChecked(), true, nullptr);
    // Showing or hiding brackets ends the single-tooth view, so its action is unchecked to match.
    showOnlySelectedToothAction->setChecked(false);
    g->Changed0();
    g->Changed1();
}

void ContourTabWidget::ShowArchesActionTriggered()
{
    Geometry::Geometry* g = SetupScene();
    if (!g || updating)
        return;
    g->Display().SetShowArches(showArchesAction->isChecked());
    g->Changed0();
    g->Changed1();
}

// Puts the brackets on the wires if both current wires accept it. Switching off returns early and
// leaves the display of arches and brackets as it was.
void ContourTabWidget::ShowBracketsOnWiresActionTriggered()
{
    Geometry::Geometry* g = SetupScene();
    if (!g || updating)
        return;
    if (!showBracketsOnWiresAction->isChecked()) {
        Arches::PartOf(g).ShowBracketsOnWires(false, nullptr);
        return;
    }
    auto* upper = g->GetArchMaxilla();
    auto* lower = g->GetArchMandible();
    // A missing arch counts as not allowed. With an upper arch that accepts and no lower arch, the
    // user gets the message about the lower wire.
    const bool upperAllowed = upper && Arches::GetAcceptWireByWireLibrary(upper->GetCurrentWireID()) != 0;
    const bool lowerAllowed = lower && Arches::GetAcceptWireByWireLibrary(lower->GetCurrentWireID()) != 0;
    const QString title = tr("Can not put brackets on wire");
    if (upperAllowed && lowerAllowed)
        Arches::PartOf(g).ShowBracketsOnWires(true, nullptr);
    else if (upperAllowed)
        Message(QMessageBox::Critical, nullptr, title,
                tr("Can not put brackets on lower wire because this wire has no permision"));
    else if (lowerAllowed)
        Message(QMessageBox::Critical, nullptr, title,
                tr("Can not put brackets on upper wire because this wire has no permision"));
    else
        Message(QMessageBox::Critical, nullptr, title,
                tr("Can not put brackets on wires because this wires has no permision"));
    // Reached after a refusal too: the brackets are not moved onto the wires then, but arches and
    // brackets are still made visible.
    g->Display().SetShowArches(true);
    g->Display().SetShowBrackets(true, false, nullptr);
    g->Changed0();
    g->Changed1();
}

void ContourTabWidget::ShowOnlySelectedToothActionTriggered()
{
    Geometry::Geometry* g = SetupScene();
    if (!g || updating)
        return;
    g->Visibility().ShowOnlySelectedObject(showOnlySelectedToothAction->isChecked(), true, nullptr);
    g->Changed0();
}

void ContourTabWidget::ShowToothContoursActionTriggered()
{
    Geometry::Geometry* g = SetupScene();
    if (!g || updating)
        return;
    g->Visibility().HideAllObjects(showToothContoursAction->isChecked());
    g->Changed0();
}

void ContourTabWidget::ShowGingivaAction()
{
    Geometry::Geometry* g = SetupScene();
    if (!g || updating)
        return;
    // The action's state is inverted: a checked action passes false and hides the gingiva.
    g->Display().SetShowGingiva(!showGingivaAction->isChecked(), true);
    g->Changed0();
}

void ContourTabWidget::AutomaticallyUpdateOcclusionActionTriggered()
{
    Geometry::Geometry* g = SetupScene();
    if (!g || updating)
        return;
    g->Jobs().AutomaticallyUpdateOcclusion(automaticallyUpdateOcclusionAction->isChecked());
}

// The signal's number is ignored and the box itself is read. The global-scope box can be used only
// while the curves are shown, so it is enabled and disabled along with them.
void ContourTabWidget::ShowCurvesSlot(int)
{
    Geometry::Geometry* g = ActiveScene();
    if (!g || updating)
        return;
    g->Display().SetShowCurves(showCurvesCheckBox->isChecked());
    curvesGlobalScopeCheckBox->setEnabled(showCurvesCheckBox->isChecked());
}

void ContourTabWidget::ShowCurvesInGlobalScopeSlot(int)
{
    Geometry::Geometry* g = ActiveScene();
    if (!g || updating)
        return;
    g->Display().SetShowCurvesInGlobalScope(curvesGlobalScopeCheckBox->isChecked());
}

void ContourTabWidget::UseSecondPivotPoint(int) {}

void ContourTabWidget::AutomaticallyUpdateOcclusion(int) {}

void ContourTabWidget::ShowPlaneActionTriggered() {}

} // namespace Components
} // namespace Mivo
