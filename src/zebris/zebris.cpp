#include "zebris/zebris.h"
#include "utils/log.h"

#include "math/matrix.h"
#include "math/plane.h"
#include "math/vector.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <string_view>

namespace Mivo {
namespace Zebris {

namespace {

// Positions in referencePoints.
enum Reference
{
    Left = 0,
    Right = 1,
    Static = 2,
    Tooth17Transformed = 3,
    Tooth27Transformed = 4,
    Infraorbital = 5,
    C1 = 6,
    C2 = 7,
    C3 = 8,
    C7 = 9,
    C8 = 10,
    Tooth17 = 11,
    Tooth27 = 12,
    C4 = 13,
    C5 = 14,
    C6 = 15
};

// Calibration points are stored closer to their use than to the file's order.
constexpr int kCalibrationSlot[8] = {C1, C2, C3, C4, C5, C6, C7, C8};

// Below this the calibration points C1, C2, C3 span no plane to build the frame on.
constexpr double kDegenerateNormal = 1e-6;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The file as white-space separated tokens; lines mean nothing.
class Tokens
{
public:
    explicit Tokens(const QByteArray& bytes) : at(bytes.constData()), end(bytes.constData() + bytes.size()) {}

    bool Next(std::string_view& token)
    {
        while (at < end && IsSpace(*at))
            ++at;
        if (at == end)
            return false;
        const char* start = at;
        while (at < end && !IsSpace(*at))
            ++at;
        token = std::string_view(start, size_t(at - start));
        return true;
    }

private:
    const char* at;
    const char* end;
};

// The leading decimal number of a token ("." separator, optional sign and exponent), as a
// stream would read it; false when the token does not start with one. Infinities, NaN
// and values beyond float are no numbers here.
bool ParseFloat(std::string_view token, float& value)
{
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+' && first + 1 != last && first[1] != '-')
        ++first;
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || !((*digits >= '0' && *digits <= '9') || *digits == '.'))
        return false;
    float parsed = 0.0f;
    const std::from_chars_result result = std::from_chars(first, last, parsed, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

// Motion columns: text that is no number gives 0.
float ColumnValue(std::string_view token)
{
    float value = 0.0f;
    return ParseFloat(token, value) ? value : 0.0f;
}

int32_t IndexValue(std::string_view token)
{
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+')
        ++first;
    int32_t value = 0;
    const std::from_chars_result result = std::from_chars(first, last, value);
    return result.ec == std::errc() ? value : 0;
}

// A row's first token: "NaN" or a decimal integer, as the device writes it.
bool StartsLikeIndex(std::string_view token)
{
    if (token == "NaN")
        return true;
    size_t at = 0;
    if (at < token.size() && (token[at] == '+' || token[at] == '-'))
        ++at;
    return at < token.size() && token[at] >= '0' && token[at] <= '9';
}

std::wstring Wide(std::string_view token)
{
    return QString::fromLocal8Bit(token.data(), int(token.size())).toStdWString();
}

int TextSection(std::string_view keyword)
{
    static constexpr std::string_view kTexts[7] = {"Person",    "Sex",    "Born",       "Code",
                                                   "HomePhone", "Record", "Application"};
    for (int i = 0; i < 7; ++i)
        if (keyword == kTexts[i])
            return i;
    return -1;
}

int PointSection(std::string_view keyword)
{
    if (keyword == "Static")
        return Static;
    if (keyword == "Right")
        return Right;
    if (keyword == "Left")
        return Left;
    if (keyword == "27")
        return Tooth27;
    if (keyword == "17")
        return Tooth17;
    if (keyword == "Infraorbital")
        return Infraorbital;
    return -1;
}

} // namespace

Zebris::Zebris()
{
    for (Math::Point& point : referencePoints)
        point = Math::Point(0.0f, 0.0f, 0.0f);
}

bool Zebris::Load(const std::wstring& path)
{
    // The reader runs on the loading thread: running out of memory is a failed read.
    try {
        if (!Read(path))
            return false;
    } catch (const std::bad_alloc&) {
        records.clear();
        records.shrink_to_fit();
        return false;
    }
    if (headerRead) {
        const Math::Point& c1 = referencePoints[C1];
        const Math::Point& c2 = referencePoints[C2];
        const Math::Point& c3 = referencePoints[C3];
        const double ux = double(c3.x) - c2.x, uy = double(c3.y) - c2.y, uz = double(c3.z) - c2.z;
        const double vx = double(c1.x) - c2.x, vy = double(c1.y) - c2.y, vz = double(c1.z) - c2.z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        // Collinear or coinciding calibration points would fold every point onto a line.
        if (std::sqrt(nx * nx + ny * ny + nz * nz) < kDegenerateNormal)
            return false;
    }
    return TranslateSpace();
}

bool Zebris::Read(const std::wstring& path)
{
    staticPointFlag = false;
    headerRead = false;
    QByteArray bytes;
    {
        QFile file(QString::fromStdWString(path));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        try {
            bytes = file.readAll();
        } catch (const std::bad_alloc&) {
            return false;
        }
        if (file.error() != QFileDevice::NoError)
            return false;
    }

    Tokens tokens(bytes);
    std::string_view token;
    // An empty file holds no recording.
    if (!tokens.Next(token))
        return false;

    bool header = false;
    if (token == "Person") {
        header = true;
        // Every section must end before the file does; a header without its calibration
        // line is a broken file, not a recording.
        std::string_view keyword = token;
        for (bool calibrated = false; !calibrated;) {
            const int text = TextSection(keyword);
            const int point = PointSection(keyword);
            if (text >= 0) {
                static constexpr std::string_view kEnds[7] = {"Sex",    "Born",        "Code",    "HomePhone",
                                                              "Record", "Application", "Creation"};
                for (;;) {
                    if (!tokens.Next(token))
                        return false;
                    if (token == kEnds[text])
                        break;
                    headers[text] += Wide(token);
                }
                keyword = token;
            } else if (keyword == "Creation") {
                if (!tokens.Next(token))
                    return false;
                for (;;) {
                    if (!tokens.Next(token))
                        return false;
                    if (token == "Jaw")
                        break;
                    headers[7] += Wide(token);
                }
                keyword = token;
            } else if (point >= 0) {
                // The device writes a label after the section's name.
                if (!tokens.Next(token))
                    return false;
                float xyz[3] = {0.0f, 0.0f, 0.0f};
                for (;;) {
                    if (!tokens.Next(token))
                        return false;
                    const int axis = token == "X" ? 0 : token == "Y" ? 1 : token == "Z" ? 2 : -1;
                    if (axis < 0)
                        break;
                    std::string_view number;
                    if (!tokens.Next(number) || !ParseFloat(number, xyz[axis]))
                        return false;
                }
                // Only the first static point counts; the others are overwritten each time.
                if (point != Static || !staticPointFlag)
                    referencePoints[point] = Math::Point(xyz[0], xyz[1], xyz[2]);
                if (point == Static)
                    staticPointFlag = true;
                keyword = token;
            } else if (keyword == "Calibr") {
                float c[24];
                for (float& value : c) {
                    if (!tokens.Next(token) || !ParseFloat(token, value))
                        return false;
                }
                for (int i = 0; i < 8; ++i)
                    referencePoints[kCalibrationSlot[i]] = Math::Point(c[3 * i], c[3 * i + 1], c[3 * i + 2]);
                calibrated = true;
            } else {
                // Labels and units between the sections.
                if (!tokens.Next(token))
                    return false;
                keyword = token;
            }
        }
    } else {
        // No header: the first token is already the first row's index. A file that starts
        // with anything else (another file chosen by mistake) is no recording, not rows of
        // zeros.
        if (!StartsLikeIndex(token))
            return false;
        tokens = Tokens(bytes);
    }

    int32_t previousIndex = 0;
    std::string_view row[28];
    for (;;) {
        if (!tokens.Next(row[0]) || !tokens.Next(row[1]))
            break;
        if (row[1] == "NaN") {
            // A sample without its first point is dropped with the rest of its row.
            bool complete = true;
            for (int k = 2; k < 28 && complete; ++k)
                complete = tokens.Next(row[k]);
            if (!complete)
                break;
            continue;
        }
        bool complete = true;
        for (int k = 2; k < 28 && complete; ++k)
            complete = tokens.Next(row[k]);
        // A row cut off by the end of the file is lost.
        if (!complete)
            break;
        const int32_t index = row[0] == "NaN" ? previousIndex : IndexValue(row[0]);
        float columns[27];
        for (int k = 1; k < 28; ++k)
            columns[k - 1] = row[k] == "NaN" ? 0.0f : ColumnValue(row[k]);
        // A first row that does not start at 0 still opens a record of its own.
        if (index == 0 || records.empty())
            records.emplace_back();
        records.back().emplace_back(index, columns);
        previousIndex = index;
    }
    headerRead = header;
    return true;
}

bool Zebris::TranslateSpace()
{
    const Math::Point& c1 = referencePoints[C1];
    const Math::Point& c2 = referencePoints[C2];
    const Math::Point& c3 = referencePoints[C3];

    Math::Vector n(0.0f, 0.0f, 0.0f);
    {
        const double ux = double(c3.x) - c2.x, uy = double(c3.y) - c2.y, uz = double(c3.z) - c2.z;
        const double vx = double(c1.x) - c2.x, vy = double(c1.y) - c2.y, vz = double(c1.z) - c2.z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        // Without a plane (no header, or points on a line) the normal stays zero and the
        // frame degenerates as it is.
        if (nx != 0.0 || ny != 0.0 || nz != 0.0) {
            Math::Plane plane;
            plane.SetPlaneFromPoints(c2, c1, c3);
            n = Math::Vector(float(plane.a), float(plane.b), float(plane.c));
            n.Normalize();
        }
    }
    const Math::Point m = c1 + (c2 - c1) * 0.5f;
    Math::Vector a = c3 - m;
    a.Normalize();
    Math::Matrix r;
    r.SetFromAxes(a, n);
    // The frame's origin is the condyle midpoint, where the articulator base expects it:
    // a recording at rest then maps to the identity and leaves the jaw in place.
    Math::Matrix shift;
    shift.Translate(-m.x, -m.y, -m.z);
    Math::Matrix t = r;
    t.Multiply(shift);

    const Math::Point& p17 = referencePoints[Tooth17];
    const Math::Point& p27 = referencePoints[Tooth27];
    const Math::Point& incisal = referencePoints[C6];
    const Math::Point& p37 = referencePoints[C4];
    const Math::Point& p47 = referencePoints[C5];
    const struct
    {
        const char* label;
        const Math::Point& from;
        const Math::Point& to;
    } distances[10] = {{"17-27", p17, p27},      {"Inci-27", incisal, p27}, {"Inci-17", incisal, p17},
                       {"37-47", p37, p47},      {"17-47", p17, p47},       {"27-47", p27, p47},
                       {"17-37", p17, p37},      {"27-37", p27, p37},       {"Inci-37", incisal, p37},
                       {"Inci-47", incisal, p47}};
    for (const auto& distance : distances)
        Utils::Log("%s %g", distance.label, static_cast<double>(distance.from.DistanceTo(distance.to)));

    referencePoints[Right] = c1.Transform(t);
    referencePoints[Left] = c2.Transform(t);
    referencePoints[Static] = c3.Transform(t);
    referencePoints[Tooth17Transformed] = p17.Transform(t);
    referencePoints[Tooth27Transformed] = p27.Transform(t);

    for (std::vector<ZebrisFrame>& record : records)
        for (ZebrisFrame& frame : record)
            for (Math::Point& point : frame.points)
                point = point.Transform(t);
    return true;
}

} // namespace Zebris
} // namespace Mivo
