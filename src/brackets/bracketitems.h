#pragma once

#include <cstdint>
#include <functional>
#include <map>

class QString;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Math {
struct GeometryObjectPoint;
}
namespace Brackets {

class Bracket;
class Motion;

// What the brackets' part keeps for its readers: the brackets and motion appliances by
// tooth, which the study files, panels, reports and other subsystems read, the choice of the
// active bracket and the brackets panel's choices. The part (brackets/bracketscenepart.h)
// derives from it and adds its tools, drawing and picks, which only their callers include; a
// change there leaves the readers uncompiled.
class BracketItems
{
public:
    BracketItems() = default;
    BracketItems(const BracketItems&) = delete;
    BracketItems& operator=(const BracketItems&) = delete;

    // --- The appliances by tooth ---
    // The brackets and the motion appliances by tooth index (0..31); owned.
    std::map<int32_t, Bracket*> brackets;
    std::map<int32_t, Motion*> motions;
    Bracket* GetToothBracket(int index) const;
    Bracket* GetToothBracketByIndex(int index) const { return GetToothBracket(index); }
    Motion* GetMotionByIndex(int index) const;
    Motion* GetMotion(int index) const { return GetMotionByIndex(index); }
    int GetBracketCount() const { return static_cast<int>(brackets.size()); }
    // The map key of the code when the bracket map holds it; 0 otherwise.
    int GetToothBracketIndexOfType(int code) const;
    // Stores a bracket made outside the scene as the tooth's bracket: the scene owns it and
    // becomes its scene; an earlier bracket of the tooth is deleted.
    virtual void AdoptToothBracket(int index, Bracket* bracket) = 0;

    // --- The active bracket ---
    // Makes the tooth's bracket the active one, one undo step; the views may turn to it.
    virtual void SetActiveBracket(int tooth) = 0;
    // The same, or lets go of the tooth's bracket when it is the active one.
    virtual void ToggleActiveBracket(int tooth) = 0;

    // --- The bracket's reference points ---
    // Whether the tooth points the bracket of the tooth (index 0..31) needs are all set: three
    // for the first three teeth of a quadrant, four for the others.
    static bool AreReferencePointsComplete(const Bracket& bracket, int toothIndex);
    // Tooth point 0 of the bracket when it lies on or above the plane of reference points
    // 0-2, else tooth point 1; below: the other one.
    static Math::GeometryObjectPoint GetToothPointAboveBracketPlane(const Bracket& bracket);
    static Math::GeometryObjectPoint GetToothPointBelowBracketPlane(const Bracket& bracket);

    // --- The brackets panel's choices ---
    // Picking of the brackets' tooth points stays open while this is on.
    bool IsToothMeasuringMode() const { return toothMeasuringMode; }
    void SetToothMeasuringMode(bool on) { toothMeasuringMode = on; }
    bool toothMeasuringMode = false;
    // The bracket measurement chosen in the measurement choice windows (0 none, 1..7 the
    // position measures A1, A2, B, C, D1, D2, E); drawn at the active bracket. Not stored.
    int32_t BracketMeasurementChoice = 0;
    // Shows a critical message box for the appliance tools' errors; the main window sets it,
    // tests answer it.
    static std::function<void(const QString& title, const QString& text)> libraryMessageSink;

protected:
    ~BracketItems() = default;
};

// The brackets' items of the scene (its brackets' part); a scene without the part is a fault
// of the program and stops it.
BracketItems& ItemsOf(Geometry::Geometry& scene);
const BracketItems& ItemsOf(const Geometry::Geometry& scene);
// The same through a pointer of the scene, plain or shared (the studies hold their scenes so).
template <class Pointer> auto ItemsOf(const Pointer& scene) -> decltype(ItemsOf(*scene))
{
    return ItemsOf(*scene);
}

} // namespace Brackets
} // namespace Mivo
