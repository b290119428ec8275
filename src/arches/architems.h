#pragma once

#include <cstdint>

#include "arches/alignersdata.h"
#include "arches/fiorelliarch.h"

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Arches {

class Arch;

// What the arches' part keeps for its readers: the scene's aligner records and Fiorelli arch,
// which the study files store with the scene, the current arch, and the arches panel's
// switches and arch measures, which the panels, reports and other subsystems read. The part
// (arches/archscenepart.h) derives from it and adds the arch tools, the set-ups, drawing and
// picks, which only their callers include; a change there leaves the readers uncompiled.
class ArchItems
{
public:
    explicit ArchItems(Geometry::Geometry& scene) : fiorelliArch(&scene) {}
    ArchItems(const ArchItems&) = delete;
    ArchItems& operator=(const ArchItems&) = delete;

    // The scene's aligner records (positions, distance tables, parameters) and its Fiorelli
    // arch.
    AlignersData alignersData;
    FiorelliArch fiorelliArch;
    FiorelliArch& GetFiorelliArch() { return fiorelliArch; }

    // --- The current arch ---
    // False for a null arch or set, or for the current arch.
    virtual bool SetCurrentArch(Arch* arch, History::HistorySet* set) = 0;
    // The upper or lower jaw's arch becomes the current one, with the view turned to that
    // jaw, one undo step; nothing when it already is.
    void SetCurrentArch(bool upper) { SelectMaxillaArch(upper); }
    virtual void SelectMaxillaArch(bool upper) = 0;
    virtual bool IsCurrentArchMaxilla() const = 0;
    bool IsMaxillaArchCurrent() const { return IsCurrentArchMaxilla(); }

    // --- The arches panel's switches ---
    // Stores whether the arches panel is shown; a change repaints and rebuilds the actions.
    virtual void ShowArchesTab(bool shown) = 0;
    uint8_t showArchesGlobal = 0;    // the arches panel's global arches switch
    uint8_t bracketsOnArchShown = 0; // brackets drawn on the arch in the arches panel
    // The 3-3 and 6-6 widths of each arch are shown.
    bool upperWidth33Shown = true;
    bool upperWidth66Shown = true;
    bool lowerWidth33Shown = true;
    bool lowerWidth66Shown = true;
    // The arch measures of the semi-automatic set-up, zero in a new scene: upper contour
    // length, upper width 3-3, upper width 6-6, lower contour length, lower width 3-3, lower
    // width 6-6, upper height, lower height.
    float archParameters[8] = {};

protected:
    ~ArchItems() = default;
};

// The arches' items of the scene (its arches' part); a scene without the part is a fault of
// the program and stops it.
ArchItems& ItemsOf(Geometry::Geometry& scene);
const ArchItems& ItemsOf(const Geometry::Geometry& scene);
// The same through a pointer of the scene, plain or shared (the studies hold their scenes so).
template <class Pointer> auto ItemsOf(const Pointer& scene) -> decltype(ItemsOf(*scene))
{
    return ItemsOf(*scene);
}

} // namespace Arches
} // namespace Mivo
