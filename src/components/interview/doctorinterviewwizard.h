#pragma once

#include "components/interview/topictreewizard.h"
#include "geometry/geometryparameters.h"

#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTextEdit;
class QTreeWidgetItem;

namespace Mivo {
namespace Interview {
class DoctorInterview;
}

namespace Components {

class InterviewToothPicker;

// The clinical study: the doctor's own examination before treatment, fourteen topics in a
// tree with the page of the selected one on the right. Answers go into the record as they
// are given; the tree colours every topic by how complete its answer is.
class DoctorInterviewWizard : public TopicTreeWizard
{
    Q_OBJECT

public:
    // A null record gives a new one. The wizard owns its record unless it is read-only and
    // was given one; a read-only wizard shows the answers and changes nothing.
    DoctorInterviewWizard(Interview::DoctorInterview* record, QWidget* parent, bool readOnly);
    ~DoctorInterviewWizard() override;

    // A caller that keeps the record copies it after exec() and before deleting the wizard.
    Interview::DoctorInterview* GetDoctorInterview() const;

    // The scale every tooth chart of the pages is built with.
    float ToothChartScale() const { return toothChartScale; }
    QWidget* ActivePage() const { return shownPage; }
    // The fifteen tree items in tree order: the overview, then the topics 1 to 14.
    const std::vector<QTreeWidgetItem*>& Items() const { return navigationItems; }

    void UpdateItemColors() override;

    // Page builders: each builds its page from the record, with the given parent.
    QWidget* CreateClinicalStudyPage(QWidget* parent);
    QWidget* CreateSpeechPage(QWidget* parent);
    QWidget* CreateFaceProportionPage(QWidget* parent);
    QWidget* CreateGingivalSmilePage(QWidget* parent);
    QWidget* CreateDuringSmilePage(QWidget* parent);
    QWidget* CreateBlackSmilePage(QWidget* parent);
    QWidget* CreateMandibleMotionPage(QWidget* parent);
    QWidget* CreateTeethProportionPage(QWidget* parent);
    QWidget* CreateGingivaConstructionPage(QWidget* parent);
    QWidget* CreateOralHygienePage(QWidget* parent);
    QWidget* CreateProfessionalHygienisationPage(QWidget* parent);
    QWidget* CreateNeseseryTreatmentPage(QWidget* parent);
    QWidget* CreateInflammationsPage(QWidget* parent);
    QWidget* CreateOtherNotesPage(QWidget* parent);
    QWidget* CreateRtgPage(QWidget* parent);

    // Savers: each stores the controls of its topic while its page is shown.
    void SaveSpeech();
    void SaveFaceProportion();
    void SaveGingivalSmile();
    void SaveDuringSmile();
    void SaveBlackSmile();
    void SaveMandibleMotion();
    void SaveTeethProportion();
    void SaveGingivaConstruction();
    void SaveOralHygiene();
    void SaveProfessionalHygienisation();
    void SaveNeseseryTreatment();
    void SaveInflammations();
    void SaveOtherNotes();
    void SaveRtg();

public slots:
    void ShowColorClickedSlot(int);
    void ShowOnlyCompletedClickedSlot(int);
    void allowchange();

    void SpeechButtonGroupClicked(int);
    void FaceProportionButtonGroupClicked(int);
    void GingivalSmileButtonGroupClicked(int);
    void DuringSmileButtonGroupClicked(int);
    void BlackSmileButtonGroupClicked(int);
    void MandibleMotionButtonGroupClicked(int);
    void TeethProportionButtonGroupClicked(int);
    void GingivaConstructionButtonGroupClicked(int);
    void OralHygieneGroupClicked(int);
    void ProfessionalHygienisationButtonGroupClicked(int);
    void NeseseryTreatmentGroupClicked(int);
    void GingivitisButtonGroupClicked(int);
    void PeriodontitisButtonGroupClicked(int);
    void OtherNotesButtonGroupClicked(int);

    void SpeechDescriptionChanged();
    void FaceProportionDescriptionChanged();
    void GingivalSmileDescriptionChanged();
    void MandibleMotionDescriptionChanged();
    void TeethProportionDescriptionChanged();
    void GingivaConstructionDescriptionChanged();
    void NeseseryTreatmentDescriptionChanged();
    void GingivitisDescriptionChanged();
    void PeriodontitisDescriptionChanged();
    void DifferentRtgTextChanged(const QString& text);
    void RtgButtonGroupClicked(int);

    void NeseseryTreatmentToothPicked(Mivo::Geometry::GeometryParameters::eTOOTH_MEASUREMENT tooth);
    void GingivitisToothPicked(Mivo::Geometry::GeometryParameters::eTOOTH_MEASUREMENT tooth);
    void PeriodontitisToothPicked(Mivo::Geometry::GeometryParameters::eTOOTH_MEASUREMENT tooth);
    void RtgToothPicked(Mivo::Geometry::GeometryParameters::eTOOTH_MEASUREMENT tooth);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    // The answers with option buttons: topics 1 to 13, topic 12 as its two halves.
    enum Choice
    {
        SpeechChoice,
        FaceProportionChoice,
        GingivalSmileChoice,
        DuringSmileChoice,
        BlackSmileChoice,
        MandibleMotionChoice,
        TeethProportionChoice,
        GingivaConstructionChoice,
        OralHygieneChoice,
        ProfessionalHygienisationChoice,
        NeseseryTreatmentChoice,
        GingivitisChoice,
        PeriodontitisChoice,
        OtherNotesChoice,
        ChoiceCount
    };

    // The controls of one answer while its page is shown.
    struct ChoiceControls
    {
        QPointer<QGroupBox> box;
        std::vector<QPointer<QRadioButton>> options;
        QPointer<QButtonGroup> group;
        QPointer<QTextEdit> description;
        QPointer<InterviewToothPicker> chart;
    };

    QWidget* NewPage(QWidget* parent);
    // Fills the box of a choice answer: options, description, tooth chart, read-only state.
    void FillChoiceBox(Choice choice, QGroupBox* box);
    QWidget* CreateChoicePage(Choice choice, QWidget* parent);
    QWidget* BuildTopicPage(int position, QWidget* parent) override;
    void SaveChoice(Choice choice);
    void SaveTopicPage(int topic) override;
    void ChoiceAnswered(Choice choice);
    void ShowDescriptionFor(Choice choice);
    void DescriptionChanged(Choice choice);
    void ToothPicked(Choice choice, int tooth);
    bool CanSave() const;

    Interview::DoctorInterview* record = nullptr;
    std::unique_ptr<Interview::DoctorInterview> ownedRecord;
    float toothChartScale = 1.0f;

    // The page of every tree item while it is shown (the topic pages also inside the overview).
    std::array<QPointer<QWidget>, 15> pages;
    std::array<ChoiceControls, ChoiceCount> choices;
    QPointer<QGroupBox> inflammationsBox;
    QPointer<QGroupBox> rtgBox;
    QPointer<QCheckBox> rtgPantomogram;
    QPointer<QCheckBox> rtgCephalogram;
    QPointer<InterviewToothPicker> rtgTeethChart;
    QPointer<QCheckBox> rtgJointsClosed;
    QPointer<QCheckBox> rtgJointsOpen;
    QPointer<QCheckBox> rtgVolumetricMaxilla;
    QPointer<QCheckBox> rtgVolumetricMandible;
    QPointer<QLineEdit> differentRtg;
};

} // namespace Components
} // namespace Mivo
