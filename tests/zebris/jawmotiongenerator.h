#pragma once
// Jaw-motion recording files as the recording device writes them, made from a known
// motion: the eight tracked points C1-C8 turn about the hinge axis through C1 and C2 (the
// condyles) by a known angle per sample, so every frame is a rigid copy of the
// calibration line.
#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace JawMotionTest {

struct P3
{
    double x, y, z;
};

// Device positions of C1 ... C8 (right and left condyle, static point, 37, 47, incisal
// point, two further markers).
inline std::vector<P3> Calibration()
{
    return {{55.0, -8.0, 12.0},  {-52.0, -6.0, 10.0}, {1.5, 78.0, -20.0},  {-24.0, 52.0, -28.0},
            {25.0, 51.0, -27.5}, {0.5, 80.0, -24.0},  {10.0, 40.0, -40.0}, {-12.0, 41.0, -39.0}};
}

// p turned by angle (radians) about the axis through a and b.
inline P3 Rotate(const P3& p, const P3& a, const P3& b, double angle)
{
    P3 u{b.x - a.x, b.y - a.y, b.z - a.z};
    const double l = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    u = {u.x / l, u.y / l, u.z / l};
    const P3 v{p.x - a.x, p.y - a.y, p.z - a.z};
    const double c = std::cos(angle), s = std::sin(angle);
    const double d = u.x * v.x + u.y * v.y + u.z * v.z;
    const P3 cross{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    return {a.x + v.x * c + cross.x * s + u.x * d * (1 - c), a.y + v.y * c + cross.y * s + u.y * d * (1 - c),
            a.z + v.z * c + cross.z * s + u.z * d * (1 - c)};
}

// The hinge angle of a sample.
inline double HingeAngle(int sample)
{
    return 0.004 * sample;
}

inline std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

struct Options
{
    bool header = true;
    // Sample indices of the rows, in file order; their hinge angle follows the row's position.
    std::vector<std::string> indices = {"0", "1", "2", "3"};
    // Row (position) and column (1-27) whose token becomes "NaN"; -1 for none.
    std::vector<std::pair<int, int>> nans;
    // Tokens cut off the end of the file (a last row cut short).
    int cutTokens = 0;
    bool crlf = false;
    // Calibration line to use instead of Calibration().
    std::vector<P3> calibration;
};

// The tokens of the header up to and including the calibration line.
inline std::vector<std::string> HeaderTokens(const std::vector<P3>& c)
{
    std::vector<std::string> t = {
        "Person",   "Muster",    "Hans",  "Sex",        "m",       "Born",  "01.02.1980",  "Code",
        "A-12",     "HomePhone", "555",   "0199",       "Record",  "7",     "Application", "JMA",
        "Analyzer", "Creation",  "Date",  "2026-12-01", "10:00",   "Jaw",   "Upper",       "Static",
        "Point",    "X",         "1.5",   "Y",          "2",       "Z",     "3",           "Right",
        "Condyle",  "X",         "60",    "Y",          "-5",      "Z",     "11",          "Left",
        "Condyle",  "X",         "-1",    "Y",          "-1",      "Z",     "-1",          "17",
        "Tooth",    "X",         "-21.5", "Y",          "60.25",   "Z",     "-18",         "27",
        "Tooth",    "X",         "22.75", "Y",          "61",      "Z",     "-17.5",       "Infraorbital",
        "Point",    "Y",         "2.5",   "Static",     "Point",   "X",     "9",           "Y",
        "9",        "Z",         "9",     "Left",       "Condyle", "X",     "-58",         "Y",
        "-4",       "Z",         "9.5",   "Units",      "mm",      "Calibr"};
    for (const P3& p : c)
        for (double v : {p.x, p.y, p.z})
            t.push_back(Number(v));
    return t;
}

// The 28 tokens of a row at position row with the given index text.
inline std::vector<std::string> RowTokens(const std::vector<P3>& c, int row, const std::string& index)
{
    std::vector<std::string> t = {index};
    for (const P3& p : c) {
        const P3 q = Rotate(p, c[0], c[1], HingeAngle(row));
        for (double v : {q.x, q.y, q.z})
            t.push_back(Number(v));
    }
    t.push_back(Number(0.5 * row));
    t.push_back(Number(-1.25));
    t.push_back(Number(row % 7));
    return t;
}

inline QByteArray MakeRecording(const Options& options)
{
    const std::vector<P3> c = options.calibration.empty() ? Calibration() : options.calibration;
    const std::string lineEnd = options.crlf ? "\r\n" : "\n";
    std::vector<std::vector<std::string>> lines;
    if (options.header) {
        // A few tokens per line, as the device writes its header.
        const std::vector<std::string> header = HeaderTokens(c);
        for (size_t i = 0; i < header.size(); i += 4)
            lines.emplace_back(header.begin() + long(i),
                               header.begin() + long(std::min(header.size(), i + 4)));
    }
    for (size_t r = 0; r < options.indices.size(); ++r) {
        std::vector<std::string> row = RowTokens(c, int(r), options.indices[r]);
        for (const auto& nan : options.nans)
            if (nan.first == int(r))
                row[size_t(nan.second)] = "NaN";
        lines.push_back(row);
    }
    std::vector<std::string> flat;
    for (const auto& line : lines) {
        for (size_t i = 0; i < line.size(); ++i)
            flat.push_back(line[i] + (i + 1 == line.size() ? lineEnd : std::string("\t")));
    }
    if (options.cutTokens > 0)
        flat.resize(flat.size() - size_t(std::min<int>(options.cutTokens, int(flat.size()))));
    std::string text;
    for (const std::string& token : flat)
        text += token;
    return QByteArray::fromStdString(text);
}

} // namespace JawMotionTest
