#pragma once

#include "components/settings/tabvisibility.h"

#include <QDate>
#include <QString>

#include <functional>

class QDialog;
class QLabel;
class QPushButton;
class QUrl;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Images {
class InternalImage;
}
namespace Studies {
class RusianCardData;
class Study;
} // namespace Studies
namespace Components {

class ColorPickWidget;
class PictureListView;
class RusianCardWizard;

// The side panel of the Russian orthodontic medical card: opens the card wizard with the
// patient's identity carried in and back, starts the card PDF and the anthropometric
// protocol, offers the complete cephalometric analyses for their report and sets the four
// colours with which the wizard marks its sections.
class RusianPluginTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit RusianPluginTabWidget(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetTabActive(bool value) override { active = value; }
    void SetStudy(Studies::Study* value) { study = value; }
    Studies::Study* GetStudy() const { return study; }
    // The twelve controls: the first command, the four captions and swatches, the other
    // three commands.
    void SetControlsEnabled(bool enabled);

    QPushButton* FillCardButton() const { return fillCardButton; }
    QPushButton* CardPdfButton() const { return cardPdfButton; }
    QPushButton* ProtocolButton() const { return protocolButton; }
    QPushButton* CephalometryButton() const { return cephalometryButton; }
    ColorPickWidget* Swatch(int index) const { return index >= 0 && index < 4 ? swatches[index] : nullptr; }
    QLabel* Caption(int index) const { return index >= 0 && index < 4 ? captions[index] : nullptr; }

    // The scene's card record, made empty for a scene that has none yet.
    static Studies::RusianCardData* CardOf(Geometry::Geometry* scene);
    // The protocol's file: the study file without its last four characters and ".pdf";
    // empty for a study that was never saved.
    static QString ProtocolFileName(const Studies::Study* study);

    // The questions, messages and outside effects of the panel. An empty member runs the
    // standard one; tests put their own in and reset them afterwards.
    struct Dialogs
    {
        // The protocol's place for a study that was never saved; empty when cancelled.
        std::function<QString(QWidget* parent, const QString& caption, const QString& proposed,
                              const QString& filter)>
            savePath;
        // Yes/No; true for Yes.
        std::function<bool(QWidget* parent, const QString& title, const QString& text)> question;
        std::function<void(QWidget* parent, const QString& title, const QString& text)> critical;
        // Opens a written file with the desktop's default program.
        std::function<void(const QUrl& url)> open;
        // Today, for the patient's age.
        std::function<QDate()> today;
        // Runs the card wizard modally.
        std::function<int(RusianCardWizard* wizard)> runWizard;
        // Runs the analysis choice modally.
        std::function<int(QDialog* dialog, PictureListView* view)> runChoice;
        // The report of a chosen analysis; the command is offered only while one exists.
        std::function<void(Studies::Study* study, Images::InternalImage* picture)> cephalometryReport;
    };
    static Dialogs& GetDialogs();

public slots:
    void BeginFillCardClickedSlot();
    void SaveColors();
    void GenerateMeasurementPDF();
    void GenerateCardPDF();
    void GenerateCefalometryPDF();
    void LoginButtonClickedSlot() {}
    void LogoutButtonClickedSlot() {}
    void PatientListButtonClickedSlot() {}
    void UserListButtonClickedSlot() {}

private:
    Geometry::Geometry* Scene() const;

    Studies::Study* study = nullptr; // not owned
    QPushButton* fillCardButton = nullptr;
    QPushButton* cardPdfButton = nullptr;
    QPushButton* protocolButton = nullptr;
    QPushButton* cephalometryButton = nullptr;
    QLabel* captions[4] = {};
    ColorPickWidget* swatches[4] = {};
};

} // namespace Components
} // namespace Mivo
