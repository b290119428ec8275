#pragma once

#include "arches/arch.h"

namespace Mivo {
namespace Arches {

// The arch wire of the upper jaw (teeth 11-18 and 21-28): loads the upper forms of the
// wire catalogue when it is made.
class ArchMaxilla : public Arch
{
public:
    explicit ArchMaxilla(Geometry::Geometry* owner);
    ~ArchMaxilla() override;

    TeethPositions& GetTeethPositions(TeethPositions& positions) override;
    Measurements::Measurement* FindFirstMeasuredTooth(int32_t& index) override;
    Measurements::Measurement* FindNextMeasuredTooth(int32_t& index) override;
    void Render() override;
    float GetTeethWidthsSum() override;
    int32_t Pick(float x, float y, const Math::Matrix& view) override;
    void Move(int32_t pickMode, int32_t pickIndex, const Math::Point& delta, bool record,
              History::HistorySet* set) override;
    void SetToothOffset(int32_t index, float value, History::HistorySet* set) override;
    float GetToothOffset(int32_t index) override;
    // Drags what Pick returned: the whole arch (99999) or the space before a tooth.
    virtual void DragToothOffset(int32_t pickMode, int32_t index, const Math::Point& delta, bool record);

    bool IsMaxilla() const override { return true; }

protected:
    int32_t GetWireColorIndex() const override { return 2; }
    int32_t GetJawFirstIndex() const override { return 0; }
    int32_t GetFirstSideStart() const override { return 8; }
    int32_t GetSecondSideStart() const override { return 0; }
    int32_t GetTeethColorIndex() const override { return 3; }
};

} // namespace Arches
} // namespace Mivo
