// The appliance, aligner and object side-chunk readers on damaged files: a file cut inside
// any of their chunks fails, flipped bits never crash or hang, and counts beyond the chunk
// fail before anything is allocated.
#include "geometry/geometry.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace Mivo;

namespace {

struct Frame
{
    uint32_t id;
    size_t payload; // offset of the payload
    uint32_t length;
};

std::vector<Frame> Frames(const std::string& file)
{
    std::vector<Frame> frames;
    size_t at = 4;
    while (at + 8 <= file.size()) {
        Frame f;
        std::memcpy(&f.id, file.data() + at, 4);
        std::memcpy(&f.length, file.data() + at + 4, 4);
        f.payload = at + 8;
        frames.push_back(f);
        at += 8 + f.length;
    }
    return frames;
}

class AppliancesRobustness : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Studies::Study study(true);
        RoundTrip::AddAppliancesAligners(study, dir.path());
        const QString path = QDir(dir.path()).filePath("source.qel");
        ASSERT_TRUE(RoundTrip::SaveTo(study, path));
        const QByteArray bytes = TestUtil::ReadAll(path);
        file.assign(bytes.constData(), size_t(bytes.size()));
        for (const Frame& f : Frames(file))
            if (ids.count(f.id))
                frames.push_back(f);
        ASSERT_GT(frames.size(), 16u);
    }

    bool Load(const std::string& bytes)
    {
        const QString path = QDir(dir.path()).filePath("damaged.qel");
        if (!TestUtil::WriteAll(path, QByteArray(bytes.data(), int(bytes.size()))))
            return false;
        Studies::Study study(false);
        return RoundTrip::LoadInto(study, path);
    }

    const std::set<uint32_t> ids = {0x340,  0x350,  0x360,  0xe20,  0x2200, 0x4d0,  0x1021, 0x1d60, 0x1b41,
                                    0x2100, 0x2000, 0x2300, 0x2450, 0x2500, 0x2501, 0x2511, 0x2506, 0x2600};
    QTemporaryDir dir;
    std::string file;
    std::vector<Frame> frames;
};

} // namespace

TEST_F(AppliancesRobustness, FileCutInsideAChunkFails)
{
    ASSERT_TRUE(Load(file));
    std::set<uint32_t> seen;
    for (const Frame& f : frames) {
        if (!seen.insert(f.id).second || f.length < 2)
            continue;
        for (size_t cut : {f.payload + 1, f.payload + f.length / 2, f.payload + f.length - 1}) {
            SCOPED_TRACE(std::to_string(f.id) + " cut at " + std::to_string(cut));
            EXPECT_FALSE(Load(file.substr(0, cut)));
        }
    }
}

TEST_F(AppliancesRobustness, FlippedBitsLoadOrFailCleanly)
{
    std::mt19937 random(20261214);
    for (int round = 0; round < 300; ++round) {
        std::string damaged = file;
        const Frame& f = frames[random() % frames.size()];
        if (f.length == 0)
            continue;
        damaged[f.payload + random() % f.length] ^= char(1u << (random() % 8));
        Load(damaged); // either way; no crash, no hang
    }
}

TEST_F(AppliancesRobustness, CountsBeyondTheChunkFail)
{
    // The first count of each table made far larger than the file.
    for (uint32_t id : {0x2300u, 0x2450u, 0x2500u, 0x2511u, 0x4d0u, 0xe20u + 0x10000u}) {
        for (const Frame& f : frames) {
            const uint32_t target = id & 0xFFFF;
            if (f.id != target)
                continue;
            std::string damaged = file;
            // The special-point count follows the code, the flag and the thickness.
            const size_t at = f.payload + (id > 0xFFFF ? 9 : 0);
            const uint32_t huge = 0x7FFFFFF0u;
            std::memcpy(&damaged[at], &huge, 4);
            SCOPED_TRACE(target);
            EXPECT_FALSE(Load(damaged));
            break;
        }
    }
}
