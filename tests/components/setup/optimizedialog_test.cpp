// The mesh optimisation dialog and its opener on the objects panel: the rows and limits of
// the dialog, Escape and Cancel rejecting, the panel's defaults, and an accepted dialog that
// optimises the selected object once as one undo step while a cancelled one changes nothing.
#include "components/setup/optimizedialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "components/tabwidgets/objects3dtabwidget.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryparameters.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "studies/study.h"

using Mivo::Components::OptimizeDialog;

namespace {

// Gives an empty string both for a row without a label item and for a label that is not a QLabel,
// so a missing row shows up as a failed text comparison instead of a null access.
QString LabelOf(QFormLayout* form, int row)
{
    QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole);
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

// A closed UV sphere of radius 5 with rings x segments quads, finely enough meshed for the
// optimisation to have work.
void MakeSphere(Mivo::Geometry::GeometryObject& object, int rings, int segments)
{
    // Two poles plus rings - 1 circles of segments vertices each. For 60 x 60 that is 59 * 60 + 2
    // = 3542.
    const int vertexCount = (rings - 1) * segments + 2;
    // Each pole has a fan of segments triangles, and each of the rings - 2 bands between circles
    // has 2 * segments. For 60 x 60 that is 120 + 58 * 120 = 7080, exactly the number of tri()
    // calls below.
    const int faceCount = 2 * segments * (rings - 1);
    object.CreateVertices(uint32_t(vertexCount));
    object.CreateFaces(uint32_t(faceCount));
    Mivo::Geometry::Vertex* v = object.GetVertices();
    v[0].position = Mivo::Math::Point(0, 0, 5);
    v[vertexCount - 1].position = Mivo::Math::Point(0, 0, -5);
    for (int r = 1; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Neither angle reaches its end value: the poles are set apart above, and phi stops
            // one step before the full turn, so no vertex is doubled at the seam.
            const double theta = M_PI * r / rings, phi = 2 * M_PI * s / segments;
            // Index 0 is the top pole, so circle r starts at 1 + (r - 1) * segments. The at()
            // helper below must use the same formula.
            v[1 + (r - 1) * segments + s].position =
                Mivo::Math::Point(float(5 * std::sin(theta) * std::cos(phi)),
                                  float(5 * std::sin(theta) * std::sin(phi)), float(5 * std::cos(theta)));
        }
    Mivo::Geometry::Face* f = object.GetFaces();
    int n = 0;
    // Fills the next free face. The counter n is not checked against the array, so the number of
    // calls has to match faceCount.
    auto tri = [&](int a, int b, int c) {
        f[n].a = uint32_t(a);
        f[n].b = uint32_t(b);
        f[n].c = uint32_t(c);
        ++n;
    };
    // The modulo closes the sphere: with 60 segments at(1, 60) is vertex 1 again, the same as
    // at(1, 0).
    auto at = [&](int r, int s) { return 1 + (r - 1) * segments + (s % segments); };
    // The two pole fans. The bottom one takes its circle vertices in reverse order, so that its
    // triangles face outwards like those of the top.
    for (int s = 0; s < segments; ++s) {
        tri(0, at(1, s), at(1, s + 1));
        tri(vertexCount - 1, at(rings - 1, s + 1), at(rings - 1, s));
    }
    // Two triangles for each quad between circle r and circle r + 1. The loop ends at rings - 2
    // because circle rings - 1 is the last one.
    for (int r = 1; r < rings - 1; ++r)
        for (int s = 0; s < segments; ++s) {
            tri(at(r, s), at(r + 1, s), at(r + 1, s + 1));
            tri(at(r, s), at(r + 1, s + 1), at(r, s + 1));
        }
    // Normals and bounding box depend on the geometry, so both are computed only after all
    // positions and faces are in place.
    object.CalculateNormals();
    object.UpdateBoundBox();
}

// Runs work while the next modal dialog is open, then answers it.
void WhenDialogOpens(const std::function<void(OptimizeDialog*)>& work)
{
    // The zero timer fires once an event loop runs, which here is the modal dialog's own loop. The
    // helper must therefore be called before the call that opens the dialog. The work is captured
    // by copy because this function has returned by the time it runs.
    QTimer::singleShot(0, [work]() {
        auto* dialog = qobject_cast<OptimizeDialog*>(QApplication::activeModalWidget());
        // A failed assertion leaves only this lambda, not the test, and the work is then not run.
        ASSERT_NE(dialog, nullptr);
        work(dialog);
    });
}

} // namespace

TEST(OptimizeDialogTest, RowsLimitsAndRejecting)
{
    OptimizeDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Optimization"));
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    EXPECT_TRUE(dialog.isModal());
    auto* form = qobject_cast<QFormLayout*>(dialog.layout());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->sizeConstraint(), QLayout::SetFixedSize);
    // Rows in the order threshold, angle, edge, although the members run threshold, edge, angle.
    ASSERT_EQ(form->rowCount(), 4);
    EXPECT_EQ(LabelOf(form, 0), QStringLiteral("Face treshold:"));
    EXPECT_EQ(form->itemAt(0, QFormLayout::FieldRole)->widget(), dialog.faceThreshold);
    EXPECT_EQ(LabelOf(form, 1), QStringLiteral("Min angle:"));
    EXPECT_EQ(form->itemAt(1, QFormLayout::FieldRole)->widget(), dialog.minAngle);
    EXPECT_EQ(LabelOf(form, 2), QStringLiteral("Min triangle edge:"));
    EXPECT_EQ(form->itemAt(2, QFormLayout::FieldRole)->widget(), dialog.minTriangleEdge);
    EXPECT_EQ(form->itemAt(3, QFormLayout::SpanningRole)->widget(), dialog.buttons);
    EXPECT_EQ(dialog.faceThreshold->minimum(), 0);
    EXPECT_EQ(dialog.faceThreshold->maximum(), 2147483647);
    // Setting the largest int and reading it back shows that the limit is really usable and
    // nothing clamps the value on the way.
    dialog.faceThreshold->setValue(2147483647);
    EXPECT_EQ(dialog.faceThreshold->value(), 2147483647);
    EXPECT_DOUBLE_EQ(dialog.minTriangleEdge->maximum(), 99.99);
    EXPECT_EQ(dialog.minTriangleEdge->decimals(), 2);

    // The size follows the contents: the dialog cannot be resized.
    dialog.show();
    // The layout fixes the size when the shown dialog handles its events, so these run before the
    // sizes are compared.
    QApplication::processEvents();
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // A picture is written only when the environment variable names a folder. An ordinary run
    // leaves no file behind.
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        dialog.grab().save(shots + QStringLiteral("/optimizedialog.png"));
    dialog.hide();

    // exec() blocks, so each answer is queued before it and delivered from inside its event loop.
    // The same dialog is run three times, which also shows that an earlier result does not stick.
    QTimer::singleShot(0, &dialog, [&]() { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    QTimer::singleShot(0, &dialog, [&]() { dialog.buttons->button(QDialogButtonBox::Cancel)->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    QTimer::singleShot(0, &dialog, [&]() { dialog.buttons->button(QDialogButtonBox::Ok)->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(OptimizeDialogTest, ThePanelOptimisesTheSelectedObjectOnceWhenAccepted)
{
    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    // The history is one instance shared by all tests, so it is emptied before and after. The
    // inner block destroys the panel and then the study before the last clearing.
    history.Clear();
    {
        Mivo::Studies::Study study(true);
        Mivo::Geometry::Geometry* scene = study.GetActiveGeometry();
        Mivo::Geometry::GeometryObject* crown = scene->AddGeometryObject(0x0100, L"Crown");
        MakeSphere(*crown, 60, 60);
        // The selection is made directly in the scene's parameters. The type must be the one the
        // crown was added with, or the panel would have no matching object.
        scene->GetParameters().selectionIsObject = true;
        scene->GetParameters().selectedObjectType = 0x0100;
        Mivo::Components::Objects3DTabWidget panel(nullptr);
        panel.SetStudy(&study);
        // Drops whatever adding the object and setting the study may have recorded, so the counts
        // below belong to the dialog alone.
        history.Clear();

        // Cancel: nothing changes.
        WhenDialogOpens([](OptimizeDialog* dialog) { dialog->reject(); });
        panel.OptimizationActionTriggered();
        // Compares pointers: after a cancel the scene still holds the very same object, not an
        // equal copy.
        EXPECT_EQ(scene->GetGeometryObjects().front(), crown);
        EXPECT_EQ(history.GetUndoCount(), 0);

        // OK with the panel's defaults: the crown is replaced by its optimised copy.
        bool checked = false;
        // The flag proves that the lambda ran to its checks. Without it a dialog that never opened
        // would skip these expectations unnoticed.
        WhenDialogOpens([&checked](OptimizeDialog* dialog) {
            EXPECT_EQ(dialog->faceThreshold->value(), 20000);
            EXPECT_EQ(dialog->faceThreshold->singleStep(), 1000);
            EXPECT_DOUBLE_EQ(dialog->minTriangleEdge->value(), 0.15);
            EXPECT_DOUBLE_EQ(dialog->minAngle->value(), 7.0);
            checked = true;
            // The sphere has 7080 faces, fewer than the default of 20000, so the threshold is
            // lowered below its own count.
            dialog->faceThreshold->setValue(1000);
            dialog->buttons->button(QDialogButtonBox::Ok)->click();
        });
        panel.OptimizationActionTriggered();
        EXPECT_TRUE(checked);
        ASSERT_EQ(scene->GetGeometryObjects().size(), 1u);
        // A different object stands in the crown's place, yet it carries the same name, and the
        // scene still holds one object.
        EXPECT_NE(scene->GetGeometryObjects().front(), crown);
        EXPECT_EQ(scene->GetGeometryObjects().front()->GetName(), L"Crown");
        EXPECT_EQ(history.GetUndoCount(), 1);
        history.Undo();
        // Undo returns the original pointer. The replaced object must therefore stay alive for as
        // long as its undo step exists.
        EXPECT_EQ(scene->GetGeometryObjects().front(), crown);
    }
    history.Clear();
}
