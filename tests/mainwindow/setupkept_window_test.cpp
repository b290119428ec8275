// The set-up the user chose in the real window stays through panel switches, a save and a
// reopen, and Create aligners is one undo step each way: four bracketed teeth over a jaw
// block with an initial position and a set-up 6 mm back, the set-up picked in the Setup
// panel's final list, another panel shown and the Setup panel again, the aligner steps
// made, undone and redone from the Edit menu (each save compared chunk by chunk), and the
// study opened again from the File menu.
#include "applicationsettings/applicationsettings.h"
#include "arches/alignersdata.h"
#include "arches/architems.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/placementfixture.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "geometry/scenenamedmatrixsets.h"
#include "support/testutil.h"
#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::ContourTabWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

constexpr int kKeptTeeth = 4;

void AddKeptBracket(Geometry& scene, int index)
{
    auto* bracket = new Mivo::Brackets::Bracket(&scene, index, 0);
    const Point plane[4] = {Point(1, 0, 0), Point(0, 1.5f, 0), Point(-1, 0, 1), Point(2, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        Mivo::Math::GeometryObjectPoint p;
        p.point = plane[i];
        bracket->GetSettings().SetPlanePoint(p, i);
    }
    bracket->GetSettings().SetMidPoint(0, Point(0, 0, 1));
    bracket->GetSettings().SetMidPoint(1, Point(0, 0, 5));
    bracket->GetSettings().SetMidPointsBuilt(true);
    Mivo::Brackets::ItemsOf(scene).brackets[index] = bracket;
}

// The chunks of a saved study, but for the save history (0x2700) and the checksum counter
// (0xb00), which every save renews.
std::vector<std::pair<uint32_t, std::string>> KeptChunks(const QByteArray& bytes)
{
    std::vector<std::pair<uint32_t, std::string>> chunks;
    size_t at = 4;
    while (at + 8 <= size_t(bytes.size())) {
        uint32_t id = 0, length = 0;
        std::memcpy(&id, bytes.constData() + at, 4);
        std::memcpy(&length, bytes.constData() + at + 4, 4);
        if (at + 8 + length > size_t(bytes.size()))
            break;
        if (id != 0x2700 && id != 0xb00)
            chunks.emplace_back(id, std::string(bytes.constData() + at + 8, length));
        at += 8 + length;
    }
    EXPECT_EQ(at, size_t(bytes.size())) << "the chunk frames end at the file's end";
    return chunks;
}

// Where the chunks of two saves differ (empty when nowhere).
std::string ChunkDifferences(const QByteArray& a, const QByteArray& b)
{
    const auto ca = KeptChunks(a), cb = KeptChunks(b);
    std::string out;
    if (ca.size() != cb.size())
        out += "chunk counts " + std::to_string(ca.size()) + " and " + std::to_string(cb.size()) + "; ";
    for (size_t i = 0; i < std::min(ca.size(), cb.size()); ++i)
        if (ca[i] != cb[i])
            out += "chunk " + std::to_string(i) + " (id " + std::to_string(ca[i].first) + ") differs; ";
    return out;
}

void ClickPanelTab(MainWindow& window, MainWindow::SidePanel which)
{
    QAction* tab = window.GetSidePanelButton(which);
    ASSERT_NE(tab, nullptr);
    QWidget* button = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

void ClickRow(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    QApplication::processEvents();
}

std::map<int32_t, std::map<int32_t, Mivo::Math::Matrix>> StepMatrices(const Geometry& g)
{
    std::map<int32_t, std::map<int32_t, Mivo::Math::Matrix>> steps;
    for (int i = 0; i < kKeptTeeth; ++i)
        if (const GeometryObject* tooth = g.GetToothObject(i))
            steps[tooth->GetType()] = tooth->GetParameters().stepMatrices;
    return steps;
}

class SetupKeptWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        ApplicationSettings::Instance().showTips = false;
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        Mivo::History::HistoryManager::Instance().Clear();
    }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    // The study: the teeth stand at their initial position, which is also the final one
    // chosen when it was saved; "Manual setup" holds them 6 mm back.
    static bool WriteStudy(const QString& path)
    {
        Mivo::Studies::Study study(true);
        GeometryObject* jaw =
            PlacementTest::AddBox(*study.GetActiveGeometry(), 0, Point(-25, -10, -12), Point(25, 25, -6));
        jaw->GetParameters().name = L"Maxilla";
        Geometry* g = study.GetSetupGeometry();
        if (!g)
            return false;
        study.ActivateSetupGeometry();
        for (int i = 0; i < kKeptTeeth; ++i) {
            const float x = -15.0f + 10.0f * i;
            GeometryObject* tooth =
                PlacementTest::AddBox(*g, Geometry::GetToothTypeCode(i), Point(x - 4, 0, -6), Point(x + 4, 8, 4));
            tooth->GetParameters().name = std::to_wstring(11 + i);
            AddKeptBracket(*g, i);
        }
        g->GetParameters().segmentationStage = 5;
        g->GetParameters().segmentationStep = 0;
        g->RemoveAllNamedMatrices();
        g->CreateInitialMatrices(nullptr);
        for (int i = 0; i < kKeptTeeth; ++i)
            g->GetToothObject(i)->SetMatrix(PlacementTest::Translation(0, 6, 0));
        g->NamedMatrixSets().StoreNamedMatrices();
        // The set-up shown whole (no step chosen) while the initial position becomes the
        // chosen final one, as the window leaves a study after the user picked it.
        g->initialNamedMatrix = 1000;
        g->finalNamedMatrix = 1000;
        Mivo::History::HistorySet discarded;
        g->NamedMatricesManager::SetActiveId(1, &discarded);
        study.SetSaveFile(path.toStdWString(), nullptr, false);
        return study.Save();
    }

    static QByteArray Save(Mivo::Studies::Study& study, const QString& path)
    {
        study.SetSaveFile(path.toStdWString(), nullptr, false);
        EXPECT_TRUE(study.Save());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    static Geometry* Open(MainWindow& window, const QString& path)
    {
        QAction* open = window.GetFileAction("openStudyAction");
        if (!open)
            return nullptr;
        open->trigger();
        if (!MainWindowTest::Choose(window, path) || !window.GetStudy())
            return nullptr;
        return window.GetStudy()->GetActiveGeometry();
    }
};

} // namespace

TEST_F(SetupKeptWindow, ChosenSetupAndAlignerStepsStayThroughPanelsUndoAndReopen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.qel"));
    ASSERT_TRUE(WriteStudy(path));
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    Geometry* g = Open(window, path);
    ASSERT_NE(g, nullptr);
    window.GetSidePanelDock()->show();
    ClickPanelTab(window, MainWindow::ContoursPanel);
    auto* panel = qobject_cast<ContourTabWidget*>(window.GetSidePanel(MainWindow::ContoursPanel));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    g = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < kKeptTeeth; ++i)
        if (!Mivo::Brackets::ItemsOf(g).brackets.count(i) || !Mivo::Brackets::ItemsOf(g).brackets[i])
            AddKeptBracket(*g, i);
    window.GetStudy()->NotifyActionsChanged();
    QApplication::processEvents();
    QListWidget* finalList = panel->GetFinalMatrixList();
    ASSERT_EQ(finalList->count(), 2);
    GeometryObject* tooth = g->GetToothObject(1);
    ASSERT_NE(tooth, nullptr);

    // Create aligners with the final position still the initial one: nothing to move, said
    // so, nothing made and nothing recorded.
    {
        ModalWatcher told(ModalWatcher::AcceptMessageBox());
        const int undo = Mivo::History::HistoryManager::Instance().GetUndoCount();
        QTest::mouseClick(panel->GetCreateAlignersButton(), Qt::LeftButton);
        for (int i = 0; i < 100 && !told.Seen(); ++i)
            QTest::qWait(20);
        EXPECT_TRUE(told.Seen());
        EXPECT_TRUE(told.Text().contains(QStringLiteral("No tooth moves"))) << told.Text().toStdString();
        EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), undo);
        EXPECT_TRUE(tooth->GetParameters().stepMatrices.empty());
    }

    // The set-up chosen in the final list: the teeth stand 6 mm back.
    EXPECT_EQ(g->GetActiveId(), 1u);
    EXPECT_NEAR(tooth->GetCurrentMatrix()[13], 0.0, 1e-4);
    ClickRow(finalList, 1);
    ASSERT_EQ(g->GetActiveId(), 2u);
    const uint32_t initialId = g->GetInitialId();
    // The teeth stand where the step slider puts them between the two positions.
    const auto shown = [&](const Geometry& scene) { return 6.0 * scene.GetInitialNamedMatrix() / 1000.0; };
    EXPECT_NEAR(tooth->GetCurrentMatrix()[13], shown(*g), 1e-4);
    EXPECT_NEAR(tooth->GetNamedMatrix(2)[13], 6.0, 1e-4);

    // Another panel and the Setup panel again: the same set-up, the same places.
    ClickPanelTab(window, MainWindow::Objects3DPanel);
    EXPECT_NE(window.GetSidePanelStack()->currentWidget(), panel);
    ClickPanelTab(window, MainWindow::ContoursPanel);
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    EXPECT_EQ(g->GetActiveId(), 2u);
    EXPECT_EQ(g->GetInitialId(), initialId);
    EXPECT_EQ(finalList->currentRow(), 1);
    EXPECT_NEAR(tooth->GetCurrentMatrix()[13], shown(*g), 1e-4);
    EXPECT_NEAR(tooth->GetNamedMatrix(2)[13], 6.0, 1e-4);
    EXPECT_NEAR(tooth->GetNamedMatrix(initialId)[13], 0.0, 1e-4) << "the initial position moved";

    // Create aligners: one undo step; undo and redo give the saves before and after.
    const QByteArray before = Save(*window.GetStudy(), dir.filePath(QStringLiteral("before.qel")));
    const int undoBefore = Mivo::History::HistoryManager::Instance().GetUndoCount();
    QTest::mouseClick(panel->GetCreateAlignersButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), undoBefore + 1);
    const auto steps = StepMatrices(*g);
    ASSERT_GT(steps.at(tooth->GetType()).size(), 2u) << "6 mm make more than one step";
    const size_t upperNames = Mivo::Arches::ItemsOf(g).alignersData.upperPositions.size();
    EXPECT_EQ(upperNames, steps.at(tooth->GetType()).size());
    const QByteArray created = Save(*window.GetStudy(), dir.filePath(QStringLiteral("created.qel")));
    EXPECT_NE(ChunkDifferences(before, created), "");

    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    QAction* redo = window.GetAction(QStringLiteral("RedoAction"));
    ASSERT_TRUE(undo && redo);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    QApplication::processEvents();
    EXPECT_TRUE(Mivo::Arches::ItemsOf(g).alignersData.upperPositions.empty());
    for (const auto& entry : StepMatrices(*g))
        EXPECT_TRUE(entry.second.empty()) << "tooth " << (entry.first >> 8) << " kept steps";
    EXPECT_EQ(ChunkDifferences(before, Save(*window.GetStudy(), dir.filePath(QStringLiteral("undone.qel")))), "");
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, redo));
    QApplication::processEvents();
    EXPECT_EQ(StepMatrices(*g), steps);
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.upperPositions.size(), upperNames);
    const QString redonePath = dir.filePath(QStringLiteral("redone.qel"));
    EXPECT_EQ(ChunkDifferences(created, Save(*window.GetStudy(), redonePath)), "");

    // Opened again: the set-up is still the chosen final position, with its aligner steps.
    g = Open(window, redonePath);
    ASSERT_NE(g, nullptr);
    ClickPanelTab(window, MainWindow::ContoursPanel);
    g = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetActiveId(), 2u);
    EXPECT_EQ(g->GetInitialId(), initialId);
    ASSERT_NE(g->GetToothObject(1), nullptr);
    EXPECT_NEAR(g->GetToothObject(1)->GetNamedMatrix(2)[13], 6.0, 1e-4);
    EXPECT_NEAR(g->GetToothObject(1)->GetCurrentMatrix()[13], shown(*g), 1e-4);
    EXPECT_EQ(panel->GetFinalMatrixList()->currentRow(), 1);
    EXPECT_EQ(StepMatrices(*g), steps);
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.upperPositions.size(), upperNames);
    window.SetStudy(nullptr, true);
}
