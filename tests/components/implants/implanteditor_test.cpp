// The implant profile editor, the implant creator, the implants library dialog and the
// implant placing, driven as a user would with the synthetic implants library; every window
// they open is answered by the test.
#include "components/dialogs/modalrunner.h"
#include "components/implants/implantinserter.h"
#include "components/implants/implantscreatordialog.h"
#include "components/implants/implantscreatorrenderareawidget.h"
#include "components/implants/implantslibrarydialog.h"
#include "components/implants/importimplantslibrarydialog.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/spinbox.h"

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"
#include "layers/layercontainer.h"
#include "math/matrix.h"
#include "studies/study.h"
#include "utils/stringconversions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "support/testutil.h"

// The wax-up teeth live in the program's resources.
static void ImplantEditorTestInitWaxUpResources()
{
    // The macro declares a function of the global namespace, so it has to be expanded outside the
    // unnamed namespace that follows.
    Q_INIT_RESOURCE(waxup);
}

using Mivo::Components::DoubleSpinBox;
using Mivo::Components::ImplantsCreatorDialog;
using Mivo::Components::ImplantsCreatorRenderAreaWidget;
using Mivo::Components::ImplantsLibraryDialog;
using Mivo::Components::ImportImplantsLibraryDialog;
using Mivo::Components::ModalRunner;
using Mivo::Implants::ImplantLayer;
using Mivo::Implants::ImplantSettings;
using Mivo::Implants::ImplantsLibrary;

namespace {

// Scratch files go into the test program's private home: test programs run side by side.
QString Scratch(const QString& name)
{
    return QDir::home().filePath(name);
}

// Callers append file names directly, as in DataFolder() + "a.eil", so the path has to end with a
// separator.
QString DataFolder()
{
    return QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataFolder());
}

// Writes the synthetic library (count implants) to path.
void ImplantEditorTestGenerate(const QString& path, int count)
{
    QProcess python;
    python.start("python3", {TestUtil::DataPath("../../scripts/make-implant-library"), "--implants", path,
                             "--count", QString::number(count)});
    // An ASSERT in a helper leaves only the helper. The failure is recorded, but the calling test
    // goes on to its next statement.
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

// Runs the reader script on an archive and parses what it prints as a JSON array. A script that
// fails or prints something else yields an empty array, so callers must rule that out before they
// compare two listings.
QJsonArray Listing(const QString& path)
{
    QProcess python;
    python.start("python3", {TestUtil::DataPath("../utils/archive_reader.py"), path});
    python.waitForFinished(60000);
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

QString ImplantEditorTestName(const ImplantSettings& s)
{
    return QString::fromStdWString(s.name);
}

// A settings record whose layers 0, 1 and 2 have the given segment counts (heights 1,
// radii 1) at offset 0; the other kinds are removed.
std::unique_ptr<ImplantSettings> Profile(int body, int abutment, int insert)
{
    std::unique_ptr<ImplantSettings> s(new ImplantSettings);
    s->ClearLayers();
    const int counts[3] = {body, abutment, insert};
    // The loop index is the layer kind: 0 body, 1 abutment, 2 insert. A count of 0 still gets a
    // layer object, so GetLayer can be used on each of the three kinds afterwards.
    for (uint32_t kind = 0; kind < 3; ++kind) {
        auto* layer = new ImplantLayer;
        layer->SetNumberOfSegments(counts[kind]);
        s->SetLayer(kind, layer);
    }
    return s;
}

// Does nothing unless the environment variable names a folder, so the tests can call it freely.
void ImplantEditorTestSaveShot(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The x of the rightmost pixel of the row near the colour, -1 without one.
int RightmostPixel(const QImage& image, int y, QRgb colour)
{
    // Searching from the right makes the first match the answer. Each channel may differ by up to
    // 39, which lets softened edge pixels count: for pure red a red value of 216 still matches,
    // 215 does not.
    for (int x = image.width() - 1; x >= 0; --x) {
        const QRgb p = image.pixel(x, y);
        if (std::abs(qRed(p) - qRed(colour)) < 40 && std::abs(qGreen(p) - qGreen(colour)) < 40 &&
            std::abs(qBlue(p) - qBlue(colour)) < 40)
            return x;
    }
    return -1;
}

// Every test starts from the 54 implants of the synthetic library, with no exchange files
// waiting and a runner that answers each window through the current handler.
class ImplantEditorTest : public ::testing::Test
{
protected:
    // Runs once per test suite, because generating the library starts a separate process. The
    // tests then import the finished file again and again. The placing suite inherits this
    // function and so gets its file the same way.
    static void SetUpTestSuite()
    {
        QDir().mkpath(DataFolder());
        ImplantEditorTestGenerate(LibraryFile(), 54);
    }
    static QString LibraryFile() { return Scratch("implanteditor-synthetic.il"); }

    // Brings the shared singletons to a known state before each test: no waiting exchange files,
    // exactly 54 implants, an empty history and a runner that belongs to this fixture.
    void SetUp() override
    {
        // The library dialog looks for these files as soon as it is built, so a leftover one would
        // open import windows in a test that does not expect them.
        for (const QString& name : QDir(DataFolder()).entryList({"*.eil"}, QDir::Files))
            QFile::remove(DataFolder() + name);
        // Mode 0 replaces the library, so whatever the previous test added, renamed or removed is
        // gone.
        ASSERT_TRUE(ImplantsLibrary::Instance().ImportLibrary(LibraryFile().toStdWString(), 0, false));
        ASSERT_EQ(ImplantsLibrary::Instance().GetImplantsCount(), 54u);
        Mivo::History::HistoryManager::Instance().Clear();
        ModalRunner::SetRunner([this](QDialog& dialog) {
            // Message boxes are logged as "title: text" and answered here, so a handler sees only
            // the other kinds of window.
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                boxes << box->windowTitle() + ": " + box->text();
                return boxAnswer;
            }
            if (handler)
                return handler(dialog);
            // A window nobody planned for fails the test and is rejected, where otherwise it would
            // wait for a user.
            ADD_FAILURE() << "unexpected window " << dialog.metaObject()->className();
            return int(QDialog::Rejected);
        });
    }
    // The runner captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { ModalRunner::SetRunner(nullptr); }

    // The library index of the implant of that name.
    static uint32_t IndexOf(const QString& name)
    {
        // The search stops at the first implant of that name, even if another producer has one
        // with the same name.
        const ImplantsLibrary& library = ImplantsLibrary::Instance();
        for (uint32_t i = 0; i < library.GetImplantsCount(); ++i)
            if (ImplantEditorTestName(*library.GetImplantAt(i)) == name)
                return i;
        // One past the last index stands for "not found". Tests use this to prove that a name is
        // absent, and must check it before passing the index to GetImplantAt.
        return library.GetImplantsCount();
    }
    // Selects the row of a library index in the dialog's view.
    static bool SelectIndex(ImplantsLibraryDialog& dialog, uint32_t index)
    {
        // The view shows the proxy, so the rows are those left by the current sorting and filter.
        // The library index travels with column 1 under UserRole. An implant that is filtered out
        // gives false.
        QSortFilterProxyModel* proxy = dialog.GetProxyModel();
        for (int r = 0; r < proxy->rowCount(); ++r) {
            const QModelIndex cell = proxy->index(r, 1);
            if (cell.data(Qt::UserRole).toUInt() == index) {
                // Replaces any earlier selection and takes the whole row, as a plain click in the
                // list does.
                dialog.GetView()->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect |
                                                                     QItemSelectionModel::Rows);
                return true;
            }
        }
        return false;
    }

    // Every message box since the last clear, in the order of opening. Tests clear it between
    // phases so that they can compare the complete list.
    QStringList boxes;
    // Given to every message box until the test changes it; one value therefore serves all boxes
    // of a phase.
    int boxAnswer = QMessageBox::Ok;
    // Answers the windows that are not message boxes. It is empty at first, and then any such
    // window counts as a failure.
    std::function<int(QDialog&)> handler;
};

// ---------------------------------------------------------------- profile editor

TEST_F(ImplantEditorTest, ProfileEditorKeepsOneBoxPerBoundaryAndSegment)
{
    auto settings = Profile(2, 0, 0);
    ImplantsCreatorRenderAreaWidget editor(nullptr);
    editor.SetImplantSettings(settings.get());
    ImplantLayer* body = settings->GetLayer(0);
    // For n segments the editor shows n heights and n + 1 diameters, one at each boundary. With no
    // segments there is no boundary either, so all boxes go, the angle box included.
    struct Step
    {
        int segments;
        size_t heights, diameters;
        bool angle;
        const char* total;
    };
    // The counts grow, shrink, drop to nothing and come back, so boxes are added, removed and
    // built anew on the same editor.
    const Step steps[] = {{2, 2, 3, true, "2"},
                          {3, 3, 4, true, "3"},
                          {1, 1, 2, true, "1"},
                          {0, 0, 0, false, "0"},
                          {2, 2, 3, true, "2"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.segments);
        body->SetNumberOfSegments(step.segments);
        // The layer is changed behind the editor's back, so the boxes follow only after this call.
        editor.Refresh();
        EXPECT_EQ(editor.GetHeightBoxes().size(), step.heights);
        EXPECT_EQ(editor.GetDiameterBoxes().size(), step.diameters);
        EXPECT_EQ(editor.GetAngleBox() != nullptr, step.angle);
        // Every segment is 1 high, so the total equals the number of segments.
        EXPECT_EQ(editor.GetTotalHeightEdit()->text(), step.total);
        // Boxes no longer needed are gone at once, not merely hidden.
        EXPECT_EQ(editor.findChildren<DoubleSpinBox*>().size(), step.heights + step.diameters + step.angle);
    }
    // Boxes sit beside what they measure: segment k from y = 40 + 20k, boundary k at its top.
    for (size_t i = 0; i < 2; ++i) {
        // For i = 1 the height box starts at y = 60 and is 20 high, just as tall as its segment,
        // while the diameter box below starts at 50 so that it straddles the boundary at 60.
        EXPECT_EQ(editor.GetHeightBoxes()[i]->geometry(), QRect(150, 40 + 20 * int(i), 70, 20));
        EXPECT_EQ(editor.GetDiameterBoxes()[i]->pos(), QPoint(10, 30 + 20 * int(i)));
    }
    // Two segments of 20 pixels end at y = 80, and the total stands 40 pixels below that.
    EXPECT_EQ(editor.GetTotalHeightEdit()->geometry(), QRect(150, 120, 60, 20));
}

TEST_F(ImplantEditorTest, ProfileEditorShowsClampedValuesAndWritesOnlyOnAChange)
{
    auto settings = Profile(2, 0, 0);
    ImplantLayer* body = settings->GetLayer(0);
    // These values lie outside what the boxes accept: the radius 6 means a diameter of 12, shown
    // as 10, and the height 0 is shown as 0.1.
    body->radiusVector = {6.0, 2.0, 1.5};
    body->heightVector = {0.0, 3.0};
    ImplantsCreatorRenderAreaWidget editor(nullptr);
    editor.SetImplantSettings(settings.get());
    EXPECT_EQ(editor.GetDiameterBoxes()[0]->text(), "10.000");
    EXPECT_EQ(editor.GetHeightBoxes()[0]->text(), "0.100");
    // The layout uses the shown 0.1: the second boundary lies 2 pixels below the first.
    EXPECT_EQ(editor.GetDiameterBoxes()[1]->y(), int(40 + 0.1 * 20 - 10));
    // The total adds the shown values, 0.1 + 3.0, and not the stored 0 + 3.0.
    EXPECT_EQ(editor.GetTotalHeightEdit()->text(), "3.1");
    // Nothing was written by showing.
    EXPECT_EQ(body->radiusVector[0], 6.0);
    EXPECT_EQ(body->heightVector[0], 0.0);

    // A change of any box writes every box back.
    DoubleSpinBox* second = editor.GetHeightBoxes()[1];
    second->setValue(4.0);
    // Stands for the user leaving the box after typing, which is the moment an edit is taken over.
    second->editingFinishedSlot();
    // All boxes are written back, also those not touched, so the clamped values now reach the
    // record: 10 / 2 = 5.0 for the first radius and 0.1 for the first height.
    EXPECT_EQ(body->radiusVector, (std::vector<double>{5.0, 2.0, 1.5}));
    EXPECT_NEAR(body->heightVector[0], 0.1, 1e-12);
    EXPECT_EQ(body->heightVector[1], 4.0);
    EXPECT_EQ(editor.GetTotalHeightEdit()->text(), "4.1");
}

TEST_F(ImplantEditorTest, ProfileEditorIgnoresEditsWhileItRebuilds)
{
    auto settings = Profile(1, 0, 0);
    ImplantLayer* body = settings->GetLayer(0);
    body->radiusVector = {6.0, 1.0};
    ImplantsCreatorRenderAreaWidget editor(nullptr);
    editor.SetImplantSettings(settings.get());
    // A box reporting an edit in the middle of the rebuild (its value is being set).
    int reports = 0;
    // The connected lambda plays a box that reports an edit while Refresh is setting values. At
    // that moment the editor must say it is syncing, and the slot called from inside must leave
    // the record alone.
    QObject::connect(editor.GetDiameterBoxes()[0], qOverload<double>(&QDoubleSpinBox::valueChanged), &editor,
                     [&]() {
                         ++reports;
                         EXPECT_TRUE(editor.IsSyncing());
                         editor.valueChangedClickSlot(0.0, false);
                     });
    body->radiusVector[1] = 2.0;
    body->radiusVector[0] = 7.0; // the box shows 10 either way: only a real change emits
    // The diameter becomes 8 where the box shows the clamped 10, so setting it emits the signal.
    body->radiusVector[0] = 4.0;
    editor.Refresh();
    // Exactly one report shows that the lambda really ran; without it the check below would prove
    // nothing.
    EXPECT_EQ(reports, 1);
    // Had the edit been taken during the rebuild, boxes not yet updated could have written old
    // values back, such as the radius 1.0 over the new 2.0.
    EXPECT_EQ(body->radiusVector, (std::vector<double>{4.0, 2.0}));
}

TEST_F(ImplantEditorTest, ProfileEditorAngleLeansTheAbutmentTopAndOffsetsShiftTheDrawing)
{
    auto settings = Profile(1, 1, 1);
    // All three layers become plain cylinders, 2 high with radius 1, so any sideways shift in the
    // picture comes from the angle alone.
    for (uint32_t kind = 0; kind < 3; ++kind) {
        settings->GetLayer(kind)->heightVector = {2.0};
        settings->GetLayer(kind)->radiusVector = {1.0, 1.0};
    }
    ImplantLayer* abutment = settings->GetLayer(1);
    ImplantsCreatorRenderAreaWidget editor(nullptr);
    // The pixel positions checked below depend on the size of the widget, so it is fixed before
    // the first picture.
    editor.resize(745, 400);
    editor.SetImplantSettings(settings.get());
    editor.SetShowAllLayers(false);
    const QRgb red = qRgb(255, 0, 0);

    // Body current: the angle box and its header are hidden, and edits keep the angle.
    settings->GetLayer(0)->topSegmentAngle = 5.0;
    editor.Refresh();
    ASSERT_TRUE(editor.GetAngleBox());
    // The editor itself is never shown here, so isVisible would be false for every child.
    // isVisibleTo asks whether the box would appear along with its parent.
    EXPECT_FALSE(editor.GetAngleBox()->isVisibleTo(&editor));
    EXPECT_FALSE(editor.GetAngleHeader()->isVisibleTo(&editor));
    editor.GetHeightBoxes()[0]->setValue(2.0);
    editor.GetAngleBox()->setValue(20.0);
    editor.GetAngleBox()->editingFinishedSlot();
    EXPECT_EQ(settings->GetLayer(0)->topSegmentAngle, 5.0);
    // Back to an upright body, so that the later pictures and positions are not influenced by it.
    settings->GetLayer(0)->topSegmentAngle = 0.0;

    editor.SetCurrentLayer(1);
    EXPECT_TRUE(editor.GetAngleBox()->isVisibleTo(&editor));
    EXPECT_TRUE(editor.GetAngleHeader()->isVisibleTo(&editor));
    // The upright abutment is the reference from which the lean is measured.
    const QImage straight = editor.grab().toImage();
    editor.GetAngleBox()->setValue(10.0);
    editor.GetAngleBox()->editingFinishedSlot();
    EXPECT_EQ(abutment->topSegmentAngle, 10.0);
    const QImage leaning = editor.grab().toImage();
    ImplantEditorTestSaveShot(leaning, "profileeditor_angle");
    // A top 2.0 high leaning by 10 degrees moves sideways by tan(10) * 20 * 2.0 = 7.05 pixels at
    // 20 pixels per unit, cut to 7.
    const int tilt = int(std::tan(10.0 * M_PI / 180.0) * 20 * 2.0);
    ASSERT_EQ(tilt, 7);
    // Row 40 is the top edge of the profile, where the lean is greatest. The limit of 600 makes
    // sure that a pixel of the drawing was found and not the -1 for none.
    const int before = RightmostPixel(straight, 40, red);
    ASSERT_GE(before, 600);
    EXPECT_EQ(RightmostPixel(leaning, 40, red), before + tilt);

    // The abutment 2 mm above the others: it starts at the top margin, the body 40 px lower.
    abutment->topSegmentAngle = 0.0;
    // Minus 2 at 20 pixels per unit lifts the abutment by 40. The highest layer stays at the
    // margin of 40, which pushes the body down to 80.
    abutment->offset = -2.0;
    editor.SetCurrentLayer(0);
    editor.SetShowAllLayers(true);
    EXPECT_EQ(editor.LayerTop(*abutment), 40.0);
    EXPECT_EQ(editor.LayerTop(*settings->GetLayer(0)), 80.0);
    // The boxes belong to the current layer, the body, so they move with it: 80 less half a box
    // height is 70.
    EXPECT_EQ(editor.GetDiameterBoxes()[0]->y(), 70);
    QImage all = editor.grab().toImage();
    ImplantEditorTestSaveShot(all, "profileeditor_offset");
    EXPECT_GE(RightmostPixel(all, 80, red), 600);           // the body, in red, from y = 80
    EXPECT_EQ(RightmostPixel(all, 40, red), -1);            // nothing red up there
    EXPECT_GE(RightmostPixel(all, 40, qRgb(0, 0, 0)), 600); // the abutment's black outline
    // With only the current layer drawn, the outline of the abutment has to vanish from row 40.
    editor.SetShowAllLayers(false);
    all = editor.grab().toImage();
    EXPECT_EQ(RightmostPixel(all, 40, qRgb(0, 0, 0)), -1);
}

// ---------------------------------------------------------------- creator

TEST_F(ImplantEditorTest, CreatorChecksTheNamesBeforeSaving)
{
    // An empty message means that saving must succeed; any other text is the single box expected.
    struct Case
    {
        const char* producer;
        const char* line;
        const char* name;
        QString message;
    };
    const QString duplicate =
        "Error: Implant 'Alveon - Conical - Conical 4.1 x 10' is already in the Implants "
        "Library!\nPlease change the name of the implant.";
    // Each row fills in one field more than the last. This fixes the order of the checks: only the
    // first missing name is reported, and the library is searched for a duplicate once all three
    // are present.
    const Case cases[] = {
        {"", "", "", "Warning: Please enter the name of the producer.\n"},
        {"Alveon", "", "", "Warning: Please enter the name of the line.\n"},
        {"Alveon", "Conical", "", "Warning: Please enter the name of the implant.\n"},
        {"Alveon", "Conical", "Conical 4.1 x 10", duplicate},
        {"Alveon", "conical", "Conical 4.1 x 10", QString()}, // the comparison is exact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        boxes.clear();
        // Record and dialog are new for every case, so neither names nor the dialog result carry
        // over.
        auto settings = Profile(1, 0, 0);
        ImplantsCreatorDialog creator(nullptr);
        creator.SetImplantSettings(settings.get());
        creator.GetProducerEdit()->setText(c.producer);
        creator.GetLineEdit()->setText(c.line);
        creator.GetNameEdit()->setText(c.name);
        creator.GetSaveButton()->click();
        EXPECT_EQ(boxes, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // The dialog may close as accepted exactly when no message was shown.
        EXPECT_EQ(creator.result() == QDialog::Accepted, c.message.isEmpty());
        // Refused names never reach the record.
        EXPECT_EQ(settings->producer.empty(), !c.message.isEmpty());
    }
}

TEST_F(ImplantEditorTest, CreatorSavesAnEntryUnderItsOwnNamesButNotUnderAnothers)
{
    const ImplantsLibrary& library = ImplantsLibrary::Instance();
    // Works on a copy, so nothing done in the creator can reach the library entry itself.
    ImplantSettings copy = *library.GetImplantAt(IndexOf("Conical 4.1 x 10"));
    ImplantsCreatorDialog creator(nullptr);
    creator.SetImplantSettings(&copy);
    EXPECT_EQ(creator.GetNameEdit()->text(), "Conical 4.1 x 10");
    // The names are already in the library, but they are the ones this record came with, so saving
    // must not call them a duplicate.
    creator.GetSaveButton()->click();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(creator.result(), QDialog::Accepted);

    // Sets the result back by hand; otherwise the Accepted of the first save would still stand and
    // hide what the second one did.
    creator.setResult(QDialog::Rejected);
    // This name belongs to another implant of the same producer and line, so the rename has to be
    // refused.
    creator.GetNameEdit()->setText("Conical 4.8 x 12");
    creator.GetSaveButton()->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Error: Implant 'Alveon - Conical - Conical 4.8 x 12'"));
    EXPECT_EQ(creator.result(), QDialog::Rejected);
    // The refused name stays in the edit field and does not reach the record.
    EXPECT_EQ(ImplantEditorTestName(copy), "Conical 4.1 x 10");
}

// The names are valid here, so the check of the segments comes into play. Unlike a refusal over
// names, it happens after the names were written to the record, and they stay there.
TEST_F(ImplantEditorTest, CreatorWarnsAboutAnEmptyImplantAndKeepsTheNames)
{
    auto settings = Profile(0, 0, 0);
    ImplantsCreatorDialog creator(nullptr);
    creator.SetImplantSettings(settings.get());
    creator.GetProducerEdit()->setText("Zeta");
    creator.GetLineEdit()->setText("Short");
    creator.GetNameEdit()->setText("Z1");
    creator.GetSaveButton()->click();
    EXPECT_EQ(boxes, QStringList{"Warning: Implant must have at least one segment.\n"});
    EXPECT_NE(creator.result(), QDialog::Accepted);
    EXPECT_EQ(settings->producer, L"Zeta");
    EXPECT_EQ(settings->line, L"Short");
    EXPECT_EQ(settings->name, L"Z1");
}

TEST_F(ImplantEditorTest, CreatorReturnMovesToTheNextFieldWithoutSaving)
{
    auto settings = Profile(1, 0, 0);
    ImplantsCreatorDialog creator(nullptr);
    creator.SetImplantSettings(settings.get());
    creator.GetProducerEdit()->setText("Zeta");
    creator.GetLineEdit()->setText("Short");
    creator.GetNameEdit()->setText("Z1");
    creator.show();
    // Keyboard focus needs a window that is really on the screen and active, so the test waits for
    // it before sending keys.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&creator, TestUtil::kWindowWaitMs));
    QApplication::setActiveWindow(&creator);
    creator.GetProducerEdit()->setFocus();
    // In a QDialog the Return key normally presses a default button, which could save or close;
    // here it may only move the focus.
    QTest::keyClick(creator.GetProducerEdit(), Qt::Key_Return);
    // The focus can change a little later through the event loop, so the comparison is retried
    // until it holds or time runs out.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(creator.GetLineEdit()));
    // The Enter key of the number pad has its own key code and must behave like Return.
    QTest::keyClick(creator.GetLineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(creator.GetNameEdit()));
    EXPECT_TRUE(creator.isVisible());
    EXPECT_NE(creator.result(), QDialog::Accepted);
    EXPECT_TRUE(settings->producer.empty());
    ImplantEditorTestSaveShot(creator.grab().toImage(), "implantcreator");
}

TEST_F(ImplantEditorTest, CreatorEditsTheChosenLayerOfTheRecord)
{
    auto settings = Profile(2, 1, 0);
    // Gives the body stored file data, while abutment and insert keep their profiles.
    settings->GetLayer(0)->SetFileData({1, 2, 3});
    ImplantsCreatorDialog creator(nullptr);
    creator.SetImplantSettings(settings.get());
    // Returns whether the drawing area is enabled and checks on the way that the segment and
    // offset boxes agree with it.
    auto editable = [&]() {
        const bool e = creator.GetRenderArea()->isEnabled();
        EXPECT_EQ(creator.GetSegmentsBox()->isEnabled(), e);
        EXPECT_EQ(creator.GetLayerOffsetBox()->isEnabled(), e);
        return e;
    };
    // A body kept as a stored mesh has no profile to edit.
    EXPECT_FALSE(editable());
    // The position in the combo box is the layer kind, so 1 is the abutment with its single
    // segment.
    creator.GetLayerCombo()->setCurrentIndex(1);
    EXPECT_TRUE(editable());
    EXPECT_EQ(creator.GetRenderArea()->GetCurrentLayer(), 1);
    EXPECT_EQ(creator.GetSegmentsBox()->value(), 1);
    // Going back to the body shows that the state is worked out at every change of layer, not just
    // when the record is loaded.
    creator.GetLayerCombo()->setCurrentIndex(0);
    EXPECT_FALSE(editable());
    creator.GetLayerCombo()->setCurrentIndex(2);
    EXPECT_TRUE(editable());

    // Segment count and offset go into the chosen layer; the editor follows.
    creator.GetSegmentsBox()->setValue(3);
    creator.GetSegmentsBox()->editingFinishedSlot();
    // The insert started with no segments. Count, heights and the editor's boxes must all arrive
    // at 3 together.
    EXPECT_EQ(settings->GetLayer(2)->numberOfSegments, 3);
    EXPECT_EQ(settings->GetLayer(2)->heightVector.size(), 3u);
    EXPECT_EQ(creator.GetRenderArea()->GetHeightBoxes().size(), 3u);
    creator.GetLayerOffsetBox()->setValue(-1.5);
    // The offset reaches the record as soon as the value is set, without a finished edit, and only
    // in the chosen layer.
    EXPECT_EQ(settings->GetLayer(2)->offset, -1.5);
    EXPECT_EQ(settings->GetLayer(0)->offset, 0.0);
    creator.GetShowAllLayersBox()->setChecked(false);
    EXPECT_FALSE(creator.GetRenderArea()->GetShowAllLayers());

    // Showing a layer writes nothing back, not even a rounded offset.
    settings->GetLayer(1)->offset = 0.12345;
    creator.GetLayerCombo()->setCurrentIndex(1);
    EXPECT_EQ(settings->GetLayer(1)->offset, 0.12345);

    // The colour: cancelling changes nothing, a choice replaces it with alpha 1.
    settings->colour = Mivo::Geometry::ColorRGBA(0.0f, 0.0f, 1.0f, 0.5f);
    const QString sheet = creator.GetColorSwatch()->styleSheet();
    // The colour dialog is answered through the handler; this one stands for Cancel.
    handler = [](QDialog&) { return int(QDialog::Rejected); };
    creator.GetPickButton()->click();
    EXPECT_EQ(settings->colour.blue, 1.0f);
    EXPECT_EQ(creator.GetColorSwatch()->styleSheet(), sheet);
    handler = [](QDialog& dialog) {
        auto* colours = qobject_cast<QColorDialog*>(&dialog);
        EXPECT_TRUE(colours);
        if (colours) {
            // The dialog offers no transparency, which is why the alpha of 0.5 set above becomes 1
            // with a new choice.
            EXPECT_FALSE(colours->testOption(QColorDialog::ShowAlphaChannel));
            colours->setCurrentColor(QColor(10, 200, 30));
        }
        return int(QDialog::Accepted);
    };
    creator.GetPickButton()->click();
    EXPECT_EQ(settings->colour.ColorRedByte(), 10);
    EXPECT_EQ(settings->colour.ColorGreenByte(), 200);
    EXPECT_EQ(settings->colour.ColorBlueByte(), 30);
    EXPECT_EQ(settings->colour.alpha, 1.0f);
    // The swatch is checked by its style text, which has to carry the same three bytes as the
    // record.
    EXPECT_EQ(creator.GetColorSwatch()->styleSheet(),
              "background-color: rgb(10, 200, 30);background-image: url(none);");
}

// ---------------------------------------------------------------- library dialog

TEST_F(ImplantEditorTest, LibraryDialogListsEveryImplantWithItsColumns)
{
    ImplantsLibraryDialog dialog(nullptr, true);
    EXPECT_EQ(dialog.windowTitle(), "Implants library");
    EXPECT_EQ(dialog.minimumSize(), QSize(950, 600));
    EXPECT_EQ(dialog.maximumSize(), QSize(1100, 700));
    QStandardItemModel* model = dialog.GetModel();
    ASSERT_EQ(model->rowCount(), 54);
    ASSERT_EQ(model->columnCount(), 11);
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), "Model");
    EXPECT_EQ(dialog.GetToolBar()->iconSize(), QSize(32, 32));
    // Rows go in at the top: the last library implant is the first row.
    const uint32_t index = IndexOf("Tapered 4.1 x 10");
    int row = -1;
    // The row is found through the stored library index, so the test does not depend on how the
    // list is ordered.
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->item(r, 1)->data(Qt::UserRole).toUInt() == index)
            row = r;
    ASSERT_GE(row, 0);
    // The 54 implants have the indices 0 to 53, so the first row must carry 53.
    EXPECT_EQ(model->item(0, 1)->data(Qt::UserRole).toUInt(), 53u);
    auto text = [&](int column) { return model->item(row, column)->text(); };
    // Formats the expected numbers through the same function with two decimals, so the comparisons
    // below are about values and not about notation.
    auto number = [](float v) { return QString::fromStdString(Mivo::Utils::FloatToString(v, 2)); };
    EXPECT_EQ(text(1), "Alveon");
    EXPECT_EQ(text(2), "Tapered");
    EXPECT_EQ(text(4), number(10.0f));
    // For this implant the two columns come to 4.1 * 0.9 = 3.69 and 4.1 * 0.5 = 2.05.
    EXPECT_EQ(text(5), number(4.1f * 0.9f));
    EXPECT_EQ(text(6), number(4.1f * 0.5f));
    EXPECT_EQ(model->item(row, 0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(model->item(row, 0)->isCheckable());
    // These columns show a tick without letting the user change it, unlike the check box in column
    // 0 that marks a row for export.
    for (int column : {8, 9, 10}) {
        EXPECT_EQ(model->item(row, column)->data(Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_FALSE(model->item(row, column)->flags() & Qt::ItemIsUserCheckable);
    }
    // The colour is a small picture in the decoration role, so it is read back as a pixmap.
    const QImage swatch = model->item(row, 7)->data(Qt::DecorationRole).value<QPixmap>().toImage();
    EXPECT_EQ(swatch.size(), QSize(16, 16));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestUtil::kWindowWaitMs));
    ImplantEditorTestSaveShot(dialog.grab().toImage(), "implantslibrary_management");
}

TEST_F(ImplantEditorTest, LibraryDialogChoosesByLibraryIndexUnderAnySort)
{
    // With false the dialog only chooses an implant: the Use button replaces OK, and the actions
    // that change or transfer the library stay disabled.
    ImplantsLibraryDialog dialog(nullptr, false);
    EXPECT_FALSE(dialog.GetOkButton()->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.GetUseButton()->isVisibleTo(&dialog));
    for (const char* action :
         {"Create new implant", "Edit implant", "Remove implant", "Import library", "Export library"})
        EXPECT_FALSE(dialog.GetAction(action)->isEnabled()) << action;
    EXPECT_FALSE(dialog.GetUseButton()->isEnabled());
    // Called without a selection. The index reads 0, which is also a valid index, so only the
    // dialog result tells that nothing was chosen.
    dialog.UseImplantClickSlot();
    EXPECT_EQ(dialog.GetChosenImplantIndex(), 0);
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    QTreeView* view = dialog.GetView();
    QSortFilterProxyModel* proxy = dialog.GetProxyModel();
    const std::pair<int, Qt::SortOrder> sorts[] = {
        {3, Qt::AscendingOrder}, {1, Qt::DescendingOrder}, {4, Qt::AscendingOrder}, {6, Qt::DescendingOrder}};
    for (const auto& sort : sorts) {
        SCOPED_TRACE(sort.first);
        view->sortByColumn(sort.first, sort.second);
        // The first, a middle and the last of the 54 rows.
        for (int row : {0, 17, 53}) {
            // Makes sure that the Accepted checked below comes from this double click and not from
            // the previous one.
            dialog.setResult(QDialog::Rejected);
            // The click lands in column 2, while the index is stored in column 1, so the dialog
            // has to go by the row.
            const QModelIndex cell = proxy->index(row, 2);
            const QString name = proxy->index(row, 3).data().toString();
            dialog.ImplantsListDoubleClicked(cell);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            // Looks the chosen index up in the library and compares it with the name read from the
            // sorted row. An index taken from the view's row numbers would fail here as soon as
            // the sorting changes.
            EXPECT_EQ(
                ImplantEditorTestName(*ImplantsLibrary::Instance().GetImplantAt(uint32_t(dialog.GetChosenImplantIndex()))),
                name);
            EXPECT_EQ(
                proxy->index(row, 1).data().toString().toStdWString(),
                ImplantsLibrary::Instance().GetImplantAt(uint32_t(dialog.GetChosenImplantIndex()))->producer);
        }
    }
    // In management mode a selection enables editing and removing as well.
    dialog.SetLibraryMode(true);
    // After the switch of mode nothing is selected yet, so editing waits for the selection made on
    // the next line.
    EXPECT_FALSE(dialog.GetAction("Edit implant")->isEnabled());
    ASSERT_TRUE(SelectIndex(dialog, 3));
    EXPECT_TRUE(dialog.GetAction("Edit implant")->isEnabled());
    EXPECT_TRUE(dialog.GetAction("Remove implant")->isEnabled());
    EXPECT_TRUE(dialog.GetAction("Create new implant")->isEnabled());
}

TEST_F(ImplantEditorTest, LibraryDialogSearchesEveryColumnWithoutCase)
{
    ImplantsLibraryDialog dialog(nullptr, true);
    QSortFilterProxyModel* proxy = dialog.GetProxyModel();
    auto number = [](float v) { return QString::fromStdString(Mivo::Utils::FloatToString(v, 2)); };
    struct Case
    {
        QString text;
        int rows;
    };
    // The expected counts fit a library of 3 producers, 2 lines, 3 diameters and 3 lengths: 3 * 2
    // * 3 * 3 = 54. One producer has 18 implants, and one line in one diameter has 3 * 3 = 9. The
    // text is an expression matched against single cells, so ^ and $ tie it to a whole cell or to
    // the end of a name, and an invalid one matches nothing.
    const Case cases[] = {
        {"", 54},
        {"alveon", 18},
        {"TAPERED 4.8", 9},
        {"corvida", 18},
        {number(4.1f * 0.5f), 18},       // bottom diameter 2.05: the 4.1 implants only
        {"^" + number(12.0f) + "$", 18}, // a length
        {"x 8$", 18},
        {"[", 0}, // not an expression
        {"nothing like it", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Setting the text filters at once, so the rows can be counted directly afterwards.
        dialog.GetSearchLineEdit()->setText(c.text);
        EXPECT_EQ(proxy->rowCount(), c.rows);
    }
}

TEST_F(ImplantEditorTest, LibraryDialogExportsTheWholeLibraryWithoutTicks)
{
    ImplantsLibraryDialog dialog(nullptr, true);
    const QString whole = Scratch("implanteditor-whole.il");
    const QString part = Scratch("implanteditor-part.il");
    // Files of an earlier run are removed, so a listing can succeed only if this run wrote the
    // file.
    QFile::remove(whole);
    QFile::remove(part);
    QString target;
    // Plays the file dialog. The target is captured by reference, so each export below picks its
    // own path by setting it beforehand.
    handler = [&](QDialog& d) {
        auto* files = qobject_cast<QFileDialog*>(&d);
        EXPECT_TRUE(files);
        if (!files)
            return int(QDialog::Rejected);
        EXPECT_EQ(files->windowTitle(), "Export implants library");
        EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
        // Qt's own dialog is used so that selectFile alone decides which path is returned.
        files->setOption(QFileDialog::DontUseNativeDialog);
        files->selectFile(target);
        return int(QDialog::Accepted);
    };
    target = whole;
    dialog.ExportLibraryActionTriggered();
    // With no row ticked there is nothing to choose between, so the export runs without a
    // question.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QJsonArray exported = Listing(whole);
    // Two failed listings would both be empty and compare equal, so this has to hold before the
    // comparison counts.
    ASSERT_FALSE(exported.isEmpty());
    EXPECT_EQ(exported, Listing(QString::fromStdWString(ImplantsLibrary::Instance().GetArchivePath())));

    // Two ticks, "Yes": only those two go out.
    const uint32_t a = IndexOf("Conical 3.5 x 8");
    const uint32_t b = IndexOf("Tapered 4.8 x 12");
    QStandardItemModel* model = dialog.GetModel();
    for (int r = 0; r < model->rowCount(); ++r) {
        const uint32_t index = model->item(r, 1)->data(Qt::UserRole).toUInt();
        if (index == a || index == b)
            model->item(r, 0)->setCheckState(Qt::Checked);
    }
    // A hidden row still counts.
    dialog.GetSearchLineEdit()->setText("Conical");
    boxAnswer = QMessageBox::Yes;
    target = part;
    dialog.ExportLibraryActionTriggered();
    EXPECT_EQ(boxes, QStringList{"Export implants library: Export only selected implants [Yes] or export all "
                                 "implants [No] ?"});
    ImplantsLibrary& library = ImplantsLibrary::Instance();
    // Replacing the library with the exported file is the way to see what the file contains.
    ASSERT_TRUE(library.ImportLibrary(part.toStdWString(), 0, false));
    ASSERT_EQ(library.GetImplantsCount(), 2u);
    // The names are sorted because their order in the file does not matter here.
    QStringList names{ImplantEditorTestName(*library.GetImplantAt(0)), ImplantEditorTestName(*library.GetImplantAt(1))};
    names.sort();
    EXPECT_EQ(names, (QStringList{"Conical 3.5 x 8", "Tapered 4.8 x 12"}));

    // A target that cannot be written is reported.
    boxes.clear();
    boxAnswer = QMessageBox::Ok;
    // The library was replaced without the dialog's knowledge, so the list is rebuilt. No question
    // about ticked rows is expected afterwards, only the error.
    dialog.RefreshImplantsList();
    // The folder does not exist, so the file cannot be created.
    target = Scratch("no-such-folder/x.il");
    dialog.ExportLibraryActionTriggered();
    EXPECT_EQ(boxes, QStringList{"Export implants library: Error during exporting library"});
}

TEST_F(ImplantEditorTest, LibraryDialogImportsWaitingExchangeFiles)
{
    // Two files of different size, so that the final count tells which one was imported last.
    ImplantEditorTestGenerate(DataFolder() + "a.eil", 54);
    ImplantEditorTestGenerate(DataFolder() + "b.eil", 3);
    int options = 0;
    // Captured by reference: the first showing of the choice is cancelled, and setting this later
    // accepts it without a new handler.
    bool accept = false;
    handler = [&](QDialog& d) {
        auto* dialog = qobject_cast<ImportImplantsLibraryDialog*>(&d);
        EXPECT_TRUE(dialog);
        if (!dialog)
            return int(QDialog::Rejected);
        ++options;
        dialog->GetRadioButton(0)->click();
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    };
    // Cancelled: nothing imported, no summary, the files wait for the next time.
    ImplantsLibraryDialog dialog(nullptr, false);
    // Building the dialog is enough to start the search for waiting files, and the choice has
    // already been shown once.
    EXPECT_EQ(options, 1);
    // The number in this message counts files: 2, although they hold 57 implants.
    EXPECT_EQ(boxes, QStringList{"Implant import: Found 2 implants ready to import"});
    EXPECT_EQ(QDir(DataFolder()).entryList({"*.eil"}, QDir::Files).size(), 2);
    EXPECT_EQ(ImplantsLibrary::Instance().GetImplantsCount(), 54u);

    // Mode 0 twice over: the second file replaces what the first brought.
    boxes.clear();
    accept = true;
    // Setting the mode looks for waiting files again, which repeats the import on the same dialog.
    dialog.SetLibraryMode(false);
    // One more showing for two files, so a single answer is applied to both of them.
    EXPECT_EQ(options, 2);
    // 54 + 3 = 57 implants were read in all, although the replacing mode leaves only the last 3 in
    // the library.
    EXPECT_EQ(boxes, (QStringList{"Implant import: Found 2 implants ready to import",
                                  "Import finished succesfully: Imported 57 implants. Skiped 0 implants. "
                                  "Overwritten 0 implants."}));
    EXPECT_TRUE(QDir(DataFolder()).entryList({"*.eil"}, QDir::Files).isEmpty());
    ASSERT_EQ(ImplantsLibrary::Instance().GetImplantsCount(), 3u);
    EXPECT_EQ(dialog.GetModel()->rowCount(), 3);
    EXPECT_EQ(ImplantEditorTestName(*ImplantsLibrary::Instance().GetImplantAt(0)), "Conical 3.5 x 8");

    // Skipping only: the road says nothing came in.
    ImplantEditorTestGenerate(DataFolder() + "c.eil", 3);
    boxes.clear();
    // Row 2 of the choice appends and skips what is already there. The library holds the same
    // three implants, so every one is skipped.
    handler = [&](QDialog& d) {
        static_cast<ImportImplantsLibraryDialog&>(d).GetRadioButton(2)->click();
        return int(QDialog::Accepted);
    };
    dialog.SetLibraryMode(true);
    // value returns an empty string if the second box is missing, so the check fails cleanly and
    // does not index past the end.
    EXPECT_EQ(boxes.value(1), "Implant import: No implants were imported.\nImported 0 implants. Skiped 3 "
                              "implants. Overwritten 0 implants.");
}

TEST_F(ImplantEditorTest, LibraryDialogImportsAChosenLibraryFile)
{
    ImplantsLibraryDialog dialog(nullptr, true);
    const QString three = Scratch("implanteditor-three.il");
    const QString broken = Scratch("implanteditor-broken.il");
    ImplantEditorTestGenerate(three, 3);
    // The length is given explicitly because the data contains a zero byte, where a plain string
    // would end.
    ASSERT_TRUE(TestUtil::WriteAll(broken, QByteArray("EIL\0\x01\xff\xff", 7)));
    QString file;
    int mode = 0;
    int options = 0;
    // Serves two windows of one import: the file dialog comes first, and the choice of mode only
    // after a file was picked.
    handler = [&](QDialog& d) {
        if (auto* files = qobject_cast<QFileDialog*>(&d)) {
            EXPECT_EQ(files->windowTitle(), "Import library");
            EXPECT_EQ(files->nameFilters(),
                      (QStringList{"Implants library (*.il)", "Implants library (*.xml)"}));
            // An empty path stands for a user who cancels the file dialog.
            if (file.isEmpty())
                return int(QDialog::Rejected);
            files->setOption(QFileDialog::DontUseNativeDialog);
            files->selectFile(file);
            return int(QDialog::Accepted);
        }
        auto* choice = qobject_cast<ImportImplantsLibraryDialog*>(&d);
        EXPECT_TRUE(choice);
        if (!choice)
            return int(QDialog::Rejected);
        // Counts only the choice of mode, which must not appear at all when no file was picked.
        ++options;
        choice->GetRadioButton(mode)->click();
        return int(QDialog::Accepted);
    };
    struct Case
    {
        QString file;
        int mode; // radio row: 0 replace, 1 append overwriting, 2 append skipping
        int options;
        QString box;
        uint32_t count;
    };
    // The cases build on each other, since the library is not reset between them. Skipping and
    // overwriting keep 54 because the three implants already exist. The broken file is tried in
    // replacing mode and must still leave all 54. The real replacement comes last, as it cuts the
    // library down to 3.
    const Case cases[] = {
        {QString(), 0, 0, QString(), 54}, // no file chosen
        {three, 2, 1,
         "Implant import: No implants were imported.\nImported 0 implants. Skiped 3 implants. Overwritten 0 "
         "implants.",
         54},
        {three, 1, 1,
         "Import finished succesfully: Imported 3 implants. Skiped 0 implants. Overwritten 3 implants.", 54},
        {broken, 0, 1, "Import error: Error during importing library", 54},
        {three, 0, 1,
         "Import finished succesfully: Imported 3 implants. Skiped 0 implants. Overwritten 0 implants.", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        boxes.clear();
        options = 0;
        file = c.file;
        mode = c.mode;
        dialog.ImportLibraryActionTriggered();
        EXPECT_EQ(options, c.options);
        EXPECT_EQ(boxes, c.box.isEmpty() ? QStringList() : QStringList{c.box})
            << boxes.join('|').toStdString();
        // Library and list are both checked, so a list that was not rebuilt after the import is
        // noticed.
        EXPECT_EQ(ImplantsLibrary::Instance().GetImplantsCount(), c.count);
        EXPECT_EQ(dialog.GetModel()->rowCount(), int(c.count));
    }
}

TEST_F(ImplantEditorTest, LibraryDialogNarrowsToTheReferenceImplant)
{
    ImplantsLibraryDialog dialog(nullptr, false);
    // Builds a reference in which an empty name or a zero length or bottom radius means "no
    // condition". The upper radius is 2.0 throughout and does not narrow the list.
    auto reference = [](const wchar_t* producer, const wchar_t* line, double length, double bottom) {
        auto r = Profile(1, 0, 0);
        r->producer = producer;
        r->line = line;
        r->GetLayer(0)->heightVector = {length};
        r->GetLayer(0)->radiusVector = {2.0, bottom};
        return r.release();
    };
    struct Case
    {
        ImplantSettings* reference;
        int rows;
    };
    // The length may differ by a small tolerance: 5e-6 off still matches, 2e-5 off does not. The
    // bottom is given as a radius, 4.1 * 0.5 / 2 = 1.025, and leaves one implant in each of the
    // two lines. A null reference lifts the filter.
    const Case cases[] = {
        {reference(L"Bristal", L"", 10.0, 0.0), 6},
        {reference(L"Bristal", L"", 10.0 + 5e-6, 0.0), 6},
        {reference(L"Bristal", L"", 10.0 + 2e-5, 0.0), 0},
        {reference(L"Bristal", L"Tapered", 0.0, 0.0), 9},
        {reference(L"Bristal", L"", 10.0, 4.1 * 0.5 / 2.0), 2},
        {reference(L"", L"", 12.0, 0.0), 18},
        {nullptr, 54},
    };
    for (const Case& c : cases) {
        dialog.SetReferenceImplant(c.reference);
        // The list is filled again with this call, so the new reference has to be set before it.
        dialog.SetLibraryMode(false);
        QStandardItemModel* model = dialog.GetModel();
        EXPECT_EQ(model->rowCount(), c.rows);
        if (!c.reference)
            continue;
        // The count alone could be right with the wrong implants, so each listed one is compared
        // with the conditions that the reference really sets.
        for (int r = 0; r < model->rowCount(); ++r) {
            const ImplantSettings* implant =
                ImplantsLibrary::Instance().GetImplantAt(model->item(r, 1)->data(Qt::UserRole).toUInt());
            if (!c.reference->producer.empty()) {
                EXPECT_EQ(implant->producer, c.reference->producer);
            }
            if (c.reference->GetLayer(0)->GetHeight() > 0.0) {
                EXPECT_NEAR(implant->GetLayer(0)->GetHeight(), c.reference->GetLayer(0)->GetHeight(), 1e-5);
            }
        }
    }
}

TEST_F(ImplantEditorTest, LibraryDialogCreatesEditsAndRemovesThroughTheCreator)
{
    ImplantsLibrary& library = ImplantsLibrary::Instance();
    ImplantsLibraryDialog dialog(nullptr, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestUtil::kWindowWaitMs));

    // No handler is set in this test, so the creator must not run through the modal runner. It
    // opens as a window-modal child, the call returns at once and the test can fill it in.
    dialog.GetAction("Create new implant")->trigger();
    // The same creator object serves the later edit as well, so this pointer stays in use to the
    // end of the test.
    ImplantsCreatorDialog* creator = dialog.GetCreatorDialog();
    ASSERT_TRUE(creator);
    EXPECT_TRUE(creator->isVisible());
    EXPECT_EQ(creator->windowModality(), Qt::WindowModal);
    creator->GetProducerEdit()->setText("Zeta");
    creator->GetLineEdit()->setText("Short");
    creator->GetNameEdit()->setText("Z 3.0 x 6");
    creator->GetSegmentsBox()->setValue(2);
    creator->GetSegmentsBox()->editingFinishedSlot();
    ImplantEditorTestSaveShot(creator->grab().toImage(), "implantcreator_new");
    creator->GetSaveButton()->click();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    ASSERT_EQ(library.GetImplantsCount(), 55u);
    // The entry is found by name, since the test does not assume where the library puts a new one.
    uint32_t index = IndexOf("Z 3.0 x 6");
    ASSERT_LT(index, 55u);
    EXPECT_EQ(library.GetImplantAt(index)->GetLayer(0)->numberOfSegments, 2);
    EXPECT_EQ(dialog.GetModel()->rowCount(), 55);

    // Edit: the library entry changes only when the creator saves.
    ASSERT_TRUE(SelectIndex(dialog, index));
    dialog.GetAction("Edit implant")->trigger();
    EXPECT_EQ(creator->GetNameEdit()->text(), "Z 3.0 x 6");
    creator->GetNameEdit()->setText("Z 3.0 x 7");
    // Typing alone must leave the library entry as it is; it changes with the save that follows.
    EXPECT_EQ(ImplantEditorTestName(*library.GetImplantAt(index)), "Z 3.0 x 6");
    creator->GetSaveButton()->click();
    // An edit replaces the entry, so the count stays at 55.
    EXPECT_EQ(library.GetImplantsCount(), 55u);
    // 55 is the number of implants, which is how IndexOf says that the old name is gone.
    EXPECT_EQ(IndexOf("Z 3.0 x 6"), 55u);
    index = IndexOf("Z 3.0 x 7");
    ASSERT_LT(index, 55u);
    EXPECT_EQ(library.GetImplantAt(index)->producer, L"Zeta");

    // Remove: only "Yes" removes.
    ASSERT_TRUE(SelectIndex(dialog, index));
    boxAnswer = QMessageBox::No;
    dialog.GetAction("Remove implant")->trigger();
    EXPECT_EQ(library.GetImplantsCount(), 55u);
    EXPECT_EQ(boxes.value(0), "Remove implant: Are you sure to remove selected implant ?");
    // Selected anew, so the second attempt does not depend on the selection outlasting the
    // refusal.
    ASSERT_TRUE(SelectIndex(dialog, index));
    boxAnswer = QMessageBox::Yes;
    dialog.GetAction("Remove implant")->trigger();
    EXPECT_EQ(library.GetImplantsCount(), 54u);
    EXPECT_EQ(IndexOf("Z 3.0 x 7"), 54u);
    EXPECT_EQ(dialog.GetModel()->rowCount(), 54);
    // The selection went with the removed row, so there is nothing left to remove until the user
    // picks another one.
    EXPECT_FALSE(dialog.GetAction("Remove implant")->isEnabled());
}

// ---------------------------------------------------------------- placing

class ImplantPlacingTest : public ImplantEditorTest
{
protected:
    // The base class comes first, since it imports the library and installs the runner. After it
    // come the study, the handler for the library dialog and the listener for placed implants.
    void SetUp() override
    {
        ImplantEditorTest::SetUp();
        // Registers the resources before a test asks for wax-up teeth.
        ImplantEditorTestInitWaxUpResources();
        study.reset(new Mivo::Studies::Study(true));
        // Points into the study, which owns the geometry, so it is valid only as long as the study
        // lives.
        scene = study->GetActiveGeometry();
        ASSERT_TRUE(scene);
        // Cleared once more after the study was created, so the undo counts in the tests start
        // from zero.
        Mivo::History::HistoryManager::Instance().Clear();
        // The library dialog is answered by choosing the wanted implant.
        handler = [this](QDialog& d) {
            auto* dialog = qobject_cast<ImplantsLibraryDialog*>(&d);
            EXPECT_TRUE(dialog);
            if (!dialog)
                return int(QDialog::Rejected);
            ++dialogs;
            // Stands for a user who closes the library without choosing.
            if (!choose)
                return int(QDialog::Rejected);
            EXPECT_TRUE(SelectIndex(*dialog, chosen));
            dialog->GetAddWaxUpBox()->setChecked(tickWaxUp);
            dialog->UseImplantClickSlot();
            // Runs between the choice and the placing, which lets a test change the library just
            // at that point.
            if (afterChoice)
                afterChoice();
            // Passes on the dialog's own result, so a choice that was not accepted reaches the
            // inserter as a refusal.
            return dialog->result();
        };
        QObject::connect(&inserter, &Mivo::Implants::ImplantInserter::ImplantSelected, &inserter,
                         [this](Mivo::Implants::Implant* implant) { selected.push_back(implant); });
        // Needs the library imported by the base class. The first implant of that name is taken.
        chosen = IndexOf("Conical 4.1 x 10");
    }

    // Marks tooth positions of the upper jaw with a curve plane spanned by x and z.
    void MarkTeeth(const std::vector<int>& teeth)
    {
        // Writes straight into the layer parameters of the study, so no window and no undo step is
        // involved.
        Mivo::Layers::ToothPositions& record = study->GetLayers().parameters.toothPositions;
        record.currentJaw = 0;
        record.referencePoints[0][0] = Mivo::Math::Point(1.0f, 0.0f, 0.0f);
        record.referencePoints[0][1] = Mivo::Math::Point(0.0f, 0.0f, 1.0f);
        record.teeth[0].clear();
        // The positions lie 8 apart, at x = -10, -2 and 6 for three teeth, so each one can be told
        // from its neighbours.
        float x = -10.0f;
        for (int tooth : teeth) {
            Mivo::Layers::ToothPosition position;
            position.point = Mivo::Math::Point(x, 5.0f, 2.0f);
            position.direction = Mivo::Math::Point(0.0f, 0.0f, 1.0f);
            position.toothNumber = tooth;
            position.selected = true;
            record.teeth[0].push_back(position);
            x += 8.0f;
        }
    }
    // Places at a fixed point with fixed directions. Once teeth are marked, the inserter uses
    // their positions in place of this point. In point mode a placing and a cancelled choice both
    // return 0, so success has to be read from the scene.
    int Add(bool upper)
    {
        return inserter.AddImplant(study.get(), Mivo::Math::Vector(0.0f, 0.0f, 1.0f),
                                   Mivo::Math::Vector(0.0f, 1.0f, 0.0f), Mivo::Math::Point(3.0f, -4.0f, 5.0f),
                                   upper, nullptr);
    }
    // Compares all 16 elements with a small tolerance and names the index of any that differs.
    static void ExpectMatrix(const Mivo::Math::Matrix& actual, const Mivo::Math::Matrix& expected)
    {
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-6) << i;
    }

    // Declared before the inserter and therefore destroyed after it, so the inserter never
    // outlives the study it worked on.
    std::unique_ptr<Mivo::Studies::Study> study;
    Mivo::Geometry::Geometry* scene = nullptr;
    Mivo::Implants::ImplantInserter inserter;
    // The implants reported by the signal, in the order of placing. They are not owned here, so
    // after an undo or a rollback only their number may be used.
    std::vector<Mivo::Implants::Implant*> selected;
    uint32_t chosen = 0;
    bool choose = true;
    bool tickWaxUp = false;
    // Counts how often the library dialog was shown, which tells an import or choice that never
    // happened from one that led to nothing.
    int dialogs = 0;
    std::function<void()> afterChoice;
};

TEST_F(ImplantPlacingTest, PointModePlacesTheChosenImplantAtThePoint)
{
    const double bodyOffset = ImplantsLibrary::Instance().GetImplantAt(chosen)->GetBodyOffset();
    // The depth is added to the body offset along the implant's own axis, see the last translation
    // below.
    inserter.SetDepth(1.5f);
    for (bool upper : {true, false}) {
        SCOPED_TRACE(upper);
        const size_t before = scene->implants.size();
        EXPECT_EQ(Add(upper), 0);
        ASSERT_EQ(scene->implants.size(), before + 1);
        // The dialog is told which jaw it is serving, and this has to change when the caller's jaw
        // does.
        EXPECT_EQ(inserter.GetLibraryDialog(nullptr)->callerFlag, upper);
        const Mivo::Implants::Implant* implant = scene->implants.back();
        EXPECT_EQ(implant->GetSettings()->name, L"Conical 4.1 x 10");
        // A freely chosen point belongs to no tooth, which is stored as -1.
        EXPECT_EQ(implant->parameters.tooth, -1);
        EXPECT_EQ(implant->parameters.mandibular, upper ? 0 : 1);
        // F = T(p) R^-1 [RotX(180)] T(0, 0, body offset + depth), with a = (0,0,1) flipped
        // and b = (0,1,0) mirrored in y.
        Mivo::Math::Matrix r;
        // Both input directions appear changed: (0, 0, 1) as (0, 0, -1) and (0, 1, 0) as (0, -1,
        // 0).
        r.SetFromAxes(Mivo::Math::Vector(0.0f, 0.0f, -1.0f), Mivo::Math::Vector(0.0f, -1.0f, 0.0f));
        ASSERT_TRUE(r.Invert());
        Mivo::Math::Matrix f;
        f.Translate(3.0f, -4.0f, 5.0f);
        // Each step is multiplied on the right, so it acts in the frame reached so far. With
        // another order the final translation would no longer run along the implant's axis.
        f.Multiply(r);
        if (upper)
            f.RotateX(180.0f);
        f.Translate(0.0f, 0.0f, float(bodyOffset + 1.5));
        ExpectMatrix(Mivo::Implants::ItemsOf(scene).GetViewMatrix(implant), f);
    }
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(selected.empty()); // point mode reports nothing

    // Cancelled: nothing.
    choose = false;
    // A cancelled choice also returns 0, so the unchanged number of implants is what proves that
    // nothing was placed.
    EXPECT_EQ(Add(true), 0);
    EXPECT_EQ(scene->implants.size(), 2u);
    // Each placing is one undo step.
    Mivo::History::HistoryManager::Instance().Undo();
    EXPECT_EQ(scene->implants.size(), 1u);
}

TEST_F(ImplantPlacingTest, ToothModePlacesOnEveryMarkedPositionAsOneStep)
{
    // Tooth 12 already has an implant.
    const ImplantSettings* settings = ImplantsLibrary::Instance().GetImplant(chosen);
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(settings, Mivo::Math::Matrix()));
    Mivo::Implants::Implant* old = scene->implants.back();
    old->parameters.tooth = 12;
    // Makes the existing implant part of the starting state, so it can be neither undone nor
    // counted as a step.
    Mivo::History::HistoryManager::Instance().Clear();
    // The occupied tooth stands in the middle, which shows that a refusal skips that tooth alone
    // and the placing goes on behind it.
    MarkTeeth({11, 12, 13});

    boxAnswer = QMessageBox::No;
    Add(false);
    EXPECT_EQ(boxes,
              QStringList{"Implant placing: You already have an implant on tooth 12. Are you sure you want "
                          "to replace it?"});
    // The old implant and the new ones on 11 and 13.
    ASSERT_EQ(scene->implants.size(), 3u);
    EXPECT_EQ(scene->implants[0], old);
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0]->parameters.tooth, 11);
    EXPECT_EQ(selected[1]->parameters.tooth, 13);
    // The jaw comes from the argument, false here, and not from the record in which the teeth were
    // marked.
    EXPECT_EQ(selected[0]->parameters.mandibular, 1);
    // The placement: T(position) R^-1(direction, w) RotX(180) T(0, 0, body offset + 0.1),
    // with w = (x cross z) turned half a turn about y = (0, -1, 0).
    Mivo::Math::Matrix r;
    // Unlike in point mode, the direction goes in without being flipped. For the second axis, (1,
    // 0, 0) cross (0, 0, 1) gives (0, -1, 0), which the half turn about y leaves as it is.
    r.SetFromAxes(Mivo::Math::Vector(0.0f, 0.0f, 1.0f), Mivo::Math::Vector(0.0f, -1.0f, 0.0f));
    ASSERT_TRUE(r.Invert());
    Mivo::Math::Matrix f;
    f.Translate(-10.0f, 5.0f, 2.0f);
    f.Multiply(r);
    // The half turn is applied here although Add was called with false; in point mode it depends
    // on that argument.
    f.RotateX(180.0f);
    // No depth was set in this test, so the 0.1 is what the inserter adds by itself.
    f.Translate(0.0f, 0.0f, float(settings->GetBodyOffset() + 0.1));
    ExpectMatrix(Mivo::Implants::ItemsOf(scene).GetViewMatrix(selected[0]), f);
    // Two implants were placed, but one undo must take back both.
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), 1);
    Mivo::History::HistoryManager::Instance().Undo();
    ASSERT_EQ(scene->implants.size(), 1u);
    EXPECT_EQ(scene->implants[0], old);

    // "Yes": the old implant gives way, the new one takes its tooth; no wax-up there.
    boxes.clear();
    selected.clear();
    boxAnswer = QMessageBox::Yes;
    // Ticks the wax-up box in the library dialog, so teeth are created along with the implants.
    tickWaxUp = true;
    inserter.GetLibraryDialog(nullptr)->SetWaxUpOptionVisible(true);
    Add(false);
    // The undo left the old implant on tooth 12, so the question comes up again, once.
    EXPECT_EQ(boxes.size(), 1);
    // Three new implants; the old one is no longer among them, as the next line checks by its
    // address.
    ASSERT_EQ(scene->implants.size(), 3u);
    EXPECT_TRUE(std::find(scene->implants.begin(), scene->implants.end(), old) == scene->implants.end());
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[1]->parameters.tooth, 12);
    QStringList teeth;
    // The list of objects can contain empty places, so null entries are passed over.
    for (const auto* object : scene->objects)
        if (object)
            teeth << QString::fromStdWString(object->GetParameters().name);
    EXPECT_TRUE(teeth.filter("Tooth: 11").size() == 1) << teeth.join('|').toStdString();
    // The tooth whose implant was replaced gets no wax-up, even though the box was ticked.
    EXPECT_TRUE(teeth.filter("Tooth: 12").isEmpty()) << teeth.join('|').toStdString();
    EXPECT_TRUE(teeth.filter("Tooth: 13").size() == 1) << teeth.join('|').toStdString();
    // The option is offered again at the next showing as the caller left it.
    EXPECT_TRUE(inserter.GetLibraryDialog(nullptr)->IsWaxUpOptionVisible());
}

TEST_F(ImplantPlacingTest, NothingIsPlacedForAMissingImplantAndAFailureRollsBack)
{
    // The chosen implant leaves the library before it is placed.
    chosen = 53;
    // Index 53 is the last of the 54, so after the removal the chosen index points past the end of
    // the library.
    afterChoice = []() { ImplantsLibrary::Instance().RemoveImplant(53); };
    Add(true);
    // The dialog was shown and accepted, so the empty scene is due to the missing implant and not
    // to a cancelled choice.
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(scene->implants.empty());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), 0);
    // Must be taken away before the next placing, or it would remove another implant from the
    // library.
    afterChoice = nullptr;

    // Creation fails at the third position: the first two go as well.
    chosen = IndexOf("Conical 4.1 x 10");
    MarkTeeth({21, 22, 23});
    int calls = 0;
    // Replaces the function that creates implants. The first two calls create real ones; at the
    // third, ++calls < 3 is false, so CreateImplant is not even reached and the call reports
    // failure.
    inserter.SetCreator(
        [&](Mivo::Geometry::Geometry& s, const ImplantSettings* type, const Mivo::Math::Matrix& placement) {
            return ++calls < 3 && Mivo::Implants::ItemsOf(s).CreateImplant(type, placement);
        });
    Add(true);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(boxes, QStringList{"Error: Generating implant failed!"});
    EXPECT_TRUE(scene->implants.empty());
    // The first two placings had already been reported when the third one failed. Only the number
    // is checked, because those implants are no longer in the scene.
    EXPECT_EQ(selected.size(), 2u);
    // A placing that was rolled back must not leave an undo step behind.
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), 0);
}

} // namespace
