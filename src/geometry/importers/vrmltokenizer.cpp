/*
 * Splits a text stream into tokens while holding just one line and a position in it. The public
 * calls reach their characters through AtCharacter, which fetches lines by ReadLine when the
 * current one is used up, so line ends and empty lines act as separators. The caller switches
 * commaIsBlank and skipComments between calls to change how the following text is read. Once the
 * stream is exhausted, moreInput turns false and the skipping loops stop.
 */
#include "geometry/importers/vrmltokenizer.h"

#include <QIODevice>
#include <QTextStream>
#include <stdexcept>

#include "geometry/importers/geometryobjectimporter.h"

namespace Mivo {
namespace Geometry {
namespace Importers {

// Starts with an empty line, so the first line is read on demand and skipComments can still be set
// before it. The stream is not owned and must outlive the tokenizer.
VRMLTokenizer::VRMLTokenizer(QTextStream* stream_)
    : stream(stream_), moreInput(true), position(0), commaIsBlank(false), skipComments(false)
{
}

bool VRMLTokenizer::ReadLine()
{
    for (;;) {
        if (stream->atEnd()) {
            moreInput = false;
            line.clear();
            position = 0;
            return false;
        }
        // One character more than accepted tells an over-long line from one that fits;
        // the stream never holds more than that of it.
        line = stream->readLine(kMaxTextLineLength + 1);
        position = 0;
        if (line.size() > kMaxTextLineLength) {
            line.clear();
            moreInput = false;
            throw std::length_error("Line too long in file");
        }
        // Comment lines are passed over, but the last line of the file is always kept.
        if (skipComments && line.startsWith(QLatin1Char('#')) && !stream->atEnd())
            continue;
        return true;
    }
}

// Makes line[position] valid, or returns false at the end of the input. It loops because an empty
// line has no character to offer.
bool VRMLTokenizer::AtCharacter()
{
    while (position >= line.size()) {
        if (!ReadLine())
            return false;
    }
    return true;
}

void VRMLTokenizer::SkipSeparators()
{
    for (;;) {
        if (!AtCharacter())
            return;
        const QChar c = line[position];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || (commaIsBlank && c == QLatin1Char(',')))
            ++position;
        else
            return;
    }
}

bool VRMLTokenizer::Advance()
{
    ++position;
    return AtCharacter();
}

// Takes the last token without looking beyond it, so moreInput is still true then and turns false
// on the following call.
QString VRMLTokenizer::NextToken()
{
    SkipSeparators();
    if (!moreInput)
        return QString();
    const QChar c = line[position];
    const int start = position;
    const int n = line.size();
    auto isDigit = [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); };
    // Only letters belong to a word: "utf8" gives "utf" and then "8".
    if (c.isLetter()) {
        while (position < n && line[position].isLetter())
            ++position;
        return line.mid(start, position - start);
    }
    const bool leadingPoint = c == QLatin1Char('.') && position + 1 < n && isDigit(line[position + 1]);
    if (isDigit(c) || c == QLatin1Char('+') || c == QLatin1Char('-') || leadingPoint) {
        // One token for the whole number, exponent included, so that "1.5e-3" does not
        // fall apart and shift every later value.
        ++position;
        while (position < n) {
            const QChar ch = line[position];
            if (isDigit(ch) || ch == QLatin1Char('.'))
                ++position;
            else if ((ch == QLatin1Char('e') || ch == QLatin1Char('E')) && position + 1 < n &&
                     (isDigit(line[position + 1]) || line[position + 1] == QLatin1Char('+') ||
                      line[position + 1] == QLatin1Char('-')))
                position += 2;
            else
                break;
        }
        return line.mid(start, position - start);
    }
    if (c == QLatin1Char('"')) {
        const int close = line.indexOf(QLatin1Char('"'), position + 1);
        // Without a closing quote the text runs to the end of the line.
        if (close < 0) {
            position = n;
            return line.mid(start + 1);
        }
        position = close + 1;
        return line.mid(start + 1, close - start - 1);
    }
    // Consuming the character even when it is unknown keeps callers' loops moving forward.
    ++position;
    if (c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('{') || c == QLatin1Char('}') ||
        c == QLatin1Char(','))
        return QString(c);
    return QString();
}

void VRMLTokenizer::SkipPast(QChar c)
{
    SkipSeparators();
    while (moreInput) {
        if (!AtCharacter())
            return;
        if (line[position] == c) {
            Advance();
            return;
        }
        Advance();
    }
}

// Returns with the position after the closing bracket, or quietly at the end of the input.
void VRMLTokenizer::SkipBlock()
{
    while (AtCharacter()) {
        const QChar c = line[position];
        if (c == QLatin1Char('{') || c == QLatin1Char('['))
            break;
        ++position;
    }
    // Both bracket kinds share one counter: "{ [ ] }" runs 1, 2, 1, 0 and stops at the brace.
    int depth = 0;
    while (AtCharacter()) {
        const QChar c = line[position];
        ++position;
        if (c == QLatin1Char('{') || c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
            if (--depth == 0)
                return;
        }
    }
}

// The stream reads ahead in blocks, so this runs ahead of the current token; without a device it
// is 0.
int64_t VRMLTokenizer::GetStreamPosition() const
{
    return stream->device() ? stream->device()->pos() : 0;
}

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
