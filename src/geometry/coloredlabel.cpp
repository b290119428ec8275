/*
 * Builds labels that pair a colour with a name, and keeps the three axis labels as single shared
 * objects.
 */
#include "geometry/coloredlabel.h"

#include <QCoreApplication>

namespace Mivo {
namespace Geometry {

ColoredLabel MakeColoredLabel(const ColorRGBA& color, const QString& name, const QString& shortName)
{
    ColoredLabel label;
    label.color = color;
    label.name = name;
    label.shortName = shortName;
    // The name "Sagittal" with the short name "X" gives "Sagittal (X)".
    label.caption = name + QStringLiteral(" (") + shortName + QStringLiteral(")");
    return label;
}

const ColoredLabel& GetSagittalAxis()
{
    // Built and translated once, on the first call, so a translator has to be installed before
    // that; a later change of language leaves the name and caption as they are. The other two axes
    // work alike.
    static const ColoredLabel label =
        MakeColoredLabel(ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f), QCoreApplication::translate("Axis", "Sagittal"),
                         QStringLiteral("X"));
    return label;
}

const ColoredLabel& GetCoronalAxis()
{
    static const ColoredLabel label =
        MakeColoredLabel(ColorRGBA(0.0f, 0.0f, 1.0f, 1.0f), QCoreApplication::translate("Axis", "Coronal"),
                         QStringLiteral("Z"));
    return label;
}

const ColoredLabel& GetAxialAxis()
{
    static const ColoredLabel label = MakeColoredLabel(
        ColorRGBA(1.0f, 1.0f, 0.0f, 1.0f), QCoreApplication::translate("Axis", "Axial"), QStringLiteral("Y"));
    return label;
}

} // namespace Geometry
} // namespace Mivo
