// Taking over another study's patient data: pictures (with their tracings), region notes,
// the patient record and the questionnaires, either added to or replacing what is there.
#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "studies/notescene.h"
#include "studies/personalinformation.h"
#include "studies/regionnote.h"
#include "studies/study.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Mivo;

namespace {

// Fills the whole 4 x 3 picture with one colour, so a single pixel is enough to recognise it
// later. The scene lists the picture afterwards, and the returned pointer lets the caller go on
// changing it or compare it with a copy.
Images::InternalImage* AddPictureForCopy(Geometry::Geometry* scene, QRgb fill, const wchar_t* name,
                                         bool second)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(fill);
    auto* picture = new Images::InternalImage(-1);
    EXPECT_TRUE(picture->LoadFromFile(image, name, L"description"));
    picture->secondPicture = second;
    scene->AddInternalImage(picture, nullptr, false);
    return picture;
}

} // namespace

TEST(CopyPatientData, AddsOrReplacesPicturesNotesRecordAndInterviews)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    // Each mode gets its own pair of studies, so nothing copied in the first pass can be counted
    // in the second.
    for (bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replacing" : "adding");
        Studies::Study source(true);
        Studies::Study target(true);
        Geometry::Geometry* from = source.GetGeometry(0);
        Geometry::Geometry* to = target.GetGeometry(0);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);

        Images::InternalImage* traced = AddPictureForCopy(from, qRgb(200, 10, 10), L"ceph", true);
        traced->SetCephalometry(new Cephalometry::Cephalometry(from));
        AddPictureForCopy(from, qRgb(10, 200, 10), L"photo", false);
        // These indices follow the order of the two calls above: the traced picture is 0 and the
        // photo is 1. The secondPicture flag sits on picture 0 while secondPictureIndex names
        // picture 1, so flag and index are checked separately.
        from->GetParameters().xRayIndex = 0;
        from->GetParameters().secondPictureIndex = 1;
        // The returned id is the note's key in regionNotes, which is how the note is found again
        // on the next line.
        const unsigned char noteId = Mivo::Studies::AddRegionNote(*from, L"line one\nline two", 2024, 3, 2,
                                                                  true, 0.1f, 0.2f, 0.3f, 0.4f);
        Studies::RegionNote* note = from->regionNotes.at(noteId);
        // The header and position are not arguments of AddRegionNote, so they are set on the
        // stored note and must be copied too.
        note->SetHeader(L"Header");
        note->position = Math::Point(0.25f, 0.5f, 0.0f);
        ASSERT_NE(source.GetPersonalInformation(), nullptr);
        source.GetPersonalInformation()->firstName = L"Ada";
        source.interviews.push_back(new Interview::Interview());
        source.interviews.back()->name = L"first visit";
        source.doctorInterviews.push_back(new Interview::DoctorInterview());
        source.doctorInterviews.back()->name = L"doctor";

        // The target starts with one picture, one note and one interview of its own, but no doctor
        // interview. What remains of these shows the difference between adding and replacing.
        AddPictureForCopy(to, qRgb(1, 2, 3), L"own", false);
        Mivo::Studies::AddRegionNote(*to, L"own note", 2020, 1, 1, false, 0, 0, 0, 0);
        target.interviews.push_back(new Interview::Interview());

        history.Clear();
        target.CopyPatientDataFrom(source, replace);

        // When adding, the target's own picture keeps index 0 and the copies follow at 1 and 2;
        // when replacing, the copies take 0 and 1.
        const size_t ownPictures = replace ? 0 : 1;
        ASSERT_EQ(to->internalImages.size(), ownPictures + 2);
        Images::InternalImage* copied = to->internalImages[ownPictures];
        // The copy has to be a separate object, since both studies go on holding their own
        // pictures. The same holds for the tracing, the patient record and the interviews below.
        EXPECT_NE(copied, traced);
        EXPECT_EQ(copied->GetName(), L"ceph");
        EXPECT_TRUE(copied->secondPicture);
        ASSERT_NE(copied->GetImage(), nullptr);
        EXPECT_EQ(copied->GetImage()->pixel(1, 1), qRgb(200, 10, 10));
        ASSERT_NE(copied->GetCephalometry(), nullptr);
        EXPECT_NE(copied->GetCephalometry(), traced->GetCephalometry());
        // A tracing refers to the scene it belongs to, so the copy must name the target's scene
        // and not the one it was copied from.
        EXPECT_EQ(copied->GetCephalometry()->GetGeometry(), to);
        EXPECT_EQ(to->internalImages[ownPictures + 1]->GetName(), L"photo");
        EXPECT_FALSE(to->internalImages[ownPictures + 1]->secondPicture);
        EXPECT_EQ(to->GetParameters().xRayIndex, 0);
        EXPECT_EQ(to->GetParameters().secondPictureIndex, 1);

        ASSERT_EQ(to->regionNotes.size(), replace ? 1u : 2u);
        const Studies::RegionNote* copiedNote = nullptr;
        // The note is looked up by its text, because its key in the target need not be the one it
        // had in the source.
        for (const auto& entry : to->regionNotes)
            if (entry.second->text == L"line one\nline two")
                copiedNote = entry.second;
        ASSERT_NE(copiedNote, nullptr);
        EXPECT_EQ(copiedNote->header, L"Header");
        EXPECT_EQ(copiedNote->year, 2024);
        EXPECT_EQ(copiedNote->day, 2);
        EXPECT_FLOAT_EQ(copiedNote->colour.blue, 0.3f);
        EXPECT_FLOAT_EQ(copiedNote->position.x, 0.25f);
        EXPECT_FLOAT_EQ(copiedNote->position.y, 0.5f);

        ASSERT_NE(target.personalInformation, nullptr);
        EXPECT_NE(target.personalInformation, source.personalInformation);
        EXPECT_EQ(target.personalInformation->firstName, L"Ada");
        // Two interviews are expected in both modes: unlike pictures and notes, the target's own
        // interview stays when replacing, and the copy is appended behind it at index 1.
        ASSERT_EQ(target.interviews.size(), 2u);
        EXPECT_EQ(target.interviews[1]->name, L"first visit");
        EXPECT_NE(target.interviews[1], source.interviews[0]);
        ASSERT_EQ(target.doctorInterviews.size(), 1u);
        EXPECT_EQ(target.doctorInterviews[0]->name, L"doctor");

        // The source keeps what it had.
        EXPECT_EQ(from->internalImages.size(), 2u);
        EXPECT_EQ(from->internalImages[0], traced);
        EXPECT_EQ(source.interviews.size(), 1u);
        // The history is a single instance that outlives both studies, so it is emptied while they
        // still exist; they are destroyed at the end of this pass.
        history.Clear();
    }
}

TEST(CopyPatientData, NothingHappensWithoutAModelSet)
{
    // A study made with false has no scene, while one made with true has one.
    Studies::Study empty(false);
    Studies::Study target(true);
    Geometry::Geometry* to = target.GetGeometry(0);
    ASSERT_NE(to, nullptr);
    AddPictureForCopy(to, qRgb(1, 2, 3), L"own", false);
    // Although replacing is asked for, the target keeps its own picture: a source without a scene
    // must not lead to anything being removed first.
    target.CopyPatientDataFrom(empty, true);
    EXPECT_EQ(to->internalImages.size(), 1u);
    // In the other direction, a target without a scene does not get one made for it.
    empty.CopyPatientDataFrom(target, true);
    EXPECT_EQ(empty.GetGeometryCount(), 0);
    History::HistoryManager::Instance().Clear();
}
