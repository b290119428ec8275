/*
 * Builds the side panel of the Russian medical card and carries out its commands on the active
 * scene of the current study. Each command first asks Scene() for that scene and stops silently
 * without one; the card commands then take their record from CardOf(), so they share one card kept
 * in the scene. The wizard command copies the patient's identity into the card and back, while the
 * card and protocol commands pick a target file, write it and report a failure. Prompts go through
 * the shared Dialogs record, where an empty prompt falls back to the standard dialog. Swatch
 * colours are stored directly in the application settings.
 */
#include "components/tabwidgets/rusianplugintabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "components/card/rusiancardwizard.h"
#include "components/dialogs/savefiledialog.h"
#include "components/pictures/picturelistview.h"
#include "components/tabwidgets/analisystabwidget.h"
#include "components/widgets/colorpickwidget.h"
#include "components/windowhost.h"
#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "reports/anthropometricprotocol.h"
#include "reports/geometryjobgeneraterusiancard.h"
#include "reports/scenereportcommands.h"
#include "studies/personalinformation.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace Mivo {
namespace Components {

namespace {

// Hands out a reference into the settings, so SaveColors can assign through it. The index is not
// checked here; the loops in this class pass 0 to 3.
QColor& SettingsColor(int index)
{
    return ApplicationSettings::ApplicationSettings::Instance().patientCardColors[index];
}

} // namespace

// One record serves all panels. It is created on the first call with its functions empty and
// returned by reference, so a function put in stays in force until it is reset.
RusianPluginTabWidget::Dialogs& RusianPluginTabWidget::GetDialogs()
{
    static Dialogs dialogs;
    return dialogs;
}

// The widgets are parented to the panel, which makes Qt delete them with it. Swatch colours are
// read from the settings once, here; a later change of the settings does not reach the swatches by
// itself.
RusianPluginTabWidget::RusianPluginTabWidget(QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(parent, flags)
{
    setObjectName(QStringLiteral("RusianPluginTabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    fillCardButton = new QPushButton(tr("Fill in the medical card..."), this);
    fillCardButton->setObjectName(QStringLiteral("FillCardButton"));
    layout->addWidget(fillCardButton);

    auto* colours = new QGridLayout();
    // The order is the index into patientCardColors, so moving a caption gives its text to another
    // colour. QT_TR_NOOP only marks the strings for the translation tools; the tr() call in the
    // loop does the lookup.
    static const char* const kCaptions[4] = {QT_TR_NOOP("Filled section"), QT_TR_NOOP("Empty section"),
                                             QT_TR_NOOP("Partly filled section"),
                                             QT_TR_NOOP("Section not applicable")};
    for (int i = 0; i < 4; ++i) {
        captions[i] = new QLabel(tr(kCaptions[i]), this);
        swatches[i] = new ColorPickWidget(this, true);
        // Object names count from 1 while the arrays count from 0: swatches[0] is CardColorSwatch1
        // and swatches[3] is CardColorSwatch4.
        swatches[i]->setObjectName(QStringLiteral("CardColorSwatch%1").arg(i + 1));
        swatches[i]->setFixedSize(40, 20);
        const QColor colour = SettingsColor(i);
        swatches[i]->SetColor(colour.red(), colour.green(), colour.blue());
        // The swatch reports its click after the colour dialog closed.
        connect(swatches[i], &ColorPickWidget::clicked, this, &RusianPluginTabWidget::SaveColors);
        colours->addWidget(swatches[i], i, 0);
        colours->addWidget(captions[i], i, 1);
    }
    colours->setColumnStretch(1, 1);
    layout->addLayout(colours);

    cardPdfButton = new QPushButton(tr("Medical card PDF"), this);
    cardPdfButton->setObjectName(QStringLiteral("CardPdfButton"));
    protocolButton = new QPushButton(tr("Anthropometric protocol PDF"), this);
    protocolButton->setObjectName(QStringLiteral("ProtocolPdfButton"));
    // Whether this button shows is decided once, during construction. A report function put into
    // Dialogs afterwards does not make it appear, so the function has to be there before the panel
    // is built.
    cephalometryButton = new QPushButton(tr("Cephalometry PDF..."), this);
    cephalometryButton->setObjectName(QStringLiteral("CephalometryPdfButton"));
    // The analysis report is not part of the program yet: the choice is not offered.
    cephalometryButton->setVisible(static_cast<bool>(GetDialogs().cephalometryReport));
    layout->addWidget(cardPdfButton);
    layout->addWidget(protocolButton);
    layout->addWidget(cephalometryButton);
    layout->addStretch(1);

    connect(fillCardButton, &QPushButton::clicked, this, &RusianPluginTabWidget::BeginFillCardClickedSlot);
    connect(cardPdfButton, &QPushButton::clicked, this, &RusianPluginTabWidget::GenerateCardPDF);
    connect(protocolButton, &QPushButton::clicked, this, &RusianPluginTabWidget::GenerateMeasurementPDF);
    connect(cephalometryButton, &QPushButton::clicked, this, &RusianPluginTabWidget::GenerateCefalometryPDF);
}

// Enabling is separate from visibility: a hidden cephalometry button is switched along with the
// rest but stays hidden.
void RusianPluginTabWidget::SetControlsEnabled(bool enabled)
{
    fillCardButton->setEnabled(enabled);
    for (int i = 0; i < 4; ++i) {
        captions[i]->setEnabled(enabled);
        swatches[i]->setEnabled(enabled);
    }
    cardPdfButton->setEnabled(enabled);
    protocolButton->setEnabled(enabled);
    cephalometryButton->setEnabled(enabled);
}

// A non-null result also proves that study is set, which is why the commands use study without a
// further check once they hold a scene.
Geometry::Geometry* RusianPluginTabWidget::Scene() const
{
    return study ? study->GetActiveGeometry() : nullptr;
}

// Creates the card on demand and stores it in the scene, so a second call returns the same record.
// Null comes back only for a null scene, so callers that have checked the scene can use the result
// directly.
Studies::RusianCardData* RusianPluginTabWidget::CardOf(Geometry::Geometry* scene)
{
    if (!scene)
        return nullptr;
    // A scene of a new study has no card yet; every command reads one.
    if (!scene->rusianCardData)
        scene->rusianCardData = new Studies::RusianCardData();
    return scene->rusianCardData;
}

// Cuts by character count and does not look for a dot: "case.abc" has 8 characters, keeps the
// first 4 and gives "case.pdf". A name of 4 characters or fewer leaves no base name and counts as
// never saved.
QString RusianPluginTabWidget::ProtocolFileName(const Studies::Study* study)
{
    if (!study || study->fileName.size() <= 4)
        return QString();
    return QString::fromStdWString(study->fileName.substr(0, study->fileName.size() - 4)) +
           QStringLiteral(".pdf");
}

// Runs the wizard on the scene's card. The identity is copied from the study's patient before the
// wizard opens and back after it closes, so the edits made there reach both records. The study is
// marked modified however the wizard ended, because its pages write to the card as they go.
void RusianPluginTabWidget::BeginFillCardClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Studies::RusianCardData* card = CardOf(scene);
    Studies::PersonalInformation* person = study->GetPersonalInformation();
    if (person) {
        card->firstName = person->firstName;
        card->lastName = person->lastName;
        card->birthDate = person->birthDate;
    }
    if (mainWindow)
        if (auto* analysis =
                qobject_cast<AnalisysTabWidget*>(mainWindow->GetSidePanel(WindowHost::AnalysisPanel)))
            analysis->UpdateRusianValues();

    // The wizard lives until the slot returns, so its Card() can still be asked after the dialog
    // has closed.
    std::unique_ptr<RusianCardWizard> wizard(
        new RusianCardWizard(study, card, QString::fromUtf8(u8"МЕДИЦИНСКАЯ КАРТА"),
                             mainWindow ? mainWindow->HostWidget() : nullptr));
    if (GetDialogs().runWizard)
        GetDialogs().runWizard(wizard.get());
    else
        wizard->exec();
    // Cancel and closing the window keep what the pages wrote, as accepting does.
    if (wizard->Card() && wizard->Card() != scene->rusianCardData) {
        // The wizard may come back with another card object. The scene then drops its old record
        // and keeps the new one; the comparison before this prevents deleting a card that is still
        // in use.
        delete scene->rusianCardData;
        scene->rusianCardData = wizard->Card();
    }
    // Read again because the earlier pointer may refer to the record just deleted. The copy back
    // to the patient has to come after this line.
    card = scene->rusianCardData;
    if (person) {
        person->firstName = card->firstName;
        person->lastName = card->lastName;
        person->birthDate = card->birthDate;
    }
    study->SetModified();
}

// Stores all four colours whichever swatch was clicked. Alpha is fixed at 255, so the stored
// colours are opaque.
void RusianPluginTabWidget::SaveColors()
{
    for (int i = 0; i < 4; ++i)
        SettingsColor(i) =
            QColor(swatches[i]->GetRed(), swatches[i]->GetGreen(), swatches[i]->GetBlue(), 255);
}

// Writes the card by one of two routes. A study with a file name uses the name derived from it and
// the report command; one without asks for a path and runs the job directly with that path.
void RusianPluginTabWidget::GenerateCardPDF()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Studies::RusianCardData* card = CardOf(scene);
    Dialogs& dialogs = GetDialogs();
    const QString title = tr("Medical card");

    QString target =
        QString::fromStdWString(Geometry::GeometryJobGenerateRusianCard::CardFileName(study->fileName));
    // Remembered now because target is filled with the chosen path below. The flag later selects
    // the writing route, when target is no longer empty in either case.
    const bool saved = !target.isEmpty();
    if (!saved) {
        // A study never saved has no folder of its own: the doctor chooses the place.
        const QString proposed =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/card.pdf");
        const QString caption = tr("Save the medical card");
        const QString filter = tr("PDF file (*.pdf)");
        target = dialogs.savePath ? dialogs.savePath(this, caption, proposed, filter)
                                  : GetSaveFileNameWithSuffix(this, caption, proposed, filter, QStringLiteral("pdf"));
        if (target.isEmpty())
            return;
        // Covers a path returned without an extension: "card" becomes "card.pdf", while "card.txt"
        // is left as typed.
        if (QFileInfo(target).suffix().isEmpty())
            target += QStringLiteral(".pdf");
    } else if (QFileInfo::exists(target)) {
        // The name comes from the study file: a PDF of that name may be something else.
        const QString text = tr("The file %1 exists. Replace it?").arg(QDir::toNativeSeparators(target));
        // No is the default button, so pressing Enter without reading keeps the existing file.
        const bool yes = dialogs.question
                             ? dialogs.question(this, title, text)
                             : QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No,
                                                     QMessageBox::No) == QMessageBox::Yes;
        if (!yes)
            return;
    }

    bool written = false;
    // Filled only by the direct job. On the route of a saved study it stays empty, and the failure
    // message then names just the path.
    QString reason;
    if (saved) {
        written = Reports::GenerateMedicalCard(*scene, study);
    } else {
        Geometry::GeometryJobGenerateRusianCard job(scene);
        job.SetParams(target.toStdWString(), card, study->GetPersonalInformation());
        // The progress text is looked up in the "QLabel" translation context rather than this
        // class's own, so its translation must be kept under that context.
        job.Run(scene->GetProgress(),
                QCoreApplication::translate("QLabel", "Generating medical card...").toStdWString());
        written = job.IsOk();
        reason = QString::fromStdWString(job.GetErrorText());
    }
    if (written)
        return;
    QString text =
        tr("The medical card PDF could not be written to %1.").arg(QDir::toNativeSeparators(target));
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    if (dialogs.critical)
        dialogs.critical(this, title, text);
    else
        QMessageBox::critical(this, title, text);
}

// Collects tooth widths from the scene and arch sizes and identity from the card, writes the
// protocol and opens it. The existing-file question comes before any of this, so declining leaves
// the old file untouched.
void RusianPluginTabWidget::GenerateMeasurementPDF()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Studies::RusianCardData* card = CardOf(scene);
    Dialogs& dialogs = GetDialogs();

    QString target = ProtocolFileName(study);
    if (target.isEmpty()) {
        // A study never saved has no folder of its own: the doctor chooses the place.
        const QString proposed = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                                 QStringLiteral("/protocol.pdf");
        const QString caption = tr("Save the anthropometric protocol");
        const QString filter = tr("PDF file (*.pdf)");
        target = dialogs.savePath ? dialogs.savePath(this, caption, proposed, filter)
                                  : GetSaveFileNameWithSuffix(this, caption, proposed, filter, QStringLiteral("pdf"));
        if (target.isEmpty())
            return;
        if (QFileInfo(target).suffix().isEmpty())
            target += QStringLiteral(".pdf");
    } else if (QFileInfo::exists(target)) {
        // The name comes from the study file: a PDF of that name may be something else.
        const QString title = tr("Anthropometric protocol");
        const QString text = tr("The file %1 exists. Replace it?").arg(QDir::toNativeSeparators(target));
        const bool yes = dialogs.question
                             ? dialogs.question(this, title, text)
                             : QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No,
                                                     QMessageBox::No) == QMessageBox::Yes;
        if (!yes)
            return;
    }

    ProtocolContent content;
    content.widths = ProtocolToothWidths::FromScene(*scene);
    for (int i = 0; i < 12; ++i)
        content.archSizes[i] = card->archSizes[i];
    // The date goes into the patient line together with the birth date; taking it from Dialogs
    // lets a test get the same line on any day.
    const QDate today = dialogs.today ? dialogs.today() : QDate::currentDate();
    content.patientLine =
        ProtocolPatientLine(QString::fromStdWString(card->lastName), QString::fromStdWString(card->firstName),
                            card->birthDate, today);
    if (!WriteProtocolPdf(target, content)) {
        const QString title = tr("Anthropometric protocol");
        const QString text =
            tr("The protocol could not be written to %1.").arg(QDir::toNativeSeparators(target));
        if (dialogs.critical)
            dialogs.critical(this, title, text);
        else
            QMessageBox::critical(this, title, text);
        // Leaves before the opening step, so a file that failed to write is not handed to the
        // desktop.
        return;
    }
    // fromLocalFile is needed because a plain path is not a URL: in "C:/a.pdf" the drive letter
    // would be read as a scheme.
    const QUrl url = QUrl::fromLocalFile(target);
    if (dialogs.open)
        dialogs.open(url);
    else
        QDesktopServices::openUrl(url);
}

// Lets the user choose one picture with a complete analysis and passes it to the report function.
// The dialog is built in full before the number of offered pictures is tested, so both ways out
// have to delete it.
void RusianPluginTabWidget::GenerateCefalometryPDF()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Dialogs& dialogs = GetDialogs();
    auto* dialog = new QDialog(this);
    dialog->resize(300, 500);
    dialog->setWindowTitle(tr("Cephalometry"));
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
    auto* view = new PictureListView(dialog);
    Images::ExternalImageList external(nullptr);
    view->SetStudy(study);
    view->SetExternalImageList(&external);
    view->SetFlag(false);
    int offered = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
        Cephalometry::Cephalometry* analysis = pictures[i] ? pictures[i]->GetCephalometry() : nullptr;
        if (analysis && analysis->IsComplete() && analysis->useR) {
            // The entry carries the position in the full picture list, not its place among the
            // offered ones. If only pictures 0 and 3 qualify, 0 and 3 are appended, and the
            // selected number is used below as an index into the same vector.
            view->AppendPicture(static_cast<int>(i));
            ++offered;
        }
    }
    view->UpdateLayout();
    auto* apply = new QPushButton(tr("Apply"), dialog);
    apply->setObjectName(QStringLiteral("ApplyButton"));
    auto* cancel = new QPushButton(tr("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(apply, &QPushButton::clicked, dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // Apply needs an offered analysis: without a selection the first picture of the study
    // would be taken, which may hold none.
    apply->setEnabled(false);
    // Checks the selection every 50 ms, so Apply follows a choice with a barely visible delay. The
    // timer, the button and the view all belong to the dialog, so the captured pointers last as
    // long as the timer can fire.
    auto* poll = new QTimer(dialog);
    connect(poll, &QTimer::timeout, dialog, [apply, view]() { apply->setEnabled(view->HasSelection()); });
    poll->start(50);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(view);
    layout->addWidget(apply);
    layout->addWidget(cancel);
    dialog->setModal(true);
    study->OnContentsChanged();

    if (offered == 0) {
        const QString text = tr("No cephalometry has been made");
        if (dialogs.critical)
            dialogs.critical(nullptr, tr("Error"), text);
        else
            QMessageBox::critical(nullptr, tr("Error"), text);
        delete dialog;
        return;
    }
    const int result = dialogs.runChoice ? dialogs.runChoice(dialog, view) : dialog->exec();
    // The selection is tested again because a runChoice put in by a test can return Accepted
    // without going through the Apply button.
    if (result == QDialog::Accepted && view->HasSelection()) {
        const int index = view->GetSelectedPicture();
        Images::InternalImage* picture = index >= 0 && index < static_cast<int>(pictures.size())
                                             ? pictures[static_cast<size_t>(index)]
                                             : nullptr;
        if (picture && picture->GetCephalometry() && dialogs.cephalometryReport)
            dialogs.cephalometryReport(study, picture);
    }
    // Also deletes the view, which was given the address of the local image list. This has to
    // happen before the function returns and that list goes out of scope.
    delete dialog;
}

} // namespace Components
} // namespace Mivo
