#pragma once

#include <QDialog>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

namespace Mivo {
namespace Interview {
class Diagnostic;
}

namespace Components {

class RussianGroupBox;

// Leads the doctor through the fixed orthodontic decision tree. Every answer is written into
// the record the moment it is clicked, and the summary of question pages on the right is
// rebuilt from the record, so it always shows the path the answers open. The pages, their
// options, codes, tree items and next pages come from the tables in diagnosticwizardtables.
class DiagnosticWizard : public QDialog
{
    Q_OBJECT

public:
    // A null record gives a default one. The wizard owns the record unless it is read-only and
    // was given one; a read-only wizard disables every page. The owner, when given, is the
    // window the dialog belongs to.
    DiagnosticWizard(Interview::Diagnostic* record, void* context, bool readOnly, QWidget* owner = nullptr);
    ~DiagnosticWizard() override;

    // 1366 x 768 on a desktop at least that large, else 800 x 600.
    static QSize SizeForDesktop(const QSize& desktop);

    Interview::Diagnostic* Record() const { return record; }
    bool IsReadOnly() const { return readOnly; }
    // Items numbered 1 to 125 in creation order.
    QTreeWidgetItem* TreeItem(int number) const;
    QTreeWidget* Tree() const { return tree; }
    QScrollArea* ScrollArea() const { return scrollArea; }
    QWidget* ActivePage() const { return activePage; }
    // The page stems of the summary last built, top to bottom.
    const std::vector<std::string>& SummaryPath() const { return summaryPath; }
    // The widget of a page of the summary last built, or null; named "Create" + stem + "Page".
    QWidget* PageWidget(const std::string& stem) const;

    // Builds the summary from the record, keeps it as the current page and returns it.
    QWidget* CreateDiagnosticPage(QWidget* parent);

public slots:
    void NextItemClickedSlot();
    void NextTopicClickedSlot();
    void PrevItemClickedSlot();
    void PrevTopicClickedSlot();
    void myItemClicked(QTreeWidgetItem* item, int column);
    void myItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onCloseDialog();
    void ValidateAndAccept();
    void ReDrawItem(QTreeWidgetItem* item);

    void SaveProblems(QAbstractButton* button);
    void Save5(int state);
    void Save5(bool checked);
    void Save5(QAbstractButton* button);
    void ChooseNextForItem5();

private:
    struct PageWidgets
    {
        QWidget* page = nullptr;
        std::vector<QAbstractButton*> options;
        std::vector<QCheckBox*> checks;
    };

    QWidget* BuildPage(const std::string& stem, QWidget* parent);
    QWidget* CreateQuestionPage(const std::string& stem, QWidget* parent);
    QWidget* CreateCheckPage(const std::string& stem, QWidget* parent);
    QWidget* CreateDiagnosisPage(const std::string& stem, QWidget* parent);
    QWidget* CreateProblemsPage(QWidget* parent);
    QWidget* CreateItem5Page(QWidget* parent);
    QWidget* FinishPage(const std::string& stem, QWidget* page);

    // The answer of a question page and the save of a check-box page.
    void AnswerClicked(const std::string& stem);
    void CheckBoxesChanged(const std::string& stem);
    // Replaces the summary after an answer: the old one may still be delivering the click.
    void RebuildAndScroll();
    void InstallSummary();
    void SetItemVisible(int number, bool visible);

    Interview::Diagnostic* record = nullptr;
    std::unique_ptr<Interview::Diagnostic> ownedRecord;
    bool readOnly = false;
    bool redrawing = false;
    QWidget* currentPage = nullptr;
    QWidget* activePage = nullptr;
    QTreeWidget* tree = nullptr;
    QScrollArea* scrollArea = nullptr;
    std::vector<QTreeWidgetItem*> treeItems;
    std::vector<QTreeWidgetItem*> items;
    QPushButton* prevTopicButton = nullptr;
    QPushButton* prevItemButton = nullptr;
    QPushButton* nextItemButton = nullptr;
    QPushButton* nextTopicButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;

    std::map<std::string, PageWidgets> pages;
    std::vector<std::string> summaryPath;

    // The bite problems page: class, origin, and the five problem boxes with their options.
    std::vector<QAbstractButton*> classButtons;
    std::vector<QAbstractButton*> originButtons;
    QWidget* originBox = nullptr;
    std::vector<RussianGroupBox*> problemBoxes;
    std::vector<std::vector<QAbstractButton*>> problemButtons;

    // The kid dental defect list.
    std::vector<QCheckBox*> defectChecks;
    RussianGroupBox* lackOfTeethBox = nullptr;
    RussianGroupBox* crowdingBox = nullptr;
    std::vector<QAbstractButton*> lackOfTeethButtons;
    std::vector<QAbstractButton*> crowdingButtons;
};

} // namespace Components
} // namespace Mivo
