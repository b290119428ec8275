#pragma once

#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

namespace Arches {

class ArchShape;
class ArchToothLayout;

// Tooth index (0-31) -> the two placed points the tooth takes along the arch, the one
// farther along the form (towards its last point) first.
using TeethPositions = std::map<int32_t, std::pair<Math::Point, Math::Point>>;

// The arch wire of one jaw: one catalogue form, scaled, turned and moved over the jaw,
// cut at both ends and carrying the spaces the teeth keep along it. The jaw kinds load the
// forms and know their teeth.
class Arch
{
public:
    // The editable block the undo command copies and exchanges whole; the defaults are
    // those of a new arch, with no current form.
    struct Parameters
    {
        ArchShape* m_pCurrentShape = nullptr;
        bool m_bLocked = false;
        float m_fBeginClipping = 0.0f;
        float m_fEndClipping = 0.0f;
        Math::Point m_ptScale{1.0f, 1.0f, 1.0f};
        Math::Point m_ptPosition{0.0f, -20.0f, 0.0f};
        Math::Point m_ptRotation{0.0f, 0.0f, 0.0f};
        bool m_bShowBolton = false;
        float m_fMiddlePointOffset = 0.0f;
        int32_t m_nBoltonMode = 0;
        float m_fToothOffsets[16] = {};
    };

    explicit Arch(Geometry::Geometry* owner);

    // --- The jaw-dependent operations, in their table order. ---
    // Fills (and returns) the map with the teeth laid out along the placed form.
    virtual TeethPositions& GetTeethPositions(TeethPositions& positions) = 0;
    // Moves index to the first tooth of its quadrant, from index on, that has a usable
    // width measurement, and returns that measurement (null when none).
    virtual Measurements::Measurement* FindFirstMeasuredTooth(int32_t& index) = 0;
    // The same from the tooth after index.
    virtual Measurements::Measurement* FindNextMeasuredTooth(int32_t& index) = 0;
    // Deletes every form.
    virtual ~Arch();
    // Draws the current form and its cut markers.
    virtual void Render();
    virtual float GetTeethWidthsSum() = 0;
    // The wire under the pointer (x, y in the coordinates the view matrix maps to): 99999
    // over the wire, -1 elsewhere, locked or without a form.
    virtual int32_t Pick(float x, float y, const Math::Matrix& view);
    // Moves the arch by delta (the pick mode and index are those of the drag's pick).
    virtual void Move(int32_t pickMode, int32_t pickIndex, const Math::Point& delta, bool record,
                      History::HistorySet* set);
    virtual void SetToothOffset(int32_t index, float value, History::HistorySet* set) = 0;
    virtual float GetToothOffset(int32_t index) = 0;

    virtual bool IsMaxilla() const = 0;

    // --- Setters: each stores, re-places the brackets where the wire moved and notifies
    // the owner. The ones with a flag record an undo step only when asked; the three
    // without record one whenever they change anything and return false otherwise. ---
    bool SetBoltonMode(int32_t mode);
    void SetBeginClipping(float value, bool record);
    void SetEndClipping(float value, bool record);
    bool SetLocked(bool locked);
    void SetMiddlePointOffset(float value, bool record);
    void SetPosition(const Math::Point& position, bool record);
    void SetRotation(const Math::Point& degrees, bool record);
    void SetScale(const Math::Point& scale, bool record);
    bool SetShowBolton(bool show);
    // Makes the first form with that wire identifier current; an unknown identifier
    // changes nothing. With a set, the undo step goes there and the caller notifies.
    void SetCurrentShape(int32_t wireID, History::HistorySet* set);
    // Cut the wire at a point picked on it (forwarded to the current form).
    void SetBeginClippingAt(const Math::Point& first, const Math::Point& second);
    void SetEndClippingAt(const Math::Point& first, const Math::Point& second);

    // --- Queries. ---
    ArchShape* GetCurrentShape() const { return m_pCurrentShape; }
    // Position of the current form in m_vShapes; -1 when there is none.
    int32_t GetCurrentShapeIndex() const;
    // Requires a current form.
    int32_t GetCurrentWireID() const;
    float GetLength() const;
    bool IsLocked() const { return m_bLocked; }
    float GetBeginClipping() const { return m_fBeginClipping; }
    float GetEndClipping() const { return m_fEndClipping; }
    const Math::Point& GetScale() const { return m_ptScale; }
    const Math::Point& GetPosition() const { return m_ptPosition; }
    const Math::Point& GetRotation() const { return m_ptRotation; }
    bool IsShowBolton() const { return m_bShowBolton; }
    float GetMiddlePointOffset() const { return m_fMiddlePointOffset; }
    int32_t GetBoltonMode() const { return m_nBoltonMode; }
    Geometry::Geometry* GetGeometry() const { return m_pGeometry; }

    // Translation, the rotations about x, y and z, then the scaling: form -> scene.
    Math::Matrix GetMatrix() const;
    // The same without the scaling.
    Math::Matrix GetPlacementMatrix() const;
    // The scaling alone.
    Math::Matrix GetScaleMatrix() const;
    // Frame of a tooth between two placed points: origin at their middle, axes b - a,
    // the side normal and the form's up direction.
    Math::Matrix GetToothFrame(const Math::Point& a, const Math::Point& b) const;
    // Lays the measured teeth along the placed form from its middle point: the first side
    // towards the last point starting at firstStart, the second towards the first point
    // starting at secondStart. Requires a current form.
    void CalculateTeethPositions(TeethPositions& positions, int32_t firstStart, int32_t secondStart);

    // --- The jaw's wire tooth layout and the placement on the wire at a tooth. ---
    ArchToothLayout& GetToothLayout() const { return *m_pToothLayout; }
    // Frame at a pair of wire points: origin at their middle, x from the first point to the
    // second, z the arch plane's normal made perpendicular to x, y = z x x. The identity
    // when the points coincide.
    Math::Matrix GetMatrixAtPoints(const std::pair<Math::Point, Math::Point>& points) const;
    std::unique_ptr<ArchToothLayout> m_pToothLayout; // owned, made with the arch

    // The parameter block as a copy, and its replacement (no notification).
    Parameters GetParameters() const;
    void SetParameters(const Parameters& parameters);

    // --- Drawing helpers (the current OpenGL context). ---
    // The whole arch at an opacity: wire, cut markers and, in the Bolton view, the teeth.
    void DrawArch(float opacity);
    // Two-sided plates at A and/or near B (see ArchShape::GetPlateCorners), without normals.
    static void DrawSeparators(const Math::Point& a, const Math::Point& b, bool atA, bool atB, float size);
    void DrawLabel(const Math::Point& position, const std::wstring& text, uint32_t packedColour);

    // --- Fields. ---
    std::vector<ArchShape*> m_vShapes; // owned, in loading order
    ArchShape* m_pCurrentShape = nullptr;
    bool m_bLocked = false;
    float m_fBeginClipping = 0.0f;
    float m_fEndClipping = 0.0f;
    Math::Point m_ptScale{1.0f, 1.0f, 1.0f};
    Math::Point m_ptPosition{0.0f, -20.0f, 0.0f};
    Math::Point m_ptRotation{0.0f, 0.0f, 0.0f};
    bool m_bShowBolton = false;
    float m_fMiddlePointOffset = 0.0f;
    int32_t m_nBoltonMode = 0;
    float m_fToothOffsets[16] = {};
    Geometry::Geometry* m_pGeometry = nullptr; // not owned, may be null

    Arch(const Arch&) = delete;
    Arch& operator=(const Arch&) = delete;

protected:
    // What tells the two jaw kinds apart.
    // Colour / thickness index of the wire and of the laid-out teeth (2, 3 upper; 4, 5 lower).
    virtual int32_t GetWireColorIndex() const = 0;
    virtual int32_t GetTeethColorIndex() const = 0;
    // The jaw's first tooth index (0 upper, 16 lower) and the first teeth of its two sides.
    virtual int32_t GetJawFirstIndex() const = 0;
    virtual int32_t GetFirstSideStart() const = 0;
    virtual int32_t GetSecondSideStart() const = 0;
    // FDI number of a tooth index (11-18, 21-28, 31-38, 41-48).
    static int32_t GetToothFDI(int32_t index);

    // The jaw's five exports of the wire catalogue.
    struct JawCatalog
    {
        int (*wiresSize)(int library);
        int (*wireID)(int library, int index);
        const char* (*wireName)(int library, int wire);
        int (*pointsSize)(int library, int wire);
        void (*points)(int library, int wire, int index, float* x, float* y, float* z);
    };
    // Appends every form of the jaw from every wire library and makes the first current.
    void LoadShapes(const JawCatalog& catalog);

    // Called for each tooth laid out along the placed form with its start (nearer the
    // middle) and end; returning true stops the layout.
    using ToothVisitor =
        std::function<bool(int32_t tooth, const Math::Point& start, const Math::Point& end, bool firstSide)>;
    // Lays the measured teeth out from the middle point; true when the visitor stopped it.
    bool LayOutTeeth(int32_t firstStart, int32_t secondStart, const ToothVisitor& visit);

    // The shared bodies of the jaw kinds' operations.
    Measurements::Measurement* GetUsableMeasurement(int32_t index) const;
    bool IsJawTooth(int32_t index) const;
    Measurements::Measurement* FindFirstUsable(int32_t& index) const;
    Measurements::Measurement* FindNextUsable(int32_t& index) const;
    float SumTeethWidths() const;
    // Entry of m_fToothOffsets for a tooth index of the jaw; -1 outside it.
    int32_t GetOffsetEntry(int32_t index) const;
    void SetOffsetEntry(int32_t index, float value, History::HistorySet* set);
    float GetOffsetEntryValue(int32_t index) const;
    int32_t PickTooth(float x, float y, const Math::Matrix& view);
    void DragTooth(int32_t pickMode, int32_t index, const Math::Point& delta, bool record);

    // Records the block as it is now: into the set, or as its own history entry.
    void RecordParameters(History::HistorySet* set);
    // The owner's view, state and modified notifications.
    void NotifyChanged();
    void PlaceBrackets();
};

} // namespace Arches
} // namespace Mivo
