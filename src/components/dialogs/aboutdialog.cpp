/*
 * Shows the product picture, the version line and the manufacturer's details in a modal window
 * with one Ok button. The constructor reads the texts from the settings singleton once and lays
 * everything out in a two-column grid, so later changes to the settings don't reach an open
 * dialog. Child widgets belong to the dialog through Qt parenting, while the two pixmaps are freed
 * by the destructor.
 */
#include "components/dialogs/aboutdialog.h"

#include "applicationsettings/applicationsettings.h"
#include "components/widgets/labelwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace Mivo {
namespace Components {

namespace {

QFont VersionFont()
{
    QFont font;
    font.setPointSize(10);
    font.setWeight(75);
    return font;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    using Mivo::ApplicationSettings::ApplicationSettings;
    const ApplicationSettings& settings = ApplicationSettings::Instance();

    setWindowModality(Qt::WindowModal);
    setMinimumSize(500, 350);
    setMaximumSize(500, 850);
    setWindowTitle(tr("About"));

    // A QPixmap is no QObject and has no parent to delete it, so the dialog must free it itself.
    productPicture = new QPixmap(QStringLiteral(":/resources/splashZunt.png"));
    auto* productLabel = new QLabel(this);
    productLabel->setPixmap(*productPicture);
    productLabel->resize(productPicture->size());
    productLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    const int32_t* v = settings.programVersion;
    // The fourth element comes before the third: {1, 2, 3, 4} gives "1.2.4_3". The array needs at
    // least four elements.
    const QString version = QStringLiteral("%1.%2.%3_%4").arg(v[0]).arg(v[1]).arg(v[3]).arg(v[2]);
    // The word "version" is looked up in the "QLabel" translation context, not in this class's own
    // as tr() would do, so its translation must be filed there.
    versionLabel =
        new QLabel(QString::fromStdWString(settings.GetApplicationName()) + QLatin1Char(' ') +
                       QCoreApplication::translate("QLabel", "version") + QLatin1Char(' ') + version,
                   this);
    versionLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    versionLabel->setFont(VersionFont());

    manufacturerPicture = new QPixmap(QStringLiteral(":/resources/pictures/manufacturer.png"));
    auto* manufacturerLabel = new QLabel(this);
    manufacturerLabel->setPixmap(*manufacturerPicture);
    manufacturerLabel->setAlignment(Qt::AlignCenter);

    auto* companyLabel = new QLabel(QString::fromStdWString(settings.GetCompanyName()), this);
    auto* cityLabel = new QLabel(QString::fromStdWString(settings.GetCompanyCity()), this);
    auto* streetLabel = new QLabel(QString::fromStdWString(settings.GetCompanyStreet()), this);

    // The web-site row is kept for the layout; it carries no address yet.
    webSiteLabel = new LabelWidget();
    // The label was created without a parent; from here on the dialog owns and deletes it.
    webSiteLabel->setParent(this);
    webSiteLabel->setFont(VersionFont());

    okPushButton = new QPushButton(tr("Ok"), this);
    okPushButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(okPushButton, &QPushButton::clicked, this, &AboutDialog::OkPushButtonClickedSlot);

    auto* spacing = new QWidget(this);
    spacing->setMinimumHeight(20);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(productLabel, 0, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(versionLabel, 1, 0, 1, 1, Qt::AlignRight);
    // Spans rows 2 to 4, so the picture stands beside the company, city and street lines.
    layout->addWidget(manufacturerLabel, 2, 0, 3, 1, Qt::AlignRight);
    layout->addWidget(companyLabel, 2, 1, 1, 1, Qt::AlignLeft);
    layout->addWidget(cityLabel, 3, 1, 1, 1, Qt::AlignLeft);
    layout->addWidget(streetLabel, 4, 1, 1, 1, Qt::AlignLeft);
    layout->addWidget(webSiteLabel, 5, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(spacing, 6, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(okPushButton, 7, 0, 1, 2, Qt::AlignCenter);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

AboutDialog::~AboutDialog()
{
    // The labels still exist here, since the base class destroys them later. Each holds its own
    // QPixmap copy, so deleting these first leaves no label with a dangling picture.
    delete productPicture;
    delete manufacturerPicture;
}

QString AboutDialog::GetVersionLine() const
{
    // This is the displayed text, with application name and translated word, so it varies with the
    // language.
    return versionLabel->text();
}

void AboutDialog::OkPushButtonClickedSlot()
{
    accept();
}

} // namespace Components
} // namespace Mivo
