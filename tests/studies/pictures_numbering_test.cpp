// Picture numbers, finding a picture by its number, the study's picture list and the
// custom layout record that names pictures and notes.
#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "images/internalimage.h"
#include "studies/customviewlayout.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

using namespace Mivo;
using Images::InternalImage;
using Images::PictureListCreator;

namespace {

// Builds small studies in memory and checks how picture numbers, picture lists and custom layout
// records change. The picture tests put InternalImage objects into a study's model sets through
// AddPicture, act on the study, then read the outcome through
// PictureListCreator::GetInternalImageList or GetPictureByNumber. The list call also writes each
// picture's position into the picture itself, so stamps hold the result of the latest call. The
// layout tests need no study: they fill cells by cell number, remove a model, note or picture, and
// compare the record's arrays, which are indexed by slot.
InternalImage* AddPicture(Geometry::Geometry& scene, const std::wstring& name, int32_t number = -1)
{
    auto* picture = new InternalImage(-1);
    picture->SetData(0, name, L"");
    picture->number = number;
    scene.internalImages.push_back(picture);
    return picture;
}

// Reads the numbers back in list order: all model sets, no name filter, and no repeat of the
// loading set, so a picture in the study contributes one entry.
std::vector<int32_t> Numbers(const Studies::Study& study)
{
    std::vector<int32_t> numbers;
    for (const InternalImage* picture :
         PictureListCreator::GetInternalImageList(&study, false, QString(), false))
        numbers.push_back(picture->number);
    return numbers;
}

TEST(PictureNumbersTest, UnnumberedPicturesFollowTheHighestNumber)
{
    struct Case
    {
        std::vector<int32_t> before, after;
    };
    // Indexes 0 and 1 go to the first set and later ones to the second, so the first case is 3, -1
    // in one set and 7, -1 in the other. The highest number over both sets is 7, so the unnumbered
    // pictures get 8 and 9 in list order, even though the first of them precedes the 7. With no
    // numbers at all counting starts at 0, and existing numbers stay as they are.
    const Case cases[] = {
        {{3, -1, 7, -1}, {3, 8, 7, 9}},
        {{-1, -1}, {0, 1}},
        {{5}, {5}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Studies::Study study(true);
        std::shared_ptr<Geometry::Geometry> second = study.CreateGeometry();
        // The pictures alternate between the two model sets; the list runs set by set.
        for (size_t i = 0; i < c.before.size(); ++i)
            AddPicture(i < 2 ? *study.GetGeometry(0) : *second, L"p", c.before[i]);
        study.RenumberPictures();
        EXPECT_EQ(Numbers(study), c.after);
    }
}

// Compares pointers, so a hit must be the very picture that was added, not one with equal
// contents. A number that no picture carries gives null.
TEST(PictureNumbersTest, PictureByNumberSearchesEveryModelSet)
{
    Studies::Study study(true);
    std::shared_ptr<Geometry::Geometry> second = study.CreateGeometry();
    InternalImage* three = AddPicture(*study.GetGeometry(0), L"a", 3);
    InternalImage* eight = AddPicture(*second, L"b", 8);
    EXPECT_EQ(study.GetPictureByNumber(3), three);
    EXPECT_EQ(study.GetPictureByNumber(8), eight);
    EXPECT_EQ(study.GetPictureByNumber(4), nullptr);
    EXPECT_EQ(study.GetPictureByNumber(-1), nullptr);
}

TEST(PictureListCreatorTest, ModesFiltersAndStamps)
{
    Studies::Study study(true);
    std::shared_ptr<Geometry::Geometry> second = study.CreateGeometry();
    Geometry::Geometry& first = *study.GetGeometry(0);
    AddPicture(first, L"Cephalometry");
    AddPicture(first, L"Photo");
    AddPicture(first, L"Smile");
    AddPicture(*second, L"Ceph lateral");
    AddPicture(*second, L"Panorama");

    // Reads (set index, index within the set) from the pictures. Call it on a list before building
    // another one, because a later list call can overwrite the stamps.
    const auto stamps = [](const std::vector<InternalImage*>& list) {
        std::vector<std::pair<int, int>> result;
        for (const InternalImage* picture : list)
            result.emplace_back(picture->geometryIndex, picture->indexInGeometry);
        return result;
    };
    EXPECT_EQ(stamps(PictureListCreator::GetInternalImageList(&study, false, QString(), false)),
              (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}));

    struct Case
    {
        bool currentOnly;
        QString filter;
        size_t count;
    };
    // The same filter text behaves differently by mode. Over all sets case is ignored, so "ceph"
    // finds both "Cephalometry" and "Ceph lateral"; with currentOnly case counts, so "ceph" finds
    // nothing and "Ceph" finds the one in the first set. An empty filter keeps all three pictures
    // of that set.
    const Case cases[] = {
        {false, "Ceph", 2}, {false, "ceph", 2}, {true, "Ceph", 1},
        {true, "ceph", 0},  {true, "", 3},      {false, "x", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureListCreator::GetInternalImageList(&study, c.currentOnly, c.filter, false).size(),
                  c.count)
            << c.currentOnly << " " << c.filter.toStdString();

    // The loading model set follows once more with addMain, stamped with the set count.
    study.currentGeometry = study.GetGeometryShared(0);
    const std::vector<InternalImage*> withMain =
        PictureListCreator::GetInternalImageList(&study, false, "", true);
    // Five pictures plus the first set's three again make 8. The assertion stops the test on a
    // wrong size, since the lines below index the list.
    ASSERT_EQ(withMain.size(), 8u);
    EXPECT_EQ(withMain[5], withMain[0]);
    // Entries 0 and 5 are one object, so the second pass replaces its earlier set index 0 with 2,
    // the number of sets.
    EXPECT_EQ(withMain[0]->geometryIndex, 2);
    // addMain has no effect with currentOnly.
    EXPECT_EQ(PictureListCreator::GetInternalImageList(&study, true, "", true).size(), 3u);

    // A study with no model set and a null study both give an empty list.
    Studies::Study empty(false);
    EXPECT_TRUE(PictureListCreator::GetInternalImageList(&empty, true, "", false).empty());
    EXPECT_TRUE(PictureListCreator::GetInternalImageList(nullptr, false, "", false).empty());
}

TEST(PictureListCreatorTest, GeneratedPicturesNeedAProjection)
{
    // Without a projection of the volume the generation adds no picture.
    Studies::Study study(true);
    study.CreateGeneratedPicturesIfMissing();
    // Both generation calls run before the single check, so a picture added by either one fails
    // it.
    study.GenerateCephalometryPictures(true);
    EXPECT_TRUE(study.GetGeometry(0)->internalImages.empty());
}

TEST(CustomViewLayoutTest, CellsMapToSlotsAndRemovalsReset)
{
    Studies::CustomViewLayout layout;
    // The arrays are copied into vectors because comparing raw arrays would compare addresses.
    // These six values are the default directions by slot, to which a reset slot returns.
    EXPECT_EQ(std::vector<int32_t>(layout.viewDirections, layout.viewDirections + 6),
              (std::vector<int32_t>{3, 2, 0, 5, 4, 1}));
    // Arguments are cell, direction, model. Cell and slot numbers differ: cell 1 is stored in slot
    // 2, and cell 2 in slot 1.
    layout.SetCustomViewCellModel(1, 3, 2);
    EXPECT_EQ(layout.modelIndices[2], 2);
    EXPECT_EQ(layout.viewDirections[2], 3);
    layout.SetCustomViewCellModel(4, 1, 1); // slot 5
    layout.SetCustomViewCellNote(0, 7, 0);
    layout.SetCustomViewCellPicture(2, 3);
    layout.SetCustomViewCellModel(9, 0, 1); // no such cell: nothing changes
    // Reading a cell that does not exist gives 0, the same value a reset slot holds as its model.
    EXPECT_EQ(layout.GetCustomViewCellModel(9), 0);

    layout.RemoveNoteFromCustomViewLayout(7);
    EXPECT_EQ(layout.noteIds[0], Studies::CustomViewLayout::kOldestNote);
    layout.RemovePictureFromCustomViewLayout(3);
    EXPECT_EQ(layout.pictureIds[1], -1);
    layout.RemoveModelFromCustomViewLayout(1); // slot 5 resets; slot 2 (model 2) becomes 1
    EXPECT_EQ(layout.modelIndices[5], 0);
    EXPECT_EQ(layout.viewDirections[5], 1);
    EXPECT_EQ(layout.modelIndices[2], 1);
}

TEST(CustomViewLayoutTest, EachRemovalTouchesOnlyTheSlotsThatNamedIt)
{
    using Layout = Studies::CustomViewLayout;
    // Slot by slot: a model-0 view, a model-1 view, a model-2 view, a note 7 cell of model 1,
    // a newest-note cell and a picture 3 cell; then picture 5 and the oldest note elsewhere.
    auto start = []() {
        // Built anew for each case, since a removal changes the record. Slots 3 to 5 never get a
        // direction and keep the defaults 5, 4 and 1. The picture cell is given no model and so
        // counts as model 0.
        Layout layout;
        layout.SetCustomViewCellModel(0, 1, 0);                  // slot 0
        layout.SetCustomViewCellModel(2, 4, 1);                  // slot 1
        layout.SetCustomViewCellModel(1, 5, 2);                  // slot 2
        layout.SetCustomViewCellNote(5, 7, 1);                   // slot 3
        layout.SetCustomViewCellNote(3, Layout::kNewestNote, 0); // slot 4
        layout.SetCustomViewCellPicture(4, 3);                   // slot 5
        return layout;
    };
    // One removal and the whole record expected after it, so slots that should stay untouched are
    // checked too. The arrays run by slot; in kinds, 0 is a model view, 1 a picture and 2 a note.
    struct Case
    {
        const char* what;
        void (*remove)(Layout&);
        int32_t kinds[6];
        uint8_t notes[6];
        int32_t pictures[6];
        int32_t directions[6];
        int32_t models[6];
    };
    const uint8_t o = Layout::kOldestNote;
    const uint8_t n = Layout::kNewestNote;
    // For model 1, slot 1 goes from direction 4 to its default 2, slot 3 turns from note to model
    // view but keeps note number 7, and slot 2 drops from model 2 to 1 with direction 5 kept. For
    // model 0, the newest-note and picture cells reset as well. Removing a note or picture changes
    // just its number: the cell's kind stays 2 or 1.
    const Case cases[] = {
        {"model 1 of three: its views and its note cell reset, model 2 renumbered",
         [](Layout& l) { l.RemoveModelFromCustomViewLayout(1); },
         {0, 0, 0, 0, 2, 1},
         {o, o, o, 7, n, o},
         {-1, -1, -1, -1, -1, 3},
         {1, 2, 5, 5, 4, 1},
         {0, 0, 1, 0, 0, 0}},
        {"model 0: its cells reset (note and picture numbers kept), every other index lowered",
         [](Layout& l) { l.RemoveModelFromCustomViewLayout(0); },
         {0, 0, 0, 2, 0, 0},
         {o, o, o, 7, n, o},
         {-1, -1, -1, -1, -1, 3},
         {3, 4, 5, 5, 4, 1},
         {0, 0, 1, 0, 0, 0}},
        {"note 7: the oldest note instead; 254 kept",
         [](Layout& l) { l.RemoveNoteFromCustomViewLayout(7); },
         {0, 0, 0, 2, 2, 1},
         {o, o, o, o, n, o},
         {-1, -1, -1, -1, -1, 3},
         {1, 4, 5, 5, 4, 1},
         {0, 1, 2, 1, 0, 0}},
        {"picture 5 names no slot",
         [](Layout& l) { l.RemovePictureFromCustomViewLayout(5); },
         {0, 0, 0, 2, 2, 1},
         {o, o, o, 7, n, o},
         {-1, -1, -1, -1, -1, 3},
         {1, 4, 5, 5, 4, 1},
         {0, 1, 2, 1, 0, 0}},
        {"picture 3",
         [](Layout& l) { l.RemovePictureFromCustomViewLayout(3); },
         {0, 0, 0, 2, 2, 1},
         {o, o, o, 7, n, o},
         {-1, -1, -1, -1, -1, -1},
         {1, 4, 5, 5, 4, 1},
         {0, 1, 2, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        Layout layout = start();
        c.remove(layout);
        EXPECT_EQ(std::vector<int32_t>(layout.kinds, layout.kinds + 6),
                  std::vector<int32_t>(c.kinds, c.kinds + 6))
            << c.what;
        EXPECT_EQ(std::vector<uint8_t>(layout.noteIds, layout.noteIds + 6),
                  std::vector<uint8_t>(c.notes, c.notes + 6))
            << c.what;
        EXPECT_EQ(std::vector<int32_t>(layout.pictureIds, layout.pictureIds + 6),
                  std::vector<int32_t>(c.pictures, c.pictures + 6))
            << c.what;
        EXPECT_EQ(std::vector<int32_t>(layout.viewDirections, layout.viewDirections + 6),
                  std::vector<int32_t>(c.directions, c.directions + 6))
            << c.what;
        EXPECT_EQ(std::vector<int32_t>(layout.modelIndices, layout.modelIndices + 6),
                  std::vector<int32_t>(c.models, c.models + 6))
            << c.what;
    }
}

} // namespace
