#pragma once

#include "components/interview/topictreewizard.h"

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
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
class DiagnosticWizard : public TopicTreeWizard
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
    // Items numbered 1 to 125 in creation order.
    QTreeWidgetItem* TreeItem(int number) const;
    QWidget* ActivePage() const { return activePage; }
    // The page stems of the summary last built, top to bottom.
    const std::vector<std::string>& SummaryPath() const { return summaryPath; }
    // The widget of a page of the summary last built, or null; named "Create" + stem + "Page".
    QWidget* PageWidget(const std::string& stem) const;

    // Builds the summary from the record, keeps it as the current page and returns it.
    QWidget* CreateDiagnosticPage(QWidget* parent);

    // Every page of the summary by its stem: its named builder, and the named slot its options
    // are connected to (an answer slot for option groups, a save slot for check boxes).
    struct NamedPage
    {
        const char* stem;
        QWidget* (DiagnosticWizard::*builder)(QWidget* parent);
        void (DiagnosticWizard::*answer)(QAbstractButton* button);
        void (DiagnosticWizard::*save)(int state);
    };
    static const std::vector<NamedPage>& NamedPages();

public slots:
    // Rebuilds the summary from the record, whatever the item: the answers are in the record.
    void ReDrawItem(QTreeWidgetItem* item) override;

    void SaveProblems(QAbstractButton* button);
    void Save5(int state);
    void Save5(bool checked);
    void Save5(QAbstractButton* button);
    void ChooseNextForItem5();

    // The answer slots of the question pages (stem + "ButtonGroupClicked"): each stores the
    // code of its page's selected option, updates the tree and rebuilds the summary.
    void AgeButtonGroupClicked(QAbstractButton* button);
    void MatureDefectButtonGroupClicked(QAbstractButton* button);
    void MatureDentalAddDisasesButtonGroupClicked(QAbstractButton* button);
    void ItemMatureDentalAddDisasesTreatmentButtonGroupClicked(QAbstractButton* button);
    void ItemMatureDentalAddDisasesTreatmentAddDevicesButtonGroupClicked(QAbstractButton* button);
    void ItemMatureDentalNoAddDisasesTreatmentButtonGroupClicked(QAbstractButton* button);
    void ItemMatureDentalNoAddDisasesTreatmentAddDevicesButtonGroupClicked(QAbstractButton* button);
    void MatureSkeletalSurgeryButtonGroupClicked(QAbstractButton* button);
    void MatureSkeletalNoSurgeryTreatmentButtonGroupClicked(QAbstractButton* button);
    void ItemMatureSkeletalNoSurgeryTreatmentAddDevicesButtonGroupClicked(QAbstractButton* button);
    void ItemKidDefectButtonGroupClicked(QAbstractButton* button);
    void ItemKidDentalEndGrowthButtonGroupClicked(QAbstractButton* button);
    void ItemKidDentalEndGrowthAddDiseasesButtonGroupClicked(QAbstractButton* button);
    void ItemKidDentalEndGrowthAddDiseasesTreatmentButtonGroupClicked(QAbstractButton* button);
    void ItemKidDentalEndGrowthAddDiseasesTreatmentAddDevicesButtonGroupClicked(QAbstractButton* button);
    void ItemKidDentalEndGrowthNoAddDiseasesTreatmentButtonGroupClicked(QAbstractButton* button);
    void ItemKidDentalEndGrowthNoAddDiseasesTreatmentAddDevicesButtonGroupClicked(QAbstractButton* button);
    void ItemKidSkeletalTreatmentEffectivnesButtonGroupClicked(QAbstractButton* button);
    void ItemKidSkeletalTreatmentEffectivnesEndGrowthButtonGroupClicked(QAbstractButton* button);
    void ItemKidSkeletalTreatmentEffectivnesEndGrowthSurgeryButtonGroupClicked(QAbstractButton* button);
    void
    ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentButtonGroupClicked(QAbstractButton* button);
    void ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentAddDevicesButtonGroupClicked(
        QAbstractButton* button);
    void ItemKidSkeletalTreatmentEffectivnesNoEndGrowthSurgeryButtonGroupClicked(QAbstractButton* button);
    void ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryTreatmentButtonGroupClicked(
        QAbstractButton* button);
    void ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemButtonGroupClicked(
        QAbstractButton* button);
    void
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentButtonGroupClicked(
        QAbstractButton* button);
    void
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentAddDevicesButtonGroupClicked(
        QAbstractButton* button);
    void
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentButtonGroupClicked(
        QAbstractButton* button);
    void
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmentButtonGroupClicked(
        QAbstractButton* button);
    void
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmentAddDevicesButtonGroupClicked(
        QAbstractButton* button);
    void
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatmentButtonGroupClicked(
        QAbstractButton* button);
    void
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatmentAddDevicesButtonGroupClicked(
        QAbstractButton* button);
    void ItemKidSkeletalNoTreatmentEffectivnesSurgeryButtonGroupClicked(QAbstractButton* button);
    void
    ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentButtonGroupClicked(QAbstractButton* button);
    void ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentButtonGroupClicked(
        QAbstractButton* button);
    void ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentAddDevicesButtonGroupClicked(
        QAbstractButton* button);
    void ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentButtonGroupClicked(
        QAbstractButton* button);
    void
    ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentAddDevicesButtonGroupClicked(
        QAbstractButton* button);
    void DefectTypeButtonGroupClicked(QAbstractButton* button);
    void ItemNarowJawOrtoButtonGroupClicked(QAbstractButton* button);
    void ItemNarowJawOrtoAgeButtonGroupClicked(QAbstractButton* button);
    void ItemClass3OrtoButtonGroupClicked(QAbstractButton* button);
    void ItemClass3OrtoMxMnButtonGroupClicked(QAbstractButton* button);
    void ItemClass3OrtoMxAgeButtonGroupClicked(QAbstractButton* button);
    void ItemClass3OrtoMnFamilyButtonGroupClicked(QAbstractButton* button);
    void ItemClass2OrtoButtonGroupClicked(QAbstractButton* button);
    void ItemClass2OrtoDuringPubertyButtonGroupClicked(QAbstractButton* button);
    void ItemClass2OrtoDuringNoPubertyWasButtonGroupClicked(QAbstractButton* button);
    void ItemClass2OrtoDuringNoPubertyWasCamuflageButtonGroupClicked(QAbstractButton* button);
    void ItemDifferentOrtoButtonGroupClicked(QAbstractButton* button);
    void ItemDifferentOrtoPubertyButtonGroupClicked(QAbstractButton* button);
    void ItemDifferentOrtoNoPubertyCamuflageButtonGroupClicked(QAbstractButton* button);
    // The save slots of the check-box pages: each stores its page's boxes and shows the leaf.
    void SaveItemClass3NoOrto(int state);
    void SaveItemClass3OrtoMxAgeLess10(int state);
    void SaveItemClass3OrtoMxAgeAbove10(int state);
    void SaveItemClass3OrtoMnFamilyYes(int state);
    void SaveItemClass3OrtoMnFamilyNo(int state);
    void SaveItemNarowJawOrtoAge11(int state);
    void SaveItemNarowJawOrtoAge1115(int state);
    void SaveItemNarowJawOrtoAge15(int state);
    void SaveItemNarowJawOrtoIrrelevantAge(int state);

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

    // The named page builders: each builds its page from the tables ("Create" + stem + "Page").
    QWidget* CreateAgePage(QWidget* parent);
    QWidget* CreateMatureDefectPage(QWidget* parent);
    QWidget* CreateMatureDentalAddDisasesPage(QWidget* parent);
    QWidget* CreateItemMatureDentalAddDisasesTreatmentPage(QWidget* parent);
    QWidget* CreateItemMatureDentalAddDisasesTreatmentAddDevicesPage(QWidget* parent);
    QWidget* CreateItemMatureDentalNoAddDisasesTreatmentPage(QWidget* parent);
    QWidget* CreateItemMatureDentalNoAddDisasesTreatmentAddDevicesPage(QWidget* parent);
    QWidget* CreateMatureSkeletalSurgeryPage(QWidget* parent);
    QWidget* CreateMatureSkeletalNoSurgeryTreatmentPage(QWidget* parent);
    QWidget* CreateItemMatureSkeletalNoSurgeryTreatmentAddDevicesPage(QWidget* parent);
    QWidget* CreateItemKidDefectPage(QWidget* parent);
    QWidget* CreateItemKidDentalEndGrowthPage(QWidget* parent);
    QWidget* CreateItemKidDentalEndGrowthAddDiseasesPage(QWidget* parent);
    QWidget* CreateItemKidDentalEndGrowthAddDiseasesTreatmentPage(QWidget* parent);
    QWidget* CreateItemKidDentalEndGrowthAddDiseasesTreatmentAddDevicesPage(QWidget* parent);
    QWidget* CreateItemKidDentalEndGrowthNoAddDiseasesTreatmentPage(QWidget* parent);
    QWidget* CreateItemKidDentalEndGrowthNoAddDiseasesTreatmentAddDevicesPage(QWidget* parent);
    QWidget* CreateItemKidSkeletalTreatmentEffectivnesPage(QWidget* parent);
    QWidget* CreateItemKidSkeletalTreatmentEffectivnesEndGrowthPage(QWidget* parent);
    QWidget* CreateItemKidSkeletalTreatmentEffectivnesEndGrowthSurgeryPage(QWidget* parent);
    QWidget* CreateItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentPage(QWidget* parent);
    QWidget*
    CreateItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentAddDevicesPage(QWidget* parent);
    QWidget* CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthSurgeryPage(QWidget* parent);
    QWidget* CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryTreatmentPage(QWidget* parent);
    QWidget* CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPage(
        QWidget* parent);
    QWidget*
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentPage(
        QWidget* parent);
    QWidget*
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentAddDevicesPage(
        QWidget* parent);
    QWidget*
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentPage(
        QWidget* parent);
    QWidget*
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmentPage(
        QWidget* parent);
    QWidget*
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmentAddDevicesPage(
        QWidget* parent);
    QWidget*
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatmentPage(
        QWidget* parent);
    QWidget*
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatmentAddDevicesPage(
        QWidget* parent);
    QWidget* CreateItemKidSkeletalNoTreatmentEffectivnesSurgeryPage(QWidget* parent);
    QWidget* CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentPage(QWidget* parent);
    QWidget* CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentPage(QWidget* parent);
    QWidget*
    CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentAddDevicesPage(QWidget* parent);
    QWidget*
    CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentPage(QWidget* parent);
    QWidget*
    CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentAddDevicesPage(
        QWidget* parent);
    QWidget* CreateDefectTypePage(QWidget* parent);
    QWidget* CreateItemNarowJawOrtoPage(QWidget* parent);
    QWidget* CreateItemNarowJawOrtoAgePage(QWidget* parent);
    QWidget* CreateItemClass3OrtoPage(QWidget* parent);
    QWidget* CreateItemClass3OrtoMxMnPage(QWidget* parent);
    QWidget* CreateItemClass3OrtoMxAgePage(QWidget* parent);
    QWidget* CreateItemClass3OrtoMnFamilyPage(QWidget* parent);
    QWidget* CreateItemClass2OrtoPage(QWidget* parent);
    QWidget* CreateItemClass2OrtoDuringPubertyPage(QWidget* parent);
    QWidget* CreateItemClass2OrtoDuringNoPubertyWasPage(QWidget* parent);
    QWidget* CreateItemClass2OrtoDuringNoPubertyWasCamuflagePage(QWidget* parent);
    QWidget* CreateItemDifferentOrtoPage(QWidget* parent);
    QWidget* CreateItemDifferentOrtoPubertyPage(QWidget* parent);
    QWidget* CreateItemDifferentOrtoNoPubertyCamuflagePage(QWidget* parent);
    QWidget* CreateItemClass3NoOrtoPage(QWidget* parent);
    QWidget* CreateItemClass3OrtoMxAgeLess10Page(QWidget* parent);
    QWidget* CreateItemClass3OrtoMxAgeAbove10Page(QWidget* parent);
    QWidget* CreateItemClass3OrtoMnFamilyYesPage(QWidget* parent);
    QWidget* CreateItemClass3OrtoMnFamilyNoPage(QWidget* parent);
    QWidget* CreateItemNarowJawOrtoAge11Page(QWidget* parent);
    QWidget* CreateItemNarowJawOrtoAge1115Page(QWidget* parent);
    QWidget* CreateItemNarowJawOrtoAge15Page(QWidget* parent);
    QWidget* CreateItemNarowJawOrtoIrrelevantAgePage(QWidget* parent);
    QWidget* CreateDiagnosisTreatPage(QWidget* parent);
    QWidget* CreateDiagnosisNoTreatPage(QWidget* parent);
    QWidget* CreateDiagnosisNoTreatDevicePage(QWidget* parent);
    QWidget* CreateDiagnosisNoTreatTemporaryPage(QWidget* parent);
    QWidget* CreateDiagnosisWaitForPubertyPage(QWidget* parent);
    QWidget* CreateItemClass2OrtoSurgeryPage(QWidget* parent);
    QWidget* CreateItemClass2OrtoCamuflagePage(QWidget* parent);
    QWidget* CreateDiagnosisAnteriorCrossbitePage(QWidget* parent);
    QWidget* CreateItemDifferentOrtoSurgeryPage(QWidget* parent);
    QWidget* CreateItemDifferentOrtoCamuflagePage(QWidget* parent);

    // The answer of a question page and the save of a check-box page.
    void AnswerClicked(const std::string& stem);
    void CheckBoxesChanged(const std::string& stem);
    // Replaces the summary after an answer: the old one may still be delivering the click.
    void RebuildAndScroll();
    void InstallSummary();
    void SetItemVisible(int number, bool visible);

    Interview::Diagnostic* record = nullptr;
    std::unique_ptr<Interview::Diagnostic> ownedRecord;
    QWidget* currentPage = nullptr;
    QWidget* activePage = nullptr;
    std::vector<QTreeWidgetItem*> treeItems;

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
