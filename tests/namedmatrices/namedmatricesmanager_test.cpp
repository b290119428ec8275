/*
 * Tests the named arrangements of a scene, where each object stores one matrix per arrangement id
 * beside its live transform. The manager holds the names plus the initial and active ids, and
 * reaches the objects through its owner list. Switching saves the live transforms under the old id
 * and loads those of the new one. Operations given no history set go to the shared undo history,
 * except the initial setup and the removal of everything; with a set, the records go there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "namedmatrices/namedmatricesmanager.h"
#include "namedmatrices/namedmatricesowner.h"

using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::NamedMatrices::NamedMatricesManager;
using Mivo::NamedMatrices::NamedMatricesOwner;
using Mivo::NamedMatrices::NamedMatricesRecord;

namespace {

// A scene stand-in: mesh objects registered with it, notifications logged.
class TestManager : public NamedMatricesManager
{
public:
    // The pointers handed out are borrowed; the objects vector keeps ownership.
    std::vector<NamedMatricesOwner*> GetNamedMatricesOwners() override
    {
        std::vector<NamedMatricesOwner*> owners;
        for (const auto& object : objects)
            owners.push_back(object.get());
        return owners;
    }
    // Each notification adds its name to one list, so tests can check the order as well as the
    // number of calls.
    void NotifyActionsChanged() override { log.push_back("actions"); }
    void NotifyViewChanged() override { log.push_back("view"); }
    void NotifyModified() override { log.push_back("modified"); }

    GeometryObject* AddObject()
    {
        // The object lives on the heap behind its own pointer, so the raw pointer returned stays
        // valid when the vector grows with later calls.
        objects.emplace_back(new GeometryObject(nullptr, false));
        objects.back()->SetNamedMatricesManager(this);
        return objects.back().get();
    }

    std::vector<std::unique_ptr<GeometryObject>> objects;
    std::vector<std::string> log;
};

Matrix Translation(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

// The shared history is emptied in TearDown while the manager and its objects still exist, so no
// step from one test can be undone in the next.
class NamedMatricesFixture : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    TestManager manager;
};

TEST_F(NamedMatricesFixture, CreateInitialMatricesMakesTheTwoStandardArrangements)
{
    GeometryObject* a = manager.AddObject();
    GeometryObject* b = manager.AddObject();
    b->SetMatrix(Translation(1, 2, 3));
    manager.CreateInitialMatrices(nullptr);

    EXPECT_EQ(manager.GetInitialId(), 1u);
    EXPECT_EQ(manager.GetActiveId(), 2u);
    EXPECT_EQ(manager.GetName(1), L"Initial position");
    EXPECT_EQ(manager.GetName(2), L"Manual setup");
    // Arrangement 1 gets the identity even for b, which had already been moved, while arrangement
    // 2 takes over b's live transform.
    EXPECT_TRUE(a->GetNamedMatrix(1) == Matrix());
    EXPECT_TRUE(b->GetNamedMatrix(1) == Matrix());
    EXPECT_TRUE(b->GetNamedMatrix(2) == Translation(1, 2, 3));
    // Not undoable and silent without a set.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(manager.log.empty());

    // Later calls only fill in objects that have no matrices yet.
    b->SetMatrix(Translation(7, 7, 7));
    GeometryObject* c = manager.AddObject();
    c->SetMatrix(Translation(0, 0, 9));
    manager.CreateInitialMatrices(nullptr);
    EXPECT_EQ(manager.GetNames().size(), 2u);
    // The live transform of b is now (7, 7, 7), so the old value shows that the second call did
    // not overwrite its stored matrix.
    EXPECT_TRUE(b->GetNamedMatrix(2) == Translation(1, 2, 3));
    EXPECT_TRUE(c->GetNamedMatrix(2) == Translation(0, 0, 9));
    EXPECT_TRUE(c->GetNamedMatrix(1) == Matrix());

    // A missing id counts as the identity.
    EXPECT_TRUE(c->GetNamedMatrix(77) == Matrix());
}

TEST_F(NamedMatricesFixture, SwitchingArrangementsKeepsEachOnesMatrices)
{
    GeometryObject* a = manager.AddObject();
    manager.CreateInitialMatrices(nullptr);
    // The result serves only as success or failure here; 3 is the id expected next after 1 and 2.
    const uint32_t third = manager.DuplicateNamedMatrix(1, L"Copy", nullptr) ? 3u : 0u;
    ASSERT_EQ(third, 3u);

    a->SetMatrix(Translation(5, 0, 0)); // moved in "Manual setup"
    // The switch first saves the live transform under the old id 2, then loads id 3, which was
    // copied from the identity of id 1. Without the save, the move made just above would be lost.
    manager.SetActiveId(3, nullptr);
    EXPECT_EQ(manager.GetActiveId(), 3u);
    EXPECT_TRUE(a->GetMatrix() == Matrix());
    EXPECT_TRUE(a->GetNamedMatrix(2) == Translation(5, 0, 0));
    // There are two groups of three, one from the duplication and one from the switch. Creating
    // the initial matrices and moving the object log nothing.
    EXPECT_EQ(manager.log,
              (std::vector<std::string>{"modified", "view", "actions", "modified", "view", "actions"}));

    manager.SetActiveId(2, nullptr);
    EXPECT_TRUE(a->GetMatrix() == Translation(5, 0, 0));

    // Undo of the last switch moves the object back into arrangement 3.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(manager.GetActiveId(), 3u);
    EXPECT_TRUE(a->GetMatrix() == Matrix());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(manager.GetActiveId(), 2u);
    EXPECT_TRUE(a->GetMatrix() == Translation(5, 0, 0));
}

TEST_F(NamedMatricesFixture, RemovingTheActiveArrangementActivatesTheFirstOther)
{
    GeometryObject* a = manager.AddObject();
    manager.CreateInitialMatrices(nullptr);
    manager.DuplicateNamedMatrix(2, L"Copy", nullptr);
    a->SetNamedMatrix(1, Translation(1, 0, 0), nullptr);
    manager.SetActiveId(3, nullptr);
    a->SetMatrix(Translation(3, 3, 3));

    // The live transform (3, 3, 3) belonged to the removed arrangement, so it is dropped and not
    // saved under id 1, which keeps its own (1, 0, 0).
    ASSERT_TRUE(manager.RemoveNamedMatrix(3, nullptr));
    EXPECT_EQ(manager.GetActiveId(), 1u);
    EXPECT_TRUE(a->GetMatrix() == Translation(1, 0, 0));
    EXPECT_FALSE(a->HasNamedMatrix(3));
    EXPECT_EQ(manager.GetNames().size(), 2u);

    // Removing the initial arrangement hands that role to the first other id.
    manager.SetActiveId(2, nullptr);
    ASSERT_TRUE(manager.RemoveNamedMatrix(1, nullptr));
    EXPECT_EQ(manager.GetInitialId(), 2u);
    EXPECT_EQ(manager.GetActiveId(), 2u);

    // The only name left cannot go.
    EXPECT_FALSE(manager.RemoveNamedMatrix(2, nullptr));
    EXPECT_EQ(manager.GetNames().size(), 1u);
}

TEST_F(NamedMatricesFixture, IdsAreNotReusedAndMovedObjectsAreDetected)
{
    GeometryObject* a = manager.AddObject();
    manager.CreateInitialMatrices(nullptr);
    EXPECT_EQ(manager.CreateNamedMatrix(L"Third", nullptr), 3u);
    a->SetNamedMatrix(3, Matrix(), nullptr);
    ASSERT_TRUE(manager.RemoveNamedMatrix(2, nullptr));
    // Two names are left at this point, 1 and 3, so an id derived from their number would collide
    // with 3, and filling the gap would reuse 2.
    EXPECT_EQ(manager.CreateNamedMatrix(L"Fourth", nullptr), 4u);

    EXPECT_FALSE(manager.HasMovedObjects());
    a->SetNamedMatrix(4, Translation(0, 0, 1), nullptr);
    EXPECT_TRUE(manager.HasMovedObjects());
    // Id 4 is set back to the identity so that the next result can come only from id 3: one
    // differing arrangement is enough, whichever it is.
    a->SetNamedMatrix(4, Matrix(), nullptr);
    a->SetNamedMatrix(3, Translation(0, 1, 0), nullptr);
    EXPECT_TRUE(manager.HasMovedObjects());
}

TEST_F(NamedMatricesFixture, ManagerOperationsUndoAsOneStep)
{
    manager.AddObject();
    manager.CreateInitialMatrices(nullptr);
    manager.RenameNamedMatrix(2, L"Set-up A", nullptr);
    EXPECT_EQ(manager.GetName(2), L"Set-up A");
    HistoryManager::Instance().Undo();
    EXPECT_EQ(manager.GetName(2), L"Manual setup");
    HistoryManager::Instance().Redo();
    EXPECT_EQ(manager.GetName(2), L"Set-up A");

    manager.CreateNamedMatrix(L"Third", nullptr);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(manager.GetNames().size(), 2u);

    // With a given set nothing is notified and nothing reaches the history.
    manager.log.clear();
    // The step count is noted before the call and compared after it, since earlier operations have
    // already filled the history.
    const int steps = HistoryManager::Instance().GetUndoCount();
    Mivo::History::HistorySet set;
    manager.SetInitialId(2, &set);
    EXPECT_EQ(manager.GetInitialId(), 2u);
    EXPECT_TRUE(manager.log.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    // The caller owns the recorded change and can revert it without the shared history: toggling
    // the set brings the initial id back from 2 to 1.
    set.Toggle();
    EXPECT_EQ(manager.GetInitialId(), 1u);
}

TEST_F(NamedMatricesFixture, SwapMovesIdsByTheSideAndExchangesMatrices)
{
    GeometryObject* a = manager.AddObject();
    manager.CreateInitialMatrices(nullptr);
    manager.CreateNamedMatrix(L"Third", nullptr);
    a->SetNamedMatrix(2, Translation(2, 0, 0), nullptr);
    a->SetNamedMatrix(3, Translation(3, 0, 0), nullptr);

    manager.log.clear();
    // The active id 2 is in the swapped pair, so it follows its matrices to 3 and the object does
    // not change arrangement. The initial id 1 is not in the pair and stays.
    ASSERT_TRUE(manager.SwapNamedMatrices(2, 3, false, nullptr));
    EXPECT_TRUE(a->GetNamedMatrix(2) == Translation(3, 0, 0));
    EXPECT_TRUE(a->GetNamedMatrix(3) == Translation(2, 0, 0));
    EXPECT_EQ(manager.GetInitialId(), 1u);
    EXPECT_EQ(manager.GetActiveId(), 3u);
    EXPECT_EQ(manager.GetName(2), L"Manual setup"); // names stay
    // Unlike a switch of the active id, a swap notifies nobody even when no set is given.
    EXPECT_TRUE(manager.log.empty());

    // Both roles are in this pair, so they trade places: initial goes from 1 to 3 and active from
    // 3 to 1.
    ASSERT_TRUE(manager.SwapNamedMatrices(1, 3, true, nullptr));
    EXPECT_EQ(manager.GetInitialId(), 3u);
    EXPECT_EQ(manager.GetActiveId(), 1u);

    // Each swap is its own step, so two undos are needed to get back to initial 1 and active 2.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(manager.GetInitialId(), 1u);
    EXPECT_EQ(manager.GetActiveId(), 2u);
    EXPECT_TRUE(a->GetNamedMatrix(2) == Translation(2, 0, 0));
}

TEST_F(NamedMatricesFixture, OwnerOperationsAndTheirUndoRecords)
{
    GeometryObject* a = manager.AddObject();
    Mivo::History::HistorySet set;
    EXPECT_TRUE(a->SetNamedMatrix(1, Translation(1, 1, 1), &set));
    EXPECT_TRUE(a->CopyNamedMatrix(1, 2, &set));
    EXPECT_FALSE(a->ReplaceNamedMatrix(9, Matrix(), &set));
    EXPECT_FALSE(a->RemoveNamedMatrix(9, &set));
    EXPECT_FALSE(a->SwapNamedMatrices(1, 9, &set));
    // The three refused calls each name the absent id 9 and leave no record, even the swap whose
    // other id exists. Only the set and the copy are counted.
    EXPECT_EQ(set.GetCount(), 2);
    EXPECT_TRUE(a->GetNamedMatrix(2) == Translation(1, 1, 1));
    // One toggle reverts both records and the next replays them, so the object goes from two
    // matrices to none and back.
    set.Toggle();
    EXPECT_TRUE(a->GetNamedMatrices().empty());
    set.Toggle();
    EXPECT_EQ(a->GetNamedMatrices().size(), 2u);

    // The initial matrix is the live transform while the initial arrangement is active.
    manager.GetNamedMatricesRecord().initialId = 1;
    // Writing the ids straight into the record skips the saving and loading done by SetActiveId,
    // so stored and live matrices can differ in the checks below.
    manager.GetNamedMatricesRecord().activeId = 1;
    a->SetMatrix(Translation(0, 0, 4));
    EXPECT_TRUE(a->GetInitialMatrix() == Translation(0, 0, 4));
    manager.GetNamedMatricesRecord().activeId = 2;
    // With another arrangement active, the stored matrix of id 1 is used; moving the object
    // changed only its live transform.
    EXPECT_TRUE(a->GetInitialMatrix() == Translation(1, 1, 1));

    // StoreCurrentMatrices writes every live transform under the active id.
    manager.StoreCurrentMatrices();
    // Id 2 held the copied (1, 1, 1) until now.
    EXPECT_TRUE(a->GetNamedMatrix(2) == Translation(0, 0, 4));
}

TEST_F(NamedMatricesFixture, RemoveAllEmptiesEverythingSilently)
{
    GeometryObject* a = manager.AddObject();
    manager.CreateInitialMatrices(nullptr);
    manager.log.clear();
    // RemoveNamedMatrix refuses to remove the last name, but this call leaves none and resets both
    // ids to NoId. It adds no undo step, so the history cannot bring the arrangements back.
    manager.RemoveAllNamedMatrices();
    EXPECT_TRUE(manager.GetNames().empty());
    EXPECT_EQ(manager.GetInitialId(), NamedMatricesRecord::NoId);
    EXPECT_EQ(manager.GetActiveId(), NamedMatricesRecord::NoId);
    EXPECT_TRUE(a->GetNamedMatrices().empty());
    EXPECT_TRUE(manager.log.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

} // namespace
