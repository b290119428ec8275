#pragma once

#include <QString>
#include <QStringList>

class QXmlStreamAttributes;

namespace Mivo {
namespace Cephalometry {

// Checks of one element of an analysis definition file before it is read. Each returns
// true when the element is complete, and otherwise logs what it lacks and returns false.
bool ValidatePointElement(const QXmlStreamAttributes& element, const QString& path);
bool ValidateFunctionElement(const QXmlStreamAttributes& element, const QString& path);
// Adds "missing attribute NAME" to errors when the element lacks the attribute.
void CheckDefinitionAttribute(const QXmlStreamAttributes& element, const QString& name, QStringList* errors);
// The attribute's value, or "unknown" when the element lacks it.
QString DefinitionAttributeOrUnknown(const QXmlStreamAttributes& element, const QString& name);
// Logs the validation errors of one element (kind "Point" or "Function").
void ReportDefinitionErrors(const QString& kind, const QString& path, const QXmlStreamAttributes& element,
                            const QStringList& errors);

} // namespace Cephalometry
} // namespace Mivo
