// The attachment selection dialog over a catalogue of our own: the type buttons follow the
// libraries there are, shapes and sizes open in turn, presets, deletion and the button size
// by screen height; with no library it closes at once. The chooser the scenes use returns
// what the dialog chose.
#include "brackets/attachmentcatalog.h"
#include "components/brackets/attachmentselectiondialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

using Mivo::Brackets::AttachmentCatalogFunctions;
using Mivo::Components::AttachmentSelectionDialog;

namespace {

// Libraries 11 (classic, two sizes), 12 (recessed, none), 13 (recessed, one), 14 (type 5).
struct Library
{
    // The key everything else looks a library up by; the dialog hands the same number back as the
    // chosen shape.
    int id;
    int type;
    // Runs parallel to names: the entry at one index describes one attachment, so both lists need
    // the same length. Library 11 pairs 4 with "Oval 2 mm" and 6 with "Oval 3 mm".
    std::vector<int> sizes;
    std::vector<const char*> names;
};

// Handed out by reference, so a test can replace the list after the catalogue is installed and the
// next catalogue call sees the change.
std::vector<Library>& Libraries()
{
    static std::vector<Library> libraries;
    return libraries;
}

// The pointer goes into the vector itself, so it holds only until the list is assigned or cleared.
// An unknown id gives nullptr, which the callers below turn into -1, 0 or nullptr.
const Library* AttachmentSelectionDialogTestFind(int id)
{
    for (const Library& l : Libraries())
        if (l.id == id)
            return &l;
    return nullptr;
}

// The functions capture nothing and look into Libraries() on each call, so no stale copy of the
// list can be left in the catalogue.
AttachmentCatalogFunctions AttachmentSelectionDialogTestCatalogue()
{
    AttachmentCatalogFunctions f;
    f.A_GetNumberOfLibrary = []() { return int(Libraries().size()); };
    f.A_GetLibraryID = [](int i) { return Libraries()[size_t(i)].id; };
    f.A_GetType = [](int id) { return AttachmentSelectionDialogTestFind(id) ? AttachmentSelectionDialogTestFind(id)->type : -1; };
    f.A_GetImage = [](int) -> const char* {
        // A 1x1 PNG.
        return "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJgg"
               "g==";
    };
    f.A_GetNumberOfAttachments = [](int id) { return AttachmentSelectionDialogTestFind(id) ? int(AttachmentSelectionDialogTestFind(id)->sizes.size()) : 0; };
    // The array carries no length of its own; A_GetNumberOfAttachments gives it. For library 12
    // that count is 0 and the pointer must not be read.
    f.A_GetSizes = [](int id) -> const int* { return AttachmentSelectionDialogTestFind(id) ? AttachmentSelectionDialogTestFind(id)->sizes.data() : nullptr; };
    f.A_GetNames = [](int id) -> const char* const* { return AttachmentSelectionDialogTestFind(id) ? AttachmentSelectionDialogTestFind(id)->names.data() : nullptr; };
    return f;
}

class AttachmentDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Taken before the test catalogue goes in, so that TearDown can put the earlier one back
        // for other tests in the same process.
        saved = Mivo::Brackets::GetAttachmentCatalog();
        // Types 0 and 1 are the ones expected to get buttons. Two libraries share type 1, and type
        // 5 is there to show that a type without a button is passed over.
        Libraries() = {{11, 0, {4, 6}, {"Oval 2 mm", "Oval 3 mm"}},
                       {12, 1, {}, {}},
                       {13, 1, {9}, {"Deep"}},
                       {14, 5, {1}, {"Odd"}}};
        Mivo::Brackets::SetAttachmentCatalog(AttachmentSelectionDialogTestCatalogue());
    }
    void TearDown() override
    {
        // Runs after a failed assertion too, so a height forced by a test does not carry over into
        // the next.
        AttachmentSelectionDialog::SetScreenHeightForTests(0);
        Mivo::Brackets::SetAttachmentCatalog(saved);
    }
    // Asks isHidden and not isVisible: a dialog that has not been shown reports its children as
    // not visible, whatever was set on them. The ids are sorted so that the order of the buttons
    // does not matter.
    static std::vector<int> VisibleTypes(const AttachmentSelectionDialog& dialog)
    {
        std::vector<int> visible;
        for (QAbstractButton* button : dialog.GetTypeGroup()->buttons())
            if (!button->isHidden())
                visible.push_back(dialog.GetTypeGroup()->id(button));
        std::sort(visible.begin(), visible.end());
        return visible;
    }
    AttachmentCatalogFunctions saved;
};

TEST_F(AttachmentDialog, TypeButtonsFollowTheLibrariesAndNoLibraryRejectsAtOnce)
{
    {
        AttachmentSelectionDialog dialog(nullptr, false);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Attachment selection"));
        // Four libraries come down to two buttons: 11 gives type 0, 12 and 13 together give type
        // 1, and 14 adds none.
        EXPECT_EQ(VisibleTypes(dialog), (std::vector<int>{0, 1}));
        EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
        EXPECT_TRUE(dialog.GetShapeBox()->isHidden());
        EXPECT_TRUE(dialog.GetSizeBox()->isHidden());
        EXPECT_TRUE(dialog.GetDeleteButton()->isHidden());
        EXPECT_EQ(dialog.GetType(), -1);
        EXPECT_EQ(dialog.GetShape(), -1);
    }
    // The first dialog is already gone here; the next one is built from the new list, in which
    // type 0 has no library.
    Libraries() = {{12, 1, {}, {}}, {13, 1, {9}, {"Deep"}}};
    {
        AttachmentSelectionDialog dialog(nullptr, true);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Editing attachment"));
        EXPECT_EQ(VisibleTypes(dialog), (std::vector<int>{1}));
        EXPECT_FALSE(dialog.GetDeleteButton()->isHidden());
        EXPECT_FALSE(dialog.GetFreeMovementBox()->isHidden());
    }
    Libraries().clear();
    AttachmentSelectionDialog empty(nullptr, false);
    EXPECT_FALSE(empty.IsBuilt());
    QElapsedTimer clock;
    clock.start();
    // Nothing here would close the dialog, so exec has to return by itself; if it waited for the
    // user, the test would hang.
    EXPECT_EQ(empty.exec(), QDialog::Rejected);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(empty.SetSelection(0, 11, 4, 0, false));
}

TEST_F(AttachmentDialog, ShapeOpensSizeAndPositionAndAnotherTypeClosesThem)
{
    AttachmentSelectionDialog dialog(nullptr, false);
    dialog.AttachmentButtonTypePressed(0);
    EXPECT_FALSE(dialog.GetShapeBox()->isHidden());
    ASSERT_EQ(dialog.GetShapeGroup()->buttons().size(), 1);
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    dialog.AttachmentButtonShapePressed(11);
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    EXPECT_FALSE(dialog.GetSizeBox()->isHidden());
    EXPECT_FALSE(dialog.GetPositionBox()->isHidden());
    ASSERT_EQ(dialog.GetSizeList()->count(), 2);
    EXPECT_EQ(dialog.GetSizeList()->item(1)->text(), QStringLiteral("Oval 3 mm"));
    // No row has been picked yet: the size is already that of the first entry, 4, and moving to
    // row 1 makes it 6.
    EXPECT_EQ(dialog.GetSize(), 4);
    dialog.GetSizeList()->setCurrentRow(1);
    EXPECT_EQ(dialog.GetSize(), 6);
    EXPECT_EQ(dialog.GetPosition(), 0);
    dialog.LingualMalarButtonPressed(1);
    EXPECT_EQ(dialog.GetPosition(), 1);

    // Changing the type has to drop shape 11, which belongs to type 0; otherwise OK could accept a
    // shape that does not fit the type.
    dialog.AttachmentButtonTypePressed(1);
    EXPECT_EQ(dialog.GetType(), 1);
    EXPECT_EQ(dialog.GetShape(), -1);
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    EXPECT_TRUE(dialog.GetSizeBox()->isHidden());
    EXPECT_TRUE(dialog.GetPositionBox()->isHidden());
    EXPECT_EQ(dialog.GetShapeGroup()->buttons().size(), 2);
    // A library without attachments: OK all the same, no size.
    dialog.AttachmentButtonShapePressed(12);
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    EXPECT_EQ(dialog.GetSizeList()->count(), 0);
    EXPECT_EQ(dialog.GetSize(), -1);
}

TEST_F(AttachmentDialog, PresetsAnExistingAttachmentAndRefusesAnUnknownLibrary)
{
    AttachmentSelectionDialog dialog(nullptr, true);
    // The arguments are type, library id, size, position and free movement, read back in that
    // order below.
    EXPECT_TRUE(dialog.SetSelection(0, 11, 6, 1, true));
    EXPECT_EQ(dialog.GetType(), 0);
    EXPECT_EQ(dialog.GetShape(), 11);
    EXPECT_EQ(dialog.GetSize(), 6);
    EXPECT_EQ(dialog.GetPosition(), 1);
    EXPECT_TRUE(dialog.IsFreeMovementAllowed());
    EXPECT_FALSE(dialog.SetSelection(0, 11, 99, 0, false)) << "size not offered";

    AttachmentSelectionDialog other(nullptr, true);
    EXPECT_FALSE(other.SetSelection(1, 77, 1, 0, false));
    EXPECT_EQ(other.GetShape(), -1);
    // Library 11 exists and offers size 4, so only the type can be the reason for the refusal.
    EXPECT_FALSE(other.SetSelection(7, 11, 4, 0, false)) << "no such type";
}

TEST_F(AttachmentDialog, DeleteAcceptsWithTheRequestAndTheChooserReportsIt)
{
    AttachmentSelectionDialog dialog(nullptr, true);
    // Queued before exec because exec blocks; the click is delivered once the dialog's own event
    // loop runs.
    QTimer::singleShot(0, dialog.GetDeleteButton(), &QPushButton::click);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(dialog.IsDeleteRequested());

    Mivo::Components::AttachmentSelectionChooser chooser(nullptr);
    // Choose makes its dialog itself and blocks, so the test can reach it only from a timer,
    // through the active modal widget. The timer repeats because a tick may come before the dialog
    // is up; such a tick does nothing.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        auto* shown = qobject_cast<AttachmentSelectionDialog*>(QApplication::activeModalWidget());
        if (!shown)
            return;
        // The type comes first, since choosing it clears the shape.
        shown->AttachmentButtonTypePressed(1);
        shown->AttachmentButtonShapePressed(13);
        shown->LingualMalarButtonPressed(1);
        shown->GetOkButton()->click();
    });
    timer.start(20);
    Mivo::Brackets::AttachmentChoice choice;
    ASSERT_TRUE(chooser.Choose(nullptr, false, choice));
    EXPECT_EQ(choice.type, 1);
    EXPECT_EQ(choice.shape, 13);
    // No size was picked in the timer: 9 is the only size of library 13 and comes from the
    // preselected first row.
    EXPECT_EQ(choice.size, 9);
    EXPECT_TRUE(choice.lingual);
    EXPECT_FALSE(choice.remove);
}

TEST_F(AttachmentDialog, ButtonSquaresFollowTheScreenHeight)
{
    struct Case
    {
        int height;
        int square;
    };
    // The step from 90 to 150 lies above 1000 and at or below 1080. Ending with 800 shows that the
    // square also shrinks again after a large one.
    for (const Case& c : {Case{1000, 90}, Case{1080, 150}, Case{800, 90}}) {
        SCOPED_TRACE(c.height);
        // Set before the dialog is built, and each case builds its own.
        AttachmentSelectionDialog::SetScreenHeightForTests(c.height);
        AttachmentSelectionDialog dialog(nullptr, false);
        EXPECT_EQ(dialog.GetButtonSquare(), c.square);
        EXPECT_EQ(dialog.GetTypeGroup()->button(0)->size(), QSize(c.square, c.square));
        // Type 1 has two libraries, so the loop below checks more than one shape button.
        dialog.AttachmentButtonTypePressed(1);
        for (QAbstractButton* shape : dialog.GetShapeGroup()->buttons())
            EXPECT_EQ(shape->size(), QSize(c.square, c.square));
    }
}

} // namespace
