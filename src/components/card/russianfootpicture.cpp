/*
 * Shows the card's texts in a grid of plain-text fields. They are read once, in the constructor,
 * and written back only by Save, so edits stay in the fields until then. FootTexts gives both
 * directions the same array, or null without a card.
 */
#include "components/card/russianfootpicture.h"

#include "studies/rusiancarddata.h"

#include <QGridLayout>
#include <QTextEdit>

namespace Mivo {
namespace Components {

namespace {

// The card keeps the twenty texts in its third text block, the one stored between the
// functional tests and item 24.
std::wstring* FootTexts(Studies::RusianCardData* card)
{
    // Both copy loops run to kTextCount without another bounds check, so the array must have
    // exactly that size.
    static_assert(sizeof(card->textBlockC) / sizeof(card->textBlockC[0]) == RussianFootPicture::kTextCount,
                  "one card text per field");
    return card ? card->textBlockC : nullptr;
}

} // namespace

RussianFootPicture::RussianFootPicture(Studies::RusianCardData* card_, QWidget* parent)
    : QWidget(parent), card(card_)
{
    auto* layout = new QGridLayout(this);
    std::wstring* texts = FootTexts(card);
    for (int i = 0; i < kTextCount; ++i) {
        fields[i] = new QTextEdit(this);
        fields[i]->setAcceptRichText(false);
        fields[i]->setObjectName(QStringLiteral("FootText%1").arg(i + 1));
        if (texts)
            fields[i]->setPlainText(QString::fromStdWString(texts[i]));
        // Four fields per row: index 5 lands in row 1, column 1.
        layout->addWidget(fields[i], i / 4, i % 4);
    }
}

void RussianFootPicture::Save()
{
    std::wstring* texts = FootTexts(card);
    if (!texts)
        return;
    for (int i = 0; i < kTextCount; ++i)
        texts[i] = fields[i]->toPlainText().toStdWString();
}

QTextEdit* RussianFootPicture::TextField(int index) const
{
    return index >= 0 && index < kTextCount ? fields[index] : nullptr;
}

} // namespace Components
} // namespace Mivo
