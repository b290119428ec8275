/*
 * Holds the program's settings in one process-wide instance and derives folder paths, theme
 * colours and table lookups from them. Construction sets the documents folder first, then fills
 * file tags, defaults, loaded values, version and session state in that order, and finally creates
 * folders. Every folder and file path is built from the documents folder and the application key.
 * Table getters answer a fixed fallback for an unknown index instead of failing. Some setters call
 * Save at once while others change only the value in memory, so after those the change reaches the
 * disk only with a later Save.
 */
#include "applicationsettings/applicationsettings.h"

#include "utils/pathfunctions.h"

#include <QDir>
#include <QTranslator>
#include <QUuid>

#include <algorithm>

namespace Mivo {
namespace ApplicationSettings {

namespace {

// Tags of the file-kind words that study and model files carry in their header.
constexpr int32_t kModelFileTag = 0x606551;
constexpr int32_t kStudyFileTag = 0x53564D;
constexpr int32_t kSecondModelFileTag = 0x056551;

ApplicationSettings::ColorRGBA MakeColor(float r, float g, float b, float a)
{
    ApplicationSettings::ColorRGBA c;
    c.red = r;
    c.green = g;
    c.blue = b;
    c.alpha = a;
    return c;
}

} // namespace

// Code reached from the constructor must not call this function, because re-entering the
// initialisation of a function-local static is undefined behaviour.
ApplicationSettings& ApplicationSettings::Instance()
{
    // Function-local static: thread-safe first construction, destroyed at process exit. The
    // first call may come from static initialisation, before the application object exists.
    static ApplicationSettings instance;
    // The network clients read the addresses and keep the laboratory session in this instance
    // for the whole process (also when tests rebuild it in place).
    static const bool handedIn = (Utils::NetworkSettings::SetCurrent(&instance), true);
    (void)handedIn;
    return instance;
}

// The folder is set in the initialiser list because Construct already needs it for the paths.
ApplicationSettings::ApplicationSettings() : m_documentsFolder(Utils::GetDocumentsFolder())
{
    Construct();
}

// Takes the documents folder from the caller, so that an instance can work in a folder of its own;
// everything else runs as in the default constructor.
ApplicationSettings::ApplicationSettings(const std::wstring& documentsFolder)
    : m_documentsFolder(documentsFolder)
{
    Construct();
}

// The order matters: Load runs after SetDefaults so that loaded values replace defaults, and a
// value that was not loaded keeps its default.
void ApplicationSettings::Construct()
{
    m_fileKinds[QByteArrayLiteral("qel")] = kModelFileTag;
    m_fileKinds[QByteArrayLiteral("mvs")] = kStudyFileTag;
    m_fileKinds[QByteArrayLiteral("qel2")] = kSecondModelFileTag;
    SetDefaults();
    Load();
    // Set after Load, so the version is that of the running program whatever was loaded.
    InitVersion();
    // The laboratory session is reset after Load, so each start begins logged out with no token or
    // user id.
    laboratoryLoggedIn = false;
    laboratoryToken.clear();
    laboratoryUserId.clear();
    // The data folder and its working folders exist from the first use on, so that code running
    // before the program entry (the message history) finds its folder.
    CreateWorkingFolders();
}

// The settings own both translators. Deleting a null pointer does nothing, so no check is needed.
ApplicationSettings::~ApplicationSettings()
{
    delete programTranslator;
    delete qtTranslator;
}

void ApplicationSettings::InitVersion()
{
    programVersion[0] = 1;
    programVersion[1] = 0;
    programVersion[2] = 0;
    programVersion[3] = 0;
}

// ---- Folders ----

std::wstring ApplicationSettings::GetDocumentsFolder() const
{
    return m_documentsFolder;
}

// The result ends with a separator, which the callers rely on when they append a folder or file
// name directly.
std::wstring ApplicationSettings::GetApplicationDataFolder() const
{
    std::wstring path = Utils::AppendPathSeparator(m_documentsFolder);
    path += GetApplicationKey();
    return Utils::AppendPathSeparator(path);
}

// Only builds the path and does not touch the disk; CreateWorkingFolders makes the folders it
// lists.
std::wstring ApplicationSettings::GetWorkingFolder(const wchar_t* name) const
{
    std::wstring path = GetApplicationDataFolder();
    path += name;
    return Utils::AppendPathSeparator(path);
}

std::wstring ApplicationSettings::GetAttachmentsFolder() const
{
    return GetWorkingFolder(L"attachments");
}

std::wstring ApplicationSettings::GetAutosaveFolder() const
{
    return GetWorkingFolder(L"autosave");
}

std::wstring ApplicationSettings::GetCephalometryFolder() const
{
    return GetWorkingFolder(L"cephalometry");
}

std::wstring ApplicationSettings::GetDbModelsFolder() const
{
    return GetWorkingFolder(L"dbmodels");
}

std::wstring ApplicationSettings::GetImagesFolder() const
{
    return GetWorkingFolder(L"images");
}

std::wstring ApplicationSettings::GetInterviewFolder() const
{
    return GetWorkingFolder(L"interview");
}

std::wstring ApplicationSettings::GetLogsFolder() const
{
    return GetWorkingFolder(L"logs");
}

std::wstring ApplicationSettings::GetMacroFolder() const
{
    return GetWorkingFolder(L"macro");
}

std::wstring ApplicationSettings::GetModelsFolder() const
{
    return GetWorkingFolder(L"models");
}

std::wstring ApplicationSettings::GetTemporaryFolder() const
{
    return GetWorkingFolder(L"temporary");
}

std::wstring ApplicationSettings::GetUploadFolder() const
{
    return GetWorkingFolder(L"upload");
}

// Not const, because the first call makes a random UUID and saves it at once; later calls then
// return the same id, also after a restart once it has been loaded again.
QString ApplicationSettings::GetInstallationId()
{
    if (installationId.isEmpty()) {
        installationId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        Save();
    }
    return installationId;
}

// The flag chooses between the stored open path and the working directory; an empty open path is
// returned as it is when the flag is set.
std::wstring ApplicationSettings::GetOpenPath() const
{
    return (openPathFlag ? openPath : workingDirectory).toStdWString();
}

// The key appears twice, as folder and as file name prefix: the path ends in VelundaZUNT, a
// separator and VelundaZUNTSettings.xml.
std::wstring ApplicationSettings::GetSettingsFilePath() const
{
    return GetApplicationDataFolder() + GetApplicationKey() + L"Settings.xml";
}

std::wstring ApplicationSettings::GetCredentialsFilePath() const
{
    return GetApplicationDataFolder() + GetApplicationKey() + L"Credentials.xml";
}

void ApplicationSettings::CreateWorkingFolders() const
{
    // A fresh Linux account may have no documents folder yet; the data folder below it is then
    // created with its parents. Every other level is created one at a time.
    if (!m_documentsFolder.empty())
        QDir().mkpath(QString::fromStdWString(m_documentsFolder));
    // Must precede the loop, whose folders all lie inside this one.
    Utils::CreateFolder(GetApplicationDataFolder());
    for (const wchar_t* name : {L"images", L"autosave", L"logs", L"models", L"dbmodels", L"temporary",
                                L"macro", L"interview", L"cephalometry"})
        Utils::CreateFolder(GetWorkingFolder(name));
}

// ---- Identity ----

std::wstring ApplicationSettings::GetApplicationName() const
{
    return L"Velunda ZUNT";
}

std::wstring ApplicationSettings::GetApplicationKey() const
{
    return L"VelundaZUNT";
}

std::wstring ApplicationSettings::GetVersionText() const
{
    return std::wstring();
}

QString ApplicationSettings::GetModelFileExtension() const
{
    return QStringLiteral("qel");
}

int32_t ApplicationSettings::GetStudyFileTag() const
{
    auto it = m_fileKinds.find(QByteArrayLiteral("qel"));
    return it == m_fileKinds.end() ? 0 : it->second;
}

// The list always has three entries in the order qel, mvs, qel2. A missing kind gives 0 rather
// than a shorter list, so positions stay fixed. A new kind must be added both here and in
// Construct.
QList<int32_t> ApplicationSettings::GetKnownFileTags() const
{
    QList<int32_t> tags;
    for (const char* name : {"qel", "mvs", "qel2"}) {
        auto it = m_fileKinds.find(QByteArray(name));
        tags.append(it == m_fileKinds.end() ? 0 : it->second);
    }
    return tags;
}

std::wstring ApplicationSettings::GetCompanyName() const
{
    return L"Velunda Dental Systems";
}

std::wstring ApplicationSettings::GetCompanyStreet() const
{
    return L"12 Harbour Lane";
}

std::wstring ApplicationSettings::GetCompanyCity() const
{
    return L"Gdynia, Poland";
}

std::wstring ApplicationSettings::GetCompanyMailbox() const
{
    return L"support@velunda.example";
}

int32_t ApplicationSettings::GetToolbarIconSize() const
{
    return 32;
}

// ---- Theme ----

std::wstring ApplicationSettings::GetLayoutPath(const std::wstring& file) const
{
    static const wchar_t* const folders[] = {L":/layout_dark/", L":/layout_light/", L":/layout_beige/",
                                             L":/layout_moon/", L":/layout_grey/",  L":/layout_pelor/"};
    // A layout outside the table gives the bare file name without a resource folder; this check
    // also keeps the array index in range.
    if (layout < 0 || layout > 5)
        return file;
    return folders[layout] + file;
}

void ApplicationSettings::StoreLayout(int32_t theme)
{
    // Beige, moon and grey are no longer offered; they fall back to dark.
    layout = (theme >= 2 && theme <= 4) ? 0 : theme;
}

// Stores the theme, then adapts colours 0, 1 and 27 to it. Theme 3, for example, is stored as 0
// and so gets the dark colours with 202, 50, 129 for colour 27, while theme 5 stays 5 and gets
// 255, 204, 0.
void ApplicationSettings::SetLayout(int32_t theme)
{
    StoreLayout(theme);
    // Reads the stored layout, not the argument, so StoreLayout has to run first.
    const bool darkBackground = layout == 0 || (layout >= 2 && layout <= 5);
    // Changes only colours already in the table and leaves their alpha alone. Channels are given
    // as 0 to 255 and stored as 0 to 1, so 202 becomes about 0.79.
    auto setRGB = [this](int32_t key, int r, int g, int b) {
        auto it = colors.find(key);
        if (it == colors.end())
            return;
        it->second.red = r / 255.0f;
        it->second.green = g / 255.0f;
        it->second.blue = b / 255.0f;
    };
    if (darkBackground) {
        setRGB(0, 0, 0, 0);
        setRGB(1, 127, 127, 127);
    } else {
        setRGB(0, 127, 127, 127);
        setRGB(1, 0, 0, 0);
    }
    if (layout == 0)
        setRGB(27, 202, 50, 129);
    else if (layout >= 2 && layout <= 5)
        setRGB(27, 255, 204, 0);
    else
        setRGB(27, 226, 220, 188);
}

// ---- Tables ----

ApplicationSettings::ColorRGBA ApplicationSettings::GetColor(int32_t index) const
{
    auto it = colors.find(index);
    if (it != colors.end())
        return it->second;
    // Opaque mid grey for an index without a colour.
    return MakeColor(127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 1.0f);
}

// Answers black on strong red and white otherwise. An unknown index gets the grey fallback with
// red 127 / 255, about 0.498, which is just above the limit and so gives black.
ApplicationSettings::ColorRGBA ApplicationSettings::GetContrastColor(int32_t index) const
{
    // Only the red channel decides, as text drawn over an object of that colour expects.
    if (GetColor(index).red > 0.49f)
        return MakeColor(0.0f, 0.0f, 0.0f, 1.0f);
    return MakeColor(1.0f, 1.0f, 1.0f, 1.0f);
}

// Uses find rather than the index operator, which would insert an entry and is not available in a
// const method; an unknown index gives 2.
int32_t ApplicationSettings::GetThickness(int32_t index) const
{
    auto it = thickness.find(index);
    return it == thickness.end() ? 2 : it->second;
}

int32_t ApplicationSettings::GetPlaneSize(int32_t index) const
{
    auto it = planesSize.find(index);
    return it == planesSize.end() ? 1 : it->second;
}

QString ApplicationSettings::GetShortcut(int32_t index) const
{
    auto it = shortcuts.find(index);
    return it == shortcuts.end() ? QString() : it->second.keys;
}

double ApplicationSettings::GetToothValue(int32_t tooth) const
{
    auto it = teeth.find(tooth);
    return it == teeth.end() ? 0.0 : it->second;
}

QString ApplicationSettings::GetFeedbackEmail() const
{
    return feedbackMailbox.trimmed();
}

// Adds the tooth if it is not in the table yet, unlike SetArchesItem, which changes existing
// entries only.
void ApplicationSettings::SetToothValue(int32_t tooth, double value)
{
    teeth[tooth] = value;
}

// Switches a form and its partner together. If the partner table maps 1 to 33, setting 1 also sets
// 33. Only one step is followed, so switching 33 changes 1 only if the table holds that direction
// too. A number missing from arches does not stop the partner from being set.
void ApplicationSettings::SetArchesItem(int32_t number, bool flag)
{
    auto it = arches.find(number);
    if (it != arches.end())
        it->second = flag;
    auto partner = archPartners.find(number);
    if (partner == archPartners.end())
        return;
    auto other = arches.find(partner->second);
    if (other != arches.end())
        other->second = flag;
}

// A slot above 3 answers the last one, which keeps the index within the four entries.
QString ApplicationSettings::GetLastOpenedModel(unsigned slot) const
{
    return lastOpenedModels[std::min(slot, 3u)];
}

// Keeps four paths, newest first. With A, B, C, D stored, adding C gives C, A, B, D, and adding E
// gives E, A, B, C. Paths are compared as exact strings.
void ApplicationSettings::AddLastOpenedModel(const QString& path)
{
    int found = -1;
    for (int i = 0; i < 4; ++i)
        if (lastOpenedModels[i] == path)
            found = i;
    if (found == 0)
        return;
    // A new path pushes the oldest out; a known one moves to the front over the slots before it.
    const int last = found < 0 ? 3 : found;
    // Runs from the back so that each path is copied before its slot is overwritten.
    for (int i = last; i > 0; --i)
        lastOpenedModels[i] = lastOpenedModels[i - 1];
    lastOpenedModels[0] = path;
}

// ---- Single values ----

void ApplicationSettings::SetAppendNameInPictureDialog(bool value)
{
    appendNameInPictureDialog = value;
    Save();
}

void ApplicationSettings::SetExportImagePath(const QString& path)
{
    exportImagePath = path;
    Save();
}

void ApplicationSettings::SetFilterAdjustmentsColapse(bool value)
{
    filterAdjustmentsColapse = value;
    Save();
}

// Stores the four limits as given, without checking their order, and does not save.
void ApplicationSettings::SetImageRanges(int32_t imageStart, int32_t imageEnd, int32_t volumeStart,
                                         int32_t volumeEnd)
{
    imageRangeStart = imageStart;
    imageRangeEnd = imageEnd;
    volumeRangeStart = volumeStart;
    volumeRangeEnd = volumeEnd;
}

void ApplicationSettings::SetLanguage(int32_t value)
{
    language = value;
    Save();
}

// Limits the value to 0 to 5, so 9 becomes 5 and -2 becomes 0; does not save.
void ApplicationSettings::SetSharpenFactor(int32_t value)
{
    sharpenFactor = std::clamp(value, 0, 5);
}

} // namespace ApplicationSettings
} // namespace Mivo
