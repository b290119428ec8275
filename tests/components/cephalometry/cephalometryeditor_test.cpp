// The analysis editor wizard driven as a user would: building a definition page by page and
// writing it, the refusals with their messages, the argument pickers, moves and removals
// that keep IDs and references consistent (checked against an independent replay), and
// the landmark placement on help pictures.
#include "components/cephalometry/cephalometrywizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "components/cephalometry/cephalometryhelppicture.h"
#include "components/cephalometry/cephalometrylivetable.h"
#include "components/widgets/colorpickwidget.h"
#include "geometry/geometry.h"
#include "geometry/sceneplacement.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

using Mivo::Cephalometry::Cephalometry;
using Mivo::Cephalometry::CephalometryFunction;
using Mivo::Cephalometry::CephalometryLine;
using Mivo::Cephalometry::CephalometryPoint;
using Mivo::Components::CephalometryWizard;
using Mivo::Components::GetCephalometryWizardDialogs;

namespace {

// Keeps what one error box would have shown, so that a test can compare the title and the text
// after the click that caused it has returned.
struct CephalometryEditorTestMessage
{
    QString title;
    QString text;
};

// Answers the wizard's dialogs for the length of a test.
class CephalometryEditorTestDialogs
{
public:
    // Puts lambdas into the shared hook object that GetCephalometryWizardDialogs() hands out by
    // reference. They capture this, so the object must stay at its address and outlive the wizard
    // calls that may open a dialog; the tests declare it before their wizard for that reason.
    // Constructing a second instance while one is alive would redirect the hooks to the newer one.
    CephalometryEditorTestDialogs()
    {
        auto& d = GetCephalometryWizardDialogs();
        // Recording the message and returning at once takes the place of a modal box, so a click
        // on an "Add" or "Remove" button comes back to the test without anyone closing a window.
        d.critical = [this](QWidget*, const QString& title, const QString& text) {
            messages.push_back({title, text});
        };
        // Keeps the caption, the proposed path and the filter for later checks, then answers with
        // savePath. That member starts empty, which stands for a cancelled dialog until a test
        // sets it.
        d.savePath = [this](QWidget*, const QString& caption, const QString& proposed,
                            const QString& filter) {
            saveCaption = caption;
            saveProposed = proposed;
            saveFilter = filter;
            return savePath;
        };
        d.openPath = [this](QWidget*, const QString&, const QString&, const QString&) { return openPath; };
    }
    // Resets every hook to its default state, because the lambdas would otherwise point at a
    // destroyed object. The next test has to install its own instance.
    ~CephalometryEditorTestDialogs() { GetCephalometryWizardDialogs() = {}; }

    std::vector<CephalometryEditorTestMessage> messages;
    QString savePath;
    QString openPath;
    QString saveCaption, saveProposed, saveFilter;
};

QString CephalometryEditorTestData(const QString& name)
{
    return TestUtil::DataPath(QStringLiteral("ceph/") + name);
}

// Goes through the real button, so the wizard's own enabling rules apply: QAbstractButton::click()
// does nothing on a disabled button. Tests use this to show that a page refuses to be left.
void CephalometryEditorTestNext(CephalometryWizard& w)
{
    w.button(QWizard::NextButton)->click();
}

void Back(CephalometryWizard& w)
{
    w.button(QWizard::BackButton)->click();
}

// Sets just the name and the symbol. Which construction the landmark gets is decided by the
// construction box and pickers as they stand at the click, so callers set those first and untick
// the box afterwards.
void CephalometryEditorTestAddPoint(CephalometryWizard& w, const QString& name, const QString& sign)
{
    w.pointNameEdit->setText(name);
    w.pointSignEdit->setText(sign);
    w.addPointButton->click();
}

// first and second are picker rows, not IDs. Row 0 is the prompt, so row n stands for the landmark
// with ID n - 1: rows 1 and 2 give p1 = 0 and p2 = 1. Passing 0 leaves that end unchosen.
void AddLine(CephalometryWizard& w, const QString& name, const QString& sign, int first, int second)
{
    w.lineNameEdit->setText(name);
    w.lineSignEdit->setText(sign);
    w.firstPointPicker->setCurrentIndex(first);
    w.lastPointPicker->setCurrentIndex(second);
    w.addLineButton->click();
}

// Picks the kind first, because the kind decides what the argument pickers contain; rows set
// earlier would be lost when they are refilled. entries holds picker rows, one above the ID, and
// at most four of them, as there are four pickers. A shorter list leaves the remaining pickers as
// they are, which is the prompt row after a change of kind.
void CephalometryEditorTestAddFunction(CephalometryWizard& w, int kind, const QString& name, const QString& sign,
                 std::vector<int> entries)
{
    w.kindPicker->setCurrentIndex(kind);
    w.functionNameEdit->setText(name);
    w.functionSignEdit->setText(sign);
    for (size_t i = 0; i < entries.size(); ++i)
        w.argPickers[i]->setCurrentIndex(entries[i]);
    w.addFunctionButton->click();
}

// The whole definition as the writer puts it, to compare before and after.
QByteArray CephalometryEditorTestSnapshot(const CephalometryWizard& w)
{
    // The folder is removed when the function returns, after ReadAll has taken the bytes. The file
    // name and the name argument are the same on each call, so two snapshots can be compared byte
    // for byte.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.xml"));
    w.GetCephalometry()->WriteDefinition(path.toStdWString(), L"s", nullptr);
    return TestUtil::ReadAll(path);
}

// Returns true only for a program that started, ended by itself within two minutes and gave exit
// code 0. The output is filled in either case, so a failed assertion can print what the tool said.
bool CephalometryEditorTestRunTool(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    // Error text lands in the same output as normal text. That helps failure messages, but a tool
    // whose output is parsed as JSON must print nothing else on either channel.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // An empty standard input makes a tool that tries to read from it see the end of input instead
    // of waiting for the whole time limit.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    *output = QString::fromUtf8(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A wizard holding a small definition on the functions page: landmarks A, B, C, a midpoint
// M of A and B, lines AB and BC, and the functions "dist" (kind 1) and "sum" (kind 13 of
// "dist" and "ang").
struct Built
{
    // The unused parameter forces callers to have the dialog hooks installed before the wizard is
    // driven, so a refusal during the build is recorded instead of opening a box. The member w is
    // declared below but already constructed when this body runs.
    explicit Built(CephalometryEditorTestDialogs&)
    {
        // QWizard enters its start page when it is first shown; before that there is no current
        // page for the Next clicks to leave.
        w.show();
        CephalometryEditorTestNext(w);
        CephalometryEditorTestAddPoint(w, QStringLiteral("A"), QStringLiteral("A"));
        CephalometryEditorTestAddPoint(w, QStringLiteral("B"), QStringLiteral("B"));
        CephalometryEditorTestAddPoint(w, QStringLiteral("C"), QStringLiteral("C"));
        // click() emits clicked() as a user's click does, while setChecked() emits only toggled().
        w.midPointBox->click();
        // Rows 1 and 2 are A and B, so M is stored with the arguments 0 and 1. The landmarks end
        // up as A = 0, B = 1, C = 2 and M = 3, and the tests rely on these IDs.
        w.pointPicker->setCurrentIndex(1);
        w.secondPointPicker->setCurrentIndex(2);
        CephalometryEditorTestAddPoint(w, QStringLiteral("M"), QStringLiteral("M"));
        w.midPointBox->click(); // back to a hand-placed landmark
        CephalometryEditorTestNext(w);
        AddLine(w, QStringLiteral("AB"), QStringLiteral("ab"), 1, 2);
        AddLine(w, QStringLiteral("BC"), QStringLiteral("bc"), 2, 3);
        CephalometryEditorTestNext(w);
        CephalometryEditorTestAddFunction(w, 1, QStringLiteral("dist"), QStringLiteral("d"), {1, 2});
        CephalometryEditorTestAddFunction(w, 4, QStringLiteral("ang"), QStringLiteral("g"), {1, 2, 3});
        // Rows 1 and 2 now name functions, "dist" with ID 0 and "ang" with ID 1, so both have to
        // exist before the sum is added. The third operand stays unchosen and is stored as -1.
        CephalometryEditorTestAddFunction(w, 13, QStringLiteral("sum"), QStringLiteral("s"), {1, 2});
    }
    CephalometryWizard w{QStringLiteral("Creating cephalometry"), nullptr};
};

} // namespace

// Checks the written file in three independent ways: xmllint for well-formed XML, the RELAX NG
// schema for its structure, and a second wizard that opens it and is compared field by field with
// the first. The values set on the way are chosen so that each can be recognised again at the end.
TEST(CephalometryWizard, ScriptedRunWritesADefinitionThatReadsBackTheSame)
{
    CephalometryEditorTestDialogs dialogs;
    QTemporaryDir dir;
    CephalometryWizard w(QStringLiteral("Creating cephalometry"), nullptr);
    w.show();
    EXPECT_EQ(w.currentId(), CephalometryWizard::NamePage);
    w.RefreshPage();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit analyse name"));
    EXPECT_TRUE(w.button(QWizard::NextButton)->isEnabled());
    w.nameEdit->setText(QStringLiteral("Scripted"));
    // Each page as the user sees it, for a look when a folder is given.
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    // Does nothing without the environment variable. Pending events are processed first, so that
    // the layout and painting of a page just entered are done before it is grabbed.
    const auto shot = [&](int page) {
        if (shots.isEmpty())
            return;
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(shots + QStringLiteral("/cephalometry-wizard-%1.png").arg(page)));
    };
    shot(0);
    CephalometryEditorTestNext(w);
    ASSERT_EQ(w.currentId(), CephalometryWizard::PointsPage);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit points"));

    CephalometryEditorTestAddPoint(w, QStringLiteral("Sella"), QStringLiteral("S"));
    // Changed after Sella was added and before Nasion, so the two records must differ: red is 0
    // for the first and 200 for the second when the file is read back. A colour taken later than
    // at adding time would make them equal.
    w.pointColor->SetColor(200, 10, 20);
    CephalometryEditorTestAddPoint(w, QStringLiteral("Nasion"), QStringLiteral("N"));
    EXPECT_FALSE(w.button(QWizard::NextButton)->isEnabled()) << "two landmarks";
    // The button is disabled here, so the click has no effect and the page stays; the points page
    // wants at least three landmarks.
    CephalometryEditorTestNext(w);
    EXPECT_EQ(w.currentId(), CephalometryWizard::PointsPage) << "Next refused at two landmarks";
    w.midPointBox->click();
    ASSERT_TRUE(w.pointPicker->isVisible());
    ASSERT_TRUE(w.secondPointPicker->isVisible());
    EXPECT_EQ(w.pointPicker->itemText(0), QStringLiteral("Chose point to throw"));
    EXPECT_EQ(w.pointPicker->itemText(1), QStringLiteral("Sella[ S ]"));
    w.pointPicker->setCurrentIndex(1);
    w.secondPointPicker->setCurrentIndex(2);
    CephalometryEditorTestAddPoint(w, QStringLiteral("Mid"), QStringLiteral("M"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(w.button(QWizard::NextButton)->isEnabled()) << "three landmarks";
    w.pointsList->setCurrentRow(2);
    shot(1);
    // Clearing the selection leaves the edit mode that was entered for the picture, so the panel
    // no longer refers to the midpoint.
    w.pointsList->setCurrentRow(-1);
    w.midPointBox->click();

    CephalometryEditorTestNext(w);
    ASSERT_EQ(w.currentId(), CephalometryWizard::LinesPage);
    // Three landmarks and the prompt in row 0. The constructed midpoint is offered as an end of a
    // line just like the hand-placed ones.
    ASSERT_EQ(w.firstPointPicker->count(), 4);
    EXPECT_EQ(w.firstPointPicker->itemText(0), QStringLiteral("Choose first point"));
    EXPECT_EQ(w.lastPointPicker->itemText(0), QStringLiteral("Choose second point"));
    EXPECT_EQ(w.lastPointPicker->itemText(3), QStringLiteral("Mid[ M ]"));
    // Only the second end is ticked, so the record must come back with endFirst false and
    // endSecond true; mixing the two up would show.
    w.endSecondBox->setChecked(true);
    AddLine(w, QStringLiteral("Sella Nasion"), QStringLiteral("SN"), 1, 2);
    ASSERT_EQ(w.linesList->count(), 1);
    EXPECT_EQ(w.linesList->item(0)->text(),
              QStringLiteral("Sella_Nasion [ SN ]\tP1:Sella[ S ]\tP2:Nasion[ N ]"));
    shot(2);

    CephalometryEditorTestNext(w);
    ASSERT_EQ(w.currentId(), CephalometryWizard::FunctionsPage);
    EXPECT_EQ(w.kindPicker->count(), 14);
    EXPECT_FALSE(w.button(QWizard::NextButton)->isEnabled()) << "no function";
    CephalometryEditorTestNext(w);
    EXPECT_EQ(w.currentId(), CephalometryWizard::FunctionsPage);
    // 71.5 has an exact float value, which lets the comparison after reading back use plain
    // equality. The deviation is left alone and comes back as 1.0.
    w.expSpin->setValue(71.5);
    CephalometryEditorTestAddFunction(w, 1, QStringLiteral("S-N"), QStringLiteral("SN"), {1, 2});
    EXPECT_TRUE(w.button(QWizard::NextButton)->isEnabled());
    // The kind is chosen before the angle box is unticked. The helper then sets the same index
    // again, for which a combo box emits no change signal, so the unticked box survives until the
    // function is added. The rows 1, 3, 2 must be stored as 0, 2, 1, which shows that the order of
    // the arguments is kept.
    w.kindPicker->setCurrentIndex(4);
    w.angleBox->setChecked(false);
    CephalometryEditorTestAddFunction(w, 4, QStringLiteral("Angle S"), QStringLiteral("aS"), {1, 3, 2});
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(w.GetCephalometry()->functions.size(), 2u);
    w.functionsList->setCurrentRow(1);
    shot(3);
    w.functionsList->setCurrentRow(-1);
    w.kindPicker->setCurrentIndex(0);

    CephalometryEditorTestNext(w);
    ASSERT_EQ(w.currentId(), CephalometryWizard::HelpPicturesPage);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit help pictures"));
    ASSERT_EQ(w.helpPictureChooser->count(), 4);
    ASSERT_EQ(w.finalList->count(), 2) << "the midpoint is constructed";
    EXPECT_EQ(w.finalList->currentRow(), 0);
    // Writes the marker directly in place of a click on the picture. Changing the row below stores
    // it in the landmark being left, Sella, and the Finish button stores the second marker in
    // Nasion; the positions read back from the file confirm both paths.
    w.helpPicture->markers[0] = QPoint(120, 80);
    w.finalList->setCurrentRow(1);
    w.helpPicture->markers[0] = QPoint(300, 250);
    w.helpPicture->update();
    shot(4);
    w.button(QWizard::FinishButton)->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);

    // Finish has only accepted the wizard at this point; the file is written by the separate call
    // to SaveDefinition(), which asks the hook for the path.
    dialogs.savePath = dir.filePath(QStringLiteral("scripted.xml"));
    w.SaveDefinition();
    EXPECT_EQ(dialogs.saveCaption, QStringLiteral("Save cephalometry XML as"));
    EXPECT_EQ(dialogs.saveFilter, QStringLiteral("XML files (*.xml)"));
    EXPECT_TRUE(dialogs.saveProposed.endsWith(QStringLiteral("/Scripted")))
        << dialogs.saveProposed.toStdString();
    ASSERT_TRUE(QFile::exists(dialogs.savePath));

    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        SKIP_OR_FAIL("xmllint is not installed");
    }
    QString output;
    EXPECT_TRUE(CephalometryEditorTestRunTool(xmllint, {QStringLiteral("--noout"), dialogs.savePath}, &output))
        << output.toStdString();
    EXPECT_TRUE(CephalometryEditorTestRunTool(xmllint,
                        {QStringLiteral("--noout"), QStringLiteral("--relaxng"),
                         CephalometryEditorTestData(QStringLiteral("cephalometry.rng")), dialogs.savePath},
                        &output))
        << output.toStdString();

    CephalometryWizard again(QStringLiteral("Edit cephalometry"), nullptr);
    again.OpenDefinition(dialogs.savePath.toStdWString());
    // Two different names are involved. GetAnalysisName() gives the file name without its
    // extension, "scripted", while the name inside the definition keeps what was typed,
    // "Scripted".
    EXPECT_EQ(again.GetAnalysisName(), QStringLiteral("scripted"));
    const Cephalometry& a = *w.GetCephalometry();
    const Cephalometry& b = *again.GetCephalometry();
    EXPECT_EQ(b.name, L"Scripted");
    ASSERT_EQ(b.landmarks.size(), 3u);
    ASSERT_EQ(b.lines.size(), 1u);
    ASSERT_EQ(b.functions.size(), 2u);
    for (size_t i = 0; i < 3; ++i) {
        const CephalometryPoint& p = *a.landmarks[i];
        const CephalometryPoint& q = *b.landmarks[i];
        EXPECT_EQ(q.id, int(i));
        EXPECT_EQ(
            std::make_tuple(p.id, p.name, p.sign, p.function, p.arg1, p.arg2, p.colorR, p.colorG, p.colorB),
            std::make_tuple(q.id, q.name, q.sign, q.function, q.arg1, q.arg2, q.colorR, q.colorG, q.colorB));
        EXPECT_EQ(std::make_tuple(p.helpPictureId, p.pictureX, p.pictureY),
                  std::make_tuple(q.helpPictureId, q.pictureX, q.pictureY));
    }
    EXPECT_EQ(b.landmarks[0]->colorR, 0) << "the swatch colour at adding time";
    EXPECT_EQ(b.landmarks[1]->colorR, 200);
    EXPECT_EQ(std::make_tuple(b.landmarks[0]->pictureX, b.landmarks[0]->pictureY), std::make_tuple(120, 80));
    EXPECT_EQ(std::make_tuple(b.landmarks[1]->pictureX, b.landmarks[1]->pictureY), std::make_tuple(300, 250));
    // The midpoint is stored as construction 2 of the landmarks 0 and 1, that is, the picker rows
    // 1 and 2 less the prompt.
    EXPECT_EQ(std::make_tuple(b.landmarks[2]->function, b.landmarks[2]->arg1, b.landmarks[2]->arg2),
              std::make_tuple(2, 0, 1));
    const CephalometryLine& l = *b.lines[0];
    EXPECT_EQ(std::make_tuple(l.name, l.sign, l.p1, l.p2, l.pararel, l.endFirst, l.endSecond, l.colorB),
              std::make_tuple(std::wstring(L"Sella_Nasion"), std::wstring(L"SN"), 0, 1, 0, false, true, 255));
    const CephalometryFunction& f0 = *b.functions[0];
    EXPECT_EQ(std::make_tuple(f0.name, f0.task, f0.arg1, f0.arg2, f0.arg3, f0.arg4, f0.angle, f0.exp, f0.dev),
              std::make_tuple(std::wstring(L"S-N"), 1, 0, 1, 0, 0, true, 71.5f, 1.0f));
    const CephalometryFunction& f1 = *b.functions[1];
    EXPECT_EQ(std::make_tuple(f1.name, f1.task, f1.arg1, f1.arg2, f1.arg3, f1.angle),
              std::make_tuple(std::wstring(L"Angle_S"), 4, 0, 2, 1, false));
    // Rows built on opening a file show only the names of the end landmarks, whereas the row made
    // by adding the line also carried their symbols.
    EXPECT_EQ(again.linesList->item(0)->text(), QStringLiteral("Sella_Nasion [ SN ]\tP1:Sella\tP2:Nasion"));
    EXPECT_EQ(again.pointsList->count(), 3);
    EXPECT_EQ(again.functionsList->count(), 2);

    // A cancelled save dialog writes nothing.
    QFile::remove(dialogs.savePath);
    // An empty path is how the hook reports a cancelled dialog. The earlier file has been removed
    // just before, since its presence would hide whether this call wrote anything.
    dialogs.savePath.clear();
    w.SaveDefinition();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("scripted.xml"))));
}

// Each refusal shows its message under its title and leaves the definition as it was.
TEST(CephalometryWizard, RefusalsShowTheirMessageAndChangeNothing)
{
    // act must end in exactly one message. It starts on the functions page that Built leaves open,
    // so one Back leads to the lines and two lead to the landmarks.
    struct Case
    {
        const char* what;
        std::function<void(CephalometryWizard&)> act;
        QString title;
        QString text;
    };
    // Several cases also fix which message wins when more than one applies. With kind 1 and
    // nothing chosen, both pickers stand at row 0 and are reported as equal, not as unchosen. With
    // neither kind nor symbol, the missing symbol is named first.
    const std::vector<Case> cases = {
        {"landmark symbol taken",
         [](CephalometryWizard& w) {
             Back(w);
             Back(w);
             // The blanks are dropped before the symbols are compared, so " B " collides with the
             // existing "B".
             CephalometryEditorTestAddPoint(w, QStringLiteral("New"), QStringLiteral(" B "));
         },
         QStringLiteral("Adding point error"), QStringLiteral("Point symbol already exists")},
        {"crossing of a line with itself",
         [](CephalometryWizard& w) {
             Back(w);
             Back(w);
             w.crossLineBox->click();
             w.linePicker->setCurrentIndex(1);
             w.secondLinePicker->setCurrentIndex(1);
             CephalometryEditorTestAddPoint(w, QStringLiteral("X"), QStringLiteral("X"));
         },
         QStringLiteral("Adding point error"), QStringLiteral("Lines can not be the same")},
        {"second line between the same landmarks",
         [](CephalometryWizard& w) {
             Back(w);
             // The existing line runs from A to B and this one from B to A; the pair counts as the
             // same whichever end comes first.
             AddLine(w, QStringLiteral("BA"), QStringLiteral("ba"), 2, 1);
         },
         QStringLiteral("Adding line error"),
         QStringLiteral("Line contains this points already exists : AB")},
        {"kind 1 with nothing chosen",
         [](CephalometryWizard& w) { CephalometryEditorTestAddFunction(w, 1, QStringLiteral("f"), QStringLiteral("f"), {}); },
         QStringLiteral("Adding function error"), QStringLiteral("Function arguments can not be the same")},
        {"kind 12 with two of four",
         [](CephalometryWizard& w) {
             // The pickers stand at rows 1, 2, 0, 0. Although the last two are equal, this kind
             // reports an argument that was not chosen, unlike kind 1.
             CephalometryEditorTestAddFunction(w, 12, QStringLiteral("f"), QStringLiteral("f"), {1, 2});
         },
         QStringLiteral("Adding function error"), QStringLiteral("Function arguments is not choose")},
        {"no kind",
         [](CephalometryWizard& w) { CephalometryEditorTestAddFunction(w, 0, QStringLiteral("f"), QStringLiteral("f"), {}); },
         QStringLiteral("Adding function error"), QStringLiteral("Function type is not choose")},
        {"no kind and no symbol",
         [](CephalometryWizard& w) { CephalometryEditorTestAddFunction(w, 0, QStringLiteral("f"), QString(), {}); },
         QStringLiteral("Adding function error"), QStringLiteral("Function symbol is empty")},
        {"saving a sum of two",
         [](CephalometryWizard& w) {
             w.functionsList->setCurrentRow(2);
             // Saving applies a check that adding does not: Built adds this very sum of two
             // without a message. A failed ASSERT leaves only the lambda, after which the message
             // count in the loop stops the test.
             ASSERT_EQ(w.kindPicker->currentIndex(), 13);
             w.saveFunctionButton->click();
         },
         QStringLiteral("Saving function error"), QStringLiteral("Function arguments can not be the same")},
        {"function symbol taken",
         [](CephalometryWizard& w) {
             // The arguments differ from those of "dist", so the symbol "d" is the only thing that
             // can be refused.
             CephalometryEditorTestAddFunction(w, 1, QStringLiteral("f"), QStringLiteral("d"), {1, 3});
         },
         QStringLiteral("Adding function error"), QStringLiteral("Function symbol is already exists")},
        {"landmark used by a line",
         [](CephalometryWizard& w) {
             Back(w);
             Back(w);
             // Row 2 is C, an end of the line BC. It is the line that blocks the removal, in spite
             // of the wording of the message: C is also used by "ang", and once the line is gone
             // the landmark can be removed.
             w.pointsList->setCurrentRow(2);
             w.removePointButton->click();
         },
         QStringLiteral("Removing point error"), QStringLiteral("Point is use in function!")},
        {"line points the same",
         [](CephalometryWizard& w) {
             Back(w);
             AddLine(w, QStringLiteral("CC"), QStringLiteral("cc"), 3, 3);
         },
         QStringLiteral("Adding line error"), QStringLiteral("Selected line points must be different")},
    };
    for (const Case& c : cases) {
        // Each case gets its own hooks and its own wizard, so neither messages nor page changes
        // carry over. The hooks are declared first and therefore destroyed after the wizard.
        CephalometryEditorTestDialogs dialogs;
        Built built(dialogs);
        CephalometryWizard& w = built.w;
        ASSERT_TRUE(dialogs.messages.empty()) << c.what;
        ASSERT_EQ(w.GetCephalometry()->functions.size(), 3u);
        // Taken before act, so the comparison also covers the Back clicks inside it: moving
        // between pages must not alter the definition.
        const QByteArray before = CephalometryEditorTestSnapshot(w);
        // The snapshot covers only the definition. The row counts are compared separately, to
        // catch a list that gained or lost a row although the record was refused.
        const int points = w.pointsList->count(), lines = w.linesList->count(),
                  functions = w.functionsList->count();
        c.act(w);
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.what;
        EXPECT_EQ(dialogs.messages[0].title, c.title) << c.what;
        EXPECT_EQ(dialogs.messages[0].text, c.text) << c.what;
        EXPECT_EQ(CephalometryEditorTestSnapshot(w), before) << c.what;
        EXPECT_EQ(std::make_tuple(w.pointsList->count(), w.linesList->count(), w.functionsList->count()),
                  std::make_tuple(points, lines, functions))
            << c.what;
    }
}

// Names and symbols typed with blanks: an added landmark drops them, everything else (a
// saved landmark, a line, a function) joins the words with "_".
TEST(CephalometryWizard, NamesAreCleanedByKind)
{
    // Blanks in front, at the end and doubled in the middle show the whole rule: the outer ones
    // vanish, and the inner run becomes a single "_" or, for an added landmark, nothing.
    const QString typed = QStringLiteral("  a  b ");
    CephalometryEditorTestDialogs dialogs;
    Built built(dialogs);
    CephalometryWizard& w = built.w;
    CephalometryEditorTestAddFunction(w, 1, typed, typed, {1, 3});
    ASSERT_EQ(w.GetCephalometry()->functions.size(), 4u);
    EXPECT_EQ(w.GetCephalometry()->functions[3]->name, L"a_b");
    EXPECT_EQ(w.GetCephalometry()->functions[3]->sign, L"a_b");
    EXPECT_EQ(w.functionsList->item(3)->text(), QStringLiteral("a_b [ a_b ]"));

    Back(w);
    AddLine(w, typed, typed, 1, 3);
    ASSERT_EQ(w.GetCephalometry()->lines.size(), 3u);
    EXPECT_EQ(w.GetCephalometry()->lines[2]->name, L"a_b");
    EXPECT_EQ(w.GetCephalometry()->lines[2]->sign, L"a_b");

    Back(w);
    CephalometryEditorTestAddPoint(w, typed, typed);
    ASSERT_EQ(w.GetCephalometry()->landmarks.size(), 5u);
    EXPECT_EQ(w.GetCephalometry()->landmarks[4]->name, L"ab");
    EXPECT_EQ(w.GetCephalometry()->landmarks[4]->sign, L"ab");
    EXPECT_EQ(w.pointsList->item(4)->text(), QStringLiteral("ab[ ab ]"));
    // Selecting a row switches the panel from adding to editing: the save button appears and the
    // add button offers a copy. A successful save clears the selection and thereby returns to
    // adding, as the checks below the click confirm.
    w.pointsList->setCurrentRow(4);
    EXPECT_EQ(w.addPointButton->text(), QStringLiteral("Save point as new"));
    EXPECT_TRUE(w.savePointButton->isVisibleTo(&w));
    w.pointNameEdit->setText(typed);
    w.pointSignEdit->setText(typed);
    w.savePointButton->click();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(w.GetCephalometry()->landmarks[4]->name, L"a_b");
    EXPECT_EQ(w.GetCephalometry()->landmarks[4]->sign, L"a_b");
    EXPECT_EQ(w.addPointButton->text(), QStringLiteral("Add point"));
    EXPECT_FALSE(w.savePointButton->isVisibleTo(&w));
    EXPECT_EQ(w.pointsList->currentRow(), -1);
}

// The kind picker decides which fields show and what the argument pickers offer.
TEST(CephalometryWizard, KindPickerShowsTheKindsFieldsAndLists)
{
    CephalometryEditorTestDialogs dialogs;
    Built built(dialogs);
    CephalometryWizard& w = built.w;
    const QString point = QStringLiteral("Choose point"), line = QStringLiteral("Choose line"),
                  function = QStringLiteral("Choose function");
    // The flags say which fields show; offers gives the prompt in row 0 of each picker, and an
    // empty string means a picker without entries. What a picker offers and whether it shows are
    // separate matters: the fourth is filled with landmarks for most kinds while it stays hidden.
    struct Case
    {
        int kind;
        bool main, third, fourth, angle;
        QString offers[4];
    };
    // Kind 7 comes before 0 because adding a function leaves the picker at 0, and setting the
    // current index again would emit no change signal. Starting with 7 makes the step to 0 a real
    // change.
    const Case cases[] = {
        {7, false, false, false, false, {QString(), QString(), QString(), point}},
        {0, false, false, false, false, {QString(), QString(), QString(), point}},
        {1, true, false, false, false, {point, point, QString(), point}},
        {2, true, false, false, false, {point, line, QString(), point}},
        {3, true, false, false, false, {line, line, QString(), point}},
        {4, true, true, false, true, {point, point, point, point}},
        {5, true, false, false, true, {line, line, QString(), point}},
        {6, true, true, false, false, {point, point, line, point}},
        {8, true, true, true, false, {point, point, point, point}},
        {9, true, true, true, false, {line, point, point, point}},
        {13, true, true, false, false, {function, function, function, function}},
    };
    const int sizes[] = {4, 2, 3}; // landmarks, lines, functions
    for (const Case& c : cases) {
        w.kindPicker->setCurrentIndex(c.kind);
        // isVisibleTo(&w) asks whether the widget would show if the wizard did, so the result
        // doesn't depend on the window being on the screen. The page itself must be the current
        // one, as the others are hidden.
        EXPECT_EQ(w.functionSignEdit->isVisibleTo(&w), c.main) << c.kind;
        EXPECT_EQ(w.argPickers[0]->isVisibleTo(&w), c.main) << c.kind;
        EXPECT_EQ(w.argLabels[1]->isVisibleTo(&w), c.main) << c.kind;
        EXPECT_EQ(w.expSpin->isVisibleTo(&w), c.main) << c.kind;
        EXPECT_EQ(w.devSpin->isVisibleTo(&w), c.main) << c.kind;
        EXPECT_EQ(w.argPickers[2]->isVisibleTo(&w), c.third) << c.kind;
        EXPECT_EQ(w.argPickers[3]->isVisibleTo(&w), c.fourth) << c.kind;
        EXPECT_EQ(w.angleBox->isVisibleTo(&w), c.angle) << c.kind;
        EXPECT_TRUE(w.functionNameEdit->isVisibleTo(&w));
        for (int i = 0; i < 4; ++i) {
            const QComboBox* picker = w.argPickers[i];
            if (c.offers[i].isEmpty()) {
                EXPECT_EQ(picker->count(), 0) << c.kind << " picker " << i;
                continue;
            }
            EXPECT_EQ(picker->currentIndex(), 0) << c.kind << " picker " << i;
            EXPECT_EQ(picker->itemText(0), c.offers[i]) << c.kind << " picker " << i;
            // The prompt tells which list the picker holds, and its count must be that list's size
            // plus the prompt: 5 entries for landmarks, 3 for lines and 4 for functions.
            const int n = c.offers[i] == point ? sizes[0] : c.offers[i] == line ? sizes[1] : sizes[2];
            EXPECT_EQ(picker->count(), n + 1) << c.kind << " picker " << i;
        }
    }
    w.kindPicker->setCurrentIndex(9);
    // Kind 9 mixes the lists: a line in the first picker and landmarks in the others. These labels
    // have a blank before the bracket, while the landmark pickers on the earlier pages show
    // "Sella[ S ]" without one.
    EXPECT_EQ(w.argPickers[0]->itemText(1), QStringLiteral("AB [ ab ]"));
    EXPECT_EQ(w.argPickers[1]->itemText(1), QStringLiteral("A [ A ]"));

    // The perpendicular boxes exclude each other; unchecking changes nothing else.
    Back(w);
    w.perpendicularFirstBox->setChecked(true);
    // Ticking the second box has to untick the first. Unticking it again must not bring the first
    // one back, so both can be off.
    w.perpendicularSecondBox->setChecked(true);
    EXPECT_FALSE(w.perpendicularFirstBox->isChecked());
    w.perpendicularSecondBox->setChecked(false);
    EXPECT_FALSE(w.perpendicularFirstBox->isChecked());
    EXPECT_FALSE(w.perpendicularSecondBox->isChecked());
}

// Lines and landmark constructions: the parallel lines take the first landmark as their
// second point, a perpendicular box beats a parallel one, and a rotation keeps its angle.
TEST(CephalometryWizard, LineVariantsAndRotation)
{
    CephalometryEditorTestDialogs dialogs;
    Built built(dialogs);
    CephalometryWizard& w = built.w;
    Back(w);
    ASSERT_EQ(w.currentId(), CephalometryWizard::LinesPage);
    w.parallelXBox->setChecked(true);
    // The second end is left at the prompt, which a parallel line accepts: C in row 3 becomes p1 =
    // 2, and p2 falls back to 0, the landmark A. The row text shows the same fallback.
    AddLine(w, QStringLiteral("Horizontal"), QStringLiteral("h"), 3, 0);
    ASSERT_EQ(w.GetCephalometry()->lines.size(), 3u);
    const CephalometryLine& h = *w.GetCephalometry()->lines[2];
    EXPECT_EQ(std::make_tuple(h.pararel, h.p1, h.p2), std::make_tuple(3, 2, 0));
    EXPECT_TRUE(w.linesList->item(2)->text().endsWith(QStringLiteral("P2:A[ A ]")));
    EXPECT_TRUE(w.parallelXBox->isChecked()) << "the parallel boxes keep their state";

    w.perpendicularFirstBox->setChecked(true);
    // The parallel box is still ticked, yet the perpendicular rule decides. It needs a second
    // landmark, so the line is dropped without any message; both the unchanged count and the empty
    // message list are checked.
    AddLine(w, QStringLiteral("Odd"), QStringLiteral("o"), 4, 0);
    EXPECT_EQ(w.GetCephalometry()->lines.size(), 3u) << "no second point for the perpendicular";
    EXPECT_TRUE(dialogs.messages.empty());

    Back(w);
    w.rotateBox->click();
    ASSERT_TRUE(w.angleSpin->isVisible());
    // Row 1 is A and row 3 is C, so the record holds arg1 = 0 and arg2 = 2. The angle goes into
    // arg3 unchanged, with its sign, since it is a value and not a picker row.
    w.centrePicker->setCurrentIndex(1);
    w.rotatePointPicker->setCurrentIndex(3);
    w.angleSpin->setValue(-180);
    CephalometryEditorTestAddPoint(w, QStringLiteral("R"), QStringLiteral("R"));
    ASSERT_EQ(w.GetCephalometry()->landmarks.size(), 5u);
    const CephalometryPoint& r = *w.GetCephalometry()->landmarks[4];
    EXPECT_EQ(std::make_tuple(r.id, r.function, r.arg1, r.arg2, r.arg3),
              std::make_tuple(4, 4, 0, 2, -180.0f));
    // Selecting it shows its construction again.
    w.pointsList->setCurrentRow(4);
    // The way back adds the prompt again: the IDs 0 and 2 are shown as the rows 1 and 3.
    EXPECT_TRUE(w.rotateBox->isChecked());
    EXPECT_EQ(w.centrePicker->currentIndex(), 1);
    EXPECT_EQ(w.rotatePointPicker->currentIndex(), 3);
    EXPECT_EQ(w.angleSpin->value(), -180);
    w.rotateBox->click();
    EXPECT_FALSE(w.centrePicker->isVisibleTo(&w)) << "no construction box checked";
}

// Navigation prepares each page: fresh pickers going forward and back, one page per Back.
TEST(CephalometryWizard, NextAndBackPrepareThePages)
{
    CephalometryEditorTestDialogs dialogs;
    Built built(dialogs);
    CephalometryWizard& w = built.w;
    // The half-filled function is left unfinished on purpose of the checks below: Back from the
    // pictures keeps its name, symbol and norm but puts the kind at 0 and hides the argument
    // pickers, whereas Next from the lines page empties the panel.
    w.kindPicker->setCurrentIndex(1);
    w.functionNameEdit->setText(QStringLiteral("kept"));
    w.functionSignEdit->setText(QStringLiteral("k"));
    w.expSpin->setValue(12.0);
    CephalometryEditorTestNext(w);
    ASSERT_EQ(w.currentId(), CephalometryWizard::HelpPicturesPage);
    Back(w);
    EXPECT_EQ(w.currentId(), CephalometryWizard::FunctionsPage) << "one page back";
    EXPECT_EQ(w.functionNameEdit->text(), QStringLiteral("kept"));
    EXPECT_EQ(w.functionSignEdit->text(), QStringLiteral("k"));
    EXPECT_TRUE(w.expSpin->isVisibleTo(&w));
    EXPECT_EQ(w.expSpin->value(), 12.0);
    EXPECT_EQ(w.kindPicker->currentIndex(), 0);
    EXPECT_FALSE(w.argPickers[0]->isVisibleTo(&w));

    Back(w);
    ASSERT_EQ(w.currentId(), CephalometryWizard::LinesPage);
    EXPECT_EQ(w.firstPointPicker->count(), 5);
    EXPECT_EQ(w.linePicker->itemText(0), QStringLiteral("None"));
    // Row 0 is "None", so the second line stands in row 2. The picker belongs to the landmarks
    // page but is already filled while the lines page is shown.
    EXPECT_EQ(w.linePicker->itemText(2), QStringLiteral("BC [ bc ]"));
    CephalometryEditorTestNext(w);
    ASSERT_EQ(w.currentId(), CephalometryWizard::FunctionsPage);
    EXPECT_TRUE(w.functionNameEdit->text().isEmpty()) << "Next from the lines page empties the panel";
    EXPECT_FALSE(w.expSpin->isVisibleTo(&w));
    EXPECT_FALSE(w.devSpin->isVisibleTo(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit functions"));
}

// A removal is a cut: the item's values stay in the panel and adding puts it back at the
// end. Moves keep the ID equal to the position and references following their items.
TEST(CephalometryWizard, RemovalIsACutAndMovesRenumber)
{
    CephalometryEditorTestDialogs dialogs;
    Built built(dialogs);
    CephalometryWizard& w = built.w;
    // A reference to the definition inside the wizard, so each click below is visible through it
    // without asking for it again.
    Cephalometry& c = *w.GetCephalometry();
    w.expSpin->setValue(3.0);
    w.functionsList->setCurrentRow(0);
    w.removeFunctionButton->click();
    ASSERT_EQ(c.functions.size(), 2u);
    // With "dist" gone, "ang" moves from 1 to 0 and "sum" from 2 to 1. The sum's operands 0 and 1
    // therefore become -1 for the removed function and 0 for "ang".
    EXPECT_EQ(c.functions[1]->name, L"sum");
    EXPECT_EQ(std::make_tuple(c.functions[1]->id, c.functions[1]->arg1, c.functions[1]->arg2),
              std::make_tuple(1, -1, 0))
        << "the sum's reference to the removed function is -1, the other renumbered";
    EXPECT_EQ(w.functionNameEdit->text(), QStringLiteral("dist"));
    EXPECT_EQ(w.kindPicker->currentIndex(), 1);
    w.addFunctionButton->click();
    ASSERT_EQ(c.functions.size(), 3u);
    const CephalometryFunction& again = *c.functions[2];
    EXPECT_EQ(std::make_tuple(again.id, again.name, again.sign, again.task, again.arg1, again.arg2),
              std::make_tuple(2, std::wstring(L"dist"), std::wstring(L"d"), 1, 0, 1));

    // Moves: down twice and up twice restore the order; the sum follows "ang".
    w.functionsList->setCurrentRow(0);
    // The selection moves along with the item, so a second click carries on with the same
    // function: ang, sum, dist turns into sum, ang, dist and then into sum, dist, ang. The sum's
    // operand has to change from 0 to 2 with it.
    w.functionDownButton->click();
    EXPECT_EQ(w.functionsList->currentRow(), 1);
    w.functionDownButton->click();
    EXPECT_EQ(c.functions[2]->name, L"ang");
    ASSERT_EQ(c.functions[0]->name, L"sum");
    EXPECT_EQ(c.functions[0]->arg2, 2) << "the sum names ang at its new place";
    w.functionUpButton->click();
    w.functionUpButton->click();
    EXPECT_EQ(c.functions[0]->name, L"ang");
    EXPECT_EQ(c.functions[1]->arg2, 0);
    for (size_t i = 0; i < c.functions.size(); ++i)
        EXPECT_EQ(c.functions[i]->id, int(i));
    w.functionsList->setCurrentRow(2);
    w.functionDownButton->click();
    EXPECT_EQ(c.functions[2]->name, L"dist") << "the last one stays";

    // A landmark used by a line is kept until the line goes.
    Back(w);
    w.linesList->setCurrentRow(1);
    // Takes away BC, the only line that uses C, which is what allows C to be removed further down.
    w.removeLineButton->click();
    EXPECT_EQ(w.lineNameEdit->text(), QStringLiteral("BC"));
    EXPECT_EQ(w.lastPointPicker->currentIndex(), 3);
    Back(w);
    w.pointsList->setCurrentRow(2);
    // A reference from a function does not block the removal; it is set to -1 instead. M moves
    // from position 3 to 2 but keeps its arguments 0 and 1, because A and B stand before the gap.
    w.removePointButton->click();
    ASSERT_EQ(c.landmarks.size(), 3u);
    EXPECT_EQ(w.pointNameEdit->text(), QStringLiteral("C"));
    EXPECT_EQ(c.landmarks[2]->name, L"M");
    EXPECT_EQ(std::make_tuple(c.landmarks[2]->id, c.landmarks[2]->arg1, c.landmarks[2]->arg2),
              std::make_tuple(2, 0, 1));
    EXPECT_EQ(std::make_tuple(c.functions[0]->arg1, c.functions[0]->arg2, c.functions[0]->arg3),
              std::make_tuple(0, 1, -1))
        << "the angle's third landmark was C";
    // Moving the midpoint to the top renumbers it and the landmarks it is built from.
    w.pointsList->setCurrentRow(2);
    // Two steps take the order A, B, M to M, A, B. A and B are now 1 and 2, so the midpoint's own
    // arguments and the ends of the line AB both have to read 1 and 2.
    w.pointUpButton->click();
    w.pointUpButton->click();
    EXPECT_EQ(c.landmarks[0]->name, L"M");
    EXPECT_EQ(std::make_tuple(c.landmarks[0]->arg1, c.landmarks[0]->arg2), std::make_tuple(1, 2));
    EXPECT_EQ(std::make_tuple(c.lines[0]->p1, c.lines[0]->p2), std::make_tuple(1, 2));
    w.pointUpButton->click();
    EXPECT_EQ(c.landmarks[0]->name, L"M") << "the first one stays";
}

// Fifty random moves and removals on a real definition: the file written afterwards has IDs
// equal to positions and references in range or -1, and computes what an independent
// replay of the same edits on the original file computes.
TEST(CephalometryWizard, RandomEditsKeepTheDefinitionConsistent)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python)) {
        SKIP_OR_FAIL("python3 is not installed");
    }
    const QString replay = TestUtil::DataPath(QStringLiteral("../components/cephalometry/cephalometryeditor_replay.py"));
    const QString checker = TestUtil::DataPath(QStringLiteral("../cephalometry/ceph_check.py"));
    CephalometryEditorTestDialogs dialogs;
    QTemporaryDir dir;
    CephalometryWizard w(QStringLiteral("Edit cephalometry"), nullptr);
    const QString original = CephalometryEditorTestData(QStringLiteral("lateral.xml"));
    w.OpenDefinition(original.toStdWString());
    ASSERT_EQ(w.GetAnalysisName(), QStringLiteral("lateral"));
    Cephalometry& c = *w.GetCephalometry();

    // The fixed seed makes a failure repeatable with the same standard library. The distributions
    // may give other numbers with another library, so the replay follows the written log and does
    // not draw again.
    std::mt19937 random(20261216u);
    QFile ops(dir.filePath(QStringLiteral("ops.txt")));
    ASSERT_TRUE(ops.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream log(&ops);
    // The index into this array is the operation number, and weights and button use the same
    // order. A new operation has to be added to all three, and to the choice of the list.
    const char* const names[] = {"point-up",     "point-down",  "function-up",    "function-down",
                                 "point-remove", "line-remove", "function-remove"};
    // Removals are rarer than moves so that the definition keeps something to move.
    const int weights[] = {4, 4, 4, 4, 2, 1, 1};
    // The weights add up to 20, of which removals take 4, so about one step in five removes
    // something.
    std::discrete_distribution<int> pick(std::begin(weights), std::end(weights));
    for (int step = 0; step < 50; ++step) {
        const int op = pick(random);
        QListWidget* list = op < 2 || op == 4 ? w.pointsList : op == 5 ? w.linesList : w.functionsList;
        // An empty list has no row to draw from: the range 0 to -1 is not valid for the
        // distribution.
        if (list->count() == 0)
            continue;
        const int row = std::uniform_int_distribution<int>(0, list->count() - 1)(random);
        list->setCurrentRow(row);
        QPushButton* button[] = {w.pointUpButton,       w.pointDownButton,   w.functionUpButton,
                                 w.functionDownButton,  w.removePointButton, w.removeLineButton,
                                 w.removeFunctionButton};
        button[op]->click();
        // The row is the one selected before the click, and it is logged even when the click
        // changes nothing, as with the first item moved up or a landmark held by a line. The
        // replay therefore has to apply the same limits and refusals.
        log << names[op] << ' ' << row << '\n';
        // Comparing the counts after each step stops the test at the first operation that lets a
        // list and the definition drift apart, before later rows are chosen from the wrong count.
        ASSERT_EQ(w.pointsList->count(), int(c.landmarks.size()));
        ASSERT_EQ(w.linesList->count(), int(c.lines.size()));
        ASSERT_EQ(w.functionsList->count(), int(c.functions.size()));
    }
    log.flush();
    // The log has to be complete on disk before the replay, which is another process, opens it.
    ops.close();
    for (const CephalometryEditorTestMessage& m : dialogs.messages)
        EXPECT_EQ(m.text, QStringLiteral("Point is use in function!"));
    // The lists show the items in model order.
    for (size_t i = 0; i < c.functions.size(); ++i)
        EXPECT_TRUE(
            w.functionsList->item(int(i))->text().startsWith(QString::fromStdWString(c.functions[i]->name)));

    dialogs.savePath = dir.filePath(QStringLiteral("edited.xml"));
    w.SaveDefinition();
    ASSERT_TRUE(QFile::exists(dialogs.savePath));
    QString output;
    EXPECT_TRUE(CephalometryEditorTestRunTool(python, {replay, QStringLiteral("--validate"), dialogs.savePath}, &output))
        << output.toStdString();
    const QString expectedXml = dir.filePath(QStringLiteral("replayed.xml"));
    const QString expectedPositions = dir.filePath(QStringLiteral("replayed.json"));
    // The replay starts from the untouched original and the log, not from the edited file, so an
    // error in the wizard's renumbering cannot get into the expected result. It also writes the
    // landmark positions under the IDs that hold after the edits.
    ASSERT_TRUE(CephalometryEditorTestRunTool(python,
                        {replay, original, ops.fileName(), CephalometryEditorTestData(QStringLiteral("cephalogram.json")),
                         expectedXml, expectedPositions},
                        &output))
        << output.toStdString();
    ASSERT_TRUE(CephalometryEditorTestRunTool(python, {checker, expectedXml, expectedPositions}, &output)) << output.toStdString();
    // The checker's output is parsed as a whole. Anything else it prints would leave an empty
    // object, and the assertion below then shows the raw text.
    const QJsonObject expected = QJsonDocument::fromJson(output.toUtf8()).object();
    ASSERT_FALSE(expected.isEmpty()) << output.toStdString();

    // The written file traced at the replayed positions.
    TestUtil::SceneWithParts scene(nullptr);
    scene.Placement().xRayPictureCorners[0] = Mivo::Math::Point(100, 0, 100);
    scene.Placement().xRayPictureCorners[1] = Mivo::Math::Point(0, 0, 100);
    scene.Placement().xRayPictureCorners[2] = Mivo::Math::Point(100, 0, 0);
    Cephalometry t(&scene);
    t.LoadDefinition(dialogs.savePath.toStdWString());
    ASSERT_EQ(t.functions.size(), c.functions.size());
    const QJsonObject positions = QJsonDocument::fromJson(TestUtil::ReadAll(expectedPositions)).object();
    const double scale = positions.value(QStringLiteral("mm_per_pixel")).toDouble();
    const QJsonObject placed = positions.value(QStringLiteral("landmarks")).toObject();
    for (size_t i = 0; i < t.landmarks.size(); ++i) {
        // Constructed landmarks are not placed by hand; they follow from the landmarks they are
        // built on.
        if (t.landmarks[i]->function >= 1)
            continue;
        const QJsonArray pixel = placed.value(QString::number(t.landmarks[i]->id)).toArray();
        // Turns a picture position into scene millimetres: across goes to the second coordinate,
        // and down becomes negative in the third. At 0.1 mm per pixel, pixel (300, 200) would
        // become (0, 30, -20).
        t.SetPointPosition(int(i),
                           Mivo::Math::Point(0.0f, float(scale * pixel.at(0).toDouble()),
                                             float(-scale * pixel.at(1).toDouble())),
                           nullptr, false);
    }
    const QJsonObject values = expected.value(QStringLiteral("functions")).toObject();
    ASSERT_EQ(values.size(), int(t.functions.size()));
    int missing = 0;
    for (size_t i = 0; i < t.functions.size(); ++i) {
        const CephalometryFunction& f = *t.functions[i];
        const QJsonValue value = values.value(QString::number(f.id));
        float computed = 0.0f;
        // The return value tells whether the function can be computed at all. It has to agree with
        // the checker, where null means no value, before the numbers themselves are compared.
        const bool found = t.TryComputeFunctionByIndex(int(i), &computed);
        EXPECT_EQ(found, !value.isNull()) << "function " << f.id << " kind " << f.task;
        if (found && !value.isNull()) {
            EXPECT_NEAR(computed, value.toDouble(), 1e-3) << "function " << f.id << " kind " << f.task;
        }
        missing += found ? 0 : 1;
    }

    // In the live table a function left with a removed reference shows "-", never a value.
    Mivo::Components::CephalometryLiveTable table(&t, nullptr);
    table.UpdateTable();
    int dashed = 0;
    for (size_t i = 0; i < t.functions.size(); ++i) {
        const CephalometryFunction& f = *t.functions[i];
        // Kind 7 has no arguments, and in kind 13 a -1 also marks an operand that was not chosen,
        // so neither lets a -1 be read as a removed reference.
        if (f.task == 7 || f.task == 13)
            continue;
        const int32_t args[] = {f.arg1, f.arg2, f.arg3, f.arg4};
        // The number of arguments the kind really reads: two, four, or three for the rest. The
        // loop below stops there, so the content of unused fields has no influence.
        const int used = f.task == 1 || f.task == 2 || f.task == 3 || f.task == 5 || f.task == 11 ? 2
                         : f.task == 8 || f.task == 9 || f.task == 12                             ? 4
                                                                                                  : 3;
        bool removed = false;
        for (int a = 0; a < used; ++a)
            removed = removed || args[a] == -1;
        if (!removed)
            continue;
        ++dashed;
        EXPECT_EQ(table.GetModel()->item(int(i), 3)->text(), QStringLiteral("-")) << "function " << f.id;
    }
    // Guards against an empty pass: without a function that lost a reference, the checks for "-"
    // and for missing values would succeed without testing anything.
    EXPECT_GT(missing, 0) << "the seed removes landmarks that functions use";
    EXPECT_GT(dashed, 0);
}

// Page 4: one help picture for the whole analysis, landmarks stored as rows are left, and
// the marker shown stays put while the mouse moves over the wizard.
TEST(CephalometryWizard, HelpPicturePlacement)
{
    CephalometryEditorTestDialogs dialogs;
    CephalometryWizard w(QStringLiteral("Edit cephalometry"), nullptr);
    w.OpenDefinition(CephalometryEditorTestData(QStringLiteral("lateral.xml")).toStdWString());
    w.show();
    Cephalometry& c = *w.GetCephalometry();
    for (int i = 0; i < 4; ++i)
        CephalometryEditorTestNext(w);
    ASSERT_EQ(w.currentId(), CephalometryWizard::HelpPicturesPage);
    // Collects the names of the hand-placed landmarks in definition order, which is the order the
    // list must show. Constructed ones are left out, so a row number is not a landmark ID.
    QStringList placed;
    for (const CephalometryPoint* p : c.landmarks)
        if (p->function < 1)
            placed << QString::fromStdWString(p->name);
    ASSERT_EQ(w.finalList->count(), placed.size());
    ASSERT_LT(placed.size(), int(c.landmarks.size())) << "the fixture has constructed landmarks";
    for (int i = 0; i < placed.size(); ++i)
        EXPECT_EQ(w.finalList->item(i)->text(), placed[i]);
    EXPECT_FALSE(w.nextPointButton->isVisibleTo(&w));
    EXPECT_FALSE(w.addHelpPictureButton->isVisibleTo(&w));

    // A value other than 0 makes the reset visible: choosing another picture must clear the
    // positions of all landmarks, the constructed ones included, and give them the new picture's
    // number.
    c.landmarks[0]->pictureX = 5;
    w.helpPictureChooser->setCurrentIndex(1); // "Default left"
    EXPECT_EQ(w.helpPictureChooser->currentText(), QStringLiteral("Default left"));
    for (const CephalometryPoint* p : c.landmarks)
        EXPECT_EQ(std::make_tuple(p->helpPictureId, p->pictureX, p->pictureY), std::make_tuple(1, 0, 0));

    // Finish stores the row shown.
    w.finalList->setCurrentRow(2);
    w.helpPicture->markers[0] = QPoint(33, 44);
    w.OnFinish();
    // Looks the landmark up by name among the hand-placed ones, because row 2 of the list need not
    // be the landmark with ID 2.
    const CephalometryPoint* third = nullptr;
    for (const CephalometryPoint* p : c.landmarks)
        if (p->function < 1 && QString::fromStdWString(p->name) == placed[2])
            third = p;
    ASSERT_TRUE(third);
    EXPECT_EQ(std::make_tuple(third->pictureX, third->pictureY), std::make_tuple(33, 44));

    // Shown again, its marker stays where it was stored while the mouse moves.
    w.finalList->setCurrentRow(2);
    EXPECT_EQ(w.helpPicture->markers[0], QPoint(33, 44));
    for (int i = 0; i < 100; ++i) {
        QMouseEvent move(QEvent::MouseMove, QPointF(10 + i, 20 + i), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent delivers the event before it returns, so all hundred moves have been handled
        // when the marker is checked. No button is pressed in them.
        QApplication::sendEvent(&w, &move);
    }
    EXPECT_EQ(w.helpPicture->markers[0], QPoint(33, 44));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit help pictures"));

    // "Next point" on the last row stores it and stays.
    const int last = w.finalList->count() - 1;
    w.finalList->setCurrentRow(last);
    w.helpPicture->markers[0] = QPoint(7, 9);
    // The button is hidden on this page, as checked above, so its handler is called directly.
    w.NextPointButtonClicked();
    EXPECT_EQ(w.finalList->currentRow(), last);
    EXPECT_EQ(w.helpPicture->markers[0], QPoint(7, 9));
    const CephalometryPoint* lastPoint = nullptr;
    // Without a break the loop ends on the last hand-placed landmark, which is the one shown in
    // the last row.
    for (const CephalometryPoint* p : c.landmarks)
        if (p->function < 1)
            lastPoint = p;
    EXPECT_EQ(std::make_tuple(lastPoint->helpPictureId, lastPoint->pictureX, lastPoint->pictureY),
              std::make_tuple(1, 7, 9));

    // "Show all points" draws every hand-placed landmark with its symbol.
    w.showAllButton->click();
    EXPECT_TRUE(w.helpPicture->showAll);
    EXPECT_EQ(int(w.helpPicture->markers.size()), placed.size());
    EXPECT_EQ(w.finalList->currentRow(), -1);

    // An added picture follows the built-in ones and becomes current; a cancelled dialog
    // adds nothing.
    w.AddHelpPictureButtonClicked();
    EXPECT_EQ(w.helpPictureChooser->count(), 4);
    QTemporaryDir dir;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    dialogs.openPath = dir.filePath(QStringLiteral("extra.jpg"));
    // Writing a JPEG depends on Qt's image plugin, so a failure to save ends the test here and is
    // not mistaken for a fault in the wizard.
    ASSERT_TRUE(image.save(dialogs.openPath));
    w.AddHelpPictureButtonClicked();
    ASSERT_EQ(w.helpPictureChooser->count(), 5);
    EXPECT_EQ(w.helpPictureChooser->currentIndex(), 4);
    EXPECT_EQ(w.helpPictureChooser->currentText(), dialogs.openPath);
    EXPECT_EQ(w.helpPicture->picture.size(), QSize(40, 30));
    // The added picture is entry 4 after the built-in 0 to 3, and becoming current also assigns it
    // to the landmarks, as a choice by hand does.
    EXPECT_EQ(c.landmarks[0]->helpPictureId, 4);
}

// The records "Add function" creates by kind: arguments as IDs, the unused ones 0 (a sum's
// -1), and "Angle" from the box only where the kind has a direction.
TEST(CephalometryWizard, AddedFunctionRecordsByKind)
{
    // entries are picker rows and args the IDs expected in the record, so chosen values differ by
    // one. box is the state of the angle box before adding and angle the flag that must be stored.
    struct Case
    {
        int kind;
        std::vector<int> entries;
        bool box;
        int32_t args[4];
        bool angle;
        const wchar_t* sign;
        float exp, dev;
    };
    // For kind 4, the rows 1, 4, 2 give 0, 3, 1 and the unticked box gives false; kinds 1 and 12
    // store true with the same box. The sum 1, 2, 1 gives 0, 1, 0, so an operand may be repeated
    // there. Kind 7 ends with no symbol and a norm of 0, although the test fills in "z", 2.5 and
    // 1.5 for it too.
    const Case cases[] = {
        {7, {}, false, {0, 0, 0, 0}, true, L"", 0.0f, 0.0f},
        {13, {2, 1}, false, {1, 0, -1, -1}, true, L"z", 2.5f, 1.5f},
        {13, {1, 2, 1}, false, {0, 1, 0, -1}, true, L"z", 2.5f, 1.5f},
        {1, {3, 1}, false, {2, 0, 0, 0}, true, L"z", 2.5f, 1.5f},
        {4, {1, 4, 2}, false, {0, 3, 1, 0}, false, L"z", 2.5f, 1.5f},
        {9, {2, 1, 1, 4}, true, {1, 0, 0, 3}, true, L"z", 2.5f, 1.5f},
        {12, {1, 2, 3, 4}, false, {0, 1, 2, 3}, true, L"z", 2.5f, 1.5f},
    };
    for (const Case& c : cases) {
        CephalometryEditorTestDialogs dialogs;
        Built built(dialogs);
        CephalometryWizard& w = built.w;
        // Set here before the box and the norm; the helper later sets the same index, which emits
        // no change signal, so the values entered in between stay as they are.
        w.kindPicker->setCurrentIndex(c.kind);
        w.angleBox->setChecked(c.box);
        w.expSpin->setValue(2.5);
        w.devSpin->setValue(1.5);
        CephalometryEditorTestAddFunction(w, c.kind, QStringLiteral("new"), QStringLiteral("z"), c.entries);
        // The streamed part is evaluated only when the assertion fails, and then there is at least
        // one message to read.
        ASSERT_TRUE(dialogs.messages.empty()) << c.kind << " " << dialogs.messages[0].text.toStdString();
        ASSERT_EQ(w.GetCephalometry()->functions.size(), 4u) << c.kind;
        const CephalometryFunction& f = *w.GetCephalometry()->functions[3];
        EXPECT_EQ(std::make_tuple(f.id, f.task, f.arg1, f.arg2, f.arg3, f.arg4, f.angle),
                  std::make_tuple(3, c.kind, c.args[0], c.args[1], c.args[2], c.args[3], c.angle))
            << c.kind;
        EXPECT_EQ(f.sign, c.sign) << c.kind;
        EXPECT_EQ(std::make_tuple(f.exp, f.dev), std::make_tuple(c.exp, c.dev)) << c.kind;
        // The panel is back in add mode.
        EXPECT_EQ(w.kindPicker->currentIndex(), 0);
        // The defaults have to return after each add: angle ticked and deviation 1.0. Otherwise
        // the next function would silently take over the settings of the previous one.
        EXPECT_TRUE(w.angleBox->isChecked());
        EXPECT_EQ(w.devSpin->value(), 1.0);
        if (c.kind == 7) {
            // The two blanks inside the brackets are the label's own padding around the empty
            // symbol.
            EXPECT_EQ(w.functionsList->item(3)->text(), QStringLiteral("new [  ]"));
        }
    }

    // A header saved over a distance drops its symbol, norm and references.
    CephalometryEditorTestDialogs dialogs;
    Built built(dialogs);
    CephalometryWizard& w = built.w;
    w.functionsList->setCurrentRow(0);
    EXPECT_EQ(w.saveFunctionButton->isVisibleTo(&w), true);
    // "dist" has the landmark with ID 1 as its second argument, which is picker row 2. After the
    // save as kind 7 that field must be 0, so a leftover 1 would be noticed.
    EXPECT_EQ(w.argPickers[1]->currentIndex(), 2);
    w.kindPicker->setCurrentIndex(7);
    w.saveFunctionButton->click();
    EXPECT_TRUE(dialogs.messages.empty());
    const CephalometryFunction& h = *w.GetCephalometry()->functions[0];
    EXPECT_EQ(std::make_tuple(h.task, h.sign, h.exp, h.dev, h.arg1, h.arg2, h.arg3),
              std::make_tuple(7, std::wstring(), 0.0f, 0.0f, 0, 0, 0));
    EXPECT_EQ(w.functionsList->currentRow(), -1);
    EXPECT_EQ(w.addFunctionButton->text(), QStringLiteral("Add function"));
}
