#pragma once

#include "components/tabwidgets/appliancetabwidget.h"

#include <QString>

#include <cstdint>
#include <vector>

class QPrinter;

namespace Mivo {
namespace Brackets {
class Bracket;
}
namespace Geometry {
class GeometryObject;
}
namespace Components {

class BracketMesurementsFloatingWindow;
class BracketPositionHelper;

// The "IPA" side panel: fits brackets from the catalogue libraries to the teeth of the
// active model set and edits the bracket of one tooth at a time. It keeps no bracket data:
// every change goes through the scene or the bracket, and UpdateFromStudy refills the
// controls under the updating flag, which makes the change slots return at once.
class BracketsTabWidget : public ApplianceTabWidget
{
    Q_OBJECT

public:
    explicit BracketsTabWidget(QWidget* parent);

    void UpdateFromStudy(Studies::Study* study);
    void HidePositionWidget();
    void SetTabActive(bool value) override;

    // Enables the send button when some bracket is complete, used, from a library and
    // accepted; its caption is set again either way.
    bool UpdateSendModelButton();
    bool AreUpperBracketsAccepted();
    bool AreLowerBracketsAccepted();
    void FillBracketNumbers();
    void FillTorks();

    // The controls of the brackets alone, for the main window and the tests.
    QComboBox* GetBracketNumberChooser() const { return numberChooser; }
    QComboBox* GetTorkChooser() const { return torkChooser; }
    QPushButton* GetRefineButton() const { return refineButton; }
    QCheckBox* GetOnWireCheckBox() const { return onWireCheckBox; }
    QPushButton* GetPutOnWireButton(int which) const { return putOnWireButtons[which]; }
    DoubleSpinBox* GetDistanceEdit() const { return distanceEdit; }
    DoubleSpinBox* GetParam2Edit() const { return param2Edit; }
    DoubleSpinBox* GetParam3Edit() const { return param3Edit; }
    QWidget* GetRefineControl(int which) const { return refineControls[which]; }
    QPushButton* GetSendButton() const { return sendButton; }
    QPushButton* GetXmlButton() const { return xmlButton; }
    QPushButton* GetAcceptUpperButton() const { return acceptUpperButton; }
    QPushButton* GetAcceptLowerButton() const { return acceptLowerButton; }
    QPushButton* GetAcceptAllButton() const { return acceptAllButton; }
    QPushButton* GetMoveInButton() const { return moveInButton; }
    QPushButton* GetMoveOutButton() const { return moveOutButton; }
    QPushButton* GetMoveLeftButton() const { return moveLeftButton; }
    QPushButton* GetCopyButton() const { return copyButton; }
    QPushButton* GetPutOffButton() const { return putOffButton; }
    QPushButton* GetUsedListButton() const { return usedListButton; }
    QPushButton* GetCatalogueListButton() const { return catalogueListButton; }
    QPushButton* GetMeasurementsButton() const { return measurementsButton; }
    BracketMesurementsFloatingWindow* GetMeasurementsWindow() const { return measurementsWindow; }
    BracketPositionHelper* GetPositionWidget() const { return positionWidget; }
    const std::vector<int32_t>& GetListedNumbers() const { return listedNumbers; }
    bool IsUpdating() const { return updating; }

    // The file name of the catalogue listing, in the current folder.
    static QString CatalogueListingName() { return QStringLiteral("zamki.txt"); }
    // The used-bracket list as it is printed, one line per row.
    QString UsedBracketListText();
    // The catalogue listing as it is written.
    static QString CatalogueListingText();

signals:
    void SendModelOnServer();

public slots:
    void EditFocusInSlot(Mivo::Components::MeasurementEdit* edit);
    void visibilityChangedSlot(bool shown);
    void UseBracketChangedSlot(int state);
    void UseBracketSetChangedSlot(int index);
    void UseBracketNrChangedSlot(int index);
    void UseBracketTorkChangedSlot(int index);
    void OnSelectedSetChangedSlot();
    void XAxisChangedSlot(int state);
    void YAxisChangedSlot(int state);
    void ZAxisChangedSlot(int state);
    void AutoRotateModelChangedSlot(int state);
    void DistanseEditChangedSlot(double value, bool record);
    void Param2EditValueChangedSlot(double value, bool record);
    void Param3EditValueChangedSlot(double value, bool record);
    void AngulationEditValueChangedSlot(double value, bool record);
    void DistanseToPreviousEditValueChangedSlot(double value, bool record);
    void AcceptBracketButtonClickedSlot();
    void ResetBracketButtonClickedSlot();
    void GenerateXMLClickedSlot();
    void GeneratePDFClickedSlot();
    void GenerateJigsClickedSlot();
    void ApplyBracketSetChangedSlot(int index);
    void ShowBracketOnWireChangedSlot(int state);
    QString GetToothName(int tooth);
    void AfterPositionModeClickedSlot();
    void MoveInClickedSlot();
    void MoveOutClickedSlot();
    void PutOnWireCheckCollisionsClickedSlot();
    void PutOnWireCheckCollisionsResetPositionClickedSlot();
    void MoveLeftClickedSlot();
    void MoveRightClickedSlot();
    void MoveUpClickedSlot();
    void MoveDownClickedSlot();
    void UsedBracketListClickedSlot();
    void OnSendModelOnServerPushButtonClicked();
    void paintList(QPrinter* printer);
    void DoToothMeasurement();
    void PrepareJuxtaposition();
    void EditFocusInSlot(Mivo::Components::ToothEdit* edit);
    void AcceptAllClickedSlot();
    void AcceptUpperClickedSlot();
    void AcceptLowerClickedSlot();
    void BracketRotate(float step);
    void BracketMoveUpDown(float step);
    void BracketMoveLeftRight(float step);
    void CopyPoistionFrom();
    void PutOffBrackets();

private:
    int ActiveToothOf(const Geometry::Geometry& scene) const override;
    Brackets::Bracket* ActiveBracket() const;
    // Whether every usable bracket of the teeth firstTooth to endTooth - 1 (one jaw) is
    // accepted; false without a scene.
    bool AreJawBracketsAccepted(int firstTooth, int endTooth);
    // Accepts every used bracket of the jaw, or unaccepts them all when all were accepted.
    void ToggleJawAcceptance(int firstTooth, int endTooth);
    // Places the brackets on the arch wires, checking collisions between the teeth.
    void PutOnWire(bool resetPositions);
    // Runs a move of the position helper on the active bracket, when it and its tooth exist.
    void MoveActiveBracket(
        const std::function<void(Geometry::Geometry& scene, int tooth, Brackets::Bracket& bracket,
                                 Geometry::GeometryObject& object)>& move);
    void DisableEverything();
    void SelectTooth(int tooth, bool fromMark);

    std::vector<int32_t> listedNumbers;
    BracketPositionHelper* positionWidget = nullptr;
    BracketMesurementsFloatingWindow* measurementsWindow = nullptr;

    QComboBox* numberChooser = nullptr;
    QComboBox* torkChooser = nullptr;
    QPushButton* refineButton = nullptr;
    QCheckBox* onWireCheckBox = nullptr;
    QPushButton* putOnWireButtons[2] = {};
    DoubleSpinBox* distanceEdit = nullptr;
    DoubleSpinBox* param2Edit = nullptr;
    DoubleSpinBox* param3Edit = nullptr;
    QWidget* refineControls[2] = {};
    QPushButton* sendButton = nullptr;
    QPushButton* xmlButton = nullptr;
    QPushButton* acceptUpperButton = nullptr;
    QPushButton* acceptLowerButton = nullptr;
    QPushButton* acceptAllButton = nullptr;
    QPushButton* moveInButton = nullptr;
    QPushButton* moveOutButton = nullptr;
    QPushButton* moveLeftButton = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* putOffButton = nullptr;
    QPushButton* usedListButton = nullptr;
    QPushButton* catalogueListButton = nullptr;
    QPushButton* measurementsButton = nullptr;
    // Controls that act on the whole set, enabled with the first usable tooth.
    QList<QWidget*> setControls;
};

} // namespace Components
} // namespace Mivo
