/*
 * Declares an analysis side panel and the small page stack it builds on. Control enters by two
 * ways: SetStudy hands over the study the panel works on, and Qt signals reach the public slots.
 * Construction fills the containers of fields and named value displays, and the private Update
 * methods, one group per implementation file, refresh pages from them, so the widgets have to
 * exist before a refresh. Two keys tie the parts together: an integer code identifies measurement
 * fields, and a name identifies value displays. The Page numbers are positions in the stack, which
 * makes the order in which pages are added part of the contract.
 */
#pragma once

#include "components/settings/tabvisibility.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

// Forward declarations are enough here because these types appear only as pointers. A source file
// that calls into one of them has to include its header. QWidget is different: it is a base class
// and must be complete, which the tabvisibility.h include has to provide.
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QTabWidget;
class QTableWidget;
class QTextEdit;

namespace Mivo {
namespace Geometry {
// The class shares its name with the namespace around it, hence the spelling Geometry::Geometry in
// the declaration of Scene().
class Geometry;
}
namespace Measurements {
class Analyse;
class PARIndexAnalyse;
} // namespace Measurements
namespace Studies {
class Study;
}
namespace Components {

class LabelWidget;
class MeasurementEdit;
class PARIndexBuccalOcclusionWidget;
class PARIndexCenterlineWidget;
class PARIndexOverbiteWidget;
class PARIndexOverjetWidget;
class PARIndexSegmentSumWidget;
class TipDialog;

// Pages of which one is shown; the hidden ones take no room, so the stack is as tall as the
// page shown.
class AnalysisPageStack : public QWidget
{
public:
    // The class has no Q_OBJECT and declares no signal for a page change. Code that must react to
    // a new page has to do so where it calls setCurrentIndex.
    explicit AnalysisPageStack(QWidget* parent);
    // A page is later addressed by its position in pageList, so callers that number their pages
    // have to add them in that numbering.
    void AddPage(QWidget* page);
    void setCurrentIndex(int index);
    // Gives -1 while no page is current, so check it before using it as an array index.
    int currentIndex() const { return current; }
    // Null while current is -1, because widget() rejects negative indices.
    QWidget* currentWidget() const { return widget(current); }
    // Out-of-range indices give null instead of undefined behaviour: with 12 pages, 11 returns the
    // last one, while 12 and -1 return null. The sign is tested before the cast to size_t, which
    // would turn -1 into a huge number.
    QWidget* widget(int index) const
    {
        return index >= 0 && index < int(pageList.size()) ? pageList[size_t(index)] : nullptr;
    }
    // Cast to int so that it compares with the signed page indices without mixing signedness.
    int count() const { return int(pageList.size()); }

private:
    // Plain pointers: destroying the vector deletes no page, so the lifetime of the pages has to
    // come from elsewhere, such as Qt's parent-child ownership.
    std::vector<QWidget*> pageList;
    // -1 lies outside every valid index, so it can stand for "no page" even when pageList is
    // empty.
    int current = -1;
};

// The side panel of the model analyses of the active scene: the analysis selector, one
// page per analysis with the tooth measurement fields it reads and the values it computes,
// the Bolton verdicts, the symmetry tables, the PAR index with its pop-up editors and the
// comparison report. Everything it changes goes through the scene or an analysis, which
// record their own undo steps.
class AnalisysTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    // The pages in stack order.
    enum Page
    {
        // Numbering starts at 0 and follows the order written here, so TonnPage is 0 and
        // ModellPage is 11. Inserting or moving an entry shifts the later ones, and the order of
        // creation must shift with them.
        TonnPage,
        BoltonPage,
        AnterioPage,
        LundstromPage,
        PontPage,
        PopovichPage,
        TeethHeightsPage,
        KorkhausPage,
        SymetryPage,
        PARIndexPage,
        RusianPage,
        ModellPage,
        // Not a page but the number of pages, 12 at present. It stays correct only while it is the
        // last entry.
        PageCount
    };

    explicit AnalisysTabWidget(QWidget* parent = nullptr);
    ~AnalisysTabWidget() override;

    // Stores the study and refreshes the panel; quick leaves the page values alone.
    void SetStudy(Studies::Study* study, bool quick);
    // Null until a study has been stored.
    Studies::Study* GetStudy() const { return study; }
    // Copies the Russian page's measurements into the scene's medical-card data.
    void UpdateRusianValues();
    // Only records the flag; no refresh is started from here.
    void SetDockChanging(bool value) { dockChanging = value; }
    void SetTabActive(bool value) override;

    // Widgets, for the main window and the tests.
    QComboBox* GetAnalysisSelector() const { return analysisSelector; }
    AnalysisPageStack* GetPages() const { return pages; }
    QWidget* GetCommonFields() const { return commonFields; }
    // A separate stack from GetPages(), with its own current index: switching one does not switch
    // the other.
    AnalysisPageStack* GetResultsArea() const { return resultsArea; }
    QLabel* GetPickingLabel() const { return pickingLabel; }
    TipDialog* GetTip() const { return tip; }
    // Returned by reference, so no copy is made and the result is valid only as long as the panel.
    // The const protects the list, not the edits it points to.
    const std::vector<MeasurementEdit*>& GetMeasurementEdits() const { return measurementEdits; }
    const std::vector<MeasurementEdit*>& GetLundstromSegmentEdits() const { return lundstromSegmentEdits; }
    const std::vector<MeasurementEdit*>& GetRusianEdits() const { return rusianEdits; }
    // The first measurement field of a code, null when none.
    MeasurementEdit* FindMeasurementEdit(int32_t code) const;
    // The value display of a name (its object name), null when none.
    MeasurementEdit* GetValueDisplay(const QString& name) const;
    QTextEdit* GetBoltonVerdictView() const { return boltonVerdictView; }
    QRadioButton* GetSymetryMaxillaButton() const { return symetryMaxilla; }
    QRadioButton* GetSymetryMandibleButton() const { return symetryMandible; }
    QCheckBox* GetSymetryShowAllBox() const { return symetryShowAll; }
    QTabWidget* GetSymetryTabs() const { return symetryTabs; }
    QTableWidget* GetSymetryGridTable() const { return symetryGridTable; }
    QTableWidget* GetSymetrySpatialTable() const { return symetrySpatialTable; }
    // Buttons are numbered from 1 but stored from 0: n = 1 reads parButtons[0], n = 11 reads
    // parButtons[10], and 0 or 12 gives null. GetPARIndexLabel counts from 0, so the same n does
    // not mean the same position in both arrays.
    QPushButton* GetPARIndexButton(int n) const { return n >= 1 && n <= 11 ? parButtons[n - 1] : nullptr; }
    // Labels 0-5 the segment scores, 6-10 the component scores, 11 the total.
    LabelWidget* GetPARIndexLabel(int n) const { return n >= 0 && n < 12 ? parLabels[n] : nullptr; }
    PARIndexSegmentSumWidget* GetSegmentSumWidget() const { return segmentSumWidget; }
    PARIndexBuccalOcclusionWidget* GetBuccalOcclusionWidget() const { return buccalOcclusionWidget; }
    PARIndexOverjetWidget* GetOverjetWidget() const { return overjetWidget; }
    PARIndexOverbiteWidget* GetOverbiteWidget() const { return overbiteWidget; }
    PARIndexCenterlineWidget* GetCenterlineWidget() const { return centerlineWidget; }
    QPushButton* GetReportButton() const { return reportButton; }
    bool IsBuccalFirstSide() const { return buccalFirstSide; }

    // The highlight style sheet of the current theme.
    static QString HighlightStyle();

public slots:
    // Hovering a value: its inputs and the value itself are highlighted.
    void BoltonPartialIndexHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    // The parameter type is written with its full namespace because moc records slot signatures as
    // text; a string-based SLOT() connection has to match that spelling. The hover slots share the
    // signature of HoverSlot, which lets AddValue take the address of one as its argument.
    void BoltonPartialMaxillaIndexHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void BoltonPartialMandibleIndexHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void BoltonEntireIndexHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void BoltonEntireMaxillaIndexHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void BoltonEntireMandibleIndexHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void TonnMaxillaMeasuredHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void TonnMandibleMeasuredHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void AnterioMaxillaSpacePCHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void AnterioMaxillaSpaceIHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void AnterioMaxillaSpaceCPHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void AnterioMandibleSpacePCHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void AnterioMandibleSpaceIHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void AnterioMandibleSpaceCPHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void AnterioMaxillaWidthPCHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void AnterioMaxillaWidthIHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void AnterioMaxillaWidthCPHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void AnterioMandibleWidthPCHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void AnterioMandibleWidthIHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void AnterioMandibleWidthCPHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void LundstromMaxillaS1HoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void LundstromMaxillaS2HoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void LundstromMaxillaS3HoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void LundstromMaxillaS4HoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void LundstromMaxillaS5HoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void LundstromMaxillaS6HoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void LundstromMandibleS1HoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void LundstromMandibleS2HoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void LundstromMandibleS3HoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void LundstromMandibleS4HoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void LundstromMandibleS5HoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void LundstromMandibleS6HoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void PontUperIncisorsSimHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void PontMaxillaAnterioMeasuredHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void PontMandibleAnterioMeasuredHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void PontMaxillaPosteriorMeasuredHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void PontMandiblePosteriorMeasuredHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    // These six lack the HoverEnterInSlot suffix but have the same signature, so they can be
    // passed as a HoverSlot too.
    void PopovithMaxillaRightMeasured(Mivo::Components::MeasurementEdit* edit);
    void PopovithMandibleRightMeasured(Mivo::Components::MeasurementEdit* edit);
    void PopovithMaxillaLeftMeasured(Mivo::Components::MeasurementEdit* edit);
    void PopovithMandibleLeftMeasured(Mivo::Components::MeasurementEdit* edit);
    void PopovithUperIncisorsSum(Mivo::Components::MeasurementEdit* edit);
    void PopovithLowerIncisorsSum(Mivo::Components::MeasurementEdit* edit);
    void KorkhausUperIncisorsSimHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void KorkhausMaxillaMeasuredHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void KorkhausMandibleMeasuredHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void ModellTPWHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void ModellTDHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void ModellAngleOneSixTwoThreeHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void ModellAngleTwoSxiOneThreeHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);
    void ModellDifference3646BCAnd1626MPHoverEnterInSlot(Mivo::Components::MeasurementEdit* edit);

    void HoverLeaveInSlot(Mivo::Components::MeasurementEdit* edit);
    // Overloaded with the version taking a code, so a pointer-to-member connect has to pick one
    // explicitly, for instance with qOverload.
    void SetBackgroundColor(Mivo::Components::MeasurementEdit* edit);
    void SetBackgroundColor(int32_t code);
    void ClearAllMeasurementsEditsBackgroundColor();

    void MeasurementFocusInSlot(Mivo::Components::MeasurementEdit* edit);
    void MeasurementDoubleClickSlot(Mivo::Components::MeasurementEdit* edit);

    // The parameter has the same name as the member visible and hides it; a body that keeps this
    // name must write this->visible to reach the stored flag.
    void visibilityChangedSlot(bool visible);
    void AnalysisIndexChangedSlot(int index);

    void SymetryMaxillaMandibleClickedSlot(bool checked);
    // QTabWidget::currentChanged passes -1 when no tab is left, so the index needs a check before
    // use.
    void SymetryTabCurrentChangedSlot(int index);
    // An int because QCheckBox::stateChanged passes a Qt::CheckState value: 0 is unchecked, 2 is
    // checked.
    void SymetryShowAllStateChangedSlot(int state);
    // Has the parameters of QTableWidget::currentCellChanged. Rows and columns are -1 where there
    // is no cell, for example the previous pair on the first selection.
    void SymetryTableCurrentCellChangedSlot(int currentRow, int currentColumn, int previousRow,
                                            int previousColumn);
    void SymetryAxisFromGridClickedSlot();
    void SymetryNewAxisClickedSlot();

    // None of these slots takes an argument, so the button number is known only from which slot
    // runs; PARIndexClicked takes that number as n.
    void PARIndex1ClickedSlot();
    void PARIndex2ClickedSlot();
    void PARIndex3ClickedSlot();
    void PARIndex4ClickedSlot();
    void PARIndex5ClickedSlot();
    void PARIndex6ClickedSlot();
    void PARIndex7ClickedSlot();
    void PARIndex8ClickedSlot();
    void PARIndex9ClickedSlot();
    void PARIndex10ClickedSlot();
    void PARIndex11ClickedSlot();

    void PARIndexBuccalOcclusionWidgetApplyChangesSlot();
    void PARIndexCenterlineWidgetApplyChangesSlot();
    void PARIndexOverjetWidgetApplyChangesSlot();
    void PARIndexOverbiteWidgetApplyChangesSlot();

    void CreateJuxtapositionClicked();

private:
    using HoverSlot = void (AnalisysTabWidget::*)(MeasurementEdit*);

    // Construction (analisystabwidget.cpp).
    void CreatePages();
    // Returns the page and hands back two grid layouts through the double pointers, which are what
    // AddField and AddValue take as their first argument.
    QWidget* NewPage(Page page, QGridLayout** fields, QGridLayout** values);
    // The code is the key FindMeasurementEdit searches by. It need not be unique, since that
    // lookup returns the first match.
    MeasurementEdit* AddField(QGridLayout* grid, int32_t code);
    void AddFieldsOf(QGridLayout* grid, const Measurements::Analyse& analyse);
    // The name is the key for GetValueDisplay and SetValue, so it must be unique in the panel and
    // spelled the same in each call. Leaving hover out creates a value without a highlight
    // handler.
    MeasurementEdit* AddValue(QGridLayout* grid, const QString& caption, const char* name,
                              HoverSlot hover = nullptr);
    void CreateSymetryPage();
    void CreatePARIndexPage();

    // Refresh and page updates (analisystabwidgetpages.cpp).
    Geometry::Geometry* Scene() const;
    // Callers that need a precision other than one decimal have to pass it.
    void SetValue(const char* name, float value, int decimals = 1);
    void UpdateTonnPage();
    void UpdateAnterioPage();
    void UpdateLundstromPage();
    void UpdatePontPage();
    void UpdatePopovichPage();
    void UpdateKorkhausPage();
    void UpdateBoltonPage();
    void UpdateModellPage();
    void UpdateFields();
    // The codes can be written in braces at the call. The array behind an initializer_list may end
    // with that call, so the list must not be stored for later.
    void Highlight(MeasurementEdit* edit, std::initializer_list<int32_t> codes);

    // Symmetry and PAR index (analisystabwidgetpar.cpp).
    void UpdateSymetryPage();
    void UpdatePARIndexPage();
    Measurements::PARIndexAnalyse* CurrentPARIndex() const;
    void HidePARPopups();
    void PARIndexClicked(int n);
    void ShowSegmentSums(const std::vector<std::pair<const char*, int>>& rows, int segment);

    // A plain pointer does not notice when the study is deleted elsewhere; SetStudy has to replace
    // it before the panel is used again.
    Studies::Study* study = nullptr;
    bool updating = false;
    bool visible = false;
    bool dockChanging = false;
    bool buccalFirstSide = true;

    QComboBox* analysisSelector = nullptr;
    QLabel* pickingLabel = nullptr;
    QWidget* commonFields = nullptr;
    AnalysisPageStack* pages = nullptr;
    AnalysisPageStack* resultsArea = nullptr;
    TipDialog* tip = nullptr;
    QWidget* tipAnchor = nullptr;
    std::vector<MeasurementEdit*> measurementEdits;
    std::vector<MeasurementEdit*> lundstromSegmentEdits;
    std::vector<MeasurementEdit*> rusianEdits;
    // Holds one display per name, and names differ by case. Look up with find: operator[] on an
    // unknown name would insert a null entry.
    std::map<QString, MeasurementEdit*> valueDisplays;
    // Each measurement field's caption, shown and hidden with it.
    std::map<MeasurementEdit*, QLabel*> fieldCaptions;
    QTextEdit* boltonVerdictView = nullptr;

    QRadioButton* symetryMaxilla = nullptr;
    QRadioButton* symetryMandible = nullptr;
    QCheckBox* symetryShowAll = nullptr;
    QTabWidget* symetryTabs = nullptr;
    QTableWidget* symetryGridTable = nullptr;
    QTableWidget* symetrySpatialTable = nullptr;

    // The empty braces set all pointers to null, so GetPARIndexButton returns null, not garbage,
    // before a button exists.
    QPushButton* parButtons[11] = {};
    // Twelve entries: six segment scores, five component scores and the total, 6 + 5 + 1. The
    // bound in GetPARIndexLabel repeats this size and must change with it.
    LabelWidget* parLabels[12] = {};
    QWidget* parAnchor = nullptr;
    PARIndexSegmentSumWidget* segmentSumWidget = nullptr;
    PARIndexBuccalOcclusionWidget* buccalOcclusionWidget = nullptr;
    PARIndexOverjetWidget* overjetWidget = nullptr;
    PARIndexOverbiteWidget* overbiteWidget = nullptr;
    PARIndexCenterlineWidget* centerlineWidget = nullptr;
    QPushButton* reportButton = nullptr;
};

} // namespace Components
} // namespace Mivo
