#pragma once
// The side panel of cephalometric analyses on the active scene's X-ray picture: the
// definition files, the tracing with its landmark walk and results, the comparison of two
// tracings, the X-ray adjustments, soft tissue and help lines, and two floating windows
// (the current landmark's help picture and the live result table).
#include "components/settings/tabvisibility.h"

#include <QImage>
#include <QSlider>

#include <functional>
#include <string>
#include <vector>

class QAbstractSlider;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPainter;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSlider;
class QToolBox;
class QToolButton;

namespace Mivo {
namespace Cephalometry {
class Cephalometry;
}
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Images {
class ExternalImageList;
}
namespace Studies {
class Study;
}
namespace Components {

class CephalometryLiveTable;
class CustomPictureWidget;
class HarmonyBoxWidget;
class PictureListView;
class ViewPictureWidget;

class CephalometryTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit CephalometryTabWidget(QWidget* parent);
    ~CephalometryTabWidget() override;

    void SetTabActive(bool value) override;

    // Refresh from the study (null when none is open).
    void Update(Studies::Study* value);
    void ShowCephalometryHelpPicture(bool show);
    void ShowCephalometryTable(bool show);
    void HideWindows();
    // The picture choice of a start, recorded into set.
    void SelectCephalometryPicture(History::HistorySet* set);

    // The results table of one tracing into the shared HTML builder (header row and one row
    // per function). finished notes the harmony box values; comparison gives the kind-10
    // value only for a calibrated picture.
    void WriteResultRows(Cephalometry::Cephalometry* tracing, bool calibrated, bool finished,
                         bool comparison);
    // The shared HTML table drawn as a picture.
    static QImage MakeResultsPicture();
    // The star grade of a value against its norm and deviation.
    static QString StarGrade(float value, float norm, float deviation);

    // The main window's one-view screenshot for the results file; unset without a window.
    std::function<QImage(int)> viewShot;

    // --- For the window and its tests ---
    Studies::Study* GetStudy() const { return study; }
    bool IsRefreshing() const { return refreshing; }
    bool IsPanelVisible() const { return visible; }
    const std::vector<std::wstring>& GetDefinitionPaths() const { return definitionPaths; }
    const std::wstring& GetCurrentDefinitionPath() const { return currentDefinitionPath; }
    QToolBox* GetToolBox() const { return toolBox; }
    QComboBox* GetDefinitionComboBox() const { return definitionComboBox; }
    QPushButton* GetStartButton() const { return startButton; }
    QPushButton* GetNextButton() const { return nextButton; }
    QPushButton* GetPreviousButton() const { return previousButton; }
    QPushButton* GetFinishButton() const { return finishButton; }
    QPushButton* GetResultsFileButton() const { return resultsFileButton; }
    QPushButton* GetResetAllButton() const { return resetAllButton; }
    QPushButton* GetResetAdjustmentsButton() const { return resetAdjustmentsButton; }
    QLabel* GetAnalysisNameLabel() const { return analysisNameLabel; }
    QListWidget* GetLandmarkList() const { return landmarkList; }
    QListWidget* GetHelpLinesList() const { return helpLinesList; }
    QCheckBox* GetNamesCheckBox() const { return namesCheckBox; }
    QCheckBox* GetHelpPictureCheckBox() const { return helpPictureCheckBox; }
    QCheckBox* GetMoveAlongCheckBox() const { return moveAlongCheckBox; }
    // Brightness, contrast, gamma, landmark size, label size.
    QAbstractSlider* GetSlider(int which) const { return which >= 0 && which < 5 ? sliders[which] : nullptr; }
    PictureListView* GetCurrentPictureList() const { return currentPictureList; }
    PictureListView* GetComparedPictureList() const { return comparedPictureList; }
    QAction* GetCreateAction() const { return createAction; }
    QAction* GetEditAction() const { return editAction; }
    QAction* GetDrawSoftTissueAction() const { return drawSoftTissueAction; }
    QAction* GetEraseSoftTissueAction() const { return eraseSoftTissueAction; }
    QAction* GetDrawHelpLineAction() const { return drawHelpLineAction; }
    QAction* GetShowPointsAction() const { return showPointsAction; }
    QAction* GetShowLinesAction() const { return showLinesAction; }
    QAction* GetShowSoftTissuesAction() const { return showSoftTissuesAction; }
    QAction* GetRenameHelpLineAction() const { return renameHelpLineAction; }
    QAction* GetRemoveHelpLineAction() const { return removeHelpLineAction; }
    QAction* GetCalibratePictureAction() const { return calibratePictureAction; }
    QAction* GetCompareAction() const { return compareAction; }
    QAction* GetCompareValuesAction() const { return compareValuesAction; }
    QAction* GetPrintSurgeryReportAction() const { return printSurgeryReportAction; }
    QScrollArea* GetPictureWindow() const { return pictureWindow; }
    ViewPictureWidget* GetPictureViewer() const { return pictureViewer; }
    CustomPictureWidget* GetHelpPictureWindow() const { return helpPictureWindow; }
    CephalometryLiveTable* GetLiveTable() const { return liveTable; }
    HarmonyBoxWidget* GetHarmonyBox() const { return harmonyBox; }
    // The six values noted for the harmony box by the last finish (SNA, NL-NSL, SNBa,
    // ML-NSL, SNB, NL/ML).
    const float* GetHarmonyValues() const { return harmonyValues; }

signals:
    void PrintViewOnPainter(QPainter* painter);

public slots:
    void PointSelectClickedSlot();
    void CalibratePictureActionTriggered();
    void CalibrationDoneSlot();
    void CreateCephalometryClickedSlot();
    void StartCephalometryClickedSlot();
    void CephalometriesIndexChange(int row);
    void CephalometryWidgetCurrentChanged(int page);
    void NextStepClickedSlot();
    void PrevStepClickedSlot();
    void FinshCephalometryClickedSlot();
    void OnPrintResultTableToFilePushButtonClicked();
    void EditCephalometryClickedSlot();
    void ShowCephalometryNamesChangedSlot(int state);
    void ValueSliderChanged(int value);
    void SliderRelased();
    void ResetAdjustmentsClickedSLot();
    void ShowHelpPictureChangedSlot(int state);
    void ResetAllClickedSlot();
    void DrawSoftTisueActionTriggered();
    void EraseSoftTisueActionTriggered();
    void CompareActionTriggered();
    void ShowPointsActionTriggered();
    void ShowLinesActionTriggered();
    void ShowSoftTisuesActionTriggered();
    void CompareValuesActionTriggered();
    void RenameHelpLineActionTriggered();
    void RemoveHelpLineActionTriggered();
    void CepehalometryHelpLineActionClickedSlot();
    void LinesListRowChangedSlot(int row);
    void customContextMenuRequestedLinesListSlot(QPoint position);
    void CephalometryMoveAlongLine(int state);
    void PrintSurgeryReportActionClickedSlot();
    void paintRequestedPrintSurgeryReport(QPrinter* printer);
    void TryFocusMainWindow();
    void visibilityChangedSlot(bool value);

private:
    void CreateControls();
    Geometry::Geometry* ActiveScene() const;
    void FillDefinitionList();
    void FillLandmarkList(Cephalometry::Cephalometry* tracing);
    void DeleteFloatingWindows();
    // A new picture window (frameless scroll area) with its viewer; the old ones go.
    void MakePictureWindow();
    // Sizes the picture window to its viewer, within the desktop.
    void ShowPictureWindow(bool modal);
    // Offers the results picture as a picture of the scene.
    void OfferResultsPicture(const QImage& picture);
    // The superimposition's landmark pair dialog; false when rejected.
    bool ChooseLandmarkPair(const QString& title, Cephalometry::Cephalometry* current,
                            Cephalometry::Cephalometry* compared, int* currentId, int* comparedId);
    void NotifyViews();
    void NotifyActions();
    void NotifyPictures();

    Studies::Study* study = nullptr;
    bool refreshing = false;
    bool visible = false;
    std::vector<std::wstring> definitionPaths;
    std::wstring currentDefinitionPath;
    History::HistorySet* pendingSet = nullptr;
    QScrollArea* pictureWindow = nullptr;
    ViewPictureWidget* pictureViewer = nullptr;
    CustomPictureWidget* helpPictureWindow = nullptr;
    CephalometryLiveTable* liveTable = nullptr;
    HarmonyBoxWidget* harmonyBox = nullptr;
    float harmonyValues[6] = {0, 0, 0, 0, 0, 0};
    // The empty records of external pictures the two comparison lists are given.
    Images::ExternalImageList* externalLists[2] = {nullptr, nullptr};

    QToolBox* toolBox = nullptr;
    QComboBox* definitionComboBox = nullptr;
    QPushButton* startButton = nullptr;
    QToolButton* createButton = nullptr;
    QToolButton* editButton = nullptr;
    QLabel* analysisNameLabel = nullptr;
    QListWidget* landmarkList = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* finishButton = nullptr;
    QPushButton* resultsFileButton = nullptr;
    QPushButton* resetAllButton = nullptr;
    QPushButton* resetAdjustmentsButton = nullptr;
    QCheckBox* namesCheckBox = nullptr;
    QCheckBox* helpPictureCheckBox = nullptr;
    QSlider* sliders[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    QListWidget* helpLinesList = nullptr;
    QCheckBox* moveAlongCheckBox = nullptr;
    PictureListView* currentPictureList = nullptr;
    PictureListView* comparedPictureList = nullptr;
    QAction* createAction = nullptr;
    QAction* editAction = nullptr;
    QAction* drawSoftTissueAction = nullptr;
    QAction* eraseSoftTissueAction = nullptr;
    QAction* drawHelpLineAction = nullptr;
    QAction* showPointsAction = nullptr;
    QAction* showLinesAction = nullptr;
    QAction* showSoftTissuesAction = nullptr;
    QAction* renameHelpLineAction = nullptr;
    QAction* removeHelpLineAction = nullptr;
    QAction* calibratePictureAction = nullptr;
    QAction* compareAction = nullptr;
    QAction* compareValuesAction = nullptr;
    QAction* printSurgeryReportAction = nullptr;

private:
    // What to tell when the active model set has no picture to trace: which set holds the
    // X-ray, or where pictures are added.
    QString NoCephalometryPictureText() const;
};

} // namespace Components
} // namespace Mivo
