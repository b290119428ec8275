// The Roruro panel on a one-scene study over the stand-in wire catalogue: the eight arch
// quantities from the arches and fixed tooth measurements, the stored copy written by
// "Copy", and the picking that the measurement edits start.
#include "arches/arch_fakecatalog.h"
#include "arches/architems.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "components/measurements/measurementedit.h"
#include "components/measurements/rorurotabwidget.h"
#include "components/setup/semiautomaticsetupdialog.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/recordingstudyobserver.h"
#include "measurements/measurementitems.h"
#include "studies/study.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using ArchTest::FakeWidth;
using Mivo::Components::MeasurementEdit;
using Mivo::Components::RoruroTabWidget;
using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using Mivo::Studies::Study;

namespace {

// Stands in for the main window: every "actions changed" refreshes the panel.
class RoruroTestRefreshingObserver : public TestSupport::RecordingStudyObserver
{
public:
    RoruroTabWidget* panel = nullptr;
    Study* study = nullptr;
    void UpdateActions() override
    {
        RecordingStudyObserver::UpdateActions();
        if (panel)
            panel->SetStudy(study);
    }
};

class RoruroPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene = study.GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->GetArchMaxilla(), nullptr);
        ASSERT_NE(scene->GetArchMandible(), nullptr);
        observer.panel = &panel;
        observer.study = &study;
        study.AddObserver(&observer);
    }
    void TearDown() override
    {
        observer.panel = nullptr;
        HistoryManager::Instance().Clear();
    }

    void Put(int id, float value, const Point& first, const Point& second)
    {
        delete Mivo::Measurements::ItemsOf(scene).toothMeasurements[id];
        Mivo::Measurements::ItemsOf(scene).toothMeasurements[id] = new FakeWidth(value, first, second);
    }

    // Upper: the 6-6 line y = 0 (its points off the plane), the direction (3, -10) and the
    // top point (0, 25): the height runs to (7.5, 0). Lower: the 6-6 line y = -2, the
    // direction (-2, -8) from (1, 20): to (-4.5, -2). Each width has a value of its own.
    void PutMeasurements()
    {
        Put(122, 40.0f, Point(-20, 0, 5), Point(20, 0, -3));
        Put(121, 31.0f, Point(-15, 10, 0), Point(15, 10, 0));
        Put(125, 38.0f, Point(-18, -2, 0), Point(18, -2, 0));
        Put(124, 27.0f, Point(-13, 8, 0), Point(13, 8, 0));
        Put(120, 9.0f, Point(3, 0, 0), Point(0, 10, 0));
        Put(123, 8.0f, Point(-2, 0, 0), Point(0, 8, 0));
        Put(126, 1.0f, Point(0, 25, 7), Point(0, 25, 7));
        Put(127, 2.0f, Point(1, 20, -4), Point(1, 20, -4));
    }

    QString Text(QLineEdit* const* edits, int q) const { return edits[q]->text(); }
    float Current(int q) const { return panel.GetCurrentValueEdit(q)->text().toFloat(); }

    ArchTest::FakeWireCatalog catalog;
    RoruroTestRefreshingObserver observer; // outlives the study, which keeps a pointer to it
    Study study{true};
    Geometry* scene = nullptr;
    RoruroTabWidget panel{nullptr};
};

const float kUpperHeight = std::sqrt(7.5f * 7.5f + 25.0f * 25.0f);
const float kLowerHeight = 2.75f * std::sqrt(4.0f + 64.0f);

TEST_F(RoruroPanel, WithoutMeasurementsTheQuantitiesAreTheUsableArchLengthsAndZeros)
{
    // No study: nothing to show.
    panel.SetStudy(nullptr);
    EXPECT_TRUE(panel.GetRoruroBox()->isHidden());
    panel.CopyMeasurementsButtonClicked(); // no scene: nothing happens

    scene->GetArchMaxilla()->SetBeginClipping(2.0f, false);
    scene->GetArchMaxilla()->SetEndClipping(3.0f, false);
    scene->GetArchMandible()->SetEndClipping(1.5f, false);
    const size_t measurements = Mivo::Measurements::ItemsOf(scene).toothMeasurements.size();
    panel.SetStudy(&study);
    EXPECT_FALSE(panel.GetRoruroBox()->isHidden());
    EXPECT_NEAR(Current(0), scene->GetArchMaxilla()->GetLength() - 5.0f, 0.006);
    EXPECT_NEAR(Current(1), scene->GetArchMandible()->GetLength() - 1.5f, 0.006);
    EXPECT_GT(Current(0), 1.0f);
    // The heights of missing measurements (parallel lines at the origin) are 0 as well.
    for (int q = 2; q < 8; ++q)
        EXPECT_EQ(panel.GetCurrentValueEdit(q)->text(), QStringLiteral("0.00")) << q;
    for (int q = 0; q < 8; ++q) {
        EXPECT_EQ(panel.GetStoredValueEdit(q)->text(), QStringLiteral("0.00")) << q;
        EXPECT_EQ(panel.GetDifferenceEdit(q)->text(), panel.GetCurrentValueEdit(q)->text()) << q;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(panel.GetMeasurementEdit(i)->text().isEmpty()) << i;
    // Refreshing the panel adds no measurement records to the study.
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).toothMeasurements.size(), measurements);
}

TEST_F(RoruroPanel, QuantitiesComeFromTheirMeasurementsAndTheHeightsMatchTheSetupDialog)
{
    PutMeasurements();
    panel.SetStudy(&study);
    const float expected[8] = {Current(0), Current(1), 31.0f,        27.0f,
                               40.0f,      38.0f,      kUpperHeight, kLowerHeight};
    for (int q = 2; q < 8; ++q)
        EXPECT_EQ(panel.GetCurrentValueEdit(q)->text(), QString::number(expected[q], 'f', 2)) << q;
    // Each edit shows its own measurement's value with one decimal.
    const std::map<int, float> values = {{122, 40.0f}, {121, 31.0f}, {125, 38.0f}, {124, 27.0f},
                                         {123, 8.0f},  {120, 9.0f},  {127, 2.0f},  {126, 1.0f}};
    for (int i = 0; i < 8; ++i) {
        MeasurementEdit* edit = panel.GetMeasurementEdit(i);
        EXPECT_EQ(edit->GetCode(), RoruroTabWidget::kMeasurementIds[i]);
        EXPECT_EQ(edit->text(), QLocale().toString(static_cast<double>(values.at(edit->GetCode())), 'f', 1))
            << i;
    }

    // The semi-automatic set-up measures the same heights from the same four measurements.
    Mivo::Components::SemiAutomaticSetupDialog dialog(scene, nullptr);
    EXPECT_EQ(panel.GetCurrentValueEdit(6)->text(), QString::number(dialog.GetMeasures()[3], 'f', 2));
    EXPECT_EQ(panel.GetCurrentValueEdit(7)->text(), QString::number(dialog.GetMeasures()[7], 'f', 2));

    // A measurement whose picking was taken back no longer counts, and its edit is cleared.
    static_cast<FakeWidth*>(Mivo::Measurements::ItemsOf(scene).toothMeasurements[121])->defined = false;
    panel.SetStudy(&study);
    EXPECT_EQ(panel.GetCurrentValueEdit(2)->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(panel.GetMeasurementEdit(1)->text().isEmpty());
}

TEST_F(RoruroPanel, CopyStoresTheCurrentValuesInSceneOrderAndEveryDifferenceReadsZero)
{
    PutMeasurements();
    panel.SetStudy(&study);
    float current[8];
    for (int q = 0; q < 8; ++q)
        current[q] = Current(q);

    panel.GetCopyButton()->click();
    EXPECT_EQ(observer.calls.back(), "UpdateActions");
    for (int q = 0; q < 8; ++q) {
        EXPECT_EQ(panel.GetDifferenceEdit(q)->text(), QStringLiteral("0.00")) << q;
        EXPECT_EQ(panel.GetStoredValueEdit(q)->text(), panel.GetCurrentValueEdit(q)->text()) << q;
    }
    // The scene keeps lengths, widths 3-3 and 6-6 per jaw, then the heights.
    const float ordered[8] = {current[0], current[2], current[4], current[1],
                              current[3], current[5], current[6], current[7]};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(Mivo::Arches::ItemsOf(scene).archParameters[i], ordered[i], 0.006) << i;

    // A changed measurement shows up as a difference of its own quantity only.
    static_cast<FakeWidth*>(Mivo::Measurements::ItemsOf(scene).toothMeasurements[124])->width = 29.5f;
    panel.SetStudy(&study);
    for (int q = 0; q < 8; ++q)
        EXPECT_EQ(panel.GetDifferenceEdit(q)->text(),
                  q == 3 ? QStringLiteral("2.50") : QStringLiteral("0.00"))
            << q;
    EXPECT_EQ(panel.GetStoredValueEdit(3)->text(), QStringLiteral("27.00"));
}

TEST_F(RoruroPanel, FocusPicksTheMeasurementExceptWhileThePanelIsFilled)
{
    PutMeasurements();
    MeasurementEdit* upperTop = panel.GetMeasurementEdit(7);
    ASSERT_EQ(upperTop->GetCode(), 126);
    const int32_t before = scene->GetParameters().currentToothMeasurement;
    ASSERT_NE(before, 126);

    // A focus arriving while the panel fills itself starts no picking.
    int during = 0;
    QObject::connect(upperTop, &QLineEdit::textChanged, &panel, [&](const QString&) {
        ++during;
        panel.MeasurementFocusInSlot(upperTop);
    });
    panel.SetStudy(&study);
    ASSERT_GT(during, 0);
    EXPECT_EQ(scene->GetParameters().currentToothMeasurement, before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    QObject::disconnect(upperTop, &QLineEdit::textChanged, &panel, nullptr);
    panel.MeasurementFocusInSlot(nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Focus on the edit picks its measurement as one undo step; the refresh marks that edit.
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(upperTop, &focus);
    EXPECT_EQ(scene->GetParameters().currentToothMeasurement, 126);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    panel.SetStudy(&study);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(panel.GetMeasurementEdit(i)->styleSheet(),
                  i == 7 ? QStringLiteral("border-width: 2px;border-color: rgb(64, 64, 255);") : QString())
            << i;
    // Leaving the edit changes nothing.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(upperTop, &leave);
    EXPECT_EQ(scene->GetParameters().currentToothMeasurement, 126);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The focus handed back when the window is activated again, or when a popup closes,
    // takes no further step; a focus by the keyboard does.
    for (Qt::FocusReason back : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent again(QEvent::FocusIn, back);
        QCoreApplication::sendEvent(upperTop, &again);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << back;
    }
    QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(upperTop, &tab);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
}

TEST_F(RoruroPanel, ThePhantomToothButtonWaitsForAChoice)
{
    panel.SetStudy(&study);
    EXPECT_EQ(panel.findChildren<QComboBox*>(), QList<QComboBox*>{panel.GetPhantomComboBox()});
    EXPECT_EQ(panel.findChildren<QPushButton*>().size(), 2);
    EXPECT_EQ(panel.GetCopyButton()->text(), QStringLiteral("Copy"));
    QComboBox* teeth = panel.GetPhantomComboBox();
    ASSERT_EQ(teeth->count(), 33); // no choice, then the 32 teeth
    EXPECT_EQ(teeth->itemText(1), QStringLiteral("Tooth 11"));
    EXPECT_EQ(teeth->itemData(32).toInt(), 256 + 48);
    EXPECT_FALSE(panel.GetPhantomAddButton()->isEnabled());
    teeth->setCurrentIndex(1);
    EXPECT_TRUE(panel.GetPhantomAddButton()->isEnabled());
    panel.PhantomCurrentIndexChanged(0);
    EXPECT_FALSE(panel.GetPhantomAddButton()->isEnabled());
}

} // namespace
