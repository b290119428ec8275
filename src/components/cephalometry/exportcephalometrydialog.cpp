/*
 * Lets the user pick one XML file from the cephalometry folder and reports its path; the exporting
 * or deleting is left to the caller. The constructor connects the signals, disables the action
 * button and then calls Refresh(), which fills the visible list and the parallel path list in
 * step. A change of current row enables the button, either button closes the dialog through
 * accept() or reject(), and GetSelectedPath() maps the current row back to a path.
 */
#include "components/cephalometry/exportcephalometrydialog.h"

#include "applicationsettings/applicationsettings.h"
#include "utils/pathfunctions.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <list>
#include <string>

namespace Mivo {
namespace Components {

ExportCephalometryDialog::ExportCephalometryDialog(QWidget* parent, bool deleteMode) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(300, 300);
    setMaximumSize(300, 300);
    setWindowTitle(tr("Export cephalometry"));

    // The mode changes this caption only; the window title and the behaviour stay the same.
    actionButton = new QPushButton(deleteMode ? tr("Delete") : tr("Export"), this);
    connect(actionButton, &QPushButton::clicked, this, &ExportCephalometryDialog::OkClickSlot);
    cancelButton = new QPushButton(tr("Cancel"), this);
    connect(cancelButton, &QPushButton::clicked, this, &ExportCephalometryDialog::CancelClickSlot);
    fileList = new QListWidget(this);
    connect(fileList, &QListWidget::currentRowChanged, this, &ExportCephalometryDialog::SelectOnClick);
    actionButton->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(fileList, 0, 0, 3, 2);
    grid->addWidget(actionButton, 4, 0);
    grid->addWidget(cancelButton, 4, 1);

    Refresh();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void ExportCephalometryDialog::Refresh()
{
    paths.clear();
    // Clearing the list moves the current row, which would enable the button: keep the
    // button's state as it was.
    const bool enabled = actionButton->isEnabled();
    fileList->clear();
    actionButton->setEnabled(enabled);

    const std::wstring folder = ApplicationSettings::ApplicationSettings::Instance().GetCephalometryFolder();
    std::list<std::wstring> listed;
    Utils::ListDirectory(listed, folder, L"*.xml", true, false);
    // Sorted by name, so the user finds a definition where the other definition lists show it
    // and not in the file system's order.
    QStringList names;
    for (const std::wstring& name : listed)
        names.append(QString::fromStdWString(name));
    // Case is ignored first and breaks ties only, so names differing just in case keep a fixed
    // order: "b.xml", "a.xml", "A.xml" become "A.xml", "a.xml", "b.xml".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    for (const QString& name : names) {
        fileList->addItem(QString::fromStdWString(Utils::ExtractFileName(name.toStdWString())));
        // Nothing is inserted between the two parts, so the separator has to come from the folder
        // or the name.
        paths.append(QString::fromStdWString(folder) + name);
    }
}

QString ExportCephalometryDialog::GetSelectedPath() const
{
    const int row = fileList->currentRow();
    // With no current row, currentRow() is -1.
    if (row < 0 || row >= paths.size())
        return QString();
    return paths.at(row);
}

void ExportCephalometryDialog::OkClickSlot()
{
    accept();
}

void ExportCephalometryDialog::CancelClickSlot()
{
    reject();
}

void ExportCephalometryDialog::SelectOnClick(int)
{
    actionButton->setEnabled(true);
}

} // namespace Components
} // namespace Mivo
