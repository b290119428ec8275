#pragma once

#include "components/card/rusiancardpageslist.h"
#include "components/card/rusiancardpageslist21.h"
#include "components/card/rusiancardpageslistclosing.h"
#include "components/interview/topictreewizard.h"
#include "studies/rusiancarddata.h"

#include <QColor>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QTimeEdit;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

namespace Mivo {
namespace Studies {
class Study;
}

namespace Components {

class RusianCardDateEdit;
class RusianCardPageBuilder;
struct RusianCardPageState;
class RussianArcPicture;
class RussianGroupBox;
class RusianTable;
class RussianJurnalPicture;
class RusianTooth;
class RussianToothPicture;
class ViewPictureWidget;

// The modal dialog in which the doctor fills the Russian orthodontic medical card: the tree of
// the card's sections on the left, the page of the current section on the right, in the frame
// of the interview wizards with the colour options below the page. Only the page
// of the current entry exists; it is built from the card record when its entry becomes current
// and written back into the record when another entry becomes current or the dialog closes, so
// the record is the one place where two pages showing the same item meet.
//
// The entries, their page builders and their savers come from one table (Entries()); a page
// builder of the table that is not written yet gives a titled empty group box holding the
// pages of the entries below it, and an entry without a saver writes nothing back.
class RusianCardWizard : public TopicTreeWizard
{
    Q_OBJECT

public:
    using FillState = Studies::RusianCardData::FillState;
    using PageBuilder = QWidget* (RusianCardWizard::*)(QWidget* parent);
    using PageSaver = void (RusianCardWizard::*)();

    // One tree entry. key names the card item ("17.1"), or "card", "passport" and "frontal"
    // for the entries that are no numbered item; parent is the key of the entry above it
    // (null for a topic). A null builder gives the empty section page; a null saver writes
    // nothing back. A builder makes its page a child of the given parent and nests the pages
    // of the entries below it with BuildEntryPage; a saver of a section runs the savers of
    // the sections it nests.
    struct Entry
    {
        const char* key;
        const char* parent;
        const char* text;
        bool toolTip;
        PageBuilder builder;
        PageSaver saver;
    };
    static constexpr int kEntryCount = 103;
    static const std::vector<Entry>& Entries();
    // The entry of a key; -1 when none.
    static int EntryIndex(const char* key);

    // A null card gives the wizard a new, empty card of its own, which the caller takes back
    // with Card() after the dialog (the wizard never deletes a card).
    RusianCardWizard(Studies::Study* study, Studies::RusianCardData* card, const QString& title,
                     QWidget* parent);
    ~RusianCardWizard() override;

    // The fill state and colour of a tree entry as the tree shows it; false (an invalid
    // colour) for the whole-card entry, which has none.
    static bool SectionState(const Studies::RusianCardData& card, int entry, FillState& state);
    static QColor SectionColor(const Studies::RusianCardData& card, int entry);

    Studies::RusianCardData* Card() const { return card; }
    Studies::Study* GetStudy() const { return study; }
    QScrollArea* PageArea() const { return scrollArea; }
    QWidget* CurrentPage() const { return currentPage; }
    QTreeWidgetItem* EntryItem(int entry) const;
    // The entry of a tree item; -1 for none.
    int EntryOf(const QTreeWidgetItem* item) const;
    // The page of an entry while it exists (also nested inside another entry's page).
    QWidget* EntryPage(int entry) const;
    QPushButton* PrevTopicButton() const { return prevTopicButton; }
    QPushButton* PrevItemButton() const { return prevItemButton; }
    QPushButton* NextItemButton() const { return nextItemButton; }
    QPushButton* NextTopicButton() const { return nextTopicButton; }
    QCheckBox* ShowColorsBox() const { return showColorsBox; }
    QCheckBox* ShowOnlyUnfilledBox() const { return showOnlyUnfilledBox; }

    // Replace one entry's builder or saver of this wizard (tests watch the page life with them).
    void SetPageBuilder(int entry, std::function<QWidget*(QWidget*)> builder);
    void SetPageSaver(int entry, std::function<void()> saver);

    // The entries whose savers run when the page of an entry is left, in order.
    static std::vector<int> SaversOnLeave(int entry);
    // The entries whose pages the whole-card and passport-part pages stack.
    static std::vector<int> WholeCardEntries();
    static std::vector<int> PassportPartEntries();

    // Switches the page area to the page of item (none: only writes the shown page back).
    void ReDrawItem(QTreeWidgetItem* item) override;
    void UpdateTreeColors();

    // The page of an entry built from the card record (the entry's builder) and recorded as
    // the entry's page; used by the page area and by pages that nest other pages.
    QWidget* BuildEntryPage(int entry, QWidget* parent);

    // The controls of the X-ray findings that exclude each other (22.1.1, 22.1.2, 22.1.4),
    // set by the builders of those pages, which then call ConnectXrayChoices.
    struct XrayChoices
    {
        QPointer<QCheckBox> asymmetryUp, asymmetryDown, asymmetryTmj, asymmetryNone;
        QPointer<QCheckBox> cleftPalate, cleftNone;
        QPointer<RussianGroupBox> cleftProcess;
        QPointer<QCheckBox> atrophyNone;
        QPointer<QLineEdit> atrophyArea;
    };
    XrayChoices& GetXrayChoices() { return xrayChoices; }
    void ConnectXrayChoices();

    // Page builders of this frame.
    QWidget* CreateItemMedicalCard(QWidget* parent);
    QWidget* CreateItemPassportPart(QWidget* parent);
    QWidget* CreateItem21_3(QWidget* parent);
    void SaveItem21_3();

    // Tooth anomalies (21.2.3) and the tooth formula (21.2.4).
    QWidget* CreateItem20_2_3(QWidget* parent);
    void SaveItem20_2_3();
    QWidget* CreateItem20_2_4(QWidget* parent);
    RusianTable* UpperAnomalyTable() const;
    RusianTable* LowerAnomalyTable() const;
    RussianToothPicture* ToothPicture() const;
    RusianTooth* ToothWidget() const;
    // --- Card pages of items 1 to 20 ---
    // Thin wrappers over the page tables (rusiancardpages.cpp): CreateItem<N> builds the page
    // of its entry from the card record, SaveItem<N> writes it back.
#define RUSIAN_CARD_PAGE_DECLARE(n, key)                                                                     \
    QWidget* CreateItem##n(QWidget* parent);                                                                 \
    void SaveItem##n();
    RUSIAN_CARD_PAGES(RUSIAN_CARD_PAGE_DECLARE)
#undef RUSIAN_CARD_PAGE_DECLARE
    // Clears the combo box and appends "Выбрать" and the ICD-10 rows.
    static void FillCodeComboBox(QComboBox* combo);
    // The rows FillCodeComboBox appends, "Выбрать" first.
    static const std::vector<QString>& CodeRows();

public slots:
    void PickPicture();
    void Pick2Picture();
    void Item16FromMedicalOrganizationCodeComboBoxChanged(int index);

private:
    friend class RusianCardPageBuilder;
    // Runs the picture pick dialog; false when nothing usable was picked.
    bool PickStudyPicture(QImage& image);
    std::shared_ptr<RusianCardPageState> pageState;
    // --- end of Card pages of items 1 to 20 ---

    // --- Card pages of item 21 ---
public:
    // CreateItem<N> builds the page of its entry from the page tables (rusiancardpages21.cpp)
    // and connects its controls to the slots below; SaveItem<N> writes it back.
#define RUSIAN_CARD_PAGE_DECLARE_21(n, key)                                                                  \
    QWidget* CreateItem##n(QWidget* parent);                                                                 \
    void SaveItem##n();
    RUSIAN_CARD_PAGES_21(RUSIAN_CARD_PAGE_DECLARE_21)
#undef RUSIAN_CARD_PAGE_DECLARE_21
    // The controls of item 21 that its slots and savers reach, set when their page is built
    // and null once the page is gone.
    struct Item21Controls
    {
        QPointer<QCheckBox> upperLip[4];
        QPointer<QCheckBox> lowerLip[4];
        QPointer<QCheckBox> tongueFrenum[3];
        QPointer<QCheckBox> mucosa[7];
        QPointer<ViewPictureWidget> measurePicture;
        QPointer<QCheckBox> archNoForm;
        QPointer<RussianArcPicture> archPicture;
        QPointer<QCheckBox> contactCorrect;
        QPointer<RussianGroupBox> contactFindings[4];
        QPointer<QCheckBox> sequencePreserved;
        QPointer<RussianGroupBox> sequenceBroken;
        QPointer<QCheckBox> symmetryPreserved;
        QPointer<RussianGroupBox> symmetryBroken;
    };
    const Item21Controls& GetItem21Controls() const
    {
        return item21;
    }
    // The widgets of item 21 that are more than a table row: the measurement scheme beside
    // the arch sizes and the arch form box with its picture.
    static QWidget* MakeMeasurePicture(RusianCardWizard& wizard, QWidget* parent);
    static QWidget* MakeArchForm(RusianCardWizard& wizard, QWidget* parent);

public slots:
    // A finding of a row unticks its normal box; the normal box unticks the findings.
    void Item20SoftTisuesFrenulumUpperShortClickedSlot(int state);
    void Item20SoftTisuesFrenulumUpperWideSlot(int state);
    void Item20SoftTisuesFrenulumUpperLowClickedSlot(int state);
    void Item20SoftTisuesFrenulumUpperOkClickedSlot(int state);
    void Item20SoftTisuesFrenulumLowerShortClickedSlot(int state);
    void Item20SoftTisuesFrenulumLowerWideClickedSlot(int state);
    void Item20SoftTisuesFrenulumLowerLowClickedSlot(int state);
    void Item20SoftTisuesFrenulumLowerOkClickedSlot(int state);
    void Item20SoftTisuesFrenulumTongueShortClickedSlot(int state);
    void Item20SoftTisuesFrenulumTongueWideClickedSlot(int state);
    void Item20SoftTisuesFrenulumTongueOkClickedSlot(int state);
    void Item2SoftTisuesMucosaClickedSlot(int state);
    void Item2SoftTisuesMucosaOKClickedSlot(int state);
    // "Форма зубных рядов" ticked: no arch form for either jaw.
    void UpdateArchImage(int state);
    // "Правильный" and the four findings of the contact of neighbouring teeth.
    void Item20_3_3RightClicked(int state);
    void Item20_3_3_1Clicked(bool checked);
    void Item20_3_3_2Clicked(bool checked);
    void Item20_3_3_3Clicked(bool checked);
    void Item20_3_3_4Clicked(bool checked);
    // "сохранена" against "нарушена " of the order and of the symmetry of the teeth.
    void SequenceSaveClicked(int state);
    void SequenceBrokenClicked(bool checked);
    void SymmetricalSaveClicked(int state);
    void SymmetricalBrokenClicked(bool checked);

private:
    void ConnectItem21Page(const std::string& key, QWidget* page);
    void BeforeSavingItem21Page(const std::string& key);
    void ContactFindingClicked(int finding);
    Item21Controls item21;
    // --- end of Card pages of item 21 ---

    // --- Card pages of items 21.4 to 29 ---
public:
    // CreateItem<N> builds the page of its entry from the page tables
    // (rusiancardpages21_4to29.cpp) and connects its controls to the slots below; SaveItem<N>
    // writes it back. The diary (29) writes its marks as they are clicked: its saver does
    // nothing and its entry has none.
#define RUSIAN_CARD_PAGE_DECLARE_CLOSING(n, key)                                                             \
    QWidget* CreateItem##n(QWidget* parent);                                                                 \
    void SaveItem##n();
    RUSIAN_CARD_PAGES_CLOSING(RUSIAN_CARD_PAGE_DECLARE_CLOSING)
#undef RUSIAN_CARD_PAGE_DECLARE_CLOSING
    // The controls of items 21.4 to 29 that the slots and savers reach, set when their page is
    // built and null once the page is gone.
    struct ClosingControls
    {
        // 21.4.1.1: the gap fields beside the two disocclusions.
        QPointer<QDoubleSpinBox> sagittalGap, reverseGap;
        // 21.4.2.1: the three groups, "прямая резцовая окклюзия" and "в норме".
        QPointer<RussianGroupBox> verticalIncisive, deepIncisive, deepDisocclusion;
        QPointer<QCheckBox> directIncisive, incisiveNormal;
        // 21.4.2.2.
        QPointer<RussianGroupBox> lateralDisocclusion;
        QPointer<QCheckBox> lateralNormal;
        // 21.4.3.1: the group, "в норме", the direction boxes (right, left) and the offsets.
        QPointer<RussianGroupBox> offsetGroup;
        QPointer<QCheckBox> offsetNormal;
        QPointer<QCheckBox> upperDirection[2], lowerDirection[2];
        QPointer<QSpinBox> upperOffset, lowerOffset;
        // 21.4.3.2: the right and the left column and "в норме".
        QPointer<QCheckBox> crossbiteRight[4], crossbiteLeft[4];
        QPointer<QCheckBox> crossbiteNormal;
        // 22.1.3.
        QPointer<QCheckBox> destructionNone;
        QPointer<QLineEdit> destructionArea;
        // 22.1 and 22.2: the picture dates and the ages.
        QPointer<RusianCardDateEdit> optgDate, lateralDate;
        QPointer<QSpinBox> optgAge, lateralAge;
        // 25 and 27.
        QPointer<QComboBox> diagnosisCode;
        QPointer<RusianCardDateEdit> consentDate;
        QPointer<QTimeEdit> consentTime;
        QPointer<RussianJurnalPicture> journal;
    };
    const ClosingControls& GetClosingControls() const
    {
        return closing;
    }
    // Completed years between a birth date and a picture date; -1 when either is missing or
    // the picture is older than the patient. At most 99.
    static int CompletedYears(const QDate& birth, const QDate& at);
    // The widgets the tables cannot describe: a picture's date with the age, the diagnosis
    // code list, the consent's date and time, and the diary form.
    static QWidget* MakeOrthopantomogramDate(RusianCardWizard& wizard, QWidget* parent);
    static QWidget* MakeLateralCephalogramDate(RusianCardWizard& wizard, QWidget* parent);
    static QWidget* MakeDiagnosisCode(RusianCardWizard& wizard, QWidget* parent);
    static QWidget* MakeConsentDateTime(RusianCardWizard& wizard, QWidget* parent);
    static QWidget* MakeJournal(RusianCardWizard& wizard, QWidget* parent);

public slots:
    // The five findings of the front vertical section exclude each other.
    void Item20VerticalIncisiveClicked(bool checked);
    void Item20DeepIncisiveClicked(bool checked);
    void Item20DeepIncisiveDisocclusionClicked(bool checked);
    void Item20DirectIncisiveOcclusionClicked(int state);
    void IncisiveOkCheckBoxClicked(int state);
    // Lateral disocclusion against its normal box.
    void Item20DisocclusionGroupBoxClicked(bool checked);
    void DisocclusionOkCheckBoxClicked(int state);
    // The offset of the aesthetic centre: its group, its normal box and the offsets, which
    // take a value only while a direction of their arch is ticked.
    void Item20OffsetSectionLabelClickedSlot(bool checked);
    void Item20OffsetSectionBad(bool checked);
    void Item20OffsetSectionGood(int state);
    void Item20OffsetSectionUpperClickedSlot(int state);
    void Item20OffsetSectionLowerClickedSlot(int state);
    // The cross-bite columns against the section's normal box.
    void Item20_4_3_2LeftGroup(QAbstractButton* button);
    void Item20_4_3_2RightGroup(QAbstractButton* button);
    void Item20_4_3_2SectionGoodCheckBoxClickedSlot(int state);
    // "нет" of the bone destruction empties and locks the teeth.
    void DestructionNotPresentClicked(int state);

private:
    void ConnectClosingPage(const std::string& key, QWidget* page);
    void SaveClosingPage(const std::string& key);
    static QWidget* MakePictureDate(RusianCardWizard& wizard, QWidget* parent, const QDate& date,
                                    QPointer<RusianCardDateEdit>& dateEdit, QPointer<QSpinBox>& ageBox);
    void UntickIncisive(QObject* keep);
    ClosingControls closing;
    // --- end of Card pages of items 21.4 to 29 ---

public slots:
    void allowchange();
    void ShowColorClickedSlot(int state);
    void ShowOnlyCompletedClickedSlot(int state);
    // Writes the tooth editor's codes of the tooth it leaves into the card and loads the codes
    // of the tooth number given (both only for one of the 52 teeth), then repaints.
    void ChangeTooth(int number);

    void AsymetryUpClicked(int state);
    void AsymetryDownClicked(int state);
    void AsymetryTMJClicked(int state);
    void AsymetryOKClicked(int state);
    void CleftPalateClicked(int state);
    void CleftProcessClicked(bool checked);
    void CleftOkClicked(int state);
    void AtrofyAreaNotPresentClicked(int state);
    void CephalometryItem37Changed(QAbstractButton* button);
    void CephalometryItem38Changed(QAbstractButton* button);

private:
    // Unticks the others when the box was ticked; the busy flag keeps their own slots quiet.
    void ExclusiveTick(QCheckBox* own, std::initializer_list<QCheckBox*> others);
    // Whether a check box or a group box is ticked; false for anything else or null.
    static bool IsTicked(QObject* control);
    // Under the busy guard, when condition holds: unticks partner, a check box or a group box
    // (through the group's own setter, which also clears its fields).
    void UntickUnder(bool condition, QObject* partner);
    // Three buttons steering two value boxes; no page makes them yet.
    struct ValueChoice
    {
        QPointer<QAbstractButton> buttons[3];
        QPointer<QDoubleSpinBox> values[2];
    };
    static void ValueChoiceChanged(ValueChoice& choice, QAbstractButton* button);

    // The page of an entry whose own page is not written yet: a box titled with the entry's
    // text, holding the pages of the entries directly below it.
    QWidget* CreateSectionPage(int entry, QWidget* parent);
    // A card page's frame: a widget whose layout holds the titled box and a filler below it.
    QWidget* CreatePageFrame(const QString& title, QWidget* parent, QWidget*& box);
    QWidget* CreateStackedPage(const QString& title, const std::vector<int>& entries, QWidget* parent);
    void RunSavers(int leftEntry);

    Studies::RusianCardData* card = nullptr;
    bool busy = false;
    QWidget* currentPage = nullptr;
    QCheckBox* showColorsBox = nullptr;
    QCheckBox* showOnlyUnfilledBox = nullptr;
    bool showColors = false;
    Studies::Study* study = nullptr;

    std::vector<std::function<QWidget*(QWidget*)>> builders;
    std::vector<std::function<void()>> savers;
    // Set while the entry's page exists; cleared with the page tree that holds it.
    std::vector<QPointer<QWidget>> pages;

    // Controls of the frontal cephalogram page.
    QPointer<RusianCardDateEdit> frontalCephDateEdit;
    XrayChoices xrayChoices;
    ValueChoice cephalometryItem37;
    ValueChoice cephalometryItem38;

    // Widgets of the tooth anomaly and tooth formula pages while those pages exist.
    QPointer<RusianTable> upperAnomalyTable;
    QPointer<RusianTable> lowerAnomalyTable;
    QPointer<RussianToothPicture> toothPicture;
    QPointer<RusianTooth> toothWidget;
};

} // namespace Components
} // namespace Mivo
