// The implant properties toolbar on a study with two implants: the abutment and sleeve
// slots (shape, one undo step per drag, the settings written back), the refresh that never
// changes anything, the lock icon, the removal question, the scene operations, and the
// guide-part export with the installation identifier.
#include "components/implants/implantpropertiestoolbar.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QSysInfo>
#include <QToolButton>
#include <QUuid>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "components/implants/implantscreatordialog.h"
#include "components/widgets/slider.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "implants/guidinglayer.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "studies/study.h"

using Mivo::Components::ImplantPropertiesToolbar;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;

namespace {

// Gives the shared settings by reference, so a value written here is seen by the toolbar at once
// and outlives the test. SetUp resets only the four sleeve sizes.
Mivo::ApplicationSettings::ApplicationSettings& ImplantPropertiesToolbarTestSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

Matrix ImplantPropertiesToolbarTestTranslation(float x)
{
    Matrix m;
    m.Translate(x, 0.0f, 0.0f);
    return m;
}

// A body of one 10 mm segment with radius 2, shown by the toolbar as length "10.0" and diameter
// "4.0". Each segment lies between two radii, so one height needs two of them. The offset of -2 is
// the body's top, from which the sleeve positions in the tests are worked out.
Mivo::Implants::ImplantSettings ImplantPropertiesToolbarTestType(const wchar_t* name)
{
    Mivo::Implants::ImplantSettings type;
    type.name = name;
    type.producer = L"Maker";
    type.line = L"Line";
    type.GetLayer(0)->SetHeightVector({10.0});
    type.GetLayer(0)->SetRadiusVector({2.0, 2.0});
    type.GetLayer(0)->offset = -2.0;
    return type;
}

// The zone-layer bytes of a closed cylinder of radius 3 about the z axis, 10 mm down
// from z = 0 (the safety-zone check reads the zone layer's mesh).
std::vector<uint8_t> ZoneBytes()
{
    // Points 0 to 23 are the ring at z = 0 and points 24 to 47 the ring at z = -10. The two cap
    // centres follow as 48 and 49, which makes 50 points.
    const int n = 24;
    std::vector<float> points;
    for (int ring = 0; ring < 2; ++ring)
        for (int j = 0; j < n; ++j) {
            const double a = 2.0 * M_PI * j / n;
            points.insert(points.end(),
                          {float(3.0 * std::cos(a)), float(3.0 * std::sin(a)), ring ? -10.0f : 0.0f});
        }
    points.insert(points.end(), {0, 0, 0, 0, 0, -10.0f});
    std::vector<uint32_t> faces;
    const uint32_t u = n, top = 2 * n;
    for (uint32_t j = 0; j < u; ++j) {
        const uint32_t k = (j + 1) % u;
        // Each step adds four triangles: two for the wall and one for each cap, 96 in all. k wraps
        // round to 0 at j = 23 and closes the cylinder. The corners are ordered so that every
        // triangle faces outwards.
        faces.insert(faces.end(), {j, u + j, u + k, j, u + k, k, top, j, k, top + 1, u + k, u + j});
    }
    // The layout is a 32-bit point count, the coordinates, a 32-bit triangle count and the
    // indices. The 8 is the room for the two counts: 8 + 150 * 4 + 288 * 4 = 1760 bytes.
    std::vector<uint8_t> out(8 + points.size() * 4 + faces.size() * 4);
    // Both vectors hold single numbers, three to a point or a triangle, hence the division by 3.
    const uint32_t v = uint32_t(points.size() / 3), f = uint32_t(faces.size() / 3);
    uint8_t* p = out.data();
    std::memcpy(p, &v, 4);
    std::memcpy(p + 4, points.data(), points.size() * 4);
    std::memcpy(p + 4 + points.size() * 4, &f, 4);
    std::memcpy(p + 8 + points.size() * 4, faces.data(), faces.size() * 4);
    return out;
}

// One message as the toolbar handed it to messageSink, kept so that a test can check the title and
// text without a box on screen.
struct ImplantPropertiesToolbarTestMessage
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// A study with two implants, First at x = -15 and Second at x = 15, and a toolbar working on it.
// The undo history and the settings are shared by the process, so SetUp gives both a known start.
// The tests call the toolbar's slots directly and then look at the layers, the undo count and the
// settings.
class ImplantPropertiesToolbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        study.reset(new Mivo::Studies::Study(true));
        scene = study->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        const Mivo::Implants::ImplantSettings first = ImplantPropertiesToolbarTestType(L"First");
        const Mivo::Implants::ImplantSettings second = ImplantPropertiesToolbarTestType(L"Second");
        ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(
            &first, ImplantPropertiesToolbarTestTranslation(-15.0f)));
        ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(
            &second, ImplantPropertiesToolbarTestTranslation(15.0f)));
        // Selected(), Layer() and Sleeve() all follow this index, so changing it points the
        // helpers at the other implant.
        scene->GetParameters().selectedImplant = 0;
        // Cleared again after the implants are made, so that Steps() counts only what the test
        // itself does.
        HistoryManager::Instance().Clear();
        toolbar.reset(new ImplantPropertiesToolbar(nullptr));
        toolbar->SetStudy(study.get());
        // Takes the place of the message box, so a message is collected in the list and no window
        // waits for an answer.
        toolbar->messageSink = [this](QMessageBox::Icon icon, const QString& title, const QString& text) {
            messages.push_back({icon, title, text});
        };
        // Set afresh for each test, because several toolbar actions write their last value back
        // into these settings.
        ImplantPropertiesToolbarTestSettings().singleSleevesDiameter = 5.0f;
        ImplantPropertiesToolbarTestSettings().doubleSleevesDiameter = 2.2f;
        ImplantPropertiesToolbarTestSettings().sleevesCylinderHeight = 6.0f;
        ImplantPropertiesToolbarTestSettings().sleevesHeightAboveImplant = 6.0f;
    }
    void TearDown() override
    {
        // The toolbar was given a plain pointer to the study, so it has to go first.
        toolbar.reset();
        study.reset();
        HistoryManager::Instance().Clear();
    }

    Mivo::Implants::Implant* Selected() const { return scene->GetSelectedImplant(); }
    Mivo::Implants::ImplantLayer& Layer(uint32_t kind) const
    {
        // Assumes that an implant is selected; there is no check for null.
        return *Selected()->GetSettings()->GetLayer(kind);
    }
    Mivo::Implants::GuidingLayer& Sleeve() const
    {
        // The cast is to a reference, so a layer 9 of another class throws std::bad_cast instead
        // of giving null.
        return dynamic_cast<Mivo::Implants::GuidingLayer&>(Layer(9));
    }
    int Steps() const { return HistoryManager::Instance().GetUndoCount(); }
    // Writes the layer directly, past the toolbar, and so leaves no undo step. n heights need n +
    // 1 radii: {5.0, 2.0} gets three. An empty list gets no radii at all, which is the state of an
    // implant without an abutment.
    void SetAbutment(std::vector<double> heights, double offset)
    {
        Mivo::Implants::ImplantLayer& abutment = Layer(1);
        abutment.SetHeightVector(heights);
        abutment.SetRadiusVector(std::vector<double>(heights.size() + (heights.empty() ? 0 : 1), 1.0));
        abutment.offset = offset;
    }

    std::unique_ptr<Mivo::Studies::Study> study;
    Mivo::Geometry::Geometry* scene = nullptr;
    std::unique_ptr<ImplantPropertiesToolbar> toolbar;
    std::vector<ImplantPropertiesToolbarTestMessage> messages;
};

} // namespace

TEST_F(ImplantPropertiesToolbarTest, AbutmentButtonMakesTheDefaultAbutmentOnce)
{
    SetAbutment({}, 0.0);
    toolbar->AbutmentPropertyClicked();
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Layer(1).heightVector, std::vector<double>({23.0, 2.0}));
    EXPECT_EQ(Layer(1).radiusVector, std::vector<double>({1.0, 1.0, 1.0}));
    // The offset is the negative sum of the segments, -(23 + 2), which puts the abutment's bottom
    // at 0.
    EXPECT_DOUBLE_EQ(Layer(1).offset, -25.0);
    EXPECT_GT(Layer(1).GetVertexCount(), 0u);
    EXPECT_EQ(ImplantPropertiesToolbar::ValueText(toolbar->GetCrownButton()), QStringLiteral("23.0"));
    EXPECT_EQ(ImplantPropertiesToolbar::ValueText(toolbar->GetGingivalButton()), QStringLiteral("2.0"));
    // A second click finds segments and records nothing.
    toolbar->AbutmentPropertyClicked();
    EXPECT_EQ(Steps(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Layer(1).heightVector.empty());
}

TEST_F(ImplantPropertiesToolbarTest, GingivalLengthAddsTheSecondSegmentAndADragIsOneStep)
{
    SetAbutment({5.0}, -5.0);
    // Slider values are tenths of a millimetre, so 15 means 1.5 mm. The offset goes from -5.0 to
    // -6.5: the new segment pushes the top up and the bottom stays at 0.
    toolbar->GingivalLengthChanged(15, true);
    ASSERT_EQ(Layer(1).heightVector.size(), 2u);
    EXPECT_NEAR(Layer(1).heightVector[1], 1.5, 1e-6);
    EXPECT_NEAR(Layer(1).offset, -6.5, 1e-6);
    EXPECT_EQ(Steps(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Layer(1).heightVector, std::vector<double>({5.0}));
    EXPECT_DOUBLE_EQ(Layer(1).offset, -5.0);

    // A drag of ten values: the first one records.
    for (int value = 10; value < 20; ++value)
        toolbar->GingivalLengthChanged(value, value == 10);
    EXPECT_EQ(Steps(), 1);
    // The last value of the drag is 19. Its length replaces the earlier ones and is not added to
    // them, so the offset is -5.0 - 1.9 = -6.9.
    EXPECT_NEAR(Layer(1).heightVector[1], 1.9, 1e-6);
    EXPECT_NEAR(Layer(1).offset, -6.9, 1e-6);
    // The crown changes keep the abutment's bottom where it is.
    toolbar->CrownLengthChanged(40, true);
    EXPECT_NEAR(Layer(1).heightVector[0], 4.0, 1e-6);
    // Offset plus height is the bottom: it was -6.9 + 6.9 before the change and is -5.9 + 5.9
    // after it, 0 both times.
    EXPECT_NEAR(Layer(1).offset + Layer(1).GetHeight(), -6.9 + 6.9, 1e-5);
    EXPECT_EQ(Steps(), 2);
    // The first undo takes back the crown change and the second the whole drag, down to the single
    // segment it started from.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Layer(1).heightVector, std::vector<double>({5.0}));
}

TEST_F(ImplantPropertiesToolbarTest, AThreeSegmentAbutmentOpensTheCreatorOnACopy)
{
    SetAbutment({3.0, 2.0, 1.0}, -6.0);
    const std::vector<double> before = Layer(1).heightVector;
    // The crown and gingival sliders stand for two segments, so an abutment of three cannot be
    // changed by them. The call leaves the implant as it is and opens the creator instead.
    toolbar->GingivalLengthChanged(15, false);
    Mivo::Components::ImplantsCreatorDialog* creator = toolbar->GetCreatorDialog();
    ASSERT_NE(creator, nullptr);
    EXPECT_TRUE(creator->isVisible());
    ASSERT_NE(creator->GetImplantSettings(), nullptr);
    // A different pointer with equal contents shows that the creator edits a copy, so work in it
    // cannot reach the implant behind the undo history's back.
    EXPECT_NE(creator->GetImplantSettings(), Selected()->GetSettings());
    EXPECT_EQ(creator->GetImplantSettings()->GetLayer(1)->heightVector, before);
    EXPECT_EQ(Layer(1).heightVector, before);
    EXPECT_DOUBLE_EQ(Layer(1).offset, -6.0);
    EXPECT_EQ(Steps(), 0);
    creator->reject();
}

TEST_F(ImplantPropertiesToolbarTest, AngleAndRotationChangeTheAbutmentInPlace)
{
    SetAbutment({5.0, 2.0}, -7.0);
    toolbar->AbutmentAngleChanged(17, true);
    toolbar->AbutmentRotationChanged(120, true);
    // Angles come in whole degrees and are not divided by ten as the lengths are: 17 stays 17.0.
    EXPECT_DOUBLE_EQ(Layer(1).topSegmentAngle, 17.0);
    EXPECT_DOUBLE_EQ(Layer(1).rotation, 120.0);
    EXPECT_EQ(ImplantPropertiesToolbar::ValueText(toolbar->GetAbutmentAngleButton()), QStringLiteral("17.0"));
    EXPECT_EQ(ImplantPropertiesToolbar::ValueText(toolbar->GetAbutmentRotationButton()),
              QStringLiteral("120") + QChar(0x00B0));
    EXPECT_EQ(Steps(), 2);
    // Without heights the sliders change nothing.
    SetAbutment({}, 0.0);
    toolbar->AbutmentAngleChanged(30, true);
    // Even with the record flag set, a call that changes nothing must not leave an empty undo
    // step.
    EXPECT_EQ(Steps(), 2);
}

TEST_F(ImplantPropertiesToolbarTest, TwoCylindersAreClampedToTheirLargestDiameterAndItIsWrittenBack)
{
    Sleeve().SetHeightVector({4.0});
    Sleeve().SetRadiusVector({2.5, 2.5});
    ImplantPropertiesToolbarTestSettings().doubleSleevesDiameter = 3.0f;
    // The sleeve starts 5 mm wide and the setting asks for 3.0, but two cylinders allow 2.2 at
    // most. The radius becomes 1.1, and the corrected value also goes back into the setting, so
    // the two agree.
    toolbar->GuidingTypeChanged(true);
    EXPECT_TRUE(Sleeve().guidingType);
    EXPECT_NEAR(2.0 * Sleeve().radiusVector[0], 2.2, 1e-6);
    // The outer radius follows the clamped inner one, with a wall of 0.2 around it.
    EXPECT_NEAR(Sleeve().outerRadius, 1.1 + 0.2, 1e-6);
    EXPECT_NEAR(ImplantPropertiesToolbarTestSettings().doubleSleevesDiameter, 2.2f, 1e-6);
    EXPECT_EQ(ImplantPropertiesToolbar::ValueText(toolbar->GetSleeveDiameterButton()), QStringLiteral("2.2"));
    EXPECT_EQ(toolbar->GetSleeveDiameterSlider()->maximum(), 22);
    EXPECT_EQ(Steps(), 1);
    // The saved file holds the clamped value.
    ImplantPropertiesToolbarTestSettings().doubleSleevesDiameter = 0.0f;
    // The value in memory was set to 0 just before, so 2.2 can only come from the file.
    ImplantPropertiesToolbarTestSettings().Load();
    EXPECT_NEAR(ImplantPropertiesToolbarTestSettings().doubleSleevesDiameter, 2.2f, 1e-6);

    // The distance box offers the two allowed distances.
    ASSERT_EQ(toolbar->GetDistanceComboBox()->count(), 2);
    toolbar->GuidingCylinderDistanceChanged(1);
    EXPECT_FLOAT_EQ(Sleeve().cylinderDistance, 17.5f);
    EXPECT_EQ(ImplantPropertiesToolbar::ValueText(toolbar->GetDistanceButton()), QStringLiteral("17.5"));
    // The box has two entries, so index 5 is out of range: it is ignored, the distance stays 17.5
    // and no step is recorded.
    toolbar->GuidingCylinderDistanceChanged(5);
    EXPECT_FLOAT_EQ(Sleeve().cylinderDistance, 17.5f);
    EXPECT_EQ(Steps(), 2);
}

TEST_F(ImplantPropertiesToolbarTest, ANewSleeveTakesTheSingleDiameterAndSitsAboveTheBody)
{
    // The single cylinder's diameter even for a sleeve of two cylinders.
    Sleeve().guidingType = true;
    ImplantPropertiesToolbarTestSettings().singleSleevesDiameter = 2.0f;
    ImplantPropertiesToolbarTestSettings().doubleSleevesDiameter = 1.0f;
    // The empty height list is what makes the next length change create a sleeve instead of
    // resizing one.
    ASSERT_TRUE(Sleeve().heightVector.empty());
    toolbar->GuidingLengthChanged(50, true);
    EXPECT_EQ(Sleeve().heightVector, std::vector<double>({5.0}));
    // Half of the single diameter 2.0. The double setting of 1.0 would have given 0.5, so the two
    // cannot be mixed up here.
    EXPECT_DOUBLE_EQ(Sleeve().radiusVector[0], 1.0);
    // Body offset -2, 6 mm above it, 5 mm long.
    EXPECT_NEAR(Sleeve().offset, -2.0 - 6.0 - 5.0, 1e-6);
    EXPECT_NEAR(ImplantPropertiesToolbarTestSettings().sleevesCylinderHeight, 5.0f, 1e-6);
    EXPECT_EQ(ImplantPropertiesToolbar::ValueText(toolbar->GetHeightAboveButton()), QStringLiteral("6.0"));
    // The creation is one undo step.
    EXPECT_EQ(Steps(), 1);

    // Longer: the top moves, the bottom stays.
    toolbar->GuidingLengthChanged(70, true);
    // The offset is the sleeve's top and moves from -13 to -15, while the bottom stays at -15 + 7
    // = -8, still 6 mm above the body's top at -2.
    EXPECT_NEAR(Sleeve().offset, -2.0 - 6.0 - 7.0, 1e-6);
    toolbar->GuidingHeightAboveImplantChanged(30, true);
    // 30 means 3.0 mm above the body, so the whole 7 mm sleeve moves down to -12.
    EXPECT_NEAR(Sleeve().offset, -2.0 - 3.0 - 7.0, 1e-6);
    EXPECT_NEAR(ImplantPropertiesToolbarTestSettings().sleevesHeightAboveImplant, 3.0f, 1e-6);
    toolbar->GuidingInnerDiameterChanged(18, true);
    EXPECT_NEAR(Sleeve().radiusVector[0], 0.9, 1e-9);
    // Unlike the creation, a diameter change writes to the setting of the sleeve's own type. This
    // one has two cylinders, so the double value becomes 1.8 and the single one keeps its 2.0.
    EXPECT_NEAR(ImplantPropertiesToolbarTestSettings().doubleSleevesDiameter, 1.8f, 1e-6);
    EXPECT_NEAR(ImplantPropertiesToolbarTestSettings().singleSleevesDiameter, 2.0f, 1e-6);
    toolbar->GuidingRotationChanged(45, true);
    EXPECT_DOUBLE_EQ(Sleeve().rotation, 45.0);
    // Creation, length, height above the implant, diameter and rotation: one step each. Undoing
    // all five must end with no sleeve at all.
    EXPECT_EQ(Steps(), 5);
    for (int i = 0; i < 5; ++i)
        HistoryManager::Instance().Undo();
    EXPECT_TRUE(Sleeve().heightVector.empty());
}

TEST_F(ImplantPropertiesToolbarTest, FillingShowsTheImplantAndChangesNothing)
{
    SetAbutment({5.0, 2.0}, -7.0);
    Layer(1).topSegmentAngle = 12.5;
    Sleeve().SetHeightVector({4.0});
    Sleeve().SetRadiusVector({1.5, 1.5});
    // The bottom lies at -12 + 4 = -8, which is 6 mm above the body's top at -2. The toolbar has
    // to work this 6.0 back out of the offset.
    Sleeve().offset = -2.0 - 6.0 - 4.0;
    toolbar->Clear();
    EXPECT_FALSE(toolbar->GetWidget()->isEnabled());
    EXPECT_EQ(toolbar->GetProducerButton()->text(), QStringLiteral("-"));
    EXPECT_EQ(ImplantPropertiesToolbar::ValueText(toolbar->GetDiameterButton()), QStringLiteral("-"));

    toolbar->UpdateFromImplant(Selected());
    EXPECT_TRUE(toolbar->GetWidget()->isEnabled());
    EXPECT_EQ(toolbar->GetProducerButton()->text(), QStringLiteral("Maker"));
    EXPECT_EQ(toolbar->GetLineButton()->text(), QStringLiteral("Line"));
    // The texts are what the layers give, not the settings: diameters are twice the radius, and
    // the sleeve's 3 is shown without a decimal. The distance shows "-" and its button is disabled
    // because this sleeve has a single cylinder.
    const struct
    {
        QToolButton* button;
        const char* text;
    } shown[] = {{toolbar->GetDiameterButton(), "4.0"},       {toolbar->GetLengthButton(), "10.0"},
                 {toolbar->GetAbutmentAngleButton(), "12.5"}, {toolbar->GetGingivalButton(), "2.0"},
                 {toolbar->GetCrownButton(), "5.0"},          {toolbar->GetSleeveLengthButton(), "4.0"},
                 {toolbar->GetSleeveDiameterButton(), "3"},   {toolbar->GetHeightAboveButton(), "6.0"},
                 {toolbar->GetDistanceButton(), "-"}};
    for (const auto& s : shown)
        EXPECT_EQ(ImplantPropertiesToolbar::ValueText(s.button), QString::fromLatin1(s.text))
            << s.button->toolTip().toStdString();
    EXPECT_EQ(toolbar->GetCrownSlider()->value(), 50);
    EXPECT_EQ(toolbar->GetGingivalSlider()->value(), 20);
    EXPECT_EQ(toolbar->GetSleeveDiameterSlider()->value(), 30);
    EXPECT_EQ(toolbar->GetHeightAboveSlider()->value(), 60);
    EXPECT_EQ(toolbar->GetHeightAboveSlider()->minimum(), 5);
    EXPECT_EQ(toolbar->GetHeightAboveSlider()->maximum(), 200);
    EXPECT_FALSE(toolbar->GetDistanceButton()->isEnabled());
    // Filling moves the sliders to the implant's values. If those moves were taken for edits,
    // merely selecting an implant would add undo steps.
    EXPECT_EQ(Steps(), 0);
    EXPECT_FALSE(ImplantPropertiesToolbar::MakeValueIcon(QStringLiteral("4.0"), QString()).isNull());
    EXPECT_EQ(ImplantPropertiesToolbar::MakeUprightValueIcon(QStringLiteral("4.0"), QString()).width(), 32);
}

TEST_F(ImplantPropertiesToolbarTest, LockIconShowsTheStateBeforeTheChangeUntilRefreshed)
{
    toolbar->UpdateFromImplant(Selected());
    EXPECT_EQ(toolbar->GetLockIconFile(), QStringLiteral("toolbar/unlock2.png"));
    // Locks the implant but leaves the icon alone, so the file name still tells of the state
    // before the click. Only the next UpdateFromImplant() reads the lock again.
    toolbar->LockSelectedImplantTriggered();
    EXPECT_TRUE(Selected()->IsLocked());
    EXPECT_EQ(toolbar->GetLockIconFile(), QStringLiteral("toolbar/unlock2.png"));
    toolbar->UpdateFromImplant(Selected());
    EXPECT_EQ(toolbar->GetLockIconFile(), QStringLiteral("toolbar/lock2.png"));
}

TEST_F(ImplantPropertiesToolbarTest, RemovalAsksFirst)
{
    QString asked;
    bool answer = false;
    // Answers in place of the question box. It holds answer by reference, so setting that variable
    // later changes the reply without installing a new sink.
    toolbar->questionSink = [&](const QString& title, const QString& text) {
        asked = title + QLatin1Char('|') + text;
        return answer;
    };
    toolbar->WasteSelectedImplantTriggered();
    EXPECT_EQ(asked, QStringLiteral("Remove implant|Are you sure you want to remove selected implant?"));
    // The answer was false, so both implants must still be there.
    EXPECT_EQ(scene->implants.size(), 2u);
    answer = true;
    toolbar->WasteSelectedImplantTriggered();
    ASSERT_EQ(scene->implants.size(), 1u);
    // First was selected and is gone, so Second has moved up to index 0.
    EXPECT_EQ(scene->implants[0]->parameters.name, L"Second");
}

TEST_F(ImplantPropertiesToolbarTest, LeadingAbutmentAndAlignmentGoThroughTheScene)
{
    SetAbutment({5.0, 2.0}, -7.0);
    Layer(1).topSegmentAngle = 25.0;
    // SetAbutment() works on the selected implant, so the selection is moved to reach the second
    // one and then moved back.
    scene->GetParameters().selectedImplant = 1;
    SetAbutment({5.0, 2.0}, -7.0);
    scene->GetParameters().selectedImplant = 0;
    toolbar->SetLeadingAbutmentTriggered();
    EXPECT_TRUE(scene->implants[0]->parameters.leadingAbutment);
    EXPECT_FALSE(scene->implants[1]->parameters.leadingAbutment);
    scene->GetParameters().selectedImplant = 1;
    toolbar->AlignAbutmentTriggered();
    // The implants differ only by a shift along x, so lining up with the leading abutment gives
    // the second one the same angle of 25, up from its own.
    EXPECT_NEAR(Layer(1).topSegmentAngle, 25.0, 1e-4);
    EXPECT_EQ(ImplantPropertiesToolbar::ValueText(toolbar->GetAbutmentAngleButton()), QStringLiteral("25.0"));
}

TEST_F(ImplantPropertiesToolbarTest, ExportNamesFilesByTheStoredInstallationIdentifier)
{
    // Files from an earlier run would spoil the counts below. If the folder does not exist yet,
    // the list is empty and nothing happens.
    QDir upload(QString::fromStdWString(ImplantPropertiesToolbarTestSettings().GetUploadFolder()));
    for (const QString& name : upload.entryList(QDir::Files))
        upload.remove(name);

    // Nothing to export: no upload message, 0 exported. The upload folder is made.
    toolbar->ExportGuidingTriggered();
    EXPECT_TRUE(upload.exists());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].title, QStringLiteral("File upload"));
    EXPECT_TRUE(messages[0].text.contains(QLatin1Char('0')));
    EXPECT_TRUE(upload.entryList(QDir::Files).isEmpty());

    // Only First gets a sleeve, so the next export must write exactly one file although the scene
    // holds two implants.
    Sleeve().SetHeightVector({4.0});
    Sleeve().SetRadiusVector({1.5, 1.5});
    Sleeve().offset = -12.0;
    toolbar->ExportGuidingTriggered();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].title, QStringLiteral("File upload"));
    const QString id = ImplantPropertiesToolbarTestSettings().installationId;
    // QUuid is null for text that is not a well-formed identifier, so this checks the form as well
    // as that one was stored.
    EXPECT_FALSE(QUuid(id).isNull());
    QStringList files = upload.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(id + QLatin1Char('_'))) << files[0].toStdString();
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("First.stlx"))) << files[0].toStdString();

    // The identifier is kept in the settings file and used again.
    ImplantPropertiesToolbarTestSettings().installationId.clear();
    // The identifier in memory was cleared first, so getting the same one back proves that the
    // export saved it to the file.
    ImplantPropertiesToolbarTestSettings().Load();
    EXPECT_EQ(ImplantPropertiesToolbarTestSettings().installationId, id);
    toolbar->ExportGuidingTriggered();
    files = upload.entryList(QDir::Files);
    // The same sleeve exported twice gives two files, so the names must differ between the
    // identifier at the front and the implant's name at the end.
    ASSERT_EQ(files.size(), 2);
    for (const QString& name : files)
        EXPECT_TRUE(name.startsWith(id)) << name.toStdString();

    // No file name or file content tells the computer's name.
    const QString host = QSysInfo::machineHostName();
    // Every text contains the empty string, so an empty host name would fail the checks below for
    // no reason.
    if (!host.isEmpty())
        for (const QString& name : files) {
            EXPECT_FALSE(name.contains(host, Qt::CaseInsensitive));
            QFile file(upload.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(file.readAll().contains(host.toUtf8()));
        }

    // Meeting safety zones stop it with the implants' names.
    for (Mivo::Implants::Implant* implant : scene->implants)
        implant->GetSettings()->GetLayer(6)->SetFileData(ZoneBytes());
    // The zones have radius 3 and stood 30 mm apart. Giving Second the matrix of First lays one
    // zone exactly on the other.
    scene->implants[1]->SetMatrix(scene->implants[0]->GetMatrix(), false);
    messages.clear();
    toolbar->ExportGuidingTriggered();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Checking safety zones"));
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Please check distance between First")));
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral(" and Second")));
    // Still the two files from before: the check runs ahead of the export, so a refused one writes
    // nothing.
    EXPECT_EQ(upload.entryList(QDir::Files).size(), 2);
}
