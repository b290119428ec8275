#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "brackets/bracketitems.h"
#include "geometry/scenepart.h"

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Geometry {
class GeometryObject;
}
namespace Math {
struct GeometryObjectPoint;
}
namespace Brackets {

class Bracket;
class Motion;

// The brackets' share of the scene: it draws the brackets and motion appliances on their
// teeth, offers their handles (the axis line and mid points of a tooth's bracket, the
// handles of the bracket or appliance being edited) to the handle picks and moves them by
// their drags, and clears a tooth's bracket when the tooth leaves the scene. It keeps the
// active bracket and its keys, places the appliances anew, picks them in the views and
// drags attachments over their teeth, adds, edits and seats attachments, and keeps the
// brackets panel's tooth-point and measurement choices. It owns the brackets and motion
// appliances by tooth, its items (bracketitems.h), where the study files and panels read
// them; the scene reads them through the part's appliance answers.
class BracketScenePart : public Geometry::ScenePart, public BracketItems
{
public:
    explicit BracketScenePart(Geometry::Geometry& scene);
    // Deletes the scene's motion appliances.
    ~BracketScenePart() override;

    // The appliances by tooth (bracketitems.h) as the scene asks for them.
    void AdoptToothBracket(int index, Bracket* bracket) override;
    void AddToothAppliances(std::vector<std::pair<int, Bracket*>>* appliances) const override;
    bool FindToothAppliance(int key, Bracket** found) const override;

    void Draw(Geometry::ScenePass pass) override;
    bool HasHandles() const override;
    bool PickHandle(float x, float y, const Math::Matrix& view, Geometry::SceneHandleHit* hit) override;
    bool DragHandle(const Math::Matrix& view, const Math::Point& previous, const Math::Point& current,
                    const Math::Vector& difference, bool first, bool* repaint) override;
    bool EndHandleDrag(int kind) override;
    bool HasToothRecords(int tooth) const override;
    void ClearToothRecords(int tooth, History::HistorySet* set) override;
    // The attachment's record bonded like a pad of the attachment library from the tooth's
    // bracket; false without a bracket on the tooth.
    bool BondAttachment(Geometry::GeometryObject* tooth, Geometry::GeometryObject* attachment) override;
    // PlaceAttachmentOnTooth; always true.
    bool SeatAttachment(Geometry::GeometryObject* tooth, Geometry::GeometryObject* attachment,
                        bool copyRecord, bool keepSeat, bool storePoints) override;
    // The seat of the tooth's glued bracket on its jaw's arch wire; always true.
    bool GetToothOnWire(const Geometry::GeometryObject* object, Math::Matrix* seat) const override;
    // Deletes the scene's brackets.
    void Clear() override;
    // In the brackets mode: Up and Down turn a refined active bracket about its axial axis,
    // Left and Right turn the active bracket by a degree, Tab walks the brackets.
    bool TakeKey(Geometry::SceneKey key) override;

    // --- The active bracket (bracketsceneactive.cpp) ---
    // The choice of the active bracket (bracketitems.h).
    void SetActiveBracket(int tooth) override;
    void ToggleActiveBracket(int tooth) override;
    // Each forwards to the bracket of the active bracket tooth with that tooth's object;
    // false (and nothing changed or recorded) without such a bracket.
    bool SetActiveBracketAngulation(float degrees, bool record);
    bool SetActiveBracketDistanceToPrevious(float value, bool record);
    bool SetActiveBracketLibrary(int library);
    bool SetActiveBracketHeight(float value, bool record);
    bool SetActiveBracketParam3(float value, bool record);
    bool SetActiveBracketOffset(float value, bool keepInvalid);
    bool SetActiveBracketNr(int number);
    // The view's keys that turn the active bracket by one degree, in the brackets mode only.
    void RotateActiveBracketByKey();
    void RotateActiveBracketByKeyBack();
    // The order Tab walks: the teeth with a complete bracket around the arch (18 to 11,
    // 21 to 28, 38 to 31, 41 to 48), into the scene's key state.
    void FillBracketTabOrder();

    // --- The appliances as a whole (bracketsceneappliances.cpp) ---
    // Switch every complete bracket (or set up the first molars' motion appliances) of the
    // chosen jaws to one catalogue library, recording into set (null: one undo step of
    // their own); always true. The motion run shows its error text through
    // libraryMessageSink.
    bool ApplyBracketLibraryToAllTeeth(int library, bool upperJaw, bool lowerJaw, bool option,
                                       History::HistorySet* set);
    bool ApplyMotionLibraryToAllTeeth(int library, bool upperJaw, bool lowerJaw, bool option,
                                      History::HistorySet* set);
    // The tooth's bracket or motion appliance placed at the distance and glued again (no
    // entry is added for a tooth without one); the study is modified.
    void RepositionBracket(int tooth, double value, int option);
    void RepositionMotion(int tooth, double value, int option);
    // The motion appliance of the active motion tooth: its angulation or length changed and
    // glued again; nothing without an appliance on that tooth.
    void SetActiveMotionAngulation(float degrees, bool record);
    void SetActiveMotionNr(int number);

    // --- Picks in the views (bracketscenepicks.cpp); x, y device points, view the view's
    // full matrix ---
    // While the bracket's tooth points are picked in the brackets mode: the mesh point under
    // the pointer becomes the active bracket's next reference point, one undo step.
    bool PlaceCurrentBracket(float x, float y, const Math::Matrix& view);
    // The bracket under the pointer on a shown tooth, while brackets are drawn; out receives
    // the hit with the tooth index as its code.
    bool PickBracketAt(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint* out);
    // While the motion panel is shown: the motion appliance under the pointer becomes the
    // active one, or is let go of (undoably) when it already is.
    bool PickWireAt(const Math::Matrix& view, float x, float y);

    // --- Attachments on teeth (attachmentscene.cpp, bracketscenereads.cpp) ---
    // A new mesh object of the scene (not inserted) from the attachment catalogue.
    Geometry::GeometryObject* CreateAttachmentObject(const int* libraryId, const int* index);
    // A new attachment on the tooth from the chooser's choices (at most nine per tooth).
    bool AddAttachment(Geometry::GeometryObject* tooth);
    // Deletes or rebuilds the attachment from the chooser's choices; false when it cannot
    // be edited.
    bool EditAttachment(Geometry::GeometryObject* attachment);
    // Fits the attachment on the tooth from the tooth's bracket (brackets/attachmentfit.h).
    void FitAttachmentOnTooth(Geometry::GeometryObject* tooth, Geometry::GeometryObject* attachment,
                              bool copy, bool store, bool noTurn);
    // Places an attachment mesh on its tooth from its bracket record.
    void PlaceAttachmentOnTooth(Geometry::GeometryObject* tooth, Geometry::GeometryObject* attachment,
                                bool copyBracket, bool flagA, bool flagB);

    // --- Dragging the selected attachment over its tooth (attachmentscene.cpp) ---
    // The press takes the handle under mouse (the drag state lives in attachmentDragKind and
    // attachmentDragStart), each move follows the pointer's ray over the tooth, the release
    // glues the attachment where it is, one undo step.
    void StartAttachmentMove(const Math::Matrix& view, const Math::Point& mouse);
    void MoveAttachment(const Math::Matrix& view, const Math::Point& rayStart, const Math::Point& rayEnd);
    void EndAttachmentMove();
    int32_t attachmentDragKind = 0;
    float attachmentDragStart[3] = {0.0f, 0.0f, 0.0f};

    // Each bracket on its shown tooth, the active one with its handles (while the brackets
    // are shown).
    void DrawBrackets();
    // While the motion panel is shown: every motion appliance on its shown tooth, the
    // active one with its handles.
    void DrawMotionAppliances();
    // With Shift held: the two mid-point handles of the selected (set-up) or active bracket.
    void DrawBracketHandles();

    // The drag kinds of the bracket's axis line ends, of the handles of the bracket and of
    // the motion appliance being edited, and of the bracket's mid points.
    static constexpr int kAxisLineDrag = 6;
    static constexpr int kBracketDrag = 7;
    static constexpr int kMidPointDrag = 14;
    static constexpr int kMotionDrag = 18;

private:
    Math::Matrix ToothOnWire(const Geometry::GeometryObject* object) const;
    void DragLinePoint(const Math::Vector& difference, bool first);
    void TurnActiveBracketAxial(float degrees);
};

// The brackets' part of the scene; null for a scene made without it.
BracketScenePart* ScenePartOf(Geometry::Geometry& scene);
const BracketScenePart* ScenePartOf(const Geometry::Geometry& scene);
// The same for the scenes of the program, which every scene is (RegisterSceneParts adds the
// part to each); a scene without it is a fault of the program and stops it.
BracketScenePart& PartOf(Geometry::Geometry& scene);
const BracketScenePart& PartOf(const Geometry::Geometry& scene);
inline BracketScenePart& PartOf(Geometry::Geometry* scene)
{
    return PartOf(*scene);
}
inline const BracketScenePart& PartOf(const Geometry::Geometry* scene)
{
    return PartOf(*scene);
}
// The same through a shared pointer of the scene (the studies hold their scenes so).
template <class Pointer> auto PartOf(const Pointer& scene) -> decltype(PartOf(*scene))
{
    return PartOf(*scene);
}

} // namespace Brackets
} // namespace Mivo
