// The questionnaire file: what SaveInterview writes (checked with xmllint and Python's own
// XML reader), what LoadInterview accepts, and how both fail.
#include "interview/interview.h"
#include "interview/interviewquestion.h"
#include "interviewtestsupport.h"

#include "support/testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

using InterviewTest::RecordingMessages;
using Mivo::Interview::Interview;
using Mivo::Interview::InterviewQuestion;

namespace {

// The final line feed belongs to it, because one test compares a whole file byte for byte.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Repeats the rule by which a record's name becomes its file: "Pusta" is expected as "Pusta.xml".
// Nothing is put between folder and name, so the folder text has to end with a separator.
QString FileOf(const std::wstring& name)
{
    return InterviewTest::InterviewFolder() + QString::fromStdWString(name) + QStringLiteral(".xml");
}

void AddQuestion(Interview& record, const std::wstring& question, const std::wstring& answer)
{
    record.questions.push_back(new InterviewQuestion(question, answer));
}

// Flattens the list into plain values, so one EXPECT_EQ compares number, order and both texts.
// startingText is not part of it.
std::vector<std::pair<std::wstring, std::wstring>> Texts(const Interview& record)
{
    std::vector<std::pair<std::wstring, std::wstring>> texts;
    for (const InterviewQuestion* q : record.questions)
        texts.emplace_back(q->question, q->answer);
    return texts;
}

// Python's ElementTree reading the file: root tag, its attributes and the children of
// "Questions" with their attributes.
QJsonObject ReadWithPython(const QString& path, bool& ok)
{
    // The script gives null for text and children when there is no "Questions" element.
    // Surrounding white space is stripped, so the indentation of the file does not count as text.
    const QString script = QStringLiteral(R"(
import json, sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
questions = root.find('Questions')
print(json.dumps({'root': root.tag, 'attributes': root.attrib,
                  'questionsText': (questions.text or '').strip() if questions is not None else None,
                  'children': [[c.tag, c.attrib] for c in questions] if questions is not None else None}))
)");
    // The path travels as an argument, not inside the script, because the names under test contain
    // quotes. With -c, Python puts it into sys.argv[1].
    const QString output =
        InterviewTest::Run(QStringLiteral("python3"), {QStringLiteral("-c"), script, path}, ok);
    EXPECT_TRUE(ok) << output.toStdString();
    // Output that is no JSON becomes an empty object, so the callers' lookups yield empty values
    // and their checks fail in the normal way.
    return QJsonDocument::fromJson(output.toUtf8()).object();
}

} // namespace

// Texts that need escaping, line breaks, tabs, Cyrillic and characters outside the Basic
// Multilingual Plane come back as they were; the file is plain XML that other readers
// take the same way.
TEST(QuestionnaireFile, TextsSurviveSaveAndLoadAndOtherReadersAgree)
{
    RecordingMessages messages;
    Interview record;
    // The name is used twice, as the file name and as the Name attribute, so its quotes, brackets
    // and emoji must survive in both places.
    record.name = L"Анкета \"первичная\" & <ортодонт> \U0001F600";
    // An XML reader turns a raw line break or tab inside an attribute into a space. These texts
    // come back unchanged only if such characters are written as character references.
    AddQuestion(record, L"Жалобы? \"кавычки\" & 'апостроф'", L"<нет>\nвторая строка\r\nтретья");
    // The literal "&amp;" must return as five characters, so its own ampersand has to be escaped
    // as well, giving "&amp;amp;" in the file.
    AddQuestion(record, L"Tab\there & ampersand &amp; literally", L"a > b < c \U0001D11E");
    AddQuestion(record, L"", L"");
    AddQuestion(record, L"  leading and trailing  ", L"\n");
    // Set only to prove that it stays out of the file: the attribute list below has no room for
    // it, and the loaded questions have it empty.
    record.questions[1]->startingText = L"not written";
    ASSERT_TRUE(record.SaveInterview());
    EXPECT_TRUE(messages.shown.empty());

    const QString path = FileOf(record.name);
    const QByteArray bytes = TestUtil::ReadAll(path);
    ASSERT_FALSE(bytes.isEmpty()) << path.toStdString();
    EXPECT_TRUE(bytes.startsWith(kDeclaration)) << bytes.left(60).toStdString();

    bool ok = false;
    // With --noout xmllint prints no document, only its complaints, and its exit status tells
    // whether the file is well-formed.
    const QString lint = InterviewTest::Run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}, ok);
    EXPECT_TRUE(ok) << lint.toStdString();

    // A second, independent reader would reveal a mistake that SaveInterview and LoadInterview
    // share and that a plain round trip would hide.
    const QJsonObject python = ReadWithPython(path, ok);
    EXPECT_EQ(python.value("root").toString(), QStringLiteral("Interview"));
    EXPECT_EQ(python.value("attributes").toObject().value("Name").toString().toStdWString(), record.name);
    const QJsonArray children = python.value("children").toArray();
    ASSERT_EQ(children.size(), 4);
    for (int i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(children[i].toArray()[0].toString(), QStringLiteral("Question"));
        const QJsonObject attributes = children[i].toArray()[1].toObject();
        // QJsonObject returns its keys sorted, so this list is alphabetical and says nothing about
        // the order in the file. An additional attribute would fail here.
        EXPECT_EQ(attributes.keys(), (QStringList{"ID", "Question", "Template"}));
        // The ID is the position in the list, counted from zero: the four questions carry 0 to 3.
        EXPECT_EQ(attributes.value("ID").toString(), QString::number(i));
        EXPECT_EQ(attributes.value("Question").toString().toStdWString(),
                  record.questions[size_t(i)]->question);
        EXPECT_EQ(attributes.value("Template").toString().toStdWString(),
                  record.questions[size_t(i)]->answer);
    }

    Interview loaded;
    // A name that differs from the file's shows that loading really replaces it.
    loaded.name = L"before";
    ASSERT_TRUE(loaded.LoadInterview(path.toStdWString()));
    EXPECT_EQ(loaded.name, record.name);
    EXPECT_EQ(Texts(loaded), Texts(record));
    for (const InterviewQuestion* q : loaded.questions)
        EXPECT_TRUE(q->startingText.empty());
    // The date is not in the file: a loaded record keeps today's.
    const Interview fresh;
    EXPECT_EQ(QDate(loaded.year, loaded.month, loaded.day), QDate(fresh.year, fresh.month, fresh.day));
    EXPECT_FALSE(loaded.superseded);
    EXPECT_TRUE(messages.shown.empty());
}

// No questions: an empty "Questions" element; a second save under the name replaces the
// first file; the folder is made when it is missing.
TEST(QuestionnaireFile, EmptyQuestionnaireAndOverwrite)
{
    RecordingMessages messages;
    QDir(InterviewTest::InterviewFolder()).removeRecursively();
    Interview record;
    record.name = L"Pusta";
    AddQuestion(record, L"first", L"one");
    ASSERT_TRUE(record.SaveInterview());
    // RemoveQuestion hands the question over, so it is deleted here. The second save is now
    // shorter than the first, and any leftover of the longer file would show in the byte
    // comparison below.
    delete record.RemoveQuestion(0);
    ASSERT_TRUE(record.SaveInterview());
    const QString path = FileOf(record.name);

    bool ok = false;
    const QJsonObject python = ReadWithPython(path, ok);
    // A missing "Questions" would also give size 0, because null converts to an empty array. Only
    // the byte comparison below tells the two apart.
    EXPECT_EQ(python.value("children").toArray().size(), 0);
    EXPECT_EQ(python.value("questionsText").toString(), QString());
    // Fixes the exact layout: one space of indentation per level, an element without children
    // closed in itself, and a line feed at the end.
    EXPECT_EQ(TestUtil::ReadAll(path),
              QByteArray(kDeclaration) + "<Interview Name=\"Pusta\">\n <Questions/>\n</Interview>\n");

    Interview loaded;
    ASSERT_TRUE(loaded.LoadInterview(path.toStdWString()));
    EXPECT_EQ(loaded.name, L"Pusta");
    EXPECT_TRUE(loaded.questions.empty());
    EXPECT_TRUE(messages.shown.empty());
}

// Files written by hand or by other programs: only the "Question" children of the first
// "Questions" of the root count, in file order, whatever else is there.
TEST(QuestionnaireFile, ReadsQuestionsInFileOrderWhateverSurroundsThem)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    struct Case
    {
        const char* what;
        const char* xml;
        std::wstring name;
        std::vector<std::pair<std::wstring, std::wstring>> questions;
    };
    // Each entry pairs a document with the name and questions expected from it. IDs are ignored:
    // 2, none and 0 stay in the order a, b, c. A missing Template gives an empty answer. In the
    // first entry the lower-case element, the CDATA text and the question nested in q2 are passed
    // over, leaving q1 and q2. The name of the root does not matter, nor does a prefix that was
    // never declared.
    const std::vector<Case> cases = {
        {"comments, text and foreign elements",
         "<Interview Name=\"A\"><Questions>text<!-- c --><Question Question=\"q1\" Template=\"t1\"/>"
         "<Other Question=\"no\"/><?pi x?><![CDATA[<Question Question=\"cdata\"/>]]>"
         "<question Question=\"lower case\"/><Question Question=\"q2\" Template=\"t2\"><Question "
         "Question=\"nested\"/></Question></Questions></Interview>",
         L"A",
         {{L"q1", L"t1"}, {L"q2", L"t2"}}},
        {"another root name",
         "<?xml version=\"1.0\"?><Ankieta Name=\"B\"><Questions><Question Question=\"q\" Template=\"t\"/>"
         "</Questions></Ankieta>",
         L"B",
         {{L"q", L"t"}}},
        {"IDs out of order or missing",
         "<Interview Name=\"C\"><Questions><Question ID=\"2\" Question=\"a\" Template=\"x\"/>"
         "<Question Question=\"b\" Template=\"y\"/><Question ID=\"0\" "
         "Question=\"c\"/></Questions></Interview>",
         L"C",
         {{L"a", L"x"}, {L"b", L"y"}, {L"c", L""}}},
        {"only the first Questions, and not deeper ones",
         "<Interview Name=\"D\"><Other><Questions><Question Question=\"deep\"/></Questions></Other>"
         "<Questions><Question Question=\"first\"/></Questions>"
         "<Questions><Question Question=\"second\"/></Questions></Interview>",
         L"D",
         {{L"first", L""}}},
        {"no name and no Questions", "<Interview><Question Question=\"outside\"/></Interview>", L"kept", {}},
        {"undeclared prefixes",
         "<x:Interview Name=\"E\"><Questions><Question y:a=\"1\" Question=\"q\"/>"
         "</Questions></x:Interview>",
         L"E",
         {{L"q", L""}}},
        {"character references",
         "<Interview Name=\"&#x41;&amp;\"><Questions><Question Question=\"&#10;&lt;\" "
         "Template=\"&#x1F600;\"/></Questions></Interview>",
         L"A&",
         {{L"\n<", L"\U0001F600"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("case.xml"));
        ASSERT_TRUE(TestUtil::WriteAll(path, c.xml));
        Interview record;
        // Only the entry without a Name attribute expects this value back; the others must
        // overwrite it.
        record.name = L"kept";
        EXPECT_TRUE(record.LoadInterview(path.toStdWString()));
        EXPECT_EQ(record.name, c.name);
        EXPECT_EQ(Texts(record), c.questions);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A file that is not well-formed XML opens (true) but changes nothing: no name, no
// questions, not even those before the fault.
TEST(QuestionnaireFile, MalformedFilesLeaveTheRecordAsItWas)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    // The faults are an empty file, plain text, an unclosed root, a second root, an undefined
    // entity and bytes that are not UTF-8. In the third to fifth files a complete question q
    // precedes the fault, so a loader that filled the record while still reading would leave q
    // behind.
    const char* files[] = {
        "",
        "not xml at all",
        "<Interview Name=\"X\"><Questions><Question Question=\"q\"/></Questions>",
        "<Interview Name=\"X\"><Questions><Question Question=\"q\"/></Questions></Interview><second/>",
        "<Interview Name=\"X\"><Questions><Question Question=\"q\"/><Question Question=\"&undefined;\"/>"
        "</Questions></Interview>",
        "\xEF\xBB\xBF<Interview Name=\"X\"><Questions><Question "
        "Question=\"\xFF\xFE\"/></Questions></Interview>",
    };
    for (const char* xml : files) {
        SCOPED_TRACE(xml);
        const QString path = dir.filePath(QStringLiteral("bad.xml"));
        ASSERT_TRUE(TestUtil::WriteAll(path, xml));
        Interview record;
        record.name = L"kept";
        // A question that is already there shows both sides: a failed load neither clears the list
        // nor adds to it.
        AddQuestion(record, L"already", L"there");
        EXPECT_TRUE(record.LoadInterview(path.toStdWString()));
        EXPECT_EQ(record.name, L"kept");
        EXPECT_EQ(Texts(record),
                  (std::vector<std::pair<std::wstring, std::wstring>>{{L"already", L"there"}}));
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Entities that point outside the file are never followed: inotify sees no one open the
// target, and the questions around the reference still load.
TEST(QuestionnaireFile, ExternalEntitiesAreNotRead)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("secret.xml"));
    ASSERT_TRUE(TestUtil::WriteAll(target, "<Question Question=\"secret\" Template=\"leaked\"/>"));
    // Non-blocking, because the loop expects no events: a blocking read would wait forever. The
    // watch is set up after the target is written, so that write is not reported.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(target).constData(), IN_OPEN | IN_ACCESS), 0);

    // Goes into the documents as a system identifier. The encoded file URL names the real target,
    // so a parser that did follow it would reach the watched file.
    const QByteArray url = QUrl::fromLocalFile(target).toEncoded();
    struct Case
    {
        const char* what;
        QByteArray xml;
        std::vector<std::pair<std::wstring, std::wstring>> questions;
    };
    // Three ways to refer outside: an entity used between two questions, a DTD named in the
    // DOCTYPE, and a parameter entity used inside the DOCTYPE. In the first, q1 and q2 must both
    // load with nothing in the place of the reference.
    const std::vector<Case> cases = {
        {"external entity in content",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE Interview [\n<!ENTITY ext SYSTEM \"" + url +
             "\">\n]>\n<Interview Name=\"N\"><Questions><Question Question=\"q1\"/>&ext;"
             "<Question Question=\"q2\"/></Questions></Interview>",
         {{L"q1", L""}, {L"q2", L""}}},
        {"external DTD",
         "<!DOCTYPE Interview SYSTEM \"" + url +
             "\"><Interview Name=\"N\"><Questions><Question Question=\"q\"/></Questions></Interview>",
         {{L"q", L""}}},
        {"external parameter entity",
         "<!DOCTYPE Interview [<!ENTITY % p SYSTEM \"" + url +
             "\"> %p;]><Interview Name=\"N\"><Questions><Question Question=\"q\"/></Questions></Interview>",
         {{L"q", L""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("entity.xml"));
        ASSERT_TRUE(TestUtil::WriteAll(path, c.xml));
        Interview record;
        EXPECT_TRUE(record.LoadInterview(path.toStdWString()));
        EXPECT_EQ(Texts(record), c.questions);
        char events[4096];
        // With no event waiting, read returns -1 at once; an event would give a positive byte
        // count. Reading also empties the queue, so one entry's events do not count against the
        // next.
        EXPECT_LE(read(watch, events, sizeof(events)), 0) << "the entity's target was opened";
    }
    // The watch itself works: opening the target is seen.
    EXPECT_FALSE(TestUtil::ReadAll(target).isEmpty());
    char events[4096];
    // Without this check a watch that reports nothing would let the loop above pass whatever the
    // loader did.
    EXPECT_GT(read(watch, events, sizeof(events)), 0);
    close(watch);
    EXPECT_TRUE(messages.shown.empty());
}

// Missing and oversized files: the message and false, the record untouched.
TEST(QuestionnaireFile, MissingAndOversizedFilesAreRefused)
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.xml"));
    {
        QByteArray bytes = "<Interview Name=\"Big\"><Questions><Question Question=\"q\"/></Questions><!--";
        // Pads with spaces inside an XML comment, so the file stays well-formed at any size. The 3
        // and the 12 reserve room for "-->" and "</Interview>", which are appended next and bring
        // the total to exactly the limit.
        bytes.append(QByteArray(int(Interview::kMaximumFileSize) - bytes.size() - 3 - 12, ' '));
        bytes.append("--></Interview>");
        // Exactly at the limit: read.
        ASSERT_EQ(bytes.size(), Interview::kMaximumFileSize);
        ASSERT_TRUE(TestUtil::WriteAll(big, bytes));
        RecordingMessages messages;
        Interview record;
        EXPECT_TRUE(record.LoadInterview(big.toStdWString()));
        EXPECT_EQ(record.name, L"Big");
        EXPECT_TRUE(messages.shown.empty());
        // One byte more: refused before it is parsed.
        bytes.insert(bytes.size() - 15, ' ');
        // The additional space went in before the last 15 characters, the 3 of "-->" and the 12 of
        // "</Interview>". It lies inside the comment, so the document is still well-formed and
        // only its size can be the reason for refusal.
        ASSERT_TRUE(TestUtil::WriteAll(big, bytes));
    }
    // By now the big file holds the version that is one byte too long. /dev/zero never ends, so a
    // loader that read to the end before checking would not return.
    const std::pair<const char*, QString> cases[] = {
        {"missing", dir.filePath(QStringLiteral("missing.xml"))},
        {"over the limit", big},
        {"a device without end", QStringLiteral("/dev/zero")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // A new recorder for each entry keeps the count below at exactly one message per failed
        // load.
        RecordingMessages messages;
        Interview record;
        record.name = L"kept";
        EXPECT_FALSE(record.LoadInterview(c.second.toStdWString()));
        EXPECT_EQ(record.name, L"kept");
        EXPECT_TRUE(record.questions.empty());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].first, QStringLiteral("Interview"));
        EXPECT_EQ(messages.shown[0].second, QStringLiteral("Can not open interview file"));
    }
}

// A folder that cannot take the file: the message, false, and the old file stays whole.
TEST(QuestionnaireFile, FailedSaveKeepsTheOldFile)
{
    Interview record;
    record.name = L"Stała";
    AddQuestion(record, L"old", L"answer");
    ASSERT_TRUE(record.SaveInterview());
    const QString path = FileOf(record.name);
    const QString copy = path + QStringLiteral(".before");
    // QFile::copy does not overwrite, so a copy left by an earlier run would make the next step
    // fail.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(path, copy));
    // Makes the record differ from the file, so a save that did write something would show in the
    // comparison with the copy.
    record.questions[0]->question = L"new";

    const QString folder = InterviewTest::InterviewFolder();
    // Taken after the copy was made, so the copy is in both listings. Hidden entries are included
    // because a temporary file may begin with a dot.
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    RecordingMessages messages;
    bool saved = false;
    bool folderWritable = false;
    {
        // Must come before the save: root with this capability ignores the folder's permissions.
        // The inner block ends the guard as soon as the attempt is over.
        InterviewTest::WithoutDacOverride guard;
        // Without the write permission no entry can be created or replaced, while the existing
        // files can still be listed and opened.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        // Tries out whether the folder really refuses new files, since the guard may have been
        // unable to drop the capability.
        QFile probe(folder + QStringLiteral("probe"));
        folderWritable = probe.open(QIODevice::WriteOnly);
        probe.remove();
        // In a writable folder the save would succeed and replace the old file, which proves
        // nothing about failure, so it is not attempted.
        if (!folderWritable)
            saved = record.SaveInterview();
        // Restored before any check can leave the test, because the cleanup below and other tests
        // need to write here.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (folderWritable) {
        QFile::remove(copy);
        SKIP_OR_FAIL("this user writes into read-only folders");
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, QStringLiteral("Interview"));
    EXPECT_EQ(messages.shown[0].second, QStringLiteral("Can not save interview file"));
    bool same = false;
    // cmp ends with status 0 only when both files are equal byte for byte, so the ok flag is
    // itself the result of the comparison.
    const QString output = InterviewTest::Run(QStringLiteral("cmp"), {path, copy}, same);
    EXPECT_TRUE(same) << output.toStdString();
    // No temporary file is left behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), entries);
    QFile::remove(copy);
}

// A name reaches no file outside the interview folder; control characters that XML
// cannot hold are left out rather than spoiling the whole file.
TEST(QuestionnaireFile, NamesStayInTheFolderAndControlCharactersAreDropped)
{
    // This is where plain joining of folder, "../escaped" and ".xml" would lead: one level above
    // the interview folder.
    const QString outside =
        QFileInfo(InterviewTest::InterviewFolder() + QStringLiteral("../escaped.xml")).absoluteFilePath();
    // Covers a step upwards, a subfolder and a backslash. The backslash is refused too, although
    // Linux allows it in a file name.
    for (const wchar_t* name : {L"../escaped", L"sub/name", L"back\\slash"}) {
        SCOPED_TRACE(QString::fromWCharArray(name).toStdString());
        RecordingMessages messages;
        Interview record;
        record.name = name;
        EXPECT_FALSE(record.SaveInterview());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].second, QStringLiteral("Can not save interview file"));
    }
    // The refusals alone do not prove that nothing was written, so the place outside is checked as
    // well.
    EXPECT_FALSE(QFile::exists(outside));

    RecordingMessages messages;
    Interview record;
    record.name = L"Control";
    // Below the space character XML 1.0 allows only tab, line feed and carriage return. The bell,
    // \x01 and \x1B therefore have to go, while the tab stays.
    AddQuestion(record, std::wstring(L"bell\a and \x01 gone\tkept"), L"escape \x1B end");
    ASSERT_TRUE(record.SaveInterview());
    Interview loaded;
    ASSERT_TRUE(loaded.LoadInterview(FileOf(record.name).toStdWString()));
    // The characters are removed, not replaced: the spaces on both sides of \x01 and \x1B remain
    // and now stand together as two.
    EXPECT_EQ(Texts(loaded), (std::vector<std::pair<std::wstring, std::wstring>>{
                                 {L"bell and  gone\tkept", L"escape  end"}}));
    EXPECT_TRUE(messages.shown.empty());
}
