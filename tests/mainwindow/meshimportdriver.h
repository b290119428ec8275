#pragma once
// A mesh imported through the main window's import action: the file chosen in the action's file
// dialog and the import options accepted as they stand.
#include "components/setup/stlimportdialog.h"
#include "filedialogdriver.h"
#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

namespace MainWindowTest {

inline void Import(MainWindow& window, MainWindow::ImportChain chain, const QString& file)
{
    window.GetImportAction(chain)->trigger();
    QFileDialog* files = window.GetImportFileDialog(chain);
    ASSERT_NE(files, nullptr);
    SelectFile(files, file);
    static_cast<QDialog*>(files)->accept();
    auto* options = static_cast<Mivo::Components::STLImportDialog*>(window.GetImportOptionsDialog(chain));
    ASSERT_NE(options, nullptr);
    QTest::mouseClick(options->GetOkPushButton(), Qt::LeftButton);
}

} // namespace MainWindowTest
