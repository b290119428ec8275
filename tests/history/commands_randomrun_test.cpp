// A long seeded run of do, undo, redo and clear over every kind of removable scene item.
// Each item counts its destruction: when the history and the scene are gone, every item
// made must have been destroyed exactly once (a sanitizer run adds leak and double-free
// checks on top).
#include "historytestsupport.h"

#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometrygroup.h"
#include "geometry/historycommandgeometryobject.h"
#include "images/historycommandinternalimage.h"
#include "images/internalimage.h"
#include "implants/historycommandimplant.h"
#include "implants/implant.h"
#include "layers/historycommandlayermaskcontainer.h"
#include "layers/layercontainer.h"
#include "layers/layermask.h"
#include "measurements/anglemeasurement.h"
#include "measurements/historycommandanglemeasurement.h"
#include "measurements/measurementitems.h"
#include "studies/historycommandregionnote.h"
#include "studies/regionnote.h"
#include "support/scenewithparts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <random>

namespace {

using namespace Mivo;
using TestSupport::HistoryFixture;

// The values index the counter arrays and are drawn at random, so they must run from 0 without
// gaps and KindCount must stay last. MaskItem is handled by the default branch of both switches.
enum ItemKind
{
    ObjectItem,
    GroupItem,
    MeasurementItem,
    NoteItem,
    PictureItem,
    ImplantItem,
    MaskItem,
    KindCount
};

// Items are told apart by a serial number (addresses are reused after a delete).
struct Counters
{
    int made[KindCount] = {};
    int destroyedOf[KindCount] = {};
    std::vector<int> destroyed; // per serial: how often the destructor ran
    int alive = 0;

    // Returns the item's serial, which is its index in destroyed: the first item gets 0, the
    // second 1.
    int Made(ItemKind kind)
    {
        ++made[kind];
        ++alive;
        destroyed.push_back(0);
        return static_cast<int>(destroyed.size()) - 1;
    }
    // Adds to the entry instead of setting a flag, so a second destruction shows up as 2.
    void Destroyed(ItemKind kind, int serial)
    {
        ++destroyed[serial];
        ++destroyedOf[kind];
        --alive;
    }
};

// Item destructors reach the counts through this pointer, so it must be set for as long as a
// counted item may be created or destroyed.
Counters* counters = nullptr;

// The pattern for all the counted types: the constructor draws a serial, and the destructor
// reports it, also when a command or the scene deletes the item through a base pointer.
struct CountedObject : Geometry::GeometryObject
{
    CountedObject(Geometry::Geometry* owner, int type) : GeometryObject(owner, false)
    {
        SetTypeCode(type);
        serial = counters->Made(ObjectItem);
    }
    ~CountedObject() override { counters->Destroyed(ObjectItem, serial); }
    int serial = -1;
};

struct CountedGroup : Geometry::GeometryGroup
{
    explicit CountedGroup(Geometry::Geometry* owner) : GeometryGroup(owner)
    {
        serial = counters->Made(GroupItem);
    }
    ~CountedGroup() override { counters->Destroyed(GroupItem, serial); }
    int serial = -1;
};

struct CountedMeasurement : Measurements::AngleMeasurement
{
    explicit CountedMeasurement(Geometry::Geometry* owner) : AngleMeasurement(owner, L"Angle")
    {
        serial = counters->Made(MeasurementItem);
    }
    ~CountedMeasurement() override { counters->Destroyed(MeasurementItem, serial); }
    int serial = -1;
};

struct CountedNote : Studies::RegionNote
{
    explicit CountedNote(Geometry::Geometry* owner) : RegionNote(owner) { serial = counters->Made(NoteItem); }
    ~CountedNote() override { counters->Destroyed(NoteItem, serial); }
    int serial = -1;
};

// Made without an owner, unlike the scene items above; the step that adds it connects it to the
// scene as an observer.
struct CountedPicture : Images::InternalImage
{
    CountedPicture() { serial = counters->Made(PictureItem); }
    ~CountedPicture() override { counters->Destroyed(PictureItem, serial); }
    int serial = -1;
};

struct CountedImplant : Implants::Implant
{
    explicit CountedImplant(Geometry::Geometry* owner) : Implant(owner)
    {
        serial = counters->Made(ImplantItem);
    }
    ~CountedImplant() override { counters->Destroyed(ImplantItem, serial); }
    int serial = -1;
};

// The one kind that belongs to the layer container and not to the scene.
struct CountedMask : Layers::LayerMask
{
    CountedMask() : LayerMask(L"Mask", Geometry::ColorRGBA()) { serial = counters->Made(MaskItem); }
    ~CountedMask() override { counters->Destroyed(MaskItem, serial); }
    int serial = -1;
};

class CommandsRandomRunTest : public HistoryFixture
{
protected:
    void SetUp() override
    {
        HistoryFixture::SetUp();
        counters = &count;
    }
    void TearDown() override
    {
        // The base goes first, so that an item destroyed during its teardown still finds the
        // counters.
        HistoryFixture::TearDown();
        counters = nullptr;
    }

    Counters count;
};

// The list must not be empty: the bounds are inclusive, so a size of 5 gives 0 to 4, but a size of
// 0 would ask for the invalid range 0 to -1. The callers check for this first.
template <class T> int PickIndex(std::mt19937& random, const std::vector<T*>& list)
{
    return std::uniform_int_distribution<int>(0, static_cast<int>(list.size()) - 1)(random);
}

TEST_F(CommandsRandomRunTest, ThousandSeededStepsDestroyEveryRemovedItemExactlyOnce)
{
    // Scene and container are held by pointer so that they can be destroyed before the final
    // counts are compared.
    std::unique_ptr<Geometry::Geometry> scene(new TestUtil::SceneWithParts(nullptr));
    std::unique_ptr<Layers::LayerContainer> volume(new Layers::LayerContainer);
    // The fixed seed makes a failing run repeatable with the same standard library; how a
    // distribution turns the numbers into a range is left to the library. An extra draw anywhere
    // shifts all the steps after it.
    std::mt19937 random(20261213u);
    // Counts up, so each object made in the run gets a type code of its own.
    int nextType = 0x3000;
    int undos = 0, redos = 0, clears = 0, removals = 0;

    // Puts each command into a set of its own, so one undo takes back one command.
    auto push = [&](History::HistoryCommand* command) {
        auto* set = new History::HistorySet;
        set->Add(command);
        History().AddSet(set);
    };

    for (int step = 0; step < 1000; ++step) {
        // The limits below share out the 100 values: 20 undo, 12 redo, 2 clear, 36 add, 20 remove
        // and 10 edit. Adding outweighs removing, so the lists tend to have something in them.
        const int action = std::uniform_int_distribution<int>(0, 99)(random);
        // Drawn in every step, even where undo, redo, clear or edit make no use of it.
        const ItemKind kind =
            static_cast<ItemKind>(std::uniform_int_distribution<int>(0, KindCount - 1)(random));
        Geometry::Geometry* g = scene.get();
        if (action < 20) {
            // May come when there is nothing to undo, which has to be harmless; the counter counts
            // the calls, not the changes.
            History().Undo();
            ++undos;
        } else if (action < 32) {
            History().Redo();
            ++redos;
        } else if (action < 34) {
            History().Clear();
            ++clears;
        } else if (action < 70) {
            // Add an item: the command starts inside (kind 2), so undo takes it out.
            switch (kind) {
            case ObjectItem: {
                auto* object = new CountedObject(g, nextType++);
                g->AppendGeometryObject(object);
                object->AddObserver(g);
                // Listed first, recorded second: kind 2 tells the command that the object is in
                // the scene, so its first exchange must take it out.
                push(new History::Geometry::HistoryCommandGeometryObject(nullptr, 2, g, object, nullptr));
                break;
            }
            case GroupItem: {
                auto* group = new CountedGroup(g);
                group->AddObserver(g);
                g->groups.push_back(group);
                push(new History::Geometry::HistoryCommandGeometryGroup(nullptr, 2, g, group, nullptr));
                break;
            }
            case MeasurementItem: {
                auto* measurement = new CountedMeasurement(g);
                Mivo::Measurements::ItemsOf(g).measurements.push_back(measurement);
                push(new History::Measurements::HistoryCommandAngleMeasurement(nullptr, 2, g, measurement,
                                                                               -1));
                break;
            }
            case NoteItem: {
                unsigned char id = 0;
                // With no free id left, the step adds nothing and records nothing.
                if (!g->GetFreeRegionNoteId(&id))
                    break;
                auto* note = new CountedNote(g);
                note->id = id;
                // The id is both the note's own field and its key in the map; the command gets the
                // same number, so that it can find the entry and put it back.
                g->regionNotes[id] = note;
                push(new History::Measurements::HistoryCommandRegionNote(nullptr, 2, g, note, int(id)));
                break;
            }
            case PictureItem: {
                auto* picture = new CountedPicture;
                picture->AddObserver(g);
                g->internalImages.push_back(picture);
                push(new History::Images::HistoryCommandInternalImage(nullptr, 2, g, picture, -1));
                break;
            }
            case ImplantItem: {
                auto* implant = new CountedImplant(g);
                g->implants.push_back(implant);
                push(new History::Implants::HistoryCommandImplant(nullptr, 2, g, implant, -1));
                break;
            }
            default: {
                auto* mask = new CountedMask;
                // The container watches the mask only while it is listed; the removal below ends
                // this by hand before the command takes over.
                mask->AddObserver(volume.get());
                volume->masks.push_back(mask);
                push(new History::Layers::HistoryCommandLayerMaskContainer(nullptr, 2, volume.get(), mask,
                                                                           -1));
                break;
            }
            }
        } else if (action < 90) {
            // Remove an item: the command starts outside (kind 1) and owns it until an undo.
            ++removals;
            // The removal has been counted already, even if the chosen list turns out to be empty
            // and the step does nothing.
            switch (kind) {
            case ObjectItem: {
                auto& list = g->objects;
                if (list.empty())
                    break;
                Geometry::GeometryObject* object = list[PickIndex(random, list)];
                // Only the pointer leaves the list. The object stays alive and passes to the
                // command pushed next.
                list.erase(std::find(list.begin(), list.end(), object));
                push(new History::Geometry::HistoryCommandGeometryObject(nullptr, 1, g, object, nullptr));
                break;
            }
            case GroupItem: {
                auto& list = g->groups;
                if (list.empty())
                    break;
                const int index = PickIndex(random, list);
                Geometry::GeometryGroup* group = list[index];
                list.erase(list.begin() + index);
                push(new History::Geometry::HistoryCommandGeometryGroup(nullptr, 1, g, group, nullptr));
                break;
            }
            case MeasurementItem: {
                auto& list = Mivo::Measurements::ItemsOf(g).measurements;
                if (list.empty())
                    break;
                const int index = PickIndex(random, list);
                // The cast holds because this run puts nothing but angle measurements into the
                // list.
                auto* measurement = static_cast<Measurements::AngleMeasurement*>(list[index]);
                list.erase(list.begin() + index);
                // The index was taken before the erase and is the place where an undo puts the
                // measurement back.
                push(new History::Measurements::HistoryCommandAngleMeasurement(nullptr, 1, g, measurement,
                                                                               index));
                break;
            }
            case NoteItem: {
                auto& notes = g->regionNotes;
                if (notes.empty())
                    break;
                auto it = notes.begin();
                // Map iterators cannot jump, so the drawn number is walked from the start, at most
                // to the last entry.
                std::advance(it, std::uniform_int_distribution<int>(0, int(notes.size()) - 1)(random));
                // Note and key are copied out first, because the erase makes the iterator invalid.
                Studies::RegionNote* note = it->second;
                const int id = it->first;
                notes.erase(it);
                push(new History::Measurements::HistoryCommandRegionNote(nullptr, 1, g, note, id));
                break;
            }
            case PictureItem: {
                auto& list = g->internalImages;
                if (list.empty())
                    break;
                const int index = PickIndex(random, list);
                Images::InternalImage* picture = list[index];
                list.erase(list.begin() + index);
                push(new History::Images::HistoryCommandInternalImage(nullptr, 1, g, picture, index));
                break;
            }
            case ImplantItem: {
                auto& list = g->implants;
                if (list.empty())
                    break;
                const int index = PickIndex(random, list);
                Implants::Implant* implant = list[index];
                list.erase(list.begin() + index);
                push(new History::Implants::HistoryCommandImplant(nullptr, 1, g, implant, index));
                break;
            }
            default: {
                auto& list = volume->masks;
                if (list.empty())
                    break;
                const int index = PickIndex(random, list);
                Layers::LayerMask* mask = list[index];
                list.erase(list.begin() + index);
                // Matches the AddObserver of the add step, so that a mask held outside by its
                // command no longer reports to the container.
                mask->RemoveObserver(volume.get());
                push(new History::Layers::HistoryCommandLayerMaskContainer(nullptr, 1, volume.get(), mask,
                                                                           index));
                break;
            }
            }
        } else {
            // Edit an item in place (kind 0): the snapshot is taken, then the item changes.
            if (!Mivo::Measurements::ItemsOf(g).measurements.empty()) {
                // One step can edit both a measurement and an implant, each in its own set, so it
                // may take two undos to reverse. With both lists empty it does nothing.
                auto* measurement = static_cast<Measurements::AngleMeasurement*>(
                    Mivo::Measurements::ItemsOf(g)
                        .measurements[PickIndex(random, Mivo::Measurements::ItemsOf(g).measurements)]);
                push(new History::Measurements::HistoryCommandAngleMeasurement(
                    nullptr, 0, g, measurement,
                    static_cast<const History::Measurements::AngleMeasurementCommandTraits::Snapshot*>(
                        nullptr)));
                // Comes after the push, so the command holds the old name. The step number makes
                // each new name different from the one before.
                measurement->name = L"Angle " + std::to_wstring(step);
            }
            if (!g->implants.empty()) {
                Implants::Implant* implant = g->implants[PickIndex(random, g->implants)];
                push(new History::Implants::HistoryCommandImplant(
                    nullptr, 0, g, implant, static_cast<const Implants::ImplantParameters*>(nullptr)));
                implant->parameters.name = L"Implant " + std::to_wstring(step);
            }
        }
        // Everything listed in the scene is alive (a sanitizer run also catches any use of
        // a destroyed item by the commands).
        const size_t listed = g->objects.size() + g->groups.size() +
                              Mivo::Measurements::ItemsOf(g).measurements.size() + g->regionNotes.size() +
                              g->internalImages.size() + g->implants.size() + volume->masks.size();
        // Items held outside by commands are alive but not listed, so alive may be larger. It may
        // not be smaller: 5 listed with 4 alive would mean that a destroyed item is still in a
        // list.
        ASSERT_GE(static_cast<size_t>(count.alive), listed);
        // Each exchange must close the updates it opens; a counter left above 0 would carry over
        // into all later steps.
        ASSERT_EQ(scene->GetUpdateCounter(), 0);
        ASSERT_EQ(volume->GetUpdateCounter(), 0);
    }
    // The run exercised every path.
    EXPECT_GT(undos, 100);
    // Far below what the shares lead to expect: of 1000 steps about 200 undos, 120 redos, 20
    // clears and 200 removals. Another sequence of random numbers should therefore pass as well.
    EXPECT_GT(redos, 50);
    EXPECT_GT(clears, 5);
    EXPECT_GT(removals, 100);

    // The history goes first. Its commands hold plain pointers to the scene and the container, and
    // they destroy the items left outside; the two owners then destroy what is still listed.
    History().Clear();
    History().DiscardCurrent();
    scene.reset();
    volume.reset();

    for (int kind = 0; kind < KindCount; ++kind) {
        // Without this check a kind that was never made would pass the next one with 0 equal to 0.
        EXPECT_GT(count.made[kind], 0) << "kind " << kind;
        EXPECT_EQ(count.destroyedOf[kind], count.made[kind]) << "kind " << kind;
    }
    EXPECT_EQ(count.alive, 0);
    // The totals alone could hide a pair of errors: with 10 made, one item destroyed twice and
    // another not at all still add up to 10. The count per serial tells them apart.
    for (size_t serial = 0; serial < count.destroyed.size(); ++serial)
        EXPECT_EQ(count.destroyed[serial], 1) << "item " << serial;
}

} // namespace
