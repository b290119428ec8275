#pragma once

#include <QString>
#include <cstdint>

class QTextStream;

namespace Mivo {
namespace Geometry {
namespace Importers {

// The scanner of the VRML reader: words, numbers, quoted texts and the brackets, read
// line by line from a text stream. A token never spans two lines; at the end of the
// input every token is empty. A line longer than kMaxTextLineLength characters throws
// std::length_error ("Line too long in file") without being read whole.
class VRMLTokenizer
{
public:
    explicit VRMLTokenizer(QTextStream* stream);

    // Moves to the next character that is no blank or tab (nor comma while commaIsBlank
    // is set), reading lines as needed; moreInput becomes false at the end of the input.
    void SkipSeparators();
    // The next token: a run of letters; a number (digits, sign, point and exponent, also
    // ".5"); the text between double quotes; one of [ ] { } ,. Any other character gives
    // an empty token and is consumed.
    QString NextToken();
    // Moves just past the next character c.
    void SkipPast(QChar c);
    // Moves to the next "{" or "[" and just past its matching closing bracket.
    void SkipBlock();
    // Bytes of the file read so far (for progress).
    int64_t GetStreamPosition() const;

    QTextStream* stream;
    QString line;
    bool moreInput;
    int32_t position;
    bool commaIsBlank;
    bool skipComments;

private:
    bool ReadLine();
    // Advances one character, reading the next line at the end of one; false at the end
    // of the input.
    bool Advance();
    bool AtCharacter();
};

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
