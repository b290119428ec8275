// Damaged questionnaire files: every prefix of a saved file and files with random bytes
// changed load or fail cleanly (the sanitizer build runs these).
#include "interview/interview.h"
#include "interview/interviewquestion.h"
#include "interviewtestsupport.h"

#include "support/testutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using Mivo::Interview::Interview;
using Mivo::Interview::InterviewQuestion;

namespace {

QByteArray SavedQuestionnaire()
{
    Interview record;
    record.name = L"Ankieta \U0001F600 \"x\"";
    record.questions.push_back(new InterviewQuestion(L"Жалобы & <боль>?", L"нет\nда"));
    record.questions.push_back(new InterviewQuestion(L"Since when?", L"2 years \U0001D11E"));
    record.questions.push_back(new InterviewQuestion(L"", L""));
    EXPECT_TRUE(record.SaveInterview());
    return TestUtil::ReadAll(InterviewTest::InterviewFolder() + QString::fromStdWString(record.name) +
                             QStringLiteral(".xml"));
}

// Loads bytes through a file; the record afterwards holds at most the questions of the
// whole file.
void LoadBytes(const QString& path, const QByteArray& bytes, size_t maximumQuestions)
{
    ASSERT_TRUE(TestUtil::WriteAll(path, bytes));
    Interview record;
    EXPECT_TRUE(record.LoadInterview(path.toStdWString()));
    EXPECT_LE(record.questions.size(), maximumQuestions);
    for (const InterviewQuestion* question : record.questions)
        ASSERT_NE(question, nullptr);
}

} // namespace

TEST(QuestionnaireFileRobustness, EveryPrefixLoadsOrFailsCleanly)
{
    InterviewTest::RecordingMessages messages;
    const QByteArray whole = SavedQuestionnaire();
    ASSERT_GT(whole.size(), 200);
    const int rootEnd = whole.lastIndexOf("</Interview>") + 12;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefix.xml"));
    for (int length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(TestUtil::WriteAll(path, whole.left(length)));
        // A file cut before its root ends is no well-formed document: nothing of it is
        // taken. Only the final line feed may go.
        Interview record;
        EXPECT_TRUE(record.LoadInterview(path.toStdWString()));
        EXPECT_EQ(record.questions.size(), length < rootEnd ? 0u : 3u);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST(QuestionnaireFileRobustness, RandomByteChangesLoadOrFailCleanly)
{
    InterviewTest::RecordingMessages messages;
    const QByteArray whole = SavedQuestionnaire();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flipped.xml"));
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> position(0, whole.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> changes(1, 8);
    // Bytes that steer the parser, more likely than chance would pick them.
    const char steering[] = "<>&;\"'=/!?[]-%#x \n\0";
    std::uniform_int_distribution<int> steer(0, int(sizeof(steering)) - 1);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        QByteArray bytes = whole;
        for (int i = changes(random); i > 0; --i)
            bytes[position(random)] = round % 2 ? char(byte(random)) : steering[steer(random)];
        LoadBytes(path, bytes, 3);
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(messages.shown.empty());
}
