// How filled each tree entry of the card wizard is. Most entries take the card's own fill
// state; the sections below whose tree colour is judged differently from the card's item
// state (how their sub-sections count) are decided here.
#include "applicationsettings/applicationsettings.h"
#include "components/card/rusiancardwizard.h"

#include <initializer_list>
#include <string>

namespace Mivo {
namespace Components {

using CardData = Studies::RusianCardData;

namespace {

using RusianCardWizardColorsState = CardData::FillState;

bool ItemState(const CardData& card, const char* item, RusianCardWizardColorsState& state)
{
    return card.GetItemState(QString::fromLatin1(item), state);
}

// All given F: F; all E: E; otherwise P.
RusianCardWizardColorsState BothOrPartly(std::initializer_list<RusianCardWizardColorsState> states)
{
    bool allFilled = true, allEmpty = true;
    for (RusianCardWizardColorsState s : states) {
        allFilled = allFilled && s == CardData::Filled;
        allEmpty = allEmpty && s == CardData::Empty;
    }
    if (allFilled)
        return CardData::Filled;
    return allEmpty ? CardData::Empty : CardData::PartlyFilled;
}

// Every one F: F; none F: E; otherwise P.
RusianCardWizardColorsState CountRule(std::initializer_list<RusianCardWizardColorsState> states)
{
    int filled = 0;
    for (RusianCardWizardColorsState s : states)
        filled += s == CardData::Filled ? 1 : 0;
    if (filled == static_cast<int>(states.size()))
        return CardData::Filled;
    return filled == 0 ? CardData::Empty : CardData::PartlyFilled;
}

} // namespace

bool RusianCardWizard::SectionState(const CardData& card, int entry, RusianCardWizardColorsState& state)
{
    const std::vector<Entry>& entries = Entries();
    if (entry < 0 || entry >= static_cast<int>(entries.size()))
        return false;
    const std::string key = entries[entry].key;
    const auto sub = [&card](const char* k) {
        RusianCardWizardColorsState s = CardData::Empty;
        SectionState(card, EntryIndex(k), s);
        return s;
    };

    if (key == "card")
        return false;
    if (key == "1") {
        state = CardData::Filled;
    } else if (key == "passport") {
        // "17." and "18." may count either way: an entry that is neither filled nor empty
        // counts with both the filled and the empty ones.
        int filled = 0, empty = 0, neither = 0;
        for (const char* k :
             {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18"}) {
            const RusianCardWizardColorsState s = sub(k);
            filled += s == CardData::Filled ? 1 : 0;
            empty += s == CardData::Empty ? 1 : 0;
            if ((std::string(k) == "17" || std::string(k) == "18") && s != CardData::Filled &&
                s != CardData::Empty)
                ++neither;
        }
        if (empty + neither == 17)
            state = CardData::Empty;
        else if (filled + neither == 17)
            state = CardData::Filled;
        else
            state = CardData::PartlyFilled;
    } else if (key == "18") {
        const RusianCardWizardColorsState s1 = sub("18.1"), s2 = sub("18.2"), s3 = sub("18.3");
        if (s1 == CardData::NotApplicable && s2 == CardData::NotApplicable && s3 == CardData::NotApplicable)
            state = CardData::NotApplicable;
        else
            state = s3 == CardData::Empty ? CardData::PartlyFilled : CardData::Filled;
    } else if (key == "19") {
        // Over 19.1 to 19.9 (not the second anamnesis block), leaving out what does not apply.
        if (sub("19.9") == CardData::PartlyFilled) {
            state = CardData::PartlyFilled;
        } else {
            bool anyFilled = false, anyEmpty = false;
            for (const char* k : {"19.1", "19.2", "19.3", "19.4", "19.5", "19.6", "19.7", "19.8", "19.9"}) {
                const RusianCardWizardColorsState s = sub(k);
                anyFilled = anyFilled || s == CardData::Filled;
                anyEmpty = anyEmpty || s == CardData::Empty;
            }
            if (anyFilled && !anyEmpty)
                state = CardData::Filled;
            else if (anyEmpty && !anyFilled)
                state = CardData::Empty;
            else
                state = CardData::PartlyFilled;
        }
    } else if (key == "20") {
        state = BothOrPartly({sub("20.1"), sub("20.2")});
    } else if (key == "21") {
        state = BothOrPartly({sub("21.1"), sub("21.2"), sub("21.3"), sub("21.4")});
    } else if (key == "21.3") {
        // A partly filled contact section counts as not filled.
        state = CountRule({sub("21.3.1"), sub("21.3.2"), sub("21.3.3"), sub("21.3.4"), sub("21.3.5")});
    } else if (key == "21.3.3") {
        state = CountRule({sub("21.3.3.1"), sub("21.3.3.2"), sub("21.3.3.3"), sub("21.3.3.4")});
    } else if (key == "21.4") {
        state = BothOrPartly({sub("21.4.1"), sub("21.4.2"), sub("21.4.3")});
    } else if (key == "21.4.1") {
        state = BothOrPartly({sub("21.4.1.1"), sub("21.4.1.2")});
    } else if (key == "21.4.2") {
        state = BothOrPartly({sub("21.4.2.1"), sub("21.4.2.2")});
    } else if (key == "21.4.3") {
        state = BothOrPartly({sub("21.4.3.1"), sub("21.4.3.2")});
    } else if (key == "22") {
        // The frontal cephalogram does not count.
        state = BothOrPartly({sub("22.1"), sub("22.2")});
    } else if (key == "frontal") {
        return ItemState(card, CardData::kFrontalCephalogramItem, state);
    } else if (key == "23") {
        const RusianCardWizardColorsState s = sub("23.1");
        state = s == CardData::Filled || s == CardData::Empty ? s : CardData::PartlyFilled;
    } else {
        return ItemState(card, key.c_str(), state);
    }
    return true;
}

QColor RusianCardWizard::SectionColor(const CardData& card, int entry)
{
    RusianCardWizardColorsState state = CardData::Empty;
    if (!SectionState(card, entry, state))
        return QColor();
    return ApplicationSettings::ApplicationSettings::Instance().patientCardColors[state];
}

} // namespace Components
} // namespace Mivo
