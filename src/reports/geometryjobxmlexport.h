#pragma once
// Writes everything measured on one scene into one XML file: tooth widths and heights,
// segment and arch measurements, the dental analyses, free measurements and macro
// programs, occlusion contact statistics, the bracket of every tooth and the cephalometric
// results of the scene's pictures.
#include "geometry/geometryjob/geometryjob.h"

#include <QString>

#include <string>

class QXmlStreamWriter;

namespace Mivo {
namespace Geometry {

class GeometryJobXmlExport : public GeometryJob
{
public:
    explicit GeometryJobXmlExport(Geometry* owner);
    void SetParams(const std::wstring& path) { fileName = path; }
    // Off: the occlusion is neither recomputed nor written.
    void SetIncludeOcclusion(bool include) { includeOcclusion = include; }
    void DoThreadJob() override;

    // The whole document for the target's file name (also what the job writes).
    QString Document(const QString& targetName);

    // The document type's name: the target's file name when it is a valid XML name, else
    // "Measurements", so that no file name can break or extend the document.
    static QString DocumentTypeName(const QString& targetName);
    // The grade of a cephalometric value: one "*" per whole standard deviation from the
    // norm, at most four, then "(*)"; empty without a standard deviation.
    static QString DifferenceText(float value, float norm, float deviation);
    static QString Number(float value);

    void WriteToothMeasurement(QXmlStreamWriter& xml, const QString& tag, const QString& name, int valueId,
                               int heightId);
    QString GetValueText(int id);
    QString GetUnitText(int id);
    void WriteBolton(QXmlStreamWriter& xml);
    void WriteLundstrom(QXmlStreamWriter& xml);
    void WriteTonn(QXmlStreamWriter& xml);
    void WritePopovith(QXmlStreamWriter& xml);
    void WritePont(QXmlStreamWriter& xml);
    void WriteKorkhaus(QXmlStreamWriter& xml);
    void WriteAnterio(QXmlStreamWriter& xml);
    void WritePARIndex(QXmlStreamWriter& xml);
    void WriteFreeMeasurements(QXmlStreamWriter& xml);
    void WriteMeasurementsPrograms(QXmlStreamWriter& xml);
    void WriteOcclusion(QXmlStreamWriter& xml);
    void WriteBrackets(QXmlStreamWriter& xml);
    void WriteCephalometries(QXmlStreamWriter& xml);

    static const int kNoHeight = 99999;

private:
    void SetProgressValue(int value);
    std::wstring fileName;
    bool includeOcclusion = true;
};

} // namespace Geometry
} // namespace Mivo
