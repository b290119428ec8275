// The checkable group box empties its fields on a user untick and makes them usable on a tick;
// setting the state from code alone does nothing to the fields.
#include "components/card/russiangroupbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using Mivo::Components::RussianGroupBox;

namespace {

// An outer checkable box holding one field of every kind and a nested checkable box with a
// further layer of fields, all filled with data.
struct Fixture
{
    QWidget window;
    RussianGroupBox* outer = nullptr;
    RussianGroupBox* nested = nullptr;
    QCheckBox* check = nullptr;
    QLineEdit* line = nullptr;
    QSpinBox* spin = nullptr;
    QSpinBox* clampedSpin = nullptr;
    QTextEdit* text = nullptr;
    QComboBox* combo = nullptr;
    QComboBox* emptyCombo = nullptr;
    QDoubleSpinBox* doubleSpin = nullptr;
    QRadioButton* radio = nullptr;
    QDateEdit* date = nullptr;
    QGroupBox* plainBox = nullptr;
    QCheckBox* nestedCheck = nullptr;
    QLineEdit* nestedLine = nullptr;

    Fixture()
    {
        auto* windowLayout = new QVBoxLayout(&window);
        outer = new RussianGroupBox("Outer", &window);
        outer->setCheckable(true);
        outer->setChecked(true);
        windowLayout->addWidget(outer);
        auto* layout = new QVBoxLayout(outer);
        check = new QCheckBox("check", outer);
        check->setChecked(true);
        line = new QLineEdit("line", outer);
        spin = new QSpinBox(outer);
        spin->setValue(7);
        clampedSpin = new QSpinBox(outer);
        clampedSpin->setRange(3, 10);
        clampedSpin->setValue(8);
        text = new QTextEdit("text", outer);
        combo = new QComboBox(outer);
        combo->addItems({"a", "b", "c"});
        combo->setCurrentIndex(2);
        emptyCombo = new QComboBox(outer);
        doubleSpin = new QDoubleSpinBox(outer);
        doubleSpin->setValue(2.5);
        radio = new QRadioButton("radio", outer);
        radio->setChecked(true);
        date = new QDateEdit(QDate(2020, 5, 6), outer);
        plainBox = new QGroupBox("plain", outer);
        nested = new RussianGroupBox("Nested", outer);
        nested->setCheckable(true);
        nested->setChecked(true);
        auto* nestedLayout = new QVBoxLayout(nested);
        nestedCheck = new QCheckBox("nested check", nested);
        nestedCheck->setChecked(true);
        nestedLine = new QLineEdit("nested line", nested);
        nestedLayout->addWidget(nestedCheck);
        nestedLayout->addWidget(nestedLine);
        for (QWidget* w :
             std::initializer_list<QWidget*>{check, line, spin, clampedSpin, text, combo, emptyCombo,
                                             doubleSpin, radio, date, plainBox, nested})
            layout->addWidget(w);
    }
};

// A user click on the title's tick box, through the keyboard path QGroupBox offers.
void RussianGroupBoxTestUserToggle(QGroupBox* box)
{
    QTest::keyClick(box, Qt::Key_Space);
}

} // namespace

TEST(RussianGroupBoxTest, UserUntickEmptiesFieldsOfEveryDepthAndKeepsOthers)
{
    Fixture f;
    RussianGroupBoxTestUserToggle(f.outer);
    ASSERT_FALSE(f.outer->isChecked());

    EXPECT_FALSE(f.check->isChecked());
    EXPECT_TRUE(f.line->text().isEmpty());
    EXPECT_EQ(f.spin->value(), 0);
    EXPECT_EQ(f.clampedSpin->value(), 3); // 0 clamped to the minimum
    EXPECT_TRUE(f.text->toPlainText().isEmpty());
    EXPECT_EQ(f.combo->currentIndex(), 0);
    EXPECT_EQ(f.emptyCombo->currentIndex(), -1);
    // The nested box is unticked and its fields emptied by the outer walk.
    EXPECT_FALSE(f.nested->isChecked());
    EXPECT_FALSE(f.nestedCheck->isChecked());
    EXPECT_TRUE(f.nestedLine->text().isEmpty());
    // Kinds the walk leaves alone.
    EXPECT_DOUBLE_EQ(f.doubleSpin->value(), 2.5);
    EXPECT_TRUE(f.radio->isChecked());
    EXPECT_EQ(f.date->date(), QDate(2020, 5, 6));
    // The base class makes the fields unusable while unticked.
    EXPECT_FALSE(f.line->isEnabled());
}

TEST(RussianGroupBoxTest, UserTickEnablesFieldsAlsoInsideAnUntickedNestedBox)
{
    Fixture f;
    f.nested->setChecked(false);
    f.check->setEnabled(false);
    ASSERT_FALSE(f.nestedCheck->isEnabled());
    f.outer->setChecked(false);

    RussianGroupBoxTestUserToggle(f.outer);
    ASSERT_TRUE(f.outer->isChecked());
    EXPECT_TRUE(f.check->isEnabled());       // disabled explicitly before
    EXPECT_TRUE(f.nestedCheck->isEnabled()); // inside a box that stays unticked
    EXPECT_FALSE(f.nested->isChecked());
    // Ticking empties nothing.
    EXPECT_EQ(f.line->text(), "line");
}

TEST(RussianGroupBoxTest, StateFromCodeRunsNoWalkButSetCheckedDoes)
{
    Fixture f;
    f.outer->setChecked(false);
    EXPECT_TRUE(f.check->isChecked());
    EXPECT_EQ(f.line->text(), "line");
    EXPECT_EQ(f.combo->currentIndex(), 2);

    f.outer->setChecked(true);
    f.outer->SetChecked(false);
    EXPECT_FALSE(f.outer->isChecked());
    EXPECT_FALSE(f.check->isChecked());
    EXPECT_TRUE(f.line->text().isEmpty());

    // A box that is not checkable never emits clicked; only SetChecked empties its fields.
    QWidget host;
    RussianGroupBox plain("Plain", &host);
    auto* edit = new QLineEdit("kept", &plain);
    RussianGroupBoxTestUserToggle(&plain);
    EXPECT_EQ(edit->text(), "kept");
    plain.SetChecked(false);
    EXPECT_TRUE(edit->text().isEmpty());
}
