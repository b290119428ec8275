// "Replace object" in the real main window: the file dialog and the object choice are
// answered as a user would; the replaced tooth keeps its code, name and attachments in one
// undo step, a jaw model keeps its name, and a file that cannot be read changes nothing.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "brackets/bracketitems.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalsequence.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

// The attachment codes used below are worked out from this value: 0xB00 is 2816, so ~(kTooth11 *
// 10) is -28161 for the first attachment and one less, -28162, for the second.
constexpr int kTooth11 = 0xB00;

// Builds a cube from its low corner and three edge vectors along the axes and puts it into the
// scene. The bounding box and the normals depend on the mesh, so those two calls come after
// CreateBox. The tests use the returned pointer for comparing and do not delete it.
GeometryObject* AddCube(Geometry& scene, const Point& low, float edge, int32_t code, const std::wstring& name)
{
    auto* object = new GeometryObject(&scene, false);
    object->CreateBox(low, Vector(edge, 0, 0), Vector(0, edge, 0), Vector(0, 0, edge));
    object->SetType(code);
    object->GetParameters().name = name;
    object->UpdateBoundBox();
    object->CalculateNormals();
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

Mivo::Math::Matrix PlacementMatrix()
{
    // The same translation is built afresh for placing the tooth and for the check afterwards, so
    // all 16 elements can be compared exactly, without a tolerance.
    Mivo::Math::Matrix m;
    m.Translate(1.0f, 2.0f, 3.0f);
    return m;
}

// A binary STL of the axis-aligned cube with the given edge at the origin.
void WriteCubeStl(const QString& path, float edge)
{
    // Two triangles for each of the six faces. A corner's number holds its position in bits: bit 0
    // is x, bit 1 is y and bit 2 is z, so corner 5 lies at (edge, 0, edge).
    static const int faces[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                     {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
    // The format begins with an 80-byte header, here zeros, and a 4-byte triangle count. Each
    // triangle adds 50 bytes, so the whole file has 80 + 4 + 12 * 50 = 684 bytes.
    QByteArray data(80, '\0');
    const uint32_t count = 12;
    data.append(reinterpret_cast<const char*>(&count), 4);
    for (const auto& f : faces) {
        // Elements 0 to 2 are the facet normal and stay zero; the three corners fill elements 3 to
        // 11.
        float values[12] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            const int v = f[k];
            values[3 + 3 * k] = (v & 1) ? edge : 0.0f;
            values[4 + 3 * k] = (v & 2) ? edge : 0.0f;
            values[5 + 3 * k] = (v & 4) ? edge : 0.0f;
        }
        data.append(reinterpret_cast<const char*>(values), sizeof(values));
        data.append(2, '\0');
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

class ReplaceObjectWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        HistoryManager::Instance().Clear();
        window.reset(new MainWindow);
        window->resize(1400, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        window->OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
        ASSERT_NE(window->GetStudy(), nullptr);
        scene = window->GetStudy()->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(dir.isValid());
        // Opening the sample may leave entries of its own; the tests count undo steps from zero,
        // so the history is emptied once more after it.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        // Emptied while the window and its study still exist, so that no history entry outlives
        // the objects it was recorded for.
        HistoryManager::Instance().Clear();
        window.reset();
    }
    // Triggers "Replace object" and answers the file dialog with path and the object choice
    // with name; further steps answer what follows.
    void Replace(const QString& path, const QString& name, std::vector<std::function<void(QWidget*)>> more = {})
    {
        std::vector<std::function<void(QWidget*)>> steps = {
            [path](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                ASSERT_NE(dialog, nullptr);
                MainWindowTest::SelectFile(dialog, path);
                // QFileDialog::accept is protected, while QDialog::accept is public; the call is
                // virtual, so the file dialog's own handling still runs.
                static_cast<QDialog*>(dialog)->accept();
            },
            [name](QWidget* modal) {
                auto* input = qobject_cast<QInputDialog*>(modal);
                ASSERT_NE(input, nullptr);
                input->setTextValue(name);
                input->accept();
            }};
        steps.insert(steps.end(), more.begin(), more.end());
        // Made ready before the action is triggered, because the modal dialogs must be answered
        // while the action is still running. It is kept as a member so that a test can read the
        // recorded titles and texts afterwards.
        sequence.reset(new ModalSequence(steps));
        QAction* action = window->GetAction(QStringLiteral("ReplaceGeometryObjectAction"));
        ASSERT_NE(action, nullptr);
        // Still on the main window's waiting list until this change is merged.
        action->setVisible(true);
        window->UpdateActions();
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, action));
        EXPECT_TRUE(sequence->WaitDone());
        QApplication::processEvents();
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ModalSequence> sequence;
    // Borrowed from the study in the window; it must not be used once TearDown has reset the
    // window.
    Geometry* scene = nullptr;
    QTemporaryDir dir;
};

TEST_F(ReplaceObjectWindow, AToothKeepsItsCodeNameAndAttachmentsInOneUndoStep)
{
    GeometryObject* tooth = AddCube(*scene, Point(0, 0, 0), 10.0f, kTooth11, L"Replaced tooth");
    GeometryObject* first = AddCube(*scene, Point(9, 4, 4), 2.0f, 0, L"first");
    GeometryObject* second = AddCube(*scene, Point(4, 9, 4), 2.0f, 0, L"second");
    // The codes are -28161 and -28162. The order in which the two are attached is checked again on
    // the replacement.
    first->MakeAttachment(~(kTooth11 * 10), tooth);
    second->MakeAttachment(~(kTooth11 * 10) - 1, tooth);
    tooth->SetMatrix(PlacementMatrix());
    const QString path = dir.filePath(QStringLiteral("replacement.stl"));
    WriteCubeStl(path, 8.0f);

    Replace(path, QStringLiteral("Replaced tooth"));
    // The new object has to be looked up by its code, as the pointer in tooth still names the
    // replaced cube. The file's edge of 8 against the tooth's 10 tells the two meshes apart.
    GeometryObject* replacement = scene->GetGeometryObjectOfType(kTooth11);
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, tooth);
    EXPECT_EQ(replacement->GetParameters().name, L"Replaced tooth");
    // Not centred: the file's cube as read, x mirrored into the scene's frame like every import.
    EXPECT_NEAR(replacement->GetBoundBox().GetBoundBoxCenter().x, -4.0f, 1e-5f);
    // Half of the file's edge of 8. The placement matrix would add 2 to y, so the expected box is
    // the one before the matrix is applied.
    EXPECT_NEAR(replacement->GetBoundBox().GetBoundBoxCenter().y, 4.0f, 1e-5f);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(replacement->GetMatrix()[i], PlacementMatrix()[i]);
    ASSERT_EQ(replacement->GetAttachments().size(), 2u);
    EXPECT_EQ(replacement->GetAttachments()[0], first);
    EXPECT_EQ(replacement->GetAttachments()[1], second);
    EXPECT_EQ(first->GetAttachmentTooth(), replacement);
    EXPECT_EQ(second->GetAttachmentTooth(), replacement);
    EXPECT_EQ(scene->GetGeometryObjectOfType(~(kTooth11 * 10)), first);
    // Swapping the object and moving both attachments over must together make one entry, or a user
    // would have to undo more than once.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    // Undo brings back the very same object and not a copy, which is why the pointers can be
    // compared.
    EXPECT_EQ(scene->GetGeometryObjectOfType(kTooth11), tooth);
    EXPECT_EQ(first->GetAttachmentTooth(), tooth);
    EXPECT_EQ(second->GetAttachmentTooth(), tooth);
    EXPECT_EQ(scene->GetGeometryObjectOfType(~(kTooth11 * 10)), first);
}

TEST_F(ReplaceObjectWindow, AFileThatCannotBeReadChangesNothing)
{
    GeometryObject* tooth = AddCube(*scene, Point(0, 0, 0), 10.0f, kTooth11, L"Replaced tooth");
    const QString path = dir.filePath(QStringLiteral("broken.stl"));
    {
        // The inner block closes the file, so its text is written out before the import reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("solid nothing but words\n");
    }
    const size_t before = scene->GetGeometryObjects().size();
    Replace(path, QStringLiteral("Replaced tooth"),
            {[](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                box->accept();
            }});
    // File dialog, object choice and message box: the error comes only after the object has been
    // chosen. The size is asserted because index 2 is read next.
    ASSERT_EQ(sequence->texts.size(), 3);
    EXPECT_EQ(sequence->titles[2], QStringLiteral("Error"));
    EXPECT_EQ(sequence->texts[2], QStringLiteral("Import failed"));
    EXPECT_EQ(scene->GetGeometryObjectOfType(kTooth11), tooth);
    EXPECT_EQ(scene->GetGeometryObjects().size(), before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(ReplaceObjectWindow, TheJawModelKeepsItsName)
{
    // The sample's own object of code 0 is used when there is one; the added cube only serves when
    // the lookup finds nothing.
    GeometryObject* jaw = scene->GetGeometryObjectOfType(0);
    if (!jaw)
        jaw = AddCube(*scene, Point(-20, -20, -10), 40.0f, 0, L"Maxilla");
    const std::wstring name = jaw->GetParameters().name;
    const QString path = dir.filePath(QStringLiteral("jaw.stl"));
    WriteCubeStl(path, 30.0f);
    Replace(path, QString::fromStdWString(name));
    GeometryObject* replacement = scene->GetGeometryObjectOfType(0);
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, jaw);
    EXPECT_EQ(replacement->GetParameters().name, name);
    EXPECT_EQ(replacement->GetFaceCount(), 12u);
}

// "Load attachement" with a tooth selected asks no question: the file's mesh becomes the
// tooth's first attachment (classic, the classic colour, the tooth's first attachment code)
// in one undo step.
TEST_F(ReplaceObjectWindow, ALoadedAttachmentJoinsTheSelectedToothInOneUndoStep)
{
    // The box comes in a smart pointer; release() gives up its ownership, because the scene is
    // handed the raw pointer below.
    GeometryObject* tooth = BracketFixtures::MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5).release();
    tooth->SetTypeCode(kTooth11);
    tooth->GetParameters().name = L"Loaded tooth";
    tooth->SetGeometry(scene);
    tooth->AddObserver(scene);
    scene->AppendGeometryObject(tooth);
    Mivo::Brackets::Bracket* record = scene->GetBracketOfType(kTooth11);
    if (record) {
        *record = BracketFixtures::MakeFrontToothBracket();
    } else {
        // The tooth number of the code: upper right central incisor, the first slot.
        record = new Mivo::Brackets::Bracket(BracketFixtures::MakeFrontToothBracket());
        Mivo::Brackets::ItemsOf(scene).brackets[0] = record;
    }
    // Needed on both paths: the assignment overwrites the whole record with one made outside this
    // scene, and a new record has not been given a scene yet.
    record->SetGeometry(scene);
    ASSERT_EQ(scene->GetBracketOfType(kTooth11), record);
    // The action takes its tooth from the selection: the flag says that an object is selected and
    // the code says which.
    scene->parameters.selectionIsObject = true;
    scene->parameters.selectedObjectType = kTooth11;
    const size_t before = scene->GetGeometryObjects().size();

    const QString path = dir.filePath(QStringLiteral("attachment.stl"));
    WriteCubeStl(path, 2.0f);
    sequence.reset(new ModalSequence({[path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        MainWindowTest::SelectFile(dialog, path);
        static_cast<QDialog*>(dialog)->accept();
    }}));
    QAction* action = window->GetAction(QStringLiteral("LoadAttachmentAction"));
    ASSERT_NE(action, nullptr);
    // Still on the main window's waiting list until this change is merged.
    action->setVisible(true);
    window->UpdateActions();
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, action));
    EXPECT_TRUE(sequence->WaitDone());
    QApplication::processEvents();

    ASSERT_EQ(tooth->GetAttachments().size(), 1u);
    GeometryObject* attachment = tooth->GetAttachments().front();
    EXPECT_EQ(attachment->GetAttachmentTooth(), tooth);
    EXPECT_EQ(attachment->GetType(), ~(kTooth11 * 10));
    EXPECT_EQ(attachment->GetParameters().attachmentKind, 1);
    const auto colour = Mivo::ApplicationSettings::ApplicationSettings::Instance().GetColor(30);
    EXPECT_FLOAT_EQ(attachment->GetParameters().color.red, colour.red);
    EXPECT_FLOAT_EQ(attachment->GetParameters().color.blue, colour.blue);
    EXPECT_EQ(scene->GetGeometryObjects().size(), before + 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene->GetGeometryObjects().size(), before);
    EXPECT_EQ(scene->GetGeometryObjectOfType(~(kTooth11 * 10)), nullptr);
    EXPECT_TRUE(tooth->GetAttachments().empty());
}

} // namespace
