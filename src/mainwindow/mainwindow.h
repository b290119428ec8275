#pragma once

#include "components/windowhost.h"
#include "studies/studyobserver.h"
#include "utils/progress.h"

#include <QAbstractNativeEventFilter>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCloseEvent;
class QComboBox;
class QFileDialog;
class QThread;
class QOpenGLContext;
class QStringList;
class QMouseEvent;
class QImage;
class QMenu;
class QPainter;
class QPrinter;
class QStackedLayout;
class QStackedWidget;
template <typename T>
class QFutureWatcher;

class MainWindowThreadCreateCDContainer;
class MainWindowThreadLoadStudy;
class MainWindowThreadProgressJob;
class MainWindowThreadSaveStudy;
class MainWindowThreadWorker;
class MainWindowRemovalQuestion;
class MainWindowAlignerQuestion;
class QDockWidget;

namespace Mivo {
namespace Components {
class BaseViewWidget;
class DICOMWidget;
class ExportCephalometryDialog;
class CephalometryTabWidget;
class GLWidget;
class MyDockWidget;
class MyToolbar;
class ProgressDialog;
} // namespace Components
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Measurements {
class Measurement;
}
namespace Studies {
class Study;
}
namespace Implants {
class ImplantInserter;
}
} // namespace Mivo

// The application's one top-level window. It owns the open study, the stack of
// view layouts, the tool panels, the worker threads and every action; it is the
// application's progress sink and job runner and listens to the open study.
//
// The signals and slots below are the window's whole meta-object vocabulary, in
// a fixed order: actions and dialogs connect to them by name, and their method
// indices are relied on. Do not add, remove or reorder signals or slots here;
// helpers that need a connection use functors.
class MainWindow : public QMainWindow,
                   public QAbstractNativeEventFilter,
                   public Mivo::Utils::Progress,
                   public Mivo::Studies::StudyObserver,
                   public Mivo::Components::WindowHost
{
    Q_OBJECT

public:
    // Stack indices of the view layouts in the central stack.
    enum LayoutIndex
    {
        OneViewIndex = 0,
        FourViewIndex = 1,
        DoubleViewIndex = 2,
        SixViewIndex = 3,
        CustomViewIndex = 4,
        OcclusionViewIndex = 5,
        SuperimpositionViewIndex = 6,
        PanoramicViewIndex = 7,
        DicomViewIndex = 8,
        LayoutCount = 9
    };

    MainWindow();
    ~MainWindow() override;

    // The process-wide progress dialog, created on the first call with this
    // window as parent (and again if that parent has gone).
    Mivo::Components::ProgressDialog* GetProgressDialog();

    // Loads a study or model file chosen at start-up into a new study on the
    // load thread and makes it the open study. An empty path does nothing.
    void OpenStartupFile(std::wstring path);

    // Makes the given study (or none) the open study; the previous one is deleted.
    void SetStudy(Mivo::Studies::Study* newStudy, bool resetViews);
    Mivo::Studies::Study* GetStudy() const { return study; }

    // The stacked layout of the view layouts and the layout on top of it.
    QStackedLayout* GetCentralStack() const { return centralStack; }
    QWidget* GetCurrentLayout() const override { return currentLayout; }
    QWidget* HostWidget() override { return this; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

    // Progress: jobs run on the progress-job thread behind the modal progress dialog.
    void Execute(const std::wstring& title) override;
    void SetRange(int32_t minimum, int32_t maximum) override;
    void SetValue(int32_t value) override;

    // StudyObserver: how the open study reports its changes.
    void UpdateActions() override;
    void OnObjectsChanged() override;
    void OnLayersChanged() override;
    void RepaintVolumeViews() override;
    void RepaintModelViews() override;
    void RepaintViews() override;
    void UpdateLayoutContents() override;
    void UpdateLayoutCell(int cell) override;
    void RefreshPicturesPanel() override;
    void SetCamera(Mivo::Math::Point* centre, Mivo::Math::Point* angles, float zoom,
                   Mivo::History::HistorySet* set) override;
    void SetCameraZYX(Mivo::Math::Point* centre, Mivo::Math::Point* angles, float zoom,
                      Mivo::History::HistorySet* set) override;
    void SetViewCamera(Mivo::Math::Point* centre, Mivo::Math::Point* angles, float zoom, int view,
                       Mivo::History::HistorySet* set) override;
    void SetViewJawsShown(bool upper, bool lower, int view, Mivo::History::HistorySet* set) override;
    void SetJawsShown(bool upper, bool lower, Mivo::History::HistorySet* set) override;
    void GetCamera(Mivo::Math::Point* centre, Mivo::Math::Point* angles, float* zoom) override;
    void DrawLabelBubbles(double anchorX, double anchorY, double labelX, double labelY,
                          const std::vector<std::wstring>& lines, int textColour, int fontSize,
                          int bubbleColour) override;
    void DrawTextAtDevice(float x, float y, const std::wstring& text, int colour, float pointSize) override;
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize) override;
    int32_t GetTextWidth(const std::wstring& text) override;
    void UpdateTabWidgets() override;
    void ShowCephalometryPointPreview(int landmark) override;
    void ShowCephalometryLiveTable(bool shown) override;
    void SpareNotification(int value) override;

    // --- Studies, threads and files ---
    // True while a worker runs with drawing switched off, its GL context possibly
    // handed to the worker; no view may paint or make a context current then.
    static bool IsGLContextHeldByJob();
    // Switches drawing off on every GL view and moves the current GL view's context
    // to the given thread; returns the context moved (null when no view has painted yet).
    QOpenGLContext* MoveOpenGLContextToThread(QThread* thread);
    // Called at the end of a worker's run with the context it was handed: the context, when
    // it belongs to the calling thread, goes back to the application's main thread.
    static void ReturnOpenGLContextToMainThread(QOpenGLContext* context);

    // Loads a model file into a new study and makes it the open study; true on success.
    bool LoadModelFile(std::wstring path, bool readOnly, bool fromServer);
    // True when the model file at path still needs its teeth segmentation.
    bool CheckModelForBatchSegmentation(std::wstring path);
    // The read-only disc container: the program sits in "software" at the root of a
    // volume that takes no data; its study lies in "study" beside it.
    static bool IsRunningFromReadOnlyDisc();
    static std::wstring GetDiscStudyPath();
    // What the program entry opens at start: the disc's study in disc mode, else the
    // first command-line argument after the program, if any.
    void OpenStartupFiles(const QStringList& arguments);

    // Resets the cameras of every view layout (before a study is shown in them).
    void PrepareViewsForStudy(Mivo::Studies::Study* newStudy);
    // Rebuilds the model-set combo box and scene menu from the open study.
    void UpdateModelSetMenus() override;
    // The study set aside while a superimposition is shown (null otherwise).
    Mivo::Studies::Study* GetSetAsideStudy() const { return firstComparedStudy; }
    // The semi-professional batch behind the progress dialog: job runs once per file on the
    // global thread pool with the file's output name; an output that exists already is never
    // overwritten (its source is skipped). Returns the skipped sources.
    QStringList RunSemiProBatch(const QStringList& files,
                                const std::function<void(const QString& source, const QString& output)>& job);
    // The title shown without a study (program name and version).
    QString GetBaseTitle() const;
    // The icon of a relative name ("toolbar/open.png") in the current theme's folder; the
    // standard commands take the desktop theme's icon where there is one.
    static QIcon ThemeIcon(const char* name);
    // The window title with the study of file: the base title and the file's name.
    QString StudyWindowTitle(const std::wstring& file) const;
    QComboBox* GetModelSetComboBox() const { return modelSetComboBox; }

    // When the open study has unsaved changes, asks whether to save it first (Save,
    // Discard, Cancel); false when the user cancelled or the save failed.
    bool MaybeSaveModifiedStudy();
    // Writes the open study to path (".qel") on the save thread; true when written.
    bool SaveStudyToFile(const std::wstring& path);
    // The file actions of the window, created once.
    QAction* GetFileAction(const char* name) const;
    // Stack size of the worker threads in bytes; 0 (the default) is the system's.
    void SetWorkerStackSize(unsigned bytes) { workerStackSize = bytes; }
    // --- end of studies, threads and files ---

    // --- Importing ---
    // The three mesh-import commands (upper-jaw scan, lower-jaw scan, plain object), each a
    // chain of a file dialog, the import options dialog and the import on the load thread.
    enum ImportChain
    {
        MaxillaImport = 0,
        MandibleImport = 1,
        ObjectImport = 2,
        ImportChainCount = 3
    };
    // Creates the chains' actions in the File menu (called once by the constructor).
    void CreateImportActions();
    // Enables the import actions as the open study allows.
    void UpdateImportActions();
    QAction* GetImportAction(ImportChain chain) const;
    // The chain's dialogs, null until first use.
    class QFileDialog* GetImportFileDialog(ImportChain chain) const;
    class QDialog* GetImportOptionsDialog(ImportChain chain) const;
    // --- end of importing ---

    // --- Actions, menus, shortcuts and the action refresh ---
    // Every command of the window: created once by the constructor, together with the
    // layout group, the zoom and pan menus and the menu bar; ends by applying the keys.
    void CreateActions();
    // Gives every action the key sequence of its entry in the settings' shortcut table.
    void ApplyShortcuts();
    // Sets the icons that follow the theme (at start and at every change of theme).
    void ApplyThemeIcons();
    // The action held by the member of that name (the legacy names of the file actions
    // are accepted too); null for an unknown name or an action not created.
    QAction* GetAction(const QString& memberName) const override;
    // The first action driven by the shortcut table's entry index; null when none.
    QAction* GetShortcutAction(int index) const override;
    // Member names of the table actions that exist, in creation order.
    QStringList GetActionNames() const;
    // Actions whose work is not built yet: created hidden, their keys inert, and left
    // alone by the refresh's visibility rules.
    const QVector<QAction*>& GetPendingActions() const { return pendingActions; }
    // Test hook: empties the list above and shows its actions (those not hidden by their
    // own creation state).
    void ReleasePendingActionsForTest();
    // Test hook: while suspended the action refresh does nothing, so that the states the
    // actions were created with can be read after construction.
    static void SetActionRefreshSuspended(bool suspended);
    // Test hook: makes the measurements side panel in place of the real one (a factory that
    // answers null leaves the window without it, and so without its twenty actions).
    static void SetMeasurementsPanelFactory(std::function<QWidget*(QWidget* parent)> factory);
    // The plane-to-plane dialog over the scene's reference planes: true when accepted, with
    // the row chosen in its first and its second list. Empty: the real dialog opens.
    std::function<bool(Mivo::Geometry::Geometry& scene, int* first, int* second)> planeToPlaneDialog;
    // The project-on-plane dialog over the scene; it projects by itself when accepted. Empty:
    // the real dialog opens.
    std::function<void(Mivo::Geometry::Geometry& scene)> projectOnPlaneDialog;
    QMenu* GetScaleViewMenu() const { return ScaleViewMenu; }
    QMenu* GetTranslateViewMenu() const { return TranslateViewMenu; }
    class QActionGroup* GetViewLayoutActionGroup() const { return viewLayoutActionGroup; }
    // Shows a menu of the menu bar (and a submenu) only while it holds a visible action.
    void UpdateMenuVisibility();
    // One row of the action tables (mainwindowactionrow.h).
    struct ActionRow;
    // --- end of actions ---

    // --- View layouts ---
    // Shows layout in the stack and makes it the current one; records no undo step and
    // leaves the actions to the caller.
    void SetCurrentLayout(Mivo::Components::BaseViewWidget* layout);
    // The layout at index. Only the one-view layout is built with the window; any other is
    // built, wired and handed the open study on the first call (its stack page holds a
    // placeholder until then), so that start-up makes no view or GL context it does not show.
    QWidget* GetLayoutWidget(LayoutIndex index);
    // True once the layout at index has been built.
    bool IsLayoutBuilt(LayoutIndex index) const;
    // Test hook: how "Reset software GUI" starts the program again (default: a detached
    // process of the program file, without arguments).
    static void SetProgramStarter(std::function<bool(const QString& program)> starter);

private:
    // The member that holds the layout at index (null while it is not built).
    QWidget*& LayoutMember(LayoutIndex index);
    // Builds the layout at index in place of its placeholder page.
    void BuildLayout(LayoutIndex index);
    // Build a layout of the stack, wired to the window's slots, and give it its
    // active state (only the one-view layout starts active).
    QWidget* CreateOneViewLayout();
    QWidget* CreateDoubleViewLayout();
    QWidget* CreateFourViewLayout();
    QWidget* CreateSixViewLayout();
    QWidget* CreateCustomViewLayout();
    QWidget* CreateOcclusionViewLayout();
    // --- end of view layouts ---

signals:
    void SetProgressDialogValue(int value);
    void SetProgressDialogRange(int minimum, int maximum);
    void UserYesNoResponse(bool yes);
    void UserTextRespone(const QString& text);
    void CloseClicked();

public slots:
    void ImportXRayFileCalibrationDoneSlot();
    void ExitActionTriggered();
    void CloseStudyActionTriggered();
    void ImportDICOMFilesActionTriggered();
    void ImportDICOMFilesActionTriggeredStep2();
    void ImportXRayFileActionTriggered();
    void ImportXRayFileActionTriggeredStep2();
    void ReplaceMIVOFileActionTriggered();
    void ReplaceMIVOFileActionTriggeredStep2();
    void ImportMaxillaSTLFileActionTriggered();
    void ImportMaxillaSTLFileActionTriggeredStep2();
    void ImportMaxillaSTLFileActionTriggeredStep3();
    void ImportMandibleSTLFileActionTriggered();
    void ImportMandibleSTLFileActionTriggeredStep2();
    void ImportMandibleSTLFileActionTriggeredStep3();
    void ImportSTLFileActionTriggered();
    void ImportSTLFileActionTriggeredStep2();
    void ImportSTLFileActionTriggeredStep3();
    void LoadMIVOFileActionTriggered();
    void LoadMIVOFileActionTriggeredStep2();
    void LoadArticulatorFileActionTriggered();
    void LoadMIVOFileForComparisonActionTriggered();
    void LoadAttachmentActionTriggered();
    void MergeUpperAttachmentsActionTriggered();
    void CutToothWithAttachmentsActionTriggered();
    void MergeTeethForSetup(bool upper);
    void MergeLowerAttachmentsActionTriggered();
    void ReplaceGeometryObjectActionTriggered();
    void CheckSetupStripping(Mivo::Studies::Study* study);
    void LoadAttachementCube05();
    void LoadAttachementCube10();
    void LoadAttachementCube15();
    void LoadAttachementCube20();
    void LoadAttachementCube25();
    void LoadAttachementCube30();
    void LoadAttachementCube35();
    void LoadAttachementCube40();
    void LoadAttachementBall05();
    void LoadAttachementBall10();
    void LoadAttachementBall15();
    void LoadAttachementBall20();
    void LoadAttachementBall25();
    void LoadAttachementBall30();
    void LoadAttachementBall35();
    void LoadAttachementBall40();
    void LoadAttachmentOval20();
    void LoadAttachmentTrapezoid30();
    void LoadAttachmentTrapezoid40();
    void LoadAttachmentTrapezoid50();
    void OpenStudyActionTriggered();
    void OpenStudyActionTriggeredStep2();
    void OpenStudyForComparisonActionTriggered();
    void SaveStudyActionTriggered();
    void SaveStudyAsActionTriggered();
    void SaveStudyAsActionTriggeredStep2();
    void AboutActionTriggered();
    void UndoActionTriggered();
    void RedoActionTriggered();
    void ClearHistoryActionTriggered();
    void VersionHistoryActionTriggered();
    void ShowVolumeActionTriggered();
    void ShowOutlineActionTriggered();
    void ShowPlanesActionTriggered();
    void ShowGoodVolumeQualityActionTriggered();
    void ShowMIPVolumeQualityActionTriggered();
    void Show3DObjectsActionTriggered();
    void ShowOclussionActionTriggered();
    void UpdateOclussionActionTriggered();
    void ShowCollisionActionTriggered();
    void DicomViewActionTriggered() override;
    void PanoramicViewActionTriggered();
    void SuperimpositionViewActionTriggered();
    void OneViewActionTriggered();
    void FourViewActionTriggered();
    void DoubleViewActionTriggered();
    void SixViewActionTriggered();
    void CustomViewActionTriggered();
    void OcclusionViewActionTriggered();
    void RotateViewActionTriggered();
    void TranslateViewActionTriggered();
    void ScaleViewActionTriggered();
    void RotateObjectActionTriggered();
    void TranslateObjectActionTriggered();
    void ScaleObjectActionTriggered();
    void TranslatePivotActionTriggered();
    void PickPointActionTriggered();
    void ScaleSingleViewActionTriggered();
    void ScaleAllViewsActionTriggered();
    void TranslateSingleViewActionTriggered();
    void TranslateAllViewsActionTriggered();
    void FrontViewActionTriggered();
    void BackViewActionTriggered();
    void LeftViewActionTriggered();
    void RightViewActionTriggered();
    void TopViewActionTriggered();
    void BottomViewActionTriggered();
    void ResetViewActionTriggered();
    void SkinDarkActionTriggered();
    void SkinLightActionTriggered();
    void SkinBeigeActionTriggered();
    void SkinGreyActionTriggered();
    void SkinMoonActionTriggered();
    void Skin4ActionTriggered();
    void SwapRightLeftDICOMPixelsActionTriggered();
    void SwapTopWithBottomLayersActionTriggered();
    void SwapFrontWithBackLayersActionTriggered();
    void CreateGeometryFromLayersActionTriggered();
    void CreateCDContainerActionTriggered();
    void CreateCDContainerActionTriggeredStep2();
    void ShowGridActionTriggered();
    void BothJawActionTriggered();
    void UpperJawActionTriggered();
    void LowerJawActionTriggered();
    void HideBasesActionTriggered();
    void HideLeftActionTriggered();
    void HideRightActionTriggered();
    void PerspectiveOrIsometricViewActionTriggered();
    void StereoViewActionTriggered();
    void ImportCefalometryActionTiggered();
    void ImportCefalometryActionTiggeredStep2();
    void ExportCefalometryActionTiggered();
    void ExportCefalometryActionTiggeredStep2();
    void ExportCefalometryActionTiggeredStep3();
    void DeleteCefalometryActionTiggered();
    void DeleteCefalometryActionTiggeredStep2();
    void ImageRangeChangedSlot(ushort start, ushort end);
    void VolumeRangeChangedSlot(ushort start, ushort end);
    void ViewDoubleClickSlot(Mivo::Components::GLWidget* view);
    void SendMailToKambrio_AlignerRelated(const QString& subject, const QString& body);
    void SurgicalGuideReportFooter(QPainter& painter, int x, int baseY, int pageWidth, int& pageNumber,
                                   int pageCount);
    void SurgicalGuideReportHeader(QPainter& painter, int x, int& y, int pageHeight, int pageWidth,
                                   const QString& title, const QImage& firstPicture, const QImage& secondPicture);
    void CopyAttachementSTL_MacOS();
    void UpdateComponentsSlot();
    void SagittalPlaneButtonClickedSlot();
    void FrontalPlaneButtonClickedSlot();
    void HorizontalPlaneButtonClickedSlot();
    void PointToPointMeasurementButtonClickedSlot();
    void PointToPlaneMeasurementButtonClickedSlot();
    void PlaneToPlaneMeasurementButtonClickedSlot();
    void AngleMeasurementButtonButtonClickedSlot();
    void SegmentMeasurementButtonButtonClickedSlot();
    void ReferencePointMeasurementButtonButtonClickedSlot();
    void OverjetMeasurementButtonClickedSlot();
    void OverbiteMeasurementButtonClickedSlot();
    void SectionByPlaneClickedSlot();
    void InverseSectionClickedSlot();
    void ResetSectionClickedSlot();
    void TakePictureActionTriggered();
    void ExportActionTriggered();
    void RevertSoftTissueObjectType();
    void ExportVisibleObjectsSeperatelyTriggered();
    void UploadMIVOActionTriggered();
    void PrintViewActionTriggered();
    void PrintViewWhiteActionTriggered();
    void Print1To1FrontActionTriggered();
    void Print1To1LeftActionTriggered();
    void Print1To1RightActionTriggered();
    void Print1To1TopActionTriggered();
    void Print1To1BottomActionTriggered();
    void PrintOcclusionActionTriggered();
    void PrintSurgicalGuideActionTriggered();
    void PrintDrillGuideActionTriggered();
    void PrintMeasurementsActionTriggered();
    void TeethSegmentationBatchActionTriggered();
    void ApplicationSettingsActionTriggered();
    void ShortcutsSettingsActionTriggered();
    void LastOpenedModel0ActionTriggered();
    void LastOpenedModel1ActionTriggered();
    void LastOpenedModel2ActionTriggered();
    void LastOpenedModel3ActionTriggered();
    void ModelPropertiesActionTriggered();
    void LockStudyActionTriggered();
    void ProjectOnPlaneActionTriggered();
    void HideShowActionTriggered();
    void HelpActionTriggered();
    void LanguageChangingActionTriggered();
    void MovePlaneAnteriorlyActionTriggered();
    void MovePlaneAnteriorlySmallActionTriggered();
    void MovePlanePosteriorlyActionTriggered();
    void MovePlanePosteriorlySmallActionTriggered();
    void ShowAllTabsActionTriggered();
    void ResetSoftwareGUIActionTriggered();
    void BooleanActionTriggered();
    void OpenAccountWindowActionTriggered();
    void paintRequestedPrintView(QPrinter* printer);
    void paintRequestedPrintViewWhite(QPrinter* printer);
    void paintRequestedPrint1To1Front(QPrinter* printer);
    void paintRequestedPrint1To1Left(QPrinter* printer);
    void paintRequestedPrint1To1Right(QPrinter* printer);
    void paintRequestedPrint1To1Top(QPrinter* printer);
    void paintRequestedPrint1To1Bottom(QPrinter* printer);
    void paintRequestedPrintOcclusion(QPrinter* printer);
    void paintRequestedPrintSurgicalGuide(QPrinter* printer);
    void paintRequestedPrintDrillGuide(QPrinter* printer);
    void paintRequestedPrintMeasurements(QPrinter* printer);
    void CreatePanoramicViewSlot(Mivo::Components::DICOMWidget* widget);
    void UpdateCefalometryActions(bool enabled);
    void UpdateContourActions(bool enabled);
    void ShowOclussionOnlyContactActionTriggered();
    void SetupStepActionTriggered();
    void OpenNextModelActionTriggered();
    void OpenNextModelActionTriggeredStep2();
    void MenageModelsActionTriggered();
    void MenageModelsActionTriggeredStep2();
    void UploadModel();
    void UploadModelError(const QString& text);
    void UploadModelInfo(const QString& text);
    void UploadModelSuccessful();
    void UploadModelForClientToCheck();
    void AcceptAndUploadStrippedModel();
    void AcceptAndUploadStrippedModelError(const QString& text);
    void AcceptAndUploadStrippedModelSuccessful();
    void UploadIPAModel();
    void ThreadError(const QString& text);
    void ThreadFinished();
    void GeometryIndexChanged(QAction* action);
    void SuperImposeModelsActionTriggered();
    void SuperImposeModelsActionTriggeredStep2();
    void CancelSuperImposeModelsActionTriggered();
    void SendFeedbackActionTriggered();
    void GeneratePDFwithSixViews();
    void OpenFTPManagementDialog();
    void OpenPersonalDialog();
    void NewModelFileActionTrigered();
    void OpenPDFWithInstructions();
    void GenerateXML();
    void ShowTabObject3DActionTriggered();
    void ShowTabAnalysisActionTriggered();
    void ShowTabNotesActionTriggered();
    void ShowTabMeasurementActionTriggered();
    void ShowTabArchesActionTriggered();
    void ShowTabArticulatorActionTriggered();
    void ShowTabPicturesActionTriggered();
    void ShowTabSetupActionTriggered();
    void ShowTabAlignersActionTriggered();
    void ShowTabCefalometryActionTriggered();
    void ShowTabIPAActionTriggered();
    void ShowTabRusActionTriggered();
    void ShowInterviewActionTriggered();
    void ShowRoruroActionTriggered();
    void ShowAllObjectsAction();
    void TestOpenActionTriggered();
    void SemiautomaticSetupActionTrigered();
    void ShowTabMotionActionTriggered();
    void ViewerPictureActionTrigered();
    void OnUserAskYesNoQuestion(const QString& question);
    void OnUserAskTextQuestion(const QString& question);
    void SetPerspectiveView(bool perspective, Mivo::History::HistorySet* set);
    void SetPerspectiveViewWithoutViewReset(bool perspective, Mivo::History::HistorySet* set) override;
    void ResetViews(Mivo::History::HistorySet* set);
    void ViewerModelCbChange(int index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Fuses the shown teeth, attachments and model of one jaw into a copy, or says why not.
    void MergeJawFromView(bool upper);

private:
    void CreateLayouts();
    // Undo and redo keys pressed over a view go to the Edit menu's commands.
    void InstallViewUndoKeys();
    void RestoreWindowState();
public:
    // True when the window took the geometry saved at the last close; the first start
    // (or one after the interface was reset) has none and opens maximized.
    bool HasSavedGeometry() const { return savedGeometryRestored; }
    // Fits every view to the open study as Reset view does, after an import or an open;
    // the fit is part of that command, not an undo step of its own.
    void FitViewsToStudy();

private:
    bool savedGeometryRestored = false;
    void StartUpdater();
    void UpdateWindowTitle();
    void ShowCriticalMessage(const QString& title, const QString& text);
    // Resets the progress dialog and shows a worker's error text.
    void ReportWorkerError(const QString& text);
    // Runs a load on a new load thread behind the modal progress dialog; false
    // (after a message) when the thread could not be created.
    bool RunLoadThread(Mivo::Studies::Study* loaded, bool dropPicturesAndNotes);

    // Worker threads (children of the window).
    MainWindowThreadProgressJob* progressJobThread;
    MainWindowThreadLoadStudy* loadStudyThread;
    MainWindowThreadSaveStudy* saveStudyThread;
    MainWindowThreadCreateCDContainer* createCDContainerThread;

    std::wstring lastFileName;
    bool modelFileCreated;
    std::wstring titleText;
    std::wstring versionText;

    // The open study and the two kept while two models are superimposed.
    Mivo::Studies::Study* study;
    Mivo::Studies::Study* firstComparedStudy;
    Mivo::Studies::Study* secondComparedStudy;

    // The view layouts, null until built (see GetLayoutWidget); until then their slot of
    // the stack holds a placeholder page, so that the stack indices are final.
    QStackedLayout* centralStack;
    QWidget* dicomViewWidget;
    QWidget* superimpositionViewWidget;
    QWidget* oneViewWidget;
    QWidget* fourViewWidget;
    QWidget* doubleViewWidget;
    QWidget* occlusionViewWidget;
    QWidget* sixViewWidget;
    QWidget* customViewWidget;
    QWidget* panoramicViewWidget;

    // Menus without a parent; the window deletes them.
    QMenu* ScaleViewMenu;
    QMenu* TranslateViewMenu;

    // The first resets the progress dialog when its future ends; the second
    // drives the progress dialog from a parallel batch.
    QFutureWatcher<void>* futureWatcher;
    QFutureWatcher<void>* batchFutureWatcher;

    // Side panels.
    QStackedWidget* tabStack;
    QVector<QWidget*> tabWidgets;

    QWidget* currentLayout;
    bool cephalometryActionsEnabled; // the cephalometry panel was active at the last refresh
    bool actionStateFlag;
    bool actionStateFlag2; // armed: the contour panel's next activation switches to one view

    // --- Members: studies, threads and files ---
    // Which GL context hand-over a worker run makes.
    enum class ContextHandOver
    {
        None,        // drawing and context left alone (jaw-scan imports)
        DrawingOff,  // drawing switched off, the context stays (model-file loads)
        MoveContext  // drawing off and the context moved to the worker
    };
    // Starts worker behind the modal progress dialog, polls until it has ended, resets
    // the dialog and switches drawing back on. The context moves only to a worker that
    // runs: one that cannot start leaves it where it was.
    void RunWorkerBehindDialog(MainWindowThreadWorker* worker, ContextHandOver handOver);
    // After a run that was handed the context: the current view's context, back on this
    // thread, is made current again.
    void TakeOpenGLContextBack();
    // The load sequence into a new study (or into the open one when target is it);
    // true when the study reports a successful load. Failures are shown here.
    bool RunLoad(Mivo::Studies::Study* target, const QString& label, ContextHandOver handOver,
                 const QString& failureText);
    // A new study given its load request by request, loaded by RunLoad and installed;
    // false, after the message, when it could not be made or loaded.
    bool LoadIntoNewStudy(const std::function<void(Mivo::Studies::Study*)>& request, const QString& label,
                          ContextHandOver handOver, const QString& failureText);
    // Prepares (creating on first use) a reusable file dialog of the window.
    QFileDialog* PrepareFileDialog(QFileDialog*& dialog, const char* step2Slot);
    static QString FirstSelectedFile(QFileDialog* dialog);
    void StoreWorkingDirectory(const QString& file);
    void UpdateRecentModelActions();
    void InstallLoadedStudy(Mivo::Studies::Study* loaded);

    QFileDialog* openStudyDialog = nullptr;
    QFileDialog* loadModelDialog = nullptr;
    QFileDialog* replaceModelDialog = nullptr;
    QFileDialog* saveStudyAsDialog = nullptr;
    QFileDialog* importDICOMDialog = nullptr;
    QFileDialog* importXRayDialog = nullptr;
    QComboBox* modelSetComboBox = nullptr;
    QMenu* sceneMenu = nullptr;
    bool sceneMenuConnected = false;
    bool updatingActions = false;
    bool contourSwitchArmed = true; // the contour panel's next activation switches to the one view
    unsigned workerStackSize = 0;
    // --- end of members: studies, threads and files ---

    // --- Members: importing ---
    void ImportChainStep1(ImportChain chain);
    void ImportChainStep2(ImportChain chain);
    void ImportChainStep3(ImportChain chain);

    QAction* ImportMaxillaSTLFileAction = nullptr;
    QAction* ImportMandibleSTLFileAction = nullptr;
    QAction* ImportSTLFileAction = nullptr;
    QAction* ImportDICOMFilesAction = nullptr;
    QAction* ImportXRayFileAction = nullptr;
    // Per chain: the file dialog and the options dialog (an STLImportDialog), created on
    // first use and kept, so that each shows its last choices again.
    class QFileDialog* importFileDialogs[ImportChainCount] = {nullptr, nullptr, nullptr};
    class QDialog* importOptionsDialogs[ImportChainCount] = {nullptr, nullptr, nullptr};
    // --- end of members: importing ---

    // --- Members: view layouts ---
    // Records the switch away from the current layout: into set, or as an undo step of its
    // own without one.
    void RecordLayoutSwitch(Mivo::History::HistorySet* set);
    // The user's layout switch: one undo step, none when layout is already current.
    void SwitchLayoutWithUndo(QWidget* layout);
    // The layout on top of the stack, null when it is not a view layout.
    Mivo::Components::BaseViewWidget* ShownViewLayout() const;
    class MainWindowLayoutHistory* layoutHistory = nullptr;
    // --- end of members: view layouts ---

    // --- Members: comparison and superimposition (mainwindowcomparison.cpp) ---
    QWidget* CreateSuperimpositionViewLayout();
    // One file asked for and loaded into a new scratch study for a comparison; null when the
    // question was cancelled or the load failed (after its message).
    Mivo::Studies::Study* LoadComparisonPartner(bool studyFiles);
    void RunComparison(bool studyFiles);
    // The load sequence with the thread's flag; the open study is restored on failure.
    bool RunLoadWithFlag(Mivo::Studies::Study* target, bool flag, const QString& failureText);
    QFileDialog* openNextModelDialog = nullptr;
    class QDialog* chooseModelDialog = nullptr;
    bool onlyModelChoice = false;
    // --- end of members: comparison and superimposition ---

    // --- Members: actions, menus and the action refresh ---
    // Builds the actions of one table (mainwindowactions*.cpp) by the common rules.
    void CreateActionsFromTable(const ActionRow* rows, int count);
    void CreateFileActions();
    void CreateDisplayActions();
    void CreateModeActions();
    void CreatePlaneAndMeasurementActions();
    // The plane, section and measurement actions as buttons on the measurements panel, once
    // both exist.
    void AddMeasurementToolButtons();
    void CreateObjectActions();
    void CreateToolActions();
    void CreateMenus();
    // Steps of the action refresh (mainwindowrefresh.cpp).
    void UpdateDisplayActionStates(QWidget* layout, int kind, bool cephActive);
    void UpdateModeActionStates(QWidget* layout, bool cephActive);
    void UpdateMeasurementActionStates();
    void SetVisibleUnlessPending(QAction* action, bool visible);
    void SwitchToOneViewWithoutUndo();

    std::vector<const ActionRow*> actionRows;
    QVector<QAction*> pendingActions;
    class QActionGroup* viewLayoutActionGroup = nullptr;
    QMenu* fileMenu = nullptr;
    QAction* ExitAction = nullptr;
    QAction* CloseStudyAction = nullptr;
    QAction* ReplaceMIVOFileAction = nullptr;
    QAction* LoadMIVOFileAction = nullptr;
    QAction* LoadMIVOFileForComparisonAction = nullptr;
    QAction* LoadArticulatorFileAction = nullptr;
    QAction* OpenStudyAction = nullptr;
    QAction* OpenStudyForComparisonAction = nullptr;
    QAction* SaveModelFileAction = nullptr;
    QAction* SaveModelFileAsAction = nullptr;
    QAction* NewModelFileAction = nullptr;
    QAction* LastOpenedModel0Action = nullptr;
    QAction* LastOpenedModel1Action = nullptr;
    QAction* LastOpenedModel2Action = nullptr;
    QAction* LastOpenedModel3Action = nullptr;
    QAction* ModelPropertiesAction = nullptr;
    QAction* LockStudyAction = nullptr;
    QAction* PersonalInformationAction = nullptr;
    QAction* UndoAction = nullptr;
    QAction* RedoAction = nullptr;
    QAction* ClearHistoryAction = nullptr;
    QAction* OpenNextModelAction = nullptr;
    QAction* MenageModelsAction = nullptr;
    QAction* UploadModelAction = nullptr;
    QAction* FTPManagementAction = nullptr;
    QAction* AccountAction = nullptr;
    QAction* ShowVolumeAction = nullptr;
    QAction* ShowOutlineAction = nullptr;
    QAction* ShowPlanesAction = nullptr;
    QAction* ShowMIPVolumeQualityAction = nullptr;
    QAction* ShowGoodVolumeQualityAction = nullptr;
    QAction* Show3DObjectsAction = nullptr;
    QAction* ShowOclussionAction = nullptr;
    QAction* UpdateOclussionAction = nullptr;
    QAction* ShowOclussionOnlyContactAction = nullptr;
    QAction* ShowCollisionAction = nullptr;
    QAction* DetectCollisionsAction = nullptr;
    QAction* DicomViewAction = nullptr;
    QAction* PanoramicViewAction = nullptr;
    QAction* SixViewAction = nullptr;
    QAction* CustomViewAction = nullptr;
    QAction* SuperimpositionViewAction = nullptr;
    QAction* OneViewAction = nullptr;
    QAction* FourViewAction = nullptr;
    QAction* DoubleViewAction = nullptr;
    QAction* OcclusionViewAction = nullptr;
    QAction* ShowGridAction = nullptr;
    QAction* HideBasesAction = nullptr;
    QAction* HideLeftAction = nullptr;
    QAction* HideRightAction = nullptr;
    QAction* PerspectiveOrIsometricViewAction = nullptr;
    QAction* StereoViewAction = nullptr;
    QAction* UpperJawAction = nullptr;
    QAction* BothJawAction = nullptr;
    QAction* LowerJawAction = nullptr;
    QAction* FrontViewAction = nullptr;
    QAction* BackViewAction = nullptr;
    QAction* LeftViewAction = nullptr;
    QAction* RightViewAction = nullptr;
    QAction* TopViewAction = nullptr;
    QAction* BottomViewAction = nullptr;
    QAction* ResetViewAction = nullptr;
    QAction* RotateViewAction = nullptr;
    QAction* TranslateViewAction = nullptr;
    QAction* ScaleViewAction = nullptr;
    QAction* ScaleSingleViewAction = nullptr;
    QAction* ScaleAllViewsAction = nullptr;
    QAction* TranslateSingleViewAction = nullptr;
    QAction* TranslateAllViewsAction = nullptr;
    QAction* RotateObjectAction = nullptr;
    QAction* TranslateObjectAction = nullptr;
    QAction* ScaleObjectAction = nullptr;
    QAction* TranslatePivotAction = nullptr;
    QAction* PickPointAction = nullptr;
    QAction* SuperImposeModelsAction = nullptr;
    QAction* CancelSuperImposeModelsAction = nullptr;
    QAction* ExportAction = nullptr;
    QAction* ExportVisibleObjectsSeperatelyAction = nullptr;
    QAction* RevertSoftTissueObjectTypeAction = nullptr;
    QAction* ExportAttachementsAction = nullptr;
    QAction* ShowAllObjectsMenuAction = nullptr;
    QAction* LoadAttachmentAction = nullptr;
    QAction* MergeUpperObjectsAction = nullptr;
    QAction* MergeUpperObjectsFromViewAction = nullptr;
    QAction* MergeLowerObjectsFromViewAction = nullptr;
    QAction* MergeLowerObjectsAction = nullptr;
    QAction* ReplaceGeometryObjectAction = nullptr;
    QAction* LoadAttachementCube05Action = nullptr;
    QAction* LoadAttachementCube10Action = nullptr;
    QAction* LoadAttachementCube15Action = nullptr;
    QAction* LoadAttachementCube20Action = nullptr;
    QAction* LoadAttachementCube25Action = nullptr;
    QAction* LoadAttachementCube30Action = nullptr;
    QAction* LoadAttachementCube35Action = nullptr;
    QAction* LoadAttachementCube40Action = nullptr;
    QAction* LoadAttachementBall05Action = nullptr;
    QAction* LoadAttachementBall10Action = nullptr;
    QAction* LoadAttachementBall15Action = nullptr;
    QAction* LoadAttachementBall20Action = nullptr;
    QAction* LoadAttachementBall25Action = nullptr;
    QAction* LoadAttachementBall30Action = nullptr;
    QAction* LoadAttachementBall35Action = nullptr;
    QAction* LoadAttachementBall40Action = nullptr;
    QAction* LoadAttachmentOval20Action = nullptr;
    QAction* LoadAttachmentTrapezoid30Action = nullptr;
    QAction* LoadAttachmentTrapezoid40Action = nullptr;
    QAction* LoadAttachmentTrapezoid50Action = nullptr;
    QAction* HorizontalPlaneAction = nullptr;
    QAction* SagittalPlaneAction = nullptr;
    QAction* FrontalPlaneAction = nullptr;
    QAction* MovePlaneAnteriorlyAction = nullptr;
    QAction* MovePlaneAnteriorlySmallAction = nullptr;
    QAction* MovePlanePosteriorlyAction = nullptr;
    QAction* MovePlanePosteriorlySmallAction = nullptr;
    QAction* SectionByPlaneAction = nullptr;
    QAction* InverseSectionAction = nullptr;
    QAction* ResetSectionAction = nullptr;
    QAction* PointToPointMeasurementAction = nullptr;
    QAction* PointToPlaneMeasurementAction = nullptr;
    QAction* AngleMeasurementAction = nullptr;
    QAction* SegmentMeasurementAction = nullptr;
    QAction* ReferencePointMeasurementAction = nullptr;
    QAction* PlaneToPlaneMeasurementAction = nullptr;
    QAction* OverjetMeasurementAction = nullptr;
    QAction* OverbiteMeasurementAction = nullptr;
    QAction* ProjectOnPlaneAction = nullptr;
    QAction* PrintMeasurementsAction = nullptr;
    QAction* TakePictureAction = nullptr;
    QAction* ApplicationSettingsAction = nullptr;
    QAction* ShortcutsSettingsAction = nullptr;
    QAction* LanguageChangingAction = nullptr;
    QAction* PrintViewAction = nullptr;
    QAction* PrintViewWhiteAction = nullptr;
    QAction* Print1To1FrontAction = nullptr;
    QAction* Print1To1LeftAction = nullptr;
    QAction* Print1To1RightAction = nullptr;
    QAction* Print1To1TopAction = nullptr;
    QAction* Print1To1BottomAction = nullptr;
    QAction* PrintOcclusionAction = nullptr;
    QAction* GeneratePDFWithSixViewsAction = nullptr;
    QAction* GenerateXMLAction = nullptr;
    QAction* TeethSegmentationBatchAction = nullptr;
    QAction* ImportCefalometryAction = nullptr;
    QAction* ExportCefalometryAction = nullptr;
    QAction* DeleteCefalometryAction = nullptr;
    QAction* SwapRightLeftDICOMPixelsAction = nullptr;
    QAction* SwapTopWithBottomLayersAction = nullptr;
    QAction* SwapFrontWithBackLayersAction = nullptr;
    QAction* CreateGeometryFromLayersAction = nullptr;
    QAction* HideShowAction = nullptr;
    QAction* ShowAllTabsAction = nullptr;
    QAction* ViewerPictureAction = nullptr;
    QAction* SkinDarkAction = nullptr;
    QAction* SkinLightAction = nullptr;
    QAction* SkinBeigeAction = nullptr;
    QAction* SkinGreyAction = nullptr;
    QAction* SkinMoonAction = nullptr;
    QAction* ResetSoftwareGUIAction = nullptr;
    QAction* HelpAction = nullptr;
    QAction* InstructionsForUseAction = nullptr;
    QAction* SendFeedbackAction = nullptr;
    QAction* VersionHistoryAction = nullptr;
    QAction* AboutAction = nullptr;
    // --- end of members: actions ---

    // --- Side panels, dock, toolbars and themes (mainwindowpanels.cpp, mainwindowthemes.cpp) ---
public:
    // The side panels are WindowHost::SidePanel (FilterPanel ... SidePanelCount).
    // The one way a panel joins the window: its pointer, the created-panels list, a page of
    // the side-panel stack and a checkable tab button (title, icon) on the dock's tab bar
    // that switches to it. Returns the tab button.
    QAction* RegisterSidePanel(SidePanel which, QWidget* panel, const QString& title, const QString& iconPath);
    // A panel made when it is first asked for: its tab button (title, icon) exists at once,
    // the panel is made by build on the first GetSidePanel (a tab button or menu entry that
    // shows it asks for it) and then joins as RegisterSidePanel describes; catchUp, when
    // given, then hands it what the refresh hands the built panels (the study). Returns the
    // tab button.
    QAction* RegisterSidePanelBuilder(SidePanel which, std::function<QWidget*()> build,
                                      std::function<void()> catchUp, const QString& title,
                                      const QString& iconPath);
    // The panel, made now if it was registered with a builder and is not made yet.
    QWidget* GetSidePanel(SidePanel which) const override;
    // The panel if it is made, else null; makes nothing (for the refresh, which hands a panel
    // its state when it is made).
    QWidget* GetBuiltSidePanel(SidePanel which) const;
    // True when the panel is registered, made or not.
    bool HasSidePanel(SidePanel which) const;
    QAction* GetSidePanelButton(SidePanel which) const;
    const QVector<QWidget*>& GetCreatedPanels() const { return tabWidgets; }
    QStackedWidget* GetSidePanelStack() const { return tabStack; }
    Mivo::Components::MyDockWidget* GetSidePanelDock() const { return sidePanelDock; }
    Mivo::Components::MyToolbar* GetTabBar() const { return tabBar; }
    // Toolbar 0 "Edit", 1 "Views", 2 "Models"; null before SetUpToolbars.
    Mivo::Components::MyToolbar* GetToolbar(int index) const;
    // Switches the dock to the panel when it exists: every other created panel is
    // deactivated, the stack shows it, the dock takes the title (empty: unchanged), the
    // panel is activated and its tab button checked.
    void ShowSidePanel(SidePanel which, const QString& dockTitle) override;
    // Moves a panel's dock one place earlier or later among the docks tabbed with it.
    void MoveTabUp(QWidget* panel) override;
    void MoveTabDown(QWidget* panel) override;
    // The set-up position action, which the panel switch enables for the set-up panel only.
    void SetSetupPositionAction(QAction* action) { setupPositionAction = action; }
    // The three toolbars with the given actions (null entries skipped; the model combo box
    // follows the third toolbar's actions), the tab bar and the side-panel dock.
    void SetUpToolbars(const QList<QAction*>& editActions, const QList<QAction*>& viewActions,
                       const QList<QAction*>& modelActions);
    // Icons of the toolbar and dock actions that follow the theme, from the current theme
    // folder; part of ApplyThemeIcons.
    void ApplyToolbarThemeIcons();
    // The text of a style-sheet file up to its first zero byte, as Latin-1; empty when the
    // file cannot be opened.
    static QString ReadStyleSheetFile(const QString& path);

private:
    void SetUpSidePanels();
    void ApplyStyleSheetFile(const QString& path);
    // The panel's dock: the panel itself when it is a dock, else the dock that holds it.
    QDockWidget* GetPanelDock(QWidget* panel) const;

    QWidget* sidePanels[SidePanelCount] = {};
    std::function<QWidget*()> sidePanelBuilders[SidePanelCount];
    std::function<void()> sidePanelCatchUps[SidePanelCount];
    // Makes a panel registered with a builder and adds it as RegisterSidePanel does.
    void BuildSidePanel(SidePanel which);
    // The tab button of a panel, on the tab bar once there is one.
    QAction* CreateSidePanelButton(SidePanel which, const QString& title, const QString& iconPath);
    QAction* sidePanelButtons[SidePanelCount] = {};
    Mivo::Components::MyToolbar* toolbars[3] = {nullptr, nullptr, nullptr};
    Mivo::Components::MyToolbar* tabBar = nullptr;
    Mivo::Components::MyDockWidget* sidePanelDock = nullptr;
    QAction* setupPositionAction = nullptr;
    // --- end of side panels, dock, toolbars and themes ---

    QWidget* xRayCalibrationView;
    QWidget* xRayCalibrationScrollArea;

    // --- Removal question (mainwindowremovalquestion.cpp) ---
    // Asks the user before the model removes an object; installed while the window lives.
    std::unique_ptr<MainWindowRemovalQuestion> removalQuestion;
    // --- end of removal question ---

    // --- Aligner-data questions (mainwindowalignerquestion.cpp) ---
    // Asks the user before an attachment or set-up change touches aligner data.
    std::unique_ptr<MainWindowAlignerQuestion> alignerQuestion;
    // --- end of aligner-data questions ---

    // --- grid, surgery and selection panels; disc container ---
public:
    // Registers the grid, surgery, selection and arches panels with their tab buttons at
    // start (the measurements and 3D objects panels are made then; the others when first
    // asked for).
    void CreateToolPanels();
    // Hands each of them the open study and enables it by the panel rules.
    void UpdateToolPanels();
    // The brackets ("IPA"), motion and wafer panels with their tab buttons (at start; each
    // panel is made when first asked for), and
    // their entries in View -> Panels with Tools -> "Semi-automatic set-up" (after the menus).
    void CreateAppliancePanels();
    void AddApplianceMenuEntries();
    // Hands the three panels the open study; the motion tab button shows only with a motion
    // library; the set-up action needs an active model set.
    void UpdateAppliancePanels();
    QAction* SemiautomaticSetupAction = nullptr;
    // File's "Create disc container" (enabled with a study).
    void CreateDiscContainerAction();
    // The container's file dialog, made on first use.
    class QFileDialog* GetCreateCDContainerDialog() const { return createCDContainerDialog; }
    QAction* CreateCDContainerAction = nullptr;

private:
    class QFileDialog* createCDContainerDialog = nullptr;
    // --- end of grid, surgery and selection panels; disc container ---

    // --- contour panel and the segmentation batch (mainwindowcontourpanel.cpp) ---
public:
    // The contour panel's tab button and its entry in View -> Panels (after the menus); the
    // panel is made when first asked for. The attachment dialog becomes the scenes'
    // attachment chooser.
    void CreateContourPanel();
    // Hands the panel the open study (every action refresh).
    void UpdateContourPanel();
    // Around installing a study: the panel forgets its offer and the new study's active
    // scene takes the panel's contour value; afterwards the segmentation is offered when
    // the panel is the active tab.
    void ContourPanelStudyInstalling(Mivo::Studies::Study* newStudy);
    void ContourPanelStudyInstalled();
    // --- Which side panel is active (mainwindowactivepanels.cpp) ---
    // A panel is active when it exists and reports itself so (the shown page of the dock).
    bool IsSidePanelActive(SidePanel which) const;
    bool IsCephalometryPanelActive() const { return IsSidePanelActive(CephalometryPanel); }
    // True while the side-panel stack shows the cephalometry panel.
    bool IsCephalometryPanelShown() const;
    // Tells a newly installed study's active scene which panels are active.
    void TellSceneOfActivePanels();
    // A model set chosen while the cephalometry panel is shown is shown as the panel shows
    // its set when it opens.
    void ShowChosenSetInCephalometryPanel();
    // The refresh's contour-panel rule: the scene's volume flag follows the panel, and the
    // first refresh with the panel active switches to the one view.
    void UpdateContourPanelSwitch();
    // --- end of which side panel is active ---
    // True when the model file may join the segmentation batch: it loads, its automatic
    // segmentation is possible and not finished; each refusal is reported.
    bool CheckBatchModelFile(const QString& path) override;
    // Tells the contour panel, for its lifetime, that the docks are being re-tabified.
    class ContourPanelRearranging
    {
    public:
        explicit ContourPanelRearranging(MainWindow* window);
        ~ContourPanelRearranging();

    private:
        MainWindow* window;
    };
    // The files the last segmentation batch skipped because their output existed.
    const QStringList& GetLastBatchSkipped() const { return lastBatchSkipped; }

private:
    QStringList lastBatchSkipped;
    // --- end of contour panel and the segmentation batch ---

    // --- articulator panel and jaw-motion files (mainwindowarticulator.cpp) ---
public:
    // The articulator panel with its tab button and its entry in View -> Panels.
    void CreateArticulatorPanel();
    // Hands the panel the open study (every action refresh).
    void UpdateArticulatorPanel();
    // Reads a jaw-motion recording into the active scene on the loading thread.
    void LoadArticulatorFile(const QString& path);
    // --- end of articulator panel and jaw-motion files ---

    // --- Language, cephalometry files and stripping (mainwindowlanguage.cpp,
    // mainwindowcephalometry.cpp, mainwindowstripping.cpp) ---
public:
    // Puts the translated texts back on every action, on the toolbars' and the dock's
    // toggles, and on the menus.
    void RetranslateActions();
    void RetranslateToolbars();
    void RetranslateMenus();
    // The side panels' title texts in the current language.
    void UpdatePanelTitles();
    QString GetPanelTitle(SidePanel which) const override;
    // The file dialogs (import or export) and list dialogs (export or delete) of the
    // cephalometry commands; null until first used.
    QFileDialog* GetCephalometryFileDialog(bool exportDialog) const;
    Mivo::Components::ExportCephalometryDialog* GetCephalometryListDialog(bool deleteMode) const;
    // The partner laboratory's barcode of a model text: its digits, in order.
    static QString GetModelBarcode(const QString& modelText);
    // Where a stripped model is written for upload: the temporary folder, the barcode, ".qel".
    static QString GetStrippedModelUploadPath(const QString& barcode);

private:
    QFileDialog* cephalometryImportFileDialog = nullptr;
    QFileDialog* cephalometryExportFileDialog = nullptr;
    Mivo::Components::ExportCephalometryDialog* cephalometryExportListDialog = nullptr;
    Mivo::Components::ExportCephalometryDialog* cephalometryDeleteListDialog = nullptr;
    QString panelTitles[SidePanelCount];
    // --- end of language, cephalometry files and stripping ---

    // --- Cephalometry panel (mainwindowcephalometry.cpp) ---
public:
    // The cephalometry panel's tab button and its entry in View -> Panels; the panel is made
    // when first asked for.
    void CreateCephalometryPanel();
    // Hands the panel the open study (every action refresh).
    void UpdateCephalometryPanel();
    Mivo::Components::CephalometryTabWidget* GetCephalometryPanel() const;
    // The panel if it is made, else null.
    Mivo::Components::CephalometryTabWidget* GetBuiltCephalometryPanel() const;

private:
    QWidget* BuildCephalometryPanel();
    // --- end of cephalometry panel ---

    // --- Panoramic layout (mainwindowlayouts.cpp) ---
private:
    QWidget* CreatePanoramicViewLayout();
    // --- end of panoramic layout ---

    // --- Implant placing (mainwindowimplantplacing.cpp) ---
public:
    // The inserter behind the views' "Add implant"; made with the window.
    Mivo::Implants::ImplantInserter* GetImplantInserter() const { return implantInserter; }

private:
    // Hands the image widgets' implant requests of a layout to the inserter.
    void ConnectImplantPlacing(QWidget* layout);
    Mivo::Implants::ImplantInserter* implantInserter = nullptr;
    // --- end of implant placing ---

    // --- Print commands and report routines (mainwindowprint.cpp) ---
public:
    // A titled grid table; row 0 is the header row (Latin-1 texts).
    void DrawReportTable(QPainter& painter, int x, int y, int width, int height,
                         std::vector<std::vector<std::string>> rows, const std::string& title,
                         const std::string& subtitle);
    static QRect FitImageRect(int x, int y, int width, int height, int imageWidth, int imageHeight,
                              float factor);
    static QString ToothMeasurementLine(Mivo::Geometry::Geometry* scene, int id, const QString& label);
    Mivo::Measurements::Measurement* FindReferencePointMeasurement(const std::wstring& name) const;
    void ShowSurgicalGuideObjects(Mivo::History::HistorySet* set, bool upper, bool lower, bool before,
                                  bool after);
    static QString NumberOrDash(int32_t value);

    // Report data of the two guide reports, kept until the next guide command.
    QString reportPatientName;
    QString drillGuidePatientInformation;
    QString surgicalGuideSecondText;
    bool planTypeMaxilla = false;
    bool planTypeMandible = false;
    bool planTypeBoth = false;
    QList<uint32_t> lowerJawObjectIds;
    QList<uint32_t> beforeTreatmentObjectIds;
    QList<uint32_t> afterTreatmentObjectIds;
    QList<uint32_t> drillGuideImplantIds;
    // --- end of print commands and report routines ---

    // --- Pictures panel (mainwindowpictures.cpp) ---
public:
    // Creates the pictures panel with its "Pictures" tab button (at start).
    void CreatePicturesPanel();
    // Hands the panel the open study at every rebuild of the action states.
    void UpdatePicturesPanel();
    // The size of the shown view layout; 800 x 600 when there is none.
    int GetViewWidth() const override;
    int GetViewHeight() const override;
    // Renders the shown view layout at width x height and saves it to path with the given
    // JPEG quality; false without a layout or when rendering or writing fails.
    bool SaveScreenShot(int width, int height, int quality, const QString& path) override;
    // --- end of pictures panel ---

    // --- Analysis panel (mainwindowanalysispanel.cpp) ---
public:
    // Registers the analysis panel (made when first asked for) with its "Analysis" tab button
    // and its View -> Panels entry.
    void CreateAnalysisPanel();
    // Hands the panel the open study (every action refresh).
    void UpdateAnalysisPanel();
    // Tells the analysis panel, for its lifetime, that the docks are being re-tabified.
    class AnalysisPanelRearranging
    {
    public:
        explicit AnalysisPanelRearranging(MainWindow* window);
        ~AnalysisPanelRearranging();

    private:
        MainWindow* window;
    };
    // --- end of analysis panel ---

    // --- Aligners panel (mainwindowalignerspanel.cpp) ---
    // The aligners panel's "Aligners" tab button and its View -> Panels entry (the panel is
    // made when first asked for), and lets the scenes compute their set-up distances behind
    // a progress dialog.
    void CreateAlignersPanel();
    // Hands the panel the open study (every action refresh).
    void UpdateAlignersPanel();
    // The contour panel's clearing of the aligner steps empties the aligners panel's table,
    // once both panels are made.
    void ConnectContourAndAlignersPanels();
    // --- end of aligners panel ---

    // --- Implant properties toolbar (mainwindowimplanttoolbar.cpp) ---
public:
    // Creates the implant properties toolbar (hidden at first; its place is kept with the
    // other toolbars), its View-menu toggle and the implant pick of the views' right click.
    void CreateImplantPropertiesToolbar();
    // Hands the toolbar the open study and shows the selected implant, or the empty state.
    void UpdateImplantPropertiesToolbar();
    Mivo::Components::MyToolbar* GetImplantPropertiesToolBar() const { return implantPropertiesToolBar; }
    // Shows and hides the toolbar (View menu).
    QAction* ImplantPropertiesToolbarAction = nullptr;

private:
    Mivo::Components::MyToolbar* implantPropertiesToolBar = nullptr;
    // The views' right-click implant pick; installed on every view, also of layouts built later.
    QObject* implantPick = nullptr;
    void InstallImplantPick(QWidget* layout);
    // The toolbar's controls (an ImplantPropertiesToolbar), a child of the window.
    QObject* implantPropertiesToolbar = nullptr;
    // --- end of implant properties toolbar ---

    // --- CBCT layout (mainwindowcbctlayout.cpp) ---
public:
    QWidget* GetDicomViewLayout() { return GetLayoutWidget(DicomViewIndex); }
    // The CBCT layout: three slice views and a 3D view, a page of the layout stack.
    QWidget* CreateDicomViewLayout();
    // --- end of CBCT layout ---

    // --- Filter, guide and implant-view panels (mainwindowcbctpanels.cpp) ---
public:
    // Registers the filter, guide and implant-view panels (each made when first asked for)
    // with their tab buttons and their View -> Panels entries (at start, before the tab bar:
    // the implant view's button joins the bar at the first refresh).
    void CreateCbctPanels();
    // Hands the three panels the open study (every action refresh); the filter panel also
    // takes the window of its mode, and the histogram when the volume changed.
    void UpdateCbctPanels();
    QWidget* GetImplantViewPanel() const { return GetSidePanel(ImplantViewPanel); }
    QAction* GetImplantViewPanelButton() const { return GetSidePanelButton(ImplantViewPanel); }
    // True while the filter panel edits the image window (the slice layouts), false while it
    // edits the volume window (the 3D layouts).
    bool IsFilterImageMode() const;

private:
    // What the filter panel's histogram was made from.
    const void* filterHistogramStudy = nullptr;
    size_t filterHistogramLayers = 0;

public:
    // --- end of filter, guide and implant-view panels ---

    // --- Measurements report (mainwindowmeasurementsreport.cpp) ---
public:
    // The text the measurements printout prints for the active scene of study: empty without
    // one. Recomputes the printed analyses and creates missing tooth measurements.
    static QString MeasurementsReportText(Mivo::Studies::Study* study);
    // Lets the studies' XML export (File -> "Generate XML", Save as) write through the
    // measurements XML job; a file that cannot be written is reported.
    static void RegisterMeasurementsXmlExport();
    // --- end of measurements report ---

    // --- Feedback (mainwindowfeedback.cpp) ---
    // "Send feedback" is offered only while the feedback mailbox and its SMTP host are set.
    void UpdateFeedbackAction();
    // --- end of feedback ---

    // --- Card panel (mainwindowcardpanel.cpp) ---
public:
    // The medical card panel's "Medical card" tab button and its View -> Panels entry; the
    // panel is made when first asked for.
    void CreateCardPanel();
    // Hands the panel the open study and enables its controls with it (every action refresh).
    void UpdateCardPanel();
    // --- end of card panel ---
    // --- Implants panel (mainwindowimplantspanel.cpp) ---
public:
    // The implants and drill-guide panels with their tab buttons and View -> Panels
    // entries (at start; each panel is made when first asked for).
    void CreateImplantsPanel();
    // Hands both panels the open study at every action refresh; their tab buttons need a
    // study.
    void UpdateImplantsPanel();
    // --- end of implants panel ---
    // --- Interviews panel (mainwindowinterviewpanel.cpp) ---
public:
    // Creates the interviews panel with its "Interview" tab button and its View -> Panels entry.
    void CreateInterviewPanel();
    // Hands the panel the open study (every action refresh).
    void UpdateInterviewPanel();
    // --- end of interviews panel ---
    // --- Objects panel (mainwindowobjectspanel.cpp) ---
    // --- end of objects panel ---
    // --- Orientation and wax-up panels (mainwindoworientationpanel.cpp) ---
    // Creates the orientation and wax-up panels with their "Orientation" and "Wax-up" tab
    // buttons and View -> Panels entries.
    void CreateOrientationPanels();
    // Hands both panels the open study (every action refresh).
    void UpdateOrientationPanels();
    // --- end of orientation and wax-up panels ---
    // --- Implant plan reports (mainwindowimplantreports.cpp) ---
public:
    // File -> Print -> "Drill guide report" and "Surgical guide report", made with the window
    // and enabled while a study with an active scene is open.
    void CreateImplantReportActions();
    // One view page's selection of the surgical-guide report: every group, then every object
    // in no group, is shown exactly when its jaw's switch is on and it is flagged before
    // treatment with before on or after treatment with after on; recorded in set.
    void SetSurgicalGuideVisibility(Mivo::History::HistorySet* set, bool upper, bool lower, bool before,
                                    bool after);
    QAction* PrintDrillGuideAction = nullptr;
    QAction* PrintSurgicalGuideAction = nullptr;
    // --- end of implant plan reports ---
    // --- Card pages of item 21 (mainwindowcard21.cpp) ---
    // --- end of card pages of item 21 ---
};
