// The integer spin box that reports the user's changes, one undo step per edit: its reports
// stay the same whatever other events reach the box while a step key is handled, and a
// step key that changes nothing leaves later changes by code silent.
#include "components/widgets/spinbox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/testutil.h"

namespace SpinBoxTests {

using Mivo::Components::SpinBox;

// A window with the box and a line edit to move the focus to, active at the window system
// as the program's windows are when the user types into them.
struct SpinBoxWindow
{
    SpinBoxWindow()
    {
        box = new SpinBox(&window);
        box->setRange(0, 100);
        other = new QLineEdit(&window);
        other->move(0, 40);
        window.show();
        window.activateWindow();
    }
    bool Ready() { return QTest::qWaitForWindowActive(&window, TestUtil::kWindowWaitMs); }
    void Focus(QWidget* widget)
    {
        widget->setFocus();
        QApplication::processEvents();
    }

    QWidget window;
    SpinBox* box = nullptr;
    QLineEdit* other = nullptr;
};

// Typed in, left, come back and stepped three times with the arrow key: the typed value
// is the first change of its edit, the steps one edit of three changes. In an active window
// each step's new text asks the focused box for its input-method state before the value is
// announced; the first step after the focus came back used to go unreported.
TEST(SpinBoxReports, TypedThenSteppedInAnActiveWindowReportsEveryChange)
{
    SpinBoxWindow w;
    ASSERT_TRUE(w.Ready());
    QSignalSpy spy(w.box, qOverload<int, bool>(&SpinBox::valueChanged));
    w.box->SetValue(7);
    w.Focus(w.box);
    w.box->selectAll();
    QTest::keyClicks(w.box, QStringLiteral("42"));
    EXPECT_EQ(spy.count(), 0);
    w.Focus(w.other);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 42);
    EXPECT_TRUE(spy.at(0).at(1).toBool());

    spy.clear();
    w.Focus(w.box);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w.box, Qt::Key_Up);
    QTest::keyClick(w.box, Qt::Key_PageDown);
    ASSERT_EQ(spy.count(), 4);
    const int values[] = {43, 44, 45, 35};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(spy.at(i).at(0).toInt(), values[i]) << i;
        EXPECT_EQ(spy.at(i).at(1).toBool(), i == 0) << i;
    }
    w.Focus(w.other);
    EXPECT_EQ(spy.count(), 4);
}

// Whatever reaches the box between a step key's press and the step it makes (an input-method
// query, a paint, a layout request, a timer of someone else) the step is reported, and
// a change by code right after is not.
TEST(SpinBoxReports, EventsDuringAStepKeyDoNotLoseItsReport)
{
    struct Case
    {
        const char* name;
        std::function<void(SpinBox*)> deliver;
    };
    const Case cases[] = {
        {"input-method query",
         [](SpinBox* box) {
             QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorRectangle);
             QCoreApplication::sendEvent(box, &query);
         }},
        {"paint", [](SpinBox* box) { box->repaint(); }},
        {"layout request",
         [](SpinBox* box) {
             QEvent request(QEvent::LayoutRequest);
             QCoreApplication::sendEvent(box, &request);
         }},
        {"timer",
         [](SpinBox* box) {
             QTimerEvent timer(0x7fff);
             QCoreApplication::sendEvent(box, &timer);
         }},
    };
    for (const Case& c : cases) {
        SpinBoxWindow w;
        ASSERT_TRUE(w.Ready()) << c.name;
        w.box->SetValue(10);
        w.Focus(w.box);
        // The box's text changes before its new value is announced; the event arrives then.
        bool inStep = false;
        QObject::connect(w.box, &QSpinBox::textChanged, w.box, [&]() {
            if (inStep)
                c.deliver(w.box);
        });
        QSignalSpy spy(w.box, qOverload<int, bool>(&SpinBox::valueChanged));
        for (int i = 0; i < 2; ++i) {
            inStep = true;
            QTest::keyClick(w.box, i == 0 ? Qt::Key_Up : Qt::Key_Down);
            inStep = false;
            // Delivered between the key presses too, as the event loop would.
            c.deliver(w.box);
        }
        ASSERT_EQ(spy.count(), 2) << c.name;
        EXPECT_EQ(spy.at(0).at(0).toInt(), 11) << c.name;
        EXPECT_TRUE(spy.at(0).at(1).toBool()) << c.name;
        EXPECT_EQ(spy.at(1).at(0).toInt(), 10) << c.name;
        EXPECT_FALSE(spy.at(1).at(1).toBool()) << c.name;
        w.box->setValue(20);
        EXPECT_EQ(spy.count(), 2) << c.name;
    }
}

// A step key that changes nothing, at the end of the range or on a disabled box, leaves no
// report for the change by code that follows.
TEST(SpinBoxReports, StepKeyWithoutAStepLeavesCodeChangesSilent)
{
    SpinBoxWindow w;
    ASSERT_TRUE(w.Ready());
    QSignalSpy spy(w.box, qOverload<int, bool>(&SpinBox::valueChanged));
    w.box->SetValue(100);
    w.Focus(w.box);
    QTest::keyClick(w.box, Qt::Key_Up);
    QTest::keyClick(w.box, Qt::Key_PageUp);
    EXPECT_EQ(spy.count(), 0);
    w.box->setValue(60);
    EXPECT_EQ(spy.count(), 0);

    // Remembered, so that leaving reports nothing; then the keys reach a disabled box.
    w.box->SetValue(63);
    w.Focus(w.other);
    EXPECT_EQ(spy.count(), 0);
    w.box->setEnabled(false);
    QTest::keyClick(w.box, Qt::Key_Down);
    EXPECT_EQ(w.box->value(), 63);
    w.box->setEnabled(true);
    w.box->setValue(50);
    EXPECT_EQ(spy.count(), 0);
}

} // namespace SpinBoxTests
