#pragma once
// The two reports of an implant plan, painted from the study's active scene: the drilling
// protocol (a cover, an overview of the case, a page per shown implant beside its panoramic
// view and a page per picture) and the surgical-guide report (ten pages of before and after
// renders and two pages of reference point tables). Both leave the scene and its undo
// history as they found them.
#include <QList>
#include <QString>

#include <cstdint>
#include <string>

class QImage;
class QPainter;
class QPrinter;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Measurements {
class Measurement;
}
namespace Studies {
class Study;
}
namespace Reports {

class ScenePictures;

// What the user typed for the drilling protocol.
struct DrillGuideRequest
{
    QString patientName;
    QString patientInformation;
    // Indices of the implants shown on the upper jaw's panoramic view; the others on the lower.
    QList<uint32_t> maxillaImplants;
};

// What the user typed for the surgical-guide report.
struct SurgicalGuideRequest
{
    QString patientName;
    QString journalNumber;
};

// The drilling protocol on printer; nothing without a printer or an active scene, and no page
// without pictures (or when they cannot begin).
void PaintDrillGuideReport(QPrinter* printer, Studies::Study* study, const DrillGuideRequest& request,
                           ScenePictures* pictures);
// The surgical-guide report on printer; the same conditions.
void PaintSurgicalGuideReport(QPrinter* printer, Studies::Study* study, const SurgicalGuideRequest& request,
                              ScenePictures* pictures);

// The reference point measurement of the scene named exactly name; null when there is none.
Measurements::Measurement* FindReferencePoint(Geometry::Geometry* scene, const std::wstring& name);
// Whether the scene has an item of the chosen jaws and treatment stages to show.
bool AnySurgicalGuideObjects(Geometry::Geometry* scene, bool upper, bool lower, bool before, bool after);
// Shows the scene's items of the chosen jaws (lower: those that follow the base matrix) that
// are marked before or after treatment as chosen, hides the others; changes recorded in set.
void ShowSurgicalGuideObjects(Geometry::Geometry* scene, History::HistorySet* set, bool upper, bool lower,
                              bool before, bool after);

// The guide report's footer at the page's bottom baseY: the disclaimer above it and
// "Page n / count" below; pageNumber counts on.
void PaintGuideFooter(QPainter& painter, int x, int baseY, int pageWidth, int& pageNumber, int pageCount);
// The guide report's header from y: the client lines and the title in the right column, the
// two pictures with "creators of" and the program's name at the left; y is left below them.
void PaintGuideHeader(QPainter& painter, int x, int& y, int pageHeight, int pageWidth,
                      const QString& patientName, const QString& clientReference, const QString& title,
                      const QImage& firstPicture, const QImage& secondPicture);

} // namespace Reports
} // namespace Mivo
