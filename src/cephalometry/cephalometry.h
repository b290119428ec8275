#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"

class QImage;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Images {
class InternalImage;
}

namespace Cephalometry {

class CephalometryContour;
class CephalometryFunction;
class CephalometryHelpLine;
class CephalometryLine;
class CephalometryPoint;

// The cephalometric analysis traced on one X-ray picture.
class Cephalometry
{
public:
    explicit Cephalometry(Geometry::Geometry* owner);
    Cephalometry(const Cephalometry&) = delete;
    Cephalometry& operator=(const Cephalometry&) = delete;
    virtual ~Cephalometry();

    Geometry::Geometry* GetGeometry() const { return geometry; }
    // Re-attaches the analysis to another scene.
    void SetGeometry(Geometry::Geometry* owner) { geometry = owner; }
    int32_t GetCurrentPointIndex() const { return currentPointIndex; }
    void SetCurrentPointIndex(int32_t index) { currentPointIndex = index; }
    // Tells the owning scene that the analysis changed (its views repaint).
    void NotifyChanged();

    // --- Tracing the landmarks ---
    // The landmark at the list position; null out of range.
    CephalometryPoint* GetPointByIndex(int index) const;
    // Stores the position of the landmark at index and marks it placed; with record the
    // landmark as it was goes into set (a step of its own without one). An index out of
    // range changes nothing; the scene is told in every case.
    void SetPointPosition(int index, const Math::Point& position, History::HistorySet* set, bool record);
    // Moves the walk on to the next landmark that still needs a click, marking the
    // constructed ones on the way placed; past the last one the tracing is complete.
    void NextStep(History::HistorySet* set, bool record);
    // Whether the landmark being placed is one of a tooth, placed by a point on a mesh.
    bool IsCurrentPointToothPoint() const;
    // Gives the current tooth landmark the mesh point and marks it placed; not recorded,
    // the walk stays. False without a current tooth landmark.
    bool SetCurrentToothPoint(const Math::GeometryObjectPoint& point);

    // --- Traced contours and help lines (a click on the picture in their tool modes) ---
    // A point of the current contour, or of a new one (which becomes current); one step.
    void AddContourPoint(const Math::GeometryObjectPoint& point, bool newContour);
    // The contour with the point nearest to position, and that point; false unless it
    // lies nearer than threshold.
    bool FindNearestContourPoint(const Math::Point& position, float threshold, int* contour,
                                 int* point) const;
    // The element under a picked point (threshold ratio millimetres): a traced contour;
    // false for none.
    bool HitTestElements(const Math::Point& position, float ratio, int* element) const;
    // Makes the contour at the position current (no undo; the views repaint).
    void SetCurrentContour(int index);
    // Takes out the contour point nearest to position within threshold, or its whole
    // contour; undoable.
    void RemoveContourPoint(const Math::Point& position, float threshold, bool wholeContour);
    // The next end of the last help line, starting a new current help line when that one
    // is complete; one step.
    void AddHelpLinePoint(const Math::GeometryObjectPoint& point);
    // The help line with the end nearest to position, and that end (0 first, 1 second);
    // false unless it lies nearer than threshold.
    bool FindNearestHelpLineEnd(const Math::Point& position, float threshold, int* line, int* end) const;

    // --- The traced contours under the pointer ---
    // Moves point (a position in contour) to the scene position; with record the point as it
    // was goes to the history and the views and actions are told. False when either
    // position names nothing.
    bool MoveContourPoint(const Math::Point& position, int contour, int point, bool record);
    // The contour point a press took for moving (of the current contour): it follows the
    // pointer until it is let go. False without one.
    void SetActiveContourPoint(int point) { activeContourPoint = point; }
    int32_t GetActiveContourPoint() const { return activeContourPoint; }
    bool MoveActiveContourPoint(const Math::Point& position, bool record);
    void ClearActiveContourPoint() { activeContourPoint = -1; }
    // Moves the current contour (its placement and centre), or only its centre, by delta in
    // the scene; with record its placement goes to the history first.
    void MoveCurrentContour(const Math::Vector& delta, bool record);
    void MoveCurrentContourCentre(const Math::Vector& delta, bool record);
    // The analysis of that name is traced from now on: the tracing takes its name. Its
    // definition (landmarks, lines, functions) comes from the definition reader.
    void LoadAnalysis(const std::wstring& analysisName);

    std::wstring name;
    std::wstring diagnosis;
    // From the definition's "UseR" attribute.
    bool useR;
    // Owned records; the analysis destroys them with itself.
    std::vector<CephalometryPoint*> landmarks;
    std::vector<CephalometryLine*> lines;
    std::vector<CephalometryFunction*> functions;
    std::vector<QImage*> helpPictures;
    std::vector<CephalometryContour*> contours; // the soft-tissue outlines
    std::vector<CephalometryHelpLine*> helpLines;
    // The current help line index and the move-along-help-line flag, restored together.
    std::pair<int32_t, int32_t> displayPair{0, 0};
    int32_t currentContourIndex = 0;
    // Placement of the tracing when it is drawn over a second one.
    Math::Matrix placementMatrix;
    Math::Point placementOffset{0.0f, 0.0f, 0.0f};

protected:
    // The picture that carries this tracing in the owner's study (the undo records name
    // it); null without one.
    Images::InternalImage* FindPicture() const;
    void NotifyViews();
    void NotifyActions();
    void NotifyModified();

    Geometry::Geometry* geometry; // the scene it belongs to
    // The landmark being placed; -1 none, the number of landmarks when all are placed.
    int32_t currentPointIndex;
    // The point of the current contour a press took for moving; -1 none.
    int32_t activeContourPoint = -1;
};

} // namespace Cephalometry
} // namespace Mivo
