// Stand-ins for the card PDF's pages 4 to 7 until their own drawing is in the program; weak,
// so that the real pages replace them when they are linked in. Remove with them.
#include "geometry/geometryjob/rusiancardpdfpages.h"

namespace Mivo {
namespace Geometry {
namespace RusianCardPdf {

__attribute__((weak)) void DrawPage4(QPainter&, const Studies::RusianCardData&) {}
__attribute__((weak)) void DrawPage5(QPainter&, const Studies::RusianCardData&) {}
__attribute__((weak)) void DrawPage6(QPainter&, const Studies::RusianCardData&) {}
__attribute__((weak)) void DrawPage7(QPainter&, const Studies::RusianCardData&) {}

} // namespace RusianCardPdf
} // namespace Geometry
} // namespace Mivo
