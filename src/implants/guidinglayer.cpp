/*
 * Writes a guiding layer as a compressed, masked binary file and supplies the size ranges of the
 * layer. Export lays the mesh and its texts out in a memory block, compresses it, XORs it with a
 * repeating key and writes it between a signature and a length trailer. This goes to a temporary
 * file that replaces the target only after a successful close. A set guidingType narrows the inner
 * diameter range and makes the export write the mesh twice, cylinderDistance apart.
 */
#include "implants/guidinglayer.h"

#include <QFile>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "applicationsettings/applicationsettings.h"
#include "utils/compression.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"

namespace Mivo {
namespace Implants {

// Guide-part file: "STX" 0x05, the zlib block XORed byte by byte with the key (byte i with
// key[i mod 16]), then the block's uncompressed length XORed with the constant. The block:
// V, F, V vertices (3 float32), F faces (a, b, c, type code, smooth bit as int32), text A
// and B lengths, text B, text A, guide kind, text C, application name and version, each
// text as an int32 length and its bytes. The texts carry nothing about the host, user or
// patient.
const uint8_t GuidingLayer::kGuidePartKey[16] = {0x4B, 0x91, 0x2E, 0xD7, 0x63, 0x0A, 0xF5, 0x38,
                                                 0xC4, 0x7D, 0x19, 0xA2, 0x56, 0xEB, 0x80, 0x3F};
const char* const GuidingLayer::kGuidePartTextA = "guide part";
const char* const GuidingLayer::kGuidePartTextB = "guiding sleeve";
const char* const GuidingLayer::kGuidePartTextC = "mm";

namespace {

// Appends values to a buffer through a moving pointer that knows no end. The caller has to size
// the buffer for everything it will write.
class BlockWriter
{
public:
    explicit BlockWriter(uint8_t* data) : p(data) {}
    void Int(int32_t v) { U32(uint32_t(v)); }
    void U32(uint32_t v)
    {
        // Lowest byte first, whatever the byte order of the machine: 0x01020304 is stored as 04 03
        // 02 01.
        for (int i = 0; i < 4; ++i)
            *p++ = uint8_t(v >> (8 * i));
    }
    void Float(float f)
    {
        uint32_t v;
        // memcpy keeps the bit pattern of the float; a cast to uint32_t would convert the value
        // and lose the fraction.
        std::memcpy(&v, &f, 4);
        U32(v);
    }
    void Bytes(const std::string& text)
    {
        std::memcpy(p, text.data(), text.size());
        p += text.size();
    }
    uint8_t* p;
};

QByteArray NativeName(const std::wstring& path)
{
    return QFile::encodeName(QString::fromStdWString(path));
}

} // namespace

void GuidingLayer::Copy(const ImplantLayer& other)
{
    ImplantLayer::Copy(other);
    // A source that is not a GuidingLayer has neither field, so both keep their current values
    // here.
    if (auto* guiding = dynamic_cast<const GuidingLayer*>(&other)) {
        guidingType = guiding->guidingType;
        cylinderDistance = guiding->cylinderDistance;
    }
}

std::vector<float> GuidingLayer::GetAllowedCylinderDistances() const
{
    // The distance separates the two copies that Export writes for a set guidingType; otherwise
    // there is one copy and no distance to choose.
    if (guidingType)
        return {14.5f, 17.5f};
    return {};
}

std::pair<float, float> GuidingLayer::GetInnerDiameterRange() const
{
    return guidingType ? std::make_pair(0.5f, 2.2f) : std::make_pair(0.5f, 10.0f);
}

std::pair<float, float> GuidingLayer::GetLengthRange() const
{
    return {0.5f, 20.0f};
}

bool GuidingLayer::ExportToSTL(Utils::Progress*)
{
    return Export(false);
}

// True means the target now holds the new file. Each failure after the temporary file was opened
// also removes that file.
bool GuidingLayer::Export(bool)
{
    const std::wstring target = GetExportFileName();
    const std::wstring temporary = GetTemporaryExportPath(target);
    const QByteArray temporaryName = NativeName(temporary);
    FILE* file = std::fopen(temporaryName.constData(), "wb");
    if (!file) {
        Utils::Log("GeometryObject::ExportToSTL Can not open file '%s' for writting", temporaryName.constData());
        return false;
    }
    // Serves failures while the file is open. It closes before removing, since Windows does not
    // remove a file that is still open this way.
    auto fail = [&](const char* text) {
        Utils::Log("%s", text);
        std::fclose(file);
        std::remove(temporaryName.constData());
        return false;
    };

    const std::string textA = std::string(kGuidePartTextA).substr(0, 255);
    const std::string textB = kGuidePartTextB;
    const std::string textC = kGuidePartTextC;
    // Lengths in the block count bytes, so the name is converted to UTF-8 before its size is
    // taken.
    const QByteArray name = QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetApplicationName()).toUtf8();
    const std::string applicationName(name.constData(), size_t(name.size()));
    const int32_t* version = ApplicationSettings::ApplicationSettings::Instance().programVersion;
    char versionBuffer[64];
    std::snprintf(versionBuffer, sizeof versionBuffer, "%d.%d.%d.%d", version[0], version[1], version[3],
                  version[2]);
    const std::string versionText = versionBuffer;

    const uint64_t copies = guidingType ? 2 : 1;
    // Widened to 64 bits before multiplying, so the products in length cannot wrap and the limit
    // test sees the true size.
    const uint64_t v = uint64_t(vertexCount) * copies;
    const uint64_t f = uint64_t(faceCount) * copies;
    // Must match the writes below byte for byte, as BlockWriter does not check. The 32 are eight
    // 32-bit integers: two counts, five text lengths and the guide kind. A vertex takes three
    // floats, a face five integers. With v = 100 and f = 196 that is 32 + 1200 + 3920 = 5152 bytes
    // before the texts. A field added to the block has to be added here too.
    const uint64_t length = 32 + 12 * v + 20 * f + textA.size() + textB.size() + textC.size() +
                            applicationName.size() + versionText.size();
    // The compressor works on 32-bit lengths; its bound must fit too.
    if (length > std::numeric_limits<uint32_t>::max() / 2)
        return fail("GeometryObject::ExportToSTL error (1)");
    std::vector<uint8_t> block;
    std::vector<uint8_t> packed;
    const uint32_t blockLength = uint32_t(length);
    // Data that does not compress comes out of zlib slightly larger than it went in, hence the
    // reserve on top of the input size.
    uint32_t packedLength = blockLength + Utils::GetCompressReserve(blockLength);
    try {
        block.resize(blockLength);
    } catch (const std::bad_alloc&) {
        return fail("GeometryObject::ExportToSTL error (1)");
    }
    try {
        packed.resize(packedLength);
    } catch (const std::bad_alloc&) {
        return fail("GeometryObject::ExportToSTL error (2)");
    }

    BlockWriter out(block.data());
    out.Int(int32_t(v));
    out.Int(int32_t(f));
    Math::Matrix m = GetExportMatrix();
    m.RotateZ(float(rotation));
    // The first copy moves out by half the distance, and the second then moves back by the whole
    // of it: with cylinderDistance 14.5 they sit at +7.25 and -7.25 on the same axis. The matrix
    // carries over from copy to copy, so the second step is relative to the first.
    if (guidingType)
        m.Translate(cylinderDistance * 0.5f, 0.0f, 0.0f);
    for (uint64_t copy = 0; copy < copies; ++copy) {
        if (copy == 1)
            m.Translate(-cylinderDistance, 0.0f, 0.0f);
        for (uint32_t i = 0; i < vertexCount; ++i) {
            const Math::Point p = vertices[i].position.Transform(m);
            out.Float(p.x);
            out.Float(p.y);
            out.Float(p.z);
        }
    }
    for (uint64_t copy = 0; copy < copies; ++copy) {
        // Faces of the second copy must point at its own vertices, which follow those of the
        // first: with a vertexCount of 64, corner 3 becomes 67.
        const uint32_t shift = uint32_t(copy) * vertexCount;
        for (uint32_t i = 0; i < faceCount; ++i) {
            const Geometry::Face& face = faces[i];
            out.U32(face.a + shift);
            out.U32(face.b + shift);
            out.U32(face.c + shift);
            out.Int(GetType());
            out.Int(face.flags & 1);
        }
    }
    out.Int(int32_t(textA.size()));
    out.Int(int32_t(textB.size()));
    out.Bytes(textB);
    out.Bytes(textA);
    out.Int(GetGuideKind());
    out.Int(int32_t(textC.size()));
    out.Bytes(textC);
    out.Int(int32_t(applicationName.size()));
    out.Bytes(applicationName);
    out.Int(int32_t(versionText.size()));
    out.Bytes(versionText);

    if (!Utils::Compress(packed.data(), packedLength, block.data(), blockLength))
        return fail("GeometryObject::ExportToSTL compression error");
    // Swapping with an empty vector gives the memory back, which clear() need not do. Nothing
    // reads the block from here on; only blockLength is still needed.
    std::vector<uint8_t>().swap(block);
    static const uint8_t signature[4] = {0x53, 0x54, 0x58, 0x05};
    if (std::fwrite(signature, 1, 4, file) != 4)
        return fail("GeometryObject::ExportToSTL Write error (1)");
    // The index starts at the packed data and not at the file start, so the signature does not
    // shift the key, and byte 16 uses key[0] again. A reader has to undo the XOR before it can
    // decompress.
    for (uint32_t i = 0; i < packedLength; ++i)
        packed[i] ^= kGuidePartKey[i % 16];
    if (std::fwrite(packed.data(), 1, packedLength, file) != packedLength)
        return fail("GeometryObject::ExportToSTL Write error (2)");
    uint8_t trailer[4];
    // This is the length before compression, which tells a reader how large a buffer the unpacked
    // block needs.
    BlockWriter(trailer).U32(blockLength ^ kGuidePartLengthConstant);
    if (std::fwrite(trailer, 1, 4, file) != 4)
        return fail("GeometryObject::ExportToSTL Write error (3)");
    // Buffered bytes reach the disk only here: a failed flush or close is a failed write.
    if (std::fflush(file) != 0)
        return fail("GeometryObject::ExportToSTL Write error (3)");
    // Handled without fail, which would close the file a second time: after fclose the stream is
    // gone even when the call reports an error.
    if (std::fclose(file) != 0) {
        Utils::Log("GeometryObject::ExportToSTL Write error (3)");
        std::remove(temporaryName.constData());
        return false;
    }
    // The finished file replaces the target in one step; the old target stays whole until
    // then and after a failed rename.
    if (!Utils::ReplaceFile(temporary, target)) {
        Utils::Log("GeometryObject::ExportToSTL Can not rename file '%s'", temporaryName.constData());
        std::remove(temporaryName.constData());
        return false;
    }
    return true;
}

} // namespace Implants
} // namespace Mivo
