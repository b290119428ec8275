// Reading and writing of the settings file and of the credentials file beside it.
#include "applicationsettings/applicationsettings.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>
#include <variant>

namespace Mivo {
namespace ApplicationSettings {

namespace {

using S = ApplicationSettings;

// How a general preference is written and read.
enum class Form
{
    // Stricter than IntegerFlag: the text "01" is false here but true there, because that form
    // parses the number first.
    Flag,        // bool: "1" / "0", true only for the exact text "1"
    // Any value other than 1 is written as "0", so a field holding 2 comes back as 0.
    NumberFlag,  // int32 field: "1" only when it holds exactly 1
    IntegerFlag, // bool: written as a flag, true when the text parses as the integer 1
    Integer,     // int32
    Byte,        // uint8 from an integer: the low 8 bits
    // A negative int32 survives the round trip through its unsigned image: -1 is written as
    // 4294967295 and becomes -1 again when the number read is cast back.
    Unsigned,    // int32 or uint32 field, unsigned decimal
    Real,        // float32, six significant digits
    // Accepts files that hold a fraction: "700.5" is read as 700, and the next save writes 700.
    RealToInt,   // int32 written as an integer, read as a real truncated toward zero
    Sharpen,     // int32 integer clamped to 0..5 whenever the element is present
    Text,        // QString
};

using Field = std::variant<bool S::*, int32_t S::*, uint8_t S::*, uint32_t S::*, float S::*, QString S::*>;

// Ties one element name to a field of the settings and to the way it is converted. GeneralText and
// ReadGeneral both work from this row, so adding a general preference takes one new row and no
// code.
struct GeneralKey
{
    // Element name in the file, compared with case. After a rename the value stored under the old
    // name is no longer found and the default stays.
    const char* name;
    // Must suit the member type in field: the flags need bool, NumberFlag, Integer, RealToInt and
    // Sharpen need int32, Byte needs uint8, Real needs float and Text needs QString; Unsigned
    // takes int32 or uint32. A mismatch compiles, but std::get then throws std::bad_variant_access
    // when the row is used.
    Form form;
    // A pointer to member, so the table belongs to no instance and serves whichever settings
    // object is passed in.
    Field field;
};

// The "General" children in the order they are written.
const GeneralKey kGeneralKeys[] = {
    {"DecimalSeparator", Form::NumberFlag, &S::decimalSeparator},
    {"ShowInfoAboutNewVersion", Form::Flag, &S::showInfoAboutNewVersion},
    {"AppendNameInPictureDialog", Form::Flag, &S::appendNameInPictureDialog},
    {"MaxPicturesWidth", Form::Unsigned, &S::maxPicturesWidth},
    {"DoNotCropPictures", Form::Flag, &S::doNotCropPictures},
    {"DoNotApplyForRTG", Form::Flag, &S::doNotApplyForRTG},
    {"DoFrontMeasurement", Form::Flag, &S::doFrontMeasurement},
    {"OffsetStep", Form::Real, &S::offsetStep},
    {"BoneThickness", Form::Real, &S::boneThickness},
    {"MaxPicturesHeight", Form::Unsigned, &S::maxPicturesHeight},
    {"EyesDistanceInStereoMode", Form::Integer, &S::eyesDistanceInStereoMode},
    {"MaximumRedColorInStereoMode", Form::Byte, &S::maximumRedColorInStereoMode},
    {"MaximumCyanColorInStereoMode", Form::Byte, &S::maximumCyanColorInStereoMode},
    {"InitialSagitalViewRotation", Form::Unsigned, &S::initialSagitalViewRotation},
    {"AllowOnly1Copy", Form::Flag, &S::allowOnly1Copy},
    {"AllowModCustomWidget", Form::Flag, &S::allowModCustomWidget},
    {"ImagePath", Form::Text, &S::imagePath},
    {"AttachementPath", Form::Text, &S::attachementPath},
    {"ExportImagePath", Form::Text, &S::exportImagePath},
    {"StartCustomWidget", Form::Flag, &S::startCustomWidget},
    {"AutoRotateModelBracket", Form::Flag, &S::autoRotateModelBracket},
    {"ShowNameCephalometryPoint", Form::Flag, &S::showNameCephalometryPoint},
    {"ShowHelpCephalometryPicture", Form::Flag, &S::showHelpCephalometryPicture},
    {"ShowBracketsInArchTab", Form::Flag, &S::showBracketsInArchTab},
    {"ShowGridAtStartup", Form::Flag, &S::showGridAtStartup},
    {"ShowRuler", Form::Flag, &S::showRuler},
    {"ShowCoordinate", Form::Flag, &S::showCoordinate},
    {"ExportToXml", Form::Flag, &S::exportToXml},
    {"ExportOcclusionToXml", Form::Flag, &S::exportOcclusionToXml},
    {"DisplayPlanesAtTheEndOfTheMeasurements", Form::Flag, &S::displayPlanesAtTheEndOfTheMeasurements},
    {"CreateParIndexSegments", Form::Flag, &S::createParIndexSegments},
    {"DisableUpdate", Form::Flag, &S::disableUpdate},
    {"ShowShiningModel", Form::Flag, &S::showShiningModel},
    {"UseFullImageThickness", Form::Flag, &S::useFullImageThickness},
    {"ShowImplantsOutlineOnly", Form::Flag, &S::showImplantsOutlineOnly},
    {"MoveAndRotateImplantsIn3DView", Form::Flag, &S::moveAndRotateImplantsIn3DView},
    {"ShowImportDICOMInformationDialog", Form::Flag, &S::showImportDICOMInformationDialog},
    {"ShowTips", Form::Flag, &S::showTips},
    {"ConeSize", Form::Unsigned, &S::coneSize},
    {"GridXY", Form::Flag, &S::gridXY},
    {"GridYZ", Form::Flag, &S::gridYZ},
    {"GridZX", Form::Flag, &S::gridZX},
    {"XPosGrid", Form::Real, &S::xPosGrid},
    {"YPosGrid", Form::Real, &S::yPosGrid},
    {"ZPosGrid", Form::Real, &S::zPosGrid},
    {"XRotGrid", Form::Real, &S::xRotGrid},
    {"YRotGrid", Form::Real, &S::yRotGrid},
    {"ZRotGrid", Form::Real, &S::zRotGrid},
    {"AllowEditTabs", Form::Flag, &S::allowEditTabs},
    {"RotationStep", Form::Real, &S::rotationStep},
    {"TranslationStep", Form::Real, &S::translationStep},
    {"SafetyZoneSize", Form::Real, &S::safetyZoneSize},
    {"SharpenFactor", Form::Sharpen, &S::sharpenFactor},
    {"Show3DObjectsOutlineAnd2DProjection", Form::Flag, &S::show3DObjectsOutlineAnd2DProjection},
    {"mpiVisualizationEnabled", Form::Flag, &S::mpiVisualizationEnabled},
    {"FilterAdjustmentsColapse", Form::Flag, &S::filterAdjustmentsColapse},
    {"imageRangeStart", Form::RealToInt, &S::imageRangeStart},
    {"imageRangeEnd", Form::RealToInt, &S::imageRangeEnd},
    {"volumeRangeStart", Form::RealToInt, &S::volumeRangeStart},
    {"volumeRangeEnd", Form::RealToInt, &S::volumeRangeEnd},
    {"rememberLogin", Form::Flag, &S::rememberLogin},
    {"rememberedLogin", Form::Text, &S::rememberedLogin},
    {"UseUserPictureTag1", Form::IntegerFlag, &S::useUserPictureTag1},
    {"UserPictureTag1", Form::Text, &S::userPictureTag1},
    {"UseUserPictureTag2", Form::IntegerFlag, &S::useUserPictureTag2},
    {"UserPictureTag2", Form::Text, &S::userPictureTag2},
    {"UseUserPictureTag3", Form::IntegerFlag, &S::useUserPictureTag3},
    {"UserPictureTag3", Form::Text, &S::userPictureTag3},
    {"UseUserPictureTag4", Form::IntegerFlag, &S::useUserPictureTag4},
    {"UserPictureTag4", Form::Text, &S::userPictureTag4},
    {"UseUserPictureTag5", Form::IntegerFlag, &S::useUserPictureTag5},
    {"UserPictureTag5", Form::Text, &S::userPictureTag5},
    {"SleevesCylinderHeight", Form::Real, &S::sleevesCylinderHeight},
    {"SingleSleevesDiameter", Form::Real, &S::singleSleevesDiameter},
    {"DoubleSleevesDiameter", Form::Real, &S::doubleSleevesDiameter},
    {"SleevesHeightAboveImplant", Form::Real, &S::sleevesHeightAboveImplant},
    {"SoftTissueMovementMultiplier", Form::Real, &S::softTissueMovementMultiplier},
    {"MeasureementPlaneSize", Form::Real, &S::measureementPlaneSize},
    {"MeasureementOpacity", Form::Real, &S::measureementOpacity},
    {"MeasureementDotSize", Form::Real, &S::measureementDotSize},
    {"InstallationId", Form::Text, &S::installationId},
};

// Attribute names shared by the writer and the reader; changing one makes existing files
// unreadable in that place.
const QString kValue = QStringLiteral("Value");
const QString kIndex = QStringLiteral("Index");
const QString kPath = QStringLiteral("Path");

// ---- Value forms ----

QString FlagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool ReadFlag(const QString& text)
{
    return text == QLatin1String("1");
}

// Text that is not a decimal integer or does not fit into 32 bits gives 0, not the previous value.
// A damaged number in the file therefore replaces the default with 0, whereas a missing attribute
// leaves the default alone.
int32_t ReadInteger(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// Unsigned counterpart with the same fallback to 0. It is also used for the Index attributes,
// which the writer mostly stores as unsigned numbers.
uint32_t ReadUnsigned(const QString& text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    return ok ? value : 0u;
}

double ReadReal(const QString& text)
{
    // QString::toDouble always takes the point as decimal separator, whatever the locale.
    bool ok = false;
    // Unreadable text gives 0.0, as with the integers.
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

// Six significant digits hide the noise of a float widened to double: 0.05f is written as 0.05 and
// not as 0.0500000007. Digits beyond the sixth are lost, and large values take exponent form
// (1234567 becomes 1.23457e+06), which ReadReal accepts.
QString RealText(double value)
{
    return QString::number(value, 'g', 6);
}

// Truncation toward zero that stays defined for values outside the 32-bit range.
int32_t TruncateToInt(double value)
{
    // NaN has to be caught first: both range tests below are false for it, and casting it to an
    // integer is undefined.
    if (std::isnan(value))
        return 0;
    // The limits are compared as doubles, which hold them exactly, so the final cast only sees
    // values that fit. For example, -1024.9 gives -1024 and 1e12 gives 2147483647.
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// Gives the text for the Value attribute of one general preference. Every form returns from inside
// the switch; the empty string after it is reached only by a value outside the enumeration.
QString GeneralText(const S& s, const GeneralKey& key)
{
    switch (key.form) {
    // Both flag forms are written alike and differ only when read.
    case Form::Flag:
    case Form::IntegerFlag:
        return FlagText(s.*std::get<bool S::*>(key.field));
    case Form::NumberFlag:
        return FlagText(s.*std::get<int32_t S::*>(key.field) == 1);
    case Form::Integer:
    case Form::RealToInt:
    case Form::Sharpen:
        return QString::number(s.*std::get<int32_t S::*>(key.field));
    case Form::Byte:
        // The uint8 is promoted to int, so the number is written and not a character.
        return QString::number(s.*std::get<uint8_t S::*>(key.field));
    case Form::Unsigned:
        // The variant tells which of the two member types the row holds; asking std::get for the
        // other one would throw.
        if (std::holds_alternative<uint32_t S::*>(key.field))
            return QString::number(s.*std::get<uint32_t S::*>(key.field));
        return QString::number(static_cast<uint32_t>(s.*std::get<int32_t S::*>(key.field)));
    case Form::Real:
        return RealText(static_cast<double>(s.*std::get<float S::*>(key.field)));
    case Form::Text:
        return s.*std::get<QString S::*>(key.field);
    }
    return QString();
}

// Takes one element of the file over into its field. Without a Value attribute the field keeps
// what it holds, except that Sharpen still clamps it; with one, the text is converted even when it
// is unreadable, which gives 0 or false.
void ReadGeneral(S& s, const GeneralKey& key, const QDomElement& element)
{
    const bool hasValue = element.hasAttribute(kValue);
    const QString text = element.attribute(kValue);
    // Handled before the test for a missing attribute, because the clamp also applies to the value
    // already in memory. "9" is stored as 5, "-3" as 0 and "abc" as 0. When the file has no such
    // element, this function is not called and nothing is clamped.
    if (key.form == Form::Sharpen) {
        int32_t& field = s.*std::get<int32_t S::*>(key.field);
        if (hasValue)
            field = ReadInteger(text);
        field = std::clamp(field, 0, 5);
        return;
    }
    if (!hasValue)
        return;
    switch (key.form) {
    case Form::Flag:
        s.*std::get<bool S::*>(key.field) = ReadFlag(text);
        break;
    case Form::IntegerFlag:
        s.*std::get<bool S::*>(key.field) = ReadInteger(text) == 1;
        break;
    case Form::NumberFlag:
        s.*std::get<int32_t S::*>(key.field) = ReadFlag(text) ? 1 : 0;
        break;
    case Form::Integer:
        s.*std::get<int32_t S::*>(key.field) = ReadInteger(text);
        break;
    case Form::Byte:
        // Keeps the low 8 bits and does not limit the value: 300 becomes 44 and -1 becomes 255.
        s.*std::get<uint8_t S::*>(key.field) = static_cast<uint8_t>(ReadInteger(text) & 0xFF);
        break;
    case Form::Unsigned:
        if (std::holds_alternative<uint32_t S::*>(key.field))
            s.*std::get<uint32_t S::*>(key.field) = ReadUnsigned(text);
        else
            s.*std::get<int32_t S::*>(key.field) = static_cast<int32_t>(ReadUnsigned(text));
        break;
    case Form::Real:
        s.*std::get<float S::*>(key.field) = static_cast<float>(ReadReal(text));
        break;
    case Form::RealToInt:
        s.*std::get<int32_t S::*>(key.field) = TruncateToInt(ReadReal(text));
        break;
    case Form::Text:
        s.*std::get<QString S::*>(key.field) = text;
        break;
    // Dealt with above; the case is listed so that the switch names every form.
    case Form::Sharpen:
        break;
    }
}

// XmlOut writes no XML declaration itself; both documents put this one in front of the finished
// body.
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Serialises with one space of indentation per level and the attributes in the order given, so
// that equal settings always give equal files.
class XmlOut
{
public:
    // Writes the document type and opens the root element, which stays open until Finish. The byte
    // array is not owned and must outlive this object, since the writer appends to it directly.
    XmlOut(QByteArray* body, const QString& doctype, const QString& root) : m_body(body), m_writer(body)
    {
        m_writer.setCodec("UTF-8");
        m_writer.setAutoFormatting(true);
        m_writer.setAutoFormattingIndent(1);
        m_writer.writeDTD(doctype);
        m_writer.writeStartElement(root);
    }

    // The caller has to know beforehand whether children follow, because an empty section is
    // written as a single closed tag. After passing false, nothing may be written before Close, or
    // it would land beside the section and not inside it.
    void Open(const QString& name, bool hasChildren)
    {
        if (hasChildren)
            m_writer.writeStartElement(name);
        else
            m_writer.writeEmptyElement(name);
        // Remembers which kind of tag was written, so that Close knows whether an end tag is due.
        // The root element is not on this stack.
        m_open.push_back(hasChildren);
    }

    // Must be paired with an Open, innermost first; a call without one would read from an empty
    // stack.
    void Close()
    {
        if (m_open.back())
            m_writer.writeEndElement();
        m_open.pop_back();
    }

    // The attributes follow the tag directly, as the stream writer only accepts them before any
    // other output. It also escapes special characters, so callers pass raw text.
    void Element(const QString& name, std::initializer_list<std::pair<QString, QString>> attributes)
    {
        m_writer.writeEmptyElement(name);
        for (const auto& a : attributes)
            m_writer.writeAttribute(a.first, a.second);
    }

    void Simple(const QString& name, const QString& value) { Element(name, {{kValue, value}}); }

    // The body, without the line break the writer puts before its first line.
    void Finish()
    {
        // Closes the root element. Every Open must have been closed by now, and the byte array is
        // complete only after this call.
        m_writer.writeEndElement();
        m_writer.writeEndDocument();
        if (m_body->startsWith('\n'))
            m_body->remove(0, 1);
    }

private:
    QByteArray* m_body;
    QXmlStreamWriter m_writer;
    std::vector<bool> m_open;
};

// A null element has no attributes and so gives false, which lets callers pass the result of a
// failed lookup without testing it first.
bool HasAll(const QDomElement& e, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!e.hasAttribute(QLatin1String(name)))
            return false;
    return true;
}

// Writes the text through a temporary file renamed over the target only when it is complete.
bool WriteAtomically(const QString& path, const QByteArray& bytes, bool ownerOnly)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The permissions are narrowed on the temporary file before any content is written, so on
    // systems with Unix file modes the passwords do not first sit in a file others can read. If
    // this fails, nothing is written.
    if (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    // A short write, for instance on a full disk, counts as a failure; cancelling drops the
    // temporary file and leaves the target as it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // The target is replaced only here, and a failed rename or flush is reported as false too.
    return file.commit();
}

} // namespace

// ---- Save ----

QByteArray ApplicationSettings::BuildSettingsDocument() const
{
    // The document is built entirely from the fields in memory. Elements that Load does not know
    // are therefore gone from the file after the next save.
    QByteArray body;
    XmlOut out(&body, QStringLiteral("<!DOCTYPE settings>"), QStringLiteral("ApplicationSettings"));

    out.Open(QStringLiteral("General"), true);
    for (const GeneralKey& key : kGeneralKeys)
        out.Simple(QLatin1String(key.name), GeneralText(*this, key));
    out.Close();

    // Writes one keyed table as a section with one element per entry, such as Color_2 with Index
    // 2. The number in the element name is for people reading the file; LoadKeyedTables goes by
    // the Index attribute. Map order keeps the output stable.
    auto keyed = [&](const char* section, const char* prefix, const auto& table, auto valueText) {
        out.Open(QLatin1String(section), !table.empty());
        for (const auto& entry : table)
            out.Element(QLatin1String(prefix) + QString::number(entry.first),
                        {{kIndex, QString::number(static_cast<uint32_t>(entry.first))},
                         {kValue, valueText(entry.second)}});
        out.Close();
    };
    keyed("Colors", "Color_", colors, [](const ColorRGBA& c) { return QString::number(c.PackColorRGB()); });
    keyed("Thickness", "Thickness_", thickness,
          [](int32_t v) { return QString::number(static_cast<uint32_t>(v)); });
    keyed("PlanesSize", "PlaneSize_", planesSize,
          [](int32_t v) { return QString::number(static_cast<uint32_t>(v)); });
    keyed("Arches", "Arches_", arches, [](bool v) { return FlagText(v); });
    keyed("PivotMeasurements", "Pivot_", pivotMeasurements, [](double v) { return RealText(v); });

    out.Open(QStringLiteral("Paths"), true);
    out.Element(QStringLiteral("OpenPath"), {{kValue, FlagText(openPathFlag)}, {kPath, openPath}});
    out.Element(QStringLiteral("UpdatePath"), {{kValue, FlagText(updatePathFlag)}, {kPath, updatePath}});
    out.Close();

    out.Open(QStringLiteral("Tabs"), !tabs.empty());
    // Written as signed and read back with ReadInteger, so a tab of 4294967295 appears as -1 and
    // is restored by the cast in Load.
    for (uint32_t tab : tabs)
        out.Simple(QStringLiteral("Tab"), QString::number(static_cast<int32_t>(tab)));
    out.Close();

    out.Simple(QStringLiteral("Layout"), QString::number(static_cast<uint32_t>(layout)));

    // Open needs to know whether there are children, so the slots are scanned before the section
    // is started.
    bool anyModel = false;
    for (const QString& model : lastOpenedModels)
        anyModel = anyModel || !model.isEmpty();
    out.Open(QStringLiteral("LastOpenedModels"), anyModel);
    // Empty slots are left out but the others keep their number: with slots 0 and 2 filled, the
    // file holds the indices 0 and 2, and the list is not closed up.
    for (uint32_t slot = 0; slot < 4; ++slot)
        if (!lastOpenedModels[slot].isEmpty())
            out.Element(QStringLiteral("Model"),
                        {{kPath, lastOpenedModels[slot]}, {kIndex, QString::number(slot)}});
    out.Close();

    out.Simple(QStringLiteral("SmsApiLogin"), smsApiLogin);
    // The password itself lives in the owner-only credentials file.
    out.Simple(QStringLiteral("SmsApiPass"), QString());
    out.Simple(QStringLiteral("ResetSoftwareGUI"), FlagText(resetSoftwareGUI));

    // An empty folder is not written at all, so that the next Load keeps the default folder
    // instead of replacing it with an empty path.
    if (!workingDirectory.isEmpty())
        out.Element(QStringLiteral("WorkingDirectory"), {{kPath, workingDirectory}});

    // Applies the same test as the loop below; if the two differed, an empty section tag could be
    // followed by entries outside it.
    bool anyShortcut = false;
    for (const auto& entry : shortcuts)
        anyShortcut = anyShortcut || entry.second.membership == 0 || entry.second.membership == 1;
    out.Open(QStringLiteral("Shortcuts"), anyShortcut);
    for (const auto& entry : shortcuts) {
        // Shortcuts of other groups are not stored and start from their defaults in the next
        // session.
        if (entry.second.membership != 0 && entry.second.membership != 1)
            continue;
        out.Element(QStringLiteral("Shortcut"),
                    {{kIndex, QString::number(static_cast<uint32_t>(entry.first))},
                     {kValue, entry.second.keys},
                     {QStringLiteral("Membership"),
                      QString::number(static_cast<uint32_t>(entry.second.membership))}});
    }
    out.Close();

    out.Open(QStringLiteral("Teeth"), !teeth.empty());
    for (const auto& entry : teeth)
        out.Element(QStringLiteral("Tooth"),
                    {{kIndex, QString::number(entry.first)}, {kValue, RealText(entry.second)}});
    out.Close();

    out.Simple(QStringLiteral("Language"), QString::number(static_cast<uint32_t>(language)));

    out.Open(QStringLiteral("Database"), !databases.empty());
    // The running number only makes the element names distinct. It follows the order of the map
    // keys, so adding a connection can shift it; Load identifies a connection by its Index
    // attribute.
    int number = 0;
    for (const auto& entry : databases) {
        // The password attribute stays, empty, so that readers expecting all five attributes
        // still take the connection.
        out.Element(QStringLiteral("Database_") + QString::number(number++),
                    {{kIndex, entry.first},
                     {QStringLiteral("DatabaseName"), entry.second.databaseName},
                     {QStringLiteral("DatabaseAddress"), entry.second.databaseAddress},
                     {QStringLiteral("DatabaseUsername"), entry.second.databaseUsername},
                     {QStringLiteral("DatabasePassword"), QString()}});
    }
    out.Close();

    out.Element(QStringLiteral("KambrioAPI"),
                {{QStringLiteral("RememberLogin"), FlagText(rememberLaboratoryLogin)},
                 {QStringLiteral("Login"), laboratoryLogin}});
    out.Open(QStringLiteral("Laboratory"), true);
    out.Simple(QStringLiteral("LabFtpHost"), labFtpHost);
    out.Simple(QStringLiteral("LabFtpPort"), QString::number(labFtpPort));
    out.Simple(QStringLiteral("LabFtpUser"), labFtpUser);
    out.Simple(QStringLiteral("LabFtpRequireTls"), FlagText(labFtpRequireTls));
    out.Simple(QStringLiteral("LabFtpAllowPlain"), FlagText(labFtpAllowPlain));
    out.Simple(QStringLiteral("LabCaFile"), labCaFile);
    out.Simple(QStringLiteral("LabApiHost"), labApiHost);
    out.Simple(QStringLiteral("LabSmtpHost"), labSmtpHost);
    out.Simple(QStringLiteral("LabSmtpUser"), labSmtpUser);
    out.Simple(QStringLiteral("LabOrderMailbox"), labOrderMailbox);
    out.Simple(QStringLiteral("UpdateHost"), updateHost);
    out.Simple(QStringLiteral("LabFtpManagement"), FlagText(labFtpManagement));
    out.Simple(QStringLiteral("FeedbackMailbox"), feedbackMailbox);
    out.Simple(QStringLiteral("FeedbackSmtpHost"), feedbackSmtpHost);
    out.Close();
    out.Finish();
    return kDeclaration + body;
}

// Writes the passwords that the settings document leaves out, in the same XML form but readable by
// the owner only. Each connection is stored under its map key, by which LoadCredentials finds it
// again, so a connection needs the same key in both files.
bool ApplicationSettings::SaveCredentials() const
{
    QByteArray body;
    XmlOut out(&body, QStringLiteral("<!DOCTYPE credentials>"), QStringLiteral("Credentials"));
    out.Simple(QStringLiteral("SmsApiPass"), smsApiPass);
    out.Simple(QStringLiteral("LabFtpPassword"), labFtpPassword);
    out.Simple(QStringLiteral("LabSmtpPassword"), labSmtpPassword);
    out.Simple(QStringLiteral("FeedbackSmtpPassword"), feedbackSmtpPassword);
    out.Open(QStringLiteral("Database"), !databases.empty());
    for (const auto& entry : databases)
        out.Element(
            QStringLiteral("Connection"),
            {{kIndex, entry.first}, {QStringLiteral("DatabasePassword"), entry.second.databasePassword}});
    out.Close();
    out.Finish();
    return WriteAtomically(QString::fromStdWString(GetCredentialsFilePath()), kDeclaration + body, true);
}

bool ApplicationSettings::Save()
{
    // The passwords go first: the settings file no longer holds them, so it is replaced only
    // once they are safely stored.
    if (!SaveCredentials())
        return false;
    return WriteAtomically(QString::fromStdWString(GetSettingsFilePath()), BuildSettingsDocument(), false);
}

// ---- Load ----

void ApplicationSettings::LoadGeneral(const QDomElement& section)
{
    // Goes through the elements in the order of the file: unknown names are skipped, and when a
    // name occurs twice the later element wins. Elements missing from the file leave their fields
    // as they are, and a null section does nothing.
    for (QDomElement e = section.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        for (const GeneralKey& key : kGeneralKeys) {
            if (name == QLatin1String(key.name)) {
                ReadGeneral(*this, key, e);
                break;
            }
        }
    }
}

// Reads the values of the five keyed tables written by BuildSettingsDocument. Entries are only
// updated, not created, so the tables must have been filled with defaults beforehand.
void ApplicationSettings::LoadKeyedTables(const QDomElement& root)
{
    auto walk = [&](const char* section, auto& table, auto read) {
        const QDomElement e = root.firstChildElement(QLatin1String(section));
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            if (!c.hasAttribute(kValue) || !c.hasAttribute(kIndex))
                continue;
            // The index is read as unsigned and cast back, the reverse of how it was written. A
            // key that is not in the table, for example from a file with more entries, is ignored.
            auto it = table.find(static_cast<int32_t>(ReadUnsigned(c.attribute(kIndex))));
            if (it != table.end())
                read(it->second, c.attribute(kValue));
        }
    };
    walk("Colors", colors, [](ColorRGBA& c, const QString& t) { c.SetColorFromRGB(ReadUnsigned(t)); });
    walk("Thickness", thickness,
         [](int32_t& v, const QString& t) { v = static_cast<int32_t>(ReadUnsigned(t)); });
    walk("PlanesSize", planesSize,
         [](int32_t& v, const QString& t) { v = static_cast<int32_t>(ReadUnsigned(t)); });
    walk("Arches", arches, [](bool& v, const QString& t) { v = ReadFlag(t); });
    walk("PivotMeasurements", pivotMeasurements, [](double& v, const QString& t) { v = ReadReal(t); });
}

// Overlays the file on the values in memory. A missing section or attribute leaves its value
// unchanged, because Qt returns null elements that have no children and no attributes. The tab
// list is the one collection emptied first, and the passwords come last.
void ApplicationSettings::Load()
{
    QFile file(QString::fromStdWString(GetSettingsFilePath()));
    if (!file.open(QIODevice::ReadOnly)) {
        // Without a settings file the passwords are still read, and the method returns before the
        // tab list is emptied. Database passwords then reach only connections that are already in
        // memory.
        LoadCredentials(false);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    // A document that does not parse delivers nothing, not even the part before the fault;
    // every value then keeps its default.
    QDomDocument doc;
    // Replacing the document gives a null root element, and the lookups below then find nothing.
    if (!doc.setContent(bytes))
        doc = QDomDocument();
    const QDomElement root = doc.documentElement();

    LoadGeneral(root.firstChildElement(QStringLiteral("General")));
    LoadKeyedTables(root);

    // The tab list is rebuilt from the file, so it is emptied whatever the file holds.
    tabs.clear();
    const QDomElement tabsElement = root.firstChildElement(QStringLiteral("Tabs"));
    for (QDomElement e = tabsElement.firstChildElement(QStringLiteral("Tab")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Tab")))
        if (e.hasAttribute(kValue))
            tabs.push_back(static_cast<uint32_t>(ReadInteger(e.attribute(kValue))));

    const QDomElement paths = root.firstChildElement(QStringLiteral("Paths"));
    for (QDomElement e = paths.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("OpenPath")) {
            if (e.hasAttribute(kValue))
                openPathFlag = ReadFlag(e.attribute(kValue));
            if (e.hasAttribute(kPath))
                openPath = e.attribute(kPath);
            // Older files kept the picture import folder here.
            if (e.hasAttribute(QStringLiteral("ImagePath")))
                imagePath = e.attribute(QStringLiteral("ImagePath"));
        } else if (e.tagName() == QLatin1String("UpdatePath")) {
            if (e.hasAttribute(kValue))
                updatePathFlag = ReadFlag(e.attribute(kValue));
            if (e.hasAttribute(kPath))
                updatePath = e.attribute(kPath);
        }
    }

    const QDomElement layoutElement = root.firstChildElement(QStringLiteral("Layout"));
    if (!layoutElement.isNull()) {
        if (layoutElement.hasAttribute(kValue))
            layout = static_cast<int32_t>(ReadUnsigned(layoutElement.attribute(kValue)));
        // Called whenever the element is present, even without a Value attribute; it then receives
        // the layout already in memory.
        StoreLayout(layout);
    }

    const QDomElement models = root.firstChildElement(QStringLiteral("LastOpenedModels"));
    for (QDomElement e = models.firstChildElement(QStringLiteral("Model")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Model"))) {
        if (!e.hasAttribute(kIndex) || !e.hasAttribute(kPath))
            continue;
        // The list has exactly four slots; any other index is ignored.
        const int32_t slot = ReadInteger(e.attribute(kIndex));
        if (slot >= 0 && slot < 4)
            lastOpenedModels[slot] = e.attribute(kPath);
    }

    const QDomElement database = root.firstChildElement(QStringLiteral("Database"));
    for (QDomElement e = database.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // All five attributes must be present, though they may be empty. That is why the writer
        // still puts out an empty DatabasePassword.
        if (!HasAll(e, {"Index", "DatabaseName", "DatabaseAddress", "DatabaseUsername", "DatabasePassword"}))
            continue;
        const QString key = e.attribute(kIndex);
        // The map is not emptied before loading, so a connection already in memory also takes
        // precedence over one in the file.
        if (databases.count(key))
            continue; // the first connection of a key wins
        DatabaseConnection c;
        c.databaseName = e.attribute(QStringLiteral("DatabaseName"));
        c.databaseAddress = e.attribute(QStringLiteral("DatabaseAddress"));
        c.databaseUsername = e.attribute(QStringLiteral("DatabaseUsername"));
        c.databasePassword = e.attribute(QStringLiteral("DatabasePassword"));
        databases[key] = c;
    }

    const QDomElement kambrio = root.firstChildElement(QStringLiteral("KambrioAPI"));
    // Login and flag are taken over together or not at all.
    if (HasAll(kambrio, {"RememberLogin", "Login"})) {
        laboratoryLogin = kambrio.attribute(QStringLiteral("Login"));
        rememberLaboratoryLogin = ReadInteger(kambrio.attribute(QStringLiteral("RememberLogin"))) == 1;
    }

    const QDomElement lab = root.firstChildElement(QStringLiteral("Laboratory"));
    // Copies the Value attribute of one laboratory element into the target and tells whether there
    // was one. Text settings pass their field directly and ignore the result; flags and the port
    // go through labText, which holds fresh text only when the result is true.
    auto labValue = [&lab](const char* key, QString* value) {
        const QDomElement e = lab.firstChildElement(QLatin1String(key));
        if (e.hasAttribute(kValue))
            *value = e.attribute(kValue);
        return e.hasAttribute(kValue);
    };
    QString labText;
    labValue("LabFtpHost", &labFtpHost);
    labValue("LabFtpUser", &labFtpUser);
    labValue("LabApiHost", &labApiHost);
    labValue("LabSmtpHost", &labSmtpHost);
    labValue("LabSmtpUser", &labSmtpUser);
    labValue("LabOrderMailbox", &labOrderMailbox);
    labValue("UpdateHost", &updateHost);
    labValue("FeedbackMailbox", &feedbackMailbox);
    labValue("FeedbackSmtpHost", &feedbackSmtpHost);
    if (labValue("LabFtpManagement", &labText))
        labFtpManagement = ReadFlag(labText);
    if (labValue("LabFtpPort", &labText)) {
        // Anything outside 1 to 65535 falls back to port 21. That includes text that is no number,
        // since it is read as 0: both "70000" and "abc" give 21.
        const int32_t port = ReadInteger(labText);
        labFtpPort = port > 0 && port < 65536 ? port : 21;
    }
    if (labValue("LabFtpRequireTls", &labText))
        labFtpRequireTls = ReadFlag(labText);
    if (labValue("LabFtpAllowPlain", &labText))
        labFtpAllowPlain = ReadFlag(labText);
    labValue("LabCaFile", &labCaFile);

    const QDomElement wd = root.firstChildElement(QStringLiteral("WorkingDirectory"));
    if (wd.hasAttribute(kPath))
        workingDirectory = wd.attribute(kPath);

    const QDomElement smsLogin = root.firstChildElement(QStringLiteral("SmsApiLogin"));
    if (smsLogin.hasAttribute(kValue))
        smsApiLogin = smsLogin.attribute(kValue);
    // Files of earlier versions hold the password here in clear; it is taken over and moves to
    // the credentials file at the next save. An empty value defers to the credentials file.
    const QDomElement smsPass = root.firstChildElement(QStringLiteral("SmsApiPass"));
    // A missing element yields an empty string and so counts the same as an empty value. The
    // result is handed to LoadCredentials, where it keeps the credentials file from overwriting
    // the password found here.
    const bool smsPassFromSettings = !smsPass.attribute(kValue).isEmpty();
    if (smsPassFromSettings)
        smsApiPass = smsPass.attribute(kValue);
    const QDomElement reset = root.firstChildElement(QStringLiteral("ResetSoftwareGUI"));
    if (reset.hasAttribute(kValue))
        resetSoftwareGUI = ReadFlag(reset.attribute(kValue));

    const QDomElement shortcutsElement = root.firstChildElement(QStringLiteral("Shortcuts"));
    for (QDomElement e = shortcutsElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (!HasAll(e, {"Value", "Index", "Membership"}))
            continue;
        // Only shortcuts known from the defaults are updated, which drops entries for actions that
        // no longer exist. Keys and group are both taken from the file.
        auto it = shortcuts.find(static_cast<int32_t>(ReadUnsigned(e.attribute(kIndex))));
        if (it == shortcuts.end())
            continue;
        it->second.keys = e.attribute(kValue);
        it->second.membership = ReadInteger(e.attribute(QStringLiteral("Membership")));
    }

    const QDomElement teethElement = root.firstChildElement(QStringLiteral("Teeth"));
    for (QDomElement e = teethElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (!e.hasAttribute(kValue) || !e.hasAttribute(kIndex))
            continue;
        // As with the keyed tables, only teeth created by the defaults accept a value; an entry
        // for tooth 18 is ignored.
        auto it = teeth.find(static_cast<int32_t>(ReadUnsigned(e.attribute(kIndex))));
        if (it != teeth.end())
            it->second = ReadReal(e.attribute(kValue));
    }

    const QDomElement languageElement = root.firstChildElement(QStringLiteral("Language"));
    if (languageElement.hasAttribute(kValue))
        language = static_cast<int32_t>(ReadUnsigned(languageElement.attribute(kValue)));

    // Has to stay the last step: the database passwords are filled into connections read above,
    // and the flag is known only once SmsApiPass has been examined.
    LoadCredentials(smsPassFromSettings);
}

// Adds the passwords to settings that are already loaded. With a missing or unparsable file it
// returns without changing anything, and each password without its attribute keeps its current
// value.
void ApplicationSettings::LoadCredentials(bool smsPassFromSettings)
{
    QFile file(QString::fromStdWString(GetCredentialsFilePath()));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDomDocument doc;
    if (!doc.setContent(file.readAll()))
        return;
    const QDomElement root = doc.documentElement();
    const QDomElement sms = root.firstChildElement(QStringLiteral("SmsApiPass"));
    // A password found in the settings file wins over the one stored here.
    if (!smsPassFromSettings && sms.hasAttribute(kValue))
        smsApiPass = sms.attribute(kValue);
    const QDomElement labPass = root.firstChildElement(QStringLiteral("LabFtpPassword"));
    if (labPass.hasAttribute(kValue))
        labFtpPassword = labPass.attribute(kValue);
    const QDomElement smtpPass = root.firstChildElement(QStringLiteral("LabSmtpPassword"));
    if (smtpPass.hasAttribute(kValue))
        labSmtpPassword = smtpPass.attribute(kValue);
    const QDomElement feedbackPass = root.firstChildElement(QStringLiteral("FeedbackSmtpPassword"));
    if (feedbackPass.hasAttribute(kValue))
        feedbackSmtpPassword = feedbackPass.attribute(kValue);
    const QDomElement database = root.firstChildElement(QStringLiteral("Database"));
    for (QDomElement e = database.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // Passwords whose connection is not in the map are dropped, as they have nothing to belong
        // to; they also disappear from the credentials file at the next save.
        auto it = databases.find(e.attribute(kIndex));
        if (it == databases.end() || !e.hasAttribute(QStringLiteral("DatabasePassword")))
            continue;
        // A password still present in an older settings file is the newer one.
        if (it->second.databasePassword.isEmpty())
            it->second.databasePassword = e.attribute(QStringLiteral("DatabasePassword"));
    }
}

} // namespace ApplicationSettings
} // namespace Mivo
