// The main window's attachment commands: a whole jaw fused with its attachments into one
// mesh, and each tooth cut together with its attachments. Every boolean step runs on the
// GUI thread without a progress dialog; each command is one undo step.
#include "mainwindow/jawfusion.h"
#include "mainwindow/mainwindow.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/scenejobs.h"
#include "history/commandsset.h"
#include "studies/study.h"
#include "utils/log.h"

namespace {

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::GeometryObjectTypes;

constexpr double kBooleanTolerance = 1.1920928955078125e-07;

// Deletes the object only when its Release() returns true, so one that is still held elsewhere
// lives on. Null is accepted, which lets a caller pass on the result of a failed step untested.
void Discard(GeometryObject* object)
{
    if (object && object->Release())
        delete object;
}

// One boolean operation (0 union, 1 subtraction of next) on the accumulated object; null
// when the operation gave no result (the accumulated object is then left as it was).
GeometryObject* BooleanStep(Geometry* scene, GeometryObject* accumulated, GeometryObject* next, int code)
{
    // The job runs to its end inside this call, and its result is taken out before the job is
    // deleted. The caller owns what is returned and gives it up through Discard or puts it into
    // the scene.
    auto* job = new Mivo::Geometry::GeometryJobBoolean(scene, kBooleanTolerance);
    job->SetOperands(accumulated, next, code);
    job->Run(nullptr, std::wstring());
    GeometryObject* result = job->TakeResult();
    delete job;
    // Intermediate results carry no observers; the scene is attached in Register, once an object
    // is final.
    if (result)
        result->ClearObservers();
    return result;
}

// A step of a jaw fusion holds when the boolean ran, gave a mesh, and that mesh closes
// (every edge shared by exactly two faces); anything less would hand on a broken jaw.
bool FusionStep(Geometry* scene, GeometryObject*& accumulated, GeometryObject* next, int code)
{
    // On success the old accumulated object is discarded and the caller's pointer moves to the new
    // one. On failure the pointer and its object are untouched, so the caller still owns them and
    // must discard them.
    GeometryObject* result = BooleanStep(scene, accumulated, next, code);
    if (!result || !result->CheckMeshEdges(false)) {
        Discard(result);
        return false;
    }
    Discard(accumulated);
    accumulated = result;
    return true;
}

std::wstring NameOf(const GeometryObject* object)
{
    const std::wstring& name = object->GetParameters().name;
    // An unnamed object is reported by its type in hexadecimal, for example 26 as "0x1a". The
    // result is therefore never empty, and MergeJawFromView relies on that to tell a failed step
    // from a jaw with nothing shown.
    return name.empty() ? QString("0x%1").arg(object->GetType(), 0, 16).toStdWString() : name;
}

// Recessed attachments are cut out of the teeth; every other kind is added.
int OperationOfAttachment(const GeometryObject* attachment)
{
    return attachment->GetParameters().attachmentKind == 2 ? 1 : 0;
}

// Hides the object itself, recorded into the set. The visibility setter compares with what
// is shown, so an object of a jaw the view hides would keep its own flag on and show up
// again beside its fused copy once the jaw is shown.
void Hide(GeometryObject* object, Mivo::History::HistorySet* set)
{
    if (!object->GetParameters().visible)
        return;
    // The command is created while the flag is still on, so that undo can bring back the visible
    // state. An object already hidden has returned above and adds nothing to the set.
    object->CreateHistoryCommand(set);
    object->GetParameters().visible = false;
}

// Prepares a finished mesh for the scene: the scene becomes its sole observer and its owner
// geometry, and the normals are computed for the new surface. Both callers do this before putting
// the object into the scene's list.
void Register(Geometry* scene, GeometryObject* object)
{
    object->ClearObservers();
    object->AddObserver(scene);
    object->SetGeometry(scene);
    object->CalculateNormals();
}

// What differs between the two jaws, so that MergeJaw can serve both. The tag appears in log
// lines, while the name becomes the name of the fused object.
struct JawTests
{
    bool (*isBase)(int32_t);
    bool (*isModel)(int32_t);
    bool (*isJaw)(int32_t);
    const char* tag;
    const wchar_t* name;
};

// Teeth, then attachments, then the base model, of the shown objects of one jaw; the fused
// copy goes to the end of the list as one undo step. The merged objects stay as they are.
// A step that fails ends the fusion with nothing added, naming the object it failed on.
GeometryObject* MergeJaw(Geometry* scene, const JawTests& jaw, std::wstring* failed)
{
    // Starting from an empty object lets the first tooth go through the same FusionStep as the
    // later ones. It also makes a face count of zero at the end mean that nothing was merged.
    auto* accumulated = new GeometryObject(scene, false);
    GeometryObject* base = nullptr;
    // The visible objects are collected once, without null entries, so both loops below work on
    // the same list and need no null test.
    const std::vector<GeometryObject*> shown = [&]() {
        std::vector<GeometryObject*> list;
        for (GeometryObject* object : scene->objects)
            if (object && object->IsVisible())
                list.push_back(object);
        return list;
    }();
    // Discarding here is right because FusionStep leaves the accumulated object alone when it
    // fails. The scene has not been touched yet at any point where this is called.
    auto fail = [&](const GeometryObject* object) {
        Mivo::Utils::Log("Merging %s failed at %s", jaw.tag,
                         QString::fromStdWString(NameOf(object)).toUtf8().constData());
        if (failed)
            *failed = NameOf(object);
        Discard(accumulated);
        return nullptr;
    };
    for (GeometryObject* object : shown) {
        const int code = object->GetType();
        // The base or model is only remembered here and merged last. Both kinds share one slot, so
        // if several are shown, the last in the list is the one merged.
        if (jaw.isBase(code) || jaw.isModel(code)) {
            base = object;
        } else if (GeometryObjectTypes::IsToothOrAttachment(code) && jaw.isJaw(code) &&
                   !object->IsAttachment()) {
            Mivo::Utils::Log("Merging %s -> %s", jaw.tag,
                             QString::fromStdWString(object->GetParameters().name).toUtf8().constData());
            if (!FusionStep(scene, accumulated, object, 0))
                return fail(object);
        }
    }
    // Attachments wait for the teeth because a recessed one needs material to be cut from, and
    // they precede the base so that the cut takes nothing from it. With tooth T, recessed
    // attachment A and base B the result is (T minus A) plus B.
    for (GeometryObject* object : shown)
        if (object->IsAttachment() && jaw.isJaw(object->GetType()) &&
            !FusionStep(scene, accumulated, object, OperationOfAttachment(object)))
            return fail(object);
    if (base) {
        Mivo::Utils::Log("Merging %s -> %s", jaw.tag,
                         QString::fromStdWString(base->GetParameters().name).toUtf8().constData());
        if (!FusionStep(scene, accumulated, base, 0))
            return fail(base);
    }
    // Nothing of the jaw shown: no fused copy, rather than an empty object reported as done.
    if (accumulated->GetFaceCount() == 0) {
        Discard(accumulated);
        return nullptr;
    }
    accumulated->SetTypeCode(scene->GetNewGeometryObjectType());
    Register(scene, accumulated);
    accumulated->SetNameWithoutHistory(jaw.name);
    scene->AppendGeometryObject(accumulated);
    // The set is opened after all the boolean work, so a failed fusion leaves no entry in the
    // history.
    Mivo::History::CommandsSet set(true);
    set.Add(new Mivo::History::Geometry::HistoryCommandGeometryObject(&set, 2, scene, accumulated, nullptr));
    set.NotifyChange0();
    return accumulated;
}

// This and the five wrappers after it have the signature of the function pointers in JawTests.
bool IsUpperBase(int32_t code)
{
    return GeometryObjectTypes::IsMaxillaBase(code);
}
bool IsUpperModel(int32_t code)
{
    return GeometryObjectTypes::IsMaxilla(code);
}
bool IsUpper(int32_t code)
{
    return GeometryObjectTypes::IsUpperJawObject(code);
}
bool IsLowerBase(int32_t code)
{
    return GeometryObjectTypes::IsMandibleBase(code);
}
bool IsLowerModel(int32_t code)
{
    return GeometryObjectTypes::IsMandible(code);
}
bool IsLower(int32_t code)
{
    return GeometryObjectTypes::IsLowerJawObject(code);
}

} // namespace

// Null has two meanings, told apart by the failed text: empty when there is no scene or nothing of
// the jaw is shown, otherwise the name of the object the fusion stopped at. Clearing the text
// first keeps an earlier call's name from being mistaken for a new failure.
GeometryObject* FuseJawFromView(Geometry* scene, bool upper, std::wstring* failed)
{
    if (failed)
        failed->clear();
    if (!scene)
        return nullptr;
    if (upper)
        return MergeJaw(scene, {IsUpperBase, IsUpperModel, IsUpper, "upper", L"Upper atachement"}, failed);
    return MergeJaw(scene, {IsLowerBase, IsLowerModel, IsLower, "lower", L"Lower atachement"}, failed);
}

void MainWindow::MergeUpperAttachmentsActionTriggered()
{
    MergeJawFromView(true);
}

void MainWindow::MergeLowerAttachmentsActionTriggered()
{
    MergeJawFromView(false);
}

void MainWindow::MergeJawFromView(bool upper)
{
    Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    std::wstring failed;
    const bool fused = FuseJawFromView(scene, upper, &failed) != nullptr;
    if (fused)
        Mivo::Utils::Log(upper ? "upper merging done" : "lower merging done");
    // The window is refreshed before any message, since the boxes below block until they are
    // closed.
    UpdateActions();
    RepaintViews();
    if (fused)
        return;
    if (failed.empty()) {
        QMessageBox::information(this, tr("Merge"),
                                 upper ? tr("Nothing of the upper jaw is shown: show its model, teeth or "
                                            "attachments to merge them.")
                                       : tr("Nothing of the lower jaw is shown: show its model, teeth or "
                                            "attachments to merge them."),
                                 QMessageBox::Ok);
        return;
    }
    const QString object = QString::fromStdWString(failed);
    QMessageBox::critical(this, tr("Error"),
                          upper ? tr("The upper jaw could not be merged: the boolean operation failed on %1. "
                                     "Nothing was added.")
                                      .arg(object)
                                : tr("The lower jaw could not be merged: the boolean operation failed on %1. "
                                     "Nothing was added.")
                                      .arg(object),
                          QMessageBox::Ok);
}

void MainWindow::CutToothWithAttachmentsActionTriggered()
{
    Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    {
        // Insertions and hidings together are one undo step.
        Mivo::History::CommandsSet set(true);
        // A copy is walked because the loop inserts into scene->objects, which would invalidate
        // iterators over it. The new combined objects are thus not visited themselves.
        const std::vector<GeometryObject*> visit = scene->objects;
        for (GeometryObject* tooth : visit) {
            if (!tooth || !GeometryObjectTypes::IsToothOrAttachment(tooth->GetType()))
                continue;
            // The type test above also lets attachments through; those without attachments of
            // their own drop out here.
            const std::vector<GeometryObject*> attachments = tooth->GetAttachments();
            if (attachments.empty())
                continue;
            // The first step stands outside the loop because its operand is the tooth itself,
            // which stays in the scene and must not be discarded. From the second attachment on,
            // the operand is an intermediate mesh that is replaced and discarded.
            GeometryObject* accumulated =
                BooleanStep(scene, tooth, attachments.front(), OperationOfAttachment(attachments.front()));
            if (!accumulated)
                break;
            Hide(attachments.front(), &set);
            attachments.front()->SetAttachmentsMerged(true);
            bool complete = true;
            for (size_t i = 1; i < attachments.size(); ++i) {
                Mivo::Utils::Log("Merging upper -> atachement");
                GeometryObject* result =
                    BooleanStep(scene, accumulated, attachments[i], OperationOfAttachment(attachments[i]));
                if (!result) {
                    complete = false;
                    break;
                }
                Discard(accumulated);
                accumulated = result;
                Hide(attachments[i], &set);
            }
            if (!complete) {
                Discard(accumulated);
                continue;
            }
            accumulated->SetTypeCode(tooth->GetType() + 1);
            Register(scene, accumulated);
            accumulated->SetNameWithoutHistory(tooth->GetParameters().name + L" + attachments");
            accumulated->CreateMeshTopology();
            accumulated->SetCutWithAttachments(true);
            Hide(tooth, &set);
            tooth->SetAttachmentsMerged(true);
            auto& objects = scene->objects;
            // The combined object goes directly before the first object of the tooth's type, so a
            // list A, tooth, B becomes A, combined, tooth, B. The tooth itself stays in the list,
            // hidden, for undo to show again.
            auto place = std::find_if(objects.begin(), objects.end(), [&](GeometryObject* o) {
                return o && o->GetType() == tooth->GetType();
            });
            objects.insert(place, accumulated);
            set.Add(new Mivo::History::Geometry::HistoryCommandGeometryObject(&set, 2, scene, accumulated,
                                                                              nullptr));
        }
        set.NotifyChange0();
        set.NotifyChange5();
    }
    RepaintViews();
    UpdateActions();
}

void MainWindow::LoadAttachmentActionTriggered()
{
    Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    QFileDialog fileDialog(this, tr("Open model file"), settings.GetAttachementPath(),
                           tr("Model files (*.stl)"));
    fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
    fileDialog.setFileMode(QFileDialog::ExistingFile);
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return;
    const QString file = fileDialog.selectedFiles().first();
    if (file.isEmpty())
        return;
    // The folder is kept with its trailing separator: for "C:/m/a.stl" the last slash is at index
    // 4 and the first 5 characters, "C:/m/", are stored. A name without a separator stores an
    // empty path.
    int cut = file.lastIndexOf(QLatin1Char('\\'));
    if (cut < 0)
        cut = file.lastIndexOf(QLatin1Char('/'));
    settings.SetAttachementPath(cut < 0 ? QString() : file.left(cut + 1));

    Mivo::Geometry::Importers::MeshImportSettings options;
    std::unique_ptr<Mivo::Geometry::Importers::GeometryObjectImporter> importer =
        Mivo::Geometry::Importers::CreateGeometryObjectImporter(file.toStdWString(), nullptr, scene,
                                                                &options);
    if (!importer)
        return;
    // From here on this method must dispose of the meshes: each one is either taken by
    // CreateAttachment or discarded in the last loop.
    std::vector<GeometryObject*> meshes = importer->Import();

    // A selected tooth becomes the parent without a question. With any other selection, an
    // attachment included, the user is asked to choose.
    GeometryObject* tooth = scene->GetSelectedGeometryObject();
    if (tooth && !(GeometryObjectTypes::IsToothOrAttachment(tooth->GetType()) && !tooth->IsAttachment()))
        tooth = nullptr;
    if (!tooth) {
        if (meshes.empty()) {
            QMessageBox::critical(this, tr("Error"), tr("No objects found"), QMessageBox::Ok);
        } else {
            QStringList names;
            // Runs parallel to names, so names[i] belongs to listed[i]. When two entries have the
            // same name, the first one is taken.
            std::vector<GeometryObject*> listed;
            for (GeometryObject* object : scene->objects)
                if (object && GeometryObjectTypes::IsToothOrAttachment(object->GetType())) {
                    names << QString::fromStdWString(object->GetParameters().name);
                    listed.push_back(object);
                }
            bool ok = false;
            // The list is editable, so the text may match no entry; the tooth then stays null and
            // every mesh is discarded below, as after a cancel.
            const QString text =
                QInputDialog::getItem(this, tr("Attachment import"), tr("Select parent tooth"), names, 0,
                                      true, &ok, Qt::WindowCloseButtonHint);
            if (ok && !text.isEmpty())
                for (size_t i = 0; i < listed.size() && !tooth; ++i)
                    if (names[int(i)] == text)
                        tooth = listed[i];
            // Only a tooth carries attachments.
            if (tooth && tooth->IsAttachment())
                tooth = nullptr;
        }
    }
    // Each mesh becomes a classic attachment of the tooth, within the nine a tooth carries;
    // the meshes not used are deleted.
    {
        // All attachments from one file share this set and so are undone together.
        Mivo::History::CommandsSet set(true);
        for (GeometryObject* mesh : meshes) {
            bool used = false;
            // The count is read again for each mesh because every success raises it. A tooth with
            // 7 attachments and a file of 4 meshes takes two; the third finds 9 and brings up the
            // message, and the fourth is dropped silently.
            if (tooth && tooth->GetAttachments().size() < 9u) {
                // With kind 1, OperationOfAttachment later answers 0, so the attachment is added
                // to the tooth and not cut out of it.
                mesh->GetParameters().attachmentKind = 1;
                mesh->GetParameters().color = settings.GetColor(30);
                used = scene->Jobs().CreateAttachment(tooth, mesh);
            } else if (tooth) {
                QMessageBox::critical(nullptr, tr("Error"),
                                      tr("Maximum number of attachments has beed reached for %1")
                                          .arg(QString::fromStdWString(tooth->GetParameters().name)),
                                      QMessageBox::Ok);
                // Clearing the tooth shows the message once, however many meshes remain.
                tooth = nullptr;
            }
            if (!used)
                Discard(mesh);
        }
    }
    importer.reset();
    UpdateActions();
}
