// The best-occlusion dialog: its defaults, the step count and when "Calculate" may be
// pressed, the targets it offers, and the parameters it hands over.
#include "components/setup/findbestocclustionwidget.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "support/scenewithparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::Components::FindBestOcclustionWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;

namespace {

// Builds an object whose type code serves as its id in the target list, and hands it to the scene;
// the test keeps no ownership and never deletes it. A groupId of -1 leaves the object outside
// every group.
GeometryObject* FindBestOcclusionTestAddObject(Geometry& scene, int code, const wchar_t* name, int groupId = -1)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    object->SetNameWithoutHistory(name);
    object->GetParameters().groupId = groupId;
    scene.AppendGeometryObject(object);
    return object;
}

// Pushes the group straight into the scene's list, so nothing here checks that the id is unique or
// that the parent exists. The parent is the id of another group, and -1 puts the group at the top
// level.
void FindBestOcclusionTestAddGroup(Geometry& scene, int id, const wchar_t* name, int parent = -1)
{
    auto* group = new GeometryGroup(&scene);
    group->SetId(id);
    group->SetName(name);
    group->GetParameters().groupId = parent;
    scene.groups.push_back(group);
}

// Rows come back in display order, so one comparison checks both which targets are offered and how
// they are sorted.
QStringList OcclusionRows(const QComboBox* box)
{
    QStringList rows;
    for (int i = 0; i < box->count(); ++i)
        rows << box->itemText(i);
    return rows;
}

} // namespace

TEST(FindBestOcclusionDialog, DefaultsCountTwoHundredFiftySixStepsAndNeedATarget)
{
    FindBestOcclustionWidget dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find best occlusion tool"));
    EXPECT_EQ(dialog.minimumSize(), QSize(600, 350));
    EXPECT_EQ(dialog.maximumSize(), QSize(600, 550));
    EXPECT_TRUE(dialog.isModal());
    // Four steps on X and Z of both sides.
    EXPECT_EQ(dialog.GetStepsLabel()->text(), QStringLiteral("Required calculation steps: 256 "));
    // The flag picks the side: false is translation, true is rotation. Each side starts with axes
    // 0 and 2 ticked at four steps, which gives 4 * 4 = 16 positions a side and 16 * 16 = 256 for
    // every pairing of the two.
    for (bool rotation : {false, true}) {
        EXPECT_TRUE(dialog.GetUseCheckBox(rotation)->isChecked());
        EXPECT_TRUE(dialog.GetAxisCheckBox(rotation, 0)->isChecked());
        EXPECT_FALSE(dialog.GetAxisCheckBox(rotation, 1)->isChecked());
        EXPECT_TRUE(dialog.GetAxisCheckBox(rotation, 2)->isChecked());
        EXPECT_EQ(dialog.GetStepsSpinBox(rotation)->minimum(), 2);
        EXPECT_EQ(dialog.GetStepsSpinBox(rotation)->maximum(), 20);
        EXPECT_DOUBLE_EQ(dialog.GetStepSizeSpinBox(rotation)->minimum(), 0.1);
        EXPECT_DOUBLE_EQ(dialog.GetStepSizeSpinBox(rotation)->maximum(), 10.0);
    }
    EXPECT_DOUBLE_EQ(dialog.GetStepSizeSpinBox(false)->value(), 1.0);
    EXPECT_DOUBLE_EQ(dialog.GetStepSizeSpinBox(true)->value(), 2.0);
    // Nothing to move yet.
    EXPECT_FALSE(dialog.GetCalculateButton()->isEnabled());
    // Id 0 is also the type code of a real object (the maxilla in a later test), so the id alone
    // cannot tell that no target was chosen. The disabled button does that.
    const auto p = dialog.GetParameters();
    EXPECT_EQ(p.targetId, 0);
    EXPECT_FALSE(p.targetIsGroup);
}

TEST(FindBestOcclusionDialog, StepCountFollowsTheTickedAxesOfTheSidesInUse)
{
    // Declared before the dialog, so it is destroyed after it and the dialog never outlives the
    // scene it was filled from.
    TestUtil::SceneWithParts scene(nullptr);
    // One target is needed here: without it the button would stay disabled whatever the step
    // count, and the checks below would prove nothing.
    FindBestOcclusionTestAddObject(scene, 0x10000, L"Mandible");
    FindBestOcclustionWidget dialog(nullptr);
    dialog.FillTargets(&scene);
    ASSERT_TRUE(dialog.GetCalculateButton()->isEnabled());

    // Z translation only, five steps: the count and the side's controls follow.
    dialog.GetUseCheckBox(true)->setChecked(false);
    EXPECT_FALSE(dialog.GetAxisCheckBox(true, 0)->isEnabled());
    EXPECT_FALSE(dialog.GetStepsSpinBox(true)->isEnabled());
    EXPECT_FALSE(dialog.GetStepSizeSpinBox(true)->isEnabled());
    EXPECT_TRUE(dialog.GetStepsSpinBox(false)->isEnabled());
    dialog.GetAxisCheckBox(false, 0)->setChecked(false);
    // With X off, only Z translation remains, so the count is 5 to the power of 1. The unused
    // rotation side counts as a factor of 1, not 0, or the product would vanish.
    dialog.GetStepsSpinBox(false)->setValue(5);
    EXPECT_EQ(dialog.GetStepsLabel()->text(), QStringLiteral("Required calculation steps: 5 "));
    EXPECT_TRUE(dialog.GetCalculateButton()->isEnabled());

    // No axis ticked: nothing to try.
    dialog.GetAxisCheckBox(false, 2)->setChecked(false);
    // A side in use with no ticked axis must not count as 5 to the power of 0, which is 1. With
    // nothing to vary on either side the total is 0, and that is what disables the button although
    // a target is present.
    EXPECT_EQ(dialog.GetStepsLabel()->text(), QStringLiteral("Required calculation steps: 0 "));
    EXPECT_FALSE(dialog.GetCalculateButton()->isEnabled());

    // Ticked axes of a side out of use do not count either.
    dialog.GetAxisCheckBox(false, 2)->setChecked(true);
    dialog.GetUseCheckBox(false)->setChecked(false);
    EXPECT_EQ(dialog.GetStepsLabel()->text(), QStringLiteral("Required calculation steps: 0 "));
    EXPECT_FALSE(dialog.GetCalculateButton()->isEnabled());

    // All six axes at the largest step count.
    dialog.GetUseCheckBox(false)->setChecked(true);
    dialog.GetUseCheckBox(true)->setChecked(true);
    // Three axes at 20 steps give 8000 positions a side, and 8000 * 8000 = 64000000, which still
    // fits a 32-bit int.
    for (bool rotation : {false, true}) {
        for (int axis = 0; axis < 3; ++axis)
            dialog.GetAxisCheckBox(rotation, axis)->setChecked(true);
        dialog.GetStepsSpinBox(rotation)->setValue(20);
    }
    EXPECT_EQ(dialog.GetStepsLabel()->text(), QStringLiteral("Required calculation steps: 64000000 "));
}

TEST(FindBestOcclusionDialog, GroupsComeFirstAndGroupedOrComparedObjectsAreLeftOut)
{
    TestUtil::SceneWithParts scene(nullptr);
    // The last argument is the group id. "Compared maxilla" has none and is still left out, so
    // grouping is not the only reason for an object to be missing from the list.
    FindBestOcclusionTestAddObject(scene, 0x0, L"Maxilla");
    FindBestOcclusionTestAddObject(scene, 0x1100, L"Tooth 11", 2);
    FindBestOcclusionTestAddObject(scene, 0x1200, L"Tooth 12", 3);
    FindBestOcclusionTestAddObject(scene, 0x10000, L"Mandible");
    FindBestOcclusionTestAddObject(scene, 0x20001, L"Compared maxilla");
    FindBestOcclusionTestAddObject(scene, 0x20101, L"Compared in a group", 4);
    // Of these four groups only the first gets a row: 3 is nested in 2, 4 holds nothing but a
    // compared object, and 5 has no members at all.
    FindBestOcclusionTestAddGroup(scene, 2, L"Upper teeth");
    FindBestOcclusionTestAddGroup(scene, 3, L"Inner group", 2);
    FindBestOcclusionTestAddGroup(scene, 4, L"Compared group");
    FindBestOcclusionTestAddGroup(scene, 5, L"Empty group");

    FindBestOcclustionWidget dialog(nullptr);
    dialog.FillTargets(&scene);
    EXPECT_EQ(OcclusionRows(dialog.GetTargetComboBox()), (QStringList{"Upper teeth", "Maxilla", "Mandible"}));

    // For row 0 the id is a group id, for the others a type code. The two kinds of number may
    // overlap, so targetId has a meaning only together with targetIsGroup.
    const struct
    {
        int row;
        int id;
        bool group;
    } rows[] = {{0, 2, true}, {1, 0x0, false}, {2, 0x10000, false}};
    for (const auto& r : rows) {
        dialog.GetTargetComboBox()->setCurrentIndex(r.row);
        const auto p = dialog.GetParameters();
        EXPECT_EQ(p.targetId, r.id) << r.row;
        EXPECT_EQ(p.targetIsGroup, r.group) << r.row;
    }

    // Filling again starts over; a null scene leaves the list empty.
    dialog.FillTargets(&scene);
    // Had the second call appended to the old rows, there would be six.
    EXPECT_EQ(dialog.GetTargetComboBox()->count(), 3);
    dialog.FillTargets(nullptr);
    EXPECT_EQ(dialog.GetTargetComboBox()->count(), 0);
}

TEST(FindBestOcclusionDialog, ParametersCarryTheControlsAndCalculateAccepts)
{
    TestUtil::SceneWithParts scene(nullptr);
    FindBestOcclusionTestAddObject(scene, 0x10000, L"Mandible");
    FindBestOcclustionWidget dialog(nullptr);
    dialog.FillTargets(&scene);
    dialog.GetAxisCheckBox(false, 1)->setChecked(true);
    dialog.GetStepsSpinBox(false)->setValue(3);
    dialog.GetStepSizeSpinBox(false)->setValue(0.5);
    dialog.GetAxisCheckBox(true, 0)->setChecked(false);
    dialog.GetStepsSpinBox(true)->setValue(6);
    dialog.GetStepSizeSpinBox(true)->setValue(1.5);
    // Translation had X and Z ticked by default and gains Y; rotation loses X and keeps Z. The
    // parameters are read while the dialog is still open, so they do not depend on its being
    // accepted.
    const auto p = dialog.GetParameters();
    EXPECT_TRUE(p.useTranslation && p.translateX && p.translateY && p.translateZ);
    EXPECT_EQ(p.translationSteps, 3);
    EXPECT_FLOAT_EQ(p.translationStep, 0.5f);
    EXPECT_TRUE(p.useRotation && !p.rotateX && !p.rotateY && p.rotateZ);
    EXPECT_EQ(p.rotationSteps, 6);
    EXPECT_FLOAT_EQ(p.rotationStep, 1.5f);
    EXPECT_EQ(p.targetId, 0x10000);
    // Three translation axes at 3 steps and one rotation axis at 6 steps: 27 * 6 = 162. The step
    // sizes have no part in the count.
    EXPECT_EQ(dialog.GetStepsLabel()->text(), QStringLiteral("Required calculation steps: 162 "));

    // The spy has to be connected before the click, since it records only what is emitted
    // afterwards. A disabled button would ignore the mouse and leave the count at 0.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::mouseClick(dialog.GetCalculateButton(), Qt::LeftButton);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
