// Small files written with pydicom by dicom_fixtures.py: layouts of the file start, the
// element encodings the reader meets and the native and private pixel encodings.
#include "dicom/dicomloader.h"
#include "dicom/dicomtestsupport.h"
#include "support/testutil.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Mivo::Dicom::DicomLoader;
using namespace DicomTest;

namespace {

// Has a Python script write a set of DICOM files into a temporary directory, then reads each one
// twice and compares the result with fixed values. The table pairs a file name with a check that
// runs on the fully read loader. A second loader reads the same file header-only and must succeed
// without frames. Samples copies one frame out for comparison and throws if that frame does not
// exist. The expected samples are centred on 32768, so 32769 stands for a sample of 1.
std::vector<uint16_t> Samples(const DicomLoader& loader, size_t frame = 0)
{
    const Mivo::Dicom::DicomFrame& f = loader.GetFrames().at(frame);
    return std::vector<uint16_t>(f.samples.get(), f.samples.get() + f.count);
}

} // namespace

TEST(DicomFixtures, PydicomFilesReadAsWritten)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    // Importing the module is tried first, so a missing pydicom is reported as such and not as a
    // failed script.
    if (RunTool(python, {"-c", "import pydicom"}) != 0) {
        SKIP_OR_FAIL("python3-pydicom is missing");
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = TestUtil::DataPath("../dicom/dicom_fixtures.py");
    ASSERT_EQ(RunTool(python, {script, dir.path()}), 0);

    struct Case
    {
        const char* file;
        // An ASSERT inside a check leaves only that lambda; the loop then goes on with the next
        // file.
        std::function<void(const DicomLoader&)> check;
    };
    const std::vector<Case> cases = {
        {"preamble.dcm",
         [](const DicomLoader& l) {
             EXPECT_EQ(Samples(l), (std::vector<uint16_t>{32769, 32770, 32771, 32772}));
             EXPECT_EQ(l.GetPatientLastName(), "DOE");
             EXPECT_EQ(l.GetPatientFirstName(), "JOHN");
             EXPECT_EQ(l.GetInstanceNumber(), -1);
             EXPECT_EQ(l.GetEncoding(), 1);
         }},
        {"dicm_at_zero.dcm",
         [](const DicomLoader& l) {
             EXPECT_EQ(Samples(l), (std::vector<uint16_t>{32769, 32770, 32771, 32772}));
         }},
        {"bare.dcm",
         [](const DicomLoader& l) {
             EXPECT_EQ(l.GetRows(), 2);
             EXPECT_EQ(Samples(l), (std::vector<uint16_t>{32773, 32774, 32775, 32776}));
         }},
        {"rows_in_sequence.dcm",
         [](const DicomLoader& l) {
             // The Rows met first, inside the sequence, is kept.
             EXPECT_EQ(l.GetRows(), 7);
             EXPECT_EQ(l.GetColumns(), 9);
             // The count follows neither the 7 rows nor the 9 columns, whose product would be 63.
             EXPECT_EQ(l.GetFrames().at(0).count, 6u);
         }},
        {"odd_uid.dcm", [](const DicomLoader& l) { EXPECT_EQ(l.GetSeriesInstanceUid(), "1.2.345"); }},
        {"at_ut_orientation.dcm",
         [](const DicomLoader& l) {
             EXPECT_EQ(l.GetRowDirection().x, 0.0f);
             EXPECT_EQ(l.GetColumnDirection().y, 0.0f);
             EXPECT_EQ(Samples(l), (std::vector<uint16_t>{32769, 32770, 32771, 32772}));
         }},
        {"three_frames.dcm",
         [](const DicomLoader& l) {
             ASSERT_EQ(l.GetFrames().size(), 3u);
             // The values run on from frame to frame, so a frame starting at the wrong offset
             // shows up at once.
             EXPECT_EQ(Samples(l, 0), (std::vector<uint16_t>{32768, 32769, 32770}));
             EXPECT_EQ(Samples(l, 1), (std::vector<uint16_t>{32771, 32772, 32773}));
             EXPECT_EQ(Samples(l, 2), (std::vector<uint16_t>{32774, 32775, 32776}));
         }},
        {"private_rle.dcm",
         [](const DicomLoader& l) {
             ASSERT_EQ(l.GetFrames().size(), 1u);
             const std::vector<uint16_t> expected = {1000, 1001, 1002, 1003, 1004, 1006};
             std::vector<uint16_t> shifted;
             // The expected values get the same offset as the other files: 1000 becomes 33768.
             for (uint16_t v : expected)
                 shifted.push_back(static_cast<uint16_t>(v + 0x8000));
             EXPECT_EQ(Samples(l), shifted);
         }},
        {"signed.dcm",
         [](const DicomLoader& l) {
             // The two values lie 1000 below and 1000 above 32768, so negative samples stay in the
             // unsigned range and keep their order.
             EXPECT_EQ(Samples(l), (std::vector<uint16_t>{31768, 33768}));
             EXPECT_EQ(l.GetPixelRepresentation(), 1);
         }},
        {"eight_bit.dcm",
         [](const DicomLoader& l) {
             std::vector<uint16_t> expected;
             for (int v = 0; v < 256; ++v)
                 expected.push_back(static_cast<uint16_t>(32768 + v));
             EXPECT_EQ(Samples(l), expected);
             // Eight-bit input reports 16 bits once its samples are widened.
             EXPECT_EQ(l.GetBitsStored(), 16);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        DicomLoader loader;
        ASSERT_TRUE(ReadFile(loader, dir.filePath(c.file), false));
        // The checks take frame 0 with at(), which would throw on an empty list.
        ASSERT_FALSE(loader.GetFrames().empty());
        c.check(loader);
        DicomLoader header;
        EXPECT_TRUE(ReadFile(header, dir.filePath(c.file), true));
        EXPECT_TRUE(header.GetFrames().empty());
    }
}
