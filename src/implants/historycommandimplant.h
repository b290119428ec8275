#pragma once

#include <memory>

#include "history/historycommand.h"

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Implants {
class Implant;
class ImplantSettings;
struct ImplantParameters;
} // namespace Implants
namespace History {
namespace Implants {

// Undo record of an implant. Kind 0 exchanges its parameter record; kind 1 holds the
// implant outside the scene (and destroys it with the command); kind 2 finds it inside;
// kind 3 exchanges its settings record (the command owns the one it holds).
class HistoryCommandImplant : public HistoryCommand
{
public:
    // Kinds 1 and 2: index is where kind 1 puts the implant back (-1 appends).
    HistoryCommandImplant(HistorySet* set, int kind, ::Mivo::Geometry::Geometry* geometry,
                          ::Mivo::Implants::Implant* implant, int index);
    // Kind 0: parameters null copies the implant's record as it is now.
    HistoryCommandImplant(HistorySet* set, int kind, ::Mivo::Geometry::Geometry* geometry,
                          ::Mivo::Implants::Implant* implant,
                          const ::Mivo::Implants::ImplantParameters* parameters);
    // Kind 3: settings is the record to put in place of the implant's on undo; the command
    // owns it.
    HistoryCommandImplant(HistorySet* set, int kind, ::Mivo::Geometry::Geometry* geometry,
                          ::Mivo::Implants::Implant* implant, ::Mivo::Implants::ImplantSettings* settings);
    ~HistoryCommandImplant() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }

private:
    ::Mivo::Geometry::Geometry* geometry;
    ::Mivo::Implants::Implant* implant;
    int kind;
    int index;
    std::unique_ptr<::Mivo::Implants::ImplantParameters> parameters;
    ::Mivo::Implants::ImplantSettings* settings;
};

} // namespace Implants
} // namespace History
} // namespace Mivo
