/*
 * Turns VRML text into geometry objects by looking up tokens in three tables of member function
 * pointers, one each for the top level, a shape and its geometry. Import opens the file and drives
 * the scan, and a shape's object is listed before it is filled so that Import can delete it after
 * a throw at any depth. Points and faces go straight into the object, while texture points and
 * indices wait in members until the shape's closing brace, where both kinds of index are checked.
 * A handler must consume its whole field, because the calling loop takes the next closing brace as
 * its own.
 */
#include "geometry/importers/vrmlimporter.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

#include "geometry/geometryobject.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/importers/textnumbers.h"
#include "geometry/importers/vrmltokenizer.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"
#include "utils/progress.h"

namespace Mivo {
namespace Geometry {
namespace Importers {

namespace {

// Fits a file size or position into the int32_t given to progress: -1 becomes 0 and 3000000000
// becomes 2147483647, so a large file stays at the maximum instead of wrapping.
int32_t ClampToInt32(int64_t v)
{
    return int32_t(std::min<int64_t>(std::max<int64_t>(v, 0), std::numeric_limits<int32_t>::max()));
}

// Text that is no number reads as 0, since no ok flag is passed. The byte array must stay in a
// local because ParseFloat works on pointers into it.
float ToFloat(const QString& token)
{
    const QByteArray bytes = token.toLatin1();
    return ParseFloat(bytes.constData(), bytes.constData() + bytes.size());
}

// An index word; one that is no unsigned number ("-3", "x") reads as the largest value,
// which the range checks refuse, instead of as vertex 0.
uint32_t ToUInt(const QString& token)
{
    const QByteArray bytes = token.toLatin1();
    bool ok = false;
    const uint32_t value = ParseUInt(bytes.constData(), bytes.constData() + bytes.size(), &ok);
    return ok ? value : std::numeric_limits<uint32_t>::max();
}

// Import catches what is thrown here, logs the message and drops the objects read so far.
[[noreturn]] void Fail(const char* message)
{
    throw std::runtime_error(message);
}

} // namespace

// Fills the keyword tables. A word missing from topLevelTable is just passed over, while one
// missing from the other two makes the caller skip a whole bracketed block, so a field without
// brackets needs an entry of its own.
VRMLImporter::VRMLImporter(std::wstring fileName_, Utils::Progress* progress_, Geometry* geometry_,
                           MeshImportSettings* options_)
    : GeometryObjectImporter(std::move(fileName_), progress_, geometry_, options_)
{
    topLevelTable["Shape"] = &VRMLImporter::ReadShape;
    shapeTable["geometry"] = &VRMLImporter::ReadGeometry;
    shapeTable["appearance"] = &VRMLImporter::ReadAppearance;
    geometryTable["coord"] = &VRMLImporter::ReadCoordinates;
    geometryTable["coordIndex"] = &VRMLImporter::ReadCoordinateIndices;
    geometryTable["texCoord"] = &VRMLImporter::ReadTextureCoordinates;
    geometryTable["texCoordIndex"] = &VRMLImporter::ReadTextureCoordinateIndices;
    // Single-valued fields of a face set: exactly their one value is skipped (skipping a
    // block would swallow the next field, such as the coordinates).
    for (const char* field : {"solid", "ccw", "convex", "colorPerVertex", "normalPerVertex", "creaseAngle"})
        geometryTable[field] = &VRMLImporter::SkipOneToken;
}

// Returns the objects of all shapes, or an empty list when the scale check, the parsing or the
// coordinate check fails. On success the pointers are handed out undeleted; on failure they are
// deleted here.
std::vector<GeometryObject*> VRMLImporter::Import()
{
    if (!CheckScale())
        return {};
    try {
        QFile file(QString::fromStdWString(fileName));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            Fail("Can't open file");
        const qint64 size = file.size();
        if (progress)
            progress->SetRange(0, ClampToInt32(size));
        directory = Utils::ExtractFileDirectory(fileName);
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        VRMLTokenizer tokenizer(&stream);

        // The header line itself starts with '#', so comment skipping has to be off while it is
        // read.
        tokenizer.skipComments = false;
        const QString first = tokenizer.NextToken();
        // NextToken consumes '#' as an empty token, so the second token decides: "#VRML V2.0 utf8"
        // gives an empty token and then "VRML".
        if (first != QLatin1String("#") && tokenizer.NextToken() != QLatin1String("VRML"))
            Fail("Wrong file type");

        tokenizer.skipComments = true;
        // Tokens are tried one by one without following the nesting, which is how a Shape inside a
        // Transform or Group is found too.
        while (tokenizer.moreInput) {
            const QString token = tokenizer.NextToken();
            auto it = topLevelTable.find(token.toStdString());
            if (it != topLevelTable.end())
                (this->*(it->second))(tokenizer);
        }
        file.close();
        if (progress)
            progress->SetValue(ClampToInt32(size));
        // One refused coordinate check discards the whole import, not just a single object.
        if (!CheckCoordinates(objectList)) {
            for (GeometryObject* object : objectList)
                delete object;
            objectList.clear();
        }
        return objectList;
    } catch (const std::exception& e) {
        const QByteArray name = QString::fromStdWString(fileName).toUtf8();
        Utils::Log("Exception \"%s\" while reading file: %s", e.what(), name.constData());
        if (progress) {
            progress->SetRange(0, 1);
            progress->SetValue(1);
        }
        // The list includes the shape that was being read when the exception came.
        for (GeometryObject* object : objectList)
            delete object;
        objectList.clear();
        return std::vector<GeometryObject*>();
    }
}

void VRMLImporter::ReportPosition(VRMLTokenizer& tokenizer)
{
    if (progress)
        progress->SetValue(ClampToInt32(tokenizer.GetStreamPosition()));
}

// Reads one shape: its fields fill the object and the texture lists, then the indices are
// validated and the texture coordinates built. Any inconsistency throws and so ends the whole
// import.
void VRMLImporter::ReadShape(VRMLTokenizer& tokenizer)
{
    GeometryObject* object = NewObject();
    if (!object)
        throw std::bad_alloc();
    // Listed before parsing, so that Import deletes the object if a handler throws.
    objectList.push_back(object);
    Renderable* renderable = object;

    // Passes over anything between the keyword and its opening brace.
    tokenizer.SkipPast(QLatin1Char('{'));
    while (tokenizer.moreInput) {
        const QString token = tokenizer.NextToken();
        if (token == QLatin1String("}"))
            break;
        auto it = shapeTable.find(token.toStdString());
        if (it != shapeTable.end())
            (this->*(it->second))(tokenizer, renderable);
        else
            tokenizer.SkipBlock();
    }

    // Indices from the file are checked here, once both the points and the faces are
    // known (the fields may come in any order).
    const uint32_t vertexCount = object->GetVertexCount();
    const Face* faces = object->GetFaces();
    // An unreadable index was stored as 4294967295, which is never below the 32-bit vertex count
    // and so fails here as well.
    for (uint32_t i = 0; i < object->GetFaceCount(); ++i) {
        if (faces[i].a >= vertexCount || faces[i].b >= vertexCount || faces[i].c >= vertexCount)
            Fail("Coordinate index out of range");
    }
    // If either list is empty the shape simply gets no texture coordinates.
    if (!textureIndexList.empty() && !texturePointList.empty()) {
        // The list holds three indices per face, so 12 faces need 36 entries.
        const size_t triples = textureIndexList.size() / 3;
        if (triples != object->GetFaceCount())
            Fail("Number of texture coordinate indexes doesn't match number of faces");
        for (uint32_t index : textureIndexList) {
            if (index >= texturePointList.size())
                Fail("Texture coordinate index out of range");
        }
        if (!object->CreateTextureCooridnates(uint32_t(triples)))
            throw std::bad_alloc();
        TextureCoordinate* records = object->GetTextureCoordinates();
        for (size_t i = 0; i < triples; ++i) {
            for (int k = 0; k < 3; ++k) {
                const auto& point = texturePointList[textureIndexList[3 * i + k]];
                records[i].uv[k][0] = point.first;
                // The vertical coordinate is flipped: 0.25 in the file is stored as 0.75.
                records[i].uv[k][1] = 1.0f - point.second;
            }
        }
    }
    // Both lists are members shared by all shapes; left filled, they would add this shape's
    // entries to the next one's.
    texturePointList.clear();
    textureIndexList.clear();
}

// Looks for a texture node whose first field is url and loads that file into the renderable; other
// fields, such as material, are skipped as blocks.
void VRMLImporter::ReadAppearance(VRMLTokenizer& tokenizer, Renderable* renderable)
{
    tokenizer.SkipPast(QLatin1Char('{'));
    while (tokenizer.moreInput) {
        const QString token = tokenizer.NextToken();
        if (token == QLatin1String("}"))
            break;
        if (token == QLatin1String("texture")) {
            tokenizer.SkipPast(QLatin1Char('{'));
            if (tokenizer.NextToken() == QLatin1String("url")) {
                // The token after url is the file name with its quotes already removed; when it
                // resolves to an empty path the shape is kept without a texture.
                const std::wstring path = ResolveSideFile(directory, tokenizer.NextToken().toStdWString());
                if (!path.empty())
                    renderable->LoadTexture(path);
            }
            // Takes the texture node's closing brace, which the loop would otherwise read as the
            // end of the appearance.
            tokenizer.NextToken();
        } else {
            tokenizer.SkipBlock();
        }
    }
}

// Passes over the node type in front of the brace, then hands each known field to its handler.
// Fields may come in any order because nothing here compares points with faces.
void VRMLImporter::ReadGeometry(VRMLTokenizer& tokenizer, Renderable* renderable)
{
    tokenizer.SkipPast(QLatin1Char('{'));
    while (tokenizer.moreInput) {
        const QString token = tokenizer.NextToken();
        if (token == QLatin1String("}"))
            break;
        auto it = geometryTable.find(token.toStdString());
        if (it != geometryTable.end())
            (this->*(it->second))(tokenizer, renderable);
        else
            tokenizer.SkipBlock();
    }
}

// Takes the value of a field such as "solid TRUE" or "creaseAngle 0.5", each a single token.
void VRMLImporter::SkipOneToken(VRMLTokenizer& tokenizer, Renderable*)
{
    tokenizer.NextToken();
}

// Reads the point list of a coordinate node into the renderable's vertices. The points are
// collected in a local vector first because their number is known only at the closing bracket.
void VRMLImporter::ReadCoordinates(VRMLTokenizer& tokenizer, Renderable* renderable)
{
    // The node type and a DEF name come before the brace; the input must not end first.
    for (;;) {
        const QString token = tokenizer.NextToken();
        if (token == QLatin1String("{"))
            break;
        if (!tokenizer.moreInput)
            Fail("Malformed coordinate data");
    }
    if (tokenizer.NextToken() != QLatin1String("point"))
        Fail("Malformed coordinate data");
    // Makes "1 2 3, 4 5 6" read as six numbers; otherwise each comma would arrive as a token of
    // its own.
    tokenizer.commaIsBlank = true;
    if (tokenizer.NextToken() != QLatin1String("["))
        Fail("Malformed vertex array");
    std::vector<Vertex> vertices;
    vertices.reserve(10000);
    for (;;) {
        QString token = tokenizer.NextToken();
        if (token == QLatin1String("]"))
            break;
        float value[3];
        // The first value is already in token from the test for the closing bracket, so only the
        // second and third are fetched. In "1 2 3 4 ]" the second vertex meets the bracket at k =
        // 1 and fails.
        for (int k = 0; k < 3; ++k) {
            if (k > 0)
                token = tokenizer.NextToken();
            // A list that ends early (or whose count is no multiple of three) is malformed.
            if (token.isEmpty() || token == QLatin1String("]"))
                Fail("Malformed end of vertex array");
            value[k] = ToFloat(token);
        }
        Vertex vertex;
        vertex.position = ConvertPosition(value[0], value[1], value[2]);
        vertices.push_back(vertex);
        if (vertices.size() % 5000 == 0)
            ReportPosition(tokenizer);
    }
    if (!renderable->CreateVertices(uint32_t(vertices.size())))
        throw std::bad_alloc();
    if (!vertices.empty())
        std::copy(vertices.begin(), vertices.end(), renderable->GetVertices());
    // Reset before the brace is read, so later fields see commas as tokens again.
    tokenizer.commaIsBlank = false;
    if (tokenizer.NextToken() != QLatin1String("}"))
        Fail("Malformed end of coordinate data");
}

// Reads triangles only, each as three indices and a closing -1: "0 1 2 -1 2 1 3 -1" gives two
// faces, while the quad "0 1 2 3 -1" throws because 3 stands where -1 must be. The last face needs
// its -1 too. Index ranges are left to ReadShape, since the points may follow later.
void VRMLImporter::ReadCoordinateIndices(VRMLTokenizer& tokenizer, Renderable* renderable)
{
    tokenizer.commaIsBlank = true;
    if (tokenizer.NextToken() != QLatin1String("["))
        Fail("Malformed coord index array array");
    std::vector<Face> faces;
    faces.reserve(10000);
    bool closed = false;
    for (;;) {
        const QString token = tokenizer.NextToken();
        if (token == QLatin1String("]")) {
            closed = true;
            break;
        }
        // An empty token means the input ended or an unexpected character came; closed stays false
        // and the import fails below.
        if (token.isEmpty())
            break;
        const uint32_t a = ToUInt(token);
        const uint32_t b = ToUInt(tokenizer.NextToken());
        const uint32_t c = ToUInt(tokenizer.NextToken());
        Face face;
        SetCorners(face, a, b, c);
        faces.push_back(face);
        if (tokenizer.NextToken() != QLatin1String("-1")) {
            // The face is already in the vector, so the number reported counts from 1.
            const std::string message =
                "Malformed coord index array at position: " + std::to_string(faces.size());
            throw std::runtime_error(message);
        }
        if (faces.size() % 5000 == 0)
            ReportPosition(tokenizer);
    }
    if (!closed)
        Fail("Malformed end of coord index array");
    if (!renderable->CreateFaces(uint32_t(faces.size())))
        throw std::bad_alloc();
    if (!faces.empty())
        std::copy(faces.begin(), faces.end(), renderable->GetFaces());
    tokenizer.commaIsBlank = false;
}

// Collects the pairs in texturePointList and leaves the renderable alone, as the faces they belong
// to may not have been read yet.
void VRMLImporter::ReadTextureCoordinates(VRMLTokenizer& tokenizer, Renderable*)
{
    for (;;) {
        const QString token = tokenizer.NextToken();
        if (token == QLatin1String("{"))
            break;
        if (!tokenizer.moreInput)
            Fail("Malformed texture coordinate data");
    }
    if (tokenizer.NextToken() != QLatin1String("point"))
        Fail("Malformed texture coordinate data");
    tokenizer.commaIsBlank = true;
    if (tokenizer.NextToken() != QLatin1String("["))
        Fail("Malformed texture coordinate array");
    texturePointList.reserve(10000);
    for (;;) {
        const QString u = tokenizer.NextToken();
        if (u == QLatin1String("]"))
            break;
        const QString v = u.isEmpty() ? QString() : tokenizer.NextToken();
        // An odd number of values ends here, with the bracket in the place of v.
        if (u.isEmpty() || v.isEmpty() || v == QLatin1String("]"))
            Fail("Malformed end of texture coordinate array");
        texturePointList.emplace_back(ToFloat(u), ToFloat(v));
        if (texturePointList.size() % 5000 == 0)
            ReportPosition(tokenizer);
    }
    tokenizer.commaIsBlank = false;
    if (tokenizer.NextToken() != QLatin1String("}"))
        Fail("Malformed end of texture coordinate data");
}

// Gathers three indices per face in textureIndexList. Unreadable ones become the largest value,
// which the range check in ReadShape refuses.
void VRMLImporter::ReadTextureCoordinateIndices(VRMLTokenizer& tokenizer, Renderable*)
{
    tokenizer.commaIsBlank = true;
    if (tokenizer.NextToken() != QLatin1String("["))
        Fail("Malformed texture coordinate index array");
    textureIndexList.reserve(30000);
    QString token = tokenizer.NextToken();
    while (token != QLatin1String("]") && !token.isEmpty()) {
        textureIndexList.push_back(ToUInt(token));
        textureIndexList.push_back(ToUInt(tokenizer.NextToken()));
        textureIndexList.push_back(ToUInt(tokenizer.NextToken()));
        tokenizer.NextToken(); // the -1 separator
        // The size grows by three per round, so progress is reported once every 5000 faces.
        if ((textureIndexList.size() / 3) % 5000 == 0)
            ReportPosition(tokenizer);
        token = tokenizer.NextToken();
    }
    if (token.isEmpty())
        Fail("Malformed end of texture coordinate index array");
    tokenizer.commaIsBlank = false;
}

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
