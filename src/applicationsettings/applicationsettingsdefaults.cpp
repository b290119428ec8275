// Defaults of the settings: general preferences, keyed tables and shortcuts.
#include "applicationsettings/applicationsettings.h"

#include <QTranslator>

namespace Mivo {
namespace ApplicationSettings {

namespace {

// One row of the shortcut table below. ResetShortcutsToDefaults turns each row into an entry of
// the shortcuts map, so the rows also decide which shortcuts exist at all.
struct ShortcutDefault
{
    // Key in the shortcuts map and the Index attribute in the settings file. Renumbering a row
    // would attach the keys a user has saved to another action. The numbering has gaps (51 to 68,
    // 85, 86, 113 and 114), and Load ignores stored entries with such an index.
    int32_t index;
    // Latin-1 text. An empty string still creates an entry, without default keys, so a sequence
    // stored in the file can be loaded into it.
    const char* keys;
    // Decides whether the entry is stored: the settings file is written with groups 0 and 1 only.
    // Index 10 with "Ctrl+R" is in group 2 and is therefore left out.
    int32_t membership;
};

// Action index, key sequence and group of every default shortcut.
const ShortcutDefault kShortcutDefaults[] = {
    {0, "Ctrl+O", 0},      {1, "Ctrl+P", 0},
    {2, "Ctrl+1", 0},      {3, "Ctrl+2", 0},
    {4, "Ctrl+3", 0},      {5, "Ctrl+4", 0},
    {6, "Ctrl+S", 0},      {7, "Ctrl+A", 0},
    {8, "Ctrl+C", 0},      {9, "Ctrl+E", 0},
    {10, "Ctrl+R", 2},     {11, "Ctrl+I", 2},
    {12, "Ctrl+Q", 0},     {13, "", 1},
    {14, "Shift+P", 0},    {15, "Shift+W", 0},
    {16, "Shift+O", 1},    {17, "Shift+F", 1},
    {18, "Shift+L", 1},    {19, "Shift+R", 1},
    {20, "Shift+T", 1},    {21, "Shift+B", 1},
    {22, "Ctrl+B", 1},     {23, "Ctrl+Z", 0},
    {24, "Ctrl+X", 0},     {25, "", 0},
    {26, "", 2},           {27, "T", 0},
    {28, "R", 0},          {29, "S", 0},
    {30, "P", 0},          {31, "", 0},
    {32, "", 0},           {33, "", 0},
    {34, "Alt+7", 2},      {35, "Alt+8", 2},
    {36, "Alt+6", 1},      {37, "Alt+4", 0},
    {38, "Alt+1", 0},      {39, "Alt+2", 0},
    {40, "Ctrl+Alt+O", 0}, {41, "Ctrl+Alt+F", 0},
    {42, "Ctrl+Alt+B", 0}, {43, "Ctrl+Alt+L", 0},
    {44, "Ctrl+Alt+R", 0}, {45, "Ctrl+Alt+T", 0},
    {46, "Ctrl+Alt+V", 0}, {47, "Ctrl+Alt+G", 1},
    {48, "Ctrl+Alt+S", 0}, {49, "Ctrl+Alt+Z", 0},
    {50, "Ctrl+Alt+D", 0}, {69, "", 0},
    {70, "", 0},           {71, "", 0},
    {72, "", 0},           {73, "", 0},
    {74, "", 0},           {75, "", 0},
    {76, "", 0},           {77, "", 0},
    {78, "", 0},           {79, "", 1},
    {80, "", 1},           {81, "Shift+M", 1},
    {82, "", 1},           {83, "", 0},
    {84, "", 1},           {87, "", 2},
    {88, "", 2},           {89, "", 2},
    {90, "", 2},           {91, "", 2},
    {92, "", 2},           {93, "", 0},
    {94, "", 0},           {95, "Ctrl+H", 0},
    {96, "", 1},           {97, "", 0},
    {98, "", 0},           {99, "", 1},
    {100, "", 1},          {101, "Ctrl+Shift+A", 0},
    {102, "", 0},          {103, "Ctrl+Shift+P", 0},
    {104, "", 0},          {105, "", 2},
    {106, "", 0},          {107, "", 2},
    {108, "", 2},          {109, "", 0},
    {110, "", 0},          {111, "", 0},
    {112, "", 0},          {115, "", 0},
    {116, "Ctrl+U", 1},    {117, "Ctrl+N", 1},
};

struct ColorDefault
{
    // Key in the colors map. A stored colour is loaded only when its key already exists there, so
    // a new colour needs a row here or its own add call in ResetColorsToDefaults.
    int32_t key;
    // Channels in the range 0 to 255; ResetColorsToDefaults scales them to 0..1.
    int r, g, b;
};

// Colours that do not depend on the theme (0, 1 and 27 do).
const ColorDefault kColorDefaults[] = {
    {2, 127, 127, 255},  {3, 0, 0, 178},      {4, 127, 255, 127}, {5, 0, 76, 0},       {6, 0, 0, 255},
    {7, 255, 0, 0},      {8, 255, 1, 3},      {9, 0, 110, 254},   {10, 255, 0, 240},   {11, 0, 110, 254},
    {12, 255, 0, 240},   {13, 0, 0, 192},     {14, 192, 0, 0},    {15, 0, 0, 192},     {16, 192, 0, 0},
    {17, 0, 0, 192},     {18, 192, 0, 0},     {19, 255, 0, 0},    {20, 0, 0, 255},     {21, 0, 255, 0},
    {22, 20, 152, 69},   {23, 0, 0, 0},       {24, 0, 0, 0},      {25, 145, 48, 48},   {26, 255, 255, 76},
    {28, 255, 0, 0},     {29, 233, 188, 182}, {30, 20, 255, 13},  {31, 113, 113, 113}, {32, 240, 240, 10},
    {33, 255, 255, 255}, {34, 255, 255, 255},
};

} // namespace

// Has to run before Load, which only changes entries of the keyed tables that exist already.
// Values that are not assigned on this path, such as databases, the laboratory hosts,
// installationId and the tab list, keep what they hold.
void ApplicationSettings::SetDefaults()
{
    patientCardValue = 64;
    // Must come before SetDefaultPreferences, because the colours reset there are chosen by the
    // current layout.
    layout = 0;
    SetDefaultPreferences();

    language = 1;
    // Both pointers start as null, so the first call deletes nothing; a later call replaces the
    // old pair. A QTranslator removes itself from the application when destroyed, and pointers to
    // the old objects kept elsewhere become invalid.
    delete programTranslator;
    delete qtTranslator;
    programTranslator = new QTranslator();
    qtTranslator = new QTranslator();
    ResetShortcutsToDefaults();

    attachementPath = QString::fromStdWString(GetAttachmentsFolder());
    patientCardColors[0] = QColor(QStringLiteral("green"));
    patientCardColors[1] = QColor(QStringLiteral("red"));
    patientCardColors[2] = QColor(QStringLiteral("orange"));
    patientCardColors[3] = QColor(QStringLiteral("cyan"));
    // The three measurement values are set here and not in SetDefaultPreferences, so resetting the
    // preferences alone leaves them as the user set them.
    measureementPlaneSize = 4.0f;
    measureementOpacity = 0.5f;
    measureementDotSize = 2.0f;
}

// Resets the preferences without touching the theme, the language, the shortcuts or the attachment
// path. It reads layout through ResetColorsToDefaults, so the colours that come back suit the
// theme in use.
void ApplicationSettings::SetDefaultPreferences()
{
    toothNumbering = 1;
    decimalSeparator = 0;
    showInfoAboutNewVersion = true;
    appendNameInPictureDialog = false;
    maxPicturesWidth = 1920;
    maxPicturesHeight = 1920;
    doNotCropPictures = false;
    doNotApplyForRTG = true;
    doFrontMeasurement = false;
    offsetStep = 0.05f;
    eyesDistanceInStereoMode = 60;
    maximumRedColorInStereoMode = 255;
    maximumCyanColorInStereoMode = 255;
    initialSagitalViewRotation = 0;
    allowOnly1Copy = true;
    allowModCustomWidget = true;
    startCustomWidget = false;
    autoRotateModelBracket = false;
    showNameCephalometryPoint = true;
    showHelpCephalometryPicture = true;
    showBracketsInArchTab = true;
    showGridAtStartup = false;
    showRuler = true;
    showCoordinate = true;
    exportToXml = false;
    exportOcclusionToXml = false;
    displayPlanesAtTheEndOfTheMeasurements = true;
    createParIndexSegments = false;
    disableUpdate = false;
    showShiningModel = true;
    useFullImageThickness = false;
    showImplantsOutlineOnly = false;
    moveAndRotateImplantsIn3DView = false;
    showImportDICOMInformationDialog = true;
    showTips = false;
    coneSize = 3;
    allowEditTabs = false;
    sharpenFactor = 0;
    show3DObjectsOutlineAnd2DProjection = false;
    mpiVisualizationEnabled = false;
    filterAdjustmentsColapse = false;
    rememberLogin = false;
    // Only the two flags are switched off; the texts in openPath and updatePath stay.
    openPathFlag = false;
    updatePathFlag = false;

    workingDirectory = QString::fromStdWString(GetModelsFolder());
    ResetColorsToDefaults();
    ResetThicknessToDefaults();
    // Planes 3 and 5 are the only ones with a size. A stored size for another index is ignored by
    // Load.
    planesSize.clear();
    planesSize[3] = 2;
    planesSize[5] = 2;
    ResetArchesToDefaults();
    ResetPivotsToDefaults();

    // Grid, steps, value windows, picture tags and sleeves; YPosGrid and ZPosGrid keep their values.
    gridXY = false;
    gridYZ = false;
    gridZX = true;
    xPosGrid = 0.0f;
    xRotGrid = 0.0f;
    yRotGrid = 0.0f;
    zRotGrid = 0.0f;
    rotationStep = 0.1f;
    translationStep = 1.0f;
    safetyZoneSize = 1.5f;
    softTissueMovementMultiplier = 1.0f;
    imageRangeStart = -1024;
    imageRangeEnd = 7000;
    volumeRangeStart = 700;
    volumeRangeEnd = 7000;
    useUserPictureTag1 = true;
    // The text is translated at the moment of this call and then kept as plain text, so a later
    // change of language does not alter it.
    userPictureTag1 = tr("Set_Me_In_Settings");
    useUserPictureTag2 = false;
    userPictureTag2.clear();
    useUserPictureTag3 = false;
    userPictureTag3.clear();
    useUserPictureTag4 = false;
    userPictureTag4.clear();
    useUserPictureTag5 = false;
    userPictureTag5.clear();
    sleevesCylinderHeight = 6.0f;
    singleSleevesDiameter = 6.0f;
    doubleSleevesDiameter = 2.2f;
    sleevesHeightAboveImplant = 6.0f;

    teeth.clear();
    // Walks the two-digit tooth numbers and keeps those ending in 1 to 7: 11 to 17, 21 to 27, 31
    // to 37 and 41 to 47, 28 teeth in all. Numbers such as 18, 19 and 20 get no entry, and Load
    // does not add one.
    for (int32_t tooth = 11; tooth <= 47; ++tooth) {
        const int32_t digit = tooth % 10;
        if (digit >= 1 && digit <= 7)
            teeth[tooth] = 2.5;
    }
    boneThickness = 2.5f;
    rememberLaboratoryLogin = false;
    laboratoryLogin.clear();
}

// Changes the values in memory only; the settings file keeps the old shortcuts until the next
// Save.
void ApplicationSettings::RestoreDefaultShortcuts()
{
    ResetShortcutsToDefaults();
}

// Drops every colour the user has changed and builds keys 0 to 34 anew. Since 0, 1 and 27 follow
// layout, the method has to be called again after a change of theme if they are to match it.
void ApplicationSettings::ResetColorsToDefaults()
{
    colors.clear();
    // Scales 0..255 to 0..1, so 127 becomes about 0.498, and makes the colour fully opaque.
    auto add = [this](int32_t key, int r, int g, int b) {
        ColorRGBA c;
        c.red = r / 255.0f;
        c.green = g / 255.0f;
        c.blue = b / 255.0f;
        c.alpha = 1.0f;
        colors[key] = c;
    };
    // Layouts 0 and 2 to 5 count as dark, all others as light. Layout 3 gives colour 0 black,
    // colour 1 grey (127) and colour 27 the value 255, 204, 0; layout 1 swaps black and grey and
    // takes the last choice for 27.
    const bool darkBackground = layout == 0 || (layout >= 2 && layout <= 5);
    add(0, darkBackground ? 0 : 127, darkBackground ? 0 : 127, darkBackground ? 0 : 127);
    add(1, darkBackground ? 127 : 0, darkBackground ? 127 : 0, darkBackground ? 127 : 0);
    if (layout == 0)
        add(27, 202, 50, 129);
    else if (layout >= 2 && layout <= 5)
        add(27, 255, 204, 0);
    else
        add(27, 226, 220, 188);
    for (const ColorDefault& d : kColorDefaults)
        add(d.key, d.r, d.g, d.b);
}

// The 17 keys listed here are the complete set. Load changes their values but adds no others, so a
// stored thickness for index 7, for example, is ignored.
void ApplicationSettings::ResetThicknessToDefaults()
{
    thickness = {{2, 2},  {3, 3},  {4, 2},  {5, 3},  {6, 2},  {8, 2},  {9, 1},  {10, 1}, {11, 1},
                 {12, 1}, {20, 2}, {21, 2}, {23, 1}, {24, 1}, {28, 2}, {29, 2}, {30, 2}};
}

void ApplicationSettings::ResetArchesToDefaults()
{
    // Switches on 103 entries: the numbers 1 to 107 without 11, 31, 32 and 90, which stay out of
    // the table and are therefore also skipped by Load.
    arches.clear();
    for (int32_t n = 1; n <= 107; ++n)
        if (n != 11 && n != 31 && n != 32 && n != 90)
            arches[n] = true;

    // Maxilla and mandible variants of one arch form switch together. The pairs are not
    // symmetric everywhere: 35 leads to 3, which has no partner; 36 leads to 5, whose partner is 38.
    archPartners.clear();
    const int32_t upperToLower[][2] = {{1, 33},  {2, 34},  {4, 37},  {5, 38},  {6, 39},  {7, 40},
                                       {8, 41},  {9, 42},  {10, 43}, {12, 44}, {13, 45}, {15, 46},
                                       {16, 47}, {17, 48}, {65, 61}, {64, 60}, {63, 59}, {66, 62}};
    for (const auto& p : upperToLower)
        archPartners[p[0]] = p[1];
    // 21 to 30 lead to 49 to 58 in the same order, for example 21 to 49. The loop further down,
    // which subtracts 28, leads back.
    for (int32_t n = 21; n <= 30; ++n)
        archPartners[n] = n + 28;
    // The way back has to be listed separately, since a map entry works in one direction only.
    const int32_t lowerToUpper[][2] = {{33, 1},  {34, 2},  {35, 3},  {37, 4},  {36, 5},  {39, 6},  {40, 7},
                                       {41, 8},  {42, 9},  {43, 10}, {44, 12}, {45, 13}, {46, 15}, {47, 16},
                                       {48, 17}, {61, 65}, {60, 64}, {59, 63}, {62, 66}};
    for (const auto& p : lowerToUpper)
        archPartners[p[0]] = p[1];
    for (int32_t n = 49; n <= 58; ++n)
        archPartners[n] = n - 28;
    // These pairs are entered one way: 71 leads to 72, while 72 gets no entry of its own.
    const int32_t others[][2] = {{71, 72}, {73, 74}, {75, 76}, {77, 78}, {79, 80},
                                 {81, 82}, {83, 84}, {85, 86}, {98, 99}};
    for (const auto& p : others)
        archPartners[p[0]] = p[1];
    // Each of these forms is its own partner.
    for (int32_t n = 101; n <= 107; ++n)
        archPartners[n] = n;
}

// Fills four blocks of seven values whose keys start at 0, 8, 16 and 24. The first two blocks
// share one list and the last two the other: for i = 2, keys 2 and 10 get 1.91, keys 18 and 26 get
// 1.74. Keys 7, 15 and 23 stay unused.
void ApplicationSettings::ResetPivotsToDefaults()
{
    static const double first[7] = {1.69, 1.7, 1.91, 1.77, 1.81, 1.92, 1.89};
    static const double second[7] = {1.68, 1.8, 1.74, 2.01, 2.06, 2.11, 2.14};
    pivotMeasurements.clear();
    for (int32_t i = 0; i < 7; ++i) {
        pivotMeasurements[i] = first[i];
        pivotMeasurements[8 + i] = first[i];
        pivotMeasurements[16 + i] = second[i];
        pivotMeasurements[24 + i] = second[i];
    }
}

// Rebuilds the map from the table, which discards changed keys and groups. The indices created
// here are the only ones for which Load accepts a stored shortcut.
void ApplicationSettings::ResetShortcutsToDefaults()
{
    shortcuts.clear();
    for (const ShortcutDefault& d : kShortcutDefaults) {
        ShortcutEntry entry;
        entry.keys = QString::fromLatin1(d.keys);
        entry.membership = d.membership;
        shortcuts[d.index] = entry;
    }
}

} // namespace ApplicationSettings
} // namespace Mivo
