/*
 * Sets up a save dialog in full, runs it modally, and only then reads the chosen path from it.
 */
#include "reports/savefiledialog.h"

#include <QFileDialog>

namespace Mivo {
namespace Reports {

QString GetSaveFileNameWithSuffix(QWidget* parent, const QString& caption, const QString& start,
                                  const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, as a new report's usually doesn't.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace Reports
} // namespace Mivo
