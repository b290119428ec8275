#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "images/picturetracing.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"

class QImage;
class QString;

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
class Cephalometry : public Images::PictureTracing
{
public:
    explicit Cephalometry(Geometry::Geometry* owner);
    // A deep copy of the definition and the tracing state with the same owner; help lines
    // are not copied, and the display state (help line, flags, placement) starts afresh.
    Cephalometry(const Cephalometry& other);
    Cephalometry& operator=(const Cephalometry&) = delete;
    ~Cephalometry() override;

    Cephalometry* GetCephalometry() override { return this; }

    Geometry::Geometry* GetGeometry() const { return geometry; }
    // Re-attaches the analysis to another scene.
    void SetGeometry(Geometry::Geometry* owner) { geometry = owner; }
    int32_t GetCurrentPointIndex() const { return currentPointIndex; }
    void SetCurrentPointIndex(int32_t index) { currentPointIndex = index; }

    // --- Notifications to the owner (none without one) ---
    void NotifyViews();
    void NotifyActions();
    void NotifyModified();
    // The cephalometry panel: its help picture goes (NotifyChanged) or follows the landmark
    // being placed (NotifyCurrentPointChanged).
    void NotifyChanged();
    void NotifyCurrentPointChanged();

    // --- Accessors ---
    std::wstring GetName() const { return name; }
    // The first record with that ID; null for none.
    CephalometryPoint* GetPoint(int id) const;
    CephalometryLine* GetLine(int id) const;
    // The record at the list position; null out of range.
    CephalometryPoint* GetPointByIndex(int index) const;
    CephalometryLine* GetLineByIndex(int index) const;
    CephalometryFunction* GetFunctionByIndex(int index) const;
    QImage* GetHelpPicture(int index) const;
    // The list position of the first landmark with that ID; 0 for none.
    int IndexOfPoint(int id) const;
    bool IsPointPlaced(int index) const;
    // Every landmark is placed (so also a tracing without landmarks).
    bool IsComplete() const;
    std::wstring GetCurrentHelpLineName() const;

    // --- List edits (no undo, no notification) ---
    // The tracing takes the record over; null is ignored.
    void AppendPoint(CephalometryPoint* point);
    void AppendLine(CephalometryLine* line);
    void AppendFunction(CephalometryFunction* function);
    // Takes the record at the position out and hands it to the caller; null for a position
    // that names none.
    CephalometryPoint* RemovePoint(int index);
    CephalometryLine* RemoveLine(int index);
    CephalometryFunction* RemoveFunction(int index);
    // Exchanges two records when both positions are valid.
    void SwapPoints(int i, int j);
    void SwapFunctions(int i, int j);

    // --- Tracing the landmarks ---
    // Restarts the walk: the landmarks as they were go into set, every landmark and line
    // is shown again, nothing is placed and the first landmark becomes current.
    void StartTracing(History::HistorySet* set);
    // Makes the landmark at index current (its placed flag cleared); a negative index
    // leaves none current, one past the end marks the tracing complete.
    void SelectPoint(int index, History::HistorySet* set, bool record);
    // Stores the position of the landmark at index and marks it placed; with record the
    // landmark as it was goes into set (a step of its own without one). An index out of
    // range changes nothing; the scene is told in every case.
    void SetPointPosition(int index, const Math::Point& position, History::HistorySet* set, bool record);
    // Moves the walk on to the next landmark that still needs a click, marking the
    // constructed ones on the way placed; past the last one the tracing is complete.
    void NextStep(History::HistorySet* set, bool record);
    // Walks back to the previous landmark placed by hand, which must be clicked again.
    void PreviousStep(History::HistorySet* set, bool record);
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
    // the scene; with record its placement goes to the history first. While the move-along
    // flag is set and the current help line has both ends, only the part of delta along
    // that help line is kept.
    void MoveCurrentContour(const Math::Vector& delta, bool record);
    void MoveCurrentContourCentre(const Math::Vector& delta, bool record);
    // Whether the current contour index names a contour, and the handle of that contour.
    bool HasCurrentContour() const;
    bool IsOnCurrentContourCircle(const Math::Point& position) const;
    void RotateCurrentContour(const Math::Point& position, bool record);
    void ResetCurrentContourAngles();
    CephalometryContour* GetCurrentContour() const;

    // --- Help lines ---
    // Sets end 0 or 1 of the help line at the position; false when there is none.
    bool SetHelpLinePoint(const Math::Point& position, int line, int end, bool record);
    // Makes the help line at the position current (one undo step; nothing when it is).
    void SelectHelpLine(int index);
    void SetMoveAlongHelpLine(bool value);
    void SetCurrentHelpLineName(const std::wstring& name);
    // Takes the current help line out as one undo step; the first becomes current.
    void RemoveCurrentHelpLine();

    // --- Drawing ---
    // Draws the tracing into the current OpenGL context under matrix (16 doubles, multiplied
    // onto the model-view matrix for the call). Placed draws it where the superimposition
    // puts it (placement matrix and offset), in the colours of a second tracing.
    void OGLRender(const double matrix[16], bool placed, bool drawLandmarks, bool drawLines,
                   bool drawContours, bool circle, bool cross);
    // The landmark sphere diameter and the label size of the owner scene (1 without one).
    float GetPointDiameter() const;
    float GetLabelSize() const;
    // A position as the superimposed drawing places it.
    Math::Point Place(const Math::Point& p) const;

    // --- Highlighting of a chosen result ---
    // Chooses the result row (the same row again ends the highlighting): only the landmarks
    // and lines the function uses stay shown.
    void SetHighlightedFunction(int32_t kind, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4,
                                int32_t row, float value, bool angle);
    // Draws how the highlighted value is built: dashes and, for angles, a sector.
    void DrawHighlighting() const;

    // The analysis of that name is traced from now on: the tracing takes its name. Its
    // definition (landmarks, lines, functions) comes from the definition reader.
    void LoadAnalysis(const std::wstring& analysisName);

    // --- Landmark positions and line geometry ---
    // The position of the landmark with that ID: a tooth landmark follows its mesh object,
    // a constructed one is computed from its inputs. (0,0,0) when the ID names no landmark
    // or its construction cannot be computed.
    Math::Point GetPointPosition(int id) const;
    // As GetPointPosition, but the stored position for a landmark placed by hand (also a
    // tooth landmark): what the constructions take as their inputs.
    Math::Point GetConstructionInputPosition(int id) const;
    Math::Point GetPointPositionByIndex(int index) const;
    // Whether the landmark's position can be computed: its ID exists and every record its
    // construction needs exists, without a loop back into itself.
    bool HasPointPosition(int id) const;
    // The two ends of the line at the list position with its construction applied, from the
    // positions of its landmarks; false when the line or one of its landmarks is missing.
    bool GetLineEnds(int index, Math::Point* first, Math::Point* second) const;
    // Where the line from fixedEnd through end leaves the X-ray picture beyond end;
    // (0,0,0) when it meets no edge there (or there is no scene).
    Math::Point ExtendLineToPictureEdge(const Math::Point& fixedEnd, const Math::Point& end) const;

    // --- Function values ---
    // The value of a function of that kind and arguments. A value that cannot be computed
    // (a reference to a record that does not exist, or that leads back into itself) is
    // reported missing: false from TryComputeFunction, NaN from ComputeFunction.
    float ComputeFunction(int32_t task, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4, bool angle,
                          bool signedValue) const;
    bool TryComputeFunction(int32_t task, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4, bool angle,
                            bool signedValue, float* value) const;
    // The value of the function at that list position.
    bool TryComputeFunctionByIndex(int index, float* value) const;
    static std::wstring GetFunctionUnit(int32_t task);

    // --- Definition files ---
    // Reads an analysis definition: landmarks, lines, functions, "UseR", the name when the
    // file gives one, and the four help pictures. A file that cannot be opened or read, is
    // too large or is not well-formed XML (document type declarations are refused) shows
    // the box and returns false with the tracing unchanged. An incomplete landmark or
    // function is logged and read; the result is then false.
    bool LoadDefinition(const std::wstring& path);
    // Writes the definition under the given analysis name through a temporary file; on
    // failure the old file stays and error receives the reason.
    bool WriteDefinition(const std::wstring& path, const std::wstring& analysisName, QString* error) const;
    // Files above this size are not read as definitions.
    static constexpr int64_t kMaximumDefinitionSize = 16 * 1024 * 1024;
    // Shows a critical box (title, text); the main window installs it. Without one the
    // text only goes to the log.
    static std::function<void(const QString& title, const QString& text)> messageSink;

    std::wstring name;
    std::wstring diagnosis;
    // From the definition's "UseR" attribute.
    bool useR;
    // Owned records; the analysis destroys them with itself.
    std::vector<CephalometryPoint*> landmarks;
    std::vector<CephalometryLine*> lines;
    std::vector<CephalometryFunction*> functions;
    std::vector<QImage*> helpPictures;
    // The encoding each help picture was read with from a study file (empty for one made
    // here): saved back unchanged, as encoding a JPEG again loses a little each time.
    std::vector<QByteArray> helpPictureData;
    std::vector<CephalometryContour*> contours; // the soft-tissue outlines
    std::vector<CephalometryHelpLine*> helpLines;
    // The current help line index and the move-along-help-line flag; undo restores the two
    // together (as one pair).
    int32_t currentHelpLineIndex = 0;
    bool moveAlongHelpLine = false;
    std::pair<int32_t, int32_t> GetHelpLinePair() const
    {
        return {currentHelpLineIndex, moveAlongHelpLine ? 1 : 0};
    }
    void SetHelpLinePair(const std::pair<int32_t, int32_t>& pair)
    {
        currentHelpLineIndex = pair.first;
        moveAlongHelpLine = pair.second != 0;
    }
    int32_t currentContourIndex = 0;
    // Placement of the tracing when it is drawn over a second one.
    Math::Matrix placementMatrix;
    Math::Point placementOffset{0.0f, 0.0f, 0.0f};

    // --- The highlighted result (a row chosen in the result table) ---
    struct HighlightEntry
    {
        bool isLandmark;
        int32_t number; // landmark ID or line position
    };
    int32_t highlightedKind = -1; // -1 nothing highlighted
    int32_t highlightedArgs[4] = {0, 0, 0, 0};
    int32_t highlightedRow = -1;
    float highlightedValue = 0.0f;
    bool highlightedAngle = false;
    std::vector<HighlightEntry> highlightEntries;

protected:
    // The picture that carries this tracing in the owner's study (the undo records name
    // it); null without one.
    Images::InternalImage* FindPicture() const;

    Geometry::Geometry* geometry; // the scene it belongs to
    // The landmark being placed; -1 none, the number of landmarks when all are placed.
    int32_t currentPointIndex;
    // The point of the current contour a press took for moving; -1 none.
    int32_t activeContourPoint = -1;
    // Contours and help lines taken out while no picture could keep them in an undo record:
    // earlier undo records of their points still name them, so they live as long as the
    // tracing.
    std::vector<CephalometryContour*> removedContours;
    std::vector<CephalometryHelpLine*> removedHelpLines;
};

} // namespace Cephalometry
} // namespace Mivo
