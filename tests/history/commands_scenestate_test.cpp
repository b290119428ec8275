// Scene-state, analysis, contour, implant and volume commands.
#include "historytestsupport.h"

#include "arches/archmaxilla.h"
#include "arches/historycommandarch.h"
#include "arches/historycommandarchcurve.h"
#include "contours/historycommandtoothcontour.h"
#include "contours/historycommandtoothcontourpoint.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryparameters.h"
#include "geometry/gridsettings.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgrid.h"
#include "images/historycommandinternalimage.h"
#include "images/internalimage.h"
#include "images/internalimagerecord.h"
#include "implants/historycommandimplant.h"
#include "implants/implant.h"
#include "implants/implantsettings.h"
#include "layers/historycommandlayercontainer.h"
#include "layers/historycommandlayermaskcontainer.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/layercontainerobserver.h"
#include "layers/layermask.h"
#include "measurements/historycommandmacro.h"
#include "measurements/historycommandparindexanalyse.h"
#include "measurements/historycommandsymetry.h"
#include "measurements/macro.h"
#include "measurements/macroprogram.h"
#include "measurements/macrostep.h"
#include "measurements/measurementitems.h"
#include "measurements/parindexanalyse.h"
#include "measurements/symetry.h"

#include <QImage>

#include <memory>

namespace {

using namespace Mivo;
using TestSupport::HistoryFixture;

// Runs undo commands on a scene, its measurements, contours and pictures, a volume, a grid and a
// bracket, and checks that undo brings back the recorded state and redo the later one. A command
// that exchanges values gets the state to restore when it is built, from the live object or from
// an argument, so a test builds it before the change or hands over an earlier copy. Commands for
// list members hold the object while it is out of its list, so ownership moves between list and
// command on undo and redo. The test scene adds counters that show which recomputation an undo
// asked for.
class StateScene : public TestUtil::SceneWithParts
{
public:
    StateScene() : SceneWithParts(nullptr) {}
    // The three overrides count and calculate nothing. The ordinary and the immediate occlusion
    // update are counted apart because a change of display mode asks for the first and a change of
    // the display flag for the second.
    void UpdateOcclusion() override { ++occlusion; }
    void UpdateOcclusionNow() override { ++occlusionNow; }
    void UpdateCollisions() override { ++collisions; }
    int occlusion = 0;
    int occlusionNow = 0;
    int collisions = 0;
};

class SceneStateCommandTest : public HistoryFixture
{
protected:
    // Has to run before the parameters are changed: the command built here keeps the values the
    // scene holds at this moment, and the next undo puts them back. The null carries a type so
    // that the overload for parameters is chosen.
    void RecordSceneParameters()
    {
        History().AddCommand(new History::Geometry::HistoryCommandGeometry(
            nullptr, 0, &scene, static_cast<const Mivo::Geometry::GeometryParameters*>(nullptr)));
    }
    StateScene scene;
};

TEST_F(SceneStateCommandTest, ContactModeUndoRecomputesOnlyWhatTheRestoredModeShows)
{
    struct Case
    {
        int before, after;         // contact display mode before the change and after it
        int occlusion, collisions; // recomputations caused by the undo
    };
    // What counts is the mode the undo returns to. Going back to 1 from 2 asks for occlusion once,
    // back to 2 from 1 for collisions once, back to 0 for neither, and 1 to 1 for neither because
    // the mode did not change.
    const Case cases[] = {{1, 2, 1, 0}, {2, 1, 0, 1}, {0, 1, 0, 0}, {1, 1, 0, 0}};
    for (const Case& c : cases) {
        scene.parameters.colourMapMode = c.before;
        RecordSceneParameters();
        scene.parameters.colourMapMode = c.after;
        // Reset after the change and just before the undo, so the counts compared below come from
        // the undo alone.
        scene.occlusion = scene.collisions = 0;
        History().Undo();
        EXPECT_EQ(scene.parameters.colourMapMode, c.before);
        EXPECT_EQ(scene.occlusion, c.occlusion) << c.before << "->" << c.after;
        EXPECT_EQ(scene.collisions, c.collisions) << c.before << "->" << c.after;
        EXPECT_EQ(scene.occlusionNow, 0);
        EXPECT_EQ(scene.pictureTexturesDirty[0], 1);
        // Leaves the next case with an empty history, so its undo cannot meet a command of an
        // earlier case.
        History().Clear();
    }
    // The occlusion display flag itself recomputes at once.
    scene.parameters.colourMapOn = false;
    // The mode stays the same here, so the flag going from true back to false is what triggers the
    // immediate update. The loop has shown that counter to be 0 until now, hence the expected 1.
    RecordSceneParameters();
    scene.parameters.colourMapOn = true;
    History().Undo();
    EXPECT_EQ(scene.occlusionNow, 1);
    // The undo must leave the scene's update counter at zero; a block opened for the exchange and
    // not closed would show up here.
    EXPECT_EQ(scene.GetUpdateCounter(), 0);
}

TEST_F(SceneStateCommandTest, NamedMatrixIndexesAndNameAreRestored)
{
    scene.parameters.name = L"First";
    scene.initialNamedMatrix = 1000;
    scene.finalNamedMatrix = 1000;
    // The set makes one undo step of two commands: the first covers the parameters with the name,
    // the second, of kind 3, the two matrix indexes. A single undo therefore has to restore all
    // three values.
    auto* set = new History::HistorySet;
    set->Add(new History::Geometry::HistoryCommandGeometry(
        nullptr, 0, &scene, static_cast<const Mivo::Geometry::GeometryParameters*>(nullptr)));
    set->Add(new History::Geometry::HistoryCommandGeometry(
        nullptr, 3, &scene, nullptr,
        static_cast<const History::Geometry::HistoryCommandGeometry::Extra*>(nullptr)));
    History().AddSet(set);
    scene.parameters.name = L"Second";
    scene.initialNamedMatrix = 2;
    scene.finalNamedMatrix = 5;
    History().Undo();
    EXPECT_EQ(scene.parameters.name, L"First");
    EXPECT_EQ(scene.initialNamedMatrix, 1000);
    EXPECT_EQ(scene.finalNamedMatrix, 1000);
    History().Redo();
    EXPECT_EQ(scene.initialNamedMatrix, 2);
    EXPECT_EQ(scene.finalNamedMatrix, 5);
    // The scene has no study attached, so both commands have to manage undo and redo without one.
    EXPECT_EQ(scene.GetStudy(), nullptr);
}

// Kind 5 stands for a point already added to the upper list. Undo takes it out and hands it to the
// command, redo puts it back, so the test must not delete the point itself.
TEST_F(SceneStateCommandTest, SymmetryPointAddUndoRedoAndForget)
{
    Measurements::Symetry* symetry = Mivo::Measurements::ItemsOf(scene).GetMeasurementRecord();
    auto* point = new Math::GeometryObjectPoint;
    symetry->upperPoints.push_back(point);
    // Set to true by hand so that the undo can be seen to clear it: a result worked out with the
    // point no longer holds once the point is gone.
    symetry->resultValid = true;
    History().AddCommand(new History::Measurements::HistoryCommandSymetry(nullptr, 5, symetry, point));
    History().Undo();
    EXPECT_TRUE(symetry->upperPoints.empty());
    EXPECT_FALSE(symetry->resultValid);
    History().Redo();
    ASSERT_EQ(symetry->upperPoints.size(), 1u);
    // Compares addresses: redo has to return the same object, since other commands may still refer
    // to it by pointer.
    EXPECT_EQ(symetry->upperPoints.back(), point);
    // Undo, then a new action: the point outside its list is destroyed with the redo list.
    History().Undo();
    // Any new command would do here. Adding it after an undo discards the redo list, and with it
    // the command that holds the removed point.
    History().AddCommand(new History::Measurements::HistoryCommandSymetry(nullptr, symetry, nullptr));
    EXPECT_TRUE(symetry->upperPoints.empty());
}

// With kind 3 the point stays in its list and its coordinates are exchanged. The command is built
// at x = 1 and the point then moves to 7; undo puts 1 in the point and 7 in the command, and redo
// swaps them again.
TEST_F(SceneStateCommandTest, SymmetryPointMoveIsExchanged)
{
    Measurements::Symetry* symetry = Mivo::Measurements::ItemsOf(scene).GetMeasurementRecord();
    auto* point = new Math::GeometryObjectPoint;
    point->point = Math::Point(1, 2, 3);
    symetry->axisPoints.push_back(point);
    History().AddCommand(new History::Measurements::HistoryCommandSymetry(nullptr, 3, symetry, point));
    point->point = Math::Point(7, 8, 9);
    History().Undo();
    EXPECT_FLOAT_EQ(point->point.x, 1.0f);
    History().Redo();
    EXPECT_FLOAT_EQ(point->point.x, 7.0f);
}

TEST_F(SceneStateCommandTest, MacroProgramRemovalAndSteps)
{
    Measurements::Macro* macro = Mivo::Measurements::ItemsOf(scene).GetMacroRecord();
    auto* kept = new Measurements::MacroProgram(macro, L"Kept");
    macro->programs.push_back(kept);
    // Built for the same macro but never put in its list, so a search of the list for this program
    // finds nothing.
    auto* stranger = new Measurements::MacroProgram(macro, L"Elsewhere");
    // A program that is no longer in the list: the list stays, the command still turns.
    auto* command = new History::Measurements::HistoryCommandMacro(nullptr, 2, macro, stranger, -1);
    // Called directly and not through the history, so that the command can be looked at and
    // deleted here. Swapping turns a removal, kind 2, into its opposite, kind 1, even though there
    // was no list entry to work on.
    command->Swap();
    EXPECT_EQ(command->GetKind(), 1);
    EXPECT_EQ(macro->programs.size(), 1u);
    delete command; // without Release: the program is still the test's
    delete stranger;

    // A step put in, undone, redone; its data exchanged.
    auto* step = new Measurements::MacroStep(kept, nullptr);
    kept->steps.push_back(step);
    // Kind 4 records a step that is already in the program, so the first undo takes it out. The
    // redo that follows is needed too: the next command works on this step and expects it back in
    // the list.
    History().AddCommand(new History::Measurements::HistoryCommandMacro(nullptr, 4, macro, kept, step, -1));
    History().Undo();
    EXPECT_TRUE(kept->steps.empty());
    History().Redo();
    ASSERT_EQ(kept->steps.size(), 1u);
    // This overload takes no kind and exchanges the step's data. It is built while the scale still
    // has its starting value of 1, which the undo brings back in place of 3.
    History().AddCommand(new History::Measurements::HistoryCommandMacro(nullptr, macro, step));
    step->data.scale = 3.0f;
    History().Undo();
    EXPECT_FLOAT_EQ(step->data.scale, 1.0f);
    // The name and the selection pair.
    History().AddCommand(new History::Measurements::HistoryCommandMacro(nullptr, macro, kept));
    kept->name = L"Renamed";
    History().Undo();
    EXPECT_EQ(kept->name, L"Kept");
    // Without a program or a step the command covers the macro's own selection. The index is still
    // -1 when it is recorded, so undoing the change to 0 leaves nothing selected again.
    History().AddCommand(new History::Measurements::HistoryCommandMacro(nullptr, macro));
    macro->currentProgram = 0;
    History().Undo();
    EXPECT_EQ(macro->currentProgram, -1);
}

TEST_F(SceneStateCommandTest, ParEntriesAreExchanged)
{
    Measurements::PARIndexAnalyse* par = nullptr;
    // Each pass overwrites the pointer with the result of the cast, null for every other kind of
    // analysis, and the break keeps the first match. If there is no match the pointer ends up null
    // and the assertion stops the test before it is used.
    for (Measurements::Analyse* analyse : Mivo::Measurements::ItemsOf(scene).GetAnalyses())
        if ((par = dynamic_cast<Measurements::PARIndexAnalyse*>(analyse)))
            break;
    ASSERT_NE(par, nullptr);
    par->values[0] = 1;
    par->values[12] = 0;
    // With null as the last argument the command copies the values the analysis holds now, 1 and
    // 0. The checks look at entries 0 and 12, so an exchange that covered just the first entry
    // would fail.
    History().AddCommand(new History::Measurements::HistoryCommandPARIndexAnalyse(nullptr, par, nullptr));
    par->values[0] = 4;
    par->values[12] = 9;
    History().Undo();
    EXPECT_EQ(par->values[0], 1);
    EXPECT_EQ(par->values[12], 0);
    History().Redo();
    EXPECT_EQ(par->values[12], 9);
}

TEST_F(SceneStateCommandTest, ArchAndArchCurveRecords)
{
    Arches::ArchMaxilla* arch = scene.GetArchMaxilla();
    arch->m_fMiddlePointOffset = 2.0f;
    // A copy, not a reference, so the later assignment to the arch cannot alter it. The command
    // gets this copy as the earlier state.
    const Arches::Arch::Parameters before = arch->GetParameters();
    History().AddCommand(new History::Arches::HistoryCommandArch(nullptr, 0, arch, &before));
    arch->m_fMiddlePointOffset = 5.0f;
    History().Undo();
    EXPECT_EQ(arch->m_fMiddlePointOffset, 2.0f);

    Arches::ArchCurve* curve = scene.GetUpperArchRecord();
    History::Arches::HistoryCommandArchCurve::Snapshot empty;
    // Pins down the starts of an empty snapshot. The check after the undo depends on this: it
    // shows that 99999 differs from what the curve must keep.
    EXPECT_EQ(empty.parameters.m_nLeftStart, 99999);
    EXPECT_EQ(empty.parameters.m_nRightStart, 99999);
    curve->m_vPoints.push_back(Math::Point(1, 1, 1));
    curve->SetSpace(3, 1.5f, nullptr);
    // The curve already has its point and its space, while the command gets the empty snapshot as
    // the earlier state. Undo therefore empties the curve and keeps its contents in the command,
    // from where redo fetches the point and the 1.5.
    History().AddCommand(new History::Arches::HistoryCommandArchCurve(nullptr, 0, curve, &empty));
    History().Undo();
    EXPECT_TRUE(curve->m_vPoints.empty());
    EXPECT_EQ(curve->GetSpace(3), 0.0f);
    // The empty snapshot's starts never reach the curve.
    EXPECT_EQ(curve->m_Parameters.m_nLeftStart, 8);
    History().Redo();
    EXPECT_EQ(curve->m_vPoints.size(), 1u);
    EXPECT_EQ(curve->GetSpace(3), 1.5f);
}

TEST_F(SceneStateCommandTest, ToothContourRemovalAndPointInsertion)
{
    auto* contour = new Contours::ToothContour(&scene, 3);
    contour->points.resize(3);
    // Face index 11 marks the point at position 1, so the test can tell whether it has moved to 2
    // or come back.
    contour->points[1].faceIndex = 11;
    // Removed: undo puts it back under its key; a clear while removed destroys it once.
    History().AddCommand(new History::Contours::HistoryCommandToothContour(nullptr, 0, &scene, contour, 3));
    History().Undo();
    EXPECT_EQ(scene.toothContours.at(3), contour);

    Math::GeometryObjectPoint inserted;
    inserted.faceIndex = 99;
    contour->points.insert(contour->points.begin() + 1, inserted);
    // Recorded after the insertion at index 1. Undo goes from four points to three and index 1
    // shows 11 again; redo inserts the point with 99 at the same place, not at the end.
    History().AddCommand(
        new History::Contours::HistoryCommandToothContourPoint(nullptr, 2, contour, 1, inserted));
    History().Undo();
    ASSERT_EQ(contour->points.size(), 3u);
    EXPECT_EQ(contour->points[1].faceIndex, 11u);
    History().Redo();
    ASSERT_EQ(contour->points.size(), 4u);
    EXPECT_EQ(contour->points[1].faceIndex, 99u);

    // The last argument is the earlier state, 0, handed over explicitly; the contour is set to 2
    // only afterwards.
    History().AddCommand(
        new History::Contours::HistoryCommandToothContourPoint(nullptr, contour, 3, uint8_t(0)));
    contour->state = 2;
    History().Undo();
    EXPECT_EQ(contour->state, 0);

    // The map holds plain pointers, so erasing the entry leaves the contour alive. The command
    // added next takes it over, and clearing the history destroys it; a delete here would free it
    // twice.
    scene.toothContours.erase(3);
    History().AddCommand(new History::Contours::HistoryCommandToothContour(nullptr, 0, &scene, contour, 3));
    History().Clear();
    EXPECT_TRUE(scene.toothContours.empty());
}

// The command exchanges the two settings pointers, not their contents. At each moment one record
// hangs on the implant and the other on the command, so each is freed once.
TEST_F(SceneStateCommandTest, ImplantSettingsExchangeOwnsTheRecordItHolds)
{
    auto* implant = new Implants::Implant(&scene);
    scene.implants.push_back(implant);
    delete implant->settings; // the default record a new implant starts with
    implant->settings = new Implants::ImplantSettings;
    implant->settings->name = L"Old";
    Implants::ImplantSettings* old = implant->settings;
    // The old record is deliberately not deleted when it is replaced, because it goes to the
    // command as the state to restore.
    implant->settings = new Implants::ImplantSettings;
    implant->settings->name = L"New";
    History().AddCommand(new History::Implants::HistoryCommandImplant(nullptr, 3, &scene, implant, old));
    History().Undo();
    EXPECT_EQ(implant->settings->name, L"Old");
    History().Redo();
    EXPECT_EQ(implant->settings->name, L"New");
    History().Clear(); // the old record goes with the command, the new one with the implant
}

TEST_F(SceneStateCommandTest, PicturePixelsExchangeDropsTheCachedPicture)
{
    auto* picture = new Images::InternalImage;
    QImage small(4, 2, QImage::Format_RGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(picture->LoadFromFile(small, L"Photo", L""));
    picture->AddObserver(&scene);
    scene.internalImages.push_back(picture);
    ASSERT_NE(picture->GetImage(), nullptr);
    // Kind 3 with a null record keeps the picture's present pixels and name, so it must be built
    // before the second load replaces them.
    History().AddCommand(new History::Images::HistoryCommandInternalImage(
        nullptr, 3, &scene, picture, static_cast<const Images::InternalImageRecord*>(nullptr)));
    QImage other(6, 6, QImage::Format_RGB32);
    other.fill(Qt::blue);
    ASSERT_TRUE(picture->LoadFromFile(other, L"Edited", L""));
    // Fetching the picture after this fills the cache with the 6 x 6 version. The undo has to drop
    // that cache itself, or the next fetch would still return 6 x 6 instead of 4 x 2.
    picture->DropCachedImages();
    ASSERT_EQ(picture->GetImage()->size(), QSize(6, 6));
    History().Undo();
    ASSERT_NE(picture->GetImage(), nullptr);
    EXPECT_EQ(picture->GetImage()->size(), QSize(4, 2));
    EXPECT_EQ(picture->name, L"Photo");
    History().Redo();
    EXPECT_EQ(picture->GetImage()->size(), QSize(6, 6));
}

// Sums three of the callbacks and ignores the rest. The layer test reads the sum after one
// reversal and its undo, and expects 6.
struct VolumeObserver : Layers::LayerContainerObserver
{
    void NotifyActionsChanged() override { ++calls; }
    void NotifyObjectsChanged() override {}
    void NotifyLayersChanged() override { ++calls; }
    void NotifyVolumeViewsChanged() override { ++calls; }
    void SetModified() override {}
    void UpdateVertexBuffers() override {}
    void NotifyCustomLayoutChanged() override {}
    void NotifyCustomLayoutCellChanged(int) override {}
    int calls = 0;
};

TEST_F(SceneStateCommandTest, LayerOrderAndSwapsAreTheirOwnInverse)
{
    Layers::LayerContainer volume;
    VolumeObserver observer;
    volume.AddObserver(&observer);
    // Sample s of layer i is i * 10 + s, so every value tells its layer and place. Layer 1, three
    // wide and two high, holds the rows 10, 11, 12 and 13, 14, 15.
    for (int i = 0; i < 3; ++i) {
        Layers::Layer* layer = volume.AddLayer(3, 2, 16);
        ASSERT_NE(layer, nullptr);
        for (int s = 0; s < 6; ++s)
            layer->GetSamples()[s] = static_cast<uint16_t>(i * 10 + s);
    }
    // A copy of the list, needed because the reversal below rearranges the volume's own one.
    const std::vector<Layers::Layer*> order = volume.GetLayers();
    auto* set = new History::HistorySet;
    set->Add(new History::Layers::HistoryCommandLayerContainer(nullptr, 2, &volume, nullptr));
    set->Toggle(); // the reversal itself
    History().AddSet(set);
    EXPECT_EQ(volume.GetLayers().front(), order.back());
    History().Undo();
    EXPECT_EQ(volume.GetLayers(), order);
    EXPECT_EQ(observer.calls, 6);

    // Kind 1 reverses every row (right with left), kind 3 exchanges the rows (front with
    // back); each recomputes the layers' range.
    History().AddCommand(new History::Layers::HistoryCommandLayerContainer(nullptr, 1, &volume, nullptr));
    History().Undo();
    EXPECT_EQ(order[0]->GetSamples(), (std::vector<uint16_t>{2, 1, 0, 5, 4, 3}));
    EXPECT_EQ(order[0]->GetMax(), 5);
    History().Redo();
    EXPECT_EQ(order[0]->GetSamples(), (std::vector<uint16_t>{0, 1, 2, 3, 4, 5}));
    History().AddCommand(new History::Layers::HistoryCommandLayerContainer(nullptr, 3, &volume, nullptr));
    // Exchanging the rows of layer 1 puts 13, 14, 15 in front of 10, 11, 12. The order inside a
    // row stays, and so does the minimum of 10.
    History().Undo();
    EXPECT_EQ(order[1]->GetSamples(), (std::vector<uint16_t>{13, 14, 15, 10, 11, 12}));
    EXPECT_EQ(order[1]->GetMin(), 10);
    EXPECT_TRUE(volume.IsVolumeDirty());

    // The parameters.
    volume.parameters.slicesMode = 1;
    History().AddCommand(new History::Layers::HistoryCommandLayerContainer(nullptr, 0, &volume, nullptr));
    volume.parameters.slicesMode = 4;
    History().Undo();
    EXPECT_EQ(volume.parameters.slicesMode, 1);
    EXPECT_EQ(volume.GetUpdateCounter(), 0);
}

// Kind 1 describes a mask taken out of position 0, which matches the start: the volume has no
// masks yet. Undo inserts it and must also connect one observer, or later changes of the mask
// would go unnoticed.
TEST_F(SceneStateCommandTest, MaskRecordAndMembership)
{
    Layers::LayerContainer volume;
    auto* mask = new Layers::LayerMask(L"Bone", Geometry::ColorRGBA(1, 0, 0, 1));
    History().AddCommand(new History::Layers::HistoryCommandLayerMaskContainer(nullptr, 1, &volume, mask, 0));
    History().Undo();
    ASSERT_EQ(volume.masks.size(), 1u);
    ASSERT_EQ(mask->GetObservers().size(), 1u);
    History().AddCommand(new History::Layers::HistoryCommandLayerMaskContainer(
        nullptr, 0, &volume, mask, static_cast<const Layers::LayerMask::Record*>(nullptr)));
    mask->record.name = L"Nerve";
    History().Undo();
    EXPECT_EQ(mask->record.name, L"Bone");
}

// Adds up two of the five callbacks; the grid test compares the sum before and after each undo.
struct ObjectChangeCounter : Mivo::Geometry::GeometryObjectObserver
{
    void Changed0() override {}
    void Changed1() override { ++calls; }
    void Changed2() override { ++calls; }
    void Changed3() override {}
    void Modified() override {}
    int calls = 0;
};

TEST_F(SceneStateCommandTest, GridStateIsExchangedOnlyByKindZero)
{
    Mivo::Geometry::GridSettings grid;
    ObjectChangeCounter observer;
    grid.observer = &observer;
    grid.state.position = Math::Point(1, 0, 0);
    History().AddCommand(new History::Geometry::HistoryCommandGrid(nullptr, 0, &grid, nullptr));
    grid.state.position = Math::Point(5, 0, 0);
    grid.state.planeYZ = true;
    History().Undo();
    EXPECT_FLOAT_EQ(grid.state.position.x, 1.0f);
    EXPECT_FALSE(grid.state.planeYZ);
    EXPECT_EQ(observer.calls, 2);

    // Built like the first command but with kind 1. Its undo must neither move the grid back from
    // 9 nor call the observer, so the count stays at 2.
    History().AddCommand(new History::Geometry::HistoryCommandGrid(nullptr, 1, &grid, nullptr));
    grid.state.position = Math::Point(9, 0, 0);
    History().Undo();
    EXPECT_FLOAT_EQ(grid.state.position.x, 9.0f);
    EXPECT_EQ(observer.calls, 2);
}

} // namespace

#include "brackets/bracket.h"
#include "brackets/historycommandbracketsettings.h"
#include "support/scenewithparts.h"

namespace {

TEST_F(SceneStateCommandTest, BracketSettingsAreExchangedAndTheSceneStaysQuietMeanwhile)
{
    Mivo::Brackets::Bracket bracket(&scene, 3, 0);
    // A separate copy, since the settings are edited in place below. The new number is the old one
    // plus 7, so the test does not depend on what a new bracket starts with.
    const Mivo::Brackets::BracketSettings before = bracket.GetSettings();
    Mivo::History::HistoryManager::Instance().AddCommand(
        new Mivo::History::Brackets::HistoryCommandBracketSettings(nullptr, 0, &bracket, before));
    bracket.GetSettings().SetBracketNr(before.GetBracketNr() + 7);
    History().Undo();
    EXPECT_EQ(bracket.GetSettings().GetBracketNr(), before.GetBracketNr());
    History().Redo();
    EXPECT_EQ(bracket.GetSettings().GetBracketNr(), before.GetBracketNr() + 7);
    // Exchanging settings may hold back scene updates for a while, but the counter has to be at
    // zero again after undo and redo.
    EXPECT_EQ(scene.GetUpdateCounter(), 0);
}

} // namespace
