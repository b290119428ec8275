/*
 * Builds the table by appending to one static string: HtmlTableBegin overwrites it, the row and
 * cell calls add to its end, and GetHtmlTable returns a copy. Tags come out in call order, so the
 * caller pairs begin and end calls.
 */
#include "utils/htmltable.h"

#include <QString>

namespace Mivo {
namespace Utils {

namespace {

std::wstring& Table()
{
    static std::wstring text;
    return text;
}

std::wstring Escaped(const std::wstring& text)
{
    return QString::fromStdWString(text).toHtmlEscaped().toStdWString();
}

} // namespace

void HtmlTableBegin()
{
    Table() = L"<table border='1' style='font-size:18px; background-color: white'>";
}

void HtmlRowBegin()
{
    Table() += L"<tr>";
}

void HtmlRowEnd()
{
    Table() += L"</tr>";
}

void HtmlHeaderCell(const std::wstring& text)
{
    // Only the cell text is escaped; the tags around it must stay markup.
    Table() += L"<th>" + Escaped(text) + L"</th>";
}

void HtmlCell(const std::wstring& text, bool bold)
{
    if (bold)
        Table() += L"<td><b>" + Escaped(text) + L"</b></td>";
    else
        Table() += L"<td>" + Escaped(text) + L"</td>";
}

void HtmlTableEnd()
{
    Table() += L"</table>";
}

std::wstring GetHtmlTable()
{
    return Table();
}

} // namespace Utils
} // namespace Mivo
