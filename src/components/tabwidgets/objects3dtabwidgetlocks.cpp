// The objects panel's password locks on moving and grouping objects, the movement lock of
// one item, and the STL files it writes into the upload folder for the laboratory.
#include "components/tabwidgets/objects3dtabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/lab/passworddialog.h"
#include "components/widgets/createicon.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scenefiles.h"
#include "geometry/scenelocks.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"
#include "utils/stringconversions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <memory>
#include <string>

namespace Mivo {
namespace Components {

namespace {

// What the two lock slots show and call; one body serves both.
struct LockKind
{
    // Both texts are kept untranslated, because these constants are built before the application
    // can install a translator; they are translated each time they are shown.
    const char* title;
    const char* alreadyLocked;
    const wchar_t* icon;
    // The pointers to members let one body act on either lock. A call through them needs its own
    // parentheses, as in (locks.*kind.isSet)(), because the call binds tighter than the .*
    // operator.
    bool (Geometry::SceneLocks::*isSet)() const;
    bool (Geometry::SceneLocks::*isInForce)() const;
    void (Geometry::SceneLocks::*lock)(const std::string&, const std::string&);
    void (Geometry::SceneLocks::*release)(const char*);
    // Position of this lock's stored text in the scene's lockTexts, handed to the password dialog
    // before a release.
    int digestIndex;
};

// The values follow the field order of LockKind. isSet and isInForce have the same type, so
// swapping those two entries would still compile and silently change which branch
// LockActionTriggered takes.
const LockKind kMovementsLock = {
    QT_TRANSLATE_NOOP("Mivo::Components::Objects3DTabWidget", "Object movements lock"),
    QT_TRANSLATE_NOOP("Mivo::Components::Objects3DTabWidget", "Object movements are already locked!"),
    L"toolbar/lock_objects.png",
    &Geometry::SceneLocks::IsObjectMovementsLocked,
    &Geometry::SceneLocks::IsObjectMovementsLockOpen,
    &Geometry::SceneLocks::BlockObjectMovements,
    &Geometry::SceneLocks::UnblockObjectMovements,
    Geometry::SceneLocks::kObjectMovementsLock};

// Each entry has to be the grouping counterpart of the one above. A movements member left here
// would compile too, and the grouping action would then test or change the other lock.
const LockKind kGroupingLock = {
    QT_TRANSLATE_NOOP("Mivo::Components::Objects3DTabWidget", "Object grouping lock"),
    QT_TRANSLATE_NOOP("Mivo::Components::Objects3DTabWidget", "Object grouping are already locked!"),
    L"toolbar/lock_grouping.png",
    &Geometry::SceneLocks::IsObjectGroupingLocked,
    &Geometry::SceneLocks::IsObjectGroupingLockOpen,
    &Geometry::SceneLocks::BlockObjectGrouping,
    &Geometry::SceneLocks::UnblockObjectGrouping,
    Geometry::SceneLocks::kObjectGroupingLock};

// The upload files start with this 8-bit text of the local code page.
constexpr char kUploadPrefix[] = "velunda";

// Null stands for the system clock. The pointer is shared by every panel in the process, since it
// is not a member of the widget.
int64_t (*uploadClock)() = nullptr;

QDateTime UploadTime()
{
    // The seconds count from the epoch in UTC but the result is in local time, so a replacement
    // clock gives file names that still depend on the machine's time zone.
    return uploadClock ? QDateTime::fromSecsSinceEpoch(uploadClock()) : QDateTime::currentDateTime();
}

// Free functions have no tr() of their own, so the context is spelled out. It must equal the one
// in the QT_TRANSLATE_NOOP marks, otherwise the lookup fails and the source text is shown.
QString Objects3DTabWidgetLocksTranslate(const char* text)
{
    return QCoreApplication::translate("Mivo::Components::Objects3DTabWidget", text);
}

void Objects3DTabWidgetLocksTell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    ModalRunner::Run(box);
}

// Writes the object into the upload folder under a name made of name and tells the user
// how it went.
void WriteUpload(QWidget* parent, Geometry::GeometryObject& object, const QString& name,
                 Utils::Progress* progress)
{
    // The path is asked for once and kept: it contains the current second, so a second call could
    // name a different file from the one whose folder is made here.
    const QString path = Objects3DTabWidget::GetUploadFileName(name);
    // The folder is made by its writer; one that cannot be made fails the export.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Set before Export, so that the text and the progress are in place when the writing begins.
    object.SetProgress(Objects3DTabWidgetLocksTranslate(QT_TRANSLATE_NOOP("Mivo::Components::Objects3DTabWidget",
                                                   "Exporting STL file to upload..."))
                           .toStdWString(),
                       progress);
    const bool ok = object.Export(path.toStdWString());
    // Success means only that the file was written to the folder; nothing in this function sends
    // it anywhere.
    if (ok)
        Objects3DTabWidgetLocksTell(parent, QMessageBox::Information,
             Objects3DTabWidgetLocksTranslate(QT_TRANSLATE_NOOP("Mivo::Components::Objects3DTabWidget", "File upload")),
             Objects3DTabWidgetLocksTranslate(QT_TRANSLATE_NOOP("Mivo::Components::Objects3DTabWidget",
                                         "Object exported. Do not turn off computer before next message will "
                                         "appear.\nPlease check you mailbox in next 1 hour")));
    else
        Objects3DTabWidgetLocksTell(
            parent, QMessageBox::Critical,
            Objects3DTabWidgetLocksTranslate(QT_TRANSLATE_NOOP("Mivo::Components::Objects3DTabWidget", "Export error")),
            Objects3DTabWidgetLocksTranslate(QT_TRANSLATE_NOOP("Mivo::Components::Objects3DTabWidget", "Error during file export")));
}

} // namespace

// Passing null goes back to the system clock. The change holds for all later upload names,
// whichever panel asks for them.
void Objects3DTabWidget::SetUploadClock(int64_t (*secondsSinceEpoch)())
{
    uploadClock = secondsSinceEpoch;
}

QString Objects3DTabWidget::GetUploadFileName(const QString& name)
{
    // The time is read once for both parts of the name. Two readings around midnight could join
    // the old day to the new day's time.
    const QDateTime now = UploadTime();
    // No separator is added after the folder, so the setting has to end with one. At 14:07:09 an
    // object called Jaw gives the prefix, the day, _140709_, the cleaned name and .stl. Names
    // differ only by second or by object name, and the object name is the one part made fit for a
    // file name here.
    const std::wstring file = ApplicationSettings::ApplicationSettings::Instance().GetUploadFolder() +
                              Utils::LocalStringToWString(kUploadPrefix) +
                              now.toString(QStringLiteral("_yyyyMMdd")).toStdWString() +
                              now.toString(QStringLiteral("_HHmmss_")).toStdWString() +
                              Utils::ToSafeFileName(name.toStdWString()) + L".stl";
    return QString::fromStdWString(file);
}

// The icons are the same whether a lock is set or not; they depend on the layout path alone, so
// this has to run again when that path changes. Actions that are null are skipped.
void Objects3DTabWidget::UpdateLockIcons()
{
    const ApplicationSettings::ApplicationSettings& settings =
        ApplicationSettings::ApplicationSettings::Instance();
    const std::pair<QAction*, const LockKind*> actions[] = {{objectMovementsLockAction, &kMovementsLock},
                                                            {objectGroupingLockAction, &kGroupingLock}};
    for (const auto& entry : actions)
        if (entry.first)
            entry.first->setIcon(
                CreateIcon(QString::fromStdWString(settings.GetLayoutPath(entry.second->icon))));
}

void Objects3DTabWidget::ObjectMovementsLockActionTriggered()
{
    LockActionTriggered(false);
}

void Objects3DTabWidget::ObjectGroupingLockActionTriggered()
{
    LockActionTriggered(true);
}

// There are three cases. A lock that is not set asks for a new password and is set; one that is
// set and in force asks for its password and is released; one that is set but not in force only
// brings up a message. Cancelling a dialog leaves the lock as it was.
void Objects3DTabWidget::LockActionTriggered(bool grouping)
{
    const LockKind& kind = grouping ? kGroupingLock : kMovementsLock;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    if ((scene->Locks().*kind.isSet)()) {
        if ((scene->Locks().*kind.isInForce)()) {
            // The dialog accepts only the password whose digest is the lock's.
            PasswordDialog dialog(false, this);
            dialog.Init(scene->lockTexts[kind.digestIndex]);
            if (ModalRunner::Run(dialog) == QDialog::Accepted)
                (scene->Locks().*kind.release)(dialog.GetTextPassword().c_str());
        } else {
            // Nothing has changed on this path, so it leaves before the panel is refreshed.
            Objects3DTabWidgetLocksTell(this, QMessageBox::Information, Objects3DTabWidgetLocksTranslate(kind.title), Objects3DTabWidgetLocksTranslate(kind.alreadyLocked));
            return;
        }
    } else {
        PasswordDialog dialog(true, this);
        if (ModalRunner::Run(dialog) == QDialog::Accepted)
            (scene->Locks().*kind.lock)(dialog.GetTextPassword(), std::string());
    }
    // The controls the lock protects follow its state.
    if (study)
        SetStudy(study);
}

// This lock belongs to the item itself and is apart from the scene's two password locks: no
// password is asked, and a second call restores the first state.
void Objects3DTabWidget::ToggleSelectedObjectMovementLock()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    Geometry::Moveable* item = scene ? scene->GetSelectedItem() : nullptr;
    if (!item)
        return;
    item->SetLocked(!item->IsLocked());
}

void Objects3DTabWidget::UploadActionTriggered()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    Geometry::GeometryObject* object = scene->GetSelectedGeometryObject();
    // The group is looked up only when no object is selected, so past the next test exactly one of
    // the two pointers is set.
    Geometry::GeometryGroup* group = object ? nullptr : scene->GetSelectedGeometryGroup();
    if (!object && !group)
        return;
    // Copied before the box opens, so the file carries the name the user confirmed even if the
    // item is renamed meanwhile.
    const QString name = QString::fromStdWString(object ? object->GetName() : group->GetName());

    QMessageBox box(this);
    box.setObjectName(QStringLiteral("ConfirmUploadBox"));
    box.setWindowTitle(tr("Confirm upload"));
    box.setIcon(QMessageBox::Question);
    QPushButton* confirm = box.addButton(tr("Confirm"), QMessageBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("ConfirmUploadButton"));
    box.addButton(QMessageBox::Cancel);
    box.setText(tr("Please confirm that you would like to upload \"%1\"").arg(name));
    // The return value is ignored, since for a button added by hand it does not say which one was
    // pressed; clickedButton does. Cancel and Escape both fail the comparison below.
    ModalRunner::Run(box);
    if (box.clickedButton() != confirm)
        return;
    // The box ran modally: the selection may have changed meanwhile.
    if (!study || study->GetActiveGeometry() != scene)
        return;

    if (object) {
        // The old pointer is only compared here and not followed until it is known to be the
        // current selection.
        if (scene->GetSelectedGeometryObject() != object)
            return;
        WriteUpload(this, *object, name, progress);
        return;
    }
    if (scene->GetSelectedGeometryGroup() != group)
        return;
    // The group's shown members in one mesh, so that the file holds that group alone.
    std::unique_ptr<Geometry::GeometryObject> upload(scene->Files().CreateUploadObject(group, false));
    if (!upload) {
        Objects3DTabWidgetLocksTell(this, QMessageBox::Critical, tr("Export error"), tr("Error during file export"));
        return;
    }
    // The file is named after the group, not after the temporary mesh, which is freed when this
    // method ends.
    WriteUpload(this, *upload, name, progress);
}

// No confirmation is asked here, so nothing modal runs between reading the selection and building
// the copy, and no second check of the selection is needed.
void Objects3DTabWidget::UploadWithScanBodiesActionTriggered()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    Geometry::GeometryObject* object = scene ? scene->GetSelectedGeometryObject() : nullptr;
    if (!object)
        return;
    // A copy for the file: the scene's objects stay as they are.
    std::unique_ptr<Geometry::GeometryObject> upload(scene->Files().CreateUploadObject(object, true));
    if (!upload) {
        Objects3DTabWidgetLocksTell(this, QMessageBox::Critical, tr("Export error"), tr("Error during file export"));
        return;
    }
    // Unlike the plain upload, the name comes from the built copy and not from the selected
    // object.
    WriteUpload(this, *upload, QString::fromStdWString(upload->GetName()), progress);
}

} // namespace Components
} // namespace Mivo
