#pragma once
// Draws the Russian orthodontic medical card of a study into a PDF of nine A4 pages: each
// page is the picture of one page of the printed form with the card's entries placed on it.
// The document is written beside the target and takes its place only once complete, so a
// failed run leaves an earlier card untouched; IsOk and GetErrorText tell the caller why.
#include "geometry/geometryjob/geometryjob.h"

#include <QMarginsF>

#include <string>

namespace Mivo {
namespace Studies {
class PersonalInformation;
class RusianCardData;
} // namespace Studies

namespace Geometry {

class Geometry;

class GeometryJobGenerateRusianCard : public GeometryJob
{
public:
    // The page set-up: A4 portrait at 600 dpi. The margins are set rather than taken from
    // the writer's defaults, because the form pictures are made for the paintable area they
    // leave (4792 x 6851 device pixels within 4961 x 7016).
    static constexpr int kResolution = 600;
    static QMarginsF PageMargins(); // in points
    static constexpr int kPageCount = 9;
    static constexpr int kProgressMaximum = 12;

    explicit GeometryJobGenerateRusianCard(Geometry* owner);
    ~GeometryJobGenerateRusianCard() override;

    // The PDF to write and the two records it prints from (neither owned nor changed).
    void SetParams(const std::wstring& file, Studies::RusianCardData* card,
                   Studies::PersonalInformation* person);
    void DoThreadJob() override;

    // Why the last run failed; empty after a success.
    const std::wstring& GetErrorText() const { return errorText; }

    // The card's file beside a study file: the study path without its extension, then
    // "_card.pdf"; empty for a study that has no file yet.
    static std::wstring CardFileName(const std::wstring& studyFile);

private:
    void Fail(const std::wstring& text);

    std::wstring fileName;
    Studies::RusianCardData* cardData = nullptr;
    Studies::PersonalInformation* personalInformation = nullptr;
    std::wstring errorText;
};

} // namespace Geometry
} // namespace Mivo
