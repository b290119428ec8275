#pragma once

#include <cstdint>
#include <map>

#include "arches/alignersdata.h"
#include "history/historycommand.h"
#include "math/matrix.h"

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
namespace Arches {

// Undo record of a scene's aligner steps as a whole: every tooth's step matrices (by type
// code, so that a tooth object put back by another undo step is found), the aligner record
// (the named steps of both jaws and their tables) and the shown set-up step. Taken before
// the steps change; each swap exchanges it with the scene's.
class HistoryCommandAlignerSteps : public HistoryCommand
{
public:
    HistoryCommandAlignerSteps(HistorySet* set, ::Mivo::Geometry::Geometry* scene);
    ~HistoryCommandAlignerSteps() override;

    void BeforeSwap() override {}
    void Swap() override;
    void AfterSwap() override;
    void Release() override {}

    // True when the scene's aligner state differs from the recorded one.
    bool Differs() const;

private:
    struct State
    {
        std::map<int32_t, std::map<int32_t, Math::Matrix>> steps; // by tooth type code
        ::Mivo::Arches::AlignersData data;
        int32_t initialStep = 0;
        int32_t finalStep = 0;
    };
    static State Take(::Mivo::Geometry::Geometry& scene);
    static void Put(::Mivo::Geometry::Geometry& scene, const State& state);

    ::Mivo::Geometry::Geometry* scene;
    State state;
};

} // namespace Arches
} // namespace History
} // namespace Mivo
