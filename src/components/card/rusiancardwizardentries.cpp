// The card wizard's tree: one row per entry, in the order of the fully expanded tree, with the
// page builder and the saver of each entry.
#include "components/card/rusiancardwizard.h"

#include <cstring>

namespace Mivo {
namespace Components {

// The row number of an entry in this table is the index that EntryIndex, SaversOnLeave and the two
// list methods below hand around, so inserting or moving a row shifts the indexes after it. Code
// that needs a fixed entry has to go through its key instead. The table is built on the first call
// and stays constant until the program ends, so the returned reference and the indexes remain
// valid between calls.
const std::vector<RusianCardWizard::Entry>& RusianCardWizard::Entries()
{
    using W = RusianCardWizard;
    // The second field holds the key of the parent row, or null for a row at the top level, and
    // each parent stands above its children, so one pass from the top can resolve the parents. The
    // numbers in the member names are not those of the keys: key "2" uses CreateItem1_1 and from
    // key "3" on the member number is one lower, as in "21.2.3" with CreateItem20_2_3. The saver
    // is null for "card", "passport", "21.2.4" and "29"; SaversOnLeave treats these four apart, so
    // a new row without a saver needs a case there too.
    static const std::vector<Entry> entries = {
        {"card", nullptr, "Медицинская карта полностью", false, &W::CreateItemMedicalCard, nullptr},
        {"passport", nullptr, "ПАСПОРТНАЯ ЧАСТЬ", false, &W::CreateItemPassportPart, nullptr},
        {"1", "passport", "1. Дата заполнения медицинской карты ", false, &W::CreateItem1, &W::SaveItem1},
        {"2", "passport", "2. Фамилия, имя, отчество", false, &W::CreateItem1_1, &W::SaveItem1_1},
        {"3", "passport", "3. Пол", false, &W::CreateItem2, &W::SaveItem2},
        {"4", "passport", "4. Дата рождения", false, &W::CreateItem3, &W::SaveItem3},
        {"5", "passport", "5. Место регистрации", false, &W::CreateItem4, &W::SaveItem4},
        {"6", "passport", "6. Местность", false, &W::CreateItem5, &W::SaveItem5},
        {"7", "passport", "7. Семейное положение", false, &W::CreateItem6, &W::SaveItem6},
        {"8", "passport", "8. Образование", false, &W::CreateItem7, &W::SaveItem7},
        {"9", "passport", "9. Занятость", false, &W::CreateItem8, &W::SaveItem8},
        {"10", "passport", "10. Место работы", false, &W::CreateItem9, &W::SaveItem9},
        {"11", "passport", "11. Полис ОМС", false, &W::CreateItem10, &W::SaveItem10},
        {"12", "passport", "12. СНИЛС", false, &W::CreateItem11, &W::SaveItem11},
        {"13", "passport", "13. Наименование страховой медицинской организации", true, &W::CreateItem12,
         &W::SaveItem12},
        {"14", "passport", "14. Паспорт", false, &W::CreateItem13, &W::SaveItem13},
        {"15", "passport", "15. Вид оплаты", false, &W::CreateItem14, &W::SaveItem14},
        {"16", "passport", "16. Код категории льготы", false, &W::CreateItem15, &W::SaveItem15},
        {"17", "passport", "17. Направлен мед. организацией", false, &W::CreateItem16, &W::SaveItem16},
        {"17.1", "17", "17.1. основной", false, &W::CreateItem16_1, &W::SaveItem16_1},
        {"17.2", "17", "17.2. осложнения основного", false, &W::CreateItem16_2, &W::SaveItem16_2},
        {"18", "passport", "18. ЖАЛОБЫ", false, &W::CreateItem17, &W::SaveItem17},
        {"18.1", "18", "18.1. эстетические", false, &W::CreateItem17_1, &W::SaveItem17_1},
        {"18.2", "18", "18.2. морфологические", false, &W::CreateItem17_2, &W::SaveItem17_2},
        {"18.3", "18", "18.3. функциональные ", false, &W::CreateItem17_3, &W::SaveItem17_3},
        {"19", nullptr, "19. АНАМНЕЗ", false, &W::CreateItem18, &W::SaveItem18},
        {"19.1", "19", "19.1. Нарушение здоровья матери", false, &W::CreateItem18_1, &W::SaveItem18_1},
        {"19.2", "19", "19.2. Рожден", false, &W::CreateItem18_2, &W::SaveItem18_2},
        {"19.3", "19", "19.3. Вид вскармливания", false, &W::CreateItem18_3, &W::SaveItem18_3},
        {"19.4", "19", "19.4. Начало прорез. первых временных зубов", false, &W::CreateItem18_4,
         &W::SaveItem18_4},
        {"19.5", "19", "19.5. Начало смены передних зубов", false, &W::CreateItem18_5, &W::SaveItem18_5},
        {"19.6", "19", "19.6. Наличие вредных привычек ", false, &W::CreateItem18_6, &W::SaveItem18_6},
        {"19.7", "19", "19.7. Наличие врожденных аномалий развития челюстно-лицевой области", true,
         &W::CreateItem18_7, &W::SaveItem18_7},
        {"19.8", "19", "19.8. Перенесенные и сопутствующие заболевания", true, &W::CreateItem18_8,
         &W::SaveItem18_8},
        {"19.9", "19", "19.9. Проводилось ранее ортодонтическое лечение", true, &W::CreateItem18_9,
         &W::SaveItem18_9},
        {"19.9.1", "19.9", "19.9.1 Длительность лечения", false, &W::CreateItem18_9_1, &W::SaveItem18_9_1},
        {"19.9.2", "19.9", "19.9.2. Вид аппаратуры", false, &W::CreateItem18_9_2, &W::SaveItem18_9_2},
        {"20", nullptr, "20. ОСМОТР ЛИЦА. КЕФАЛОМЕТРИЯ", false, &W::CreateItem19, &W::SaveItem19},
        {"20.1", "20", "20.1. Лицо анфас", false, &W::CreateItem19_1, &W::SaveItem19_1},
        {"20.1.1", "20.1", "20.1.1. Ширина лица", false, &W::CreateItem19_1_1, &W::SaveItem19_1_1},
        {"20.1.2", "20.1", "20.1.2. Высота лица", false, &W::CreateItem19_1_2, &W::SaveItem19_1_2},
        {"20.1.3", "20.1", "20.1.3. Лицо симметричное", false, &W::CreateItem19_1_3, &W::SaveItem19_1_3},
        {"20.1.4", "20.1", "20.1.4. Подбородок смещен", false, &W::CreateItem19_1_4, &W::SaveItem19_1_4},
        {"20.1.5", "20.1", "20.1.5. Выраженность надподбородочной складки", true, &W::CreateItem19_1_5,
         &W::SaveItem19_1_5},
        {"20.1.6", "20.1", "20.1.6. Губы сомкнуты", false, &W::CreateItem19_1_6, &W::SaveItem19_1_6},
        {"20.1.7", "20.1", "20.1.7. Симптом «десневой улыбки", false, &W::CreateItem19_1_7,
         &W::SaveItem19_1_7},
        {"20.2", "20", "20.2. Лицо в профиль", false, &W::CreateItem19_2, &W::SaveItem19_2},
        {"20.2.1", "20.2", "20.2.1. Тип профиля", false, &W::CreateItem19_2_1, &W::SaveItem19_2_1},
        {"20.2.2", "20.2", "20.2.2. Положение верхней губы", false, &W::CreateItem19_2_2, &W::SaveItem19_2_2},
        {"20.2.3", "20.2", "20.2.3. Положение нижней губы", false, &W::CreateItem19_2_3, &W::SaveItem19_2_3},
        {"20.2.4", "20.2", "20.2.4. Положение подбородка", false, &W::CreateItem19_2_4, &W::SaveItem19_2_4},
        {"21", nullptr, "21. ОСМОТР ПОЛОСТИ РТА", false, &W::CreateItem20, &W::SaveItem20},
        {"21.1", "21", "21.1. Мягкие ткани полости рта", false, &W::CreateItem20_1, &W::SaveItem20_1},
        {"21.1.1", "21.1", "21.1.1. Уздечка верхней губы", false, &W::CreateItem20_1_1, &W::SaveItem20_1_1},
        {"21.1.2", "21.1", "21.1.2. Уздечка нижней губы", false, &W::CreateItem20_1_2, &W::SaveItem20_1_2},
        {"21.1.3", "21.1", "21.1.3. Уздечка языка", false, &W::CreateItem20_1_3, &W::SaveItem20_1_3},
        {"21.1.4", "21.1", "21.1.4. Язык", false, &W::CreateItem20_1_4, &W::SaveItem20_1_4},
        {"21.1.5", "21.1", "21.1.5. Преддверие полости рта", false, &W::CreateItem20_1_5, &W::SaveItem20_1_5},
        {"21.1.6", "21.1", "21.1.6. Слизистая оболочка", false, &W::CreateItem20_1_6, &W::SaveItem20_1_6},
        {"21.2", "21", "21.2. Зубы", false, &W::CreateItem20_2, &W::SaveItem20_2},
        {"21.2.1", "21.2", "21.2.1. Окклюзия", false, &W::CreateItem20_2_1, &W::SaveItem20_2_1},
        {"21.2.2", "21.2", "21.2.2. Гигиена полости рта", false, &W::CreateItem20_2_2, &W::SaveItem20_2_2},
        {"21.2.3", "21.2", "21.2.3. Аномалии зубов", false, &W::CreateItem20_2_3, &W::SaveItem20_2_3},
        {"21.2.4", "21.2", "21.2.4. Зубная формула (Приложение 3)", false, &W::CreateItem20_2_4, nullptr},
        {"21.3", "21", "21.3. Зубные ряды (Приложение 4)", false, &W::CreateItem20_3, &W::SaveItem20_3},
        {"21.3.1", "21.3", "21.3.1. Размеры зубных рядов и апикальных базисов челюстей", true,
         &W::CreateItem20_3_1, &W::SaveItem20_3_1},
        {"21.3.2", "21.3", "21.3.2. Форма зубных рядов", false, &W::CreateItem20_3_2, &W::SaveItem20_3_2},
        {"21.3.3", "21.3", "21.3.3. Контакт соседних зубов", false, &W::CreateItem20_3_3, &W::SaveItem20_3_3},
        {"21.3.3.1", "21.3.3", "21.3.3.1. Диастема между 1.1 и 2.1", false, &W::CreateItem20_3_3_1,
         &W::SaveItem20_3_3_1},
        {"21.3.3.2", "21.3.3", "21.3.3.2. Диастема между 3.1 и 4.1", false, &W::CreateItem20_3_3_2,
         &W::SaveItem20_3_3_2},
        {"21.3.3.3", "21.3.3", "21.3.3.3. Тремы", false, &W::CreateItem20_3_3_3, &W::SaveItem20_3_3_3},
        {"21.3.3.4", "21.3.3", "21.3.3.4. Скученное положение", false, &W::CreateItem20_3_3_4,
         &W::SaveItem20_3_3_4},
        {"21.3.4", "21.3", "21.3.4. Нарушение последовательность рас\u00ACпо\u00ACло\u00ACжения зубов", true,
         &W::CreateItem20_3_4, &W::SaveItem20_3_4},
        {"21.3.5", "21.3", "21.3.5. Симметричность расположения зубов", true, &W::CreateItem20_3_5,
         &W::SaveItem20_3_5},
        {"21.4", "21", "21.4. Окклюзия", false, &W::CreateItem20_4, &W::SaveItem20_4},
        {"21.4.1", "21.4", "21.4.1. Сагиттальное направление", false, &W::CreateItem20_4_1,
         &W::SaveItem20_4_1},
        {"21.4.1.1", "21.4.1", "21.4.1.1. Окклюзия моляров справа", false, &W::CreateItem20_4_1_1,
         &W::SaveItem20_4_1_1},
        {"21.4.1.2", "21.4.1", "21.4.1.2. Окклюзия клыков справа ", false, &W::CreateItem20_4_1_2,
         &W::SaveItem20_4_1_2},
        {"21.4.2", "21.4", "21.4.2. Вертикальное направление", false, &W::CreateItem20_4_2,
         &W::SaveItem20_4_2},
        {"21.4.2.1", "21.4.2", "21.4.2.1. Передний отдел ", false, &W::CreateItem20_4_2_1,
         &W::SaveItem20_4_2_1},
        {"21.4.2.2", "21.4.2", "21.4.2.2. Боковой отдел ", false, &W::CreateItem20_4_2_2,
         &W::SaveItem20_4_2_2},
        {"21.4.3", "21.4", "21.4.3. Трансверсальное направление", false, &W::CreateItem20_4_3,
         &W::SaveItem20_4_3},
        {"21.4.3.1", "21.4.3", "21.4.3.1. Передний отдел ", false, &W::CreateItem20_4_3_1,
         &W::SaveItem20_4_3_1},
        {"21.4.3.2", "21.4.3", "21.4.3.2. Боковой отдел зубных рядов", false, &W::CreateItem20_4_3_2,
         &W::SaveItem20_4_3_2},
        {"22", nullptr, "22. РЕНТГЕНОЛОГИЧЕСКОЕ ИССЛЕДОВАНИЕ", false, &W::CreateItem21, &W::SaveItem21},
        {"22.1", "22", "22.1. Ортопантомография челюстей", false, &W::CreateItem21_1, &W::SaveItem21_1},
        {"22.1.1", "22.1", "22.1.1. Асимметрия развития тел челюстей", false, &W::CreateItem21_1_1,
         &W::SaveItem21_1_1},
        {"22.1.2", "22.1", "22.1.2. Врожденная расщелина", false, &W::CreateItem21_1_2, &W::SaveItem21_1_2},
        {"22.1.3", "22.1", "22.1.3. Деструкция костной ткани челюсти в области", true, &W::CreateItem21_1_3,
         &W::SaveItem21_1_3},
        {"22.1.4", "22.1", "22.1.4. Атрофия костных перегородок в области", true, &W::CreateItem21_1_4,
         &W::SaveItem21_1_4},
        {"22.2", "22", "22.2. ТРГ головы в боковой проекции", false, &W::CreateItem21_2, &W::SaveItem21_2},
        {"frontal", "22", "Телерентгенография головы в прямой проекции", false, &W::CreateItem21_3,
         &W::SaveItem21_3},
        {"23", nullptr, "23. ФУНКЦИОНАЛЬНЫЕ МЕТОДЫ ОБСЛЕДОВАНИЯ (Приложение 6)", true, &W::CreateItem22,
         &W::SaveItem22},
        {"23.1", "23", "23.1. Клинические функциональные пробы", false, &W::CreateItem22_1, &W::SaveItem22_1},
        {"23.1.1", "23.1", "23.1.1. Проба Эшлера-Битнера:", false, &W::CreateItem22_1_1, &W::SaveItem22_1_1},
        {"23.1.2", "23.1", "23.1.2. Пробы Ильиной-Маркосян:", false, &W::CreateItem22_1_2,
         &W::SaveItem22_1_2},
        {"23.1.3", "23.1", "23.1.3. Проба положения губ при сомкнутых зубных рядах:", true,
         &W::CreateItem22_1_3, &W::SaveItem22_1_3},
        {"23.1.4", "23.1", "23.1.4. Измерение вертикальной щели между резцами:", true, &W::CreateItem22_1_4,
         &W::SaveItem22_1_4},
        {"24", nullptr, "24. ДОПОЛНИТЕЛЬНЫЕ МЕТОДЫ ИССЛЕДОВАНИЯ", false, &W::CreateItem23, &W::SaveItem23},
        {"25", nullptr, "25.  КЛИНИЧЕСКИЙ ДИАГНОЗ", false, &W::CreateItem24, &W::SaveItem24},
        {"26", nullptr, "26. План лечения", false, &W::CreateItem25, &W::SaveItem25},
        {"27", nullptr, "27. Информированное добровольное согласие", false, &W::CreateItem26, &W::SaveItem26},
        {"29", nullptr, "29. Дневник врача-ортодонта", false, &W::CreateItem28, nullptr},
    };
    return entries;
}

// Keys are compared as whole strings by content, so "2" does not match "21" and a caller may pass
// its own copy of the text. The scan runs from the top and returns the first hit: "card" gives 0,
// "passport" 1 and "1" gives 2. The key must not be null, because strcmp reads through it.
int RusianCardWizard::EntryIndex(const char* key)
{
    const std::vector<Entry>& entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (std::strcmp(entries[i].key, key) == 0)
            return static_cast<int>(i);
    // An unknown key gives -1, which is no valid position in Entries(). The lists below store this
    // result unchecked, so a key renamed in the table must be renamed in them as well, or -1 ends
    // up among their indexes.
    return -1;
}

// Translates the entry being left into the indexes of the entries whose savers apply. Usually that
// is the entry itself, but some entries stand for others: they have no saver of their own, or
// their data is covered by the savers of other rows. An empty result means there is nothing to
// save. No index returned here belongs to a row with a null saver, and that holds only as long as
// the rows without one are caught before the last line.
std::vector<int> RusianCardWizard::SaversOnLeave(int entry)
{
    const std::vector<Entry>& entries = Entries();
    // The negative test comes first and also covers the -1 of EntryIndex, so an unknown entry
    // yields an empty list and the table is not read out of range.
    if (entry < 0 || entry >= static_cast<int>(entries.size()))
        return {};
    // The copy into a std::string makes the comparisons below compare text; with the plain
    // pointers == would compare addresses.
    const std::string key = entries[entry].key;
    // Turns keys into table indexes and keeps their order, so the savers are listed in the order
    // in which the keys are written.
    auto list = [](std::initializer_list<const char*> keys) {
        std::vector<int> out;
        for (const char* k : keys)
            out.push_back(EntryIndex(k));
        return out;
    };
    // The diary marks and the tooth formula go into the card while they are edited.
    if (key == "29" || key == "21.2.4")
        return {};
    // The whole card has no saver, so its numbered main sections stand in for it. Sub-entries such
    // as "17.1" are not listed, and "29" is left out because its saver is null, which is the one
    // difference from WholeCardEntries.
    if (key == "card")
        return list({"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
                     "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"});
    // The passport row has no saver either; sections 1 to 18 take its place, by the same list that
    // PassportPartEntries gives to other callers.
    if (key == "passport")
        return PassportPartEntries();
    // The row's own saver is not in the result although the table has one; its two children are
    // returned instead. With the present table, index 75 gives 76 and 77. Its neighbour "21.4.2"
    // has children too but has no case here, so it falls through to its own saver.
    if (key == "21.4.1")
        return list({"21.4.1.1", "21.4.1.2"});
    // The same replacement by the children: index 81 gives 82 and 83.
    if (key == "21.4.3")
        return list({"21.4.3.1", "21.4.3.2"});
    // Section 23 and its only sub-section show the same tests.
    if (key == "23.1")
        return list({"23"});
    // The braces make a list with one element, the entry's own index; with parentheses the vector
    // would hold that many zeros.
    return {entry};
}

// Lists the main sections of the card in ascending order, without their sub-entries and without
// the "card" and "passport" rows. The indexes therefore jump where a section has children: "18" is
// at 21, "19" at 25 and "20" at 37. The table has no key "28", so adding it here without a row
// would put -1 into the result. The list includes "29", whose saver is null, so a caller that
// wants savers has to use SaversOnLeave for "card" or test for null.
std::vector<int> RusianCardWizard::WholeCardEntries()
{
    std::vector<int> out;
    for (const char* k : {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
                          "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "29"})
        out.push_back(EntryIndex(k));
    return out;
}

// Gives the sections under the "passport" row, without the sub-entries of 17 and 18. The result is
// the indexes 2 to 18 and then 21, because "17.1" and "17.2" stand between "17" and "18". The keys
// are written out and not derived from the parent field, so a new child of "passport" has to be
// added here by hand.
std::vector<int> RusianCardWizard::PassportPartEntries()
{
    std::vector<int> out;
    for (const char* k :
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18"})
        out.push_back(EntryIndex(k));
    return out;
}

} // namespace Components
} // namespace Mivo
