#pragma once
// The user's preferences, the program's fixed identity and the layout of the working folders.
// One process-wide instance, reached through ApplicationSettings::Instance.
#include "applicationsettings/databaseconnection.h"
#include "applicationsettings/shortcutentry.h"
#include "utils/colorrgba.h"
#include "utils/networksettings.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class QDomElement;
class QTranslator;

namespace Mivo {
namespace ApplicationSettings {

// The network settings (addresses, the laboratory session, the program version) are the
// base record that the network clients read; Instance() hands itself to them.
class ApplicationSettings : public Utils::NetworkSettings
{
    Q_DECLARE_TR_FUNCTIONS(ApplicationSettings)

public:
    using ColorRGBA = Mivo::Geometry::ColorRGBA;

    // The single instance; built on first use, possibly before the application object exists.
    static ApplicationSettings& Instance();

    // Settings rooted in the user's documents folder.
    ApplicationSettings();
    // Settings rooted in the given documents folder (tests and tools work in their own folder).
    explicit ApplicationSettings(const std::wstring& documentsFolder);
    ~ApplicationSettings();
    ApplicationSettings(const ApplicationSettings&) = delete;
    ApplicationSettings& operator=(const ApplicationSettings&) = delete;

    // Lifetime and the settings file.
    void SetDefaults();
    void SetDefaultPreferences();
    void RestoreDefaultShortcuts();
    void ResetColorsToDefaults();
    void ResetThicknessToDefaults();
    void ResetArchesToDefaults();
    void ResetPivotsToDefaults();
    void ResetShortcutsToDefaults();
    void InitVersion();
    // Reads the settings file over the current values; a missing or broken file changes nothing
    // but the tab list.
    void Load();
    // Writes the whole settings file (and the credentials file beside it) atomically; false when
    // nothing could be written, in which case the old files stay as they were.
    bool Save();
    void CreateWorkingFolders() const;

    // Files.
    std::wstring GetSettingsFilePath() const;
    std::wstring GetCredentialsFilePath() const;

    // Folders; each ends with a separator, none creates anything.
    std::wstring GetDocumentsFolder() const;
    std::wstring GetApplicationDataFolder() const;
    std::wstring GetAttachmentsFolder() const;
    std::wstring GetAutosaveFolder() const;
    std::wstring GetCephalometryFolder() const;
    std::wstring GetDbModelsFolder() const;
    std::wstring GetImagesFolder() const;
    std::wstring GetInterviewFolder() const;
    std::wstring GetLogsFolder() const;
    std::wstring GetMacroFolder() const;
    std::wstring GetModelsFolder() const;
    std::wstring GetTemporaryFolder() const;
    std::wstring GetUploadFolder() const;
    std::wstring GetOpenPath() const;

    // Identity.
    std::wstring GetApplicationName() const;
    std::wstring GetApplicationKey() const;
    std::wstring GetVersionText() const;
    QString GetModelFileExtension() const;
    int32_t GetStudyFileTag() const;
    QList<int32_t> GetKnownFileTags() const;
    std::wstring GetCompanyName() const;
    std::wstring GetCompanyStreet() const;
    std::wstring GetCompanyCity() const;
    std::wstring GetCompanyMailbox() const;
    int32_t GetToolbarIconSize() const;

    // Theme.
    std::wstring GetLayoutPath(const std::wstring& file) const;
    void SetLayout(int32_t theme);
    void StoreLayout(int32_t theme);
    int32_t GetLayout() const { return layout; }

    // Tables.
    ColorRGBA GetColor(int32_t index) const;
    ColorRGBA GetContrastColor(int32_t index) const;
    int32_t GetThickness(int32_t index) const;
    int32_t GetPlaneSize(int32_t index) const;
    QString GetShortcut(int32_t index) const;
    double GetToothValue(int32_t tooth) const;
    // The address the feedback mails go to: the feedback mailbox, trimmed.
    QString GetFeedbackEmail() const;
    void SetToothValue(int32_t tooth, double value);
    void SetArchesItem(int32_t number, bool flag);
    QString GetLastOpenedModel(unsigned slot) const;
    void AddLastOpenedModel(const QString& path);
    void AddLastOpenedModel(const std::wstring& path) { AddLastOpenedModel(QString::fromStdWString(path)); }
    int32_t GetToothNumbering() const { return toothNumbering; }
    void SetToothNumbering(int32_t numbering) { toothNumbering = numbering; }

    // Named accessors of single values; a setter that "saves" writes the file at once.
    bool GetAllowEditTabs() const { return allowEditTabs; }
    void SetAllowEditTabs(bool value) { allowEditTabs = value; }
    bool GetAppendNameInPictureDialog() const { return appendNameInPictureDialog; }
    void SetAppendNameInPictureDialog(bool value);
    QString GetAttachementPath() const { return attachementPath; }
    void SetAttachementPath(const QString& path) { attachementPath = path; }
    float GetBoneThickness() const { return boneThickness; }
    void SetBoneThickness(float value) { boneThickness = value; }
    void SetConeSize(uint32_t value) { coneSize = value; }
    QString GetExportImagePath() const { return exportImagePath; }
    void SetExportImagePath(const QString& path);
    void SetFilterAdjustmentsColapse(bool value);
    QString GetImagePath() const { return imagePath; }
    void SetImagePath(const QString& path) { imagePath = path; }
    void SetImageRanges(int32_t imageStart, int32_t imageEnd, int32_t volumeStart, int32_t volumeEnd);
    void SetLanguage(int32_t value);
    float GetOffsetStep() const { return offsetStep; }
    void SetOffsetStep(float value) { offsetStep = value; }
    void SetResetSoftwareGUI(bool value) { resetSoftwareGUI = value; }
    float GetRotationStep() const { return rotationStep; }
    float GetSafetyZoneSize() const { return safetyZoneSize; }
    void SetSharpenFactor(int32_t value);
    bool GetShow3DObjectsOutlineAnd2DProjection() const { return show3DObjectsOutlineAnd2DProjection; }
    bool GetShowInfoAboutNewVersion() const { return showInfoAboutNewVersion; }
    void SetShowInfoAboutNewVersion(bool value) { showInfoAboutNewVersion = value; }
    float GetSoftTissueMovementMultiplier() const { return softTissueMovementMultiplier; }
    float GetTranslationStep() const { return translationStep; }
    bool GetGridXY() const { return gridXY; }
    bool GetGridYZ() const { return gridYZ; }
    bool GetGridZX() const { return gridZX; }
    float GetXPosGrid() const { return xPosGrid; }
    float GetYPosGrid() const { return yPosGrid; }
    float GetZPosGrid() const { return zPosGrid; }
    float GetXRotGrid() const { return xRotGrid; }
    float GetYRotGrid() const { return yRotGrid; }
    float GetZRotGrid() const { return zRotGrid; }

    // ---- Values. Stored ones are named after their keys in the settings file. ----
    // programVersion: see Utils::NetworkSettings.

    // "General", in file order.
    int32_t decimalSeparator = 0;
    bool showInfoAboutNewVersion = false;
    bool appendNameInPictureDialog = false;
    int32_t maxPicturesWidth = 0;
    bool doNotCropPictures = false;
    bool doNotApplyForRTG = false;
    bool doFrontMeasurement = false;
    float offsetStep = 0.0f;
    float boneThickness = 0.0f;
    int32_t maxPicturesHeight = 0;
    int32_t eyesDistanceInStereoMode = 0;
    uint8_t maximumRedColorInStereoMode = 0;
    uint8_t maximumCyanColorInStereoMode = 0;
    int32_t initialSagitalViewRotation = 0;
    bool allowOnly1Copy = false;
    bool allowModCustomWidget = false;
    QString imagePath;
    QString attachementPath;
    QString exportImagePath;
    bool startCustomWidget = false;
    bool autoRotateModelBracket = false;
    bool showNameCephalometryPoint = false;
    bool showHelpCephalometryPicture = false;
    bool showBracketsInArchTab = false;
    bool showGridAtStartup = false;
    bool showRuler = false;
    bool showCoordinate = false;
    bool exportToXml = false;
    bool exportOcclusionToXml = false;
    bool displayPlanesAtTheEndOfTheMeasurements = false;
    bool createParIndexSegments = false;
    bool disableUpdate = false;
    bool showShiningModel = false;
    bool useFullImageThickness = false;
    bool showImplantsOutlineOnly = false;
    bool moveAndRotateImplantsIn3DView = false;
    bool showImportDICOMInformationDialog = false;
    bool showTips = false;
    uint32_t coneSize = 0;
    bool gridXY = false;
    bool gridYZ = false;
    bool gridZX = false;
    float xPosGrid = 0.0f;
    float yPosGrid = 0.0f;
    float zPosGrid = 0.0f;
    float xRotGrid = 0.0f;
    float yRotGrid = 0.0f;
    float zRotGrid = 0.0f;
    bool allowEditTabs = false;
    float rotationStep = 0.0f;
    float translationStep = 0.0f;
    float safetyZoneSize = 0.0f;
    int32_t sharpenFactor = 0;
    bool show3DObjectsOutlineAnd2DProjection = false;
    bool mpiVisualizationEnabled = false;
    bool filterAdjustmentsColapse = false;
    int32_t imageRangeStart = 0;
    int32_t imageRangeEnd = 0;
    int32_t volumeRangeStart = 0;
    int32_t volumeRangeEnd = 0;
    bool rememberLogin = false;
    QString rememberedLogin;
    bool useUserPictureTag1 = false;
    QString userPictureTag1;
    bool useUserPictureTag2 = false;
    QString userPictureTag2;
    bool useUserPictureTag3 = false;
    QString userPictureTag3;
    bool useUserPictureTag4 = false;
    QString userPictureTag4;
    bool useUserPictureTag5 = false;
    QString userPictureTag5;
    float sleevesCylinderHeight = 0.0f;
    float singleSleevesDiameter = 0.0f;
    float doubleSleevesDiameter = 0.0f;
    float sleevesHeightAboveImplant = 0.0f;
    float softTissueMovementMultiplier = 0.0f;
    float measureementPlaneSize = 0.0f;
    float measureementOpacity = 0.0f;
    float measureementDotSize = 0.0f;
    // The random identifier of this installation, made once and kept in the settings file
    // ("InstallationId"). It names the sending workstation in files sent to the laboratory
    // without telling anything about the computer or its user.
    QString installationId;
    // The identifier, made and saved at the first call.
    QString GetInstallationId();

    // Keyed tables: the defaults create every key, the file only changes values.
    std::map<int32_t, ColorRGBA> colors;
    std::map<int32_t, int32_t> thickness;
    std::map<int32_t, int32_t> planesSize;
    std::map<int32_t, bool> arches;
    std::map<int32_t, double> pivotMeasurements;
    std::map<int32_t, ShortcutEntry> shortcuts;
    std::map<int32_t, int32_t> archPartners; // in memory only
    std::map<int32_t, double> teeth;         // FDI tooth number -> second pivot distance

    // Other stored values.
    int32_t layout = 0;
    QString lastOpenedModels[4];
    bool openPathFlag = false;
    QString openPath;
    bool updatePathFlag = false;
    QString updatePath;
    QString workingDirectory;
    std::vector<uint32_t> tabs;
    int32_t language = 1;
    QString smsApiLogin;
    QString smsApiPass; // kept in the credentials file
    bool resetSoftwareGUI = false;
    std::map<QString, DatabaseConnection> databases;
    bool rememberLaboratoryLogin = false;
    QString laboratoryLogin;
    // "Laboratory": the laboratory's FTP server, spoken to over explicit TLS; plain FTP only
    // when the user allows it and the server offers no TLS (never when TLS is required). The
    // password is kept in the credentials file only.
    QString labFtpHost;
    int32_t labFtpPort = 21;
    QString labFtpUser;
    QString labFtpPassword;
    bool labFtpRequireTls = false;
    bool labFtpAllowPlain = false;
    // labCaFile and labApiHost: see Utils::NetworkSettings.
    // The laboratory's mail: the SMTP host (implicit TLS, with ":port" when not 465), the
    // sender's account and the laboratory's order mailbox. Empty: no mail is sent. The
    // password is kept in the credentials file only.
    QString labSmtpHost;
    QString labSmtpUser;
    QString labSmtpPassword;
    QString labOrderMailbox;
    // The product's feedback mailbox (the SMTP login, the sender and the recipient of the
    // feedback mails) and its SMTP host (implicit TLS, with ":port" when not 465). Empty: no
    // feedback is sent and "Send feedback" stays hidden. The password is kept in the
    // credentials file only.
    QString feedbackMailbox;
    QString feedbackSmtpHost;
    QString feedbackSmtpPassword;
    // updateHost: see Utils::NetworkSettings.
    // The laboratory-side browser of the FTP server; accounts are managed on the server.
    bool labFtpManagement = false;

    // In memory only.
    int32_t toothNumbering = 1;
    // laboratoryLoggedIn, laboratoryToken, laboratoryUserId: see Utils::NetworkSettings.
    QColor patientCardColors[4];
    int32_t patientCardValue = 0;
    QTranslator* programTranslator = nullptr;
    QTranslator* qtTranslator = nullptr;

private:
    void Construct();
    std::wstring GetWorkingFolder(const wchar_t* name) const;
    void LoadGeneral(const QDomElement& section);
    void LoadKeyedTables(const QDomElement& root);
    void LoadCredentials(bool smsPassFromSettings);
    bool SaveCredentials() const;
    QByteArray BuildSettingsDocument() const;

    std::wstring m_documentsFolder;
    std::map<QByteArray, int32_t> m_fileKinds;
};

} // namespace ApplicationSettings
} // namespace Mivo
