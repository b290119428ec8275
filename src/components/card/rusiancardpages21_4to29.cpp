// The card pages of items 21.4 to 29: occlusion, X-ray examinations, functional tests,
// diagnosis, plan, consent and the doctor's diary.
#include "components/card/rusiancardpages.h"

#include "components/card/rusiancardpageshelpers.h"
#include "components/card/rusiancardwizard.h"

#include <utility>

namespace Mivo {
namespace Components {
namespace CardPages {

namespace {

// Turns a card member into a Field with only its flag accessor set; the slots are filled by
// position as flag, code, text, date, value. The lambda must stay without captures to become a
// function pointer, so indexes in the argument have to be compile-time constants. These macros are
// undefined again at the end of the table, which lets another table define the same names when
// both are compiled together.
#define FLAG(e)                                                                                              \
    Field                                                                                                    \
    {                                                                                                        \
        [](Card& c) -> bool& { return c.e; }, nullptr, nullptr, nullptr, nullptr                             \
    }
// Fills the second slot, for the integer that a choice or a spin box stores.
#define CODE(e)                                                                                              \
    Field                                                                                                    \
    {                                                                                                        \
        nullptr, [](Card& c) -> int32_t& { return c.e; }, nullptr, nullptr, nullptr                          \
    }
// Fills the third slot, for the wide string behind a one-line or multi-line text.
#define TEXT(e)                                                                                              \
    Field                                                                                                    \
    {                                                                                                        \
        nullptr, nullptr, [](Card& c) -> std::wstring& { return c.e; }, nullptr, nullptr                     \
    }
// Fills the fifth slot, for the float behind a decimal box.
#define VALUE(e)                                                                                             \
    Field                                                                                                    \
    {                                                                                                        \
        nullptr, nullptr, nullptr, nullptr, [](Card& c) -> float& { return c.e; }                            \
    }
// The occlusion fields by their numbers.
#define OFLAG(n) FLAG(occlusion[(n)-1].flag)
// The occlusion numbers count from 1 and the array from 0, so number 1 is occlusion[0]. Each
// element has a flag, a code and a value, and the macro chosen decides which of them a control
// uses: a number meant for a spin box has to go through this one.
#define OCODE(n) CODE(occlusion[(n)-1].code)
// Same shift by one, but for the element's float, used for the two sagittal gaps.
#define OVALUE(n) VALUE(occlusion[(n)-1].value)

// An integer spin box with its label before it and its unit after it, limited to 99. The label may
// be null, as in the midline table, where the row already has its caption. The field has to be a
// code, because a spin box holds a whole number.
Node RusianCardPages21TeethSpin(const char* label, const char* unit, Field field)
{
    Node node = Make(Kind::Spin, label, field);
    node.unit = unit;
    node.maximum = 99;
    return node;
}

// A decimal field of 0 to 99.99 with its unit (or nothing) to the right.
Node Gap(const char* unit, Field field)
{
    // The unit goes in as the node's text, not as its unit, because a Value node shows its text to
    // the right of the box.
    Node node = Make(Kind::Value, unit, field);
    node.upper = 99.99;
    return node;
}

// Puts a ready node into a grid cell, counting rows and columns from 0. The spans stay at 1, and
// an align of 0 lets the control take the whole cell.
Node RusianCardPages21TeethAt(Node node, int row, int column, int align = 0)
{
    node.row = row;
    node.column = column;
    node.align = align;
    return node;
}

// Works on a copy, so the accessor still points at the same flag and only the sense of the tick is
// reversed: an unticked control stands for true, a ticked one for false.
Field Inverted(Field field)
{
    field.inverted = true;
    return field;
}

std::vector<Node> TeethOrNone(Field teeth, Field none)
{
    // The first field is a text and the second a flag. Only the line has a stretch, so it takes
    // the spare width and "зубов" stays beside its end.
    return {Row({Stretch(Line(teeth), 5000), Label("зубов")}), Check("нет", none)};
}

// Makes the pages from occlusion to the diary. Parents list their children by key through Sub, so
// renaming a key means changing it in the P and in each Sub that names it.
std::vector<Page> MakePagesOfItems21_4To29()
{
    // Here rather than at file scope, so the occlusion numbers stay out of the files built after this one.
    using namespace Studies::RusianCardOcclusion;
    using W = RusianCardWizard;
    std::vector<Page> pages;

    // 21.4 occlusion, in three directions of two sections each.
    pages.push_back(P("21.4", "21.4. Окклюзия", {Sub("21.4.1"), Sub("21.4.2"), Sub("21.4.3")}));
    // A page of sub-pages only: it binds no field itself, and the record is reached through the
    // two sections it names.
    pages.push_back(P("21.4.1", "21.4.1. Сагиттальное направление:", {Sub("21.4.1.1"), Sub("21.4.1.2")}));
    // The two sagittal sections store "normal" as their box's untick.
    pages.push_back(
        P("21.4.1.1", "21.4.1.1. Передний отдел",
          {Grid({RusianCardPages21TeethAt(Check("сагиттальная резцовая дизокклюзия", OFLAG(SagittalIncisalDisocclusion)), 0, 0),
                 RusianCardPages21TeethAt(Gap(nullptr, OVALUE(SagittalIncisalDisocclusionMm)), 0, 1),
                 RusianCardPages21TeethAt(Check("обратная резцовая окклюзия", OFLAG(ReverseIncisalOcclusion)), 1, 0),
                 RusianCardPages21TeethAt(Check("обратная резцовая дизокклюзия", OFLAG(ReverseIncisalDisocclusion)), 2, 0),
                 RusianCardPages21TeethAt(Gap(nullptr, OVALUE(ReverseIncisalDisocclusionMm)), 2, 1)})},
          Inverted(OFLAG(SagittalAnteriorNormal))));
    // Two rows of three cells: the caption in column 0, right in column 1, left in column 2. The
    // page's box is bound to SagittalLateralNormal inverted, so ticking the box to enter a finding
    // stores normal as false, and leaving it unticked stores true.
    pages.push_back(P(
        "21.4.1.2", "21.4.1.2. Боковой отдел",
        {Grid({RusianCardPages21TeethAt(Label("дистальная окклюзия"), 0, 0), RusianCardPages21TeethAt(Check("справа", OFLAG(DistalOcclusionRight)), 0, 1),
               RusianCardPages21TeethAt(Check("слева ", OFLAG(DistalOcclusionLeft)), 0, 2), RusianCardPages21TeethAt(Label("мезиальная окклюзия"), 1, 0),
               RusianCardPages21TeethAt(Check("справа", OFLAG(MesialOcclusionRight)), 1, 1),
               RusianCardPages21TeethAt(Check("слева ", OFLAG(MesialOcclusionLeft)), 1, 2)})},
        Inverted(OFLAG(SagittalLateralNormal))));
    pages.push_back(P("21.4.2", "21.4.2. Вертикальное направление", {Sub("21.4.2.1"), Sub("21.4.2.2")}));
    // Unlike the sagittal sections, "в норме" is a check box with its own flag here, stored as
    // ticked. Each finding with details is a checkable box whose tick and details are separate
    // occlusion numbers: the open bite keeps its tick in a flag, and its millimetres and its count
    // of teeth in the codes of two other elements.
    pages.push_back(P("21.4.2.1", "21.4.2.1. Передний отдел",
                      {Box("вертикальная резцовая дизокклюзия", OFLAG(VerticalIncisalDisocclusion),
                           {RusianCardPages21TeethSpin("верт. щель", "мм", OCODE(VerticalGapMm)),
                            RusianCardPages21TeethSpin("в пределах", "зубов", OCODE(VerticalGapTeeth))}),
                       Box("глубокая резцовая окклюзия", OFLAG(DeepIncisalOcclusion),
                           {Row({Label("величена перекрытия"), Check(">1/3", OFLAG(DeepOverlapThird)),
                                 Check(">1/2", OFLAG(DeepOverlapHalf)), Filler()})}),
                       Box("глубокая резцовая дизокклюзия", OFLAG(DeepIncisalDisocclusion),
                           {Check("травмирующая окклюзия", OFLAG(TraumaticOcclusion))}),
                       Check("прямая резцовая окклюзия", OFLAG(DirectIncisalOcclusion)),
                       Check("в норме", OFLAG(VerticalAnteriorNormal))}));
    // The box's tick and its two sides are three flags, so the finding can be stored without a
    // side.
    pages.push_back(P("21.4.2.2", "21.4.2.2. Боковой отдел",
                      {Box("дизокклюзия", OFLAG(LateralDisocclusion),
                           {Row({Check("справа", OFLAG(LateralDisocclusionRight)),
                                 Check("слева", OFLAG(LateralDisocclusionLeft)), Filler()})}),
                       Check("в норме", OFLAG(VerticalLateralNormal))}));
    pages.push_back(P("21.4.3", "21.4.3. Трансверсальное направление", {Sub("21.4.3.1"), Sub("21.4.3.2")}));
    // The grid has five columns: caption, right, left, "на" and the millimetres. Row 0 fills only
    // columns 1 and 2, the headings over the check boxes. "На" is aligned to the right so that it
    // stands next to its spin box. Direction is kept in two flags for each arch and the size in a
    // code, so the number of millimetres carries no sign.
    pages.push_back(P("21.4.3.1", "21.4.3.1. Передний отдел",
                      {Box("Cмещение косметического центра ", OFLAG(MidlineShift),
                           {Row({Grid({RusianCardPages21TeethAt(Label("вправо"), 0, 1), RusianCardPages21TeethAt(Label("влево"), 0, 2),
                                       RusianCardPages21TeethAt(Label("верхнего зубного ряда"), 1, 0),
                                       RusianCardPages21TeethAt(Check(nullptr, OFLAG(MidlineShiftUpperRight)), 1, 1),
                                       RusianCardPages21TeethAt(Check(nullptr, OFLAG(MidlineShiftUpperLeft)), 1, 2),
                                       RusianCardPages21TeethAt(Label("на"), 1, 3, Qt::AlignRight | Qt::AlignVCenter),
                                       RusianCardPages21TeethAt(RusianCardPages21TeethSpin(nullptr, "mm", OCODE(MidlineShiftUpperMm)), 1, 4),
                                       RusianCardPages21TeethAt(Label("нижнего зубного ряда"), 2, 0),
                                       RusianCardPages21TeethAt(Check(nullptr, OFLAG(MidlineShiftLowerRight)), 2, 1),
                                       RusianCardPages21TeethAt(Check(nullptr, OFLAG(MidlineShiftLowerLeft)), 2, 2),
                                       RusianCardPages21TeethAt(Label("на"), 2, 3, Qt::AlignRight | Qt::AlignVCenter),
                                       RusianCardPages21TeethAt(RusianCardPages21TeethSpin(nullptr, "mm", OCODE(MidlineShiftLowerMm)), 2, 4)}),
                                 Filler()})}),
                       Check("в норме", OFLAG(TransverseAnteriorNormal))}));
    {
        // Each side column starts with its heading, which makes five nodes with the four boxes
        // below it. The caption column also has five, so the rows match by position, and a caption
        // added there needs a node in both side columns too.
        std::vector<Node> right = {Label("справа")};
        std::vector<Node> left = {Label("слева")};
        // CrossbiteRight is the first of four numbers in a row, in the order of the captions: +0
        // is "Палатокклюзия", +1 "Лингвокклюзия", +2 and +3 the vestibular forms of the upper and
        // the lower arch. Renumbering them apart would bind boxes to other findings.
        const Field rightFlags[4] = {OFLAG(CrossbiteRight), OFLAG(CrossbiteRight + 1),
                                     OFLAG(CrossbiteRight + 2), OFLAG(CrossbiteRight + 3)};
        // The left side follows the same order from its own first number, so index i means the
        // same finding in both arrays.
        const Field leftFlags[4] = {OFLAG(CrossbiteLeft), OFLAG(CrossbiteLeft + 1), OFLAG(CrossbiteLeft + 2),
                                    OFLAG(CrossbiteLeft + 3)};
        // Fills both columns together. The fields come from the arrays because an accessor could
        // not take i itself.
        for (int i = 0; i < 4; ++i) {
            right.push_back(Check(nullptr, rightFlags[i]));
            left.push_back(Check(nullptr, leftFlags[i]));
        }
        // "в норме" only clears the table; it is not stored.
        pages.push_back(
            P("21.4.3.2", "21.4.3.2. Боковой отдел зубных рядов ",
              {Row({Column({Label("Перекрестная окклюзия"), Label("Палатокклюзия"), Label("Лингвокклюзия"),
                            Label("Вестибулокклюзия в.з.р"), Label("Вестибулокклюзия н.з.р")}),
                    Column(std::move(right)), Column(std::move(left)), Filler()}),
               Check("в норме")},
              OFLAG(Crossbite)));
    }

    // 22 X-ray examinations; the frontal cephalogram's page is the wizard's own.
    pages.push_back(
        P("22", "22. РЕНТГЕНОЛОГИЧЕСКОЕ ИССЛЕДОВАНИЕ ", {Sub("22.1"), Sub("22.2"), Sub("frontal")}));
    // The date of the picture is a control the wizard makes, placed above the four findings.
    pages.push_back(
        P("22.1", "22.1. Ортопантомография челюстей",
          {Hook(&W::MakeOrthopantomogramDate), Sub("22.1.1"), Sub("22.1.2"), Sub("22.1.3"), Sub("22.1.4")}));
    // Four independent flags, with "нет" last at index 3; the cleft flags of the next page keep
    // their "нет" at index 0.
    pages.push_back(
        P("22.1.1", "22.1.1. Асимметрия развития тел челюстей",
          {Row({Check("верхний", FLAG(jawAsymmetry[0])), Check("нижний", FLAG(jawAsymmetry[1])),
                Check("ВНЧС", FLAG(jawAsymmetry[2])), Check("нет", FLAG(jawAsymmetry[3])), Filler()})}));
    // The cleft flags: "нет", the alveolar process, the palate, then the three sides.
    pages.push_back(
        P("22.1.2", "22.1.2. Врожденная расщелина",
          {Check("нёба", FLAG(cleft[2])),
           Box("альвеолярного отростка", FLAG(cleft[1]),
               {Row({Check("правосторонняя", FLAG(cleft[3])), Check("левосторонняя", FLAG(cleft[4])),
                     Check("двусторонняя", FLAG(cleft[5])), Filler()})}),
           Check("нет", FLAG(cleft[0]))}));
    // The flag is bound to the "нет" box, so boneDestruction is true when no destruction was
    // found. The teeth concerned are in the text.
    pages.push_back(P("22.1.3", "22.1.3. Деструкция костной ткани челюсти в области",
                      TeethOrNone(TEXT(boneDestructionText), FLAG(boneDestruction))));
    // Here too a true septumAtrophy means "нет", and the text lists the teeth.
    pages.push_back(P("22.1.4", "22.1.4. Атрофия костных перегородок в области",
                      TeethOrNone(TEXT(septumAtrophyText), FLAG(septumAtrophy))));
    pages.push_back(P("22.2", "22.2. ТРГ головы в боковой проекции", {Hook(&W::MakeLateralCephalogramDate)}));

    // 23 functional tests: rows of choices, codes 1 to n, 0 when none is ticked.
    pages.push_back(P("23", "23. ФУНКЦИОНАЛЬНЫЕ МЕТОДЫ ИССЛЕДОВАНИЯ", {Sub("23.1")}));
    pages.push_back(P("23.1", "23.1. Клинические функциональные пробы:",
                      {Sub("23.1.1"), Sub("23.1.2"), Sub("23.1.3"), Sub("23.1.4")}));
    // The choice stores 1 for "улучшился" up to 4 for "выдвижение невозможно". It gets all the
    // stretch of the row, so the caption keeps to its own width.
    pages.push_back(
        P("23.1.1", "23.1.1. Проба Эшлера-Битнера (выдвижение нижней челюсти до смыкания моляров по I кл.)",
          {Row({Label("Профиль:"),
                Stretch(Choice({"улучшился", "не изменился", "ухудшился", "выдвижение невозможно"},
                               CODE(functionalTests[0])),
                        5000)})}));
    // One page with two tests, so it uses two codes, functionalTests[1] and [2], and the next page
    // goes on with [3]. The empty Field() makes the boxes plain frames without a tick.
    pages.push_back(P("23.1.2", "23.1.2. Пробы Ильиной-Маркосян:",
                      {Box("сдвиг нижней челюсти кзади до краевого смыкания резцов:", Field(),
                           {Choice({"возможен:", "невозможен"}, CODE(functionalTests[1]))}),
                       Box("при открывании рта линия косметического центра:", Field(),
                           {Choice({"выравнивается", "не изменяется", "смещение усиливается"},
                                   CODE(functionalTests[2]))})}));
    // Code 1 is "с напряжением" and 2 is "без напряжения"; a new test added before this one must
    // not shift the index, or stored answers would be read under the wrong question.
    pages.push_back(
        P("23.1.3", "23.1.3. Проба положения губ при сомкнутых зубных рядах",
          {Row({Label("Губы смыкаются:"),
                Stretch(Choice({"с напряжением", "без напряжения"}, CODE(functionalTests[3])), 5000)})}));
    // Index 0 is the gap at full opening and index 1 the gap at rest, both decimals up to 99.99.
    // They are fields apart from the whole-number gap of 21.4.2.1.
    pages.push_back(P("23.1.4", "23.1.4. Измерение вертикальной щели между резцами: ",
                      {Row({Label("- при максимальном опускании нижней челюсти"),
                            Stretch(Gap("мм", VALUE(verticalGap[0])), 5000)}),
                       Row({Label("- при относительном физиологическом покое"),
                            Stretch(Gap("мм", VALUE(verticalGap[1])), 5000)})}));

    // 24 to 29. Item 24's text is the first of the examination texts, item 25's the third and
    // the fifth; the plan is the second plan text.
    pages.push_back(P("24", "24.  ДОПОЛНИТЕЛЬНЫЕ МЕТОДЫ ИССЛЕДОВАНИЯ",
                      {Stretch(Box("", Field(), {Text(TEXT(examinationTexts[0]))}), 5000)}));
    // Both boxes are frames only, since their Field() is empty. The main diagnosis has the
    // wizard's code control above its text; the accompanying diseases have a text alone.
    pages.push_back(P("25", "25. Клинический диагноз",
                      {Box("Основного заболевания", Field(),
                           {Hook(&W::MakeDiagnosisCode), Text(TEXT(examinationTexts[2]))}),
                       Box("Сопутствующие заболевания", Field(), {Text(TEXT(examinationTexts[4]))})}));
    pages.push_back(P("26", "26. План лечения", {Text(TEXT(planTexts[1]))}));
    // Consent and refusal are two flags of the diary array, found through the index constants of
    // the card type, which must be usable inside a lambda without captures. Date and time come
    // from the wizard's hook.
    pages.push_back(
        P("27", "28. Информированное добровольное согласие",
          {Label("пациента на медицинское вмешательство или отказ от медицинского "
                 "вмешательства получен(о):"),
           Check("Получено согласие", FLAG(diary[Card::kConsentGivenFlag])),
           Check("Получен отказ", FLAG(diary[Card::kConsentRefusedFlag])), Hook(&W::MakeConsentDateTime)}));
    // The table gives only the frame and the title; the journal inside is the wizard's own widget.
    pages.push_back(P("29", "29. ДНЕВНИК ВРАЧА-ОРТОДОНТА", {Hook(&W::MakeJournal)}));
    return pages;
}

#undef FLAG
#undef CODE
#undef TEXT
#undef VALUE
#undef OFLAG
#undef OCODE
#undef OVALUE

} // namespace

// Returns the same vector at each call. Bindings hold pointers to its nodes while the pages exist,
// so callers work on the reference and not on a copy.
const std::vector<Page>& PagesOfItems21_4To29()
{
    // Built once, at the first call, and constant from then on, so no node moves in memory after a
    // page was made from it.
    static const std::vector<Page> pages = MakePagesOfItems21_4To29();
    return pages;
}

} // namespace CardPages
} // namespace Components
} // namespace Mivo
