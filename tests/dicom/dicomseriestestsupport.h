#pragma once
// Helpers of the series tests: small CT slices written as DICOM files into a folder (each
// slice's samples tell which slice it is), and a run of code in a child process held to a
// memory budget and timed.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace DicomSeriesTest {

struct SliceSpec
{
    QString name;
    // Identifies the slice: sample (r, c) is id * 1000 + r * columns + c (ids up to 31 keep
    // small slices within 16 bits).
    int id = 0;
    int instance = -1; // -1: no Instance Number
    bool hasPosition = true;
    double x = -10.0, y = -20.0, z = 0.0;
    QByteArray series = "1.2.826.0.1.3680043.8.498.77";
    uint16_t rows = 4;
    uint16_t columns = 3;
    uint16_t frames = 1; // above 1: Number of Frames, samples of frame f use id + f
    // Row and column directions (Image Orientation (Patient)).
    QByteArray orientation = "1\\0\\0\\0\\1\\0";
    // Frames whose samples are written (-1: all); a header claiming more than the file
    // holds. Headers of over a million pixels get 16384 samples whatever this says.
    int writtenFrames = -1;
    // Bytes appended after the samples, inside Pixel Data; negative: that many bytes cut.
    int padding = 0;
    // Lossless JPEG frames in place of native samples, of jpegRows x jpegColumns pixels
    // (0: the header's size).
    bool jpeg = false;
    uint16_t jpegRows = 0;
    uint16_t jpegColumns = 0;
    // When not empty: the private compressed element with these bytes in place of Pixel Data.
    QByteArray privateData;
};

// The bytes of one slice file: explicit VR little endian (lossless JPEG with jpeg set),
// 16-bit signed samples, pixel spacing 0.5 \ 0.4 mm, slice thickness 0.7 mm.
QByteArray SliceFile(const SliceSpec& spec);
// Writes every slice into the folder; false when a file cannot be written.
bool WriteSlices(const QString& folder, const std::vector<SliceSpec>& slices);
// The sample of slice id at row r, column c, as the file holds it (signed).
int16_t SliceSample(int id, int r, int c, int columns);

// What a child process reports back.
struct ChildResult
{
    bool finished = false; // exited normally within the time allowed
    bool ok = false;       // the body's result
    double seconds = 0.0;  // the body's time
    std::string text;      // the body's text
};
// Runs the body in a forked child whose data segment may grow by at most budgetBytes
// beyond what the process had at the fork (RLIMIT_DATA, which also holds under the
// address sanitizer), killed after timeoutSeconds.
ChildResult RunBounded(const std::function<bool(std::string* text)>& body, uint64_t budgetBytes,
                       double timeoutSeconds);

} // namespace DicomSeriesTest
