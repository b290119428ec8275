// The cephalometry panel on a study of its own: the definition list of the working folder,
// the landmark list, the start of a tracing with its questions and undo step, the results
// table of a finish and of a comparison, the superimposition of a shifted tracing, the
// adjustment sliders and the controls that must not act while the panel refreshes.
#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometrypoint.h"
#include "cephalometry/cephalometryscenepart.h"
#include "components/measurements/harmonyboxwidget.h"
#include "components/pictures/picturelistview.h"
#include "components/tabwidgets/cephalometrytabwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "mainwindow/modalsequence.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "utils/htmltable.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBox>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Cephalometry::Cephalometry;
using Mivo::Cephalometry::CephalometryFunction;
using Mivo::Cephalometry::CephalometryPoint;
using Mivo::Components::CephalometryTabWidget;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

Mivo::ApplicationSettings::ApplicationSettings& CephalometryPanelTestSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// The path is read from the settings on every call and converted to QString, because the settings
// keep it as a wide string.
QString CephalometryPanelTestFolder()
{
    return QString::fromStdWString(CephalometryPanelTestSettings().GetCephalometryFolder());
}

// Empties the working folder and fills it with these entries (a name ending in "/" is a
// folder); a name given with a source copies that test definition.
void FillFolder(const std::vector<std::pair<QString, QString>>& entries)
{
    // Everything in the configured folder is deleted, so the settings must already point at a
    // scratch folder when a test calls this.
    QDir(CephalometryPanelTestFolder()).removeRecursively();
    QDir().mkpath(CephalometryPanelTestFolder());
    for (const auto& entry : entries) {
        const QString target = QDir(CephalometryPanelTestFolder()).filePath(entry.first);
        // The trailing slash is tested first, so a folder entry ignores its source. An entry with
        // neither slash nor source becomes a one-character file, which is enough to be listed but
        // is no definition to load.
        if (entry.first.endsWith(QLatin1Char('/')))
            QDir().mkpath(target);
        else if (!entry.second.isEmpty())
            QFile::copy(TestUtil::DataPath(QStringLiteral("ceph/") + entry.second), target);
        else
            TestUtil::WriteAll(target, "x");
    }
}

// Collects the rows in the order shown, so comparing the result with a list checks the sorting as
// well as the content.
QStringList CephalometryPanelTestRows(QComboBox* box)
{
    QStringList rows;
    for (int i = 0; i < box->count(); ++i)
        rows << box->itemText(i);
    return rows;
}

// Answers the question boxes in turn with the given buttons.
std::function<void(QWidget*)> Answer(QMessageBox::StandardButton button)
{
    // Returns one handler for one modal window; a sequence takes one per expected window. The
    // button must be one the message box really has, since button() gives null for others. A modal
    // of another kind is closed, so that the test does not hang on it.
    return [button](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(button)->click();
        else
            modal->close();
    };
}

// Gives each test a fresh study, its first model set as the scene, and a new panel. The undo
// history and the HTML table live outside the fixture and outlast a test, so they are reset here
// rather than relied on to be empty.
class CephalometryPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // Empties the shared HTML table, so that text found there later was written by the test
        // itself.
        Mivo::Utils::HtmlTableBegin();
        // The scene is borrowed from the study and is valid only as long as the study member
        // lives.
        scene = study.GetGeometry(0);
        ASSERT_NE(scene, nullptr);
        study.SetActiveGeometry(0);
        panel.reset(new CephalometryTabWidget(nullptr));
    }
    void TearDown() override
    {
        // The panel goes first, while the study and scene it was refreshed from still exist. The
        // history is cleared next, also before the study member is destroyed.
        panel.reset();
        HistoryManager::Instance().Clear();
    }

    // Appends a small in-memory picture to the scene, so no image file is needed. Its place in
    // internalImages is the number that xRayIndex refers to: the first picture added is 0, the
    // second 1. The returned pointer is the same one the scene's list holds.
    Mivo::Images::InternalImage* AddPicture(bool calibrated)
    {
        auto* picture = new Mivo::Images::InternalImage(-1);
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::gray);
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a pointer.
        EXPECT_TRUE(picture->LoadFromFile(image, L"Picture", L""));
        picture->calibrated = calibrated;
        scene->internalImages.push_back(picture);
        return picture;
    }

    // A tracing of the given landmarks (function 0 by hand, else constructed), all placed,
    // the walk ended.
    Cephalometry* AddTracing(Mivo::Images::InternalImage* picture, const std::vector<Point>& points,
                             const Point& shift = Point(0, 0, 0))
    {
        // Ids, names and signs follow the position in the list, so landmark 1 is P1 with sign S1.
        // The function field is not set here; a test that needs a constructed landmark sets it
        // afterwards.
        auto* tracing = new Cephalometry(scene);
        for (size_t i = 0; i < points.size(); ++i) {
            auto* p = new CephalometryPoint;
            p->id = int(i);
            p->name = L"P" + std::to_wstring(i);
            p->sign = L"S" + std::to_wstring(i);
            // The shift moves all landmarks alike, which gives a second tracing whose landmarks
            // match the first one by one.
            p->position = points[i] + shift;
            p->placed = true;
            tracing->AppendPoint(p);
        }
        // An index one past the last landmark means that no landmark is waiting to be placed: with
        // three points the index is 3.
        tracing->SetCurrentPointIndex(int(points.size()));
        picture->SetCephalometry(tracing);
        return tracing;
    }

    // Appends one row of the analysis. The task number selects the kind of calculation, and a1 to
    // a3 are landmark numbers, with -1 for an input that is not given. The norm goes into exp and
    // the deviation into dev, the two values a grade is worked out from.
    static void AddFunction(Cephalometry* tracing, const wchar_t* name, const wchar_t* sign, int task, int a1,
                            int a2, int a3, float norm, float dev, bool angle = false)
    {
        auto* f = new CephalometryFunction;
        f->name = name;
        f->sign = sign;
        f->task = task;
        f->arg1 = a1;
        f->arg2 = a2;
        f->arg3 = a3;
        // No test here needs a fourth input, so it is set to -1 rather than left to point at
        // landmark 0.
        f->arg4 = -1;
        f->exp = norm;
        f->dev = dev;
        f->angle = angle;
        tracing->AppendFunction(f);
    }

    // Members are destroyed in reverse order, so with the study declared first the panel would
    // still go before it, even if TearDown did not reset it.
    Mivo::Studies::Study study{true};
    Mivo::Geometry::Geometry* scene = nullptr;
    std::unique_ptr<CephalometryTabWidget> panel;
};

// The grade counts whole deviations between value and norm, in either direction. 12.5 against 10
// with deviation 1 is 2.5 away and gets two stars; 6 against 10 with deviation 2 is 4 away, also
// two. Less than one deviation gives an empty text, and so does a deviation of 0, which can not be
// divided by. Beyond four stars the rest shows as "(*)", as for 16.0, which is six away.
TEST(CephalometryPanelGrade, StarsPerWholeDeviation)
{
    struct Row
    {
        float value, norm, deviation;
        const char* grade;
    } rows[] = {{12.5f, 10, 1, "**"}, {16.0f, 10, 1, "****(*)"}, {10.5f, 10, 1, ""},
                {12.5f, 10, 0, ""},   {14.5f, 10, 1, "****"},    {6.0f, 10, 2, "**"}};
    for (const Row& r : rows)
        EXPECT_EQ(CephalometryTabWidget::StarGrade(r.value, r.norm, r.deviation),
                  QString::fromLatin1(r.grade))
            << r.value;
}

TEST_F(CephalometryPanel, DefinitionListIsSortedFilesOnlyAndFollowsTheFolder)
{
    // The entries are given out of order and mix the cases the list must tell apart: another
    // extension, an upper-case extension, and a folder whose name ends like a definition.
    FillFolder({{"b.xml", ""}, {"notes.txt", ""}, {"a.xml", ""}, {"C.XML", ""}, {"d.xml/", ""}});
    // Without a study: the files are listed, the edit action follows the row, start waits.
    panel->Update(nullptr);
    QComboBox* box = panel->GetDefinitionComboBox();
    // C.XML comes last, so the sort ignores case; sorting by character code would put the capital
    // C first.
    EXPECT_EQ(CephalometryPanelTestRows(box), (QStringList{"a.xml", "b.xml", "C.XML"}));
    // The paths run parallel to the rows, so the same index serves both. The size is asserted
    // because the next line reads element 1.
    ASSERT_EQ(panel->GetDefinitionPaths().size(), 3u);
    EXPECT_EQ(QString::fromStdWString(panel->GetDefinitionPaths()[1]), QDir(CephalometryPanelTestFolder()).filePath("b.xml"));
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_TRUE(panel->GetEditAction()->isEnabled());
    EXPECT_TRUE(panel->GetCreateAction()->isEnabled());
    // A chosen definition is not enough to start: without a study there is no scene to trace on.
    EXPECT_FALSE(panel->GetStartButton()->isEnabled());
    EXPECT_EQ(panel->GetLandmarkList()->count(), 0);

    // With a study the chosen row stays chosen over a refresh and start is offered.
    panel->Update(&study);
    // The row is moved off 0 first, since a refresh that fell back to the first row would
    // otherwise go unnoticed.
    box->setCurrentIndex(2);
    panel->Update(&study);
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_TRUE(panel->GetStartButton()->isEnabled());

    // A folder of one file makes it current; an empty one leaves nothing to start.
    FillFolder({{"only.xml", ""}});
    panel->Update(&study);
    // The folder is read again on refresh: the two files that are gone leave the list, and the
    // former row 2 no longer exists, so row 0 takes over.
    EXPECT_EQ(CephalometryPanelTestRows(box), QStringList{"only.xml"});
    EXPECT_EQ(box->currentIndex(), 0);
    FillFolder({});
    panel->Update(&study);
    EXPECT_EQ(box->count(), 0);
    // An empty box has the current index -1, so code that looks up a path by this index must
    // expect it.
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_FALSE(panel->GetStartButton()->isEnabled());
    EXPECT_FALSE(panel->GetEditAction()->isEnabled());
}

TEST_F(CephalometryPanel, LandmarkListColoursAndStepButtons)
{
    Mivo::Images::InternalImage* picture = AddPicture(true);
    // The panel finds the tracing through the picture that xRayIndex names, so this has to be set
    // before the refresh.
    scene->GetParameters().xRayIndex = 0;
    Cephalometry* tracing =
        AddTracing(picture, {Point(0, 0, 0), Point(0, 1, 0), Point(0, 2, 0), Point(0, 3, 0)});
    // A constructed landmark is calculated and not clicked, so it gets no row: four landmarks give
    // three rows, and row 1 shows P2.
    tracing->landmarks[1]->function = 1; // B is constructed
    tracing->landmarks[2]->placed = false;
    tracing->landmarks[3]->placed = false;
    // The current index counts all landmarks, including constructed ones. Index 2 is therefore P2,
    // although it stands in row 1 of the list.
    tracing->SetCurrentPointIndex(2);
    panel->GetToolBox()->setCurrentIndex(1);
    panel->Update(&study);
    QListWidget* list = panel->GetLandmarkList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("P0 [ S0 ]"));
    // Green marks a placed landmark, red the current one that is still to be placed, and black one
    // that the walk has not reached.
    EXPECT_EQ(list->item(0)->foreground().color(), QColor(0, 180, 0));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("P2 [ S2 ]"));
    EXPECT_EQ(list->item(1)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(list->item(2)->foreground().color(), QColor(Qt::black));
    EXPECT_TRUE(panel->GetNextButton()->isEnabled());
    EXPECT_TRUE(panel->GetPreviousButton()->isEnabled());

    // The walk ended on a placed last landmark: no next step. At the start: no previous.
    tracing->landmarks[2]->placed = true;
    tracing->landmarks[3]->placed = true;
    tracing->SetCurrentPointIndex(4);
    panel->Update(&study);
    EXPECT_FALSE(panel->GetNextButton()->isEnabled());
    tracing->SetCurrentPointIndex(0);
    panel->Update(&study);
    EXPECT_FALSE(panel->GetPreviousButton()->isEnabled());

    // Without a tracing the page goes back to the choice of analysis.
    picture->SetCephalometry(nullptr);
    panel->Update(&study);
    // The toolbox was on page 1, so the refresh itself moves it back to page 0 when the picture
    // has no tracing.
    EXPECT_EQ(panel->GetToolBox()->currentIndex(), 0);
}

TEST_F(CephalometryPanel, StartOverACompleteTracingAsksAndIsOneUndoStep)
{
    // The unparsable definition is copied under an ordinary name, so it is listed like the others
    // and fails only when it is loaded.
    FillFolder({{"lateral.xml", "lateral.xml"}, {"broken.xml", "unparsable.xml"}});
    Mivo::Images::InternalImage* picture = AddPicture(true);
    scene->GetParameters().xRayIndex = 0;
    // Its single landmark is placed and the walk has ended, so the tracing counts as complete and
    // starting over it must ask.
    Cephalometry* old = AddTracing(picture, {Point(0, 0, 0)});
    panel->Update(&study);
    QComboBox* box = panel->GetDefinitionComboBox();
    // The row is looked up by name because broken.xml sorts before lateral.xml.
    box->setCurrentIndex(CephalometryPanelTestRows(box).indexOf("lateral.xml"));

    {
        // The answers are set up before the click, so that they are ready when the question opens.
        ModalSequence answers({Answer(QMessageBox::No)});
        panel->GetStartButton()->click();
        ASSERT_TRUE(answers.WaitDone());
        EXPECT_EQ(answers.titles, QStringList{"Overwrite"});
    }
    // Declining leaves the same tracing object on the picture and records nothing to undo.
    EXPECT_EQ(picture->GetCephalometry(), old);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    {
        ModalSequence answers({Answer(QMessageBox::Yes)});
        panel->GetStartButton()->click();
        ASSERT_TRUE(answers.WaitDone());
    }
    Cephalometry* started = picture->GetCephalometry();
    ASSERT_NE(started, nullptr);
    EXPECT_NE(started, old);
    EXPECT_EQ(started->GetName(), L"Lateral analysis");
    EXPECT_EQ(panel->GetAnalysisNameLabel()->text(), QStringLiteral("Lateral analysis"));
    EXPECT_EQ(panel->GetToolBox()->currentIndex(), 1);
    EXPECT_EQ(started->GetCurrentPointIndex(), 0);
    // Replacing the tracing is one step however much the start sets up, so a single undo takes the
    // user back.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    // The pointers are compared, so undo and redo must bring back the very objects and not copies.
    // Both tracings therefore have to stay alive while the step is in the history.
    EXPECT_EQ(picture->GetCephalometry(), old);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(picture->GetCephalometry(), started);

    // A definition that does not load: the message, the picture keeps its tracing and the
    // history is as it was.
    HistoryManager::Instance().Clear();
    panel->Update(&study);
    box->setCurrentIndex(CephalometryPanelTestRows(box).indexOf("broken.xml"));
    {
        ModalSequence answers({Answer(QMessageBox::Ok)});
        panel->GetStartButton()->click();
        ASSERT_TRUE(answers.WaitDone());
        EXPECT_EQ(answers.texts, QStringList{"Can not load cephalometry due to invalid XML file"});
    }
    // Loading fails before anything is replaced, so there is neither a half-built tracing nor an
    // undo step that would change nothing.
    EXPECT_EQ(picture->GetCephalometry(), started);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// Choosing the picture and starting the tracing are separate undo steps. When the overwrite
// question is answered with No, the choice stands and is the only thing to undo.
TEST_F(CephalometryPanel, PictureChoiceStoppedAtTheOverwriteQuestionIsUndoneAlone)
{
    FillFolder({{"lateral.xml", "lateral.xml"}});
    AddPicture(true);
    Mivo::Images::InternalImage* traced = AddPicture(true);
    Cephalometry* old = AddTracing(traced, {Point(0, 0, 0)});
    // With no X-ray chosen yet, the start has to ask for a picture first, which this test depends
    // on.
    ASSERT_EQ(scene->GetParameters().xRayIndex, -1);
    panel->Update(&study);
    // Picks row 1, the picture that already has a tracing, so that the overwrite question follows.
    // The button is found by its text, and clicking it ends the dialog.
    const auto pickSecond = [](QWidget* modal) {
        auto* list = modal->findChild<QListView*>(QStringLiteral("PickCephalometryPictureList"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->model()->rowCount(), 2);
        list->setCurrentIndex(list->model()->index(1, 0));
        for (QPushButton* button : modal->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Apply"))
                button->click();
    };
    ModalSequence answers({pickSecond, Answer(QMessageBox::No)});
    panel->GetStartButton()->click();
    ASSERT_TRUE(answers.WaitDone());
    EXPECT_EQ(answers.titles, (QStringList{"Pick picture", "Overwrite"}));
    EXPECT_EQ(scene->GetParameters().xRayIndex, 1);
    EXPECT_EQ(traced->GetCephalometry(), old);
    // The one step is the change of xRayIndex from -1 to 1; the declined start adds none.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene->GetParameters().xRayIndex, -1);
    EXPECT_EQ(traced->GetCephalometry(), old);
}

TEST_F(CephalometryPanel, FinishTableOnAnUncalibratedPictureAndTheComparisonTable)
{
    Mivo::Images::InternalImage* picture = AddPicture(false);
    scene->GetParameters().xRayIndex = 0;
    // The landmarks form a right angle at the origin: P1 lies 12.5 along y and P2 lies 10 along z.
    // The distance from P0 to P1 is thus 12.5 and the angle at P0 is 90 degrees.
    Cephalometry* tracing = AddTracing(picture, {Point(0, 0, 0), Point(0, 12.5f, 0), Point(0, 0, 10)});
    AddFunction(tracing, L"Heading <i>", L"", 7, 0, 0, 0, 0, 0);
    AddFunction(tracing, L"Length", L"L", 1, 0, 1, -1, 10, 1);
    // The middle argument is the corner of the angle, here P0. The result of 90 against a norm of
    // 80 with deviation 5 is two deviations away, hence the "**" expected below.
    AddFunction(tracing, L"Angle", L"SNA", 4, 1, 0, 2, 80, 5, true);
    AddFunction(tracing, L"Turn", L"T", 10, 1, 0, 2, 0, 1);
    // The second landmark is -1, so the distance has no end point and can not be calculated.
    AddFunction(tracing, L"Missing", L"M", 1, 0, -1, -1, 10, 1);
    panel->Update(&study);

    {
        ModalSequence answers({Answer(QMessageBox::No)});
        panel->GetFinishButton()->click();
        ASSERT_TRUE(answers.WaitDone());
        EXPECT_EQ(answers.titles, QStringList{"Results"});
    }
    // The table text is read from the shared buffer after the results window has been answered, so
    // it is what the finish left there.
    const QString table = QString::fromStdWString(Mivo::Utils::GetHtmlTable());
    EXPECT_EQ(table.count(QStringLiteral("<th>LP</th>")), 1);
    // Kind 7: number and bold name only; its text is escaped.
    EXPECT_TRUE(table.contains(QStringLiteral("<tr><td>1</td><td><b>Heading &lt;i&gt;</b></td></tr>")))
        << qPrintable(table);
    // A distance without calibration: value and grade "-".
    EXPECT_TRUE(table.contains(QStringLiteral(
        "<td>2</td><td>Length</td><td>L</td><td>mm</td><td>-</td><td>10.00</td><td>1.00</td><td>-</td>")));
    // An angle: value and grade.
    EXPECT_TRUE(table.contains(
        QStringLiteral("<td>SNA</td><td>deg</td><td>90.00</td><td>80.00</td><td>5.00</td><td>**</td>")));
    // Kind 10: its value, no grade.
    EXPECT_TRUE(table.contains(QRegularExpression(
        QStringLiteral("<td>T</td><td>deg</td><td>-?90.00</td><td>0.00</td><td>1.00</td><td>-</td>"))));
    // A missing input is "-", never 0.
    EXPECT_TRUE(table.contains(QStringLiteral("<td>Missing</td><td>M</td><td>mm</td><td>-</td>")));
    EXPECT_TRUE(panel->GetResultsFileButton()->isEnabled());
    EXPECT_EQ(panel->GetHarmonyBox(), nullptr) << "not a Hasund analysis";
    // The harmony values are filled on every finish, even when no box is shown. The angle signed
    // SNA goes into element 0.
    EXPECT_FLOAT_EQ(panel->GetHarmonyValues()[0], 90.0f);

    // The comparison table: kind 10 is "-" without calibration, a part per tracing, each
    // followed by an empty row start.
    {
        ModalSequence answers({Answer(QMessageBox::No)});
        panel->CompareValuesActionTriggered();
        ASSERT_TRUE(answers.WaitDone());
    }
    // No compared tracing is set yet, so the table holds only the part of the current one.
    QString compared = QString::fromStdWString(Mivo::Utils::GetHtmlTable());
    EXPECT_EQ(compared.count(QStringLiteral("<th>LP</th>")), 1);
    EXPECT_TRUE(compared.contains(QStringLiteral("<td>T</td><td>deg</td><td>-</td>")));
    EXPECT_TRUE(compared.endsWith(QStringLiteral("<tr><tr></table>"))) << qPrintable(compared.right(60));
    // Comparing the tracing with itself is enough here, because the check is only that a second
    // part with its own header appears.
    Mivo::Cephalometry::PartOf(scene).SetCompareCephalometry(tracing);
    {
        ModalSequence answers({Answer(QMessageBox::No)});
        panel->CompareValuesActionTriggered();
        ASSERT_TRUE(answers.WaitDone());
    }
    compared = QString::fromStdWString(Mivo::Utils::GetHtmlTable());
    EXPECT_EQ(compared.count(QStringLiteral("<th>LP</th>")), 2);
    // The scene's link to the compared tracing is taken back, so the comparison does not outlast
    // the check.
    Mivo::Cephalometry::PartOf(scene).SetCompareCephalometry(nullptr);
    panel->HideWindows();
}

TEST_F(CephalometryPanel, HasundInTheNameOpensTheHarmonyBoxAndUseRHasNoFinish)
{
    Mivo::Images::InternalImage* picture = AddPicture(true);
    scene->GetParameters().xRayIndex = 0;
    Cephalometry* tracing = AddTracing(picture, {Point(0, 0, 0), Point(0, 12.5f, 0), Point(0, 0, 10)});
    AddFunction(tracing, L"Angle", L"SNB", 4, 1, 0, 2, 80, 5, true);
    panel->Update(&study);
    // The name decides whether the box opens. "Hasund" may stand anywhere in it, but the match is
    // case sensitive, so the lower-case name gets no box.
    struct Row
    {
        const wchar_t* name;
        bool box;
    } rows[] = {{L"Analysis after Hasund", true}, {L"hasund lower case", false}};
    for (const Row& row : rows) {
        tracing->name = row.name;
        ModalSequence answers({Answer(QMessageBox::No)});
        panel->FinshCephalometryClickedSlot();
        ASSERT_TRUE(answers.WaitDone());
        // The box may remain as a hidden object after the first round, so both a null pointer and
        // an invisible box count as not opened.
        EXPECT_EQ(panel->GetHarmonyBox() != nullptr && panel->GetHarmonyBox()->isVisible(), row.box);
        if (row.box) {
            // The same 90 degree angle as in the table test, now signed SNB, lands in element 4:
            // the sign selects the slot, not the place in the function list.
            EXPECT_FLOAT_EQ(panel->GetHarmonyValues()[4], 90.0f) << "SNB";
        }
        // Hidden between the rounds; otherwise the box left open by the first name would make the
        // second row fail.
        if (panel->GetHarmonyBox())
            panel->GetHarmonyBox()->hide();
    }

    // An analysis without a finishing step: nothing happens, nothing is asked.
    Mivo::Utils::HtmlTableBegin();
    tracing->useR = true;
    panel->FinshCephalometryClickedSlot();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The table was emptied just before, so a header found here could only come from this call.
    EXPECT_EQ(Mivo::Utils::GetHtmlTable().find(L"<th>"), std::wstring::npos);
}

TEST_F(CephalometryPanel, SuperimposingAShiftedTracingTranslatesItBack)
{
    // All points have x 0, since a tracing lies in the y-z plane.
    const std::vector<Point> points = {Point(0, 0, 0), Point(0, 20, 5), Point(0, 3, 30)};
    Mivo::Images::InternalImage* first = AddPicture(true);
    Mivo::Images::InternalImage* second = AddPicture(true);
    Mivo::Images::InternalImage* unfinished = AddPicture(true);
    AddTracing(first, points);
    Cephalometry* shifted = AddTracing(second, points, Point(0, 5, 5));
    // With one landmark not placed this tracing is incomplete, so three pictures give only two
    // tiles in each list.
    AddTracing(unfinished, points)->landmarks[1]->placed = false;
    scene->GetParameters().xRayIndex = 0;
    panel->Update(&study);
    // Opening this page has two effects that the next lines rely on: it switches the comparison
    // drawing on and fills both picture lists.
    panel->GetToolBox()->setCurrentIndex(2);
    EXPECT_TRUE(Mivo::Cephalometry::PartOf(scene).cephalometryComparison);
    ASSERT_EQ(panel->GetCurrentPictureList()->GetTiles().size(), 2u) << "complete tracings only";
    ASSERT_EQ(panel->GetComparedPictureList()->GetTiles().size(), 2u);
    panel->GetCurrentPictureList()->Select(0, false);
    panel->GetComparedPictureList()->Select(1, false);
    // Builds a handler that chooses the same row in both landmark lists, so that the two tracings
    // are matched by one landmark and its twin.
    const auto pair = [](int row) {
        return [row](QWidget* modal) {
            auto* current = modal->findChild<QListWidget*>(QStringLiteral("CurrentLandmarks"));
            auto* compared = modal->findChild<QListWidget*>(QStringLiteral("ComparedLandmarks"));
            ASSERT_TRUE(current && compared);
            current->setCurrentRow(row);
            compared->setCurrentRow(row);
            for (QPushButton* button : modal->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("Choose"))
                    button->click();
        };
    };
    // Two pairs are needed, one dialog each: one pair fixes the shift and the line between the two
    // fixes the turn. Here the tracings differ by a shift alone, so no turn may appear in the
    // matrix.
    ModalSequence answers({pair(0), pair(2)});
    panel->CompareActionTriggered();
    ASSERT_TRUE(answers.WaitDone());
    EXPECT_EQ(answers.titles,
              (QStringList{"Choose first calibration point", "Choose second calibration point"}));
    // The compared tracing receives the placement, while the current one remains the X-ray at
    // index 0.
    EXPECT_EQ(Mivo::Cephalometry::PartOf(scene).GetCompareCephalometry(), shifted);
    EXPECT_EQ(scene->GetParameters().xRayIndex, 0);
    const Mivo::Math::Matrix& m = shifted->placementMatrix;
    Mivo::Math::Matrix expected;
    expected.SetIdentity();
    expected.Translate(0, -5, -5);
    // All 16 elements are compared, so an unwanted turn or scale would show as well as a wrong
    // shift.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m.m[i], expected.m[i], 1e-5) << i;
    EXPECT_NEAR(shifted->placementOffset.x, 0.0f, 1e-5);
    EXPECT_NEAR(shifted->placementOffset.y, 0.0f, 1e-5);
    EXPECT_NEAR(shifted->placementOffset.z, 0.0f, 1e-5);
    // Each landmark of the compared tracing lands on its twin.
    const Point placed = shifted->landmarks[1]->position.Transform(m) + shifted->placementOffset;
    // P1 is at (0, 25, 10) in the shifted tracing, and moving it by -5 in y and z gives (0, 20,
    // 5), its place in the current one.
    EXPECT_NEAR(placed.y, 20.0f, 1e-4);
    EXPECT_NEAR(placed.z, 5.0f, 1e-4);

    // Leaving the page ends the comparison drawing.
    panel->GetToolBox()->setCurrentIndex(1);
    EXPECT_FALSE(Mivo::Cephalometry::PartOf(scene).cephalometryComparison);
}

TEST_F(CephalometryPanel, RefreshActsOnNothingAndKeepsTheRedoList)
{
    Mivo::Images::InternalImage* picture = AddPicture(true);
    scene->GetParameters().xRayIndex = 0;
    Cephalometry* tracing = AddTracing(picture, {Point(0, 0, 0)});
    // Two end points make one help line. The same variable is used for both: first with its
    // default position, then with a point 10 along y.
    Mivo::Math::GeometryObjectPoint end;
    end.typeCode = -1;
    tracing->AddHelpLinePoint(end);
    end.point = Point(0, 10, 0);
    tracing->AddHelpLinePoint(end);
    // The counts below start from zero, whatever the setup may have recorded.
    HistoryManager::Instance().Clear();
    panel->GetToolBox()->setCurrentIndex(1);
    panel->Update(&study);

    // The move-along box: a click is one step; undo, then a refresh, keeps the redo.
    QCheckBox* along = panel->GetMoveAlongCheckBox();
    ASSERT_FALSE(along->isChecked());
    along->click();
    EXPECT_TRUE(tracing->moveAlongHelpLine);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(tracing->moveAlongHelpLine);
    panel->Update(&study);
    // The refresh sets the box to match the tracing. If that were taken for a click, it would
    // record a new step and the redo list would be lost.
    EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 1);
    EXPECT_FALSE(along->isChecked());

    // Sliders: a refresh fills them without touching the scene; a drag changes the scene
    // without history, the release records one step; a reset shows the neutral values.
    Mivo::Cephalometry::PartOf(scene).SetCephalometryAdjustments(10, 120, 90, 200, 150, false);
    panel->Update(&study);
    // The five values all differ, so a slider filled from the wrong setting would be noticed.
    EXPECT_EQ(panel->GetSlider(0)->value(), 10);
    EXPECT_EQ(panel->GetSlider(1)->value(), 120);
    EXPECT_EQ(panel->GetSlider(2)->value(), 90);
    EXPECT_EQ(panel->GetSlider(3)->value(), 200);
    EXPECT_EQ(panel->GetSlider(4)->value(), 150);
    EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 1);
    // Setting the value from code stands for a drag: the scene follows at once, but nothing is
    // recorded, so a long drag does not fill the history with steps.
    panel->GetSlider(0)->setValue(-20);
    EXPECT_EQ(Mivo::Cephalometry::PartOf(scene).GetBrightness(), -20);
    // Moving one slider must hand back the other four settings as they were, not as defaults.
    EXPECT_EQ(Mivo::Cephalometry::PartOf(scene).GetContrast(), 120);
    EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 1);
    // Calls the release handler directly, as no mouse is involved. The undo list was empty after
    // the undo above, so the drag becomes step 1.
    panel->SliderRelased();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    panel->GetResetAdjustmentsButton()->click();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    panel->Update(&study);
    // Brightness is an offset, so its neutral value is 0; the other four are percentages of
    // normal, with 100 as neutral.
    const int neutral[5] = {0, 100, 100, 100, 100};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel->GetSlider(i)->value(), neutral[i]) << i;
    // Undoing the reset returns to the state after the drag, with brightness -20 and not the 10
    // from before it. The drag is a step of its own.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Mivo::Cephalometry::PartOf(scene).GetBrightness(), -20);
    EXPECT_EQ(Mivo::Cephalometry::PartOf(scene).GetCephalometryPointSize(), 200);

    // A show switch clicked twice is back where it was.
    const bool shown = Mivo::Cephalometry::PartOf(scene).cephalometryShowLines;
    panel->ShowLinesActionTriggered();
    EXPECT_NE(Mivo::Cephalometry::PartOf(scene).cephalometryShowLines, shown);
    panel->ShowLinesActionTriggered();
    EXPECT_EQ(Mivo::Cephalometry::PartOf(scene).cephalometryShowLines, shown);

    // The help line list mirrors the tracing's lines.
    ASSERT_EQ(panel->GetHelpLinesList()->count(), 1);
    EXPECT_EQ(panel->GetHelpLinesList()->item(0)->text(),
              QString::fromStdWString(tracing->GetCurrentHelpLineName()));
}

TEST_F(CephalometryPanel, UncalibratedStartStepsAndAFinishWithALandmarkMissing)
{
    FillFolder({{"lateral.xml", "lateral.xml"}});
    Mivo::Images::InternalImage* picture = AddPicture(false);
    scene->GetParameters().xRayIndex = 0;
    panel->Update(&study);
    {
        // Without calibration the tracing starts all the same.
        ModalSequence answers({Answer(QMessageBox::No)});
        // Answering No to the calibration question only skips the calibration: the tracing is
        // created and the picture stays uncalibrated.
        panel->GetStartButton()->click();
        ASSERT_TRUE(answers.WaitDone());
        EXPECT_EQ(answers.titles, QStringList{"Calibration"});
    }
    Cephalometry* tracing = picture->GetCephalometry();
    ASSERT_NE(tracing, nullptr);
    EXPECT_FALSE(picture->calibrated);
    EXPECT_EQ(QString::fromStdWString(panel->GetCurrentDefinitionPath()),
              QDir(CephalometryPanelTestFolder()).filePath("lateral.xml"));
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // Next and previous: one step each, with the landmark-placing mode.
    panel->Update(&study);
    // The second click comes without a refresh in between, so the step is taken from the tracing's
    // own index. Two clicks move it from 0 to 2 and raise the history from 1 to 3 steps.
    panel->GetNextButton()->click();
    panel->GetNextButton()->click();
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 2);
    EXPECT_EQ(scene->GetToolMode(), 28);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    // (the window refreshes the panel after each step)
    panel->Update(&study);
    // The refresh before this is needed: at index 0 the previous button is disabled, and click()
    // does nothing on a disabled button. From index 2 the step goes back to 1.
    panel->GetPreviousButton()->click();
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 2);

    // Finish with landmarks not placed: the message, and the first of them is current.
    {
        ModalSequence answers({Answer(QMessageBox::Ok)});
        panel->GetFinishButton()->click();
        ASSERT_TRUE(answers.WaitDone());
        EXPECT_EQ(answers.texts, QStringList{"Can not finish. All points is not clicked"});
    }
    // The failed finish moves the walk from landmark 2 back to 0, the first one not placed, so the
    // user can go on from there.
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 0);
    EXPECT_FALSE(panel->GetResultsFileButton()->isEnabled());

    // Reset all: one step, every landmark to place again.
    const int before = HistoryManager::Instance().GetUndoCount();
    // The count is compared with the one just before, so the check does not depend on how many
    // steps the earlier part recorded.
    panel->GetResetAllButton()->click();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
    EXPECT_EQ(picture->GetCephalometry(), tracing);
    // Constructed landmarks are left out of the demand, because they are calculated from others
    // and not placed by hand.
    for (const CephalometryPoint* point : tracing->landmarks)
        EXPECT_TRUE(point->function >= 1 || !point->placed);
}

TEST_F(CephalometryPanel, SuperimposingATurnedTracingLaysItOnTheCurrentOne)
{
    // The compared tracing is the current one turned about x through its first landmark
    // and shifted; either way round, the superimposition lays it back on the current one.
    const std::vector<Point> points = {Point(0, 10, 20), Point(0, 40, 25), Point(0, 12, 60)};
    // Both directions are tried, since a mistake in the sign of the turn could pass unnoticed if
    // only one were tested.
    for (const float degrees : {30.0f, -30.0f}) {
        SCOPED_TRACE(degrees);
        Mivo::Images::InternalImage* first = AddPicture(true);
        Mivo::Images::InternalImage* second = AddPicture(true);
        AddTracing(first, points);
        Mivo::Math::Matrix turn;
        turn.SetIdentity();
        turn.Translate(0, 3, -7);
        turn.Translate(points[0].x, points[0].y, points[0].z);
        turn.RotateX(degrees);
        turn.Translate(-points[0].x, -points[0].y, -points[0].z);
        // The moved positions are stored in the landmarks themselves, so the placement found by
        // the comparison has to undo the turn and the shift together.
        std::vector<Point> turned;
        for (const Point& p : points)
            turned.push_back(p.Transform(turn));
        Cephalometry* compared = AddTracing(second, turned);
        scene->GetParameters().xRayIndex = 0;
        panel->Update(&study);
        // The second round begins with the page already open, and setting the same index again
        // signals no change. Going through page 0 makes the panel enter the page anew and list the
        // new pictures.
        panel->GetToolBox()->setCurrentIndex(0);
        panel->GetToolBox()->setCurrentIndex(2);
        ASSERT_EQ(panel->GetCurrentPictureList()->GetTiles().size(), 2u);
        panel->GetCurrentPictureList()->Select(0, false);
        panel->GetComparedPictureList()->Select(1, false);
        const auto pair = [](int row) {
            return [row](QWidget* modal) {
                modal->findChild<QListWidget*>(QStringLiteral("CurrentLandmarks"))->setCurrentRow(row);
                modal->findChild<QListWidget*>(QStringLiteral("ComparedLandmarks"))->setCurrentRow(row);
                for (QPushButton* button : modal->findChildren<QPushButton*>())
                    if (button->text() == QStringLiteral("Choose"))
                        button->click();
            };
        };
        // Only landmarks 0 and 1 are matched. Landmark 2 is not chosen, so its landing in place
        // shows that the whole tracing was moved as one rigid shape.
        ModalSequence answers({pair(0), pair(1)});
        panel->CompareActionTriggered();
        ASSERT_TRUE(answers.WaitDone());
        for (size_t i = 0; i < points.size(); ++i) {
            // A landmark is placed by the matrix first and the offset after it, so both parts have
            // to be applied to compare positions.
            const Point placed = turned[i].Transform(compared->placementMatrix) + compared->placementOffset;
            EXPECT_NEAR(placed.y, points[i].y, 1e-3) << i;
            EXPECT_NEAR(placed.z, points[i].z, 1e-3) << i;
        }
        // The next round starts on two new pictures.
        Mivo::Cephalometry::PartOf(scene).SetCompareCephalometry(nullptr);
        // The link to the compared tracing and the undo steps are dropped before the pictures are
        // deleted, so that neither can lead to a deleted object.
        HistoryManager::Instance().Clear();
        for (Mivo::Images::InternalImage* picture : scene->internalImages)
            delete picture;
        // The list holds plain pointers, so it is cleared right after the deletion, and the next
        // round's pictures get the indexes 0 and 1 again.
        scene->internalImages.clear();
    }
}

} // namespace

TEST_F(CephalometryPanel, StartOnAModelSetWithoutPicturesSaysWhereTheXRayIs)
{
    FillFolder({{"lateral.xml", "lateral.xml"}});
    scene->GetParameters().name = L"A";
    std::shared_ptr<Mivo::Geometry::Geometry> second = study.CreateGeometry();
    ASSERT_NE(second, nullptr);
    second->GetParameters().name = L"B";
    // Model set A is made active explicitly after B was created, because the start must act on the
    // set that has no pictures.
    study.SetActiveGeometry(0);
    struct Case
    {
        bool pictureInB;
        bool xRayInB;
        const char* named;
    };
    // The message depends on what the other set holds: a chosen X-ray is named first, then
    // pictures without a chosen X-ray, and with no picture in either set the user is told to add
    // one.
    const Case cases[] = {
        {true, true, "The cephalometry X-ray is in model set B"},
        {true, false, "Pictures are in model set B"},
        {false, false, "Add the X-ray picture in the Pictures panel first"},
    };
    for (const Case& c : cases) {
        // Set B is emptied and its X-ray choice withdrawn before each case, so no case inherits a
        // picture from the one before.
        for (Mivo::Images::InternalImage* picture : second->internalImages)
            delete picture;
        second->internalImages.clear();
        second->GetParameters().xRayIndex = -1;
        if (c.pictureInB) {
            auto* picture = new Mivo::Images::InternalImage(-1);
            QImage image(40, 40, QImage::Format_RGB32);
            image.fill(Qt::gray);
            ASSERT_TRUE(picture->LoadFromFile(image, L"X-ray", L""));
            second->internalImages.push_back(picture);
            // xRayIndex may be 0 only when the picture is in the list, so this stays inside the
            // branch that adds it.
            if (c.xRayInB)
                second->GetParameters().xRayIndex = 0;
        }
        panel->Update(&study);
        QComboBox* box = panel->GetDefinitionComboBox();
        box->setCurrentIndex(CephalometryPanelTestRows(box).indexOf("lateral.xml"));
        // One message and no empty picture list before it.
        ModalSequence answers({Answer(QMessageBox::Ok)});
        panel->GetStartButton()->click();
        ASSERT_TRUE(answers.WaitDone());
        // Asserted and not just expected, because first() on the next line needs a list that is
        // not empty.
        ASSERT_EQ(answers.texts.size(), 1) << c.named;
        EXPECT_TRUE(answers.texts.first().contains(QLatin1String(c.named))) << answers.texts.first().toStdString();
        // The refused start leaves set A as it was: no X-ray chosen and nothing to undo.
        EXPECT_EQ(scene->GetParameters().xRayIndex, -1);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}
