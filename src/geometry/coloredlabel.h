#pragma once
// A colour with a name: the axis descriptors of the views are such labels.
#include "utils/colorrgba.h"

#include <QString>

namespace Mivo {
namespace Geometry {

struct ColoredLabel
{
    ColorRGBA color;
    QString name;      // translated, e.g. "Sagittal"
    QString caption;   // name + " (" + short name + ")"
    QString shortName; // e.g. "X"
};

// Copies colour, name and short name and builds the caption.
ColoredLabel MakeColoredLabel(const ColorRGBA& color, const QString& name, const QString& shortName);

// The three axis descriptors, built on first use; names translated in the context "Axis".
const ColoredLabel& GetSagittalAxis(); // red, "X"
const ColoredLabel& GetCoronalAxis();  // blue, "Z"
const ColoredLabel& GetAxialAxis();    // yellow, "Y"

} // namespace Geometry
} // namespace Mivo
