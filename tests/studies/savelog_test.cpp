// A save reports its steps through the program's one log function, in English.
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "utils/log.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Mivo;

// Collects the log texts of one save and looks for its steps among them.
TEST(SaveLog, StepsGoThroughTheLogFunction)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    std::vector<std::string> texts;
    Utils::LogHandler previous = Utils::SetLogHandler([&texts](const std::string& text) { texts.push_back(text); });
    const bool saved = RoundTrip::SaveTo(*study, dir.filePath("logged.qel"));
    // The old handler goes back before the assertion, which leaves the test on failure; otherwise
    // the log would still point at the destroyed texts.
    Utils::SetLogHandler(previous);
    ASSERT_TRUE(saved);
    const auto has = [&texts](const std::string& text) {
        for (const std::string& t : texts)
            if (t.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(has("Saving scene 0"));
    EXPECT_TRUE(has("Saving scene 1"));
    // The escaped bytes are U+1D11E in UTF-8, from the name MakeBaseStudy gives the first scene's
    // second object.
    EXPECT_TRUE(has("Saving object 'Żuchwa \xF0\x9D\x84\x9E' type 65537"));
    EXPECT_TRUE(has("Save history entries written: "));
    EXPECT_TRUE(has("logged.qel.save'"));
}
