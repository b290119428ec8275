// The card pages of items 1 to 20 as tables, and the one builder that makes a page from its
// table and writes it back into the card record.
#include "components/card/rusiancardpages.h"

#include "components/card/rusiancarddateedit.h"
#include "components/card/rusiancardpageshelpers.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "components/pictures/picturewidget.h"
#include "components/widgets/groupbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cstring>
#include <map>
#include <utility>

namespace Mivo {
namespace Components {
namespace CardPages {

namespace {

// These four macros fill a Field with a single accessor, and its place in the braces decides
// whether it is the flag, code, text or date one. The accessor returns a reference into the card,
// so the same Field loads a control in BuildNode and stores it in SaveEntry. The argument is
// pasted after "c.", which is why an array element such as habits[2] works too.
#define FLAG(e)                                                                                              \
    Field                                                                                                    \
    {                                                                                                        \
        [](Card& c) -> bool& { return c.e; }, nullptr, nullptr, nullptr                                      \
    }
#define CODE(e)                                                                                              \
    Field                                                                                                    \
    {                                                                                                        \
        nullptr, [](Card& c) -> int32_t& { return c.e; }, nullptr, nullptr                                   \
    }
#define TEXT(e)                                                                                              \
    Field                                                                                                    \
    {                                                                                                        \
        nullptr, nullptr, [](Card& c) -> std::wstring& { return c.e; }, nullptr                              \
    }
#define DATE(e)                                                                                              \
    Field                                                                                                    \
    {                                                                                                        \
        nullptr, nullptr, nullptr, [](Card& c) -> QDate& { return c.e; }                                     \
    }

// With enables given, BuildNode records a link from this box to that id, and Build resolves it
// once the page is complete.
Node CheckItem(const char* text, Field field, const char* id = nullptr, const char* enables = nullptr)
{
    Node node = Make(Kind::Check, text, field);
    node.id = id;
    node.unit = enables; // the id of the control the box enables and disables when clicked
    return node;
}

// Describes a group of boxes that share one stored number. Without codes the box at index i stands
// for i + 1; with codes it stands for codes[i], so that list must be as long as the options. Zero
// is kept for "nothing ticked" and must not be used as a code.
Node ChoiceItem(std::vector<const char*> options, Field field, bool vertical = false,
                std::vector<int> codes = {})
{
    Node node = Make(Kind::Choice, nullptr, field);
    node.options = std::move(options);
    node.codes = std::move(codes);
    node.vertical = vertical;
    return node;
}

// The field accepts 0 to maximum. A stored number above that is shown as the maximum and saved
// that way, so 120 with the default limit becomes 99; give a larger limit where larger values are
// possible.
Node SpinItem(const char* label, const char* unit, Field field, int maximum = 99)
{
    Node node = Make(Kind::Spin, label, field);
    node.unit = unit;
    node.maximum = maximum;
    return node;
}

// The row matters only inside a Grid. The id becomes the object name of the edit field and its key
// in ids, which is how the name cycle and the allergy link find it.
Node LineItem(const char* label, Field field, int row = 0, const char* id = nullptr)
{
    Node node = Make(Kind::Line, label, field);
    node.row = row;
    node.id = id;
    return node;
}

Node RusianCardPagesDate(const char* label, Field field)
{
    return Make(Kind::Date, label, field);
}

// Overrides the grid place of a finished node. It works on a copy, so the row that LineItem set
// earlier is replaced here. The place is read only when the node is a direct child of a Grid.
Node RusianCardPagesCell(Node node, int row, int column, int rowSpan = 1, int columnSpan = 1)
{
    node.row = row;
    node.column = column;
    node.rowSpan = rowSpan;
    node.columnSpan = columnSpan;
    return node;
}

// The text "front" selects the front photograph; BuildNode takes any other text as the profile.
Node RusianCardPagesPhoto(const char* side, int minimumHeight = 0)
{
    Node node = Make(Kind::Photo, side);
    node.minimumHeight = minimumHeight;
    return node;
}

Node RusianCardPagesDrawing(const char* resource, bool fitted)
{
    Node node = Make(Kind::Drawing, resource);
    // For a drawing, vertical has nothing to do with direction: it tells BuildNode to put the
    // picture in a container and fit it to that.
    node.vertical = fitted;
    return node;
}

// The title makes a group box around nodes, while after is laid out below that box. boxFlag makes
// the box tickable and enabledBy disables it when its flag is false; both act only on a page with
// a title, because without one there is no box.
Page ItemPage(const char* key, const char* title, std::vector<Node> nodes, Field boxFlag = Field(),
              std::vector<Node> after = {}, Field enabledBy = Field())
{
    Page page;
    page.key = key;
    page.title = title;
    page.nodes = std::move(nodes);
    page.boxFlag = boxFlag;
    page.after = std::move(after);
    page.enabledBy = enabledBy;
    return page;
}

// Builds the table for items 1 to 20. A key is both the name FindPage searches for and the name a
// Sub node uses to nest the page, and it must also be known to RusianCardWizard::EntryIndex, or
// Build returns null. The order of the pages here does not affect nesting, since keys are looked
// up while building.
std::vector<Page> MakePages()
{
    // As choices these are stored as 1 for yes and 2 for no, with 0 for no answer, so the stored
    // number cannot be tested like a bool.
    const std::vector<const char*> yesNo = {"да", "нет"};
    const std::vector<const char*> lip = {"выступает", "западает", "правильное"};
    std::vector<Page> pages;
    // Passport part, items 1 to 10.
    pages.push_back(ItemPage("1", "1. Дата заполнения медицинской карты",
                             {RusianCardPagesDate("Дата заполнения медицинской карты", DATE(fillDate))}));
    pages.push_back(ItemPage("2", "2. Фамилия, имя, отчество",
                             {Grid({LineItem("Фамилия", TEXT(lastName), 0, "lastName"),
                                    LineItem("Имя", TEXT(firstName), 1, "firstName"),
                                    LineItem("Отчество", TEXT(patronymic), 2, "patronymic")})}));
    pages.push_back(ItemPage("3", "3. Пол", {ChoiceItem({"муж. - 1", "жен. - 2"}, CODE(sex), true)}));
    pages.push_back(ItemPage("4", "4. Дата рождения", {RusianCardPagesDate(nullptr, DATE(birthDate))}));
    // The last number is the row on the page and the index is the place in the card. To move a
    // line on the page, change the row and leave the index, or saved addresses would appear under
    // the wrong label.
    pages.push_back(ItemPage(
        "5", "5. Место регистрации:",
        {Grid({LineItem("субъект Российской Федерации ", TEXT(registration[0]), 0),
               LineItem("район", TEXT(registration[1]), 1), LineItem("город", TEXT(registration[2]), 2),
               LineItem("населенный пункт", TEXT(registration[3]), 3),
               LineItem("улица", TEXT(registration[4]), 4), LineItem("дом", TEXT(registration[5]), 5),
               LineItem("квартира", TEXT(registration[6]), 6), LineItem("тел", TEXT(registration[7]), 7)})}));
    pages.push_back(ItemPage(
        "6", "6. Местность:", {ChoiceItem({"городская - 1", "сельская - 2"}, CODE(locality), true)}));
    // The stored codes differ from the numbers printed on the boxes: the second box stores 3 and
    // the third stores 4. Dropping the code list would make saved cards tick the wrong box.
    pages.push_back(ItemPage("7", "7. Семейное положение:",
                             {ChoiceItem({"состоит в зарегистрированном браке – 1",
                                          "не состоит в зарегистрированном браке – 2", "нет сведений – 3"},
                                         CODE(maritalStatus), true, {1, 3, 4})}));
    {
        Node education = ChoiceItem({"высшее – 1", "неполное высшее – 2", "среднее – 3", "начальное – 4",
                                     "среднее (полное) – 5", "основное – 6", "начальное – 7",
                                     "не имеет начального образования – 8", "неизвестно – 9"},
                                    CODE(education), true);
        // The first four boxes go into the first titled group and the next five into the second,
        // which together cover the nine options. The codes run on across the groups, so the first
        // box of the second group stores 5.
        education.sections = {4, 5};
        education.sectionTitles = {"профессиональное:", "общее:"};
        pages.push_back(ItemPage("8", "8. Образование:", {education}));
    }
    pages.push_back(
        ItemPage("9", "9. Занятость:",
                 {ChoiceItem({"работает – 1", "проходит военную службу или приравненную к ней службу – 2",
                              "пенсионер(ка) – 3", "студент(ка) – 4", "не работает – 5", "прочие – 6"},
                             CODE(employment), true)}));
    pages.push_back(ItemPage("10", "10. Место работы, должность:", {LineItem(nullptr, TEXT(workPlace))}));
    // Items 11 to 17.
    pages.push_back(ItemPage("11", "11. Полис ОМС:",
                             {Grid({LineItem("серия:", TEXT(insurancePolicy[0]), 0),
                                    LineItem("№:", TEXT(insurancePolicy[1]), 1)})}));
    pages.push_back(ItemPage("12", "12. СНИЛС", {LineItem(nullptr, TEXT(insuranceAccount))}));
    pages.push_back(ItemPage("13", "13. Наименование страховой медицинской организации",
                             {LineItem(nullptr, TEXT(insuranceOrganisation))}));
    pages.push_back(
        ItemPage("14", "14. Документ, удостоверяющий личность:",
                 {Grid({LineItem("серия", TEXT(passport[0]), 0), LineItem("№", TEXT(passport[1]), 1),
                        LineItem("выдан", TEXT(passport[2]), 2)})}));
    pages.push_back(
        ItemPage("15", "15. Вид оплаты:",
                 {ChoiceItem({"ОМС – 1", "бюджет – 2", "платные услуги – 3", "в т.ч. ДМС – 4", "другое – 5"},
                             CODE(paymentKind), true)}));
    pages.push_back(ItemPage("16", "16. Код категории льготы",
                             {Box("Код:", Field(), {LineItem(nullptr, TEXT(benefitCode))})}));
    // The two sub-pages stand inside the tickable box, so unticking it greys them out. Saving does
    // not look at the tick and still writes their contents.
    pages.push_back(ItemPage(
        "17", "17. Диагноз, установленный направившей медицинской организацией",
        {Label("Диагноз, установленный направившей медицинской организацией:"), Sub("17.1"), Sub("17.2")},
        FLAG(referred)));
    {
        Node icd = Make(Kind::Icd, "код по МКБ-10", TEXT(mainDiagnosis));
        // This node fills two card fields: the text of the diagnosis through field and the row
        // chosen in the code list through field2.
        icd.field2 = CODE(referralSecondCode);
        icd.stretch = 5000;
        pages.push_back(ItemPage("17.1", "17.1. основного заболевания:", {icd}));
    }
    pages.push_back(ItemPage("17.2", "17.2. осложнения основного заболевания:", {Text(TEXT(complications))}));
    // Item 18, complaints.
    pages.push_back(ItemPage("18", "18. ЖАЛОБЫ", {Sub("18.1"), Sub("18.2"), Sub("18.3")}));
    // There is no title, so no group box is drawn and the tick box itself carries the item number.
    pages.push_back(ItemPage("18.1", nullptr, {CheckItem("18.1. эстетические", FLAG(complaints[0]))}));
    pages.push_back(ItemPage("18.2", nullptr, {CheckItem("18.2. морфологические", FLAG(complaints[1]))}));
    // complaints[2] belongs to the tickable title, so the boxes inside start at complaints[3] and
    // go on in moreComplaints after complaints[7]. The additional line is passed as after and
    // therefore stays editable when the title is unticked.
    pages.push_back(ItemPage(
        "18.3", "18.3. •функциональные (со слов родителей):",
        {CheckItem("несмыкание губ", FLAG(complaints[3])), CheckItem("ротовое дыхание", FLAG(complaints[4])),
         CheckItem("инфантильное глотание", FLAG(complaints[5])), CheckItem("бруксизм", FLAG(complaints[6])),
         Box("нарушения произношения звуков речи", FLAG(complaints[7]),
             {Row({Stretch(LineItem(nullptr, TEXT(complaintText)), 5000)})}),
         CheckItem("вялое жевание", FLAG(moreComplaints[0])),
         Box("привычное смещение н/ч ", FLAG(moreComplaints[1]),
             {Row({CheckItem("вперед", FLAG(moreComplaints[2])),
                   Stretch(CheckItem("в сторону", FLAG(moreComplaints[3])), 5000)})}),
         CheckItem("нарушения функции ВНЧС", FLAG(moreComplaints[4]))},
        FLAG(complaints[2]), {LineItem("Дополнительно:", TEXT(otherFunctionalComplaint))}));
    // Item 19, anamnesis.
    pages.push_back(ItemPage("19", "19. АНАМНЕЗ",
                             {Sub("19.1"), Sub("19.2"), Sub("19.3"), Sub("19.4"), Sub("19.5"), Sub("19.6"),
                              Sub("19.7"), Sub("19.8"), Sub("19.9")}));
    pages.push_back(ItemPage("19.1", "19.1. Нарушение здоровья матери - триместр беременности:",
                             {ChoiceItem({"I", "II", "III", "нет"}, CODE(anamnesis[0]))}));
    pages.push_back(
        ItemPage("19.2", "19.2. Рожден:", {ChoiceItem({"в срок", "недоношен"}, CODE(anamnesis[1]))}));
    {
        Node feeding = ChoiceItem({"естественное", "искусственное c", "смешанное"}, CODE(anamnesis[2]));
        // The month box and its unit stand between the second and the third box.
        feeding.children = {SpinItem(nullptr, "мес", CODE(anamnesis[3]))};
        // Counts boxes from one: the month field follows the box with index 1.
        feeding.insertAfter = 2;
        pages.push_back(ItemPage("19.3", "19.3. Вид вскармливания:", {feeding}));
    }
    pages.push_back(ItemPage("19.4", "19.4. Начало прорез. первых временных зубов:",
                             {SpinItem(nullptr, "мес", CODE(anamnesis[4]))}));
    pages.push_back(ItemPage(
        "19.5", "19.5. Начало смены передних зубов:", {SpinItem(nullptr, "лет", CODE(anamnesis[5]))}));
    pages.push_back(
        ItemPage("19.6", "19.6. Наличие вредных привычек ",
                 {Row({CheckItem("сосание пальцев", FLAG(habits[0])), CheckItem("в/губы", FLAG(habits[1])),
                       CheckItem("н/губы", FLAG(habits[2])), CheckItem("языка", FLAG(habits[3])),
                       Stretch(CheckItem("предметов ", FLAG(habits[4])), 5000)})},
                 FLAG(habitsApply)));
    pages.push_back(ItemPage(
        "19.7", "19.7. Наличие врожденных аномалий развития челюстно-лицевой области: у родственников",
        {Row({CheckItem("родителей", FLAG(congenitalAnomalies[0])),
              CheckItem("братьев", FLAG(congenitalAnomalies[1])),
              CheckItem("сестер", FLAG(congenitalAnomalies[2])),
              Stretch(CheckItem("др. родственников.", FLAG(congenitalAnomalies[3])), 5000)})},
        FLAG(congenitalAnomaliesApply)));
    // The cells are placed by hand. Columns 0 and 1 hold single boxes in rows 0 to 7; columns 2 to
    // 4 hold wide boxes in rows 0 to 2, the allergy box with its text in row 3, and the box for
    // other diseases over rows 4 to 7. A new cell needs a free place, because the grid does not
    // stop two widgets from overlapping.
    pages.push_back(ItemPage(
        "19.8", "19.8. Перенесенные и сопутствующие заболевания",
        {Grid({RusianCardPagesCell(CheckItem("Диспепсия", FLAG(diseases[0])), 0, 0),
               RusianCardPagesCell(CheckItem("Рахит", FLAG(diseases[1])), 1, 0),
               RusianCardPagesCell(CheckItem("Ветряная оспа", FLAG(diseases[2])), 2, 0),
               RusianCardPagesCell(CheckItem("Гепатит", FLAG(diseases[3])), 3, 0),
               RusianCardPagesCell(CheckItem("Дифтерия", FLAG(diseases[4])), 4, 0),
               RusianCardPagesCell(CheckItem("Инф. паротит", FLAG(diseases[5])), 5, 0),
               RusianCardPagesCell(CheckItem("Корь", FLAG(diseases[6])), 6, 0),
               RusianCardPagesCell(CheckItem("Краснуха", FLAG(diseases[7])), 7, 0),
               RusianCardPagesCell(CheckItem("Скарлатина", FLAG(diseases[8])), 0, 1),
               RusianCardPagesCell(CheckItem("Травма", FLAG(diseases[9])), 1, 1),
               RusianCardPagesCell(CheckItem("Заболевания ЛОР органов", FLAG(diseases[10])), 2, 1),
               RusianCardPagesCell(CheckItem("Заболевания опорно-дв. аппарата", FLAG(diseases[11])), 3, 1),
               RusianCardPagesCell(CheckItem("Аллергия", FLAG(diseases[12]), "allergy", "allergyText"), 3, 2),
               RusianCardPagesCell(LineItem(nullptr, TEXT(diseasesText), 0, "allergyText"), 3, 3, 1, 2),
               RusianCardPagesCell(CheckItem("Эндокринные заболевания", FLAG(moreDiseases[0])), 5, 1),
               RusianCardPagesCell(CheckItem("Болезни ЖКТ, печени, почек", FLAG(moreDiseases[1])), 6, 1),
               RusianCardPagesCell(CheckItem("Болезни сердца", FLAG(moreDiseases[2])), 7, 1),
               RusianCardPagesCell(CheckItem("Заболевания нервной системы", FLAG(moreDiseases[3])), 0, 2, 1, 3),
               RusianCardPagesCell(CheckItem("Иммунодефицит", FLAG(moreDiseases[4])), 1, 2, 1, 3),
               RusianCardPagesCell(CheckItem("Множественный кариес", FLAG(moreDiseases[5])), 2, 2, 1, 3),
               RusianCardPagesCell(CheckItem("Пародонтопатия", FLAG(moreDiseases[6])), 4, 1),
               RusianCardPagesCell(Box("Прочие", FLAG(moreDiseases[7]), {Text(TEXT(otherDiseasesText))}), 4, 2, 4, 3)})},
        FLAG(diseasesApply)));
    pages.push_back(ItemPage("19.9", "19.9. Проводилось ранее ортодонтическое лечение ",
                             {Sub("19.9.1"), Sub("19.9.2")}, FLAG(treatedBefore)));
    // The flag that ticks the box of 19.9 is also checked here, so this page starts disabled when
    // it is built while the flag is false, even if it is opened on its own.
    pages.push_back(ItemPage("19.9.1", "19.9.1 Длительность лечения",
                             {SpinItem(nullptr, "лет", CODE(earlierTreatmentDuration))}, Field(), {},
                             FLAG(treatedBefore)));
    pages.push_back(ItemPage("19.9.2", "19.9.2. Вид аппаратуры ",
                             {ChoiceItem({"съемная", "несъемная"}, CODE(earlierTreatmentAppliance))}, Field(),
                             {}, FLAG(treatedBefore)));
    // Item 20, face examination.
    pages.push_back(ItemPage("20", "20. ОСМОТР ЛИЦА. КЕФАЛОМЕТРИЯ", {Sub("20.1"), Sub("20.2")}));
    // The left column and the photograph have the same stretch of 1 and so share the spare width
    // equally. The remaining sub-pages follow below the row at full width.
    pages.push_back(ItemPage("20.1", "20.1. Лицо анфас:",
                             {Row({Stretch(Column({Row({Column({Sub("20.1.1"), Sub("20.1.2")}),
                                                        RusianCardPagesDrawing(":/resources/rusianfacemeasure.png", true)}),
                                                   Sub("20.1.3"), Sub("20.1.4")}),
                                           1),
                                   Stretch(RusianCardPagesPhoto("front"), 1)}),
                              Sub("20.1.5"), Sub("20.1.6"), Sub("20.1.7")}));
    // frontFace mixes two kinds of numbers: entries 0 to 3 are lengths in millimetres and entries
    // 4 to 8 are choice codes. The index decides how a value must be read.
    pages.push_back(
        ItemPage("20.1.1", "20.1.1. Ширина лица:", {SpinItem("zy-zy", "мм", CODE(frontFace[0]), 300)}));
    pages.push_back(ItemPage("20.1.2", "20.1.2. Высота лица:",
                             {SpinItem("n-me", "мм", CODE(frontFace[1]), 1000),
                              SpinItem("n-sn", "мм", CODE(frontFace[2]), 1000),
                              SpinItem("sn-me", "мм", CODE(frontFace[3]), 1000)}));
    pages.push_back(
        ItemPage("20.1.3", "20.1.3. Лицо симметричное:", {ChoiceItem(yesNo, CODE(frontFace[4]))}));
    pages.push_back(ItemPage("20.1.4", "20.1.4. Подбородок смещен:",
                             {ChoiceItem({"вправо", "влево", "нет"}, CODE(frontFace[5]))}));
    pages.push_back(ItemPage(
        "20.1.5", "20.1.5. Выраженность надподбородочной складки:", {ChoiceItem(yesNo, CODE(frontFace[6]))}));
    pages.push_back(ItemPage("20.1.6", "20.1.6. Губы сомкнуты:", {ChoiceItem(yesNo, CODE(frontFace[7]))}));
    pages.push_back(
        ItemPage("20.1.7", "20.1.7. Симптом «десневой улыбки:", {ChoiceItem(yesNo, CODE(frontFace[8]))}));
    pages.push_back(ItemPage(
        "20.2", "20.2. Лицо в профиль:",
        {Row({RusianCardPagesDrawing(":/resources/rusianfacemeasure2.png", false), Stretch(RusianCardPagesPhoto("profile", 400), 1)}),
         Column({Sub("20.2.1"), Sub("20.2.2"), Sub("20.2.3"), Sub("20.2.4")})}));
    pages.push_back(
        ItemPage("20.2.1", "20.2.1. Тип профиля:",
                 {ChoiceItem({"прямой(а)", "выпуклый(б)", "вогнутый(в)"}, CODE(profileFace[0]))}));
    pages.push_back(
        ItemPage("20.2.2", "20.2.2. Положение верхней губы:", {ChoiceItem(lip, CODE(profileFace[1]))}));
    pages.push_back(
        ItemPage("20.2.3", "20.2.3. Положение нижней губы:", {ChoiceItem(lip, CODE(profileFace[2]))}));
    pages.push_back(ItemPage("20.2.4", "20.2.4. Положение подбородка:",
                             {ChoiceItem({"прогения", "ретрогения", "правильное"}, CODE(profileFace[3]))}));
    return pages;
}

#undef FLAG
#undef CODE
#undef TEXT
#undef DATE

} // namespace

const std::vector<Page>& Pages()
{
    // Built on the first call and never changed afterwards. This matters because bindings keep
    // pointers to nodes inside these vectors; adding or removing pages later would leave those
    // pointers dangling.
    static const std::vector<Page> pages = MakePages();
    return pages;
}

// Searches the three tables in turn and returns the first page with that key, or null when there
// is none. The keys are compared as text, so the caller's pointer need not come from the tables.
// The result points into a static table and must not be deleted.
const Page* FindPage(const char* key)
{
    for (const std::vector<Page>* pages : {&Pages(), &PagesOfItem21(), &PagesOfItems21_4To29()})
        for (const Page& page : *pages)
            if (std::strcmp(page.key, key) == 0)
                return &page;
    return nullptr;
}

} // namespace CardPages

using CardPages::Field;
using CardPages::Kind;
using CardPages::Node;

namespace {

// Tab in the patronymic field goes back to the surname, so the three names form a cycle.
class NameTabCycle : public QObject
{
public:
    // The parent owns the filter; Build passes the patronymic field, so the filter goes away
    // together with the field it watches.
    NameTabCycle(QWidget* first, QObject* parent) : QObject(parent), first(first) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The surname field may be destroyed before this filter; the guarded pointer is null then
        // and Tab keeps its usual meaning.
        if (event->type() == QEvent::KeyPress && first) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Tab with Shift or Ctrl is passed on, so moving backwards out of the patronymic still
            // works.
            if (key->key() == Qt::Key_Tab &&
                !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
                first->setFocus(Qt::TabFocusReason);
                // The event ends here. If it were passed on, the usual Tab handling would move the
                // focus once more, away from the surname.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> first;
};

// Returns the row and hands its layout back through the reference, so the caller can fill it. The
// margins are zero because the row is nested in a layout that has its own.
QWidget* RowWidget(QWidget* parent, QHBoxLayout*& layout)
{
    auto* row = new QWidget(parent);
    layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    return row;
}

} // namespace

// The bindings live in the wizard and the builder only refers to them, so a page built by one
// builder can be saved by another. The wizard must keep the same state object for as long as a
// builder uses it.
RusianCardPageBuilder::RusianCardPageBuilder(RusianCardWizard* owner)
    : wizard(owner), state(*[owner]() {
          if (!owner->pageState)
              owner->pageState = std::make_shared<RusianCardPageState>();
          // Gives one list to each wizard entry, so an entry index can be used directly. Lists
          // that are already filled keep their contents when another builder is created.
          owner->pageState->bindings.resize(RusianCardWizard::Entries().size());
          return owner->pageState.get();
      }())
{
}

// Remembers which control shows which card field, for SaveEntry to read back in the same order.
// The field is passed apart from the node because a diagnosis node binds two fields and the title
// box of a page has no node at all. The entry is used as an index without a check.
void RusianCardPageBuilder::Bind(int entry, QObject* control, const Node* node, const Field& field)
{
    RusianCardPageState::Binding binding;
    binding.control = control;
    binding.node = node;
    binding.field = field;
    state.bindings[entry].push_back(binding);
}

// Makes the page for a key: it looks up the table, creates the controls with the values of the
// card and records the bindings that Save needs later. It returns null when the key has no table
// or no wizard entry, and in that case leaves existing bindings alone.
QWidget* RusianCardPageBuilder::Build(const char* key, QWidget* parent)
{
    const CardPages::Page* spec = CardPages::FindPage(key);
    const int entry = RusianCardWizard::EntryIndex(key);
    if (!spec || entry < 0)
        return nullptr;
    // Building the same entry again replaces its bindings. Otherwise Save would go through the
    // controls of the earlier page as well.
    state.bindings[entry].clear();
    Studies::RusianCardData& card = *wizard->Card();

    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    if (spec->title) {
        auto* box = new RussianGroupBox(QString::fromUtf8(spec->title), page);
        auto* boxLayout = new QVBoxLayout(box);
        if (spec->boxFlag.flag) {
            box->setCheckable(true);
            Bind(entry, box, nullptr, spec->boxFlag);
        }
        BuildNodes(spec->nodes, box, boxLayout, entry);
        // Ticked after the contents are loaded, with the plain operation: an unticked box
        // disables what it holds but keeps what was loaded.
        if (spec->boxFlag.flag)
            box->setChecked(spec->boxFlag.flag(card) != spec->boxFlag.inverted);
        // Checked once, while building. The bindings remain, so saving a disabled page writes back
        // the values that were loaded into it.
        if (spec->enabledBy.flag && !spec->enabledBy.flag(card))
            box->setEnabled(false);
        layout->addWidget(box);
    } else
        BuildNodes(spec->nodes, page, layout, entry);
    // These nodes are children of the page and not of the box, so the tick of the box does not
    // disable them.
    BuildNodes(spec->after, page, layout, entry);
    // An empty widget with a large stretch takes the spare height and keeps the contents at the
    // top.
    layout->addWidget(new QWidget(page), 5000);

    // A box that governs a field elsewhere on the page (the allergy text).
    for (const auto& link : links) {
        // The links are resolved only now because the box may come before its field in the table,
        // as the allergy box does. An id that no control carries is passed over.
        auto target = ids.find(link.second);
        if (target == ids.end())
            continue;
        QWidget* field = target->second;
        // clicked is sent when the user operates the box, but not by setChecked, so loading a page
        // does not switch the field. Using the field as context ends the connection when the field
        // is destroyed.
        QObject::connect(link.first, &QCheckBox::clicked, field, [field](bool on) { field->setEnabled(on); });
    }

    // The names take Tab from the surname to the first name, the patronymic and back.
    auto* lastName = page->findChild<QLineEdit*>(QStringLiteral("lastName"));
    // BuildNode sets these object names from the node ids. On a page without the three names the
    // searches give null and the block is skipped.
    auto* firstName = page->findChild<QLineEdit*>(QStringLiteral("firstName"));
    auto* patronymic = page->findChild<QLineEdit*>(QStringLiteral("patronymic"));
    // findChild also searches nested pages, so a page that contains the names would find fields
    // that are already set up. The property keeps them from getting a second filter.
    if (lastName && firstName && patronymic && !patronymic->property("nameTabCycle").toBool()) {
        QWidget::setTabOrder(lastName, firstName);
        QWidget::setTabOrder(firstName, patronymic);
        patronymic->installEventFilter(new NameTabCycle(lastName, patronymic));
        patronymic->setProperty("nameTabCycle", true);
    }
    return page;
}

// Builds the nodes in table order, which becomes both their order on the page and the order of
// their bindings. A node that yields no widget is left out. The stretch of a node takes effect
// here; the Grid case does not use it.
void RusianCardPageBuilder::BuildNodes(const std::vector<Node>& nodes, QWidget* parent, QBoxLayout* layout,
                                       int entry)
{
    for (const Node& node : nodes)
        if (QWidget* widget = BuildNode(node, parent, entry))
            layout->addWidget(widget, node.stretch, Qt::Alignment(node.align));
}

// Turns one node into one widget, loads it from the card and binds it under the entry. Containers
// come back here for their children with the same entry, so nested controls are saved with the
// page. The caller places the returned widget in a layout and must expect null, which a Hook
// without a maker gives.
QWidget* RusianCardPageBuilder::BuildNode(const Node& node, QWidget* parent, int entry)
{
    Studies::RusianCardData& card = *wizard->Card();
    const QString text = node.text ? QString::fromUtf8(node.text) : QString();
    QWidget* made = nullptr;
    switch (node.kind) {
    case Kind::Check: {
        auto* box = new QCheckBox(text, parent);
        // A box without a flag is shown but not bound, so its state is not saved.
        if (node.field.flag) {
            // The comparison flips the value when the field is inverted: a stored true then shows
            // as unticked. SaveEntry applies the same comparison, which turns it back into true.
            box->setChecked(node.field.flag(card) != node.field.inverted);
            Bind(entry, box, &node, node.field);
        }
        // Only noted here, since the field with this id may not exist yet.
        if (node.unit)
            links.emplace_back(box, node.unit);
        made = box;
        break;
    }
    case Kind::Choice: {
        auto* holder = new QWidget(parent);
        QBoxLayout* layout = node.vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(holder))
                                           : static_cast<QBoxLayout*>(new QHBoxLayout(holder));
        layout->setContentsMargins(0, 0, 0, 0);
        auto* group = new GroupButton(holder);
        const int32_t stored = node.field.code(card);
        size_t section = 0;
        // Counts the boxes that still fit in the current group. With no groups it stays at -1 and
        // never reaches the 0 that opens the next one.
        int leftInSection = node.sections.empty() ? -1 : node.sections[0];
        // Boxes go into target, which moves from group to group; without groups it remains the
        // outer layout.
        QBoxLayout* target = layout;
        QWidget* targetParent = holder;
        if (!node.sections.empty()) {
            auto* inner = new RussianGroupBox(QString::fromUtf8(node.sectionTitles[0]), holder);
            target = new QVBoxLayout(inner);
            targetParent = inner;
            layout->addWidget(inner);
        }
        for (size_t i = 0; i < node.options.size(); ++i) {
            // Opens the next group when the current one is full. For item 8, with groups of 4 and
            // 5, the count is 0 at i = 4 and the second group starts there. When no further group
            // exists, the remaining boxes stay in the last one.
            if (leftInSection == 0 && section + 1 < node.sections.size()) {
                ++section;
                leftInSection = node.sections[section];
                auto* inner = new RussianGroupBox(QString::fromUtf8(node.sectionTitles[section]), holder);
                target = new QVBoxLayout(inner);
                targetParent = inner;
                layout->addWidget(inner);
            }
            auto* box = new QCheckBox(QString::fromUtf8(node.options[i]), targetParent);
            // SaveEntry finds the code from the position in this button group, so buttons must be
            // added in the order of the options, with nothing else in between.
            group->addButton(box);
            // This must match the rule in SaveEntry. In item 7 the box at i = 1 gets code 3; in
            // item 3, which has no code list, it gets 2.
            const int code = node.codes.empty() ? static_cast<int>(i) + 1 : node.codes[i];
            // A stored 0 means no answer and ticks nothing, and neither does a number that matches
            // no code.
            box->setChecked(stored != 0 && stored == code);
            target->addWidget(box);
            if (leftInSection > 0)
                --leftInSection;
            // Fields placed among the boxes (the month of 19.3 after its second box).
            if (!node.children.empty() && static_cast<int>(i) + 1 == node.insertAfter)
                for (const Node& child : node.children)
                    if (QWidget* widget = BuildNode(child, holder, entry))
                        layout->addWidget(widget);
        }
        // Keeps a horizontal group together at the left instead of spreading the boxes over the
        // width.
        if (!node.vertical)
            layout->addStretch(5000);
        // Registered after the fields among the boxes, whose bindings are independent of it.
        Bind(entry, group, &node, node.field);
        made = holder;
        break;
    }
    case Kind::Spin: {
        QHBoxLayout* layout = nullptr;
        QWidget* row = RowWidget(parent, layout);
        if (node.text)
            layout->addWidget(new QLabel(text, row));
        auto* spin = new QSpinBox(row);
        // The range has to come before the value, because a new spin box stops at 99. A stored
        // height of 450 would be cut to 99 if it were set first.
        spin->setRange(0, node.maximum);
        spin->setValue(node.field.code(card));
        layout->addWidget(spin);
        // Spare width goes to the right of the unit in both forms: without a caption the unit
        // label itself stretches, with one an empty stretch is added below.
        layout->addWidget(new QLabel(QString::fromUtf8(node.unit), row), node.text ? 0 : 5000);
        if (node.text)
            layout->addStretch(5000);
        Bind(entry, spin, &node, node.field);
        made = row;
        break;
    }
    case Kind::Line: {
        QHBoxLayout* layout = nullptr;
        QWidget* row = RowWidget(parent, layout);
        if (node.text)
            layout->addWidget(new QLabel(text, row));
        auto* edit = new QLineEdit(QString::fromStdWString(node.field.text(card)), row);
        layout->addWidget(edit, 5000);
        Bind(entry, edit, &node, node.field);
        if (node.id) {
            // A later field with the same id on this builder replaces the earlier one, so an id
            // should be unique.
            ids[node.id] = edit;
            edit->setObjectName(QString::fromLatin1(node.id));
        }
        made = row;
        break;
    }
    case Kind::Text: {
        auto* edit = new QTextEdit(parent);
        // Pasted formatting is dropped, in line with the plain text that SaveEntry stores.
        edit->setAcceptRichText(false);
        edit->setPlainText(QString::fromStdWString(node.field.text(card)));
        Bind(entry, edit, &node, node.field);
        made = edit;
        break;
    }
    case Kind::Date: {
        QHBoxLayout* layout = nullptr;
        QWidget* row = RowWidget(parent, layout);
        if (node.text)
            layout->addWidget(new QLabel(text, row));
        auto* edit = new RusianCardDateEdit(row);
        // A null date in the card is shown as "not set" and comes back as null on saving, so an
        // empty date survives opening and closing the page.
        edit->SetCardDate(node.field.date(card));
        // The stretch of 1 against 5000 keeps the date field narrow and at the left.
        layout->addWidget(edit, 1);
        layout->addStretch(5000);
        Bind(entry, edit, &node, node.field);
        made = row;
        break;
    }
    case Kind::Box: {
        auto* box = new RussianGroupBox(text, parent);
        auto* layout = new QVBoxLayout(box);
        // Without a flag the box is a plain titled frame and has no binding of its own; its
        // children are bound in either case.
        if (node.field.flag) {
            box->setCheckable(true);
            Bind(entry, box, &node, node.field);
        }
        BuildNodes(node.children, box, layout, entry);
        if (node.field.flag)
            box->setChecked(node.field.flag(card) != node.field.inverted);
        made = box;
        break;
    }
    case Kind::Label:
        made = new QLabel(text, parent);
        break;
    case Kind::Row:
    case Kind::Column: {
        auto* holder = new QWidget(parent);
        QBoxLayout* layout = node.kind == Kind::Row ? static_cast<QBoxLayout*>(new QHBoxLayout(holder))
                                                    : static_cast<QBoxLayout*>(new QVBoxLayout(holder));
        layout->setContentsMargins(0, 0, 0, 0);
        // Rows and columns only arrange their children and add no binding themselves.
        BuildNodes(node.children, holder, layout, entry);
        made = holder;
        break;
    }
    case Kind::Grid: {
        auto* holder = new QWidget(parent);
        auto* grid = new QGridLayout(holder);
        grid->setContentsMargins(0, 0, 0, 0);
        // A line is built here and not by BuildNode, which would wrap label and field in a row of
        // their own; the fields of different rows would then no longer start at the same position.
        for (const Node& child : node.children) {
            if (child.kind == Kind::Line) {
                // Labels in one column, fields in the next.
                int column = child.column;
                // A label takes the given column and pushes the field to the next one. A line in
                // column 0 thus has its field in column 1, while the allergy text has no label and
                // stands in its own column 3.
                if (child.text)
                    grid->addWidget(new QLabel(QString::fromUtf8(child.text), holder), child.row, column++);
                auto* edit = new QLineEdit(QString::fromStdWString(child.field.text(card)), holder);
                grid->addWidget(edit, child.row, column, child.rowSpan, child.columnSpan);
                // The address of the child is kept, which works because the node belongs to the
                // static tables and is not a local copy.
                Bind(entry, edit, &child, child.field);
                if (child.id) {
                    ids[child.id] = edit;
                    edit->setObjectName(QString::fromLatin1(child.id));
                }
            } else if (QWidget* widget = BuildNode(child, holder, entry))
                grid->addWidget(widget, child.row, child.column, child.rowSpan, child.columnSpan,
                                Qt::Alignment(child.align));
        }
        // Column 1 holds the fields of the simple two-column forms, so they take the spare width
        // and the labels stay narrow. The setting applies to every grid, including the one for
        // diseases.
        grid->setColumnStretch(1, 5000);
        made = holder;
        break;
    }
    case Kind::Sub: {
        // The text of a Sub node is the key of the page to nest, not something to display.
        const int sub = RusianCardWizard::EntryIndex(node.text);
        made = wizard->BuildEntryPage(sub, parent);
        // A nested page keeps its own bindings under its own entry. This one carries the entry
        // number instead of a control and tells SaveEntry to call the saver of that page.
        RusianCardPageState::Binding binding;
        binding.subEntry = sub;
        state.bindings[entry].push_back(binding);
        break;
    }
    case Kind::Icd: {
        auto* holder = new QWidget(parent);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        QHBoxLayout* rowLayout = nullptr;
        QWidget* row = RowWidget(holder, rowLayout);
        rowLayout->addWidget(new QLabel(text, row));
        auto* combo = new QComboBox(row);
        rowLayout->addWidget(combo, 5000);
        layout->addWidget(row);
        auto* edit = new QTextEdit(holder);
        edit->setAcceptRichText(false);
        layout->addWidget(edit, 5000);
        RusianCardWizard::FillCodeComboBox(combo);
        edit->setPlainText(QString::fromStdWString(node.field.text(card)));
        Bind(entry, edit, &node, node.field);
        Bind(entry, combo, &node, node.field2);
        // The state keeps both controls so that they can be reached after this builder has
        // finished. They are set before the list gets its stored row, since that step may already
        // call the wizard.
        state.icdCombo = combo;
        state.icdText = edit;
        // Connected after the list is filled, so filling it does not call the wizard. The
        // setCurrentIndex below comes after the connection and does call it when the row changes.
        QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), wizard,
                         &RusianCardWizard::Item16FromMedicalOrganizationCodeComboBoxChanged);
        // A stored index the list does not have shows the neutral first row.
        const int32_t index = node.field2.code(card);
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
        made = holder;
        break;
    }
    case Kind::Photo: {
        const bool front = std::strcmp(node.text, "front") == 0;
        auto* box = new RussianGroupBox(parent);
        auto* layout = new QVBoxLayout(box);
        // A height of 0 means that the node asks for no minimum of its own.
        if (node.minimumHeight > 0)
            box->setMinimumHeight(node.minimumHeight);
        auto* container = new QWidget(box);
        container->setMinimumSize(200, 240);
        auto* view = new PictureWidget(container);
        view->SetFitToParent(true);
        // The picture is shown but not bound, so SaveEntry never writes a photograph. The view is
        // kept in the state below, and choosing another picture is left to the wizard.
        view->SetImage(front ? card.frontPhotograph : card.profilePhotograph);
        layout->addWidget(container, 5000);
        // The text is looked up in the translation context of the wizard, because this builder is
        // not the class under which it is listed. A changed context or wording would lose the
        // translation.
        auto* pick = new QPushButton(
            QCoreApplication::translate("RusianCardWizard", "Pick photo from model pictures"), box);
        layout->addWidget(pick);
        if (front) {
            state.frontPhotoView = view;
            QObject::connect(pick, &QPushButton::clicked, wizard, &RusianCardWizard::PickPicture);
        } else {
            state.profilePhotoView = view;
            QObject::connect(pick, &QPushButton::clicked, wizard, &RusianCardWizard::Pick2Picture);
        }
        made = box;
        break;
    }
    case Kind::Value: {
        QHBoxLayout* layout = nullptr;
        QWidget* row = RowWidget(parent, layout);
        auto* spin = new QDoubleSpinBox(row);
        // Set before the value: a new box of this kind stops at 99.99 and would cut larger values.
        // A stored 3.14159 is shown as 3.14, and that is also what saving writes.
        spin->setRange(0.0, node.upper);
        spin->setDecimals(2);
        spin->setSingleStep(1.0);
        spin->setMinimumWidth(75);
        spin->setMaximumWidth(75);
        // Shown rounded to two decimals and clamped to the range, and stored as shown.
        spin->setValue(static_cast<double>(node.field.value(card)));
        layout->addWidget(spin);
        layout->addWidget(new QLabel(text, row));
        layout->addStretch(5000);
        Bind(entry, spin, &node, node.field);
        made = row;
        break;
    }
    // The maker function builds the widget itself. No binding is added here, so SaveEntry does not
    // read anything from it.
    case Kind::Hook:
        made = node.make ? node.make(*wizard, parent) : nullptr;
        break;
    case Kind::Drawing: {
        const QImage drawing(QString::fromUtf8(node.text));
        // Here the field tells whether the drawing is fitted to a container with a minimum size or
        // shown directly by its view.
        if (node.vertical) {
            auto* container = new QWidget(parent);
            container->setMinimumSize(120, 160);
            auto* view = new PictureWidget(container);
            view->SetFitToParent(true);
            view->SetImage(drawing);
            made = container;
        } else {
            auto* view = new PictureWidget(parent);
            view->SetImage(drawing);
            made = view;
        }
        break;
    }
    }
    return made;
}

// Writes a built page back into the card. A key without a wizard entry or without a table does
// nothing, by the same two conditions under which Build returns null.
void RusianCardPageBuilder::Save(const char* key)
{
    const int entry = RusianCardWizard::EntryIndex(key);
    if (entry < 0 || !CardPages::FindPage(key))
        return;
    SaveEntry(entry);
    // Item 2 holds the three names, so the window title is renewed from the card. This has to
    // follow SaveEntry, or the title would show the names from before the edit.
    if (std::strcmp(key, "2") == 0) {
        const Studies::RusianCardData& card = *wizard->Card();
        wizard->setWindowTitle(QStringLiteral("МЕДИЦИНСКАЯ КАРТА - ") +
                               QString::fromStdWString(card.lastName) + QLatin1Char(' ') +
                               QString::fromStdWString(card.firstName) + QLatin1Char(' ') +
                               QString::fromStdWString(card.patronymic));
    }
}

// Goes through the bindings of one entry and copies what the controls show into the card. Which
// accessor is set in the field decides the kind of value, and the type of the control decides how
// it is read. If the two do not fit together, the card keeps its old value.
void RusianCardPageBuilder::SaveEntry(int entry)
{
    Studies::RusianCardData& card = *wizard->Card();
    // A copy: a nested saver may not touch this list, but the list must not move under us.
    const std::vector<RusianCardPageState::Binding> list = state.bindings[entry];
    for (const RusianCardPageState::Binding& binding : list) {
        // A nested page is saved by its own saver. The index is checked against the list, and an
        // entry with an empty saver is skipped.
        if (binding.subEntry >= 0) {
            if (binding.subEntry < static_cast<int>(wizard->savers.size()) &&
                wizard->savers[binding.subEntry])
                wizard->savers[binding.subEntry]();
            continue;
        }
        QObject* control = binding.control;
        // With no control there is nothing to read, so the stored value stays as it is.
        if (!control)
            continue;
        const Field& field = binding.field;
        if (field.flag) {
            // Tick boxes and tickable group boxes need separate branches, because a group box is
            // not a button in Qt. The comparison with inverted undoes the one made when loading.
            if (auto* box = qobject_cast<QAbstractButton*>(control))
                field.flag(card) = box->isChecked() != field.inverted;
            else if (auto* group = qobject_cast<QGroupBox*>(control))
                field.flag(card) = group->isChecked() != field.inverted;
        } else if (field.code) {
            if (auto* group = qobject_cast<QButtonGroup*>(control)) {
                // Stays 0 when no box is ticked, so removing an answer is stored as well.
                int32_t code = 0;
                const QList<QAbstractButton*> buttons = group->buttons();
                // The first ticked box decides. Position i is the index of the option: in item 7
                // the third box has i = 2 and stores codes[2], which is 4, while a choice without
                // a code list would store 3.
                for (int i = 0; i < buttons.size(); ++i)
                    if (buttons[i]->isChecked()) {
                        code = binding.node && !binding.node->codes.empty() ? binding.node->codes[i] : i + 1;
                        break;
                    }
                field.code(card) = code;
            } else if (auto* spin = qobject_cast<QSpinBox*>(control))
                field.code(card) = spin->value();
            else if (auto* combo = qobject_cast<QComboBox*>(control))
                field.code(card) = combo->currentIndex();
        } else if (field.text) {
            // Single-line and multi-line fields share the text accessor; in both cases an empty
            // field overwrites the stored text with an empty one.
            if (auto* line = qobject_cast<QLineEdit*>(control))
                field.text(card) = line->text().toStdWString();
            else if (auto* edit = qobject_cast<QTextEdit*>(control))
                field.text(card) = edit->toPlainText().toStdWString();
        } else if (field.date) {
            // CardDate gives null while the field shows "not set", so the placeholder date is not
            // written to the card.
            if (auto* edit = qobject_cast<RusianCardDateEdit*>(control))
                field.date(card) = edit->CardDate();
        } else if (field.value) {
            // The control works in double and the card holds a float, so the value is narrowed
            // here.
            if (auto* spin = qobject_cast<QDoubleSpinBox*>(control))
                field.value(card) = static_cast<float>(spin->value());
        }
    }
}

} // namespace Components
} // namespace Mivo
