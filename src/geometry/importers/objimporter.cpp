/*
 * Reads a text OBJ file line by line into mesh objects. Vertices and texture coordinates collect
 * in lists that run through the whole file, as OBJ numbers them, while faces collect per object.
 * An "o " line and the end of the file call FinishObject, which fills the last object of the list
 * with the vertices from vertexBase on and then moves vertexBase up. The helpers report trouble
 * through badFaceIndex and materialLineTooLong; Import acts on these flags by logging and deleting
 * the objects made so far, so a refused file yields an empty list.
 */
#include "geometry/importers/objimporter.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <limits>

#include "geometry/geometryobject.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/importers/textnumbers.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"
#include "utils/progress.h"

namespace Mivo {
namespace Geometry {
namespace Importers {

namespace {

int32_t ClampToInt32(qint64 v)
{
    // A size or position above 2147483647 is held at that value instead of wrapping to a negative
    // one.
    return int32_t(std::min<qint64>(std::max<qint64>(v, 0), std::numeric_limits<int32_t>::max()));
}

// Splits at blanks (and tabs), empty parts dropped.
QList<QByteArray> SplitWords(const QByteArray& line)
{
    QList<QByteArray> parts;
    int i = 0;
    const int n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const int start = i;
        while (i < n && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            parts.append(line.mid(start, i - start));
    }
    return parts;
}

float ToFloat(const QByteArray& text)
{
    return ParseFloat(text.constData(), text.constData() + text.size());
}

std::wstring ToWide(const QByteArray& text)
{
    return QString::fromUtf8(text).toStdWString();
}

void DeleteAll(std::vector<GeometryObject*>& objects)
{
    for (GeometryObject* object : objects)
        delete object;
    objects.clear();
}

} // namespace

ObjImporter::ObjImporter(std::wstring fileName_, Utils::Progress* progress_, Geometry* geometry_,
                         MeshImportSettings* options_)
    : GeometryObjectImporter(std::move(fileName_), progress_, geometry_, options_), vertexBase(0),
      objectTextured(false), materialLineTooLong(false), badFaceIndex(false)
{
}

std::vector<GeometryObject*> ObjImporter::Import()
{
    std::vector<GeometryObject*> objects;
    if (!CheckScale())
        return objects;
    QFile file(QString::fromStdWString(fileName));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Utils::Log("Can't open file");
        return objects;
    }
    directory = Utils::ExtractFileDirectory(fileName);
    const qint64 size = file.size();
    if (progress)
        progress->SetRange(0, ClampToInt32(size));

    int lineCounter = 0;
    std::vector<char> buffer;
    QByteArray raw;
    for (;;) {
        const int got = ReadBoundedLine(file, buffer, raw);
        if (got == 0)
            break;
        // The flag was set by a material library named on an earlier line; it is noticed here when
        // the next line is read.
        if (got < 0 || materialLineTooLong) {
            Utils::Log("Line too long in file");
            DeleteAll(objects);
            return objects;
        }
        // Trimming drops the line break and any indentation, so the keyword tests below can look
        // at the start of the line.
        const QByteArray line = raw.trimmed();
        if (line.startsWith('#'))
            continue;
        if (line.startsWith("mtllib ")) {
            ReadMaterialLibrary(ResolveSideFile(directory, ToWide(line.mid(7))));
        } else if (line.startsWith("v ")) {
            const QList<QByteArray> parts = SplitWords(line);
            // Missing numbers read as 0, so that later vertex numbers still match.
            const float x = parts.size() > 1 ? ToFloat(parts[1]) : 0.0f;
            const float y = parts.size() > 2 ? ToFloat(parts[2]) : 0.0f;
            const float z = parts.size() > 3 ? ToFloat(parts[3]) : 0.0f;
            Vertex vertex;
            vertex.position = ConvertPosition(x, y, z);
            vertexList.push_back(vertex);
        } else if (line.startsWith("vt ")) {
            const QList<QByteArray> parts = SplitWords(line);
            if (parts.size() >= 3)
                textureCoordinateList.emplace_back(ToFloat(parts[1]), ToFloat(parts[2]));
        } else if (line.startsWith("f ")) {
            ReadFace(SplitWords(line));
            if (badFaceIndex)
                break;
        } else if (line.startsWith("o ")) {
            // Must run before the new object is appended, because FinishObject fills whichever
            // object is last in the list.
            FinishObject(objects);
            if (badFaceIndex)
                break;
            GeometryObject* object = NewObject();
            if (object) {
                const QList<QByteArray> parts = line.split(' ');
                object->GetParameters().name = parts.size() > 1 ? ToWide(parts[1]) : std::wstring();
                objects.push_back(object);
            }
        } else if (line.startsWith("usemtl ")) {
            const std::wstring name = ToWide(line.mid(7));
            auto it = std::find_if(materialList.begin(), materialList.end(),
                                   [&](const Material& m) { return m.name == name; });
            // The material is copied and used when the object is finished, so among several found
            // for one object the last one gives the texture.
            if (it != materialList.end())
                currentMaterial = *it;
            else
                Utils::Log("Material not found in mtl file");
        }
        if (++lineCounter >= 50) {
            lineCounter = 0;
            if (progress)
                progress->SetValue(ClampToInt32(file.pos()));
        }
    }
    // No "o " line follows the last object, so it is finished here. A file without such lines
    // becomes one object.
    if (!badFaceIndex)
        FinishObject(objects);
    if (progress)
        progress->SetValue(ClampToInt32(size));
    if (badFaceIndex) {
        Utils::Log("Vertex index out of range");
        DeleteAll(objects);
    } else if (materialLineTooLong) {
        // Reached when the mtllib line was the last one of the file, so that the test inside the
        // loop had no further line to run on.
        Utils::Log("Line too long in file");
        DeleteAll(objects);
    } else if (!CheckCoordinates(objects)) {
        DeleteAll(objects);
    }
    return objects;
}

void ObjImporter::ReadMaterialLibrary(const std::wstring& path)
{
    QFile file(QString::fromStdWString(path));
    // A library that cannot be opened does not refuse the model: the import goes on without its
    // materials.
    if (path.empty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Utils::Log("Can't open material file");
        return;
    }
    std::vector<char> buffer;
    QByteArray line;
    for (;;) {
        const int got = ReadBoundedLine(file, buffer, line);
        if (got == 0)
            break;
        if (got < 0) {
            // The whole import is refused, as for an over-long line of the model itself.
            materialLineTooLong = true;
            return;
        }
        const QList<QByteArray> parts = SplitWords(line.trimmed());
        if (parts.isEmpty())
            continue;
        // Statements without their name, and a texture before any material, name
        // nothing and are passed over.
        if (parts[0] == "newmtl" && parts.size() > 1) {
            Material material;
            material.name = ToWide(parts[1]);
            materialList.push_back(material);
        } else if (parts[0] == "map_Kd" && parts.size() > 1 && !materialList.empty()) {
            // A texture belongs to the material named last, so the order of the library's lines
            // matters.
            materialList.back().textureFileName = ToWide(parts[1]);
        }
    }
}

bool ObjImporter::ReadCorner(const QByteArray& part, uint32_t& index, float uv[2], bool& textured) const
{
    // split gives at least one piece even for an empty text, so pieces[0] exists.
    const QList<QByteArray> pieces = part.split('/');
    const char* begin = pieces[0].constData();
    const char* end = begin + pieces[0].size();
    // A negative number counts back from the last vertex read so far (-1 is that vertex).
    const bool relative = begin < end && *begin == '-';
    bool ok = false;
    const uint32_t number = ParseUInt(relative ? begin + 1 : begin, end, &ok);
    const uint32_t read = uint32_t(vertexList.size());
    // OBJ counts from 1, so 0 names no vertex. A relative number above the count read so far would
    // make the subtraction below wrap around.
    if (!ok || number == 0 || (relative && number > read))
        return false;
    // With 8 vertices read, both "8" and "-1" give 7. A positive number may lie beyond the
    // vertices read so far, since they can still follow; FinishObject checks that end of the
    // range.
    const uint32_t global = relative ? read - number : number - 1;
    // A vertex of an earlier object: the objects are stored apart, so it names none here.
    if (global < vertexBase)
        return false;
    // Objects number their vertices from 0: with vertexBase 8, the file's vertex 9 becomes 0.
    index = global - vertexBase;
    uv[0] = 0.0f;
    uv[1] = 0.0f;
    // "7//3" has an empty middle piece and gets (0, 0). So does a number that names no texture
    // coordinate read so far; unlike a bad vertex number, it does not refuse the file.
    if (pieces.size() > 1 && !pieces[1].isEmpty()) {
        const uint32_t t = ParseUInt(pieces[1].constData(), pieces[1].constData() + pieces[1].size(), &ok);
        if (ok && t >= 1 && t - 1 < textureCoordinateList.size()) {
            uv[0] = textureCoordinateList[t - 1].first;
            uv[1] = 1.0f - textureCoordinateList[t - 1].second;
            textured = true;
        }
    }
    return true;
}

void ObjImporter::ReadFace(const QList<QByteArray>& parts)
{
    // parts[0] is the keyword, so a triangle has four parts and a quad five.
    if (parts.size() < 4)
        return;
    const bool invert = IsInverted();
    Face face;
    TextureCoordinate texture;
    bool textured = false;
    for (int k = 0; k < 3; ++k) {
        uint32_t index = 0;
        float uv[2];
        if (!ReadCorner(parts[k + 1], index, uv, textured)) {
            badFaceIndex = true;
            return;
        }
        // Inverted, corners 0, 1, 2 go to positions 2, 1, 0, and the texture coordinates move with
        // their vertices. The indexing from face.a needs a, b and c to lie next to each other in
        // this order.
        const int position = invert ? 2 - k : k;
        (&face.a)[position] = index;
        texture.uv[position][0] = uv[0];
        texture.uv[position][1] = uv[1];
    }
    faceList.push_back(face);
    faceTextureList.push_back(texture);
    if (textured)
        objectTextured = true;

    if (parts.size() == 5) {
        uint32_t index = 0;
        float uv[2];
        bool fourthTextured = false;
        if (!ReadCorner(parts[4], index, uv, fourthTextured)) {
            badFaceIndex = true;
            return;
        }
        // (a, c, d), or (d, c, a) inverted: the middle corner takes the third corner and
        // the fourth corner takes its place.
        const int position = invert ? 0 : 2;
        // For corners 0, 1, 2, 3 the first triangle is (0, 1, 2) and this one becomes (0, 2, 3).
        // Inverted they are (2, 1, 0) and (3, 2, 0), so both halves keep the same winding.
        Face second = face;
        TextureCoordinate secondTexture = texture;
        (&second.a)[1] = (&face.a)[position];
        (&second.a)[position] = index;
        secondTexture.uv[1][0] = texture.uv[position][0];
        secondTexture.uv[1][1] = texture.uv[position][1];
        secondTexture.uv[position][0] = uv[0];
        secondTexture.uv[position][1] = uv[1];
        faceList.push_back(second);
        faceTextureList.push_back(secondTexture);
        if (fourthTextured)
            objectTextured = true;
    }
}

void ObjImporter::FinishObject(std::vector<GeometryObject*>& objects)
{
    // vertexList is not emptied between objects, so this means that the file has given no vertex
    // yet. An object already made by an "o " line is dropped again.
    if (vertexList.empty()) {
        if (!objects.empty()) {
            delete objects.back();
            objects.pop_back();
        }
        return;
    }
    // Vertices came without an "o " line before them, so they get an object without a name from
    // the file.
    if (objects.empty()) {
        GeometryObject* object = NewObject();
        if (!object)
            return;
        objects.push_back(object);
    }
    GeometryObject* object = objects.back();
    const uint32_t count = uint32_t(vertexList.size()) - vertexBase;

    // A face naming a vertex past the object's last one (a vertex the file never gives)
    // refuses the file: dropping it would hand out an open mesh as if it were whole.
    for (const Face& f : faceList) {
        // Face indices already count from vertexBase, so they are compared with this object's own
        // count. This waits until the object ends because a face may come before its vertices. The
        // object is still built; Import deletes it when it sees the flag.
        if (f.a >= count || f.b >= count || f.c >= count)
            badFaceIndex = true;
    }
    const std::vector<Face>& faces = faceList;
    const std::vector<TextureCoordinate>& textures = faceTextureList;

    if (object->CreateVertices(count) && count > 0)
        std::copy(vertexList.begin() + vertexBase, vertexList.end(), object->GetVertices());
    if (object->CreateFaces(uint32_t(faces.size())) && !faces.empty())
        std::copy(faces.begin(), faces.end(), object->GetFaces());
    // Moved only after the copy above, which starts at the old base. After 8 and then 4 vertices
    // it stands at 12.
    vertexBase = uint32_t(vertexList.size());

    if (!currentMaterial.textureFileName.empty()) {
        const std::wstring path = ResolveSideFile(directory, currentMaterial.textureFileName);
        if (!path.empty())
            object->LoadTexture(path);
    }
    // Texture records run parallel to the faces, one per triangle in the same order, so triangles
    // without coordinates have a record of zeros. Without a textured corner in the object none are
    // stored.
    if (objectTextured && !textures.empty() && object->CreateTextureCooridnates(uint32_t(textures.size())))
        std::copy(textures.begin(), textures.end(), object->GetTextureCoordinates());
    // Faces and material start afresh for the next object, which has no texture unless it names a
    // material itself. The vertex and texture coordinate lists stay, because the file's numbers go
    // on counting across objects.
    faceList.clear();
    faceTextureList.clear();
    objectTextured = false;
    currentMaterial = Material();
}

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
