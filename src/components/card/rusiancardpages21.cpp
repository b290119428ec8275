// The card pages of item 21: the oral soft tissues, the teeth and the dental arches.
#include "components/card/rusiancardpages.h"

#include "components/card/rusiancardpageshelpers.h"
#include "components/card/rusiancardwizard.h"

#include <utility>

namespace Mivo {
namespace Components {
namespace CardPages {

namespace {

// Builds a Field whose flag accessor returns a reference into whatever card it is handed, so the
// table names a place in the record and holds no card itself, and one accessor serves both loading
// and saving. The initializers are positional, in the order flag, code, text, date, value;
// inverted is left out and stays false. The lambda captures nothing, as conversion to a plain
// function pointer requires, so an index inside the argument must be a constant:
// upperLipFrenulum[0] works, a loop variable would not compile.
#define FLAG(e)                                                                                              \
    Field                                                                                                    \
    {                                                                                                        \
        [](Card& c) -> bool& { return c.e; }, nullptr, nullptr, nullptr, nullptr                             \
    }
// The second position is the code accessor, for integer fields such as the number of a ticked
// option. The reference is to int32_t, so the card member must have exactly that type.
#define CODE(e)                                                                                              \
    Field                                                                                                    \
    {                                                                                                        \
        nullptr, [](Card& c) -> int32_t& { return c.e; }, nullptr, nullptr, nullptr                          \
    }
// The third position is the text accessor; the date slot after it stays null, since no macro here
// fills it.
#define TEXT(e)                                                                                              \
    Field                                                                                                    \
    {                                                                                                        \
        nullptr, nullptr, [](Card& c) -> std::wstring& { return c.e; }, nullptr, nullptr                     \
    }
// The fifth and last position is the value accessor, a float in the card, while the limit of its
// control is the double in Node::upper.
#define VALUE(e)                                                                                             \
    Field                                                                                                    \
    {                                                                                                        \
        nullptr, nullptr, nullptr, nullptr, [](Card& c) -> float& { return c.e; }                            \
    }

// A decimal field with its own limit. The label is shown to the right of the box, so a unit such
// as "мм" can be passed as the label.
Node RusianCardPages21Value(const char* label, Field field, double upper)
{
    Node node = Make(Kind::Value, label, field);
    // Replaces the node's default of 999.0; the diastema pages pass 99.99 here.
    node.upper = upper;
    return node;
}

Node RusianCardPages21Centred(Node node)
{
    node.align = Qt::AlignCenter;
    return node;
}

// The break of the order or of the symmetry of the teeth: a preserved box, and a checkable
// "broken" group with the note on the break.
std::vector<Node> PreservedOrBroken(Field preserved, Field broken, Field note)
{
    // The two ticks go to two separate flags, so neither is worked out from the other. The note is
    // a child of the "broken" box, which is checkable because its field is set.
    return {Check("сохранена", preserved), Box("нарушена ", broken, {Line(note)})};
}

// Makes the table in which a Sub refers to another page by key alone. The key in a Sub must
// therefore match the first argument of some P exactly, while a page's position in the vector does
// not decide where it is shown.
std::vector<Page> MakePagesOfItem21()
{
    std::vector<Page> pages;
    // 21.4 is built by its own entry: its page once written, the section frame until then.
    pages.push_back(P("21", "21. ОСМОТР ПОЛОСТИ РТА", {Sub("21.1"), Sub("21.2"), Sub("21.3"), Sub("21.4")}));

    // 21.1 soft tissues: rows of findings with a normal box, and choice rows.
    pages.push_back(
        P("21.1", "21.1. Мягкие ткани полости рта:",
          {Sub("21.1.1"), Sub("21.1.2"), Sub("21.1.3"), Sub("21.1.4"), Sub("21.1.5"), Sub("21.1.6")}));
    // Each finding has its own flag, so several can be ticked together. The index is the place in
    // the record: "в норме" is 3 here.
    pages.push_back(
        P("21.1.1", "21.1.1. Уздечка верхней губы:",
          {Row({Check("короткая", FLAG(upperLipFrenulum[0])), Check("широкая", FLAG(upperLipFrenulum[1])),
                Check("прикреплена низко", FLAG(upperLipFrenulum[2])),
                Check("в норме", FLAG(upperLipFrenulum[3])), Filler()})}));
    pages.push_back(
        P("21.1.2", "21.1.2. Уздечка нижней губы: ",
          {Row({Check("короткая", FLAG(lowerLipFrenulum[0])), Check("широкая", FLAG(lowerLipFrenulum[1])),
                Check("прикреплена низко", FLAG(lowerLipFrenulum[2])),
                Check("в норме", FLAG(lowerLipFrenulum[3])), Filler()})}));
    // The tongue has no "attached low" finding, so "в норме" is index 2 here, not 3 as for the two
    // lips.
    pages.push_back(
        P("21.1.3", "21.1.3. Уздечка языка:",
          {Row({Check("короткая", FLAG(tongueFrenulum[0])), Check("широкая", FLAG(tongueFrenulum[1])),
                Check("в норме", FLAG(tongueFrenulum[2])), Filler()})}));
    // One code holds the answer. No codes are given, so the options count from 1: "микроглоссия"
    // is 2 and "в норме" is 3. Putting a new option in the middle would change the meaning of
    // codes already stored.
    pages.push_back(
        P("21.1.4", "21.1.4. Язык:", {Choice({"макроглоссия", "микроглоссия", "в норме"}, CODE(tongue))}));
    // With two options "в норме" is code 2, so the code for normal differs from that of the
    // tongue.
    pages.push_back(
        P("21.1.5", "21.1.5. Преддверие полости рта:", {Choice({"мелкое", "в норме"}, CODE(vestibule))}));
    pages.push_back(P("21.1.6", "21.1.6. Слизистая оболочка:",
                      {Row({Check("гиперемирована", FLAG(mucosa[0])), Check("отечна", FLAG(mucosa[1])),
                            Check("гипертрофирована", FLAG(mucosa[2])), Check("афты", FLAG(mucosa[3])),
                            Check("язвы", FLAG(mucosa[4])), Check("заеды", FLAG(mucosa[5])),
                            Check("в норме", FLAG(mucosa[6])), Filler()})}));

    // 21.2 teeth; the anomaly tables and the tooth formula are pages of their own.
    pages.push_back(P("21.2", "21.2. Зубы:", {Sub("21.2.1"), Sub("21.2.2"), Sub("21.2.3"), Sub("21.2.4")}));
    // Codes 1, 2 and 3 follow the order of the options: milk teeth, change of teeth, permanent
    // teeth.
    pages.push_back(P("21.2.1", "21.2.1. Окклюзия:",
                      {Choice({"молочных зубов", "смена зубов", "постоянных зубов"}, CODE(occlusionKind))}));
    pages.push_back(P("21.2.2", "21.2.2. Гигиена полости рта:",
                      {Choice({"хорошая", "удовлетворительная", "плохая"}, CODE(oralHygiene))}));

    // 21.3 dental arches.
    pages.push_back(P("21.3", "21.3. Зубные ряды",
                      {Sub("21.3.1"), Sub("21.3.2"), Sub("21.3.3"), Sub("21.3.4"), Sub("21.3.5")}));
    {
        // Six sizes of the upper arch, then the same six of the lower arch in reverse order.
        const char* const labels[6] = {
            "Лонгитудинальная длина (Nance)",         "Межклыковая ширина (Слабковская)",
            "Ширина в области первых моляров (Pont)", "Длина переднего отрезка зубного ряда (Korkhaus)",
            "Проекционная длина зубного ряда",        "Ширина апикального базиса (Haus)"};
        // Written out one by one because the accessor cannot capture an index; the loop below then
        // picks ready-made fields by row.
        const Field sizes[12] = {VALUE(archSizes[0]), VALUE(archSizes[1]),  VALUE(archSizes[2]),
                                 VALUE(archSizes[3]), VALUE(archSizes[4]),  VALUE(archSizes[5]),
                                 VALUE(archSizes[6]), VALUE(archSizes[7]),  VALUE(archSizes[8]),
                                 VALUE(archSizes[9]), VALUE(archSizes[10]), VALUE(archSizes[11])};
        std::vector<Node> rows;
        for (int row = 0; row < 12; ++row) {
            // An empty label before row 6 parts the upper arch from the lower one, so the column
            // gets 13 nodes for 12 sizes.
            if (row == 6)
                rows.push_back(Label());
            // The label index turns back at the middle while the field index runs on: row 5 and
            // row 6 both use labels[5], row 7 uses labels[4], and row 11 uses labels[0] with
            // archSizes[11].
            rows.push_back(RusianCardPages21Value(labels[row < 6 ? row : 11 - row], sizes[row], 999.0));
        }
        pages.push_back(P("21.3.1", "21.3.1. Размеры зубных рядов и апикальных базисов челюстей:",
                          {Row({Hook(&RusianCardWizard::MakeMeasurePicture), Column(std::move(rows)),
                                Stretch(Label(), 5000)})}));
    }
    // The table names no card field here; the whole content comes from the wizard's hook.
    pages.push_back(P("21.3.2", "21.3.2. Форма зубных рядов:", {Hook(&RusianCardWizard::MakeArchForm)}));
    pages.push_back(P("21.3.3", "21.3.3. Контакт соседних зубов:",
                      {Check("Правильный", FLAG(archFlags[0])), Sub("21.3.3.1"), Sub("21.3.3.2"),
                       Sub("21.3.3.3"), Sub("21.3.3.4")}));
    // The last argument is the box's own tick, so the presence of the gap is stored apart from its
    // width in millimetres.
    pages.push_back(P("21.3.3.1", "21.3.3.1. Диастема между 1.1 и 2.1",
                      {Row({RusianCardPages21Value("мм", VALUE(upperDiastema), 99.99)})}, FLAG(archFlags[1])));
    pages.push_back(P("21.3.3.2", "21.3.3.2. Диастема между 3.1 и 4.1",
                      {Row({RusianCardPages21Value("мм", VALUE(lowerDiastema), 99.99)})}, FLAG(lowerDiastemaFlag)));
    // archGaps is shared with the next page: 0 to 2 are the box, the upper and the lower arch
    // here, and 3 to 9 belong to the crowding page.
    pages.push_back(P("21.3.3.3", "21.3.3.3. Тремы",
                      {Row({Check("в.з.р.", FLAG(archGaps[1])), Check("н.з.р.", FLAG(archGaps[2]))})},
                      FLAG(archGaps[0])));
    // Positions 1 to 6 are the upper arch left, anterior and right, then the lower arch; each
    // row shows its right side first, as the column labels name them.
    pages.push_back(
        P("21.3.3.4", "21.3.3.4. Скученное положение",
          {Row({RusianCardPages21Centred(Check(nullptr, FLAG(archGaps[6]))), RusianCardPages21Centred(Check(nullptr, FLAG(archGaps[5]))),
                RusianCardPages21Centred(Check(nullptr, FLAG(archGaps[4]))), Label("верхний зубной ряд"), Label(), Label()}),
           Row({RusianCardPages21Centred(Label("боковой справа")), RusianCardPages21Centred(Label("передний отдел")),
                RusianCardPages21Centred(Label("боковой слева")), Label(), Label(), Label()}),
           Row({RusianCardPages21Centred(Check(nullptr, FLAG(archGaps[9]))), RusianCardPages21Centred(Check(nullptr, FLAG(archGaps[8]))),
                RusianCardPages21Centred(Check(nullptr, FLAG(archGaps[7]))), Label("нижний зубной ряд"), Label(), Label()})},
          FLAG(archGaps[3])));
    // Index 0 is the "preserved" tick and index 1 the "broken" one; swapping the arguments would
    // still compile, since both are plain Fields.
    pages.push_back(P("21.3.4", "21.3.4. Последовательность расположения зубов:",
                      PreservedOrBroken(FLAG(teethOrder[0]), FLAG(teethOrder[1]), TEXT(teethOrderText))));
    pages.push_back(
        P("21.3.5", "21.3.5. Симметричность расположения зубов:",
          PreservedOrBroken(FLAG(archSymmetry[0]), FLAG(archSymmetry[1]), TEXT(archSymmetryText))));
    return pages;
}

#undef FLAG
#undef CODE
#undef TEXT
#undef VALUE

} // namespace

// Hands out the one shared table by reference. Page bindings keep pointers to its nodes, so the
// vector must neither be copied for building nor change afterwards.
const std::vector<Page>& PagesOfItem21()
{
    // Filled at the first call and kept until the program ends, which keeps the node addresses
    // stable.
    static const std::vector<Page> pages = MakePagesOfItem21();
    return pages;
}

} // namespace CardPages
} // namespace Components
} // namespace Mivo
