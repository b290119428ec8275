#include "reports/implantreports.h"

#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenedrillguide.h"
#include "history/commandsset.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "measurements/measurementitems.h"
#include "measurements/referencepointmeasurement.h"
#include "reports/reportpage.h"
#include "reports/scenepictures.h"
#include "studies/study.h"
#include "utils/stringconversions.h"

#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QTextOption>
#include <QTransform>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Mivo::Reports::DrawCentred;

// Switches the articulator rotation off for the renders and values that must not carry it.
constexpr int kGuideNoArticulatorMode = 100;

const QColor kGuideInk(71, 72, 88, 255);

const QString kGuideFont = QStringLiteral("Helvetica");

QString GuideTr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// The picture fitted into the box and drawn centred there.
QRect GuideFitted(QPainter& painter, const QImage& picture, const QRect& box)
{
    return Mivo::Reports::DrawFittedPicture(painter, picture, box.x(), box.y(), box.width(), box.height());
}

// A line that may carry a name typed by the user: centred on centreX while it fits between
// left and right, otherwise started at left in a font made smaller until it fits (down to
// two thirds of its size), and cut with an ellipsis when even that is too wide. Nothing is
// drawn outside the two, so the PDF holds no text hidden beyond the page's edge.
void DrawCentredClipped(QPainter& painter, int centreX, int baseline, int left, int right,
                        const QString& text)
{
    const QFont original = painter.font();
    const int room = right - left;
    int width = painter.fontMetrics().horizontalAdvance(text);
    if (width > room) {
        QFont font = original;
        const qreal smallest = original.pointSizeF() * 2.0 / 3.0;
        for (qreal size = original.pointSizeF() - 0.5; size >= smallest && width > room; size -= 0.5) {
            font.setPointSizeF(size);
            painter.setFont(font);
            width = painter.fontMetrics().horizontalAdvance(text);
        }
    }
    const QString shown = width > room ? painter.fontMetrics().elidedText(text, Qt::ElideRight, room) : text;
    width = painter.fontMetrics().horizontalAdvance(shown);
    int x = centreX - width / 2;
    if (x < left || x + width > right)
        x = left;
    painter.drawText(x, baseline, shown);
    painter.setFont(original);
}

// A long text word-wrapped into the box, in the painter's font made smaller until it fits
// there (down to 5 points), so that it never runs out of its box into the pictures below.
void DrawWrappedFitted(QPainter& painter, const QRect& box, const QString& text)
{
    const QFont original = painter.font();
    QFont font = original;
    const int flags = Qt::TextWordWrap;
    for (qreal size = original.pointSizeF(); size >= 5.0; size -= 0.5) {
        font.setPointSizeF(size);
        painter.setFont(font);
        const QRect needed = painter.fontMetrics().boundingRect(box, flags, text);
        if (needed.height() <= box.height() && needed.width() <= box.width())
            break;
    }
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawText(box, flags, text);
    painter.restore();
    painter.setFont(original);
}

QString SizeText(double value)
{
    return QString::fromStdString(Mivo::Utils::FloatToString(static_cast<float>(value), 2)) +
           QStringLiteral(" mm");
}

// The drilling protocol of one run: page geometry, pictures and texts.
class DrillGuidePainter
{
public:
    DrillGuidePainter(QPainter& painter, int width, int height, int pageCount, const QString& patientName,
                      const QString& patientText)
        : painter(painter), W(width), H(height), A(height / 20), B(height / 10), G(B + A), C(width / 2),
          M(width / 20), F(height - height / 40), pageCount(pageCount),
          logo(QStringLiteral(":/resources/report_logo.png")),
          icon(QStringLiteral(":/resources/report_icon.png")),
          explanation(QStringLiteral(":/resources/drillguidereport_explanation.png"))
    {
        clientLines[0] =
            QCoreApplication::translate("MainWindow", "Client name") + QStringLiteral(" : ") + patientName;
        clientLines[1] = QCoreApplication::translate("MainWindow", "Creation date") + QStringLiteral(" : ") +
                         QDate::currentDate().toString(Qt::TextDate);
        clientLines[2] = QCoreApplication::translate("MainWindow", "Client reference") +
                         QStringLiteral(" : ") + patientText;
    }

    void Cover()
    {
        const int y0 = H / 2 - 2 * B;
        GuideFitted(painter, logo, QRect(0, y0, W, B));
        const int y1 = y0 + G;
        painter.setFont(QFont(kGuideFont, 12, QFont::Normal, true));
        DrawCentred(painter, C, y1, QCoreApplication::translate("MainWindow", "creators of"));
        const int y2 = y1 + 5 + painter.fontMetrics().height();
        painter.setFont(QFont(kGuideFont, 14, QFont::Bold, false));
        DrawCentred(painter, C, y2, Mivo::Reports::ApplicationName());
        // The icon's box starts on the name's baseline; its top is kept below the name's
        // descenders.
        const int below = painter.fontMetrics().descent() + 1;
        GuideFitted(painter, icon, QRect(0, y2 + below, W, B - below));
        const int y3 = y2 + G;
        DrawCentred(painter, C, y3, QCoreApplication::translate("MainWindow", "DRILLING PROTOCOL"));
        int y = y3 + 2 * painter.fontMetrics().height();
        painter.setFont(QFont(kGuideFont, 14, QFont::Normal, false));
        const int h = painter.fontMetrics().height();
        for (int i = 0; i < 3; ++i) {
            DrawCentredClipped(painter, C, y, M, W - M, clientLines[i]);
            y += 5 + h;
        }
        painter.setFont(QFont(kGuideFont, 8, QFont::Normal, true));
        DrawWrappedFitted(painter, QRect(QPoint(M, H - (3 * H) / 20), QPoint(W - M, H - A)),
                          Mivo::Reports::DisclaimerText());
        painter.setFont(QFont(kGuideFont, 8, QFont::Bold, false));
        Footer(1);
    }

    // The client lines of a later page; their line height is h and the last baseline yc.
    void ClientLines()
    {
        painter.setFont(QFont(kGuideFont, 10, QFont::Normal, false));
        h = painter.fontMetrics().height();
        for (int i = 0; i < 3; ++i) {
            yc = A + i * (h + 5);
            DrawCentredClipped(painter, C + M, yc, TextLeft(), W - M, clientLines[i]);
        }
    }

    // Logo, "creators of", the application name and the icon at the left of a later page;
    // ya is left below the name.
    void LogoBlock()
    {
        const QRect drawn = GuideFitted(painter, logo, QRect(M, A, W / 8, B));
        const int xl = (drawn.left() + drawn.right()) / 2;
        const int y7 = G + 5 + painter.fontMetrics().height();
        painter.setFont(QFont(kGuideFont, 10, QFont::Normal, true));
        DrawCentred(painter, xl, y7, QCoreApplication::translate("MainWindow", "creators of"));
        ya = y7 + 5 + painter.fontMetrics().height();
        painter.setFont(QFont(kGuideFont, 12, QFont::Bold, false));
        DrawCentred(painter, xl, ya, Mivo::Reports::ApplicationName());
        const int below = painter.fontMetrics().descent() + 1;
        GuideFitted(painter, icon, QRect(M, ya + below, W / 8, B - below));
    }

    // The explanation picture at the lower right, the disclaimer beside it, and the footer.
    void BottomBand(int pageNumber)
    {
        const QRect rect = BandRect();
        if (!explanation.isNull())
            painter.drawImage(rect, explanation);
        painter.setFont(QFont(kGuideFont, 8, QFont::Normal, true));
        DrawWrappedFitted(painter, QRect(QPoint(M, rect.top()), QPoint(M + (C - M), rect.bottom())),
                          Mivo::Reports::DisclaimerText());
        painter.setFont(QFont(kGuideFont, 8, QFont::Bold, true));
        Footer(pageNumber);
    }

    void Title(const QString& title)
    {
        painter.setFont(QFont(kGuideFont, 8, QFont::Bold, true));
        DrawCentred(painter, C + M, yc + 4 * h + 5, title);
    }

    // The report's lines below the client lines, the first two line heights under them.
    void Lines(const QStringList& lines)
    {
        painter.setFont(QFont(kGuideFont, 10, QFont::Normal, false));
        int y = yc + 2 * h + 5;
        for (const QString& line : lines) {
            DrawCentredClipped(painter, C + M, y, TextLeft(), W - M, line);
            y += h + 5;
        }
    }

    // The overview's 2 x 2 grid box of a render, and the large box of a page's picture. Both
    // end above the bottom band: the two grid rows share the room left there, and the page's
    // picture is cut short to it, so no picture covers the disclaimer or the explanation.
    QRect GridBox(int column, int y) const
    {
        const int rowHeight = std::min(H / 4 - H / 40, (BandTop() - GridTop()) / 2);
        return QRect(column == 0 ? 2 * (W / 80) : C, y, C - W / 40, std::max(0, rowHeight));
    }
    QRect PictureBox() const
    {
        const int top = ya + B;
        return QRect(M, top, W - W / 10, std::max(0, std::min((3 * H) / 6, BandTop() - top)));
    }
    int GridTop() const { return ya + G; }

private:
    // The explanation picture's place: fitted into its box at the lower right and moved down
    // onto the bottom margin.
    QRect BandRect() const
    {
        const int bw2 = C - W / 10;
        const int bh2 = H / 4;
        QRect rect(M + C, H - bh2, bw2, bh2);
        if (!explanation.isNull())
            rect = Mivo::Reports::FitPicture(rect.x(), rect.y(), rect.width(), rect.height(),
                                             explanation.width(), explanation.height(), 1.0f);
        rect.moveTop(H - A - rect.height());
        return rect;
    }
    // The lowest a picture may reach: a small gap above the band.
    int BandTop() const { return BandRect().top() - H / 100; }

    void Footer(int pageNumber)
    {
        DrawCentred(painter, C, F, Mivo::Reports::PageNumberText(pageNumber, pageCount));
    }
    // Texts of the right column never run into the logo block at the left.
    int TextLeft() const { return M + W / 8; }

    QPainter& painter;
    const int W, H, A, B, G, C, M, F;
    const int pageCount;
    const QImage logo, icon, explanation;
    QString clientLines[3];
    int h = 0;
    int yc = 0;
    int ya = 0;
};

// The lines of an implant's page: its library entry, its body and its drilling tool (the
// scene's insert when the implant has no tool of its own).
QStringList ImplantLines(const Mivo::Implants::Implant& implant, const Mivo::Geometry::Geometry& scene)
{
    const Mivo::Implants::ImplantSettings* settings = implant.GetSettings();
    QStringList lines;
    const QString separator = QStringLiteral(" : ");
    lines << QCoreApplication::translate("MainWindow", "Producer") + separator +
                 (settings ? QString::fromStdWString(settings->producer) : QString());
    lines << QCoreApplication::translate("MainWindow", "Line") + separator +
                 (settings ? QString::fromStdWString(settings->line) : QString());
    lines << QCoreApplication::translate("MainWindow", "Implant") + separator +
                 QString::fromStdWString(implant.GetParameters().name);
    const Mivo::Implants::ImplantLayer* body = settings ? settings->GetLayer(0) : nullptr;
    const Mivo::Implants::ImplantLayer* tool = settings ? settings->GetLayer(2) : nullptr;
    double bodyOffset = 0.0;
    double bodyHeight = 0.0;
    if (body) {
        bodyOffset = body->offset;
        bodyHeight = body->GetHeight();
        lines << QCoreApplication::translate("MainWindow", "Implant diameter") + separator +
                     SizeText(2.0 * body->GetFirstRadius());
        lines << QCoreApplication::translate("MainWindow", "Implant height") + separator +
                     SizeText(bodyHeight);
    }
    if (tool && tool->numberOfSegments != 0) {
        const double stopper = bodyOffset + bodyHeight - tool->offset;
        lines << QCoreApplication::translate("MainWindow", "Tool diameter") + separator +
                     SizeText(2.0 * tool->GetFirstRadius());
        lines << QCoreApplication::translate("MainWindow", "Height to stopper") + separator +
                     SizeText(stopper > 0.0 ? stopper : 0.0);
    } else {
        lines << QCoreApplication::translate("MainWindow", "Tool diameter") + separator +
                     SizeText(scene.GetParameters().insertDiameter);
        lines << QCoreApplication::translate("MainWindow", "Height to stopper") + separator +
                     SizeText(scene.GetParameters().insertHeightToStopper);
    }
    return lines;
}

// The surgical-guide report of one run: boxes of the page and the render of one picture.
class SurgicalGuidePainter
{
public:
    SurgicalGuidePainter(QPainter& painter, Mivo::Reports::ScenePictures& pictures, int width, int height)
        : painter(painter), pictures(pictures), W(width), M(height / 20), U(height - 2 * (height / 20))
    {
    }

    QRect UpperThird() const { return QRect(0, M + U / 40, W, U / 3 - U / 40); }
    QRect MiddleThird() const { return QRect(0, M + U / 3 + U / 80, W, U / 3 - U / 40); }
    QRect LowerThird() const { return QRect(0, M + (2 * U) / 3, W, U / 3 - U / 40); }
    QRect UpperHalf() const { return QRect(0, M + U / 40, W, U / 2 - U / 40); }
    QRect LowerHalf() const { return QRect(0, M + U / 2, W, U / 2 - U / 40); }
    QRect Full() const { return QRect(0, M + U / 40, W, U - U / 20); }

    // The patient's journal number and name upward along the right edge, from a third of the
    // page's height up to its top margin: a longer text is drawn in a smaller font, down to
    // two thirds of its size, and then cut with an ellipsis.
    void Header(const QString& text)
    {
        painter.save();
        painter.translate(W - W / 30, U / 3);
        painter.rotate(-90.0);
        const int room = U / 3 - M;
        QFont font = painter.font();
        const qreal smallest = font.pointSizeF() * 2.0 / 3.0;
        for (qreal size = font.pointSizeF() - 0.5;
             size >= smallest && painter.fontMetrics().horizontalAdvance(text) > room; size -= 0.5) {
            font.setPointSizeF(size);
            painter.setFont(font);
        }
        painter.drawText(0, 0, painter.fontMetrics().elidedText(text, Qt::ElideRight, room));
        painter.restore();
    }

    // The pictures keep left of the header's strip along the right edge.
    QRect LeftOfHeader(const QRect& box) const
    {
        QRect kept = box;
        kept.setRight(std::min(box.right(), W - W / 30 - painter.fontMetrics().ascent() - W / 100));
        return kept;
    }

    // One picture from a preset into a box, turned a quarter left for the side views, and
    // enlarged by factor beyond the box where the page wants them to overlap.
    void Picture(int preset, const QRect& box, bool sideways, float factor)
    {
        QImage image = pictures.Render(preset, nullptr);
        if (image.isNull())
            return;
        const QImage turned =
            sideways ? image.transformed(QTransform().rotate(-90.0), Qt::SmoothTransformation) : image;
        image = QImage();
        const QRect kept = LeftOfHeader(box);
        const QRect rect = Mivo::Reports::FitPicture(kept.x(), kept.y(), kept.width(), kept.height(),
                                                     turned.width(), turned.height(), factor);
        painter.drawImage(rect, turned);
    }

private:
    QPainter& painter;
    Mivo::Reports::ScenePictures& pictures;
    const int W, M, U;
};

struct ReferenceTable
{
    const char* title;
    const char* subtitle;
    int value; // index into the six coordinates: 0..2 position, 3..5 offset (x, y, z)
};

} // namespace

namespace Mivo {
namespace Reports {

void PaintDrillGuideReport(QPrinter* printer, Studies::Study* study, const DrillGuideRequest& request,
                           ScenePictures* pictures)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!printer || !scene)
        return;
    // Everything the pictures need changed is taken back when the group is cancelled.
    History::CommandsSet group;
    scene->DrillGuide().SetShowImplantsSafetyZones(true, &group);

    // A copy: selecting and positioning must not be disturbed by a list that changes.
    const std::vector<Implants::Implant*> implants = scene->implants;
    const std::vector<Images::InternalImage*> images = scene->internalImages;
    int shownImplants = 0;
    for (const Implants::Implant* implant : implants)
        if (implant && implant->IsVisible())
            ++shownImplants;
    const int pageCount = 2 + shownImplants + static_cast<int>(images.size());

    const QRect paper = printer->paperRect(QPrinter::DevicePixel).toRect();
    QPainter painter;
    bool ready = false;
    if (painter.begin(printer)) {
        painter.setPen(kGuideInk);
        ready = pictures && pictures->Begin();
    }
    if (ready) {
        DrillGuidePainter page(painter, paper.width(), paper.height(), pageCount, request.patientName,
                               request.patientInformation);
        page.Cover();
        printer->newPage();

        // The overview: the models translucent, drill guides solid.
        page.ClientLines();
        page.Title(QCoreApplication::translate("MainWindow", "General overview of case"));
        page.LogoBlock();
        for (Geometry::GeometryGroup* each : scene->GetGeometryGroups())
            if (each)
                each->SetTransparencyInSet(0.8f, &group);
        for (Geometry::GeometryObject* object : scene->GetGeometryObjects())
            if (object && !object->IsInGroup())
                object->SetTransparencyInSet(
                    Geometry::GeometryObjectTypes::IsDrillGuide(object->GetType()) ? 1.0f : 0.8f, &group);
        const int presets[4] = {PresetLeft, PresetRight, PresetTop, PresetBottom};
        int rowTop = page.GridTop();
        int lastHeight = 0;
        for (int n = 0; n < 4; ++n) {
            if (n == 2)
                rowTop += lastHeight;
            const QImage image = pictures->Render(presets[n], nullptr);
            if (image.isNull())
                continue;
            const QImage copy = image.transformed(QTransform(), Qt::SmoothTransformation);
            lastHeight = GuideFitted(painter, copy, page.GridBox(n % 2, rowTop)).height();
        }
        page.BottomBand(2);

        int pageNumber = 3;
        for (size_t i = 0; i < implants.size(); ++i) {
            Implants::Implant* implant = implants[i];
            if (!implant || !implant->IsVisible())
                continue;
            printer->newPage();
            scene->DrillGuide().SelectImplant(static_cast<int>(i), &group);
            const QImage shot =
                pictures->PanoramicImplant(request.maxillaImplants.contains(static_cast<uint32_t>(i)));
            if (shot.isNull())
                continue;
            page.ClientLines();
            page.Lines(ImplantLines(*implant, *scene));
            page.LogoBlock();
            GuideFitted(painter, shot.transformed(QTransform(), Qt::SmoothTransformation), page.PictureBox());
            page.BottomBand(pageNumber++);
        }

        for (Images::InternalImage* picture : images) {
            printer->newPage();
            const QImage* image = picture ? picture->GetImage() : nullptr;
            if (!image || image->isNull())
                continue;
            page.ClientLines();
            page.Lines({QString::fromStdWString(picture->GetName())});
            page.LogoBlock();
            GuideFitted(painter, image->transformed(QTransform(), Qt::SmoothTransformation),
                        page.PictureBox());
            page.BottomBand(pageNumber++);
        }
    }
    if (ready)
        pictures->End();
    if (painter.isActive())
        painter.end();
    group.Cancel();
}

void PaintSurgicalGuideReport(QPrinter* printer, Studies::Study* study, const SurgicalGuideRequest& request,
                              ScenePictures* pictures)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!printer || !scene)
        return;
    // Every temporary change is recorded here and reverted at the end, never handed to the
    // undo history.
    std::unique_ptr<History::HistorySet> set(new History::HistorySet());
    const QRect paper = printer->paperRect(QPrinter::DevicePixel).toRect();
    const int W = paper.width();
    const int H = paper.height();
    const int M = H / 20;
    const int U = H - 2 * (H / 20);

    QPainter painter;
    bool ready = false;
    if (painter.begin(printer)) {
        painter.setPen(kGuideInk);
        ready = pictures && pictures->Begin();
    }
    if (ready) {
        SurgicalGuidePainter page(painter, *pictures, W, H);
        const QString header =
            request.journalNumber + QCoreApplication::translate("MainWindow", " - ") + request.patientName;
        auto side = [&](bool upper, bool lower, bool before, bool after) {
            ShowSurgicalGuideObjects(scene, set.get(), upper, lower, before, after);
        };
        auto threeViews = [&]() {
            page.Picture(PresetFront, page.MiddleThird(), true, 1.1f);
            page.Picture(PresetLeft, page.UpperThird(), true, 1.1f);
            page.Picture(PresetRight, page.LowerThird(), true, 1.1f);
        };

        // A page whose models the study does not have (no after-treatment models, say) is
        // left out: a sheet with nothing but its header tells the surgeon nothing.
        bool firstPage = true;
        auto beginPage = [&](bool upper, bool lower, bool before, bool after) {
            if (!AnySurgicalGuideObjects(scene, upper, lower, before, after))
                return false;
            if (!firstPage)
                printer->newPage();
            firstPage = false;
            page.Header(header);
            side(upper, lower, before, after);
            return true;
        };

        // 1: before treatment, without the articulator rotation.
        if (beginPage(true, true, true, false)) {
            const int mode = scene->GetParameters().virtualArticulatorMode;
            scene->Articulator().SetVirtualArticulatorMode(kGuideNoArticulatorMode, set.get(), true);
            threeViews();
            scene->Articulator().SetVirtualArticulatorMode(mode, set.get(), true);
        }

        // 2: after treatment.
        if (beginPage(true, true, false, true))
            threeViews();

        // 3: each jaw after treatment from its biting side.
        const bool upperAfter = AnySurgicalGuideObjects(scene, true, false, false, true);
        const bool lowerAfter = AnySurgicalGuideObjects(scene, false, true, false, true);
        if (beginPage(true, true, false, true)) {
            if (upperAfter) {
                side(true, false, false, true);
                page.Picture(PresetTop, page.UpperHalf(), false, 1.0f);
            }
            if (lowerAfter) {
                side(false, true, false, true);
                page.Picture(PresetBottom, page.LowerHalf(), false, 1.0f);
            }
        }

        // 4: the lower jaw before and after.
        if (beginPage(false, true, true, true)) {
            page.Picture(PresetFront, page.UpperHalf(), false, 1.0f);
            page.Picture(PresetBottom, page.LowerHalf(), false, 1.0f);
        }

        // 5: the same, the before-treatment items drawn without the articulator rotation.
        if (beginPage(false, true, true, true)) {
            const std::vector<Geometry::GeometryGroup*> groups = scene->GetGeometryGroups();
            const std::vector<Geometry::GeometryObject*> objects = scene->GetGeometryObjects();
            std::vector<bool> groupFlags;
            std::vector<bool> objectFlags;
            for (Geometry::GeometryGroup* group : groups) {
                groupFlags.push_back(group && group->GetParameters().followsBaseMatrix);
                if (group && group->GetParameters().beforeTreatment)
                    group->SetFollowsBaseMatrix(false, set.get());
            }
            for (Geometry::GeometryObject* object : objects) {
                objectFlags.push_back(object && object->GetParameters().followsBaseMatrix);
                if (object && object->GetParameters().beforeTreatment)
                    object->SetFollowsBaseMatrix(false, set.get());
            }
            page.Picture(PresetFront, page.UpperHalf(), false, 1.0f);
            page.Picture(PresetBottom, page.LowerHalf(), false, 1.0f);
            for (size_t i = 0; i < groups.size(); ++i)
                if (groups[i])
                    groups[i]->SetFollowsBaseMatrix(groupFlags[i], set.get());
            for (size_t i = 0; i < objects.size(); ++i)
                if (objects[i])
                    objects[i]->SetFollowsBaseMatrix(objectFlags[i], set.get());
        }

        // 6 and 7: the upper jaw before and after.
        if (beginPage(true, false, true, true)) {
            page.Picture(PresetFront, page.UpperHalf(), false, 1.0f);
            page.Picture(PresetTop, page.LowerHalf(), false, 1.0f);
        }
        if (beginPage(true, false, true, true)) {
            page.Picture(PresetLeft, page.UpperHalf(), true, 1.0f);
            page.Picture(PresetRight, page.LowerHalf(), true, 1.0f);
        }

        // 8: both jaws after treatment from the front.
        if (beginPage(true, true, false, true))
            page.Picture(PresetFront, page.Full(), false, 1.0f);

        // 9 and 10: the sides square on, then turned by 45 degrees.
        for (float tilt : {0.0f, 45.0f}) {
            if (!beginPage(true, true, false, true))
                continue;
            pictures->SetSideViewTilt(tilt);
            page.Picture(PresetLeft, page.UpperHalf(), true, 1.0f);
            page.Picture(PresetRight, page.LowerHalf(), true, 1.0f);
            pictures->SetSideViewTilt(0.0f);
        }

        // 11 and 12: the reference points against the three reference planes.
        static const wchar_t* const kUpperNames[7] = {L"16", L"13", L"11", L"A", L"21", L"23", L"26"};
        static const wchar_t* const kLowerNames[7] = {L"46", L"43", L"41", L"B", L"31", L"33", L"36"};
        Measurements::ReferencePointMeasurement* upperPoints[7];
        Measurements::ReferencePointMeasurement* lowerPoints[7];
        for (int j = 0; j < 7; ++j) {
            upperPoints[j] = dynamic_cast<Measurements::ReferencePointMeasurement*>(
                FindReferencePoint(scene, kUpperNames[j]));
            lowerPoints[j] = dynamic_cast<Measurements::ReferencePointMeasurement*>(
                FindReferencePoint(scene, kLowerNames[j]));
        }
        auto valueOf = [](const Measurements::ReferencePointMeasurement* point, int which) {
            if (!point)
                return std::string();
            float v[6];
            point->GetCoordinates(v[0], v[1], v[2], v[3], v[4], v[5]);
            return Utils::FloatToString(v[which], 2) + " mm";
        };
        auto drawTable = [&](int k, const ReferenceTable& table) {
            std::vector<std::vector<std::string>> rows(5, std::vector<std::string>(7));
            for (int j = 0; j < 7; ++j) {
                rows[0][j] = QString::fromWCharArray(kUpperNames[j]).toStdString();
                rows[4][j] = QString::fromWCharArray(kLowerNames[j]).toStdString();
                rows[1][j] = valueOf(upperPoints[j], table.value);
            }
            Geometry::Geometry* active = study->GetActiveGeometry();
            const int ownMode = active ? active->GetParameters().virtualArticulatorMode : 0;
            if (active)
                active->Articulator().SetVirtualArticulatorMode(kGuideNoArticulatorMode, set.get(), true);
            for (int j = 0; j < 7; ++j)
                rows[2][j] = valueOf(lowerPoints[j], table.value);
            if (active)
                active->Articulator().SetVirtualArticulatorMode(ownMode, set.get(), true);
            for (int j = 0; j < 7; ++j)
                rows[3][j] = valueOf(lowerPoints[j], table.value);
            const QByteArray title = GuideTr(table.title).toLatin1();
            const QByteArray subtitle = table.subtitle[0] ? GuideTr(table.subtitle).toLatin1() : QByteArray();
            DrawTable(painter, W / 10, M + (k * U) / 5, (4 * W) / 5, U / 5, rows, title.toStdString(),
                      subtitle.toStdString());
        };
        auto tablePage = [&](const ReferenceTable(&tables)[3]) {
            if (!firstPage)
                printer->newPage();
            firstPage = false;
            painter.drawText(W / 20, M + U / 20,
                             QCoreApplication::translate("MainWindow", "Patient name: ") +
                                 request.patientName);
            painter.drawText(W / 20, M + U / 20 + U / 35,
                             QCoreApplication::translate("MainWindow", "Journal number: ") +
                                 request.journalNumber);
            for (int k = 1; k <= 3; ++k)
                drawTable(k, tables[k - 1]);
        };
        static const ReferenceTable kChanges[3] = {
            {QT_TRANSLATE_NOOP("MainWindow",
                               "Vertical (y) changes relative to the Frankfort Horizontal Plane"),
             QT_TRANSLATE_NOOP("MainWindow", "(positive values towards coronal)"), 4},
            {QT_TRANSLATE_NOOP("MainWindow", "Sagittal (z) changes relative to the Frontal Plane"),
             QT_TRANSLATE_NOOP("MainWindow", "(positive values towards anterior)"), 5},
            {QT_TRANSLATE_NOOP("MainWindow", "Transverse (x) changes relative to the Mid-Sagittal Plane"),
             QT_TRANSLATE_NOOP("MainWindow", "(positive values towards left)"), 3}};
        static const ReferenceTable kDistances[3] = {
            {QT_TRANSLATE_NOOP("MainWindow",
                               "Vertical (y) distances relative to the Frankfort Horizontal Plane"),
             "", 1},
            {QT_TRANSLATE_NOOP("MainWindow", "Sagittal (z) distances relative to the Frontal Plane"), "", 2},
            {QT_TRANSLATE_NOOP("MainWindow", "Transverse (x) distances relative to the Mid-Sagittal Plane"),
             "", 0}};
        tablePage(kChanges);
        tablePage(kDistances);
    }
    if (ready)
        pictures->End();
    if (painter.isActive())
        painter.end();
    set->Toggle();
}

Measurements::Measurement* FindReferencePoint(Geometry::Geometry* scene, const std::wstring& name)
{
    if (!scene)
        return nullptr;
    for (Measurements::Measurement* measurement : Measurements::ItemsOf(scene).measurements) {
        if (dynamic_cast<Measurements::ReferencePointMeasurement*>(measurement) && measurement->name == name)
            return measurement;
    }
    return nullptr;
}

namespace {

// Whether an item belongs to the jaws and the treatment stages a page shows.
template <typename Parameters>
bool SurgicalGuideShows(const Parameters& p, bool upper, bool lower, bool before, bool after)
{
    const bool jaw = p.followsBaseMatrix ? lower : upper;
    return jaw && ((p.beforeTreatment && before) || (p.afterTreatment && after));
}

} // namespace

bool AnySurgicalGuideObjects(Geometry::Geometry* scene, bool upper, bool lower, bool before, bool after)
{
    if (!scene)
        return false;
    auto shown = [&](const auto& p) { return SurgicalGuideShows(p, upper, lower, before, after); };
    for (Geometry::GeometryGroup* group : scene->GetGeometryGroups())
        if (group && shown(group->GetParameters()))
            return true;
    for (Geometry::GeometryObject* object : scene->GetGeometryObjects())
        if (object && !object->IsInGroup() && shown(object->GetParameters()))
            return true;
    return false;
}

void ShowSurgicalGuideObjects(Geometry::Geometry* scene, History::HistorySet* set, bool upper, bool lower,
                              bool before, bool after)
{
    if (!scene)
        return;
    auto shown = [&](const auto& p, bool, bool) { return SurgicalGuideShows(p, upper, lower, before, after); };
    // Copies: making an item visible may notify observers that change the lists.
    const std::vector<Geometry::GeometryGroup*> groups = scene->GetGeometryGroups();
    for (Geometry::GeometryGroup* group : groups) {
        if (!group)
            continue;
        const auto& p = group->GetParameters();
        group->SetVisible(shown(p, p.beforeTreatment, p.afterTreatment), set);
    }
    const std::vector<Geometry::GeometryObject*> objects = scene->GetGeometryObjects();
    for (Geometry::GeometryObject* object : objects) {
        if (!object || object->IsInGroup())
            continue;
        const auto& p = object->GetParameters();
        object->SetVisible(shown(p, p.beforeTreatment, p.afterTreatment), set);
    }
}

void PaintGuideFooter(QPainter& painter, int x, int baseY, int pageWidth, int& pageNumber, int pageCount)
{
    const int B = baseY;
    const int W = pageWidth;
    const QRect notice(QPoint(x + W / 20, B - (2 * B) / 20), QPoint(W - W / 20, B - B / 80));
    painter.setFont(QFont(kGuideFont, 8, 50, true));
    painter.drawText(QRectF(notice), DisclaimerText(), QTextOption());
    painter.setFont(QFont(kGuideFont, 8, 75, true));
    DrawCentred(painter, W / 2, B + B / 80, PageNumberText(pageNumber, pageCount));
    ++pageNumber;
}

void PaintGuideHeader(QPainter& painter, int x, int& y, int pageHeight, int pageWidth,
                      const QString& patientName, const QString& clientReference, const QString& title,
                      const QImage& firstPicture, const QImage& secondPicture)
{
    const int W = pageWidth;
    const int H = pageHeight;
    painter.setFont(QFont(kGuideFont, 10, 50, false));
    const int h = painter.fontMetrics().height();
    // The text column sits right of the pictures, whatever the left edge.
    const int xc = W / 2 + W / 20;
    const int y0 = y;
    const int y1 = y0 + h + 5;
    const int y2 = y1 + h + 5;
    const int y3 = y2 + 2 * h + 5;
    DrawCentred(painter, xc, y0,
                QCoreApplication::translate("MainWindow", "Client name") + QStringLiteral(" : ") +
                    patientName);
    DrawCentred(painter, xc, y1,
                QCoreApplication::translate("MainWindow", "Creation date") + QStringLiteral(" : ") +
                    QDate::currentDate().toString(Qt::TextDate));
    DrawCentred(painter, xc, y2,
                QCoreApplication::translate("MainWindow", "Client reference") + QStringLiteral(" : ") +
                    clientReference);
    DrawCentred(painter, xc, y3, title);

    const int boxLeft = x + W / 20;
    const int boxWidth = W / 8;
    const int boxHeight = H / 10;
    const QRect first = DrawFittedPicture(painter, firstPicture, boxLeft, y0, boxWidth, boxHeight);
    y += H / 10;
    y += h + 5;

    const int cx = (first.left() + first.right()) / 2;
    painter.setFont(QFont(kGuideFont, 10, 50, true));
    DrawCentred(painter, cx, y, QCoreApplication::translate("MainWindow", "creators of"));
    y += painter.fontMetrics().height() + 5;
    painter.setFont(QFont(kGuideFont, 12, 75, false));
    DrawCentred(painter, cx, y, ApplicationName());

    DrawFittedPicture(painter, secondPicture, boxLeft, y, boxWidth, boxHeight);
    y += H / 10;
}

} // namespace Reports
} // namespace Mivo
