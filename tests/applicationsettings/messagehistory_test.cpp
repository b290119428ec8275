// The message history file: creation, reading rules, the entry limit and silent failures.
#include "applicationsettings/messagehistory.h"
#include "settingstestsupport.h"
#include "support/testutil.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::MessageHistory;

namespace {

// The tests compare whole files byte by byte, so the line break after the declaration belongs to
// the expected text.
const QByteArray kHistoryXmlHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Gives each test a path in its own temporary folder. The file does not exist at first, so a test
// either lets the history create it or writes its own contents beforehand.
class MessageHistoryTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString file;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.path() + QStringLiteral("/VelundaZUNTMessages.xml");
    }

    // Returns the ids in list order, which is newest first.
    std::vector<int32_t> Ids(const MessageHistory& h) const
    {
        std::vector<int32_t> ids;
        for (const auto& e : h.Entries())
            ids.push_back(e.id);
        return ids;
    }

    // Writes the ids in ascending order, and file order is list order. Id 1 therefore counts as
    // the newest entry and the highest id as the oldest.
    QByteArray FileWith(int count) const
    {
        QByteArray bytes = kHistoryXmlHeader + "<MessageHistory><Messages>";
        for (int id = 1; id <= count; ++id)
            bytes += "<Msg id=\"" + QByteArray::number(id) + "\" skip=\"0\"/>";
        return bytes + "</Messages></MessageHistory>";
    }
};

TEST_F(MessageHistoryTest, AMissingFileIsCreatedEmpty)
{
    {
        // Building the object is enough to create the file; nothing is added or saved here.
        MessageHistory history(file);
        EXPECT_TRUE(history.Entries().empty());
        EXPECT_EQ(TestUtil::ReadAll(file),
                  kHistoryXmlHeader + "<MessageHistory>\n <Messages/>\n</MessageHistory>\n");
        // A valid file without entries loads successfully, unlike the broken files tested further
        // down.
        EXPECT_TRUE(history.Load());
        EXPECT_TRUE(history.Entries().empty());
    }
    EXPECT_TRUE(SettingsTest::XmlLintAccepts(file));
}

TEST_F(MessageHistoryTest, EntriesAreWrittenNewestFirstAndReadBack)
{
    {
        MessageHistory history(file);
        history.Add(3, false);
        history.Add(9, true);
        // The file is read while the object is still alive, so each addition must have been
        // written at once and not in the destructor.
        EXPECT_EQ(TestUtil::ReadAll(file),
                  kHistoryXmlHeader + "<MessageHistory>\n <Messages>\n  <Msg id=\"9\" skip=\"1\"/>\n"
                                      "  <Msg id=\"3\" skip=\"0\"/>\n </Messages>\n</MessageHistory>\n");
    }
    MessageHistory again(file);
    EXPECT_EQ(Ids(again), (std::vector<int32_t>{9, 3}));
    EXPECT_TRUE(again.IsSkipped(9));
    EXPECT_FALSE(again.IsSkipped(3));
    // An id without an entry counts as not skipped.
    EXPECT_FALSE(again.IsSkipped(4));
}

TEST_F(MessageHistoryTest, ReadingRules)
{
    // The name of the root element does not matter. Entries whose id is zero, negative, missing or
    // not a number are dropped, and so are elements other than Msg. The repeated 5 is kept, which
    // leaves 5, 6, 7, 5.
    ASSERT_TRUE(TestUtil::WriteAll(file, kHistoryXmlHeader +
                                             "<Other><Messages>"
                                             "<Msg id=\"5\" skip=\"1\"/><Msg id=\"0\" skip=\"1\"/>"
                                             "<Msg id=\"-2\"/><Msg skip=\"1\"/><Msg id=\"x\"/>"
                                             "<Note id=\"8\"/><Msg id=\"6\" skip=\"2\"/>"
                                             "<Msg id=\"7\" skip=\"yes\"/><Msg id=\"5\" skip=\"0\"/>"
                                             "</Messages></Other>"));
    MessageHistory history(file);
    EXPECT_EQ(Ids(history), (std::vector<int32_t>{5, 6, 7, 5}));
    EXPECT_TRUE(history.IsSkipped(5)); // the first entry of an id counts
    // Of the values tried here, 1 alone means skipped; 2 and yes read as not skipped, but their
    // entries stay in the list.
    EXPECT_FALSE(history.IsSkipped(6));
    EXPECT_FALSE(history.IsSkipped(7));
}

TEST_F(MessageHistoryTest, BrokenFilesReadAsEmpty)
{
    // The first case is cut right after the opening bracket of the root element: the header takes
    // 39 of the 40 bytes. The third is well-formed XML but lacks the Messages element, and that
    // counts as a failed load too.
    const QByteArray cases[] = {FileWith(3).left(40), QByteArray("nonsense"),
                                kHistoryXmlHeader + "<MessageHistory/>"};
    for (const QByteArray& bytes : cases) {
        ASSERT_TRUE(TestUtil::WriteAll(file, bytes));
        MessageHistory history(file);
        EXPECT_TRUE(history.Entries().empty());
        EXPECT_FALSE(history.Load());
    }
}

TEST_F(MessageHistoryTest, AddingKeepsTheNewestFifty)
{
    MessageHistory history(file);
    for (int id = 1; id <= 50; ++id)
        history.Add(id, false);
    EXPECT_EQ(history.Entries().size(), 50u);
    // The 51st addition goes over the limit, and the entry at the back is dropped.
    history.Add(51, false);
    ASSERT_EQ(history.Entries().size(), 50u);
    EXPECT_EQ(history.Entries().front().id, 51);
    EXPECT_EQ(history.Entries().back().id, 2); // the oldest, id 1, is gone

    // A known id changes neither the order nor the file.
    const QByteArray before = TestUtil::ReadAll(file);
    // The new skip value is ignored along with the rest: id 30 stays not skipped. Changing a known
    // entry takes SetSkipped.
    history.Add(30, true);
    EXPECT_EQ(TestUtil::ReadAll(file), before);
    EXPECT_EQ(history.Entries().front().id, 51);
    EXPECT_FALSE(history.IsSkipped(30));

    MessageHistory reread(file);
    EXPECT_EQ(reread.Entries().size(), 50u);
    EXPECT_EQ(reread.Entries().back().id, 2);
}

TEST_F(MessageHistoryTest, AnOversizedFileIsLoadedWholeAndTrimmedAtTheNextAddition)
{
    ASSERT_TRUE(TestUtil::WriteAll(file, FileWith(60)));
    MessageHistory history(file);
    EXPECT_EQ(history.Entries().size(), 60u);
    // Loading does not enforce the limit, but adding does, by cutting from the back until 50
    // remain. Id 100 goes to the front, followed by 1 to 49, so ids 50 to 60 are lost in one step.
    history.Add(100, false);
    EXPECT_EQ(history.Entries().size(), 50u);
    EXPECT_EQ(history.Entries().front().id, 100);
    EXPECT_EQ(history.Entries().back().id, 49);
}

TEST_F(MessageHistoryTest, SetSkipped)
{
    MessageHistory history(file);
    history.Add(4, false);
    const QByteArray before = TestUtil::ReadAll(file);
    // An unknown id is reported with false and is not added, and the file keeps its bytes.
    EXPECT_FALSE(history.SetSkipped(12, true));
    EXPECT_EQ(TestUtil::ReadAll(file), before);

    EXPECT_TRUE(history.SetSkipped(4, true));
    // A new object reads the flag from the file, which shows that SetSkipped saves without a
    // separate call.
    EXPECT_TRUE(MessageHistory(file).IsSkipped(4));
}

TEST_F(MessageHistoryTest, WritingIntoAMissingFolderFailsQuietly)
{
    MessageHistory elsewhere(dir.path() + QStringLiteral("/missing/Messages.xml"));
    // The entry is kept in memory even though it cannot be written. Add does not report this; a
    // caller who needs to know has to look at the result of Save.
    elsewhere.Add(2, false);
    EXPECT_EQ(Ids(elsewhere), (std::vector<int32_t>{2}));
    EXPECT_FALSE(elsewhere.Save());
    // Saving does not create the missing folder.
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/missing")));
}

TEST_F(MessageHistoryTest, TheProcessWideHistoryFollowsItsFile)
{
    const QString path = MessageHistory::Instance().FilePath();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Documents/VelundaZUNT/VelundaZUNTMessages.xml")));
    MessageHistory::Instance().Add(41, true);
    EXPECT_TRUE(TestUtil::ReadAll(path).contains("<Msg id=\"41\" skip=\"1\"/>"));
    // Every call reads the file again.
    ASSERT_TRUE(TestUtil::WriteAll(path, FileWith(2)));
    // The call to Instance replaces the list in memory with the file's contents, so entry 41 is
    // gone. A reference obtained earlier points to the same object and sees the change too.
    EXPECT_EQ(Ids(MessageHistory::Instance()), (std::vector<int32_t>{1, 2}));
}

} // namespace
