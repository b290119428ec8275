// The card wizard's pages of the teeth: the two anomaly tables (21.2.3) and the tooth formula
// (21.2.4), whose chart and tooth editor meet in ChangeTooth.
#include "components/card/rusiancardwizard.h"
#include "components/card/rusiantable.h"
#include "components/card/rusiantooth.h"
#include "components/card/russiangroupbox.h"
#include "components/card/russiantoothpicture.h"

#include <QVBoxLayout>

namespace Mivo {
namespace Components {

RusianTable* RusianCardWizard::UpperAnomalyTable() const
{
    return upperAnomalyTable;
}

RusianTable* RusianCardWizard::LowerAnomalyTable() const
{
    return lowerAnomalyTable;
}

RussianToothPicture* RusianCardWizard::ToothPicture() const
{
    return toothPicture;
}

RusianTooth* RusianCardWizard::ToothWidget() const
{
    return toothWidget;
}

// Both tables are filled from the card while the page is built, and the pointers are kept so that
// SaveItem20_2_3 can read the cells back later.
QWidget* RusianCardWizard::CreateItem20_2_3(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* group = new RussianGroupBox(QStringLiteral("21.2.3. Аномалии зубов:"), page);
    auto* groupLayout = new QVBoxLayout(group);
    auto* upper = new RusianTable(true, group);
    auto* lower = new RusianTable(false, group);
    groupLayout->addWidget(upper, 0);
    groupLayout->addWidget(lower, 0);
    layout->addWidget(group);
    upper->LoadFromCard(card);
    lower->LoadFromCard(card);
    upperAnomalyTable = upper;
    lowerAnomalyTable = lower;
    return page;
}

// Each jaw writes its own rows of the card, so the order does not matter, and a table that is null
// leaves its half unchanged.
void RusianCardWizard::SaveItem20_2_3()
{
    if (upperAnomalyTable)
        upperAnomalyTable->SaveToCard(card);
    if (lowerAnomalyTable)
        lowerAnomalyTable->SaveToCard(card);
}

QWidget* RusianCardWizard::CreateItem20_2_4(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* group = new RussianGroupBox(QStringLiteral("21.2.4. Зубная формула"), page);
    auto* groupLayout = new QVBoxLayout(group);
    auto* chart = new RussianToothPicture(card, group);
    auto* tooth = new RusianTooth(-1, chart, group);
    groupLayout->addWidget(chart, 0);
    groupLayout->addWidget(tooth, 0);
    // Chart and editor are joined through the wizard: the chart signals a tooth number and
    // ChangeTooth moves the codes between editor and card.
    connect(chart, &RussianToothPicture::ChangeTooth, this, &RusianCardWizard::ChangeTooth);
    tooth->SetDialog(this);
    chart->SetToothWidget(tooth);
    toothPicture = chart;
    toothWidget = tooth;
    layout->addWidget(group);
    // The empty widget's large stretch takes the spare height and keeps the group at the top.
    layout->addWidget(new QWidget(page), 5000);
    return page;
}

// Stores the codes of the tooth being left and then loads those of the new one. Without an editor
// or a card nothing changes.
void RusianCardWizard::ChangeTooth(int number)
{
    RusianTooth* tooth = toothWidget;
    if (!tooth || !card)
        return;
    tooth->SetTooth(number);

    // The editor still holds the codes of the tooth being left, so they must reach the card before
    // LoadCodes replaces them. Regions count from 1: with a first label of 10, region 3 goes to
    // index 12. A negative first label means there is nothing to store.
    const int left = tooth->PreviousTooth();
    const int leftFirst = RussianToothPicture::FirstLabel(left);
    if (leftFirst >= 0) {
        const int count = RusianTooth::RegionCount(RusianTooth::GroupOf(left));
        for (int r = 1; r <= count; ++r)
            card->dentalFormula[leftFirst + r - 1] = tooth->Code(r);
    }

    const int first = RussianToothPicture::FirstLabel(number);
    if (first >= 0) {
        const int count = RusianTooth::RegionCount(RusianTooth::GroupOf(number));
        // Sized for the largest case; regions the tooth does not have stay empty strings.
        std::vector<std::wstring> codes(RusianTooth::kRegionCount);
        for (int r = 1; r <= count; ++r)
            codes[r - 1] = card->dentalFormula[first + r - 1];
        tooth->LoadCodes(codes);
    }

    if (toothPicture)
        toothPicture->repaint();
    tooth->repaint();
}

} // namespace Components
} // namespace Mivo
