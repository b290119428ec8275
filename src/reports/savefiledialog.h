#pragma once
// The save question of the reports and of the window's other files.
#include <QString>

class QWidget;

namespace Mivo {
namespace Reports {

// Asks where to save, like QFileDialog::getSaveFileName, but a name typed without a suffix
// gets defaultSuffix (the static helper has no way to set one), and the overwrite question
// is asked for the name that will really be written. Empty when the user cancels.
QString GetSaveFileNameWithSuffix(QWidget* parent, const QString& caption, const QString& start,
                                  const QString& filter, const QString& defaultSuffix);

} // namespace Reports
} // namespace Mivo
