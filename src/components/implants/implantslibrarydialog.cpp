/*
 * Shows the implants library as a table and sends the user's edits to the shared library object,
 * after which the table is rebuilt from it. A row carries its library index in the producer cell,
 * and that index, not the row number, leads from a sorted or filtered row back to its record.
 * Creating and editing run through a creator dialog on a working copy, which is written to the
 * library when that dialog is accepted. In choose mode the dialog stores the selected index and
 * closes as accepted, so the caller can read it afterwards.
 */
#include "components/implants/implantslibrarydialog.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/implants/implantscreatordialog.h"
#include "components/implants/implantslibraryactionsgeneratorimpl.h"
#include "components/implants/importimplantslibrarydialog.h"
#include "components/implants/librarylistparts.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"
#include "utils/stringconversions.h"

namespace Mivo {
namespace Components {

namespace {

// In the reference match, measures no further apart than this count as equal, and a reference
// measure no larger than this counts as not given.
constexpr double kTolerance = 1e-5;
// These texts give the toolbar order and are also the generator's lookup keys, so they must equal
// the keys in its table letter for letter.
const char* const kActionTexts[] = {"Create new implant", "Edit implant", "Remove implant", "Import library",
                                    "Export library"};

QString ImplantsLibraryDialogQ(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// The value is narrowed to float for display, so the cell text must not be read back as the exact
// measure.
QString ImplantsLibraryDialogNumber(double value)
{
    return QString::fromStdString(Utils::FloatToString(float(value), 2));
}

// Adds up the entries of heightVector: 2, 3.5 and 4 give 9.5, and an empty vector gives 0.
double BodyHeight(const Implants::ImplantLayer& body)
{
    double sum = 0.0;
    for (double h : body.heightVector)
        sum += h;
    return sum;
}

// The last radius is the bottom one, as the first is the top one in MakeRow. An empty vector gives
// 0, which the reference match takes as no condition.
double BottomRadius(const Implants::ImplantLayer& body)
{
    return body.radiusVector.empty() ? 0.0 : body.radiusVector.back();
}

// An absent layer and a layer with zero segments count alike.
bool HasSegments(const Implants::ImplantSettings& implant, uint32_t kind)
{
    const Implants::ImplantLayer* layer = implant.GetLayer(kind);
    return layer && layer->numberOfSegments > 0;
}

// The check state is set as data while Qt::ItemIsUserCheckable is left out of the flags, so the
// box is drawn but a click cannot toggle it.
QStandardItem* CheckMark(bool set)
{
    auto* item = new QStandardItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setData(set ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    return item;
}

// The returned order must match the eleven column titles set in the constructor. The export also
// relies on it, reading the tick from column 0 and the library index from column 1.
QList<QStandardItem*> MakeRow(const Implants::ImplantSettings& implant, uint32_t index)
{
    auto text = [](const QString& value) {
        auto* item = new QStandardItem(value);
        item->setEditable(false);
        return item;
    };
    // This is the one cell of the row that the user can tick. Ticks choose implants for export and
    // are separate from the row selection.
    auto* tick = new QStandardItem;
    tick->setCheckable(true);
    tick->setCheckState(Qt::Unchecked);
    tick->setEditable(false);
    QStandardItem* producer = text(ImplantsLibraryDialogQ(implant.producer));
    // The index has to travel with the row, because sorting, filtering and insertion at the top
    // all break the link between row number and library position.
    producer->setData(index, Qt::UserRole);
    // Layer 0 supplies the three measures, and all of them are 0 without it. Radii are doubled to
    // diameters, so a first radius of 2.05 gives a top of 4.1.
    const Implants::ImplantLayer* body = implant.GetLayer(0);
    const double height = body ? BodyHeight(*body) : 0.0;
    const double top = body && !body->radiusVector.empty() ? 2.0 * body->radiusVector.front() : 0.0;
    const double bottom = body ? 2.0 * BottomRadius(*body) : 0.0;
    QPixmap swatch(16, 16);
    swatch.fill(QColor(implant.colour.ColorRedByte(), implant.colour.ColorGreenByte(),
                       implant.colour.ColorBlueByte()));
    QStandardItem* colour = text(QString());
    colour->setData(swatch, Qt::DecorationRole);
    // The implant mark is always set. The insert mark reads layer 2 and the abutment mark layer 1,
    // so these two columns run opposite to the layer numbers.
    return {tick,
            producer,
            text(ImplantsLibraryDialogQ(implant.line)),
            text(ImplantsLibraryDialogQ(implant.name)),
            text(ImplantsLibraryDialogNumber(height)),
            text(ImplantsLibraryDialogNumber(top)),
            text(ImplantsLibraryDialogNumber(bottom)),
            colour,
            CheckMark(true),
            CheckMark(HasSegments(implant, 2)),
            CheckMark(HasSegments(implant, 1))};
}

} // namespace

// SetLibraryMode comes last because it fills the table and touches the buttons, the search box and
// the actions, which must all exist by then.
ImplantsLibraryDialog::ImplantsLibraryDialog(QWidget* parent, bool mode) : QDialog(parent), libraryMode(mode)
{
    setWindowTitle(tr("Implants library"));
    setMinimumSize(950, 600);
    setMaximumSize(1100, 700);

    tableModel = new QStandardItemModel(0, 11, this);
    // The column titles are shared words, translated outside this dialog.
    tableModel->setHorizontalHeaderLabels(
        {QString(), QCoreApplication::translate("General", "Producer"),
         QCoreApplication::translate("General", "Line"), QCoreApplication::translate("General", "Model"),
         QCoreApplication::translate("General", "Length"), QCoreApplication::translate("General", "Top"),
         QCoreApplication::translate("General", "Bottom"), QCoreApplication::translate("General", "Color"),
         QCoreApplication::translate("General", "Implant"), QCoreApplication::translate("General", "Insert"),
         QCoreApplication::translate("General", "Abutment")});
    filterModel = LibraryListParts::NewFilterModel(tableModel, this);

    auto* layout = new QVBoxLayout(this);
    toolBar = new QToolBar(this);
    const int iconSize = ApplicationSettings::ApplicationSettings::Instance().GetToolbarIconSize();
    toolBar->setIconSize(QSize(iconSize, iconSize));
    // The generator creates its actions and connects them to this dialog while it is being
    // constructed, so it must exist before the first GetAction call below.
    actionsGenerator.reset(new ApplicationSettings::ImplantsLibraryActionsGeneratorImpl(this));
    for (int i = 0; i < 5; ++i) {
        // The separator goes in before index 3, which parts the three actions on single implants
        // from import and export.
        if (i == 3)
            toolBar->addSeparator();
        if (QAction* action = GetAction(kActionTexts[i]))
            toolBar->addAction(action);
    }
    GetAction("Edit implant")->setEnabled(false);
    GetAction("Remove implant")->setEnabled(false);
    layout->addWidget(toolBar);

    searchLineEdit = LibraryListParts::AddSearchBox(layout, this, tr("Search"));
    view = LibraryListParts::AddList(layout, this, tr("Implants library"), filterModel, 3, 1);
    for (int column : {8, 9, 10})
        view->setColumnWidth(column, 60);

    waxUpGroup = new QGroupBox(tr("Wax-up"), this);
    auto* waxUpLayout = new QVBoxLayout(waxUpGroup);
    addWaxUpBox = new QCheckBox(tr("Add wax-up"), waxUpGroup);
    addWaxUpBox->setChecked(false);
    waxUpLayout->addWidget(addWaxUpBox);
    waxUpGroup->hide();
    layout->addWidget(waxUpGroup);

    useButton = new QPushButton(tr("Use implant"), this);
    useButton->setEnabled(false);
    cancelButton = new QPushButton(tr("Cancel"), this);
    auto* chooseRow = new QHBoxLayout;
    chooseRow->addWidget(cancelButton, 0, Qt::AlignLeft);
    chooseRow->addStretch();
    chooseRow->addWidget(useButton, 0, Qt::AlignRight);
    layout->addLayout(chooseRow);
    okButton = new QPushButton(tr("Ok"), this);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);

    // AddList has already been given the filter model here. Setting another model on the view
    // later would replace its selection model and leave this connection on the old one.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ImplantsLibraryDialog::ListSelectionChanged);
    connect(view, &QTreeView::doubleClicked, this, &ImplantsLibraryDialog::ImplantsListDoubleClicked);
    connect(searchLineEdit, &QLineEdit::textChanged, this, &ImplantsLibraryDialog::SearchLineEditChanged);
    connect(useButton, &QPushButton::clicked, this, &ImplantsLibraryDialog::UseImplantClickSlot);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // "Ok" closes the management window; nothing is chosen.
    connect(okButton, &QPushButton::clicked, this, &QDialog::reject);

    SetLibraryMode(libraryMode);
}

// Defaulted here rather than in the header, because the unique_ptr members need the complete types
// for deletion and the header only forward-declares them.
ImplantsLibraryDialog::~ImplantsLibraryDialog() = default;

// The key is the untranslated English text, so lookups do not depend on the interface language.
// The refresh and selection code uses the result without a null test, so a renamed key has to
// change in the generator's table as well.
QAction* ImplantsLibraryDialog::GetAction(const char* text) const
{
    return actionsGenerator ? actionsGenerator->GetAction(QByteArray(text)) : nullptr;
}

// libraryMode must be set before the refresh, which reads it to enable or disable the actions. An
// earlier choice is forgotten, and waiting files are imported last, which may refill the table
// once more.
void ImplantsLibraryDialog::SetLibraryMode(bool mode)
{
    libraryMode = mode;
    okButton->setVisible(mode);
    useButton->setVisible(!mode);
    cancelButton->setVisible(!mode);
    RefreshImplantsList();
    chosenImplantIndex = 0;
    searchLineEdit->setFocus();
    ImportPendingImplantFiles();
}

// The object must come from new and must not be the one already held, since reset deletes the
// previous reference.
void ImplantsLibraryDialog::SetReferenceImplant(Implants::ImplantSettings* reference)
{
    referenceImplant.reset(reference);
}

void ImplantsLibraryDialog::SetWaxUpOptionVisible(bool visible)
{
    waxUpOptionVisible = visible;
    waxUpGroup->setVisible(visible);
}

bool ImplantsLibraryDialog::IsAddWaxUpChecked() const
{
    return addWaxUpBox->isChecked();
}

// The wax-up tick does not carry over from one showing to the next. The call returns at once, so a
// caller learns the outcome from the dialog's signals.
void ImplantsLibraryDialog::open()
{
    addWaxUpBox->setChecked(false);
    setWindowModality(Qt::WindowModal);
    QDialog::open();
}

// Compares producer, line, bottom radius and height in turn, where an empty or near-zero reference
// value sets no condition. With a reference height of 10 and bottom radius of 0, and producer and
// line agreeing, an implant 10 high passes whatever its radius, while one 11.5 high is left out.
bool ImplantsLibraryDialog::MatchesReferenceImplant(const Implants::ImplantSettings& implant) const
{
    const Implants::ImplantSettings* r = referenceImplant.get();
    if (!r)
        return true;
    if (!r->producer.empty() && r->producer != implant.producer)
        return false;
    if (!r->line.empty() && r->line != implant.line)
        return false;
    const Implants::ImplantLayer* referenceBody = r->GetLayer(0);
    const Implants::ImplantLayer* body = implant.GetLayer(0);
    // With no body on one of the sides there is nothing to measure, so producer and line alone
    // have decided.
    if (!referenceBody || !body)
        return true;
    const double referenceBottom = BottomRadius(*referenceBody);
    if (std::fabs(referenceBottom) > kTolerance &&
        std::fabs(BottomRadius(*body) - referenceBottom) > kTolerance)
        return false;
    const double referenceHeight = BodyHeight(*referenceBody);
    if (std::fabs(referenceHeight) <= kTolerance)
        return true;
    return std::fabs(BodyHeight(*body) - referenceHeight) <= kTolerance;
}

// Rebuilding the rows discards ticks and selection, so the controls that need a selected row are
// disabled afterwards. Creating, importing and exporting need no selection and depend on the mode
// alone.
void ImplantsLibraryDialog::RefreshImplantsList()
{
    tableModel->setRowCount(0);
    const Implants::ImplantsLibrary& library = Implants::ImplantsLibrary::Instance();
    for (uint32_t n = 0; n < library.GetImplantsCount(); ++n) {
        const Implants::ImplantSettings* implant = library.GetImplantAt(n);
        // n stays the library index even when implants before it are left out. Inserting at row 0
        // reverses the order: entries 0, 1 and 2 stand in the table model as 2, 1 and 0.
        if (implant && MatchesReferenceImplant(*implant))
            tableModel->insertRow(0, MakeRow(*implant, n));
    }
    useButton->setEnabled(false);
    GetAction("Edit implant")->setEnabled(false);
    GetAction("Remove implant")->setEnabled(false);
    for (const char* text : {"Create new implant", "Import library", "Export library"})
        GetAction(text)->setEnabled(libraryMode);
}

bool ImplantsLibraryDialog::SelectedImplantIndex(uint32_t& index) const
{
    return LibraryListParts::SelectedIndex(view, index);
}

// The two arguments describe only what changed, so the whole selection is read from the selection
// model. Exactly one selected row enables choosing; editing and removing need management mode as
// well.
void ImplantsLibraryDialog::ListSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    const bool one = view->selectionModel()->selectedRows().size() == 1;
    useButton->setEnabled(one);
    GetAction("Edit implant")->setEnabled(one && libraryMode);
    GetAction("Remove implant")->setEnabled(one && libraryMode);
}

void ImplantsLibraryDialog::SearchLineEditChanged(const QString& text)
{
    LibraryListParts::Filter(filterModel, text);
}

void ImplantsLibraryDialog::ImplantsListDoubleClicked(const QModelIndex& index)
{
    // The row under the pointer is the one meant, whatever the selection was before.
    LibraryListParts::SelectRowOf(view, index);
    // Both slots work on the selected row, which is why the row is selected first.
    if (libraryMode)
        EditImplantActionTriggered();
    else
        UseImplantClickSlot();
}

// The old choice is cleared first, so it cannot outlive a click without a single selected row; in
// that case the dialog stays open. The index is stored before accept(), because handlers of the
// accepted signal may read it during that call.
void ImplantsLibraryDialog::UseImplantClickSlot()
{
    chosenImplantIndex = 0;
    uint32_t index = 0;
    if (!SelectedImplantIndex(index))
        return;
    chosenImplantIndex = int32_t(index);
    accept();
}

// The creator is made on first use, then kept and owned by this dialog as its parent. Connecting
// inside the one-time part keeps a single acceptance from running the slot several times.
void ImplantsLibraryDialog::EnsureCreatorDialog()
{
    if (creatorDialog)
        return;
    creatorDialog = new ImplantsCreatorDialog(this);
    creatorDialog->setModal(false);
    connect(creatorDialog, &QDialog::accepted, this, &ImplantsLibraryDialog::ImplantsCreatorDialogTriggered);
}

// This deletes the records handed to the creator, so a creator still bound to one must be bound
// anew or unbound before it is used again.
void ImplantsLibraryDialog::ClearWorkingCopies()
{
    workingCopies.clear();
}

// The creator receives a copy instead of the library's own record. The copy is held in a member
// because open() returns while the user is still editing, and creatingNew tells the accepted slot
// later whether to add or to replace.
void ImplantsLibraryDialog::OpenCreator(const Implants::ImplantSettings* implant)
{
    EnsureCreatorDialog();
    ClearWorkingCopies();
    workingCopies.emplace_back(new Implants::ImplantSettings);
    if (implant)
        *workingCopies.back() = *implant;
    creatingNew = !implant;
    creatorDialog->SetImplantSettings(workingCopies.back().get());
    creatorDialog->open();
}

void ImplantsLibraryDialog::CreateNewImplantActionTriggered()
{
    OpenCreator(nullptr);
}

// A double click calls this directly, past the enabled state of the action, so the selection is
// checked here too.
void ImplantsLibraryDialog::EditImplantActionTriggered()
{
    uint32_t index = 0;
    if (!SelectedImplantIndex(index))
        return;
    if (const Implants::ImplantSettings* implant = Implants::ImplantsLibrary::Instance().GetImplant(index))
        OpenCreator(implant);
}

// Writes the accepted copy to the library. The record to replace is found through the current
// selection, not remembered from the opening, so the selection must last while the creator is
// open; the creator's window modality blocks this dialog meanwhile. If no single row is selected,
// the edited copy is dropped.
void ImplantsLibraryDialog::ImplantsCreatorDialogTriggered()
{
    const Implants::ImplantSettings* record = creatorDialog ? creatorDialog->GetImplantSettings() : nullptr;
    if (record) {
        Implants::ImplantsLibrary& library = Implants::ImplantsLibrary::Instance();
        uint32_t index = 0;
        if (creatingNew) {
            library.AddImplant(*record);
            RefreshImplantsList();
        } else if (SelectedImplantIndex(index)) {
            library.ReplaceImplant(index, *record);
            RefreshImplantsList();
        }
    }
    // The creator no longer points at a record that is gone; it is bound again before it
    // shows.
    if (creatorDialog)
        creatorDialog->SetImplantSettings(nullptr);
    ClearWorkingCopies();
}

// Taking the icon as an int keeps QMessageBox out of the header; it is cast back here.
void ImplantsLibraryDialog::ShowBox(int icon, const QString& title, const QString& text)
{
    LibraryListParts::ShowBox(this, QMessageBox::Icon(icon), title, text);
}

// Any answer but Yes leaves the library as it is. The refresh has to follow the removal, since the
// indexes stored in the rows describe the library as it was before.
void ImplantsLibraryDialog::RemoveImplantActionTriggered()
{
    QMessageBox question(QMessageBox::Question, tr("Remove implant"),
                         tr("Are you sure to remove selected implant ?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (ModalRunner::Run(question) != QMessageBox::Yes)
        return;
    uint32_t index = 0;
    if (!SelectedImplantIndex(index))
        return;
    Implants::ImplantsLibrary::Instance().RemoveImplant(index);
    RefreshImplantsList();
}

// The arguments must stay in this order, as arg() fills the lowest-numbered marker left: 3, 1 and
// 2 report 3 imported, 1 skipped and 2 overwritten.
QString ImplantsLibraryDialog::ImportSummary(uint32_t imported, uint32_t skipped, uint32_t overwritten) const
{
    return tr("Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.")
        .arg(imported)
        .arg(skipped)
        .arg(overwritten);
}

// Asks for the file first and the merge mode second; cancelling either returns before the library
// is touched.
void ImplantsLibraryDialog::ImportLibraryActionTriggered()
{
    QFileDialog files(this, tr("Import library"), QString(),
                      tr("Implants library (*.il);;Implants library (*.xml)"));
    files.setAcceptMode(QFileDialog::AcceptOpen);
    files.setFileMode(QFileDialog::ExistingFile);
    // value(0) yields an empty string for an empty list, so one test covers both a missing and an
    // empty name.
    if (ModalRunner::Run(files) != QDialog::Accepted || files.selectedFiles().value(0).isEmpty())
        return;
    const QString path = files.selectedFiles().value(0);
    std::unique_ptr<ImportImplantsLibraryDialog> options(new ImportImplantsLibraryDialog(this));
    options->setModal(true);
    if (ModalRunner::Run(*options) != QDialog::Accepted)
        return;
    Implants::ImplantsLibrary& library = Implants::ImplantsLibrary::Instance();
    if (library.ImportLibrary(path.toStdWString(), options->GetImportMode(), true)) {
        // Success is claimed only when something was taken into the library.
        const QString counts =
            ImportSummary(library.ImportedCount, library.SkippedCount, library.OverwrittenCount);
        // A file whose 20 implants are all skipped still imports without an error, but it gets the
        // second message.
        if (library.ImportedCount > 0 || library.OverwrittenCount > 0)
            ShowBox(QMessageBox::Information, tr("Import finished succesfully"), counts);
        else
            ShowBox(QMessageBox::Information, tr("Implant import"),
                    tr("No implants were imported.") + QLatin1Char('\n') + counts);
        RefreshImplantsList();
    } else {
        ShowBox(QMessageBox::Critical, tr("Import error"), tr("Error during importing library"));
    }
}

// The shared helper does the importing; this method supplies the file pattern, the texts and the
// options dialog, and refills the table only when the helper returns true.
void ImplantsLibraryDialog::ImportPendingImplantFiles()
{
    // The fields are filled by position, so their order here must follow the struct's declaration.
    const LibraryListParts::WaitingImportTexts texts{tr("Implant import"),
                                                     tr("Found %1 implants ready to import"),
                                                     tr("Import error"),
                                                     tr("Error during importing library"),
                                                     tr("Import finished succesfully"),
                                                     tr("No implants were imported."),
                                                     [this](const LibraryListParts::ImportCounts& counts) {
                                                         return ImportSummary(counts.imported, counts.skipped,
                                                                              counts.overwritten);
                                                     },
                                                     true};
    // The new dialog is a child of this one, so it is deleted along with it at the latest.
    const auto makeOptions = [this] {
        auto* options = new ImportImplantsLibraryDialog(this);
        options->setModal(true);
        return options;
    };
    if (LibraryListParts::ImportWaitingFiles(this, Implants::ImplantsLibrary::Instance(), L"*.eil",
                                             makeOptions, texts))
        RefreshImplantsList();
}

// Ticks decide here, not the row selection. With nothing ticked the whole library is exported
// without a question; otherwise Yes exports the ticked implants, No exports all and Cancel stops.
void ImplantsLibraryDialog::ExportLibraryActionTriggered()
{
    Implants::ImplantsLibrary& library = Implants::ImplantsLibrary::Instance();
    bool exportAll = true;
    // Holds one flag per library record, addressed by library index: with five records and indexes
    // 1 and 3 ticked it ends as false, true, false, true, false.
    std::vector<bool> chosen(library.GetImplantsCount(), false);
    int ticked = 0;
    // The loop walks the table model, not the filter model, so ticked rows hidden by the search
    // text count as well.
    for (int row = 0; row < tableModel->rowCount(); ++row) {
        if (tableModel->item(row, 0)->checkState() != Qt::Checked)
            continue;
        const uint32_t index = tableModel->item(row, 1)->data(Qt::UserRole).toUInt();
        // Keeps an index beyond the library's present count from writing outside the vector.
        if (index < chosen.size())
            chosen[index] = true;
        ++ticked;
    }
    if (ticked > 0) {
        QMessageBox question(QMessageBox::Question, tr("Export implants library"),
                             tr("Export only selected implants [Yes] or export all implants [No] ?"),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        const int answer = ModalRunner::Run(question);
        if (answer == QMessageBox::Yes)
            exportAll = false;
        else if (answer != QMessageBox::No)
            return;
    }
    QFileDialog files(
        this, tr("Export implants library"),
        ImplantsLibraryDialogQ(ApplicationSettings::ApplicationSettings::Instance().GetOpenPath()),
        tr("Implants library (*.il)"));
    files.setAcceptMode(QFileDialog::AcceptSave);
    // Qt appends this when the typed name has no suffix, so "mine" becomes "mine.il".
    files.setDefaultSuffix(QStringLiteral("il"));
    if (ModalRunner::Run(files) != QDialog::Accepted || files.selectedFiles().value(0).isEmpty())
        return;
    const std::wstring path = files.selectedFiles().value(0).toStdWString();
    const bool written = exportAll ? library.ExportLibrary(path) : library.ExportSelected(path, chosen);
    // A file that was not written must not pass for an export.
    if (!written)
        ShowBox(QMessageBox::Critical, tr("Export implants library"), tr("Error during exporting library"));
}

} // namespace Components
} // namespace Mivo
