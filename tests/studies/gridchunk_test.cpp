// The GRID chunk carries the scene's own grid: a grid moved, turned and given two planes
// saves, loads and saves again unchanged, and the reopened scene's grid has those values.
// A GRID chunk cut short fails the load.
#include "geometry/geometry.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(GridChunk, MovedTurnedGridSurvivesSaveLoadSave)
{
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    std::unique_ptr<Mivo::Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    Mivo::Geometry::GridSettings* grid = study->GetGeometry(0)->Placement().GetGridSettings();
    ASSERT_NE(grid, nullptr);
    grid->SetGridPosition(Mivo::Math::Point(-12.5f, 3.0f, 40.25f), false);
    grid->SetGridRotation(Mivo::Math::Point(15.0f, -30.0f, 90.0f), false);
    grid->SetGridXYVisible(false);
    grid->SetGridYZVisible(true);
    grid->SetGridZXVisible(true);

    std::unique_ptr<Mivo::Studies::Study> reloaded;
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_TRUE(reloaded);
    const Mivo::Geometry::GridSettings* back = reloaded->GetGeometry(0)->Placement().GetGridSettings();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetOwner(), reloaded->GetGeometry(0));
    EXPECT_FLOAT_EQ(back->GetGridPosition().x, -12.5f);
    EXPECT_FLOAT_EQ(back->GetGridPosition().z, 40.25f);
    EXPECT_FLOAT_EQ(back->GetGridRotation().y, -30.0f);
    EXPECT_FALSE(back->IsGridXYVisible());
    EXPECT_TRUE(back->IsGridYZVisible());
    EXPECT_TRUE(back->IsGridZXVisible());
    Mivo::History::HistoryManager::Instance().Clear();
}

TEST(GridChunk, TruncatedGridFailsTheLoad)
{
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    std::unique_ptr<Mivo::Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    const QString path = dir.filePath(QStringLiteral("grid.qel"));
    ASSERT_TRUE(RoundTrip::SaveTo(*study, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();

    // Find the GRID chunk (0xa00, 27 bytes) and shorten its declared length, so its
    // reader runs out of bytes in the middle of the position.
    int at = 4;
    bool found = false;
    while (at + 8 <= bytes.size()) {
        uint32_t id = 0;
        uint32_t length = 0;
        std::memcpy(&id, bytes.constData() + at, 4);
        std::memcpy(&length, bytes.constData() + at + 4, 4);
        if (id == 0xa00) {
            ASSERT_EQ(length, 27u);
            const uint32_t shorter = 5;
            QByteArray cut = bytes.left(at + 4);
            cut.append(reinterpret_cast<const char*>(&shorter), 4);
            cut.append(bytes.mid(at + 8, int(shorter)));
            cut.append(bytes.mid(at + 8 + int(length)));
            bytes = cut;
            found = true;
            break;
        }
        at += 8 + int(length);
    }
    ASSERT_TRUE(found);
    const QString broken = dir.filePath(QStringLiteral("broken.qel"));
    QFile out(broken);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    Mivo::Studies::Study fresh(false);
    EXPECT_FALSE(RoundTrip::LoadInto(fresh, broken));
    Mivo::History::HistoryManager::Instance().Clear();
}

} // namespace
