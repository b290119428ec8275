#pragma once

#include <QString>
#include <QWizard>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QEvent;
class QImage;
class QLabel;
class QLineEdit;
class QListWidget;
class QMouseEvent;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QWizardPage;

namespace Mivo {
namespace Cephalometry {
class Cephalometry;
class CephalometryFunction;
class CephalometryLine;
class CephalometryPoint;
} // namespace Cephalometry
namespace Components {

class CephalometryHelpPicture;
class ColorPickWidget;
class GroupButton;

// The wizard's questions to the user; tests answer them. Unset members use the Qt dialogs.
struct CephalometryWizardDialogs
{
    // A file to open; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& caption, const QString& folder,
                          const QString& filter)>
        openPath;
    // A file to write; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& caption, const QString& proposed,
                          const QString& filter)>
        savePath;
    // A critical message with one OK button.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> critical;
};
CephalometryWizardDialogs& GetCephalometryWizardDialogs();

// The analysis editor: five pages that build or change an analysis definition (its name,
// landmarks, lines, functions and the landmarks' places on a help picture) in a private
// Cephalometry. The cephalometry panel runs it and, when accepted, writes the result with
// SaveDefinition.
//
// Every landmark, line and function ID equals its list position after every add, move and
// removal; a move or removal renumbers the items and rewrites every reference to them (a
// reference to a removed item becomes -1), so the pickers, which show items by position,
// and the stored references, which name them by ID, always agree.
class CephalometryWizard : public QWizard
{
    Q_OBJECT
public:
    enum Page
    {
        NamePage = 0,
        PointsPage = 1,
        LinesPage = 2,
        FunctionsPage = 3,
        HelpPicturesPage = 4
    };

    CephalometryWizard(const QString& title, QWidget* parent);
    ~CephalometryWizard() override;

    // The analysis being edited (owned by the wizard) and the text of its name field.
    Cephalometry::Cephalometry* GetCephalometry() const { return cephalometry; }
    QString GetAnalysisName() const;

    // Fills every page from a definition file; the name field takes the file name without
    // its extension.
    void OpenDefinition(const std::wstring& path);
    // Asks for the target and writes the definition there; a cancelled dialog writes nothing.
    void SaveDefinition();
    // The window title of the current page and whether Next is available.
    void RefreshPage();
    // Entry 0 "Choose type function", then the thirteen kinds, so that an index is a kind.
    void FillFunctionKinds();
    // Whether the rule of the current page lets the user go on.
    bool CanLeaveCurrentPage() const;

    // A landmark's name or symbol: white space simplified, then every blank removed.
    static QString CleanPointText(const QString& text);
    // Any other name or symbol: white space simplified, then every blank replaced by "_".
    static QString CleanText(const QString& text);

public slots:
    void OnNext();
    void OnBack();
    void OnFinish();

    void AddPointClickedSlot();
    void DoThrowChangedSlot(int state);
    void MidPointChangedSlot(int state);
    void CrosLineChangedSlot(int state);
    void DoRotateChangedSlot(int state);
    void ButtonChanged(QAbstractButton* button);
    void SavePointClickedSlot();
    void SelectPointOnClick(int row);
    void RemovePointClickedSlot();
    void MovePointUpClickedSlot();
    void MovePointDownClickedSlot();

    void AddLineClickedSlot();
    void SaveLineClickedSlot();
    void SelectLineOnClick(int row);
    void RemoveLineClickedSlot();
    void PararelToFirstChangedSlot(int state);
    void PararelToSecondChangedSlot(int state);

    void AddFunctionClickedSlot();
    void SaveFunctionClickedSlot();
    void SelectFunctionOnClick(int row);
    void RemoveFunctionClickedSlot();
    void MoveFunctionUpClickedSlot();
    void MoveFunctionDownClickedSlot();
    void FunctionIDChangedSlot(int kind);

    void FinalShowAllPointsClicked();
    void AddHelpPictureButtonClicked();
    void HelpPictureChangedSlot(int index);
    void SelectFinalOnClick(int row);
    void NextPointButtonClicked();
    void PrevPointButtonClicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    // Keeps the wizard on the points page below three landmarks and on the functions page
    // without a function, whatever the state of the Next button.
    bool validateCurrentPage() override;

private:
    void CreateNamePage();
    void CreatePointsPage();
    void CreateLinesPage();
    void CreateFunctionsPage();
    void CreateHelpPicturesPage();

    void Critical(const QString& title, const QString& text);
    // Picker fillers: the placeholder, then one entry per item of the list.
    void FillPointPicker(QComboBox* picker, const QString& placeholder, bool blankBeforeBracket) const;
    void FillLinePicker(QComboBox* picker, const QString& placeholder, bool blankBeforeBracket) const;
    void FillFunctionPicker(QComboBox* picker, const QString& placeholder) const;
    void FillLinePointPickers();
    QString LineListText(const Cephalometry::CephalometryLine& line) const;
    void SetNextEnabled(bool enabled);

    // Points page: shows the construction's pickers as its box would and sets them from the
    // point's references.
    void ShowPointConstruction(const Cephalometry::CephalometryPoint& point, bool projectionById);
    // Checks one construction box (clearing the others) and refills its pickers even when it
    // was checked already.
    void CheckConstruction(QCheckBox* box);
    // Reads the construction boxes; false after a message (shown under title).
    bool ReadConstruction(const QString& title, int32_t* function, int32_t* arg1, int32_t* arg2, float* arg3);
    void PointsAddMode();
    void LinesAddMode();
    void FunctionsAddMode();
    // Reads the argument pickers for the kind into references; false after a message.
    bool ReadArguments(int kind, bool saving, const QString& title, Cephalometry::CephalometryFunction* f);
    void FillFunctionPanel(const Cephalometry::CephalometryFunction& f);
    void MovePoint(int from, int to);
    void MoveFunction(int from, int to);

    // Add and save of the three lists. The entry of the item at row (-1: a new one) is checked
    // against the other items; false after a message. A point's entry is read into entry.
    bool ReadPointEntry(int row, const QString& name, const QString& sign,
                        Cephalometry::CephalometryPoint* entry);
    bool CheckLineEntry(int row, const QString& name, const QString& sign);
    // Writes the line panel into the line; false when the line or one of its points is missing.
    bool StoreLineEntry(const QString& name, const QString& sign, Cephalometry::CephalometryLine* l);
    // Also gives the standard value and deviation; a header's symbol is cleared.
    bool CheckFunctionEntry(int row, int kind, const QString& name, QString* sign, float* exp, float* dev);
    // Whether an item other than the one at row has the text in the field.
    template <class Item>
    static bool TakenByOther(const std::vector<Item*>& items, int row, std::wstring Item::*field,
                             const QString& text)
    {
        const std::wstring wanted = text.toStdWString();
        for (size_t i = 0; i < items.size(); ++i)
            if (int(i) != row && items[i]->*field == wanted)
                return true;
        return false;
    }

    // Moves and removals: map[old position] is the new position, -1 for the removed item.
    static std::vector<int> SwapMap(size_t count, int from, int to);
    static std::vector<int> RemovalMap(size_t remaining, int row);
    // Moves or drops a row of a list without a selection signal for the move itself.
    static void MoveListRow(QListWidget* list, int from, int to);
    static void DropListRow(QListWidget* list, int row);

    // Renumbering after list edits: map[old ID] is the new ID or -1 for a removed item.
    void RemapPoints(const std::vector<int>& map);
    void RemapLines(const std::vector<int>& map);
    void RemapFunctions(const std::vector<int>& map);
    void RenumberIds();

    // Help pictures page.
    Cephalometry::CephalometryPoint* PointOfFinalRow(int row) const;
    void StoreFinalRow(int row);
    void ShowFinalRow(int row);
    void GivePicture(int index);
    void PreparePicturesPage();

public:
    // The analysis being edited, owned.
    Cephalometry::Cephalometry* cephalometry = nullptr;
    // The help pictures of the chooser, owned; index i belongs to chooser entry i.
    std::vector<QImage*> helpPictures;
    bool fillingHelpPictures = false;
    int32_t nextPointId = 0;
    int32_t previousFinalRow = 0;
    // The picture last given to the help picture widget (its cache key), so that a refresh
    // gives it again only when the picture changed and marker 0 keeps its place.
    qint64 shownPictureKey = 0;

    QWizardPage* namePage = nullptr;
    QWizardPage* pointsPage = nullptr;
    QWizardPage* linesPage = nullptr;
    QWizardPage* functionsPage = nullptr;
    QWizardPage* picturesPage = nullptr;

    // Name page.
    QLineEdit* nameEdit = nullptr;

    // Points page.
    QLineEdit* pointNameEdit = nullptr;
    QLineEdit* pointSignEdit = nullptr;
    QLineEdit* pointDescEdit = nullptr;
    ColorPickWidget* pointColor = nullptr;
    QCheckBox* projectBox = nullptr;
    QCheckBox* midPointBox = nullptr;
    QCheckBox* crossLineBox = nullptr;
    QCheckBox* rotateBox = nullptr;
    GroupButton* constructionGroup = nullptr;
    QComboBox* linePicker = nullptr;
    QComboBox* pointPicker = nullptr;
    QComboBox* secondPointPicker = nullptr;
    QComboBox* secondLinePicker = nullptr;
    QComboBox* rotatePointPicker = nullptr;
    QComboBox* centrePicker = nullptr;
    QSpinBox* angleSpin = nullptr;
    QCheckBox* hidePointBox = nullptr;
    QPushButton* addPointButton = nullptr;
    QPushButton* savePointButton = nullptr;
    QListWidget* pointsList = nullptr;
    QPushButton* removePointButton = nullptr;
    QPushButton* pointUpButton = nullptr;
    QPushButton* pointDownButton = nullptr;

    // Lines page.
    QLineEdit* lineNameEdit = nullptr;
    QLineEdit* lineSignEdit = nullptr;
    ColorPickWidget* lineColor = nullptr;
    QComboBox* firstPointPicker = nullptr;
    QComboBox* lastPointPicker = nullptr;
    QCheckBox* perpendicularFirstBox = nullptr;
    QCheckBox* perpendicularSecondBox = nullptr;
    QCheckBox* endFirstBox = nullptr;
    QCheckBox* endSecondBox = nullptr;
    QCheckBox* parallelXBox = nullptr;
    QCheckBox* parallelYBox = nullptr;
    QCheckBox* hideLineBox = nullptr;
    QPushButton* addLineButton = nullptr;
    QPushButton* saveLineButton = nullptr;
    QListWidget* linesList = nullptr;
    QPushButton* removeLineButton = nullptr;

    // Functions page.
    QComboBox* kindPicker = nullptr;
    QLabel* functionNameLabel = nullptr;
    QLineEdit* functionNameEdit = nullptr;
    QLabel* functionSignLabel = nullptr;
    QLineEdit* functionSignEdit = nullptr;
    QLabel* argLabels[4] = {nullptr, nullptr, nullptr, nullptr};
    QComboBox* argPickers[4] = {nullptr, nullptr, nullptr, nullptr};
    QLabel* expLabel = nullptr;
    QDoubleSpinBox* expSpin = nullptr;
    QLabel* devLabel = nullptr;
    QDoubleSpinBox* devSpin = nullptr;
    QCheckBox* angleBox = nullptr;
    QPushButton* addFunctionButton = nullptr;
    QPushButton* saveFunctionButton = nullptr;
    QListWidget* functionsList = nullptr;
    QPushButton* removeFunctionButton = nullptr;
    QPushButton* functionUpButton = nullptr;
    QPushButton* functionDownButton = nullptr;

    // Help pictures page.
    QPushButton* showAllButton = nullptr;
    QPushButton* addHelpPictureButton = nullptr;
    QComboBox* helpPictureChooser = nullptr;
    QLabel* finalListLabel = nullptr;
    QListWidget* finalList = nullptr;
    QScrollArea* pictureScroll = nullptr;
    CephalometryHelpPicture* helpPicture = nullptr;
    QPushButton* prevPointButton = nullptr;
    QPushButton* nextPointButton = nullptr;
};

} // namespace Components
} // namespace Mivo
