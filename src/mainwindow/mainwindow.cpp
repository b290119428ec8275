#include "mainwindow/mainwindow.h"

#include "brackets/bracketitems.h"
#include "components/widgets/keptsourcetexts.h"

#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "contours/segmentationscene.h"
#include "dicom/dicomloader.h"
#include "components/views/baseviewwidget.h"
#include "components/widgets/menustyle.h"
#include "components/widgets/mydockwidget.h"
#include "components/dialogs/progressdialog.h"
#include "components/dialogs/savefiledialog.h"
#include "components/setup/semiautomaticsetupdialog.h"
#include "components/views/superimpositionviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobmerger.h"
#include "geometry/scenemousestate.h"
#include "opengl/openglfunctions.h"
#include "history/historychangehub.h"
#include "history/historymanager.h"
#include "history/removalquestion.h"
#include "mainwindow/mainwindowalignerquestion.h"
#include "mainwindow/mainwindowremovalquestion.h"
#include "mainwindow/mainwindownotespanel.h"
#include "mainwindow/mainwindowroruropanel.h"
#include "mainwindow/mainwindowthreadcreatecdcontainer.h"
#include "mainwindow/mainwindowthreadloadstudy.h"
#include "mainwindow/mainwindowthreadmergeteeth.h"
#include "mainwindow/mainwindowthreadprogressjob.h"
#include "mainwindow/mainwindowthreadsavestudy.h"
#include "mainwindow/startuputils.h"
#include "studies/notescenepart.h"
#include "studies/study.h"

#include "geometry/scenejobs.h"
#include "utils/threadjob.h"
#include <QFileDialog>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QStackedLayout>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QVariant>
#include <QTabBar>
#include <QThread>
#include <QTimer>

#include <memory>
#include <new>

using Mivo::Components::ProgressDialog;
using Mivo::Studies::Study;

// Registers the resource file of the toolbar and tab icons (mainwindowthemes.cpp).
void InitIconResources();

namespace {

Mivo::ApplicationSettings::ApplicationSettings& Settings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

template <typename T>
void DeleteAndNull(T*& pointer)
{
    T* old = pointer;
    pointer = nullptr;
    delete old;
}

// The central area takes the minimum size of the layout shown, not of the largest one: a
// hidden layout with many views would otherwise keep the side dock from taking the width
// its panel needs.
void FitCentralStackToShownLayout(QStackedLayout* stack)
{
    static const char* const kOwnPolicy = "velundaOwnLayoutPolicy";
    for (int i = 0; i < stack->count(); ++i) {
        QWidget* page = stack->widget(i);
        if (!page)
            continue;
        if (!page->property(kOwnPolicy).isValid())
            page->setProperty(kOwnPolicy, QVariant::fromValue(page->sizePolicy()));
        if (page == stack->currentWidget())
            page->setSizePolicy(page->property(kOwnPolicy).value<QSizePolicy>());
        else
            page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    stack->invalidate();
}

} // namespace

MainWindow::MainWindow()
    : QMainWindow(nullptr)
    , QAbstractNativeEventFilter()
    , Mivo::Utils::Progress()
    , progressJobThread(nullptr)
    , loadStudyThread(nullptr)
    , saveStudyThread(nullptr)
    , createCDContainerThread(nullptr)
    , modelFileCreated(false)
    , study(nullptr)
    , firstComparedStudy(nullptr)
    , secondComparedStudy(nullptr)
    , centralStack(nullptr)
    , dicomViewWidget(nullptr)
    , superimpositionViewWidget(nullptr)
    , oneViewWidget(nullptr)
    , fourViewWidget(nullptr)
    , doubleViewWidget(nullptr)
    , occlusionViewWidget(nullptr)
    , sixViewWidget(nullptr)
    , customViewWidget(nullptr)
    , panoramicViewWidget(nullptr)
    , ScaleViewMenu(nullptr)
    , TranslateViewMenu(nullptr)
    , futureWatcher(nullptr)
    , batchFutureWatcher(nullptr)
    , tabStack(nullptr)
    , currentLayout(nullptr)
    , cephalometryActionsEnabled(false)
    , actionStateFlag(false)
    , actionStateFlag2(true)
    , xRayCalibrationView(nullptr)
    , xRayCalibrationScrollArea(nullptr)
{
    // The application style before the first widget is made: set afterwards it would polish
    // every widget of the window a second time.
    QApplication::setStyle(new Mivo::Components::MenuStyle());
    // The pointer argument of a slot that may be reached through a queued connection.
    qRegisterMetaType<QAction*>("QAction*");
    // The toolbar and tab icons live in a resource file of their own.
    InitIconResources();

    Settings().CreateWorkingFolders();
    RegisterMeasurementsXmlExport();
    // What the views' drags do to region notes, implants and the tracing.
    Mivo::Studies::InstallSceneDragHooks();

    // The window starts without a study.
    DeleteAndNull(study);

    UpdateWindowTitle();
    setMinimumSize(800, 700);

    // The panels' texts are found again by their sources when the language changes.
    Mivo::Components::NoteRequestedSourceTexts(false);
    SetUpSidePanels();
    CreateToolPanels();
    CreateAppliancePanels();
    CreateActions();
    CreateMenus();
    AddApplianceMenuEntries();
    CreateContourPanel();
    MainWindowRoruro::CreatePanel(*this);
    MainWindowNotes::CreatePanel(*this);
    CreateArticulatorPanel();
    CreateCephalometryPanel();
    CreateAnalysisPanel();
    CreateAlignersPanel();
    CreateCardPanel();
    CreateCbctPanels();
    CreateImplantsPanel();
    CreateInterviewPanel();
    CreateOrientationPanels();

    futureWatcher = new QFutureWatcher<void>();
    batchFutureWatcher = new QFutureWatcher<void>();

    CreateLayouts();
    InstallViewUndoKeys();
    CreateImportActions();
    CreateDiscContainerAction();
    CreateImplantReportActions();
    SetUpToolbars({LoadMIVOFileAction}, {BothJawAction, UpperJawAction, LowerJawAction},
                  {ResetViewAction, ViewerPictureAction, LanguageChangingAction, AboutAction, ExitAction});
    CreateImplantPropertiesToolbar();
    ApplyThemeIcons();
    UpdatePanelTitles();

    SetStudy(nullptr, true);

    RestoreWindowState();

    for (QTabBar* bar : findChildren<QTabBar*>()) {
        bar->setDrawBase(false);
        bar->setElideMode(Qt::ElideNone);
    }

    if (!Settings().disableUpdate)
        StartUpdater();

    DeleteAndNull(firstComparedStudy);
    DeleteAndNull(secondComparedStudy);

    setMouseTracking(true);
    Mivo::History::GetHistoryChangeHub().SetListener(this);
    removalQuestion.reset(new MainWindowRemovalQuestion(this));
    Mivo::History::RemovalQuestion::Install(removalQuestion.get());
    alignerQuestion.reset(new MainWindowAlignerQuestion);
    Mivo::Arches::AlignerDataQuestion::Install(alignerQuestion.get());
    // The library runs' error text: a critical box without a parent, as it may outlive us.
    if (!Mivo::Brackets::BracketItems::libraryMessageSink)
        Mivo::Brackets::BracketItems::libraryMessageSink = [](const QString& title, const QString& text) {
            QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
        };
    // The scene's launchers refuse with a warning box, also without a parent.
    if (!Mivo::Geometry::SceneJobs::warningMessageSink)
        Mivo::Geometry::SceneJobs::warningMessageSink = [](const QString& title, const QString& text) {
            QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
        };
    // A definition file that cannot be read is refused with a critical box.
    if (!Mivo::Cephalometry::Cephalometry::messageSink)
        Mivo::Cephalometry::Cephalometry::messageSink = [](const QString& title, const QString& text) {
            QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
        };
}

MainWindow::~MainWindow()
{
    DeleteAndNull(TranslateViewMenu);
    DeleteAndNull(ScaleViewMenu);

    if (Mivo::History::RemovalQuestion::Installed() == removalQuestion.get())
        Mivo::History::RemovalQuestion::Install(nullptr);
    if (Mivo::Arches::AlignerDataQuestion::Installed() == alignerQuestion.get())
        Mivo::Arches::AlignerDataQuestion::Install(nullptr);
    // No undo record may outlive the objects it refers to.
    Mivo::History::HistoryManager::Instance().Clear();
    if (Mivo::History::GetHistoryChangeHub().GetListener() == this)
        Mivo::History::GetHistoryChangeHub().SetListener(nullptr);

    // The slice views read the study's volume when they are resized, which taking down the
    // layout stack can do: they go before the study.
    for (QWidget** layout : {&dicomViewWidget, &panoramicViewWidget})
        DeleteAndNull(*layout);
    // The panels follow the side dock's visibility, and the dock hides as the window's
    // children go, after the study: nothing may reach the study from there.
    if (sidePanelDock)
        QObject::disconnect(sidePanelDock, &QDockWidget::visibilityChanged, nullptr, nullptr);
    DeleteAndNull(study);
    DeleteAndNull(firstComparedStudy);
    DeleteAndNull(secondComparedStudy);

    DeleteAndNull(batchFutureWatcher);
    DeleteAndNull(futureWatcher);

    DeleteAndNull(xRayCalibrationView);
    DeleteAndNull(xRayCalibrationScrollArea);
    auto finishAndDelete = [](auto*& thread) {
        if (thread)
            thread->wait();
        DeleteAndNull(thread);
    };
    finishAndDelete(progressJobThread);
    finishAndDelete(loadStudyThread);
    finishAndDelete(saveStudyThread);

    // The layouts live in the central stack; take them down in a fixed order.
    for (QWidget** layout : {&oneViewWidget, &occlusionViewWidget, &customViewWidget, &sixViewWidget,
                             &fourViewWidget, &doubleViewWidget, &superimpositionViewWidget})
        DeleteAndNull(*layout);
}

void MainWindow::UpdateWindowTitle()
{
    const int32_t* v = Settings().programVersion;
    const QString version = QStringLiteral("%1.%2.%3_%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]);
    const QString name = QString::fromStdWString(Settings().GetApplicationName());
    QString title = name + QLatin1Char(' ') + tr("version") + QLatin1Char(' ') + version;
    const QString extra = QString::fromStdWString(Settings().GetVersionText());
    if (!extra.isEmpty())
        title += QLatin1Char(' ') + extra;
    titleText = title.toStdWString();
    versionText = version.toStdWString();
    setWindowTitle(title);
}

void MainWindow::CreateLayouts()
{
    auto* container = new QWidget(this);

    // One page per layout, in the order that fixes the stack indices (LayoutIndex). Only
    // the one view, shown at start, is built now; each other page is a placeholder until
    // its layout is first asked for (GetLayoutWidget).
    centralStack = new QStackedLayout(container);
    for (int i = 0; i < LayoutCount; ++i)
        centralStack->addWidget(new QWidget());
    BuildLayout(OneViewIndex);
    currentLayout = oneViewWidget;
    centralStack->setCurrentWidget(oneViewWidget);
    FitCentralStackToShownLayout(centralStack);
    connect(centralStack, &QStackedLayout::currentChanged, this,
            [this] { FitCentralStackToShownLayout(centralStack); });
    // The view layouts keep their arrangement in a right-to-left language: the front,
    // left and right views and their overlays are anatomical, not reading order.
    container->setLayoutDirection(Qt::LeftToRight);

    setCentralWidget(container);
}

QWidget*& MainWindow::LayoutMember(LayoutIndex index)
{
    switch (index) {
    case FourViewIndex:
        return fourViewWidget;
    case DoubleViewIndex:
        return doubleViewWidget;
    case SixViewIndex:
        return sixViewWidget;
    case CustomViewIndex:
        return customViewWidget;
    case OcclusionViewIndex:
        return occlusionViewWidget;
    case SuperimpositionViewIndex:
        return superimpositionViewWidget;
    case PanoramicViewIndex:
        return panoramicViewWidget;
    case DicomViewIndex:
        return dicomViewWidget;
    case OneViewIndex:
    case LayoutCount:
        break;
    }
    return oneViewWidget;
}

bool MainWindow::IsLayoutBuilt(LayoutIndex index) const
{
    return index >= 0 && index < LayoutCount && const_cast<MainWindow*>(this)->LayoutMember(index);
}

QWidget* MainWindow::GetLayoutWidget(LayoutIndex index)
{
    if (index < 0 || index >= LayoutCount || !centralStack)
        return nullptr;
    if (!LayoutMember(index))
        BuildLayout(index);
    return LayoutMember(index);
}

void MainWindow::BuildLayout(LayoutIndex index)
{
    // The CBCT layout wires the slice views of the panoramic layout as well as its own.
    if (index == DicomViewIndex && !panoramicViewWidget)
        BuildLayout(PanoramicViewIndex);
    QWidget* (MainWindow::*const builders[LayoutCount])() = {
        &MainWindow::CreateOneViewLayout,         &MainWindow::CreateFourViewLayout,
        &MainWindow::CreateDoubleViewLayout,      &MainWindow::CreateSixViewLayout,
        &MainWindow::CreateCustomViewLayout,      &MainWindow::CreateOcclusionViewLayout,
        &MainWindow::CreateSuperimpositionViewLayout, &MainWindow::CreatePanoramicViewLayout,
        &MainWindow::CreateDicomViewLayout};
    QWidget* layout = (this->*builders[index])();
    LayoutMember(index) = layout;

    // The built layout takes the placeholder's page; the page shown stays shown.
    QWidget* placeholder = centralStack->widget(index);
    centralStack->insertWidget(index, layout);
    if (placeholder) {
        centralStack->removeWidget(placeholder);
        delete placeholder;
    }

    // What every layout was given while this one did not exist yet: the open study, the
    // projection and stereo of the layouts, and the implant pick of the views. The cameras
    // are fitted to the study when the layout is first shown, as for any layout.
    if (auto* view = qobject_cast<Mivo::Components::BaseViewWidget*>(layout)) {
        view->SetStudy(study);
        if (auto* shown = qobject_cast<Mivo::Components::BaseViewWidget*>(currentLayout)) {
            view->SetPerspective(shown->IsPerspective(), nullptr);
            view->SetStereo(study, shown->IsStereo(), nullptr);
        }
    }
    InstallImplantPick(layout);
    if (index == SuperimpositionViewIndex)
        if (auto* superimposition = qobject_cast<Mivo::Components::SuperimpositionViewWidget*>(layout))
            superimposition->UpdateActions();
    FitCentralStackToShownLayout(centralStack);
}

void MainWindow::RestoreWindowState()
{
    QSettings store(QString::fromStdWString(Settings().GetCompanyName()),
                    QString::fromStdWString(Settings().GetApplicationKey()));
    if (!Settings().resetSoftwareGUI) {
        const QByteArray geometry = store.value(QStringLiteral("geometry")).toByteArray();
        if (!geometry.isEmpty())
            savedGeometryRestored = restoreGeometry(geometry);
        const QByteArray state = store.value(QStringLiteral("state")).toByteArray();
        if (!state.isEmpty())
            restoreState(state, 0);
    } else {
        // Written with the settings at exit.
        Settings().SetResetSoftwareGUI(false);
    }
}

void MainWindow::StartUpdater()
{
    // The updater is a separate program beside ours; where it is not installed
    // nothing is started and nothing is reported.
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("mvdmupd.exe");
#else
    const QString name = QStringLiteral("mvdmupd");
#endif
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    const QFileInfo info(path);
    if (info.exists() && info.isFile() && info.isExecutable())
        QProcess::startDetached(path, QStringList());
}

void MainWindow::ShowCriticalMessage(const QString& title, const QString& text)
{
    QMessageBox::critical(this, title, text, QMessageBox::Ok);
}

void MainWindow::ReportWorkerError(const QString& text)
{
    GetProgressDialog()->reset();
    ShowCriticalMessage(tr("Error"), text);
}

bool MainWindow::nativeEventFilter(const QByteArray&, void*, long*)
{
    return false;
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

// Slots ------------------------------------------------------------------------
// Slots whose work belongs to features not yet in the window accept their call
// and change nothing.

void MainWindow::ImportDICOMFilesActionTriggered()
{
    Settings().Save();
    if (!MaybeSaveModifiedStudy())
        return;
    QFileDialog* dialog = PrepareFileDialog(importDICOMDialog, SLOT(ImportDICOMFilesActionTriggeredStep2()));
    dialog->setWindowTitle(tr("Import DICOM files"));
    dialog->setNameFilter(tr("DICOM Files (*)"));
    dialog->setDirectory(QString::fromStdWString(Settings().GetOpenPath()));
    dialog->open();
}

void MainWindow::ImportDICOMFilesActionTriggeredStep2()
{
    const QString file = FirstSelectedFile(importDICOMDialog);
    if (file.isEmpty())
        return;
    Mivo::Dicom::DicomLoader header;
    if (!header.ReadDicomFilePrefix(file.toStdWString(), true)) {
        ShowCriticalMessage(tr("Loading error"), tr("Selected file is not valid DICOM file"));
        return;
    }
    StoreWorkingDirectory(file);
    const int count = QFileInfo(file).absoluteDir().entryList(QDir::Files | QDir::Hidden).size();
    bool wholeSeries = false;
    if (count > 1 && header.GetNumberOfFrames() == 1) {
        wholeSeries = true;
        if (Settings().showImportDICOMInformationDialog) {
            const QString name = QString::fromStdString(header.GetPatientName());
            const int comma = name.indexOf(QLatin1Char(','));
            const QString text = tr("Patient: %1 %2\n").arg(comma < 0 ? name : name.left(comma),
                                                            comma < 0 ? QString() : name.mid(comma + 1)) +
                                 tr("Do you want to import all files from directory ?");
            const auto answer =
                QMessageBox::question(this, tr("Found %1 DICOM files").arg(count), text,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            if (answer != QMessageBox::Yes && answer != QMessageBox::No)
                return;
            wholeSeries = answer == QMessageBox::Yes;
        }
    }
    Study* loaded = new (std::nothrow) Study(false);
    if (!loaded) {
        ShowCriticalMessage(tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    Mivo::Layers::LayerContainerDICOMLoader& loader = loaded->GetDICOMLoader();
    if (wholeSeries)
        loader.SetSeriesFile(file.toStdWString(), this);
    else
        loader.SetSingleFile(file.toStdWString(), this);
    loaded->SetDICOMImport(this);
    if (!RunLoad(loaded, tr("Loading DICOMs"), ContextHandOver::MoveContext, tr("Error during loading DICOM file(s)"))) {
        delete loaded;
        return;
    }
    if (loader.GetBrokenFilesCount() > 0)
        QMessageBox::warning(this, tr("Loading warning"),
                             tr("%1 files are broken and have been replaced.").arg(loader.GetBrokenFilesCount()));
    // Files of the folder left out of the volume, or slices ordered or spaced otherwise
    // than the user would assume, are said over the volume shown, not passed over.
    const QString warnings = QString::fromStdWString(loader.GetWarnings());
    InstallLoadedStudy(loaded);
    if (!warnings.isEmpty())
        QMessageBox::warning(this, tr("Loading warning"), warnings);
}

void MainWindow::MergeTeethForSetup(bool upper)
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    // The merger moves the teeth through the set-up steps: it runs behind the progress
    // dialog with the views' context handed to it, like every job, so that no view draws
    // the teeth meanwhile and the drawing comes back on through the same hand-over.
    Mivo::Geometry::GeometryJobMerger merger(scene);
    ProgressDialog* dialog = GetProgressDialog();
    dialog->setLabelText(upper ? tr("Merging upper teeth") : tr("Merging lower teeth"));
    dialog->setRange(0, 100);
    dialog->setValue(0);
    // The merger reports from the worker thread; the reports reach the GUI thread queued
    // and are all delivered before the run returns.
    struct Outcome
    {
        bool finished = false;
        QString error;
    };
    auto outcome = std::make_shared<Outcome>();
    connect(&merger, &Mivo::Geometry::GeometryJobMerger::setProgress, dialog,
            [dialog](qlonglong value) { dialog->setValue(int(value)); });
    connect(&merger, &Mivo::Geometry::GeometryJobMerger::setWindowTitle, dialog, &QProgressDialog::setLabelText);
    connect(&merger, &Mivo::Geometry::GeometryJobMerger::returnError, this,
            [outcome](const QString& text) { outcome->error = text; });
    connect(&merger, &Mivo::Geometry::GeometryJobMerger::finished, this, [outcome]() { outcome->finished = true; });
    MainWindowThreadMergeTeeth worker(nullptr, &merger, upper);
    if (workerStackSize != 0)
        worker.setStackSize(workerStackSize);
    RunWorkerBehindDialog(&worker, ContextHandOver::MoveContext);
    TakeOpenGLContextBack();
    if (!outcome->error.isEmpty())
        ThreadError(outcome->error);
    else if (outcome->finished)
        ThreadFinished();
}

void MainWindow::LoadAttachementCube05()
{
}

void MainWindow::LoadAttachementCube10()
{
}

void MainWindow::LoadAttachementCube15()
{
}

void MainWindow::LoadAttachementCube20()
{
}

void MainWindow::LoadAttachementCube25()
{
}

void MainWindow::LoadAttachementCube30()
{
}

void MainWindow::LoadAttachementCube35()
{
}

void MainWindow::LoadAttachementCube40()
{
}

void MainWindow::LoadAttachementBall05()
{
}

void MainWindow::LoadAttachementBall10()
{
}

void MainWindow::LoadAttachementBall15()
{
}

void MainWindow::LoadAttachementBall20()
{
}

void MainWindow::LoadAttachementBall25()
{
}

void MainWindow::LoadAttachementBall30()
{
}

void MainWindow::LoadAttachementBall35()
{
}

void MainWindow::LoadAttachementBall40()
{
}

void MainWindow::LoadAttachmentOval20()
{
}

void MainWindow::LoadAttachmentTrapezoid30()
{
}

void MainWindow::LoadAttachmentTrapezoid40()
{
}

void MainWindow::LoadAttachmentTrapezoid50()
{
}

void MainWindow::PanoramicViewActionTriggered()
{
    SwitchLayoutWithUndo(GetLayoutWidget(PanoramicViewIndex));
}

// The three mirrors of the open study's volume, each one undo step.
void MainWindow::SwapRightLeftDICOMPixelsActionTriggered()
{
    if (study)
        study->GetLayers().SwapRightLeftDICOMPixels();
}

void MainWindow::SwapTopWithBottomLayersActionTriggered()
{
    if (study)
        study->GetLayers().SwapTopWithBottomLayers();
}

void MainWindow::SwapFrontWithBackLayersActionTriggered()
{
    if (study)
        study->GetLayers().SwapFrontWithBackLayers();
}

void MainWindow::ImageRangeChangedSlot(ushort start, ushort end)
{
    if (study)
        study->GetLayers().SetImageRange(start, end);
}

void MainWindow::VolumeRangeChangedSlot(ushort start, ushort end)
{
    if (study)
        study->GetLayers().SetVolumeRange(start, end);
}

void MainWindow::CopyAttachementSTL_MacOS()
{
}

void MainWindow::ShowAllTabsActionTriggered()
{
}

void MainWindow::ThreadError(const QString& text)
{
    ReportWorkerError(text);
}

void MainWindow::GenerateXML()
{
    if (!study)
        return;
    study->saveFileQuestion = [this](const QString& title, const QString& start, const QString& filter) {
        // The measurements are written as XML whatever name is typed.
        return Mivo::Components::GetSaveFileNameWithSuffix(this, title, start, filter, QStringLiteral("xml"));
    };
    study->ExportMeasurementsXml(true);
}

void MainWindow::ShowTabRusActionTriggered()
{
    ShowSidePanel(RussianCardPanel, tr("Medical card"));
}

void MainWindow::SemiautomaticSetupActionTrigered()
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    auto* dialog = new Mivo::Components::SemiAutomaticSetupDialog(scene, this);
    if (dialog->exec() == QDialog::Accepted) {
        Mivo::Contours::SetSegmentationStep(*scene, 1, nullptr);
        ShowTabSetupActionTriggered();
        UpdateActions();
        Mivo::Contours::StartSemiAutomaticSetup(*scene, dialog->GetUpperLibraryId(),
                                                dialog->GetLowerLibraryId());
    }
    delete dialog;
}

