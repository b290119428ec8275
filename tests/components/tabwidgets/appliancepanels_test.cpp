// The brackets, motion and wafer panels and the semi-automatic set-up dialog on a study of
// two model sets whose second set has boxes for teeth with complete brackets, with the
// stand-in catalogue libraries.
#include "applicationsettings/applicationsettings.h"
#include "arches/architems.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/wirecatalog.h"
#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "brackets/bracketscenepart.h"
#include "brackets/motion.h"
#include "components/measurements/measurementedit.h"
#include "components/setup/semiautomaticsetupdialog.h"
#include "components/tabwidgets/appliancecatalogs.h"
#include "components/tabwidgets/bracketstabwidget.h"
#include "components/tabwidgets/motiontabwidget.h"
#include "components/tabwidgets/wafertabwidget.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenejobs.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using BracketFixtures::MakeBox;
using BracketFixtures::Picked;
using Mivo::Brackets::Bracket;
using Mivo::Components::BracketsTabWidget;
using Mivo::Components::MotionTabWidget;
using Mivo::Components::SemiAutomaticSetupDialog;
using Mivo::Components::WaferTabWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using Mivo::Studies::Study;

namespace {

// Hands out the one shared settings object, so a value changed here stays changed for later tests
// until TearDown writes the old one back.
Mivo::ApplicationSettings::ApplicationSettings& AppliancepanelsSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// This is a library ID, not a position in the library chooser. The two differ, so code holding a
// position must map it through GetLibraryIds() or GetLibraryID().
constexpr int kFullLibrary = 1;

// The wire that the stub wire catalogue refuses brackets on.
int refusedWire = -1;
// Goes into the wire catalogue table as a plain function pointer, which cannot capture anything,
// so the wire to refuse comes in through refusedWire. It returns 0 for that wire and 1 for the
// others.
int AcceptAllButRefused(int wire)
{
    return wire == refusedWire ? 0 : 1;
}

// Answers the next modal window: hands it to the action (which closes it) and remembers
// its text. Polls, as the window opens inside the call under test.
class ModalAnswer
{
public:
    // Construct it before the call that opens the window. That call does not return until the
    // window closes, so the answer has to come from a timer tick inside the window's own event
    // loop.
    explicit ModalAnswer(std::function<void(QWidget*)> action) : action(std::move(action))
    {
        // Ticks that find no visible modal window return without effect, and the polling goes on
        // every 20 ms until one is up.
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            // A message box is identified by its message, another window by its title, so the
            // meaning of an entry in texts depends on the kind of window that was open.
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                texts << box->text();
            else
                texts << modal->windowTitle();
            // Stopped before the action runs, so one object answers one window and texts never
            // holds more than one entry. A second window needs a second ModalAnswer.
            timer.stop();
            this->action(modal);
        });
        timer.start();
    }
    // Stays empty if no window came up, which lets a test also prove that there was no warning.
    QStringList texts;

private:
    // Being a member, the timer dies with the object and takes along the connection whose lambda
    // holds this, so no tick can reach a destroyed ModalAnswer.
    QTimer timer;
    std::function<void(QWidget*)> action;
};

// Ends the dialog with result 0, which is QDialog::Rejected, so the caller sees it as dismissed
// and not as confirmed.
void CloseBox(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(0);
}

// A study of two model sets; the second (active) one has a box for every tooth but the
// third molars, each with a complete, used bracket of the full library glued on it.
struct ApplianceStudy
{
    Study study{true};
    // Stays on the second model set even when a test makes the first one active, so At() keeps
    // reading the second set's brackets.
    Geometry* scene = nullptr;

    ApplianceStudy()
    {
        // The second model set has to exist before index 1 can be made active and its geometry
        // fetched.
        study.CreateGeometry();
        study.SetActiveGeometry(1);
        scene = study.GetActiveGeometry();
        for (int i = 0; i < 32; ++i) {
            // A tooth index is quadrant * 8 + position, 0 to 15 upper and 16 to 31 lower.
            // Remainder 7 is the third molar, so 7, 15, 23 and 31 are skipped and 28 teeth remain.
            if (i % 8 == 7)
                continue;
            // Boxes are 8 wide and set 20 apart, which leaves a gap of 12 between neighbours.
            // Tooth 3, for example, has dx 60 and spans x from 56 to 64.
            const float dx = 20.0f * static_cast<float>(i);
            // release() gives up the smart pointer's ownership. The raw pointer is appended to the
            // scene and used again below to glue the bracket.
            GeometryObject* tooth = MakeBox(Point(-4 + dx, 10, -5), Point(4 + dx, 18, 5), 4).release();
            tooth->SetTypeCode(Geometry::GetToothTypeCode(i));
            scene->AppendGeometryObject(tooth);
            auto* bracket = new Bracket(scene, i, 0);
            auto& s = bracket->GetSettings();
            s.SetLibraryID(kFullLibrary);
            s.SetBracketNr(i);
            // The four tooth points lie on the surface of the box: 0 and 1 on its two x faces at
            // dx - 4 and dx + 4, 2 and 3 on its two y faces at 10 and 18.
            s.RestoreToothPoint(0, Picked(-4 + dx, 14, -3.5f), true);
            s.RestoreToothPoint(1, Picked(4 + dx, 14, -3.5f), true);
            s.RestoreToothPoint(2, Picked(dx, 10, 3.0f), true);
            s.RestoreToothPoint(3, Picked(dx, 18, 3.0f), true);
            // The plane points share x = dx, so they span the plane that cuts the box through its
            // middle. They too lie on the surface, at y 10, z -5, y 18 and z 5 in that order.
            s.SetPlanePoint(Picked(dx, 10, -0.5f), 0);
            s.SetPlanePoint(Picked(dx, 14, -5), 1);
            s.SetPlanePoint(Picked(dx, 18, -0.5f), 2);
            s.SetPlanePoint(Picked(dx, 14, 5), 3);
            // Comes after the four plane points are set, as it completes the plane from them.
            s.CompleteAnteriorPlane();
            s.SetSectionPosition(0.5f);
            s.SetEdgeDistance(1.0f);
            s.SetUsed(true);
            // The bracket is entered under its tooth before it is glued. The reference s into its
            // settings is still read below for the motion appliance, so the bracket must outlive
            // this call.
            Mivo::Brackets::PartOf(scene).AdoptToothBracket(i, bracket);
            bracket->GlueBracket(tooth, false);
            // The first molars also carry a motion appliance on the same tooth points.
            if (i == 5 || i == 13 || i == 21 || i == 29) {
                // Indices 5, 13, 21 and 29 are position 5 of each quadrant, the sixth tooth from
                // the middle.
                auto* motion = new Mivo::Brackets::Motion(scene, i, nullptr);
                for (unsigned k = 0; k < 4; ++k)
                    motion->GetSettings().RestoreToothPoint(k, s.GetToothObjectPoint(k), true);
                Mivo::Brackets::PartOf(scene).motions[i] = motion;
            }
        }
    }
    // Gives null for the third molars, so loops over all 32 indices have to check the result
    // before using it.
    Bracket* At(int i) const { return Mivo::Brackets::PartOf(scene).GetToothBracketByIndex(i); }
};

class AppliancePanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Loading before each test puts the full catalogues in place again, whatever table an
        // earlier test had swapped in.
        if (!ApplianceCatalogs::Load()) {
            SKIP_OR_FAIL("the stand-in catalogue libraries are not built beside the program");
        }
        // The history is one shared object and some tests compare exact undo counts, so each test
        // has to start from zero.
        HistoryManager::Instance().Clear();
        numbering = AppliancepanelsSettings().GetToothNumbering();
        // The expected tooth names below rely on this numbering: index 9 reads 22, since 9 / 8 + 1
        // = 2 and 9 % 8 + 1 = 2.
        AppliancepanelsSettings().SetToothNumbering(0);
    }
    void TearDown() override
    {
        // The study is local to the test body and already destroyed here, so the steps recorded on
        // it are dropped from the history that lives on.
        HistoryManager::Instance().Clear();
        AppliancepanelsSettings().SetToothNumbering(numbering);
    }
    int numbering = 1;
};

} // namespace

// An empty function table stands in for the absent library. The test checks both halves of the
// panel's reaction: the controls are disabled on update, and the message comes only when the tab
// is activated.
TEST_F(AppliancePanels, WithoutABracketLibraryEverythingIsDisabledAndShowingThePanelWarns)
{
    // Swapped in before the study and the panel are built, so both are made without a bracket
    // library.
    Mivo::Brackets::SetBracketCatalog(Mivo::Brackets::BracketCatalogFunctions());
    ApplianceStudy fixture;
    BracketsTabWidget panel(nullptr);
    panel.UpdateFromStudy(&fixture.study);
    EXPECT_EQ(panel.GetSetChooser()->count(), 1);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             panel.GetSetChooser(), panel.GetApplySetButton(), panel.GetLibraryChooser(),
             panel.GetAcceptButton(), panel.GetAcceptAllButton(), panel.GetPutOffButton(),
             panel.GetUsedListButton(), panel.GetAcceptUpperButton(), panel.GetDistanceEdit(),
             panel.GetToothField(0)})
        EXPECT_FALSE(widget->isEnabled()) << widget->metaObject()->className();
    // Has to be running before SetTabActive, which does not return while the warning is open.
    ModalAnswer answer(CloseBox);
    panel.SetTabActive(true);
    ASSERT_FALSE(answer.texts.isEmpty());
    EXPECT_EQ(
        answer.texts.first(),
        QStringLiteral("Tooth brackets libraries are not installed. IPA will not work from this reason."));
    panel.SetTabActive(false);
    // Puts the real catalogue back in place of the empty table.
    ASSERT_TRUE(ApplianceCatalogs::Load());
}

TEST_F(AppliancePanels, ToothFieldsFollowTheModelSetAndTheNumberChooserSkipsThirdMolars)
{
    ApplianceStudy fixture;
    BracketsTabWidget panel(nullptr);
    panel.UpdateFromStudy(&fixture.study);
    EXPECT_TRUE(panel.GetToothField(0)->isEnabled());
    EXPECT_FALSE(panel.GetToothField(7)->isEnabled()) << "no bracket on 18";
    EXPECT_EQ(panel.GetToothField(9)->text(), QStringLiteral("22"));

    // Selecting a tooth fills the number chooser: never a third molar.
    panel.SetTabActive(true);
    // The slot is called directly instead of moving the keyboard focus, so the test does not
    // depend on the window being active.
    panel.EditFocusInSlot(panel.GetToothField(3));
    EXPECT_EQ(fixture.scene->GetParameters().activeBracketTooth, 3);
    // 28 is 32 numbers less the four with remainder 7, which matches the teeth that carry brackets
    // in the fixture.
    ASSERT_EQ(panel.GetListedNumbers().size(), 28u);
    for (int number : panel.GetListedNumbers())
        EXPECT_NE(number % 8, 7) << number;
    EXPECT_EQ(panel.GetActiveToothLabel()->text(), QStringLiteral("Tooth 14"));

    // A bracket numbered 7 selects the item of number 6.
    fixture.At(3)->GetSettings().SetBracketNr(7);
    panel.UpdateFromStudy(&fixture.study);
    // The chooser has no item for 7, so the nearest lower number is shown. The number is read from
    // the item's data, as the item's position need not equal it.
    EXPECT_EQ(panel.GetBracketNumberChooser()->currentData().toInt(), 6);

    // On the first model set nothing is edited, brackets or not.
    Geometry* first = fixture.study.GetGeometry(0);
    fixture.study.SetActiveGeometry(0);
    // A copy, because the first set adopts its own bracket and the second set keeps the one it
    // has. With it the first set has a bracket on tooth 3, so a disabled field there cannot be put
    // down to a missing bracket.
    auto* copy = new Bracket(*fixture.At(3));
    Mivo::Brackets::PartOf(first).AdoptToothBracket(3, copy);
    panel.UpdateFromStudy(&fixture.study);
    for (int tooth = 0; tooth < 32; ++tooth)
        EXPECT_FALSE(panel.GetToothField(tooth)->isEnabled()) << tooth;
    EXPECT_FALSE(panel.GetSetChooser()->isEnabled());
    panel.SetTabActive(false);
}

// Contrasts the two buttons: the first flips each bracket by itself, so a mixed state stays mixed,
// while the second brings the whole upper jaw to one state.
TEST_F(AppliancePanels, AcceptAllInvertsEachBracketAndAcceptUpperMakesThemEqual)
{
    ApplianceStudy fixture;
    BracketsTabWidget panel(nullptr);
    panel.UpdateFromStudy(&fixture.study);
    // One accepted bracket in each jaw, with neighbours 4 and 21 left unaccepted, shows that the
    // flip is made per bracket and in both jaws.
    fixture.At(3)->SetAccepted(true);
    fixture.At(20)->SetAccepted(true);
    panel.AcceptAllClickedSlot();
    EXPECT_FALSE(fixture.At(3)->IsAccepted());
    EXPECT_TRUE(fixture.At(4)->IsAccepted());
    EXPECT_FALSE(fixture.At(20)->IsAccepted());
    EXPECT_TRUE(fixture.At(21)->IsAccepted());

    panel.UpdateFromStudy(&fixture.study);
    // Tooth 3 is unaccepted after the flip, so the upper jaw is mixed and the button offers to
    // accept. It offers the reverse only once the whole jaw is accepted.
    EXPECT_EQ(panel.GetAcceptUpperButton()->text(), QStringLiteral("Accept upper brakcets"));
    panel.AcceptUpperClickedSlot();
    for (int tooth = 0; tooth < 16; ++tooth)
        if (fixture.At(tooth)) {
            EXPECT_TRUE(fixture.At(tooth)->IsAccepted()) << tooth;
        }
    panel.UpdateFromStudy(&fixture.study);
    EXPECT_EQ(panel.GetAcceptUpperButton()->text(), QStringLiteral("Unaccept upper brakcets"));
    // The model can be sent although lower tooth 20 is still unaccepted from the flip above.
    EXPECT_TRUE(panel.UpdateSendModelButton());
    EXPECT_EQ(panel.GetSendButton()->text(), QStringLiteral("Send model to server!"));
    // With the whole upper jaw accepted, the same slot now takes the acceptance away from it.
    panel.AcceptUpperClickedSlot();
    for (int tooth = 0; tooth < 16; ++tooth)
        if (fixture.At(tooth)) {
            EXPECT_FALSE(fixture.At(tooth)->IsAccepted()) << tooth;
        }
}

// Changing the library must replace the set of one jaw without losing the angulation and height
// already given to its brackets. Putting off must then leave no bracket that counts as in use.
TEST_F(AppliancePanels, OneJawWithDefaultKeepsThePositionsAndPuttingOffLeavesNoBracketInUse)
{
    ApplianceStudy fixture;
    BracketsTabWidget panel(nullptr);
    panel.UpdateFromStudy(&fixture.study);
    panel.SetTabActive(true);
    // Makes tooth 2 the active one, which the two SetActiveBracket calls below work on.
    panel.EditFocusInSlot(panel.GetToothField(2));
    Mivo::Brackets::PartOf(fixture.scene).SetActiveBracketAngulation(12.0f, true);
    // The height is stored as the section position, which is why 0.4 is looked for there further
    // down.
    Mivo::Brackets::PartOf(fixture.scene).SetActiveBracketHeight(0.4f, true);
    ASSERT_FLOAT_EQ(fixture.At(2)->GetSettings().GetAngulation(), 12.0f);
    ASSERT_GE(panel.GetLibraryIds().size(), 2u);

    // Another library for the upper jaw: "One jaw" with "Default" left checked.
    ModalAnswer answer([](QWidget* modal) {
        modal->findChild<QRadioButton*>(QStringLiteral("OneJaw"))->setChecked(true);
        ASSERT_TRUE(modal->findChild<QRadioButton*>(QStringLiteral("Default"))->isChecked());
        modal->findChild<QPushButton*>(QStringLiteral("Apply"))->click();
    });
    // Picks an index that differs from the current one, since a combo box does not signal a change
    // when it is set to the index it already has.
    const int other = panel.GetLibraryChooser()->currentIndex() == 0 ? 1 : 0;
    panel.GetLibraryChooser()->setCurrentIndex(other);
    ASSERT_EQ(answer.texts, QStringList({QStringLiteral("Select brackets set to:")}));
    // The chooser's index is translated through the panel's own list of IDs, as a bracket stores
    // the library ID and not the position.
    EXPECT_EQ(fixture.At(2)->GetLibraryID(), panel.GetLibraryIds()[static_cast<size_t>(other)]);
    EXPECT_FLOAT_EQ(fixture.At(2)->GetSettings().GetAngulation(), 12.0f);
    EXPECT_FLOAT_EQ(fixture.At(2)->GetSettings().GetSectionPosition(), 0.4f);
    EXPECT_EQ(fixture.At(20)->GetLibraryID(), kFullLibrary) << "the lower jaw keeps its set";

    panel.PutOffBrackets();
    for (int tooth = 0; tooth < 32; ++tooth) {
        const Bracket* bracket = fixture.At(tooth);
        // A bracket may remain after putting off. It is enough that it is missing, incomplete,
        // unused or without a library ID above 0.
        EXPECT_FALSE(bracket && bracket->IsComplete() && bracket->IsUsed() && bracket->GetLibraryID() > 0)
            << tooth;
    }
    EXPECT_EQ(panel.GetSetChooser()->currentIndex(), 0);
    EXPECT_FALSE(panel.UpdateSendModelButton());
    panel.SetTabActive(false);
}

TEST_F(AppliancePanels, ARefusedLowerWireIsNamedAndTheBoxStaysChecked)
{
    ApplianceStudy fixture;
    Mivo::Arches::Arch* upper = fixture.scene->GetArchMaxilla();
    Mivo::Arches::Arch* lower = fixture.scene->GetArchMandible();
    ASSERT_TRUE(upper && lower && upper->GetCurrentShape() && lower->GetCurrentShape());
    // Refusal goes by wire ID, so the two jaws must have different wires. With a shared ID the
    // upper wire would be refused too and the message about the lower one would prove nothing.
    refusedWire = lower->GetCurrentWireID();
    ASSERT_NE(refusedWire, upper->GetCurrentWireID());
    // Works on a copy of the current table and replaces a single entry, so the rest of the wire
    // catalogue goes on answering as before.
    Mivo::Arches::WireCatalogFunctions table = Mivo::Arches::GetWireCatalog();
    table.GetAcceptWireByWireLibrary = &AcceptAllButRefused;
    Mivo::Arches::SetWireCatalog(table);
    BracketsTabWidget panel(nullptr);
    panel.UpdateFromStudy(&fixture.study);
    {
        // Checking the box opens the message inside setChecked, so the answer is set up first. The
        // block ends its timer before the later checks.
        ModalAnswer answer(CloseBox);
        panel.GetOnWireCheckBox()->setChecked(true);
        EXPECT_EQ(answer.texts,
                  QStringList({QStringLiteral(
                      "Can not put brackets on lower wire because this wire has no permision")}));
    }
    // The box and the scene disagree on purpose here: the box keeps the user's choice while the
    // scene does not show the brackets on the wires.
    EXPECT_TRUE(panel.GetOnWireCheckBox()->isChecked());
    EXPECT_FALSE(fixture.scene->AreBracketsShownOnWires());
    ASSERT_TRUE(ApplianceCatalogs::Load());
}

TEST_F(AppliancePanels, TheUsedBracketListPrintsOnePageOfThirtyTwoRows)
{
    ApplianceStudy fixture;
    // Tooth index 4, shown as 15, keeps its bracket but is no longer used, so its row has to turn
    // into dashes.
    fixture.At(4)->SetUseBracket(false, nullptr, true);
    BracketsTabWidget panel(nullptr);
    panel.UpdateFromStudy(&fixture.study);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("list.pdf"));
    {
        // The printer lives only in this block, so it is gone and the PDF is written out before
        // pdftotext opens the file.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setFullPage(true);
        panel.paintList(&printer);
    }
    QProcess text;
    // With -layout the words of one printed row stay on one text line, which the row count relies
    // on. The final dash sends the text to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text.waitForFinished(20000)) {
        SKIP_OR_FAIL("pdftotext did not run");
    }
    const QStringList lines =
        QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // 33 is the heading plus one row for each of the 32 tooth indices.
    ASSERT_GE(lines.size(), 33);
    EXPECT_TRUE(lines[0].trimmed().startsWith(QStringLiteral("Bracket used in this case:")));
    int dashes = 0;
    int rows = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // pdftotext ends a page with a form feed, which must not be counted as a row.
        if (line.isEmpty() || line.startsWith(QLatin1Char('\f')))
            continue;
        ++rows;
        if (line == QStringLiteral("------"))
            ++dashes;
        else
            EXPECT_TRUE(line.contains(QStringLiteral(" Angulation="))) << line.toStdString();
    }
    EXPECT_EQ(rows, 32);
    EXPECT_EQ(dashes, 5) << "four third molars and the unused 15";
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(20000));
    // The pattern wants a line break right after the 1, so a count such as 10 or 12 does not
    // match.
    EXPECT_TRUE(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
}

// The list's rows start 50 px from the sheet's left edge; its longest row, with a long
// catalogue text, ends no nearer the right edge, and no row is taller than the 15 px between
// two rows, so the rows neither leave the sheet nor run into each other.
TEST_F(AppliancePanels, TheUsedBracketListKeepsEveryRowOnTheSheet)
{
    ApplianceStudy fixture;
    BracketsTabWidget panel(nullptr);
    panel.UpdateFromStudy(&fixture.study);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("list.pdf"));
    int sheetWidth = 0;
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setFullPage(true);
        // Read while the printer still exists and after setFullPage, so it is the width of the
        // whole sheet in the pixels that paintList draws in.
        sheetWidth = printer.width();
        panel.paintList(&printer);
    }
    QProcess text;
    // With -bbox each word is written with the corners of its box in PDF points, which gives the
    // true printed positions.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!text.waitForFinished(20000)) {
        SKIP_OR_FAIL("pdftotext did not run");
    }
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\"")).match(html);
    ASSERT_TRUE(page.hasMatch());
    // The printer's pixels in the PDF's points.
    const double points = page.captured(1).toDouble() / sheetWidth;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    double right = 0;
    int angulations = 0;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        right = std::max(right, m.captured(3).toDouble());
        // On a sheet 800 px and 600 points wide, points is 0.75, so a word may be at most 15 *
        // 0.75 + 0.5 = 11.75 points high. The half point allows for rounding.
        EXPECT_LE(m.captured(4).toDouble() - m.captured(2).toDouble(), 15 * points + 0.5)
            << m.captured(5).toStdString();
        // Counts the rows with a bracket, as each has one word starting this way. Otherwise a row
        // that was not printed would pass the size checks unnoticed.
        angulations += m.captured(5).startsWith(QStringLiteral("Angulation=")) ? 1 : 0;
    }
    EXPECT_EQ(angulations, 28) << "every bracketed tooth's row is printed";
    EXPECT_GT(right, 0.0);
    // The right margin mirrors the 50 px on the left. With 800 px on 600 points the limit is 750 *
    // 0.75 + 0.5 = 563 points.
    EXPECT_LE(right, (sheetWidth - 50) * points + 0.5) << "the longest row ends past the right margin";
}

TEST_F(AppliancePanels, TheCatalogueListingIsTheLibraryWalk)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // The panel writes zamki.txt to the current directory, so that is moved to a temporary folder
    // for the one call and set back straight after.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    BracketsTabWidget panel(nullptr);
    panel.PrepareJuxtaposition();
    QDir::setCurrent(previous);
    QFile file(folder.filePath(QStringLiteral("zamki.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();

    // The same walk through ctypes, outside the program.
    const char* script = R"(
import ctypes, sys
lib = ctypes.CDLL(sys.argv[1])
for name in ("GetLibraryName", "GetNameOfTork", "GetCatalogNr", "GetCatalogNrAdditonalInfo"):
    getattr(lib, name).restype = ctypes.c_char_p
def s(b): return (b or b"").decode("latin-1")
n = lib.GetNumberOfLibrary()
out = "Ilosc bibliotek:%d" % n
for k in range(n):
    i = lib.GetLibraryID(k)
    out += "Biblioteka:%d%s\n" % (i, s(lib.GetLibraryName(i)))
    for t in range(31):
        j = 0
        while j < lib.GetNumberOfAvalibleTorks(i, t):
            fdi = (t // 8 + 1) * 10 + t % 8 + 1
            out += "%d\t%s\t%s\t%s\t\n" % (fdi, s(lib.GetNameOfTork(i, t, j)), s(lib.GetCatalogNr(i, t, j)),
                                           s(lib.GetCatalogNrAdditonalInfo(i, t, j)))
            j += 1
sys.stdout.buffer.write(out.encode("latin-1"))
)";
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(script), ApplianceCatalogs::BracketLibraryPath()});
    if (!python.waitForFinished(30000)) {
        SKIP_OR_FAIL("python3 did not run");
    }
    const QByteArray expected = python.readAllStandardOutput();
    // Checked before the comparison, so a failed script shows its own error text and not just a
    // difference in bytes.
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Compared byte by byte. The script encodes to Latin-1 and writes through the raw buffer, so
    // no text conversion comes between.
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(written.startsWith("Ilosc bibliotek:"));
    // No line break follows the library count: with 3 libraries the file begins "Ilosc
    // bibliotek:3Biblioteka:".
    EXPECT_FALSE(written.contains(
        "Ilosc bibliotek:" + QByteArray::number(Mivo::Brackets::GetNumberOfLibrary()) + "\n"));
    // The walk stops at tooth index 30, which is 47. Index 31 would give 31 / 8 + 1 = 4 and 31 % 8
    // + 1 = 8, hence 48.
    EXPECT_FALSE(written.contains("\n48\t")) << "tooth index 31 is not listed";
}

TEST_F(AppliancePanels, CopyingPositionsMarksTheStudyModifiedWithoutAnUndoStep)
{
    ApplianceStudy fixture;
    Geometry* first = fixture.study.GetGeometry(0);
    auto* source = new Bracket(*fixture.At(3));
    // Source and target get different angulations, 7 and 1, so finding 7 in the second set later
    // can only come from the copy.
    source->GetSettings().SetAngulation(7.0f);
    Mivo::Brackets::PartOf(first).AdoptToothBracket(3, source);
    Mivo::Brackets::PartOf(fixture.scene).GetToothBracketByIndex(3)->GetSettings().SetAngulation(1.0f);
    // Saved, so that only the copy can mark it modified.
    QTemporaryDir folder;
    fixture.study.SetSaveFile(folder.filePath(QStringLiteral("copy.qel")).toStdWString(), nullptr, false);
    ASSERT_TRUE(fixture.study.Save());
    ASSERT_FALSE(fixture.study.IsModified());
    BracketsTabWidget panel(nullptr);
    panel.UpdateFromStudy(&fixture.study);
    const int undo = HistoryManager::Instance().GetUndoCount();
    ModalAnswer answer(
        [](QWidget* modal) { modal->findChild<QPushButton*>(QStringLiteral("Copy"))->click(); });
    panel.CopyPoistionFrom();
    // One entry proves that the dialog did open and was answered through its Copy button.
    ASSERT_EQ(answer.texts.size(), 1);
    EXPECT_FLOAT_EQ(fixture.At(3)->GetSettings().GetAngulation(), 7.0f);
    // The copied bracket must belong to the second set's geometry and not carry over the pointer
    // to the set it came from.
    EXPECT_EQ(fixture.At(3)->GetGeometry(), fixture.scene);
    EXPECT_TRUE(fixture.study.IsModified());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
}

TEST_F(AppliancePanels, TheMotionPanelOffersTheFirstMolarsAndTheLengthsOfTheToothsSide)
{
    ApplianceStudy fixture;
    MotionTabWidget panel(nullptr);
    // isVisible() is false for a child of a hidden window, so without this the visibility check
    // below would fail for the first molars.
    panel.show();
    panel.UpdateFromStudy(&fixture.study);
    for (int tooth = 0; tooth < 32; ++tooth)
        EXPECT_EQ(panel.GetToothField(tooth)->isVisible(),
                  tooth == 5 || tooth == 13 || tooth == 21 || tooth == 29)
            << tooth;
    ASSERT_TRUE(MotionTabWidget::HasMotionLibraries());
    Mivo::Brackets::PartOf(fixture.scene).ApplyMotionLibraryToAllTeeth(0, true, true, true, nullptr);
    // Fetched after the library was applied, so the pointer is to the appliance as it stands for
    // the rest of the test.
    Mivo::Brackets::Motion* motion = Mivo::Brackets::PartOf(fixture.scene).GetMotionByIndex(21);
    ASSERT_NE(motion, nullptr);
    panel.UpdateFromStudy(&fixture.study);
    // If a warning did open, this would close it and record its text, so the test would fail on
    // the next check instead of hanging.
    ModalAnswer noWarning(CloseBox);
    panel.SetTabActive(true);
    EXPECT_TRUE(noWarning.texts.isEmpty()) << "the appliances are complete";
    panel.EditFocusInSlot(panel.GetToothField(21));
    EXPECT_EQ(fixture.scene->GetParameters().activeMotion, 21);

    // Lower left: right false, upper false.
    QStringList expected;
    // Asks the catalogue for lengths 12 to 34, both included, and keeps the available ones in
    // rising order. The chooser has to match in content and in order.
    for (int length = 12; length <= 34; ++length)
        if (Mivo::Brackets::GetAvalibleMotion(0, length, 0, 0, 0))
            expected << QString::fromLocal8Bit(Mivo::Brackets::GetMotionLengthName(0, length, 0, 0, 0));
    QStringList shown;
    for (int i = 0; i < panel.GetLengthChooser()->count(); ++i)
        shown << panel.GetLengthChooser()->itemText(i);
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(shown, expected);

    // Accept pressed twice gives the handles back.
    const bool x = motion->GetXAxis();
    panel.AcceptMotionButtonClickedSlot();
    EXPECT_TRUE(motion->GetSettings().IsAccepted());
    panel.AcceptMotionButtonClickedSlot();
    EXPECT_FALSE(motion->GetSettings().IsAccepted());
    EXPECT_EQ(motion->GetXAxis(), x);
    // The three handles are checked to be on as well, since comparing only X with its earlier
    // value would also pass if it had been off all along.
    EXPECT_TRUE(motion->GetXAxis() && motion->GetYAxis() && motion->GetZAxis());
    panel.SetTabActive(false);
}

TEST_F(AppliancePanels, TheWaferPanelStartsSizesAndCancelsTheOutline)
{
    ApplianceStudy fixture;
    WaferTabWidget panel(nullptr);
    panel.UpdateFromStudy(&fixture.study);
    EXPECT_FALSE(panel.GetCreateButton()->isHidden());
    EXPECT_FALSE(panel.GetCreateButton()->isEnabled()) << "no outline to take yet";
    EXPECT_TRUE(panel.GetShowButton()->isEnabled());
    HistoryManager& history = HistoryManager::Instance();

    // Starting the outline is an undo step of its own, the first of the four counted further down.
    panel.ShowWaferClickSlot();
    EXPECT_EQ(history.GetUndoCount(), 1);
    // Written straight into the scene's jobs, past the panel, so no undo step is added and the
    // count stays at 1.
    fixture.scene->Jobs().waferOutline = {Point(0, 0, 0), Point(1, 0, 0)};
    panel.CancelWaferClickSlot();
    EXPECT_EQ(history.GetUndoCount(), 1) << "two points: nothing to cancel";
    EXPECT_EQ(fixture.scene->Jobs().waferOutline.size(), 2u);

    fixture.scene->Jobs().waferOutline.push_back(Point(0, 1, 0));
    // The panel does not see the point added behind its back until it is updated. With three
    // points the heights can be edited and the show button is off.
    panel.UpdateFromStudy(&fixture.study);
    EXPECT_TRUE(panel.GetMaxillaHeightEdit()->isEnabled());
    EXPECT_FALSE(panel.GetShowButton()->isEnabled());
    // Each step of a height edit is an undo step of its own, the first change or not.
    QTest::keyClick(panel.GetMaxillaHeightEdit(), Qt::Key_Up);
    QTest::keyClick(panel.GetMaxillaHeightEdit(), Qt::Key_Up);
    QTest::keyClick(panel.GetMandibleHeightEdit(), Qt::Key_Up);
    const int afterHeights = history.GetUndoCount();
    // One step from starting the outline and three from the key presses, two on the maxilla height
    // and one on the mandible height.
    EXPECT_EQ(afterHeights, 4);
    EXPECT_FLOAT_EQ(fixture.scene->Jobs().waferMaxillaHeight,
                    static_cast<float>(panel.GetMaxillaHeightEdit()->value()));
    EXPECT_FLOAT_EQ(fixture.scene->Jobs().waferMandibleHeight,
                    static_cast<float>(panel.GetMandibleHeightEdit()->value()));

    panel.CancelWaferClickSlot();
    // Cancelling three points is itself undoable, unlike the attempt with two, and the undo below
    // brings back the whole outline.
    EXPECT_EQ(history.GetUndoCount(), afterHeights + 1);
    EXPECT_TRUE(fixture.scene->Jobs().waferOutline.empty());
    history.Undo();
    EXPECT_EQ(fixture.scene->Jobs().waferOutline.size(), 3u);
}

TEST_F(AppliancePanels, TheSemiAutomaticDialogMirrorsTheUpperChoiceAndStoresTheMeasuresInSceneOrder)
{
    ApplianceStudy fixture;
    SemiAutomaticSetupDialog dialog(fixture.scene, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Semi automatic setup settings"));
    // Entries 0 to 3 belong to the upper jaw and 4 to 7 to the lower, with the height last in each
    // group. This is the dialog's order, not the one stored in the scene.
    const QString captions[8] = {
        "Current contour length: ", "Current width 3-3: ", "Current width 6-6: ", "Current height: ",
        "Current length: ",         "Current width 3-3: ", "Current width 6-6: ", "Current height: "};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(dialog.GetMeasureLabel(i)->text(),
                  captions[i] + QString::number(dialog.GetMeasures()[i], 'f', 2))
            << i;
    // Without the measurements the heights are 0, not a value that is not a number.
    EXPECT_EQ(dialog.GetMeasureLabel(3)->text(), QStringLiteral("Current height: 0.00"));
    EXPECT_EQ(dialog.GetMeasureLabel(7)->text(), QStringLiteral("Current height: 0.00"));
    // Item 0 stands for no choice, so three items mean at least two libraries to tell the jaws
    // apart with.
    ASSERT_GE(dialog.GetUpperChooser()->count(), 3);

    ModalAnswer refused(CloseBox);
    // Only the lower jaw gets a set. The upper chooser stays where it was, which shows that the
    // lower choice is not mirrored upwards, and OK is refused.
    dialog.GetLowerChooser()->setCurrentIndex(1);
    dialog.OkButtonClickedSlot();
    EXPECT_EQ(refused.texts, QStringList({QStringLiteral("Please select bracket set for upper arch")}));

    dialog.GetUpperChooser()->setCurrentIndex(2);
    EXPECT_EQ(dialog.GetLowerChooser()->currentIndex(), 2);
    // After the upper choice was copied down, the lower one can still be changed by itself and
    // leaves the upper at 2.
    dialog.GetLowerChooser()->setCurrentIndex(1);
    EXPECT_EQ(dialog.GetUpperChooser()->currentIndex(), 2);

    // Filled with a marker first, so an entry that OK fails to write would stay at -1 and be
    // noticed.
    for (float& value : Mivo::Arches::ItemsOf(fixture.scene).archParameters)
        value = -1.0f;
    dialog.OkButtonClickedSlot();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Item 0 is no choice, so chooser position n is library position n - 1: upper 2 gives library
    // 1 and lower 1 gives library 0.
    EXPECT_EQ(dialog.GetUpperLibraryId(), Mivo::Brackets::GetLibraryID(1));
    EXPECT_EQ(dialog.GetLowerLibraryId(), Mivo::Brackets::GetLibraryID(0));
    const float* m = dialog.GetMeasures();
    // The scene keeps the six lengths and widths first and the two heights last, so m[4] moves to
    // place 3, while m[3] goes to place 6 and m[7] stays at 7.
    const float expected[8] = {m[0], m[1], m[2], m[4], m[5], m[6], m[3], m[7]};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Mivo::Arches::ItemsOf(fixture.scene).archParameters[i], expected[i]) << i;
}
