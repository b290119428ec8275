// Analysis definition files: reading, writing and reading back, the checks of incomplete
// elements, and the files that are refused (too large, not well-formed, outside entities).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "support/testutil.h"
#include "utils/log.h"

namespace {

using Mivo::Cephalometry::Cephalometry;

// Sends analysis definitions through LoadDefinition and WriteDefinition and looks at the fields,
// the bytes on disk and the messages that result. The sources are test data files and small XML
// texts written into temporary folders, and the tracings have no scene. The tests keep three
// outcomes of a load apart: it succeeds; it returns false but has read the elements and logged
// what they lack; or it refuses the file, shows one box and leaves the tracing as it was. Capture
// listens to the log and the boxes, so it must exist before the load it observes.
std::wstring Path(const QString& file)
{
    return file.toStdWString();
}

std::wstring Data(const char* name)
{
    return TestUtil::DataPath(QStringLiteral("ceph/") + QLatin1String(name)).toStdWString();
}

// Catches the log texts and the boxes while it lives.
struct Capture
{
    // Both hooks hold a pointer to this object, so it must stay where it was built until the
    // destructor unhooks them.
    Capture()
    {
        previous = Mivo::Utils::SetLogHandler([this](const std::string& text) { log.push_back(text); });
        Cephalometry::messageSink = [this](const QString& title, const QString& text) {
            boxes.push_back(title + QStringLiteral(": ") + text);
        };
    }
    ~Capture()
    {
        // The log goes back to the handler found at the start, but the sink is reset to null. A
        // Capture inside another would thus leave the outer one without boxes.
        Mivo::Utils::SetLogHandler(previous);
        Cephalometry::messageSink = nullptr;
    }
    Mivo::Utils::LogHandler previous;
    std::vector<std::string> log;
    std::vector<QString> boxes;
};

// Compares field by field, so a new field in a definition needs a line here to be covered. The
// size checks come before the loops because those index both lists by the first one's length; a
// failed ASSERT leaves only this helper, not the calling test.
void ExpectSameDefinition(const Cephalometry& a, const Cephalometry& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.useR, b.useR);
    ASSERT_EQ(a.landmarks.size(), b.landmarks.size());
    for (size_t i = 0; i < a.landmarks.size(); ++i) {
        const auto& p = *a.landmarks[i];
        const auto& q = *b.landmarks[i];
        EXPECT_EQ(p.id, q.id);
        EXPECT_EQ(p.name, q.name);
        EXPECT_EQ(p.sign, q.sign);
        EXPECT_EQ(p.description, q.description);
        EXPECT_EQ(p.helpPictureId, q.helpPictureId);
        EXPECT_EQ(p.pictureX, q.pictureX);
        EXPECT_EQ(p.pictureY, q.pictureY);
        EXPECT_EQ(p.function, q.function);
        EXPECT_EQ(p.arg1, q.arg1);
        EXPECT_EQ(p.arg2, q.arg2);
        EXPECT_EQ(p.arg3, q.arg3);
        EXPECT_EQ(p.colorR, q.colorR);
        EXPECT_EQ(p.colorG, q.colorG);
        EXPECT_EQ(p.colorB, q.colorB);
        EXPECT_EQ(p.toothPoint, q.toothPoint);
        EXPECT_EQ(p.showIt, q.showIt);
        // Not a comparison: a definition describes landmarks without placing them, so a freshly
        // read one must be unplaced.
        EXPECT_FALSE(q.placed);
    }
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (size_t i = 0; i < a.lines.size(); ++i) {
        const auto& l = *a.lines[i];
        const auto& m = *b.lines[i];
        EXPECT_EQ(l.id, m.id);
        EXPECT_EQ(l.name, m.name);
        EXPECT_EQ(l.sign, m.sign);
        EXPECT_EQ(l.p1, m.p1);
        EXPECT_EQ(l.p2, m.p2);
        EXPECT_EQ(l.colorR, m.colorR);
        EXPECT_EQ(l.colorG, m.colorG);
        EXPECT_EQ(l.colorB, m.colorB);
        EXPECT_EQ(l.pararel, m.pararel);
        EXPECT_EQ(l.endFirst, m.endFirst);
        EXPECT_EQ(l.endSecond, m.endSecond);
        EXPECT_EQ(l.showIt, m.showIt);
    }
    ASSERT_EQ(a.functions.size(), b.functions.size());
    for (size_t i = 0; i < a.functions.size(); ++i) {
        const auto& f = *a.functions[i];
        const auto& g = *b.functions[i];
        EXPECT_EQ(f.id, g.id);
        EXPECT_EQ(f.name, g.name);
        EXPECT_EQ(f.sign, g.sign);
        EXPECT_EQ(f.task, g.task);
        // Compared for exact equality, so the written text must carry enough digits to read back
        // as the same number.
        EXPECT_EQ(f.exp, g.exp);
        EXPECT_EQ(f.dev, g.dev);
        EXPECT_EQ(f.arg1, g.arg1);
        EXPECT_EQ(f.arg2, g.arg2);
        EXPECT_EQ(f.arg3, g.arg3);
        EXPECT_EQ(f.arg4, g.arg4);
        EXPECT_EQ(f.angle, g.angle);
    }
}

// Returns true only when the tool ran to a normal end with code 0. If it isn't installed the
// result is false and output stays untouched, so callers check for the tool first.
bool RunXmllint(const QStringList& arguments, QString* output)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (tool.isEmpty())
        return false;
    QProcess process;
    // Error messages go to the standard error channel; merging puts them into output, where a
    // failing check can show them.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // An empty input keeps the tool from waiting for text on the test's own standard input.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(tool, arguments);
    const bool finished = process.waitForFinished(60000);
    *output = QString::fromUtf8(process.readAll());
    // The exit code means nothing after a crash, so the way the process ended is checked before
    // it.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// A round trip in two parts: the fields must survive writing and reading, and a second write must
// give the first one's bytes. The byte comparison also catches differences in fields that the
// helper does not compare.
TEST(CephalometryDefinition, ReadWriteReadKeepsEveryField)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"lateral.xml", "hasund.xml", "swip.xml", "every-kind.xml"}) {
        Cephalometry first(nullptr);
        ASSERT_TRUE(first.LoadDefinition(Data(name))) << name;
        ASSERT_FALSE(first.landmarks.empty()) << name;
        // Sets the flag before writing, so the round trip covers a true value whatever the file
        // says.
        first.landmarks[0]->toothPoint = true; // written and read back
        const QString written = dir.filePath(QString::fromLatin1(name));
        QString error;
        ASSERT_TRUE(first.WriteDefinition(Path(written), first.name, &error)) << error.toStdString();
        const QByteArray bytes = TestUtil::ReadAll(written);
        // The declaration is checked to the byte, including the plain line feed after it.
        EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"))
            << bytes.left(60).toStdString();
        Cephalometry second(nullptr);
        ASSERT_TRUE(second.LoadDefinition(Path(written))) << name;
        ExpectSameDefinition(first, second);
        // Writing the read-back definition gives the same bytes.
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        ASSERT_TRUE(second.WriteDefinition(Path(again), second.name, &error));
        EXPECT_EQ(TestUtil::ReadAll(again), bytes) << name;

        QString output;
        // Asked after the field and byte comparisons, so those have already run for the first file
        // when the tool is lacking.
        if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty()) {
            SKIP_OR_FAIL("xmllint is not installed");
        }
        EXPECT_TRUE(RunXmllint({QStringLiteral("--noout"), written}, &output)) << output.toStdString();
        // The first call only asks whether the XML is well-formed; this one checks it against the
        // schema, which has to be kept in step with what WriteDefinition puts out.
        EXPECT_TRUE(RunXmllint({QStringLiteral("--noout"), QStringLiteral("--relaxng"),
                                TestUtil::DataPath(QStringLiteral("ceph/cephalometry.rng")), written},
                               &output))
            << output.toStdString();
    }
}

TEST(CephalometryDefinition, AttributesAsTheyAreRead)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.xml"));
    // The text mixes unusual cases that must not stop the load: a root with another name, a
    // comment and an unknown element between landmarks, values that are no numbers, and a second
    // Points group.
    ASSERT_TRUE(TestUtil::WriteAll(
        file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Other Name=\"Odd root\" UseR=\"true\">\n"
              " <Points><!-- a comment --><Point ID=\"0\" ShowIt=\"01\" ToothPoint=\"01\" Arg3=\"x\"/>"
              "<Stray/><Point ID=\"zz\" Function=\"2\" Arg1=\"0\" Arg2=\"0\"/></Points>\n"
              " <Lines><Line ID=\"0\" P1=\"0\" P2=\"1\" ShowIt=\"01\" EndFirst=\"1\"/></Lines>\n"
              " <Points><Point ID=\"7\"/></Points>\n"
              "</Other>\n"));
    Cephalometry t(nullptr);
    // Set beforehand so that the false expected below can only come from the load; a default of
    // false would prove nothing.
    t.useR = true;
    t.AppendPoint(new Mivo::Cephalometry::CephalometryPoint); // replaced
    // The second landmark has function 2 with Arg1 and Arg2 but no Arg3, and this still counts as
    // complete.
    EXPECT_TRUE(t.LoadDefinition(Path(file)));
    EXPECT_EQ(t.name, L"Odd root");
    EXPECT_FALSE(t.useR) << "only \"1\" sets it";
    // The two are ID 0 and "zz" of the first group. The landmark with ID 7 in the second group is
    // not read.
    ASSERT_EQ(t.landmarks.size(), 2u) << "comments, stray elements and a second group make no landmark";
    EXPECT_TRUE(t.landmarks[0]->showIt);
    EXPECT_TRUE(t.landmarks[0]->toothPoint);
    // The attribute is there but its text "x" is no number, which reads as 0.
    EXPECT_EQ(t.landmarks[0]->arg3, 0.0f);
    EXPECT_EQ(t.landmarks[0]->colorG, 255);
    // A missing attribute takes its default, here -1, unlike one with unreadable text, which gives
    // 0. Since 0 is also a real landmark ID, the difference matters.
    EXPECT_EQ(t.landmarks[0]->arg1, -1);
    EXPECT_EQ(t.landmarks[1]->id, 0) << "text that is no number reads 0";
    EXPECT_EQ(t.landmarks[1]->function, 2);
    ASSERT_EQ(t.lines.size(), 1u);
    EXPECT_FALSE(t.lines[0]->showIt) << "\"01\" shows a landmark, not a line";
    EXPECT_TRUE(t.lines[0]->endFirst);
    EXPECT_EQ(t.lines[0]->colorB, 255);
    EXPECT_TRUE(t.functions.empty());

    // A root with only a name; read twice, it still has four help pictures.
    const QString bare = dir.filePath(QStringLiteral("bare.xml"));
    ASSERT_TRUE(TestUtil::WriteAll(bare, "<Cephalometry Name=\"Only a name\"/>"));
    EXPECT_TRUE(t.LoadDefinition(Path(bare)));
    EXPECT_TRUE(t.LoadDefinition(Path(bare)));
    EXPECT_EQ(t.name, L"Only a name");
    // The tracing held two landmarks and a line from the file before, so a root without groups has
    // to empty the lists, not leave them alone.
    EXPECT_TRUE(t.landmarks.empty());
    EXPECT_TRUE(t.lines.empty());
    ASSERT_EQ(t.helpPictures.size(), 4u);
    // The file names no pictures, so these four come with the program; the sizes are in pixels and
    // in the order of GetHelpPicture's index.
    const QSize sizes[] = {{595, 707}, {595, 707}, {624, 798}, {538, 682}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.GetHelpPicture(i)->size(), sizes[i]) << i;
}

TEST(CephalometryDefinition, IncompleteElementsAreLoggedAndRead)
{
    Capture capture;
    Cephalometry t(nullptr);
    // False here does not mean that nothing was loaded: the incomplete function is in the list
    // afterwards, and callers must not take the tracing for unchanged.
    EXPECT_FALSE(t.LoadDefinition(Data("task8-missing-args.xml")));
    ASSERT_EQ(t.functions.size(), 1u) << "the element is still read";
    // Both missing attributes share one log entry, joined by a comma: the count goes by element,
    // not by attribute.
    ASSERT_EQ(capture.log.size(), 1u);
    const QString text = QString::fromStdString(capture.log[0]);
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Function with name 'Proportion' (ID: 0) has following validation errors: missing attribute ARG3, "
        "missing attribute ARG4")))
        << capture.log[0];
    EXPECT_TRUE(capture.boxes.empty()) << "the user does not see it";

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("b.xml"));
    ASSERT_TRUE(TestUtil::WriteAll(file, "<Cephalometry><Points><Point Function=\"1\" Arg1=\"0\"/></Points>"
                                         "<Functions><Function ID=\"3\"/></Functions></Cephalometry>"));
    // The same Capture serves both loads, so the first entry has to go before the second load is
    // counted.
    capture.log.clear();
    EXPECT_FALSE(t.LoadDefinition(Path(file)));
    ASSERT_EQ(capture.log.size(), 2u);
    // Only the end is compared, which leaves open what the log puts before the colon. With no Name
    // and no ID, both are reported as "unknown".
    EXPECT_TRUE(
        QString::fromStdString(capture.log[0])
            .endsWith(QStringLiteral(": Point with name 'unknown' (ID: unknown) has following validation "
                                     "errors: missing attribute Arg2")))
        << capture.log[0];
    // The landmark's entry comes first and the function's second, the order in which the two
    // groups stand in the file.
    EXPECT_TRUE(
        QString::fromStdString(capture.log[1])
            .endsWith(QStringLiteral("(ID: 3) has following validation errors: missing attribute Task")))
        << capture.log[1];
}

TEST(CephalometryDefinition, RefusedFilesLeaveTheTracingAlone)
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.xml"));
    {
        // The inner block closes the file, so its content is completely on disk before the loads
        // begin.
        QFile out(big);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<Cephalometry Name=\"Big\"><Points>");
        const QByteArray point(" <Point ID=\"0\" Name=\"padding padding padding padding padding\"/>\n");
        // Pads the file to at least 17 * 1024 * 1024 = 17825792 bytes with valid elements. As the
        // closing tags follow, the XML is well-formed and size is left as the reason to refuse it.
        while (out.size() < 17 * 1024 * 1024)
            out.write(point);
        out.write("</Points></Cephalometry>");
    }
    // The last two can't be read as files at all: one path does not exist and the other is a
    // folder. They must end in the same message as the readable but refused ones.
    const std::wstring refused[] = {Path(big), Data("unparsable.xml"), Data("external-entity.xml"),
                                    Path(dir.filePath(QStringLiteral("missing.xml"))), Path(dir.path())};
    for (const std::wstring& file : refused) {
        // A new Capture for each file, so the count of one box below belongs to a single load.
        Capture capture;
        Cephalometry t(nullptr);
        t.name = L"Kept";
        // The name and this landmark are the marks of the old state. Both survive only if the file
        // is judged before the tracing is cleared.
        t.AppendPoint(new Mivo::Cephalometry::CephalometryPoint);
        EXPECT_FALSE(t.LoadDefinition(file)) << QString::fromStdWString(file).toStdString();
        ASSERT_EQ(capture.boxes.size(), 1u);
        EXPECT_EQ(capture.boxes[0], QStringLiteral("Cephalometry: Can not open cephalometry file"));
        EXPECT_EQ(t.name, L"Kept");
        EXPECT_EQ(t.landmarks.size(), 1u);
        // A successful load fills in four help pictures, so an empty list shows that the refusal
        // came before that step.
        EXPECT_TRUE(t.helpPictures.empty());
    }
}

TEST(CephalometryDefinition, AFailedWriteReportsItAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    Cephalometry t(nullptr);
    ASSERT_TRUE(t.LoadDefinition(Data("hasund.xml")));
    QString error;
    // A folder in the way, and a folder that does not exist.
    EXPECT_FALSE(t.WriteDefinition(Path(dir.path()), L"x", &error));
    EXPECT_FALSE(error.isEmpty());
    // Emptied so that the next check sees a message from the second write and not the one left by
    // the first.
    error.clear();
    EXPECT_FALSE(t.WriteDefinition(Path(dir.filePath(QStringLiteral("no/such/folder/a.xml"))), L"x", &error));
    EXPECT_FALSE(error.isEmpty());

    // Where the folder cannot be written, the old file stays as it was. (Root writes anywhere.)
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    const QString old = locked + QStringLiteral("/old.xml");
    ASSERT_TRUE(TestUtil::WriteAll(old, "old"));
    // The owner may still enter and read the folder but not create, rename or delete anything in
    // it. The permissions of old.xml itself stay as they were.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    const bool written = t.WriteDefinition(Path(old), L"x", &error);
    // Write permission comes back before anything is checked, since the temporary folder could not
    // be removed with a locked one inside.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Whether the write succeeds depends on the user running the test, so only a reported failure
    // is examined: then the old bytes must still be there in full.
    if (!written) {
        EXPECT_EQ(TestUtil::ReadAll(old), QByteArray("old"));
    }
}
