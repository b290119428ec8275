/*
 * Shows the release notes in a fixed-size, read-only dialog. The texts sit in a static table,
 * marked for translation there but translated only when FillHistory joins them into one plain
 * text. The constructor builds the text box first and fills it last, and the button closes the
 * dialog.
 */
#include "components/versionhistorydialog.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

// Marks a literal for Qt's translation tools and leaves it unchanged at run time. The context must
// match the full class name, since tr() in FillHistory looks the text up under that name; with
// another context the note would appear untranslated.
#define VH(text) QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", text)

// One release: its heading and its notes, both untranslated.
struct Release
{
    const char* versionLine;
    // An initializer_list refers to an array and does not hold the elements. In kReleases that
    // array lives as long as the table, but a Release built inside a function and returned would
    // point to an array that is gone.
    std::initializer_list<const char*> notes;
};

// Newest first. Further notes of each release are added to its list as translatable texts.
const Release kReleases[] = {
    {VH("Mivo version 3.0"),
     {VH("MacOS support"), VH("Undo/Redo support in all functions"), VH("Teeth segmentation support"),
      VH("Virtual articulator changes"), VH("Different skins"), VH("New comparison view"),
      VH("Changed macro measurements mode"), VH("Fixed transparency support"), VH("Multiple planes support"),
      VH("New plane to plane measurement"), VH("Changes in user notes"),
      VH("Changes in take picture feature")}},
    {VH("Mivo version 2.8"),
     {VH("Adding and calibrating images to the model"),
      VH("Superimposition of condyle points using XRay picture")}},
    {VH("Mivo version 2.6"), {VH("Teeth with brackets placement on arches"), VH("Virtual articulator")}},
    {VH("Mivo version 2.4"),
     {VH("Disabling mandible or maxilla also disable all connected subobjects"),
      VH("3 types of grid in all dimensions")}},
    {VH("Mivo version 2.0"), {VH("PAR-index analysis"), VH("3D occlusion")}},
    {VH("Mivo version 1.6"),
     {VH("New language versions and automatical handling of them"), VH("Guides tool")}},
    {VH("Mivo version 1.4"), {VH("Arch length measurements"), VH("Ruler (visibility is configurable)")}},
    {VH("Mivo version 1.2"), {VH("Improved teeth transparency"), VH("Zooming of occluzogramm")}},
};

#undef VH

} // namespace

// The sizes depend on each other: 570 wide less two margins of 5 leaves exactly the 560 of the
// text box, and 700 high less the margins and the box's 650 leaves 40 for the spacing and the
// button. Change them together.
VersionHistoryDialog::VersionHistoryDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Version history"));
    // Blocks input to the parent window while the dialog is open, not to the whole application.
    setWindowModality(Qt::WindowModal);
    setMinimumSize(570, 700);
    setMaximumSize(570, 700);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    textEdit = new QTextEdit(this);
    textEdit->setReadOnly(true);
    textEdit->setFixedSize(560, 650);
    textEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Long notes scroll sideways and are not wrapped.
    textEdit->setLineWrapMode(QTextEdit::NoWrap);
    layout->addWidget(textEdit, 0, Qt::AlignTop);
    okPushButton = new QPushButton(tr("Ok"), this);
    okPushButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(okPushButton, 0, Qt::AlignCenter);
    // This form of connect matches names as text at run time, so a renamed slot would still
    // compile and only fail with a warning.
    connect(okPushButton, SIGNAL(clicked()), this, SLOT(OkPushButtonClickedSlot()));
    FillHistory();
}

VersionHistoryDialog::~VersionHistoryDialog() = default;

// Each note ends its own line, so the extra line break before every release but the first gives
// one blank line between blocks. Version 2.8 thus reads as heading, blank line, two notes, blank
// line, then the heading of 2.6.
void VersionHistoryDialog::FillHistory()
{
    QString text;
    bool first = true;
    for (const Release& release : kReleases) {
        if (!first)
            text += QLatin1Char('\n');
        first = false;
        text += tr(release.versionLine) + QStringLiteral("\n\n");
        for (const char* note : release.notes)
            text += QStringLiteral("- ") + tr(note) + QLatin1Char('\n');
    }
    // Plain text, so characters such as < in a note are shown as typed and not read as markup.
    textEdit->setPlainText(text);
}

void VersionHistoryDialog::OkPushButtonClickedSlot()
{
    accept();
}

} // namespace Components
} // namespace Mivo
