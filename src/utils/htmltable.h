#pragma once
// Builder of a simple HTML table in one shared text (the cephalometry results table).
// User-interface thread only. Cell texts are escaped, so a value such as "x<y" shows as
// written instead of breaking the markup.
#include <string>

namespace Mivo {
namespace Utils {

// Starts a new table; earlier content is discarded.
void HtmlTableBegin();
void HtmlRowBegin();
void HtmlRowEnd();
void HtmlHeaderCell(const std::wstring& text);
void HtmlCell(const std::wstring& text, bool bold);
void HtmlTableEnd();
std::wstring GetHtmlTable();

} // namespace Utils
} // namespace Mivo
