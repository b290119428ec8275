#pragma once

#include <QString>

class QWidget;

namespace Mivo {
namespace Components {

// Asks where to save, like QFileDialog::getSaveFileName, but a name typed without a suffix
// gets defaultSuffix (the static helper has no way to set one), and the overwrite question
// is asked for the name that will really be written.
QString GetSaveFileNameWithSuffix(QWidget* parent, const QString& caption, const QString& start,
                                  const QString& filter, const QString& defaultSuffix);

} // namespace Components
} // namespace Mivo
