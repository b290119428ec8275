// "Replace object": the mesh of a chosen scene object is replaced by one read from a file,
// while the object keeps its identity (type code, name, placement, named matrices and the
// attachments glued to it). The whole replacement is one undo step.
#include "mainwindow/mainwindow.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/scenefiles.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"

namespace {

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;

// The folder part of a path, up to and including its last backslash, else slash.
QString FolderOf(const QString& path)
{
    // A backslash takes precedence over a slash. "C:/models/jaw.stl" has none, so the slash at
    // index 9 is used and left(10) gives "C:/models/"; a bare file name gives an empty string.
    int cut = path.lastIndexOf(QLatin1Char('\\'));
    if (cut < 0)
        cut = path.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? QString() : path.left(cut + 1);
}

} // namespace

// Every exit before the removal leaves the scene's objects as they were. From the removal on, each
// path must either toggle the history set back and delete it, or hand it to the history manager.
void MainWindow::ReplaceGeometryObjectActionTriggered()
{
    Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    QFileDialog fileDialog(this, tr("Open model file"), QString::fromStdWString(settings.GetOpenPath()),
                           tr("Model files (*.stl)"));
    fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
    fileDialog.setFileMode(QFileDialog::ExistingFile);
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return;
    const QString file = fileDialog.selectedFiles().first();
    if (file.isEmpty())
        return;
    // Stored as soon as a file is picked, so it stays changed even when a later step ends the
    // command.
    settings.workingDirectory = FolderOf(file);

    Mivo::Geometry::Importers::MeshImportSettings options;
    options.offset = Mivo::Math::Point(0.0f, 0.0f, 0.0f);
    options.center = true;
    options.invert = false;
    options.scale = 1.0f;
    // The result is only tested here: without an importer for the file the command ends before an
    // object is asked for. The import itself runs further down with the same options.
    if (!Mivo::Geometry::Importers::CreateGeometryObjectImporter(file.toStdWString(), nullptr, scene, &options))
        return;

    QStringList names;
    for (GeometryObject* object : scene->objects)
        if (object)
            names << QString::fromStdWString(object->GetParameters().name);
    QInputDialog choice(this);
    choice.setWindowTitle(tr("Object replace"));
    choice.setLabelText(tr("Select object"));
    choice.setComboBoxItems(names);
    choice.setComboBoxEditable(true);
    if (!names.isEmpty())
        choice.setTextValue(names.first());
    if (choice.exec() != QDialog::Accepted || choice.textValue().isEmpty())
        return;
    const std::wstring chosen = choice.textValue().toStdWString();
    // The combo box is editable, so the typed text may match no object, and then nothing happens.
    // Of several objects with the same name, the first in the scene's list is taken.
    const auto found = std::find_if(scene->objects.begin(), scene->objects.end(), [&](GeometryObject* object) {
        return object && object->GetParameters().name == chosen;
    });
    if (found == scene->objects.end())
        return;
    GeometryObject* target = *found;

    auto* set = new Mivo::History::HistorySet;
    // What the replacement must inherit is copied by value before the removal, so nothing later
    // has to be read from the removed target.
    const Mivo::Geometry::MoveableParameters placement = target->GetParameters();
    const auto namedMatrices = target->GetNamedMatrices();
    const int32_t code = target->GetType();
    const std::wstring name = target->GetParameters().name;
    const std::vector<GeometryObject*> attachments = target->GetAttachments();
    // The object list as it was, target included; the imported object is recognised later as the
    // pointer missing from it.
    const std::vector<GeometryObject*> before = scene->objects;

    scene->RemoveGeometryObjectOfTypeWithoutAttachmets(code, set, true);
    // Only the upper part of the code goes in: 773 / 256 gives 3 and loses the remainder 5, so the
    // full code is set again after the import.
    if (!scene->Files().ImportGeometryObject(file.toStdWString(), options, nullptr, code / 256, name, set,
                                             false)) {
        QMessageBox::critical(nullptr, tr("Error"), tr("Import failed"), QMessageBox::Ok);
        // Back as before: the removal is undone and nothing reaches the history.
        set->Toggle();
        delete set;
        RepaintViews();
        return;
    }
    GeometryObject* replacement = nullptr;
    // Searched from the end, so if several objects are new, the last one in the list is taken.
    for (auto it = scene->objects.rbegin(); it != scene->objects.rend() && !replacement; ++it)
        if (*it && std::find(before.begin(), before.end(), *it) == before.end())
            replacement = *it;
    if (!replacement) {
        set->Toggle();
        delete set;
        return;
    }
    // Exactly the old code and name: the import's tooth path drops the code's sub-index byte
    // and names the object after its tooth number.
    replacement->SetTypeCode(code);
    replacement->GetParameters().name = name;
    // Assigning through the base reference overwrites the MoveableParameters part alone; the other
    // parameters stay as the import left them.
    static_cast<Mivo::Geometry::MoveableParameters&>(replacement->GetParameters()) = placement;
    for (const auto& entry : namedMatrices)
        replacement->SetNamedMatrix(entry.first, entry.second, nullptr);
    for (GeometryObject* attachment : attachments) {
        if (!attachment)
            continue;
        // The snapshot has to precede the relinking, so that undo brings back the attachment's
        // link to the old object.
        scene->AddObjectSnapshot(attachment, set);
        attachment->GetParameters().attachmentTooth = replacement;
        replacement->GetAttachments().push_back(attachment);
    }
    replacement->RefreshMesh();
    replacement->buffersOutOfDate = true;
    Mivo::History::HistoryManager::Instance().AddSet(set);
    scene->OrderObjectsByTypeCode();
    UpdateActions();
    RepaintViews();
}
