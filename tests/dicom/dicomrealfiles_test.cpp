// The real outside files: pixels against the reference checksums, clean failures for the
// encodings the reader does not handle, and header fields against dcmdump.
#include "dicom/dicomloader.h"
#include "dicom/dicomtestsupport.h"
#include "utils/log.h"
#include "support/testutil.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using Mivo::Dicom::DicomLoader;
using namespace DicomTest;

namespace {

// One known file stands for the whole folder; the pixel test also checks each file it reads.
bool SharedDataPresent()
{
    return QFile::exists(RealFile("SOURCE.md"));
}

// The files are part of the repository (tests/data/dicom-lossless): missing, they fail.
#define REQUIRE_SHARED_DATA()                                                                                \
    do {                                                                                                     \
        ASSERT_TRUE(SharedDataPresent()) << "tests/data/dicom-lossless is missing";                          \
    } while (0)

// Shared by five cases that store one image in different transfer syntaxes: whatever the encoding,
// the decoded pixels must be the same.
const char* const CtPixels = "0aa7fb0355e5f9e0fc2e255a2ba6a031";
const QString Ct = QStringLiteral("cornerstone-ctimage/CTImage.dcm");
// The first placeholder takes the syntax name, the second the end of its UID: "JPEGProcess14" and
// "4.57" give a name ending in "JPEGProcess14TransferSyntax_1.2.840.10008.1.2.4.57.dcm". The
// implicit syntax has no such end after 1.2, so its file is spelled out in the table.
const QString CtSyntax =
    QStringLiteral("cornerstone-ctimage/CTImage.dcm_%1TransferSyntax_1.2.840.10008.1.2.%2.dcm");
const QString Py = QStringLiteral("pylibjpeg-data/");

// One file and the outcome of its full read. The header-only test runs over the same table but
// takes its expectation from the file name.
struct RealCase
{
    QString file;
    const char* md5; // nullptr: the full read fails
    // Passed on to PixelMd5 for a file whose reference checksum was made over 8-bit pixels.
    bool eightBit;
    const char* logText; // a text the failing read must log; nullptr: none required
};

// Cases with a checksum come first, then those whose read must fail. Two of the failing ones must
// also log a given line, which ties the failure to its cause.
std::vector<RealCase> RealCases()
{
    return {
        {Ct, CtPixels, false, nullptr},
        {"cornerstone-ctimage/CTImage.dcm_LittleEndianImplicitTransferSyntax_1.2.840.10008.1.2.dcm", CtPixels,
         false, nullptr},
        {CtSyntax.arg("LittleEndianExplicit", "1"), CtPixels, false, nullptr},
        {CtSyntax.arg("JPEGProcess14", "4.57"), CtPixels, false, nullptr},
        {CtSyntax.arg("JPEGProcess14SV1", "4.70"), CtPixels, false, nullptr},
        {Py + "JPEG-LL.dcm", "6b5c1eff0ef65e36b0565f96507e96fd", false, nullptr},
        {Py + "RG2_JPLL.dcm", "06900ee4323a91b7f5ffab8655e3c845", false, nullptr},
        {Py + "JPEGLosslessP14SV1_1s_1f_u_16_16.dcm", "70166425c4dca767e22d3f25f737922b", false, nullptr},
        {Py + "JPEGLossless_1s_1f_u_16_12.dcm", "a70676f0e60a58f55a5ac517ff662e7e", false, nullptr},
        {Py + "JPEGLosslessP14SV1_1s_1f_u_08_08.dcm", "c108d42ac6c5f2cd5126e4f05468e872", true, nullptr},
        {CtSyntax.arg("BigEndianExplicit", "2"), nullptr, false, "EXPLICIT_BIG_ENDIAN - found"},
        {CtSyntax.arg("DeflatedExplicitVRLittleEndian", "1.99"), nullptr, false, nullptr},
        {CtSyntax.arg("JPEGProcess1", "4.50"), nullptr, false, nullptr},
        {CtSyntax.arg("JPEGProcess2_4", "4.51"), nullptr, false, nullptr},
        {CtSyntax.arg("JPEGProcess6_8", "4.53"), nullptr, false, nullptr},
        {CtSyntax.arg("JPEGProcess10_12", "4.55"), nullptr, false, nullptr},
        {CtSyntax.arg("RLELossless", "5"), nullptr, false, nullptr},
        {CtSyntax.arg("JPEGLSLossless", "4.80"), nullptr, false, nullptr},
        {CtSyntax.arg("JPEGLSLossy", "4.81"), nullptr, false, nullptr},
        {CtSyntax.arg("JPEG2000LosslessOnly", "4.90"), nullptr, false, nullptr},
        {CtSyntax.arg("JPEG2000", "4.91"), nullptr, false, nullptr},
        {"cornerstone-ctimage/CT1_J2KR", nullptr, false, nullptr},
        {"cornerstone-ctimage/CT2_J2KR", nullptr, false, nullptr},
        {Py + "JPEGLosslessP14SV1_3s_2f_u_08_08.dcm", nullptr, false,
         "DicomLoader::ReadPixelData unsupported samples per pixel (3) and dicom type"},
    };
}

} // namespace

TEST(DicomRealFiles, PixelsMatchTheReferenceOrTheReadFailsCleanly)
{
    REQUIRE_SHARED_DATA();
    const std::vector<RealCase> cases = RealCases();
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ASSERT_TRUE(QFile::exists(RealFile(c.file)));
        std::vector<std::string> log;
        // The handler holds a reference to the log of this iteration, so it must not stay
        // installed beyond it.
        auto previous = Mivo::Utils::SetLogHandler([&](const std::string& text) { log.push_back(text); });
        DicomLoader loader;
        const bool ok = ReadFile(loader, RealFile(c.file), false);
        // Restored before the first check on the result: a failing ASSERT returns from the test at
        // once and would leave the handler pointing at a destroyed vector.
        Mivo::Utils::SetLogHandler(previous);
        if (c.md5) {
            ASSERT_TRUE(ok);
            // Checked with ASSERT because the lines below index the first frame.
            ASSERT_EQ(loader.GetFrames().size(), 1u);
            // One sample per pixel.
            EXPECT_EQ(loader.GetFrames()[0].count,
                      static_cast<uint32_t>(loader.GetRows()) * loader.GetColumns());
            EXPECT_EQ(PixelMd5(loader, c.eightBit), QString::fromLatin1(c.md5));
            if (c.eightBit) {
                // Samples that come from 8-bit files are still reported as 16 bits stored.
                EXPECT_EQ(loader.GetBitsStored(), 16);
            }
        } else {
            // A case without a checksum fails here if its file becomes readable, so support for a
            // further encoding needs a reference checksum in the table.
            EXPECT_FALSE(ok);
            if (c.logText) {
                // The logged text must equal the expected one in full; a line that merely contains
                // it does not count.
                EXPECT_NE(std::find(log.begin(), log.end(), std::string(c.logText)), log.end());
            }
        }
    }
    // The file its makers mark as bad gives the pixels dcmtk gives, or a clean failure.
    DicomLoader bad;
    // A refusal passes without a check; only a successful read is compared.
    if (ReadFile(bad, RealFile(Py + "JPEGLossless_1s_1f_i_16_16_bad.dcm"), false)) {
        EXPECT_EQ(PixelMd5(bad), QStringLiteral("2c81619015e9356b7349e3e8aa26e7bc"));
    }
}

// Files whose pixels the reader cannot decode must still give their header, so this expects
// success for cases that fail in the full read.
TEST(DicomRealFiles, HeaderOnlyReadsOfEncapsulatedFilesSucceed)
{
    REQUIRE_SHARED_DATA();
    for (const RealCase& c : RealCases()) {
        // Big endian fails at its transfer syntax and the deflated body is no data set.
        const bool expected = !c.file.contains("BigEndian") && !c.file.contains("Deflated");
        SCOPED_TRACE(c.file.toStdString());
        DicomLoader loader;
        EXPECT_EQ(ReadFile(loader, RealFile(c.file), true), expected);
        // Holds for the refused files as well: no header-only read may leave frames behind.
        EXPECT_TRUE(loader.GetFrames().empty());
        if (expected) {
            EXPECT_GT(loader.GetRows(), 0);
        }
    }
}

TEST(DicomRealFiles, HeaderFieldsEqualDcmdump)
{
    REQUIRE_SHARED_DATA();
    if (!HaveTool("dcmdump")) {
        SKIP_OR_FAIL("dcmdump is missing");
    }
    // Asked of dcmdump for each file. A tag compared below has to be listed here, or it would look
    // absent from the file.
    const QStringList tags = {"0028,0010", "0028,0011", "0028,0030", "0020,0032", "0020,0037",
                              "0020,0013", "0028,1052", "0028,1053", "0028,0103"};
    const QStringList files = {Ct,
                               CtSyntax.arg("JPEGProcess14", "4.57"),
                               Py + "RG2_JPLL.dcm",
                               Py + "JPEG-LL.dcm",
                               Py + "JPEGLossless_1s_1f_u_16_12.dcm",
                               Py + "JPEGLosslessP14SV1_1s_1f_u_16_16.dcm"};
    // Group 1 is the tag, group 3 a text in brackets, group 4 a bare number. "(0028,0010) US 512"
    // fills group 4, "(0028,0030) DS [0.5\0.5]" group 3. A line with neither kind of value does
    // not match, so its tag counts as missing.
    const QRegularExpression line(
        QStringLiteral("^\\(([0-9a-f]{4},[0-9a-f]{4})\\) (\\w\\w) (?:\\[([^\\]]*)\\]|(\\d+))"));
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QStringList arguments;
        // Each tag needs its own +P, which limits the dump to the elements named.
        for (const QString& tag : tags)
            arguments << "+P" << tag;
        QByteArray output;
        ASSERT_EQ(RunTool("dcmdump", arguments + QStringList{RealFile(file)}, &output), 0);
        std::map<QString, QString> values;
        for (const QString& text : QString::fromLatin1(output).split('\n')) {
            const QRegularExpressionMatch m = line.match(text.trimmed());
            // The first occurrence of a tag wins, so a later line with the same tag does not
            // replace it. Group 3 is null when the bare number matched, and that selects group 4.
            if (m.hasMatch() && !values.count(m.captured(1)))
                values[m.captured(1)] = m.captured(3).isNull() ? m.captured(4) : m.captured(3);
        }
        // Splits a value at its backslashes: "0.5\0.25" gives 0.5 and 0.25. A missing tag gives an
        // empty vector, which lets the checks below tell an absent value from a zero.
        auto numbers = [&](const QString& tag) {
            std::vector<float> result;
            if (values.count(tag)) {
                for (const QString& part : values[tag].split('\\'))
                    result.push_back(part.trimmed().toFloat());
            }
            return result;
        };
        DicomLoader loader;
        ASSERT_TRUE(ReadFile(loader, RealFile(file), true));
        // Looking up a missing tag yields an empty text, which converts to 0, so 0 is what the
        // loader must report for any of these three that the dump lacks.
        EXPECT_EQ(loader.GetRows(), values["0028,0010"].toUInt());
        EXPECT_EQ(loader.GetColumns(), values["0028,0011"].toUInt());
        EXPECT_EQ(loader.GetPixelRepresentation(), values["0028,0103"].toUInt());
        std::vector<float> spacing = numbers("0028,0030");
        // Without a spacing element the loader is expected to report zero for both directions.
        if (spacing.empty())
            spacing = {0.0f, 0.0f};
        ASSERT_EQ(spacing.size(), 2u);
        EXPECT_FLOAT_EQ(loader.GetRowSpacing(), spacing[0]);
        EXPECT_FLOAT_EQ(loader.GetColumnSpacing(), spacing[1]);
        const std::vector<float> position = numbers("0020,0032");
        // A file without a position must report none at all, rather than one at the origin.
        if (position.empty()) {
            EXPECT_EQ(loader.GetImagePositionsCount(), 0u);
        } else {
            ASSERT_EQ(loader.GetImagePositionsCount(), 1u);
            EXPECT_FLOAT_EQ(loader.GetImagePositionX(0), position[0]);
            EXPECT_FLOAT_EQ(loader.GetImagePositionY(0), position[1]);
            EXPECT_FLOAT_EQ(loader.GetImagePositionZ(0), position[2]);
        }
        const std::vector<float> orientation = numbers("0020,0037");
        // The first three numbers are the row direction, the last three the column direction. With
        // any other count, such as a missing element, the loader's directions are not compared.
        if (orientation.size() == 6) {
            EXPECT_FLOAT_EQ(loader.GetRowDirection().x, orientation[0]);
            EXPECT_FLOAT_EQ(loader.GetRowDirection().y, orientation[1]);
            EXPECT_FLOAT_EQ(loader.GetRowDirection().z, orientation[2]);
            EXPECT_FLOAT_EQ(loader.GetColumnDirection().x, orientation[3]);
            EXPECT_FLOAT_EQ(loader.GetColumnDirection().y, orientation[4]);
            EXPECT_FLOAT_EQ(loader.GetColumnDirection().z, orientation[5]);
        }
        // An absent instance number is -1, which keeps it apart from a real 0. The tag is tested
        // with count() because indexing the map would insert it.
        EXPECT_EQ(loader.GetInstanceNumber(),
                  values.count("0020,0013") ? values["0020,0013"].trimmed().toInt() : -1);
        const std::vector<float> intercept = numbers("0028,1052");
        const std::vector<float> slope = numbers("0028,1053");
        // The defaults leave stored values as they are: value * 1 + 0.
        EXPECT_FLOAT_EQ(loader.GetRescaleIntercept(), intercept.empty() ? 0.0f : intercept[0]);
        EXPECT_FLOAT_EQ(loader.GetRescaleSlope(), slope.empty() ? 1.0f : slope[0]);
    }
}

TEST(DicomRealFiles, CaretNameIsAllLastName)
{
    REQUIRE_SHARED_DATA();
    DicomLoader loader;
    ASSERT_TRUE(ReadFile(loader, RealFile(Ct), true));
    // The value keeps its padding blank.
    EXPECT_EQ(loader.GetPatientName(), "MISTER^CT ");
    // The caret is not taken as a separator here: the whole text, blank included, becomes the last
    // name and the first name stays empty.
    EXPECT_EQ(loader.GetPatientLastName(), "MISTER^CT ");
    EXPECT_EQ(loader.GetPatientFirstName(), "");
    // 1 means signed samples, 0 unsigned.
    EXPECT_EQ(loader.GetPixelRepresentation(), 1);
    EXPECT_EQ(loader.GetCompression(), 0);
}

#undef REQUIRE_SHARED_DATA
