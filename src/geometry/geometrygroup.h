#pragma once

#include <string>
#include <vector>

#include "geometry/geometrygroupparameters.h"
#include "geometry/moveable.h"
#include "history/historyupdatecounter.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Math {
class MD5;
}
namespace Geometry {

class GeometryGroupObserver;

// A named group of scene items selected, coloured, shown, moved and duplicated as one.
// It keeps no member list: its members are the items whose group id is its own id.
class GeometryGroup : public History::HistoryUpdateCounter, public Moveable
{
public:
    explicit GeometryGroup(Geometry* owner);
    ~GeometryGroup() override;

    // Appends o; null is ignored.
    void AddObserver(GeometryGroupObserver* o);
    void ClearObservers();
    const std::vector<GeometryGroupObserver*>& GetObservers() const { return observers; }

    // Item3D
    void NotifyChange4() override;
    void NotifyChange1() override;
    void NotifyChange5() override;
    void NotifyChange0() override;
    void NotifyModified() override;
    void CreateHistoryCommand(History::HistorySet* set) override;
    // The group, then each member's own walk (depth first).
    void ForEach(const std::function<void(Item3D*)>& callable) override;
    bool IsTooth() const override;

    // Moveable
    void CalculateAxes() override;
    GeometryGroupParameters& GetParameters() override { return parameters; }
    const GeometryGroupParameters& GetParameters() const override { return parameters; }
    // Copies the group with copies of its members; null when a member cannot be copied.
    Moveable* Duplicate(DuplicateContext& context) override;

    // The members as the scene lists them (mesh objects, then groups).
    std::vector<Item3D*> GetMembers() const;

    int32_t GetId() const { return parameters.ownId; }
    void SetId(int32_t id) { parameters.ownId = id; }
    const std::wstring& GetName() const { return parameters.name; }
    const ColorRGBA& GetColor() const { return parameters.color; }

    // Sets red, green and blue when the packed colour differs; not recorded.
    void SetColor(const ColorRGBA& color);
    void SetColorWithHistory(const ColorRGBA& color);
    void SetFollowsBaseMatrix(bool value, History::HistorySet* set);
    void SetBeforeTreatment(bool value, History::HistorySet* set);
    void SetAfterTreatment(bool value, History::HistorySet* set);
    void SetName(const std::wstring& name);
    void SetTransparencyInSet(float alpha, History::HistorySet* set);
    void SetTransparency(float alpha, bool record);
    // Feeds the visible flag, the follows-base-matrix flag and the own id.
    void AddToDigest(Math::MD5& digest) const;
    // The manipulator answers only while the scene lets items be moved and turned.
    int HitTestManipulator(const Math::Matrix& viewProjection, const Math::Point& pointer, bool rings) override;

private:
    // Shared body of the three undoable flag setters.
    void SetFlag(bool GeometryGroupParameters::*flag, bool value, History::HistorySet* set);

    std::vector<GeometryGroupObserver*> observers;
    GeometryGroupParameters parameters;
};

} // namespace Geometry
} // namespace Mivo
