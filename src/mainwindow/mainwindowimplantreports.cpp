// The two reports of an implant plan: the drilling protocol (a cover, an overview of the
// case, a page per shown implant beside its panoramic view and a page per picture) and the
// surgical-guide report (ten pages of before and after renders and two pages of reference
// point tables). Both repaint everything at every request of the preview and leave the
// scene and its undo history as they found them.
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowprintroutines.h"

#include "applicationsettings/applicationsettings.h"
#include "components/baseviewwidget.h"
#include "components/drillguidedialog.h"
#include "components/glframebufferobject.h"
#include "components/glwidget.h"
#include "components/panoramicviewwidget.h"
#include "components/surgicalguidedialog.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "measurements/referencepointmeasurement.h"
#include "opengl/printrenderflags.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"
#include "utils/stringconversions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextOption>
#include <QTransform>

#include <algorithm>
#include <memory>

using Mivo::Components::GLFramebufferObject;
using Mivo::Components::GLWidget;
using Mivo::Components::PanoramicViewWidget;
using PrintRoutines::ApplicationName;
using PrintRoutines::CreateOffscreenRenderer;
using PrintRoutines::DrawCentred;
using PrintRoutines::RunPrintPreview;

namespace {

constexpr int kPresetFront = 0;
constexpr int kPresetLeft = 2;
constexpr int kPresetRight = 3;
constexpr int kPresetBottom = 4;
constexpr int kPresetTop = 5;
constexpr int kRenderSize = 900;
// Switches the articulator rotation off for the renders and values that must not carry it.
constexpr int kNoArticulatorMode = 100;

const QColor kInk(71, 72, 88, 255);

const QString kHelvetica = QStringLiteral("Helvetica");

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

// The picture fitted into the box and drawn centred there; the rectangle it took, or the
// box itself for an empty picture.
QRect DrawFitted(QPainter& painter, const QImage& picture, const QRect& box)
{
    if (picture.isNull())
        return box;
    const QRect rect = MainWindow::FitImageRect(box.x(), box.y(), box.width(), box.height(), picture.width(),
                                                picture.height(), 1.0f);
    painter.drawImage(rect, picture);
    return rect;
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
    return QString::fromStdString(Mivo::Utils::FloatToString(static_cast<float>(value), 2));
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
        clientLines[0] = MainWindow::tr("Client name") + QStringLiteral(" : ") + patientName;
        clientLines[1] = MainWindow::tr("Creation date") + QStringLiteral(" : ") +
                         QDate::currentDate().toString(Qt::TextDate);
        clientLines[2] = MainWindow::tr("Client reference") + QStringLiteral(" : ") + patientText;
    }

    void Cover()
    {
        const int y0 = H / 2 - 2 * B;
        DrawFitted(painter, logo, QRect(0, y0, W, B));
        const int y1 = y0 + G;
        painter.setFont(QFont(kHelvetica, 12, QFont::Normal, true));
        DrawCentred(painter, C, y1, MainWindow::tr("creators of"));
        const int y2 = y1 + 5 + painter.fontMetrics().height();
        painter.setFont(QFont(kHelvetica, 14, QFont::Bold, false));
        DrawCentred(painter, C, y2, ApplicationName());
        // The icon's box starts on the name's baseline; its top is kept below the name's
        // descenders.
        const int below = painter.fontMetrics().descent() + 1;
        DrawFitted(painter, icon, QRect(0, y2 + below, W, B - below));
        const int y3 = y2 + G;
        DrawCentred(painter, C, y3, MainWindow::tr("DRILLING PROTOCOL"));
        int y = y3 + 2 * painter.fontMetrics().height();
        painter.setFont(QFont(kHelvetica, 14, QFont::Normal, false));
        const int h = painter.fontMetrics().height();
        for (int i = 0; i < 3; ++i) {
            DrawCentredClipped(painter, C, y, M, W - M, clientLines[i]);
            y += 5 + h;
        }
        painter.setFont(QFont(kHelvetica, 8, QFont::Normal, true));
        DrawWrappedFitted(painter, QRect(QPoint(M, H - (3 * H) / 20), QPoint(W - M, H - A)),
                          Mivo::Reports::DisclaimerText());
        painter.setFont(QFont(kHelvetica, 8, QFont::Bold, false));
        Footer(1);
    }

    // The client lines of a later page; their line height is h and the last baseline yc.
    void ClientLines()
    {
        painter.setFont(QFont(kHelvetica, 10, QFont::Normal, false));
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
        const QRect drawn = DrawFitted(painter, logo, QRect(M, A, W / 8, B));
        const int xl = (drawn.left() + drawn.right()) / 2;
        const int y7 = G + 5 + painter.fontMetrics().height();
        painter.setFont(QFont(kHelvetica, 10, QFont::Normal, true));
        DrawCentred(painter, xl, y7, MainWindow::tr("creators of"));
        ya = y7 + 5 + painter.fontMetrics().height();
        painter.setFont(QFont(kHelvetica, 12, QFont::Bold, false));
        DrawCentred(painter, xl, ya, ApplicationName());
        const int below = painter.fontMetrics().descent() + 1;
        DrawFitted(painter, icon, QRect(M, ya + below, W / 8, B - below));
    }

    // The explanation picture at the lower right, the disclaimer beside it, and the footer.
    void BottomBand(int pageNumber)
    {
        const QRect rect = BandRect();
        if (!explanation.isNull())
            painter.drawImage(rect, explanation);
        painter.setFont(QFont(kHelvetica, 8, QFont::Normal, true));
        DrawWrappedFitted(painter, QRect(QPoint(M, rect.top()), QPoint(M + (C - M), rect.bottom())),
                          Mivo::Reports::DisclaimerText());
        painter.setFont(QFont(kHelvetica, 8, QFont::Bold, true));
        Footer(pageNumber);
    }

    void Title(const QString& title)
    {
        painter.setFont(QFont(kHelvetica, 8, QFont::Bold, true));
        DrawCentred(painter, C + M, yc + 4 * h + 5, title);
    }

    // The report's lines below the client lines, the first two line heights under them.
    void Lines(const QStringList& lines)
    {
        painter.setFont(QFont(kHelvetica, 10, QFont::Normal, false));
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
            rect = MainWindow::FitImageRect(rect.x(), rect.y(), rect.width(), rect.height(),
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

// One render of the active scene from a preset with the print switches of the reports;
// null when the renderer made none.
std::unique_ptr<QImage> RenderPreset(GLFramebufferObject& renderer, Mivo::Studies::Study* study, int preset,
                                     bool keepWhite)
{
    Mivo::OpenGL::PrintRenderFlags& flags = Mivo::OpenGL::GetPrintRenderFlags();
    flags.whiteBackground = true;
    flags.transparentClear = true;
    flags.forceOrthographic = true;
    Mivo::OpenGL::BeginTileRendering(kRenderSize, kRenderSize, kRenderSize, kRenderSize);
    renderer.SetStudy(study);
    renderer.SetView(preset);
    float pixelsPerMm = 0.0f;
    std::unique_ptr<QImage> image(renderer.ScreenShot(renderer.width(), renderer.height(), &pixelsPerMm));
    flags.transparentClear = false;
    flags.forceOrthographic = false;
    if (!keepWhite)
        flags.whiteBackground = false;
    if (image && image->isNull())
        image.reset();
    return image;
}

// The lines of an implant's page: its library entry, its body and its drilling tool (the
// scene's insert when the implant has no tool of its own).
QStringList ImplantLines(const Mivo::Implants::Implant& implant, const Mivo::Geometry::Geometry& scene)
{
    const Mivo::Implants::ImplantSettings* settings = implant.GetSettings();
    QStringList lines;
    const QString separator = QStringLiteral(" : ");
    lines << MainWindow::tr("Producer") + separator +
                 (settings ? QString::fromStdWString(settings->producer) : QString());
    lines << MainWindow::tr("Line") + separator +
                 (settings ? QString::fromStdWString(settings->line) : QString());
    lines << MainWindow::tr("Implant") + separator + QString::fromStdWString(implant.GetParameters().name);
    const Mivo::Implants::ImplantLayer* body = settings ? settings->GetLayer(0) : nullptr;
    const Mivo::Implants::ImplantLayer* tool = settings ? settings->GetLayer(2) : nullptr;
    double bodyOffset = 0.0;
    double bodyHeight = 0.0;
    if (body) {
        bodyOffset = body->offset;
        bodyHeight = body->GetHeight();
        lines << MainWindow::tr("Implant diameter") + separator + SizeText(2.0 * body->GetFirstRadius());
        lines << MainWindow::tr("Implant height") + separator + SizeText(bodyHeight);
    }
    if (tool && tool->numberOfSegments != 0) {
        const double stopper = bodyOffset + bodyHeight - tool->offset;
        lines << MainWindow::tr("Tool diameter") + separator + SizeText(2.0 * tool->GetFirstRadius());
        lines << MainWindow::tr("Height to stopper") + separator + SizeText(stopper > 0.0 ? stopper : 0.0);
    } else {
        lines << MainWindow::tr("Tool diameter") + separator + SizeText(scene.GetParameters().insertDiameter);
        lines << MainWindow::tr("Height to stopper") + separator +
                     SizeText(scene.GetParameters().insertHeightToStopper);
    }
    return lines;
}

} // namespace

void MainWindow::CreateImplantReportActions()
{
    if (PrintDrillGuideAction)
        return;
    PrintDrillGuideAction = new QAction(tr("Drill guide report"), this);
    PrintDrillGuideAction->setObjectName(QStringLiteral("PrintDrillGuideAction"));
    connect(PrintDrillGuideAction, &QAction::triggered, this, &MainWindow::PrintDrillGuideActionTriggered);
    PrintSurgicalGuideAction = new QAction(tr("Surgical guide report"), this);
    PrintSurgicalGuideAction->setObjectName(QStringLiteral("PrintSurgicalGuideAction"));
    connect(PrintSurgicalGuideAction, &QAction::triggered, this,
            &MainWindow::PrintSurgicalGuideActionTriggered);

    QMenu* print = findChild<QMenu*>(QStringLiteral("PrintMenu"));
    if (!print)
        return;
    print->addSeparator();
    print->addAction(PrintDrillGuideAction);
    print->addAction(PrintSurgicalGuideAction);
    // Both report on the active scene of an open study; their texts follow the language.
    connect(print, &QMenu::aboutToShow, this, [this]() {
        PrintDrillGuideAction->setText(tr("Drill guide report"));
        PrintSurgicalGuideAction->setText(tr("Surgical guide report"));
        const bool hasScene = study && study->GetActiveGeometry();
        PrintDrillGuideAction->setEnabled(hasScene);
        PrintSurgicalGuideAction->setEnabled(hasScene);
    });
}

void MainWindow::SetSurgicalGuideVisibility(Mivo::History::HistorySet* set, bool upper, bool lower,
                                            bool before, bool after)
{
    ShowSurgicalGuideObjects(set, upper, lower, before, after);
}

void MainWindow::PrintDrillGuideActionTriggered()
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    std::unique_ptr<Mivo::Components::DrillGuideDialog> dialog(new Mivo::Components::DrillGuideDialog(this));
    dialog->FillImplantList(scene);
    if (dialog->exec() != QDialog::Accepted)
        return;
    std::vector<unsigned> ticked;
    dialog->GetSelectedImplants(ticked);
    drillGuideImplantIds.clear();
    for (unsigned index : ticked)
        drillGuideImplantIds << index;
    reportPatientName = dialog->GetPatientName();
    drillGuidePatientInformation = dialog->GetPatientInfo();

    // The implant pages show the panoramic layout as it is on screen.
    SwitchLayoutWithUndo(GetLayoutWidget(PanoramicViewIndex));
    QCoreApplication::processEvents();
    RepaintViews();
    QCoreApplication::processEvents();
    RunPrintPreview(this, tr("Drill guide report"), &MainWindow::paintRequestedPrintDrillGuide, false);
}

void MainWindow::PrintSurgicalGuideActionTriggered()
{
    if (!study)
        return;
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    std::unique_ptr<Mivo::Components::SurgicalGuideDialog> dialog(
        new Mivo::Components::SurgicalGuideDialog(this));
    dialog->FillObjectLists(scene);
    if (dialog->exec() == QDialog::Accepted) {
        std::vector<uint32_t> ids;
        dialog->GetLowerJawObjectIds(ids);
        lowerJawObjectIds = QList<uint32_t>(ids.begin(), ids.end());
        dialog->GetBeforeTreatmentObjectIds(ids);
        beforeTreatmentObjectIds = QList<uint32_t>(ids.begin(), ids.end());
        dialog->GetAfterTreatmentObjectIds(ids);
        afterTreatmentObjectIds = QList<uint32_t>(ids.begin(), ids.end());
        reportPatientName = dialog->GetPatientName();
        surgicalGuideSecondText = dialog->GetClientReference();
        planTypeMaxilla = dialog->IsMaxillaChecked();
        planTypeMandible = dialog->IsMandibleChecked();
        planTypeBoth = dialog->IsBothJawsChecked();

        if (scene) {
            // The three answers become the items' own flags, as one undo step.
            auto* set = new Mivo::History::HistorySet();
            const std::vector<Mivo::Geometry::GeometryGroup*> groups = scene->GetGeometryGroups();
            for (Mivo::Geometry::GeometryGroup* group : groups) {
                if (!group)
                    continue;
                const uint32_t id = static_cast<uint32_t>(group->GetId());
                group->SetFollowsBaseMatrix(lowerJawObjectIds.contains(id), set);
                group->SetBeforeTreatment(beforeTreatmentObjectIds.contains(id), set);
                group->SetAfterTreatment(afterTreatmentObjectIds.contains(id), set);
            }
            const std::vector<Mivo::Geometry::GeometryObject*> objects = scene->GetGeometryObjects();
            for (Mivo::Geometry::GeometryObject* object : objects) {
                if (!object)
                    continue;
                const uint32_t id = static_cast<uint32_t>(object->GetType());
                object->SetFollowsBaseMatrix(lowerJawObjectIds.contains(id), set);
                object->SetBeforeTreatment(beforeTreatmentObjectIds.contains(id), set);
                object->SetAfterTreatment(afterTreatmentObjectIds.contains(id), set);
            }
            Mivo::History::HistoryManager::Instance().AddSet(set);
        }
        RunPrintPreview(this, tr("Surgical guide report"), &MainWindow::paintRequestedPrintSurgicalGuide,
                        false);
    }
    dialog.reset();
    UpdateActions();
    RepaintViews();
}

void MainWindow::paintRequestedPrintDrillGuide(QPrinter* printer)
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!printer || !scene)
        return;
    // Everything the pictures need changed is taken back when the group is cancelled.
    Mivo::History::CommandsSet group;
    scene->SetShowImplantsSafetyZones(true, &group);

    // A copy: selecting and positioning must not be disturbed by a list that changes.
    const std::vector<Mivo::Implants::Implant*> implants = scene->implants;
    const std::vector<Mivo::Images::InternalImage*> pictures = scene->internalImages;
    int shownImplants = 0;
    for (const Mivo::Implants::Implant* implant : implants)
        if (implant && implant->IsVisible())
            ++shownImplants;
    const int pageCount = 2 + shownImplants + static_cast<int>(pictures.size());

    const QRect paper = printer->paperRect(QPrinter::DevicePixel).toRect();
    const int W = paper.width();
    const int H = paper.height();
    QPainter painter;
    std::unique_ptr<GLFramebufferObject> renderer;
    if (painter.begin(printer)) {
        painter.setPen(kInk);
        renderer = CreateOffscreenRenderer(kRenderSize, kPresetFront);
    }
    if (renderer) {
        DrillGuidePainter page(painter, W, H, pageCount, reportPatientName, drillGuidePatientInformation);
        page.Cover();
        printer->newPage();

        // The overview: the models translucent, drill guides solid.
        page.ClientLines();
        page.Title(tr("General overview of case"));
        page.LogoBlock();
        for (Mivo::Geometry::GeometryGroup* each : scene->GetGeometryGroups())
            if (each)
                each->SetTransparencyInSet(0.8f, &group);
        for (Mivo::Geometry::GeometryObject* object : scene->GetGeometryObjects())
            if (object && !object->IsInGroup())
                object->SetTransparencyInSet(
                    Mivo::Geometry::GeometryObjectTypes::IsDrillGuide(object->GetType()) ? 1.0f : 0.8f,
                    &group);
        const int presets[4] = {kPresetLeft, kPresetRight, kPresetTop, kPresetBottom};
        int rowTop = page.GridTop();
        int lastHeight = 0;
        for (int n = 0; n < 4; ++n) {
            if (n == 2)
                rowTop += lastHeight;
            std::unique_ptr<QImage> image = RenderPreset(*renderer, study, presets[n], false);
            if (!image)
                continue;
            const QImage copy = image->transformed(QTransform(), Qt::SmoothTransformation);
            lastHeight = DrawFitted(painter, copy, page.GridBox(n % 2, rowTop)).height();
        }
        page.BottomBand(2);

        int pageNumber = 3;
        auto* panoramic = qobject_cast<PanoramicViewWidget*>(GetLayoutWidget(PanoramicViewIndex));
        for (size_t i = 0; i < implants.size(); ++i) {
            Mivo::Implants::Implant* implant = implants[i];
            if (!implant || !implant->IsVisible())
                continue;
            printer->newPage();
            scene->SelectImplant(static_cast<int>(i), &group);
            if (!panoramic)
                continue;
            if (drillGuideImplantIds.contains(static_cast<uint32_t>(i)))
                panoramic->ImplantPositioningMaxillaTriggered();
            else
                panoramic->ImplantPositioningMandibleTriggered();
            std::unique_ptr<QImage> shot(
                panoramic->ScreenShot(panoramic->GetScreenShotWidth(), panoramic->GetScreenShotHeight()));
            if (!shot || shot->isNull())
                continue;
            page.ClientLines();
            page.Lines(ImplantLines(*implant, *scene));
            page.LogoBlock();
            DrawFitted(painter, shot->transformed(QTransform(), Qt::SmoothTransformation), page.PictureBox());
            shot.reset();
            page.BottomBand(pageNumber++);
        }

        for (Mivo::Images::InternalImage* picture : pictures) {
            printer->newPage();
            const QImage* image = picture ? picture->GetImage() : nullptr;
            if (!image || image->isNull())
                continue;
            page.ClientLines();
            page.Lines({QString::fromStdWString(picture->GetName())});
            page.LogoBlock();
            DrawFitted(painter, image->transformed(QTransform(), Qt::SmoothTransformation),
                       page.PictureBox());
            page.BottomBand(pageNumber++);
        }
    }
    renderer.reset();
    if (painter.isActive())
        painter.end();
    group.Cancel();
}

namespace {

// The surgical-guide report of one run: boxes of the page and the render of one picture.
class SurgicalGuidePainter
{
public:
    SurgicalGuidePainter(QPainter& painter, GLFramebufferObject& renderer, Mivo::Studies::Study* study,
                         int width, int height)
        : painter(painter), renderer(renderer), study(study), W(width), M(height / 20),
          U(height - 2 * (height / 20))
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
        std::unique_ptr<QImage> image = RenderPreset(renderer, study, preset, true);
        if (!image)
            return;
        QImage turned = sideways ? image->transformed(QTransform().rotate(-90.0), Qt::SmoothTransformation)
                                 : image->copy();
        image.reset();
        const QRect kept = LeftOfHeader(box);
        const QRect rect = MainWindow::FitImageRect(kept.x(), kept.y(), kept.width(), kept.height(),
                                                    turned.width(), turned.height(), factor);
        painter.drawImage(rect, turned);
    }

private:
    QPainter& painter;
    GLFramebufferObject& renderer;
    Mivo::Studies::Study* study;
    const int W, M, U;
};

struct ReferenceTable
{
    const char* title;
    const char* subtitle;
    int value; // index into the six coordinates: 0..2 position, 3..5 offset (x, y, z)
};

} // namespace

void MainWindow::paintRequestedPrintSurgicalGuide(QPrinter* printer)
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!printer || !scene)
        return;
    // Every temporary change is recorded here and reverted at the end, never handed to the
    // undo history.
    std::unique_ptr<Mivo::History::HistorySet> set(new Mivo::History::HistorySet());
    const QRect paper = printer->paperRect(QPrinter::DevicePixel).toRect();
    const int W = paper.width();
    const int H = paper.height();
    const int M = H / 20;
    const int U = H - 2 * (H / 20);

    QPainter painter;
    std::unique_ptr<GLFramebufferObject> renderer;
    if (painter.begin(printer)) {
        painter.setPen(kInk);
        renderer = CreateOffscreenRenderer(kRenderSize, kPresetFront);
    }
    if (renderer) {
        SurgicalGuidePainter page(painter, *renderer, study, W, H);
        const QString header = surgicalGuideSecondText + tr(" - ") + reportPatientName;
        auto side = [&](bool upper, bool lower, bool before, bool after) {
            SetSurgicalGuideVisibility(set.get(), upper, lower, before, after);
        };
        auto threeViews = [&]() {
            page.Picture(kPresetFront, page.MiddleThird(), true, 1.1f);
            page.Picture(kPresetLeft, page.UpperThird(), true, 1.1f);
            page.Picture(kPresetRight, page.LowerThird(), true, 1.1f);
        };

        // 1: before treatment, without the articulator rotation.
        page.Header(header);
        side(true, true, true, false);
        const int mode = scene->GetParameters().virtualArticulatorMode;
        scene->SetVirtualArticulatorMode(kNoArticulatorMode, set.get(), true);
        threeViews();
        scene->SetVirtualArticulatorMode(mode, set.get(), true);

        // 2: after treatment.
        printer->newPage();
        page.Header(header);
        side(true, true, false, true);
        threeViews();

        // 3: each jaw after treatment from its biting side.
        printer->newPage();
        page.Header(header);
        side(true, false, false, true);
        page.Picture(kPresetTop, page.UpperHalf(), false, 1.0f);
        side(false, true, false, true);
        page.Picture(kPresetBottom, page.LowerHalf(), false, 1.0f);

        // 4: the lower jaw before and after.
        printer->newPage();
        page.Header(header);
        side(false, true, true, true);
        page.Picture(kPresetFront, page.UpperHalf(), false, 1.0f);
        page.Picture(kPresetBottom, page.LowerHalf(), false, 1.0f);

        // 5: the same, the before-treatment items drawn without the articulator rotation.
        printer->newPage();
        page.Header(header);
        side(false, true, true, true);
        const std::vector<Mivo::Geometry::GeometryGroup*> groups = scene->GetGeometryGroups();
        const std::vector<Mivo::Geometry::GeometryObject*> objects = scene->GetGeometryObjects();
        std::vector<bool> groupFlags;
        std::vector<bool> objectFlags;
        for (Mivo::Geometry::GeometryGroup* group : groups) {
            groupFlags.push_back(group && group->GetParameters().followsBaseMatrix);
            if (group && group->GetParameters().beforeTreatment)
                group->SetFollowsBaseMatrix(false, set.get());
        }
        for (Mivo::Geometry::GeometryObject* object : objects) {
            objectFlags.push_back(object && object->GetParameters().followsBaseMatrix);
            if (object && object->GetParameters().beforeTreatment)
                object->SetFollowsBaseMatrix(false, set.get());
        }
        page.Picture(kPresetFront, page.UpperHalf(), false, 1.0f);
        page.Picture(kPresetBottom, page.LowerHalf(), false, 1.0f);
        for (size_t i = 0; i < groups.size(); ++i)
            if (groups[i])
                groups[i]->SetFollowsBaseMatrix(groupFlags[i], set.get());
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i])
                objects[i]->SetFollowsBaseMatrix(objectFlags[i], set.get());

        // 6 and 7: the upper jaw before and after.
        printer->newPage();
        page.Header(header);
        side(true, false, true, true);
        page.Picture(kPresetFront, page.UpperHalf(), false, 1.0f);
        page.Picture(kPresetTop, page.LowerHalf(), false, 1.0f);
        printer->newPage();
        page.Header(header);
        side(true, false, true, true);
        page.Picture(kPresetLeft, page.UpperHalf(), true, 1.0f);
        page.Picture(kPresetRight, page.LowerHalf(), true, 1.0f);

        // 8: both jaws after treatment from the front.
        printer->newPage();
        page.Header(header);
        side(true, true, false, true);
        page.Picture(kPresetFront, page.Full(), false, 1.0f);

        // 9 and 10: the sides square on, then turned by 45 degrees.
        for (float tilt : {0.0f, 45.0f}) {
            printer->newPage();
            page.Header(header);
            side(true, true, false, true);
            renderer->SetSideViewTilt(tilt);
            page.Picture(kPresetLeft, page.UpperHalf(), true, 1.0f);
            page.Picture(kPresetRight, page.LowerHalf(), true, 1.0f);
            renderer->SetSideViewTilt(0.0f);
        }

        // 11 and 12: the reference points against the three reference planes.
        static const wchar_t* const kUpperNames[7] = {L"16", L"13", L"11", L"A", L"21", L"23", L"26"};
        static const wchar_t* const kLowerNames[7] = {L"46", L"43", L"41", L"B", L"31", L"33", L"36"};
        Mivo::Measurements::ReferencePointMeasurement* upperPoints[7];
        Mivo::Measurements::ReferencePointMeasurement* lowerPoints[7];
        for (int j = 0; j < 7; ++j) {
            upperPoints[j] = dynamic_cast<Mivo::Measurements::ReferencePointMeasurement*>(
                FindReferencePointMeasurement(kUpperNames[j]));
            lowerPoints[j] = dynamic_cast<Mivo::Measurements::ReferencePointMeasurement*>(
                FindReferencePointMeasurement(kLowerNames[j]));
        }
        auto valueOf = [](const Mivo::Measurements::ReferencePointMeasurement* point, int which) {
            if (!point)
                return std::string();
            float v[6];
            point->GetCoordinates(v[0], v[1], v[2], v[3], v[4], v[5]);
            return Mivo::Utils::FloatToString(v[which], 2);
        };
        auto drawTable = [&](int k, const ReferenceTable& table) {
            std::vector<std::vector<std::string>> rows(5, std::vector<std::string>(7));
            for (int j = 0; j < 7; ++j) {
                rows[0][j] = QString::fromWCharArray(kUpperNames[j]).toStdString();
                rows[4][j] = QString::fromWCharArray(kLowerNames[j]).toStdString();
                rows[1][j] = valueOf(upperPoints[j], table.value);
            }
            Mivo::Geometry::Geometry* active = study->GetActiveGeometry();
            const int ownMode = active ? active->GetParameters().virtualArticulatorMode : 0;
            if (active)
                active->SetVirtualArticulatorMode(kNoArticulatorMode, set.get(), true);
            for (int j = 0; j < 7; ++j)
                rows[2][j] = valueOf(lowerPoints[j], table.value);
            if (active)
                active->SetVirtualArticulatorMode(ownMode, set.get(), true);
            for (int j = 0; j < 7; ++j)
                rows[3][j] = valueOf(lowerPoints[j], table.value);
            const QByteArray title = tr(table.title).toLatin1();
            const QByteArray subtitle = table.subtitle[0] ? tr(table.subtitle).toLatin1() : QByteArray();
            DrawReportTable(painter, W / 10, M + (k * U) / 5, (4 * W) / 5, U / 5, rows, title.toStdString(),
                            subtitle.toStdString());
        };
        auto tablePage = [&](const ReferenceTable(&tables)[3]) {
            printer->newPage();
            painter.drawText(W / 20, M + U / 20, tr("Patient name: ") + reportPatientName);
            painter.drawText(W / 20, M + U / 20 + U / 35, tr("Journal number: ") + surgicalGuideSecondText);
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
    renderer.reset();
    Mivo::OpenGL::GetPrintRenderFlags().whiteBackground = false;
    if (painter.isActive())
        painter.end();
    set->Toggle();
}
