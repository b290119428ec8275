#pragma once

#include "components/tabvisibility.h"
#include "history/historycontourtabwidgettarget.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class MainWindow;
class QAbstractButton;
class QAbstractSlider;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolBar;

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
namespace History {
class HistorySet;
} // namespace History
namespace Studies {
class Study;
} // namespace Studies
namespace Components {

class MeasurementEdit;
class ProgressDialog;
class TipDialog;

// The side panel in which the jaws of a study are cut into single teeth (a wizard of
// numbered steps kept by the scene), attachments are imported and the set-up's display
// switches live. The panel only reads the scene's segmentation state to show its controls
// and turns the user's clicks into scene operations, each recorded for undo.
class ContourTabWidget : public TabVisibility, public History::Components::HistoryContourTabWidgetTarget
{
    Q_OBJECT

public:
    explicit ContourTabWidget(QWidget* parent);
    ~ContourTabWidget() override;

    void SetTabActive(bool value) override;

    // --- Called by the main window ---
    void SetStudy(Studies::Study* study);
    void OfferSegmentation(Studies::Study* study, History::HistorySet* set);
    void ClearSegmentationOffered() { segmentationOffered = false; }
    int GetContourSpinBoxValue() const;
    void SetDockRearranging(bool value) { dockRearranging = value; }
    void ShowConeTip();
    void SetViewOwner(MainWindow* owner) { viewOwner = owner; }

    // --- Page refresh ---
    void UpdateSegmentationPage(Studies::Study* study);
    void UpdateSetupPage(Studies::Study* study);
    void ShowStepControls(int step);
    void ShowStepProgress(int step, bool visible);
    void ShowContourTools(bool show);
    void ShowAcceptTools(bool show);
    void ShowRemoveTools(bool show);
    void ShowConeTools(bool show);
    void ResetToothEdits(bool enabled);
    void ShowSetupGroup(bool visible);
    void ShowViewActions(bool show, bool contoursOnly);
    void ShowTip(const QString& text, QWidget* anchor);
    ProgressDialog* GetProgressDialog();

    History::Components::ContourTabSelection& GetHistoryContourSelection() override
    {
        return *contourSpinBoxState;
    }

    // Every message box of the panel goes through here; tests answer instead of the user.
    // (icon, title, text, buttons) -> the pressed button.
    using MessageSink = std::function<QMessageBox::StandardButton(
        QMessageBox::Icon, const QString&, const QString&, QMessageBox::StandardButtons)>;
    static void SetMessageSinkForTests(MessageSink sink);
    // The parent-tooth question of the attachment import: (names) -> the chosen text, empty
    // when cancelled. The STL file question: () -> the chosen path.
    static void SetParentQuestionForTests(std::function<QString(const QStringList&)> question);
    static void SetFileQuestionForTests(std::function<QString()> question);

    // --- Read by tests and the main window ---
    Studies::Study* GetStudy() const { return study; }
    bool IsSegmentationOffered() const { return segmentationOffered; }
    int GetShownStep() const { return shownStep; }
    const std::vector<MeasurementEdit*>& GetToothEdits() const { return toothEdits; }
    const std::vector<QLabel*>& GetStepProgressLabels() const { return stepProgressLabels; }
    const std::vector<QWidget*>& GetStepInstructionLabels() const { return stepInstructionLabels; }
    QPushButton* GetPreviousButton() const { return previousButton; }
    QPushButton* GetNextButton() const { return nextButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }
    QPushButton* GetCreateContourButton() const { return createContourButton; }
    QSpinBox* GetContourSpinBox() const { return contourSpinBox; }
    QSpinBox* GetConeSizeSpinBox() const { return coneSizeSpinBox; }
    QWidget* GetSegmentationBox() const { return segmentationBox; }
    QWidget* GetContourStepsGroup() const { return contourStepsGroup; }
    const std::vector<QWidget*>& GetContourTools() const { return contourTools; }
    const std::vector<QWidget*>& GetConeTools() const { return coneTools; }
    QLabel* GetContourInfoLabel() const { return contourInfoLabel; }
    TipDialog* GetTipDialog() const { return tipDialog; }
    QAction* GetShowToothContoursAction() const { return showToothContoursAction; }
    QAction* GetShowBracketsAction() const { return showBracketsAction; }
    QAction* GetShowGingivaAction() const { return showGingivaAction; }
    QAction* GetLoadAttachmentAction() const { return loadAttachmentAction; }
    QAction* GetLoadNegativeAttachmentAction() const { return loadNegativeAttachmentAction; }
    QAction* GetNewLoadAttachmentAction() const { return newLoadAttachmentAction; }

signals:
    void claerAligners();
    void SetPerspectiveView(bool perspective);

public slots:
    // Segmentation workflow.
    void PreviousClickedSlot();
    void CancelClickedSlot();
    void FindContoursButtonClickedSlot();
    void AddPointToContourButtonClickedSlot();
    void RemovePointFromContourClickedSlot();
    void CanceLastActionClickedSlot();
    void valueChangedSpinBoxSlot(int value, bool final);
    void valueChangedConeRotationSlot(int value, bool final);
    void valueChangedConeSpinBoxSlot(int value, bool final);
    void EditFocusInSlot(Mivo::Components::MeasurementEdit* edit);
    void RemoveContourButtonClickedSlot();
    void CreateContourButtonClickedSlot();
    void AcceptAllContoursButtonClickedSlot();
    void NextStep();
    // Page refresh and workers.
    void visibilityChangedSlot(bool visible);
    void ThreadError(QString message);
    void ThreadFinished();
    // Attachments and view switches.
    void LoadAttachmentActionTriggered(bool negative);
    void NewLoadAttachmentActionTriggered();
    void DisableAttachmentsActionTriggered(bool value);
    void DisableNegativeAttachmentsActionTriggered(bool value);
    void DisableOtherAttachmentsActionTriggered(bool value);
    void DetectCollisionActionTriggered(bool value);
    void CalculatePenetrationActionTriggered(int value);
    void ShowBracketsActionTriggered();
    void ShowArchesActionTriggered();
    void ShowBracketsOnWiresActionTriggered();
    void ShowOnlySelectedToothActionTriggered();
    void ShowToothContoursActionTriggered();
    void ShowGingivaAction();
    void AutomaticallyUpdateOcclusionActionTriggered();
    void ShowCurvesSlot(int state);
    void ShowCurvesInGlobalScopeSlot(int state);
    // Kept for the meta-object; no control is connected to them and they change nothing.
    void UseSecondPivotPoint(int);
    void AutomaticallyUpdateOcclusion(int);
    void ShowPlaneActionTriggered();

private:
    class StudyTarget;

    void BuildSegmentationPage(QWidget* page);
    void BuildSetupPage(QWidget* page);
    void BuildActions();
    Geometry::Geometry* SetupScene() const;
    // The set-up scene when the study has one already (the refresh never makes one).
    Geometry::Geometry* ExistingSetupScene() const;
    Geometry::Geometry* ActiveScene() const;
    void RunSegmentationStart(Geometry::Geometry* scene, History::HistorySet* set);
    void OfferStart(Geometry::Geometry* scene, History::HistorySet* set);
    void CutTeeth(Geometry::Geometry* scene);
    void PrepareSetup(Geometry::Geometry* scene);
    void Announce();
    Geometry::GeometryObject* ChooseParentTooth(Geometry::Geometry* scene);
    void StyleJawEdits(Geometry::Geometry* scene, int step);
    QMessageBox::StandardButton Message(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

    QWidget* mainWindowWidget = nullptr;
    MainWindow* viewOwner = nullptr;
    Studies::Study* study = nullptr;
    bool updating = false;
    bool segmentationOffered = false;
    bool dockRearranging = false;
    int shownStep = 0;
    int focusedTooth = 99999;

    std::vector<MeasurementEdit*> toothEdits;
    std::vector<QWidget*> stepInstructionLabels;
    std::vector<QLabel*> stepProgressLabels;
    QFrame* stepProgressFrame = nullptr;
    QWidget* stepBox = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* createContourButton = nullptr;
    std::vector<QWidget*> contourTools;
    QSpinBox* contourSpinBox = nullptr;
    std::unique_ptr<History::Components::ContourTabSelection> contourSpinBoxState;
    std::vector<QWidget*> acceptTools;
    std::vector<QWidget*> removeTools;
    std::vector<QWidget*> coneTools;
    QSpinBox* coneSizeSpinBox = nullptr;
    QSlider* coneRotationSlider = nullptr;
    QLabel* contourInfoLabel = nullptr;
    QWidget* contourStepsGroup = nullptr;
    QWidget* segmentationBox = nullptr;
    QWidget* setupBox = nullptr;
    QWidget* setupStepGroup = nullptr;
    TipDialog* tipDialog = nullptr;
    QWidget* tipAnchor = nullptr;
    ProgressDialog* progressDialog = nullptr;

    // Set-up page widgets the refresh touches.
    QComboBox* setupPictureComboBox = nullptr;
    QAbstractSlider* setupStepSlider = nullptr;
    QCheckBox* showCurvesCheckBox = nullptr;
    QCheckBox* curvesGlobalScopeCheckBox = nullptr;
    QCheckBox* simulateSoftTissueCheckBox = nullptr;

    // View and attachment actions.
    QToolBar* viewBar = nullptr;
    QAction* showBracketsAction = nullptr;
    QAction* showGingivaAction = nullptr;
    QAction* showArchesAction = nullptr;
    QAction* showBracketsOnWiresAction = nullptr;
    QAction* showOnlySelectedToothAction = nullptr;
    QAction* showToothContoursAction = nullptr;
    QAction* automaticallyUpdateOcclusionAction = nullptr;
    QAction* useSecondPivotPointAction = nullptr;
    QAction* movementRestrictionAction = nullptr;
    QAction* loadAttachmentAction = nullptr;
    QAction* loadNegativeAttachmentAction = nullptr;
    QAction* newLoadAttachmentAction = nullptr;
    QAction* disableAttachmentsAction = nullptr;
    QAction* disableNegativeAttachmentsAction = nullptr;
    QAction* disableOtherAttachmentsAction = nullptr;
    QAction* detectCollisionAction = nullptr;
    QAction* calculatePenetrationAction = nullptr;

    std::unique_ptr<History::Components::HistoryContourTabStudyTarget> studyTarget;
};

} // namespace Components
} // namespace Mivo
