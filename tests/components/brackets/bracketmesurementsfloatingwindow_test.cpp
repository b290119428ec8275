// The two bracket measurement choice windows store the first checked measurement.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMetaMethod>

#include "brackets/bracketitems.h"
#include "components/brackets/bracketmesurementsfloatingwindow.h"
#include "components/measurements/analysisfloatingwindow.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;

namespace {

// Any window type with SetGeometry, the seven button members and EClicked can be passed in, so
// both windows are held to one and the same sequence of checks.
template <class Window> void CheckWindow()
{
    // HistoryManager is one shared instance, so entries left by an earlier test would spoil the
    // undo count read near the end.
    HistoryManager::Instance().Clear();
    TestUtil::SceneWithParts scene(nullptr);
    EXPECT_EQ(Mivo::Brackets::ItemsOf(scene).BracketMeasurementChoice, 0);
    Window window;
    window.SetGeometry(&scene);
    QAbstractButton* const buttons[7] = {window.buttonA1, window.buttonA2, window.buttonB, window.buttonC,
                                         window.buttonD1, window.buttonD2, window.buttonE};
    // Each button alone gives its own value, through the click that checks it.
    for (int i = 0; i < 7; ++i) {
        // The first click checks the button and stores its index plus one, so buttonB at index 2
        // gives 3. The second click unchecks it, and with nothing checked the choice falls back to
        // 0.
        buttons[i]->click();
        EXPECT_EQ(Mivo::Brackets::ItemsOf(scene).BracketMeasurementChoice, i + 1) << i;
        buttons[i]->click();
        EXPECT_EQ(Mivo::Brackets::ItemsOf(scene).BracketMeasurementChoice, 0) << i;
    }
    // B and D1 checked: B decides, whichever slot fires and whatever its argument.
    window.buttonB->setChecked(true);
    window.buttonD1->setChecked(true);
    // The position in this array is the offset expected among the window's own methods. It follows
    // the slots and not the buttons, hence A2 before A1 and C before B.
    const char* const slotNames[7] = {"A2Clicked(int)", "A1Clicked(int)", "CClicked(int)", "BClicked(int)",
                                      "D1Clicked(int)", "D2Clicked(int)", "EClicked(int)"};
    for (int i = 0; i < 7; ++i) {
        // The slots in the order of the meta-object.
        const QMetaObject* meta = window.metaObject();
        const int index = meta->indexOfSlot(slotNames[i]);
        ASSERT_GE(index, 0) << slotNames[i];
        EXPECT_EQ(index - meta->methodOffset(), i) << slotNames[i];
        for (int argument : {0, 2, -7}) {
            // No button stands for 99, so reading 3 afterwards proves that this very slot stored
            // the choice.
            Mivo::Brackets::ItemsOf(scene).BracketMeasurementChoice = 99;
            ASSERT_TRUE(meta->method(index).invoke(&window, Qt::DirectConnection, Q_ARG(int, argument)));
            EXPECT_EQ(Mivo::Brackets::ItemsOf(scene).BracketMeasurementChoice, 3)
                << slotNames[i] << " " << argument;
        }
    }
    // Storing a choice is not an undoable step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Without a scene nothing happens.
    window.SetGeometry(nullptr);
    // B is still checked here, so a slot that wrote to the scene would replace the 5.
    Mivo::Brackets::ItemsOf(scene).BracketMeasurementChoice = 5;
    window.buttonA1->click();
    window.EClicked(2);
    EXPECT_EQ(Mivo::Brackets::ItemsOf(scene).BracketMeasurementChoice, 5);
}

TEST(BracketMeasurementChoiceWindows, BracketMeasurementsWindow)
{
    CheckWindow<Mivo::Components::BracketMesurementsFloatingWindow>();
}

TEST(BracketMeasurementChoiceWindows, AnalysisWindow)
{
    CheckWindow<Mivo::Components::AnalysisFloatingWindow>();
}

} // namespace
