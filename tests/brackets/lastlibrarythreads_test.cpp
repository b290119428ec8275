// The library chosen last, set and read from several threads at once as the scene jobs
// that apply a library to all teeth do.
#include <gtest/gtest.h>

#include "brackets/bracketsettings.h"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

using Mivo::Brackets::BracketSettings;

namespace {

TEST(LastUsedLibrary, EightThreadsSettingAndReadingSeeOnlyWrittenIds)
{
    BracketSettings::ForgetLastUsedLibraryID();
    constexpr int kThreads = 8;
    constexpr int kRounds = 100000;
    // Thread t writes the ids 1000 t + 1 and 1000 t + 2 in turn; with the chosen flag and
    // the id kept apart, a reader could see a half-written pair (the flag without its id).
    auto written = [](int32_t id) {
        return id > 1000 && id <= 1000 * kThreads + 2 && id % 1000 >= 1 && id % 1000 <= 2;
    };
    std::atomic<int> strange{0};
    std::vector<std::thread> threads;
    for (int t = 1; t <= kThreads; ++t)
        threads.emplace_back([t, &strange, &written] {
            BracketSettings settings;
            for (int i = 0; i < kRounds; ++i) {
                settings.SetLibraryID(1000 * t + 1 + (i & 1));
                if (!written(BracketSettings::GetLastUsedLibraryID()))
                    ++strange;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(strange.load(), 0);
    EXPECT_TRUE(written(BracketSettings::GetLastUsedLibraryID()));
    BracketSettings::ForgetLastUsedLibraryID();
}

} // namespace
