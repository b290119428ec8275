// The small shared widgets: what each reports, swallows or clamps, driven with real events.
#include "components/widgets/checkbox.h"
#include "components/widgets/colorpickwidget.h"
#include "components/widgets/combobox.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/groupbutton.h"
#include "components/widgets/labelwidget.h"
#include "components/widgets/lineedit.h"
#include "components/widgets/listview.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

// The directive stays inside this file's namespace: in a unity batch a file-scope one would
// reach the files compiled beside this one.
namespace CommonWidgetsTests {

using namespace Mivo::Components;

namespace {

// sendEvent delivers the event before it returns, so the widget's focus handler has run by the
// next statement. That needs neither a shown window nor real keyboard focus, which a test run may
// not get.
void CommonWidgetsTestFocusIn(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

// The position is in the widget's own coordinates. Qt only produces moves with no button held for
// widgets with mouse tracking on; an event built by hand reaches the widget either way.
void CommonWidgetsTestMove(QWidget* widget, QPoint pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// One emission of the two-argument valueChanged: the value sent and the flag that marks the first
// change after a focus-in.
struct CommonWidgetsTestReport
{
    double value;
    bool first;
};

// Unpacks the recorded arguments in the order of emission, so a test can compare the whole
// sequence. The spy must watch a signal with at least two arguments, because at(1) is read from
// each entry; a spy that caught nothing gives an empty vector.
std::vector<CommonWidgetsTestReport> CommonWidgetsTestReports(const QSignalSpy& spy)
{
    std::vector<CommonWidgetsTestReport> result;
    for (const QList<QVariant>& args : spy)
        result.push_back({args.at(0).toDouble(), args.at(1).toBool()});
    return result;
}

} // namespace

// The rows of the table form one sequence on the same three buttons, so each expected state
// depends on the clicks before it. Rows cannot be reordered or dropped on their own.
TEST(GroupButtonTest, BehavesExclusiveButTheCheckedButtonUnchecksOnASecondClick)
{
    QWidget host;
    // Group and buttons live on the stack with host as their parent. Declared after host, they are
    // destroyed before it and leave its child list, so host never tries to delete them.
    GroupButton group(&host);
    QPushButton a(&host), b(&host), c(&host);
    for (QPushButton* button : {&a, &b, &c}) {
        button->setCheckable(true);
        group.addButton(button);
    }
    // Qt's own exclusive mode must be off: it keeps the checked button checked when it is clicked
    // again, and the third row expects that click to clear it.
    EXPECT_FALSE(group.exclusive());

    const struct
    {
        QPushButton* click;
        bool a, b, c;
    } steps[] = {{&a, true, false, false},
                 {&b, false, true, false},
                 {&b, false, false, false},
                 {&c, false, false, true}};
    // Counts rows from 0, only to name the failing one in the messages.
    int step = 0;
    for (const auto& s : steps) {
        s.click->click();
        EXPECT_EQ(a.isChecked(), s.a) << step;
        EXPECT_EQ(b.isChecked(), s.b) << step;
        EXPECT_EQ(c.isChecked(), s.c) << step;
        ++step;
    }
}

// Tries the same box by mouse, by key and by setChecked while locked, then by mouse again once
// unlocked.
TEST(CheckBoxTest, ALockedBoxIgnoresTheMouseButNotTheKeyboardOrProgramCode)
{
    CheckBox box(nullptr);
    box.setText(QStringLiteral("Lock"));
    box.resize(100, 30);
    box.SetLocked(true);
    // The point is near the left edge and halfway down the 30 pixel height, where the indicator is
    // drawn.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 15));
    EXPECT_FALSE(box.isChecked());
    // A button toggles when Space is released, so the full click is sent and not just the press.
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_TRUE(box.isChecked());
    box.setChecked(false);
    EXPECT_FALSE(box.isChecked());

    box.SetLocked(false);
    // The same click as before, at the same point. That it toggles now shows the first one failed
    // because of the lock and not because it missed the box.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 15));
    EXPECT_TRUE(box.isChecked());
}

// Each case gets a fresh box holding 1.0, a focus-in and then its own input, and the complete list
// of reports is compared. An extra report fails a case just as a missing one does.
TEST(DoubleSpinBoxTest, ReportsEachUserChangeOnceAndOnlyTheFirstAfterFocusAsFirst)
{
    const struct
    {
        const char* name;
        int decimals;
        double step;
        // Runs after the focus-in, so the first report it causes should carry the flag true.
        std::function<void(DoubleSpinBox&)> act;
        std::vector<CommonWidgetsTestReport> expected;
    } cases[] = {
        {"two arrow steps",
         2,
         0.5,
         [](DoubleSpinBox& box) {
             // From 1.0 with a step of 0.5 the keys give 1.5 and then 2.0. No focus-in comes
             // between them, so only the first is flagged.
             QTest::keyClick(&box, Qt::Key_Up);
             QTest::keyClick(&box, Qt::Key_Up);
         },
         {{1.5, true}, {2.0, false}}},
        {"page down then up",
         2,
         0.5,
         [](DoubleSpinBox& box) {
             // A page key moves ten steps: 1.0 - 10 * 0.5 = -4.0, then back up to 1.0. The return
             // to 1.0 is expected as a report although it equals the value at focus, so changes
             // are not measured against that starting value.
             QTest::keyClick(&box, Qt::Key_PageDown);
             QTest::keyClick(&box, Qt::Key_PageUp);
         },
         {{-4.0, true}, {1.0, false}}},
        {"typed value then Enter",
         2,
         0.5,
         [](DoubleSpinBox& box) {
             // Selects the old text so the typed characters replace it; otherwise they would be
             // inserted into "1.00".
             QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(&box, QStringLiteral("2.5"));
             EXPECT_DOUBLE_EQ(box.value(), 2.5); // taken while typing, not reported
             QTest::keyClick(&box, Qt::Key_Return);
         },
         {{2.5, true}}},
        {"program value", 2, 0.5, [](DoubleSpinBox& box) { box.SetValue(3.0); }, {}},
        {"program value then editing finished",
         2,
         0.5,
         [](DoubleSpinBox& box) {
             // The value set by code must also count as already known when Return ends the
             // editing, or the box would report 3.0 as if the user had entered it.
             box.SetValue(3.0);
             QTest::keyClick(&box, Qt::Key_Return);
         },
         {}},
        {"step below the tolerance",
         8,
         1e-6,
         [](DoubleSpinBox& box) { QTest::keyClick(&box, Qt::Key_Up); },
         {}},
        {"typed change below the tolerance",
         8,
         1e-6,
         [](DoubleSpinBox& box) {
             QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
             // Differs from the starting 1.0 by 1e-6. With 8 decimals the box can hold that
             // difference, so the missing report is due to the tolerance and not to rounding.
             QTest::keyClicks(&box, QStringLiteral("1.000001"));
             QTest::keyClick(&box, Qt::Key_Return);
         },
         {}},
    };
    for (const auto& c : cases) {
        DoubleSpinBox box(nullptr);
        // Fixes the decimal point as "." for the typed texts; in a locale with a decimal comma
        // "2.5" would be read differently.
        box.setLocale(QLocale::c());
        // Qt's default minimum of 0 would clamp the page-down result of -4.0.
        box.setRange(-100.0, 100.0);
        // Set before any value or key, because a double spin box rounds to this many places. With
        // 2 decimals a 1e-6 step would be rounded away and the tolerance never tested.
        box.setDecimals(c.decimals);
        box.setSingleStep(c.step);
        box.SetValue(1.0);
        // Created after SetValue(1.0), so the setup cannot add a report. qOverload picks the
        // signal with the flag, since the Qt base class has a valueChanged with one argument.
        QSignalSpy spy(&box, qOverload<double, bool>(&DoubleSpinBox::valueChanged));
        CommonWidgetsTestFocusIn(&box);
        c.act(box);
        const std::vector<CommonWidgetsTestReport> got = CommonWidgetsTestReports(spy);
        // The loop below indexes expected by the size of got, so unequal sizes must stop here. The
        // assertion ends the whole test, and later cases do not run.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].value, c.expected[i].value, 1e-9) << c.name << " #" << i;
            EXPECT_EQ(got[i].first, c.expected[i].first) << c.name << " #" << i;
        }
    }
}

// Sends a second focus-in with no focus-out between, so it is the gain of focus that arms the flag
// again.
TEST(DoubleSpinBoxTest, ANewFocusMakesTheNextChangeFirstAgain)
{
    DoubleSpinBox box(nullptr);
    box.SetValue(0.0);
    QSignalSpy spy(&box, qOverload<double, bool>(&DoubleSpinBox::valueChanged));
    CommonWidgetsTestFocusIn(&box);
    QTest::keyClick(&box, Qt::Key_Up);
    CommonWidgetsTestFocusIn(&box);
    QTest::keyClick(&box, Qt::Key_Up);
    const std::vector<CommonWidgetsTestReport> got = CommonWidgetsTestReports(spy);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].first);
    EXPECT_TRUE(got[1].first);
}

// One dialog with its three boxes serves all rows, while each row gets a new edit. The state of
// the boxes carries over from row to row, so the order of the table matters.
TEST(LineEditTest, RecordsTheKeyCombinationAndSetsTheDialogsModifierBoxes)
{
    QDialog dialog;
    QCheckBox* shift = new QCheckBox(&dialog);
    // The boxes have no text, so the object name is the label that tells them apart.
    shift->setObjectName(QStringLiteral("Shift"));
    QCheckBox* ctrl = new QCheckBox(&dialog);
    ctrl->setObjectName(QStringLiteral("Ctrl"));
    QCheckBox* alt = new QCheckBox(&dialog);
    alt->setObjectName(QStringLiteral("Alt"));

    const struct
    {
        bool withDialog;
        int key;
        Qt::KeyboardModifiers modifiers;
        // The character the key press carries. The expected text follows the key rather than this:
        // Ctrl+S carries a control character and still shows S, and a shifted symbol shows its
        // unshifted key, so "!" becomes 1.
        const char* text;
        const char* expected;
        // The boxes after the row, including what earlier rows left. The F5 row and both rows
        // without a dialog expect ctrl still checked from the Ctrl+S row.
        bool shift, ctrl, alt;
    } cases[] = {
        {true, Qt::Key_Exclam, Qt::ShiftModifier, "!", "Shift+1", true, false, false},
        {true, Qt::Key_Plus, Qt::ShiftModifier, "+", "Shift+=", true, false, false},
        {true, Qt::Key_Underscore, Qt::ShiftModifier | Qt::AltModifier, "_", "Shift+Alt+-", true, false,
         true},
        {true, Qt::Key_S, Qt::ControlModifier, "\x13", "Ctrl+S", false, true, false},
        {true, Qt::Key_F5, Qt::NoModifier, "", "previous", false, true, false}, // no text: nothing changes
        {false, Qt::Key_Exclam, Qt::ShiftModifier, "!", "1", false, true, false},
        {false, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "q", "Q", false, true, false},
    };
    for (const auto& c : cases) {
        // Without a parent dialog there are no boxes to set, and the expected text drops the
        // modifiers as well: Shift with "!" gives "1" instead of "Shift+1".
        LineEdit edit(c.withDialog ? &dialog : nullptr);
        // A known text makes a key that is ignored visible: it must still be there afterwards.
        edit.setText(QStringLiteral("previous"));
        // Building the event by hand allows key, modifiers and text to be set separately, whatever
        // the keyboard layout of the machine.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        QApplication::sendEvent(&edit, &press);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.expected)) << c.expected;
        EXPECT_EQ(shift->isChecked(), c.shift) << c.expected;
        EXPECT_EQ(ctrl->isChecked(), c.ctrl) << c.expected;
        EXPECT_EQ(alt->isChecked(), c.alt) << c.expected;
    }
}

// Checks one clamped colour in three places: the getter, the style sheet and the painted pixels.
// For example 300, -5, 128 must come out as 255, 0, 128 in all of them.
TEST(ColorPickWidgetTest, SetColorClampsEachComponentAndPaintsTheSwatch)
{
    const struct
    {
        int in[3];
        int out[3];
    } cases[] = {
        {{300, -5, 128}, {255, 0, 128}}, {{0, 255, 17}, {0, 255, 17}}, {{-1, 256, 1000}, {0, 255, 255}}};
    for (const auto& c : cases) {
        ColorPickWidget swatch(nullptr, false);
        swatch.resize(30, 20);
        swatch.SetColor(c.in[0], c.in[1], c.in[2]);
        EXPECT_EQ(swatch.GetColor(), QColor(c.out[0], c.out[1], c.out[2]));
        // An exact text comparison, spaces included, so a change to how the style sheet is written
        // has to be made here too.
        EXPECT_EQ(
            swatch.styleSheet(),
            QStringLiteral("background-color: rgb( %1, %2, %3 )").arg(c.out[0]).arg(c.out[1]).arg(c.out[2]));
        // grab renders the widget without showing it. The pixel read next is the centre of the 30
        // by 20 swatch, away from its edges.
        const QImage shot = swatch.grab().toImage();
        EXPECT_EQ(shot.pixelColor(15, 10), QColor(c.out[0], c.out[1], c.out[2]));
    }
}

// Covers three paths: no dialog at all, a dialog that is cancelled and one that is accepted.
// clicked() must come exactly once in each.
TEST(ColorPickWidgetTest, EveryClickReportsAndOnlyAnEditableSwatchAsksForAColour)
{
    // Not editable: no dialog, still clicked().
    {
        ColorPickWidget swatch(nullptr, false);
        swatch.SetColor(10, 20, 30);
        QSignalSpy clicked(&swatch, &ColorPickWidget::clicked);
        QTest::mouseClick(&swatch, Qt::LeftButton);
        EXPECT_EQ(clicked.count(), 1);
        EXPECT_EQ(swatch.GetColor(), QColor(10, 20, 30));
    }
    // Editable: cancelled keeps the colour, accepted takes the dialog's choice.
    for (bool accept : {false, true}) {
        ColorPickWidget swatch(nullptr, true);
        swatch.SetColor(10, 20, 30);
        QSignalSpy clicked(&swatch, &ColorPickWidget::clicked);
        QColor shown;
        // Queued before the press, because the press does not return until the colour dialog is
        // closed. The timer fires inside the dialog's own event loop, while the locals captured by
        // reference are still alive.
        QTimer::singleShot(0, [&]() {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            // Leaves only the lambda when it fails, not the test around it.
            ASSERT_NE(dialog, nullptr);
            shown = dialog->currentColor();
            // A new colour is chosen in both passes, so the cancelled pass shows that a choice is
            // dropped and not merely that none was made.
            dialog->setCurrentColor(QColor(200, 100, 50));
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        QTest::mousePress(&swatch, Qt::LeftButton);
        // The dialog must start from the swatch's present colour, fully opaque.
        EXPECT_EQ(shown, QColor(10, 20, 30, 255));
        EXPECT_EQ(clicked.count(), 1);
        EXPECT_EQ(swatch.GetColor(), accept ? QColor(200, 100, 50) : QColor(10, 20, 30)) << accept;
    }
}

// Runs the same checks for both alignments. The zone can only be tested after a paint, since that
// is when the text is measured.
TEST(LabelWidgetTest, HoverZoneFollowsTheTextAndItsAlignment)
{
    for (bool right : {false, true}) {
        LabelWidget label;
        label.SetRightAligned(right);
        label.SetText(QStringLiteral("Open link"));
        label.resize(200, 30);
        label.grab(); // paints once: the text rectangle is measured
        const QRect text = label.GetTextRect();
        ASSERT_GT(text.width(), 0);
        const int w = text.width();
        const int h = text.height();
        EXPECT_GE(label.minimumWidth(), w);
        // The first pixel over the text and the last one before it.
        const int inside = right ? 200 - w : 0;
        // With a text 60 wide, the left-aligned zone covers x from 0 to 59, so 60 is outside; the
        // right-aligned one covers 140 to 199, so 139 is outside.
        const int outside = right ? 200 - w - 1 : w;
        // The last two moves test the lower edge: row h is the first below the text and h - 1 the
        // last on it. The final move must end on the text, because the press that follows relies
        // on the label being hovered.
        const struct
        {
            QPoint at;
            bool hovered;
        } moves[] = {
            {{inside, 1}, true}, {{outside, 1}, false}, {{inside, h}, false}, {{inside, h - 1}, true}};
        for (const auto& m : moves) {
            CommonWidgetsTestMove(&label, m.at);
            EXPECT_EQ(label.IsHovered(), m.hovered) << right << " " << m.at.x() << "," << m.at.y();
            EXPECT_EQ(label.cursor().shape(), m.hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        QSignalSpy clicked(&label, &LabelWidget::Clicked);
        // The press alone has to report; no release is sent.
        QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(inside, 1));
        EXPECT_EQ(clicked.count(), 1);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
        EXPECT_FALSE(label.IsHovered());
        // Same point as the press that counted, but after the leave event. The count stays at 1,
        // so a report depends on the hover state and not on where the press lands.
        QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(inside, 1));
        EXPECT_EQ(clicked.count(), 1);
    }
}

// Repeats the right-aligned check with literal coordinates instead of ones computed from the
// measured rectangle.
TEST(LabelWidgetTest, RightAlignedTextSixtyWideHoversFromOneHundredForty)
{
    // A text 60 pixels wide, whatever the font: the zone starts at 200 - 60.
    LabelWidget label;
    label.SetRightAligned(true);
    // Some mix of wide and narrow letters measures exactly 60 pixels.
    const QFontMetrics metrics(label.font());
    QString text;
    // Tries up to 20 * 60 = 1200 mixes. Both conditions test text, so the first match ends both
    // loops.
    for (int wide = 0; wide < 20 && text.isEmpty(); ++wide)
        for (int narrow = 0; narrow < 60 && text.isEmpty(); ++narrow) {
            const QString candidate = QString(wide, QLatin1Char('m')) + QString(narrow, QLatin1Char('i'));
            if (metrics.boundingRect(candidate).width() == 60)
                text = candidate;
        }
    // Without a match the coordinates below would mean nothing, so the test stops here.
    ASSERT_FALSE(text.isEmpty()) << "no text of 60 pixels in this font";
    label.SetText(text);
    label.resize(200, 30);
    label.grab();
    // 139 is the last column before the zone and 140 its first, which catches an error of one
    // pixel.
    CommonWidgetsTestMove(&label, QPoint(139, 2));
    EXPECT_FALSE(label.IsHovered());
    CommonWidgetsTestMove(&label, QPoint(140, 2));
    EXPECT_TRUE(label.IsHovered());
}

TEST(LabelWidgetTest, ANotClickableLabelNeitherHoversNorReports)
{
    LabelWidget label;
    label.SetClickable(false);
    label.SetText(QStringLiteral("Plain"));
    label.resize(200, 30);
    // Painted as for a clickable label, so the text is measured and a missing hover cannot be put
    // down to an empty rectangle.
    label.grab();
    QSignalSpy clicked(&label, &LabelWidget::Clicked);
    CommonWidgetsTestMove(&label, QPoint(1, 1));
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_FALSE(label.IsHovered());
    EXPECT_EQ(clicked.count(), 0);
    // Switching clicks off does not touch the sizing: the label still reserves the height of its
    // text.
    EXPECT_EQ(label.minimumHeight(), label.GetTextRect().height());
}

TEST(ListWidgetsTest, DoubleClicksOnlyReportThemselves)
{
    // QSignalSpy stores arguments as QVariant, which needs these pointer types registered before
    // the spies are created.
    qRegisterMetaType<QMouseEvent*>("QMouseEvent*");
    qRegisterMetaType<QListWidgetItem*>("QListWidgetItem*");
    ListView view;
    EXPECT_EQ(view.sizeHint(), QSize(200, 100));
    QSignalSpy viewSpy(&view, &ListView::mouseDoubleClicked);
    // Item views receive mouse input on their viewport, so the click is sent there and not to the
    // view itself.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton);
    EXPECT_EQ(viewSpy.count(), 1);

    ListWidget list(nullptr);
    EXPECT_EQ(list.sizeHint(), QSize(150, 0));
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    auto* item = new QListWidgetItem(QStringLiteral("Tooth 11"), &list);
    // By default Qt opens an editor when an editable item is double-clicked. Without this flag the
    // check for a missing editor would prove nothing.
    item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    list.resize(150, 200);
    list.show();
    // This signal has the name and argument of Qt's virtual handler and so overrides it: a double
    // click emits it and the base handler does not run. That is why itemDoubleClicked stays silent
    // and no editor opens.
    QSignalSpy listSpy(&list, qOverload<QMouseEvent*>(&ListWidget::mouseDoubleClickEvent));
    QSignalSpy activated(&list, &QListWidget::itemDoubleClicked);
    const QRect itemRect = list.visualItemRect(item);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, itemRect.center());
    EXPECT_EQ(listSpy.count(), 1);
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(list.findChild<QLineEdit*>(), nullptr); // no editor opened

    // The check indicator lies inside the row, centred vertically.
    const QRect check = list.GetItemCheckRect(item);
    ASSERT_TRUE(check.isValid());
    EXPECT_TRUE(itemRect.contains(check));
    // Whole-number division, so an odd remainder is rounded down: a row 20 high with an indicator
    // 13 high puts it 3 pixels below the top.
    EXPECT_EQ(check.y(), itemRect.y() + (itemRect.height() - check.height()) / 2);
    // No item gives a null rectangle instead of a failure.
    EXPECT_EQ(list.GetItemCheckRect(nullptr), QRect());
}

TEST(ComboBoxTest, PassesOnWhetherProgramCodeMadeTheChange)
{
    ComboBox box;
    box.addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Created after addItems, since filling an empty combo box moves its index from -1 to 0 and
    // would be recorded.
    QSignalSpy spy(&box, qOverload<int, bool>(&ComboBox::currentIndexChanged));
    // Set once for two changes: the first must report true and the second false.
    box.SetProgrammaticChange(true);
    box.setCurrentIndex(1);
    box.setCurrentIndex(2);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(spy.at(0).at(1).toBool());
    EXPECT_EQ(spy.at(1).at(0).toInt(), 2);
    EXPECT_FALSE(spy.at(1).at(1).toBool()); // the flag goes with one change only
}

TEST(FloatingBarsTest, DockAndToolbarTurnOpaqueUnderThePointer)
{
    MyDockWidget dock(QStringLiteral("Pictures"), nullptr);
    MyToolbar bar(QStringLiteral("Edit"), nullptr);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Pictures"));
    EXPECT_EQ(bar.windowTitle(), QStringLiteral("Edit"));
    // The casts give both entries the same pointer type, which the braced list needs.
    for (QWidget* widget : {static_cast<QWidget*>(&dock), static_cast<QWidget*>(&bar)}) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(widget, &enter);
        // Qt stores window opacity in steps of 1/255, so 0.9 can come back as 229/255, about
        // 0.898. The margin allows for that.
        EXPECT_NEAR(widget->windowOpacity(), 0.9, 0.01);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
        EXPECT_NEAR(widget->windowOpacity(), 0.5, 0.01);
    }
}

// Puts the widgets together in one layout and judges the rendered image, so it also covers their
// placing and painting side by side.
TEST(CommonWidgetsTest, AFormOfTheWidgetsDrawsTheSwatchAndTheLink)
{
    QWidget form;
    form.resize(320, 220);
    auto* layout = new QVBoxLayout(&form);
    auto* spin = new DoubleSpinBox(&form);
    spin->SetValue(2.5);
    auto* check = new CheckBox(&form);
    check->setText(QStringLiteral("Locked box"));
    check->setChecked(true);
    check->SetLocked(true);
    auto* swatch = new ColorPickWidget(&form, true);
    swatch->setFixedSize(60, 24);
    swatch->SetColor(300, -5, 128);
    // Created without a parent; addWidget below hands it to the form, which then deletes it.
    auto* link = new LabelWidget();
    link->SetText(QStringLiteral("Open the instructions"));
    auto* list = new ListWidget(&form);
    auto* item = new QListWidgetItem(QStringLiteral("Tooth 11"), list);
    item->setCheckState(Qt::Checked);
    // Passing the list to the constructor both appends the item and gives the list ownership, so
    // the pointer need not be kept.
    new QListWidgetItem(QStringLiteral("Tooth 12"), list);
    for (QWidget* widget : {static_cast<QWidget*>(spin), static_cast<QWidget*>(check),
                            static_cast<QWidget*>(swatch), static_cast<QWidget*>(link),
                            static_cast<QWidget*>(list)})
        layout->addWidget(widget);
    form.show();
    // Lets the event loop carry out layout and painting. The positions and the link's text
    // rectangle read below depend on it.
    QTest::qWait(20);
    const QImage shot = form.grab().toImage();
    // Saving the picture is optional, and no check depends on it.
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        shot.save(shots + QStringLiteral("/commonwidgets.png"));
    // Converts the swatch's centre to form coordinates, which are the coordinates of the grabbed
    // image.
    const QPoint swatchCentre = swatch->mapTo(&form, swatch->rect().center());
    EXPECT_EQ(shot.pixelColor(swatchCentre), QColor(255, 0, 128));
    // The link's text left ink on its row.
    const QRect linkRect(link->mapTo(&form, QPoint(0, 0)), link->size());
    // Sampled one pixel in from the lower right corner of the link, which the left-aligned text is
    // expected not to reach.
    const QColor background = shot.pixelColor(linkRect.right() - 1, linkRect.bottom() - 1);
    // Counts pixels in the text rectangle that differ from the background. An unpainted text would
    // give 0; the low limit of 20 leaves room for different fonts.
    int ink = 0;
    for (int x = linkRect.left(); x < linkRect.left() + link->GetTextRect().width(); ++x)
        for (int y = linkRect.top(); y < linkRect.top() + link->GetTextRect().height(); ++y)
            if (shot.pixelColor(x, y) != background)
                ++ink;
    EXPECT_GT(ink, 20);
}

} // namespace CommonWidgetsTests
