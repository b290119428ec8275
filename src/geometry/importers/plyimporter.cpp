/*
 * Builds one geometry object from a PLY file: first the text header line by line, then the body in
 * blocks. The header yields the format, the two counts and a list of property readers whose order
 * is the order of the values in the body. It also creates the vertices, so the body can write
 * positions straight into the object, while faces and texture records gather in lists until their
 * final number is known. Problems in header or body are thrown and end in the one handler in
 * Import, which deletes the object and returns an empty result.
 */
#include "geometry/importers/plyimporter.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "geometry/geometryobject.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/importers/textnumbers.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"
#include "utils/progress.h"

namespace Mivo {
namespace Geometry {
namespace Importers {

// Reads the body after the header, in blocks: binary values in the file's byte order, or
// the blank-separated words of an ASCII body.
class PlyBodyReader
{
public:
    // The file is held by reference and must outlive the reader. Reading starts at the file's
    // current position, so the header has to be consumed first.
    PlyBodyReader(QFile& file_, int32_t format_) : file(file_), format(format_) {}

    // Binary value of the type, as a double.
    double ReadBinary(int32_t type)
    {
        // Eight bytes hold the widest readable type, a double.
        unsigned char bytes[8];
        // Only uchar, int, float and double have a case. The header accepts the other type names
        // too, and a binary file that uses one ends here at its first value.
        switch (type) {
        case PlyPropertyReader::UChar:
            Take(bytes, 1);
            return bytes[0];
        case PlyPropertyReader::Int: {
            Take(bytes, 4);
            // The bits are assembled unsigned and then copied, so FF FF FF FF reads as -1.
            // ToUnsigned later turns such a value into one that the count and index checks refuse.
            const uint32_t u = Assemble32(bytes);
            int32_t v;
            std::memcpy(&v, &u, 4);
            return v;
        }
        case PlyPropertyReader::Float: {
            Take(bytes, 4);
            const uint32_t u = Assemble32(bytes);
            float v;
            std::memcpy(&v, &u, 4);
            return v;
        }
        case PlyPropertyReader::Double: {
            Take(bytes, 8);
            uint64_t u = 0;
            for (int i = 0; i < 8; ++i) {
                // Bytes go in from the most significant down: byte 0 first for big-endian, byte 7
                // first for little-endian.
                const int k = format == PlyPropertyReader::BinaryBigEndian ? i : 7 - i;
                u = (u << 8) | bytes[k];
            }
            double v;
            std::memcpy(&v, &u, 8);
            return v;
        }
        default:
            throw std::runtime_error("Unsupported type");
        }
    }

    // The next blank-separated word of an ASCII body.
    QByteArray ReadWord()
    {
        // Blanks can run past the end of a block, so the skipping starts again after each refill.
        // The loop ends with the position on the first character of a word.
        for (;;) {
            while (position < buffer.size() && IsBlank(buffer[position]))
                ++position;
            if (position < buffer.size())
                break;
            if (!Fill())
                throw std::runtime_error("Unexpected end of file");
        }
        QByteArray word;
        // A word can be cut by a block boundary. The piece is saved before Fill replaces the
        // buffer, so "12" at the end of one block and "34" at the start of the next give "1234".
        // The end of the file simply ends the word.
        for (;;) {
            const int start = position;
            while (position < buffer.size() && !IsBlank(buffer[position]))
                ++position;
            word.append(buffer.constData() + start, position - start);
            if (position < buffer.size() || !Fill())
                return word;
        }
    }

    float ReadAsciiFloat()
    {
        const QByteArray word = ReadWord();
        return ParseFloat(word.constData(), word.constData() + word.size());
    }

    // A word that is no unsigned number ("-3", "x") reads as the largest value, which no
    // count or index check lets through, as for the binary values.
    uint32_t ReadAsciiUInt()
    {
        const QByteArray word = ReadWord();
        bool ok = false;
        const uint32_t value = ParseUInt(word.constData(), word.constData() + word.size(), &ok);
        return ok ? value : std::numeric_limits<uint32_t>::max();
    }

private:
    // Line ends count as plain blanks, so an ASCII body is one stream of words and its division
    // into lines has no meaning.
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // Shifts make the result independent of the machine's own byte order. The bytes 01 00 00 00
    // give 1 in a little-endian file and 16777216 in a big-endian one.
    uint32_t Assemble32(const unsigned char* b) const
    {
        if (format == PlyPropertyReader::BinaryBigEndian)
            return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
        return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
    }

    // Replaces the consumed buffer by the next block; false at the end of the file.
    bool Fill()
    {
        // Call this only when the buffer is used up, because unread bytes would be lost. A read
        // error also gives an empty block and so looks like the end of the file.
        buffer = file.read(1 << 20);
        position = 0;
        return !buffer.isEmpty();
    }

    // Copies byte by byte because a value may lie across two blocks.
    void Take(unsigned char* out, int n)
    {
        for (int i = 0; i < n; ++i) {
            if (position >= buffer.size() && !Fill())
                throw std::runtime_error("Unexpected end of file");
            out[i] = static_cast<unsigned char>(buffer[position++]);
        }
    }

    QFile& file;
    int32_t format;
    QByteArray buffer;
    // Index of the next unread byte in the buffer; equal to its size when the block is used up.
    int position = 0;
};

namespace {

// The place in the table is the returned PlyPropertyReader::ValueType, so both must keep the same
// order: "float" is entry 6 and Float is 6. Names outside the table, such as "float32", throw.
int32_t ParseType(const QByteArray& name)
{
    static const char* const names[] = {"char", "uchar", "short",  "ushort", "int",
                                        "uint", "float", "double", "list"};
    const QByteArray lower = name.toLower();
    for (int i = 0; i < 9; ++i) {
        if (lower == names[i])
            return i;
    }
    throw std::runtime_error("Unknown type: " + name.toStdString());
}

// ReadBody uses results 0 to 2 as indices into its coordinate array, so x, y and z must stay
// first. The other names are accepted so that their values can be read past.
int32_t ParseVertexComponent(const QByteArray& name)
{
    static const char* const names[] = {"x", "y", "z", "nx", "ny", "nz", "texture_u", "texture_v"};
    const QByteArray lower = name.toLower();
    for (int i = 0; i < 8; ++i) {
        if (lower == names[i])
            return i;
    }
    throw std::runtime_error("Unknown component name: " + name.toStdString());
}

// Both spellings of the vertex list give 0, the value ReadFaceItem tests for; texture coordinates
// give 1.
int32_t ParseFaceComponent(const QByteArray& name)
{
    const QByteArray lower = name.toLower();
    if (lower == "vertex_index" || lower == "vertex_indices")
        return 0;
    if (lower == "texcoord")
        return 1;
    throw std::runtime_error("Unknown component name: " + name.toStdString());
}

// Bytes one value of the type takes in a binary body (0: not readable).
int BinarySize(int32_t type)
{
    // These sizes must agree with the bytes ReadBinary takes, since the header's size check is
    // built on them.
    switch (type) {
    case PlyPropertyReader::UChar:
        return 1;
    case PlyPropertyReader::Int:
    case PlyPropertyReader::Float:
        return 4;
    case PlyPropertyReader::Double:
        return 8;
    default:
        return 0;
    }
}

// Counts and indices stored as floats are truncated; negative and non-finite values
// (which no valid count or index has) become the largest value, which every check refuses.
uint32_t ToUnsigned(double v)
{
    // The negated comparison also catches NaN, which fails every comparison. The upper limit is 2
    // to the power 32, beyond which the cast would be undefined. So 3.7 gives 3 and -1 gives
    // 4294967295.
    if (!(v >= 0.0) || v >= 4294967296.0)
        return std::numeric_limits<uint32_t>::max();
    return uint32_t(v);
}

} // namespace

// Format 0 is Ascii, so a header without a format line is read as ASCII.
PlyImporter::PlyImporter(std::wstring fileName_, Utils::Progress* progress_, Geometry* geometry_,
                         MeshImportSettings* options_)
    : GeometryObjectImporter(std::move(fileName_), progress_, geometry_, options_), format(0), faceCount(0),
      vertexCount(0)
{
}

std::vector<GeometryObject*> PlyImporter::Import()
{
    std::vector<GeometryObject*> result;
    if (!CheckScale())
        return result;
    // Created outside the try block so that the handler can still reach and delete it. It belongs
    // to this function until it is put into the result.
    GeometryObject* object = NewObject();
    if (!object)
        return result;
    try {
        QFile file(QString::fromStdWString(fileName));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("Can't open file");
        // Must be set before ReadHeader, which looks for the texture file relative to it.
        directory = Utils::ExtractFileDirectory(fileName);
        // The limit keeps a file without line ends from being loaded whole. Only the start is
        // compared, so either kind of line end may follow.
        const QByteArray first = file.readLine(4096);
        if (!first.startsWith("ply"))
            throw std::runtime_error("Wrong file header");
        ReadHeader(file, object);

        // ReadBody steps once per 256 items. Dividing by 255 never gives fewer steps than that:
        // 1000 vertices give 3, reached at items 255, 511 and 767.
        int32_t steps = int32_t(vertexCount / 255 + faceCount / 255);
        if (steps == 0)
            steps = 1;
        if (progress)
            progress->SetRange(0, steps);
        // Created after the header because it copies the format and starts at the first body byte.
        PlyBodyReader reader(file, format);
        ReadBody(reader, object);
        if (progress)
            progress->SetValue(steps);

        if (!object->CreateFaces(uint32_t(faceList.size())))
            throw std::bad_alloc();
        if (!faceList.empty())
            std::copy(faceList.begin(), faceList.end(), object->GetFaces());
        // A mismatch costs only the texture coordinates; the mesh is still returned. One
        // quadrilateral and one triangle, for example, make three faces but two records.
        if (!faceTextureList.empty()) {
            // Records are looked up by face index; a list that does not pair up with the
            // faces (quadrilaterals carry one record for two triangles) is not stored.
            if (faceTextureList.size() != faceList.size()) {
                Utils::Log("PlyImporter::Import Texture coordinates do not match the faces");
            } else if (object->CreateTextureCooridnates(uint32_t(faceTextureList.size()))) {
                std::copy(faceTextureList.begin(), faceTextureList.end(), object->GetTextureCoordinates());
            }
        }
        // No exception is thrown on this way out, so the object has to be deleted here.
        if (!CheckCoordinates({object})) {
            delete object;
            return result;
        }
        result.push_back(object);
    } catch (const std::exception& e) {
        const QByteArray name = QString::fromStdWString(fileName).toUtf8();
        Utils::Log("Exception \"%s\" while reading file: %s", e.what(), name.constData());
        // The error may come before or after the range was set, so a full range of one step marks
        // the end in both cases.
        if (progress) {
            progress->SetRange(0, 1);
            progress->SetValue(1);
        }
        delete object;
        result.clear();
    }
    return result;
}

// Leaves the file at the first byte of the body, with the readers filled and the vertices created.
// ReadBody depends on all three.
void PlyImporter::ReadHeader(QFile& file, GeometryObject* object)
{
    // A property line does not say which element it belongs to; it belongs to the last element
    // line before it, which is remembered here.
    enum
    {
        OtherElement,
        VertexElement,
        FaceElement
    } current = OtherElement;
    for (;;) {
        if (file.atEnd())
            throw std::runtime_error("Unexpected end of file");
        // Header lines are short; a "line" of megabytes is no header.
        QByteArray line = file.readLine(65536);
        // A line cut off at the limit has no line end, which tells it apart from a last line that
        // merely lacks one.
        if (!line.endsWith('\n') && !file.atEnd())
            throw std::runtime_error("Wrong file header");
        line = line.trimmed();
        if (line == "end_header")
            break;
        // Splitting at single blanks gives empty parts where several blanks follow each other.
        // They are removed so that the positions used below hold.
        QList<QByteArray> parts = line.split(' ');
        parts.removeAll(QByteArray());
        if (parts.isEmpty())
            continue;
        const QByteArray& statement = parts[0];
        if (statement == "format") {
            if (parts.size() < 2)
                throw std::runtime_error("Not enough format tokens");
            if (parts[1] == "ascii")
                format = PlyPropertyReader::Ascii;
            else if (parts[1] == "binary_little_endian")
                format = PlyPropertyReader::BinaryLittleEndian;
            else if (parts[1] == "binary_big_endian")
                format = PlyPropertyReader::BinaryBigEndian;
            else
                throw std::runtime_error("Unknown file format");
        } else if (statement == "comment") {
            // Other comments are passed over. A texture name that resolves to no path is left out
            // without failing the import.
            if (parts.size() >= 3 && parts[1] == "TextureFile") {
                const std::wstring path =
                    ResolveSideFile(directory, QString::fromUtf8(parts[2]).toStdWString());
                if (!path.empty())
                    object->LoadTexture(path);
            }
        } else if (statement == "element") {
            if (parts.size() < 3)
                throw std::runtime_error("Invalid element description");
            if (parts[1] == "vertex" || parts[1] == "face") {
                bool ok = false;
                const uint32_t count =
                    ParseUInt(parts[2].constData(), parts[2].constData() + parts[2].size(), &ok);
                if (!ok)
                    throw std::runtime_error("Invalid element description");
                if (parts[1] == "vertex") {
                    vertexCount = count;
                    current = VertexElement;
                } else {
                    faceCount = count;
                    current = FaceElement;
                }
            } else {
                current = OtherElement;
            }
        } else if (statement == "property") {
            // Leaves before the type is parsed, so unknown types and names in other elements do
            // not end the import.
            if (current == OtherElement)
                continue;
            if (parts.size() < 3)
                throw std::runtime_error("Invalid property description");
            const int32_t type = ParseType(parts[1]);
            if (current == VertexElement) {
                // Appended in header order, which is the order ReadBody takes the values of each
                // vertex from the file.
                vertexReaders.emplace_back(format, ParseVertexComponent(parts[2]), type);
            } else if (type == PlyPropertyReader::List) {
                // "property list uchar int vertex_indices" splits into five parts: the count type
                // is part 2, the item type part 3 and the name part 4.
                if (parts.size() < 5)
                    throw std::runtime_error("Invalid property description");
                const int32_t countType = ParseType(parts[2]);
                const int32_t itemType = ParseType(parts[3]);
                faceReaders.emplace_back(format, ParseFaceComponent(parts[4]), itemType, countType);
            } else {
                // A single value is recorded without a count type. ReadFaceItem refuses it once a
                // face is read.
                faceReaders.emplace_back(format, ParseFaceComponent(parts[2]), type,
                                         int32_t(PlyPropertyReader::NoType));
            }
        }
    }
    // A property line may stand before the format line, so the readers get the final format here.
    for (VertexPropertyReader& r : vertexReaders)
        r.format = format;
    for (FacePropertyReader& r : faceReaders)
        r.format = format;

    // The counts come from the file: check them against the bytes that follow before
    // anything is allocated. Every vertex value and every face list takes at least one
    // byte (ASCII: one character, binary: its size).
    uint64_t perVertex = 0;
    // Three binary floats make 12 bytes per vertex, three ASCII values at least 3.
    for (const VertexPropertyReader& r : vertexReaders)
        perVertex += format == PlyPropertyReader::Ascii ? 1 : std::max(1, BinarySize(r.type));
    // This is only a lower bound: the widest count field stands for the whole face, and list items
    // are not included.
    uint64_t perFace = faceReaders.empty() ? 0 : 1;
    if (format != PlyPropertyReader::Ascii) {
        for (const FacePropertyReader& r : faceReaders) {
            if (r.countType != PlyPropertyReader::NoType)
                perFace = std::max<uint64_t>(perFace, std::max(1, BinarySize(r.countType)));
        }
    }
    // 1000 vertices of three binary floats and 500 faces with uchar counts need at least 1000 * 12
    // + 500 = 12500 bytes. A vertex without properties still counts as one byte, so the file size
    // limits the allocation in that case too.
    const uint64_t minimumBodyBytes =
        uint64_t(vertexCount) * std::max<uint64_t>(perVertex, 1) + uint64_t(faceCount) * perFace;
    // A negative remainder is tested first, since as an unsigned number it would look huge and
    // pass.
    const qint64 remaining = file.size() - file.pos();
    if (remaining < 0 || minimumBodyBytes > uint64_t(remaining) + 1)
        throw std::runtime_error("Unexpected end of file");
    if (!object->CreateVertices(vertexCount))
        throw std::bad_alloc();
    // Only a starting size: each quadrilateral adds two faces, so the list can grow past it.
    if (!faceReaders.empty())
        faceList.reserve(faceCount);
}

// Consumes one property of one face. A vertex list appends one or two faces, a texture list one
// record; count is the number of vertices the indices must stay below.
void PlyImporter::ReadFaceItem(PlyBodyReader& reader, const FacePropertyReader& property, uint32_t count)
{
    const bool ascii = format == PlyPropertyReader::Ascii;
    // The count and the items of a list can have different types, so the count is read with its
    // own.
    auto readCount = [&]() -> uint32_t {
        return ascii ? reader.ReadAsciiUInt() : ToUnsigned(reader.ReadBinary(property.countType));
    };
    const bool invert = IsInverted();
    if (property.component == 0) {
        if (property.countType == PlyPropertyReader::NoType)
            throw std::runtime_error("Vertex indices of face must be list");
        const uint32_t n = readCount();
        // Besides limiting the shapes, this keeps the loop inside the four entries of the array.
        if (n != 3 && n != 4)
            throw std::runtime_error("Unsupported number of face indexes");
        uint32_t index[4];
        for (uint32_t k = 0; k < n; ++k) {
            index[k] = ascii ? reader.ReadAsciiUInt() : ToUnsigned(reader.ReadBinary(property.type));
            if (index[k] >= count)
                throw std::runtime_error("Vertex index out of range");
        }
        Face face;
        SetCorners(face, index[0], index[1], index[2]);
        faceList.push_back(face);
        // The quadrilateral is split along the diagonal from corner 0 to corner 2: 10 11 12 13
        // becomes 10 11 12 and 10 12 13.
        if (n == 4) {
            Face second;
            SetCorners(second, index[0], index[2], index[3]);
            faceList.push_back(second);
        }
    } else {
        if (property.countType == PlyPropertyReader::NoType)
            throw std::runtime_error("Texture coordinates must be list");
        // Six numbers are the u and v of three corners.
        const uint32_t n = readCount();
        if (n != 6)
            throw std::runtime_error("Unsupported number of texture coordinates");
        TextureCoordinate texture;
        for (int k = 0; k < 3; ++k) {
            // u and v are read in separate statements because their order in the file must be
            // kept.
            const float u = ascii ? reader.ReadAsciiFloat() : float(reader.ReadBinary(property.type));
            const float v = ascii ? reader.ReadAsciiFloat() : float(reader.ReadBinary(property.type));
            // For inverted meshes the pairs are stored in reverse corner order, 0 1 2 going to 2 1
            // 0. The v axis is flipped as well, so 0.25 is stored as 0.75.
            const int position = invert ? 2 - k : k;
            texture.uv[position][0] = u;
            texture.uv[position][1] = 1.0f - v;
        }
        faceTextureList.push_back(texture);
    }
}

// Takes all vertices first and then all faces. Every declared property must be consumed, used or
// not, or all later values would be read from the wrong place.
void PlyImporter::ReadBody(PlyBodyReader& reader, GeometryObject* object)
{
    const bool ascii = format == PlyPropertyReader::Ascii;
    Vertex* vertices = object->GetVertices();
    for (uint32_t i = 0; i < vertexCount; ++i) {
        // A coordinate the file does not declare stays 0, so a file with only x and y gives a flat
        // mesh.
        float coordinates[3] = {0.0f, 0.0f, 0.0f};
        for (const VertexPropertyReader& r : vertexReaders) {
            const float value = ascii ? reader.ReadAsciiFloat() : float(reader.ReadBinary(r.type));
            // Normals and texture values of vertices are read past but not stored.
            if (r.component >= 0 && r.component <= 2)
                coordinates[r.component] = value;
        }
        vertices[i].position = ConvertPosition(coordinates[0], coordinates[1], coordinates[2]);
        if (progress && i % 256 == 255)
            progress->Step();
    }
    // Faces without properties hold nothing, however many the header claims.
    if (faceReaders.empty())
        return;
    for (uint32_t i = 0; i < faceCount; ++i) {
        for (const FacePropertyReader& r : faceReaders)
            ReadFaceItem(reader, r, vertexCount);
        if (progress && i % 256 == 255)
            progress->Step();
    }
}

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
