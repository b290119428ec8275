#pragma once

#include <QPolygon>
#include <QString>
#include <QWidget>

#include <vector>

class QAction;
class QMenu;

namespace Mivo {
namespace Components {

class RusianCardWizard;

// The enlarged schematic of the one tooth picked in the card's tooth formula: a square divided
// into four, five or six regions by the tooth's group, each with its one-letter code. A region
// is picked by mouse or the Left/Right keys and coded from the context menu or with a Cyrillic
// letter key. The widget never touches the card record: the wizard's ChangeTooth moves codes
// between the record and LoadCodes.
class RusianTooth : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRegionCount = 6;

    RusianTooth(int group, QWidget* focusPartner, QWidget* parent = nullptr);
    ~RusianTooth() override;

    void SetDialog(RusianCardWizard* dialog) { this->dialog = dialog; }
    RusianCardWizard* Dialog() const { return dialog; }
    void SetTooth(int number);
    // Regions 1 to 6 in order; no repaint (the dialog repaints).
    void LoadCodes(const std::vector<std::wstring>& codes);
    // Into the selected region when it is 1 to 6.
    void SetCode(const std::wstring& code);

    const std::wstring& Code(int region) const; // 1 to 6
    std::vector<std::wstring> Codes() const;
    int Tooth() const { return toothNumber; }
    int PreviousTooth() const { return previousTooth; }
    int Group() const { return group; }
    int SelectedRegion() const { return selectedRegion; }
    void SetSelectedRegion(int region) { selectedRegion = region; }
    QMenu* ContextMenu() const { return contextMenu; }

    // The group (1, 2 or 3) of one of the 52 FDI numbers; 0 for any other number.
    static int GroupOf(int number);
    // The region count of a group; 0 for none.
    static int RegionCount(int group);
    // The outline of a region of a group at a widget size (empty when the group lacks it).
    static QPolygon RegionOutline(int group, int region, const QSize& size);
    // Where the code of a region starts its baseline: the rounded mean of the outline's corners.
    static QPoint LabelPoint(int group, int region, const QSize& size);

public slots:
    void ActionTriggered(QAction* action);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ComputeOutlines();

    QWidget* focusPartner = nullptr;
    int group = -1;
    QMenu* contextMenu = nullptr;
    int selectedRegion = 0;
    int toothNumber = -1;
    int previousTooth = -1;
    std::wstring codes[kRegionCount];
    std::vector<QPolygon> outlines[4]; // by group 1 to 3
    RusianCardWizard* dialog = nullptr;
};

} // namespace Components
} // namespace Mivo
