// The picture lists: the tiles of the picture list view with their "Model X - ..." labels,
// selection and double-clicks, and the rows of the "Pick picture" item delegate.
#include "components/pictures/picturelistview.h"
#include "components/pictures/picturesitemdelegate.h"
#include "components/pictures/singlepicturedelegate.h"
#include "geometry/geometry.h"
#include "geometry/geometryparameters.h"
#include "images/externalimage.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStringListModel>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using Mivo::Components::PictureListView;
using Mivo::Components::SinglePictureDelegate;
using Mivo::Images::InternalImage;
using Mivo::Images::PicturesItemDelegate;
using Mivo::Studies::Study;

namespace {

// Makes a flat 60 x 40 picture and appends it to the scene, so the order of calls fixes the
// indexes the tests rely on: the first picture of a scene is 0. The scene's list receives the raw
// pointer and the caller gets the same one back; nothing here deletes it.
InternalImage* PictureListViewTestAddPicture(Mivo::Geometry::Geometry& scene, const wchar_t* name, bool calibrated, const QDate& date,
                          QRgb colour = qRgb(40, 120, 200))
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(colour);
    auto* picture = new InternalImage(-1);
    // The helper returns a value, so an ASSERT, which needs a void function, would not compile
    // here; a failed load is recorded and the test goes on.
    EXPECT_TRUE(picture->LoadFromFile(image, name, L""));
    picture->SetCalibrated(calibrated);
    // The flag follows the date's validity: QDate() goes in with false and ends up as [no date] in
    // the labels.
    picture->SetDate(date, date.isValid());
    scene.internalImages.push_back(picture);
    return picture;
}

// Model A: "xray" (calibrated, no date, its X-ray), "photo" (dated 2024-03-05).
// Model B: "pano" (dated), "smile" (its X-ray).
struct TwoModels
{
    TwoModels() : study(true)
    {
        // Geometry 0 exists as soon as the study is constructed, so this call adds the second
        // model, the one labelled Model B.
        second = study.CreateGeometry();
        Mivo::Geometry::Geometry& first = *study.GetGeometry(0);
        PictureListViewTestAddPicture(first, L"xray", true, QDate());
        PictureListViewTestAddPicture(first, L"photo", false, QDate(2024, 3, 5), qRgb(220, 30, 30));
        PictureListViewTestAddPicture(*second, L"pano", false, QDate(2023, 12, 31));
        PictureListViewTestAddPicture(*second, L"smile", false, QDate());
        // The X-ray index counts within its own scene: 0 is xray in the first, 1 is smile in the
        // second, although smile is picture 3 of the whole study.
        first.GetParameters().xRayIndex = 0;
        second->GetParameters().xRayIndex = 1;
    }
    Study study;
    std::shared_ptr<Mivo::Geometry::Geometry> second;
};

// Stored pictures are JPEG: a flat colour comes back within a step or two.
bool PictureListViewTestNear(QRgb a, QRgb b)
{
    // The colour channels are compared one by one and alpha is left out. (220, 30, 30) against
    // (215, 33, 30) passes with differences of 5, 3 and 0; a single channel off by 7 fails.
    return std::abs(qRed(a) - qRed(b)) <= 6 && std::abs(qGreen(a) - qGreen(b)) <= 6 &&
           std::abs(qBlue(a) - qBlue(b)) <= 6;
}

} // namespace

TEST(PictureListViewTest, TileLabelsNameModelMarksAndDates)
{
    TwoModels models;
    QTemporaryDir folder;
    Mivo::Images::ExternalImageList external(nullptr);
    PictureListView view;
    view.SetStudy(&models.study);
    view.SetExternalImageList(&external);
    // The indexes run through both models in turn: 0 and 1 are Model A, 2 and 3 are Model B, and 4
    // has no picture behind it.
    for (int i = 0; i < 5; ++i)
        view.AppendPicture(i);
    view.UpdateLayout();
    ASSERT_EQ(view.GetTiles().size(), 5u);
    const QString expected[] = {
        QStringLiteral("Model A - xray (CA) (*) [no date]"), QStringLiteral("Model A - photo [2024-03-05]"),
        QStringLiteral("Model B - pano [2023-12-31]"), QStringLiteral("Model B - smile (*) [no date]"),
        QString(), // past the internal pictures and an empty external list
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(view.GetTiles()[i]->Label(), expected[i]) << i;
    // Equal minimum and maximum fix the inner height: five tiles of 200 pixels make 1000, the tile
    // without a picture included.
    EXPECT_EQ(view.GetInnerWidget()->minimumHeight(), 1000);
    EXPECT_EQ(view.GetInnerWidget()->maximumHeight(), 1000);

    // The filter and the current-model-only flag go to the list creator.
    view.SetFilter(QStringLiteral("SMI"));
    // A tile keeps its index and looks it up in the filtered list. With smile as the only match,
    // in spite of the capitals, tile 0 changes from xray to smile.
    EXPECT_EQ(view.GetTiles()[0]->Label(), QStringLiteral("Model B - smile (*) [no date]"));
    view.SetFilter(QString());
    view.SetFlag(true);
    // With the flag on, only the two pictures of Model A remain: index 1 is still photo, while
    // index 2, which was pano, has run out of pictures.
    EXPECT_EQ(view.GetTiles()[1]->Label(), QStringLiteral("Model A - photo [2024-03-05]"));
    EXPECT_EQ(view.GetTiles()[2]->Label(), QString());
}

TEST(PictureListViewTest, TilesPaintThePictureUnderTheLabelOrOnlyTheBackground)
{
    TwoModels models;
    Mivo::Images::ExternalImageList external(nullptr);
    for (const bool withList : {true, false}) {
        PictureListView view;
        view.resize(300, 500);
        view.SetStudy(&models.study);
        view.SetExternalImageList(withList ? &external : nullptr);
        view.AppendPicture(1);
        view.AppendPicture(-1);
        view.UpdateLayout();
        view.show();
        QApplication::processEvents();
        SinglePictureDelegate* tile = view.GetTiles()[0];
        ASSERT_EQ(tile->height(), PictureListView::kTileHeight);
        const QImage shot = tile->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The sample is taken 10 pixels below the middle to stay on the picture, clear of the
        // label above it.
        const QRgb centre = shot.pixel(shot.width() / 2, shot.height() / 2 + 10);
        const QRgb base = tile->palette().color(QPalette::Base).rgb();
        if (withList)
            EXPECT_TRUE(PictureListViewTestNear(centre, qRgb(220, 30, 30))) << std::hex << centre;
        else
            EXPECT_EQ(centre, base);
        // A negative index paints nothing at all, not even the background.
        EXPECT_EQ(view.GetTiles()[1]->GetPictureIndex(), -1);
    }
}

TEST(PictureListViewTest, SelectionDoubleClicksAndClear)
{
    TwoModels models;
    PictureListView view;
    QSignalSpy doubles(&view, &PictureListView::mouseDoubleClicked);
    EXPECT_FALSE(view.HasSelection());
    // The result is 0 without a selection too, which is also the index of a real picture, so only
    // HasSelection tells the two cases apart.
    EXPECT_EQ(view.GetSelectedPicture(), 0);
    view.UpdateLayout();
    EXPECT_EQ(view.GetInnerWidget()->maximumHeight(), 0);

    view.SetStudy(&models.study);
    // The descending order keeps position and picture index apart: position 1 holds picture 2 and
    // position 2 holds picture 1.
    for (int i : {3, 2, 1})
        view.AppendPicture(i);
    view.UpdateLayout();
    view.resize(300, 700);
    view.show();
    QApplication::processEvents();
    QTest::mouseClick(view.GetTiles()[1], Qt::LeftButton);
    EXPECT_EQ(view.GetSelectedIndex(), 1);
    EXPECT_EQ(view.GetSelectedPicture(), 2);
    EXPECT_TRUE(view.GetTiles()[1]->IsSelected());
    QTest::mouseDClick(view.GetTiles()[2], Qt::LeftButton);
    EXPECT_EQ(view.GetSelectedIndex(), 2);
    EXPECT_FALSE(view.GetTiles()[1]->IsSelected());
    // The count of 1 also shows that the plain click before it did not emit the signal.
    EXPECT_EQ(doubles.count(), 1);

    // Past the end (a negative position is past the end too): nothing but the double-click.
    view.Select(3, true);
    // The cast turns -1 into the largest unsigned value. The flag is false here, so of these two
    // calls only the first adds a double-click, taking the count from 1 to 2.
    view.Select(static_cast<unsigned>(-1), false);
    EXPECT_EQ(view.GetSelectedIndex(), 2);
    EXPECT_TRUE(view.GetTiles()[2]->IsSelected());
    EXPECT_EQ(doubles.count(), 2);

    view.Clear();
    EXPECT_TRUE(view.GetTiles().empty());
    // Clear drops the tiles but keeps the selected position. With no tile at position 2 there is
    // no selection, and once three tiles are appended again the old position counts once more, now
    // giving picture 2.
    EXPECT_EQ(view.GetSelectedIndex(), 2);
    EXPECT_FALSE(view.HasSelection());
    EXPECT_EQ(view.GetSelectedPicture(), 0);
    for (int i = 0; i < 3; ++i)
        view.AppendPicture(i);
    EXPECT_TRUE(view.HasSelection());
    EXPECT_EQ(view.GetSelectedPicture(), 2);
}

TEST(PicturesItemDelegateTest, RowLabelsMarksAndSizeHint)
{
    TwoModels models;
    const std::vector<InternalImage*> all = {
        models.study.GetGeometry(0)->internalImages[0], models.study.GetGeometry(0)->internalImages[1],
        models.second->internalImages[0], models.second->internalImages[1]};
    // The scene's X-ray index marks a row of the whole list; no model prefix here.
    const QString expected[] = {QStringLiteral("xray (CA) (*) [no date]"), QStringLiteral("photo [2024-03-05]"),
                                QStringLiteral("pano [2023-12-31]"), QStringLiteral("smile [no date]")};
    // The X-ray index 0 is compared with the row in the joined list, so smile has no (*) here,
    // although it is the X-ray of its own model and carries the mark in the tiles.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(PicturesItemDelegate::RowLabel(all[row], row, 0), expected[row]) << row;
    // A study file keeps "no date" as an empty date, which reads back with the flag set.
    all[3]->SetDate(QDate(0, 0, 0), true);
    EXPECT_EQ(PicturesItemDelegate::RowLabel(all[3], 3, 0), QStringLiteral("smile [no date]"));

    PicturesItemDelegate delegate;
    QStyleOptionViewItem option;
    option.font = QApplication::font();
    const int h = QFontMetrics(option.font).height();
    QStringListModel model(QStringList{QStringLiteral("a")});
    // Half a text line of spacing, one line of text and 150 pixels of thumbnail: a font 16 pixels
    // high gives 8 + 16 + 150 = 174.
    EXPECT_EQ(delegate.sizeHint(option, model.index(0)).height(), h / 2 + h + 150);
    EXPECT_EQ(delegate.createEditor(nullptr, option, model.index(0)), nullptr);
}

TEST(PicturesItemDelegateTest, RowsPaintTheThumbnailAtTheBottomOrOnlyTheBackground)
{
    TwoModels models;
    QStringListModel model(QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                       QStringLiteral("d"), QStringLiteral("e")});
    QStyleOptionViewItem option;
    option.font = QApplication::font();
    option.palette = QApplication::palette();
    const QRgb base = option.palette.color(QPalette::Base).rgb();
    for (const bool withGeometry : {true, false}) {
        // Row 1 is photo. Row 4 exists in the item model but lies past the study's four pictures,
        // so it must fall back to the background even with a geometry set.
        for (const int row : {1, 4}) {
            PicturesItemDelegate delegate;
            if (withGeometry)
                delegate.SetGeometry(models.study.GetGeometry(0));
            QImage canvas(300, 200, QImage::Format_RGB32);
            // Black differs from the colours expected below, so a spot the delegate left unpainted
            // does not pass for background.
            canvas.fill(Qt::black);
            option.rect = QRect(0, 0, 300, 200);
            {
                // The inner block destroys the painter, which ends the painting, before the canvas
                // is read.
                QPainter painter(&canvas);
                delegate.paint(&painter, option, model.index(row));
            }
            // The thumbnail (60 x 40 scaled to 150 high: 225 wide) sits at the bottom centre.
            const bool thumbnail = withGeometry && row == 1;
            // Centred in 300 pixels, the thumbnail covers columns 37 to 262 or so and rows 50 to
            // 199. The point (150, 190) is on it and (5, 190) is left of it.
            const QRgb bottom = canvas.pixel(150, 190);
            EXPECT_TRUE(PictureListViewTestNear(bottom, thumbnail ? qRgb(220, 30, 30) : base)) << withGeometry << row << std::hex << bottom;
            EXPECT_EQ(canvas.pixel(5, 190), base);
        }
    }
}
