/*
 * Joins three jobs in one Qt panel: a step-by-step segmentation wizard, a set-up page with
 * positions, movement and picture controls, and a set of view and attachment actions. A study
 * comes in through SetStudy, user input arrives at the public slots, and the Update and Show
 * methods bring the controls back in line with the scene. Undo code reaches the panel through the
 * history target interface rather than through its widgets. Static hooks replace the message,
 * name, file and parent-tooth dialogs in tests. TabVisibility has to stay first in the base list,
 * because moc expects the QObject side of multiple inheritance there.
 */
#pragma once

#include "components/settings/tabvisibility.h"
#include "history/historycontourtabwidgettarget.h"

#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Pointers to these classes need no full definition, so the Qt widget headers stay out of this
// header. A source file that calls a method on one of the returned widgets must include that
// widget's own header.
class QAbstractButton;
class QAbstractSlider;
class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QToolBar;

namespace Mivo {
namespace Geometry {
// The class bears the name of its namespace, which is why the type is written Geometry::Geometry
// throughout this header.
class Geometry;
class GeometryObject;
} // namespace Geometry
namespace History {
class HistorySet;
namespace Arches {
class HistoryCommandAlignerSteps;
}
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
    // Defined out of line so that the unique_ptr members are destroyed where their types are
    // complete. A destructor defaulted in this header would need those full definitions in each
    // file that includes it.
    ~ContourTabWidget() override;

    void SetTabActive(bool value) override;

    // --- Called by the main window ---
    void SetStudy(Studies::Study* study);
    void OfferSegmentation(Studies::Study* study, History::HistorySet* set);
    // Drops the flag and nothing else: the study, the step shown and the controls stay as they
    // are.
    void ClearSegmentationOffered() { segmentationOffered = false; }
    int GetContourSpinBoxValue() const;
    // Only stores the value; the call triggers no refresh of its own.
    void SetDockRearranging(bool value) { dockRearranging = value; }
    void ShowConeTip();
    // Keeps the bare pointer and takes no ownership, so the owner must outlive its use here or be
    // replaced by another call first.
    void SetViewOwner(WindowHost* owner) { viewOwner = owner; }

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
        // Dereferenced without a check, so contourSpinBoxState must exist before the first history
        // command asks for it. The caller gets a reference into an object the panel owns and must
        // not keep it longer than the panel.
        return *contourSpinBoxState;
    }

    // Every message box of the panel goes through here; tests answer instead of the user.
    // (icon, title, text, buttons) -> the pressed button.
    using MessageSink = std::function<QMessageBox::StandardButton(
        QMessageBox::Icon, const QString&, const QString&, QMessageBox::StandardButtons)>;
    // Static, so one sink serves all panels of the process and is not tied to the panel a test has
    // just made. A test that installs one should put the former state back, or later tests get its
    // answers.
    static void SetMessageSinkForTests(MessageSink sink);
    // The parent-tooth question of the attachment import: (names) -> the chosen text, empty
    // when cancelled. The STL file question: () -> the chosen path.
    static void SetParentQuestionForTests(std::function<QString(const QStringList&)> question);
    static void SetFileQuestionForTests(std::function<QString()> question);
    // The name question of the positions lists: (title, label, pre-filled text, answer) ->
    // false when cancelled.
    using NameQuestion = std::function<bool(const QString&, const QString&, const QString&, QString*)>;
    // Cancelling is told by the return value and not by the text, unlike in the parent-tooth
    // question, where empty text means cancelled. Returning true with an empty answer is therefore
    // an entered empty name, while false leaves the name question unanswered.
    static void SetNameQuestionForTests(NameQuestion question);

    // --- Set-up page ---
    void FillMatrixList(QListWidget* list, Geometry::Geometry* scene, int selectedId);
    void EditSetupPictureMask(int pictureIndex);
    // The entries of a positions list's context menu as it would show them now (separators
    // included); empty when no menu is shown.
    QList<QAction*> MatrixListMenuActions(bool initial) const;

    // --- Read by tests and the main window ---
    Studies::Study* GetStudy() const { return study; }
    bool IsSegmentationOffered() const { return segmentationOffered; }
    int GetShownStep() const { return shownStep; }
    // The lists come back by const reference: a caller cannot add or drop entries, but the widgets
    // behind the pointers can still be changed. The reference is to the panel's own member and
    // ends with the panel.
    const std::vector<MeasurementEdit*>& GetToothEdits() const { return toothEdits; }
    const std::vector<QLabel*>& GetStepProgressLabels() const { return stepProgressLabels; }
    const std::vector<QWidget*>& GetStepInstructionLabels() const { return stepInstructionLabels; }
    // This and the widget getters below hand out the member as it is, which is null until the page
    // that holds the control has been built.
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
    // The note of a cut that held but left a fold in the gum of a jaw's rest; shown on the
    // cut's step only.
    QLabel* GetCutNoteLabel() const { return cutNoteLabel; }
    TipDialog* GetTipDialog() const { return tipDialog; }
    QAction* GetShowToothContoursAction() const { return showToothContoursAction; }
    QAction* GetShowBracketsAction() const { return showBracketsAction; }
    QAction* GetShowGingivaAction() const { return showGingivaAction; }
    QAction* GetLoadAttachmentAction() const { return loadAttachmentAction; }
    QAction* GetLoadNegativeAttachmentAction() const { return loadNegativeAttachmentAction; }
    QAction* GetNewLoadAttachmentAction() const { return newLoadAttachmentAction; }
    QAction* GetShowArchesAction() const { return showArchesAction; }
    QAction* GetShowOnlySelectedToothAction() const { return showOnlySelectedToothAction; }
    QAction* GetUseSecondPivotPointAction() const { return useSecondPivotPointAction; }
    QAction* GetMovementRestrictionAction() const { return movementRestrictionAction; }
    QWidget* GetSetupBox() const { return setupBox; }
    QWidget* GetSetupStepGroup() const { return setupStepGroup; }
    QListWidget* GetInitialMatrixList() const { return initialMatrixList; }
    QListWidget* GetFinalMatrixList() const { return finalMatrixList; }
    QAbstractSlider* GetSetupStepSlider() const { return setupStepSlider; }
    QAbstractSlider* GetSetupToothSlider() const { return setupToothSlider; }
    QLabel* GetSelectedToothLabel() const { return selectedToothLabel; }
    QLabel* GetPositionsSelectedToothLabel() const { return positionsSelectedToothLabel; }
    // Selected min, selected max, jaws min, jaws max, selected rotation, jaws rotation.
    std::vector<QLineEdit*> GetStatisticsEdits() const;
    QDoubleSpinBox* GetAlignerMaxDistanceSpinBox() const { return alignerMaxDistanceSpinBox; }
    QDoubleSpinBox* GetAlignerMaxRotationSpinBox() const { return alignerMaxRotationSpinBox; }
    QRadioButton* GetAlignersBothJawsButton() const { return alignersBothJawsButton; }
    QRadioButton* GetAlignersUpperJawButton() const { return alignersUpperJawButton; }
    QRadioButton* GetAlignersLowerJawButton() const { return alignersLowerJawButton; }
    QPushButton* GetCreateAlignersButton() const { return createAlignersButton; }
    QPushButton* GetCreateAlignersChainButton() const { return createAlignersChainButton; }
    QDoubleSpinBox* GetRequiredMaxDistanceSpinBox() const { return requiredMaxDistanceSpinBox; }
    QDoubleSpinBox* GetRequiredMaxRotationSpinBox() const { return requiredMaxRotationSpinBox; }
    QRadioButton* GetToothPositionFromButton() const { return toothPositionFromButton; }
    QRadioButton* GetToothPositionOtherButton() const { return toothPositionOtherButton; }
    QCheckBox* GetSimulateSoftTissueCheckBox() const { return simulateSoftTissueCheckBox; }
    QWidget* GetWireSetupWidget() const { return wireSetupWidget; }
    QWidget* GetFiorelliArchWidget() const { return fiorelliArchWidget; }
    QWidget* GetNoFiorelliArchWidget() const { return noFiorelliArchWidget; }
    QCheckBox* GetTiltCheckBox() const { return tiltCheckBox; }
    QComboBox* GetSetupPictureComboBox() const { return setupPictureComboBox; }
    QAbstractSlider* GetSetupPictureRotationSlider() const { return setupPictureRotationSlider; }
    QAbstractSlider* GetSetupPictureAlphaSlider() const { return setupPictureAlphaSlider; }
    // The picture control buttons by their function number 0..8 (9 is the tilt box).
    QPushButton* GetSetupPictureControl(int function) const;
    // The index is not checked. The array has five entries, so 0 to 4 are valid and 5 would
    // already read past its end; the same holds for GetFinalListAction.
    QAction* GetInitialListAction(int i) const { return initialListActions[i]; }
    QAction* GetFinalListAction(int i) const { return finalListActions[i]; }
    QTabWidget* GetSetupTabs() const { return setupTabs; }

signals:
    // The spelling is part of the signal's signature. Connections made by name compare text at run
    // time, so a rename made only here would still compile and leave them unconnected.
    void claerAligners();
    // A signal in spite of its setter-like name: moc supplies the body, and emitting it changes
    // nothing in the panel itself, only in whatever is connected.
    void SetPerspectiveView(bool perspective);

public slots:
    // Segmentation workflow.
    void PreviousClickedSlot();
    void CancelClickedSlot();
    void FindContoursButtonClickedSlot();
    void AddPointToContourButtonClickedSlot();
    void RemovePointFromContourClickedSlot();
    void CanceLastActionClickedSlot();
    // The slots with a second argument need a sender that supplies both values.
    // QSpinBox::valueChanged(int) delivers one, so it cannot be connected directly and needs a
    // lambda or a widget with a matching signal. The word final is reserved only in certain
    // positions, which makes it legal as a parameter name.
    void valueChangedSpinBoxSlot(int value, bool final);
    void valueChangedConeRotationSlot(int value, bool final);
    void valueChangedConeSpinBoxSlot(int value, bool final);
    // The parameter type is spelled with its full namespace because moc records it as text. A
    // connection made by name finds the slot only when both sides write the type alike.
    void EditFocusInSlot(Mivo::Components::MeasurementEdit* edit);
    void RemoveContourButtonClickedSlot();
    void CreateContourButtonClickedSlot();
    void AcceptAllContoursButtonClickedSlot();
    void NextStep();
    // Page refresh and workers.
    void visibilityChangedSlot(bool visible);
    // Widgets may be touched only from the GUI thread, so a worker has to reach this through a
    // signal with queued delivery and not by a direct call. QString is known to Qt's meta-type
    // system and can be copied across threads without registration.
    void ThreadError(QString message);
    void ThreadFinished();
    // Attachments and view switches.
    void LoadAttachmentActionTriggered(bool negative);
    void NewLoadAttachmentActionTriggered();
    void DisableAttachmentsActionTriggered(bool value);
    void DisableNegativeAttachmentsActionTriggered(bool value);
    void DisableOtherAttachmentsActionTriggered(bool value);
    void DetectCollisionActionTriggered(bool value);
    // Takes an int where the neighbouring switches take a bool. A pointer-to-member connection
    // from a bool signal still works and delivers 0 or 1; a connection made by name would find no
    // match.
    void CalculatePenetrationActionTriggered(int value);
    void ShowBracketsActionTriggered();
    void ShowArchesActionTriggered();
    void ShowBracketsOnWiresActionTriggered();
    void ShowOnlySelectedToothActionTriggered();
    void ShowToothContoursActionTriggered();
    // Differs from the member showGingivaAction only in the case of its first letter: this is the
    // slot, the member is the QAction.
    void ShowGingivaAction();
    void AutomaticallyUpdateOcclusionActionTriggered();
    // The int fits QCheckBox::stateChanged, which sends 0 for unchecked and 2 for checked. A test
    // against 1 would miss a ticked box, so compare with Qt::Checked or with zero.
    void ShowCurvesSlot(int state);
    void ShowCurvesInGlobalScopeSlot(int state);
    // Kept for the meta-object; no control is connected to them and they change nothing.
    void UseSecondPivotPoint(int);
    void AutomaticallyUpdateOcclusion(int);
    void ShowPlaneActionTriggered();
    // Set-up page: positions and stepping.
    void InitialRowChanged(int row);
    void FinalRowChanged(int row);
    // QListWidget emits itemChanged for changes made by code as well as by the user. Setting an
    // item's text or check state while a list is refilled can therefore lead here.
    void InitialItemChanged(QListWidgetItem* item);
    void FinalItemChanged(QListWidgetItem* item);
    // The row is -1 when a QListWidget loses its current item, for instance when it is cleared, so
    // a negative row is ordinary input and must not be used as an index.
    void CurrentRowChanged(int row, bool initial);
    void SetupStepSliderValueChangedSlot(int value, bool final);
    void SetupToothSliderValueChangedSlot(int value, bool final);
    void SetupStepSliderReleasedSlot();
    void valueChangedSetupSpinBox(double value, bool final);
    void CopyFromBracketsButtonClickedSlot();
    void CopyFrom3DArchButtonClickedSlot();
    void CopyFromArchButtonClickedSlot();
    void CalculateTeethDistancesButtonClickedSlot();
    void SimulateSoftTissueMovement(int);
    // Not to be confused with UseSecondPivotPoint(int), which has no effect; a change to what the
    // action does belongs here.
    void UseSecondPivotPointActionTriggered();
    void SetMovementRestriction(bool);
    void ToothPositionFromClickedSlot();
    // Set-up page: editing positions.
    void InitialMatrixListContextMenuRequestedSlot(QPoint pos);
    void FinalMatrixListContextMenuRequestedSlot(QPoint pos);
    void AddIntermediateMatrix();
    void CopyInitialMatrixActionTriggered();
    void CopyFinalMatrixActionTriggered();
    void RenameInitialMatrixActionTriggered();
    void RenameFinalMatrixActionTriggered();
    void RemoveInitialMatrixActionTriggered();
    void RemoveFinalMatrixActionTriggered();
    void MoveUpInitialMatrixActionTriggered();
    void MoveDownInitialMatrixActionTriggered();
    void MoveUpFinalMatrixActionTriggered();
    void MoveDownFinalMatrixActionTriggered();
    // Set-up page: aligner steps and required steps (contourtabwidgetaligners.cpp).
    void CreateAlignersClickedSlot();
    void CreateAlignersClickedSlot2();
    void CalculateRequiredStepsButtonClickedSlot();
    void NextRequiredStepsButtonClickedSlot();
    void PreviousRequiredStepsButtonClickedSlot();
    void valueRequiredMaxDistanseSpinBoxSlot(double value, bool final);
    void valueRequiredMaxRotationSpinBoxSlot(double value, bool final);
    // Set-up page: the picture laid over the set-up.
    void SetupPictureCurrentIndexChangedSlot(int index);
    // Has no argument, so the call does not say which of the nine control buttons was pressed;
    // that has to be found by other means, such as the sender.
    void SetupPictureControlClicked();
    void SetupPictureAlphaControlValue(int value, bool final);
    void SetupPictureRotationControlValue(int value, bool final);

private:
    // Only declared here, so its definition can change without recompiling the files that include
    // this header. As a nested class it may use the panel's private members.
    class StudyTarget;

    void BuildSegmentationPage(QWidget* page);
    void BuildSetupPage(QWidget* page);
    void BuildActions();
    // Refresh code should call ExistingSetupScene instead, so that merely showing the page does
    // not make a scene. The const covers the panel's own members only: study points to a non-const
    // object, which can still be changed through it.
    Geometry::Geometry* SetupScene() const;
    // The set-up scene when the study has one already (the refresh never makes one).
    Geometry::Geometry* ExistingSetupScene() const;
    Geometry::Geometry* ActiveScene() const;
    void RunSegmentationStart(Geometry::Geometry* scene, History::HistorySet* set);
    void OfferStart(Geometry::Geometry* scene, History::HistorySet* set);
    void CutTeeth(Geometry::Geometry* scene);
    void PrepareSetup(Geometry::Geometry* scene);
    void Announce();
    // The test hook answers with a name and not with an object, so the names offered must be
    // distinct for the answer to lead to one tooth.
    Geometry::GeometryObject* ChooseParentTooth(Geometry::Geometry* scene);
    void StyleJawEdits(Geometry::Geometry* scene, int step);
    // Set-up page pieces (contourtabwidgetsetup*.cpp).
    QWidget* BuildPositionsTab();
    QWidget* BuildMovementTab();
    QWidget* BuildPictureTab();
    // The aligner-step and required-step controls of the movement tab, and their refill.
    void BuildAlignerControls(QWidget* tab, QBoxLayout* column);
    void FillAlignerControls(Geometry::Geometry* scene);
    // The jaw choice of the aligner buttons; false when no button is checked.
    bool AlignerJawChoice(int* jaws) const;
    // Receives the jaw choice by pointer and may therefore write to it. Read the value again after
    // the call instead of relying on a copy taken before.
    void PrepareAlignerSteps(Geometry::Geometry* scene, int* jaws);
    // False, after telling the user, when no tooth of the chosen jaws moves.
    bool StartAlignerSteps(Geometry::Geometry* scene, bool alongChain);
    void FinishAlignerSteps(History::HistorySet* set, History::Arches::HistoryCommandAlignerSteps* record);
    void FillMovementStatistics(Geometry::Geometry* scene);
    void FillSetupPictureControls(Geometry::Geometry* scene);
    // Expects a position id, not a list row. The two are not interchangeable: passing row 0 asks
    // for the position with id 0 and not for the first entry. Rows also shift when entries are
    // moved or removed, so translate them with CurrentRowId first.
    void ApplyInitialId(uint32_t id, bool collisions);
    void ApplyFinalId(uint32_t id, bool collisions);
    void AnnounceStudy();
    bool AskName(const QString& title, const QString& text, QString* answer);
    // Fixes the meaning of the initial flag used by the methods below: true picks the initial
    // list, false the final one.
    QListWidget* MatrixList(bool initial) const { return initial ? initialMatrixList : finalMatrixList; }
    // The position id of the list's current row; false without one.
    bool CurrentRowId(QListWidget* list, uint32_t* id) const;
    void CopyMatrix(bool initial);
    void RenameMatrix(bool initial);
    void RemoveMatrix(bool initial);
    // Two bools side by side are easy to swap. Moving an entry of the final list up is initial =
    // false, up = true; the reverse order would move an entry of the initial list down.
    void MoveMatrix(bool initial, bool up);
    // For a scroll area such as QListWidget, customContextMenuRequested reports the position in
    // viewport coordinates. It must be mapped to global ones through the viewport before a menu is
    // opened there.
    void MatrixListContextMenu(bool initial, QPoint pos);
    // With the default there is a single button and the result carries no choice, so a question
    // has to pass its buttons, for example Yes and No. The test sink's signature has no parent, so
    // a test can judge a box only by icon, title, text and buttons.
    QMessageBox::StandardButton Message(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

    QWidget* mainWindowWidget = nullptr;
    WindowHost* viewOwner = nullptr;
    // A plain pointer gets no notice when the study is deleted, so SetStudy has to replace it
    // before that happens.
    Studies::Study* study = nullptr;
    // A bool cannot count nested use. Code that sets it while it may already be set should restore
    // the previous value, since writing false would also end the outer stretch.
    bool updating = false;
    bool segmentationOffered = false;
    bool dockRearranging = false;
    int shownStep = 0;
    int focusedTooth = 99999;

    // Clearing this vector would not delete the edits, and deleting an edit would leave its
    // pointer behind. Qt deletes a child widget together with its parent, so entries must not be
    // used beyond that point.
    std::vector<MeasurementEdit*> toothEdits;
    std::vector<QWidget*> stepInstructionLabels;
    std::vector<QLabel*> stepProgressLabels;
    QFrame* stepProgressFrame = nullptr;
    QWidget* stepBox = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* createContourButton = nullptr;
    // Held by the common base class so that labels, buttons and spin boxes can be shown or hidden
    // in one loop. A new control that should follow its group has to be added to the matching
    // list.
    std::vector<QWidget*> contourTools;
    QSpinBox* contourSpinBox = nullptr;
    // Members are destroyed before the base classes, and Qt's child widgets go in a base
    // destructor. This object is therefore gone before any spin box that is a child of the panel.
    std::unique_ptr<History::Components::ContourTabSelection> contourSpinBoxState;
    std::vector<QWidget*> acceptTools;
    std::vector<QWidget*> removeTools;
    std::vector<QWidget*> coneTools;
    QSpinBox* coneSizeSpinBox = nullptr;
    QSlider* coneRotationSlider = nullptr;
    QLabel* contourInfoLabel = nullptr;
    QLabel* cutNoteLabel = nullptr;
    // What the last cut that held noted about the rests (empty: nothing).
    QString cutNote;
    QWidget* contourStepsGroup = nullptr;
    QWidget* segmentationBox = nullptr;
    QWidget* setupBox = nullptr;
    QWidget* setupStepGroup = nullptr;
    TipDialog* tipDialog = nullptr;
    QWidget* tipAnchor = nullptr;
    // Null at first, so other code should go through GetProgressDialog and not assume that this
    // pointer is set.
    ProgressDialog* progressDialog = nullptr;

    // Set-up page widgets.
    QTabWidget* setupTabs = nullptr;
    QComboBox* setupPictureComboBox = nullptr;
    // QAbstractSlider is enough for range, value and signals and leaves room for another slider
    // class. Tick marks belong to QSlider and are not reachable through this type.
    QAbstractSlider* setupStepSlider = nullptr;
    QAbstractSlider* setupToothSlider = nullptr;
    QWidget* setupToothSliderBox = nullptr;
    QCheckBox* showCurvesCheckBox = nullptr;
    QCheckBox* curvesGlobalScopeCheckBox = nullptr;
    QCheckBox* simulateSoftTissueCheckBox = nullptr;
    QListWidget* initialMatrixList = nullptr;
    QListWidget* finalMatrixList = nullptr;
    QLabel* selectedToothLabel = nullptr;
    QLabel* positionsSelectedToothLabel = nullptr;
    // These six fields are declared in the order that GetStatisticsEdits documents. Index 1 is
    // selectedMaxMoveEdit and index 4 is selectedMaxRotationEdit; rotation has no minimum field.
    QLineEdit* selectedMinMoveEdit = nullptr;
    QLineEdit* selectedMaxMoveEdit = nullptr;
    QLineEdit* jawsMinMoveEdit = nullptr;
    QLineEdit* jawsMaxMoveEdit = nullptr;
    QLineEdit* selectedMaxRotationEdit = nullptr;
    QLineEdit* jawsMaxRotationEdit = nullptr;
    QDoubleSpinBox* alignerMaxDistanceSpinBox = nullptr;
    QDoubleSpinBox* alignerMaxRotationSpinBox = nullptr;
    // Radio buttons under the same parent exclude one another by default. These three and the
    // tooth-position pair need separate parents or button groups, or a choice in one set would
    // clear the other. Exclusivity does not check a button by itself, so none may be checked at
    // first.
    QRadioButton* alignersBothJawsButton = nullptr;
    QRadioButton* alignersUpperJawButton = nullptr;
    QRadioButton* alignersLowerJawButton = nullptr;
    QPushButton* createAlignersButton = nullptr;
    QPushButton* createAlignersChainButton = nullptr;
    QDoubleSpinBox* requiredMaxDistanceSpinBox = nullptr;
    QDoubleSpinBox* requiredMaxRotationSpinBox = nullptr;
    QRadioButton* toothPositionFromButton = nullptr;
    QRadioButton* toothPositionOtherButton = nullptr;
    QWidget* wireSetupWidget = nullptr;
    QWidget* fiorelliArchWidget = nullptr;
    QWidget* noFiorelliArchWidget = nullptr;
    QCheckBox* tiltCheckBox = nullptr;
    QAbstractSlider* setupPictureRotationSlider = nullptr;
    QAbstractSlider* setupPictureAlphaSlider = nullptr;
    // One entry per function number, 0 to 8, all null until filled. The tilt box with number 9 is
    // a separate check box, so 9 must not be used as an index here.
    QPushButton* setupPictureControls[9] = {};
    QAction* initialListActions[5] = {};
    QAction* finalListActions[5] = {};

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
    // The loading slot's bool tells negative from ordinary attachments and is not a checked state.
    // QAction::triggered sends its checked state, false for an action that is not checkable, so a
    // direct connection would ask for an ordinary attachment; the true must be supplied by the
    // connection, for instance in a lambda.
    QAction* loadNegativeAttachmentAction = nullptr;
    QAction* newLoadAttachmentAction = nullptr;
    QAction* disableAttachmentsAction = nullptr;
    QAction* disableNegativeAttachmentsAction = nullptr;
    QAction* disableOtherAttachmentsAction = nullptr;
    QAction* detectCollisionAction = nullptr;
    QAction* calculatePenetrationAction = nullptr;

    // Owned by the panel, so a pointer to it that is kept elsewhere ends with the panel.
    std::unique_ptr<History::Components::HistoryContourTabStudyTarget> studyTarget;
};

} // namespace Components
} // namespace Mivo
