#pragma once

#include <QByteArray>

#include <string>

namespace Mivo {
namespace Studies {

// A PDF document attached to the notes of a model set.
class GeometryAttachementFile
{
public:
    GeometryAttachementFile(const QByteArray& bytes, const std::wstring& text1, const std::wstring& text2)
        : bytes(bytes), text1(text1), text2(text2)
    {
    }

    QByteArray bytes;
    std::wstring text1;
    std::wstring text2;
};

} // namespace Studies
} // namespace Mivo
