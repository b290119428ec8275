#pragma once

#include <functional>
#include <string>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Studies {
class Study;
}
namespace Reports {

// The scene's commands that write a report or an export file, beside the writers they run.

// The medical card PDF of the scene's card data beside the card study's file; false when the
// card job could not run or wrote nothing.
bool GenerateMedicalCard(Geometry::Geometry& scene, Studies::Study* cardStudy);
// The scene's bracket set as XML into fileName.
void ExportBracketsXml(Geometry::Geometry& scene, const std::wstring& fileName);
// Replaces the bracket-set XML job (tests); false when nothing was written.
extern std::function<bool(Geometry::Geometry& scene, const std::wstring& fileName)> bracketsXmlWriter;

} // namespace Reports
} // namespace Mivo
