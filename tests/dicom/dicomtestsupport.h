#pragma once
// Helpers of the DICOM tests: pixel checksums, outside tools, a small lossless JPEG
// encoder and a DICOM byte builder for streams the tests shape themselves.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Mivo {
namespace Dicom {
class DicomLoader;
}
} // namespace Mivo

namespace DicomTest {

// MD5 (hex) of every frame's samples with the 0x8000 offset removed, little endian; with
// eightBit each sample is narrowed to its low byte.
QString PixelMd5(const Mivo::Dicom::DicomLoader& loader, bool eightBit = false);
// Path of a real file under tests/data/dicom-lossless (outside files, their sources in
// SOURCE.md there).
QString RealFile(const QString& relative);
// True when the outside program can be run; under CI a missing tool fails the test.
bool HaveTool(const QString& program);
// Runs a program; its exit code, and standard output in *output when given.
int RunTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);

// Reads a file in full or header-only from a path.
bool ReadFile(Mivo::Dicom::DicomLoader& loader, const QString& path, bool headerOnly);
// Reads bytes held in memory.
bool ReadBytes(Mivo::Dicom::DicomLoader& loader, const QByteArray& bytes, bool headerOnly);
// Reads the first `size` bytes at `data` without copying them.
bool ReadMemory(Mivo::Dicom::DicomLoader& loader, const char* data, size_t size, bool headerOnly);

// Greyscale lossless JPEG (SOF3, one table of 17 five-bit codes) of the samples.
struct JpegParts
{
    QByteArray frameHeader; // SOF3
    QByteArray tables;      // DHT
    QByteArray scanHeader;  // SOS
    QByteArray scanData;    // entropy-coded segment
};
JpegParts EncodeLosslessJpeg(const std::vector<uint16_t>& samples, int width, int height, int precision,
                             int predictor, int pointTransform = 0);
// SOI, the parts in order, EOI.
QByteArray JoinJpeg(const JpegParts& parts, const QByteArray& beforeFrame = QByteArray(),
                    const QByteArray& beforeEoi = QByteArray());

// Explicit VR little endian elements.
QByteArray Element(uint16_t group, uint16_t element, const char* vr, const QByteArray& value);
QByteArray UsElement(uint16_t group, uint16_t element, uint16_t value);
// A file with preamble and meta header in the given transfer syntax, then the body.
QByteArray PartTenFile(const QByteArray& transferSyntax, const QByteArray& body);
// Encapsulated pixel data: an empty offset table item, one item per stream, delimiter.
QByteArray EncapsulatedPixelData(const std::vector<QByteArray>& items);

} // namespace DicomTest
