/*
 * Locates the settings and credentials files under a documents folder, runs xmllint over a file
 * and compares a saved default settings file with a fixed table of expected content.
 * ExpectDefaultSettingsFile combines these: it lints the file, checks its raw first bytes, then
 * parses it and goes through the sections. It reads from disk, so a default state must have been
 * saved before the call. Failures are reported to the running gtest test and not returned; a fatal
 * one leaves the helper but not the calling test.
 */
#include "settingstestsupport.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace SettingsTest {

// Builds the path without checking that the file exists. The folder and file name must stay the
// same as those the settings class uses, or tests would write files that it doesn't read.
QString SettingsFile(const QString& documents)
{
    return documents + QStringLiteral("/VelundaZUNT/VelundaZUNTSettings.xml");
}

QString CredentialsFile(const QString& documents)
{
    // Sits in the same folder as the settings file, so removing that folder removes both.
    return documents + QStringLiteral("/VelundaZUNT/VelundaZUNTCredentials.xml");
}

std::wstring Wide(const QString& text)
{
    return text.toStdWString();
}

// The output pointer may be null. It is filled whenever the tool has finished, also when the file
// is rejected, but stays untouched if the tool can't be started or runs out of time.
bool XmlLintAccepts(const QString& path, QString* output)
{
    QProcess lint;
    // xmllint reports errors on its error channel; merging lets the single readAll below pick them
    // up.
    lint.setProcessChannelMode(QProcess::MergedChannels);
    // The option stops xmllint from printing the document itself, so the output holds just its
    // messages. Passing the path as a separate argument avoids quoting trouble with spaces.
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    // Waits up to 30 seconds. A tool that isn't installed also ends here, so a machine without
    // xmllint fails these checks and doesn't skip them.
    if (!lint.waitForFinished(30000))
        return false;
    if (output)
        *output = QString::fromUtf8(lint.readAll());
    // The exit code means something only after a normal exit, so a crash has to be ruled out
    // first.
    return lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

namespace {

// Every general key with the text its default is written as, in file order.
const std::pair<const char*, const char*> kGeneralDefaults[] = {
    {"DecimalSeparator", "0"},
    {"ShowInfoAboutNewVersion", "1"},
    {"AppendNameInPictureDialog", "0"},
    {"MaxPicturesWidth", "1920"},
    {"DoNotCropPictures", "0"},
    {"DoNotApplyForRTG", "1"},
    {"DoFrontMeasurement", "0"},
    {"OffsetStep", "0.05"},
    {"BoneThickness", "2.5"},
    {"MaxPicturesHeight", "1920"},
    {"EyesDistanceInStereoMode", "60"},
    {"MaximumRedColorInStereoMode", "255"},
    {"MaximumCyanColorInStereoMode", "255"},
    {"InitialSagitalViewRotation", "0"},
    {"AllowOnly1Copy", "1"},
    {"AllowModCustomWidget", "1"},
    {"ImagePath", ""},
    {"AttachementPath", "@ATTACH@"},
    {"ExportImagePath", ""},
    {"StartCustomWidget", "0"},
    {"AutoRotateModelBracket", "0"},
    {"ShowNameCephalometryPoint", "1"},
    {"ShowHelpCephalometryPicture", "1"},
    {"ShowBracketsInArchTab", "1"},
    {"ShowGridAtStartup", "0"},
    {"ShowRuler", "1"},
    {"ShowCoordinate", "1"},
    {"ExportToXml", "0"},
    {"ExportOcclusionToXml", "0"},
    {"DisplayPlanesAtTheEndOfTheMeasurements", "1"},
    {"CreateParIndexSegments", "0"},
    {"DisableUpdate", "0"},
    {"ShowShiningModel", "1"},
    {"UseFullImageThickness", "0"},
    {"ShowImplantsOutlineOnly", "0"},
    {"MoveAndRotateImplantsIn3DView", "0"},
    {"ShowImportDICOMInformationDialog", "1"},
    {"ShowTips", "0"},
    {"ConeSize", "3"},
    {"GridXY", "0"},
    {"GridYZ", "0"},
    {"GridZX", "1"},
    {"XPosGrid", "0"},
    {"YPosGrid", "0"},
    {"ZPosGrid", "0"},
    {"XRotGrid", "0"},
    {"YRotGrid", "0"},
    {"ZRotGrid", "0"},
    {"AllowEditTabs", "0"},
    {"RotationStep", "0.1"},
    {"TranslationStep", "1"},
    {"SafetyZoneSize", "1.5"},
    {"SharpenFactor", "0"},
    {"Show3DObjectsOutlineAnd2DProjection", "0"},
    {"mpiVisualizationEnabled", "0"},
    {"FilterAdjustmentsColapse", "0"},
    {"imageRangeStart", "-1024"},
    {"imageRangeEnd", "7000"},
    {"volumeRangeStart", "700"},
    {"volumeRangeEnd", "7000"},
    {"rememberLogin", "0"},
    {"rememberedLogin", ""},
    {"UseUserPictureTag1", "1"},
    {"UserPictureTag1", "Set_Me_In_Settings"},
    {"UseUserPictureTag2", "0"},
    {"UserPictureTag2", ""},
    {"UseUserPictureTag3", "0"},
    {"UserPictureTag3", ""},
    {"UseUserPictureTag4", "0"},
    {"UserPictureTag4", ""},
    {"UseUserPictureTag5", "0"},
    {"UserPictureTag5", ""},
    {"SleevesCylinderHeight", "6"},
    {"SingleSleevesDiameter", "6"},
    {"DoubleSleevesDiameter", "2.2"},
    {"SleevesHeightAboveImplant", "6"},
    {"SoftTissueMovementMultiplier", "1"},
    {"MeasureementPlaneSize", "4"},
    {"MeasureementOpacity", "0.5"},
    {"MeasureementDotSize", "2"},
    {"InstallationId", ""},
};

// Gives tag names in document order and keeps duplicates, so comparing the list with an expected
// one finds added, absent, repeated and moved elements. Text and comments are passed over.
QStringList ChildNames(const QDomElement& e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

} // namespace

// Expects the file of an unchanged default state; one changed setting is enough to fail it. The
// documents folder must be the one the file was saved for, since two expected values are paths
// below it.
void ExpectDefaultSettingsFile(const QString& documents)
{
    const QString path = SettingsFile(documents);
    QString lint;
    EXPECT_TRUE(XmlLintAccepts(path, &lint)) << lint.toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Checked on the raw bytes because parsing would hide how the declaration and the line breaks
    // were written.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE settings>\n"));
    EXPECT_FALSE(bytes.contains('\r'));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(bytes));
    EXPECT_EQ(doc.doctype().name(), QStringLiteral("settings"));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("ApplicationSettings"));
    // Compares the whole list, so a new section must be added here at its place in the file. It
    // also proves that the sections exist, which later checks on empty ones rely on.
    EXPECT_EQ(
        ChildNames(root),
        (QStringList{"General", "Colors", "Thickness", "PlanesSize", "Arches", "PivotMeasurements", "Paths",
                     "Tabs", "Layout", "LastOpenedModels", "SmsApiLogin", "SmsApiPass", "ResetSoftwareGUI",
                     "WorkingDirectory", "Shortcuts", "Teeth", "Language", "Database", "KambrioAPI",
                     "Laboratory"}));

    const QString data = documents + QStringLiteral("/VelundaZUNT/");
    const QDomElement general = root.firstChildElement("General");
    QStringList expectedNames;
    for (const auto& d : kGeneralDefaults)
        expectedNames << QString::fromLatin1(d.first);
    // Comes before the values so that an added or moved key is reported as a difference in names
    // and not just as a row of shifted values.
    EXPECT_EQ(ChildNames(general), expectedNames);
    QDomElement e = general.firstChildElement();
    for (const auto& d : kGeneralDefaults) {
        // The table and the elements advance together. If the file has fewer elements than the
        // table, this stops the walk at the end of the file.
        ASSERT_FALSE(e.isNull());
        QString expected = QString::fromLatin1(d.second);
        // The attachments folder lies below the temporary documents folder, so the table holds a
        // marker that is swapped for the real path here.
        if (expected == QLatin1String("@ATTACH@"))
            expected = data + QStringLiteral("attachments/");
        EXPECT_EQ(e.attribute("Value"), expected) << d.first;
        // The value must be the sole attribute, so extra data on a general key fails even if the
        // value is right.
        EXPECT_EQ(e.attributes().count(), 1) << d.first;
        e = e.nextSiblingElement();
    }

    EXPECT_EQ(root.firstChildElement("Colors").childNodes().count(), 35);
    // Red 255, green 1 and blue 3 packed into one number: 255 + 256 + 196608 = 197119. The three
    // different parts would expose swapped channels.
    EXPECT_EQ(root.firstChildElement("Colors").firstChildElement("Color_8").attribute("Value"),
              QString::number(255 + 256 * 1 + 65536 * 3));
    EXPECT_EQ(ChildNames(root.firstChildElement("PlanesSize")), (QStringList{"PlaneSize_3", "PlaneSize_5"}));
    for (QDomElement p = root.firstChildElement("PlanesSize").firstChildElement(); !p.isNull();
         p = p.nextSiblingElement())
        EXPECT_EQ(p.attribute("Value"), QStringLiteral("2"));
    EXPECT_EQ(root.firstChildElement("Thickness").childNodes().count(), 17);
    EXPECT_EQ(root.firstChildElement("Arches").childNodes().count(), 103);
    EXPECT_EQ(root.firstChildElement("PivotMeasurements").firstChildElement("Pivot_1").attribute("Value"),
              QStringLiteral("1.7"));
    const QDomElement teeth = root.firstChildElement("Teeth");
    EXPECT_EQ(teeth.childNodes().count(), 28);
    // Together with the count of 28, this pins where the list starts.
    EXPECT_EQ(teeth.firstChildElement().attribute("Index"), QStringLiteral("11"));
    for (QDomElement t = teeth.firstChildElement(); !t.isNull(); t = t.nextSiblingElement()) {
        EXPECT_EQ(t.tagName(), QStringLiteral("Tooth"));
        EXPECT_EQ(t.attribute("Value"), QStringLiteral("2.5"));
    }
    EXPECT_EQ(root.firstChildElement("Language").attribute("Value"), QStringLiteral("1"));
    EXPECT_EQ(root.firstChildElement("Layout").attribute("Value"), QStringLiteral("0"));
    // These sections are written even when they have nothing to hold. An absent element would pass
    // this check as well, but the list of root children above has already ruled that out.
    EXPECT_FALSE(root.firstChildElement("Tabs").hasChildNodes());
    EXPECT_FALSE(root.firstChildElement("LastOpenedModels").hasChildNodes());
    EXPECT_FALSE(root.firstChildElement("Database").hasChildNodes());
    EXPECT_EQ(root.firstChildElement("WorkingDirectory").attribute("Path"), data + QStringLiteral("models/"));
    const QDomElement paths = root.firstChildElement("Paths");
    EXPECT_EQ(ChildNames(paths), (QStringList{"OpenPath", "UpdatePath"}));
    EXPECT_EQ(paths.firstChildElement("OpenPath").attribute("Value"), QStringLiteral("0"));
    EXPECT_EQ(root.firstChildElement("KambrioAPI").attribute("RememberLogin"), QStringLiteral("0"));

    // Shortcuts of group 2 are fixed and never written.
    const QDomElement shortcuts = root.firstChildElement("Shortcuts");
    // Of 96 shortcuts, the 14 fixed ones listed below are left out, so 82 remain. A new shortcut
    // changes the 96; a new fixed one changes the 14 and the list as well.
    EXPECT_EQ(shortcuts.childNodes().count(), 96 - 14);
    for (QDomElement s = shortcuts.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
        const int index = s.attribute("Index").toInt();
        for (int fixed : {10, 11, 26, 34, 35, 87, 88, 89, 90, 91, 92, 105, 107, 108})
            EXPECT_NE(index, fixed);
        // Tests for presence and not content, so a shortcut with an empty key text passes. Both
        // attributes are needed because the reader skips a shortcut that has no Membership.
        EXPECT_TRUE(s.hasAttribute("Value"));
        EXPECT_TRUE(s.hasAttribute("Membership"));
    }
}

} // namespace SettingsTest
