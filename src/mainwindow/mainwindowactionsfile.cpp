// The file, study, history and partner-laboratory actions of the main window.
#include "mainwindow/mainwindowactionrow.h"

using Row = MainWindow::ActionRow;

// Fills the window's action members for opening, saving and closing models and studies, for the
// undo history, and for the upload, management and account entries. One constant table describes
// them, and CreateActionsFromTable turns it into actions at the end. A row starts with a pointer
// to a member of MainWindow, not with an action, so the static table belongs to no particular
// window and is never changed. The member's name and the slot follow as text, which the compiler
// does not compare with the class: after a rename both have to be changed by hand, with spellings
// such as NewModelFileActionTrigered() copied exactly.
void MainWindow::CreateFileActions()
{
    // The two study opens share their keys with the model-file opens; they carry none so
    // that no key is ambiguous.
    static const Row rows[] = {
        {&MainWindow::ExitAction, "ExitAction", MW_TEXT("Exit"), nullptr, Row::Themed, "toolbar/exit.png",
         Row::Plain, 12, "ExitActionTriggered()", false},
        {&MainWindow::CloseStudyAction, "CloseStudyAction", MW_TEXT("Close model file"), nullptr, Row::NoIcon,
         nullptr, Row::Plain, 8, "CloseStudyActionTriggered()", false},
        {&MainWindow::ReplaceMIVOFileAction, "ReplaceMIVOFileAction", MW_TEXT("Open model file"), nullptr,
         Row::Themed, "toolbar/mvdm.png", Row::Plain, 10, "ReplaceMIVOFileActionTriggered()", false},
        {&MainWindow::LoadMIVOFileAction, "LoadMIVOFileAction", MW_TEXT("Open model file"), nullptr,
         Row::Themed, "toolbar/open.png", Row::Plain, 0, "LoadMIVOFileActionTriggered()", false},
        {&MainWindow::LoadMIVOFileForComparisonAction, "LoadMIVOFileForComparisonAction",
         MW_TEXT("Open model file for comparison"), nullptr, Row::Themed, "toolbar/compare.png", Row::Plain,
         1, "LoadMIVOFileForComparisonActionTriggered()", false},
        {&MainWindow::LoadArticulatorFileAction, "LoadArticulatorFileAction",
         MW_TEXT("Open articulator file"), nullptr, Row::Themed, "toolbar/open.png", Row::Plain, -1,
         "LoadArticulatorFileActionTriggered()", false},
        {&MainWindow::OpenStudyAction, "OpenStudyAction", MW_TEXT("Open study"), nullptr, Row::Themed,
         "toolbar/open.png", Row::Plain, -1, "OpenStudyActionTriggered()", false},
        {&MainWindow::OpenStudyForComparisonAction, "OpenStudyForComparisonAction",
         MW_TEXT("Open study for comparison"), nullptr, Row::Themed, "toolbar/open.png", Row::Plain, -1,
         "OpenStudyForComparisonActionTriggered()", false},
        {&MainWindow::SaveModelFileAction, "SaveModelFileAction", MW_TEXT("Save model file"), nullptr,
         Row::Themed, "toolbar/save.png", Row::Plain, 6, "SaveStudyActionTriggered()", false},
        {&MainWindow::SaveModelFileAsAction, "SaveModelFileAsAction", MW_TEXT("Save model file as"), nullptr,
         Row::Themed, "toolbar/save.png", Row::Plain, 7, "SaveStudyAsActionTriggered()", false},
        {&MainWindow::NewModelFileAction, "NewModelFileAction", MW_TEXT("New file"), nullptr, Row::Themed,
         "toolbar/new-file.png", Row::Plain, 117, "NewModelFileActionTrigered()", false},
        {&MainWindow::LastOpenedModel0Action, "LastOpenedModel0Action", nullptr, nullptr, Row::NoIcon,
         nullptr, Row::Plain, 2, "LastOpenedModel0ActionTriggered()", false},
        {&MainWindow::LastOpenedModel1Action, "LastOpenedModel1Action", nullptr, nullptr, Row::NoIcon,
         nullptr, Row::Plain, 3, "LastOpenedModel1ActionTriggered()", false},
        {&MainWindow::LastOpenedModel2Action, "LastOpenedModel2Action", nullptr, nullptr, Row::NoIcon,
         nullptr, Row::Plain, 4, "LastOpenedModel2ActionTriggered()", false},
        {&MainWindow::LastOpenedModel3Action, "LastOpenedModel3Action", nullptr, nullptr, Row::NoIcon,
         nullptr, Row::Plain, 5, "LastOpenedModel3ActionTriggered()", false},
        {&MainWindow::ModelPropertiesAction, "ModelPropertiesAction", MW_TEXT("Model information"), nullptr,
         Row::NoIcon, nullptr, Row::Plain, 13, "ModelPropertiesActionTriggered()", false},
        {&MainWindow::LockStudyAction, "LockStudyAction", MW_TEXT("Lock study"), nullptr, Row::NoIcon,
         nullptr, Row::Plain, -1, "LockStudyActionTriggered()", false},
        {&MainWindow::PersonalInformationAction, "PersonalInformationAction", MW_TEXT("Personal information"),
         nullptr, Row::NoIcon, nullptr, Row::Plain, 116, "OpenPersonalDialog()", false},
        {&MainWindow::UndoAction, "UndoAction", MW_TEXT("Undo"), nullptr, Row::ThemePass, "toolbar/undo.png",
         Row::Plain, 23, "UndoActionTriggered()", false},
        {&MainWindow::RedoAction, "RedoAction", MW_TEXT("Redo"), nullptr, Row::ThemePass, "toolbar/redo.png",
         Row::Plain, 24, "RedoActionTriggered()", false},
        {&MainWindow::ClearHistoryAction, "ClearHistoryAction", MW_TEXT("Clear history"), nullptr,
         Row::NoIcon, nullptr, Row::Plain, 25, "ClearHistoryActionTriggered()", false},
        {&MainWindow::OpenNextModelAction, "OpenNextModelAction", MW_TEXT("Open next model"), nullptr,
         Row::Themed, "toolbar/open.png", Row::Plain, -1, "OpenNextModelActionTriggered()", false},
        {&MainWindow::MenageModelsAction, "MenageModelsAction", MW_TEXT("Manage models"), nullptr,
         Row::Themed, "toolbar/open.png", Row::Plain, -1, "MenageModelsActionTriggered()", false},
        {&MainWindow::UploadModelAction, "UploadModelAction", MW_TEXT("Upload model"), nullptr, Row::Themed,
         "arrow_up.png", Row::Hidden, -1, "UploadModel()", true},
        {&MainWindow::FTPManagementAction, "FTPManagementAction", MW_TEXT("Open management dialog"), nullptr,
         Row::NoIcon, nullptr, Row::Plain, -1, "OpenFTPManagementDialog()", true},
        {&MainWindow::AccountAction, "AccountAction", MW_TEXT("&Account"), nullptr, Row::NoIcon, nullptr,
         Row::Plain, -1, "OpenAccountWindowActionTriggered()", true},
    };
    // The count comes from the array itself, 26 rows at present, so rows can be added or removed
    // without touching this call; that works only while rows is an array in this scope and not a
    // pointer. Some rows are easy to mix up: ReplaceMIVOFileAction and LoadMIVOFileAction show the
    // same text but differ in slot, icon and key number, 10 against 0, and the two SaveModelFile
    // actions run slots named after the study. The four LastOpenedModel rows pass null as text, so
    // they get no caption from this table, while their key numbers, 2 to 5, are fixed in it.
    CreateActionsFromTable(rows, static_cast<int>(sizeof(rows) / sizeof(rows[0])));
}
