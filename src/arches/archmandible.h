#pragma once

#include "arches/arch.h"

namespace Mivo {
namespace Arches {

// The arch wire of the lower jaw (teeth 31-38 and 41-48): loads the lower forms of the
// wire catalogue when it is made.
class ArchMandible : public Arch
{
public:
    explicit ArchMandible(Geometry::Geometry* owner);
    ~ArchMandible() override;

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

    bool IsMaxilla() const override { return false; }

protected:
    int32_t GetWireColorIndex() const override { return 4; }
    int32_t GetJawFirstIndex() const override { return 16; }
    int32_t GetFirstSideStart() const override { return 16; }
    int32_t GetSecondSideStart() const override { return 24; }
    int32_t GetTeethColorIndex() const override { return 5; }
};

} // namespace Arches
} // namespace Mivo
