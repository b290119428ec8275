// The drill-guide report dialog: Print only while the panoramic-curve box is ticked, the
// implant list of the scene with the chosen indices in list order, the texts' limits and
// Cancel rejecting.
#include "components/implants/drillguidedialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "support/scenewithparts.h"

using Mivo::Components::DrillGuideDialog;

namespace {

// Creates one implant per name in the order given, which is the order the dialog is expected to
// list them in. An empty list gives a scene without implants.
std::unique_ptr<Mivo::Geometry::Geometry> SceneWith(const std::vector<const wchar_t*>& names)
{
    std::unique_ptr<Mivo::Geometry::Geometry> scene(new TestUtil::SceneWithParts(nullptr));
    float x = 0.0f;
    for (const wchar_t* name : names) {
        Mivo::Implants::ImplantSettings type;
        type.name = name;
        type.GetLayer(0)->SetHeightVector({10.0});
        type.GetLayer(0)->SetRadiusVector({2.0, 2.0});
        Mivo::Math::Matrix placement;
        // The implants stand at x = 0, 20, 40 and so on; with a radius of 2 they stay clear of
        // each other.
        placement.Translate(x, 0.0f, 0.0f);
        x += 20.0f;
        EXPECT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, placement));
    }
    return scene;
}

// The row must exist, since the item is used without a check.
void Tick(Mivo::Components::ListWidget* list, int row)
{
    list->item(row)->setCheckState(Qt::Checked);
}

} // namespace

// The Print button has to follow the box both ways, so it is checked before the tick, after it and
// after the tick is taken away.
TEST(DrillGuideDialogTest, PrintIsEnabledOnlyWhileThePanoramicCurveIsConfirmed)
{
    DrillGuideDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Drill Guide"));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    EXPECT_EQ(dialog.minimumSize(), QSize(500, 500));
    EXPECT_EQ(dialog.maximumSize(), QSize(500, 500));
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog.GetPanoramicCurveBox()->text(), QStringLiteral("I have created panoramic curve"));
    EXPECT_EQ(dialog.GetPrintButton()->width(), 100);
    EXPECT_FALSE(dialog.GetPrintButton()->isEnabled());
    dialog.GetPanoramicCurveBox()->setChecked(true);
    EXPECT_TRUE(dialog.GetPrintButton()->isEnabled());
    dialog.GetPanoramicCurveBox()->setChecked(false);
    EXPECT_FALSE(dialog.GetPrintButton()->isEnabled());
    EXPECT_EQ(dialog.GetPatientNameEdit()->maxLength(), 50);
    EXPECT_EQ(dialog.GetPatientInfoEdit()->maxLength(), 50);
    bool titled = false;
    // The group box is looked up by its title among the dialog's children, so it may sit at any
    // depth of the layout.
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
        titled = titled || box->title() == QStringLiteral("Maxilla implants");
    EXPECT_TRUE(titled);
}

TEST(DrillGuideDialogTest, ChosenImplantsComeInListOrder)
{
    // The history is shared between tests. It is emptied before the scene is built and again after
    // the inner block has destroyed scene and dialog, so no step survives into the next test.
    Mivo::History::HistoryManager::Instance().Clear();
    {
        std::unique_ptr<Mivo::Geometry::Geometry> scene = SceneWith({L"11", L"21", L"36"});
        DrillGuideDialog dialog(nullptr);
        dialog.FillImplantList(scene.get());
        Mivo::Components::ListWidget* list = dialog.GetImplantList();
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(2)->text(), QStringLiteral("36"));
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(list->item(row)->checkState(), Qt::Unchecked);
        // Rows are ticked as 2 then 0, while the result must read 0, 2: the order of the list
        // counts, not the order of ticking.
        Tick(list, 2);
        Tick(list, 0);
        // Pictures are written only when the environment variable names a folder; an ordinary run
        // leaves no file behind.
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            dialog.grab().save(shots + QStringLiteral("/drillguidedialog.png"));
        // The stale 99 shows that the call replaces the contents of the vector and does not append
        // to them.
        std::vector<unsigned> chosen = {99};
        dialog.GetSelectedImplants(chosen);
        EXPECT_EQ(chosen, std::vector<unsigned>({0, 2}));

        // The name goes in as key events, as a user types it, while the info text below is set
        // directly.
        QTest::keyClicks(dialog.GetPatientNameEdit(), QStringLiteral("Jan Kowalski"));
        dialog.GetPatientInfoEdit()->setText(QStringLiteral("ref 7"));
        EXPECT_EQ(dialog.GetPatientName(), QStringLiteral("Jan Kowalski"));
        EXPECT_EQ(dialog.GetPatientInfo(), QStringLiteral("ref 7"));

        // A second fill starts again unchecked; a scene without implants gives nothing.
        dialog.FillImplantList(scene.get());
        // The vector still holds 0 and 2 from the first call, so an empty result proves that the
        // ticks are gone and that the vector was cleared.
        dialog.GetSelectedImplants(chosen);
        EXPECT_TRUE(chosen.empty());
        std::unique_ptr<Mivo::Geometry::Geometry> empty = SceneWith({});
        dialog.FillImplantList(empty.get());
        EXPECT_EQ(list->count(), 0);
    }
    Mivo::History::HistoryManager::Instance().Clear();
}

// Runs the dialog modally three times, for Print, Cancel and closing the window; each one gets a
// fresh dialog so that no result carries over.
TEST(DrillGuideDialogTest, PrintAcceptsAndCancelRejects)
{
    {
        DrillGuideDialog dialog(nullptr);
        // Without this tick Print is disabled, the click would do nothing and exec would not
        // return.
        dialog.GetPanoramicCurveBox()->setChecked(true);
        // exec blocks, so the click is queued first; the zero timer fires once the dialog's own
        // event loop is running.
        QTimer::singleShot(0, &dialog, [&]() { QTest::mouseClick(dialog.GetPrintButton(), Qt::LeftButton); });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    }
    {
        DrillGuideDialog dialog(nullptr);
        QTimer::singleShot(0, &dialog,
                           [&]() { QTest::mouseClick(dialog.GetCancelButton(), Qt::LeftButton); });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
    {
        DrillGuideDialog dialog(nullptr);
        // Closing a QDialog counts as rejecting it, so the window's close button ends like Cancel.
        QTimer::singleShot(0, &dialog, [&]() { dialog.close(); });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
}
