// The results PDF of a tracing (patient, model file, analysis, table and view picture, the
// questions it asks and how it fails) and the surgery report page with its preview.
#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometrypoint.h"
#include "reports/cephalometryreports.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "studies/personalinformation.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "utils/htmltable.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using Mivo::Components::CephalometryReportDialogs;
using Mivo::Components::GetCephalometryReportDialogs;

// Stands in for the panel: its page requests paint the surgery report.
class SurgeryPanel : public QWidget
{
    Q_OBJECT
public:
    // The study is borrowed, not owned. It has to outlive the panel, because a paint request can
    // arrive in a later turn of the event loop and reads the study then.
    explicit SurgeryPanel(Mivo::Studies::Study* study) : study(study) {}
    // Counts paint requests from both sources: those of the shown preview and the one the test
    // emits itself.
    int requests = 0;
public slots:
    // Paints on the printer it is handed instead of one of its own, so the same slot serves the
    // preview on screen and a PDF file.
    void paintRequestedPrintSurgeryReport(QPrinter* printer)
    {
        ++requests;
        Mivo::Components::PaintCephalometrySurgeryReport(printer, study);
    }

private:
    Mivo::Studies::Study* study;
};

namespace {

// Output of a poppler tool; empty (and a failed test under CI) when it cannot run.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // The arguments go over as a list without a shell, so blanks in a temporary path need no
    // quoting.
    process.start(program, arguments);
    // A tool that does not start, needs more than 60 seconds or ends with a nonzero code gives an
    // empty string, which callers cannot tell from a tool that printed nothing.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// "-layout" keeps the cells of a table row on one text line, which the row patterns in the tests
// rely on. The last "-" sends the text to standard output instead of a file beside the PDF.
QString PdfText(const QString& pdf)
{
    // Ligatures ("fi") come out as one character.
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC);
}

// The lines of "pdfimages -list" after its two header lines: one per image.
int PdfImageCount(const QString& pdf)
{
    // Without SkipEmptyParts the empty piece after the last newline would count as one more image.
    const QStringList lines =
        RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split('\n', Qt::SkipEmptyParts);
    // Three lines mean one image and two mean none. Fewer than two mean the tool gave no header at
    // all, and the -1 keeps such a failure from passing a check for zero images.
    return lines.size() < 2 ? -1 : lines.size() - 2;
}

// With VELUNDA_SCREENSHOT_DIR set, the page as a picture there, to be looked at.
void KeepPage(const QString& pdf, const QString& name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    // The exit code is ignored, since a picture that is missing here must not fail a test.
    // "-singlefile" converts one page and adds just ".png" to the name, without a page number.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {"-r", "96", "-png", "-singlefile", pdf, QDir(shots).filePath(name)});
}

// "command -v" is built into the shell, so it runs through sh. Its exit code is 0 when the tool is
// found on the path.
bool HaveTools()
{
    for (const char* tool : {"pdftotext", "pdfimages", "pdftoppm"})
        if (QProcess::execute(QStringLiteral("sh"),
                              {"-c", QStringLiteral("command -v %1 >/dev/null").arg(tool)}) != 0)
            return false;
    return true;
}

// Makes a file or folder unchangeable for the test's user: immutable for root (who
// passes permission bits), read-only otherwise.
bool Freeze(const QString& path, bool on)
{
    // chattr can fail, for instance on a file system without the immutable flag. The caller then
    // gets false and must not go on as if the path were frozen.
    if (geteuid() == 0)
        return QProcess::execute(QStringLiteral("chattr"), {on ? "+i" : "-i", path}) == 0;
    // ExeOwner is part of the set because a folder without it cannot be entered, even to read the
    // files in it.
    const QFileDevice::Permissions all =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // On a folder the missing write bit stops new and renamed entries, on a file it stops writing
    // to its contents. Thawing sets the full owner set again, so a temporary folder can be deleted
    // afterwards.
    return QFile::setPermissions(path, on ? all & ~QFileDevice::WriteOwner : all);
}

// The dialogs answered from the test: every call is counted and its texts kept.
class Answers
{
public:
    // The dialog table is shared by the whole program and the functions put into it capture this
    // object. So it must stay where it is and outlive the report call, and two of them should not
    // be alive at once. The preview function is left as it was.
    Answers()
    {
        CephalometryReportDialogs& d = GetCephalometryReportDialogs();
        // An empty path stands for a cancelled save dialog.
        d.savePath = [this](QWidget*, const QString& caption, const QString& proposed,
                            const QString& filter) {
            asked.push_back(QStringLiteral("save"));
            saveCaption = caption;
            saveProposed = proposed;
            saveFilter = filter;
            return path;
        };
        // Hands out the prepared names from the front, one for each prompt. An empty name is still
        // an accepted answer with ok set to true, which differs from the cancel given when the
        // list has run out.
        d.text = [this](QWidget*, const QString& title, const QString& label, Qt::WindowFlags flags,
                        bool* ok) {
            asked.push_back(QStringLiteral("name"));
            textTitle = title;
            textLabel = label;
            textFlags = flags;
            if (names.empty()) {
                *ok = false;
                return QString();
            }
            *ok = true;
            // Copied before the erase, which destroys the front element.
            const QString answer = names.front();
            names.erase(names.begin());
            return answer;
        };
        d.critical = [this](QWidget*, const QString& title, const QString& text) {
            asked.push_back(QStringLiteral("critical"));
            criticalTitle = title;
            criticalText = text;
        };
        d.question = [this](QWidget*, const QString& title, const QString& text) {
            asked.push_back(QStringLiteral("question"));
            questionTitle = title;
            questionText = text;
            return openAnswer;
        };
        // Records the address instead of starting a viewer on the test machine.
        d.open = [this](const QUrl& url) { opened.push_back(url); };
    }
    // Puts a fresh default table in place. Without it the table would keep functions that point
    // into a destroyed object, and a later test would call them.
    ~Answers() { GetCephalometryReportDialogs() = CephalometryReportDialogs(); }

    QString path;               // the save dialog's answer
    std::vector<QString> names; // the name prompt's answers; cancelled when none is left
    bool openAnswer = false;    // Yes to the open question
    std::vector<QString> asked; // "save", "name", "critical", "question" in order
    std::vector<QUrl> opened;
    QString saveCaption, saveProposed, saveFilter, textTitle, textLabel, criticalTitle, criticalText,
        questionTitle, questionText;
    Qt::WindowFlags textFlags;
};

// A study whose active scene has a 1000 x 800 X-ray picture with a complete tracing of
// three landmarks, and a results table built as the panel builds it when it finishes.
class Reports : public ::testing::Test
{
protected:
    // A skip or a failed assertion in here keeps the test body from running, but TearDown still
    // runs. TearDown must therefore not touch the scene, picture or tracing pointers, which may
    // still be null.
    void SetUp() override
    {
        if (!HaveTools()) {
            SKIP_OR_FAIL("poppler-utils (pdftotext, pdfimages, pdftoppm) are needed");
        }
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(QString::fromStdWString(Settings().GetTemporaryFolder()));
        scene = study.GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        picture = new Mivo::Images::InternalImage(-1);
        QImage xRay(1000, 800, QImage::Format_RGB32);
        // Pure blue is what the surgery page test looks for when it finds the picture's edges on
        // the rendered page.
        xRay.fill(QColor(0, 0, 255));
        ASSERT_TRUE(picture->LoadFromFile(xRay, L"x-ray", L""));
        scene->internalImages.push_back(picture);
        // Index 0 selects the picture just added. The tests set -1 to get a scene without an
        // active X-ray and so without a tracing.
        scene->GetParameters().xRayIndex = 0;
        tracing = new Mivo::Cephalometry::Cephalometry(scene);
        tracing->name = L"Steiner lateral";
        picture->SetCephalometry(tracing);
        for (int i = 0; i < 3; ++i) {
            auto* p = new Mivo::Cephalometry::CephalometryPoint;
            p->id = i;
            p->position = Mivo::Math::Point(0, float(i), 0);
            p->placed = true;
            tracing->AppendPoint(p);
        }
        // One past the last index, as after the third click: no landmark is waiting. The undo
        // check later expects to come back to this 3.
        tracing->SetCurrentPointIndex(3);
        study.GetPersonalInformation()->firstName = L"Jan";
        study.GetPersonalInformation()->lastName = L"Kowalski";
        // The folders are there on purpose: the report has to print the file name alone.
        study.fileName = L"/records/patients/kowalski_2026.mvo";

        // The table functions take no table argument, so they all work on shared state. The calls
        // must come in this order, with each cell inside an open row and each row inside the open
        // table.
        Mivo::Utils::HtmlTableBegin();
        Mivo::Utils::HtmlRowBegin();
        for (const wchar_t* head : {L"Name", L"Value", L"Norm"})
            Mivo::Utils::HtmlHeaderCell(head);
        Mivo::Utils::HtmlRowEnd();
        Row(L"SNA", L"82.00", L"82.00");
        // A dash in place of a number, as for a value that could not be measured, has to reach the
        // PDF unchanged.
        Row(L"Wits", L"-", L"0.00");
        Mivo::Utils::HtmlTableEnd();
    }
    // Begins the shared table anew, so the next user does not continue the one built in SetUp.
    void TearDown() override { Mivo::Utils::HtmlTableBegin(); }

    static Mivo::ApplicationSettings::ApplicationSettings& Settings()
    {
        return Mivo::ApplicationSettings::ApplicationSettings::Instance();
    }
    static void Row(const wchar_t* name, const wchar_t* value, const wchar_t* norm)
    {
        Mivo::Utils::HtmlRowBegin();
        Mivo::Utils::HtmlCell(name, false);
        Mivo::Utils::HtmlCell(value, false);
        Mivo::Utils::HtmlCell(norm, false);
        Mivo::Utils::HtmlRowEnd();
    }
    // A picture of the views as the panel takes it: the page's width, a third as high.
    Mivo::Components::CephalometryViewShot Shot()
    {
        // Keeps the width it was asked for. As long as shotWidth is -1, the report has not taken a
        // picture. The function captures the fixture and must not be called after it is gone.
        return [this](int width) {
            shotWidth = width;
            QImage image(width, width / 3, QImage::Format_RGB32);
            image.fill(QColor(200, 60, 20));
            return image;
        };
    }
    // Contours get their letters in the order they are added, the first one being A. An empty list
    // is allowed and still gives a contour with its own line on the page.
    Mivo::Cephalometry::CephalometryContour* AddContour(const std::vector<Mivo::Math::Point>& points)
    {
        auto* contour = new Mivo::Cephalometry::CephalometryContour(tracing);
        for (const Mivo::Math::Point& p : points) {
            Mivo::Math::GeometryObjectPoint g;
            g.point = p;
            contour->points.push_back(g);
        }
        tracing->contours.push_back(contour);
        return contour;
    }
    // Paints the surgery page into a PDF at the given resolution (A4, whole paper).
    QString PaintSurgeryPage(int dpi)
    {
        // The name depends on the resolution alone, so a second call with the same value writes to
        // the same path. A test that checks for a missing file has to remove the earlier one
        // first.
        const QString pdf = dir.filePath(QStringLiteral("surgery%1.pdf").arg(dpi));
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Puts the origin at the corner of the paper. With margins, the pixel positions checked in
        // the tests would all be shifted.
        printer.setFullPage(true);
        printer.setResolution(dpi);
        printer.setOutputFileName(pdf);
        Mivo::Components::PaintCephalometrySurgeryReport(&printer, &study);
        return pdf;
    }

    QTemporaryDir dir;
    Mivo::Studies::Study study{true};
    Mivo::Geometry::Geometry* scene = nullptr;
    Mivo::Images::InternalImage* picture = nullptr;
    Mivo::Cephalometry::Cephalometry* tracing = nullptr;
    // Stays -1 until a view picture is requested.
    int shotWidth = -1;
};

// Follows a successful run from the save dialog to the opened file, then reads the PDF back with
// the poppler tools, as its layout cannot be checked from the call itself.
TEST_F(Reports, ResultPdfHoldsPatientModelAnalysisRowsAndTheViewPicture)
{
    Answers answers;
    // Given without a suffix, so the report has to add ".pdf" by itself.
    answers.path = dir.filePath(QStringLiteral("result"));
    answers.openAnswer = true;
    Mivo::Components::PrintCephalometryResultTableToFile(nullptr, &study, Shot());

    const QString pdf = answers.path + QStringLiteral(".pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // The order counts: the target is chosen first and the open question follows the writing. No
    // "name" appears, because the record has a patient's name.
    EXPECT_EQ(answers.asked, std::vector<QString>({"save", "question"}));
    EXPECT_EQ(answers.saveCaption, QStringLiteral("Save result"));
    EXPECT_EQ(answers.saveFilter, QStringLiteral("PDF file (*.pdf)"));
    EXPECT_EQ(answers.saveProposed,
              QString::fromStdWString(Settings().GetOpenPath()) + QStringLiteral("result.pdf"));
    EXPECT_EQ(answers.questionTitle, QStringLiteral("Open result file"));
    EXPECT_EQ(answers.questionText, QStringLiteral("Do you want to open the result file?"));
    ASSERT_EQ(answers.opened.size(), 1u);
    EXPECT_EQ(answers.opened[0], QUrl::fromLocalFile(pdf));

    KeepPage(pdf, QStringLiteral("cephalometry_result_pdf"));
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Jan Kowalski -- kowalski_2026.mvo"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Steiner lateral")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("SNA\\s+82\\.00\\s+82\\.00"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Wits\\s+-\\s+0\\.00"))));
    EXPECT_EQ(PdfImageCount(pdf), 1);
    EXPECT_GT(shotWidth, 600) << "the picture is asked for the page's width";
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdWString(Settings().GetTemporaryFolder()) +
                                   QStringLiteral("tmp_cephalometry.jpg")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"result.pdf"})) << "no temporary left";
    // Temporary files are usually created readable for their owner alone. A report that is written
    // to one and then moved into place would keep that restriction unless it is lifted.
    EXPECT_TRUE(QFile::permissions(pdf) & QFileDevice::ReadOther) << "a report to share, not a private file";

    // The table takes the document's size: a cell word is as tall as the patient line's.
    const QString boxes =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // A word that occurs more than once keeps the height of its last occurrence.
    std::map<QString, double> heights;
    const QRegularExpression word(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*yMax=\"([0-9.]+)\">([^<]+)</word>"));
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        heights[m.captured(3)] = m.captured(2).toDouble() - m.captured(1).toDouble();
    }
    // Checked before the lookups, because operator[] adds a missing word with height 0, and two
    // missing words would then compare as equal.
    ASSERT_TRUE(heights.count(QStringLiteral("Kowalski")) && heights.count(QStringLiteral("SNA")));
    EXPECT_NEAR(heights[QStringLiteral("SNA")], heights[QStringLiteral("Kowalski")], 0.5);
}

// Names and paths are put into a document that understands markup. If they went in unescaped, the
// tags would vanish from the page and an image tag could name a file to load.
TEST_F(Reports, InsertedTextsStayTextAndPullNoFileIn)
{
    const QString hostile = QStringLiteral("<img src='/etc/hostname'>");
    tracing->name = hostile.toStdWString();
    study.GetPersonalInformation()->firstName = L"<b>Jan</b>";
    study.fileName = L"/records/a&b<i>.mvo";
    Answers answers;
    answers.path = dir.filePath(QStringLiteral("shared.pdf"));
    Mivo::Components::PrintCephalometryResultTableToFile(nullptr, &study, Shot());

    KeepPage(answers.path, QStringLiteral("cephalometry_result_hostile_pdf"));
    const QString text = PdfText(answers.path);
    EXPECT_TRUE(text.contains(hostile)) << text.toStdString();
    // The tags, the ampersand and the angle brackets come out as typed, in the name as well as in
    // the model file.
    EXPECT_TRUE(text.contains(QStringLiteral("<b>Jan</b> Kowalski -- a&b<i>.mvo"))) << text.toStdString();
    EXPECT_EQ(PdfImageCount(answers.path), 1) << "only the view picture";
    EXPECT_TRUE(answers.opened.empty()) << "No to the open question opens nothing";
}

// The suffix is looked for in the file name alone: the dot in "dotted.folder/plain" does not
// count, so ".pdf" is added there. An existing suffix is kept whatever it is and in whatever case.
TEST_F(Reports, ChosenNameGetsPdfSuffixOnlyWithoutOne)
{
    const struct
    {
        const char* chosen;
        const char* written;
    } cases[] = {{"result", "result.pdf"},
                 {"Result.PDF", "Result.PDF"},
                 {"table.txt", "table.txt"},
                 {"dotted.folder/plain", "dotted.folder/plain.pdf"}};
    // The folder has to exist before the last case, as the report is not expected to create it.
    QDir(dir.path()).mkdir(QStringLiteral("dotted.folder"));
    for (const auto& c : cases) {
        Answers answers;
        answers.path = dir.filePath(QLatin1String(c.chosen));
        Mivo::Components::PrintCephalometryResultTableToFile(nullptr, &study, nullptr);
        // QFileInfo gives size 0 for a missing file, so one check covers both existence and
        // content.
        EXPECT_TRUE(QFileInfo(dir.filePath(QLatin1String(c.written))).size() > 0) << c.chosen;
        // Zero rather than -1 also shows that pdfimages could read the file, so even "table.txt"
        // holds a PDF.
        EXPECT_EQ(PdfImageCount(dir.filePath(QLatin1String(c.written))), 0)
            << "no picture without a view shot";
    }
}

// One of the two names is enough to avoid the prompt. Empty answers bring the prompt back, so two
// of them and a real name make three prompts, while a cancel ends the asking and the report is
// written without a name.
TEST_F(Reports, PatientNameIsAskedOnlyWhenTheRecordHasNone)
{
    const struct
    {
        const wchar_t* first;
        const wchar_t* last;
        std::vector<QString> typed; // answers of the prompt; a cancel after the last
        int prompts;
        const char* line;
    } cases[] = {
        {L"Jan", L"", {}, 0, "Jan -- Model file"},
        {L"", L"Nowak", {}, 0, "Nowak -- Model file"},
        {L"", L"", {"", "", "Anna Nowak"}, 3, "Anna Nowak -- Model file"},
        {L"", L"", {}, 1, "-- Model file"},
    };
    // Without a file name the patient line falls back to "Model file", which keeps the expected
    // texts short.
    study.fileName.clear();
    for (const auto& c : cases) {
        study.GetPersonalInformation()->firstName = c.first;
        study.GetPersonalInformation()->lastName = c.last;
        Answers answers;
        answers.names = c.typed;
        answers.path = dir.filePath(QStringLiteral("patient.pdf"));
        Mivo::Components::PrintCephalometryResultTableToFile(nullptr, &study, nullptr);
        EXPECT_EQ(std::count(answers.asked.begin(), answers.asked.end(), QStringLiteral("name")), c.prompts)
            << c.line;
        // The prompt's texts are recorded when it is called, so without a prompt they are still
        // empty.
        if (c.prompts > 0) {
            EXPECT_EQ(answers.textTitle, QStringLiteral("Patient's name"));
            EXPECT_EQ(answers.textLabel, QStringLiteral("Please enter patient's full name"));
            EXPECT_FALSE(answers.textFlags & Qt::WindowContextHelpButtonHint);
        }
        // simplified() removes the padding from "-layout", and the leading blank when the name is
        // empty. value(0) gives an empty string instead of failing when there is no text.
        const QString first = PdfText(answers.path).split('\n').value(0).simplified();
        EXPECT_EQ(first, QLatin1String(c.line));
    }
}

// The landmarks are checked before a dialog asks for a target, so the user is sent back to the
// open landmark without having chosen a file in vain.
TEST_F(Reports, UnplacedLandmarkBecomesCurrentAndNothingIsWritten)
{
    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    // The history is one for the whole program. Steps left by other tests would spoil the count of
    // one below.
    history.Clear();
    tracing->landmarks[2]->placed = false;
    Answers answers;
    answers.path = dir.filePath(QStringLiteral("never.pdf"));
    Mivo::Components::PrintCephalometryResultTableToFile(nullptr, &study, Shot());

    // No "save" in the list: the run stopped before asking for a target.
    EXPECT_EQ(answers.asked, std::vector<QString>({"critical"}));
    EXPECT_EQ(answers.criticalTitle, QStringLiteral("Cephalometry"));
    EXPECT_EQ(answers.criticalText, QStringLiteral("Can not finish. All points is not clicked"));
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 2);
    EXPECT_EQ(history.GetUndoCount(), 1) << "the new current landmark is one undo step";
    EXPECT_FALSE(QFileInfo::exists(answers.path));
    // The views were not pictured either.
    EXPECT_EQ(shotWidth, -1);
    // One undo takes the current index from 2 back to the 3 set in SetUp.
    history.Undo();
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 3);
    history.Clear();

    // A cancelled save dialog and a scene without a tracing: nothing more happens.
    tracing->landmarks[2]->placed = true;
    answers.asked.clear();
    // The empty path plays the cancelled dialog.
    answers.path.clear();
    Mivo::Components::PrintCephalometryResultTableToFile(nullptr, &study, Shot());
    EXPECT_EQ(answers.asked, std::vector<QString>({"save"}));
    scene->GetParameters().xRayIndex = -1;
    answers.asked.clear();
    Mivo::Components::PrintCephalometryResultTableToFile(nullptr, &study, Shot());
    // A null study is accepted and ends the call before a dialog appears.
    Mivo::Components::PrintCephalometryResultTableToFile(nullptr, nullptr, Shot());
    EXPECT_TRUE(answers.asked.empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(Reports, UnwritableTargetShowsAnErrorAndKeepsTheOldFile)
{
    // Either the folder refuses the new file, or the old file refuses its replacement.
    for (bool frozenFolder : {true, false}) {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("result.pdf"));
        ASSERT_TRUE(TestUtil::WriteAll(target, "the earlier result"));
        // Both rounds are needed. For a normal user a rename can replace a read-only file as long
        // as its folder is writable, so the second round checks that the old file's own permission
        // is respected.
        const QString frozen = frozenFolder ? folder.path() : target;
        if (!Freeze(frozen, true)) {
            SKIP_OR_FAIL("the target cannot be made unchangeable here");
        }
        Answers answers;
        answers.path = target;
        Mivo::Components::PrintCephalometryResultTableToFile(nullptr, &study, Shot());
        // Thawed before the checks and before the temporary folder is destroyed, since a frozen
        // folder or file could not be removed.
        Freeze(frozen, false);
        // After a failed write the open question is not asked.
        EXPECT_EQ(answers.asked, std::vector<QString>({"save", "critical"})) << frozenFolder;
        EXPECT_EQ(answers.criticalTitle, QStringLiteral("Cephalometry"));
        // The message has to name the target, so the user knows which file could not be written.
        EXPECT_TRUE(answers.criticalText.contains(target)) << answers.criticalText.toStdString();
        EXPECT_EQ(TestUtil::ReadAll(target), QByteArray("the earlier result"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"result.pdf"}))
            << "no temporary left";
    }
}

// The page's X is the negated y and its Y the negated z: y 3 and z -2 print as X -3.00 and Y 2.00.
// A zero must come out as 0.00, although negating 0.0f gives a negative zero that can print with a
// minus sign. The letter is 'A' plus n, so 26 gives '[', the character after 'Z'.
TEST(CephalometrySurgeryReportLine, LetterRotationAndTranslationOnThePageAxes)
{
    const struct
    {
        int n;
        float rotation, y, z;
        const char* line;
    } cases[] = {
        {0, 5.0f, 3.0f, -2.0f, "A: Rotation 5.00 angles. Translation X: -3.00 Y: 2.00"},
        {1, 0.0f, 0.0f, 0.0f, "B: Rotation 0.00 angles. Translation X: 0.00 Y: 0.00"},
        {25, -12.345f, -0.5f, 7.126f, "Z: Rotation -12.35 angles. Translation X: 0.50 Y: -7.13"},
        {26, 0.0f, 1.0f, 0.0f, "[: Rotation 0.00 angles. Translation X: -1.00 Y: 0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mivo::Components::CephalometrySurgeryReportLine(c.n, c.rotation, c.y, c.z),
                  QLatin1String(c.line));
}

TEST_F(Reports, SurgeryPageShowsPictureContoursAndTheirMoves)
{
    // Contour A: an outline from the picture's centre 50 units towards -y, moved +3 along
    // y and -2 along z and turned 5 degrees. B has one point, C none.
    Mivo::Cephalometry::CephalometryContour* moved =
        AddContour({Mivo::Math::Point(0, 0, 0), Mivo::Math::Point(0, -25, 0), Mivo::Math::Point(0, -50, 0)});
    Mivo::Math::Matrix placement;
    placement.Translate(0, 3, -2);
    placement.RotateX(5);
    moved->parameters.placement = placement;
    float rotation = 0, y = 0, z = 0;
    moved->GetPlacement(&rotation, &y, &z);
    // The sign of the angle depends on the conventions of the matrix and GetPlacement. If -5 comes
    // back, the placement is built again with the opposite turn, so the rest of the test can count
    // on a reported 5.
    if (std::abs(rotation + 5.0f) < 0.01f) {
        placement.SetIdentity();
        placement.Translate(0, 3, -2);
        placement.RotateX(-5);
        moved->parameters.placement = placement;
        moved->GetPlacement(&rotation, &y, &z);
    }
    // These three values are what the expected line of contour A is made of, so a mismatch stops
    // the test here and not at the text.
    ASSERT_NEAR(rotation, 5.0f, 0.01f);
    ASSERT_NEAR(y, 3.0f, 1e-4f);
    ASSERT_NEAR(z, -2.0f, 1e-4f);
    AddContour({Mivo::Math::Point(0, 40, 40)});
    AddContour({});

    // At 300 dots per inch A4 is 2480 x 3508: the picture is 1860 x 1488 at (310, 101).
    const QString pdf = PaintSurgeryPage(300);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("A: Rotation 5.00 angles. Translation X: -3.00 Y: 2.00")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("B: Rotation 0.00 angles. Translation X: 0.00 Y: 0.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("C: Rotation 0.00 angles. Translation X: 0.00 Y: 0.00")));
    EXPECT_EQ(PdfImageCount(pdf), 1);

    const QString raster = dir.filePath(QStringLiteral("surgery"));
    // Rendered at the resolution it was painted with, so one printer dot becomes one pixel of the
    // image and positions can be compared directly.
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "300", "-png", "-singlefile", pdf, raster}), 0);
    const QImage page(raster + QStringLiteral(".png"));
    ASSERT_EQ(page.width(), 2480);
    ASSERT_NEAR(page.height(), 3508, 1);
    // The limits leave room for the small colour shifts of compression and smoothing.
    const auto isBlue = [&](int px, int py) {
        const QColor c = page.pixelColor(px, py);
        return c.blue() > 200 && c.red() < 60 && c.green() < 60;
    };
    const auto isWhite = [&](int px, int py) { return page.pixelColor(px, py).lightness() > 240; };
    // The picture's edges.
    EXPECT_TRUE(isBlue(312, 103) && isBlue(2167, 1586) && isBlue(1240, 300));
    // The samples lie a few pixels outside each edge, while those above lie just inside. The right
    // edge is at 310 + 1860 = 2170 and the lower one at 101 + 1488 = 1589.
    EXPECT_TRUE(isWhite(306, 800) && isWhite(2174, 800) && isWhite(1240, 97) && isWhite(2000, 1593));
    // The outline of A: the centre is (1240, 845), one unit is 7.44 pixels; moved +3 along y
    // and -2 along z it runs to the right of the centre, about 15 pixels above it.
    int red = 0;
    // Thirteen columns from 1300 to 1540 are sampled, well inside the outline, which runs from
    // about 1218 to 1588. The turn moves its far end by 50 x sin 5, about 4.4 units or 32 pixels,
    // and the rows 790 to 929 cover that either way.
    for (int px = 1300; px < 1560; px += 20)
        for (int py = 790; py < 930; ++py) {
            const QColor c = page.pixelColor(px, py);
            // A one-pixel line, blended with the blue picture where it runs between pixels.
            if (c.red() > 100 && c.green() < 80) {
                ++red;
                // A column counts once, however many of its pixels are red.
                break;
            }
        }
    EXPECT_GE(red, 12) << "the outline crosses every sampled column";
    // The X axis from (330, 121) to the right.
    const QColor axis = page.pixelColor(380, 121);
    EXPECT_TRUE(axis.red() > 200 && axis.blue() < 120) << axis.name().toStdString();
    KeepPage(pdf, QStringLiteral("cephalometry_surgery_page"));
}

TEST_F(Reports, SurgeryPageWithoutPictureIsBlankAndWithoutTracingUnpainted)
{
    AddContour({Mivo::Math::Point(0, 0, 0), Mivo::Math::Point(0, 5, 5)});
    // 27 contours: the letters go on past 'Z', one line height apart below the picture.
    for (int i = 1; i < 27; ++i)
        AddContour({});
    QString text = PdfText(PaintSurgeryPage(96));
    EXPECT_TRUE(text.contains(QStringLiteral("[: Rotation"))) << text.toStdString();
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    // indexOf with a pattern matches the whole line, hence the blanks at the start and the ".*" at
    // the end.
    const int a = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*A: Rotation.*")));
    const int b = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*B: Rotation.*")));
    EXPECT_EQ(b, a + 1);

    // The picture object and its tracing remain, but these data give no image to draw. A page is
    // begun and stays empty, without the contour lines.
    picture->SetData(16, L"broken", L"");
    const QString blank = PaintSurgeryPage(96);
    ASSERT_TRUE(QFileInfo::exists(blank)) << "a page is painted";
    EXPECT_EQ(PdfText(blank).trimmed(), QString());
    EXPECT_EQ(PdfImageCount(blank), 0);

    scene->GetParameters().xRayIndex = -1;
    // The blank page lies at the same path and would otherwise be taken for a newly painted one.
    QFile::remove(blank);
    PaintSurgeryPage(96);
    EXPECT_FALSE(QFileInfo::exists(blank)) << "no tracing: nothing is painted";
    // A null printer has to be ignored. There is nothing to compare, as the call just has to
    // return.
    Mivo::Components::PaintCephalometrySurgeryReport(nullptr, &study);
}

TEST_F(Reports, SurgeryPreviewAsksThePanelForItsPage)
{
    AddContour({Mivo::Math::Point(0, 0, 0), Mivo::Math::Point(0, 10, 0)});
    SurgeryPanel panel(&study);
    int previews = 0;
    // Runs in place of the dialog's own loop. It captures locals of this test by reference, so the
    // table has to be reset before they go out of scope.
    GetCephalometryReportDialogs().preview = [&](QPrintPreviewDialog* preview) {
        ++previews;
        EXPECT_EQ(preview->size(), QSize(900, 600));
        EXPECT_EQ(preview->printer()->docName(), QStringLiteral("Cephalometry surgery report"));
        EXPECT_TRUE(preview->printer()->fullPage());
        EXPECT_EQ(preview->printer()->resolution(), QPrinter(QPrinter::ScreenResolution).resolution());
        // The shown preview asks for its page by itself.
        preview->show();
        // The paint request comes through the event loop, so events are processed until the first
        // one arrives, for ten seconds at most.
        QElapsedTimer wait;
        wait.start();
        while (panel.requests == 0 && wait.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        preview->hide();
        // The request also paints on any printer it is given.
        const QString pdf = dir.filePath(QStringLiteral("preview.pdf"));
        QPrinter file(QPrinter::ScreenResolution);
        file.setOutputFormat(QPrinter::PdfFormat);
        file.setOutputFileName(pdf);
        // Signals are public in Qt, so the test can emit this one with its own printer and check
        // that the panel's slot is connected to it.
        emit preview->paintRequested(&file);
        EXPECT_TRUE(
            PdfText(pdf).contains(QStringLiteral("A: Rotation 0.00 angles. Translation X: 0.00 Y: 0.00")));
    };
    Mivo::Components::PreviewCephalometrySurgeryReport(&panel, &study);
    GetCephalometryReportDialogs() = CephalometryReportDialogs();
    EXPECT_EQ(previews, 1);
    // At least one request came from showing the preview and one from the signal emitted above.
    EXPECT_GE(panel.requests, 2);

    // Without a tracing there is no preview.
    scene->GetParameters().xRayIndex = -1;
    // This replacement just counts, so a preview that opened by mistake would raise the number to
    // 2.
    GetCephalometryReportDialogs().preview = [&](QPrintPreviewDialog*) { ++previews; };
    Mivo::Components::PreviewCephalometrySurgeryReport(&panel, &study);
    GetCephalometryReportDialogs() = CephalometryReportDialogs();
    EXPECT_EQ(previews, 1);
}

} // namespace

#include "cephalometryreports_test.moc"
