// The objects panel's teeth, locks and upload files on a generated two-jaw study with a
// tooth: assigning a tooth, adding and replacing phantom teeth (the undo step, the kept
// step matrices, a failed load that keeps the old tooth), the two password locks, the
// movement lock of an item, and the STL files written into the upload folder.
#include "components/tabwidgets/objects3dtabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/lab/passworddialog.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scenefiles.h"
#include "geometry/scenelocks.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "math/matrix.h"
#include "math/point.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// Makes the compiled-in resources available, once for each run of the program. Q_INIT_RESOURCE
// must not be used inside a namespace, which is why this function stands before the unnamed one.
static void Objects3DTeethTestInitResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(resources);
        done = true;
    }
}

using Mivo::Components::ModalRunner;
using Mivo::Components::Objects3DTabWidget;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// The undo history is one instance for the whole program, so each test starts and ends by clearing
// it.
Mivo::History::HistoryManager& Objects3DTeethTestHistory()
{
    return Mivo::History::HistoryManager::Instance();
}

// Answers the windows the panel runs while it lives; the answers are counted by title.
struct AnsweringDialogs
{
    // The runner is in force until the destructor sets none, whatever was there before, so two of
    // these must not overlap. The loops below make a new one in each pass, and the old one is gone
    // by then. Locals captured by reference must be declared earlier than this object.
    explicit AnsweringDialogs(ModalRunner::Runner runner) { ModalRunner::SetRunner(std::move(runner)); }
    ~AnsweringDialogs() { ModalRunner::SetRunner(nullptr); }
};

// A message box seen by a runner.
struct Objects3DTeethTestShown
{
    // Title and text are copied out because the box itself may be gone by the time the test looks
    // at them.
    QString title;
    QString text;
};

// Records a message box and closes it with OK.
int Objects3DTeethTestNote(QDialog& modal, std::vector<Objects3DTeethTestShown>& shown)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    // A window that is not a message box is turned down and not recorded, so an unexpected dialog
    // shows up as a missing entry in the list.
    if (!box)
        return QDialog::Rejected;
    shown.push_back({box->windowTitle(), box->text()});
    return QMessageBox::Ok;
}

// The number of facets admesh reads from the file; -1 when admesh cannot run.
long AdmeshFacetCount(const QString& path)
{
    QProcess admesh;
    admesh.start(QStringLiteral("admesh"), {path});
    // A program that cannot be started and one that runs longer than 30 seconds both end here. The
    // upload tests accept this result on a developer's machine but count it as a failure under CI.
    if (!admesh.waitForFinished(30000))
        return -1;
    for (const QString& line : QString::fromLocal8Bit(admesh.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Number of facets")))
            return line.section(':', 1).simplified().section(' ', 0, 0).toLong();
    return -1;
}

// The facet count a binary STL file declares, checked against its size.
long StlFacets(const QByteArray& bytes)
{
    // A binary STL file has an 80-byte header, a 4-byte facet count and 50 bytes for each facet.
    // For 12 facets the size must be 84 + 600 = 684 bytes; a shorter, longer or cut-off file gives
    // -1.
    if (bytes.size() < 84)
        return -1;
    uint32_t count = 0;
    std::memcpy(&count, bytes.constData() + 80, 4);
    return bytes.size() == 84 + 50 * qint64(count) ? long(count) : -1;
}

// Scan-body bytes as the implant layer stores them: a tetrahedron with its tip on the axis.
std::vector<uint8_t> ScanBodyBytes()
{
    // The layout is the point count, the coordinates, the face count and the corner indices,
    // without gaps: 4 + 48 + 4 + 48 = 104 bytes, with the parts starting at 0, 4, 52 and 56. The
    // first point is the origin, which the scan-body test later looks for on the implant's axis.
    const float points[] = {0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 5};
    const uint32_t faces[] = {0, 2, 1, 0, 1, 3, 1, 2, 3, 0, 3, 2};
    const uint32_t v = 4, f = 4;
    std::vector<uint8_t> out(8 + sizeof points + sizeof faces);
    uint8_t* p = out.data();
    std::memcpy(p, &v, 4);
    std::memcpy(p + 4, points, sizeof points);
    std::memcpy(p + 4 + sizeof points, &f, 4);
    std::memcpy(p + 8 + sizeof points, faces, sizeof faces);
    return out;
}

// A fixed clock for upload names. The moment is built in local time, so a name formatted in local
// time shows the same digits in every time zone.
int64_t JanuaryThirtyFirst()
{
    return QDateTime(QDate(2024, 1, 31), QTime(10, 15, 0)).toSecsSinceEpoch();
}

// Gives each test a scene with two jaws and an upper tooth, a panel showing it and an empty upload
// folder. The boxes all start at the origin and differ in size and code, as the tests look at
// codes, counts and files more than at positions.
class Objects3DTeethTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The resources have to be ready before a test reads the phantom meshes or the panel's
        // pictures.
        Objects3DTeethTestInitResources();
        Objects3DTeethTestHistory().Clear();
        study.reset(new Mivo::Studies::Study(false));
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
        scene = study->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        upper = AddBox(0x0, L"Upper jaw (1)", 10.0f);
        lower = AddBox(0x10000, L"Lower jaw", 10.0f);
        tooth = AddBox(23 * 256, L"Tooth 23", 2.0f);
        // The steps 1 and 4 leave a gap on purpose of the check in the replacement test: a copy
        // that renumbered the steps or kept just one of them would not match.
        tooth->GetParameters().stepMatrices[1] = Translation(1.0f, 2.0f, 3.0f);
        tooth->GetParameters().stepMatrices[4] = Translation(0.0f, 0.0f, 7.0f);
        panel.reset(new Objects3DTabWidget(nullptr));
        panel->SetStudy(study.get());
        // The folder comes from the application settings and is deleted whole, here and in
        // TearDown. The tests count the files in it, so anything left from an earlier run would
        // spoil the result.
        upload = QDir(QString::fromStdWString(Settings().GetUploadFolder()));
        upload.removeRecursively();
    }

    void TearDown() override
    {
        ModalRunner::SetRunner(nullptr);
        // The clock is set through a static function and would go on giving the fixed time to
        // later tests if it were not taken back here. The panel is then removed before the study
        // it refers to.
        Objects3DTabWidget::SetUploadClock(nullptr);
        panel.reset();
        Objects3DTeethTestHistory().Clear();
        study.reset();
        upload.removeRecursively();
    }

    static Mivo::ApplicationSettings::ApplicationSettings& Settings()
    {
        return Mivo::ApplicationSettings::ApplicationSettings::Instance();
    }

    static Matrix Translation(float x, float y, float z)
    {
        Matrix m;
        m.Translate(x, y, z);
        return m;
    }

    // A closed box of 12 faces, size mm along each axis from the origin.
    GeometryObject* AddBox(int code, const wchar_t* name, float size)
    {
        auto* object = new GeometryObject(scene, false);
        object->SetTypeCode(code);
        object->CreateVertices(8);
        // The bits of i choose the corner, so corner 0 is the origin and corner 7 is (size, size,
        // size), for instance (10, 10, 10) for a jaw. The scan-body test reads corner 7 to see
        // whether a placement was applied.
        for (int i = 0; i < 8; ++i)
            object->GetVertices()[i].position =
                Point((i & 1) ? size : 0.0f, (i & 2) ? size : 0.0f, (i & 4) ? size : 0.0f);
        // Each side is two triangles with the normals pointing outwards. The first face begins
        // with corner 0, and the scan-body test relies on that when it checks how the indices are
        // shifted in a merged mesh.
        static const uint32_t faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6},
                                              {0, 1, 4}, {1, 5, 4}, {2, 6, 3}, {3, 6, 7},
                                              {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        object->CreateFaces(12);
        for (int i = 0; i < 12; ++i) {
            object->GetFaces()[i].a = faces[i][0];
            object->GetFaces()[i].b = faces[i][1];
            object->GetFaces()[i].c = faces[i][2];
        }
        object->UpdateBoundBox();
        object->SetNameWithoutHistory(name);
        // From here on the scene holds the object; the pointer returned is for access, and the
        // fixture does not delete it.
        scene->AppendGeometryObject(object);
        return object;
    }

    // Selects by type code directly in the scene's parameters. The panel's actions read the
    // selection from there, so no refresh of the lists is needed before a slot is called.
    void SelectObject(int code)
    {
        scene->GetParameters().selectionIsObject = true;
        scene->GetParameters().selectedObjectType = code;
    }

    // The object code is reset to -1 so that the group is the one thing selected.
    void SelectGroup(int id)
    {
        scene->GetParameters().selectionIsObject = false;
        scene->GetParameters().selectedObjectType = -1;
        scene->GetParameters().selectedGroupId = id;
    }

    // An object selection with the code -1 stands for no selection. The code 0 would not do,
    // because it belongs to the upper jaw.
    void SelectNothing()
    {
        scene->GetParameters().selectionIsObject = true;
        scene->GetParameters().selectedObjectType = -1;
    }

    // Looking up an object by its code would return one object even if two shared that code.
    // Counting them shows whether a replaced tooth was really taken out; empty entries in the list
    // are skipped.
    int CountOfType(int code) const
    {
        int count = 0;
        for (const GeometryObject* object : scene->GetGeometryObjects())
            if (object && object->GetType() == code)
                ++count;
        return count;
    }

    // Gives an empty list when the folder does not exist, which is the state after SetUp has
    // removed it.
    QStringList UploadFiles() const { return upload.entryList({QStringLiteral("*.stl")}, QDir::Files); }

    std::unique_ptr<Mivo::Studies::Study> study;
    Mivo::Geometry::Geometry* scene = nullptr;
    GeometryObject* upper = nullptr;
    GeometryObject* lower = nullptr;
    GeometryObject* tooth = nullptr;
    std::unique_ptr<Objects3DTabWidget> panel;
    QDir upload;
};

// --- Assigning a tooth ---------------------------------------------------------------

TEST_F(Objects3DTeethTest, AssignGivesTheChosenToothsNameAndCode)
{
    struct Case
    {
        const char* text;
        int code;
    };
    // Teeth of the upper jaw have the code number * 256, those of the lower jaw (256 + number) *
    // 256. So 11 gives 0x0B00 and 31 gives 287 * 256 = 0x11F00. The cases cover both jaws,
    // including the first and the last entry of the list.
    const Case cases[] = {
        {"Tooth 31", 0x11F00}, {"Tooth 11", 0x0B00}, {"Tooth 48", (256 + 48) * 256}, {"Tooth 28", 28 * 256}};
    panel->ResetAssignToothDialog();
    for (const Case& c : cases) {
        // The same object is renamed in each pass, so its code is read again here; the code it had
        // in the pass before no longer names it.
        SelectObject(lower->GetType());
        int offered = 0;
        QString first, last;
        AnsweringDialogs answer([&](QDialog& dialog) {
            auto* teeth = dialog.findChild<QComboBox*>(QStringLiteral("AssignToothComboBox"));
            if (!teeth)
                return int(QDialog::Rejected);
            offered = teeth->count();
            first = teeth->itemText(0);
            last = teeth->itemText(teeth->count() - 1);
            teeth->setCurrentIndex(teeth->findText(QLatin1String(c.text)));
            // The click goes through the dialog's own button handling, and its result is passed
            // on. That way the test covers the Apply button as well as the panel's reaction.
            dialog.findChild<QPushButton*>(QStringLiteral("AssignToothApplyButton"))->click();
            return dialog.result();
        });
        // Reset in each pass so that the check below proves that this assignment marked the study
        // as changed, and not an earlier one.
        study->modified = 0;
        panel->AsignObjectAsToothActionTriggered();
        // Four quadrants of eight teeth, from 11 to 48, make 32 entries.
        EXPECT_EQ(offered, 32);
        EXPECT_EQ(first, QStringLiteral("Tooth 11"));
        EXPECT_EQ(last, QStringLiteral("Tooth 48"));
        EXPECT_EQ(lower->GetType(), c.code) << c.text;
        EXPECT_EQ(QString::fromStdWString(lower->GetName()), QLatin1String(c.text));
        EXPECT_TRUE(study->modified);
        // Not an undo step.
        EXPECT_FALSE(Objects3DTeethTestHistory().CanUndo());
    }
}

TEST_F(Objects3DTeethTest, AssignDoesNothingWhenCancelledOrWithoutSelection)
{
    int runs = 0;
    AnsweringDialogs answer([&](QDialog& dialog) {
        ++runs;
        // A tooth is picked before cancelling, to show that the choice alone changes nothing. The
        // counter also serves the second half: with nothing selected it must stay at 1, since no
        // dialog may open.
        dialog.findChild<QComboBox*>(QStringLiteral("AssignToothComboBox"))->setCurrentIndex(5);
        dialog.findChild<QPushButton*>(QStringLiteral("AssignToothCancelButton"))->click();
        return dialog.result();
    });
    SelectObject(upper->GetType());
    panel->AsignObjectAsToothActionTriggered();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(upper->GetType(), 0);
    EXPECT_EQ(upper->GetName(), L"Upper jaw (1)");

    SelectNothing();
    panel->AsignObjectAsToothActionTriggered();
    EXPECT_EQ(runs, 1);
}

// --- Phantom teeth -----------------------------------------------------------------

TEST_F(Objects3DTeethTest, PhantomResourcesAreClosedMeshesOfEveryTooth)
{
    // A file is named by the tooth's code divided by 256. These are the first and last teeth taken
    // from the quadrants: 11 to 18 and 21 to 28 above, and below 256 + 31 = 287 to 294 and 256 +
    // 41 = 297 to 304.
    for (int value : {11, 18, 21, 28, 287, 294, 297, 304}) {
        QFile file(QStringLiteral(":/resources/phantom/%1.stl").arg(value));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << value;
        const QByteArray bytes = file.readAll();
        EXPECT_GT(StlFacets(bytes), 0) << value;
        // A closed mesh: every edge of the welded corners is used once each way.
        std::map<std::vector<float>, int> corners;
        std::map<std::pair<int, int>, int> edges;
        const long facets = StlFacets(bytes);
        for (long i = 0; i < facets; ++i) {
            int index[3];
            for (int k = 0; k < 3; ++k) {
                float p[3];
                // The corners of facet i start after the 84 bytes of header and count, i records
                // of 50 bytes and the 12-byte normal. Corner 2 of facet 1 is read at 84 + 50 + 12
                // + 24 = 170.
                std::memcpy(p, bytes.constData() + 84 + 50 * i + 12 + 12 * k, 12);
                // STL repeats a corner in each facet that uses it. Equal coordinates are joined
                // under one index: a new corner gets the current size of the map as its number,
                // and a known one keeps the number it has. The comparison is exact, so the files
                // must repeat the same bits.
                auto found = corners.emplace(std::vector<float>(p, p + 3), int(corners.size()));
                index[k] = found.first->second;
            }
            // Edges are stored with their direction, so a facet 0, 1, 2 adds 0-1, 1-2 and 2-0. A
            // neighbour with the same orientation runs along the shared edge the other way; an
            // edge without its reverse means a hole or a facet turned round.
            for (int k = 0; k < 3; ++k)
                ++edges[{index[k], index[(k + 1) % 3]}];
        }
        for (const auto& edge : edges)
            ASSERT_EQ(edges.count({edge.first.second, edge.first.first}), 1u) << value;
    }
    // Numbers next to the valid ranges: 19, 29 and 30 above, then 256 + 30, 256 + 39 and 256 + 49
    // below, and 0, which is the upper jaw's code and no tooth.
    for (int value : {19, 29, 30, 286, 295, 305, 0})
        EXPECT_FALSE(QFile::exists(QStringLiteral(":/resources/phantom/%1.stl").arg(value))) << value;
}

TEST_F(Objects3DTeethTest, PhantomDialogPreselectsTheSelectedTooth)
{
    struct Case
    {
        int selected; // -1 nothing
        const char* preselected;
    };
    // A selected tooth is offered as it is. With no selection, or with a jaw selected whose code
    // belongs to no tooth, the dialog falls back to the first entry.
    const Case cases[] = {{23 * 256, "Tooth 23"}, {-1, "Tooth 11"}, {0x10000, "Tooth 11"}};
    for (const Case& c : cases) {
        if (c.selected == -1)
            SelectNothing();
        else
            SelectObject(c.selected);
        QString title, label, current;
        // The variables start empty, so if a window other than the input dialog came up the checks
        // below would fail on them.
        int items = 0;
        bool editable = false;
        AnsweringDialogs answer([&](QDialog& dialog) {
            auto* input = qobject_cast<QInputDialog*>(&dialog);
            if (input) {
                title = input->windowTitle();
                label = input->labelText();
                current = input->textValue();
                items = input->comboBoxItems().size();
                editable = input->isComboBoxEditable();
            }
            return int(QDialog::Rejected);
        });
        const size_t before = scene->GetGeometryObjects().size();
        panel->AddPhantomToothActionTriggered();
        EXPECT_EQ(title, QStringLiteral("Choose phantom teeth"));
        EXPECT_EQ(label, QStringLiteral("Choose phantom teeth"));
        EXPECT_EQ(current, QLatin1String(c.preselected));
        EXPECT_EQ(items, 32);
        // The box takes typed text as well as the listed names, so the panel has to cope with a
        // text that names no tooth; the failed-load test enters one.
        EXPECT_TRUE(editable);
        EXPECT_EQ(scene->GetGeometryObjects().size(), before);
        EXPECT_FALSE(Objects3DTeethTestHistory().CanUndo());
    }
}

TEST_F(Objects3DTeethTest, PhantomToothIsLoadedAsOneUndoStep)
{
    SelectNothing();
    AnsweringDialogs answer([&](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        if (!input)
            return int(QDialog::Rejected);
        input->setTextValue(QStringLiteral("Tooth 41"));
        return int(QDialog::Accepted);
    });
    panel->AddPhantomToothActionTriggered();
    // Tooth 41 has the code (256 + 41) * 256 = 0x12900, and its mesh is the resource 297.stl. The
    // face count is compared with the one that file declares, which shows that the right mesh was
    // loaded.
    GeometryObject* added = scene->GetGeometryObjectOfType(0x12900);
    ASSERT_NE(added, nullptr);
    QFile resource(QStringLiteral(":/resources/phantom/297.stl"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    EXPECT_EQ(long(added->GetFaceCount()), StlFacets(resource.readAll()));
    EXPECT_TRUE(added->GetParameters().phantom);
    // There was no tooth 41 before, so there are no step matrices to take over. Adding the tooth
    // is one undo step, and after undoing it no object with this code may remain.
    EXPECT_TRUE(added->GetParameters().stepMatrices.empty());
    EXPECT_EQ(Objects3DTeethTestHistory().GetUndoCount(), 1);
    Objects3DTeethTestHistory().Undo();
    EXPECT_EQ(scene->GetGeometryObjectOfType(0x12900), nullptr);
}

TEST_F(Objects3DTeethTest, ReplacingAToothAsksAndKeepsItsStepMatrices)
{
    // A copy of the map and not a reference, so the comparison does not depend on what happens to
    // the old tooth when it is replaced.
    const auto kept = tooth->GetParameters().stepMatrices;
    // The refusal comes first because it must leave the scene as it was; the second pass then
    // starts from the same tooth and an empty history.
    for (bool yes : {false, true}) {
        SelectObject(tooth->GetType());
        std::vector<Objects3DTeethTestShown> questions;
        AnsweringDialogs answer([&](QDialog& dialog) {
            if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
                input->setTextValue(QStringLiteral("Tooth 23"));
                return int(QDialog::Accepted);
            }
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (!box)
                return int(QDialog::Rejected);
            questions.push_back({box->windowTitle(), box->text()});
            return int(yes ? QMessageBox::Yes : QMessageBox::No);
        });
        panel->AddPhantomToothActionTriggered();
        // Exactly one question in each pass: choosing a tooth that is already present has to ask
        // before anything is taken away.
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].title, QStringLiteral("Replace"));
        EXPECT_EQ(questions[0].text,
                  QStringLiteral("Selected tooth exist. Do you want replace present tooth?"));
        ASSERT_EQ(CountOfType(23 * 256), 1);
        GeometryObject* present = scene->GetGeometryObjectOfType(23 * 256);
        if (!yes) {
            EXPECT_EQ(present, tooth);
            EXPECT_FALSE(Objects3DTeethTestHistory().CanUndo());
            continue;
        }
        // The code is the same but the object is another one. The fixture's box has 12 faces, so a
        // higher count shows that a phantom mesh has taken its place.
        EXPECT_NE(present, tooth);
        EXPECT_GT(present->GetFaceCount(), 12u);
        EXPECT_EQ(present->GetParameters().stepMatrices.size(), kept.size());
        // The matrices must arrive under the same step numbers and with the same values, compared
        // exactly since they are copied and not computed.
        for (const auto& entry : kept) {
            ASSERT_EQ(present->GetParameters().stepMatrices.count(entry.first), 1u);
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(present->GetParameters().stepMatrices.at(entry.first).m[i], entry.second.m[i]);
        }
        EXPECT_EQ(Objects3DTeethTestHistory().GetUndoCount(), 1);
        Objects3DTeethTestHistory().Undo();
        // Compares pointers: undo has to bring back the very object that was removed, not a copy,
        // and with it the fixture's pointer is valid again. The count then shows that the phantom
        // has gone.
        EXPECT_EQ(scene->GetGeometryObjectOfType(23 * 256), tooth);
        EXPECT_EQ(CountOfType(23 * 256), 1);
    }
}

TEST_F(Objects3DTeethTest, FailedPhantomLoadKeepsTheOldToothAndShowsTheError)
{
    struct Case
    {
        const char* text;
        bool fileGoneAfterQuestion;
        int questions;
    };
    // A tooth whose file has gone while the question was open, and a typed text that names
    // no tooth (its file 0.stl does not exist, and the upper jaw under code 0 is no tooth).
    const Case cases[] = {{"Tooth 23", true, 1}, {"Tooth 99", false, 0}};
    for (const Case& c : cases) {
        SelectObject(tooth->GetType());
        std::vector<Objects3DTeethTestShown> shown;
        int questions = 0;
        AnsweringDialogs answer([&](QDialog& dialog) {
            if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
                input->setTextValue(QLatin1String(c.text));
                return int(QDialog::Accepted);
            }
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (box && box->windowTitle() == QStringLiteral("Replace")) {
                ++questions;
                // The file is made to vanish by swapping the study's pending import for a path
                // that does not exist while the question is open. The answer is still Yes, so the
                // panel goes on to load and fails there.
                if (c.fileGoneAfterQuestion) {
                    Mivo::Studies::Study::ImportSettings options;
                    options.flag1 = 0;
                    study->SetPendingImport(L":/resources/phantom/missing.stl", options, std::wstring(), 7);
                }
                return int(QMessageBox::Yes);
            }
            return Objects3DTeethTestNote(dialog, shown);
        });
        const size_t before = scene->GetGeometryObjects().size();
        panel->AddPhantomToothActionTriggered();
        EXPECT_EQ(questions, c.questions) << c.text;
        // One error message is expected in both cases, whether or not the replacement was asked
        // about first.
        ASSERT_EQ(shown.size(), 1u) << c.text;
        EXPECT_EQ(shown[0].title, QStringLiteral("Loading error"));
        EXPECT_EQ(shown[0].text, QStringLiteral("Error during importing STL file"));
        // The pointers show that the old tooth and the upper jaw are the same objects as before.
        // Together with the unchanged count and the empty history this means that a failed load
        // leaves no trace, so the old tooth may not be lost before the new mesh has been read.
        EXPECT_EQ(scene->GetGeometryObjectOfType(23 * 256), tooth) << c.text;
        EXPECT_EQ(scene->GetGeometryObjectOfType(0), upper) << c.text;
        EXPECT_EQ(scene->GetGeometryObjects().size(), before) << c.text;
        EXPECT_FALSE(Objects3DTeethTestHistory().CanUndo()) << c.text;
    }
}

// --- Locks -------------------------------------------------------------------------

TEST_F(Objects3DTeethTest, LocksAreSetTwiceTypedReportedAndReleased)
{
    // Holds one lock's slot, queries and messages so that the same steps run on both locks. A lock
    // can be unset, set but not in force, or set and in force. The member inForce points to a
    // function with LockOpen in its name, yet it returns true while the lock is holding things
    // back.
    struct Case
    {
        void (Objects3DTabWidget::*slot)();
        bool (Mivo::Geometry::SceneLocks::*isSet)() const;
        bool (Mivo::Geometry::SceneLocks::*inForce)() const;
        void (Mivo::Geometry::SceneLocks::*release)(const char*);
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {&Objects3DTabWidget::ObjectMovementsLockActionTriggered,
         &Mivo::Geometry::SceneLocks::IsObjectMovementsLocked,
         &Mivo::Geometry::SceneLocks::IsObjectMovementsLockOpen,
         &Mivo::Geometry::SceneLocks::UnblockObjectMovements, "Object movements lock",
         "Object movements are already locked!"},
        {&Objects3DTabWidget::ObjectGroupingLockActionTriggered,
         &Mivo::Geometry::SceneLocks::IsObjectGroupingLocked,
         &Mivo::Geometry::SceneLocks::IsObjectGroupingLockOpen,
         &Mivo::Geometry::SceneLocks::UnblockObjectGrouping, "Object grouping lock",
         "Object grouping are already locked!"},
    };
    for (const Case& c : cases) {
        // Each password dialog gets the next typed text; refusals are noted.
        std::vector<QString> typed;
        std::vector<Objects3DTeethTestShown> shown;
        // Notes for each password dialog whether it asked for a new password. Its length counts
        // the dialogs, so it also shows when none was opened.
        std::vector<bool> newMode;
        AnsweringDialogs answer([&](QDialog& dialog) {
            auto* password = qobject_cast<Mivo::Components::PasswordDialog*>(&dialog);
            if (!password)
                return Objects3DTeethTestNote(dialog, shown);
            newMode.push_back(password->IsNewPasswordMode());
            // Without a prepared text the dialog is cancelled, so an unexpected one cannot set or
            // release a lock.
            if (typed.empty())
                return int(QDialog::Rejected);
            const QString text = typed.front();
            typed.erase(typed.begin());
            password->GetPasswordEdit()->setText(text);
            // The repeat field need not exist, so it is filled only when the dialog has one. Both
            // fields then get the same text, and a refusal cannot come from a mismatch.
            if (password->GetRepeatEdit())
                password->GetRepeatEdit()->setText(text);
            password->GetOkButton()->click();
            return password->result();
        });

        // Four characters are refused.
        typed = {QStringLiteral("abcd")};
        (panel.get()->*c.slot)();
        EXPECT_FALSE((scene->Locks().*c.isSet)());
        // The refusal arrives as a message box through the same runner, is noted and is closed
        // with OK. The lock must still be unset after it.
        ASSERT_EQ(shown.size(), 1u);
        shown.clear();

        typed = {QStringLiteral("secret")};
        (panel.get()->*c.slot)();
        // One dialog for the refused text and one for the accepted one. The lock is now set but
        // not in force, so objects can still be moved or grouped until a wrong password is
        // entered.
        ASSERT_EQ(newMode.size(), 2u);
        EXPECT_TRUE(newMode[1]);
        EXPECT_TRUE((scene->Locks().*c.isSet)());
        EXPECT_FALSE((scene->Locks().*c.inForce)());
        EXPECT_TRUE(shown.empty());

        // Set but not in force: told so, nothing asked.
        (panel.get()->*c.slot)();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, QLatin1String(c.title));
        EXPECT_EQ(shown[0].text, QLatin1String(c.text));
        // Still two password dialogs: the third call gave just the message.
        EXPECT_EQ(newMode.size(), 2u);
        shown.clear();

        // In force (another password was entered): a wrong one keeps it, the right one opens.
        (scene->Locks().*c.release)("other");
        ASSERT_TRUE((scene->Locks().*c.inForce)());
        typed = {QStringLiteral("wrong!")};
        (panel.get()->*c.slot)();
        // With the lock in force the dialog asks for the existing password and not for a new one.
        // The wrong text brings one message and leaves the lock in force.
        EXPECT_FALSE(newMode.back());
        EXPECT_TRUE((scene->Locks().*c.inForce)());
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, QStringLiteral("Password is incorrect!"));
        // The right password takes the lock out of force but does not remove it, so it can come
        // into force again.
        typed = {QStringLiteral("secret")};
        (panel.get()->*c.slot)();
        EXPECT_FALSE((scene->Locks().*c.inForce)());
        EXPECT_TRUE((scene->Locks().*c.isSet)());
    }
}

TEST_F(Objects3DTeethTest, MovementLockOfTheSelectedItemToggles)
{
    // The group is built by hand and put straight into the scene's list. Its id must match the
    // groupId written into the members below, as that number is the one link between them.
    auto* group = new GeometryGroup(scene);
    group->SetId(5);
    group->SetName(L"Pair");
    scene->groups.push_back(group);
    upper->GetParameters().groupId = 5;
    lower->GetParameters().groupId = 5;

    SelectObject(tooth->GetType());
    panel->ToggleSelectedObjectMovementLock();
    EXPECT_TRUE(tooth->IsLocked());
    panel->ToggleSelectedObjectMovementLock();
    EXPECT_FALSE(tooth->IsLocked());

    SelectGroup(5);
    // Locking a group has to reach each of its members as well as the group's own flag, and must
    // stop there: the tooth outside the group stays free. The second call releases them all again.
    panel->ToggleSelectedObjectMovementLock();
    EXPECT_TRUE(group->IsLocked());
    EXPECT_TRUE(upper->IsLocked());
    EXPECT_TRUE(lower->IsLocked());
    EXPECT_FALSE(tooth->IsLocked());
    panel->ToggleSelectedObjectMovementLock();
    EXPECT_FALSE(group->IsLocked());
    EXPECT_FALSE(upper->IsLocked());

    SelectNothing();
    // With nothing selected the call must find no item to lock, and the tooth selected earlier
    // must not be used in its place.
    panel->ToggleSelectedObjectMovementLock();
    EXPECT_FALSE(tooth->IsLocked());
}

// The two lock buttons show the lock pictures of the theme in use and follow a change of
// theme (the main window calls UpdateLockIcons when the theme changes). The pictures are
// read from the source tree, apart from the resource aliases the program goes through.
TEST_F(Objects3DTeethTest, LockButtonsShowTheLockPicturesOfTheTheme)
{
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    // The theme lives in the shared settings, so it is remembered here and put back at the end,
    // and the panel's icons are renewed to match.
    const int savedTheme = settings.GetLayout();
    const struct
    {
        const char* action;
        const char* picture;
    } locks[] = {{"ObjectMovementsLockAction", "toolbar/lock_objects.png"},
                 {"ObjectGroupingLockAction", "toolbar/lock_grouping.png"}};
    // Dark, light and dark again: the third pass shows that the buttons also change back and do
    // not keep the light pictures.
    const struct
    {
        int theme;
        const char* folder;
    } themes[] = {{0, "layout_dark"}, {1, "layout_light"}, {0, "layout_dark"}};
    std::map<QString, QImage> shownBefore;
    for (const auto& theme : themes) {
        settings.StoreLayout(theme.theme);
        panel->UpdateLockIcons();
        for (const auto& lock : locks) {
            SCOPED_TRACE(std::string(theme.folder) + " " + lock.action);
            auto* action = panel->findChild<QAction*>(QLatin1String(lock.action));
            ASSERT_NE(action, nullptr);
            // Both images are converted to the same pixel format, since QImage compares formats as
            // well as pixels and equal pictures could otherwise count as different.
            const QImage picture =
                QImage(TestUtil::DataPath(QStringLiteral("../../src/resources/icons/%1/%2")
                                              .arg(QLatin1String(theme.folder), QLatin1String(lock.picture))))
                    .convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(picture.isNull());
            ASSERT_FALSE(action->icon().isNull());
            // The icon is asked for at the picture's own size, so that no scaling changes the
            // pixels before they are compared.
            const QImage shown =
                action->icon().pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(shown, picture);
            // The themes' pictures differ, so the check above tells them apart.
            const QString key = QLatin1String(lock.action);
            // In the light pass the stored image is the dark one from the pass before, and the two
            // must differ. The first pass has nothing stored to compare with.
            if (shownBefore.count(key) && theme.theme == 1) {
                EXPECT_NE(shown, shownBefore[key]);
            }
            shownBefore[key] = shown;
        }
    }
    settings.StoreLayout(savedTheme);
    panel->UpdateLockIcons();
}

// --- Upload files ------------------------------------------------------------------

TEST_F(Objects3DTeethTest, UploadFileNameCarriesDateTimeAndSafeName)
{
    Objects3DTabWidget::SetUploadClock(&JanuaryThirtyFirst);
    // Every character that does not suit a file name becomes one underscore: in "Upper jaw (1)"
    // the blank and the opening bracket side by side give two, the closing bracket gives the last
    // one, and the result is Upper_jaw__1_.
    const QString name = Objects3DTabWidget::GetUploadFileName(QStringLiteral("Upper jaw (1)"));
    EXPECT_TRUE(name.startsWith(QString::fromStdWString(Settings().GetUploadFolder()))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral("_20240131_101500_Upper_jaw__1_.stl"))) << name.toStdString();
}

TEST_F(Objects3DTeethTest, UploadWritesTheConfirmedObjectOrNothing)
{
    Objects3DTabWidget::SetUploadClock(&JanuaryThirtyFirst);
    SelectObject(upper->GetType());
    for (bool confirm : {false, true}) {
        std::vector<Objects3DTeethTestShown> shown;
        QString asked;
        AnsweringDialogs answer([&](QDialog& dialog) {
            // The confirmation is recognised by its object name and answered through a button; any
            // other window is noted as a message, so the report after the export lands in the
            // list.
            if (dialog.objectName() == QStringLiteral("ConfirmUploadBox")) {
                auto* box = qobject_cast<QMessageBox*>(&dialog);
                asked = box->windowTitle() + QLatin1Char('|') + box->text();
                QAbstractButton* button =
                    confirm ? static_cast<QAbstractButton*>(
                                  dialog.findChild<QPushButton*>(QStringLiteral("ConfirmUploadButton")))
                            : box->button(QMessageBox::Cancel);
                button->click();
                return box->result();
            }
            return Objects3DTeethTestNote(dialog, shown);
        });
        panel->UploadActionTriggered();
        EXPECT_EQ(
            asked,
            QStringLiteral("Confirm upload|Please confirm that you would like to upload \"Upper jaw (1)\""));
        if (!confirm) {
            // After Cancel there is neither a message nor a file. This pass runs first, so the
            // file found in the next one can only come from the confirmed upload.
            EXPECT_TRUE(shown.empty());
            EXPECT_TRUE(UploadFiles().isEmpty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, QStringLiteral("File upload"));
        EXPECT_EQ(shown[0].text,
                  QStringLiteral("Object exported. Do not turn off computer before next message "
                                 "will appear.\nPlease check you mailbox in next 1 hour"));
        const QStringList files = UploadFiles();
        ASSERT_EQ(files.size(), 1);
        EXPECT_TRUE(files[0].endsWith(QStringLiteral("_20240131_101500_Upper_jaw__1_.stl")));
        const QString path = upload.filePath(files[0]);
        // The file is checked twice: by its declared count against its size, and by admesh as an
        // independent reader. When admesh does not run, the second check is left out locally but
        // reported as a failure under CI.
        EXPECT_EQ(StlFacets(TestUtil::ReadAll(path)), 12);
        const long facets = AdmeshFacetCount(path);
        if (facets < 0 && TestUtil::UnderCI()) {
            ADD_FAILURE() << "admesh did not run";
        } else if (facets >= 0) {
            EXPECT_EQ(facets, 12);
        }
    }
}

TEST_F(Objects3DTeethTest, UploadOfAGroupWritesItsShownMembers)
{
    auto* group = new GeometryGroup(scene);
    group->SetId(7);
    group->SetName(L"Both jaws");
    scene->groups.push_back(group);
    upper->GetParameters().groupId = 7;
    lower->GetParameters().groupId = 7;
    // A member that is hidden. It belongs to the group like the two jaws, so leaving it out of the
    // file must come from its visibility and not from its membership.
    GeometryObject* hidden = AddBox(0x20000, L"Hidden", 1.0f);
    hidden->GetParameters().groupId = 7;
    hidden->GetParameters().visible = false;
    SelectGroup(7);
    std::vector<Objects3DTeethTestShown> shown;
    AnsweringDialogs answer([&](QDialog& dialog) {
        if (dialog.objectName() == QStringLiteral("ConfirmUploadBox")) {
            dialog.findChild<QPushButton*>(QStringLiteral("ConfirmUploadButton"))->click();
            return dialog.result();
        }
        return Objects3DTeethTestNote(dialog, shown);
    });
    panel->UploadActionTriggered();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("File upload"));
    const QStringList files = UploadFiles();
    ASSERT_EQ(files.size(), 1);
    // No fixed clock is set in this test, so only the end of the name can be compared. It is made
    // from the group's name, with the blank replaced.
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("_Both_jaws.stl")));
    // The two shown jaws, not the tooth outside the group nor the hidden member.
    EXPECT_EQ(StlFacets(TestUtil::ReadAll(upload.filePath(files[0]))), 24);
    // The three objects of the fixture and the hidden one: the mesh merged for the upload must not
    // be left behind in the scene.
    EXPECT_EQ(scene->GetGeometryObjects().size(), 4u);
}

TEST_F(Objects3DTeethTest, UploadWithScanBodiesAddsTheVisibleImplantsScanBodies)
{
    Mivo::Implants::ImplantSettings type;
    type.name = L"Body";
    type.GetLayer(0)->SetHeightVector({10.0});
    type.GetLayer(0)->SetRadiusVector({2.0, 1.5});
    // Two implants 10 mm to either side of the origin, so the x of a scan body tells which implant
    // it belongs to.
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, Translation(10.0f, 0.0f, 0.0f)));
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, Translation(-10.0f, 0.0f, 0.0f)));
    for (Mivo::Implants::Implant* implant : scene->implants) {
        // The scan body's data goes into layer 11, which is created when the implant does not have
        // it yet. The bytes, the offset and the rotation must be set for both implants, as each
        // holds its own settings.
        Mivo::Implants::ImplantLayer* layer = implant->GetSettings()->GetLayer(11);
        if (!layer) {
            implant->GetSettings()->SetLayer(11, new Mivo::Implants::ImplantLayer);
            layer = implant->GetSettings()->GetLayer(11);
        }
        layer->SetFileData(ScanBodyBytes());
        layer->offset = 2.0;
        layer->rotation = 30.0;
    }
    // The jaw is lifted by 5 mm through its matrix while its stored corners stay as they are, so
    // the test can see whether the upload uses the current placement.
    upper->SetMatrix(Translation(0.0f, 0.0f, 5.0f));
    SelectObject(upper->GetType());

    struct Case
    {
        bool secondVisible;
        long facets;
    };
    // Each scan body adds the 4 faces of its tetrahedron to the 12 of the jaw: 12 + 2 * 4 = 20
    // with both implants shown and 12 + 4 = 16 with the second one hidden.
    for (const Case& c : {Case{true, 12 + 2 * 4}, Case{false, 12 + 4}}) {
        scene->implants[1]->GetParameters().visible = c.secondVisible;
        // The merged object belongs to the caller and is not part of the scene, hence the owning
        // pointer.
        std::unique_ptr<GeometryObject> merged(scene->Files().CreateUploadObject(upper, true));
        ASSERT_NE(merged, nullptr);
        EXPECT_EQ(long(merged->GetFaceCount()), c.facets);
        EXPECT_EQ(merged->GetName(), upper->GetName());
        // The first scan body's base point stands on its implant's axis, lifted by the
        // layer's offset; the object follows in its current placement.
        const Point base = merged->GetVertices()[0].position;
        EXPECT_NEAR(base.x, 10.0f, 1e-4f);
        EXPECT_NEAR(base.y, 0.0f, 1e-4f);
        // Only the distance of 2 mm along the axis is checked, not its direction. The base point
        // lies on the axis, so the layer's rotation of 30 does not move it in x or y.
        EXPECT_NEAR(std::fabs(base.z), 2.0f, 1e-4f);
        // The scan bodies come first and the jaw's 8 corners last. With two bodies there are 4 + 4
        // + 8 = 16 corners and the jaw starts at 8; with one there are 12 and it starts at 4.
        const uint32_t objectStart = merged->GetVertexCount() - 8;
        EXPECT_NEAR(merged->GetVertices()[objectStart].position.z, 5.0f, 1e-4f);
        // The jaw's faces are the last 12, and their indices have to be shifted by the corners
        // before them. Its first face starts with corner 0, so the merged face must start with
        // objectStart.
        EXPECT_EQ(merged->GetFaces()[merged->GetFaceCount() - 12].a, objectStart + 0);

        std::vector<Objects3DTeethTestShown> shown;
        AnsweringDialogs answer([&](QDialog& dialog) { return Objects3DTeethTestNote(dialog, shown); });
        // Emptied in each pass so that the single file found below is the one just written. This
        // upload reports with one message and asks no question before it; a question would be
        // noted as a second entry.
        upload.removeRecursively();
        panel->UploadWithScanBodiesActionTriggered();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, QStringLiteral("File upload"));
        const QStringList files = UploadFiles();
        ASSERT_EQ(files.size(), 1);
        const QString path = upload.filePath(files[0]);
        EXPECT_EQ(StlFacets(TestUtil::ReadAll(path)), c.facets);
        const long facets = AdmeshFacetCount(path);
        if (facets < 0 && TestUtil::UnderCI()) {
            ADD_FAILURE() << "admesh did not run";
        } else if (facets >= 0) {
            EXPECT_EQ(facets, c.facets);
        }
    }
    // Without visible implants the object alone, and the scene is untouched.
    for (Mivo::Implants::Implant* implant : scene->implants)
        implant->GetParameters().visible = false;
    // The file is not written here; the merged mesh is looked at directly. Hidden implants add
    // nothing, so the jaw's 12 faces are all there is.
    std::unique_ptr<GeometryObject> alone(scene->Files().CreateUploadObject(upper, true));
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->GetFaceCount(), 12u);
    // Corner 7 is at z = 10 in the jaw and at 10 + 5 = 15 in the merged mesh. The last check shows
    // that the placement went into the copy, while the jaw's stored corner still has its 10.
    EXPECT_NEAR(alone->GetVertices()[7].position.z, 15.0f, 1e-4f);
    EXPECT_EQ(scene->GetGeometryObjects().size(), 3u);
    EXPECT_EQ(upper->GetVertices()[7].position.z, 10.0f);

    SelectNothing();
    upload.removeRecursively();
    panel->UploadWithScanBodiesActionTriggered();
    EXPECT_TRUE(UploadFiles().isEmpty());
}

TEST_F(Objects3DTeethTest, UploadFailureIsReported)
{
    // A file where the upload folder should be: nothing can be written there.
    upload.removeRecursively();
    const QString folder = QString::fromStdWString(Settings().GetUploadFolder());
    QDir().mkpath(QFileInfo(folder + QStringLiteral("..")).absolutePath());
    QString plain = folder;
    // A path ending in a slash names a folder, so the slashes are cut off to get the name under
    // which a plain file can stand in its place.
    while (plain.endsWith(QLatin1Char('/')))
        plain.chop(1);
    ASSERT_TRUE(TestUtil::WriteAll(plain, "not a folder"));
    SelectObject(upper->GetType());
    std::vector<Objects3DTeethTestShown> shown;
    AnsweringDialogs answer([&](QDialog& dialog) { return Objects3DTeethTestNote(dialog, shown); });
    panel->UploadWithScanBodiesActionTriggered();
    // Removed before the checks, so that a failing check does not leave a file that would block
    // the upload folder for later tests.
    QFile::remove(plain);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Export error"));
    EXPECT_EQ(shown[0].text, QStringLiteral("Error during file export"));
}

} // namespace
