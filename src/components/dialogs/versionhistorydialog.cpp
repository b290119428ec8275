/*
 * Builds a fixed-size window around one block of plain text. The releases and notes sit in a
 * constant table as untranslated source texts; the constructor creates the widgets and then has
 * FillHistory translate the table and join it into a single string. A new release needs only a new
 * table entry, placed first, since the text follows the table's order.
 */
#include "components/dialogs/versionhistorydialog.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

// Entries hold source texts only. QT_TRANSLATE_NOOP marks them for the translation tools and
// returns them unchanged; the lookup happens in FillHistory. The context in each macro has to
// equal the class's full name, because tr() searches under that name and falls back to the English
// text when it finds nothing.
struct VersionHistoryDialogRelease
{
    const char* versionLine;
    // An initializer_list does not own its elements. The table's lists stay valid because their
    // arrays live as long as the table itself; a list assigned to an entry later would be left
    // pointing at a dead array.
    std::initializer_list<const char*> notes;
};

// Newest first. Further notes of each release are added to its list as translatable texts.
const VersionHistoryDialogRelease kReleases[] = {
    {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Mivo version 3.0"),
     {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "MacOS support"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Undo/Redo support in all functions"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Teeth segmentation support"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Virtual articulator changes"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Different skins"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "New comparison view"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Changed macro measurements mode"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Fixed transparency support"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Multiple planes support"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "New plane to plane measurement"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Changes in user notes"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Changes in take picture feature")}},
    {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Mivo version 2.8"),
     {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog",
                        "Adding and calibrating images to the model"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog",
                        "Superimposition of condyle points using XRay picture")}},
    {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Mivo version 2.6"),
     {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Teeth with brackets placement on arches"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Virtual articulator")}},
    {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Mivo version 2.4"),
     {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog",
                        "Disabling mandible or maxilla also disable all connected subobjects"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "3 types of grid in all dimensions")}},
    {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Mivo version 2.0"),
     {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "PAR-index analysis"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "3D occlusion")}},
    {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Mivo version 1.6"),
     {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog",
                        "New language versions and automatical handling of them"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Guides tool")}},
    {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Mivo version 1.4"),
     {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Arch length measurements"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Ruler (visibility is configurable)")}},
    {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Mivo version 1.2"),
     {QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Improved teeth transparency"),
      QT_TRANSLATE_NOOP("Mivo::Components::VersionHistoryDialog", "Zooming of occluzogramm")}},
};

#undef VH

} // namespace

VersionHistoryDialog::VersionHistoryDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Version history"));
    setWindowModality(Qt::WindowModal);
    // Equal minimum and maximum sizes keep the user from resizing the window.
    setMinimumSize(570, 700);
    setMaximumSize(570, 700);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    textEdit = new QTextEdit(this);
    textEdit->setReadOnly(true);
    // The width fills the window exactly: 560 plus the two 5 pixel margins is 570. In height, 650
    // plus the margins leaves 40 of the 700 pixels for the spacing and the button.
    textEdit->setFixedSize(560, 650);
    textEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Each note stays on one line; a long translation scrolls sideways instead of wrapping.
    textEdit->setLineWrapMode(QTextEdit::NoWrap);
    layout->addWidget(textEdit, 0, Qt::AlignTop);
    okPushButton = new QPushButton(tr("Ok"), this);
    okPushButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(okPushButton, 0, Qt::AlignCenter);
    // The string form of connect is checked only at run time, so renaming the slot without
    // changing this text would still compile but leave the button dead.
    connect(okPushButton, SIGNAL(clicked()), this, SLOT(OkPushButtonClickedSlot()));
    // Comes last because it writes into textEdit, which must exist by then.
    FillHistory();
}

VersionHistoryDialog::~VersionHistoryDialog() = default;

void VersionHistoryDialog::FillHistory()
{
    QString text;
    bool first = true;
    for (const VersionHistoryDialogRelease& release : kReleases) {
        // Each note already ends its own line, so this extra newline makes the blank line between
        // two releases; the first release gets none above it.
        if (!first)
            text += QLatin1Char('\n');
        first = false;
        text += tr(release.versionLine) + QStringLiteral("\n\n");
        for (const char* note : release.notes)
            text += QStringLiteral("- ") + tr(note) + QLatin1Char('\n');
    }
    // Replaces the whole content, so calling this again, for instance after a language change,
    // does not double the list.
    textEdit->setPlainText(text);
}

void VersionHistoryDialog::OkPushButtonClickedSlot()
{
    accept();
}

} // namespace Components
} // namespace Mivo
