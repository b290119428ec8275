#pragma once
// Undo record of one byte switch that the scene keeps outside its parameter record.
#include "geometry/geometry.h"
#include "history/historycommand.h"

#include <cstdint>
#include <utility>

namespace Mivo {
namespace Geometry {

// The scene's snapshot command only exchanges the parameter record; a setter that records
// a snapshot for a switch kept on the scene itself adds this command to the same set, so
// that undo brings the switch back too.
class SceneFlagCommand : public History::HistoryCommand
{
public:
    // Keeps the switch's value as it is now (taken before the change).
    SceneFlagCommand(History::HistorySet* set, Geometry* scene, uint8_t* flag)
        : History::HistoryCommand(set), scene(scene), flag(flag), value(flag ? *flag : 0)
    {
    }
    void BeforeSwap() override
    {
        if (scene)
            scene->Increment();
    }
    void Swap() override
    {
        if (flag)
            std::swap(*flag, value);
    }
    void AfterSwap() override
    {
        if (!scene)
            return;
        scene->Decrement();
        scene->Changed1();
        scene->Changed2();
    }
    void Release() override {}

private:
    Geometry* scene;
    uint8_t* flag;
    uint8_t value;
};

} // namespace Geometry
} // namespace Mivo
