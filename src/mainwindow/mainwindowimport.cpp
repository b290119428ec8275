// The three mesh-import commands of the main window: the upper-jaw scan, the lower-jaw
// scan and a plain object. Each is a chain of the file dialog (step 1), the import options
// dialog (step 2) and the import on the load thread behind the progress dialog (step 3).
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/setup/stlimportdialog.h"
#include "geometry/geometry.h"
#include "geometry/scenefiles.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"

#include <QAction>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <memory>
#include <new>

using Mivo::Components::STLImportDialog;
using Mivo::Studies::Study;

namespace {

Mivo::ApplicationSettings::ApplicationSettings& Settings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// Per chain: the title of its file dialog and action, its shortcut entry and its slots.
struct ChainDescription
{
    const char* title;
    int shortcut;
    void (MainWindow::*step1)();
    void (MainWindow::*step2)();
    void (MainWindow::*step3)();
};

const ChainDescription kChains[MainWindow::ImportChainCount] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Import maxilla STL file"), 111,
     &MainWindow::ImportMaxillaSTLFileActionTriggered, &MainWindow::ImportMaxillaSTLFileActionTriggeredStep2,
     &MainWindow::ImportMaxillaSTLFileActionTriggeredStep3},
    {QT_TRANSLATE_NOOP("MainWindow", "Import mandible STL file"), 112,
     &MainWindow::ImportMandibleSTLFileActionTriggered,
     &MainWindow::ImportMandibleSTLFileActionTriggeredStep2,
     &MainWindow::ImportMandibleSTLFileActionTriggeredStep3},
    {QT_TRANSLATE_NOOP("MainWindow", "Import STL file"), 115, &MainWindow::ImportSTLFileActionTriggered,
     &MainWindow::ImportSTLFileActionTriggeredStep2, &MainWindow::ImportSTLFileActionTriggeredStep3},
};

// The window's File menu; made when no part of the window has made it yet.
QMenu* FileMenu(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    const QString title = MainWindow::tr("File");
    for (QAction* action : bar->actions()) {
        QMenu* menu = action->menu();
        if (menu && (menu->objectName() == QLatin1String("FileMenu") ||
                     QString(action->text()).remove(QLatin1Char('&')) == title))
            return menu;
    }
    QMenu* menu = bar->addMenu(MainWindow::tr("&File"));
    menu->setObjectName(QStringLiteral("FileMenu"));
    return menu;
}

Study::ImportSettings ToRequest(const Mivo::Geometry::GeometryObjectImportSettings& options)
{
    Study::ImportSettings request;
    request.translation = options.offset;
    request.flag1 = options.center ? 1 : 0;
    request.flag2 = options.invert ? 1 : 0;
    request.scale = options.scale;
    return request;
}

} // namespace

void MainWindow::CreateImportActions()
{
    QAction** members[ImportChainCount] = {&ImportMaxillaSTLFileAction, &ImportMandibleSTLFileAction,
                                           &ImportSTLFileAction};
    QMenu* menu = FileMenu(this);
    // After the commands that open files: before the menu's first separator, if it has one.
    QAction* before = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            before = action;
            break;
        }
    }
    if (before)
        before = menu->insertSeparator(before);
    for (int chain = 0; chain < ImportChainCount; ++chain) {
        const ChainDescription& description = kChains[chain];
        QAction* action = new QAction(tr(description.title), this);
        action->setShortcut(
            QKeySequence(Settings().GetShortcut(description.shortcut), QKeySequence::NativeText));
        connect(action, &QAction::triggered, this, description.step1);
        *members[chain] = action;
        menu->insertAction(before, action);
    }
    // A DICOM series (or a folder of pictures) read into a new study's volume.
    ImportDICOMFilesAction = new QAction(tr("Import DICOM files"), this);
    ImportDICOMFilesAction->setObjectName(QStringLiteral("ImportDICOMFilesAction"));
    connect(ImportDICOMFilesAction, &QAction::triggered, this, &MainWindow::ImportDICOMFilesActionTriggered);
    menu->insertAction(before, ImportDICOMFilesAction);
    // One X-ray picture, calibrated in a viewer, as a new study's thin volume.
    ImportXRayFileAction = new QAction(tr("Import XRay file"), this);
    ImportXRayFileAction->setObjectName(QStringLiteral("ImportXRayFileAction"));
    connect(ImportXRayFileAction, &QAction::triggered, this, &MainWindow::ImportXRayFileActionTriggered);
    menu->insertAction(before, ImportXRayFileAction);
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::UpdateImportActions);
    UpdateImportActions();
}

void MainWindow::UpdateImportActions()
{
    // Like the other commands that open files: available with or without an open study
    // (an import without one starts a new study), but not into a comparison.
    const bool enabled = !study || !study->comparison;
    for (QAction* action :
         {ImportMaxillaSTLFileAction, ImportMandibleSTLFileAction, ImportSTLFileAction, ImportDICOMFilesAction,
          ImportXRayFileAction}) {
        if (action)
            action->setEnabled(enabled);
    }
}

QAction* MainWindow::GetImportAction(ImportChain chain) const
{
    switch (chain) {
    case MaxillaImport:
        return ImportMaxillaSTLFileAction;
    case MandibleImport:
        return ImportMandibleSTLFileAction;
    case ObjectImport:
        return ImportSTLFileAction;
    default:
        return nullptr;
    }
}

QFileDialog* MainWindow::GetImportFileDialog(ImportChain chain) const
{
    return chain >= 0 && chain < ImportChainCount ? importFileDialogs[chain] : nullptr;
}

QDialog* MainWindow::GetImportOptionsDialog(ImportChain chain) const
{
    return chain >= 0 && chain < ImportChainCount ? importOptionsDialogs[chain] : nullptr;
}

void MainWindow::ImportChainStep1(ImportChain chain)
{
    QFileDialog*& dialog = importFileDialogs[chain];
    if (!dialog) {
        dialog = new QFileDialog(this);
        connect(dialog, &QDialog::accepted, this, kChains[chain].step2);
    }
    dialog->setWindowTitle(tr(kChains[chain].title));
    // Every format the mesh importers read, together first and then one by one.
    dialog->setNameFilters({tr("Mesh files (*.stl *.obj *.ply *.wrl)"), tr("STL files (*.stl)"),
                            tr("OBJ files (*.obj)"), tr("PLY files (*.ply)"), tr("VRML files (*.wrl)")});
    dialog->setDefaultSuffix(QStringLiteral("stl"));
    dialog->setOption(QFileDialog::DontUseNativeDialog, false);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setDirectory(QString::fromStdWString(Settings().GetOpenPath()));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->open();
}

void MainWindow::ImportChainStep2(ImportChain chain)
{
    QFileDialog* files = importFileDialogs[chain];
    if (!files)
        return;
    const QStringList selected = files->selectedFiles();
    if (selected.isEmpty() || selected.first().isEmpty())
        return;
    QDialog*& dialog = importOptionsDialogs[chain];
    if (!dialog) {
        dialog = new STLImportDialog(this);
        connect(dialog, &QDialog::accepted, this, kChains[chain].step3);
    }
    dialog->open();
}

void MainWindow::ImportChainStep3(ImportChain chain)
{
    QFileDialog* files = importFileDialogs[chain];
    auto* optionsDialog = static_cast<STLImportDialog*>(importOptionsDialogs[chain]);
    if (!files || !optionsDialog)
        return;
    Mivo::Geometry::GeometryObjectImportSettings options;
    options = optionsDialog->GetImportSettings();
    const QStringList selected = files->selectedFiles();
    if (selected.isEmpty())
        return;
    const std::wstring path = selected.first().toStdWString();
    Settings().workingDirectory = QString::fromStdWString(Mivo::Utils::ExtractFileDirectory(path));

    // Without an open study the import starts a new one, as "New file" would make it; it is
    // dropped again when the import fails, so a failure leaves the window as it was.
    bool newStudy = false;
    if (!study) {
        Study* created = new (std::nothrow) Study(false);
        if (!created) {
            ShowCriticalMessage(tr("Memory error"), tr("Error during memory allocation"));
            return;
        }
        auto scene = created->MakeScene();
        scene->GetParameters().name = tr("New model").toStdWString();
        scene->AddObserver(created);
        created->AddGeometry(scene);
        SetStudy(created, true);
        newStudy = true;
    }

    const Study::ImportSettings request = ToRequest(options);
    switch (chain) {
    case MaxillaImport:
        study->SetMaxillaImport(path, request, this);
        break;
    case MandibleImport:
        study->SetMandibleImport(path, request, this);
        break;
    default:
        study->SetObjectImport(path, request, std::wstring(), this);
        break;
    }
    GetProgressDialog()->setLabelText(tr("Importing STL file"));

    if (!RunLoadThread(study, false)) {
        if (newStudy)
            SetStudy(nullptr, true);
        return;
    }
    // What the import could not put right (collected on the load thread) is told now.
    const QString notice = QString::fromStdWString(Mivo::Geometry::SceneFiles::TakeImportNotice());
    if (study && study->importSucceeded) {
        FitViewsToStudy();
        UpdateActions();
        RepaintViews();
        if (!notice.isEmpty())
            QMessageBox::warning(this, tr("Loading warning"), notice);
    } else {
        if (newStudy)
            SetStudy(nullptr, true);
        ShowCriticalMessage(tr("Loading error"), tr("Error during importing STL file"));
    }
    UpdateImportActions();
}

void MainWindow::ImportMaxillaSTLFileActionTriggered()
{
    ImportChainStep1(MaxillaImport);
}

void MainWindow::ImportMaxillaSTLFileActionTriggeredStep2()
{
    ImportChainStep2(MaxillaImport);
}

void MainWindow::ImportMaxillaSTLFileActionTriggeredStep3()
{
    ImportChainStep3(MaxillaImport);
}

void MainWindow::ImportMandibleSTLFileActionTriggered()
{
    ImportChainStep1(MandibleImport);
}

void MainWindow::ImportMandibleSTLFileActionTriggeredStep2()
{
    ImportChainStep2(MandibleImport);
}

void MainWindow::ImportMandibleSTLFileActionTriggeredStep3()
{
    ImportChainStep3(MandibleImport);
}

void MainWindow::ImportSTLFileActionTriggered()
{
    ImportChainStep1(ObjectImport);
}

void MainWindow::ImportSTLFileActionTriggeredStep2()
{
    ImportChainStep2(ObjectImport);
}

void MainWindow::ImportSTLFileActionTriggeredStep3()
{
    ImportChainStep3(ObjectImport);
}
