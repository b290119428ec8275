#pragma once
// Small helpers shared by the tests.
#include <QByteArray>
#include <QString>

namespace TestUtil {

// Path of a file under tests/data.
QString DataPath(const QString& relative);
// Path of a file under the shared outside data folder beside the project.
QString SharedDataPath(const QString& relative);
// Whole contents of a file, empty when it cannot be read.
QByteArray ReadAll(const QString& path);
// Writes bytes to a file, replacing it; false on failure.
bool WriteAll(const QString& path, const QByteArray& bytes);

} // namespace TestUtil
