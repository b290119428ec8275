#pragma once
// Writes the brackets placed on the teeth of one scene as a small XML file, one line per
// bracket, so that a bracket set can be passed on or ordered.
#include "geometry/geometryjob/geometryjob.h"

#include <QString>

#include <string>

namespace Mivo {
namespace Geometry {

class GeometryJobSaveBracketsXml : public GeometryJob
{
public:
    explicit GeometryJobSaveBracketsXml(Geometry* owner);
    void SetParams(const std::wstring& path) { fileName = path; }
    void DoThreadJob() override;

    // Runs the job for path behind the scene's progress, titled "Generating XML..."; true
    // when the file was written (a failure leaves an old file as it was).
    static bool Save(Geometry& scene, const std::wstring& path);
    // The whole document for the scene's brackets (also what the job writes).
    static QString Document(const Geometry& scene);
    // The text of an attribute value: ampersand, less-than and double quote as entities.
    static QString Escape(const QString& text);

private:
    std::wstring fileName;
};

} // namespace Geometry
} // namespace Mivo
