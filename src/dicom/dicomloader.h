#pragma once
#include "dicom/dicomframe.h"
#include "math/point.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace Mivo {
namespace Dicom {

// Reads one DICOM file (a file with or without the 128-byte preamble, or a bare data set,
// implicit or explicit VR little endian) into the attributes the volume needs and, unless
// told to read the header only, its pixel data as 16-bit offset-binary samples per frame.
// One object reads exactly one file. Failures are logged and reported as false.
class DicomLoader
{
public:
    enum ValueRepresentation
    {
        VR_NONE = 0,
        VR_AE,
        VR_AS,
        VR_CS,
        VR_DA,
        VR_DS,
        VR_DT,
        VR_FL,
        VR_FD,
        VR_IS,
        VR_LO,
        VR_LT,
        VR_OB,
        VR_OW,
        VR_PN,
        VR_SH,
        VR_SL,
        VR_SS,
        VR_SQ,
        VR_ST,
        VR_TM,
        VR_UI,
        VR_UL,
        VR_UN,
        VR_US
    };

    DicomLoader();
    ~DicomLoader();
    DicomLoader(const DicomLoader&) = delete;
    DicomLoader& operator=(const DicomLoader&) = delete;

    // Reads the whole file; true when it was parsed to its last byte and at least one
    // element the reader knows was read.
    bool ReadDicomFilePrefix(const std::wstring& path, bool headerOnly);

    // The same over a stream positioned at the start of the file's `size` bytes (the file
    // reader's body; tests feed it prefixes and altered copies held in memory).
    bool ReadDicomStream(std::istream& stream, uint64_t size, bool headerOnly);

    // Whether the pixel data can fill the image the header describes, checked before the
    // volume is allocated: rows and columns set, the frames within GetMemoryLimit, and the
    // data enough for every frame. After a header-only read native data are held to their
    // length and compressed data to the most samples their bytes can code; after a full
    // read every frame must hold rows x columns samples. False with the reason in
    // GetLastError.
    bool CheckPixelData();

    // The text of the last failure of a read or check ("" when the last read succeeded).
    const std::string& GetLastError() const { return lastError; }

    // Bytes of 16-bit samples one file or volume may take: a fixed ceiling, lowered to
    // three quarters of the machine's physical memory.
    static uint64_t GetMemoryLimit();

    std::string GetPatientLastName() const;
    std::string GetPatientFirstName() const;
    unsigned GetImagePositionsCount() const { return static_cast<unsigned>(imagePositions.size()); }
    float GetImagePositionX(unsigned index) const;
    float GetImagePositionY(unsigned index) const;
    float GetImagePositionZ(unsigned index) const;

    bool IsHeaderOnly() const { return headerOnly; }
    bool GetElementRead() const { return elementRead; }
    const std::vector<DicomFrame>& GetFrames() const { return frames; }
    const std::vector<Math::Point>& GetImagePositions() const { return imagePositions; }
    const std::string& GetPatientName() const { return patientName; }
    const std::string& GetBirthDate() const { return birthDate; }
    float GetSliceThickness() const { return sliceThickness; }
    float GetSpacingBetweenSlices() const { return spacingBetweenSlices; }
    float GetRowSpacing() const { return rowSpacing; }
    float GetColumnSpacing() const { return columnSpacing; }
    float GetRescaleSlope() const { return rescaleSlope; }
    float GetRescaleIntercept() const { return rescaleIntercept; }
    uint16_t GetRows() const { return rows; }
    uint16_t GetColumns() const { return columns; }
    uint16_t GetBitsAllocated() const { return bitsAllocated; }
    uint16_t GetBitsStored() const { return bitsStored; }
    uint16_t GetHighBit() const { return highBit; }
    uint16_t GetPixelRepresentation() const { return pixelRepresentation; }
    uint16_t GetNumberOfFrames() const { return numberOfFrames; }
    uint16_t GetSamplesPerPixel() const { return samplesPerPixel; }
    int32_t GetInstanceNumber() const { return instanceNumber; }
    int32_t GetEncoding() const { return encoding; }
    int32_t GetCompression() const { return compression; }
    const std::string& GetPatientOrientation() const { return patientOrientation; }
    const std::string& GetSeriesInstanceUid() const { return seriesInstanceUid; }
    const Math::Point& GetRowDirection() const { return rowDirection; }
    const Math::Point& GetColumnDirection() const { return columnDirection; }
    const std::string& GetStudyTime() const { return studyTime; }
    const std::string& GetStudyDate() const { return studyDate; }
    const std::string& GetDoseText() const { return doseText; }

    // Maps two VR bytes (first letter in the low byte) to the enumeration; 0 when unknown.
    static ValueRepresentation GetValueRepresentation(uint16_t bytes);

    // Pixel data readers: each takes the element's length (0xFFFFFFFF when undefined) and
    // the running offset, to which it adds every byte it consumes.
    bool ReadPixelData(std::istream& stream, uint32_t* length, uint64_t* offset);
    bool ReadRLECompressedPixelData(std::istream& stream, uint32_t* length, uint64_t* offset);

private:
    bool GetNextTag(std::istream& stream, uint64_t* offset, bool* insideSequence);
    bool CheckTagLength(std::istream& stream, ValueRepresentation vr, uint16_t field, uint32_t* length,
                        uint64_t* offset);
    bool ReadPrivateData(std::istream& stream, uint16_t group, uint16_t element, uint16_t rawVr,
                         ValueRepresentation vr, uint32_t* length, uint64_t* offset);
    bool ReadDataSequence(std::istream& stream, uint32_t* length, uint64_t* offset);
    bool ReadInsignificantData(std::istream& stream, uint32_t* length, uint64_t* offset);
    bool ReadStringData(std::istream& stream, uint32_t* length, uint64_t* offset, std::string& value);
    bool ReadIntegerData(std::istream& stream, uint32_t* length, uint64_t* offset, uint16_t& value);
    bool ReadTransferSyntax(std::istream& stream, uint32_t* length, uint64_t* offset);
    bool ReadImagePosition(std::istream& stream, uint32_t* length, uint64_t* offset);
    bool ReadImageOrientation(std::istream& stream, uint32_t* length, uint64_t* offset);
    bool ReadPixelSpacing(std::istream& stream, uint32_t* length, uint64_t* offset);

    bool ReadRawPixelData(std::istream& stream, uint32_t* length, uint64_t* offset);
    bool DivideBufferOnFrames(const uint16_t* samples, uint32_t count);
    bool ReadJPEGLosslessFirstOrderReadDataAsSequence(std::istream& stream, uint32_t* length,
                                                      uint64_t* offset);

    bool ReadBytes(std::istream& stream, void* target, uint64_t count, uint64_t* offset);
    bool ReadUInt16(std::istream& stream, uint16_t& value, uint64_t* offset);
    bool ReadUInt32(std::istream& stream, uint32_t& value, uint64_t* offset);
    bool Skip(std::istream& stream, uint64_t count, uint64_t* offset);
    uint64_t BytesLeft(uint64_t offset) const { return offset < fileSize ? fileSize - offset : 0; }
    // Logs a failure text and keeps it as the last error.
    void Report(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    // Bytes of one native sample (1 or 2); 0 when the layout is not read.
    uint32_t NativeSampleBytes() const;

    bool headerOnly = false;
    bool elementRead = false;
    std::vector<DicomFrame> frames;
    std::vector<Math::Point> imagePositions;
    std::string patientName;
    std::string birthDate;
    float sliceThickness = 0.0f;
    float spacingBetweenSlices = 0.0f;
    float rowSpacing = 0.0f;
    float columnSpacing = 0.0f;
    float rescaleSlope = 1.0f;
    float rescaleIntercept = 0.0f;
    uint16_t rows = 0;
    uint16_t columns = 0;
    uint16_t bitsAllocated = 0;
    uint16_t bitsStored = 0;
    uint16_t highBit = 0;
    uint16_t numberOfFrames = 1;
    uint16_t samplesPerPixel = 0;
    // Kept so that unsigned samples can be rescaled as unsigned.
    uint16_t pixelRepresentation = 0;
    int32_t instanceNumber = -1;
    int32_t encoding = 1;
    int32_t compression = 0;
    std::string patientOrientation;
    std::string seriesInstanceUid;
    Math::Point rowDirection{0.0f, 0.0f, 0.0f};
    Math::Point columnDirection{0.0f, 0.0f, 0.0f};
    std::string studyTime;
    std::string studyDate;
    std::string doseText;

    uint64_t fileSize = 0;
    int sequenceDepth = 0;
    std::string lastError;
    // What the file holds as pixel data: none, native samples, encapsulated (lossless JPEG
    // items) or the private compression; with the bytes the value takes in the file.
    enum PixelDataKind
    {
        PixelDataNone,
        PixelDataNative,
        PixelDataEncapsulated,
        PixelDataPrivate
    };
    PixelDataKind pixelDataKind = PixelDataNone;
    uint64_t pixelDataLength = 0;
};

} // namespace Dicom
} // namespace Mivo
