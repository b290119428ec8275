#pragma once
// Icon with a greyed, faded copy of the picture for the disabled state.
#include <QIcon>
#include <QString>

namespace Mivo {
namespace Components {

// Normal picture: the file as it is. Disabled picture: every pixel's grey level
// (11 R + 16 G + 5 B) / 128 in red, green and blue, and a third of its alpha. A path that does
// not load gives a null icon.
QIcon CreateIcon(const QString& picturePath);

} // namespace Components
} // namespace Mivo
