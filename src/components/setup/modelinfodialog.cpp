/*
 * Shows, for the model picked in the combo box, a freshly computed MD5 digest, whether it equals
 * the stored signature, and the modification counter. SetStudy fills the box and the history, and
 * OnCurrentIndexChanged does the rest, both for the first display and for later picks. The combo
 * box items carry the study index as data, which is how a pick leads back to its model. The study
 * is kept by pointer and must stay alive while models can be picked.
 */
#include "components/setup/modelinfodialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <cstring>

#include "geometry/geometry.h"
#include "math/md5.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

ModelInfoDialog::ModelInfoDialog(QWidget* parent)
    : QDialog(parent), modelChoice(new QComboBox(this)), counterLabel(new QLabel(QStringLiteral("0"), this)),
      statusLabel(new QLabel(tr("Checksum not found"), this)),
      digestLabel(new QLabel(tr("Checksum details"), this)), historyList(new QListWidget(this))
{
    auto* column = new QVBoxLayout(this);
    // The size is fixed: narrow margins leave the 32 digits of the signature room.
    column->setContentsMargins(6, 6, 6, 6);
    auto* modelRow = new QHBoxLayout;
    modelRow->addWidget(new QLabel(tr("Model") + QStringLiteral(":"), this));
    modelRow->addWidget(modelChoice, 1);
    column->addLayout(modelRow);

    auto* counterGroup = new QGroupBox(tr("Modification counter"), this);
    auto* counterLayout = new QVBoxLayout(counterGroup);
    counterLayout->addWidget(counterLabel);
    column->addWidget(counterGroup);

    auto* signatureGroup = new QGroupBox(tr("Digital signature"), this);
    auto* signatureGrid = new QGridLayout(signatureGroup);
    signatureGrid->setContentsMargins(4, 4, 4, 4);
    signatureGrid->addWidget(statusLabel, 1, 1);
    signatureGrid->addWidget(digestLabel, 2, 1);
    column->addWidget(signatureGroup);
    column->addWidget(historyList);

    connect(modelChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModelInfoDialog::OnCurrentIndexChanged);

    setWindowTitle(tr("Model information"));
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(300, 300);
}

void ModelInfoDialog::SetStudy(Studies::Study* value)
{
    if (!value)
        return;
    study = value;
    {
        // Keeps the slot from computing digests while the box is being filled.
        const QSignalBlocker blocker(modelChoice);
        modelChoice->clear();
        for (int i = 0; i < study->GetGeometryCount(); ++i) {
            const Geometry::Geometry* model = study->GetGeometry(i);
            modelChoice->addItem(QIcon(), model ? QString::fromStdWString(model->GetName()) : QString(), i);
        }
    }
    modelChoice->setCurrentIndex(0);
    // The first added item already became current while signals were blocked, so
    // setCurrentIndex(0) emits nothing and the slot has to be called directly.
    OnCurrentIndexChanged(0);
    for (const std::wstring& line : study->saveHistory)
        historyList->addItem(QString::fromStdWString(line));
}

void ModelInfoDialog::OkClickSlot()
{
    accept();
}

void ModelInfoDialog::OnCurrentIndexChanged(int index)
{
    if (!study || index < 0)
        return;
    Geometry::Geometry* model = study->GetGeometry(modelChoice->itemData(index).toInt());
    if (!model)
        return;
    // Not cached: each pick computes the digest again, so it reflects the model's present state.
    Math::MD5 md5;
    model->CalculateMD5(md5);
    unsigned char digest[16];
    md5.Final(digest);
    // Two padded digits per byte, so 16 bytes give 32 characters: a byte of 10 becomes 0A, not A.
    QString text;
    for (unsigned char byte : digest)
        text += QString::asprintf("%02X", byte);
    digestLabel->setText(text);
    // The raw bytes are compared, not the text; sizeof gives 16 because digest is an array here.
    if (std::memcmp(digest, model->modelSignature, sizeof(digest)) == 0) {
        statusLabel->setText(tr("Model is original"));
        // The label is reused, so the red of a modified model shown earlier has to be taken off.
        statusLabel->setStyleSheet(QString());
    } else {
        statusLabel->setText(tr("Model was modified"));
        statusLabel->setStyleSheet(QStringLiteral("color:red"));
    }
    counterLabel->setText(QString::asprintf("%d", static_cast<int>(model->modificationCounter)));
}

} // namespace Components
} // namespace Mivo
