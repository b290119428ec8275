// "Calculate begin and end of the arches" in the arches panel: each placed wire is clipped
// to the outermost contact points of its jaw's bracketed teeth, both wires in one undo step;
// a jaw without picked contacts keeps its wire.
#include "arches/arch_fakecatalog.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "components/tabwidgets/archestabwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "studies/study.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Components::ArchesTabWidget;

namespace {

// A bracket on the tooth index with its two contact points picked on the upper jaw model
// (code 0) where the placed wire passes its form's points (a, 0, 0) and (b, 0, 0).
void ArchBeginEndBracket(Mivo::Geometry::Geometry* scene, const Mivo::Math::Matrix& placement, int index,
                         float a, float b)
{
    auto* bracket = new Mivo::Brackets::Bracket(scene, index, 0);
    Mivo::Math::GeometryObjectPoint contact;
    contact.typeCode = 0;
    contact.point = Mivo::Math::Point(a, 0.0f, 0.0f).Transform(placement);
    bracket->GetSettings().SetToothPoint(contact, 0);
    contact.point = Mivo::Math::Point(b, 0.0f, 0.0f).Transform(placement);
    bracket->GetSettings().SetToothPoint(contact, 1);
    Mivo::Brackets::ItemsOf(scene).AdoptToothBracket(index, bracket);
}

} // namespace

TEST(ArchBeginEnd, TheButtonClipsTheWiresToTheBracketedTeeth)
{
    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    history.Clear();
    // A straight form from x = -20 to x = 20 for each jaw.
    ArchTest::FakeWireCatalog catalog;
    auto study = std::make_unique<Mivo::Studies::Study>(false);
    study->CreateGeometry();
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    Mivo::Arches::ArchMaxilla* upper = scene->GetArchMaxilla();
    Mivo::Arches::ArchMandible* lower = scene->GetArchMandible();
    ASSERT_TRUE(upper && lower && upper->GetCurrentShape());
    ASSERT_NEAR(upper->GetLength(), 40.0f, 1e-3);
    const Mivo::Math::Matrix placement = upper->GetMatrix();

    // Teeth 12 (index 1) and 22 (index 9) carry brackets; a bracket with one contact only
    // (index 3) does not count.
    ArchBeginEndBracket(scene, placement, 1, -12.0f, -8.5f);
    ArchBeginEndBracket(scene, placement, 9, 9.0f, 14.0f);
    auto* half = new Mivo::Brackets::Bracket(scene, 3, 0);
    Mivo::Math::GeometryObjectPoint far;
    far.point = Mivo::Math::Point(-19.0f, 0.0f, 0.0f).Transform(placement);
    half->GetSettings().SetToothPoint(far, 0);
    Mivo::Brackets::ItemsOf(scene).AdoptToothBracket(3, half);

    ArchesTabWidget panel(nullptr);
    panel.Update(study.get());
    QPushButton* button = panel.GetCalculateBeginEndShapeButton();
    ASSERT_FALSE(button->isHidden());
    history.Clear();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_NEAR(upper->GetBeginClipping(), 8.0f, 1e-3); // from -20 to -12
    EXPECT_NEAR(upper->GetEndClipping(), 6.0f, 1e-3);   // from 14 to 20
    EXPECT_FLOAT_EQ(lower->GetBeginClipping(), 0.0f);
    EXPECT_FLOAT_EQ(lower->GetEndClipping(), 0.0f);
    EXPECT_EQ(history.GetUndoCount(), 1);

    // Again: nothing to change, nothing recorded, and the panel says so.
    QString told;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&told]() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->done(0);
        }
    });
    closer.start();
    QTest::mouseClick(button, Qt::LeftButton);
    closer.stop();
    EXPECT_TRUE(told.contains(QStringLiteral("nothing was changed"))) << told.toStdString();
    EXPECT_EQ(history.GetUndoCount(), 1);

    history.Undo();
    EXPECT_FLOAT_EQ(upper->GetBeginClipping(), 0.0f);
    EXPECT_FLOAT_EQ(upper->GetEndClipping(), 0.0f);
    history.Clear();
}
