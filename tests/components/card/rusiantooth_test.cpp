// The card's teeth pages: the two tooth anomaly tables of 21.2.3 (menus, texts, colours, the
// stored form), the tooth formula of 21.2.4 (the chart, the tooth state widget and the wizard's
// ChangeTooth between them and the card record) and a study round trip through both pages.
#include "components/card/rusiancardwizard.h"
#include "components/card/rusiantable.h"
#include "components/card/rusiantooth.h"
#include "components/card/russiangroupbox.h"
#include "components/card/russiantoothpicture.h"
#include "geometry/geometry.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "studies/writer_support.h"
#include "support/contextmenudriver.h"
#include "support/testutil.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

using Mivo::Components::RusianCardWizard;
using Mivo::Components::RusianTable;
using Mivo::Components::RusianTooth;
using Mivo::Components::RussianGroupBox;
using Mivo::Components::RussianToothPicture;
using Mivo::Studies::RusianCardData;
using Mivo::Studies::Study;

namespace {

int RusianToothTestEntry(const char* key)
{
    const int entry = RusianCardWizard::EntryIndex(key);
    EXPECT_GE(entry, 0) << key;
    return entry;
}

// A wizard on its own new card, shown, with the page of one entry current.
struct WizardOnPage
{
    std::unique_ptr<RusianCardData> card;
    std::unique_ptr<RusianCardWizard> wizard;
    explicit WizardOnPage(const char* key, RusianCardData* given = nullptr)
    {
        if (!given)
            card.reset(new RusianCardData());
        wizard.reset(
            new RusianCardWizard(nullptr, given ? given : card.get(), QStringLiteral("КАРТА"), nullptr));
        wizard->setWindowModality(Qt::NonModal);
        wizard->show();
        wizard->Tree()->setCurrentItem(wizard->EntryItem(RusianToothTestEntry(key)));
    }
    void Leave() { wizard->Tree()->setCurrentItem(wizard->EntryItem(RusianToothTestEntry("21.2.2"))); }
};

// Answers the next popup menu that opens with fn; answered tells whether one did. The tables
// and the tooth open their menus inside the click or key that asks for them, so the look is
// kept (and ended) by the caller's scope.
std::shared_ptr<bool> AnswerMenu(bool& answered, const std::function<void(QMenu*)>& fn,
                                 int waitMs = TestUtil::kWindowWaitMs)
{
    answered = false;
    return ContextMenuDriver::WhenMenuOpens(fn, &answered, nullptr, true, waitMs);
}

QStringList ActionTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

void RusianToothTestChoose(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    ADD_FAILURE() << "no entry " << text.toStdString();
    menu->close();
}

// Clicks a cell of a table and answers the menu it opens by choosing text (empty: Escape).
bool ClickCell(RusianTable* table, int row, int column, const QString& text, QPoint* menuAt = nullptr,
               QStringList* entries = nullptr)
{
    bool answered = false;
    const ContextMenuDriver::Watch watch = AnswerMenu(answered, [&](QMenu* menu) {
        if (menuAt)
            *menuAt = menu->geometry().topLeft();
        if (entries)
            *entries = ActionTexts(menu);
        if (text.isEmpty())
            QTest::keyClick(menu, Qt::Key_Escape);
        else
            RusianToothTestChoose(menu, text);
    });
    const QRect cell = table->visualRect(table->CellModel()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    return answered;
}

QString CellText(const RusianTable* table, int row, int column)
{
    return table->CellModel()->data(table->CellModel()->index(row, column), Qt::EditRole).toString();
}

QColor RusianToothTestCellColour(const RusianTable* table, int row, int column)
{
    return table->CellModel()
        ->data(table->CellModel()->index(row, column), Qt::BackgroundRole)
        .value<QColor>();
}

QString RusianToothTestRunScript(const QString& script, bool& ok)
{
    const QString path = QDir(TestUtil::DataPath("..")).filePath(QStringLiteral("components/card/") + script);
    QProcess process;
    process.start(QStringLiteral("python3"), QStringList{path});
    ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Selects a tooth on the chart by clicking its rectangle.
void ClickTooth(RussianToothPicture* chart, int number)
{
    const int index = RussianToothPicture::ToothIndex(number);
    ASSERT_GE(index, 0) << number;
    QTest::mouseClick(chart, Qt::LeftButton, {}, RussianToothPicture::ToothRect(index).center());
}

// A key of the Cyrillic layout (QTest's key clicks know only Latin key codes).
void CyrillicKey(QWidget* widget, int key)
{
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(key), QString(QChar(key)), Qt::NoModifier);
}

std::wstring RusianToothTestW(const char* utf8)
{
    return QString::fromUtf8(utf8).toStdWString();
}

} // namespace

// --- Tooth anomaly tables. ---

TEST(RusianTable, NewCardShowsTwoEmptyWhiteTables)
{
    WizardOnPage page("21.2.3");
    RusianCardWizard& wizard = *page.wizard;
    auto* box = wizard.EntryPage(RusianToothTestEntry("21.2.3"))->findChild<RussianGroupBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), QStringLiteral("21.2.3. Аномалии зубов:"));
    RusianTable* upper = wizard.UpperAnomalyTable();
    RusianTable* lower = wizard.LowerAnomalyTable();
    ASSERT_TRUE(upper && lower);
    EXPECT_TRUE(upper->UpperJaw());
    EXPECT_FALSE(lower->UpperJaw());
    int cells = 0;
    for (RusianTable* table : {upper, lower}) {
        EXPECT_EQ(table->objectName(), QStringLiteral("RussianTabble"));
        EXPECT_EQ(table->minimumHeight(), 200);
        EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(table->selectionMode(), QAbstractItemView::SingleSelection);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 16; ++c) {
                EXPECT_EQ(CellText(table, r, c), QString());
                EXPECT_EQ(RusianToothTestCellColour(table, r, c), QColor(255, 255, 255));
                ++cells;
            }
        EXPECT_EQ(table->CellModel()->headerData(4, Qt::Vertical).toString(),
                  QStringLiteral("сроков прорез"));
    }
    EXPECT_EQ(cells, 192);
    EXPECT_EQ(upper->CellModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("18"));
    EXPECT_EQ(upper->CellModel()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("21"));
    EXPECT_EQ(lower->CellModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("38"));
    EXPECT_EQ(lower->CellModel()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("31"));
    EXPECT_EQ(lower->CellModel()->headerData(15, Qt::Horizontal).toString(), QStringLiteral("48"));
    // The position entries carry 100 x 100 colour squares; "+" and "удалять" no icon.
    EXPECT_TRUE(upper->PlusAction()->icon().isNull());
    EXPECT_TRUE(upper->DeleteAction()->icon().isNull());
    const QImage icon = upper->PositionAction(8)->icon().pixmap(100, 100).toImage();
    EXPECT_EQ(icon.pixelColor(50, 50), QColor(246, 184, 12));
}

TEST(RusianTable, MenusTextsColoursAndTheStoredForm)
{
    WizardOnPage page("21.2.3");
    RusianCardWizard& wizard = *page.wizard;
    RusianTable* upper = wizard.UpperAnomalyTable();
    RusianTable* lower = wizard.LowerAnomalyTable();
    ASSERT_TRUE(upper && lower);

    // The colour row: "+" and "удалять" only, at the cell's bottom-right corner.
    QPoint at;
    QStringList entries;
    ASSERT_TRUE(ClickCell(upper, 0, 2, QStringLiteral("+"), &at, &entries));
    EXPECT_EQ(entries, QStringList({QStringLiteral("+"), QStringLiteral("удалять")}));
    EXPECT_EQ(
        at, upper->viewport()->mapToGlobal(upper->visualRect(upper->CellModel()->index(0, 2)).bottomRight()));
    EXPECT_EQ(CellText(upper, 0, 2), QStringLiteral("+"));
    EXPECT_EQ(RusianToothTestCellColour(upper, 0, 2), QColor(255, 255, 0));

    // The position row offers its ten codes and "удалять".
    ASSERT_TRUE(ClickCell(upper, 3, 4, QStringLiteral("Тр - транспозиция"), nullptr, &entries));
    ASSERT_EQ(entries.size(), 11);
    EXPECT_EQ(entries.first(), QStringLiteral("В - вестибулярное"));
    EXPECT_EQ(entries.last(), QStringLiteral("удалять"));
    EXPECT_EQ(CellText(upper, 3, 4), QStringLiteral("Тр"));
    EXPECT_EQ(RusianToothTestCellColour(upper, 3, 4), QColor(246, 184, 12));
    // Not in the card until the page is saved.
    EXPECT_EQ(page.card->toothAnomalies[3][4], 0);

    // Escape changes nothing and the cell stays current.
    ASSERT_TRUE(ClickCell(upper, 4, 9, QString()));
    EXPECT_EQ(CellText(upper, 4, 9), QString());
    EXPECT_EQ(upper->currentIndex(), upper->CellModel()->index(4, 9));
    // "удалять" on an empty cell leaves it empty and white.
    ASSERT_TRUE(ClickCell(upper, 5, 9, QStringLiteral("удалять")));
    EXPECT_EQ(RusianToothTestCellColour(upper, 5, 9), QColor(255, 255, 255));

    // The lower table's column 0 is tooth 38.
    ASSERT_TRUE(ClickCell(lower, 5, 0, QStringLiteral("СК - сверхкомплектный")));
    ASSERT_TRUE(ClickCell(lower, 4, 15, QStringLiteral("РУ - раннее удаление")));
    EXPECT_EQ(RusianToothTestCellColour(lower, 4, 15), QColor(0, 128, 0));

    // The cell colours show on the screen once the selection is cleared.
    auto shown = [](RusianTable* table, const QImage& image, int r, int c) {
        const QRect cell = table->visualRect(table->CellModel()->index(r, c));
        return image.pixelColor(table->viewport()->mapTo(table, QPoint(cell.right() - 3, cell.top() + 3)));
    };
    QImage shot;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shot = upper->grab().toImage();
            return shown(upper, shot, 0, 2) == QColor(255, 255, 0) && shown(upper, shot, 3, 4) == QColor(246, 184, 12);
        },
        10000))
        << "the cell colours did not show";
    EXPECT_EQ(shown(upper, shot, 0, 2), QColor(255, 255, 0));
    EXPECT_EQ(shown(upper, shot, 3, 4), QColor(246, 184, 12));
    EXPECT_EQ(shown(upper, shot, 1, 1), QColor(255, 255, 255));

    page.Leave();
    EXPECT_EQ(page.card->toothAnomalies[0][2], 1);
    EXPECT_EQ(page.card->toothAnomalies[3][4], 8);
    EXPECT_EQ(page.card->toothAnomalies[6 + 5][0], 3);
    EXPECT_EQ(page.card->toothAnomalies[6 + 4][15], 3);
    EXPECT_EQ(page.card->toothAnomalies[4][9], 0);
    int set = 0;
    for (const auto& row : page.card->toothAnomalies)
        for (int code : row)
            set += code != 0;
    EXPECT_EQ(set, 4);

    // Building the page again shows the stored codes.
    wizard.Tree()->setCurrentItem(wizard.EntryItem(RusianToothTestEntry("21.2.3")));
    EXPECT_EQ(CellText(wizard.UpperAnomalyTable(), 3, 4), QStringLiteral("Тр"));
    EXPECT_EQ(CellText(wizard.LowerAnomalyTable(), 5, 0), QStringLiteral("СК"));
}

TEST(RusianTable, CodesOutsideTheRowShowEmptyAndSurviveASave)
{
    RusianCardData card;
    card.toothAnomalies[3][0] = 11;
    card.toothAnomalies[0][1] = -1;
    card.toothAnomalies[6 + 4][2] = 4;
    card.toothAnomalies[6 + 3][3] = 10;
    RusianTable upper(true, nullptr), lower(false, nullptr);
    upper.LoadFromCard(&card);
    lower.LoadFromCard(&card);
    EXPECT_EQ(CellText(&upper, 3, 0), QString());
    EXPECT_EQ(RusianToothTestCellColour(&upper, 3, 0), QColor(255, 255, 255));
    EXPECT_EQ(CellText(&upper, 0, 1), QString());
    EXPECT_EQ(CellText(&lower, 4, 2), QString());
    EXPECT_EQ(CellText(&lower, 3, 3), QStringLiteral("Рт"));
    EXPECT_EQ(RusianToothTestCellColour(&lower, 3, 3), QColor(246, 12, 246));
    upper.SaveToCard(&card);
    lower.SaveToCard(&card);
    EXPECT_EQ(card.toothAnomalies[3][0], 11);
    EXPECT_EQ(card.toothAnomalies[0][1], -1);
    EXPECT_EQ(card.toothAnomalies[6 + 4][2], 4);
    EXPECT_EQ(card.toothAnomalies[6 + 3][3], 10);
    EXPECT_EQ(card.toothAnomalies[5][5], 0);

    // Every code of every row comes back as itself.
    RusianCardData all;
    const int last[6] = {1, 1, 1, 10, 3, 3};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 16; ++c) {
            all.toothAnomalies[r][c] = c % (last[r] + 1);
            all.toothAnomalies[6 + r][c] = (c + 1) % (last[r] + 1);
        }
    RusianCardData copy = all;
    RusianTable u(true, nullptr), l(false, nullptr);
    u.LoadFromCard(&all);
    l.LoadFromCard(&all);
    RusianCardData written;
    u.SaveToCard(&written);
    l.SaveToCard(&written);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(written.toothAnomalies[r][c], copy.toothAnomalies[r][c]) << r << " " << c;
}

// --- Tooth formula. ---

// The record's layout of the 260 texts against the python table written from the layout rule.
TEST(RussianToothPicture, RecordLayoutMatchesTheIndependentTable)
{
    bool ok = false;
    const QString output = RusianToothTestRunScript(QStringLiteral("rusiantooth_layout.py"), ok);
    ASSERT_TRUE(ok) << output.toStdString();
    const QStringList lines = output.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 52);
    for (int i = 0; i < 52; ++i) {
        const QStringList f = lines[i].split(' ');
        ASSERT_EQ(f.size(), 3);
        const int tooth = f[0].toInt();
        EXPECT_EQ(RussianToothPicture::ToothNumber(i), tooth);
        EXPECT_EQ(RussianToothPicture::FirstLabel(tooth), f[1].toInt()) << tooth;
        EXPECT_EQ(RusianTooth::RegionCount(RusianTooth::GroupOf(tooth)), f[2].toInt()) << tooth;
    }
    for (int n : {0, -1, 19, 56, 86, 10, 49})
        EXPECT_EQ(RusianTooth::GroupOf(n), 0) << n;
}

TEST(RussianToothPicture, ChangeToothMovesCodesBetweenEditorAndRecord)
{
    bool ok = false;
    const QStringList lines = RusianToothTestRunScript(QStringLiteral("rusiantooth_layout.py"), ok).split('\n');
    ASSERT_TRUE(ok);
    std::map<int, int> first;
    for (const QString& line : lines)
        if (line.count(' ') == 2)
            first[line.section(' ', 0, 0).toInt()] = line.section(' ', 1, 1).toInt();

    WizardOnPage page("21.2.4");
    RusianCardWizard& wizard = *page.wizard;
    RussianToothPicture* chart = wizard.ToothPicture();
    RusianTooth* tooth = wizard.ToothWidget();
    ASSERT_TRUE(chart && tooth);
    EXPECT_EQ(tooth->Group(), -1);
    EXPECT_EQ(tooth->SelectedRegion(), 0);
    EXPECT_EQ(tooth->objectName(), QStringLiteral("RussianTooth"));
    EXPECT_EQ(tooth->size(), QSize(100, 100));
    auto* box = wizard.EntryPage(RusianToothTestEntry("21.2.4"))->findChild<RussianGroupBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), QStringLiteral("21.2.4. Зубная формула"));
    {
        RusianCardData::FillState state = RusianCardData::Filled;
        ASSERT_TRUE(RusianCardWizard::SectionState(*page.card, RusianToothTestEntry("21.2.4"), state));
        EXPECT_EQ(state, RusianCardData::Empty);
    }
    const QColor emptyColour = RusianCardWizard::SectionColor(*page.card, RusianToothTestEntry("21.2.4"));

    ClickTooth(chart, 16);
    EXPECT_EQ(chart->SelectedTooth(), 16);
    EXPECT_EQ(tooth->Tooth(), 16);
    EXPECT_EQ(tooth->Group(), 3);
    EXPECT_EQ(tooth->SelectedRegion(), 1);
    tooth->SetCode(RusianToothTestW("К"));
    tooth->SetSelectedRegion(6);
    tooth->SetCode(RusianToothTestW("П"));
    ClickTooth(chart, 11);
    const int f16 = first.at(16);
    EXPECT_EQ(f16, 23);
    std::wstring expected[RusianCardData::kDentalFormulaTextCount];
    expected[f16 + 0] = RusianToothTestW("К");
    expected[f16 + 5] = RusianToothTestW("П");
    for (int i = 0; i < RusianCardData::kDentalFormulaTextCount; ++i)
        EXPECT_EQ(page.card->dentalFormula[i], expected[i]) << i;
    // 11's four texts, regions 5 and 6 empty.
    EXPECT_EQ(tooth->Group(), 1);
    for (int r = 1; r <= 6; ++r)
        EXPECT_TRUE(tooth->Code(r).empty()) << r;
    {
        RusianCardData::FillState state = RusianCardData::Empty;
        ASSERT_TRUE(RusianCardWizard::SectionState(*page.card, RusianToothTestEntry("21.2.4"), state));
        EXPECT_EQ(state, RusianCardData::Filled);
        EXPECT_NE(RusianCardWizard::SectionColor(*page.card, RusianToothTestEntry("21.2.4")), emptyColour);
    }

    // "R - корень" from the menu stores a Latin R at once.
    tooth->SetSelectedRegion(3);
    QAction* root = tooth->ContextMenu()->actions().value(5);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(), QStringLiteral("R - корень"));
    tooth->ActionTriggered(root);
    EXPECT_EQ(page.card->dentalFormula[first.at(11) + 2], L"R");
    EXPECT_EQ(page.card->dentalFormula[first.at(11) + 2][0], L'R');

    // A number that is no tooth writes 11's texts only and keeps the editor as it is.
    tooth->SetSelectedRegion(1);
    tooth->SetCode(RusianToothTestW("Г"));
    for (int other : {19, 0, -1}) {
        wizard.ChangeTooth(other);
        EXPECT_EQ(page.card->dentalFormula[first.at(11)], RusianToothTestW("Г"));
        EXPECT_EQ(tooth->Group(), 1);
        EXPECT_EQ(tooth->Code(1), RusianToothTestW("Г"));
        EXPECT_EQ(tooth->Code(3), L"R");
    }
    // Then 12 writes nothing (the tooth left is -1) and loads 12.
    page.card->dentalFormula[first.at(12) + 1] = RusianToothTestW("С");
    tooth->SetCode(RusianToothTestW("Ф"));
    wizard.ChangeTooth(12);
    EXPECT_EQ(page.card->dentalFormula[first.at(11)], RusianToothTestW("Г"));
    EXPECT_EQ(tooth->Code(1), std::wstring());
    EXPECT_EQ(tooth->Code(2), RusianToothTestW("С"));
    EXPECT_EQ(tooth->SelectedRegion(), 1);
}

TEST(RussianToothPicture, ArrowKeysReturnAndLetterKeys)
{
    WizardOnPage page("21.2.4");
    RusianCardWizard& wizard = *page.wizard;
    RussianToothPicture* chart = wizard.ToothPicture();
    RusianTooth* tooth = wizard.ToothWidget();
    ASSERT_TRUE(chart && tooth);
    EXPECT_EQ(chart->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(chart->minimumSize(), QSize(874, 393));
    EXPECT_FALSE(chart->Background().isNull());

    // An arrow key with no tooth keeps -1 and announces -1.
    std::vector<int> announced;
    QObject::connect(chart, &RussianToothPicture::ChangeTooth, [&](int n) { announced.push_back(n); });
    QTest::keyClick(chart, Qt::Key_Down);
    EXPECT_EQ(chart->SelectedTooth(), -1);
    ASSERT_EQ(announced, std::vector<int>({-1}));
    // A click between the teeth announces nothing.
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(433, 196));
    EXPECT_EQ(announced.size(), 1u);

    struct Move
    {
        int from;
        Qt::Key key;
        int to;
    } moves[] = {
        {18, Qt::Key_Left, 28}, {16, Qt::Key_Down, 46},  {41, Qt::Key_Down, 11},  {11, Qt::Key_Up, 41},
        {35, Qt::Key_Up, 75},   {65, Qt::Key_Right, 55}, {11, Qt::Key_Right, 21}, {28, Qt::Key_Right, 18},
        {55, Qt::Key_Left, 65}, {85, Qt::Key_Left, 75},  {48, Qt::Key_Left, 38},  {81, Qt::Key_Right, 71},
        {14, Qt::Key_Down, 54}, {54, Qt::Key_Down, 84},  {84, Qt::Key_Down, 44},  {21, Qt::Key_Up, 31},
        {31, Qt::Key_Up, 71},   {71, Qt::Key_Up, 61},    {61, Qt::Key_Up, 21},    {26, Qt::Key_Down, 36},
    };
    for (const Move& m : moves) {
        ClickTooth(chart, m.from);
        QTest::keyClick(chart, m.key);
        EXPECT_EQ(chart->SelectedTooth(), m.to) << m.from << " key " << m.key;
        EXPECT_EQ(announced.back(), m.to);
        EXPECT_EQ(tooth->Tooth(), m.to);
    }

    // Return hands the keyboard to the tooth widget at region 1; no tooth is announced.
    ClickTooth(chart, 16);
    tooth->SetSelectedRegion(4);
    const size_t count = announced.size();
    QTest::keyClick(chart, Qt::Key_Return);
    EXPECT_EQ(wizard.focusWidget(), tooth);
    EXPECT_EQ(tooth->SelectedRegion(), 1);
    EXPECT_EQ(announced.size(), count);

    // Latin C, K and F set nothing; Cyrillic К does, and is in the record at once.
    for (Qt::Key latin : {Qt::Key_C, Qt::Key_K, Qt::Key_F})
        QTest::keyClick(tooth, latin);
    EXPECT_TRUE(tooth->Code(1).empty());
    CyrillicKey(tooth, 0x041A);
    EXPECT_EQ(tooth->Code(1), RusianToothTestW("К"));
    const int f16 = RussianToothPicture::FirstLabel(16);
    EXPECT_EQ(page.card->dentalFormula[f16], RusianToothTestW("К"));
    // Right/Left run through the regions; from none Right gives 0 and Left the last.
    QTest::keyClick(tooth, Qt::Key_Right);
    EXPECT_EQ(tooth->SelectedRegion(), 2);
    CyrillicKey(tooth, 0x0424);
    QTest::keyClick(tooth, Qt::Key_Return);
    EXPECT_EQ(tooth->SelectedRegion(), -1);
    EXPECT_EQ(wizard.focusWidget(), chart);
    QTest::keyClick(tooth, Qt::Key_Right);
    EXPECT_EQ(tooth->SelectedRegion(), 0);
    QTest::keyClick(tooth, Qt::Key_Right);
    EXPECT_EQ(tooth->SelectedRegion(), 1);
    tooth->SetSelectedRegion(-1);
    QTest::keyClick(tooth, Qt::Key_Left);
    EXPECT_EQ(tooth->SelectedRegion(), 6);

    // The last code typed before leaving the page is in the card (the page has no saver).
    page.Leave();
    EXPECT_EQ(page.card->dentalFormula[f16], RusianToothTestW("К"));
    EXPECT_EQ(page.card->dentalFormula[f16 + 1], RusianToothTestW("Ф"));
}

TEST(RusianTooth, RegionsClicksAndOutlines)
{
    // Label points at 100 x 100 as the layout gives them.
    const QSize s(100, 100);
    EXPECT_EQ(RusianTooth::LabelPoint(1, 1, s), QPoint(12, 50));
    EXPECT_EQ(RusianTooth::LabelPoint(1, 2, s), QPoint(50, 26));
    EXPECT_EQ(RusianTooth::LabelPoint(1, 4, s), QPoint(50, 75));
    EXPECT_EQ(RusianTooth::LabelPoint(2, 3, s), QPoint(83, 50));
    EXPECT_EQ(RusianTooth::LabelPoint(2, 5, s), QPoint(50, 50));
    EXPECT_EQ(RusianTooth::LabelPoint(3, 5, s), QPoint(42, 50));
    EXPECT_EQ(RusianTooth::LabelPoint(3, 6, s), QPoint(58, 50));
    EXPECT_TRUE(RusianTooth::RegionOutline(2, 6, s).isEmpty());

    WizardOnPage page("21.2.4");
    RusianCardWizard& wizard = *page.wizard;
    RussianToothPicture* chart = wizard.ToothPicture();
    RusianTooth* tooth = wizard.ToothWidget();
    ASSERT_TRUE(chart && tooth);

    // A molar with a code in region 6, then an incisor with its own four codes.
    const int f11 = RussianToothPicture::FirstLabel(11);
    for (int r = 0; r < 4; ++r)
        page.card->dentalFormula[f11 + r] = std::wstring(1, L"СКПГ"[r]);
    ClickTooth(chart, 36);
    QTest::mouseClick(tooth, Qt::LeftButton, {}, QPoint(58, 50)); // right half of the centre
    EXPECT_EQ(tooth->SelectedRegion(), 6);
    EXPECT_EQ(wizard.focusWidget(), chart);
    tooth->SetCode(RusianToothTestW("Ф"));
    ClickTooth(chart, 11);
    EXPECT_EQ(tooth->SelectedRegion(), 1);
    EXPECT_EQ(tooth->Code(1), RusianToothTestW("С"));
    EXPECT_EQ(tooth->Code(4), RusianToothTestW("Г"));
    EXPECT_TRUE(tooth->Code(6).empty());
    EXPECT_EQ(page.card->dentalFormula[RussianToothPicture::FirstLabel(36) + 5], RusianToothTestW("Ф"));
    // Setting the same tooth again keeps the selected region.
    tooth->SetSelectedRegion(3);
    ClickTooth(chart, 11);
    EXPECT_EQ(tooth->SelectedRegion(), 3);

    // Clicks on an incisor's regions, in the hit order left, top, bottom, right.
    struct Hit
    {
        QPoint at;
        int region;
    } hits[] = {{{10, 50}, 1}, {{50, 10}, 2}, {{90, 50}, 3}, {{50, 90}, 4}};
    for (const Hit& h : hits) {
        QTest::mouseClick(tooth, Qt::LeftButton, {}, h.at);
        EXPECT_EQ(tooth->SelectedRegion(), h.region) << h.at.x() << "," << h.at.y();
    }
    // A right click outside every region selects none and opens no menu.
    bool opened = false;
    ContextMenuDriver::Watch noMenu = AnswerMenu(
        opened, [](QMenu* menu) { menu->close(); }, 50);
    QTest::mouseClick(tooth, Qt::RightButton, {}, QPoint(0, 50)); // the frame line, outside every region
    EXPECT_EQ(tooth->SelectedRegion(), -1);
    EXPECT_TRUE(TestUtil::StaysTrue([&] { return !opened; }, 200)) << "a menu opened";
    // On a loaded machine this look's last timer can still be due; stopped now, it cannot
    // close the menu that the next click opens.
    noMenu.Stop();
    EXPECT_EQ(wizard.focusWidget(), chart);

    // A right click on a region opens the menu; its choice is stored at once and drawn.
    bool answered = false;
    const ContextMenuDriver::Watch watch =
        AnswerMenu(answered, [](QMenu* menu) { RusianToothTestChoose(menu, QStringLiteral("П - пломба")); });
    QTest::mouseClick(tooth, Qt::RightButton, {}, QPoint(50, 10));
    EXPECT_TRUE(answered);
    EXPECT_EQ(page.card->dentalFormula[f11 + 1], RusianToothTestW("П"));

    // The chart draws the codes in red at their label points and frames the tooth.
    const QImage shot = chart->grab().toImage();
    const QRect frame = RussianToothPicture::ToothRect(RussianToothPicture::ToothIndex(11));
    EXPECT_EQ(shot.pixelColor(frame.left(), frame.center().y()), QColor(Qt::red));
    int red = 0;
    const QPoint label = RussianToothPicture::LabelPoint(f11 + 1);
    for (int y = label.y() - 10; y <= label.y(); ++y)
        for (int x = label.x(); x < label.x() + 10; ++x) {
            const QColor c = shot.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 120 && c.blue() < 120;
        }
    EXPECT_GT(red, 5);
}

// A card with codes in both tables and on ten teeth saves, loads and saves again to the same
// bytes after both pages have been visited.
TEST(RussianToothPicture, StudyRoundTripThroughBothPages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto saveAs = [&](Study& study, const QString& name) {
        const QString path = dir.filePath(name);
        study.SetSaveFile(path.toStdWString(), nullptr, false);
        EXPECT_TRUE(study.Save());
        return TestUtil::ReadAll(path);
    };
    Study study(false);
    std::shared_ptr<Mivo::Geometry::Geometry> scene = study.CreateGeometry();
    scene->rusianCardData = new RusianCardData();
    RusianCardData* card = scene->rusianCardData;
    card->toothAnomalies[3][4] = 8;
    card->toothAnomalies[6 + 5][0] = 2;
    card->toothAnomalies[0][15] = 1;
    {
        WizardOnPage page("21.2.4", card);
        RusianCardWizard& wizard = *page.wizard;
        const int teeth[10] = {11, 16, 23, 36, 48, 51, 55, 64, 75, 82};
        const char* codes[6] = {"С", "К", "П", "Г", "Ф", "R"};
        for (int i = 0; i < 10; ++i) {
            ClickTooth(wizard.ToothPicture(), teeth[i]);
            wizard.ToothWidget()->SetSelectedRegion(1 + i % 4);
            wizard.ToothWidget()->SetCode(RusianToothTestW(codes[i % 6]));
        }
        ClickTooth(wizard.ToothPicture(), 11);
        wizard.Tree()->setCurrentItem(wizard.EntryItem(RusianToothTestEntry("21.2.3")));
        page.Leave();
        wizard.close();
    }
    int coded = 0;
    for (const std::wstring& text : card->dentalFormula)
        coded += !text.empty();
    EXPECT_EQ(coded, 10);
    EXPECT_EQ(card->toothAnomalies[3][4], 8);
    const QByteArray first = saveAs(study, QStringLiteral("first.qel"));

    Study loaded(false);
    loaded.fileName = dir.filePath(QStringLiteral("first.qel")).toStdWString();
    loaded.currentGeometry = loaded.MakeScene();
    loaded.currentGeometry->AddObserver(&loaded);
    loaded.firstGeometryPending = 1;
    ASSERT_TRUE(loaded.LoadStudyFile(false));
    if (loaded.firstGeometryPending)
        loaded.geometries.push_back(loaded.currentGeometry);
    ASSERT_GE(loaded.GetGeometryCount(), 1);
    RusianCardData* back = loaded.GetGeometry(0)->rusianCardData;
    ASSERT_NE(back, nullptr);
    for (int i = 0; i < RusianCardData::kDentalFormulaTextCount; ++i)
        EXPECT_EQ(back->dentalFormula[i], card->dentalFormula[i]) << i;
    EXPECT_EQ(back->toothAnomalies[6 + 5][0], 2);
    const QByteArray second = saveAs(loaded, QStringLiteral("second.qel"));

    const std::vector<WriterTest::Chunk> a = WriterTest::ListChunks(first),
                                         b = WriterTest::ListChunks(second);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].id, b[i].id) << i;
        if (a[i].id == 0x2700) // the save history
            continue;
        if (a[i].id == 0xb00) { // the checksum counter leads its chunk
            EXPECT_EQ(a[i].payload.mid(4), b[i].payload.mid(4));
            continue;
        }
        EXPECT_EQ(a[i].payload.toHex(), b[i].payload.toHex()) << "chunk " << std::hex << a[i].id;
    }
}

// Every cell reached with the arrow keys opens its row's menu; clicking the current cell again
// opens none, moving away and back opens it again.
TEST(RusianTable, ArrowKeysOpenTheMenuOfEveryCellReached)
{
    WizardOnPage page("21.2.3");
    RusianTable* table = page.wizard->UpperAnomalyTable();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(ClickCell(table, 2, 5, QString()));
    struct Step
    {
        Qt::Key key;
        int row, column, entries;
    } steps[] = {{Qt::Key_Down, 3, 5, 11}, {Qt::Key_Down, 4, 5, 4}, {Qt::Key_Down, 5, 5, 4},
                 {Qt::Key_Right, 5, 6, 4}, {Qt::Key_Up, 4, 6, 4},   {Qt::Key_Up, 3, 6, 11}};
    for (const Step& s : steps) {
        bool answered = false;
        QStringList entries;
        const ContextMenuDriver::Watch watch = AnswerMenu(answered, [&](QMenu* menu) {
            entries = ActionTexts(menu);
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        QTest::keyClick(table, s.key);
        EXPECT_TRUE(answered) << s.row << " " << s.column;
        EXPECT_EQ(table->currentIndex(), table->CellModel()->index(s.row, s.column));
        EXPECT_EQ(entries.size(), s.entries) << s.row;
    }
    // The current cell clicked again: no menu (the poll gives up quickly).
    bool again = false;
    const ContextMenuDriver::Watch noMenuAgain = AnswerMenu(
        again, [](QMenu* menu) { menu->close(); }, 50);
    const QRect cell = table->visualRect(table->currentIndex());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(TestUtil::StaysTrue([&] { return !again; }, 200)) << "a menu opened";
    EXPECT_TRUE(ClickCell(table, 0, 0, QString()));
    EXPECT_TRUE(ClickCell(table, 3, 6, QString()));
}
