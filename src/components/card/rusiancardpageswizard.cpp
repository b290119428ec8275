// The wizard's side of the card pages of items 1 to 20: the named builders and savers (thin
// wrappers over the page tables), the ICD-10 list of item 17.1 and the face photographs.
#include "components/card/rusiancardpages.h"
#include "components/card/rusiancardwizard.h"
#include "components/dialogs/modalrunner.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/picturewidget.h"
#include "geometry/picturelistcreator.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>
#include <QTextEdit>

namespace Mivo {
namespace Components {

// A row X(n, key) becomes two members: n is pasted onto CreateItem and SaveItem, and key goes on
// unchanged to the page builder. Each call makes its own RusianCardPageBuilder, so Save gets
// nothing from the object that ran Build; what both need has to be reachable through the wizard.
// The class must declare both members for each row.
#define RUSIAN_CARD_PAGE_DEFINE(n, key)                                                                      \
    QWidget* RusianCardWizard::CreateItem##n(QWidget* parent)                                                \
    {                                                                                                        \
        return RusianCardPageBuilder(this).Build(key, parent);                                               \
    }                                                                                                        \
    void RusianCardWizard::SaveItem##n()                                                                     \
    {                                                                                                        \
        RusianCardPageBuilder(this).Save(key);                                                               \
    }
RUSIAN_CARD_PAGES(RUSIAN_CARD_PAGE_DEFINE)
#undef RUSIAN_CARD_PAGE_DEFINE

const std::vector<QString>& RusianCardWizard::CodeRows()
{
    // Built on the first call and shared after that. Position counts: row 0 has to stay the
    // neutral one, as the change slot ignores index 0 and goes back to it after a pick.
    static const std::vector<QString> rows = {
        QStringLiteral("Выбрать"),
        QStringLiteral("K00.0 Адентия"),
        QStringLiteral("K00.1 Сверхкомплектные зубы"),
        QStringLiteral("K00.2 Аномалии размеров и формы зубов"),
        QStringLiteral("K00.3 Крапчатые зубы"),
        QStringLiteral("K00.4 Нарушения формирования зубов"),
        QStringLiteral(
            "K00.5 Наследственные нарушения структуры зуба, не классифицированные в других рубриках"),
        QStringLiteral("K00.6 Нарушения прорезывания зубов"),
        QStringLiteral("K00.7 Синдром прорезывания зубов"),
        QStringLiteral("K00.8 Другие нарушения развития зубов"),
        QStringLiteral("K00.9 Нарушение развития зубов неуточненное"),
        QStringLiteral("K01.0 Ретинированные зубы"),
        QStringLiteral("K01.1 Импактные зубы"),
        QStringLiteral("K07.0 Основные аномалии размеров челюстей"),
        QStringLiteral("K07.1 Аномалии челюстно-черепных соотношений"),
        QStringLiteral("K07.2 Аномалии соотношений зубных дуг"),
        QStringLiteral("K07.3 Аномалии положения зубов"),
        QStringLiteral("K07.4 Аномалия прикуса неуточненная"),
        QStringLiteral("K07.5 Челюстно-лицевые аномалии функционального происхождения"),
        QStringLiteral("K07.6 Болезни височно-нижнечелюстного сустава"),
        QStringLiteral("K07.8 Другие челюстно-лицевые аномалии"),
        QStringLiteral("K07.9 Челюстно-лицевая аномалия неуточненная"),
    };
    return rows;
}

// Clearing first keeps a second fill from doubling the rows, so an index in the list is also the
// index in CodeRows().
void RusianCardWizard::FillCodeComboBox(QComboBox* combo)
{
    if (!combo)
        return;
    combo->clear();
    for (const QString& row : CodeRows())
        combo->addItem(row);
}

// Appends the picked row as a new last line of the text and puts the list back to row 0. With "A"
// in the text and index 1 picked, the text becomes "A" followed by the line "K00.0 Адентия".
void RusianCardWizard::Item16FromMedicalOrganizationCodeComboBoxChanged(int index)
{
    // The builder's own setting of the stored index runs under the guard; the neutral row
    // (also what an unticked item 17 returns the list to) adds nothing.
    if (busy || index <= 0 || !pageState)
        return;
    QComboBox* combo = pageState->icdCombo;
    QTextEdit* text = pageState->icdText;
    if (!combo || !text)
        return;
    // Setting the index below signals a change again; the flag makes a nested call return at once.
    busy = true;
    text->setPlainText(text->toPlainText() + QLatin1Char('\n') + combo->itemText(index));
    // From the neutral row, picking the same code again counts as a change and signals once more.
    combo->setCurrentIndex(0);
    busy = false;
}

// Returns true only for Apply with a decodable picture selected; otherwise image is left
// untouched, so the callers can simply return on false.
bool RusianCardWizard::PickStudyPicture(QImage& image)
{
    QDialog dialog(nullptr);
    dialog.setWindowTitle(tr("Pick picture"));
    dialog.setMinimumSize(300, 500);
    auto* grid = new QGridLayout(&dialog);
    auto* view = new PictureListView(&dialog);
    auto* apply = new QPushButton(tr("Apply"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
    // No pictures beside the study's; the empty list lives as long as the view.
    Images::ExternalImageList noExternalPictures(nullptr);
    view->Clear();
    view->SetExternalImageList(&noExternalPictures);
    view->SetStudy(study);
    // The view is given positions in pictures, and the selected index is read back as such a
    // position, so the vector must stay unchanged between the two.
    for (size_t i = 0; i < pictures.size(); ++i)
        view->AppendPicture(static_cast<int>(i));
    grid->addWidget(view, 0, 0, 1, 2);
    grid->addWidget(apply, 1, 0);
    grid->addWidget(cancel, 1, 1);
    view->UpdateLayout();

    const int result = ModalRunner::Run(dialog);
    const int selected = view->GetSelectedIndex();
    // Cancel, no selection (a negative index), an index past the end and a null entry all end
    // here.
    if (result != QDialog::Accepted || selected < 0 || selected >= static_cast<int>(pictures.size()) ||
        !pictures[static_cast<size_t>(selected)])
        return false;
    // A picture that does not decode keeps the photograph there was.
    const QImage* picked = pictures[static_cast<size_t>(selected)]->GetImage();
    if (!picked || picked->isNull())
        return false;
    // A deep copy, so the card's photograph shares no pixels with the study's picture.
    image = picked->copy();
    return true;
}

// The card is changed first, and the view only if its page exists: without one the new photograph
// still stands in the card.
void RusianCardWizard::PickPicture()
{
    QImage image;
    if (!PickStudyPicture(image))
        return;
    card->frontPhotograph = image;
    // New pixels: the file gets them encoded anew, not the bytes of the photograph before.
    card->frontPhotographData.clear();
    if (pageState && pageState->frontPhotoView)
        pageState->frontPhotoView->SetImage(card->frontPhotograph);
}

// Takes the same path as PickPicture for the profile. Pixels and encoded bytes are separate fields
// of the card and have to change together.
void RusianCardWizard::Pick2Picture()
{
    QImage image;
    if (!PickStudyPicture(image))
        return;
    card->profilePhotograph = image;
    card->profilePhotographData.clear();
    if (pageState && pageState->profilePhotoView)
        pageState->profilePhotoView->SetImage(card->profilePhotograph);
}

} // namespace Components
} // namespace Mivo
